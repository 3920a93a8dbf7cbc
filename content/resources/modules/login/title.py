"""The title picture and the logo."""

from art import *
from art.cast import cat, figure
from art.icons import pencil, story
from art.landmarks import apartment, lighthouse
from art.scenery import *

HORIZON = 700


def sky():
    clouds = ((90, 520, 1.3), (660, 470, 1.1), (560, 130, 0.8), (110, 140, 0.9), (380, 660, 0.9))
    return [
        rect(0, 0, 750, HORIZON, linear((0, "#7CC3EE"), (0.55, "#C3E7F7"), (0.85, "#FFF0DC"), (1, "#FFDCC4"))),
        glow(400, 660, 330, "#FFF6CF", 0.95),
        [at(x, y, cloud(under="#FBE6E6"), scale=size, opacity=0.92) for x, y, size in clouds],
        at(500, 540, gull()), at(556, 506, gull(), scale=0.7), at(220, 480, gull(), scale=0.8),
    ]


def bay():
    homes = ((30, 640, SKY, 2), (176, 700, BUTTER, 1), (44, 760, PEACH, 1), (130, 782, MINT, 1),
             (216, 772, "#F58A8F", 1))
    return [
        rect(0, HORIZON, 750, 340, linear("#B4E6EA", "#6FC5E2", "#56ABD9")),
        ellipse(400, 740, 150, 50, radial((0, "#FFF6CF", 0.8), (1, "#FFF6CF", 0))), ripples(0, 715, 750, 290, 60),
        [[stroke(d, WHITE, 14, opacity=0.6), path(d, SAND)] for d in
         ("M-10 720H250Q330 790 250 812T-10 850Z", "M760 740H560Q480 790 560 812T760 830Z")],
        path("M-10 580Q140 570 220 690Q310 770 240 794T-10 826Z", shaded("#A9D78E"), line=2),
        path("M760 716Q620 700 560 750Q510 784 570 796T760 812Z", shaded("#A9D78E"), line=2),
        at(112, 690, apartment(), scale=0.44), at(200, 668, pine(), scale=0.4),
        [at(x, y, cottage(colour, storeys=storeys), scale=0.46) for x, y, colour, storeys in homes],
        at(630, 772, lighthouse(), scale=0.86), at(590, 910, sailboat(), scale=0.7),
    ]


def headland():
    blooms = ((40, 1120, WHITE), (96, 1180, ROSE), (150, 1100, BUTTER), (620, 1130, WHITE), (690, 1190, BUTTER),
              (60, 1270, BUTTER), (660, 1280, ROSE), (716, 1100, ROSE), (130, 1310, WHITE))
    return [
        path("M-10 990Q380 900 760 1000V1340H-10Z", linear("#C8E8A0", "#8FCB85"), line=3),
        path("M300 1020Q250 1160 130 1340H620Q500 1160 450 1020Q375 996 300 1020Z", "#FBEBC8", opacity=0.9),
        at(30, 1030, bush(bloom=ROSE), scale=1.9), at(720, 1040, bush(bloom=WHITE), scale=1.8),
        [at(x, y, flower(colour), scale=1.9) for x, y, colour in blooms],
        [at(x + 34, y + 22, tuft("#6FB070"), scale=1.4) for x, y, _ in blooms],
    ]


def loose_page():
    return [path("M-20 -26Q0 -32 22 -24Q16 0 22 26Q0 20 -22 26Q-14 0 -20 -26Z", WHITE, line=2.2),
            stroke("M-9 -13h20M-8 -2h19M-9 9h12", MUTED, 2.2)]


def title():
    pages = [at(x, y, loose_page(), rotate=angle, scale=size)
             for x, y, angle, size in ((170, 900, -24, 1), (236, 600, 18, 0.8), (530, 630, 30, 0.7))]
    return svg(750, 1334, sky(), bay(), headland(), pages,
               figure("heroine", 365, 1060, 470, "smile", "wave", weight=180, outfit="summer"),
               cat(530, 1066, 130, expression="smile"))


def logo():
    letters = zip("海风慢慢写", ("#58B2E4", "#54BE9C", "#FF7699", "#FF7699", "#FFAE3D"), (-6, 4, -4, 5, -3))
    placed = [(80 + i * 116, 158 + 8 * (i % 2), *letter) for i, letter in enumerate(letters)]

    def layer(paint, width, drop=0):
        return [at(x, y + drop,
                   text(0, 0, word, 120, paint or colour, True, stroke=paint or colour, stroke_width=width),
                   rotate=angle) for x, y, word, colour, angle in placed]

    return svg(660, 290, at(612, 78, pencil(), rotate=32, scale=1.25), at(312, 36, story(), scale=0.7),
               layer(INK, 30, 6), layer(INK, 30), layer(WHITE, 22), layer(None, 4),
               rect(190, 218, 250, 54, shaded(ROSE), 27, line=3.5),
               text(315, 257, "Pelzora", 38, WHITE, True, letter_spacing=4),
               [stroke(f"M{x} 246" + "q12 -13 24 0t24 0t24 0t24 0", WHITE, 6) for x in (72, 462)],
               sparkle(26, 46, 17, BUTTER, line=2.2))


def pictures():
    yield "title", title()
    yield "logo", logo()
