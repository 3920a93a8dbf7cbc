"""The pictures people show in the app. The whole town uses the cat as its head, and photographs the same view."""

from art import *

FUR = "#FFB765"
STRIPE = "#EE9140"


def cat_face():
    """Drawn around the middle of the face, about 84 wide."""
    ear = [path("M12 -27L35 -44Q42 -28 38 -10Z", FUR, line=2.5), path("M22 -26L33 -35Q36 -27 35 -19Z", "#FF9FB0")]
    half = [
        ellipse(16, 0, 4.6, 6, INK), circle(17.5, -2.4, 1.8, WHITE), ellipse(27, 11, 6.5, 4, ROSE, opacity=0.45),
        stroke("M35 5L48 2M35 12L47 14", INK, 1.6), stroke("M0 9Q1 16 8 13", INK, 2), stroke("M11 -29L9 -20", STRIPE, 4.5),
    ]
    return [
        ear, at(0, 0, ear, flip=True), ellipse(0, 0, 42, 33, shaded(FUR), line=2.5), ellipse(0, 15, 17, 13, PAPER),
        stroke("M0 -30V-17", STRIPE, 4.5), half, at(0, 0, half, flip=True), path("M-3.5 6H3.5L0 10Z", ROSE, line=1.2),
    ]


def head(backdrop, *parts):
    frame = dict(x=2, y=2, width=100, height=100, r=26)
    inside = group(rect(0, 0, 104, 104, backdrop), parts, clip_path=clip(rect(fill=WHITE, **frame)))
    return svg(104, 104, inside, rect(line=2.5, **frame), scale=2)


def cat_head():
    return head(
        linear("#D5EDFA", SKY), ellipse(52, 108, 34, 30, FUR, line=2.5), stroke("M28 86Q52 100 76 86", ROSE, 7),
        at(52, 55, cat_face(), scale=0.92), circle(52, 94, 5.5, BUTTER, line=1.8),
    )


def cloud(x, y, scale):
    shape = "M-60 14Q-78 12 -72 -4Q-66 -16 -48 -13Q-42 -40 -12 -36Q8 -52 30 -28Q58 -32 60 -10Q80 -6 74 8Q70 14 58 14Z"
    return at(x, y, path(shape, linear(WHITE, "#FFEFE6"), opacity=0.92), scale=scale)


def gull(x, y, scale):
    return at(x, y, stroke("M-16 0Q-7 -10 0 2Q7 -10 16 0", INK, 2.4), scale=scale, rotate=-8)


def lighthouse():
    """Drawn upward from the middle of its foot."""
    tower = "M-27 0L-17 -118H17L27 0Z"
    bands = group([rect(-30, y, 60, 22, ROSE) for y in (-46, -94)], rect(8, -120, 30, 120, INK, opacity=0.1),
                  clip_path=clip(path(tower, WHITE)))
    return [
        glow(0, -136, 60, "#FFF3B8"), path(tower, PAPER), bands, path(tower, line=2.5),
        rect(-13, -148, 26, 26, BUTTER, r=3, line=2.5), rect(-24, -125, 48, 8, PAPER, r=3, line=2.5),
        path("M-19 -147Q0 -176 19 -147Z", ROSE, line=2.5), path("M-7 0V-13A7 7 0 0 1 7 -13V0Z", WOOD, line=2),
        circle(0, -59, 4.5, SKY, line=2),
    ]


def boat(x, y, scale):
    return at(x, y, path("M2 -6V-52L30 -6Z", WHITE, line=2), path("M-3 -6V-40L-22 -6Z", BUTTER, line=2),
              path("M-28 -2H32L22 10H-19Z", ROSE, line=2), scale=scale)


def house(x, y, roof, scale=1):
    return at(x, y, rect(-22, -30, 44, 34, PAPER, line=2), path("M-28 -28L-16 -50H16L28 -28Z", roof, line=2),
              rect(-14, -21, 11, 11, BUTTER, r=2, line=1.5), rect(4, -19, 11, 23, WOOD, r=2, line=1.5), scale=scale)


def sitting_cat(x, y, scale):
    tail = "M22 -8Q62 -4 54 -44"
    return at(x, y, shadow(6, 0, 48, 9), stroke(tail, INK, 16), stroke(tail, FUR, 11),
              path("M-30 0Q-38 -58 0 -60Q38 -58 30 0Z", shaded(FUR), line=2.5), ellipse(0, -22, 14, 19, PAPER),
              [ellipse(dx, -2, 11, 7, PAPER, line=2.5) for dx in (-12, 12)], at(0, -76, cat_face(), scale=0.9), scale=scale)


def bay(width, height, sky):
    """The sea, the sun and the lighthouse on its headland, which stands at the right edge."""
    horizon = height * 0.6
    ripples = [
        stroke(f"M{(i * 137) % width} {horizon + 14 + (i * 29) % (height * 0.3):.0f}q9 -6 18 0t18 0", WHITE, 2.5, opacity=0.6)
        for i in range(16)
    ]
    headland = [
        path("M-190 52Q-168 8 -120 4H90V58Z", shaded("#D9B596"), line=2.5),
        path("M-152 14Q-120 -22 -40 -20Q40 -30 90 -16V20Q50 32 10 20Q-30 32 -70 18Q-110 28 -152 14Z", shaded(LEAF), line=2.5),
        house(-92, 2, SKY, 0.8), at(-14, -4, lighthouse(), scale=height / 380), house(48, 6, PEACH, 0.7),
        stroke("M-200 56q20 10 40 2t44 2t48 0t50 2t52 0t60 0", WHITE, 6, opacity=0.85),
    ]
    return [
        rect(0, 0, width, horizon + 1, linear(*sky)), glow(width * 0.36, horizon - 16, 150, "#FFF6C8"),
        circle(width * 0.36, horizon - 12, 38, "#FFF3C0"), cloud(width * 0.14, height * 0.24, 0.8), cloud(width * 0.58, height * 0.17, 0.55),
        rect(0, horizon, width, height, linear("#A5DCE8", SEA, SEA)), ripples,
        [ellipse(width * 0.36, horizon + 8 + i * 12, 46 - i * 9, 2.6, "#FFF6C8", opacity=0.85) for i in range(4)],
        boat(width * 0.24, horizon + 14, 0.62), gull(width * 0.42, height * 0.27, 1), gull(width * 0.5, height * 0.35, 0.7),
        at(width - 86, horizon, headland),
    ]


def beach(width, height):
    shore = f"M-5 {height - 76}Q{width * 0.25} {height - 84} {width * 0.45} {height - 44}T{width + 5} {height - 24}"
    return [
        stroke(shore, WHITE, 18, opacity=0.8), path(f"{shore}V{height + 5}H-5Z", shaded(SAND)),
        star(width * 0.34, height - 24, 11, PEACH, line=2), sitting_cat(width * 0.14, height - 18, 0.62),
    ]


def post_photo():
    width, height = 480, 300
    frame = dict(x=2, y=2, width=width - 4, height=height - 4, r=18)
    view = group(bay(width, height, ("#9FD3F2", "#DDF1FA", "#FFF1DC")), beach(width, height),
                 clip_path=clip(rect(fill=WHITE, **frame)))
    return svg(width, height, view, rect(line=2.5, **frame))


def feed_cover():
    width, height = 750, 360
    return svg(width, height, bay(width, height, ("#C9B6EA", "#FFC2CE", "#FFE2B0")), beach(width, height))


def empty_list():
    return svg(
        260, 220, circle(130, 115, 100, WHITE, opacity=0.7), sitting_cat(112, 196, 1.25),
        path("M196 14H234Q252 14 252 32T234 50H214L196 62L200 50H196Q178 50 178 32T196 14Z", WHITE, line=2.5),
        [circle(x, 32, 3.5, MUTED) for x in (201, 215, 229)],
    )


def pictures():
    yield "phone_head_cat", cat_head()
    yield "phone_post_photo", post_photo()
    yield "phone_feed_cover", feed_cover()
    yield "phone_empty", empty_list()
