"""The town map, with each landmark standing just above its place's site, and the signs on it."""

import math
import random

from art import *
from art import icons
from art.cast import figure
from art.landmarks import LANDMARKS
from art.scenery import *
from art.story import props
from art.tables import table_rows

WIDTH, HEIGHT = 1500, 1900
SIGN_CLEARANCE = 36
COAST = ("M-40 1600C90 1640 130 1500 340 1480S600 1560 700 1490S900 1430 1010 1400S1150 1500 1300 1480"
         "S1470 1400 1540 1330")
TURF = ("M-40 1290C100 1260 180 1190 350 1190S600 1300 680 1380S900 1380 1000 1350S1150 1450 1300 1432"
        "S1460 1360 1540 1280")
# The middle of the river from its pool to the sea, each point with the river's width there.
RIVER = ((600, 390, 60), (606, 470, 34), (540, 580, 44), (512, 700, 38), (556, 830, 58), (540, 950, 50),
         (520, 1060, 40), (590, 1190, 62), (616, 1320, 56), (630, 1440, 84), (644, 1580, 190))
# Each road is a list of points that a smooth curve passes near.
ROADS = (
    [(320, 580), (330, 690), (520, 720), (740, 750), (930, 730), (1040, 670), (1050, 600)],
    [(-20, 1010), (150, 1020), (330, 1000), (520, 1040), (620, 1130), (740, 1130), (930, 1100), (1020, 950),
     (1160, 915), (1350, 950), (1520, 900)],
    [(900, 735), (950, 830), (1020, 950)],
    [(930, 1100), (960, 1220), (900, 1320), (880, 1420)],
    [(960, 1200), (1010, 1290), (1140, 1350), (1240, 1360)],
    [(330, 1000), (350, 1100), (400, 1210)],
)
COTTAGES = (
    (100, 800, PEACH, 2), (105, 950, SKY, 1), (850, 490, "#F58A8F", 1), (730, 450, BUTTER, 1), (1400, 860, PEACH, 2),
    (1330, 720, LILAC, 1), (1090, 1110, "#F58A8F", 2), (1215, 1075, BUTTER, 1), (1400, 1110, MINT, 1),
    (820, 1320, SKY, 1), (190, 1160, "#F58A8F", 1), (910, 950, MINT, 1),
)
# Gardens as (x, y, what flowers there), and the people who are out and about.
GARDENS = ((440, 1150, "#C3A9EE"), (1160, 1200, BUTTER), (700, 1250, "#FF9DB8"))
PASSERS_BY = (("xiaoman", 410, 708, "cheer", "run"), ("ache", 1330, 950, "normal", "walk"),
              ("popo", 880, 738, "smile", "wave"), ("zhiyuan", 890, 1112, "calm", "think"))


def sites():
    return {row["ID"]: tuple(map(float, row["Site"].split("-"))) for row in table_rows("CfgMapScene")}


def rounded(points):
    """Cuts a line's corners until it is a curve."""
    for _ in range(3):
        cuts = [tuple(start + (end - start) * t for start, end in zip(a, b))
                for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cuts, points[-1]]
    return points


def horizon():
    woods = (at(x, 338 + x * 7 % 19, props.foliage(48, 30 + x % 17, "#93CB9E", x, line=0)) for x in range(0, 1540, 62))
    return [
        rect(0, 0, WIDTH, 400, linear("#86C8F0", "#EFF8EE")), glow(260, 130, 260, "#FFF8D6", 0.9),
        [at(x, y, cloud(), scale=s) for x, y, s in ((130, 190, 1.3), (560, 120, 0.9), (880, 220, 1.5), (1380, 130, 1))],
        path("M0 230Q110 110 260 210Q420 90 620 200Q820 150 960 220Q1280 60 1500 190V420H0Z",
             linear("#AFCDE6", "#D5EBE4")),
        path("M0 290Q200 190 420 270Q620 190 860 280Q1300 190 1500 260V420H0Z", linear("#A5D6BC", "#C3E4C0")), woods,
    ]


def terrace(x, y, across, down, height):
    """A grassy shelf on a face of rock, whose top is centred on (x, y)."""
    face = f"M{x - across} {y}l-10 {height}a{across + 10} {down} 0 0 0 {2 * across + 20} 0l-10 {-height}Z"
    rim = [(x + across * math.cos(turn), y + down * math.sin(turn)) for turn in (i * math.pi / 22 for i in range(23))]
    boulders = (ellipse(a + row * 12, b + height * (0.3 + row * 0.48), across / 15 + i % 3 * 3, height * 0.27,
                        shaded(("#DCD2CC", "#C9BDBA", "#E6DAC8")[(i + row) % 3]), line=1.5)
                for row in (1, 0) for i, (a, b) in enumerate(rim))
    return [shadow(x + 14, y + height + 12, across * 1.16, down * 1.14),
            path(face, "#AFA09E"), group(boulders, clip_path=clip(path(face))), path(face, line=2),
            [circle(a, b - 2, 13, "#9CCF82") for a, b in rim[1:-1]],
            ellipse(x, y - 3, across, down, linear("#B4DC94", "#D3ECA5", "#B4DC90"))]


def river():
    course = rounded(RIVER)

    def water(extra, fill):
        return polygon([(x - width / 2 - extra, y) for x, y, width in course]
                       + [(x + width / 2 + extra, y) for x, y, width in reversed(course)], fill)

    inland = clip(path(COAST + "V0H-40Z"))
    fall = [terrace(600, 316, 96, 26, 48),
            path("M590 296H606Q622 320 622 340L626 392H574L578 340Q578 316 590 296Z", linear("#8FD6EA", WHITE)),
            at(596, 306, bush()), at(540, 316, pine(), scale=0.7), at(660, 318, pine(), scale=0.6),
            stroke("M590 330v40M602 340v44M613 328v34", WHITE, 3)]
    return [group(water(7, "#C9B98E"), ellipse(600, 408, 84, 36, "#C9B98E"), clip_path=inland),
            water(0, linear((0, "#8FD6EA"), (0.9, "#86D2E6"), (1, "#86D2E6", 0))),
            ellipse(600, 409, 77, 30, "#8FD6EA"), water(-13, linear((0.85, "#B0E6F0"), (1, "#B0E6F0", 0))), fall,
            [circle(x, 394, 9, WHITE) for x in range(574, 630, 13)],
            [stroke(f"M{x - 12 + i % 3 * 4:.0f} {y:.0f}q4 4 8 0q4 4 8 0", WHITE, 2.2)
             for i, (x, y, _) in enumerate(course[8:-3:4])]]


def land():
    dice = random.Random(8)
    mottling = [ellipse(dice.randrange(WIDTH), dice.randrange(380, 1400), size, size * 0.38,
                        dice.choice(("#D9EFAC", "#9FD088")), opacity=0.4)
                for size in (dice.randrange(30, 130) for _ in range(130))]
    turf = TURF + "V350Q1200 320 800 355T-40 345Z"
    grains = pattern(90, 70, [circle(x, y, 1.6, "#E6C48C") for x, y in ((10, 12), (52, 30), (30, 56), (78, 62))])
    return [
        rect(0, 1250, WIDTH, 650, linear("#8FDCE3", "#66BFE0", "#4FA5D6")), ripples(0, 1500, WIDTH, 400, 80),
        stroke(COAST, "#B5EDE8", 190, opacity=0.3), stroke(COAST, "#B5EDE8", 120, opacity=0.5),
        at(0, 52, stroke(COAST, WHITE, 4, stroke_dasharray="90 40 20 50", opacity=0.7)),
        stroke(COAST, WHITE, 56, opacity=0.4), stroke(COAST, WHITE, 26),
        path(COAST + "V900H-40Z", SAND, stroke="#E8C68F", stroke_width=6), path(COAST + "V900H-40Z", grains),
        at(0, 16, path(TURF + "V900H-40Z", "#D9B88A")), at(0, 7, path(TURF + "V900H-40Z", "#8FBF78")),
        path(turf, linear("#A9D692", "#C3E39C", "#B4DC90")), group(mottling, clip_path=clip(path(turf))), river(),
        terrace(1120, 456, 236, 108, 52), terrace(1290, 1350, 176, 84, 66),
        ellipse(250, 1806, 130, 36, "#B5EDE8", opacity=0.6),
        ellipse(250, 1800, 92, 24, SAND, stroke=WHITE, stroke_width=7),
    ]


def roads():
    d = "".join("M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in rounded(road)) for road in ROADS)
    bridge = [rect(-44, -24, 88, 48, "#E7BC85", 5, line=LINE),
              stroke("".join(f"M{x} -22v44" for x in range(-30, 31, 15)), BARK, 1.8),
              [icons.outlined(f"M-44 {y}q44 -18 88 0", "#F58A8F", 5, 2.2) for y in (-26, 22)]]
    jetty = [rect(858, 1400, 46, 130, "#E7BC85", 4, line=LINE),
             stroke("".join(f"M860 {y}h42" for y in range(1414, 1530, 14)), BARK, 1.8)]
    paving = pattern(44, 32, [rect(x, y, 17, 10, colour, 5) for x, y, colour in
                              ((2, 2, "#F0DDB8"), (24, 5, "#FFF8E6"), (12, 19, "#F3E2C0"))])
    steps = [rect(1022, y, 58, 15, "#F6E8D0", 4, line=1.8) for y in range(612, 548, -12)]
    return [stroke(d, "#A3CB84", 56), stroke(d, "#D9BF90", 47), stroke(d, "#FAEBCC", 41), stroke(d, paving, 36), steps,
            at(520, 720, bridge, rotate=8), at(536, 1060, bridge, rotate=32), jetty]


def garden(bloom):
    rows = ([stroke(f"M-54 {y}H54", "#B98E66", 11),
             [[circle(x, y - 5, 8, "#74B877", line=1.4), props.blossom(x, y - 8, 3.2, bloom)]
              for x in range(-48, 49, 16)]]
            for y in (-46, -29, -12))
    fence = [icons.outlined("M-68 -2H68", PAPER, 3, 1.4),
             [rect(x - 3, -10, 6, 19, PAPER, 3, line=1.4) for x in range(-64, 65, 16)]]
    return [rect(-66, -58, 132, 60, "#D9B68A", 12), rows, fence]


def greenery(places):
    """Trees and flowers as (x, y, drawing), scattered wherever nothing else stands."""
    dice = random.Random(4)
    paths = [point[:2] for line in (*ROADS, RIVER) for point in rounded(line)]
    taken = [(x, y - 20, 95) for x, y, *_ in COTTAGES] + [(x, y + 40, 70) for x, y, *_ in COTTAGES]
    taken += [(x, y + dy, 100) for x, y, _ in GARDENS for dy in (-24, 30)]
    taken += [(600, 380, 170), (1290, 1330, 260), (930, 560, 90), (1310, 570, 90)]
    kinds = (
        (1600, 50, (tree, tree, pine, lambda: tree("#A5D070"), lambda: tree(BLOSSOM, WHITE),
                    lambda: tree(fruit=PEACH))),
        (260, 42, (bush, lambda: bush(bloom=WHITE), lambda: bush(bloom=ROSE))),
        (900, 22, (tuft, tuft, flower, lambda: flower(ROSE), lambda: flower(BUTTER))),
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


def seaside():
    return [
        (50, 1450, palm()), (130, 1330, palm()), (530, 1425, at(0, 0, parasol(MINT), scale=0.7)),
        (1420, 1490, rock()), (1380, 1516, at(0, 0, rock(), scale=0.6)), (1180, 1500, at(0, 0, rock(), scale=0.7)),
        (60, 1610, rock()), (226, 1802, at(0, 0, palm(), scale=0.8)), (296, 1808, at(0, 0, rock(), scale=0.6)),
        (1070, 1590, miniature(0.55, props.boat("#5E8FB8", sail=False))),
        (150, 1510, miniature(0.6, props.starfish("#FF9F8A"))), (210, 1452, miniature(0.5, props.scallop("#FFD9DE"))),
        (700, 200, gull()), (760, 230, at(0, 0, gull(), scale=0.7)),
    ]


def town():
    places = sites()
    backdrop = [(x, y, at(0, 0, cottage(colour, storeys=storeys), scale=0.85)) for x, y, colour, storeys in COTTAGES]
    backdrop += [(x, y, garden(bloom)) for x, y, bloom in GARDENS]
    backdrop += [*greenery(places.values()), *seaside()]
    things = [(x, y, softened(drawing)) for x, y, drawing in backdrop]
    things += [(x, y - SIGN_CLEARANCE, LANDMARKS[place]()) for place, (x, y) in places.items()]
    things += [(x, y, figure(who, 0, 0, 92, expression, pose)) for who, x, y, expression, pose in PASSERS_BY]
    standing = (at(x, y, drawing) for x, y, drawing in sorted(things, key=lambda thing: thing[1]))
    return svg(WIDTH, HEIGHT, horizon(), softened(land(), roads()), standing)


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
    yield "haze", svg(8, 128, rect(0, 0, 8, 128, linear((0.8, "#CFEAF8"), (1, "#CFEAF8", 0))))
    yield "boat", svg(128, 120, at(64, 108, softened(sailboat())))
    yield "gull", svg(60, 28, at(30, 16, softened(gull())))
    yield from signs()
