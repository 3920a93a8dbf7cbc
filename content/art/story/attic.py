"""The heroine's room under the roof, as the home screen and the stories both show it."""

from random import Random

from . import props
from .pen import *
from .weather import gulls, headland, lamplit, motes, sea, sky, under, vignette

VANISH = (375, 500)
FLOOR = 790
LEFT, RIGHT = 64, 686  # The corners of the far wall.
GABLE = ((LEFT, FLOOR), (LEFT, 350), (232, 130), (518, 130), (RIGHT, 350), (RIGHT, FLOOR))
WINDOW = "M235 610 V380 a140 140 0 0 1 280 0 V610Z"
LAMP = (226, 566)
CURTAIN = "#FFA9BC"
PANELLING = "#B5DDCB"
SHADE = "#7A4A4A"


def _nearer(point, times):
    """Where a point of the far wall appears when it is brought straight toward the viewer."""
    return tuple(centre + (value - centre) * times for value, centre in zip(point, VANISH))


def _receding(first, second, fill, times=3, **attributes):
    """The surface that runs toward the viewer from a line on the far wall."""
    return polygon((first, second, _nearer(second, times), _nearer(first, times)), fill, **attributes)


def _both_sides(*parts):
    half = join(parts)
    return half + at(WIDTH, 0, half, flip=True)


def _roof():
    _, knee, ridge, other_ridge, *_ = GABLE
    seams = [(knee[0] + (ridge[0] - knee[0]) * i / 6, knee[1] + (ridge[1] - knee[1]) * i / 6) for i in range(1, 6)]
    seams += [(x, ridge[1]) for x in range(280, 376, 48)]

    def rafter(times):
        line = "M" + "L".join("{:.0f} {:.0f}".format(*_nearer(corner, times)) for corner in GABLE[1:5])
        return [at(0, 10, stroke(line, SHADE, 26 * times, opacity=0.16)), stroke(line, INK, 22 * times + 5),
                stroke(line, "#C48F5E", 22 * times), at(0, -5, stroke(line, "#DDAE7A", 8 * times))]

    return [_receding(ridge, other_ridge, "#E9C59A"),
            _both_sides(_receding(knee, ridge, linear("#D9AE82", "#F3D6AE", to=(1, 1))),
                        (_receding(seam, seam, "none", stroke="#BE9166", stroke_width=2) for seam in seams)),
            rafter(1), rafter(1.3)]


def wallpaper():
    sprig = [stroke("M0 8 V-4 M0 4 l-5-4 M0 2 l5-4", "#BFD9B4", 2), circle(0, -7, 3.5, "#F9BFC0")]
    return pattern(56, 72, rect(0, 0, 28, 72, WHITE, opacity=0.3), at(14, 18, sprig), at(42, 54, sprig))


def polka_dots():
    return pattern(26, 30, circle(6, 7, 2.4, WHITE), circle(19, 22, 2.4, WHITE))


def _walls():
    side = [_receding((LEFT, 350), (LEFT, FLOOR), "#EFCFB4", line=2),
            _receding((LEFT, 660), (LEFT, FLOOR), darken(PANELLING, 0.13), line=2),
            [_receding((LEFT, y), (LEFT, y + 14), "#F1E2D0", line=2) for y in (650, FLOOR - 14)]]
    return [
        polygon(GABLE, fade("#F9DCC2", "#FFF0DA")), polygon(GABLE, wallpaper()),
        rect(LEFT, 660, RIGHT - LEFT, 130, shaded(PANELLING), line=2),
        (stroke(f"M{x} 664 V{FLOOR}", darken(PANELLING, 0.14), 2) for x in range(LEFT + 26, RIGHT, 26)),
        (rect(LEFT, y, RIGHT - LEFT, 14, PAPER, line=2) for y in (650, FLOOR - 14)),
        clipped(polygon(GABLE, WHITE), blurred(22, polygon(GABLE, stroke=SHADE, stroke_width=50, opacity=0.28))),
        _both_sides(side),
    ]


def _rug():
    fringe = (at(375, 1010, group(circle(268, 0, 17, PAPER, line=2), transform=f"scale(1 .38) rotate({turn})"))
              for turn in range(0, 360, 8))
    daisies = (group(props.blossom(0, 218, 10, WHITE), transform=f"translate(375 1010) scale(1 .38) rotate({turn})")
               for turn in range(0, 360, 20))
    return [ellipse(375, 1018, 292, 112, SHADE, opacity=0.16), fringe, ellipse(375, 1010, 266, 101, "#F7B4BC", line=2),
            daisies, ellipse(375, 1010, 180, 68, "#FFEFDF"),
            ellipse(375, 1010, 156, 59, stroke="#F7B4BC", stroke_width=4, stroke_dasharray="10 12")]


def _bay(light):
    """What the window looks out on."""
    sun = (330, 330) if light.stars else (330, 440) if light.lamps else None
    return [sky(light, 500, sun, ((290, 446, 0.36), (452, 330, 0.42))), headland(light, 400, 500, 150, 34),
            sea(light, 500, 640, sun and sun[0]), None if light.stars else gulls((330, 320, 0.5), (296, 346, 0.36)),
            under(light, at(446, 484, miniature(0.15, props.lighthouse(1.2))),
                  at(290, 548, miniature(0.24, props.boat(ROSE)))),
            halo(446, 405, 44) if light.lamps else None]


def _curtain(shut):
    cloth = linear(*(darken(CURTAIN, 0.1) if i % 2 else lighten(CURTAIN, 0.25) for i in range(10)), to=(1, 0))
    if shut:
        outline = "M196 216 H373 Q377 420 369 668" + " q-22 12-44 0" * 4 + "Z"
    else:
        outline = "M196 216 H290 Q288 400 226 500 Q256 580 250 668 q-15 12-30 0 q-15 12-30 0 Q200 560 196 500Z"
    return [at(-6, 10, path(outline, SHADE, opacity=0.16)), path(outline, cloth),
            path(outline, polka_dots(), opacity=0.6), path(outline, line=2.5),
            None if shut else rect(190, 492, 42, 14, shaded(BUTTER), 7, line=2),
            circle(184, 214, 10, shaded(BUTTER), line=2.5)]


def valance():
    outline = "M190 210 H560 V236" + " a18.5 15 0 0 1-37 0" * 10 + "Z"
    return [at(0, 7, path(outline, SHADE, opacity=0.16)), path(outline, PAPER, line=2),
            (circle(x + 0.5, 236, 4, CURTAIN) for x in range(208, 560, 37))]


def window(shut=False):
    bars = "M375 240 V610 M235 390 H515"
    return [stroke(bars, INK, 11), stroke(WINDOW, INK, 23), stroke(bars, PAPER, 7), stroke(WINDOW, PAPER, 18),
            rect(222, 624, 306, 16, SHADE, opacity=0.16), rect(214, 606, 322, 20, PAPER, 6, line=2.5),
            _both_sides(_curtain(shut)), valance()]


def _desk():
    drawers = ([rect(80, y, 84, 34, "#F0CD9E", 5, line=2), circle(122, y + 17, 4.5, PAPER, line=1.8)]
               for y in (698, 740, 782))
    return [ground_shadow(170, 826, 160, 26), rect(250, 680, 12, 118, darken(WOOD), line=2),
            polygon(((172, 688), (190, 688), (190, 798), (172, 828)), darken(WOOD, 0.22), line=2),
            rect(72, 686, 100, 142, shaded(WOOD), 4, line=2.5), drawers,
            rect(244, 686, 15, 142, shaded(WOOD), 3, line=2.5),
            path("M92 644 H282 L270 674 H58Z", fade("#EBC796", "#F9DFB5"), line=2.5),
            rect(58, 673, 212, 15, WOOD, 4, line=2.5)]


def _typewriter():
    keys = (circle(x + shift, y, 3.6, PAPER, line=1.2) for y, shift in ((-23, 0), (-11, 3)) for x in range(-33, 32, 11))
    return [ground_shadow(0, 0, 66), rect(-30, -96, 60, 60, WHITE, 2, line=2),
            stroke("M-20-82 h40 M-20-72 h40 M-20-62 h22", MUTED, 2.4), rect(-54, -48, 108, 13, "#7A6A60", 6, line=2),
            path("M-44-38 H44 L54 0 H-54Z", shaded(MINT), line=2.5), keys]


def _bed(made):
    def on_bed(across, along):
        return _nearer((500 + 176 * across, 706), 1 + 0.42 * along)

    dice = Random(4)
    cloths = ("#A9D3EC", "#FFF3DC", "#BFE3F2", "#FFD0D6", "#FFE3A3") if made else ("#F3EADB",)
    steps = (0.2, 0.47, 0.74, 1)
    patches = (polygon((on_bed(i / 4, far), on_bed((i + 1) / 4, far), on_bed((i + 1) / 4, near), on_bed(i / 4, near)),
                       cloths[(i + 2 * row) % len(cloths)], stroke=WHITE, stroke_width=2)
               for i in range(4) for row, (far, near) in enumerate(zip(steps, steps[1:])))
    (far_x, far_y), (near_x, near_y) = on_bed(0, 0), on_bed(0, 1)
    hang = darken(cloths[0], 0.08)
    return [
        ground_shadow(630, 872, 190, 44),
        path("M498 790 V646 Q588 576 678 646 V790Z", shaded(WOOD), line=2.5), heart(588, 636, 11, darken(WOOD, 0.25)),
        (rect(x, 626, 14, 170, shaded(WOOD), 7, line=2.5) for x in (490, 672)),
        polygon((on_bed(0, 0), on_bed(1, 0), on_bed(1, 1), on_bed(0, 1)), PAPER, line=2), patches,
        path("M522 712 Q512 660 534 664 Q590 654 646 664 Q668 660 660 712 Q590 724 522 712Z", fade(WHITE, "#F6E4DC"),
             line=2.5) if made else None,
        path(f"M{far_x} {far_y} L{near_x} {near_y} v76 L{far_x} {far_y + 62}Z", darken(hang, 0.12), line=2.5),
        rect(near_x + 8, 850, 16, 40, darken(WOOD), 4, line=2.5),
        path(f"M{near_x} {near_y} H760 v72" + " q-26 14-52 0" * 4 + "Z", shaded(hang), line=2.5),
        (circle(x, near_y + dice.uniform(20, 56), 4, WHITE, opacity=0.8) for x in range(574, 750, 24) if made),
    ]


def _low_shelf(filled):
    return [ground_shadow(385, 806, 120, 16), path("M296 682 H474 L480 696 H290Z", "#F9DFB5", line=2),
            rect(290, 696, 190, 112, shaded(WOOD), 3, line=2.5), rect(300, 706, 170, 90, fade("#7A5238", "#A9774F")),
            at(302, 796, props.book_row(166, 76, 12)) if filled else None]


def _wall_shelf(width):
    return [rect(4, 8, width, 14, SHADE, 6, opacity=0.16), rect(0, 0, width, 11, shaded(WOOD), 4, line=2.2)]


def _framed_view():
    return [rect(4, 8, 84, 104, SHADE, 4, opacity=0.18), rect(0, 0, 84, 104, WOOD, 4, line=2.5),
            rect(8, 8, 68, 88, fade("#F3A9BE", "#FFE0A0", "#8E9BD2"), line=1.5),
            at(46, 88, props.lighthouse(0), scale=0.11)]


def _note(colour):
    return [rect(-15, -13, 34, 36, SHADE, opacity=0.15), rect(-17, -17, 34, 36, colour, line=1.5),
            stroke("M-9-2 h18 M-9 7 h12", INK, 1.8, opacity=0.45), circle(0, -15, 3.5, ROSE, line=1.2)]


def _slipper():
    return [ground_shadow(0, 8, 38), ellipse(0, 0, 30, 12, PAPER, line=2),
            path("M-30 0 a22 18 0 0 1 36-11 v22 q-30 2-36-11", shaded(MINT), line=2),
            circle(-12, -12, 6, WHITE, line=1.5)]


def _belongings():
    notes = ((584, 540, BUTTER, -7), (628, 556, "#FFD0D9", 5), (660, 516, "#CDEBDD", -3))
    return [
        at(76, 420, props.book_row(100, 58, 4), _wall_shelf(106)),
        at(76, 516, at(52, 0, props.book_pile(2, 2), scale=0.5), _wall_shelf(106),
           at(16, 0, props.potted_plant(PEACH), scale=0.4)),
        at(172, 426, props.ivy(72, 2)), at(580, 378, _framed_view()),
        (at(x, y, _note(colour), rotate=turn) for x, y, colour, turn in notes),
        at(474, 608, props.potted_plant(SKY, "#FFB3C6"), scale=0.5), at(134, 666, _typewriter(), scale=0.95),
        at(LAMP[0], 662, props.desk_lamp(), scale=0.95), at(440, 690, props.mug(ROSE), scale=0.8),
        at(330, 690, props.book_pile(2, 5), scale=0.6),
        at(214, 880, ground_shadow(0, 0, 76), props.book_pile(3, 8), scale=0.7),
        at(506, 880, _slipper(), rotate=10, scale=0.85), at(530, 902, _slipper(), rotate=16, scale=0.85),
    ]


def _cartons():
    return [at(640, 790, props.carton(150, 100, "书")), at(644, 690, props.carton(132, 88, "也是书")),
            at(636, 602, props.carton(112, 72, "还是书"), rotate=-3), at(150, 664, props.carton(116, 76, "稿纸")),
            at(110, 960, props.carton(150, 104, "零食")), rect(584, 380, 78, 96, WHITE, opacity=0.3),
            at(76, 420, _wall_shelf(106)), at(76, 516, _wall_shelf(106))]


def _fairy_lights(hang):
    return [props.strung(start, end, 26, 5, hang)
            for start, end in (((LEFT, 356), (232, 140)), ((232, 140), (518, 140)), ((518, 140), (RIGHT, 356)))]


def _sunshine():
    """The panes' own shapes on the floor, and the shaft that joins them to the window."""
    panes = ("M290 850 H392 L410 950 H280Z M408 850 H500 L548 950 H428Z M278 966 H412 L446 1150 Q280 1140 268 1060Z "
             "M432 966 H556 L600 1060 Q610 1140 468 1150Z")
    return [blurred(5, path(panes, "#FFF8D0", opacity=0.3)),
            blurred(14, path("M260 420 H500 L620 1080 H262Z", fade("#FFFBE03A", "#FFFBE000"))),
            halo(375, 430, 300, "#FFFBE6", 0.1)]


def room(light, moving_day=False, cat_asleep=False):
    """Shut and full of boxes on the day she comes, and lived in afterwards."""
    lived_in = not moving_day
    hour = light._replace(tint=lighten(light.tint, 0.08))
    lamps = ((*LAMP, 440), (375, 170, 300), (400, 860, 380)) if lived_in else ((375, 460, 380),)
    shell = [props.boards(FLOOR, "#EDC08A", VANISH), rect(0, FLOOR, WIDTH, 90, fade(SHADE + "55", SHADE + "00")),
             _walls(), _roof(), _rug() if lived_in else None]
    furniture = [window(shut=moving_day), _low_shelf(lived_in), _desk(), _bed(lived_in)]
    if moving_day:
        furniture.append(_cartons())
        shine = [blurred(6, rect(370, 250, 10, 420, "#FFE9A3"),
                         path("M368 810 H382 L470 1250 H370Z", "#FFE9A3", opacity=0.45)),
                 halo(375, 440, 260, "#FFD9A0", 0.45), motes(3, 18), vignette("#3A2A44", "BB")]
    else:
        furniture += [_belongings(), at(606, 778, props.cat(asleep=True)) if cat_asleep else None,
                      _fairy_lights(lambda i: ellipse(0, 9, 6, 8.5, props.GAY[i], line=1.8))]
        shine = ([halo(*LAMP, 150, "#FFE49A", 0.7), _fairy_lights(props.bulb), vignette("#241E4A", "88")]
                 if light.lamps else [_sunshine(), vignette("#B0602E", "38")])
    return group(lamplit(hour, lamps, shell), clipped(path(WINDOW, WHITE), _bay(light)),
                 lamplit(hour, lamps, furniture), shine)
