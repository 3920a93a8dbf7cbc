"""The window's icon."""

from art import *
from art.cast import head


def pictures():
    tile = dict(x=6, y=6, width=244, height=244, r=56)
    sea = path("M0 190" + "q21 -20 43 0t43 0" * 3 + "V256H0Z", SEA, clip_path=clip(rect(**tile)))
    yield "icon", svg(256, 256, rect(**tile, fill=linear(SKY, "#FFF0DC")), sea, head("heroine", 128, 134, 200, "smile"),
                      rect(**tile, line=8))
