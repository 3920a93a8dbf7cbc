"""The town map, with each landmark standing just above its place's site, and the signs on it."""

import math
import random

from art import *
from art import icons
from art.landmarks import LANDMARKS
from art.scenery import *
from art.tables import table_rows

WIDTH, HEIGHT = 1500, 1900
SIGN_CLEARANCE = 36
COAST = ("M-40 1600C90 1640 130 1500 340 1480S600 1560 700 1490S900 1430 1010 1400S1150 1500 1300 1480"
         "S1470 1400 1540 1330")
TURF = ("M-40 1290C100 1260 180 1190 350 1190S600 1300 680 1380S900 1380 1000 1350S1150 1450 1300 1432"
        "S1460 1360 1540 1280")
RIVER = "M610 372C580 410 600 470 560 560S500 700 535 800S545 960 530 1060S600 1200 610 1300S650 1420 640 1520"
# Each road is a list of points that a smooth curve passes near.
ROADS = (
    [(320, 580), (330, 690), (520, 720), (740, 750), (930, 730), (1010, 620), (1110, 530)],
    [(-20, 1010), (150, 1020), (330, 1000), (520, 1040), (620, 1130), (740, 1130), (930, 1100), (1020, 950),
     (1160, 915), (1350, 950), (1520, 900)],
    [(900, 735), (950, 830), (1020, 950)],
    [(930, 1100), (960, 1220), (900, 1320), (880, 1420)],
    [(960, 1200), (1080, 1270), (1140, 1380), (1270, 1380)],
    [(330, 1000), (350, 1100), (400, 1210)],
)
COTTAGES = (
    (100, 800, PEACH, 2), (105, 950, SKY, 1), (850, 490, "#F58A8F", 1), (730, 450, BUTTER, 1), (1400, 860, PEACH, 2),
    (1330, 720, LILAC, 1), (1090, 1110, "#F58A8F", 2), (1215, 1075, BUTTER, 1), (1400, 1110, MINT, 1),
    (790, 1330, SKY, 1), (190, 1160, "#F58A8F", 1), (910, 950, MINT, 1),
)


def sites():
    return {row["ID"]: tuple(map(float, row["Site"].split("-"))) for row in table_rows("CfgMapScene")}


def rounded(points):
    """Cuts a line's corners until it is a curve."""
    for _ in range(3):
        cuts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cuts, points[-1]]
    return points


def horizon():
    return [
        rect(0, 0, WIDTH, 400, linear("#93D1F0", "#E6F6F2")), glow(260, 130, 260, "#FFF8D6", 0.9),
        [at(x, y, cloud(), scale=s) for x, y, s in ((130, 170, 1.1), (560, 120, 0.9), (880, 190, 1.2), (1380, 130, 1))],
        path("M0 270Q140 150 320 250Q480 150 680 240Q860 170 1000 230Q1300 110 1500 230V420H0Z", "#B5DCD2"),
        path("M0 310Q200 230 420 300Q640 240 860 310Q1300 220 1500 290V420H0Z", "#A7D5A9"),
    ]


def land():
    hill = "M860 570C900 380 980 270 1120 270S1380 400 1440 600Q1160 690 860 570Z"
    return [
        rect(0, 1250, WIDTH, 650, linear("#8FDCE3", "#66BFE0", "#4FA5D6")), ripples(0, 1500, WIDTH, 400, 80),
        stroke(COAST, "#B5EDE8", 130, opacity=0.5), stroke(COAST, WHITE, 62, opacity=0.4), stroke(COAST, WHITE, 26),
        path(COAST + "V900H-40Z", SAND, stroke="#E8C68F", stroke_width=6),
        at(0, 12, path(TURF + "V900H-40Z", "#8FBF78")),
        path(TURF + "V350Q1200 300 800 345T-40 335Z", linear("#B2DB94", "#C6E5A0", "#B4DC90")),
        [ellipse(x, y, rx, ry, "#D5EDAE", opacity=0.6) for x, y, rx, ry in
         ((320, 530, 240, 110), (740, 690, 190, 80), (320, 940, 190, 80), (1170, 870, 210, 80), (740, 1080, 180, 70))],
        path(hill, linear((0, "#D3ECA5"), (0.7, "#B0D88C"), (1, "#9CCB80", 0))),
        stroke(RIVER, darken(SKY, 0.1), 44, opacity=0.5, stroke_linecap="butt"),
        ellipse(612, 372, 70, 30, darken(SKY, 0.1), opacity=0.5), ellipse(612, 372, 66, 26, "#9BDDE8"),
        stroke(RIVER, "#9BDDE8", 36), ellipse(640, 1546, 60, 18, "#9BDDE8", filter=blur(6)),
        stroke(RIVER, WHITE, 3, stroke_dasharray="16 70", opacity=0.7), ripples(566, 358, 60, 20, 3),
    ]


def roads():
    d = "".join("M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in rounded(road)) for road in ROADS)
    bridge = [rect(-44, -24, 88, 48, "#E7BC85", 5, line=LINE),
              stroke("".join(f"M{x} -22v44" for x in range(-30, 31, 15)), BARK, 1.8),
              [icons.outlined(f"M-44 {y}q44 -18 88 0", "#F58A8F", 5, 2.2) for y in (-26, 22)]]
    jetty = [rect(858, 1400, 46, 130, "#E7BC85", 4, line=LINE),
             stroke("".join(f"M860 {y}h42" for y in range(1414, 1530, 14)), BARK, 1.8)]
    return [stroke(d, "#DDC594", 46), stroke(d, "#FCEFD2", 38), stroke(d, "#EFDBB2", 9, stroke_dasharray="4 30"),
            at(520, 720, bridge, rotate=8), at(536, 1060, bridge, rotate=32), jetty]


def greenery(places):
    """Trees and flowers as (x, y, drawing), scattered wherever nothing else stands."""
    dice = random.Random(4)
    river = rounded([(610, 340), (590, 470), (520, 660), (540, 900), (530, 1060), (610, 1280)])
    paths = [point for road in ROADS for point in rounded(road)] + river
    taken = [(x, y - 20, 95) for x, y, *_ in COTTAGES] + [(x, y + 40, 70) for x, y, *_ in COTTAGES]
    kinds = (
        (520, 62, (tree, tree, pine, lambda: tree("#A5D070"), lambda: tree(BLOSSOM, WHITE), lambda: tree(fruit=PEACH))),
        (70, 45, (bush, lambda: bush(bloom=WHITE), lambda: bush(bloom=ROSE))),
        (520, 24, (tuft, tuft, flower, lambda: flower(ROSE), lambda: flower(BUTTER))),
    )
    for tries, room, drawings in kinds:
        for _ in range(tries):
            x, y = dice.randrange(WIDTH), dice.randrange(350, 1330)
            on_sand = y > 1170 and x < 680
            by_place = any(abs(x - px) < 130 + room and -250 < y - py < room * 2.1 for px, py in places)
            by_path = any(min(math.dist((x, y), p), math.dist((x, y - room), p)) < 22 + room * 0.5 for p in paths)
            if not (on_sand or by_place or by_path or any(math.dist((x, y), (a, b)) < (r + room) * 0.55
                                                          for a, b, r in taken)):
                taken.append((x, y, room))
                yield x, y, at(0, 0, dice.choice(drawings)(), scale=dice.uniform(0.7, 0.95))


def town():
    places = sites()
    props = [(x, y - SIGN_CLEARANCE, LANDMARKS[place]()) for place, (x, y) in places.items()]
    props += [(x, y, at(0, 0, cottage(colour, storeys=storeys), scale=0.85)) for x, y, colour, storeys in COTTAGES]
    props += greenery(places.values())
    props += [(70, 1440, palm()), (150, 1350, palm()), (545, 1425, at(0, 0, parasol(MINT), scale=0.7)),
              (1090, 1630, sailboat()), (520, 1720, sailboat(SKY)), (1330, 1760, at(0, 0, sailboat(MINT), scale=0.8)),
              (1420, 1470, rock()), (1380, 1500, at(0, 0, rock(), scale=0.6)), (60, 1610, rock()),
              (250, 1620, gull()), (310, 1660, gull()), (1200, 1560, gull()), (700, 200, gull())]
    standing = (at(x, y, drawing) for x, y, drawing in sorted(props, key=lambda prop: prop[1]))
    return svg(WIDTH, HEIGHT, horizon(), land(), roads(), standing)


def signs():
    """A place's sign is a plain plate; the one that hosts the chapter has a rose strip for its title."""
    yield "ddt_frame_02", svg(220, 64, rect(4, 9, 212, 54, INK, 27, opacity=0.2),
                              rect(3, 3, 214, 54, PAPER, 27, line=3))
    yield "ddt_frame_01", svg(280, 152, rect(10, 104, 260, 47, INK, 20, opacity=0.2),
                              rect(8, 96, 264, 50, shaded("#F9648B"), 20, line=3),
                              rect(27, 46, 226, 56, linear("#FFF6D6", BUTTER), 28, line=3),
                              sparkle(14, 62, 11, WHITE, line=1.6), sparkle(262, 42, 14, WHITE, line=1.6))
    arrow = "M22 6H46V30H62L34 62L6 30H22Z"
    yield "pointer", svg(68, 68, path(arrow, stroke=WHITE, stroke_width=10), path(arrow, shaded(ROSE), line=3))
    yield "ddt_icon_07", svg(44, 44, at(22, 22, icons.pin(MINT), scale=0.46))
    yield "ddt_icon_08", svg(60, 60, at(30, 30, icons.story(), scale=0.54))
    yield "ddt_icon_09", svg(60, 60, at(30, 30, icons.battle(), scale=0.6))
    for row in table_rows("CfgMapScene"):
        yield row["NameIcon"], svg(150, 44, text(75, 33, row["Name"], 31, bold=True))


def pictures():
    yield "town", town()
    yield from signs()
