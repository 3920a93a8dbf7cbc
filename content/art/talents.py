"""Round badges of the eight talents, in the order of their ids."""

from . import *


def flame():
    return [path("M2 -34C8 -16 26 -8 24 12C22 38 -24 38 -24 10Q-24 -4 -14 -13Q-11 -4 -7 -3Q-10 -20 2 -34Z", PAPER, line=3),
            path("M0 2C14 14 10 26 0 26C-10 26 -12 14 0 2Z", BUTTER)]


def lotus():
    petal = path("M0 24C-20 8 -14 -16 0 -28C14 -16 20 8 0 24Z", PAPER, line=3)
    return [at(0, 22, at(0, -24, petal), rotate=angle, scale=0.85 if angle else 1) for angle in (-52, 52, 0)]


def bolt():
    return path("M9 -33L-21 6H-3L-9 33L21 -7H3Z", PAPER, line=3)


def summit():
    return [path("M-32 26L-4 -16L9 3L16 -5L33 26Z", PAPER, line=3), path("M-4 -16V-36L15 -29L-4 -23", ROSE, line=3)]


def open_book():
    page = [path("M0 -16Q14 -27 32 -21V20Q14 15 0 26Z", PAPER, line=3), stroke("M9 -8Q16 -12 24 -11M9 4Q16 0 24 1", MUTED)]
    return [page, at(0, 0, page, flip=True)]


def nib():
    return at(0, 0, path("M0 36L-20 2L-11 -19H11L20 2Z", PAPER, line=3), rect(-13, -32, 26, 13, BUTTER, r=3, line=3),
              stroke("M0 34V6"), circle(0, 2, 4.5, INK), rotate=35)


def feeling():
    return [heart(0, 2, 33, PAPER, line=3), heart(0, 2, 14, ROSE)]


def puzzle_piece():
    return path("M-26 -18H-11C-18 -37 10 -37 3 -18H18V-3C37 -10 37 18 18 11V26H3C9 8 -17 8 -11 26H-26Z", PAPER, line=3)


BADGES = ((flame, PEACH), (lotus, ROSE), (bolt, MINT), (summit, SKY),
          (open_book, BUTTER), (nib, MINT), (feeling, ROSE), (puzzle_piece, SKY))


def talent_badge(talent):
    """The badge of a talent id, of radius 60, around the origin."""
    emblem, colour = BADGES[talent - 1]
    return [circle(0, 0, 58, shaded(colour), line=3.5), circle(0, 0, 50, stroke=WHITE, stroke_width=2.5, opacity=0.6),
            at(0, 0, emblem(), scale=1.1)]
