"""The interface's icons. Each is drawn around its origin and fits a square of 96 units."""

from .palette import *
from .shapes import *

LINE = 3.2


def _gleam(d):
    return stroke(d, WHITE, 3.5, opacity=0.75)


def outlined(d, colour, width, line=LINE):
    """A thick stroke with the brown line around it."""
    return [stroke(d, INK, width + 2 * line), stroke(d, colour, width)]


def pencil(colour=BUTTER):
    return [
        rect(-8, -42, 16, 16, ROSE, 5, line=LINE), rect(-8, -30, 16, 52, colour, line=LINE),
        stroke("M-2 -24V17", WHITE, 3, opacity=0.6), rect(-8, -32, 16, 6, PAPER, line=2.4),
        path("M-8 22L0 41L8 22Z", CREAM, line=LINE), path("M-3 34L0 41L3 34Z", INK),
    ]


def story():
    lines = "M-30 -14Q-19 -17 -9 -11M-30 -3Q-19 -6 -9 0M-30 8Q-19 5 -9 11M9 0Q19 -6 30 -3M9 11Q19 5 30 8"
    return [
        rect(-44, -22, 88, 54, ROSE, 6, line=LINE),
        path("M0 -22Q-16 -35 -38 -28V22Q-16 17 0 28Q16 17 38 22V-28Q16 -35 0 -22Z", linear(WHITE, CREAM), line=LINE),
        stroke("M0 -22V28", INK, 2.5), stroke(lines, MUTED, 2.6), path("M16 -30V-10L22 -15L28 -11V-30Z", MINT, line=2),
    ]


def shop():
    awning = (
        path(f"M{-32 + i * 16} -33h16L{-21 + i * 21} -10a10.5 10 0 0 1 -21 0Z", PAPER if i % 2 else ROSE, line=2.8)
        for i in range(4)
    )
    return [
        rect(-34, -12, 68, 48, shaded(BUTTER), 4, line=LINE), rect(6, 8, 19, 28, MINT, 3, line=2.6),
        rect(-25, 8, 22, 17, lighten(SKY), 3, line=2.6), awning,
    ]


def talent():
    return [
        path("M-30 14H0Q10 18 9 38H-39Q-40 18 -30 14Z", shaded(SKY), line=LINE), rect(-26, 7, 22, 8, PAPER, 3, line=3),
        path("M-8 -1Q-8 -34 40 -42Q38 -26 28 -18L19 -18L23 -12Q12 0 -8 -1Z", shaded(LILAC), line=LINE),
        stroke("M-15 8Q2 -18 24 -30", INK, 2.6), sparkle(29, 17, 13, BUTTER, line=2), _gleam("M-31 30Q-31 23 -26 21"),
    ]


def task():
    rows = [[stroke(f"M-17 {y}l4 5l8 -10", "#4FAF8D", 4), stroke(f"M2 {y}H17", MUTED, 3.5)] for y in (-11, 5, 20)]
    return [
        rect(-32, -34, 64, 75, shaded(WOOD), 8, line=LINE), rect(-24, -26, 48, 59, PAPER, 3, line=2.2),
        rect(-14, -41, 28, 16, ROSE, 6, line=LINE), rows,
    ]


def chat():
    bubble = "M-16 -31H16A24 24 0 0 1 16 21H-2L-22 36L-18 21A24 24 0 0 1 -16 -31Z"
    return [path(bubble, shaded(MINT), line=LINE), [circle(x, -5, 5, WHITE) for x in (-17, 0, 17)]]


def phone():
    return at(0, 0, rect(-25, -40, 50, 80, shaded(ROSE), 11, line=LINE),
              rect(-18, -30, 36, 55, linear("#DFF3FF", SKY), 4, line=2.2), circle(0, 32, 3, WHITE),
              path("M-11 -18H11V0H-1L-8 7V0H-11Z", WHITE, stroke=WHITE, stroke_width=4), heart(0, -9, 7, ROSE),
              rotate=10)


def home():
    return [
        rect(15, -35, 11, 22, PEACH, 2, line=3), path("M-29 -4L0 -28L29 -4V36H-29Z", linear(WHITE, CREAM), line=LINE),
        outlined("M-37 -2L0 -33L37 -2", ROSE, 9), path("M-10 36V19A10 10 0 0 1 10 19V36Z", MINT, line=2.8),
        circle(0, -6, 6, BUTTER, line=2.4),
    ]


def pin(colour=ROSE):
    return [path("M0 40C-14 22 -29 7 -29 -11A29 29 0 0 1 29 -11C29 7 14 22 0 40Z", shaded(colour), line=LINE),
            circle(0, -11, 11, PAPER, line=2.6), _gleam("M-20 -18Q-17 -29 -7 -32")]


def town_map():
    sheet = "M-41 -18L-14 -27L14 -18L41 -27V28L14 37L-14 28L-41 37Z"
    return [
        path(sheet, lighten(LEAF)), path("M-14 -27L14 -18V37L-14 28Z", LEAF),
        path("M-41 16Q-20 4 -4 18T41 10V28L14 37L-14 28L-41 37Z", SKY), path(sheet, line=LINE),
        stroke("M-31 -4Q-20 -14 -10 -2T14 6", WHITE, 3, stroke_dasharray="1 7"),
        at(15, -19, pin(), scale=0.58),
    ]


def exercise():
    return at(0, 2,
              path("M-38 15V-23Q-27 -10 -14 -21L-6 -28Q4 -6 27 -3Q41 0 41 15Z", shaded(MINT), line=LINE),
              path("M24 -3Q41 0 41 15H18Q17 3 24 -3Z", PAPER, line=2.4), rect(-41, 13, 84, 13, WHITE, 6, line=LINE),
              stroke("M-4 -17L-11 -11M3 -10L-3 -4M11 -5L6 1", WHITE, 3.5), heart(-24, 2, 7, ROSE), rotate=-10)


def inspire():
    return [
        stroke("M-40 -10h6M34 -10h6M-33 -36l5 4M33 -36l-5 4", "#F2A93B", 4.5),
        rect(-11, 20, 22, 20, SKY, 7, line=LINE), stroke("M-10 30H10", INK, 2.2),
        path("M-12 22C-12 10 -26 4 -26 -13A26 26 0 0 1 26 -13C26 4 12 10 12 22Z", linear("#FFF3B8", BUTTER), line=LINE),
        stroke("M0 20V2", "#F2A93B", 3), heart(0, -6, 10, "#F2A93B"), _gleam("M-18 -16Q-16 -27 -7 -30"),
    ]


def create():
    return [
        rect(-36, -35, 57, 73, shaded(SKY), 7, line=LINE), rect(-21, -22, 33, 20, PAPER, 4, line=2.2),
        stroke("M-14 -12H5", MUTED, 3), [outlined(f"M-39 {y}h7", PAPER, 2.5, 2.2) for y in (-20, 1, 22)],
        at(20, 4, pencil(), rotate=32, scale=0.92),
    ]


def relax():
    return [
        ellipse(-2, 31, 38, 8, PAPER, line=LINE), outlined("M22 -2C44 -6 42 20 18 19", PEACH, 5),
        path("M-31 -9H27C27 18 16 31 -2 31S-31 18 -31 -9Z", shaded(PEACH), line=LINE),
        ellipse(-2, -9, 29, 6.5, "#C98552", line=LINE), heart(-2, 13, 9, WHITE),
        stroke("M-13 -22q-6 -5 0 -10t0 -9M7 -22q-6 -5 0 -10t0 -9", MUTED, 3.5),
    ]


def weight():
    return [
        rect(-35, -35, 70, 70, shaded(SKY), 17, line=LINE), path("M-21 -17Q0 -34 21 -17L13 -2H-13Z", WHITE, line=2.6),
        stroke("M0 -4L6 -18", ROSE, 3.5), [ellipse(x, 17, 7.5, 11, WHITE, opacity=0.75) for x in (-13, 13)],
    ]


def stress():
    cloud = "M-24 16A17 17 0 0 1 -25 -17A24 24 0 0 1 20 -19A18 18 0 0 1 25 16Z"
    return [
        stroke("M-19 25l-4 10M1 25l-4 10M21 25l-4 10", SKY, 5), path(cloud, shaded(LILAC), line=LINE),
        stroke("M-18 -7l7 3M16 -7l-7 3M-7 7q3 -4 6 0t6 0", INK, 2.8),
    ]


def gift(colour=ROSE):
    return [
        path("M0 -17C-34 -16 -24 -52 0 -20C24 -52 34 -16 0 -17Z", BUTTER, line=LINE),
        rect(-30, -4, 60, 42, shaded(colour), 6, line=LINE), rect(-36, -18, 72, 19, lighten(colour), 5, line=LINE),
        rect(-7, -18, 14, 56, BUTTER, line=2.6),
    ]


def video():
    return [rect(-38, -28, 76, 56, shaded(LILAC), 14, line=LINE),
            path("M-8 -13L14 0L-8 13Z", WHITE, stroke=WHITE, stroke_width=5)]


def clock():
    return [circle(0, 0, 36, shaded(SKY), line=LINE), circle(0, 0, 27, WHITE, line=2.2),
            stroke("M0 -17V0L12 8", INK, 4), circle(0, 0, 4, ROSE)]


def battle():
    return [at(0, 0, pencil(SKY), rotate=-140), at(0, 0, pencil(), rotate=140), sparkle(0, -32, 11, ROSE, line=2)]


def lock():
    return [
        outlined("M-16 -4V-17A16 16 0 0 1 16 -17V-4", CREAM, 7), rect(-29, -8, 58, 46, shaded(BUTTER), 11, line=LINE),
        circle(0, 10, 6, INK), stroke("M0 12V24", INK, 5), _gleam("M-21 12V4Q-21 0 -16 0"),
    ]


def cake():
    return [
        outlined("M0 -8V-20", SKY, 4, 2.4), path("M0 -43Q11 -28 0 -27Q-11 -28 0 -43Z", BUTTER, line=2.2),
        rect(-31, -8, 62, 40, SAND, 8, line=LINE), rect(-40, 30, 80, 8, WHITE, 4, line=2.8),
        path("M-31 8V0Q-31 -8 -23 -8H23Q31 -8 31 0V8Q23 18 15 8Q8 18 0 8Q-8 18 -15 8Q-23 18 -31 8Z", ROSE, line=2.8),
    ]


def letter():
    return [rect(-39, -27, 78, 54, linear(WHITE, CREAM), 7, line=LINE), stroke("M-36 -23L0 6L36 -23", INK, 2.6),
            heart(0, 5, 11, ROSE, line=2.2)]


ICONS = {
    "story": story, "shop": shop, "talent": talent, "task": task, "chat": chat, "phone": phone, "home": home,
    "map": town_map, "pin": pin,
    "exercise": exercise, "inspire": inspire, "create": create, "relax": relax, "weight": weight, "stress": stress,
    "gift": gift, "video": video, "clock": clock, "battle": battle, "lock": lock, "cake": cake, "letter": letter,
    "edit": lambda: at(0, 0, pencil(), rotate=42, scale=1.1),
    "star": lambda: [star(0, 3, 41, shaded(BUTTER), inner=0.56, line=LINE), _gleam("M-20 -6L-10 -9L-3 -20")],
    "heart": lambda: [heart(0, 2, 40, shaded(ROSE), line=LINE), _gleam("M-26 -6Q-25 -18 -15 -19")],
}
