"""Story portraits: everyone in every mood, each with body language of their own."""

from art import at, svg
from art.cast import PEOPLE, POSES, Pose, cat, figure
from art.cast.pen import line, oval, patch, shape
from art.cast.puppet import HEIGHT
from art.cast.rig import SCALE
from art.story import props

WIDTH, TALL = 520, 780
SEAT = 520

USUAL = {"normal": Pose(tilt=-2), "smile": "wave", "sad": "droop", "surprise": "startle",
         "angry": "hips", "shy": "hold"}
CARRYING = Pose(right_arm=(10, -112), tilt=-2)
OWN = {
    "heroine": {"normal": POSES["clasp"]._replace(tilt=2)},
    "xiaoman": {"normal": POSES["hips"]._replace(tilt=-3), "smile": "fist"},
    "zhiyuan": {"normal": CARRYING, "smile": CARRYING._replace(tilt=4), "shy": "think",
                "angry": Pose((12, -104), (12, -96), tilt=-3)},
    "popo": {"normal": POSES["clasp"]._replace(tilt=-2), "smile": Pose((6, -58), (30, 104), tilt=5)},
    "ache": {"normal": CARRYING._replace(tilt=3), "smile": Pose((10, -112), (40, 104), tilt=5)},
}


def thumb(key):
    return oval(16, 12, 13, 11, PEOPLE[key].skin, 3.2)


def book():
    return at(-6, -8, shape("M-28,-36H30V38H-28Z", "#FFF8EE", 3), shape("M-32,-40H25V34H-32Z", "#C9685A", 3.2),
              patch("M-30,-38H-21V32H-30Z", "#A64F45"), shape("M-12,-26H16V-8H-12Z", "#FFD479", 2),
              rotate=-10) + thumb("zhiyuan")


def letter():
    return at(-8, -6, shape("M-32,-21H32V21H-32Z", "#FFFFFF", 3), line("M-32,-21L0,4L32,-21", 2.4),
              oval(0, 3, 6, 6, "#FF7699"), rotate=-12) + thumb("ache")


HELD = {("zhiyuan", "normal"): book, ("zhiyuan", "smile"): book, ("ache", "normal"): letter}


def stool():
    """It lifts the cat clear of the dialogue box."""
    return at(WIDTH / 2, TALL - 6, props.stool(), scale=(TALL - SEAT) / 130)


def pictures():
    for key in OWN:
        for mood, pose in {**USUAL, **OWN[key]}.items():
            held = HELD[key, mood]() if (key, mood) in HELD else ""
            drawing = figure(key, WIDTH / 2, TALL - 4, HEIGHT * SCALE, mood, pose, shadow=False, holding=held)
            yield f"{key}_{mood}", svg(WIDTH, TALL, drawing)
    yield "duoduo_smile", svg(WIDTH, TALL, figure("duoduo", WIDTH / 2, TALL - 70, HEIGHT * SCALE * 0.76, "cheer",
                                                  "cheer", shadow=False))
    for mood in ("normal", "smile"):
        yield f"cat_{mood}", svg(WIDTH, TALL, stool(), cat(WIDTH / 2, SEAT, 290, expression=mood))
