"""The title screen's button, loading bar and age badge."""

from art import *
from art.icons import pencil


def start_button():
    return svg(400, 116, rect(6, 14, 388, 100, INK, 50, opacity=0.25),
               rect(4, 4, 392, 102, darken(ROSE, 0.22), 51), rect(4, 4, 392, 92, shaded(ROSE), 46),
               rect(4, 4, 392, 102, r=51, line=4),
               rect(16, 14, 368, 72, r=36, stroke=WHITE, stroke_width=2.5, stroke_dasharray="7 9", opacity=0.6),
               sparkle(62, 50, 14), sparkle(338, 50, 14))


def age_badge():
    return svg(120, 124, rect(3, 8, 114, 114, INK, 20, opacity=0.2), rect(3, 3, 114, 114, PAPER, 20, line=3),
               rect(11, 11, 98, 64, shaded("#62ADDF"), 13), text(60, 58, "12+", 40, WHITE, bold=True),
               text(60, 104, "适龄提示", 24, bold=True))


def pictures():
    yield "start", start_button()
    yield "age", age_badge()
    yield "track", svg(520, 36, rect(2, 2, 516, 32, PAPER, 16, line=3), rect(8, 8, 504, 20, "#EFE0C8", 10))
    yield "fill", svg(504, 20, rect(0, 0, 504, 20, shaded(ROSE), 10), stroke("M10 5.5H494", WHITE, 3, opacity=0.5))
    yield "petal", svg(24, 24, path("M12 1Q24 10 12 23Q0 10 12 1Z", WHITE))
    yield "pencil", svg(80, 80, at(40, 40, pencil(), rotate=40, scale=0.95))
