"""Lets a drawing follow a configuration table, so that the two cannot drift apart."""

import json
from pathlib import Path


def table_rows(name):
    file = Path(__file__).parents[1] / "bundles" / "config" / f"{name}.json"
    return json.loads(file.read_text(encoding="utf-8"))["DataInfo"]
