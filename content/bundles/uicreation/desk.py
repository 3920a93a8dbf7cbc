"""The writing desk, seen from above."""

import random

from art import *


def plank(x, dice):
    grain = (stroke(f"M{x + dice.uniform(14, 136):.0f} {dice.uniform(-100, 1200):.0f}"
                    f"q{dice.uniform(-9, 9):.0f} 140 0 300",
                    "#D9AE7C", 2, opacity=0.55) for _ in range(9))
    return [rect(x, 0, 150, 1334, mix("#EFCB9C", "#E6BC88", dice.random())), grain,
            stroke(f"M{x} 0V1334", "#C99A67", 3)]


def pictures():
    dice = random.Random(3)
    yield "desk", svg(750, 1334, [plank(x, dice) for x in range(0, 750, 150)], glow(180, 160, 620, "#FFF6DC", 0.6))
