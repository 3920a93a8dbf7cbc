"""Where the heroine exercises. Each place fills the canvas, and her feet are at (375, 890).

Friends and props keep to the sides, and the lowest third, which lies under the direction keys, is calm ground.
"""

from random import Random

from art.cast import cat, figure
from art.story import props
from art.story.pen import *
from art.story.weather import DAWN, DAY, DUSK, gulls, headland, motes, sea, sky, sunbeams, under

HORIZON = 590
CLOUDS = ((90, 470, 0.75), (640, 130, 1.1), (120, 150, 0.8), (690, 400, 0.6), (330, 410, 0.45))
BLOSSOM = "#FFC3D2"


def bay(light, sun, shore):
    """The view that every place has: the sky, far hills and the sea down to `shore`."""
    return [sky(light, HORIZON, sun, CLOUDS), headland(light, -80, HORIZON, 330, 70),
            headland(light, 540, HORIZON, 260, 44), sea(light, HORIZON, shore, sun and sun[0]),
            gulls((540, 400, 0.9), (590, 440, 0.6), (200, 380, 0.7))]


def cape(x, flip=False):
    """The lighthouse and its few houses, far across the water."""
    return at(x, HORIZON + 26, path("M-150 6 Q-130-22-90-26 H240 V8Z", "#CDB2A0"),
              path("M-116-18 Q-70-66 20-62 Q100-76 240-56 V-12 Q20 2-116-18Z", fade("#B5DCA0", "#7FBC92")),
              at(-10, -50, props.lighthouse(0), scale=0.22), props.village(((46, -46, 0.36), (88, -36, 0.42))),
              stroke("M-156 8 q30 6 60 1 t70 1 t70 0 t190 0", WHITE, 4, opacity=0.8), flip=flip)


def friend(key, x, pose, flip=False, y=812):
    return figure(key, x, y, 250, "smile", pose, flip=flip)


def railing(y):
    posts = (group(rect(x - 8, y - 92, 16, 94, shaded(PAPER), line=2.2, r=3), circle(x, y - 98, 10, PAPER, line=2.2))
             for x in range(30, WIDTH, 115))
    return group((rect(-5, y - rise, WIDTH + 10, 9, PAPER, line=2.2) for rise in (76, 42)), posts)


def picket_fence(y):
    pales = (path(f"M{x} {y} v-74 l12-14 l12 14 v74Z", shaded(PAPER), line=2) for x in range(-6, WIDTH, 36))
    return group((rect(-5, y - rise, WIDTH + 10, 10, CREAM, line=2) for rise in (60, 26)), pales)


def near_bushes(flowers, colour="#74B67F"):
    """Leaves in the lower corners, nearer than anything else."""
    return [at(x, y, props.foliage(across, across * 0.8, tone, x + y, flowers))
            for x, y, across, tone in ((-10, 1230, 96, lighten(colour, 0.15)), (70, 1330, 104, colour),
                                       (764, 1240, 90, lighten(colour, 0.15)), (690, 1336, 100, colour))]


def lawn(top):
    far_trees = (at(x, top - 6, props.foliage(64, 34 + x % 30, "#A9D4AC", x, line=0)) for x in range(-10, 800, 96))
    return [far_trees, path(f"M0 {top + 14} Q375 {top - 26} 750 {top + 14} V1334 H0Z", fade("#CBE6A0", "#7FBF82")),
            [ellipse(x, y, 150, 22, "#E4F2B4", opacity=0.35) for x, y in ((130, 980), (600, 1060), (300, 1200))],
            props.tufts(6, 80, top + 60, 1330, "#62A672")]


def patch_of_earth():
    return [ellipse(375, 872, 270, 68, "#D9E2A0"), ellipse(375, 872, 248, 58, fade("#F0D9AC", "#FAEBC8"))]


def sands():
    tide = "M-10 720 Q110 694 230 724 T480 730 T760 744"
    dice = Random(4)
    return [
        path(tide + " V1334 H-10Z", fade("#FBE7BE", "#F3CE96")), stroke(tide, "#E6C697", 70, opacity=0.55),
        stroke(tide, "#B7EADF", 30), at(0, 12, stroke(tide, WHITE, 13, opacity=0.95)),
        at(30, -32, stroke(tide, WHITE, 6, opacity=0.7)),
        [stroke(f"M{x} {y} q70-22 150-4 t130-6", "#FFF3D6", 7, opacity=0.6)
         for x, y in ((-40, 1010), (480, 970), (420, 1190), (20, 1260))],
        [circle(dice.uniform(0, WIDTH), dice.uniform(800, HEIGHT), dice.uniform(1, 3), "#DDB47E") for _ in range(170)],
        at(140, 950, props.scallop("#FFD0D8"), rotate=-20, scale=0.8), at(690, 1230, props.scallop(PAPER), rotate=24),
        at(640, 950, props.starfish("#FF9F8A"), rotate=14, scale=0.8), at(60, 1220, props.starfish(LILAC), rotate=-12),
    ]


def promenade():
    planters = (at(x, 1400, props.potted_plant(pot, flowers), scale=1.9)
                for x, pot, flowers in ((24, SKY, ROSE), (730, BRICK, BUTTER)))
    return [bay(DAY, None, 780), cape(150, flip=True), at(620, 648, props.boat(), scale=0.36),
            props.boards(764, "#F3D0A0"),
            rect(0, 764, WIDTH, 40, fade(INK + "33", INK + "00")), rect(-5, 752, 760, 16, "#F3E3C8", line=2.2),
            railing(754), at(218, 704, props.life_ring(), scale=0.8), at(84, 826, props.street_lamp()),
            props.strung((84, 450), (-120, 400), 40, 5, props.pennant),
            at(640, 850, props.bench(), scale=0.86), cat(632, 804, 104, "sleep"),
            at(150, 812, props.potted_plant(flowers=ROSE), scale=0.75), planters]


def morning_park():
    petals = (at(40 + i * 149 % 680, 380 + i * 211 % 620, ellipse(0, 0, 8, 4.5, "#FFB3C6"), rotate=i * 47)
              for i in range(22))
    return [bay(DAWN, (250, 540), 740), lawn(710), patch_of_earth(), at(730, 790, props.tree(seed=7), scale=1.05),
            at(20, 800, props.tree(BLOSSOM, 3, PAPER), scale=1.1), at(170, 770, props.bush(54, seed=2, flowers=PAPER)),
            friend("popo", 622, "cheer", flip=True), cat(110, 880, 110), near_bushes(BUTTER),
            sunbeams(250, 520, (-50, -22, 10)), petals, motes(2, 16)]


def beach():
    footprints = (ellipse(20 + i * 44, 884 + i % 2 * 18, 12, 5.5, "#E2BC86") for i in range(6))
    return [bay(DAY, (560, 300), 760), cape(70, flip=True), at(560, 640, props.boat(BRICK), scale=0.3), sands(),
            footprints, at(770, 830, props.palm(), flip=True, scale=0.95), friend("xiaoman", 630, "fist", flip=True),
            at(50, 830, props.parasol(), rotate=8, scale=0.72), at(126, 846, props.sandcastle(), scale=0.72)]


def square():
    town = props.village(((30, 690, 1), (130, 700, 0.85), (230, 716, 0.7), (520, 716, 0.7), (620, 700, 0.9),
                          (720, 690, 1.05)))
    hopscotch = (polygon(((x, y), (x + 76, y), (x + 66, y + 40), (x - 16, y + 40)), colour, fill_opacity=0.4,
                         stroke=WHITE, stroke_width=4)
                 for x, y, colour in ((70, 870, ROSE), (54, 910, BUTTER), (-4, 950, MINT), (78, 950, SKY)))
    return [bay(DAY, None, 740), rect(0, 690, WIDTH, 90, fade("#A9D69A", "#7DBE8A")), town,
            [at(x, 774, props.bush(56, seed=x, flowers=(ROSE, PAPER)[x % 2])) for x in range(20, 780, 101)],
            props.cobbles(770, "#E9D3B4"), rect(-5, 762, 760, 14, PAPER, line=2.2), hopscotch,
            [at(x, 800, props.street_lamp()) for x in (40, 710)],
            props.strung((40, 400), (710, 400), 44, 15, props.pennant), friend("ache", 616, "wave", y=830),
            cat(130, 826, 100), near_bushes(ROSE)]


def sunset():
    def candle(x, y):
        return at(x, y, halo(0, -22, 70), rect(-15, -42, 30, 42, fade("#FFF6D6", BUTTER), line=2.2, r=7),
                  path("M0-32 Q10-16 0-10 Q-10-16 0-32Z", "#FF9F5A"))

    return [bay(DUSK, (590, 560), 760),
            under(DUSK, cape(90, flip=True), at(500, 630, props.boat(), scale=0.26), sands(),
                  at(-6, 850, props.palm(), scale=0.98), at(700, 780, props.rock(), scale=0.9),
                  at(626, 786, props.rock(), scale=0.4)),
            cat(630, 880, 120, "sleep"), candle(150, 840), candle(110, 872), candle(560, 820),
            motes(5, 18, BUTTER, 520, 1100)]


def coast_road():
    sign = group(rect(-5, -170, 10, 170, WOOD, line=2.2), at(0, -160, props.signboard("环岛路", 124, SKY, PAPER, 28)))
    return [bay(DAY, (600, 330), 780), cape(110, flip=True), at(620, 646, props.boat(BRICK, False), scale=0.34),
            path("M0 742 Q375 716 750 742 V1334 H0Z", fade("#C4E39C", "#7FBF82")), railing(772),
            [at(x, 796, props.bush(50, seed=x, flowers=bloom))
             for x, bloom in ((30, "#B9B4F2"), (190, PAPER), (560, BUTTER), (650, ROSE), (735, PAPER))],
            at(104, 826, sign, scale=0.9), rect(-5, 800, 760, 190, fade("#E2CFC4", "#CDB8B4")),
            [rect(x, 916, 90, 11, PAPER, r=5) for x in range(-20, WIDTH, 160)],
            [rect(-5, y, 760, 13, "#F6EBDA", line=2) for y in (794, 984)],
            props.tufts(4, 70, 1030, 1330, "#62A672"), near_bushes("#B9B4F2")]


def cove():
    def fish(x, y, colour):
        return at(x, y, path("M-24 0 Q0-22 20-3 L34-14 V14 L20 3 Q0 22-24 0Z", colour), circle(-12, -2, 2.5, NAVY),
                  flip=x < 375, opacity=0.75)

    def weed(x, height, colour):
        return stroke(f"M{x} 1340" + f" q22 {-height / 8} 0 {-height / 4} t0 {-height / 4}" * 2, colour, 15)

    floats = (ellipse(x, 690 + 4 * (i % 2), 15, 9, (ROSE, WHITE)[i % 2], line=1.8)
              for i, x in enumerate(range(0, 780, 34)))
    ring = group(props.life_ring(), transform="scale(1.7 .62)")
    weeds = ((20, 240, "#57B9A4"), (56, 170, "#7DD3B0"), (96, 110, "#57B9A4"), (660, 120, "#F7A8B8"),
             (696, 190, "#7DD3B0"), (732, 260, "#57B9A4"))
    return [bay(DAY, (600, 320), HEIGHT), cape(80, flip=True), at(640, 640, props.boat(), scale=0.36),
            rect(0, 860, WIDTH, 474, fade("#4FB0D600", "#4FB0D6CC", "#3C8FC4")),
            [path(f"M{x} 900 h50 l-90 434 h-90Z", fade("#E4FFFA00", "#E4FFFA33", "#E4FFFA00"))
             for x in range(110, 900, 190)], floats,
            path("M0 1270 Q200 1240 400 1296 T750 1270 V1334 H0Z", "#C9DDC4"), [weed(*each) for each in weeds],
            fish(70, 980, BUTTER), fish(126, 1020, BUTTER), fish(670, 960, "#FFB3C6"), fish(700, 1020, "#FFB3C6"),
            [circle(x, y, r, WHITE, fill_opacity=0.2, stroke=WHITE, stroke_width=2, opacity=0.7)
             for x, y, r in ((40, 1060, 9), (58, 1030, 5), (640, 1100, 7), (620, 930, 5), (720, 930, 10))],
            at(640, 760, ring, cat(0, 20, 96), clipped(rect(-80, 0, 160, 40), ring),
               stroke("M-74 26 q36 12 74 8 t76-8", WHITE, 4, opacity=0.8))]


def backyard():
    def laundry(i):
        shirt = path("M-16 0 H16 L34 14 L25 28 L18 23 V58 H-18 V23 L-25 28 L-34 14Z", props.GAY[i], line=2)
        towel = rect(-22, 0, 44, 72, PAPER, line=2, r=3) + stroke("M-19 52 H19 M-19 61 H19", props.GAY[i], 4)
        return towel if i % 2 else shirt

    house = group(rect(-10, 380, 150, 400, fade("#FFF3DC", "#FBDDBE"), line=2.5),
                  path("M-10 310 H110 L172 392 H-10Z", shaded(BRICK), line=2.5),
                  rect(-10, 394, 150, 26, fade(INK + "44", INK + "00")),
                  at(34, 470, props.window(64, 96, shutters=SKY)), at(66, 580, props.foliage(50, 20, flowers=ROSE)))
    return [bay(DAY, (620, 300), 740), lawn(720), at(740, 770, props.tree(seed=5, flowers=BUTTER), scale=1.05),
            props.strung((140, 470), (700, 520), 36, 5, laundry), picket_fence(770), house, patch_of_earth(),
            friend("zhiyuan", 116, "hold", y=836), at(664, 812, props.bush(60, seed=4, flowers=ROSE)),
            near_bushes(PAPER)]
