"""The five things that the heroine fights. Each is drawn on a square of 500, standing near its bottom."""

from art import *
from art.cast import figure

LINE = 5
BLUSH = "#FF9DB0"


def limb(d, colour, width=20):
    return [stroke(d, INK, width + 2 * LINE - 1), stroke(d, colour, width)]


def glove(x, y, rotate=0):
    return at(x, y, circle(-17, -8, 10, WHITE, line=4), circle(0, 0, 21, shaded(PAPER), line=4),
              stroke("M2 -19V-9M11 -16L8 -7", INK, 3), rotate=rotate)


def shoe(x, y, colour, flip=False, rotate=0):
    return at(x, y, path("M-18 10Q-22 -16 2 -16Q12 -16 18 -9Q44 -8 42 10Z", shaded(colour), line=4), flip=flip,
              rotate=rotate)


def eye(x, y, radius, look=(0, 0), lid=None, lid_slope=0):
    """A round eye, half shut by a lid of the given colour."""
    px, py = look[0] * radius * 0.3, look[1] * radius * 0.3
    ball = ellipse(0, 0, radius, radius * 1.12, WHITE)
    top = -radius * 0.28
    eyelid = lid and at(0, 0, rect(-60, top - 80, 120, 80, lid, line=LINE), rotate=lid_slope)
    inside = group(ball, ellipse(px, py, radius * 0.56, radius * 0.68, INK),
                   circle(px - radius * 0.2, py - radius * 0.12, radius * 0.18, WHITE), eyelid, clip_path=clip(ball))
    return at(x, y, inside, ellipse(0, 0, radius, radius * 1.12, line=4))


def cheeks(x, y, apart, colour=BLUSH):
    return [ellipse(x + side * apart, y, 22, 12, colour, opacity=0.6) for side in (-1, 1)]


def shout(x, y, scale=1):
    outline = "M-44 -10Q0 -34 44 -10Q46 44 0 46T-44 -10Z"
    return at(x, y, group(path(outline, "#8E3B46"), ellipse(0, 44, 30, 24, ROSE), rect(-34, -34, 68, 28, WHITE, r=6),
                          clip_path=clip(path(outline))), path(outline, line=LINE), scale=scale)


def vein(x, y):
    return at(x, y, [at(0, 0, stroke("M6 -22Q6 -6 22 -6", "#F0524F", 6), rotate=15 + 90 * i) for i in range(4)])


def paper_ball(x, y, scale):
    return at(x, y, path("M-30 -8L-16 -28L8 -30L29 -14L31 10L14 28L-14 27L-31 12Z", shaded(PAPER), line=4),
              stroke("M-16 -26L-6 -6L-28 10M-6 -6L14 -2L27 -13M14 -2L8 16L-12 25", MUTED, 3), scale=scale)


def blank():
    sheet = "M118 62Q220 44 326 54L392 122Q376 250 396 398Q250 420 108 402Q132 240 118 62Z"
    squares = [stroke(f"M100 {y}H410", "#BFE3D3", 2.5) for y in range(92, 410, 38)]
    squares += [stroke(f"M{x} 40V420", "#BFE3D3", 2.5) for x in range(146, 400, 38)]
    return [
        limb("M200 400L192 452", PAPER, 14), limb("M300 400L310 452", PAPER, 14),
        shoe(190, 460, MINT, flip=True), shoe(312, 460, MINT, rotate=-14),
        limb("M128 250Q54 280 112 334", PAPER, 14), limb("M380 260Q440 270 444 214", PAPER, 14),
        path(sheet, linear(WHITE, "#F6EEE4")), group(squares, clip_path=clip(path(sheet)), opacity=0.7),
        path(sheet, line=LINE), path("M326 54Q338 96 324 126Q356 112 392 122Z", shaded(CREAM), line=LINE),
        eye(198, 206, 35, (-0.4, 0.9), "#F3E8DC", 6), eye(308, 206, 35, (-0.4, 0.9), "#F3E8DC", -3),
        stroke("M164 152L228 166M280 148Q308 126 340 148", INK, 9), cheeks(253, 264, 84),
        stroke("M222 296Q252 274 288 290", INK, 6), glove(120, 338, 100),
        at(446, 190, rect(-11, -100, 22, 140, BUTTER, line=4), path("M-11 -100L0 -130L11 -100Z", SAND, line=4),
           path("M-4 -119L0 -130L4 -119Z", INK, line=3), rect(-11, 40, 22, 22, ROSE, r=5, line=4), rotate=8),
        glove(445, 200), paper_ball(74, 446, 1), paper_ball(426, 452, 0.8),
    ]


def quilt():
    body = ("M250 96Q372 96 392 240Q402 320 448 400Q470 462 404 458Q370 480 326 462Q286 484 246 464Q200 484 166 460"
            "Q124 478 92 456Q30 458 54 398Q100 320 110 240Q128 96 250 96Z")
    colours = ("#FFC9D6", "#FFE9B8", "#C9E6F7", "#CDEBDD")
    patches = at(250, 300, [
        [rect(i * 76, j * 76, 76, 76, colours[(i + 2 * j) % 4]),
         rect(i * 76 + 7, j * 76 + 7, 62, 62, r=8, stroke=WHITE, stroke_width=3, stroke_dasharray="7 8")]
        for i in range(-4, 4) for j in range(-4, 4)], rotate=38)
    fold = rect(0, 90, 500, 400, linear((0.5, LILAC, 0), (1, "#8A6FC0", 0.45)))
    return [
        limb("M130 270Q62 270 52 204", "#FFC9D6", 50), limb("M372 270Q440 270 450 204", "#C9E6F7", 50),
        group(patches, fold, clip_path=clip(path(body))), path(body, line=LINE),
        ellipse(250, 232, 108, 82, shaded("#FFF3E2"), line=LINE),
        stroke("M182 222Q202 242 224 222M276 222Q298 242 318 222M184 226L176 234M316 226L324 234", INK, 6),
        cheeks(250, 256, 70), ellipse(250, 272, 17, 21, "#8E3B46", line=4), ellipse(250, 282, 10, 8, ROSE),
        circle(292, 278, 22, "#D6F0FF", opacity=0.8, stroke=SEA, stroke_width=3),
        stroke("M281 273Q284 265 292 265", WHITE, 4),
        path("M170 124Q190 26 290 30Q368 34 384 110Q346 78 322 84L334 124Z", shaded("#7F8BD6"), line=LINE),
        star(240, 76, 14, BUTTER), star(296, 58, 9, BUTTER), circle(386, 118, 20, shaded(PAPER), line=4),
        path("M156 134Q156 108 186 108Q250 94 318 108Q346 110 344 136Q342 152 318 146Q250 132 184 146Q158 152 156 134Z",
             shaded(PAPER), line=LINE),
        at(250, 396, path("M-92 -42Q0 -58 92 -42Q78 0 92 42Q0 58 -92 42Q-78 0 -92 -42Z", shaded(WHITE), line=LINE),
           text(0, 14, "五分钟", 40, "#8A6FC0", bold=True), rotate=-6),
        text(440, 130, "Z", 56, PAPER, True, outline=INK), text(470, 76, "z", 44, PAPER, True, outline=INK),
    ]


def critic():
    gold = "#FFC84F"
    megaphone = [
        rect(-6, 10, 18, 44, WOOD, r=6, line=4), path("M24 -16L-72 -54V54L24 16Z", shaded("#F7786F"), line=LINE),
        path("M-16 -32L-38 -41V41L-16 32Z", PAPER, line=3), ellipse(-72, 0, 17, 54, "#8E3B46", line=LINE),
        rect(20, -17, 18, 34, PAPER, r=6, line=4),
    ]
    return [
        star(268, 272, 208, INK, inner=0.54, stroke=INK, stroke_width=34),
        star(268, 272, 208, shaded(gold), inner=0.54, stroke=shaded(gold), stroke_width=24),
        stroke("M356 214L440 210", WHITE, 9, opacity=0.6),
        at(282, 92, rect(-44, -78, 88, 78, shaded("#6A5A8C"), r=9, line=LINE), rect(-44, -26, 88, 18, ROSE, line=3),
           ellipse(0, 0, 72, 13, "#6A5A8C", line=LINE), rotate=12),
        eye(220, 232, 29, (-0.5, 0.5), gold, 20), eye(318, 230, 33, (-0.5, 0.5)),
        circle(318, 230, 45, "#D6F0FF", fill_opacity=0.3, line=6), stroke("M360 246Q388 300 362 350", INK, 3),
        stroke("M186 182L250 208M288 178L346 160", INK, 10), shout(266, 316, 0.85),
        path("M266 284Q236 262 216 288Q204 296 192 282Q196 316 232 306Q256 300 266 290Q276 300 300 306Q336 316 340 282"
             "Q328 296 316 288Q296 262 266 284Z", INK),
        at(122, 322, megaphone, rotate=-12), glove(134, 366, -20), vein(420, 140),
        at(268, 452, rect(-118, -26, 236, 52, shaded(PAPER), r=26, line=4),
           [star(i * 42, 1, 17, gold if i == -2 else "#E6DCCE", line=2.5) for i in range(-2, 3)], scale=0.72),
    ]


def deadline():
    red = "#F46B62"
    bell = [path("M-58 16Q-58 -46 0 -46T58 16Z", shaded(BUTTER), line=LINE), circle(0, -54, 10, BUTTER, line=4),
            stroke("M-36 -6Q-32 -26 -14 -31", WHITE, 6)]
    ticks = [at(250, 262, stroke("M0 -118V-106", MUTED, 6), rotate=30 * i) for i in range(12)]
    calendar = [
        rect(-48, -56, 96, 108, WHITE, r=9), path("M-48 -24V-47Q-48 -56 -39 -56H39Q48 -56 48 -47V-24Z", red),
        rect(-48, -56, 96, 108, r=9, line=4), stroke("M-24 -64V-46M24 -64V-46", INK, 6),
        text(0, 28, "今天", 38, ALARM, bold=True),
    ]
    return [
        limb("M196 400L176 452", red, 15), limb("M310 396Q366 400 356 434", red, 15),
        shoe(174, 460, "#6A5A8C", flip=True), shoe(358, 440, "#6A5A8C", rotate=-24),
        limb("M110 290Q50 290 46 236", red, 15), limb("M392 300Q436 330 442 290", red, 15),
        stroke("M250 110V66", INK, 8), rect(226, 50, 48, 22, WOOD, r=9, line=4),
        at(142, 124, bell, rotate=-38), at(358, 124, bell, rotate=38),
        stroke("M58 100Q66 58 104 42M34 84Q46 40 84 20M442 100Q434 58 396 42M466 84Q454 40 416 20", BUTTER, 7),
        circle(250, 262, 158, shaded(red), line=LINE), circle(250, 262, 128, linear(WHITE, CREAM), line=4), ticks,
        stroke("M122 214Q140 162 190 134", WHITE, 7, opacity=0.6),
        eye(200, 226, 29, (0.2, 0.6), CREAM, 22), eye(300, 226, 29, (-0.2, 0.6), CREAM, -22),
        stroke("M166 178L232 206M334 178L268 206", INK, 10), cheeks(250, 282, 84), shout(250, 322, 0.85),
        path("M250 270L196 284L202 270L184 272ZM250 270L322 292L314 278L334 280Z", INK, line=6),
        circle(250, 270, 11, red, line=4), glove(46, 224, -10), at(440, 236, calendar, rotate=9), glove(440, 296, 10),
        path("M92 344Q74 374 90 380T92 344Z", SKY, line=3),
    ]


def inked(*parts):
    """The parts in shades of violet ink, by how light they are."""
    grey = tag("feColorMatrix", type="saturate", values=0)
    shades = {"R": ".1 .17 .36 .55 .84", "G": ".08 .14 .33 .51 .81", "B": ".24 .36 .64 .82 1"}
    ramps = [tag(f"feFunc{channel}", type="table", tableValues=steps) for channel, steps in shades.items()]
    return group(parts, filter=define("filter", grey, tag("feComponentTransfer", ramps),
                                      color_interpolation_filters="sRGB"))


def doubt():
    """The heroine herself, rising from spilt ink with the book that was mocked."""
    ink, deep, pale = "#6A63AC", "#3F3A7A", "#CFC8FF"
    edge = {"stroke": "#2B2655", "stroke_width": 4}
    puddle = ("M150 430Q146 392 166 372Q176 404 204 408Q226 384 246 410Q290 416 300 392Q322 408 338 366Q360 396 352 430"
              "Q438 432 432 454Q420 480 330 470Q250 490 170 470Q90 478 72 456Q60 432 150 430Z")
    drops = ((104, 380, 1), (396, 372, 1.2), (74, 310, 0.7), (420, 300, 0.6))
    return [
        glow(250, 250, 250, pale, 0.8),
        group(inked(figure("heroine", 250, 580, 545, "sad", "hold", weight=200, shadow=False)),
              clip_path=clip(rect(0, 0, 500, 460))),
        path(puddle, linear(ink, deep), **edge), stroke("M112 450q30 -8 56 -6M330 448q30 0 56 6", pale, 4, opacity=0.5),
        at(250, 350, rect(-40, -46, 80, 96, shaded("#8C84C9"), r=8, **edge),
           stroke("M6 -44L-8 -16L10 2L-6 24L2 48", "#FFF3C4", 4), rotate=-7),
        ellipse(210, 358, 16, 18, "#BDB6EE", **edge), ellipse(291, 348, 16, 18, "#BDB6EE", **edge),
        [at(x, y, path("M0 -20Q-22 14 0 16T0 -20Z", ink, **edge), scale=size) for x, y, size in drops],
        [sparkle(x, y, r, pale) for x, y, r in ((200, 444, 9), (300, 440, 11), (340, 120, 8))],
        text(432, 170, "?", 76, pale, True, outline=deep),
    ]


# By name: the drawing, and the colour behind its icon.
ENEMIES = {"blank": (blank, MINT), "quilt": (quilt, LILAC), "critic": (critic, SKY), "deadline": (deadline, BUTTER),
           "shadow": (doubt, "#8C84C9")}


def icon(drawing, colour):
    frame = rect(5, 5, 210, 210, radial(lighten(colour, 0.7), colour, radius=0.7), r=36)
    return svg(220, 220, group(frame, at(-12, -2, drawing, scale=0.49), clip_path=clip(frame)),
               rect(5, 5, 210, 210, r=36, line=4))


def pictures():
    for name, (draw, colour) in ENEMIES.items():
        yield f"npc_{name}", svg(500, 500, shadow(250, 470, 200, 26, 0.35), draw())
        yield f"npc_{name}_icon", icon(draw(), colour)
