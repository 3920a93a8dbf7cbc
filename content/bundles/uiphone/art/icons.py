"""The messaging app's icons, each drawn in a square of 64."""

from art import *
from art.phone import HANDSET, disc, icon

PIN = "M32 58Q12 36 12 25A20 20 0 0 1 52 25Q52 36 32 58Z"
SPEECH = "M32 9C17 9 6 18 6 30Q6 39 15 45L13 56L26 50Q29 51 32 51C47 51 58 42 58 30S47 9 32 9Z"


def chat(fill, line):
    return [path(SPEECH, fill, stroke=line, stroke_width=3), [circle(x, 30, 3.2, line) for x in (21, 32, 43)]]


def feed(fill, line):
    petal = ellipse(0, -15, 9.5, 12, fill, stroke=line, stroke_width=3)
    petals = [at(32, 32, petal, rotate=angle) for angle in range(0, 360, 60)]
    return [petals, circle(32, 32, 9, PAPER, stroke=line, stroke_width=3)]


def calls(fill, line):
    return [path(HANDSET, fill, stroke=line, stroke_width=3), stroke("M38 10Q52 12 54 26M37 19Q44 20 45 27", line)]


def friends(fill, line):
    person = [path("M-18 24Q-18 4 0 4T18 24Z", fill), circle(0, -9, 11, fill)]
    return group(at(44, 31, person, scale=0.8), at(25, 32, person), stroke=line, stroke_width=3)


def pictures():
    tabs = {"chat": (chat, MINT), "feed": (feed, ROSE), "calls": (calls, SKY), "friends": (friends, BUTTER)}
    for name, (draw, colour) in tabs.items():
        yield f"phone_tab_{name}", icon(draw(PAPER, MUTED))
        yield f"phone_tab_{name}_on", icon(draw(shaded(colour), INK))
    yield "phone_history", disc(PAPER, circle(32, 31, 16, shaded(BUTTER), line=3), stroke("M32 22V32L39 36"))
    yield "phone_camera", disc(
        PAPER,
        path("M18 22H24L27 17H37L40 22H46Q49 22 49 25V40Q49 43 46 43H18Q15 43 15 40V25Q15 22 18 22Z", SKY, line=2.5),
        circle(32, 32, 6.5, WHITE, line=2.5),
    )
    yield "phone_missed", icon(stroke("M50 14L16 48M14 24V50H40", ROSE, 8))
    yield "phone_next", icon(stroke("M24 14L42 32L24 50", MUTED, 6))
    yield "phone_heart", icon(heart(32, 34, 24, "none", stroke="#D9577B", stroke_width=4.5))
    yield "phone_heart_on", icon(heart(32, 34, 24, shaded(ROSE), stroke="#D9577B", stroke_width=4.5))
    yield "phone_comment", icon(chat(WHITE, "#4FA88A"))
    yield "phone_star", icon(star(32, 34, 27, shaded(BUTTER), line=3))
    yield "phone_pin", icon(path(PIN, MUTED), circle(32, 25, 8, WHITE))
    yield "phone_lock", icon(
        stroke("M21 30V21A11 11 0 0 1 43 21V30", MUTED, 6),
        rect(13, 28, 38, 29, MUTED, r=8), stroke("M32 39V47", PAPER, 5)
    )
    yield "phone_link", icon(
        rect(2, 2, 60, 60, shaded(SKY), r=12),
        path("M32 20Q22 14 11 18V45Q22 41 32 47Q42 41 53 45V18Q42 14 32 20Z", PAPER, line=2),
        stroke("M32 20V47M17 26Q22 25 27 27M17 34Q22 33 27 35M37 27Q42 25 47 26M37 35Q42 33 47 34", INK, 1.6),
    )
