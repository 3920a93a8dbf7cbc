"""Icons of the currencies, the writing materials and the exercise gear."""

from art import *

SIZE = 128
LINE = 3.5
GOLD = "#FFC94D"


def shine(d, width=5):
    return stroke(d, WHITE, width, opacity=0.75)


def coin():
    ridges = [f"M0 13L{x} {y}" for x, y in ((-14, -9), (-5, -16), (5, -16), (14, -9))]
    shell = [
        path("M-8 20L-23 -3Q-25 -14 -15 -15Q-11 -24 0 -21Q11 -24 15 -15Q25 -14 23 -3L8 20Z", "#FFF0BC",
             stroke="#D9922E", stroke_width=3),
        stroke("".join(ridges), "#E9AE48", 2.5),
    ]
    return [
        circle(64, 67, 50, "#DE9A30", line=LINE),
        circle(64, 61, 50, shaded(GOLD), line=LINE),
        circle(64, 61, 38, linear("#F2AE38", "#FFD970"), stroke="#D9922E", stroke_width=2.5),
        at(64, 62, shell),
        shine("M26 42Q33 26 50 19"),
        sparkle(105, 22, 12),
    ]


def strawberry_gem():
    outline = [(38, 32), (90, 32), (110, 56), (96, 90), (64, 118), (32, 90), (18, 56)]
    facets = [
        ([(38, 32), (46, 58), (18, 56)], "#FFC2D2"), ([(38, 32), (90, 32), (82, 58), (46, 58)], "#FFA3BA"),
        ([(18, 56), (46, 58), (64, 118), (32, 90)], "#FF86A4"), ([(82, 58), (110, 56), (96, 90), (64, 118)], "#E04C76"),
    ]
    seeds = [(36, 72), (57, 72), (72, 72), (92, 72), (64, 92), (46, 88), (82, 88)]
    return [
        polygon(outline, "#FF6890"),
        [polygon(points, colour) for points, colour in facets],
        [ellipse(x, y, 2.2, 3.6, "#FFF1C9") for x, y in seeds],
        polygon(outline, line=LINE),
        path("M64 22L40 16L48 29L32 39L55 38L64 49L73 38L96 39L80 29L88 16Z", shaded(MINT), line=3),
        stroke("M64 26Q63 14 69 9", INK, 4),
        sparkle(108, 26, 12), sparkle(28, 52, 8),
    ]


def energy_drink():
    return at(64, 65, [
        path("M-12 -42H12V-32Q31 -24 31 -6V40Q31 53 18 53H-18Q-31 53 -31 40V-6Q-31 -24 -12 -32Z", shaded(SEA),
             line=LINE),
        rect(-16, -56, 32, 15, shaded(BUTTER), r=5, line=LINE),
        rect(-31, -6, 62, 42, PAPER, line=3),
        path("M6 -12L-14 18H-2L-6 42L15 10H3Z", shaded(GOLD), line=3),
        shine("M-22 -14Q-19 -21 -11 -25", 4),
    ], rotate=12)


def rename_card():
    return at(64, 66, [
        rect(-53, -37, 106, 74, PAPER, r=10),
        path("M-53 -18V-27Q-53 -37 -43 -37H43Q53 -37 53 -27V-18Z", shaded(ROSE)),
        rect(-53, -37, 106, 74, r=10, line=LINE),
        circle(-27, 2, 9, PEACH, line=2.5),
        path("M-42 27Q-41 13 -27 13Q-13 13 -12 27Z", MINT, line=2.5),
        stroke("M-2 -2H38M-2 11H30M-2 24H14", MUTED, 4),
        at(28, 24, pencil(), rotate=32, scale=0.8),
    ], rotate=-9)


def pencil():
    """Stands on its point at the origin."""
    return [
        path("M0 0L-8 -17H8Z", CREAM, line=3),
        rect(-8, -62, 16, 45, linear(BUTTER, GOLD, to=(1, 0)), line=3),
        path("M-8 -62V-69Q0 -77 8 -69V-62Z", ROSE, line=3),
        path("M0 0L-3 -6H3Z", INK),
    ]


def story_key():
    return [
        at(64, 64, [
            path("M-6 -10H6V26H21V36H6V42H25V53H6V57Q0 64 -6 57Z", shaded(GOLD), line=LINE),
            rect(-12, -9, 24, 9, BUTTER, r=4, line=3),
            heart(0, -35, 33, shaded(GOLD), line=LINE),
            heart(0, -34, 15, shaded(ROSE), line=2.5),
        ], rotate=-38),
        sparkle(100, 32, 13, BUTTER), sparkle(30, 100, 9, BUTTER),
    ]


def sport_energy():
    return [
        heart(64, 64, 57, shaded("#FF8F6B"), line=LINE),
        stroke("M26 64H46L54 46L68 86L78 60L83 66H102", WHITE, 6),
        shine("M26 46Q29 33 42 31"),
    ]


def sticky_note():
    return [
        at(64, 66, rect(-42, -42, 84, 84, SKY, r=5, line=3), rotate=9),
        at(62, 66, [
            path("M-42 -42H42V22L22 42H-42Z", shaded("#FFE591"), line=LINE),
            path("M42 22H22V42Z", "#F2C254", line=3),
            stroke("M-28 -12q7 -8 13 0t13 0t13 0t13 0M-28 6H22M-28 22H4", "#C98F3D", 3.5),
            circle(0, -39, 9, shaded(ROSE), line=3),
        ], rotate=-7),
    ]


def notebook():
    return at(62, 64, [
        [rect(30, y, 20, 13, colour, r=3, line=2.5) for y, colour in ((-32, ROSE), (-12, BUTTER), (8, SKY))],
        rect(-36, -46, 76, 98, PAPER, r=7, line=3),
        rect(-40, -52, 76, 98, shaded(MINT), r=7, line=LINE),
        rect(-18, -32, 42, 30, PAPER, r=5, line=2.5),
        stroke("M-10 -22H16M-10 -12H8", MUTED, 3),
        star(3, 22, 12, BUTTER, line=2.5),
        [rect(-47, y, 17, 7, CREAM, r=3.5, line=2.5) for y in range(-40, 40, 18)],
    ], rotate=-8)


def manuscript():
    quill = [
        path("M0 -14C-20 -34 -14 -66 6 -84C18 -60 18 -32 0 -14Z", shaded(LILAC), line=3),
        stroke("M0 6Q0 -36 5 -64", INK, 3),
    ]
    return [
        glow(64, 64, 64, BUTTER),
        at(58, 68, rect(-36, -46, 72, 92, SAND, r=4, line=3), rotate=-14),
        at(60, 68, [
            rect(-36, -46, 72, 92, linear(PAPER, CREAM), r=4, line=LINE),
            stroke("M-22 -28H20M-22 -15H22M-22 -2H10", MUTED, 3.5),
            path("M-20 26L-27 54L-16 48L-9 55L-6 26Z", ROSE, line=2.5),
            star(-14, 24, 16, shaded(GOLD), points=10, inner=0.82, line=2.5),
        ], rotate=-2),
        at(80, 94, quill, rotate=20),
        sparkle(18, 22, 11, GOLD),
    ]


def towel():
    def fold(y, colour):
        return [
            rect(14, y, 100, 34, shaded(colour), r=16),
            stroke(f"M84 {y + 3}v28M96 {y + 3}v28", WHITE, 5, stroke_linecap="butt"),
            rect(14, y, 100, 34, r=16, line=LINE),
            stroke(f"M16 {y + 18}H62", darken(colour, 0.4), 3),
        ]

    bubbles = [circle(x, y, r, "#EAF7FF", stroke=SEA, stroke_width=2.5) for x, y, r in ((36, 26, 11), (58, 16, 6))]
    return [fold(76, SKY), fold(43, lighten(ROSE, 0.35)), bubbles]


def running_shoe():
    return at(66, 66, [
        stroke("M-62 -14H-52M-60 2H-54", SKY, 4),
        path("M-44 20V-30Q-30 -16 -16 -26L-8 -36Q4 -10 32 -4Q54 2 54 20Z", shaded(ROSE), line=LINE),
        path("M30 -4Q54 2 54 20H24Q22 6 30 -4Z", PAPER, line=3),
        path("M-47 18H56Q58 34 42 34H-38Q-49 34 -47 18Z", WHITE, line=LINE),
        stroke("M-9 -14L-1 -22M0 -6L7 -14M10 -1L16 -9", WHITE, 4),
        star(-26, 2, 10, BUTTER, line=2),
        stroke("M-34 26H18", MINT, 4),
    ], rotate=-10)


def dumbbell():
    end = [rect(42, -17, 14, 34, shaded(darken(MINT, 0.1)), r=6, line=LINE),
           rect(22, -29, 24, 58, shaded(MINT), r=9, line=LINE), shine("M30 -19V-2", 4)]
    return at(64, 64, rect(-26, -8, 52, 16, shaded(CREAM), r=4, line=LINE),
              stroke("M-9 -4V4M0 -4V4M9 -4V4", MUTED, 2.5), end, at(0, 0, end, flip=True), rotate=-30)


ICONS = {
    1001: coin, 1002: strawberry_gem, 2001: energy_drink, 2002: rename_card, 2003: story_key, 2004: sport_energy,
    7001: sticky_note, 7002: notebook, 7003: manuscript, 9001: towel, 9002: running_shoe, 9003: dumbbell,
}


def pictures():
    for item, draw in ICONS.items():
        yield f"item_{item}", svg(SIZE, SIZE, draw())
