"""The arrows, the direction pad and the countdown. A direction has one colour wherever it shows."""

from art import *
from art.cast import bust
from art.icons import lock

# Colour, turn from pointing up, and the name of the arrow to answer.
DIRECTIONS = {
    "up": (ROSE, 0, "duanlian_btn_08"),
    "right": ("#FFB94F", 90, "duanlian_btn_09"),
    "down": ("#5FBF9E", 180, "duanlian_btn_06"),
    "left": ("#66B0E6", 270, "duanlian_btn_07"),
}


def arrow(turn, scale):
    return at(0, 0, path("M0 -32L31 0H14V28H-14V0H-31Z", WHITE, line=3.5), rotate=turn, scale=scale)


def tile(colour, turn):
    return svg(112, 116, at(56, 56, rect(-52, -46, 104, 104, darken(colour, 0.22), 28, line=3.5),
                            rect(-52, -52, 104, 102, shaded(colour), 28, line=3.5),
                            stroke("M-41 -20Q-41 -40 -22 -41", WHITE, 5, opacity=0.7), arrow(turn, 1.05)))


def key(colour, turn):
    return svg(160, 168, at(80, 78, circle(0, 11, 74, darken(colour, 0.25), line=4),
                            circle(0, 0, 74, shaded(colour), line=4),
                            stroke("M-58 -18A60 60 0 0 1 -20 -57", WHITE, 7, opacity=0.7), arrow(turn, 1.35)))


def digit(number, colour):
    return svg(260, 260, glow(130, 130, 130, WHITE), circle(130, 130, 96, shaded(colour), line=5),
               circle(130, 130, 82, stroke=WHITE, stroke_width=4, stroke_dasharray="3 13"),
               text(130, 182, str(number), 150, WHITE, bold=True, outline=INK, outline_width=12))


def pictures():
    for name, (colour, turn, sprite) in DIRECTIONS.items():
        yield sprite, tile(colour, turn)
        yield f"key_{name}", key(colour, turn)
    for number, colour in ((1, ROSE), (2, "#FFB94F"), (3, "#5FBF9E")):
        yield f"count_{number}", digit(number, colour)
    yield "coach", svg(150, 150, bust("xiaoman", 75, 75, 142, "wink", disc="#DDF3EA"), circle(75, 75, 71, line=3.5))
    yield "timer_fill", svg(24, 11, rect(0, 0, 24, 11, linear("#FFA3BB", ROSE), 5.5), border=(6, 0, 6, 0))
    yield "gauge_track", svg(60, 39, rect(1.5, 1.5, 57, 36, "#F1E3CB", 18, line=2.5), border=(20, 0, 20, 0))
    yield "gauge_fill", svg(48, 31, rect(0, 0, 48, 31, linear(WHITE, "#EFE6E6"), 15.5), border=(16, 0, 16, 0))
    yield "timer_track", svg(32, 19, rect(0, 0, 32, 19, "#EBDCC2", 9.5), border=(10, 0, 10, 0))
    yield "lane", svg(690, 176, rect(4, 10, 682, 164, INK, 50, opacity=0.14),
                      rect(4, 4, 682, 164, PAPER, 50, line=3.5, fill_opacity=0.95))
    yield "cursor", svg(56, 44, path("M8 6H48L28 36Z", shaded(BUTTER), line=3.5))
    yield "combo", svg(170, 170, star(85, 85, 80, shaded(ROSE), points=12, inner=0.84, line=3.5))
    yield "pad", svg(580, 400, ellipse(290, 200, 284, 194, WHITE, fill_opacity=0.36, stroke=WHITE, stroke_width=4,
                                       stroke_dasharray="2 14"))
    yield "locked", svg(300, 230, rect(3, 3, 294, 224, PAPER, 19, opacity=0.55),
                        circle(150, 115, 58, WHITE, opacity=0.85), at(150, 115, lock()))
