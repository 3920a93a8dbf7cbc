"""Outdoor props at the size they have on the map. Each stands on its origin, to be placed with `at`.

Most are miniatures of those in the stories, so the town looks the same from near and far.
"""

import random

from .palette import *
from .shapes import *
from .story import props, weather
from .story.weather import stars

LINE = 2.6
GLASS = linear("#D9F1FB", "#9CCFEA")
LIT_GLASS = linear("#FFF1BF", "#FFCF7A")
BARK = "#A9774F"
PINE = "#5FAE8A"
BLOSSOM = "#FFB7C9"


def cloud(colour=WHITE, under="#DCEBF7"):
    return miniature(0.68, weather.cumulus(colour, under))


def gull():
    return weather.gull(line=1.6)


def tree(colour=LEAF, fruit=None):
    return [shadow(4, 0, 46, 12), path("M-10 0Q-4 -16 -6 -44H6Q4 -16 10 0Z", shaded(BARK), line=LINE),
            at(0, -68, miniature(0.6, props.foliage(80, 68, colour, 3, fruit)))]


def pine():
    tiers = (
        path(f"M0 {y - 48}Q{w / 2} {y - 16} {w} {y}Q0 {y + 14} {-w} {y}Q{-w / 2} {y - 16} 0 {y - 48}Z",
             linear(lighten(PINE, 0.2), darken(PINE, 0.1), to=(1, 0)), line=LINE)
        for y, w in ((-20, 36), (-44, 29), (-68, 21))
    )
    return [shadow(4, 0, 34, 10), rect(-6, -20, 12, 20, BARK, line=LINE), tiers]


def bush(colour=LEAF, bloom=None):
    return miniature(0.56, props.bush(58, colour, 5, bloom))


def flower(colour=WHITE):
    return [stroke("M0 0V-12M0 -2l5 -4", darken(LEAF), 2), props.blossom(0, -14, 4.5, colour)]


def tuft(colour="#86BE74"):
    return stroke("M-6 0L-9 -8M0 0V-11M6 0L9 -8", colour, 2.6)


def rock():
    return miniature(0.46, props.rock())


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


def awning(x, y, width, colour):
    return at(x, y, miniature(0.4, props.awning(width / 0.4, colour)))


def cottage(roof_colour=PEACH, wall_colour=PAPER, storeys=1, glass=GLASS):
    height = 22 + 42 * storeys
    upstairs = [window(x, -height + 20, 22, 25, glass) for x in (-34, 10)] if storeys > 1 else None
    return [
        shadow(6, 0, 78, 15), rect(16, -height - 54, 14, 26, "#D99883", line=LINE), wall(100, height, wall_colour),
        roof(-height, 120, 42, roof_colour), window(-36, -44, 26, 25, glass), upstairs,
        door(19, 24, 43, darken(roof_colour, 0.1)),
    ]


def street_lamp():
    return miniature(0.22, props.street_lamp(lit=True))


def bench():
    return miniature(0.3, props.bench())


def bunting(x1, y1, x2, y2, sag, flags, size=14):
    return props.strung((x1, y1), (x2, y2), sag, flags, lambda i: miniature(size / 34, props.pennant(i)))


def sailboat(colour=ROSE):
    return at(0, -6, miniature(0.56, props.boat(colour)))


def parasol(colour=ROSE):
    return [shadow(8, 0, 56, 12), at(0, 0, miniature(0.37, props.parasol(colour)), rotate=9)]


def palm():
    return miniature(0.37, props.palm(330))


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


def moon(radius):
    r = radius
    return [glow(0, 0, r * 3, "#FFF3C9", 0.45),
            path(f"M{r * 0.3} {-r}A{r} {r} 0 1 0 {r} {r * 0.45}A{r * 0.85} {r * 0.85} 0 0 1 {r * 0.3} {-r}Z",
                 "#FFF0B3")]
