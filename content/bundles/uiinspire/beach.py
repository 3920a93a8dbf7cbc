"""The beach that the sand pit lies on."""

import random

from art.cast import Pose, figure
from art.story import props
from art.story.pen import *
from art.story.weather import DAY, gulls, headland, sea, sky

HORIZON = 176


def crab():
    side = [stroke("M-22 4L-38 10M-20 10L-33 21M-22 -6L-34 -18", INK, 3),
            path("M-34 -16Q-52 -22 -42 -38L-37 -28L-29 -37Q-20 -22 -34 -16Z", "#F7786F", line=2.5),
            stroke("M-9 -14V-24", INK, 3), circle(-9, -27, 6, WHITE, line=2), circle(-8, -27, 2.5, INK)]
    return [shadow(0, 20, 44, 9), side, at(0, 0, side, flip=True), ellipse(0, 0, 27, 18, shaded("#F7786F"), line=2.5),
            stroke("M-7 0Q0 7 7 0", INK, 2.5)]


def beach():
    dice = random.Random(11)
    tide = "M-10 290Q100 268 200 292T400 294T600 284T800 298"
    paw_prints = (at(250 + i * 46, 1300 - i * 3 + i % 2 * 16, ellipse(0, 0, 7, 6, "#E6C28F"),
                     [circle(9, y, 2.6, "#E6C28F") for y in (-6, 0, 6)]) for i in range(7))
    return picture(
        sky(DAY, HORIZON, None, ((110, 166, 0.55), (560, 150, 0.45))), headland(DAY, 540, HORIZON, 240, 30),
        sea(DAY, HORIZON, 320),
        at(170, 222, props.boat(), scale=0.32), gulls((250, 156, 0.7), (480, 200, 0.6)),
        path(f"{tide}V1334H-10Z", fade("#FCE9C0", "#F6D6A0")), stroke(tide, "#E6C697", 60, opacity=0.55),
        stroke(tide, "#B7EADF", 26), at(0, 10, stroke(tide, WHITE, 11)),
        [circle(dice.uniform(0, WIDTH), dice.uniform(340, HEIGHT), dice.uniform(1, 3), "#E3BC8B") for _ in range(320)],
        paw_prints, at(610, 1296, props.starfish(PEACH), rotate=20, scale=0.8),
        at(200, 1306, props.scallop("#FFC9D6"), rotate=-24, scale=0.7),
    )


def digger():
    """She looks over the far edge of the pit."""
    pose = Pose((14, -118), (78, 62), tilt=-5)
    return svg(200, 190, figure("heroine", 100, 276, 270, "smile", pose, weight=172, outfit="summer", shadow=False))


def pictures():
    yield "crab", svg(110, 76, at(55, 43, crab()))
    yield "beach", beach()
    yield "digger", digger()
    yield "sandcastle", svg(200, 170, at(100, 154, props.sandcastle()))
    yield "parasol", svg(260, 250, ground_shadow(120, 232, 100), at(104, 236, props.parasol(), rotate=7, scale=0.72))
