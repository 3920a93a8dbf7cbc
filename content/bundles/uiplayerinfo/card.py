"""The photograph and the stamp on the resident card."""

from art import *
from art.cast import bust
from art.scenery import cloud, gull


def photograph():
    frame = rect(20, 26, 200, 200, r=6)
    return svg(
        240, 276, rect(10, 18, 226, 254, INK, 10, opacity=0.15), rect(6, 12, 228, 254, WHITE, 10, line=3),
        group(rect(20, 26, 200, 200, linear("#8FD0F2", "#EDF9F6")), rect(20, 170, 200, 60, SEA),
              at(50, 70, cloud(), scale=0.4),
              at(196, 56, gull(), scale=0.4), bust("heroine", 120, 132, 196, "cheer", 180), clip_path=clip(frame)),
        rect(20, 26, 200, 200, r=6, line=2.4), text(120, 254, "汐湾镇居民", 24, "#8C7662"),
        at(120, 15, rect(-44, -12, 88, 24, ROSE, 3, opacity=0.75), rotate=-3))


def stamp():
    waves = "".join(f"M34 {y}" + "q9-8 18 0t18 0" * 2 for y in (88, 100))
    return svg(140, 140, circle(70, 70, 64, stroke=ROSE, stroke_width=4),
               circle(70, 70, 55, stroke=ROSE, stroke_width=2),
               text(70, 70, "汐湾镇", 28, ROSE, bold=True), stroke(waves, ROSE, 3), star(70, 32, 8, ROSE))


def pictures():
    yield "photograph", photograph()
    yield "stamp", stamp()
