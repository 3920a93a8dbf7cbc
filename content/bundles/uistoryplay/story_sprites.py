"""The dialogue boxes and buttons of the story player."""

from art import *

EDGE = "#F1DFC4"
LIP = "#F3D9B5"


def soft_shadow(width, height, radius):
    return rect(10, 16, width - 20, height - 24, "#33222B", radius, opacity=0.35, filter=blur(4))


def speech_box():
    return svg(160, 160, soft_shadow(160, 160, 34), rect(8, 6, 144, 142, LIP, 34, line=4),
               rect(10, 8, 140, 131, PAPER, 32), rect(20, 18, 120, 111, r=24, stroke=EDGE, stroke_width=2.5), border=56)


def thought_box():
    return svg(160, 160, soft_shadow(160, 160, 56),
               rect(8, 6, 144, 142, "#F4EEFF", 56, stroke="#8E78BE", stroke_width=4),
               rect(19, 17, 122, 120, r=46, stroke=WHITE, stroke_width=5), border=70)


def narration_box():
    return svg(160, 160, rect(8, 6, 144, 142, "#3B2C38", 30, opacity=0.9),
               rect(18, 16, 124, 122, r=22, stroke=PAPER, stroke_width=2, opacity=0.4), border=48)


def title_band():
    clear, solid = (PAPER, 0), (PAPER, 0.985)
    rule = linear((0, ROSE, 0), (0.5, ROSE, 1), (1, ROSE, 0), to=(1, 0))
    return svg(750, 300, rect(0, 0, 750, 300, linear((0, *clear), (0.16, *solid), (0.84, *solid), (1, *clear))),
               (rect(60, y, 630, 3, rule) + sparkle(375, y + 1.5, 14, ROSE) for y in (60, 237)))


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
               at(46, 38, sign(ink)), text(46, 102, word, 25, WHITE, bold=True, outline=INK))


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
    for draw in (speech_box, thought_box, narration_box, title_band, writing_paper, flourish, die):
        yield draw.__name__, draw()
    yield "dh_btn_03", round_button(ROSE, WHITE, pause_sign, "自动中")
    yield "dh_btn_05", round_button(PAPER, INK, play_sign, "自动")
    yield "btn_review", round_button(PAPER, INK, log_sign, "回顾")
