#!/usr/bin/env python3
"""Builds the game's content folder from its sources: build.py SOURCE_DIR OUT_DIR [PACKER]. See docs/content.md.

PACKER is the program that packs the bundles' pictures into the form the game decodes fastest; without it they
stay PNG."""

import hashlib
import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True

RECORD = ".built"


def fingerprint(*folders):
    """Changes whenever a file under the folders is added, removed or touched."""
    digest = hashlib.sha256()
    for folder in folders:
        for parent, _, names in sorted(os.walk(folder)):
            for name in sorted(names):
                if not name.endswith(".pyc"):
                    status = os.stat(os.path.join(parent, name))
                    digest.update(f"{parent}/{name} {status.st_mtime_ns} {status.st_size}\n".encode())
    return digest.hexdigest()


def read_record(out_dir):
    try:
        with open(os.path.join(out_dir, RECORD), encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return {"sources": "", "outputs": []}


def packed_form(packer):
    """Which form the packer makes, or None without one."""
    if packer is None:
        return None
    try:
        return subprocess.run([packer, "--form"], capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"content: {packer}: {error}")


def main(source_dir, out_dir, packer=None):
    if not os.path.isdir(source_dir):
        sys.exit(f"content: {source_dir} is not a folder")
    form = packed_form(packer)
    stamp = fingerprint(source_dir, os.path.dirname(os.path.abspath(__file__))) + f" {form}"
    record = read_record(out_dir)
    if record["sources"] == stamp and all(os.path.exists(os.path.join(out_dir, name)) for name in record["outputs"]):
        return

    # Imported late, because nearly every run ends above and should take no time.
    import pack

    try:
        outputs = pack.build(source_dir, out_dir, record["outputs"], packer and (packer, form))
    except pack.ContentError as error:
        sys.exit(f"content: {error}")
    with open(os.path.join(out_dir, RECORD), "w", encoding="utf-8") as file:
        json.dump({"sources": stamp, "outputs": outputs}, file)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(*map(os.path.abspath, sys.argv[1:]))
