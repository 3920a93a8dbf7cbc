"""An empty screen at the open-air cinema, with the cat asleep in front of it."""

from art import *
from art.cast import cat
from art.scenery import bunting, bush, moon, stars


def pictures():
    scene = [
        rect(0, 0, 600, 460, linear(NIGHT, "#7C78B8")), stars(0, 0, 600, 220, 26), at(545, 60, moon(24)),
        path("M0 360Q300 320 600 360V460H0Z", "#7FAF86", line=3),
        rect(140, 280, 14, 80, WOOD, line=3), rect(446, 280, 14, 80, WOOD, line=3), glow(300, 190, 260, BUTTER, 0.5),
        rect(110, 86, 380, 210, WOOD, 14, line=3.5), rect(124, 100, 352, 182, PAPER, 8, line=2.5),
        text(300, 206, "此处没有广告", 44, "#8C7662", bold=True), bunting(0, 24, 500, 14, 40, 11, 18),
        at(52, 384, bush("#6FA67A")), at(552, 388, bush("#6FA67A")), cat(300, 430, 150, pose="sleep"),
    ]
    yield "cinema", svg(600, 460, group(scene, clip_path=clip(rect(2, 2, 596, 456, r=32))),
                        rect(2, 2, 596, 456, r=32, line=4))
