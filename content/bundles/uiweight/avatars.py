"""The heroine's avatars, one for each row of CfgWeightImg. She is happy in every one of them."""

from art import sparkle, svg
from art.cast import cat, figure

WIDTH, HEIGHT = 360, 540

LOOKS = [
    (200, "everyday", "clasp", "normal"),
    (185, "pyjamas", "hold", "smile"),
    (170, "sport", "fist", "wink"),
    (155, "everyday", "wave", "cheer"),
    (140, "summer", "clasp", "smile"),
    (125, "festival", "cheer", "wink"),
]


def pictures():
    for number, (weight, outfit, pose, expression) in enumerate(LOOKS, 1):
        stars = [sparkle(x, y, r, "#FFD479") for x, y, r in ((36, 130, 15), (326, 84, 12), (40, 330, 10))]
        yield f"avatar_{number}", svg(
            WIDTH, HEIGHT, stars[:number - 1],
            figure("heroine", WIDTH / 2, HEIGHT - 20, 490, expression, pose, weight, outfit),
            outfit == "pyjamas" and cat(292, HEIGHT - 12, 112, expression="smile"))
