"""The promenade where the postman pins up the day's errands."""

from art import *
from art.cast import cat, figure
from art.scenery import bunting, cloud, gull, ripples, sailboat
from art.story.props import bush, street_lamp

WIDTH, HEIGHT = 1000, 330


def note(colour, ticked):
    return [rect(-32, -34, 64, 74, colour, r=4, line=2.2), stroke("M-20 -10H20M-20 4H20M-20 18H4", MUTED, 3),
            ticked and stroke("M4 20l9 10l18 -24", ROSE, 6), circle(0, -30, 6, ROSE, line=2)]


def noticeboard():
    notes = ((-88, -6, WHITE, True), (0, 4, "#FFF0B8", False), (88, -3, "#DFF3EA", True))
    return [
        [rect(x, -80, 18, 120, darken(WOOD, 0.1), line=2.5) for x in (-118, 100)],
        rect(-156, -176, 312, 142, shaded(WOOD), r=12, line=3), rect(-142, -162, 284, 114, "#EBCB9C", r=6, line=2),
        [at(x, -104, note(colour, ticked), rotate=tilt) for x, tilt, colour, ticked in notes],
        rect(-92, -208, 184, 46, PAPER, r=14, line=3), text(0, -175, "今天的小事", 29, bold=True),
    ]


def promenade():
    railing = [[rect(x, 196, 10, 70, WHITE, r=4, line=2) for x in range(10, WIDTH, 44)],
               rect(-6, 204, WIDTH + 12, 10, WHITE, line=2)]
    return svg(
        WIDTH, HEIGHT, rect(0, 0, WIDTH, 170, linear("#9FD4F0", "#FFF3D6")),
        [at(x, y, cloud(), scale=size) for x, y, size in ((110, 120, 0.8), (580, 110, 0.6), (900, 130, 0.9))],
        at(810, 76, gull()), rect(0, 160, WIDTH, 100, linear(lighten(SEA), SEA)), ripples(0, 166, WIDTH, 70, 30),
        at(830, 184, sailboat(), scale=0.55), rect(0, 256, WIDTH, 80, SAND), railing,
        bunting(0, 4, 500, 4, 16, 12, 22), bunting(500, 4, WIDTH, 4, 16, 12, 22),
        at(70, 300, street_lamp(), scale=0.6), at(950, 300, bush(62, flowers=ROSE)),
        at(350, 276, noticeboard()), figure("ache", 650, 356, 320, "smile", "wave", flip=True), cat(800, 286, 96),
        scale=1.5,
    )


def pictures():
    yield "promenade", promenade()
    yield "stamp", svg(130, 110, at(65, 55, circle(0, 0, 48, stroke=MINT, stroke_width=4),
                                    circle(0, 0, 41, stroke=MINT, stroke_width=1.5),
                                    rect(-58, -19, 116, 38, WHITE, r=8, stroke=MINT, stroke_width=3),
                                    text(0, 10, "已完成", 28, darken(MINT, 0.2), bold=True), rotate=-14))
