#!/usr/bin/env python3
"""Draws a labelled contact sheet of the pictures in drawings, generators or folders of them."""

import argparse
import base64
import math
import re
import struct
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True

import convert
import sources

CONTENT = Path(__file__).resolve().parents[2] / "content"
GAP = 12
LABEL_HEIGHT = 22


def find_pictures(paths, pattern):
    files = [file for path in paths for file in (sources.files_under(path) if path.is_dir() else [path])]
    found = [source for file in files if file.suffix in (".svg", ".py") for source in sources.read(file, CONTENT)]
    return [source for source in found if source.path.suffix == ".svg" and re.search(pattern, source.path.stem)]


def draw_sheet(pictures, width, cell, background):
    """Flows the pictures into rows, each at its own size unless that is larger than `cell`."""
    with ThreadPoolExecutor(max_workers=4) as pool:
        pngs = list(pool.map(lambda picture: convert.to_png(picture, 1), pictures))
    parts, x, y, row_height = [], GAP, GAP, 0
    for picture, png in zip(pictures, pngs):
        size = struct.unpack(">II", png[16:24])
        w, h = (math.ceil(side * min(1, cell / max(size))) for side in size)
        room = max(w, 7 * len(picture.path.stem))
        if x > GAP and x + room > width:
            x, y, row_height = GAP, y + row_height + LABEL_HEIGHT + GAP, 0
        link = "data:image/png;base64," + base64.b64encode(png).decode()
        parts.append(f'<text x="{x}" y="{y + 14}" font-size="13">{escape(picture.path.stem)}</text>')
        parts.append(f'<image x="{x}" y="{y + LABEL_HEIGHT}" width="{w}" height="{h}" href="{link}"/>')
        x, row_height = x + room + GAP, max(row_height, h)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{y + row_height + LABEL_HEIGHT + GAP}" '
        f'font-family="LXGW WenKai"><rect width="100%" height="100%" fill="{background}"/>{"".join(parts)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="+", type=lambda text: Path(text).resolve())
    parser.add_argument("-o", "--output", type=Path, required=True)
    parser.add_argument("--only", default="", help="a regular expression that names must match")
    parser.add_argument("--cell", type=int, default=500, help="larger pictures are shrunk to this many pixels")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#DDD5C8")
    options = parser.parse_args()
    try:
        sheet = draw_sheet(find_pictures(options.paths, options.only), options.width, options.cell, options.background)
        source = sources.Source(options.output, sheet.encode(), str(options.output))
        options.output.write_bytes(convert.run(source, "rsvg-convert", "--unlimited", stdin=source.data).stdout)
    except sources.ContentError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
