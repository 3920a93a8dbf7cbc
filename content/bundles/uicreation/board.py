"""The mat that shapes are laid on, and the tabs of the parts list."""

from art import *
from art.bricks import CELL

MARGIN = 22.5
COLUMNS, ROWS = 19, 15


def mat():
    """A cutting mat whose ruling matches the grid of the shapes."""
    width, height = COLUMNS * CELL + 2 * MARGIN, ROWS * CELL + 2 * MARGIN
    ruling = [f"M{MARGIN + i * CELL} {MARGIN}v{ROWS * CELL}" for i in range(COLUMNS + 1)]
    ruling += [f"M{MARGIN} {MARGIN + j * CELL}h{COLUMNS * CELL}" for j in range(ROWS + 1)]
    tape = rect(-40, -13, 80, 26, BUTTER, r=3, opacity=0.9, line=2)
    return svg(750, 610, at(
        20, 20, rect(0, 10, width, height, INK, r=26, opacity=0.25),
        rect(0, 0, width, height, radial("#D4F0E2", "#A9DCC6", radius=0.75), r=26, line=4),
        stroke("".join(ruling), WHITE, 1.5, opacity=0.6),
        at(16, 16, tape, rotate=-42), at(width - 16, 16, tape, rotate=42),
    ))


def socket():
    """Light, because the game tints it dark green."""
    return svg(CELL, CELL, rect(0, 0, CELL, CELL, "#C4C4C4"), rect(1.2, 1.2, CELL - 2.4, CELL - 2.4, WHITE, r=5),
               circle(CELL / 2, CELL / 2, 9, "#CFCFCF"), scale=2)


def tab(fill, **edge):
    return svg(84, 60, rect(2, 2, 80, 56, fill, r=18, **edge), border=22)


def pictures():
    yield "landing", svg(34, 34, rect(2, 2, 30, 30, WHITE, r=6, fill_opacity=0.3, stroke=WHITE, stroke_width=3.5),
                         border=12)
    yield "mat", mat()
    yield "lgxt_jimu_01", socket()
    yield "czxt_frame_06", tab(WHITE, stroke="#E3CDAE", stroke_width=3)
    yield "czxt_frame_07", tab(linear("#5FC2A0", "#45A887"), line=3)
