"""Clothes. A body is drawn about the middle of the hips, with the neck at y = -172."""

from typing import Callable, NamedTuple

from ..shapes import at
from . import hair
from .pen import blossom, both, cloth, cord, line, oval, patch, shade, shape, tint

CREAM = "#FFF8EE"
ROSE = "#FF8FAB"
MINT = "#7CCBB0"
SKY = "#8EC5E8"
BUTTER = "#FFD479"
NAVY = "#3F5583"


class Build(NamedTuple):
    """Half-widths of a body, from its roundness: 0 is slight and 1 is the heroine at 200 斤."""
    roundness: float
    shoulder: float
    waist: float
    hip: float
    arm: float
    leg: float

    @staticmethod
    def of(roundness):
        return Build(roundness, 47 + 13 * roundness, 51 + 42 * roundness, 57 + 25 * roundness, 16.5 + 6.5 * roundness,
                     25 + 13 * roundness)


class Outfit(NamedTuple):
    body: Callable  # Build -> SVG
    sleeve: str
    shoes: str
    cuff: str = ""  # none for short sleeves
    trousers: str = ""  # none for bare legs
    shorts: bool = False  # the trousers end above the knee
    socks: str = "#FFFFFF"
    piping: str = ""  # a stripe down the sleeves and trousers
    hoops: str = ""  # stripes across the sleeves
    headwear: str = ""
    hat: bool = False  # the headwear covers the crown


def _trunk(b, hem):
    s, w, h = b.shoulder, b.waist, b.hip
    belly, sag = w + 3, 18 + 10 * b.roundness
    return (f"M-20,-172Q{-s},-168 {-s - 3},-140C{-s - 6},-118 {-w + 2},-100 {-w},-66Q{-belly},-32 {-h},{hem}"
            f"Q0,{hem + sag} {h},{hem}Q{belly},-32 {w},-66C{w - 2},-100 {s + 6},-118 {s + 3},-140Q{s},-168 20,-172Z")


def _top(b, colour, hem, *details):
    """A top in one colour, shaded under the chin and down one side."""
    side = f"M{b.shoulder - 6},-170Q{b.waist + 2},-70 {b.hip - 24},30H140V-170Z"
    return cloth(_trunk(b, hem), (tint(colour, 0.14), colour), *details, patch(side, "#7A3550", 0.1),
                 oval(0, -170, 56, 22, "#7A3550", opacity=0.12))


def _skirt(b, colour, hem, *details):
    top, wide = b.hip - 6, b.hip + 24
    path = f"M{-top},-50Q{-wide + 4},0 {-wide},{hem}Q0,{hem + 26} {wide},{hem}Q{wide - 4},0 {top},-50Z"
    pleats = "".join(f"M{top * k:.1f},-10L{wide * k * 1.05:.1f},{hem + 16}" for k in (-0.66, -0.22, 0.22, 0.66))
    return cloth(path, (shade(colour, 0.14), colour, tint(colour, 0.12)), line(pleats, 2.4, shade(colour, 0.3), 0.6),
                 line(f"M{-wide},{hem - 11}Q0,{hem + 15} {wide},{hem - 11}", 4, CREAM), *details)


def _seat(b, colour):
    h = b.hip - 3
    return (patch(f"M{-h},-30V4Q{-h / 2},30 0,26Q{h / 2},30 {h},4V-30Z", colour) + both(line(f"M{h},-30V2")))


def _round_collar(colour="#FFFFFF"):
    return both(shape("M0,-160Q4,-138 22,-140Q38,-144 32,-168L16,-172Z", colour, 3))


def _bow(y, colour):
    return at(0, y, both(shape("M0,0L15,-8Q19,1 15,9Z", colour, 2.4)), oval(0, 0, 4.4, 4.4, colour, 2.4))


def _buttons(x, heights, colour):
    return "".join(oval(x, y, 4, 4, colour, 2) for y in heights)


def _cardigan(b):
    gap = 15 + 10 * b.roundness
    panel = f"M26,-176Q{gap - 2},-120 {gap},-70Q{gap + 1},-30 {gap + 6},20H140V-176Z"
    pocket = at((gap + b.hip) / 2 + 4, -48, shape("M-12,-12H12V4Q12,12 0,12Q-12,12 -12,4Z", tint(ROSE, 0.3), 2.4))
    knit = (shape(panel, (tint(ROSE, 0.14), ROSE), 3) + line(f"M{gap + 6},-7Q{b.hip - 16},-10 {b.hip + 4},-18", 2.4,
                                                              shade(ROSE, 0.3)) + pocket)
    return (_skirt(b, "#7FAED6", 56) + _top(b, CREAM, -6, both(knit), _buttons(-gap - 8, (-112, -88, -64), BUTTER))
            + _round_collar() + _bow(-150, "#E85D80"))


def _sport_shirt(b):
    sun = at(0, -92, patch("M-20,4a20,20 0 0 1 40,0Z", BUTTER),
             line("M-26,8q6.5,-7 13,0t13,0t13,0t13,0M-14,19q7,-7 14,0t14,0", 4, "#FFFFFF"))
    return (_seat(b, "#5F7FB0") + _top(b, ROSE, -8, sun, line("M-120,-32Q0,8 120,-32", 7, "#FFFFFF"))
            + cord("M-24,-168Q0,-142 24,-168", 6, "#FFFFFF", 2.6))


def _pyjamas(b):
    stars = [oval(x + (14 if row % 2 else 0), -150 + 27 * row, 4, 4, "#FFFFFF")
             for row in range(7) for x in range(-98, 99, 28)]
    return (_seat(b, "#C5B5EA") + _top(b, "#C5B5EA", 2, *stars, line("M0,-160V14", 2.4),
                                      _buttons(8, (-116, -82, -48), BUTTER)) + _round_collar(CREAM))


def _dress(colour, sash):
    def body(b):
        daisies = [blossom(b.hip * k, y, 9, "#FFFFFF", BUTTER) for k, y in ((-0.8, 26), (-0.3, 4), (0.1, 42),
                                                                           (0.5, 6), (0.9, 34), (-0.45, 50))]
        return (_skirt(b, colour, 70, *daisies) + _top(b, colour, -44, line("M-120,-62Q0,-30 120,-62", 20, sash),
                                                       _buttons(0, (-122, -98), CREAM))
                + _round_collar() + at(b.waist * 0.5, -48, _bow(0, sash), scale=1.4))
    return body


def _tracksuit(b):
    yoke = patch("M-120,-128L0,-108L120,-128V-108L0,-88L-120,-108Z", "#FFFFFF")
    details = (yoke + line("M-120,-26Q0,4 120,-26", 14, "#4FA98C") + line("M0,-160V10", 2.6)
               + both(line(f"M{b.waist - 26},-58l10,20", 2.6)))
    whistle = (line("M-22,-160Q-16,-120 0,-102Q16,-120 22,-160", 3.4, "#F0674F")
               + at(0, -92, shape("M-8,-9H20V-1H9A10,10 0 1 1 -8,-9Z", BUTTER, 2.6), oval(-1, -1, 3, 3, "#C98F2E")))
    return (_seat(b, "#4FA98C") + _top(b, MINT, -10, details)
            + both(shape("M0,-150L12,-174L36,-176Q36,-154 0,-150Z", "#FFFFFF", 3)) + whistle)


def _waistcoat(b):
    vest = shape("M30,-176L0,-104V-4L16,10L120,-20V-110Q44,-112 46,-176Z", (tint(NAVY, 0.12), NAVY), 3)
    tie = shape("M0,-156l7,7l-3,6l6,30l-10,12l-10,-12l6,-30l-3,-6Z", "#C9685A", 2.4)
    details = (tie + both(vest) + _buttons(0, (-90, -64, -38), BUTTER) + both(line("M22,-52h18", 2.6, "#A9BCE8"))
               + line("M0,-64Q16,-34 32,-50", 2, BUTTER))
    return (_seat(b, "#8A7563") + _top(b, "#FFFDF8", -6, details)
            + both(shape("M0,-157L17,-140L31,-166L18,-174Z", "#FFFFFF", 3)))


def _apron(b):
    w = b.waist - 8
    apron = (f"M-32,-132H32Q34,-84 {w},-68Q{w + 14},-10 {w + 10},48Q0,72 {-w - 10},48Q{-w - 14},-10 {-w},-68"
             "Q-34,-84 -32,-132Z")
    checks = "".join(f"M{x},-140V80" for x in range(-84, 85, 24)) + "".join(f"M-99,{y}H99" for y in range(-120, 70, 24))
    return (_skirt(b, "#8C7398", 84) + _top(b, "#B79AC4", -6) + both(cord("M27,-130L34,-166", 7, BUTTER, 2.6))
            + cloth(apron, (tint(BUTTER), BUTTER), line(checks, 8, "#FFFFFF", 0.3))
            + shape("M-28,-28H28V-4Q28,16 0,16Q-28,16 -28,-4Z", CREAM, 2.8) + blossom(0, -7, 13, BUTTER, petals=4)
            + _round_collar(CREAM))


def _sailor(b):
    stripes = line("".join(f"M-99,{y}Q0,{y + 18} 99,{y}" for y in range(-136, 0, 25)), 10, "#6C9FD0")
    collar = both(shape(f"M0,-128Q16,-148 18,-173L{b.shoulder},-160Q36,-136 0,-128Z", "#5C8FC0", 3))
    satchel = at(b.hip - 16, -2, at(-4, -30, shape("M-17,-12H17V12H-17Z", "#FFFFFF", 2.4),
                                    line("M-17,-12L0,0L17,-12", 2), rotate=-10),
                 shape("M-32,-26H32V16Q32,28 20,28H-20Q-32,28 -32,16Z", "#B9773F"),
                 shape("M-33,-27H33V-6Q33,6 0,8Q-33,6 -33,-6Z", "#D2935A", 3), oval(0, 6, 5.5, 5.5, BUTTER, 2.4),
                 rotate=-6)
    return (_seat(b, NAVY) + _top(b, "#FFFDF8", -8, stripes) + collar + _bow(-128, "#F0674F")
            + cord(f"M{-b.shoulder + 10},-162Q-16,-80 {b.hip - 40},-24", 8, "#B9773F", 2.6) + satchel)


def _swimsuit(b):
    stripes = line("".join(f"M-99,{y}Q0,{y + 18} 99,{y}" for y in range(-136, 0, 34)), 13, "#FFFFFF")
    return _seat(b, ROSE) + _top(b, ROSE, -8, stripes)


def _raincoat(b):
    penguin = at(-24, -100, oval(0, 0, 15, 18, NAVY, 2), oval(0, 4, 10, 12, "#FFFFFF"),
                 both(oval(4, -2, 1.8, 1.8, NAVY)), patch("M-4,2H4L0,7Z", "#F29A4A"))
    return (_skirt(b, BUTTER, 50) + _top(b, BUTTER, -20, line("M4,-160V10", 2.6), penguin,
                                         _buttons(16, (-120, -88, -56), SKY)) + _round_collar())


HEROINE = {
    "everyday": Outfit(_cardigan, ROSE, "#A5623F", cuff=tint(ROSE, 0.45)),
    "sport": Outfit(_sport_shirt, ROSE, MINT, trousers="#5F7FB0", shorts=True, piping="#FFFFFF",
                    headwear=hair.sweatband(MINT)),
    "swim": Outfit(_swimsuit, ROSE, BUTTER, trousers=ROSE, shorts=True, headwear=hair.goggles()),
    "pyjamas": Outfit(_pyjamas, "#C5B5EA", "#FFC4D2", cuff=CREAM, trousers="#C5B5EA"),
    "summer": Outfit(_dress(SKY, CREAM), SKY, "#F2B95F", headwear=hair.straw_hat(), hat=True),
    "festival": Outfit(_dress(BUTTER, "#FF7699"), BUTTER, "#E85D80",
                       headwear=blossom(-94, -66, 26, "#FFFFFF", BUTTER) + blossom(-66, -92, 17, "#FFC4D2", BUTTER)),
}
TRACKSUIT = Outfit(_tracksuit, MINT, "#FF9A6B", cuff="#4FA98C", trousers="#4FA98C", piping="#FFFFFF")
WAISTCOAT = Outfit(_waistcoat, "#FFFDF8", "#6B4A38", cuff="#DCE4F2", trousers="#8A7563")
APRON = Outfit(_apron, "#B79AC4", "#7A5560", cuff=CREAM)
RAINCOAT = Outfit(_raincoat, BUTTER, "#F0674F", cuff=CREAM, socks="#F0674F")
SAILOR = Outfit(_sailor, "#FFFDF8", "#C9784A", cuff="#5C8FC0", trousers=NAVY, shorts=True, hoops="#6C9FD0")
