"""Where the heroine exercises. Each place fills the canvas, and her feet are at (375, 890)."""

from art import *
from art.cast import cat
from art.landmarks import lighthouse
from art.scenery import *

HORIZON = 610
DAY = ("#8FD0F2", "#C9ECF8", "#FFF6E0")
DAWN = ("#A9D4F2", "#FCE4E0", "#FFF0C4")
DUSK = ("#9C8FD8", "#FFB0B0", "#FFE0A0")


def sky(colours, sun_at):
    under = mix(colours[1], WHITE, 0.4)
    clouds = ((110, 470, 1.1), (650, 400, 0.9), (560, 150, 1.2), (90, 190, 0.8), (420, 560, 0.55))
    return [
        rect(0, 0, 750, HORIZON + 60, linear(*colours)), glow(*sun_at, 300, "#FFF6CF", 0.9),
        circle(*sun_at, 54, "#FFF9DF"), [at(x, y, cloud(WHITE, under), scale=s, opacity=0.92) for x, y, s in clouds],
        at(600, 470, gull()), at(668, 505, gull(), scale=0.7, rotate=10),
    ]


def sea(bottom, colours=("#58B4DC", "#9FE3E4")):
    return [rect(0, HORIZON, 750, bottom - HORIZON, linear(*colours)),
            ripples(0, HORIZON + 10, 750, bottom - HORIZON - 20, (bottom - HORIZON) // 6)]


def headland(x, flip=False):
    cape = "M-150 6Q-120 -44 -50 -56Q40 -74 150 -50V10Z"
    return at(x, HORIZON + 4, path(cape, linear("#A5D69A", "#7DB892")), at(10, -56, lighthouse(), scale=0.62),
              at(84, -54, bush(), scale=0.6), flip=flip)


def fence(posts):
    return [rect(-6, -17, posts * 16, 5, PAPER, line=1.1),
            [path(f"M{i * 16} 0v-23l4 -5l4 5V0Z", PAPER, line=1.1) for i in range(posts)]]


def shell(x, y, colour):
    return at(x, y, path("M0 10L-20 -6Q-16 -24 0 -24T20 -6Z", colour, line=2.2),
              stroke("M0 8V-22M-2 7L-11 -18M2 7L11 -18", darken(colour), 1.6), rotate=x % 40 - 20)


def shore(sand=("#FDEBC4", "#F6D69E")):
    edge = "M-10 742Q90 716 200 738T420 740T640 730T860 736"
    return [
        stroke(edge, WHITE, 30, opacity=0.85), path(edge + "V1340H-10Z", linear(*sand)),
        at(0, 12, stroke(edge, "#EBCB98", 22, opacity=0.55)), shell(150, 930, "#FFD0D8"), shell(690, 1040, PAPER),
        star(610, 925, 22, PEACH, inner=0.48, line=2.2), star(60, 1100, 18, "#FFC4D2", inner=0.48, line=2.2),
        [ellipse(40 + i * 137 % 690, 790 + i * 89 % 500, 5, 2.4, "#E5BF88") for i in range(34)],
    ]


def lawn():
    blooms = [at(30 + i * 173 % 700, 770 + i * 97 % 540, flower((WHITE, BUTTER, "#FFC4D2")[i % 3]), scale=1.5)
              for i in range(26)]
    return [
        path("M0 700Q180 650 400 690T750 670V800H0Z", "#9AD08E"),
        path("M0 740Q375 690 750 740V1334H0Z", linear("#BCE39A", "#8CC777")),
        [at(70 + i * 211 % 640, 780 + i * 131 % 520, tuft(), scale=1.6) for i in range(18)], blooms,
        ellipse(375, 886, 290, 62, "#F8E4BC"), ellipse(375, 882, 272, 52, "#FDF0D2"),
    ]


def promenade():
    boards = [stroke(f"M{375 + i * 62} 770L{375 + i * 150} 1334", "#D9AE7C", 2.5) for i in range(-7, 8)]
    return [sky(DAY, (620, 300)), sea(780), headland(640), at(130, 670, sailboat(), scale=0.9),
            rect(0, 770, 750, 564, linear("#F6D9AE", "#E8BC88")), boards, rect(-5, 756, 760, 20, PAPER, line=2.5),
            at(-4, 760, fence(21), scale=2.3), at(70, 830, street_lamp(), scale=3.6),
            at(670, 840, bench(), scale=2), cat(664, 806, 76, "sleep")]


def morning_park():
    return [sky(DAWN, (150, 560)), sea(720), lawn(), at(700, 780, tree(), scale=3),
            at(30, 770, tree("#FFC4D2"), scale=2.6), at(150, 760, bush(bloom=WHITE), scale=1.5),
            cat(630, 900, 130)]


def beach():
    return [sky(DAY, (130, 320)), sea(760), headland(110, flip=True), at(600, 668, sailboat(BUTTER), scale=0.8),
            shore(), at(700, 860, palm(), scale=2.8, flip=True), at(80, 850, parasol(), scale=1.6)]


def playground():
    return [sky(DAY, (640, 330)), sea(720), at(590, 700, cottage(ROSE), scale=1.2),
            at(170, 692, cottage(SKY, storeys=2)), lawn(), at(20, 790, tree(fruit=PEACH), scale=3),
            at(735, 800, tree(), scale=3.1),
            bunting(60, 480, 700, 480, 60, 13, 26), at(640, 800, bush(bloom=ROSE), scale=1.5)]


def sunset():
    glitter = [rect(600 - w / 2, HORIZON + 14 + i * 20, w, 6, "#FFF3C4", 3, opacity=0.8)
               for i, w in enumerate((120, 84, 104, 60, 76))]
    return [sky(DUSK, (600, 590)), sea(760, ("#D99AC0", "#FFCDB0")), glitter, at(150, 660, sailboat(WHITE), scale=0.7),
            shore(("#FBD9B4", "#E8B49C")), at(50, 860, palm(), scale=2.9), cat(640, 850, 110, "sleep")]


def coast_road():
    dashes = [rect(x, 930, 90, 12, PAPER, 6) for x in range(-20, 750, 160)]
    return [sky(DAY, (120, 330)), sea(780), headland(650), at(110, 680, sailboat(SKY), scale=0.8),
            path("M0 750Q375 720 750 750V1334H0Z", linear("#B4DF96", "#8CC777")), at(-4, 776, fence(21), scale=2.3),
            [at(x, 792, bush(bloom=bloom), scale=1.4) for x, bloom in ((40, ROSE), (130, WHITE), (700, BUTTER))],
            rect(-5, 800, 760, 250, linear("#CFC4C4", "#BDB0B4")), rect(0, 806, 750, 8, PAPER), dashes,
            rect(0, 1036, 750, 8, PAPER),
            [at(20 + i * 59, 1100 + i * 83 % 200, flower(), scale=1.8) for i in range(13)]]


def bay():
    floats = [ellipse(x, 700 + 5 * (i % 2), 20, 12, (ROSE, WHITE)[i % 2], line=2.2)
              for i, x in enumerate(range(0, 780, 40))]
    fish = [at(x, y, path("M-20 0Q0 -16 18 -2L30 -11V11L18 2Q0 16 -20 0Z", WHITE, opacity=0.35), flip=True)
            for x, y in ((90, 960), (140, 1000), (660, 940), (640, 1180), (80, 1210))]
    return [sky(DAY, (620, 320)), sea(1334, ("#7ED3E6", "#58B9DC", "#3F9CCB")), headland(100, flip=True),
            at(640, 660, sailboat(), scale=0.8), floats, fish]


def backyard():
    return [sky(DAWN, (640, 520)), sea(720), at(110, 720, cottage(MINT, storeys=2), scale=2), lawn(),
            at(200, 742, fence(16), scale=2.2), at(720, 780, tree(fruit=BUTTER), scale=2.8),
            cat(70, 900, 120, flip=True)]
