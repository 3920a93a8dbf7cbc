"""Where battles are fought: a great open book afloat on the sea at dusk."""

from art import *
from art import scenery


def loose_page(x, y, angle, scale):
    return at(x, y, path("M-26 -34Q0 -40 26 -32Q20 0 28 34Q0 28 -24 36Q-30 0 -26 -34Z", PAPER, line=2),
              stroke("M-15 -18H14M-16 -5H13M-16 8H14M-15 20H2", MUTED, 2), rotate=angle, scale=scale, opacity=0.85)


def open_book():
    """Seen from low down, with its spine along the y axis."""
    lines = [stroke(f"M{-40 - i * 2} {-42 + i * 26}Q-150 {-76 + i * 25} {-262 - i * 12} {-54 + i * 25}", "#E3CDAE", 3)
             for i in range(5)]
    half = [
        path("M0 -50L-304 -66L-392 122H-30Q-20 138 0 138Z", shaded("#C8688A"), line=4),
        path("M0 -56L-298 -70L-372 106Q-170 78 0 122Z", CREAM, line=3),
        stroke("M-362 96Q-170 64 0 113", MUTED, 1.5),
        path("M0 -62Q-130 -116 -286 -82L-358 84Q-160 46 0 104Z", linear(WHITE, PAPER, "#F1DFC4", to=(1, 0)), line=3),
        lines,
    ]
    return [ellipse(0, 132, 440, 44, NIGHT, opacity=0.25), half, at(0, 0, half, flip=True),
            path("M-4 100Q30 130 26 178L44 168L58 182Q60 128 14 96Z", ROSE, line=3)]


def swell(y, shift, colour):
    crests = f"M{shift} {y}" + "q62 -34 125 0t125 0" * 4
    return [path(f"{crests}V1334H{shift}Z", colour), stroke(crests, WHITE, 4, opacity=0.35)]


def pictures():
    yield "stage", svg(
        750, 1334,
        rect(0, 0, 750, 660, linear("#6F6BB5", "#B595D3", "#FFB5B8", "#FFE0AE")),
        scenery.stars(0, 10, 750, 340, 46, seed=4), at(96, 196, scenery.moon(38)),
        glow(420, 600, 380, "#FFF3CF", 0.9),
        [at(x, y, scenery.cloud("#FFE3E4", "#F4B6CB"), scale=scale, opacity=0.8)
         for x, y, scale in ((660, 420, 1.1), (60, 590, 1.3), (330, 250, 0.7), (720, 620, 0.9))],
        rect(0, 640, 750, 694, linear("#F8C9BE", (0.2, "#A7AEE0"), (0.6, "#6F86C9"), "#4D5AA3")),
        scenery.ripples(0, 650, 750, 280, 44, seed=3),
        at(390, 770, open_book(), scale=0.92),
        swell(950, -60, "#7189CC"), swell(1050, -170, "#6277BD"), swell(1160, -20, "#5565AD"),
        loose_page(56, 690, -24, 0.8), loose_page(700, 540, 20, 0.7), loose_page(250, 150, 14, 0.55),
        loose_page(690, 905, 38, 0.7), [sparkle(x, y, 11, "#FFF3CF") for x, y in ((130, 640), (660, 690), (44, 900))],
    )
