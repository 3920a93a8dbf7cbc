"""Things about the heroine's flat that several screens show. Each stands on its origin."""

from . import *
from .icons import outlined

LINE = 3


def scales():
    """Bathroom scales, 290 across. Whoever is on them has her feet 72 above the origin."""
    ticks = "".join(f"M{x} -36v7" for x in range(-30, 31, 10))
    return [
        shadow(0, -2, 170, 20), [rect(x, -14, 36, 14, darken(SKY, 0.4), 5, line=LINE) for x in (-118, 82)],
        rect(-145, -62, 290, 54, shaded(darken(SKY, 0.08)), 22, line=LINE),
        path("M-104-104H104Q120-104 126-92L143-58Q147-44 128-44H-128Q-147-44-143-58L-126-92Q-120-104-104-104Z",
             linear(lighten(SKY, 0.35), lighten(SKY, 0.6)), line=LINE),
        path("M-96-95H96L116-54H-116Z", WHITE, opacity=0.45),
        rect(-44, -40, 88, 26, PAPER, 12, line=2.4), stroke(ticks, MUTED, 2), stroke("M0-16L7-35", ROSE, 3.5),
        heart(-84, -27, 8, WHITE), heart(84, -27, 8, WHITE),
    ]


def floorboards(top, width=750, bottom=1334):
    """A wooden floor from `top` down, with its skirting board."""
    seams = "".join(f"M{width / 2 + i * 70} {top}L{width / 2 + i * 150} {bottom}" for i in range(-6, 7))
    return [
        rect(0, top, width, bottom - top, linear("#DFAE7C", "#F0CB9B")), stroke(seams, "#C48E5C", 2.2, opacity=0.6),
        rect(0, top, width, 50, linear((0, INK, 0.18), (1, INK, 0))),
        rect(-5, top - 20, width + 10, 22, PAPER, line=LINE),
    ]


def tiles(x, y, width, height, colour, size=58):
    glazed = pattern(size, size, rect(0, 0, size, size, lighten(colour, 0.75)),
                     rect(2, 2, size - 4, size - 4, linear(lighten(colour, 0.5), lighten(colour, 0.3)), 7),
                     stroke("M10 20Q10 10 20 10", WHITE, 3, opacity=0.7))
    return rect(x, y, width, height, glazed)


def shelf(width):
    brackets = [outlined(f"M{x} 12V40Q{x} 24 {x - x / abs(x) * 22} 14", WOOD, 5, 2.4)
                for x in (-width * 0.36, width * 0.36)]
    return [rect(-width / 2 + 4, 10, width, 16, INK, 6, opacity=0.12), brackets,
            rect(-width / 2, 0, width, 15, shaded(WOOD), 5, line=LINE)]


def jar(colour, height=66):
    return [
        rect(-24, -height, 48, height, "#F4FBFB", 12, line=2.6),
        rect(-19, -height * 0.66, 38, height * 0.66 - 5, shaded(colour), 8),
        rect(-13, -height * 0.5, 26, 17, PAPER, 3), rect(-21, -height - 11, 42, 13, shaded(WOOD), 4, line=2.6),
        stroke(f"M-15 {14 - height}v12", WHITE, 4),
    ]


def teapot(colour=ROSE):
    return [
        shadow(0, -2, 62, 9), outlined("M36-56Q76-62 68-30Q62-14 38-20", colour, 7, 2.6),
        path("M-38-24Q-62-30-70-64L-58-66Q-52-48-36-48Z", shaded(colour), line=2.6),
        circle(0, -84, 8, BUTTER, line=2.6), path("M-24-68Q0-90 24-68Z", lighten(colour, 0.4), line=2.6),
        path("M-26-68H26Q52-52 46-24Q42-6 26 0H-26Q-42-6-46-24Q-52-52-26-68Z", shaded(colour), line=2.6),
        heart(0, -32, 13, PAPER), stroke("M-34-42Q-32-54-22-58", WHITE, 4, opacity=0.7),
    ]
