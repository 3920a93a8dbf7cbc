"""What flies out of a dug cell, and the banner of the dig game."""

from art import *


def pictures():
    yield "clod", svg(32, 32, path("M4 14L13 4L26 7L29 20L18 29L7 25Z", shaded("#F0C987"), line=2))
    yield "puff", svg(120, 120, [circle(x, y, r, "#FFF3DA") for x, y, r in
                                 ((60, 60, 36), (30, 52, 24), (88, 48, 26), (44, 88, 24), (82, 84, 25), (58, 28, 24))])
    yield "dig_banner", svg(420, 100, text(210, 74, "灵感发掘", 76, WHITE, True, outline=INK, outline_width=12))
