"""The grades: the heroine after her exercise, with a word and her stars."""

from art import *
from art.cast import bust

GRADES = {
    "wanmei": ("完美", 3, ROSE, "smile"),
    "youxiu": ("优秀", 2, "#FFB23F", "wink"),
    "putong": ("普通", 1, "#66B0E6", "effort"),
}


def pictures():
    for name, (word, count, colour, expression) in GRADES.items():
        stars = [star(x, y, r, shaded(BUTTER) if i < count else "#A99C94", inner=0.55, line=3.5)
                 for i, (x, y, r) in enumerate(((286, 58, 30), (356, 46, 38), (426, 58, 30)))]
        yield f"grade_{name}", svg(
            500, 230, circle(118, 115, 108, WHITE, line=4),
            bust("heroine", 118, 115, 200, expression, 172, "sport", disc=lighten(colour, 0.6)), stars,
            text(356, 192, word, 108, INK, bold=True, outline=INK, outline_width=24),
            text(356, 192, word, 108, colour, bold=True, outline=WHITE, outline_width=16))
