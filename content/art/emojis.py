"""Colour emoji as embedded pictures, because the SVG renderer would draw the glyphs black."""

import base64
import os
import subprocess
import tempfile
from pathlib import Path

from .shapes import tag

_CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pelzora-build" / "emoji"


def _render(character):
    png = _CACHE / ("-".join(f"{ord(c):x}" for c in character) + ".png")
    if not png.exists():
        _CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=_CACHE) as folder:
            fresh = Path(folder, png.name)
            subprocess.run(["pango-view", "--no-display", "--pixels", "--font=Noto Color Emoji 109", "--margin=0",
                            "--background=transparent", f"--text={character}", f"--output={fresh}"],
                           check=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
            fresh.replace(png)
    return png.read_bytes()


def emoji(character, x, y, size, **attributes):
    """An emoji centred on (x, y). It is sharp up to about 128 pixels."""
    link = "data:image/png;base64," + base64.b64encode(_render(character)).decode()
    return tag("image", x=x - size / 2, y=y - size / 2, width=size, height=size, href=link, **attributes)
