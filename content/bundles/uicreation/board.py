"""The mat that shapes are laid on, and the tabs of the parts list."""

from art import *
from art import works
from art.bricks import CELL

MARGIN = 22.5
COLUMNS, ROWS = 19, 15


def doodles(width, height):
    """Printed faintly in the mat's corners, which most shapes leave free."""
    motifs = ((works.sailboat, 66, height - 66, -8), (works.cat_face, width - 66, height - 62, 10),
              (works.smiling_star, width - 62, 70, 14), (works.fish, 66, 70, -16))
    return group((at(x, y, draw(), rotate=turn, scale=1.1) for draw, x, y, turn in motifs), opacity=0.3)


def mat():
    """A cutting mat whose ruling matches the grid of the shapes."""
    width, height = COLUMNS * CELL + 2 * MARGIN, ROWS * CELL + 2 * MARGIN
    ruling = [f"M{MARGIN + i * CELL} {MARGIN}v{ROWS * CELL}" for i in range(COLUMNS + 1)]
    ruling += [f"M{MARGIN} {MARGIN + j * CELL}h{COLUMNS * CELL}" for j in range(ROWS + 1)]
    tape = [rect(-40, -13, 80, 26, "#FFC2CF", r=3, line=2), [circle(x, 0, 3.5, WHITE) for x in range(-27, 28, 18)]]
    return svg(750, 610, at(
        20, 20, rect(0, 10, width, height, INK, r=26, opacity=0.25),
        rect(0, 0, width, height, shaded(MINT), r=26, line=4),
        rect(MARGIN - 6, MARGIN - 6, COLUMNS * CELL + 12, ROWS * CELL + 12, radial("#F2FBF2", "#BFE8D4", radius=0.75),
             r=14),
        rect(8, 8, width - 16, height - 16, r=20, stroke=WHITE, stroke_width=2.2, stroke_dasharray="8 8", opacity=0.8),
        stroke("".join(ruling), MINT, 1.3, opacity=0.45), doodles(width, height),
        at(16, 16, tape, rotate=-42), at(width - 16, 16, tape, rotate=42),
    ))


def socket():
    """White is as light as it gets, because the game tints it dark green; so it lets the mat shine through."""
    return svg(CELL, CELL, rect(0, 0, CELL, CELL, WHITE, opacity=0.5),
               rect(1.2, 1.2, CELL - 2.4, CELL - 2.4, r=6, stroke=WHITE, stroke_width=1.6, opacity=0.7),
               circle(CELL / 2, CELL / 2, 8.5, WHITE, opacity=0.4), scale=2)


def tab(fill, **edge):
    return svg(84, 60, rect(2, 2, 80, 56, fill, r=18, **edge), border=22)


def pictures():
    yield "landing", svg(34, 34, rect(2, 2, 30, 30, WHITE, r=6, fill_opacity=0.3, stroke=WHITE, stroke_width=3.5),
                         border=12)
    yield "mat", mat()
    yield "lgxt_jimu_01", socket()
    yield "czxt_frame_06", tab(WHITE, stroke="#E3CDAE", stroke_width=3)
    yield "czxt_frame_07", tab(linear("#5FC2A0", "#45A887"), line=3)
