"""Where battles are fought: a great open book afloat on the sea, under a sky of the enemy's making."""

from art import scenery
from art.cast import Pose, figure
from art.icons import pencil
from art.story import props
from art.story.pen import *
from art.story.weather import DAWN, DUSK, NIGHT as MIDNIGHT, Light, headland, motes, sea, sky

HORIZON = 640
EVENING = DUSK._replace(sky=("#6F6BB5", "#B595D3", "#FFB5B8", "#FFE0AE"), sea=("#F8C9BE", "#8C9BD6", "#4D5AA3"),
                        stars=True)
DROWSY = DAWN._replace(sky=("#9FA8E6", "#CDBDF0", "#FFD5E2", "#FFF0CF"), sea=("#F3D5EA", "#AEB4EC", "#7C84CF"))
SQUALL = Light(("#4F7396", "#7FA6B8", "#C3D9CF", "#FBEFC8"), ("#B9D6CC", "#5CA3B0", "#35708F"),
               ("#DCE6EA", "#94A9BD"), "#FFF6D6", WHITE)
ALARMED = Light(("#A8527F", "#EE7C78", "#FFB072", "#FFE89C"), ("#FFC48F", "#D57F92", "#7C4F8F"),
                ("#FFE0B8", "#F5927F"), "#FFF8D0", WHITE)
INKY = MIDNIGHT._replace(sky=("#1F2254", "#3A3A82", "#7C68B0", "#E3B4CF"), sea=("#8F7CC0", "#3F4290", "#23265C"))

# Where an enemy's things drift about it, clear of the bubbles: x, y, angle and scale.
DRIFT = ((290, 170, 14, 0.75), (96, 270, -18, 0.9), (330, 290, 30, 0.55), (716, 660, 20, 0.8),
         (712, 960, 32, 1), (36, 980, -24, 0.9))


def loose_page():
    return [path("M-26 -34Q0 -40 26 -32Q20 0 28 34Q0 28 -24 36Q-30 0 -26 -34Z", PAPER, line=2),
            stroke("M-15 -18H14M-16 -5H13M-16 8H14M-15 20H2", MUTED, 2)]


def sheep():
    wool = [circle(x, y, 15, WHITE) for x, y in ((-20, 0), (-10, -12), (8, -13), (20, -2), (10, 9), (-9, 10))]
    return [stroke("M-16 20l-6 12M14 20l7 11", INK, 5), merged(2, wool, circle(0, 0, 16, WHITE)),
            ellipse(31, -6, 13, 14, "#F3D5BE", line=2), ellipse(20, -14, 8, 4, "#E6BFA3", line=2),
            stroke("M30 -7q3 3 7 0", INK, 2)]


def dull_star():
    return [star(0, 0, 32, shaded("#C9D2DC"), inner=0.55, line=2.4),
            stroke("M-10 -3l5 2M10 -3l-5 2M-5 10q5 -5 10 0", INK, 2.2)]


def urgent_letter():
    wing = path("M26 -8Q44 -36 62 -26Q58 -18 52 -16Q54 -8 44 -6Q42 2 26 4Z", WHITE, line=2)
    return [wing, at(0, 0, wing, flip=True), rect(-30, -20, 60, 40, PAPER, r=5, line=2.2),
            stroke("M-28 -17L0 5L28 -17", INK, 2), circle(0, 4, 7, "#EE6F6B", line=2)]


def sky_lantern():
    return [halo(0, 0, 76), path("M-16 26L-24 -14Q0 -42 24 -14L16 26Q0 31 -16 26Z", fade("#FFB48F", "#FFF3C4"), line=2),
            ellipse(0, 24, 9, 3.5, WHITE)]


def open_book(cover):
    """Seen from low down, with its spine along the y axis."""
    lines = [stroke(f"M{-40 - i * 2} {-42 + i * 26}Q-150 {-76 + i * 25} {-262 - i * 12} {-54 + i * 25}", "#E3CDAE", 3)
             for i in range(5)]
    half = [
        path("M0 -50L-304 -66L-392 122H-30Q-20 138 0 138Z", shaded(cover), line=4),
        path("M0 -56L-298 -70L-372 106Q-170 78 0 122Z", CREAM, line=3),
        stroke("M-362 96Q-170 64 0 113", MUTED, 1.5),
        path("M0 -62Q-130 -116 -286 -82L-358 84Q-160 46 0 104Z", linear(WHITE, PAPER, "#F1DFC4", to=(1, 0)), line=3),
        lines,
    ]
    return [ellipse(0, 132, 440, 44, NIGHT, opacity=0.25), half, at(0, 0, half, flip=True),
            path("M-4 100Q30 130 26 178L44 168L58 182Q60 128 14 96Z", ROSE, line=3)]


def swell(y, shift, colour):
    crests = f"M{shift} {y}" + "q40 6 62 -26q22 32 63 26" * 8
    return [path(f"{crests}V1334H{shift}Z", fade(lighten(colour, 0.14), colour, darken(colour, 0.1))),
            stroke(crests, WHITE, 4, opacity=0.4)]


def stage(light, cover, thing, moon=False):
    water = light.sea
    return picture(
        sky(light, HORIZON, None, ((660, 470, 0.95), (40, 590, 1.1), (170, 210, 0.6), (730, 150, 0.9))),
        moon and [halo(150, 120, 130, light.sun, 0.4), at(150, 120, scenery.moon(38))],
        halo(450, 580, 400, light.sun, 0.85), headland(light, -70, HORIZON, 260, 46),
        headland(light, 590, HORIZON, 220, 56),
        sea(light, HORIZON, sun_x=450), at(375, 780, open_book(cover), scale=0.94),
        [swell(y, shift, mix(water[1], water[2], depth))
         for y, shift, depth in ((950, -60, 0.4), (1050, -125, 0.65), (1160, -30, 0.9), (1280, -95, 1))],
        [at(x, y, thing, rotate=angle, scale=scale) for x, y, angle, scale in DRIFT], motes(3, 16, light.sun, 120, 900),
    )


def heroine(expression, pose):
    """She stands on the left-hand page, with her pencil for a sword."""
    sword = at(14, -40, pencil(), scale=2.3, rotate=200) + circle(-4, 0, 17, "#FFE3D0", line=3.2)
    return svg(300, 350, figure("heroine", 130, 336, 320, expression, pose, weight=172, holding=sword))


def bookcase_floor():
    """What stands at the foot of the bookcase that the works are picked from."""
    return svg(
        716, 170, at(110, 148, props.book_pile(3, 2)), at(108, 90, props.cat(True), scale=0.8),
        at(200, 148, props.mug(MINT)), at(430, 148, props.book_row(170, 104, 5)),
        at(650, 148, props.potted_plant(SKY), scale=0.95), rect(0, 146, 716, 22, shaded(WOOD), r=8, line=2.5))


def pictures():
    yield "npc_blank_stage", stage(EVENING, "#C8688A", loose_page(), moon=True)
    yield "npc_quilt_stage", stage(DROWSY, "#8F86D6", sheep(), moon=True)
    yield "npc_critic_stage", stage(SQUALL, "#E0A84F", dull_star())
    yield "npc_deadline_stage", stage(ALARMED, "#4FA080", urgent_letter())
    yield "npc_shadow_stage", stage(INKY, "#5E8FB8", sky_lantern(), moon=True)
    yield "heroine_ready", heroine("eager", Pose((48, -92), (50, 70), (9, -5), (9, -5), tilt=-3, turn=0.5))
    yield "heroine_strike", heroine("cheer", Pose((60, -70), (92, 16), (16, -4), (14, -10), lean=5, tilt=-6, turn=0.8))
    yield "bookcase_floor", bookcase_floor()
