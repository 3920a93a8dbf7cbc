"""The rooms of the stories. The lowest quarter lies behind the dialogue box, so it holds only floor."""

from . import props
from .pen import *
from .weather import DAY, gulls, headland, lamplit, motes, sea, sky, sunbeams, under, vignette

FLOOR = 860


def _shell(wall, panel, floor):
    """Striped wallpaper over a panelled dado, a ceiling beam and a plank floor."""
    return group(rect(0, 0, WIDTH, FLOOR, fade(darken(wall, 0.08), wall, wall)),
                (rect(x, 0, 26, 700, WHITE, opacity=0.2) for x in range(10, WIDTH, 64)),
                rect(-5, 700, WIDTH + 10, 160, shaded(panel), line=2.5),
                (rect(x, 730, 84, 100, darken(panel, 0.08), r=5) for x in range(12, WIDTH, 107)),
                rect(-5, 690, WIDTH + 10, 16, lighten(panel), line=2.5), props.boards(FLOOR, floor),
                rect(0, FLOOR, WIDTH, 60, fade(INK + "44", INK + "00")),
                 rect(0, 90, WIDTH, 50, fade(INK + "33", INK + "00")),
                rect(-5, -5, WIDTH + 10, 96, fade(darken(DARK_WOOD), DARK_WOOD), line=3))


def _view(light, outline):
    """The bay, seen through an opening of that outline."""
    return clipped(outline, sky(light, 520, (440, 470 if not light.stars else 330),
                                ((290, 340, 0.5), (520, 400, 0.35))),
                   headland(light, 150, 520, 190, 40), sea(light, 520, 720, 440),
                   gulls((340, 400, 0.55), (390, 370, 0.4)),
                   under(light, at(245, 492, props.lighthouse(0), scale=0.11)))


def _indoor_light(light):
    """Walls keep out part of the colour of the hour."""
    return light._replace(tint=lighten(light.tint, 0.25))


def _rug(colour):
    return group(ellipse(375, 1060, 330, 110, colour, line=2.5), ellipse(375, 1060, 280, 88, lighten(colour, 0.5)),
                ellipse(375, 1060, 220, 66, colour), ellipse(375, 1060, 150, 42, lighten(colour, 0.5)))


def _bookcase(width, seed):
    """It runs right from the origin, from the floor to the ceiling."""
    shelves = (group(rect(14, y - 96, width - 28, 26, fade("#3A241A88", "#3A241A00")),
                    at(16, y, props.book_row(width - 32, 80, seed + y)), rect(8, y, width - 16, 14, WOOD, line=2))
               for y in range(-644, 0, 104))
    return group(ground_shadow(width / 2, 0, width * 0.8), rect(0, -756, width, 756, shaded("#B07A4E"), line=3),
                rect(14, -740, width - 28, 724, "#6E4830"), shelves, rect(-10, -772, width + 20, 24, WOOD, line=3, r=5))


def bookshop(light):
    """拾页书店: shelves to the ceiling on either side of an arched window."""
    arch = "M255 650 V400 a120 120 0 0 1 240 0 V650Z"
    rails = "M70 980 L150 330 M150 980 L214 330" + "".join(f" M{78 + i * 10} {915 - i * 81} h{78 - i * 2}"
                                                           for i in range(8))
    counter = group(ground_shadow(650, 1010, 200), rect(520, 820, 250, 190, shaded("#4F7C7A"), line=3, r=4),
                   rect(534, 856, 146, 126, "#466F6E", line=2, r=6), lettering(607, 912, 28, "看书免费", PAPER),
                   lettering(607, 952, 28, "叹气收费", BUTTER), rect(504, 802, 270, 24, lighten(WOOD, 0.2), line=3, r=6),
                   at(700, 802, props.desk_lamp()), at(586, 802, props.book_pile(4, 7), scale=0.9))
    room, lamps = _indoor_light(light), ((680, 720, 520), (375, 130, 420))
    return group(
        lamplit(room, lamps, _shell("#F6E6C8", "#7FA8A0", "#C8935F"), _rug("#C9776B")),
        _view(light, path(arch, WHITE)),
        lamplit(room, lamps, stroke(arch, INK, 21),
                stroke(arch + " M375 280 V650 M255 410 H495 M255 530 H495", "#F3E3C3", 11),
                rect(236, 648, 278, 22, WOOD, line=2.5, r=5), at(440, 648, props.cat(True), scale=0.8),
                at(296, 648, props.potted_plant(), scale=0.6), at(-14, 900, _bookcase(236, 1)),
                at(528, 900, _bookcase(236, 50)),
                at(375, 200, props.signboard("拾页书店", 236, NAVY, PAPER, 42)), stroke(rails, INK, 14),
                stroke(rails, WOOD, 9),
                counter, at(50, 1050, props.book_pile(6, 3)), at(30, 130, props.foliage(80, 44, seed=3)),
                at(720, 130, props.foliage(80, 44, seed=6))),
        props.strung((0, 96), (750, 96), 22, 13, props.bulb),
        halo(700, 720, 250) if light.lamps else sunbeams(380, 340, (-8, 8, 22)), motes(5, 24), vignette(strength="66"))


def bowl(colour=SKY):
    return group(path("M-40-34 H40 Q38-4 14-2 V2 H-14 V-2 Q-38-4-40-34Z", PAPER, line=2.5),
                 stroke("M-32-22 H32", colour, 5))


def _steamers(count):
    return group((at(0, -i * 30, rect(-62, -30, 124, 30, shaded("#EBC98B"), line=2.5, r=8),
                     stroke("M-60-10 H60", DARK_WOOD, 2, opacity=0.5))
                 for i in range(count)),
                at(0, -count * 30, path("M-62 0 Q0-44 62 0Z", "#E0B672", line=2.5), props.steam(0, -30, 1.2)))


def _jar(colour):
    return group(rect(-24, -58, 48, 58, shaded(colour), line=2.5, r=14), rect(-18, -68, 36, 13, BRICK, line=2.5, r=4),
                rect(-12, -40, 24, 24, PAPER, r=3), stroke("M-17-44 v22", WHITE, 3, opacity=0.5))


def canteen(light=DAY):
    """桂花食堂: the menu on wooden tags, steamers on the counter and the osmanthus at the round window."""
    dishes = ("桂花汤圆", "海鲜面", "小馄饨", "烤秋刀", "好好吃饭")
    menu = (at(60 + i * 66, 236, stroke("M0-20 V0", INK, 2),
               rect(-26, 0, 52, 164, shaded("#F6DFAE" if i < 4 else "#FFC9CF"), line=2.5, r=6),
               (lettering(0, 40 + row * 36, 32, letter) for row, letter in enumerate(dish)), rotate=i % 3 - 1)
            for i, dish in enumerate(dishes))
    hoop = "M570 270 a140 140 0 1 0 .1 0Z"
    garden = clipped(path(hoop, WHITE), sky(light, 600, None, ()),
                     under(light, at(650, 340, props.foliage(130, 90, "#6DAE78", 2, BUTTER)),
                           at(490, 540, props.foliage(110, 60, "#8FC98A", 5, BUTTER))))
    counter = group(rect(-10, 730, 770, 180, shaded("#C98A5A"), line=3),
                    (stroke(f"M{x} 750 V906", INK, 2, opacity=0.3) for x in range(30, 750, 46)),
                   rect(-10, 708, 770, 32, lighten(WOOD, 0.35), line=3, r=6), at(86, 710, _steamers(3)),
                   (at(210, 708 - i * 14, bowl()) for i in range(3)), at(680, 710, props.cat(), flip=True, scale=0.9),
                   at(570, 708, bowl(ROSE), props.steam(0, -44, 0.7)))
    room = _indoor_light(light)
    return group(
        under(room, _shell("#FFF0D2", "#E6C79A", "#CFA070")), garden,
        under(room, stroke(hoop, INK, 22), stroke(hoop, "#B07A4E", 16),
              stroke("M500 292 V528 M640 292 V528 M448 345 H692 M448 475 H692", "#B07A4E", 6),
              rect(20, 208, 346, 12, DARK_WOOD, line=2.5, r=5), menu, rect(170, 530, 220, 14, WOOD, line=2.5, r=3),
              (at(204 + i * 52, 530, _jar(colour), scale=0.9)
               for i, colour in enumerate((BUTTER, "#F2A07B", "#B9D98F", BUTTER))),
              counter, (at(x, 1010, props.stool()) for x in (90, 290, 470, 666)),
              at(375, 128, props.signboard("桂花食堂", 270, "#B8553F", "#FFE9A3", 46))),
        (group(halo(x, 140, 150, BUTTER, 0.6), at(x, 84, props.lantern(word=letter), scale=1.1))
         for x, letter in ((130, "桂"), (620, "花"))),
        halo(375, 600, 420, "#FFE9A3", 0.25), vignette(strength="55"))
