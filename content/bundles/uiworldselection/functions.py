"""The picture and the word of each place's scene function."""

from art import *
from art import icons
from art.tables import table_rows


def pictures():
    for row in table_rows("CfgMapScene"):
        if row["SceneFuncIcon"]:
            yield row["SceneFuncIcon"], svg(56, 56, at(28, 28, icons.relax(), scale=0.6))
            yield row["SceneFuncIcon"] + "_1", svg(80, 44, text(40, 33, row["SceneFuncName"], 30, bold=True))
