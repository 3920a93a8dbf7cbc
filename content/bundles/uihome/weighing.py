"""The heroine on her scales, when her weight has changed. Neither way is a disaster."""

from art import *
from art.cast import cat, figure
from art.household import scales


def on_scales(expression, pose, weight, *extras):
    return svg(480, 600, at(240, 580, scales()), figure("heroine", 240, 508, 480, expression, pose, weight), extras)


def pictures():
    yield "bethin", on_scales("smile", "cheer", 165, [sparkle(x, y, r, BUTTER, line=2) for x, y, r in
                                                     ((60, 130, 26), (420, 90, 20), (430, 330, 16), (52, 380, 14))])
    yield "befat", on_scales("shy", "think", 185, cat(346, 520, 130, expression="smile"))
