"""The marks on an answered arrow."""

from art import *
from art.icons import outlined


def mark(d, colour):
    # Shaped like the arrow tile it covers, base and all, so that none of the arrow shows at its foot.
    return svg(112, 116, at(56, 56, rect(-52, -46, 104, 104, darken(PAPER, 0.14), 28, line=3.5),
                            rect(-52, -52, 104, 102, PAPER, 28, line=3.5), outlined(d, colour, 15)))


def pictures():
    yield "mark_right", mark("M-26 3L-8 22L27 -19", "#5FBF9E")
    yield "mark_wrong", mark("M-21 -19L21 23M21 -19L-21 23", "#F0674F")
