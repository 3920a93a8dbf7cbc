"""Reads the content folder: plain files as they are, generators by running them."""

import runpy
import sys
import traceback
from pathlib import Path
from typing import NamedTuple

sys.dont_write_bytecode = True


class ContentError(Exception):
    """A fault in one source. Its message starts with the file's name."""


class Source(NamedTuple):
    """One asset before conversion. A generated one has the path it would have as a file."""

    path: Path
    data: bytes
    origin: str


def is_source(path):
    return not path.name.startswith((".", "_")) and "__pycache__" not in path.parts and path.suffix != ".md"


def files_under(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file() and is_source(path))


def generate(path, content_root):
    """Runs a generator's pictures(). A name without a known ending is a picture."""
    search_path, loaded = sys.path[:], set(sys.modules)
    sys.path[:0] = [str(path.parent), str(content_root)]
    try:
        pictures = runpy.run_path(str(path)).get("pictures", tuple)
        return [
            Source(
                path.parent / (name if name.endswith((".json", ".xml", ".txt", ".abc")) else name + ".svg"),
                text.encode(),
                f"{path} ({name})",
            )
            for name, text in pictures()
        ]
    except Exception as error:
        raise ContentError(f"{path}: {traceback.format_exc()}") from error
    finally:
        sys.path[:] = search_path
        # Another folder may have a helper module of the same name.
        for name in set(sys.modules) - loaded:
            if Path(getattr(sys.modules[name], "__file__", None) or "").parent == path.parent:
                del sys.modules[name]


def read(path, content_root):
    """The sources that one file stands for."""
    if path.suffix == ".py":
        return generate(path, content_root)
    return [Source(path, path.read_bytes(), str(path))]
