"""Turns drawings into PNG and scores into MP3, through a cache that all checkouts share."""

import hashlib
import os
import re
import struct
import subprocess
import tempfile
from pathlib import Path
from xml.etree import ElementTree

from sources import ContentError

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pelzora-build"
SOUND_BANK = "/usr/share/sounds/sf2/TimGM6mb.sf2"

# Raise this when a conversion changes, so that cached results are made again.
RECIPE = 1

SMALL_SPRITE_UNITS = 512
SMALL_SPRITE_SCALE = 1.5
SHORTEST_MUSIC_SECONDS = 10
SHORTEST_RING_SECONDS = 0.15
LONGEST_RING_SECONDS = 1.5
TARGET_RMS = 0.07
# Leaves room for an effect on top of the music.
HIGHEST_PEAK = 0.5


def run(source, *command, stdin=None):
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError as error:
        raise ContentError(f"{source.origin}: {command[0]} is not installed") from error
    if result.returncode != 0:
        raise ContentError(f"{source.origin}: {command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result


def write_whole(path, data):
    """Writes so that a reader sees the old file or the new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def cached(source, variant, make):
    path = CACHE / hashlib.sha256(f"{RECIPE} {variant} ".encode() + source.data).hexdigest()
    if not path.exists():
        write_whole(path, make())
    return path.read_bytes()


def sprite_info(source):
    """The pixels per unit and nine-slice border that a drawing's root element asks for."""
    try:
        root = ElementTree.fromstring(source.data)
        size = [float(root.attrib[side].removesuffix("px")) for side in ("width", "height")]
        left, top, right, bottom = map(float, root.get("data-border", "0 0 0 0").split())
        scale = float(root.get("data-scale", SMALL_SPRITE_SCALE if max(size) <= SMALL_SPRITE_UNITS else 1))
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        raise ContentError(f"{source.origin}: bad drawing, width, height or data-border: {error}") from error
    return {"scale": scale, "border": [left, top, right, bottom]}


def to_png(source, scale):
    def draw():
        if b"<feDropShadow" in source.data:
            raise ContentError(f"{source.origin}: feDropShadow is not drawn; blur and offset instead")
        return run(source, "rsvg-convert", "--unlimited", "--zoom", scale, stdin=source.data).stdout

    return cached(source, f"png {float(scale)}", draw)


def to_pixels(source, scale, packer):
    """A picture packed by the game's own packer, which says which `form` it makes."""
    program, form = packer
    png = to_png(source, scale)
    return cached(source, f"pixels {form} {float(scale)}", lambda: run(source, program, stdin=png).stdout)


def midi_seconds(midi):
    """The time of a MIDI file's last note event, which is where a loop starts over."""
    position = 14

    def take(count):
        nonlocal position
        position += count
        return midi[position - count : position]

    def take_number():
        value = 0
        while True:
            byte = take(1)[0]
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value

    track_count, ticks_per_beat = struct.unpack(">HH", midi[10:14])
    tempos, last_tick = {0: 500_000}, 0
    for _ in range(track_count):
        length = struct.unpack(">4xI", take(8))[0]
        end, tick, status = position + length, 0, 0
        while position < end:
            tick += take_number()
            if midi[position] >= 0x80:
                status = take(1)[0]
            if status >= 0xF0:
                kind = take(1)[0] if status == 0xFF else None
                body = take(take_number())
                if kind == 0x51:
                    tempos[tick] = int.from_bytes(body, "big")
            else:
                take(1 if status >> 4 in (0xC, 0xD) else 2)
                if status >> 4 in (0x8, 0x9):
                    last_tick = max(last_tick, tick)
    starts = sorted(tick for tick in tempos if tick < last_tick)
    spans = zip(starts, starts[1:] + [last_tick])
    return sum((stop - start) * tempos[start] for start, stop in spans) / ticks_per_beat / 1e6


def even_gain(source, wave):
    report = run(source, "sox", wave, "-n", "stat").stderr.decode()
    rms, highest, lowest = (
        abs(float(re.search(rf"{word}\s+amplitude:\s+(\S+)", report)[1])) for word in ("RMS", "Maximum", "Minimum")
    )
    if rms == 0:
        raise ContentError(f"{source.origin}: the score is silent")
    return min(TARGET_RMS / rms, HIGHEST_PEAK / max(highest, lowest))


def close_loop(source, wave, looped, seconds):
    """Lays what rings on after the last bar over the first, so that the join cannot be heard."""
    body, tail = wave.with_name("body.wav"), wave.with_name("tail.wav")
    run(source, "sox", wave, body, "trim", 0, seconds)
    run(source, "sox", wave, tail, "trim", seconds)
    run(source, "sox", "-R", "-m", "-v", 1, body, "-v", 1, tail, looped, "trim", 0, seconds)


def to_mp3(source):
    def perform():
        with tempfile.TemporaryDirectory() as folder:
            score, midi, raw, cut, even, mp3 = (
                Path(folder, name) for name in ("a.abc", "a.mid", "raw.wav", "cut.wav", "even.wav", "a.mp3")
            )
            score.write_bytes(source.data)
            report = run(source, "abc2midi", score, "-o", midi).stdout.decode(errors="replace")
            if "Error" in report or not midi.exists():
                raise ContentError(f"{source.origin}: {report.strip()}")
            run(source, "fluidsynth", "-ni", "-g", 0.5, "-r", 44100, "-F", raw, SOUND_BANK, midi)
            seconds = midi_seconds(midi.read_bytes())
            if seconds >= SHORTEST_MUSIC_SECONDS:
                close_loop(source, raw, cut, seconds)
            else:
                ring = min(max(seconds, SHORTEST_RING_SECONDS), LONGEST_RING_SECONDS)
                run(source, "sox", "-R", raw, cut, "pad", 0, ring, "fade", "t", 0, seconds + ring, ring)
            run(source, "sox", "-R", cut, even, "vol", even_gain(source, cut))
            run(source, "lame", "--quiet", "-V", 4, even, mp3)
            return mp3.read_bytes()

    return cached(source, "looped mp3", perform)
