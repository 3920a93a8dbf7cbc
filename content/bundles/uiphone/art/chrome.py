"""The messaging app's bars, cards, bubbles and backgrounds."""

from art import *
from art.phone import card
from art.shore import shore

EDGE = "#E6D6BF"
BAR = "#A9DFCB"
BAR_HEIGHT = 300
DOODLE = "#EBD9BC"
DOODLE_FILL = "#F0E0C6"


def top_bar():
    """Taller than it shows, so that it also fills the inset above the content on a long screen."""
    waves = "".join("q-12.5 13 -25 0" for _ in range(32))
    bubbles = ((170, 250, 13), (198, 214, 7), (556, 206, 10), (580, 252, 6))
    shape = f"M-25 -5H775V{BAR_HEIGHT - 20}{waves}Z"
    return svg(
        750, BAR_HEIGHT,
        at(0, 5, path(shape, INK, opacity=0.16, filter=blur(3))),
        path(shape, linear(lighten(BAR, 0.5), lighten(BAR, 0.3), BAR), line=2.5),
        [circle(x, y, r, WHITE, opacity=0.3) for x, y, r in bubbles],
    )


def shell(x, y):
    ribs = [stroke(f"M0 16L{dx} {dy}", DOODLE, 2.5) for dx, dy in ((-12, -8), (0, -13), (12, -8))]
    return at(x, y, stroke("M0 18L-22 -4Q-16 -20 0 -20Q16 -20 22 -4Z", DOODLE), ribs, rotate=-14)


def paw(x, y):
    toes = [ellipse(dx, dy, 5, 6.5, DOODLE_FILL) for dx, dy in ((-15, -6), (-6, -15), (6, -15), (15, -6))]
    return at(x, y, ellipse(0, 5, 12, 10, DOODLE_FILL), toes, rotate=18)


def fish(x, y):
    return at(x, y, stroke("M-22 0Q-4 -19 24 9V-9Q-4 19 -22 0Z", DOODLE), circle(-11, -1, 2, DOODLE), rotate=-10)


def wallpaper():
    doodles = pattern(
        250, 250, shell(45, 45), paw(175, 60), fish(105, 140),
        star(215, 180, 14, "none", stroke=DOODLE, stroke_width=3),
        stroke("M20 215q10 -12 20 0t20 0t20 0", DOODLE),
        circle(140, 225, 4, DOODLE_FILL), circle(20, 130, 3, DOODLE_FILL),
    )
    return svg(750, 1334, rect(0, 0, 750, 1334, linear("#FCF3E4", "#F8ECD9")), rect(0, 0, 750, 1334, doodles),
               rect(0, 420, 750, 914, linear((0, "#EEF3E6", 0), (0.4, "#E6F2EA", 1), (1, "#DDF0EE", 1))), at(-127, 800, shore(534)))


def bubble(fill, flip):
    """The tail is inside the nine-slice's fixed corner, level with the head beside it."""
    shape = "M40 3H88Q109 3 109 24V56Q109 77 88 77H40Q19 77 19 56V44L4 31L19 27V24Q19 3 40 3Z"
    body = [at(0, 3, path(shape, INK, opacity=0.12)), path(shape, fill, line=2.5)]
    border = (28, 48, 44, 30) if flip else (44, 48, 28, 30)
    return svg(112, 84, at(112 if flip else 0, 0, body, flip=flip), border=border)


def pill(fill, **attributes):
    return svg(80, 64, rect(2, 2, 76, 60, fill, r=30, **attributes), border=(34, 31, 34, 31))


def pictures():
    yield "phone_top_bar", top_bar()
    yield "phone_wallpaper", wallpaper()
    yield "phone_bubble_left", bubble(WHITE, flip=False)
    yield "phone_bubble_right", bubble("#C4EDD9", flip=True)
    yield "phone_card", card(WHITE, EDGE)
    yield "phone_option", card(linear(WHITE, "#EAF8F1"), darken(MINT, 0.25), r=30, width=2.5)
    yield "phone_inset", svg(48, 48, rect(0, 0, 48, 48, "#FAF1E3", r=16), border=18)
    yield "phone_pill", pill(WHITE, stroke=EDGE, stroke_width=2)
    yield "phone_meter", svg(32, 16, rect(0, 0, 32, 16, WHITE, r=8), border=(8, 7, 8, 7))
    yield "phone_sheet", svg(
        120, 100, rect(2, 10, 116, 130, INK, r=34, opacity=0.16, filter=blur(4)),
        rect(-1, 12, 122, 130, PAPER, r=34, line=2.5), border=(44, 50, 44, 10),
    )
