"""The shop: its counter and floor, the page tabs, the gift cards and the marks on its goods."""

from art import *
from art import icons
from art.cast import cat, figure
from art.household import jar
from art.scenery import cloud, gull, moon, stars
from art.story import props

WIDTH, HEIGHT = 1000, 360
COUNTER = 292
CARD_WIDTH, CARD_HEIGHT = 670, 232


def sweets(colour):
    return at(0, 0, jar(colour, 56), scale=0.86)


def bottle(colour):
    return [path("M-5 -60H5V-44Q14 -40 14 -30V0H-14V-30Q-14 -40 -5 -44Z", shaded(colour), line=2.5),
            rect(-14, -26, 28, 15, PAPER, line=2)]


def tin(colour):
    return [rect(-21, -38, 42, 38, shaded(colour), r=4, line=2.5), circle(0, -17, 8, PAPER),
            rect(-23, -43, 46, 9, darken(colour, 0.1), r=3, line=2.5)]


def shelf(x, y, wares):
    width = len(wares) * 56 + 20
    return [
        rect(x + 4, y + 10, width - 8, 12, INK, opacity=0.1),
        [at(x + 38 + i * 56, y, ware) for i, ware in enumerate(wares)],
        rect(x, y, width, 12, shaded(WOOD), r=4, line=2.5),
    ]


def awning():
    stripes = [path(f"M{x} 60h62.5v14a31.25 18 0 0 1 -62.5 0Z", shaded(ROSE) if i % 2 else PAPER, line=3)
               for i, x in enumerate(n * 62.5 for n in range(16))]
    beam = rect(-6, -6, WIDTH + 12, 78, linear(darken(WOOD, 0.1), WOOD), line=3)
    return [rect(0, 60, WIDTH, 60, linear((0, INK, 0.35), (1, INK, 0))), stripes, beam]


def lamp(x):
    return [glow(x, 124, 110, "#FFF1B8", 0.9), stroke(f"M{x} 40V92"), circle(x, 118, 10, "#FFF6CF", line=2),
            path(f"M{x - 28} 116Q{x} 66 {x + 28} 116Z", shaded(MINT), line=2.5)]


def till():
    keys = [circle(x, y, 4, PAPER, line=1.5) for x in (-22, -8, 6, 20) for y in (-44, -32)]
    return [rect(-24, -84, 48, 26, PAPER, r=6, line=2.5), heart(0, -71, 8, ROSE),
            path("M-44 -20L-34 -58H34L44 -20Z", shaded(SKY), line=2.5), keys,
            rect(-48, -22, 96, 22, darken(SKY, 0.1), r=5, line=2.5), circle(0, -11, 4, BUTTER, line=1.5)]


def basket():
    fruit = [circle(x, y, 15, shaded(colour), line=2.5)
             for x, y, colour in ((-12, -48, "#FF8A76"), (14, -50, BUTTER), (-28, -36, BUTTER), (0, -36, "#FF8A76"),
                                  (28, -36, LEAF))]
    return [fruit, path("M-48 -34H48L38 0H-38Z", shaded(SAND), line=2.5), stroke("M-42 -22H42M-39 -11H39", WOOD, 2.5)]


def shop_front():
    wall = pattern(48, 48, rect(0, 0, 48, 48, "#FCEBD0"), rect(0, 0, 24, 48, "#F9E2C0"))
    planks = stroke("".join(f"M{x} {COUNTER + 18}V{HEIGHT}" for x in range(20, WIDTH, 80)), darken(WOOD, 0.25), 2)
    return svg(
        WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, wall),
        shelf(-10, 168, [tin(SKY), sweets(MINT), bottle(LEAF), sweets(ROSE), tin(BUTTER), bottle(LILAC)]),
        shelf(-10, 246, [sweets(BUTTER), bottle(PEACH), tin(MINT), bottle(SKY)]),
        shelf(654, 168, [bottle(ROSE), sweets(BUTTER), tin(LILAC), sweets(SKY), bottle(MINT), tin(PEACH)]),
        shelf(766, 246, [tin(ROSE), bottle(BUTTER), sweets(LILAC), tin(SKY)]),
        at(0, 14, lamp(378), lamp(622)), awning(),
        figure("popo", 500, 404, 322, "smile", "wave", shadow=False),
        rect(0, COUNTER, WIDTH, HEIGHT - COUNTER, linear(darken(WOOD, 0.15), WOOD)), planks,
        rect(-6, COUNTER, WIDTH + 12, 18, shaded("#EBC08C"), line=3),
        at(300, COUNTER, till()), at(650, COUNTER, basket()), cat(770, COUNTER + 2, 104, "sleep"),
        scale=1.5,
    )


def panelling():
    """The foot of the counter. It is the same all the way down, so that it can be stretched to any height."""
    boards = pattern(160, 8, rect(0, 0, 160, 8, "#F7E4C4"), rect(20, 0, 80, 8, "#F3DDB9"),
                     rect(19, 0, 2, 8, "#E6CBA0"), rect(99, 0, 2, 8, "#E6CBA0"))
    return svg(WIDTH, 8, rect(0, 0, WIDTH, 8, boards))


def crate(colour, word):
    fruit = [[circle(x, y, 19, shaded(colour), line=2.5), stroke(f"M{x} {y - 14}l3 -9", width=2.5)]
             for x, y in ((-32, -106), (2, -112), (34, -105), (-50, -86), (-17, -88), (17, -88), (50, -86))]
    slats = [rect(-76, y, 152, 24, shaded("#E8BC86"), r=3, line=2.5) for y in (-82, -54, -26)]
    posts = [rect(x, -84, 16, 84, shaded(WOOD), r=3, line=2.5) for x in (-78, 62)]
    label = at(0, -42, rect(-40, -19, 80, 38, PAPER, r=5, line=2.5), text(0, 9, word, 25, INK, bold=True), rotate=-4)
    return [rect(-70, -80, 140, 78, darken(WOOD, 0.35)), fruit, slats, posts, label]


def sack():
    return [path("M-44 0Q-68 -50 -42 -96H42Q68 -50 44 0Z", shaded("#F1DFC0"), line=2.5),
            path("M-38 -100Q0 -140 38 -100Z", WHITE, line=2.5), rect(-50, -106, 100, 20, "#E2C89E", r=10, line=2.5),
            circle(0, -44, 24, shaded(ROSE), line=2), text(0, -34, "米", 28, WHITE, bold=True)]


def shop_floor():
    """What stands at the foot of the counter, and shows wherever the goods leave room."""
    height, skirting = 230, 120
    tiles = pattern(120, 60, rect(0, 0, 120, 60, "#FFF6E4"), rect(0, 0, 60, 30, "#CFE8DA"),
                    rect(60, 30, 60, 30, "#CFE8DA"))
    stock = ((60, 186, props.potted_plant(flowers=BUTTER), 1), (218, 184, crate("#FF8A76", "苹果"), 1),
             (360, 192, sack(), 0.95), (500, 200, basket(), 1.25), (650, 184, crate("#FFB95C", "蜜橘"), 1),
             (796, 190, props.potted_plant(SKY, ROSE), 1), (930, 186, crate(LEAF, "青梅"), 1))
    return svg(
        WIDTH, height, rect(0, skirting, WIDTH, height - skirting, tiles),
        rect(0, skirting, WIDTH, 50, linear((0, INK, 0.18), (1, INK, 0))),
        rect(-6, skirting - 26, WIDTH + 12, 26, shaded(WOOD), line=2.5),
        [[ellipse(x, y, 72, 11, INK, opacity=0.16), at(x, y, ware, scale=scale)] for x, y, ware, scale in stock],
        scale=1.5,
    )


def page_tab(colour, icon, chosen):
    face = shaded(colour) if chosen else WHITE
    return svg(250, 84, rect(3, 9, 244, 72, INK, r=26, opacity=0.2), rect(3, 3, 244, 72, face, r=26, line=3),
               at(56, 39, icon, scale=0.6, opacity=1 if chosen else 0.55))


def gift_card(sky, sea, scenery):
    """The number of goods is written in a pale colour over the water, so the water is dark."""
    frame = dict(x=3, y=3, width=CARD_WIDTH - 6, height=CARD_HEIGHT - 12, r=30)
    waves = [path(f"M{-shift} {y}" + "q24 -14 48 0t48 0" * 8 + f"V{CARD_HEIGHT}H0Z", colour)
             for shift, y, colour in ((0, 128, lighten(sea, 0.25)), (40, 150, sea), (16, 196, darken(sea, 0.12)))]
    return svg(
        CARD_WIDTH, CARD_HEIGHT, rect(**{**frame, "y": 9}, fill=INK, opacity=0.2),
        group(rect(**frame, fill=linear(*sky)), scenery, waves, clip_path=clip(rect(**frame, fill=WHITE))),
        rect(**frame, line=3),
    )


def gift_cards():
    morning = [glow(560, 112, 150, WHITE), circle(560, 116, 50, "#FFF3C4"), at(450, 116, cloud(), scale=0.45),
               at(620, 44, gull(), scale=0.8), at(580, 30, gull(), scale=0.55)]
    evening = [glow(540, 124, 150, "#FFE9C9"), circle(540, 130, 44, "#FFD9A8"),
               at(620, 78, cloud("#FFE9F0"), scale=0.5),
               stars(420, 14, 230, 40, 6)]
    night = [stars(20, 12, 630, 100, 40), at(590, 58, moon(28))]
    yield "tj1", gift_card(("#A9DAF2", "#FFF3D6"), "#3F9CC6", morning)
    yield "tj2", gift_card(("#C5B1EC", "#FFC9B8"), "#8E72C6", evening)
    yield "tj3", gift_card(("#5A62A3", "#A58CCB"), NIGHT, night)


def badge(words, colour):
    return svg(210, 54, path("M3 3H206L188 27L206 51H3Z", shaded(colour), line=3),
               text(96, 38, words, 30, WHITE, bold=True, outline=darken(colour, 0.35), outline_width=4))


def pictures():
    yield "shop_front", shop_front()
    yield "panelling", panelling()
    yield "shop_floor", shop_floor()
    yield "cdjx", page_tab(ROSE, icons.gift(BUTTER), True)
    yield "cdjx0", page_tab(ROSE, icons.gift(BUTTER), False)
    yield "cdjx2", page_tab(ROSE, icons.shop(), True)
    yield "cdjx1", page_tab(ROSE, icons.shop(), False)
    yield from gift_cards()
    yield "badge_morning", badge("每日零花钱", "#F5A742")
    yield "badge_evening", badge("晚霞的礼物", ROSE)
    yield "badge_night", badge("活力补给", "#55B898")
    yield "discount", svg(84, 38, rect(2, 2, 80, 34, shaded("#FF6B5C"), r=13, line=2.5))
    yield "sold_out", svg(180, 120, at(90, 60, rect(-76, -32, 152, 64, PAPER, r=12, stroke=ALARM, stroke_width=4),
                                       text(0, 13, "已售罄", 38, ALARM, bold=True), rotate=-14))
