"""Hair styles, drawn about the centre of the head."""

import math
from typing import NamedTuple

from ..palette import mix
from ..shapes import at
from .pen import blossom, both, cloth, cord, inside, line, oval, patch, shade, shape, tint


class Hair(NamedTuple):
    colour: str
    fringe: str  # the outline of the front hair, which also casts the shadow on the face
    back: str
    front: str
    loose: str = ""  # a piece that swings, drawn about its root behind the head
    loose_root: tuple = (0, 0)


def _deep(colour, share=0.3):
    return mix(colour, "#3A1E2A", share)


def _shine(colour):
    """The ring of light across the crown: tapered dabs that follow the round of the head."""
    dabs = []
    for x, length, width in ((-96, 9, 4), (-80, 15, 6), (-62, 12, 7), (-44, 16, 5), (-27, 8, 4), (38, 8, 4),
                             (55, 14, 6), (73, 12, 6), (90, 9, 4)):
        y = -38 - 50 * math.sqrt(1 - (x / 125) ** 2)
        dab = patch(f"M0,{-length}Q{width * 1.6},0 0,{length}Q{-width * 1.6},0 0,{-length}Z", colour, 0.85)
        dabs.append(at(x, y, dab, rotate=-x * 0.36))
    return line("M-104,-60Q-70,-90 0,-89Q70,-90 104,-60", 22, colour, 0.2) + "".join(dabs)


def _front(colour, fringe, strands, light):
    return cloth(fringe, (tint(colour, 0.14), colour, _deep(colour, 0.16)), _shine(light),
                 line(strands, 2.4, _deep(colour, 0.42), 0.75))


def _back(colour, path, strands=""):
    return cloth(path, (colour, _deep(colour, 0.36)), line(strands, 2.4, _deep(colour, 0.6), 0.7))


def _pencil_clip():
    return at(80, -46, shape("M-22,-6H18V6H-22Z", "#FFD479", 2.6), line("M-20,0H16", 1.6, "#E9A93C"),
              shape("M18,-6h6q5,0 5,6t-5,6h-6Z", "#FF7699", 2.6), shape("M-22,-6L-35,0L-22,6Z", "#FFF1DC", 2.6),
              patch("M-30,-2.5L-36,0L-30,2.5Z", "#5B4636"), rotate=-32)


def bob():
    colour = "#A9683F"
    fringe = ("M-88,96C-122,76 -135,24 -129,-24C-122,-92 -70,-130 0,-130C70,-130 122,-92 129,-24C135,24 122,76 88,96"
              "C101,62 102,28 93,-4Q68,-22 54,-60Q58,-36 50,-16Q26,-32 20,-62Q16,-24 -2,-2Q-24,-22 -26,-54"
              "Q-36,-26 -54,-13Q-63,-28 -61,-46Q-74,-18 -94,-2C-102,28 -101,62 -88,96Z")
    strands = ("M54,-60Q48,-86 32,-106M20,-62Q20,-84 16,-104M-26,-54Q-24,-82 -6,-106M-61,-46Q-58,-78 -34,-102"
               "M-94,-2Q-96,-40 -82,-68M93,-4Q96,-30 90,-50M-115,6Q-118,44 -105,70M115,6Q118,44 105,70")
    back = ("M0,-126C-84,-126 -134,-72 -135,0C-136,36 -148,66 -130,96Q-122,110 -104,114L-106,104Q-90,122 -58,114"
            "H58Q90,122 106,104L104,114Q122,110 130,96C148,66 136,36 135,0C134,-72 84,-126 0,-126Z")
    curl = shape("M-4,6C-12,-22 4,-46 28,-42C44,-38 44,-20 30,-16C36,-26 30,-33 20,-30C8,-26 6,-10 10,6Z",
                 tint(colour, 0.12))
    return Hair(colour, fringe, _back(colour, back, "M-128,50Q-128,84 -106,104M128,50Q128,84 106,104"),
                _front(colour, fringe, strands, "#F6CFA0") + _pencil_clip(), curl, (6, -126))


def ponytail():
    colour = "#CC5F3A"
    fringe = ("M-100,80C-116,52 -114,22 -118,4C-134,-76 -78,-128 0,-128C78,-128 134,-76 118,4C114,22 116,52 100,80"
              "C102,50 100,20 92,-10Q84,-18 78,-32Q78,-18 72,-8Q44,-22 30,-50Q32,-24 20,-4Q-14,-26 -24,-72"
              "Q-34,-36 -62,-16Q-66,-28 -63,-42Q-76,-20 -93,-8C-100,20 -102,50 -100,80Z")
    strands = ("M-24,-72Q-22,-96 -8,-116M30,-50Q18,-76 8,-96M78,-32Q68,-68 40,-98M-63,-42Q-58,-76 -36,-100"
               "M92,-10Q104,-40 92,-70M-93,-8Q-102,-40 -88,-72")
    back = "M0,-122C-90,-122 -124,-60 -116,10Q-110,60 -60,80H60Q110,60 116,10C124,-60 90,-122 0,-122Z"
    tail = ("M-16,8C-16,-44 44,-62 80,-24C112,12 94,62 100,104Q104,128 116,142Q92,142 80,122Q80,156 62,182"
            "Q60,156 44,136C16,100 36,50 14,22Z")
    loose = (cloth(tail, (tint(colour, 0.14), colour, _deep(colour, 0.22)),
                   line("M12,-14C66,-24 70,50 80,122M20,4C54,20 48,80 58,126", 2.4, _deep(colour, 0.42), 0.75),
                   patch("M24,-34Q66,-40 82,6Q62,-26 24,-34Z", "#FFC9A0", 0.9))
             + "".join(oval(x, y, 13, 13, "#7CCBB0", 3.2) for x, y in ((-14, -16), (24, 12), (6, -6))))
    clips = cord("M-98,-34L-74,-52", 4, "#FFD479", 2) + cord("M-102,-48L-80,-65", 4, "#FFFFFF", 2)
    return Hair(colour, fringe, _back(colour, back), _front(colour, fringe, strands, "#FFC9A0") + clips, loose,
                (70, -112))


def side_parting():
    colour = "#414C72"
    fringe = ("M-103,44Q-118,24 -120,2L-132,6Q-124,-12 -126,-34C-126,-96 -66,-134 -30,-126C40,-148 124,-104 126,-36"
              "Q126,-16 136,-2L121,-4Q119,24 103,44Q102,16 92,-12Q88,-6 88,2Q62,-14 50,-42Q52,-24 46,-12Q18,-26 8,-52"
              "Q8,-26 2,-8Q-32,-34 -38,-76Q-50,-40 -76,-18Q-80,-28 -78,-38Q-100,-8 -103,44Z")
    strands = ("M-38,-76Q-38,-102 -30,-126M8,-52Q-2,-80 -22,-102M50,-42Q34,-84 0,-108M92,-12Q86,-66 46,-104"
               "M-78,-38Q-74,-76 -50,-102M121,-4Q116,-36 106,-58M-120,2Q-116,-34 -102,-60")
    back = "M0,-120C-90,-120 -124,-60 -116,10Q-112,50 -100,80L-84,74H84L100,80Q112,50 116,10C124,-60 90,-120 0,-120Z"
    tuft = shape("M-6,8Q-12,-12 -34,-18Q-12,-24 2,-8Q4,-22 18,-26Q10,-10 12,8Z", tint(colour, 0.12))
    return Hair(colour, fringe, _back(colour, back), _front(colour, fringe, strands, "#A9BCE8"), tuft, (-28, -126))


def bun():
    colour = "#D9D6E0"
    fringe = ("M-106,34C-130,20 -132,-16 -124,-40C-114,-96 -62,-124 0,-122C62,-124 114,-96 124,-40"
              "C132,-16 130,20 106,34"
              "Q102,10 94,-12C56,-18 16,-38 0,-72C-16,-38 -56,-18 -94,-12Q-102,10 -106,34Z")
    strands = ("M0,-72V-120M8,-88Q46,-44 118,-34M12,-104Q62,-70 116,-62M-8,-88Q-46,-44 -118,-34"
               "M-12,-104Q-62,-70 -116,-62M94,-12Q112,-8 124,-12M-94,-12Q-112,-8 -124,-12")
    back = "M0,-118C-90,-118 -124,-60 -118,10Q-116,66 -70,84H70Q116,66 118,10C124,-60 90,-118 0,-118Z"
    knot = (cord("M-66,-4L70,-34", 5, "#B9773F", 2.6)
            + cloth("M-50,-6a50,42 0 1 1 100,0a50,42 0 1 1 -100,0Z", (tint(colour, 0.5), _deep(colour, 0.16)),
                    line("M-34,8Q-34,-30 8,-38M-12,8Q-12,-22 28,-28M12,8Q16,-10 42,-12", 2.4, _deep(colour), 0.7))
            + at(76, -24, shape("M0,0Q14,2 16,18Q0,16 0,0Z", "#7CB883", 2))
            + "".join(blossom(x, y, 13, "#FFD479", petals=4) for x, y in ((62, -40), (80, -32), (66, -19))))
    return Hair(colour, fringe, _back(colour, back), _front(colour, fringe, strands, "#FFFFFF"), knot, (0, -120))


def _postman_cap():
    crown = "M-118,-58C-146,-92 -104,-152 0,-152C104,-152 146,-92 118,-58Q0,-104 -118,-58Z"
    band = "M-120,-72Q0,-122 120,-72L118,-50Q0,-96 -118,-50Z"
    peak = "M-100,-58Q0,-96 100,-58Q92,-44 74,-44Q0,-66 -74,-44Q-92,-44 -100,-58Z"
    badge = (oval(0, 0, 21, 19, "#FFD479", 3) + shape("M-11,-7H11V8H-11Z", "#FFFFFF", 2) + line("M-11,-7L0,2L11,-7", 2))
    return at(0, -2, cloth(crown, ("#B5DDF5", "#7FB7DF"), line("M-96,-112Q-72,-136 -34,-140", 7, "#FFFFFF", 0.55)),
              shape(band, "#FFFDF8"), shape(peak, ("#5C8FC0", "#44709F")), at(0, -116, badge), rotate=-5)


def tousled():
    colour = "#E5BC78"
    fringe = ("M-102,54Q-116,38 -118,20Q-128,26 -140,22Q-126,8 -126,-10Q-134,-8 -142,-14Q-124,-28 -118,-56"
              "C-90,-132 90,-132 118,-56Q124,-32 142,-20Q134,-12 126,-14Q126,8 140,20Q128,26 118,20Q116,38 102,54"
              "Q102,20 90,-14Q86,-4 78,2Q62,-14 58,-38Q52,-20 38,-10Q24,-22 22,-42Q14,-12 -4,4Q-20,-16 -20,-42"
              "Q-30,-20 -48,-10Q-58,-24 -56,-40Q-66,-12 -82,2Q-88,-6 -90,-14Q-102,20 -102,54Z")
    strands = ("M58,-38Q56,-54 50,-66M22,-42V-66M-20,-42Q-20,-56 -16,-68M-56,-40Q-54,-56 -48,-66"
               "M118,20Q112,-10 104,-36M-118,20Q-112,-10 -104,-36")
    back = ("M0,-118C-90,-118 -124,-60 -116,10Q-112,56 -120,74Q-106,76 -98,70Q-98,84 -92,94Q-76,88 -70,76H70"
            "Q76,88 92,94Q98,84 98,70Q106,76 120,74Q112,56 116,10C124,-60 90,-118 0,-118Z")
    cap_shadow = inside(fringe, line("M-120,-42Q0,-88 120,-58", 24, _deep(colour), 0.35))
    return Hair(colour, fringe, _back(colour, back),
                _front(colour, fringe, strands, "#FFF3CF") + cap_shadow + _postman_cap())


def sweatband(colour):
    band = "M-127,-40Q-100,-104 0,-106Q100,-104 127,-40L120,-62Q88,-122 0,-124Q-88,-122 -120,-62Z"
    bow = both(shape("M0,0Q10,-26 32,-22Q40,-4 0,0Z", colour, 3)) + oval(0, -1, 7, 7, shade(colour, 0.1), 3)
    return shape(band, (tint(colour), colour), 3.2) + at(-72, -102, bow, rotate=-32)


def goggles():
    lens = oval(31, -92, 27, 21, ("#E2F5FF", "#8EC5E8"), 3.2) + line("M18,-98q5,-7 14,-7", 3.4, "#FFFFFF")
    return (cord("M-122,-56Q0,-134 122,-56", 9, "#FFD479", 3) + both(oval(31, -92, 32, 26, "#FFD479", 3.2), lens))


def straw_hat():
    brim = "M-166,-58C-150,-128 150,-128 166,-58C150,-46 120,-76 0,-80C-120,-76 -150,-46 -166,-58Z"
    crown = "M-94,-96C-96,-176 96,-176 94,-96Q0,-122 -94,-96Z"
    return at(0, -4, shape(brim, ("#FBE3A6", "#EFC577")),
              cloth(crown, ("#FDEBB8", "#F3CE86"), line("M-98,-104Q0,-132 98,-104", 20, "#FF7699")),
              blossom(-66, -112, 20, "#FFFFFF", "#FFD479"), rotate=-6)


def pigtails():
    colour = "#6B4A44"
    fringe = ("M-102,62C-124,36 -126,0 -122,-30C-114,-96 -66,-128 0,-128C66,-128 114,-96 122,-30C126,0 124,36 102,62"
              "Q102,16 90,-20L58,-26L52,-48L46,-28Q0,-32 -30,-29L-36,-52L-42,-28L-90,-20Q-102,16 -102,62Z")
    strands = "M52,-48Q46,-84 24,-108M-36,-52Q-32,-86 -16,-110M90,-20Q92,-62 62,-96M-90,-20Q-92,-62 -62,-96"
    back = "M0,-120C-90,-120 -124,-60 -116,10Q-112,60 -70,78H70Q112,60 116,10C124,-60 90,-120 0,-120Z"
    bunch = cloth("M100,-70C150,-112 196,-50 176,6Q170,28 180,44Q156,44 148,26Q142,44 128,50C134,10 112,-20 100,-70Z",
                  (tint(colour, 0.16), _deep(colour, 0.2)),
                  line("M124,-68Q166,-50 148,26M116,-50Q140,-24 136,16", 2.4, _deep(colour, 0.5), 0.75))
    ties = both(blossom(106, -72, 22, "#FF9DB8", "#FFD479"))
    return Hair(colour, fringe, both(bunch) + _back(colour, back), _front(colour, fringe, strands, "#D9B3A3") + ties)
