"""The writing desk, seen from above. Its things lie around the mat, where a tall or a wide display shows them."""

import random

from art import *
from art import icons
from art.bricks import brick
from art.story import props


def plank(x, dice):
    grain = (stroke(f"M{x + dice.uniform(14, 136):.0f} {dice.uniform(-100, 1200):.0f}"
                    f"q{dice.uniform(-9, 9):.0f} 140 0 300",
                    "#D9AE7C", 2, opacity=0.55) for _ in range(9))
    return [rect(x, 0, 150, 1334, mix("#EFCB9C", "#E6BC88", dice.random())), grain,
            stroke(f"M{x} 0V1334", "#C99A67", 3)]


def tea():
    return [shadow(4, 8, 72, 72), circle(0, 0, 58, shaded(PAPER), line=2.5), rect(34, -9, 34, 18, SKY, r=9, line=2.5),
            circle(0, 0, 41, shaded(SKY), line=2.5), circle(0, 0, 32, radial("#F3C77E", "#D9984F"), line=2),
            props.blossom(-8, -5, 5, "#FFF0B3"), props.blossom(11, 9, 3.5, "#FFF0B3")]


def manuscript():
    return [rect(-62, -76, 132, 164, INK, r=5, opacity=0.14), rect(-66, -82, 132, 164, PAPER, r=4, line=2.2),
            stroke("".join(f"M-46 {y}h{92 - y % 31}" for y in range(-50, 64, 22)), MUTED, 3)]


def biscuit():
    return [shadow(2, 5, 34, 34), star(0, 0, 27, shaded("#EDBE7C"), points=12, inner=0.9, line=2.2),
            [circle(x, y, 3.5, "#8A5A3C") for x, y in ((-10, -7), (8, -11), (1, 3), (-8, 12), (13, 8))]]


def desk_things():
    """Centred on the mat, which hides the middle 710 by 570."""
    return svg(1000, 960, at(
        500, 480,
        at(-250, -330, manuscript(), rotate=-76), at(-130, -372, icons.pencil(), rotate=70, scale=1.5),
        at(258, -362, tea(), rotate=20), at(146, -384, biscuit()),
        at(-462, -110, manuscript(), rotate=-9), at(-420, 110, icons.pencil(MINT), rotate=-14, scale=1.5),
        at(400, -150, brick(2, 2, "#FFAE57"), rotate=16), at(420, -30, brick(1, 3, LILAC), rotate=-22),
        at(430, 170, biscuit()), at(-300, 350, brick(1, 3, "#A9D876"), rotate=-72),
        at(-160, 322, brick(1, 1, "#EE9AD9"), rotate=20), at(220, 346, icons.pencil(ROSE), rotate=96, scale=1.5),
    ), scale=1)


def empty_box():
    """The cat has moved into the box that the parts came in."""
    return svg(240, 210, at(120, 150, props.cat(), scale=1.1), at(120, 196, props.carton(170, 84, "积木")),
               path("M35 112L8 138L30 146Z", "#EDC896", line=2.5),
               path("M205 112L232 138L210 146Z", "#EDC896", line=2.5))


def pictures():
    dice = random.Random(3)
    yield "desk", svg(750, 1334, [plank(x, dice) for x in range(0, 750, 150)], glow(180, 160, 620, "#FFF6DC", 0.6))
    yield "desk_things", desk_things()
    yield "empty_box", empty_box()
