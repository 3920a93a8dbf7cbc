"""Event pictures, the keepsakes shown in close-up, and the overlays laid on a background."""

from random import Random

from .. import cast
from . import props
from .pen import *
from .weather import (DAY, DUSK, NIGHT, STORM, cloud, firework, gulls, headland, motes, rain, sea, sky, under,
                      vignette)

SKIN = "#FFE2CC"
KEEPSAKE = 460  # The width and the height of a close-up.


def window_opened():
    """The first evening: she has pushed the window open, and the whole bay comes in."""
    opening = "M90 830 V330 Q90 130 375 130 Q660 130 660 330 V830Z"
    outside = group(sky(DUSK, 590, (470, 530), ((220, 330, 0.85), (590, 260, 0.7), (330, 480, 0.4))),
                   headland(DUSK, 500, 590, 220, 40), sea(DUSK, 590, 850, 470),
                    gulls((420, 350, 1), (500, 400, 0.7), (360, 410, 0.5)),
                   under(DUSK, at(590, 572, props.lighthouse(0), scale=0.17), at(580, 650, props.boat(), scale=0.3),
                         props.village(((130, 830, 0.9), (440, 850, 0.8), (530, 836, 0.85), (625, 820, 0.9)), True)),
                   halo(590, 482, 50))
    drape = group(path("M-10 90 H170 Q190 330 110 520 Q60 640 130 760 Q50 800-10 770Z", fade("#FFC9CF", "#F79AB0"),
                       line=3, opacity=0.95),
                 stroke("M110 110 Q130 330 60 520 Q20 640 70 770 M50 110 Q60 330 14 520", "#E07F98", 4, opacity=0.6))
    page = group(path("M-30-38 Q0-46 30-38 Q38 0 30 38 Q0 30-30 38 Q-22 0-30-38Z", PAPER, line=2))
    return group(rect(0, 0, WIDTH, HEIGHT, fade("#B98C94", "#E2B4A2", "#8F6874")),
                 clipped(path(opening, WHITE), outside),
                stroke(opening, INK, 30), stroke(opening, "#FFE6D2", 24),
                 rect(50, 826, 650, 36, "#FFE6D2", line=3, r=8),
                rect(50, 864, 650, 50, fade(INK + "55", INK + "00")), drape, at(WIDTH, 0, drape, flip=True),
                rect(-10, 78, 770, 18, DARK_WOOD, line=3), at(540, 828, props.cat(), scale=1.15, flip=True),
                tinted("#FFEDE2", cast.figure("heroine", 240, 1290, 760, "smile", "clasp", weight=200)),
                (at(x, y, page, rotate=turn, scale=scale)
                 for x, y, turn, scale in ((660, 950, -20, 1.2), (90, 930, 30, 1))),
                halo(470, 540, 330, "#FFE9A3", 0.35), motes(4, 30), vignette())


def lamps_on_the_pier():
    """The typhoon night: the town stands in for its dark lighthouse, and the last boat turns toward it."""
    dice = Random(6)
    crowd = []
    for row, (y, scale) in enumerate(((740, 0.5), (820, 0.72))):
        for x in range(-10 + row * 30, 800, int(150 * scale)):
            coat = dice.choice(("#E9B65D", "#6C93C4", "#D9706B", "#6FAE9B"))
            figure = group(stroke("M30-70 L52-130", INK, 24), stroke("M30-70 L52-130", coat, 19),
                          path("M-54 90 Q-56-80-20-92 H20 Q56-80 54 90Z", shaded(coat), line=2.5),
                          path("M-36-100 Q-42-160 0-168 Q42-160 36-100 Q0-80-36-100Z", shaded(coat), line=2.5))
            crowd.append(at(x, y + dice.uniform(-14, 14), tinted("#B0A6C0", figure), halo(56, -168, 120),
                            at(56, -206, props.lantern("#FFC45E"), scale=0.68), scale=scale, flip=dice.random() < 0.4))
    lamp = at(0, -20, halo(0, 50, 220), props.lantern("#FFC45E"), scale=1.25)
    lamp_bearers = tinted("#EBD5CC", (cast.figure(key, x, y, height, "effort", "wave", holding=lamp, flip=x > 400)
                                      for key, x, y, height in (("xiaoman", 110, 1130, 440), ("ache", 650, 1130, 440),
                                                                ("heroine", 350, 1210, 540))))
    return group(sky(STORM, 480, None, ((90, 170, 2), (640, 140, 2.1), (380, 290, 1.4))),
                 headland(STORM, -40, 480, 260, 56),
                sea(STORM, 480, 860), under(STORM, at(80, 440, props.lighthouse(0), scale=0.2)),
                (ellipse(430 + dice.gauss(0, 30 + i * 3), 580 + i * 4, dice.uniform(12, 40), 2.5, BUTTER, opacity=0.6)
                 for i in range(50)),
                under(STORM, at(430, 550, props.boat("#5E8FB8", False), scale=0.8, rotate=-8)), halo(446, 500, 70),
                props.boards(750, "#7A5C5C"), halo(375, 800, 520, "#FFB85E", 0.5), crowd, lamp_bearers, rain(150),
                vignette("#141A30", "AA"))


def fireworks():
    """The last night: five friends and a cat on the hill above the festival."""
    bursts = ((220, 300, 150, "#FF9DB8"), (540, 220, 120, BUTTER), (600, 470, 84, "#8FE3CB"), (390, 480, 56, "#A9D3FF"),
              (90, 520, 50, BUTTER))
    town = props.village([(x, 790 + x * 7 % 30, 0.42) for x in range(20, 760, 58)], True)
    friends = (cast.figure("zhiyuan", 84, 1010, 400, "smile", "hold"),
               cast.figure("ache", 672, 1010, 390, "shy", "wave", flip=True),
               cast.figure("xiaoman", 212, 1040, 400, "cheer", "cheer"),
               cast.figure("popo", 542, 1040, 370, "smile", "clasp"),
               cast.figure("heroine", 378, 1070, 430, "smile", "wave", weight=140, outfit="festival"))
    return group(sky(NIGHT, 640, None, ()), (firework(*burst) for burst in bursts), headland(NIGHT, 540, 640, 260, 46),
                sea(NIGHT, 640, 940, 220), under(NIGHT, at(690, 616, props.lighthouse(0), scale=0.12), town),
                 halo(690, 552, 46),
                props.strung((0, 770), (750, 770), 20, 22, props.bulb),
                path("M0 930 Q375 860 750 930 V1334 H0Z", fade("#4E7F80", "#27405C")),
                 props.tufts(2, 60, 1020, 1330, "#5E9690"),
                tinted("#F3E2EE", friends, cast.cat(480, 1090, 120, expression="smile")),
                motes(9, 26, BUTTER, 700, 1250), vignette("#141A30", "77"))


def _card(*parts):
    """A close-up mounted like a snapshot."""
    face = rect(34, 34, 392, 392, WHITE, r=16)
    return group(blurred(7, rect(20, 28, 420, 414, INK, r=26, opacity=0.4)),
                 rect(18, 18, 424, 424, PAPER, line=3, r=26),
                clipped(face, parts), rect(34, 34, 392, 392, "none", line=2, r=16),
                at(230, 22, rect(-60, -15, 120, 30, "#FFC9D6", opacity=0.9), rotate=-3))


def _tabletop(colour=WOOD):
    return group(rect(0, 0, KEEPSAKE, KEEPSAKE, shaded(lighten(colour, 0.25))),
                (stroke(f"M0 {y} H{KEEPSAKE}", INK, 2, opacity=0.18) for y in range(80, KEEPSAKE, 84)))


def _pencil():
    return group(rect(-90, -8, 160, 16, BUTTER, line=2.5), path("M70-8 L98 0 L70 8Z", SKIN, line=2.5),
                 rect(-106, -8, 18, 16, ROSE, line=2.5, r=4))


def notebook():
    leaf = group(path("M0-112 Q80-136 164-116 V116 Q80 98 0 122Z", PAPER, line=2.5),
                (stroke(f"M20 {y} Q80 {y - 16} 146 {y - 4}", SKY, 1.5, opacity=0.7) for y in range(-70, 100, 28)))
    return _card(_tabletop(),
                 at(230, 226, rect(-176, -112, 352, 244, NAVY, line=3, r=10), leaf, at(0, 0, leaf, flip=True),
                                 path("M4 120 v44 l10-9 l10 9 v-48Z", ROSE, line=2), rotate=-5),
                 at(320, 340, _pencil(), rotate=-32))


def letter():
    envelope = group(rect(-160, -104, 320, 208, INK, r=8, opacity=0.15), rect(-164, -112, 320, 208, PAPER, line=3, r=8),
                    (path(f"M{x} 80 h20 l-8 12 h-20Z", ROSE if i % 2 else SKY)
                     for i, x in enumerate(range(-146, 140, 34))),
                    rect(76, -96, 62, 72, "#DDF0FA", line=2), at(107, -30, props.lighthouse(0), scale=0.095),
                    stroke("M70-66 a26 26 0 1 0 .1 0 M10-46 q10-8 20 0 t20 0 M10-32 q10-8 20 0 t20 0", "#C9776B", 2,
                           opacity=0.7),
                    lettering(-12, 26, 29, "写小行星的姐姐 收"), stroke("M-140 42 H100", INK, 1.5, opacity=0.4),
                     props.blossom(-120, -66, 11, "#FFB3C6"))
    return _card(_tabletop("#8FC4AE"), at(234, 236, envelope, rotate=-7))


def tangyuan():
    dice = Random(2)
    balls = (group(circle(x, y, 38, fade(WHITE, "#F6E8DA"), line=2.5), ellipse(x - 12, y - 16, 11, 6, WHITE))
             for x, y in ((190, 214), (266, 210), (146, 250), (312, 248), (228, 258)))
    return _card(_tabletop(), ground_shadow(230, 376, 180),
                 path("M62 236 Q70 370 180 378 H280 Q390 370 398 236Z", shaded("#DDEEF6"), line=3),
                 stroke("M104 322 Q230 380 356 322", "#6C93C4", 7), ellipse(230, 236, 168, 80, PAPER, line=3),
                 ellipse(230, 244, 148, 62, "#F3CB85"),
                 balls, (props.blossom(dice.uniform(120, 340), dice.uniform(200, 286), 3.5, "#FFC233")
                         for _ in range(20)),
                 props.steam(190, 160, 1.2), props.steam(290, 150, 1))


def _seascape(light):
    """A small view of the lighthouse, 300 wide and 330 tall."""
    return group(rect(0, 0, 300, 210, fade(*light.sky)), halo(80, 190, 110, light.sun), cloud(70, 90, 0.45, light),
                rect(0, 208, 300, 122, fade(*light.sea)),
                 stroke("M30 232 h70 M50 256 h60 M20 284 h50", light.sun, 4, opacity=0.7),
                path("M110 330 Q170 240 300 250 V330Z", "#8FC98A"), at(224, 272, props.lighthouse(5), scale=0.32),
                gulls((130, 130, 0.6)))


def painting():
    return _card(rect(0, 0, KEEPSAKE, KEEPSAKE, "#EADBC8"),
                 at(80, 60, rect(-12, -12, 324, 354, WOOD, line=3, r=4),
                    clipped(rect(0, 0, 300, 330, WHITE), _seascape(DUSK)),
                    cast.figure("heroine", 166, 312, 74, "smile"), lettering(262, 318, 20, "No.99", PAPER), rotate=1.5))


def new_book():
    cover = group(rect(8, 8, 306, 330, PAPER, line=3, r=6), clipped(rect(0, 0, 300, 330, WHITE, r=8), _seascape(DAY)),
                 rect(0, 0, 300, 330, "none", line=3, r=8), rect(0, 0, 18, 330, NAVY, r=6, opacity=0.35),
                 lettering(150, 54, 42, "慢慢来的海", NAVY))
    return _card(_tabletop("#E9A9A0"), at(96, 84, cover, rotate=-4, scale=0.92), sparkle(386, 90, 20),
                 sparkle(66, 370, 14))


def gloom():
    """Closes in on a background while she doubts herself."""
    return rect(0, 0, WIDTH, HEIGHT, "#2A2548", opacity=0.42) + vignette("#1B1733", "FF")


def downpour():
    return rain(260)


def petals():
    dice = Random(11)
    petal = path("M0-10 Q11-2 0 11 Q-11-2 0-10Z", "#FFD3DE")
    return group((at(dice.uniform(0, WIDTH), dice.uniform(0, HEIGHT), petal, rotate=dice.uniform(0, 180),
                    scale=dice.uniform(0.7, 1.6), opacity=0.9) for _ in range(60)), vignette("#FFF3C4", "99"))
