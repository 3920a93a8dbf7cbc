"""The dialogue boxes and buttons of the story player."""

from art import *
from art.cast import bust, cat
from art.scenery import gull, sailboat

EDGE = "#F1DFC4"
LIP = "#F3D9B5"
THOUGHT, THOUGHT_EDGE = "#F4EEFF", "#8E78BE"


def soft_shadow(width, height, radius):
    return rect(10, 16, width - 20, height - 24, "#33222B", radius, opacity=0.35, filter=blur(4))


def speech_box():
    return svg(160, 160, soft_shadow(160, 160, 34), rect(8, 6, 144, 142, LIP, 34, line=4),
               rect(10, 8, 140, 131, PAPER, 32), rect(20, 18, 120, 111, r=24, stroke=EDGE, stroke_width=2.5), border=56)


def thought_box():
    return svg(160, 160, soft_shadow(160, 160, 56),
               rect(8, 6, 144, 142, THOUGHT, 56, stroke=THOUGHT_EDGE, stroke_width=4),
               rect(19, 17, 122, 120, r=46, stroke=WHITE, stroke_width=5), border=70)


def narration_box():
    """Bound in the blue of her notebook."""
    return svg(160, 160, soft_shadow(160, 160, 30), rect(8, 6, 144, 142, linear("#5670A3", "#3F5583"), 30, line=4),
               rect(19, 17, 122, 120, r=21, stroke=BUTTER, stroke_width=2, opacity=0.7), border=48)


def bookmark():
    return svg(48, 72, path("M6 3H42V67L24 53L6 67Z", shaded(ROSE), line=3), star(24, 26, 11, "#FFF3C9"))


def thought_bubbles():
    return svg(80, 90, [circle(x, y, radius, THOUGHT, stroke=THOUGHT_EDGE, stroke_width=3.5)
                        for x, y, radius in ((54, 64, 20), (24, 28, 12), (8, 8, 5))])


def landlady():
    return svg(140, 140, bust("popo", 70, 70, 132, "smile", disc="#FFE9B8"), circle(70, 70, 66, line=3))


def title_band():
    """A strip of paper with a scalloped edge and the tide along its foot. It is wide enough for any display."""
    edge = "M0 60" + "a25 16 0 0 1 50 0" * 26 + "V300" + "a25 16 0 0 1 -50 0" * 26 + "Z"
    tides = (path(f"M{shift} {y}" + "q25 -16 50 0t50 0" * 14 + f"V340H{shift}Z", colour)
             for shift, y, colour in ((-30, 268, "#DDF0F4"), (-75, 288, "#BFE0F2")))
    return svg(1300, 340, at(0, 8, path(edge, "#33222B", opacity=0.3, filter=blur(4))), path(edge, PAPER),
               group(at(940, 280, sailboat(), scale=0.55), tides, clip_path=clip(path(edge))), path(edge, line=3),
               cat(372, 58, 100, pose="sleep"), at(900, 104, gull(), scale=0.7), at(944, 126, gull(), scale=0.5),
               [sparkle(x, 114, 10, ROSE) for x in (494, 806)])


def writing_paper():
    rules = (stroke(f"M64 {y}H596", SKY, 2, opacity=0.55) for y in range(140, 330, 58))
    return svg(660, 420, soft_shadow(660, 420, 10), rect(14, 20, 632, 382, "#FFFDF6", 10, line=3), rules,
               at(330, 22, rect(-74, -17, 148, 34, "#FFC9D6", opacity=0.92), rotate=-2),
               stroke("M470 368" + "q12-14 24 0t24 0" * 3, SKY, 4), star(74, 364, 14, BUTTER, line=2))


def flourish():
    """Three small waves and a starfish, for the corner of the speech box."""
    return svg(130, 40, stroke("M6 24" + "q7-12 14 0t14 0" * 3, "#BFE0F2", 4), star(110, 20, 14, "#FFD0D9"))


def round_button(colour, ink, sign, word):
    return svg(92, 112, circle(46, 47, 40, INK, opacity=0.25), circle(46, 42, 39, shaded(colour), line=3),
               at(46, 35, sign(ink), scale=0.9), rect(2, 72, 88, 36, PAPER, 18, line=3),
               text(46, 99, word, 24, bold=True))


def play_sign(ink):
    return path("M-17-12L-1 2L-17 16ZM3-12L19 2L3 16Z", ink, stroke=ink, stroke_width=4)


def pause_sign(ink):
    return stroke("M-9-11V15M9-11V15", ink, 9)


def log_sign(ink):
    return [rect(-17, -18, 34, 40, r=6, stroke=ink, stroke_width=4), stroke("M-8-7H8M-8 2H8M-8 11H2", ink, 4)]


def die():
    pips = (circle(x, y, 4.5, ROSE) for x, y in ((-11, -11), (11, -11), (0, 0), (-11, 11), (11, 11)))
    return svg(64, 64, at(32, 32, rect(-23, -23, 46, 46, WHITE, 11, line=3), pips, rotate=12))


def pictures():
    for draw in (speech_box, thought_box, narration_box, title_band, writing_paper, flourish, bookmark,
                 thought_bubbles, landlady, die):
        yield draw.__name__, draw()
    yield "dh_btn_03", round_button(ROSE, WHITE, pause_sign, "自动中")
    yield "dh_btn_05", round_button(PAPER, INK, play_sign, "自动")
    yield "btn_review", round_button(PAPER, INK, log_sign, "回顾")
