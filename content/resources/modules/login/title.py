"""The title picture and the logo."""

from art import *
from art.cast import cat, figure
from art.icons import pencil, story
from art.landmarks import apartment, lighthouse
from art.scenery import cottage, pine, sailboat, tree
from art.story import props, weather

HORIZON = 660
MORNING = weather.DAY._replace(sky=("#68B4EC", "#A5D8F5", "#E2F2F4", "#FFE6C8"), cloud=(WHITE, "#F6E2EA"))


def sky():
    banks = ((40, 640, 1.5), (720, 650, 1.3), (90, 470, 0.8), (670, 450, 0.95), (330, 70, 0.6))
    return [weather.sky(MORNING, HORIZON, None, banks), glow(390, 620, 320, "#FFF6CF", 0.8),
            weather.gulls((520, 500, 0.9), (570, 530, 0.6), (220, 470, 0.7))]


def bay():
    homes = ((24, 606, SKY, 2), (190, 664, BUTTER, 1), (40, 716, PEACH, 1), (122, 738, MINT, 1),
             (204, 730, "#F58A8F", 1))
    trees = ((56, 560, tree()), (176, 612, pine()), (248, 706, tree("#FFC3D2")), (84, 700, tree()), (716, 700, pine()))
    return softened(
        weather.headland(MORNING, 430, HORIZON, 300, 40), weather.sea(MORNING, HORIZON, 1000, 420),
        [[stroke(d, "#B7EADF", 34, opacity=0.6), stroke(d, WHITE, 12, opacity=0.8), path(d, SAND)] for d in
         ("M-10 690H250Q330 750 250 772T-10 810Z", "M760 710H560Q480 750 560 772T760 790Z")],
        path("M-10 540Q140 530 220 650Q310 730 240 754T-10 786Z", shaded("#A9D78E"), line=2),
        path("M760 676Q620 660 560 710Q510 744 570 756T760 772Z", shaded("#A9D78E"), line=2),
        [at(x, y, drawing, scale=0.44) for x, y, drawing in trees], at(116, 650, apartment(), scale=0.44),
        [at(x, y, cottage(colour, storeys=storeys), scale=0.44) for x, y, colour, storeys in homes],
        at(620, 732, lighthouse(), scale=0.84), at(580, 846, sailboat(), scale=0.6),
        at(130, 852, sailboat(SKY), scale=0.42, flip=True))


def lookout():
    """The path ends at a fence above the bay, between banks of flowers."""
    rails = "M-10 912Q375 850 760 912M-10 946Q375 884 760 946"
    posts = (rect(x - 8, 864 + ((x - 375) / 385) ** 2 * 31, 16, 96, PAPER, 7, line=2.5) for x in range(15, 750, 90))
    lane = "M290 976Q260 1150 110 1340H640Q500 1150 470 976Q380 956 290 976Z"
    banks = ((20, 1040, 110, "#7DBE8A", "#B9B4F2"), (735, 1050, 105, LEAF, "#FFB3C6"),
             (-10, 1250, 130, LEAF, WHITE), (770, 1260, 130, "#7DBE8A", BUTTER),
             (50, 1400, 150, "#66AE80", "#FFB3C6"), (710, 1410, 150, "#66AE80", "#B9B4F2"))
    return softened(
        stroke(rails, INK, 13), stroke(rails, PAPER, 8), posts,
        path("M-10 976Q375 906 760 976V1340H-10Z", linear("#CBE8A0", "#7FBF82"), line=2.5),
        props.tufts(5, 90, 990, 1330, "#62A672"), stroke(lane, "#B5D48C", 14),
        group(props.cobbles(950, "#EFDAB8"), clip_path=clip(path(lane))),
        [at(x, y, props.bush(size, leaves, size, flowers)) for x, y, size, leaves, flowers in banks])


def bough():
    sprays = ((770, 84, 90, 64), (690, 24, 130, 66), (570, -6, 80, 44))
    return softened([at(x, y, props.foliage(across, down, "#FFC9D6", x, WHITE)) for x, y, across, down in sprays])


def title():
    pages = [at(x, y, props.loose_page(), rotate=angle, scale=size)
             for x, y, angle, size in ((196, 820, -24, 1), (270, 530, 18, 0.75), (520, 610, 30, 0.7))]
    return svg(750, 1334, sky(), bay(), lookout(), bough(), pages,
               figure("heroine", 365, 1026, 480, "cheer", "wave", weight=180, outfit="summer"),
               cat(524, 1030, 130, expression="smile"))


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
