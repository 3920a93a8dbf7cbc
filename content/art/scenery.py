"""Outdoor props. Each stands on its origin, to be placed with `at`."""

import random

from .icons import outlined
from .palette import *
from .shapes import *

LINE = 2.6
GLASS = linear("#D9F1FB", "#9CCFEA")
LIT_GLASS = linear("#FFF1BF", "#FFCF7A")
BARK = "#A9774F"
PINE = "#5FAE8A"
BLOSSOM = "#FFB7C9"


def puffs(circles, fill, line=LINE):
    """Overlapping circles with one line around them all."""
    return [[circle(x, y, r + line, INK) for x, y, r in circles if line],
            [circle(x, y, r, fill) for x, y, r in circles]]


def cloud(colour=WHITE, under="#DCEBF7"):
    shape = "M-88 0A24 24 0 0 1 -72 -42A34 34 0 0 1 -22 -64A42 42 0 0 1 54 -48A27 27 0 0 1 88 0Z"
    return path(shape, linear((0.45, colour), (1, under)))


def gull():
    return path("M-26 -4Q-12 -18 0 -2Q12 -18 26 -4Q12 -9 0 5Q-12 -9 -26 -4Z", WHITE, line=1.8)


def tree(colour=LEAF, fruit=None):
    crown = [(-26, -58, 24), (26, -58, 24), (0, -54, 25), (-14, -84, 25), (16, -83, 24)]
    lit = [(-28, -63, 18), (-14, -87, 21), (14, -86, 19), (0, -68, 20), (22, -65, 15)]
    return [
        shadow(4, 0, 46, 12), path("M-9 0Q-4 -20 -6 -44H6Q4 -20 9 0Z", BARK, line=LINE),
        puffs(crown, darken(colour, 0.12)), puffs(lit, colour, 0),
        stroke("M-26 -88q4 -11 16 -12M6 -72q7 -7 15 -2", lighten(colour, 0.5), 3.5),
        fruit and [circle(x, y, 3.6, fruit) for x, y in ((-30, -58), (-8, -78), (20, -90), (30, -56), (2, -50))],
    ]


def pine():
    tiers = (
        path(f"M0 {y - 48}Q{w / 2} {y - 16} {w} {y}Q0 {y + 14} {-w} {y}Q{-w / 2} {y - 16} 0 {y - 48}Z",
             linear(lighten(PINE, 0.2), darken(PINE, 0.1), to=(1, 0)), line=LINE)
        for y, w in ((-20, 36), (-44, 29), (-68, 21))
    )
    return [shadow(4, 0, 34, 10), rect(-6, -20, 12, 20, BARK, line=LINE), tiers]


def bush(colour=LEAF, bloom=None):
    return [
        shadow(2, 0, 40, 9), puffs([(-19, -13, 13), (0, -19, 18), (20, -13, 13)], colour),
        stroke("M-9 -26q5 -6 12 -5", lighten(colour, 0.5), 3),
        bloom and [circle(x, y, 3.6, bloom) for x, y in ((-20, -14), (-3, -12), (9, -23), (21, -12))],
    ]


def flower(colour=WHITE):
    petals = (at(0, -14, circle(0, -4.5, 3.4, colour), rotate=angle) for angle in range(0, 360, 72))
    return [stroke("M0 0V-12M0 -2l5 -4", darken(LEAF), 2), petals, circle(0, -14, 2.6, "#FFC043")]


def tuft(colour="#86BE74"):
    return stroke("M-6 0L-9 -8M0 0V-11M6 0L9 -8", colour, 2.6)


def rock():
    return [path("M-30 0Q-32 -22 -12 -30Q10 -38 22 -20Q34 -14 32 0Q0 8 -30 0Z", shaded("#BDB2B0"), line=LINE),
            stroke("M-18 -18Q-12 -26 -2 -26", WHITE, 3, opacity=0.6)]


def window(x, y, width, height, glass=GLASS, arch=False, box=None):
    r = width / 2
    top = f"a{r} {r} 0 0 1 {width} 0" if arch else f"v{-r}h{width}v{r}"
    frame = f"M{x} {y + height}V{y + r}{top}V{y + height}Z"
    return [
        path(frame, glass),
        stroke(f"M{x + r} {y + 2}V{y + height - 1}M{x + 1} {y + height / 2}h{width - 2}", WHITE, 2.4),
        path(frame, line=LINE),
        box and [[circle(x + width * t, y + height - 2, 5, box) for t in (0.12, 0.5, 0.88)],
                 rect(x - 4, y + height, width + 8, 7, WOOD, 2, line=2)],
    ]


def door(x, width, height, colour):
    r = width / 2
    return [path(f"M{x - r} 0V{r - height}a{r} {r} 0 0 1 {width} 0V0Z", shaded(colour), line=LINE),
            circle(x, r - height, r * 0.42, GLASS, line=1.8), circle(x + r * 0.55, -height * 0.36, 2.2, INK)]


def wall(width, height, colour):
    """A house front, shaded under its eaves and down its right side."""
    x = -width / 2
    return [
        rect(x, -height, width, height, colour), rect(x, -height, width, 13, darken(colour, 0.13)),
        rect(-x - 12, -height, 12, height, darken(colour, 0.13)), rect(x, -9, width, 9, darken(colour, 0.2)),
        rect(x, -height, width, height, line=LINE),
    ]


def roof(y, width, height, colour):
    """A tiled, hipped roof whose eaves are at y."""
    w = width / 2
    shape = f"M{-w} {y}L{-w + height * 0.55} {y - height}H{w - height * 0.55}L{w} {y}Z"
    tiles = (
        stroke(f"M{-w - 9 * (row % 2)} {y - height + 9 + row * 13}" + "q9 9 18 0" * int(width / 18 + 2),
               darken(colour, 0.17), 1.8)
        for row in range(int(height / 13))
    )
    return [path(shape, shaded(colour)), group(tiles, clip_path=clip(path(shape))), path(shape, line=LINE),
            rect(-w - 3, y - 3, width + 6, 7, lighten(colour, 0.35), 3.5, line=2.2)]


def awning(x, y, width, colour, stripes=7):
    step = width / stripes
    return [
        path(f"M{x + i * step:.1f} {y}h{step:.1f}v18a{step / 2:.1f} 8 0 0 1 {-step:.1f} 0Z", PAPER if i % 2 else colour,
             line=2)
        for i in range(stripes)
    ]


def cottage(roof_colour=PEACH, wall_colour=PAPER, storeys=1, glass=GLASS):
    height = 22 + 42 * storeys
    upstairs = [window(x, -height + 20, 22, 25, glass) for x in (-34, 10)] if storeys > 1 else None
    return [
        shadow(6, 0, 78, 15), rect(16, -height - 54, 14, 26, "#D99883", line=LINE), wall(100, height, wall_colour),
        roof(-height, 120, 42, roof_colour), window(-36, -44, 26, 25, glass), upstairs,
        door(19, 24, 43, darken(roof_colour, 0.1)),
    ]


def street_lamp():
    return [shadow(0, 0, 14, 5), outlined("M0 0V-62", "#6E8F94", 3, 1.6),
            path("M-6 -62L-10 -80H10L6 -62Z", LIT_GLASS, line=2), path("M-13 -80L0 -90L13 -80Z", "#6E8F94", line=2)]


def bench():
    return [shadow(0, 0, 40, 7), stroke("M-24 0V-34M24 0V-34", INK, 4),
            [rect(-w, y, 2 * w, 8, WOOD, 3, line=2) for y, w in ((-38, 31), (-28, 31), (-16, 35))]]


def bunting(x1, y1, x2, y2, sag, flags, size=14):
    colours = (ROSE, BUTTER, MINT, SKY)
    parts = [stroke(f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}", INK, 1.8)]
    for i in range(flags):
        t = (i + 0.5) / flags
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t + 4 * sag * t * (1 - t)
        parts.append(polygon([(x - size / 2, y), (x + size / 2, y), (x, y + size * 1.2)], colours[i % 4], line=1.6))
    return parts


def sailboat(colour=ROSE):
    return [
        ellipse(0, 1, 56, 8, WHITE, opacity=0.45), stroke("M0 -16V-102", INK, 3),
        path("M5 -96Q40 -66 44 -28H5Z", WHITE, line=LINE), path("M-5 -82Q-24 -58 -38 -28H-5Z", BUTTER, line=LINE),
        path("M0 -104l-18 6l18 6Z", colour, line=1.8),
        path("M-48 -20H50Q42 2 26 2H-28Q-42 2 -48 -20Z", shaded(colour), line=LINE), stroke("M-38 -12H40", WHITE, 3),
    ]


def parasol(colour=ROSE):
    canopy = "M-56 -72Q-46 -114 0 -114T56 -72Q38 -82 20 -72Q0 -82 -20 -72Q-38 -82 -56 -72Z"
    return [shadow(8, 0, 56, 12),
            at(0, 0, outlined("M0 0V-118", PAPER, 3, 1.8), path(canopy, shaded(colour), line=LINE),
                                     path("M0 -114Q-18 -102 -20 -72Q0 -82 20 -72Q18 -102 0 -114Z", PAPER, line=2),
                                     rotate=9)]


def palm():
    frond = path("M0 0Q30 -34 68 4Q50 -4 44 2Q34 -8 26 0Q14 -8 0 0Z", shaded("#74BE82"), line=2.2)
    fronds = [at(16, -122, frond, rotate=-angle if flip else angle, flip=flip)
              for angle in (-48, -8, 30) for flip in (False, True)]
    return [shadow(8, 0, 44, 10), path("M-10 0Q-8 -70 11 -122H21Q6 -66 9 0Z", WOOD, line=LINE),
            stroke("M-8 -24h15M-5 -50l14 2M1 -76l11 3", BARK, 2.4), fronds,
            circle(10, -114, 7, BARK, line=2), circle(23, -113, 7, BARK, line=2)]


def ripples(x, y, width, height, count, seed=1, colour=WHITE):
    """Glints scattered over a stretch of water, larger toward the viewer."""
    dice = random.Random(seed)
    parts = []
    for _ in range(count):
        depth = dice.random()
        w = round(7 + 9 * depth)
        parts.append(stroke(f"M{x + dice.random() * width:.0f} {y + depth * height:.0f}q{w / 2} {w / 2.4:.1f} {w} 0"
                            f"q{w / 2} {w / 2.4:.1f} {w} 0", colour, 2 + depth, opacity=0.55))
    return parts


def stars(x, y, width, height, count, seed=1):
    dice = random.Random(seed)
    return [sparkle(round(x + dice.random() * width), round(y + dice.random() * height), dice.choice((2, 3, 3, 6)),
                    "#FFF3C9") for _ in range(count)]


def moon(radius):
    r = radius
    return [glow(0, 0, r * 3, "#FFF3C9", 0.45),
            path(f"M{r * 0.3} {-r}A{r} {r} 0 1 0 {r} {r * 0.45}A{r * 0.85} {r * 0.85} 0 0 1 {r * 0.3} {-r}Z",
                 "#FFF0B3")]
