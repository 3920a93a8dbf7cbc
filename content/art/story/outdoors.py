"""The open-air places of 汐湾镇. The lowest quarter lies behind the dialogue box, so it holds only ground."""

from random import Random

from . import props
from .pen import *
from .weather import STORM, gulls, headland, lamplit, motes, sea, sky, sunbeams, under, vignette


def _lamplight(light, *places):
    return group(halo(x, y, radius) for x, y, radius in places) if light.lamps else ""


def _roof(left, right, top, eaves, colour):
    tiles = (stroke(f"M{left} {y}" + " q14 14 28 0" * int((right - left - 30) / 28), darken(colour, 0.3), 2,
                    opacity=0.6)
             for y in range(top + 16, eaves - 10, 22))
    return group(rect(left, eaves, right - left - 26, 34, fade(INK + "55", INK + "00")),
                path(f"M{left} {top} H{right - 44} L{right + 14} {eaves} H{left}Z", shaded(colour), line=3), tiles)


def _door(colour):
    return group(path("M-66 0 V-150 a66 66 0 0 1 132 0 V0Z", PAPER, line=3),
                path("M-54 0 V-148 a54 54 0 0 1 108 0 V0Z", shaded(colour), line=2.5),
                 circle(0, -146, 26, "#FFF0B3", line=2.5),
                stroke("M-26-146 H26 M0-172 V-120", INK, 2), rect(-36, -96, 72, 76, darken(colour, 0.1), line=2, r=6),
                circle(43, -100, 6, BUTTER, line=2), rect(-84, -4, 168, 20, "#E3D3BE", line=2.5, r=5))


def _brickwork(places, colour):
    return group(at(x, y, rect(0, 0, 34, 13, colour, r=4), rect(18, 17, 34, 13, colour, r=4)) for x, y in places)


def apartment(light):
    """海风公寓, at the top of a lane that looks over the bay."""
    balcony = group(rect(-10, 470, 400, 16, PAPER, line=2.5, r=4),
                   (rect(x, 418, 9, 52, PAPER, line=2) for x in range(4, 385, 26)),
                    rect(-10, 408, 400, 12, PAPER, line=2.5, r=5),
                   at(60, 412, props.foliage(52, 28, seed=3, flowers=ROSE)),
                   at(300, 412, props.foliage(52, 28, seed=5, flowers=PAPER)))
    house = group(rect(70, 110, 50, 90, shaded("#F3D9BC"), line=3), rect(62, 100, 66, 16, BRICK, line=3, r=4),
                 rect(-10, 250, 380, 640, fade("#FFF3DC", "#FBDDBE"), line=3),
                  rect(-10, 820, 380, 70, "#E2C2A4", line=3),
                 _brickwork(((12, 520), (300, 600), (160, 300), (20, 770)), "#F2CDA8"),
                  _roof(-10, 396, 160, 262, BRICK),
                 at(46, 310, props.window(84, 130, light.lamps, SKY)), at(232, 310, props.window(84, 130, False, SKY)),
                 rect(-10, 486, 380, 28, fade(INK + "44", INK + "00")), balcony,
                 at(166, 580, props.signboard("海风公寓", 180, "#6FA8D2", PAPER, 36)), at(130, 884, _door(MINT)),
                 at(250, 676, props.window(80, 104, light.lamps)))
    wall = group(rect(360, 790, 400, 96, shaded("#EADBC8"), line=3),
                 _brickwork(((420, 822), (560, 836), (670, 816)), "#D8C3AA"),
                rect(360, 776, 400, 20, PAPER, line=3, r=5))
    slope = group(path("M360 690 Q520 660 760 740 V800 H360Z", fade("#A9D69A", "#7DBE8A")),
                 props.village(((420, 700, 0.55), (505, 716, 0.6), (690, 764, 0.7), (590, 760, 0.75), (450, 786, 0.85)),
                               light.lamps))
    return group(
        sky(light, 540, (600, 480) if light.lamps else None, ((560, 220, 1.05), (250, 90, 0.6), (700, 390, 0.5))),
        headland(light, 560, 540, 260, 60), sea(light, 540, 800, 600 if light.lamps else None),
        gulls((480, 300, 0.9), (550, 340, 0.6), (440, 370, 0.5)),
        under(light, at(716, 526, props.lighthouse(0), scale=0.13), at(480, 612, props.boat(), scale=0.3), slope,
              props.cobbles(880, "#E9D3B4"), rect(0, 880, WIDTH, 50, fade(INK + "33", INK + "00")), wall, house,
              props.strung((370, 440), (665, 560), 34, 6, props.pennant), at(668, 940, props.street_lamp(light.lamps)),
              [at(x, 268, props.ivy(length, x)) for x, length in ((340, 96), (366, 132), (200, 60))],
              at(356, 264, props.foliage(48, 26, seed=8, flowers="#FF9DB8")), at(570, 778, props.cat(), scale=0.85),
              at(330, 912, props.bush(70, seed=2, flowers="#B9B4F2")),
              at(26, 920, props.potted_plant(flowers=BUTTER)), at(740, 1010, props.bush(84, seed=6, flowers=ROSE))),
        _lamplight(light, (668, 580, 130), (88, 375, 110), (290, 728, 110), (130, 738, 70)), vignette())


def beach(light):
    """月牙沙滩, with a line of footprints along the tide."""
    tide = "M-10 700 Q150 690 250 740 T480 790 T760 850"
    dice = Random(4)
    sand = group(path(tide + " V1334 H-10Z", fade("#FBE7BE", "#F5D29C")), stroke(tide, "#E6C697", 70, opacity=0.55),
                stroke(tide, "#B7EADF", 30), at(0, 12, stroke(tide, WHITE, 13, opacity=0.95)),
                at(30, -32, stroke(tide, WHITE, 6, opacity=0.7)), at(70, -66, stroke(tide, WHITE, 4, opacity=0.45)),
                (circle(dice.uniform(0, WIDTH), dice.uniform(880, HEIGHT), dice.uniform(1, 3), "#DDB47E")
                 for _ in range(130)),
                (at(230 + i * i * 3.6 + i % 2 * 26, 830 + i * 40, ellipse(0, 0, 7, 12, "#E2BC86"), rotate=-25,
                    scale=0.8 + i * 0.07) for i in range(11)))
    return group(
        sky(light, 530, (520, 470), ((560, 210, 1.1), (300, 380, 0.55), (730, 400, 0.5))),
        headland(light, -60, 530, 340, 80), sea(light, 530, 880, 520),
        gulls((420, 270, 1), (490, 310, 0.7), (620, 330, 0.55)),
        under(light, at(180, 508, props.lighthouse(0), scale=0.15), at(660, 590, props.boat(), scale=0.36), sand,
              at(40, 730, props.rock(), scale=1.1), at(130, 742, props.rock(), scale=0.5),
              at(50, 900, props.palm(), scale=1.25), ground_shadow(630, 985, 150),
              path("M540 960 L700 950 L750 1010 L570 1026Z", SKY, line=2.5),
              stroke("M574 962 L606 1018 M660 956 L700 1010", PAPER, 9), at(690, 975, props.parasol(), rotate=-9),
              at(640, 1000, props.cat(True), scale=0.8),
              at(130, 980, props.starfish("#FF9F8A"), rotate=14),
              at(480, 900, props.starfish(BUTTER), scale=0.7, rotate=-20),
              at(10, 950, props.bush(70, "#8FC98A", 3))),
        vignette())


def _postbox():
    green = "#4FA080"
    return group(ground_shadow(0, 0, 80), rect(-44, -26, 88, 26, darken(green), line=3, r=5),
                rect(-52, -210, 104, 188, shaded(green), line=3, r=8),
                 path("M-62-204 Q-56-256 0-258 Q56-256 62-204Z", green, line=3),
                rect(-32, -182, 64, 13, INK, r=6), rect(-32, -146, 64, 44, PAPER, line=2, r=4),
                stroke("M-32-144 L0-120 L32-144", INK, 2), lettering(0, -54, 30, "邮", BUTTER),
                stroke("M-42-190 V-44", WHITE, 5, opacity=0.25))


def _bicycle():
    wheels = (at(x, -46, circle(0, 0, 46, "none", line=6), (at(0, 0, stroke("M-43 0 H43", INK, 1.2), rotate=turn)
                                                     for turn in range(0, 180, 30))) for x in (-76, 76))
    frame = "M-76-46 L-36-112 H52 L-10-46Z M-10-46 L-42-128 M76-46 L46-146 L24-150"
    return group(ground_shadow(0, 0, 140), wheels, stroke(frame, INK, 10), stroke(frame, MINT, 6),
                rect(-62, -138, 42, 12, DARK_WOOD, line=2.5, r=6),
                 at(74, -146, rect(-16, -18, 34, 26, PAPER, line=2), rotate=12),
                rect(54, -146, 52, 38, WOOD, line=2.5, r=6), rect(-118, -110, 62, 52, shaded("#C98A5A"), line=2.5, r=9))


def post_office(light):
    """小镇邮局, with 阿澈's bicycle at the door."""
    green = "#5DAE90"
    clock = group(circle(0, 0, 44, PAPER, line=3),
                  (at(0, 0, stroke("M0-36 v6", INK, 2.5), rotate=t) for t in range(0, 360, 30)),
                 stroke("M0-26 V0 L18 10", INK, 4))
    notices = group(rect(0, 0, 130, 140, "#D9B382", line=3, r=6),
                   (at(x, y, rect(-24, -26, 48, 54, colour, line=1.5),
                       stroke("M-14-8 h28 M-14 3 h28 M-14 14 h16", INK, 2, opacity=.4),
                       circle(0, -22, 4, ROSE), rotate=turn)
                    for x, y, colour, turn in ((36, 40, PAPER, -5), (94, 46, "#FFE1E8", 6), (60, 104, "#DDF0FA", 2))))
    building = group(rect(70, 380, 610, 510, fade("#FFF6E4", "#F8E2C4"), line=3),
                     rect(70, 810, 610, 80, shaded("#D98F74"), line=3),
                    _brickwork(((90, 826), (190, 840), (500, 830), (600, 842)), "#E9AD94"),
                    path("M36 392 L100 290 H650 L714 392Z", shaded(green), line=3),
                    (stroke(f"M{110 + i * 48} 296 L{62 + i * 57} 386", darken(green, 0.3), 2, opacity=0.5)
                     for i in range(12)),
                    rect(72, 394, 606, 30, fade(INK + "44", INK + "00")),
                    path("M260 396 V280 L375 190 L490 280 V396", "#FFF6E4", line=3),
                    path("M236 290 L375 176 L514 290 L500 306 L375 206 L250 306Z", green, line=3), at(375, 306, clock),
                    at(375, 470, props.signboard("小镇邮局", 290, green, PAPER, 50)),
                    at(375, 884, _door(green), scale=1.25), at(112, 600, props.window(130, 160, light.lamps)),
                    at(92, 550, props.awning(170, green)), at(177, 772, props.foliage(70, 26, seed=2, flowers=ROSE)),
                    at(512, 580, notices))
    return group(
        sky(light, 884, None, ((110, 170, 0.9), (640, 130, 0.8))), gulls((560, 200, 0.8), (620, 240, 0.55)),
        under(light, rect(0, 760, WIDTH, 130, fade("#A9D69A", "#7DBE8A")),
              at(10, 860, props.tree("#9AD095", 2), scale=1.2), at(760, 860, props.tree(seed=5), scale=1.35),
              props.cobbles(880, "#E4D4BE"), rect(0, 880, WIDTH, 50, fade(INK + "33", INK + "00")), building,
              at(590, 292, props.cat(True), scale=0.8), at(130, 965, _bicycle()), at(650, 985, _postbox())),
        sunbeams(760, -40, (22, 36, 48)), vignette())


def _easel():
    canvas = group(rect(-70, -250, 140, 116, PAPER, line=3, r=3), rect(-62, -242, 124, 62, fade("#F3A9BE", "#FFE0A0")),
                  rect(-62, -180, 124, 38, "#8E9BD2"), path("M14-176 L19-226 H31 L36-176Z", PAPER),
                  rect(17, -208, 16, 10, "#EE6F6B"), circle(25, -230, 7, BUTTER))
    legs = "M-58 0 L-6-286 M58 0 L6-286 M0-280 V-16"
    return group(ground_shadow(0, 0, 90), stroke(legs, INK, 12), stroke(legs, WOOD, 7), canvas,
                 rect(-80, -136, 160, 12, WOOD, line=2.5, r=3))


def lighthouse_point(light, lit=False):
    """白鸥灯塔 on its grassy cape."""
    fence = group(stroke("M-10 858 L400 800 M-10 890 L400 826", INK, 11),
                  stroke("M-10 858 L400 800 M-10 890 L400 826", PAPER, 7),
                 (rect(x, 838 - x * 0.14, 14, 86 - x * 0.04, PAPER, line=2.5, r=6) for x in range(10, 400, 62)))
    cape = group(path("M-10 910 Q250 880 400 820 T760 770 V1334 H-10Z", fade("#B9DC92", "#74B47E"), line=3),
                props.tufts(3, 70, 920, 1330, "#5E9F6E"),
                path("M550 820 Q520 900 400 980 T180 1334 H560 Q480 1130 560 1000 T610 820Z",
                     fade("#F6E2BA", "#E6C897")))
    beam = path("M580 232 L-40 90 V330Z", "#FFF3C4", opacity=0.45) if lit else ""
    return group(
        sky(light, 620, (190, 570), ((150, 300, 1), (400, 150, 0.7), (380, 480, 0.55), (740, 420, 0.7))),
        sea(light, 620, 940, 190), blurred(10, beam), gulls((300, 380, 1.1), (380, 330, 0.8), (110, 430, 0.6)),
        under(light, at(70, 700, props.boat(), scale=0.3), cape, fence, ground_shadow(600, 826, 150),
              at(580, 830, props.lighthouse(), scale=1.12), at(716, 850, props.bush(64, seed=4, flowers=PAPER)),
              at(462, 850, props.rock(), scale=0.6), at(100, 1010, _easel()), at(690, 970, props.cat(), flip=True)),
        halo(580, 232, 220) if lit else "", vignette())


def _breakers():
    crest = group(path("M-150 30 Q-70 10-30-50 Q10-92 56-56 Q20-56 22-24 Q40 20 150 30Z", fade("#5F86A3", "#2A425900")),
                 stroke("M-70-6 Q-44-28-30-50 Q10-92 56-56", "#D5E6F2", 8, opacity=0.85),
                 (circle(x, y, 4, "#D5E6F2") for x, y in ((66, -66), (78, -48), (50, -84), (88, -70))))
    return group(at(x, y, crest, scale=scale) for x, y, scale in
                ((300, 620, 0.5), (620, 630, 0.6), (120, 690, 0.8), (680, 850, 1.3), (40, 900, 1.4)))


def pier(light):
    """渔人码头, in fair weather or in the typhoon."""
    storm = light is STORM
    deck = [path("M290 690 H460 L900 1334 H-150Z", fade("#C9A078", "#DDB484"), line=3)]
    posts = []
    for step in range(1, 22):
        share = (step / 21) ** 1.8
        y, left, right = 690 + 644 * share, 290 - 440 * share, 460 + 440 * share
        deck.append(stroke(f"M{left:.0f} {y:.0f} H{right:.0f}", INK, 1 + share * 2.5, opacity=0.4))
        if step in (1, 7, 11, 14):
            post = group(rect(-15, -84, 30, 96, shaded(DARK_WOOD), line=2.5, r=7),
                         ellipse(0, -82, 15, 6, WOOD, line=2.5),
                        stroke("M-15-52 q15 7 30 0 M-15-44 q15 7 30 0", "#F3E3C3", 5))
            posts += [at(x, y, post, scale=0.4 + share * 1.9) for x in (left, right)]
    spent_lanterns = props.strung((-10, 330), (596, 520), 50, 6,
                                  lambda i: at(0, 0, props.lantern(props.GAY[i % 2]), scale=0.6))
    fair = group(props.strung((-10, 220), (596, 490), 60, 11, props.pennant), spent_lanterns,
                 at(664, 1030, props.cat(), scale=0.9))
    puddles = (ellipse(x, y, across, across / 5, fade(*light.sky[1:]), opacity=0.6)
               for x, y, across in ((330, 800, 44), (450, 930, 70), (250, 1100, 110), (560, 1220, 130)))
    sun = None if storm else (300, 540)
    banks = ((90, 190, 2), (620, 150, 2.2), (380, 330, 1.6), (60, 440, 1.2), (700, 420, 1.3))
    lightning = stroke("M210 300 L170 400 L215 410 L160 560 M190 470 L240 520", "#EAF3FF", 5)
    return group(
        sky(light, 570, sun, banks if storm else ((560, 220, 1.1), (130, 130, 0.7), (120, 500, 0.6))),
        group(blurred(10, lightning, lightning), lightning) if storm else gulls((420, 300, 1), (340, 250, 0.7)),
        headland(light, 480, 570, 330, 66), sea(light, 570, HEIGHT, sun and sun[0]),
        _breakers() if storm else "",
        lamplit(light, ((580, 800, 340),), at(690, 548, props.lighthouse(0), scale=0.15),
                at(110, 770, props.boat("#5E8FB8", False), scale=1.05, rotate=-11 if storm else 0),
                at(660, 730, props.boat(BRICK, False), scale=0.8, flip=True, rotate=9 if storm else 0),
                deck, "" if storm else puddles, posts, at(596, 930, props.street_lamp(light.lamps), scale=1.15),
                at(596, 770, props.life_ring(), scale=0.85), at(120, 1040, props.carton(140, 90, "鲜鱼")),
                "" if storm else fair),
        _lamplight(light, (596, 516, 190)), vignette("#141A30", "AA") if storm else vignette())


def park(light):
    """晨光公园: a running track that winds round a pond."""
    track = "M330 690 Q520 730 380 830 T-60 1334 H700 Q480 1050 560 860 T400 690Z"
    pavilion = group(rect(-70, -12, 140, 14, PAPER, line=2),
                     (rect(x, -100, 9, 90, "#D9706B", line=2) for x in (-56, -20, 12, 47)),
                    path("M-96-108 Q-30-112 0-168 Q30-112 96-108 Q80-92 60-94 H-60 Q-80-92-96-108Z", "#5E9C9C",
                         line=2.5),
                    circle(0, -172, 6, BUTTER, line=2))
    pond = group(ellipse(110, 790, 200, 56, fade("#B5E0EE", "#84C8DC"), line=2.5),
                 stroke("M40 770 h70 M150 800 h80", WHITE, 3, opacity=.7),
                (ellipse(x, y, 22, 7, "#6DB585", line=1.5) for x, y in ((60, 812), (200, 776), (120, 826))),
                props.blossom(200, 768, 6, "#FFB3C6"))
    far_trees = (at(x, 640, props.foliage(80, 70 + x % 40, "#B4D9B4", x, line=0)) for x in range(20, 800, 115))
    return group(
        sky(light, 700, (400, 470), ((300, 240, 0.8), (560, 370, 0.55))),
        under(light, path("M0 620 Q160 500 340 590 T750 540 V720 H0Z", "#C5DDD6"), far_trees,
              rect(0, 684, WIDTH, 650, fade("#CBE6A0", "#7FBF82")), props.tufts(6, 80, 740, 1330, "#62A672"),
              path(track, fade("#F5BFA2", "#E8937A")), stroke(track, PAPER, 5),
              stroke("M366 692 Q560 750 470 850 T320 1334", PAPER, 4, opacity=0.8), at(200, 712, pavilion), pond,
              at(720, 850, props.tree("#FFC3D2", 3, PAPER), scale=1.5), at(-10, 760, props.tree(seed=7), scale=1.45),
              at(560, 800, props.street_lamp(), scale=0.62), at(650, 950, props.bench()),
              at(670, 896, props.cat(True), scale=0.75), at(40, 980, props.bush(90, seed=9, flowers=BUTTER))),
        sunbeams(400, 440, (-40, -12, 18, 44)), motes(2, 26), vignette())


def theatre(light):
    """山顶剧场, an open stage hung with lanterns for the summer festival."""
    red = "#D9586B"
    curtain = group(path("M-290 420 H-130 Q-150 620-240 700 Q-220 790-226 860 H-290Z", shaded(red), line=3),
                   stroke("M-180 430 Q-190 600-252 696 M-235 430 Q-235 600-266 696 M-258 716 V850", darken(red, 0.35),
                          4, opacity=.6),
                   rect(-292, 692, 60, 15, BUTTER, line=2.5, r=7))
    frame = group(at(375, 0, curtain), at(375, 0, curtain, flip=True),
                 (path(f"M{x} 410 h100 v34 q-50 44-100 0Z", shaded(red), line=2.5) for x in range(75, 675, 100)),
                 (rect(x, 400, 46, 470, shaded("#F6E4C8"), line=3, r=4) for x in (46, 658)),
                 path("M26 424 V376 Q375 230 724 376 V424 Q375 380 26 424Z", shaded("#F6E4C8"), line=3),
                 at(375, 336, props.signboard("汐湾夏日祭", 290, NAVY, BUTTER, 44)))
    stage = group(props.boards(850, WOOD), rect(0, 844, WIDTH, 12, DARK_WOOD, line=2.5), frame,
                 at(70, 940, props.bush(66, seed=3, flowers=ROSE)),
                  at(690, 940, props.bush(66, seed=5, flowers=BUTTER)),
                 at(590, 920, props.cat(), scale=0.8, flip=True))
    town = props.village(((170, 790, 0.5), (260, 810, 0.55), (500, 806, 0.5), (580, 786, 0.5), (350, 836, 0.6),
                          (450, 846, 0.6)), True)
    lanterns = props.strung((-20, 130), (770, 130), 70, 7, lambda i: group(
        halo(0, 40, 80, BUTTER, 0.6) if light.lamps else "", at(0, 0, props.lantern(props.GAY[i % 2]), scale=0.8)))
    return group(
        sky(light, 660, (500, 560), ((150, 290, 0.8), (680, 270, 0.6))), sea(light, 660, 860, 500),
        under(light, path("M0 740 Q200 760 375 820 Q560 750 750 740 V860 H0Z", "#6FAE8B"), town),
        lamplit(light, ((375, 420, 520), (375, 940, 520)), stage), lanterns,
        props.strung((90, 440), (660, 440), 56, 11, props.bulb),
        blurred(12, ellipse(375, 1000, 300, 100, "#FFF3C4", opacity=0.3),
                path("M340 450 H410 L660 1000 H90Z", fade("#FFF3C433", "#FFF3C411"))),
        motes(8, 22, BUTTER, 420, 950), vignette("#1D2652", "77"))
