"""The heroine at her meal: a bite, a good chew, and bliss."""

from art import *
from art.cast import bust

SIZE = 440


def pictures():
    for name, expression in (("bite", "surprise"), ("chew", "calm"), ("bliss", "smile")):
        middle = SIZE / 2
        yield name, svg(SIZE, SIZE, circle(middle, middle, 214, PAPER, line=4),
                        bust("heroine", middle, middle, 396, expression, 185, disc=lighten(BUTTER, 0.3)),
                        circle(middle, middle, 198, line=3))
