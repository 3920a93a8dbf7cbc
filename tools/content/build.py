#!/usr/bin/env python3
"""Builds the game's content folder from its sources: build.py SOURCE_DIR OUT_DIR. See docs/content.md."""

import hashlib
import json
import os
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


def main(source_dir, out_dir):
    if not os.path.isdir(source_dir):
        sys.exit(f"content: {source_dir} is not a folder")
    stamp = fingerprint(source_dir, os.path.dirname(os.path.abspath(__file__)))
    record = read_record(out_dir)
    if record["sources"] == stamp and all(os.path.exists(os.path.join(out_dir, name)) for name in record["outputs"]):
        return

    # Imported late, because nearly every run ends above and should take no time.
    import pack

    try:
        outputs = pack.build(source_dir, out_dir, record["outputs"])
    except pack.ContentError as error:
        sys.exit(f"content: {error}")
    with open(os.path.join(out_dir, RECORD), "w", encoding="utf-8") as file:
        json.dump({"sources": stamp, "outputs": outputs}, file)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*map(os.path.abspath, sys.argv[1:]))
