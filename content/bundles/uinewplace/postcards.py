"""A postcard of each place, for the popup that announces it."""

from art import *
from art.landmarks import postcard
from art.tables import table_rows


def pictures():
    for row in table_rows("CfgMapScene"):
        picture = group(postcard(row["ID"]), clip_path=clip(rect(0, 0, 480, 400, r=14)))
        yield row["Icon"], svg(540, 540, rect(6, 12, 530, 526, INK, 26, opacity=0.25),
                               rect(4, 4, 532, 526, PAPER, 26, line=4),
                               at(30, 30, picture, rect(0, 0, 480, 400, r=14, line=3)),
                               text(270, 498, row["Name"], 50, bold=True),
                               [sparkle(x, 481, 13, BUTTER, line=2) for x in (130, 410)])
