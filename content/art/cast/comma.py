"""逗号, the orange cat, named for the curl of his tail. He is drawn about the ground beneath him."""

from ..shapes import at
from .pen import blush, both, cloth, cord, line, oval, shape

FUR = ("#FFC177", "#F7A04E")
STRIPE = "#E07F35"
BIB = "#FFF6E6"
HEIGHT = 200


def _head(awake):
    ear = shape("M20,-42Q40,-68 56,-70Q66,-46 58,-18Z", FUR[0]) + shape("M36,-42L52,-58Q56,-44 53,-32Z", "#FFB3B8", 0)
    skull = "M0,-48C40,-48 66,-26 68,8C70,38 38,48 0,48C-38,48 -70,38 -68,8C-66,-26 -40,-48 0,-48Z"
    markings = (oval(0, 36, 36, 24, BIB) + line("M0,-48V-26", 7, STRIPE)
                + both(line("M16,-48L14,-31M70,-4L55,-1M70,10L58,10", 6, STRIPE),
                       blush(43, 22, 15, 10, "#FF7F92", 0.6)))
    if awake:
        eyes = "".join(oval(x, 4, 10, 12.5, ("#3B2620", "#7A5A2A")) + oval(x - 3, -1, 4, 4.4, "#FFFFFF")
                       + oval(x + 4, 9, 1.8, 1.8, "#FFFFFF") for x in (-28, 28))
    else:
        eyes = both(line("M18,8Q28,-3 39,8", 4))
    whiskers = line("M58,20l24,-2M57,28l21,6", 2)
    muzzle = shape("M-5,15H5L0,21Z", "#F58A96", 2) + both(line("M0,21Q2,31 12,26", 2.6), whiskers)
    return both(ear) + cloth(skull, FUR, markings) + eyes + muzzle


def sitting(awake):
    body = "M-34,-104C-58,-70 -68,-24 -52,-6Q0,4 52,-6C68,-24 58,-70 34,-104Z"
    coat = oval(0, -58, 26, 46, BIB) + both(line("M62,-58L44,-52M66,-38L48,-34", 6, STRIPE))
    paw = line("M28,-44L27,-12", 3) + oval(17, -8, 15, 10, BIB, 3.2) + line("M13,-7v7M21,-7v7", 2)
    tail = "M48,-16C92,-12 104,-52 88,-72Q78,-82 72,-70"
    return (cord(tail, 17, FUR[1]) + line("M88,-72Q78,-82 72,-70", 17, BIB) + cloth(body, FUR, coat) + both(paw)
            + cord("M-30,-88Q0,-72 30,-88", 6, "#7CCBB0", 2.6) + oval(0, -72, 8, 8, "#FFD479", 2.6)
            + at(0, -128, _head(awake), rotate=-5))


def sleeping():
    body = "M-60,-4C-84,-60 -20,-98 40,-90C104,-82 116,-20 88,-4Z"
    stripes = line("M28,-92Q38,-76 34,-62M56,-88Q64,-74 58,-58M84,-72Q86,-60 78,-48", 7, STRIPE)
    return (cloth(body, FUR, stripes) + cord("M92,-22Q84,-2 28,-9", 17, FUR[1]) + line("M40,-8L28,-9", 17, BIB)
            + at(-44, -46, _head(False), rotate=-10, scale=0.88) + oval(-70, -7, 16, 9, BIB, 3.2)
            + oval(-14, -7, 16, 9, BIB, 3.2))


def dangling():
    """Hung by his front claws, and looking over his shoulder as if he had meant it."""
    body = "M-36,-150C-50,-100 -62,-50 -46,-24Q0,-4 46,-24C62,-50 50,-100 36,-150Z"
    stripes = line("M-24,-98Q0,-88 24,-98M-30,-76Q0,-64 30,-76M-24,-54Q0,-44 24,-54", 7, STRIPE)
    arm = (cord("M30,-116Q96,-140 80,-226", 22, FUR[0]) + oval(80, -232, 15, 14, BIB, 3.2)
           + line("M75,-246v8M85,-246v8", 2))
    leg = cord("M32,-40L46,0", 24, FUR[1]) + oval(48, 8, 15, 12, BIB, 3.2) + oval(48, 9, 6, 5, "#FFB3B8")
    tail = cord("M0,-26C-6,20 10,44 30,40", 17, FUR[1]) + line("M20,39L30,40", 17, BIB)
    return both(arm, leg) + cloth(body, FUR, stripes) + tail + at(0, -160, _head(True), rotate=8)
