"""Cards, speech bubbles, switches and headlines of the battle screens."""

from art import *
from art.talents import talent_badge
from art.works import TALENT_COLOURS, smiling_star

TALENT_ICONS = {5: "zdxt_frame_06", 6: "zdxt_frame_05", 7: "zdxt_frame_04", 8: "zdxt_frame_03"}


def card(talent):
    """The talent and the score lie top right, which is the side that shows when cards overlap in the hand."""
    colour = TALENT_COLOURS[talent]
    window = rect(13, 12, 150, 150, radial(WHITE, lighten(colour, 0.6), radius=0.75), r=13)
    beams = [at(88, 96, path("M0 0L-14 -130H14Z", WHITE, opacity=0.45), rotate=30 * i) for i in range(12)]
    return svg(
        176, 216, rect(5, 9, 168, 206, INK, r=20, opacity=0.22), rect(3, 2, 170, 208, shaded(colour), r=20, line=3.5),
        group(window, beams, clip_path=clip(window)), rect(9, 168, 158, 34, PAPER, r=12),
        path("M173 22Q173 2 153 2H96V42H173Z", shaded(darken(colour, 0.42)), line=3),
        at(88, 23, talent_badge(talent), scale=0.36),
    )


def slot(number):
    return svg(136, 168, rect(3, 3, 130, 162, PAPER, r=16, fill_opacity=0.8, stroke=WHITE, stroke_width=3.5,
                              stroke_dasharray="9 9"),
               circle(68, 84, 30, WHITE), text(68, 98, str(number), 40, "#8C7662", bold=True))


def bookcase():
    return svg(120, 120, rect(2, 2, 116, 116, shaded(WOOD), r=20, line=3),
               rect(11, 11, 98, 98, "#F6E2C0", r=12, line=2),
               rect(12, 12, 96, 22, linear((0, INK, 0.2), (1, INK, 0)), r=11), border=40)


def auto_switch(is_on):
    colour = MINT if is_on else "#FFF1DC"
    arrows = path("M-19 -13L-1 0L-19 13ZM3 -13L21 0L3 13Z", WHITE if is_on else MUTED, line=2.5)
    return svg(124, 124, is_on and glow(62, 62, 62, BUTTER, 1), circle(62, 66, 52, darken(colour), line=3.2),
               circle(62, 60, 50, shaded(colour), line=3.2), at(64, 42, arrows),
               text(62, 87, "自动中" if is_on else "自动", 24, INK, bold=True))


def laurel(colour):
    leaf = path("M0 0Q8 -22 30 -20Q24 2 0 0Z", shaded(colour), line=2.5)
    leaves = [at(x, y, leaf, at(0, 0, leaf, rotate=-84), rotate=angle)
              for x, y, angle in ((-58, -62, -14), (-56, -34, -32), (-44, -10, -56), (-24, 6, -78))]
    return [stroke("M0 14Q-62 0 -58 -62", INK, 3), leaves]


def headline(words, colour, crest):
    """Large lettering on a curved banner, under a crest."""
    tail = [path("M96 168L14 184L46 214L26 252L122 230Z", darken(colour, 0.18), line=4),
            path("M82 214L122 230L118 200Z", darken(colour, 0.45), line=3)]
    letters = [
        at(310 + (i - 1.5) * 92, 186 + abs(i - 1.5) ** 2 * 4.5,
           text(0, 3, letter, 78, darken(colour, 0.4), True, outline=darken(colour, 0.4), outline_width=10),
           text(0, 0, letter, 78, WHITE, True), rotate=(i - 1.5) * 4)
        for i, letter in enumerate(words)
    ]
    return svg(620, 260, crest, tail, at(620, 0, tail, flip=True),
               path("M70 128Q310 82 550 128L538 226Q310 184 82 226Z", shaded(colour), line=4),
               stroke("M86 137Q310 95 534 137M94 213Q310 175 526 213", WHITE, 2.5, opacity=0.5), letters, scale=1.5)


def victory_crest():
    return [at(178, 112, star(0, 0, 44, shaded(BUTTER), line=4), rotate=-18),
            at(442, 112, star(0, 0, 44, shaded(BUTTER), line=4), rotate=18), at(310, 66, smiling_star(), scale=2.2),
            sparkle(104, 84, 16, BUTTER), sparkle(520, 78, 13, BUTTER), sparkle(228, 38, 11), sparkle(396, 30, 14)]


def gift_crest():
    branch = at(262, 108, laurel(LEAF))
    bow = path("M0 0Q-46 -46 -46 -12Q-44 6 0 0Z", shaded(ROSE), line=4)
    return [branch, at(620, 0, branch, flip=True), rect(262, 66, 96, 60, shaded(PAPER), line=4),
            rect(254, 48, 112, 26, PAPER, r=7, line=4), rect(299, 48, 22, 76, ROSE, line=3),
            at(310, 44, bow), at(310, 44, bow, flip=True), circle(310, 42, 9, ROSE, line=4),
            sparkle(128, 88, 16, BUTTER), sparkle(496, 80, 14, BUTTER)]


def rain_crest():
    cloud = "M226 122Q190 116 198 84Q206 60 238 64Q244 14 300 14Q346 12 362 52Q420 42 424 90Q424 118 392 122Z"
    return [path(cloud, linear(WHITE, "#D9E3F2"), line=4), stroke("M272 66Q282 76 292 66M328 66Q338 76 348 66", INK, 4),
            stroke("M301 88Q310 81 319 88", INK, 4), ellipse(262, 84, 12, 7, ROSE, opacity=0.4),
            ellipse(358, 84, 12, 7, ROSE, opacity=0.4),
            [path(f"M{x} {y}q-15 24 0 26t0 -26Z", SKY, line=2.5) for x, y in ((160, 66), (462, 62))]]


def pictures():
    for talent, name in TALENT_ICONS.items():
        yield name, svg(64, 64, at(32, 32, talent_badge(talent), scale=0.52))
        yield f"zdxt_frame_13-{talent - 5}", card(talent)
    for number in range(1, 6):
        yield f"slot_{number}", slot(number)
    yield "bookcase", bookcase()
    yield "zdxt_frame_08", auto_switch(False)
    yield "zdxt_frame_08-1", auto_switch(True)
    yield "speech", svg(112, 112, rect(4, 9, 104, 102, INK, r=30, opacity=0.2),
                        rect(2, 2, 108, 104, WHITE, r=30, line=3.5), border=36)
    # The pointer's open top lies over the bubble's outline, so that the two read as one shape.
    yield "speech_pointer", svg(56, 48, path("M6 0H46V6Q44 28 52 44Q20 36 6 6Z", WHITE),
                                stroke("M46 6Q44 28 52 44Q20 36 6 6", INK, 3.5))
    yield "first_clear", svg(72, 36, rect(2, 2, 68, 32, shaded(ROSE), r=14, line=2.5),
                             text(36, 27, "首通", 24, WHITE, True))
    yield "zdxt_img_06", headline("战斗胜利", ROSE, victory_crest())
    yield "hdwz", headline("恭喜获得", "#FFA94D", gift_crest())
    yield "defeat", headline("还差一点", "#8DA5D9", rain_crest())
