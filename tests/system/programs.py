"""What the tests of whole programs share. Each is run with the build's folder as its first argument."""

import os
import subprocess
import sys
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
CONTENT = BUILD / "content"
SCENARIOS = Path(__file__).resolve().parents[1] / "scenarios"

# A sanitizer's report must not pass for an ordinary failure.
CRASHED = 99
ENVIRONMENT = {
    **{name: value for name, value in os.environ.items() if not name.startswith("PELZORA_")},
    "ASAN_OPTIONS": f"exitcode={CRASHED}",
    "UBSAN_OPTIONS": f"exitcode={CRASHED}",
}


def run(program, *arguments, commands=None, prefix=()):
    """`prefix` goes before the program, as a command that runs it as another user does."""
    return subprocess.run([*prefix, BUILD / "bin" / program, *map(str, arguments)], input=commands, env=ENVIRONMENT,
                          capture_output=True, encoding="utf-8", errors="replace", timeout=300)


def flatten(lines, folder=SCENARIOS):
    """The commands of a script, with what it includes written in."""
    for line in map(str.strip, lines):
        if line.startswith("include "):
            included = folder / line.removeprefix("include ")
            yield from flatten(included.read_text().splitlines(), included.parent)
        elif line and not line.startswith("#"):
            yield line
