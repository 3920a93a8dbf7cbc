"""The beach that the sand pit lies on."""

import random

from art import *
from art import scenery


def starfish(colour):
    return [star(0, 0, 24, INK, inner=0.45, stroke=INK, stroke_width=12),
            star(0, 0, 24, colour, inner=0.45, stroke=colour, stroke_width=7),
            [at(0, 0, circle(0, -13, 2, PAPER), rotate=72 * i) for i in range(5)]]


def scallop(colour):
    return [path("M0 20L-24 -4Q-22 -24 0 -24T24 -4Z", shaded(colour), line=2.5),
            stroke("M0 18V-22M0 18L-13 -19M0 18L13 -19", darken(colour), 2)]


def crab():
    side = [stroke("M-22 4L-38 10M-20 10L-33 21M-22 -6L-34 -18", INK, 3),
            path("M-34 -16Q-52 -22 -42 -38L-37 -28L-29 -37Q-20 -22 -34 -16Z", "#F7786F", line=2.5),
            stroke("M-9 -14V-24", INK, 3), circle(-9, -27, 6, WHITE, line=2), circle(-8, -27, 2.5, INK)]
    return [shadow(0, 20, 44, 9), side, at(0, 0, side, flip=True), ellipse(0, 0, 27, 18, shaded("#F7786F"), line=2.5),
            stroke("M-7 0Q0 7 7 0", INK, 2.5)]


def pictures():
    dice = random.Random(11)
    shore = "M0 318Q100 296 200 320T400 322T600 312T800 326"
    yield "crab", svg(110, 76, at(55, 43, crab()))
    yield "beach", svg(
        750, 1334,
        rect(0, 0, 750, 220, linear("#A9DBF5", "#EAF7F8")), glow(600, 120, 170, "#FFF6D0"),
        at(110, 178, scenery.cloud(), scale=0.8), at(560, 160, scenery.cloud(), scale=0.6),
        at(300, 150, scenery.gull(), scale=0.8), at(360, 130, scenery.gull(), scale=0.55),
        rect(0, 200, 750, 1134, linear("#F3D8A6", (0.2, "#FCE9C0"), "#F8DCA8")),
        path(f"{shore}V200H0Z", "#E8CB98", transform="translate(0 22)"),
        path(f"{shore}V200H0Z", linear(SEA, "#A5E6DE")), stroke(shore, WHITE, 13),
        scenery.ripples(0, 208, 750, 86, 24, seed=5), at(170, 244, scenery.sailboat(), scale=0.6),
        [circle(dice.uniform(0, 750), dice.uniform(360, 1334), dice.uniform(1, 3), "#E3BC8B") for _ in range(320)],
        at(700, 1290, starfish(PEACH), rotate=20), at(236, 1296, scallop("#FFC9D6"), rotate=-24, scale=0.8),
        at(560, 1306, scallop(PAPER), rotate=30, scale=0.7),
        at(30, 1300, starfish(LILAC), rotate=-10, scale=0.7),
    )
