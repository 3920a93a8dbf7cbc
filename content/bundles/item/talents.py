"""Icons of the eight talents."""

from art import *
from art.talents import talent_badge


def pictures():
    for talent in range(1, 9):
        yield f"talent_{talent}", svg(128, 128, at(64, 64, talent_badge(talent)))
