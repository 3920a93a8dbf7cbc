"""The consent box, ticked and empty, with a margin that makes it easy to hit."""

from art import *


def pictures():
    yield "g1", svg(72, 72, rect(14, 14, 44, 44, "#54B896", 12, line=3), stroke("M25 37L33 45L47 28", WHITE, 6))
    yield "g2", svg(72, 72, rect(14, 14, 44, 44, WHITE, 12, line=3))
