"""The heroine's face on the name plate, and two frames for each mood of the weight badge."""

from art import *
from art import icons
from art.cast import bust, head


def snore():
    return text(0, 20, "zZ", 74, SKY, True, outline=INK, outline_width=10)


# The outfit, the two frames' expressions, and what floats beside her.
MOODS = {
    "thinking": ("everyday", ("normal", "calm"), icons.inspire),
    "outing": ("summer", ("normal", "smile"), icons.pin),
    "running": ("sport", ("eager", "effort"), icons.exercise),
    "resting": ("pyjamas", ("calm", "calm"), snore),
    "gloomy": ("everyday", ("sad", "strain"), icons.stress),
}


def pictures():
    yield "player_head", svg(104, 104, circle(52, 52, 49, PAPER, line=3), bust("heroine", 52, 52, 86, disc="#FFD9E1"),
                             circle(52, 52, 43, stroke=ROSE, stroke_width=2.5))
    yield "weight_unit", svg(30, 32, text(13, 25, "斤", 24))
    for mood, (outfit, expressions, prop) in MOODS.items():
        for frame, expression in enumerate(expressions):
            yield f"mood_{mood}_{frame + 1}", svg(
                128, 112, at(60, 62, head("heroine", 0, 0, 86, expression, outfit=outfit), rotate=8 * frame - 4),
                at(106, 26 - 5 * frame, prop(), scale=0.42))
