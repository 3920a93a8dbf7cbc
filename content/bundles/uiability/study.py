"""The writing desk that the talents are studied at."""

from art import *
from art import icons
from art.cast import cat, figure
from art.scenery import bunting, cloud, gull, ripples, sailboat
from art.story.props import book_pile, book_row, mug

WIDTH, HEIGHT = 1000, 900
# Only tall screens show the wall above the window, which is drawn at negative heights.
HEADROOM = 340
DESK = 392


def bookcase(x, width):
    shelves = [[at(x + 18, y, book_row(width - 36, 78, x + y)), rect(x + 8, y, width - 16, 12, WOOD, line=2.5)]
               for y in range(DESK, -HEADROOM, -100)]
    return [rect(x, -HEADROOM - 10, width, HEIGHT, shaded(WOOD), line=3),
            rect(x + 14, -HEADROOM - 10, width - 28, HEIGHT, darken(WOOD, 0.3), line=2.5), shelves]


def sea_window():
    arch = "M340 330V170a160 150 0 0 1 320 0V330Z"
    view = [rect(340, 0, 320, 230, linear("#A9DAF2", "#FFF3D6")), at(410, 130, cloud(), scale=0.6),
            at(604, 104, gull(), scale=0.8), rect(340, 222, 320, 110, linear(lighten(SEA), SEA)),
            ripples(340, 230, 320, 90, 14), at(622, 254, sailboat(), scale=0.45)]
    curtain = [path("M292 -6H382Q378 150 318 236Q342 300 338 352H292Z", shaded("#FFC2CF"), line=2.5),
               stroke("M322 0Q326 130 306 226M352 0Q348 130 312 230", "#F29DB2", 2.5),
               rect(288, 228, 38, 14, BUTTER, r=7, line=2.2)]
    return [path(arch, stroke=INK, stroke_width=22), group(view, clip_path=clip(path(arch, WHITE))),
            path(arch, stroke=PAPER, stroke_width=16), curtain, at(WIDTH, 0, curtain, flip=True),
            rect(274, -14, 452, 13, shaded(WOOD), r=6, line=2.5)]


def desk_lamp():
    return [glow(56, -70, 130, "#FFF1B8"), stroke("M0 -8L-18 -84L36 -132", INK, 9),
            stroke("M0 -8L-18 -84L36 -132", MINT, 4),
            path("M-30 0Q0 -26 30 0Z", shaded(MINT), line=2.5),
            at(44, -122, circle(0, 18, 12, "#FFF6CF", line=2), path("M-34 18Q0 -50 34 18Z", shaded(MINT), line=2.5),
               rotate=-28)]


def open_notebook():
    page = [path("M0 4Q40 -8 84 0L100 38Q48 30 0 44Z", WHITE, line=2.5),
            stroke("M14 13Q44 5 74 10M15 23Q46 15 79 20M16 33Q36 27 56 27", MUTED, 2)]
    return [path("M-90 4H90L108 46H-108Z", ROSE, line=2.5), page, at(0, 0, page, flip=True)]


def study():
    wall = pattern(56, 56, rect(0, 0, 56, 56, "#E4F1E6"), sparkle(14, 14, 5), sparkle(42, 42, 5))
    room = [
        bunting(260, -210, 740, -210, 22, 10, 28), at(500, -86, icons.clock(), scale=1.2),
        bookcase(20, 240), bookcase(740, 240), sea_window(),
        glow(500, 260, 230, WHITE, 0.55),
        figure("heroine", 500, 520, 440, "smile", "think", weight=165, shadow=False),
        rect(-6, DESK, WIDTH + 12, HEIGHT, linear("#EBC08C", WOOD), line=3),
        stroke(f"M60 {DESK + 40}h180M700 {DESK + 66}h220M180 {DESK + 84}h150", darken(WOOD, 0.1), 2),
        at(500, DESK + 2, open_notebook(), scale=0.84), at(236, DESK + 26, desk_lamp()),
        at(344, DESK + 40, mug(BUTTER)),
        at(716, DESK + 36, book_pile(3, 2)), cat(712, DESK - 22, 96, "sleep"),
        [sparkle(x, y, r, BUTTER, line=1.5) for x, y, r in ((392, 186, 14), (612, 150, 11), (372, 232, 8))],
    ]
    return svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, wall), at(0, HEADROOM, room), scale=1.25)


def pictures():
    yield "study", study()
