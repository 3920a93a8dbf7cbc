"""The game's colours, and ways to shade them that stay warm."""

PAPER = "#FFF8EE"
INK = "#5B4636"
FAR_INK = "#86634F"
MUTED = "#B5A692"
ROSE = "#FF7699"
MINT = "#7CCBB0"
SKY = "#8EC5E8"
BUTTER = "#FFD479"
ALARM = "#CA1C00"

WHITE = "#FFFFFF"
CREAM = "#F8E9D2"
PEACH = "#FFB48F"
LILAC = "#BBA6E3"
LEAF = "#8CC777"
WOOD = "#D9A56F"
SAND = "#FBE3B3"
SEA = "#62B8D9"
NIGHT = "#39406F"


def mix(first, second, amount=0.5):
    """The colour `amount` of the way from one #RRGGBB to another."""
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def lighten(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darken(colour, amount=0.2):
    """Shades toward plum brown, since black would turn a colour grey."""
    return mix(colour, "#5A3040", amount)
