"""The shared interface kit: panels, buttons, tabs, bars and marks. docs/content.md lists them."""

from art import *
from art.cast import cat
from art.icons import ICONS, outlined
from art.shore import shore

EDGE = "#E3CDAE"
DEEP_MINT = "#54B896"
DEEP_SKY = "#62ADDF"
BUTTON_COLOURS = {"rose": ROSE, "mint": DEEP_MINT, "sky": DEEP_SKY, "butter": BUTTER, "plain": "#FFF1DC",
                  "grey": "#CDB9A0"}
ROUND_BUTTONS = {
    "close": (ROSE, "M-11 -11L11 11M11 -11L-11 11"),
    "back": (ROSE, "M-2 -14L-16 0L-2 14M-15 0H16"),
    "help": (DEEP_SKY, "M-9 -8C-9 -20 10 -20 10 -9C10 -2 0 -3 0 5M0 16V16.1"),
    "plus": (DEEP_MINT, "M-14 0H14M0 -14V14"),
    "minus": (DEEP_MINT, "M-14 0H14"),
    "refresh": (DEEP_SKY, "M13 7A15 15 0 1 1 11 -10M15 -16V-6H5"),
}


def sprig(x, y, rotate):
    leaf = path("M0 0Q9 -11 22 -4Q13 7 0 0Z", "#BFE3CF")
    return at(x, y, at(4, 0, leaf), at(0, 4, leaf, rotate=104), circle(0, 0, 5, "#FFC2CF"), circle(0, 0, 2, PAPER),
              rotate=rotate)


def panels():
    yield "panel", svg(200, 200,
                       rect(8, 14, 184, 178, INK, 36, opacity=0.3, filter=blur(3)),
                       rect(6, 4, 188, 184, "#F3D9B5", 36, line=4), rect(10, 8, 180, 171, PAPER, 32),
                       rect(20, 18, 160, 151, r=24, stroke="#F1DFC4", stroke_width=2.5),
                       sprig(32, 157, -96), sprig(168, 157, 174), border=(64, 64, 64, 72))
    tints = {"card": WHITE, "card_rose": "#FFE9EE", "card_mint": "#E4F6EE", "card_butter": "#FFF2CF",
             "card_sky": "#E5F3FC"}
    for name, colour in tints.items():
        edge = EDGE if colour == WHITE else darken(colour, 0.17)
        yield name, svg(96, 96, rect(2, 7, 92, 88, INK, 23, opacity=0.13),
                        rect(2, 2, 92, 88, colour, 22, stroke=edge, stroke_width=3), border=32)
    yield "well", svg(80, 80, rect(0, 0, 80, 80, "#E9D7BC", 22), rect(0, 4, 80, 76, "#F7EAD5", 22), border=28)
    yield "pill", svg(72, 52, rect(1.5, 1.5, 69, 49, PAPER, 24.5, line=3), border=(26, 25, 26, 25))
    yield "pill_dark", svg(64, 44, rect(0, 0, 64, 44, INK, 22, opacity=0.78), border=(22, 21, 22, 21))
    yield "pill_white", svg(52, 32, rect(0, 0, 52, 32, WHITE, 16), border=(16, 15, 16, 15))
    yield "rounded", svg(56, 56, rect(0, 0, 56, 56, WHITE, 20), border=22)
    yield "input", svg(72, 72, rect(1.5, 1.5, 69, 69, "#F3E7D6", 18), rect(2, 7, 68, 63, WHITE, 17),
                       rect(1.5, 1.5, 69, 69, r=18, stroke=MUTED, stroke_width=3), border=24)
    yield "header", svg(64, 130, rect(0, 0, 64, 130, linear((0.85, INK, 0.25), (1, INK, 0))),
                        rect(0, 0, 64, 116, PAPER), rect(0, 103, 64, 12, "#FFD3DC"), rect(0, 114, 64, 3.5, INK),
                        border=(8, 8, 8, 32))
    yield "footer", svg(128, 96, rect(2, 3, 124, 130, PAPER, 40, line=3.5),
                        rect(11, 12, 106, 130, r=32, stroke="#F1DFC4", stroke_width=2.5), border=(48, 48, 48, 8))
    yield "tray", svg(128, 116, rect(6, 12, 116, 100, INK, 36, opacity=0.35, filter=blur(2)),
                      rect(3, 3, 122, 104, "#F3D9B5", 36, line=3.2), rect(5, 5, 118, 93, PAPER, 34),
                      border=(44, 44, 44, 52))
    yield "bubble", svg(120, 96, path("M26 2H94A24 24 0 0 1 118 26V54A24 24 0 0 1 94 78H48L28 93L31 78H26"
                                      "A24 24 0 0 1 2 54V26A24 24 0 0 1 26 2Z", WHITE, line=3), border=(52, 28, 28, 44))
    yield "divider", svg(480, 8, stroke("M4 4H476", EDGE, 3, stroke_dasharray="8 10"))


def key_cap(width, height, radius, colour):
    """A raised face over a darker lip, the shape of everything that can be pressed."""
    w, h = width - 4, height - 8
    return [
        rect(3, 8, w - 2, h, INK, radius, opacity=0.18), rect(2, 2, w, h, darken(colour, 0.2), radius),
        rect(2, 2, w, h - 7, linear(lighten(colour, 0.22), colour), radius), rect(2, 2, w, h, r=radius, line=3.2),
    ]


def sticker(size, colour):
    """A round button with a white rim and a shadow, which lift it off a busy scene."""
    middle, radius = size / 2, size / 2 - 8
    return svg(size, size + 4, circle(middle, middle + 4, radius, INK, opacity=0.45, filter=blur(2.5)),
               circle(middle, middle - 2, radius, WHITE, line=3.2),
               circle(middle, middle - 2, radius - 8, radial(WHITE, lighten(colour, 0.7), lighten(colour, 0.3))),
               circle(middle, middle - 2, radius - 8, stroke=darken(colour, 0.1), stroke_width=2))


def buttons():
    for name, colour in BUTTON_COLOURS.items():
        gleam = stroke("M13 27Q15 14 28 12", WHITE, 4, opacity=0.7)
        yield f"btn_{name}", svg(120, 84, key_cap(120, 84, 30, colour), gleam, border=(36, 32, 36, 36))
    for name, (colour, mark) in ROUND_BUTTONS.items():
        yield f"btn_{name}", svg(76, 80, key_cap(76, 80, 36, colour),
                                 at(38, 37, stroke(mark, darken(colour, 0.25), 7)), at(38, 35, stroke(mark, WHITE, 7)))
    yield "btn_round", svg(120, 124, key_cap(120, 124, 58, "#FFF3E0"),
                           circle(60, 57, 47, stroke=EDGE, stroke_width=2, stroke_dasharray="5 7"))
    for name, colour in {"rose": ROSE, "mint": MINT, "sky": SKY, "butter": BUTTER, "lilac": LILAC}.items():
        yield f"btn_round_{name}", sticker(140, colour)
    yield "btn_travel", sticker(176, "#FFC554")
    yield "common_frame_06", svg(96, 64, rect(2, 2, 92, 60, linear("#FF8CA9", "#F9648B"), 22, line=3),
                                 stroke("M11 22Q12 12 22 10", WHITE, 3, opacity=0.6), border=28)
    yield "common_frame_07", svg(96, 64, rect(2, 2, 92, 60, WHITE, 22, stroke=EDGE, stroke_width=3), border=28)


def bars():
    yield "bar_track", svg(64, 28, rect(1.5, 1.5, 61, 25, "#EFE0C8", 12.5, line=2.6), border=(14, 13, 14, 13))
    for name, colour in {"rose": ROSE, "mint": MINT, "sky": SKY, "butter": "#FFC554", "lilac": LILAC}.items():
        yield f"bar_{name}", svg(56, 20, rect(0, 0, 56, 20, shaded(colour), 10),
                                 stroke("M9 5.5H47", WHITE, 3, opacity=0.5), border=(10, 9, 10, 9))


def ribbon(colour):
    tail = [path("M60 26H4L20 54L4 82H72V60Z", darken(colour, 0.14), line=3.2),
            path("M44 68L72 82V68Z", darken(colour, 0.45), line=2.4)]
    return svg(360, 88, tail, at(360, 0, tail, flip=True), rect(42, 3, 276, 67, shaded(colour), 12, line=3.4),
               stroke("M54 11H306M54 62H306", WHITE, 2, opacity=0.45),
               sparkle(65, 37, 9, opacity=0.85), sparkle(295, 37, 9, opacity=0.85), border=(84, 0, 84, 0))


def marks():
    for name, colour in {"ribbon": ROSE, "ribbon_mint": DEEP_MINT, "ribbon_sky": DEEP_SKY}.items():
        yield name, ribbon(colour)
    yield "item_frame", svg(120, 120, rect(2, 2, 116, 116, radial(WHITE, "#FFEFD2", radius=0.7), 24, line=3),
                            rect(8, 8, 104, 104, r=18, stroke=WHITE, stroke_width=3), border=32)
    yield "selected", svg(120, 120, rect(4, 4, 112, 112, r=24, stroke=ROSE, stroke_width=7), border=32)
    yield "red_dot", svg(28, 28, circle(14, 14, 12, "#F5483B", stroke=WHITE, stroke_width=3))
    yield "check", svg(48, 48, circle(24, 24, 21, DEEP_MINT, line=3), stroke("M14 25L21 32L34 17", WHITE, 5.5))
    yield "check_box", svg(48, 48, circle(24, 24, 21, WHITE, stroke=MUTED, stroke_width=3))
    yield "lock", svg(56, 56, at(28, 28, ICONS["lock"](), scale=0.66))
    for name, angle in {"right": 0, "down": 90, "left": 180, "up": 270}.items():
        yield f"arrow_{name}", svg(48, 48, at(24, 24, outlined("M-6 -14L8 0L-6 14", BUTTER, 8, 3), rotate=angle))


def lights():
    """White shapes that templates tint and animate."""
    yield "white", svg(8, 8, rect(0, 0, 8, 8, WHITE), border=2)
    yield "circle", svg(128, 128, circle(64, 64, 63, WHITE))
    yield "ring", svg(128, 128, circle(64, 64, 58, stroke=WHITE, stroke_width=8))
    yield "glow", svg(128, 128, glow(64, 64, 64, WHITE, 1))
    yield "sparkle", svg(48, 48, glow(24, 24, 18, WHITE, 0.6), sparkle(24, 24, 23))
    yield "shadow", svg(128, 40, shadow(64, 20, 64, 20))
    beams = clip(path("M0 0L-32 -256H32Z", WHITE, transform=f"translate(256 256) rotate({i * 30})") for i in range(12))
    yield "rays", svg(512, 512, circle(256, 256, 256, radial((0.2, WHITE, 0.9), (1, WHITE, 0)), clip_path=beams),
                      glow(256, 256, 190, WHITE, 0.8), scale=1)


def backdrop():
    """Writing paper with seaside doodles."""
    shell = stroke("M0 13L-15 -3Q-14 -15 0 -15Q14 -15 15 -3ZM0 13V-14M0 13L-8 -12M0 13L8 -12", "#F2DABB", 2.4)
    doodles = pattern(250, 250, at(50, 50, shell, rotate=-18), star(178, 70, 12, "#FBE3C0"),
                      stroke("M100 165q9 -11 18 0t18 0t18 0", "#D5E9DF", 3.5), heart(215, 205, 9, "#FDDDD9"),
                      circle(30, 190, 4, "#F6E0C4"), circle(120, 15, 3, "#F6E0C4"), circle(110, 105, 3, "#FDDDD9"))
    return svg(750, 1334, rect(0, 0, 750, 1334, linear("#FFEBDD", "#FFF4E2", "#FDF1DC")),
               rect(0, 0, 750, 1334, doodles))


def pictures():
    for family in (panels, buttons, bars, marks, lights):
        yield from family()
    yield "backdrop", backdrop()
    yield "shore", svg(1004, 380, shore(380))
    yield "cat", svg(150, 140, cat(68, 130, 124))
    for name, draw in ICONS.items():
        yield f"icon_{name}", svg(96, 96, at(48, 48, draw()))
