"""Icons of the foods, drawn on a square of 128."""

from art import *

FIRST_ID = 3001
LINE = 3
RED, GOLD, NORI, BROTH = "#F7686A", "#FFC65A", "#4F6B5E", "#F6CE83"


def gleam(d):
    return stroke(d, WHITE, 4, opacity=0.7)


def steam():
    return stroke("M50 26q-7 -7 0 -14M76 24q-7 -7 0 -14", MUTED, 3)


def leaf(x, y, turn, scale=1):
    return at(x, y, path("M0 0Q10 -18 30 -10Q22 8 0 0Z", shaded(LEAF), line=2.5), rotate=turn, scale=scale)


def bowl(colour, *contents):
    return [
        path("M14 58Q16 100 46 107V113H82V107Q112 100 114 58Z", shaded(colour), line=LINE),
        ellipse(64, 58, 50, 18, BROTH, line=LINE), contents,
        stroke("M34 90q7.5 -7 15 0t15 0t15 0t15 0", WHITE, 3.5),
    ]


def apple():
    return [
        path("M64 38Q88 22 104 44Q118 70 98 100Q84 118 64 109Q44 118 30 100Q10 70 24 44Q40 22 64 38Z",
             radial("#FF9A86", RED, "#E2505E", centre=(0.35, 0.3), radius=0.8), line=LINE),
        stroke("M53 43Q64 50 75 43", darken(RED, 0.4), 2.5), stroke("M64 45Q64 26 56 16", INK, 5), leaf(65, 29, -12),
        gleam("M31 64Q31 50 42 45"),
    ]


def sweet_potato():
    return [
        at(-4, -2, steam()),
        at(64, 74, path("M-30 -2Q-32 -46 0 -48Q32 -46 30 -2Z", radial("#FFE58F", "#FFB23E", radius=0.7), line=LINE),
           stroke("M-12 -30q6 -6 12 -2M6 -20q6 -2 10 2", "#F09A2E", 2.5),
           path("M-34 -14L-20 -4L-10 -16L2 -3L14 -15L22 -4L35 -14Q34 30 0 48Q-34 30 -34 -14Z", shaded("#C4688F"),
                line=LINE),
           stroke("M-18 10h10M6 18h11M-8 30h8", darken("#C4688F", 0.4), 2.5), rotate=24),
    ]


def rice_ball():
    return [
        path("M48 26Q64 6 80 26Q104 54 114 86Q120 112 92 112H36Q8 112 14 86Q24 54 48 26Z", linear(WHITE, "#F3EADC"),
             line=LINE),
        path("M44 112V80Q44 76 48 76H80Q84 76 84 80V112Z", shaded(NORI), line=LINE),
        stroke("M56 32l4 -3M74 40l3 4M26 92l3 4M100 90l-2 5", "#DCCDB6", 3), circle(50, 60, 3.5, INK),
        circle(78, 60, 3.5, INK), stroke("M59 64q5 5 10 0", INK, 2.5),
        [ellipse(x, 68, 6, 3.5, ROSE, opacity=0.45) for x in (39, 89)],
    ]


def watermelon():
    def wedge(r):
        return f"M0 -52L{r * 0.53:.0f} {r * 0.85 - 52:.0f}A{r} {r} 0 0 1 {-r * 0.53:.0f} {r * 0.85 - 52:.0f}Z"

    seeds = [path(f"M{x} {y}q-6 10 0 10t0 -10Z", INK) for x, y in ((0, -20), (-13, 0), (13, 0), (0, 12))]
    return at(64, 65, path(wedge(102), "#5FB57E"), path(wedge(92), "#EAF7D4"), path(wedge(85), shaded("#FF7480")),
              path(wedge(102), line=LINE), seeds, gleam("M-7 -29L-18 -11"), rotate=10)


def sweet_dumplings():
    balls = ((46, 52, WHITE), (80, 50, "#FFD9E2"), (63, 60, WHITE))
    petals = ((42, 44), (66, 52), (83, 42), (26, 61), (99, 60))
    return [steam(), bowl(
        SKY, [ellipse(x, y, 15, 13, linear(colour, darken(colour, 0.08)), line=2.5) for x, y, colour in balls],
        [star(x, y, 4.5, "#F5A623", points=4, inner=0.6) for x, y in petals])]


def steamed_dumplings():
    dumpling = [path("M-25 8Q-26 -22 0 -24Q26 -22 25 8Q0 18 -25 8Z", linear(WHITE, "#FFCDBA"), line=2.5),
                stroke("M-13 -19q4 5 3 11M0 -23q3 6 1 13M13 -19q0 6 -3 11", "#DDA48E", 2.2)]
    return [
        at(0, -4, steam()), path("M10 70V94Q64 130 118 94V70Z", shaded("#EBC27F"), line=LINE),
        stroke("M11 83Q64 116 117 83", darken(WOOD), 2.2), ellipse(64, 70, 54, 20, "#D9A95F", line=LINE),
        ellipse(64, 72, 45, 14, LEAF), at(64, 52, dumpling), at(41, 68, dumpling, rotate=-8),
        at(87, 68, dumpling, rotate=8),
    ]


def ice_cream():
    cone = "M38 66L64 122L90 66Z"
    waffle = "".join(f"M{x} 60l40 60M{x + 40} 60l-40 60" for x in range(8, 90, 16))
    return at(64, 64, at(
        -64, -64, path(cone, shaded("#F3C582")), stroke(waffle, "#D39A55", 2, clip_path=clip(path(cone))),
        path(cone, line=LINE), rect(78, 4, 9, 36, WOOD, r=3, line=2.5, transform="rotate(24 82 30)"),
        path("M34 54Q30 14 64 14Q98 14 94 54Q104 68 88 71Q84 82 74 72Q64 80 54 72Q44 78 40 70Q24 68 34 54Z",
             shaded("#A8DFF0"), line=LINE),
        gleam("M43 42Q44 28 56 24"), [sparkle(x, y, 5) for x, y in ((76, 36), (62, 52), (82, 56))]), rotate=8)


def milk_tea():
    cup = "M33 42H95L88 110Q87 118 79 118H49Q41 118 40 110Z"
    pearls = [circle(x, y, 5.2, "#6B4A3C") for x, y in ((50, 108), (63, 109), (76, 108), (56, 98), (70, 98), (81, 96))]
    return [
        rect(62, 4, 11, 40, MINT, r=3, line=2.5, transform="rotate(14 66 40)"),
        path(cup, linear("#FFF0DA", "#EBC08F", "#D9A06A"), line=LINE), pearls, heart(64, 70, 11, WHITE),
        rect(27, 32, 74, 14, shaded(ROSE), r=6, line=LINE), gleam("M42 55L45 86"),
    ]


def prawn(colour):
    """Curled about the origin, 100 across."""
    body = "M22 34Q-34 40 -32 -6Q-26 -38 16 -28"
    return [path("M20 -28L42 -50Q52 -38 46 -29Q54 -20 44 -8Z", shaded(RED), line=LINE), stroke(body, INK, 34),
            stroke(body, colour, 28)]


def noodles():
    strands = "M58 60Q54 40 60 24M66 62Q62 40 68 22M74 60Q70 40 76 21"
    return bowl(
        "#FF9A86", rect(20, 34, 22, 26, NORI, r=3, line=2.5, transform="rotate(-14 30 50)"),
        stroke("M46 24L120 8M46 31L122 21", INK, 7), stroke("M46 24L120 8M46 31L122 21", WOOD, 3),
        stroke(strands, INK, 9), stroke(strands, "#FFE9A8", 5), ellipse(42, 61, 14, 10, WHITE, line=2.5),
        ellipse(42, 61, 6.5, 5, "#FFB23E"), at(92, 55, prawn("#FFB49A"), scale=0.32),
        [circle(x, y, 2.6, "#5FB57E") for x, y in ((62, 70), (72, 68), (79, 71))])


def strawberry_cake():
    return [
        path("M14 66L114 58V102L14 112Z", "#FFDF9A"), path("M14 82L114 73V86L14 96Z", "#FFF3F3"),
        [ellipse(x, 90.5 - x * 0.095, 8, 4.5, RED) for x in (34, 62, 90)], path("M14 66L114 58V102L14 112Z", line=LINE),
        path("M14 66L82 32Q108 38 114 58V66Q106 74 98 67Q88 76 78 69Q66 78 56 71Q44 80 34 73Q22 80 14 74Z",
             linear(WHITE, "#FFD3DF"), line=LINE),
        ellipse(78, 51, 19, 8, WHITE, line=2.2),
        path("M78 12Q98 30 92 44Q78 54 64 44Q58 30 78 12Z", shaded(RED), line=2.5),
        [circle(x, y, 1.5, "#FFF0B3") for x, y in ((78, 26), (72, 34), (84, 34), (78, 41))],
    ]


def fried_prawn():
    crumbs = [circle(x, y, 2.6, tone) for x, y, tone in (
        (8, 32, "#E89A3A"), (-12, 26, "#FFE9A8"), (-22, 24, "#E89A3A"), (-34, 2, "#FFE9A8"), (-26, -6, "#E89A3A"),
        (-20, -24, "#FFE9A8"), (-6, -30, "#E89A3A"), (10, -32, "#FFE9A8"), (22, 38, "#FFE9A8"), (-4, 38, "#E89A3A"))]
    return [leaf(72, 104, -34, 1.5), at(64, 62, prawn(GOLD), crumbs, gleam("M-38 -12Q-32 -32 -14 -37"))]


def hot_pot():
    return [
        steam(), [rect(x, 70, 22, 11, darken(RED, 0.1), r=5, line=2.5) for x in (3, 103)],
        path("M16 60V88Q18 112 64 112T112 88V60Z", shaded(RED), line=LINE), ellipse(64, 60, 48, 19, PAPER, line=LINE),
        ellipse(64, 61, 41, 13, "#FFA860"), leaf(74, 58, -62, 1.05), leaf(82, 60, -26, 0.9),
        rect(28, 44, 22, 20, "#FFF6DC", r=4, line=2.5, transform="rotate(-10 40 54)"),
        ellipse(60, 52, 14, 11, shaded("#B47C56"), line=2.5), stroke("M55 48l10 6M65 48l-10 6", PAPER, 2.5),
        circle(78, 64, 8, "#FFD9E2", line=2.2), circle(52, 67, 6.5, BUTTER, line=2.2), heart(64, 95, 9, PAPER),
        gleam("M24 80Q25 94 34 99"),
    ]


# In the order of their item ids.
FOODS = (apple, sweet_potato, rice_ball, watermelon, sweet_dumplings, steamed_dumplings, ice_cream, milk_tea, noodles,
         strawberry_cake, fried_prawn, hot_pot)


def pictures():
    for item, draw in enumerate(FOODS, FIRST_ID):
        yield f"item_{item}", svg(128, 128, draw())
