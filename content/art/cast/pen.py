"""The few strokes that every character is drawn with, all in one weight of line."""

from ..palette import INK, mix
from ..shapes import at, clip, ellipse, group, join, linear, path, radial

LINE_WIDTH = 3.6


def shade(colour, share=0.16):
    """Shadows lean toward plum, which keeps them warm on skin and cloth alike."""
    return mix(colour, "#7A3550", share)


def tint(colour, share=0.3):
    return mix(colour, "#FFFFFF", share)


def _paint(fill, width, colour, opacity):
    """A fill is a colour, or a tuple of colours for a gradient from the top down."""
    outline = {"stroke": colour, "stroke_width": width} if width else {}
    return {"fill": fill if isinstance(fill, str) else linear(*fill), "opacity": opacity if opacity < 1 else None,
            **outline}


def shape(d, fill, width=LINE_WIDTH, colour=INK):
    """A filled, outlined path."""
    return path(d, **_paint(fill, width, colour, 1))


def patch(d, fill, opacity=1):
    """A filled path without an outline."""
    return path(d, **_paint(fill, 0, INK, opacity))


def line(d, width=LINE_WIDTH, colour=INK, opacity=1):
    return path(d, **_paint("none", width, colour, opacity)) if d else ""


def oval(x, y, rx, ry, fill, width=0, opacity=1):
    return ellipse(x, y, rx, ry, **_paint(fill, width, INK, opacity))


def blush(x, y, rx, ry, colour, opacity):
    """An oval that fades out toward its rim."""
    return ellipse(x, y, rx, ry, radial((0.35, colour, opacity), (1, colour, 0)))


def cord(d, width, colour, outline=LINE_WIDTH):
    """A thick outlined stroke: a strap, a rope, a tail."""
    return line(d, width + 2 * outline) + line(d, width, colour)


def inside(d, *pieces):
    """The pieces, cut to the path."""
    return group(*pieces, clip_path=clip(path(d, INK)))


def cloth(d, fill, *details):
    """A filled shape whose details stay within its outline."""
    return patch(d, fill) + inside(d, *details) + line(d)


def both(*pieces):
    """The pieces and their mirror image."""
    return join(pieces) + at(0, 0, *pieces, flip=True)


def blossom(x, y, size, petal, heart="#F29A4A", petals=5):
    ring = [at(0, 0, oval(0, -6.5, 4.6, 5.6, petal, 1.5), rotate=360 * i / petals) for i in range(petals)]
    return at(x, y, ring, oval(0, 0, 3, 3, heart), scale=size / 12)
