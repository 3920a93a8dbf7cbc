"""The guide's pointing hand, and the dusk that it lays around its target."""

from art import *

SKIN = "#FFE3CE"


def hand():
    """Points up and to the left, with its fingertip at (26, 14)."""
    outline = ("M-11 11A11 11 0 0 1 11 11V42C14 32 30 33 31 46C35 37 50 40 50 53C55 46 67 49 67 62V82"
               "C67 98 60 106 56 114H4C-2 100 -18 92 -31 70C-37 58 -22 50 -11 68Z")
    drawing = [
        path(outline, INK, opacity=0.25, filter=blur(3), transform="translate(2 6)"),
        path(outline, linear("#FFF1E4", SKIN), line=3.6),
        stroke("M11 42V58M31 46V60M50 53V64M-11 68V76", width=3),
        rect(-5, 5, 10, 13, "#FFC2CF", 5), rect(-3, 108, 66, 24, shaded(ROSE), 9, line=3.6),
        circle(50, 120, 4, PAPER),
    ]
    return svg(160, 150, at(26, 14, drawing, rotate=-24))


def pictures():
    yield "hand", hand()
    hole = "M0 0H96V96H0ZM40 4A36 36 0 0 0 4 40V56A36 36 0 0 0 40 92H56A36 36 0 0 0 92 56V40A36 36 0 0 0 56 4Z"
    yield "spotlight", svg(96, 96, path(hole, WHITE, fill_rule="evenodd"), border=42)
    yield "spotlight_rim", svg(96, 96, rect(4, 4, 88, 88, r=36, stroke=BUTTER, stroke_width=7),
                               rect(4, 4, 88, 88, r=36, stroke=WHITE, stroke_width=2.5), border=42)
