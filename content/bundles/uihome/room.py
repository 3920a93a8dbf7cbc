"""The heroine's room, by day and by night."""

import random

from art import *
from art.cast import cat, figure
from art.icons import outlined, pencil
from art.landmarks import SPINES, lighthouse
from art.scenery import cloud, gull, moon, ripples, sailboat, stars
from art.tables import table_rows

FLOOR = 850
LINE = 3
WINDOW = "M215 640V420A160 160 0 0 1 535 420V640Z"
LAMP = (528, 640)
BULBS = [(x, 160 + 44 * (1 - ((x % 375) / 187.5 - 1) ** 2)) for x in range(25, 750, 54)]


def shell():
    paper = pattern(60, 80, rect(0, 0, 30, 80, WHITE, opacity=0.28), heart(45, 20, 4, "#F7C9B9"),
                    circle(15, 60, 2.5, "#F3D3AE"))
    boards = "".join(f"M{375 + i * 62} {FLOOR}L{375 + i * 112} 1334" for i in range(-7, 8))
    joints = "".join(f"M{375 + i * (62 + (y - FLOOR) * 0.1033):.0f} {y}h{62 + (y - FLOOR) * 0.1033:.0f}"
                     for i in range(-7, 7) for y in range(FLOOR + 40 + i % 3 * 55, 1334, 190))
    return [
        rect(0, 0, 750, FLOOR, linear("#FBDCC4", "#FFEBD2")), rect(0, 0, 750, FLOOR, paper),
        rect(-5, 690, 760, 160, "#BFE2D2", line=LINE),
        [rect(x, 716, 74, 96, "#B2DAC8", 6, stroke="#9CCBB6", stroke_width=2.5) for x in range(10, 750, 94)],
        rect(-5, 682, 760, 14, PAPER, line=LINE), rect(0, FLOOR, 750, 484, linear("#D9A36E", "#EEC592")),
        stroke(boards + joints, "#C48E5C", 2.2, opacity=0.7),
        rect(0, FLOOR, 750, 60, linear((0, INK, 0.2), (1, INK, 0))),
        rect(-5, FLOOR - 20, 760, 22, PAPER, line=LINE), rect(-5, -5, 760, 60, shaded(WOOD), line=LINE),
    ]


def view(night):
    sky = ("#2B3268", "#6F6FB0") if night else ("#8FD0F2", "#EDF9F6")
    sea = ("#4A5F9E", "#35477F") if night else ("#8FD9E8", "#5AB4DC")
    heavens = ([stars(215, 260, 320, 240, 40), at(320, 350, moon(28))] if night else
               [glow(300, 330, 130, "#FFFBE0", 1), at(450, 370, cloud(), scale=0.6), at(270, 470, cloud(), scale=0.5),
                at(330, 390, gull(), scale=0.6)])
    return group(
        rect(215, 255, 320, 280, linear(*sky)), heavens, rect(215, 525, 320, 120, linear(*sea)),
        ripples(215, 535, 320, 100, 16), path("M400 548Q440 512 540 516V552Z", "#476F78" if night else "#A5D48E"),
        at(466, 526, lighthouse(night), scale=0.36), None if night else at(300, 572, sailboat(), scale=0.4),
        clip_path=clip(path(WINDOW)))


def window_frame():
    curtain = [
        path("M168 246H272Q272 430 204 540Q230 610 222 690Q196 702 164 690Z", linear("#FF9DB4", "#FFC3CF", to=(1, 0)),
             line=LINE),
        stroke("M196 254Q200 420 182 530M232 254Q232 420 194 532M184 560Q180 630 184 686M200 560Q208 630 204 686",
               "#EE86A0", 2.6),
        rect(160, 532, 52, 16, BUTTER, 8, line=2.6),
    ]
    return [
        outlined("M375 262V636M218 440H532", PAPER, 7, 2.4), outlined(WINDOW, PAPER, 14),
        rect(196, 636, 358, 18, PAPER, 6, line=LINE), curtain, at(750, 0, curtain, flip=True),
        outlined("M150 246H600", WOOD, 8), circle(146, 246, 11, BUTTER, line=LINE),
        circle(604, 246, 11, BUTTER, line=LINE),
    ]


def plant(pot=PEACH):
    leaf = [path("M0 0Q-26 -50 0 -96Q26 -50 0 0Z", shaded("#74BE82"), line=2.6), stroke("M0 -6V-76", "#4F9C6B", 2)]
    return [[at(0, -44, leaf, rotate=angle, scale=size) for angle, size in
             ((-52, 0.8), (52, 0.8), (-25, 1), (25, 1), (0, 1.15))],
            path("M-28 -44H28L21 0H-21Z", shaded(pot), line=LINE), rect(-32, -54, 64, 14, lighten(pot), 5, line=LINE)]


def bookcase():
    dice = random.Random(3)
    shelves = []
    for y in (-300, -205, -110, -15):
        x = -62
        while x < 44:
            w, h = dice.choice((14, 17, 21)), dice.randrange(52, 76)
            shelves += [rect(x, y - h, w, h, dice.choice(SPINES), 2, line=2.2),
                        stroke(f"M{x + 4} {y - h + 11}h{w - 8}", WHITE, 2.5)]
            x += w
        shelves.append(rect(-68, y, 136, 10, "#E7BC85", line=2.4))
    return [shadow(6, 0, 110, 18), rect(-78, -396, 156, 396, shaded(WOOD), 8, line=LINE),
            rect(-66, -384, 132, 374, "#A9774F", 3, line=2.4), shelves, at(10, -396, plant(SKY), scale=0.62)]


def desk():
    typewriter = [
        rect(-30, -92, 60, 56, WHITE, 2, line=2.4), stroke("M-20 -79h40M-20 -69h40M-20 -59h22", MUTED, 2.4),
        rect(-54, -48, 108, 13, "#7A6A60", 6, line=2.4), path("M-44 -38H44L54 0H-54Z", shaded(MINT), line=LINE),
        [circle(x + shift, y, 3.6, PAPER, line=1.4) for y, shift in ((-23, 0), (-11, 3)) for x in range(-33, 32, 11)],
    ]
    return [
        shadow(0, 0, 230, 22), rect(-178, -160, 18, 160, shaded(WOOD), 4, line=LINE),
        rect(70, -160, 110, 160, shaded(WOOD), 5, line=LINE),
        [[rect(80, y, 90, 40, "#EFCB9A", 5, line=2.2), circle(125, y + 20, 5, PAPER, line=2)]
         for y in (-146, -100, -54)],
        path("M-176 -196H176L196 -170H-196Z", "#F5D7AB", line=LINE), rect(-198, -171, 396, 17, WOOD, 5, line=LINE),
        at(-118, -178, typewriter), at(96, -222, pencil(), rotate=192, scale=0.5),
        at(86, -222, pencil(SKY), rotate=168, scale=0.5),
        rect(76, -214, 30, 34, shaded(ROSE), 5, line=2.4),
        [rect(x, y, 70, 12, colour, 3, line=2.2) for x, y, colour in ((-20, -190, LILAC), (-14, -202, BUTTER))],
    ]


def lamp():
    return at(*LAMP, outlined("M0 10V80", WOOD, 6, 2.4), ellipse(0, 82, 24, 7, WOOD, line=2.4),
              path("M-22 -30H22L40 22H-40Z", linear("#FFF3C4", BUTTER), line=LINE),
              stroke("M-9 -26L-16 18M9 -26L16 18", "#F2BB55", 2))


def pinboard():
    notes = ((-24, -38, BUTTER, -8), (26, -26, WHITE, 7), (-18, 34, "#CDEBDD", 5))
    return [
        rect(-62, -80, 124, 160, WOOD, 8, line=LINE), rect(-53, -71, 106, 142, "#EBC9A0", 3, line=1.8),
        [at(x, y, rect(-21, -23, 42, 46, colour, 2, line=1.8), stroke("M-12 -4h24M-12 7h16", MUTED, 2.4),
            circle(0, -19, 4.5, ROSE, line=1.5), rotate=angle) for x, y, colour, angle in notes],
        star(30, 42, 15, PEACH, line=1.8),
    ]


def armchair():
    fabric = "#9CC9EA"
    return [
        shadow(0, 0, 120, 20), [rect(x, -24, 14, 24, WOOD, 4, line=LINE) for x in (-68, 54)],
        rect(-74, -206, 148, 170, shaded(fabric), 46, line=LINE),
        [circle(x, -160, 3.5, darken(fabric)) for x in (-30, 0, 30)],
        rect(-76, -62, 152, 42, darken(fabric, 0.08), 12, line=LINE),
        rect(-64, -92, 128, 40, lighten(fabric), 16, line=LINE),
        [rect(x, -122, 38, 100, shaded(fabric), 19, line=LINE) for x in (-96, 58)], cat(-4, -76, 112, "sleep"),
    ]


def floor_things():
    rug = [ellipse(375, 1066, 270, 98, INK, opacity=0.12), ellipse(375, 1060, 266, 96, "#FFD0D3", line=LINE),
           ellipse(375, 1060, 236, 82, stroke=WHITE, stroke_width=5, stroke_dasharray="2 14"),
           ellipse(375, 1060, 204, 68, "#FFF0E2"), ellipse(375, 1060, 150, 48, stroke="#FFD9B0", stroke_width=10)]
    dumbbell = [shadow(0, 16, 44, 8), outlined("M-20 0H20", PAPER, 7, 2.4),
                [rect(x, -16, 18, 32, shaded(LILAC), 7, line=2.6) for x in (-34, 16)]]
    return [rug, at(150, 1130, dumbbell, rotate=-10), at(206, 1156, dumbbell, rotate=8),
            [at(x, y, ellipse(0, 0, 30, 13, PAPER, line=2.4),
                path("M-30 0a22 18 0 0 1 36 -12v24q-30 2 -36 -12", MINT, line=2.4),
                rotate=14) for x, y in ((566, 1140), (590, 1166))]]


def fairy_lights():
    return [stroke("M0 160Q187 248 375 160Q562 248 750 160", INK, 2),
            [ellipse(x, y + 9, 6.5, 9, SPINES[i % 4], line=2) for i, (x, y) in enumerate(BULBS)]]


def room(night):
    furniture = [
        shell(), view(night), window_frame(), fairy_lights(), at(84, 900, bookcase()), at(668, 520, pinboard()),
        at(375, 904, desk()), floor_things(), at(660, 980, armchair()),
    ]
    if night:
        dark = radial((0, "#FFF0D2"), (0.35, "#D8BFC2"), (1, "#6E6FAE"), centre=(0.62, 0.55), radius=0.72)
        light = [rect(0, 0, 750, 1334, dark, style="mix-blend-mode:multiply"), glow(*LAMP, 190, "#FFE49A", 0.65),
                 [[glow(x, y + 9, 34, "#FFE9A8"), ellipse(x, y + 9, 4.5, 7, "#FFF8DC")] for x, y in BULBS]]
    else:
        light = [path("M250 470H520L700 1170H250Z", linear((0, "#FFFBE0", 0.42), (1, "#FFFBE0", 0.06)),
                      filter=blur(10)),
                 [sparkle(x, y, r, opacity=0.8) for x, y, r in ((560, 760, 7), (250, 800, 5), (600, 700, 4))]]
    return svg(750, 1334, furniture, lamp(), light)


def pictures():
    yield "main_home_day", room(night=False)
    yield "main_home_night", room(night=True)
    for row in table_rows("CfgWeightImg"):
        for hour, look in {"day": ("normal", "wave"), "night": ("normal", "clasp")}.items():
            outfit = "pyjamas" if hour == "night" else "everyday"
            yield f"heroine_{hour}_{row['ID']}", svg(
                360, 512, figure("heroine", 180, 496, 480, *look, weight=row["NeedLevel"], outfit=outfit))
