"""The marks on an answered arrow."""

from art import *
from art.icons import outlined


def mark(d, colour):
    return svg(112, 116, at(56, 56, rect(-52, -52, 104, 110, PAPER, 28, line=3.5), outlined(d, colour, 15)))


def pictures():
    yield "mark_right", mark("M-26 3L-8 22L27 -19", "#5FBF9E")
    yield "mark_wrong", mark("M-21 -19L21 23M21 -19L-21 23", "#F0674F")
