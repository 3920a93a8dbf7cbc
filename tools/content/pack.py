"""Converts every source and lays the results out as bundles and loose files."""

import io
import json
import os
import subprocess
import zipfile
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from itertools import repeat
from pathlib import Path
from typing import NamedTuple, Optional
from xml.etree import ElementTree

import convert
import sources
from sources import ContentError

# Where each source folder's files go in the output. Bundles are packed instead.
LOOSE_FOLDERS = {"files": "", "resources": "resources", "styles": "styles"}
FONTS = {
    "text.ttf": ("LXGW WenKai", "Regular"),
    "bold.ttf": ("LXGW WenKai", "Bold"),
    "emoji.ttf": ("Noto Color Emoji", "Regular"),
}


class Asset(NamedTuple):
    """A converted source. `bundle` is None for a loose file, whose name is then its path."""

    bundle: Optional[str]
    name: str
    data: bytes
    sprite: Optional[dict]
    origin: str


def make_asset(source, root, packer):
    folder, *rest = source.path.relative_to(root).parts
    bundle = rest[0] if folder == "bundles" else None
    name = Path(rest[-1]) if bundle else Path(LOOSE_FOLDERS[folder], *rest)
    data, sprite = source.data, None
    if name.suffix == ".svg":
        sprite = convert.sprite_info(source)
        if bundle and packer:
            name, data = name.with_suffix(".pixels"), convert.to_pixels(source, sprite["scale"], packer)
        else:
            name, data = name.with_suffix(".png"), convert.to_png(source, sprite["scale"] if bundle else 1)
    elif name.suffix == ".abc":
        name, data = name.with_suffix(".mp3"), convert.to_mp3(source)
    elif name.suffix == ".xml":
        try:
            ElementTree.fromstring(data)
        except ElementTree.ParseError as error:
            raise ContentError(f"{source.origin}: {error}") from error
    return Asset(bundle, name.as_posix(), data, sprite, source.origin)


def read_sources(root):
    paths = [path for folder in ("bundles", *LOOSE_FOLDERS) for path in sources.files_under(root / folder)]
    found = [source for path in paths if path.suffix != ".py" for source in sources.read(path, root)]
    with ProcessPoolExecutor() as pool:
        for generated in pool.map(sources.read, [path for path in paths if path.suffix == ".py"], repeat(root)):
            found += generated
    return found


def pack_bundle(assets):
    """A zip whose bytes depend on its entries alone, so that an unchanged bundle is not written again."""
    index = {os.path.splitext(asset.name)[0]: asset.sprite for asset in assets if asset.sprite}
    entries = {asset.name: asset.data for asset in assets}
    entries["sprites.index"] = json.dumps(index, sort_keys=True).encode()
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in sorted(entries.items()):
            archive.writestr(zipfile.ZipInfo(name), data)
    return buffer.getvalue()


def lay_out(assets):
    """Maps each output path to its bytes."""
    groups = defaultdict(dict)
    for asset in assets:
        first = groups[asset.bundle].setdefault(asset.name, asset)
        if first is not asset:
            raise ContentError(f"{asset.origin}: {asset.name} is also made by {first.origin}")
    outputs = {name: asset.data for name, asset in groups.pop(None, {}).items()}
    outputs.update((bundle, pack_bundle(group.values())) for bundle, group in groups.items())
    return outputs


def link_font(link, family, style):
    query = ["fc-list", "--format=%{file}\t%{style[0]}\n", family]
    faces = [line.split("\t") for line in subprocess.run(query, capture_output=True, text=True).stdout.splitlines()]
    files = sorted(file for file, face_style in faces if face_style == style)
    if not files:
        raise ContentError(f"{link}: the font {family} {style} is not installed")
    link.parent.mkdir(parents=True, exist_ok=True)
    link.unlink(missing_ok=True)
    link.symlink_to(files[0])


def build(source_dir, out_dir, old_outputs, packer=None):
    """Brings the output folder up to date and returns the paths of what it holds. `packer` is the program that
    packs the bundles' pictures and the form it makes, or None to leave them PNG."""
    root, out = Path(source_dir), Path(out_dir)
    found = read_sources(root)
    with ThreadPoolExecutor(max_workers=8) as pool:
        outputs = lay_out(pool.map(make_asset, found, repeat(root), repeat(packer)))
    names = [*outputs, *(f"fonts/{name}" for name in FONTS)]
    for stale in set(old_outputs) - set(names):
        (out / stale).unlink(missing_ok=True)
    for name, data in outputs.items():
        if not (out / name).is_file() or (out / name).read_bytes() != data:
            convert.write_whole(out / name, data)
    for name, face in FONTS.items():
        if not (out / "fonts" / name).exists():
            link_font(out / "fonts" / name, *face)
    return names
