"""The building parts that are dug up on the beach and laid into shapes."""

from . import *

CELL = 35

# By item id: columns, rows and colour. Each footprint comes in two colours.
PARTS = {
    5001: (1, 1, "#EE9AD9"), 5002: (1, 1, "#86D3F0"),
    5003: (1, 2, ROSE), 5004: (1, 2, "#FFF1DC"),
    5005: (1, 3, "#A9D876"), 5006: (1, 3, LILAC),
    5007: (1, 4, "#6FB3EA"), 5008: (1, 4, "#FF9B73"),
    5009: (2, 2, "#FFAE57"), 5010: (2, 2, "#FFB3C7"),
    5011: (2, 3, "#6FD6C0"), 5012: (2, 3, "#9C9BEB"),
    5013: (2, 4, "#F7786F"), 5014: (2, 4, "#FFE266"),
}


def stud(x, y, colour):
    return [
        circle(x, y + 2.5, 9.5, darken(colour, 0.3)),
        circle(x, y, 9, linear(lighten(colour, 0.55), lighten(colour, 0.1))),
        stroke(f"M{x - 5} {y - 1}A5.5 5.5 0 0 1 {x} {y - 5.5}", WHITE, 2, opacity=0.9),
    ]


def brick(columns, rows, colour):
    """A brick seen from above, with its top-left corner at the origin."""
    width, height = columns * CELL, rows * CELL
    return [
        rect(1, 1, width - 2, height - 2, darken(colour, 0.22), r=6),
        rect(1, 1, width - 2, height - 6, shaded(colour), r=6),
        rect(1, 1, width - 2, height - 2, r=6, line=2),
        [stud((i + 0.5) * CELL, (j + 0.5) * CELL - 2.5, colour) for i in range(columns) for j in range(rows)],
    ]


def centred_brick(item_id):
    columns, rows, colour = PARTS[item_id]
    return at(-columns * CELL / 2, -rows * CELL / 2, brick(columns, rows, colour))
