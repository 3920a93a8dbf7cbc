"""Runs the content build on small source folders."""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools" / "content" / "build.py"
# The game's own picture packer, which the tests are given.
PACKER = os.environ["PACK_PICTURE"]


def drawing(width, height, attributes="", body=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {attributes}>{body}</svg>'


def png_size(data):
    return struct.unpack(">II", data[16:24])


def packed_size(data):
    magic, _, width, height = struct.unpack("<4s3I", data[:16])
    return (width, height) if magic == b"PZPX" else None


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.out = self.folder / "content", self.folder / "out"

    def build(self, files):
        """Writes the files (None deletes one) and builds."""
        for name, text in files.items():
            path = self.source / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.unlink() if text is None else path.write_text(text)
        return subprocess.run([sys.executable, BUILD, self.source, self.out, PACKER], capture_output=True, text=True,
                              env={**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")})

    def test_bundles_hold_scaled_sprites_and_their_index(self):
        self.build({"bundles/a/deep/small.svg": drawing(20, 10, 'data-border="1 2 3 4"'),
                    "bundles/a/large.svg": drawing(600, 10), "files/Story/loose.svg": drawing(20, 10)})
        with zipfile.ZipFile(self.out / "a") as bundle:
            self.assertEqual(packed_size(bundle.read("small.pixels")), (30, 15))
            self.assertEqual(packed_size(bundle.read("large.pixels")), (600, 10))
            self.assertEqual(json.loads(bundle.read("sprites.index"))["small"], {"scale": 1.5, "border": [1, 2, 3, 4]})
        self.assertEqual(png_size((self.out / "Story/loose.png").read_bytes()), (20, 10))

    def test_a_rebuild_follows_imports_removes_the_stale_and_leaves_the_rest(self):
        self.build({"words.py": "WORD = 'old'", "files/gone.txt": "", "bundles/kept/a.txt": "",
                    "files/make.py": "from words import WORD\ndef pictures(): yield 'word.txt', WORD"})
        written = (self.out / "kept").stat().st_mtime_ns
        self.build({"words.py": "WORD = 'newer'", "files/gone.txt": None})
        self.assertEqual((self.out / "word.txt").read_text(), "newer")
        self.assertFalse((self.out / "gone.txt").exists())
        self.assertEqual((self.out / "kept").stat().st_mtime_ns, written)

    def test_a_faulty_source_fails_the_build_by_name(self):
        self.build({"bundles/a/twin.svg": drawing(4, 4)})
        for name, text in {
            "bundles/a/unclosed.xml": "<Node>",
            "bundles/a/sizeless.svg": "<svg/>",
            "bundles/a/shadowed.svg": drawing(4, 4, body="<filter><feDropShadow/></filter>"),
            "bundles/a/raising.py": "def pictures(): raise ValueError",
            "bundles/a/z/twin.svg": drawing(4, 4),
        }.items():
            with self.subTest(name):
                result = self.build({name: text})
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr)
            (self.source / name).unlink()


if __name__ == "__main__":
    unittest.main()
