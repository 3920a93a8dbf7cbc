"""The heroine's works: small books, each with an emblem on its cover. Emblems fit a circle of radius 30."""

from . import *

GINGER = "#F9AE5E"

# By talent id: story, style, emotion and logic.
TALENT_COLOURS = {5: "#FFC15E", 6: MINT, 7: "#FF8FAB", 8: "#7FB9EA"}


def window():
    return [
        rect(-21, -24, 42, 44, linear(SKY, "#E3F4FF"), r=4, line=2.5), circle(9, -13, 5, BUTTER),
        stroke("M0 -24V20M-21 -2H21", INK, 2.5), rect(-26, 18, 52, 7, WOOD, r=3, line=2.5),
    ]


def drafts():
    sheets = [at(0, 0, rect(-17, -22, 34, 44, WHITE, r=3, line=2.5), rotate=angle) for angle in (-14, 9, 0)]
    return [sheets, stroke("M-10 -12H10M-10 -3H10M-10 6H3", MUTED, 2.5), stroke("M-9 -7L10 2", ROSE, 2.5)]


def note():
    return at(0, 0, path("M-21 -19H21V12L11 22H-21Z", BUTTER, line=2.5), path("M21 12H11V22Z", PAPER, line=2.5),
              heart(-1, 2, 11, ROSE, line=2), circle(0, -20, 4.5, SKY, line=2), rotate=-6)


def carton():
    return [
        rect(-23, -8, 46, 31, WOOD, r=3, line=2.5), path("M-23 -8L-28 -20H-5L0 -8L5 -20H28L23 -8Z", SAND, line=2.5),
        stroke("M-9 8L-2 15L11 1", PAPER, 4),
    ]


def big_heart():
    return [heart(0, 2, 26, shaded(ROSE), line=2.5), stroke("M-16 -7Q-14 -14 -8 -13", WHITE, 3.5)]


def fish():
    return [
        path("M12 0L29 -14Q24 0 29 14Z", PEACH, line=2.5), ellipse(-6, 0, 22, 15, shaded(SEA), line=2.5),
        circle(-16, -3, 2.8, INK), stroke("M-7 -9Q-2 0 -7 9M2 -7Q6 0 2 7", WHITE, 2), circle(-22, -21, 3.5, SKY),
    ]


def teacup():
    return [
        circle(18, 5, 8, line=3), path("M-21 -6H17Q17 21 -2 21Q-21 21 -21 -6Z", WHITE, line=2.5),
        stroke("M-24 23H21", INK, 3), star(-2, 6, 7, BUTTER, points=4, line=1.5),
        stroke("M-9 -12Q-14 -18 -9 -25M4 -12Q-1 -18 4 -25", MUTED, 3),
    ]


def sailboat():
    return [
        path("M2 -27L23 8H2Z", WHITE, line=2.5), path("M-3 -16L-19 8H-3Z", BUTTER, line=2.5),
        path("M-26 13H26L17 25H-17Z", ROSE, line=2.5),
    ]


def umbrella():
    return [
        stroke("M0 -26V19Q0 26 -6 26T-12 19", INK, 3),
        path("M-28 2Q-24 -22 0 -22T28 2Q19 -5 9 2Q0 -5 -9 2Q-19 -5 -28 2Z", shaded(ROSE), line=2.5),
        path("M0 -22Q10 -12 9 2Q0 -5 -9 2Q-10 -12 0 -22Z", PAPER, line=2),
    ]


def cat_face():
    return [
        path("M-24 -2L-23 -24L-8 -14H8L23 -24L24 -2Q29 22 0 22T-24 -2Z", shaded(GINGER), line=2.5),
        stroke("M-5 -12V-7M0 -13V-5M5 -12V-7", darken(GINGER), 2),
        stroke("M-16 4Q-11 -2 -6 4M6 4Q11 -2 16 4M-6 11Q-3 15 0 10Q3 15 6 11", INK, 2.2),
    ]


def house():
    return [
        rect(-19, -4, 38, 28, WHITE, line=2.5), path("M-27 -3L0 -26L27 -3Z", ROSE, line=2.5),
        rect(3, 7, 10, 17, WOOD, line=2), rect(-13, 4, 10, 10, BUTTER, line=2),
    ]


def lighthouse():
    return [
        path("M0 -15L-30 -25V-5ZM0 -15L30 -25V-5Z", BUTTER), path("M-8 -9H8L13 26H-13Z", WHITE, line=2.5),
        path("M-9.6 2H9.6L11.3 14H-11.3Z", ROSE, line=2), rect(-6, -20, 12, 11, BUTTER, line=2),
        path("M-10 -20L0 -29L10 -20Z", ROSE, line=2),
    ]


def letter():
    return at(0, 0, rect(-26, -17, 52, 35, WHITE, r=3, line=2.5), stroke("M-25 -16L0 5L25 -16", INK, 2.5),
              heart(0, 4, 8, ROSE, line=2), rotate=-8)


def whale():
    return [
        path("M-28 8Q-28 -11 -8 -11T16 6Q21 4 20 -4L14 -12L22 -9L29 -14L27 -3Q28 23 -6 23Q-28 23 -28 8Z",
             shaded("#7AA7E0"), line=2.5),
        circle(-16, 6, 2.5, INK), stroke("M-26 14Q-16 19 -8 14", INK, 2),
        stroke("M-9 -15Q-10 -25 -17 -23M-9 -15Q-8 -25 -1 -23", SEA, 3),
    ]


def smiling_star():
    return [
        star(0, 2, 29, shaded(BUTTER), inner=0.55, line=2.5), circle(-6, 1, 2.2, INK), circle(6, 1, 2.2, INK),
        stroke("M-3 7Q0 10 3 7", INK, 2),
    ]


def sunrise():
    disc = clip(circle(0, 0, 28))
    return [
        group(rect(-30, -30, 60, 60, linear("#FFC9D6", BUTTER)), circle(0, 2, 13, "#FFF6D6"),
              path("M-30 6Q-20 0 -10 6T10 6T30 6V30H-30Z", SEA),
              stroke("M-24 17Q-16 12 -8 17T8 17T24 17", WHITE, 2.5), clip_path=disc),
        circle(0, 0, 28, line=2.5),
    ]


# By item id: the work's talent and its emblem.
WORKS = {
    6001: (5, window), 6002: (6, drafts), 6003: (7, note), 6004: (8, carton),
    6005: (7, big_heart), 6006: (5, fish), 6007: (6, teacup), 6008: (8, sailboat),
    6009: (7, umbrella), 6010: (5, cat_face), 6011: (8, house), 6012: (6, lighthouse),
    6013: (7, letter), 6014: (5, whale), 6015: (8, smiling_star), 6016: (6, sunrise),
}


def book(item_id):
    """A work as a closed book, about 100 by 118, around the origin."""
    talent, emblem = WORKS[item_id]
    colour = TALENT_COLOURS[talent]
    return [
        rect(-48, -46, 96, 102, PAPER, r=9, line=3), stroke("M-36 51H44", MUTED, 1.5),
        path("M20 44V62L27 56L34 62V44Z", ROSE, line=2),
        rect(-48, -58, 96, 104, shaded(colour), r=9),
        path("M-35 -58V46H-39Q-48 46 -48 37V-49Q-48 -58 -39 -58Z", darken(colour, 0.2)),
        rect(-48, -58, 96, 104, r=9, line=3), stroke("M-46 -40H-37M-46 28H-37", BUTTER, 3),
        circle(6, -6, 35, PAPER, opacity=0.92), at(6, -6, emblem(), scale=0.98),
    ]
