"""The town across the bay, pale enough to lie behind a list or a chat."""

from art import *
from art.scenery import cloud, gull
from art.story import props


def shore(height):
    """As wide as the widest display, 1004. The sea begins at 236 and runs down to the height."""
    tides = [path(f"M{shift} {y}" + "q47 -26 94 0t94 0" * 7 + f"V{height}H{shift}Z", colour)
             for shift, y, colour in ((-40, 276, "#A3DAE0"), (-130, 314, "#8CCCDF"), (-80, 352, "#7ABFDE"))]
    return group(
        at(270, 90, cloud(), scale=0.7), at(560, 50, cloud(), scale=0.5), at(430, 130, gull()),
        at(490, 160, gull(), scale=0.7), rect(0, 236, 1004, 100, "#BFE6E6"),
        path("M560 256Q650 176 780 180T1010 196V300H560Z", "#A5D4A2"), at(790, 196, props.lighthouse(0), scale=0.26),
        props.village(((640, 236, 0.5), (706, 218, 0.55), (866, 226, 0.6), (944, 232, 0.5))),
        at(290, 268, props.boat(ROSE), scale=0.5), at(70, 252, props.boat(), scale=0.28), tides, opacity=0.6)
