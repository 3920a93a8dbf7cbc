"""The town's nine places, each about 280 units wide and standing on its origin."""

from .cast import cat
from .icons import letter, outlined, story
from .scenery import *
from .story import props

SPINES = (ROSE, SKY, BUTTER, MINT, LILAC, PEACH)


def signboard(y, words, colour):
    width = 20 * len(words) + 18
    return [rect(-width / 2, y, width, 27, colour, 6, line=2.2), text(0, y + 20.5, words, 19, WHITE, bold=True)]


def apartment():
    windows = [window(x, y, 28, 36, arch=True, box=ROSE) for x in (-62, -14, 34) for y in (-158, -102)]
    return [
        shadow(8, 0, 140, 22), at(-108, -6, tree(), scale=0.9), rect(36, -240, 18, 36, "#D99883", line=LINE),
        wall(170, 176, "#FFEBD2"), roof(-176, 196, 52, "#EE8570"), circle(0, -202, 13, GLASS, line=LINE), windows,
        window(-66, -46, 32, 27), window(32, -46, 32, 27), door(0, 32, 50, MINT),
        at(104, 4, bush(bloom=WHITE), scale=0.8), cat(-50, 8, 40),
    ]


def canteen():
    def lantern(x):
        return [glow(x, -70, 30, BUTTER, 0.6), stroke(f"M{x} -96v46", INK, 2),
                ellipse(x, -70, 12, 14, shaded("#F7705E"), line=2.2), ellipse(x, -70, 5, 14, stroke=BUTTER)]

    tips = [path("M96 -104Q116 -102 126 -118Q126 -94 108 -94Z", "#6FA5A8", line=LINE, transform=f"scale({s} 1)")
            for s in (1, -1)]
    return [
        shadow(8, 0, 150, 22), at(104, -44, tree("#7DB86F", BUTTER), scale=1.35),
        stroke("M-48 -182q-12 -12 0 -22t0 -22", WHITE, 9, opacity=0.8), rect(-58, -176, 20, 30, "#D99883", line=LINE),
        wall(190, 98, "#FFEFC9"), tips, roof(-98, 222, 58, "#6FA5A8"), signboard(-136, "桂花食堂", "#C9784E"),
        rect(-26, -72, 52, 72, LIT_GLASS, line=LINE), [rect(x, -72, 26, 30, "#E9746B", line=2) for x in (-26, 0)],
        window(-78, -62, 38, 34, LIT_GLASS), window(40, -62, 38, 34, LIT_GLASS), lantern(-108), lantern(108),
        [rect(-122, y, 40, 11, "#EBC583", 4, line=2) for y in (-6, -17, -28)],
    ]


def lighthouse(lit=False):
    return [
        shadow(8, 0, 120, 20), at(66, -8, cottage(SKY), scale=0.68), glow(0, -220, 130 if lit else 60, "#FFF0A8"),
        rect(-48, -16, 96, 16, "#D8CCC4", 4, line=LINE), at(0, -14, miniature(0.4, props.lighthouse())),
        at(-62, 4, rock(), scale=0.8), at(-80, -190, gull(), scale=0.8),
    ]


def bookshop():
    books = [rect(-68 + i * 10.5, y - 17 - i * 7 % 5, 9, 17 + i * 7 % 5, SPINES[(i + y) % 6], line=1.2)
             for y in (-43, -18) for i in range(8)]
    return [
        shadow(8, 0, 140, 22), wall(176, 166, "#F3DDBF"), roof(-166, 200, 48, "#6C7FB5"),
        at(0, -206, story(), scale=0.66), [window(x, -150, 26, 28, box=BUTTER) for x in (-64, -13, 38)],
        rect(-74, -76, 96, 60, LIT_GLASS, line=LINE), books, stroke("M-74 -42h96", INK, 2.4),
        door(52, 34, 60, "#6C7FB5"), awning(-94, -92, 188, "#6C7FB5"), signboard(-114, "拾页书店", "#A9774F"),
        at(-108, 4, bush(bloom=ROSE), scale=0.75), at(112, 4, street_lamp(), scale=1.15),
    ]


def pier():
    planks = "".join(f"M{x} -52l{x * 0.07:.0f} 38" for x in range(-100, 101, 20))
    return [
        ellipse(0, 10, 140, 16, "#2F86B0", opacity=0.25),
        [rect(x - 6, -20, 12, 34, BARK, 4, line=LINE) for x in (-112, -40, 40, 112)],
        path("M-116 -54H116L126 -12H-126Z", shaded("#E7BC85"), line=LINE), stroke(planks, BARK, 1.8),
        rect(-126, -13, 252, 9, BARK, 3, line=LINE),
        at(-44, -40, wall(108, 76, "#BFE0EE"), roof(-76, 130, 42, "#F29B6B"), door(24, 26, 50, PAPER),
           circle(-22, -36, 14, stroke=INK, stroke_width=12), circle(-22, -36, 14, stroke=WHITE, stroke_width=8),
           circle(-22, -36, 14, stroke=ROSE, stroke_width=8, stroke_dasharray="11 11", stroke_linecap="butt"),
           signboard(-108, "鲜鱼", "#5F93BD")),
        [[rect(x, y, 28, 24, WOOD, 2, line=2.2), stroke(f"M{x} {y + 12}h28", BARK, 2)]
         for x, y in ((26, -52), (56, -52), (40, -76))],
        at(104, -26, street_lamp(), scale=1.2), bunting(12, -118, 102, -112, 10, 5, 12), at(66, -156, gull()),
    ]


def park():
    gazebo = [
        ellipse(0, -8, 62, 14, "#EFE3D4", line=LINE),
        [rect(x - 4, -92, 8, 84, WHITE, line=2.2) for x in (-46, -16, 16, 46)],
        stroke("M-42 -36H-20M20 -36H42", INK, 2.4),
        path("M-68 -90Q-26 -104 0 -146Q26 -104 68 -90Q0 -76 -68 -90Z", shaded(MINT), line=LINE),
        stroke("M0 -144Q-8 -108 -24 -85M0 -144Q8 -108 24 -85", darken(MINT), 2), circle(0, -149, 6, BUTTER, line=2),
    ]
    return [
        ellipse(0, -34, 156, 52, stroke="#F2B79A", stroke_width=17),
        ellipse(0, -34, 156, 52, stroke=WHITE, stroke_width=2, stroke_dasharray="10 12"),
        at(-92, -58, tree(BLOSSOM, WHITE), scale=1.3), at(96, -60, tree(), scale=1.15), at(0, -34, gazebo),
        at(-92, -10, bench(), scale=0.8), at(92, -12, bush(bloom=ROSE)),
        [at(x, -2, flower(colour)) for x, colour in ((-34, WHITE), (-12, ROSE), (12, BUTTER), (34, WHITE))],
    ]


def post_office():
    green = "#58A98A"
    return [
        shadow(8, 0, 145, 22), at(-112, -20, pine(), scale=1.1),
        at(0, -120, wall(62, 82, PAPER), path("M-42 -82L0 -124L42 -82Z", shaded(green), line=LINE),
           circle(0, -52, 18, WHITE, line=LINE), stroke("M0 -63V-52l8 5", INK, 2.4)),
        wall(190, 104, "#FFF4DE"), roof(-104, 214, 42, green), signboard(-96, "邮局", green),
        at(0, -124, letter(), scale=0.42), door(0, 38, 60, "#C9784E"),
        window(-74, -76, 34, 48, arch=True, box=BUTTER), window(38, -76, 34, 48, arch=True, box=BUTTER),
        at(116, 6, shadow(0, 0, 24, 6), path("M-14 0V-44a14 12 0 0 1 28 0V0Z", shaded(green), line=LINE),
           stroke("M-7 -38h14", INK, 3.5), rect(-7, -28, 14, 10, BUTTER)),
    ]


def beach():
    return [
        at(-112, -42, palm(), scale=1.15), path("M-56 -44H30L46 -12H-46Z", SKY, line=2.2),
        stroke("M-34 -41l10 26M-10 -41l11 26M13 -41l12 26", WHITE, 5), at(-14, -44, parasol(), scale=1.15),
        at(104, -28, miniature(0.46, props.sandcastle())), circle(-80, -16, 15, WHITE),
        path("M-80 -31a15 15 0 0 1 0 30q12 -15 0 -30", ROSE), path("M-80 -31a15 15 0 0 0 0 30q-12 -15 0 -30", BUTTER),
        circle(-80, -16, 15, line=2.2), star(66, -6, 11, PEACH, line=2),
    ]


def theatre():
    drape = path("M-80 -30V-92A80 72 0 0 1 0 -164Q-14 -104 -58 -80Q-50 -56 -54 -30Z", shaded("#EE6C85"), line=2.2)
    folds = stroke("M-24 -156Q-34 -110 -64 -86M-66 -72V-34", "#C9506C", 2.2)
    return [
        shadow(8, 0, 160, 24), path("M-104 -30V-92A104 96 0 0 1 104 -92V-30Z", shaded("#FFF0D9"), line=LINE),
        path("M-80 -30V-92A80 72 0 0 1 80 -92V-30Z", linear("#4D4C8C", "#8C75B5"), line=LINE),
        glow(0, -60, 62, "#FFF0A8"), stroke("M0 -32V-72", INK, 3), ellipse(0, -77, 5, 7, PAPER, line=2),
        drape, folds, at(0, 0, drape, folds, flip=True),
        [at(0, -92, circle(0, -88, 4.5, BUTTER, line=1.5), rotate=angle) for angle in range(-80, 81, 20)],
        star(0, -196, 19, shaded(BUTTER), line=LINE), rect(-122, -32, 244, 26, shaded(WOOD), 5, line=LINE),
        [rect(-w, y, 2 * w, 11, "#F0CE9E", 3, line=2.2) for y, w in ((-20, 32), (-9, 42))],
        [[outlined(f"M{s * 150} -8V-136", PAPER, 3, 1.8), bunting(s * 150, -134, s * 84, -148, 8, 4, 12)]
         for s in (1, -1)],
    ]


# By the ids of the table CfgMapScene.
LANDMARKS = {1: apartment, 2: canteen, 3: lighthouse, 4: bookshop, 5: pier, 6: park, 7: post_office, 8: beach,
             9: theatre}

# The sky from top to horizon, then the ground and the sea.
HOURS = {
    "day": (("#9AD5F2", "#E9F7F5"), "#B9DE95", "#7CCBE3"),
    "dawn": (("#B9C9F2", "#FFE2C2"), "#C4DE9B", "#9ED0E3"),
    "dusk": (("#B897DB", "#FFC59A"), "#B5C586", "#9CB2DB"),
    "night": (("#343B73", "#7975B5"), "#5F8F85", "#4F6BA5"),
}


def postcard(place_id, hour="day"):
    """A place in its surroundings, filling 480 by 400 from the origin."""
    sky, grass, sea = HOURS[hour]
    far = mix(grass, sky[1], 0.45)
    heavens = ([stars(0, 0, 480, 200, 34), at(410, 64, moon(26))] if hour == "night" else
               [glow(400, 80, 130, "#FFF8D6", 0.9), at(70, 100, cloud(under=sky[1]), scale=0.75),
                at(420, 150, cloud(under=sky[1]), scale=0.6)])
    water = [rect(0, 215, 480, 185, linear(lighten(sea), sea)), ripples(0, 225, 470, 170, 22, place_id)]
    meadow = [[at(x, y, flower(colour), scale=1.2)
               for x, y, colour in ((40, 372, WHITE), (72, 388, ROSE), (430, 380, WHITE))],
              [at(x, y, tuft(darken(grass, 0.15))) for x, y in ((130, 376), (372, 372), (456, 340), (22, 330))]]
    if place_id == 5:
        ground = [water, at(440, 262, sailboat(), scale=0.5)]
    elif place_id == 8:
        shore = "M0 262Q260 250 480 320V400H0Z"
        ground = [water, stroke(shore, WHITE, 14, opacity=0.7), path(shore, shaded(SAND))]
    elif place_id == 3:
        ground = [water, path("M-10 400Q20 300 240 300T490 400Z", shaded(grass), line=LINE), meadow[0]]
    else:
        ground = [path("M0 250Q90 170 210 240Q370 160 480 236V400H0Z", far),
                  path("M0 290Q240 250 480 290V400H0Z", shaded(grass)),
                  path("M215 335Q200 372 160 400H320Q280 372 265 335Z", mix(SAND, grass, 0.2)), meadow]
    scale = 1.12 if place_id == 3 else 1.25
    return [rect(0, 0, 480, 300, linear(*sky)), heavens, ground, at(240, 340, LANDMARKS[place_id](), scale=scale)]
