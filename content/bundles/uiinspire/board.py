"""The sand pit, its covers and what lies under them."""

import random

from art import *
from art import works
from art.bricks import CELL, PARTS, brick
from art.story import props


def cover(colour, ornament):
    grains = [circle(x, y, 1.8, darken(colour, 0.14)) for x, y in ((20, 24), (68, 18), (74, 62), (17, 64), (58, 72))]
    # The corners are filled in, so that no buried part shows between two covers.
    return svg(94, 94, rect(0, 0, 94, 94, "#D2A673"), rect(2, 3, 90, 89, darken(colour, 0.16), r=18),
               rect(2, 2, 90, 82, shaded(colour), r=18),
               rect(2, 2, 90, 90, r=18, stroke="#B98B5E", stroke_width=2),
               stroke("M11 24Q12 12 26 10", WHITE, 3.5, opacity=0.7),
               grains, at(47, 44, ornament))


def shell(colour):
    return stroke("M0 14L-16 -3Q-15 -16 0 -16Q15 -16 16 -3ZM0 14V-15M0 14L-9 -13M0 14L9 -13", colour, 2.6)


def tide_pool():
    """Water has seeped in under the sand. What lives in it has no corners, so none of it passes for a part."""
    chance = random.Random(7)
    glints = [stroke(f"M{chance.uniform(30, 640):.0f} {chance.uniform(40, 690):.0f}q14 -10 28 0t28 0", WHITE, 3,
                     opacity=0.35) for _ in range(34)]
    pebbles = [ellipse(chance.uniform(36, 684), chance.uniform(36, 684), size * 1.4, size, "#4FA9B8", opacity=0.3)
               for size in (chance.uniform(3, 9) for _ in range(50))]
    life = [at(190, 520, works.fish(), scale=1.5, rotate=-12), at(270, 570, works.fish(), rotate=-6),
            at(520, 190, works.fish(), scale=1.3, flip=True), at(560, 590, props.starfish(PEACH), scale=1.7, rotate=16),
            at(140, 150, props.scallop("#FFC9D6"), scale=1.5, rotate=-20), at(370, 350, works.whale(), scale=2.4)]
    return [rect(27, 27, 666, 666, radial("#58B9CE", "#7FD3D3", "#C4EEDC", radius=0.74), r=18), pebbles,
            group(life, opacity=0.75), glints, rect(27, 27, 666, 40, linear((0, INK, 0.3), (1, INK, 0)), r=18),
            rect(27, 27, 666, 666, r=18, line=3)]


def pit():
    """A wooden frame around the 7 by 7 cells."""
    bolts = [circle(x, y, 6, BUTTER, line=2) for x in (21, 699) for y in (21, 699)]
    return svg(720, 736, rect(4, 16, 712, 718, INK, r=34, opacity=0.22),
               rect(3, 10, 714, 716, darken(WOOD, 0.3), r=32, line=4),
               rect(3, 3, 714, 714, shaded(WOOD), r=32, line=4),
               stroke("M70 14H300M420 16H640M120 705H380M470 703H620M14 120V330M706 300V560", darken(WOOD), 2,
                      opacity=0.6),
               tide_pool(), bolts)


def bucket():
    return svg(150, 150, shadow(75, 138, 62, 11), stroke("M24 58Q26 6 75 6T126 58", INK, 4),
               ellipse(75, 56, 54, 14, darken(ROSE, 0.4), line=3.5),
               at(42, 26, brick(1, 2, BUTTER), rotate=-14, scale=0.8),
               at(76, 20, brick(1, 2, MINT), rotate=18, scale=0.8),
               path("M21 56Q75 82 129 56L116 128Q75 148 34 128Z", shaded(ROSE), line=3.5),
               stroke("M24 72Q75 96 126 72", WHITE, 4, opacity=0.6), star(75, 111, 17, BUTTER, line=2.5))


def spade():
    return svg(72, 72, at(36, 36, rect(-4, -24, 8, 30, WOOD, line=2.5), rect(-11, -35, 22, 12, ROSE, r=5, line=2.5),
                          path("M-16 2H16V18Q12 32 0 37Q-12 32 -16 18Z", shaded(SKY), line=2.5), rotate=40))


def pictures():
    for item_id, (columns, rows, colour) in PARTS.items():
        yield f"part_{item_id}", svg(columns * CELL, rows * CELL, brick(columns, rows, colour), scale=2)
    yield "lgxt_frame_01", cover("#FBE3B3", shell("#E8C38A"))
    yield "lgxt_frame_02", cover("#F6D397", stroke("M-18 -6q9 -9 18 0t18 0M-18 9q9 -9 18 0t18 0", "#DFB272", 3))
    yield "pit", pit()
    yield "bucket", bucket()
    yield "spade", spade()
