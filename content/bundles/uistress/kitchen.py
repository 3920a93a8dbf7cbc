"""The kitchen, wide enough for a tablet, and the fridge under its counter."""

from art import *
from art.cast import cat, figure
from art.household import LINE, jar, shelf, teapot, tiles
from art.icons import outlined
from art.scenery import cloud, gull, ripples, sailboat
from art.story.props import mug, potted_plant

WIDTH = 1040
MIDDLE = WIDTH / 2


def window():
    pane = rect(-150, -110, 300, 220, r=16)
    scallops = "M-166-124H166V-84" + "q-20.75 26-41.5 0" * 8 + "Z"
    gingham = pattern(24, 24, rect(0, 0, 24, 24, WHITE), rect(0, 0, 12, 24, ROSE, opacity=0.35),
                      rect(0, 0, 24, 12, ROSE, opacity=0.35))
    return [
        group(rect(-150, -110, 300, 150, linear("#8FD0F2", "#EDF9F6")), at(-90, -20, cloud(), scale=0.5),
              at(100, -40, gull(), scale=0.6), rect(-150, 36, 300, 80, linear("#8FD9E8", "#5AB4DC")),
              ripples(-150, 44, 300, 60, 12), at(112, 66, sailboat(), scale=0.36), clip_path=clip(pane)),
        outlined("M-150-110H150V110H-150Z", PAPER, 12), rect(-170, 106, 340, 16, PAPER, 6, line=LINE),
        path(scallops, gingham, line=LINE),
    ]


def pan(colour):
    return [outlined("M0 0V56", WOOD, 8, 2.4), circle(0, 88, 36, shaded(colour), line=2.6),
            circle(0, 88, 25, lighten(colour, 0.4))]


def ladle():
    return [outlined("M0 0V80", "#DCE3E8", 5, 2.4),
            path("M-18 80H18Q18 104 0 104Q-18 104-18 80Z", "#DCE3E8", line=2.4)]


def kitchen():
    stripes = pattern(56, 10, rect(0, 0, 28, 10, WHITE, opacity=0.3))
    return svg(
        WIDTH, 500, rect(0, 0, WIDTH, 500, linear("#FBE2B4", "#FFF1D2")), rect(0, 0, WIDTH, 500, stripes),
        tiles(0, 348, WIDTH, 160, SKY), rect(-5, 338, WIDTH + 10, 12, PAPER, line=LINE),
        glow(MIDDLE, 260, 330, WHITE, 0.7), at(MIDDLE, 256, window()),
        at(226, 236, shelf(200), [at(x, 0, jar(colour, height)) for x, colour, height in
                                  ((-62, LEAF, 60), (-2, ROSE, 78), (60, BUTTER, 64))]),
        at(50, 280, shelf(130), at(0, 0, potted_plant(SKY), scale=0.8)),
        at(810, 170, outlined("M-86 0H200", WOOD, 7), at(-50, 0, pan(PEACH)), at(16, 0, ladle()),
           at(86, 0, pan(MINT), scale=1.15),
           at(166, 0, ladle())),
        rect(0, 0, WIDTH, 26, linear((0, INK, 0.16), (1, INK, 0))))


def fruit_bowl():
    fruit = [circle(x, y, 22, shaded(colour), line=2.6) for colour, x, y in
             (("#FFAE57", -30, -44), (LEAF, 32, -46), ("#F7786F", 2, -52))]
    return [shadow(0, -2, 60, 8), fruit, path("M-62-36H62Q56 0 22 0H-22Q-56 0-62-36Z", shaded(SKY), line=2.6),
            stroke("M-44-22H44", WHITE, 4, stroke_dasharray="1 12")]


def counter():
    """Its top edge lies 110 below the picture's, which leaves room for what stands on it."""
    return svg(
        WIDTH, 200, rect(-5, 110, WIDTH + 10, 58, linear("#EBC08C", "#F6D7AA"), line=LINE),
        stroke("M0 128H330M420 140H760M690 124H1040M90 152H300", "#D9A56F", 2, opacity=0.6),
        rect(0, 186, WIDTH, 14, linear((0, INK, 0.25), (1, INK, 0))),
        rect(-5, 166, WIDTH + 10, 22, shaded(WOOD), line=LINE),
        at(250, 148, teapot()), at(352, 152, shadow(0, 0, 26, 5), mug(MINT)), at(70, 148, fruit_bowl()),
        ellipse(MIDDLE, 142, 78, 17, WHITE, line=2.6), ellipse(MIDDLE, 141, 52, 9, stroke=SKY, stroke_width=2.5),
        cat(770, 152, 150, pose="sleep"), at(970, 148, potted_plant(PEACH, WHITE), scale=0.9))


def fridge():
    return svg(160, 160, rect(4, 8, 152, 150, INK, 26, opacity=0.15),
               rect(3, 3, 154, 150, shaded(MINT), 26, line=LINE),
               rect(17, 17, 126, 122, "#EAF7FB", 4, line=2.4), stroke("M10 44Q9 9 44 9", WHITE, 3.5, opacity=0.7),
               border=56)


def water_bottle(cap):
    return [path("M-9-104H9V-90Q24-82 24-64V-8Q24 0 16 0H-16Q-24 0-24-8V-64Q-24-82-9-90Z", "#D5EEF8", line=2.4),
            rect(-24, -54, 48, 28, WHITE, line=2), path("M0-49Q-12-32 0-32T0-49Z", SKY),
            rect(-12, -115, 24, 14, cap, 4, line=2.4), stroke("M-15-62Q-15-74-8-78", WHITE, 4)]


def ice_cubes():
    return [at(x, y, rect(-17, -17, 34, 34, "#DDF3FC", 8, stroke=darken(SKY), stroke_width=2.4),
               stroke("M-9 0V-8H0", WHITE, 4), rotate=turn)
            for x, y, turn in ((-19, -18, 0), (20, -18, 0), (0, -52, 8))]


def fridge_inside():
    """A glass shelf under each row of food. Only a tall display shows the third."""
    glass = [[rect(0, y + 12, 690, 40, linear((0, SKY, 0.3), (1, SKY, 0))),
              rect(-5, y, 700, 13, linear(WHITE, "#BFE2F2"), stroke=darken(SKY), stroke_width=2.2)]
             for y in (266, 532, 798)]
    frost = [sparkle(40 + i * 173 % 620, 40 + i * 131 % 860, 7 + i % 3 * 3) for i in range(22)]
    return svg(690, 940, rect(0, 0, 690, 940, linear("#E4F4FA", "#CDE8F4")), glow(345, 0, 330, "#FFFBE6", 0.9), frost,
               at(630, 532, water_bottle(ROSE)), at(574, 532, water_bottle(MINT), scale=0.85), at(78, 532, ice_cubes()),
               at(66, 798, water_bottle(BUTTER)), glass)


def bare_plate():
    steel = "#DCE3E8"
    fork = outlined("M0 80V-24M-13-76V-44Q-13-24 0-24Q13-24 13-44V-76M0-76V-24", steel, 6, 2.4)
    spoon = [outlined("M0 80V-24", steel, 6, 2.4), ellipse(0, -48, 20, 31, steel, line=2.4)]
    return svg(340, 240, circle(170, 126, 106, INK, opacity=0.12), circle(170, 118, 106, WHITE, line=LINE),
               circle(170, 118, 88, stroke=SKY, stroke_width=5, stroke_dasharray="1 14", stroke_linecap="round"),
               circle(170, 118, 70, "#F3F8FB", stroke=SKY, stroke_width=2.5),
               [circle(x, y, r, WOOD) for x, y, r in ((150, 140, 5), (176, 152, 3.5), (196, 132, 4), (138, 104, 3))],
               at(28, 120, fork), at(312, 120, spoon))


def pictures():
    yield "kitchen", kitchen()
    yield "counter", counter()
    yield "fridge", fridge()
    yield "fridge_inside", fridge_inside()
    yield "bare_plate", bare_plate()
    yield "plate", svg(150, 44, shadow(75, 32, 72, 10), ellipse(75, 20, 66, 16, WHITE, line=2.4),
                       ellipse(75, 19, 44, 9, stroke=SKY, stroke_width=2))
    yield "heart", svg(28, 28, heart(14, 14, 11, shaded(ROSE), line=2))
    for name, expression in (("hungry", "normal"), ("hungry_blink", "calm")):
        yield name, svg(320, 400, figure("heroine", 160, 526, 500, expression, "hold", 180, shadow=False))
