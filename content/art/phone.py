"""Shapes that the messaging app shares with its notices, which are shown over the whole game."""

from .palette import INK, WHITE
from .shapes import blur, circle, clip, group, rect, svg

HANDSET = (
    "M17 9Q9 13 10 23Q15 48 41 54Q51 55 55 47Q56 44 53 42L44 36Q41 35 39 37L36 41"
    "Q27 37 23 28L27 25Q29 23 28 20L22 11Q20 8 17 9Z"
)


def icon(*parts):
    return svg(64, 64, parts, scale=2)


def disc(fill, *parts):
    """A round button."""
    return icon(circle(32, 33.5, 29, INK, opacity=0.2), circle(32, 31, 29, fill, line=2), parts)


def card(fill, edge, r=24, width=2):
    """A nine-slice whose outer 8 units hold its shadow."""
    drop = rect(10, 12, 84, 84, INK, r=r, opacity=0.18, filter=blur(4))
    return svg(104, 104, drop, rect(8, 6, 88, 88, fill, r=r, stroke=edge, stroke_width=width), border=42)


def framed(width, height, r, *parts, scale=None):
    """A picture with round corners and a line about it."""
    frame = dict(x=2, y=2, width=width - 4, height=height - 4, r=r)
    inside = group(parts, clip_path=clip(rect(fill=WHITE, **frame)))
    return svg(width, height, inside, rect(line=2.5, **frame), scale=scale)
