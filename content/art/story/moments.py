"""Event pictures, the keepsakes shown in close-up, and the overlays laid on a background."""

from random import Random

from .. import cast
from . import attic, outdoors, props
from .pen import *
from .weather import (DAY, DUSK, NIGHT, STORM, cloud, firework, gulls, headland, motes, rain, sea, sky, sunbeams,
                      under, vignette)

SKIN = "#FFE2CC"
KEEPSAKE = 460  # The width and the height of a close-up.


def window_opened():
    """The first evening: she has pushed the window open, and the whole bay comes in."""
    opening = "M90 860 V400 a285 285 0 0 1 570 0 V860Z"
    outside = [sky(DUSK, 590, (470, 520), ((220, 330, 0.85), (570, 280, 0.7), (330, 460, 0.4))),
               headland(DUSK, 500, 590, 220, 40), sea(DUSK, 590, 880, 470),
               gulls((420, 350, 1), (500, 400, 0.7), (360, 410, 0.5)),
               under(DUSK, at(580, 572, props.lighthouse(0), scale=0.17), at(560, 660, props.boat(), scale=0.3),
                     props.village(((130, 860, 0.9), (440, 880, 0.8), (530, 866, 0.85), (625, 850, 0.9)), True)),
               halo(580, 482, 50)]
    blown = "M-10 0 H170 Q200 240 110 420 Q50 560 110 700 Q40 760-10 720Z"
    drape = [path(blown, linear(attic.CURTAIN, "#FFD9CF", to=(1, 0)), line=3),
             path(blown, attic.polka_dots(), opacity=0.6),
             stroke("M110 40 Q130 260 60 420 Q10 560 60 720 M50 40 Q60 260 14 420", "#E07F98", 4, opacity=0.5)]
    wall = [rect(0, 0, WIDTH, HEIGHT, "#F9DCC2"), rect(0, 0, WIDTH, HEIGHT, attic.wallpaper()),
            rect(-5, 990, WIDTH + 10, 350, shaded(attic.PANELLING), line=3),
            rect(-5, 970, WIDTH + 10, 26, PAPER, line=3)]
    pages = ((640, 950, -20, 1.7), (520, 1010, 24, 1.3), (150, 400, -14, 1.1))
    return group(tinted("#F2D2D2", wall), clipped(path(opening, WHITE), outside),
                 stroke(opening, INK, 30), stroke(opening, "#FFE6D2", 24),
                 rect(50, 890, 650, 50, fade(INK + "55", INK + "00")), rect(50, 856, 650, 36, "#FFE6D2", line=3, r=8),
                 drape, at(WIDTH, 0, drape, flip=True), at(-450, -470, attic.valance(), scale=2.2),
                 sunbeams(470, 520, (-30, -4, 30)), halo(470, 540, 330, "#FFE9A3", 0.35),
                 at(540, 862, props.cat(), scale=1.35, flip=True),
                 (at(x, y, props.loose_page(), rotate=turn, scale=scale) for x, y, turn, scale in pages),
                 tinted("#FFEDE2", cast.figure("heroine", 250, 1290, 800, "cheer", "hold", weight=200)),
                 motes(4, 30), vignette())


def _townsperson(dice, raised):
    """Someone seen from behind, with a lantern or with both hands in the air."""
    coat, hair = dice.choice(props.CLOTHS), dice.choice(("#6B4A44", "#414C72", "#A9683F", "#D9D6E0", "#4A3A3A"))
    arms = "M34-56 L60-126" + (" M-34-56 L-60-126" if raised == 2 else "")
    return group(stroke(arms, INK, 25), stroke(arms, coat, 20),
                 (circle(x, -134, 12, SKIN, line=2.5) for x in (62, -62)[:raised]),
                 path("M-54 120 Q-58-70-20-78 H20 Q58-70 54 120Z", shaded(coat), line=2.5),
                 (circle(x, -106, 9, SKIN, line=2.5) for x in (-42, 42)),
                 circle(0, -158, 17, hair, line=2.5) if dice.random() < 0.3 else None,
                 ellipse(0, -114, 44, 42, shaded(hair), line=2.5),
                 stroke("M-26-130 Q0-148 26-130", lighten(hair, 0.4), 5, opacity=0.7))


def lamps_on_the_pier():
    """The typhoon night: the town stands in for its dark lighthouse, and the last boat turns toward it."""
    dice = Random(6)
    crowd = [at(x, y + dice.uniform(-12, 12), tinted(tint, _townsperson(dice, 1)), halo(62, -196, 110),
                at(62, -232, props.lantern("#FFC45E"), scale=0.8), scale=scale, flip=x > 400)
             for y, scale, tint in ((690, 0.42, "#8F8CB4"), (770, 0.62, "#C4AEB4"))
             for x in range(0, 790, int(150 * scale)) if abs(x - 420) > 70]
    lamp = at(0, -16, halo(0, 50, 130), props.lantern("#FFC45E"), scale=1.15)
    aloft = cast.Pose((48, -92), (104, 34), (7, -5), (7, -5), tilt=-6)
    bearers = (cast.figure(key, x, y, height, expression, aloft, weight, holding=lamp, flip=flip)
               for key, x, y, height, expression, weight, flip in (
                   ("xiaoman", 170, 1130, 400, "eager", None, True), ("ache", 590, 1130, 400, "strain", None, False),
                   ("heroine", 366, 1240, 530, "eager", 160, False)))
    return group(sky(STORM, 480, None, ((90, 170, 2), (640, 140, 2.1), (380, 290, 1.4))),
                 headland(STORM, -40, 480, 260, 56), sea(STORM, 480, 860),
                 under(STORM, at(110, 440, props.lighthouse(0), scale=0.2)),
                 (ellipse(420 + dice.gauss(0, 30 + i * 3), 540 + i * 4, dice.uniform(12, 40), 2.5, BUTTER, opacity=0.6)
                  for i in range(50)),
                 halo(420, 460, 190, BUTTER, 0.45),
                 tinted("#C9BCCB", at(420, 516, props.boat("#5E8FB8", False), scale=0.95, rotate=-8)),
                 halo(436, 456, 50), props.boards(720, "#8A6458"), halo(375, 760, 480, "#FFB85E", 0.5), crowd,
                 vignette("#141A30", "AA"), tinted("#FFE9DC", bearers), rain(110))


def ovation():
    """Her reading is over, and the whole hillside is on its feet."""
    dice = Random(3)
    audience = [at(x, y + dice.uniform(-16, 16), tinted(tint, _townsperson(dice, dice.choice((1, 2, 2)))), scale=scale,
                   flip=dice.random() < 0.5)
                for y, scale, tint in ((990, 0.75, "#F2DCD8"), (1130, 1, "#B4A6C8"), (1310, 1.3, "#7C78AE"))
                for x in range(dice.randrange(40), 820, int(150 * scale))]
    confetti = (at(dice.uniform(0, WIDTH), dice.uniform(200, 950), rect(-4, -8, 8, 16, dice.choice(props.GAY), 2),
                   rotate=dice.uniform(0, 180)) for _ in range(70))
    book = at(-4, -70, miniature(0.26, _cover()), rotate=8)
    return group(softened(outdoors.theatre(NIGHT)), confetti,
                 cast.figure("heroine", 375, 884, 410, "smile", "point", weight=140, outfit="festival", holding=book),
                 audience)


def fireworks():
    """The last night: her friends and a cat on the hill above the festival."""
    bursts = ((220, 300, 150, "#FF9DB8"), (540, 220, 120, BUTTER), (600, 470, 84, "#8FE3CB"), (390, 480, 56, "#A9D3FF"),
              (90, 520, 50, BUTTER))
    town = props.village([(x, 790 + x * 7 % 30, 0.42) for x in range(20, 760, 58)], True)
    friends = (cast.figure("zhiyuan", 140, 890, 340, "smile", "hold"),
               cast.figure("ache", 596, 900, 335, "smile", "wave"),
               cast.figure("xiaoman", 236, 1010, 350, "wink", "hips"),
               cast.figure("popo", 530, 1010, 320, "smile", "clasp"),
               cast.figure("heroine", 380, 1030, 400, "cheer", "hold", weight=140, outfit="festival"),
               cast.figure("duoduo", 124, 1030, 250, "smile", "cheer"))
    return group(sky(NIGHT, 640, None, ()), (firework(*burst) for burst in bursts), headland(NIGHT, 540, 640, 260, 46),
                sea(NIGHT, 640, 940, 220), under(NIGHT, at(690, 616, props.lighthouse(0), scale=0.12), town),
                 halo(690, 552, 46),
                props.strung((0, 770), (750, 770), 20, 22, props.bulb),
                path("M0 880 Q375 810 750 880 V1334 H0Z", fade("#4E7F80", "#27405C")),
                 props.tufts(2, 60, 1020, 1330, "#5E9690"),
                tinted("#F3E2EE", friends, cast.cat(640, 1020, 120, expression="smile")),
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
    return group(rect(0, 0, 300, 210, fade(*light.sky)), halo(80, 190, 110, light.sun), cloud(80, 120, 0.4, light),
                rect(0, 208, 300, 122, fade(*light.sea)),
                 stroke("M30 232 h70 M50 256 h60 M20 284 h50", light.sun, 4, opacity=0.7),
                path("M110 330 Q170 240 300 250 V330Z", "#8FC98A"), at(224, 272, props.lighthouse(5), scale=0.32),
                gulls((150, 150, 0.6)))


def painting():
    return _card(rect(0, 0, KEEPSAKE, KEEPSAKE, "#EADBC8"),
                 at(80, 60, rect(-12, -12, 324, 354, WOOD, line=3, r=4),
                    clipped(rect(0, 0, 300, 330, WHITE), _seascape(DUSK)),
                    cast.figure("heroine", 166, 312, 74, "smile"), lettering(262, 318, 20, "No.99", PAPER), rotate=1.5))


def _cover():
    return group(rect(8, 8, 306, 330, PAPER, line=3, r=6), clipped(rect(0, 0, 300, 330, WHITE, r=8), _seascape(DAY)),
                 rect(0, 0, 300, 330, "none", line=3, r=8), rect(0, 0, 18, 330, NAVY, r=6, opacity=0.35),
                 text(156, 54, "慢慢来的海", 42, NAVY, bold=True, outline=WHITE, outline_width=8))


def new_book():
    return _card(_tabletop("#E9A9A0"), at(80, 84, _cover(), rotate=-4, scale=0.92), sparkle(396, 90, 20),
                 sparkle(62, 370, 14))


def cat_on_the_curtain():
    cloth = linear(*(darken(attic.CURTAIN, 0.1) if i % 2 else lighten(attic.CURTAIN) for i in range(12)), to=(1, 0))
    rips = (path(f"M{x} 20 q-5 60 0 116 q5-56 0-116Z", "#FFF3C4", line=1.5)
            for paw in (142, 318) for x in (paw - 10, paw, paw + 10))
    return _card(rect(0, 0, KEEPSAKE, KEEPSAKE, cloth), rect(0, 0, KEEPSAKE, KEEPSAKE, attic.polka_dots(), opacity=0.6),
                 rips, shadow(244, 280, 110, 130), cast.cat(230, 366, 220, pose="dangle"),
                 stroke("M84 220 v60 M104 260 v70 M376 220 v60 M356 260 v70", WHITE, 5))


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
