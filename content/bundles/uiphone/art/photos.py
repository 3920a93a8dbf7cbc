"""The pictures that people show in the app. Everyone in town photographs the same view."""

from art import *
from art.cast import bust, cat
from art.icons import chat
from art.landmarks import lighthouse
from art.phone import framed
from art.scenery import cloud, cottage, gull, ripples, sailboat
from art.story import props, weather

SUNLIGHT = "#FFF6C8"


def headland(scale):
    return [
        path("M-190 52Q-168 8 -120 4H90V58Z", shaded("#D9B596"), line=2.5),
        path("M-152 14Q-120 -22 -40 -20Q40 -30 90 -16V20Q50 32 10 20Q-30 32 -70 18Q-110 28 -152 14Z", shaded(LEAF),
             line=2.5),
        at(-98, 6, cottage(SKY), scale=0.55),
        at(0, 2, lighthouse(), scale=scale),
        stroke("M-200 56q20 10 40 2t44 2t48 0t50 2t52 0t60 0", WHITE, 6, opacity=0.85),
    ]


def bay(width, height):
    horizon, sun = height * 0.6, width * 0.36
    return [
        rect(0, 0, width, horizon + 1, linear("#9FD3F2", "#DDF1FA", "#FFF1DC")),
        glow(sun, horizon - 16, 150, SUNLIGHT), circle(sun, horizon - 12, 38, SUNLIGHT),
        at(width * 0.14, height * 0.26, cloud(), scale=0.7), at(width * 0.58, height * 0.19, cloud(), scale=0.5),
        at(width * 0.42, height * 0.27, gull()), at(width * 0.5, height * 0.36, gull(), scale=0.7),
        rect(0, horizon, width, height, linear("#A5DCE8", SEA, SEA)),
        ripples(0, horizon + 8, width, height * 0.3, 18),
        [ellipse(sun, horizon + 8 + i * 12, 46 - i * 9, 2.6, SUNLIGHT, opacity=0.85) for i in range(4)],
        at(width * 0.25, horizon + 16, sailboat(), scale=0.5),
        at(width - 86, horizon, headland(height / 480)),
    ]


def beach(width, height):
    shore = f"M-5 {height - 76}Q{width * 0.25} {height - 84} {width * 0.45} {height - 44}T{width + 5} {height - 24}"
    return [
        stroke(shore, WHITE, 18, opacity=0.8), path(f"{shore}V{height + 5}H-5Z", shaded(SAND)),
        star(width * 0.34, height - 24, 11, PEACH, line=2), cat(width * 0.13, height - 18, 84),
    ]


def roofs_at_dusk():
    """The view from the heroine's window."""
    light = weather.DUSK
    houses = ((30, 226, 0.6), (110, 250, 0.65), (200, 282, 0.7), (50, 300, 0.9), (300, 318, 0.75), (160, 338, 1))
    return [
        weather.sky(light, 200, (440, 176), ((120, 110, 0.55), (620, 100, 0.7))),
        weather.headland(light, 540, 200, 220, 36), weather.sea(light, 200, 345, 440),
        weather.gulls((320, 100, 0.8), (370, 130, 0.55)),
        weather.under(light, at(650, 186, props.lighthouse(0), scale=0.11), at(540, 236, props.boat(), scale=0.26),
                      path("M0 196Q200 220 400 345H0Z", linear("#A9D69A", "#7DBE8A")), props.village(houses, lit=True)),
        props.strung((-10, -6), (724, -6), 22, 14, props.bulb),
    ]


def empty_list():
    return svg(
        280, 230, circle(140, 118, 108, WHITE, opacity=0.7), cat(134, 190, 190, pose="sleep"),
        text(206, 70, "z", 30, MUTED, bold=True), text(230, 44, "Z", 38, MUTED, bold=True),
    )


def invite():
    # The same cat as on an empty list, awake now, with something to say.
    return svg(280, 230, circle(140, 118, 108, WHITE, opacity=0.7), cat(128, 200, 170),
               at(214, 62, chat(), scale=1.25))


def pictures():
    backdrop = rect(0, 0, 104, 104, linear("#FFE9EE", "#FFC9D6"))
    yield "phone_head_player", framed(104, 104, 26, backdrop, bust("heroine", 52, 52, 104, "smile"), scale=2)
    yield "phone_post_photo", framed(480, 300, 18, bay(480, 300), beach(480, 300))
    yield "phone_feed_cover", framed(714, 340, 26, roofs_at_dusk())
    yield "phone_empty", empty_list()
    yield "phone_invite", invite()
