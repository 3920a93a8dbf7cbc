"""Faces, drawn about the centre of the head: the chin is at y = 102 and the eyes at (±50, 28)."""

from typing import NamedTuple

from ..palette import INK, mix
from ..shapes import at
from .pen import blush, both, inside, line, oval, patch, shade, shape, tint

EYE_X, EYE_Y, MOUTH_Y = 50, 28, 68
LASH = "#46302A"


class Expression(NamedTuple):
    eyes: str
    brows: str
    mouth: str
    mark: str = ""


EXPRESSIONS = {
    "normal": Expression("open", "calm", "smile"),
    "smile": Expression("happy", "raised", "laugh"),
    "sad": Expression("sad", "worried", "frown", "tears"),
    "surprise": Expression("wide", "raised", "oh", "startle"),
    "angry": Expression("angry", "cross", "pout", "vein"),
    "shy": Expression("aside", "worried", "wobble", "flush"),
    "cheer": Expression("open", "raised", "laugh"),
    "wink": Expression("wink", "raised", "laugh"),
    "calm": Expression("closed", "calm", "smile"),
    "effort": Expression("open", "calm", "talk", "sweat"),
    "eager": Expression("open", "cross", "laugh"),
    "strain": Expression("squeezed", "worried", "talk", "sweat"),
}

# How far the lid drops at the inner and the outer corner, the size of the iris, and where it looks.
_GAZES = {
    "open": (0, 0, 1, (0, 0)),
    "wide": (-5, -5, 0.8, (0, -2)),
    "sad": (3, 16, 1, (0, 3)),
    "angry": (22, 2, 0.94, (0, 1)),
    "aside": (7, 9, 0.97, (-6, 3)),
}

_BROWS = {
    "calm": "M33,-19Q50,-28 68,-20",
    "raised": "M33,-25Q50,-36 68,-26",
    "worried": "M31,-26Q46,-16 68,-13",
    "cross": "M28,-7Q46,-13 66,-25",
}


def outline(roundness):
    cheek = 7 * roundness
    return (f"M-105,-20C-105,-130 105,-130 105,-20C106,8 {110 + cheek},40 {95 + cheek},65"
            f"C{78 + cheek},90 {28 + 2 * cheek},102 0,102C{-28 - 2 * cheek},102 {-78 - cheek},90 {-95 - cheek},65"
            f"C{-110 - cheek},40 -106,8 -105,-20Z")


def skin(person, roundness):
    """Ears, face and cheeks, with the shadow that the fringe casts."""
    path = outline(roundness)
    ear = oval(108, 34, 15, 19, person.skin, 3.4) + line("M112,26Q118,34 111,43", 2.4, shade(person.skin, 0.3))
    shadow = at(0, 10, patch(person.hair.fringe, mix(person.skin, "#E58A78", 0.36)))
    return both(ear) + patch(path, person.skin) + inside(path, shadow) + line(path)


def cheeks(person):
    """Blush and nose, and the marks that age or sun have left."""
    cheek = blush(70, 63, 28, 17, "#FF8E9A", 0.6) + oval(78, 59, 3.4, 2.2, "#FFFFFF", opacity=0.85)
    if person.freckles:
        cheek += "".join(oval(x, y, 1.7, 1.7, "#C98258") for x, y in ((56, 63), (65, 68), (69, 61)))
    if person.wrinkles:
        cheek += line("M80,30l9,1M79,38l7,5", 2, shade(person.skin, 0.34))
    return both(cheek) + oval(0, 53, 2.8, 2, mix(person.skin, "#C8654F", 0.55))


def _iris(colour, size):
    deep = mix(colour, "#2A1420", 0.72)
    return at(0, 1, shape("M-20,0a20,26 0 1 0 40,0a20,26 0 1 0 -40,0Z", (deep, colour, tint(colour, 0.3)), 2, deep),
              patch("M-14,12Q0,4 14,12Q10,23 0,23Q-10,23 -14,12Z", mix(colour, "#FFF6D8", 0.62), 0.85),
              oval(0, -2, 9.5, 13, deep), oval(-8, -11, 7.5, 8, "#FFFFFF"), oval(10, 10, 3.4, 3.4, "#FFFFFF"),
              oval(9, -9, 2.2, 2.2, "#FFFFFF", opacity=0.6), scale=size)


def _open_eye(person, gaze, flip):
    inner, outer, size, (look_x, look_y) = _GAZES[gaze]
    inner, outer = inner + person.lids, outer + person.lids
    lid = f"M-25,{inner / 5:.1f}C-23,{inner - 35} 22,{outer - 37} 28,{outer / 4 - 1:.1f}"
    white = lid + "C28,18 18,27 1,27C-16,27 -25,18 -25,2Z"
    lash = (lid + f"L35,{outer / 3 - 7:.1f}C24,{outer - 46} -26,{inner - 43} -27,{inner / 5 - 1:.1f}Z")
    flick = f"M18,{outer * 0.7 - 23:.1f}q10,1 16,-5q-1,9 -8,13Z" if person.lashes else ""
    # The highlights must not mirror with the eye, so the iris is flipped back.
    iris = at(-look_x if flip else look_x, look_y, _iris(person.eyes, size), flip=flip)
    return (patch(white, "#FFFFFF") + inside(white, iris, line(lid, 13, "#5A3550", 0.2))
            + shape(lash, LASH, 1.6, LASH) + patch(flick, LASH) + line("M-7,28Q4,30 15,26", 2.2, INK, 0.7))


def _shut_eye(person, kind):
    if kind == "squeezed":
        return line("M22,-12Q2,-6 -18,5Q4,6 22,15", 6, LASH)
    if kind == "happy":
        flick = "M20,2l11,-3" if person.lashes else ""
        return shape("M-24,11C-18,-18 20,-18 27,11C16,-8 -14,-8 -24,11Z", LASH, 3, LASH) + line(flick, 3.4, LASH)
    flick = "M21,11l8,5" if person.lashes else ""
    return shape("M-24,5C-14,22 16,22 28,3C15,16 -13,16 -24,5Z", LASH, 3, LASH) + line(flick, 3.2, LASH)


def eyes(person, kind):
    def eye(state, flip):
        drawing = _open_eye(person, state, flip) if state in _GAZES else _shut_eye(person, state)
        return at(-EYE_X if flip else EYE_X, EYE_Y, drawing, flip=flip, scale=person.eye_size)

    left, right = ("open", "happy") if kind == "wink" else (kind, kind)
    return eye(left, True) + eye(right, False)


def brows(person, kind):
    return both(line(_BROWS[kind], 3.8 if person.lashes else 5, mix(person.hair.colour, LASH, 0.62), 0.9))


def _open_mouth(path, tongue_y):
    return patch(path, "#A8404C") + inside(path, oval(0, tongue_y, 12, 9, "#FF9AA2")) + line(path, 2.8)


def mouth(kind):
    drawing = {
        "smile": line("M-12,0Q0,12 12,0", 3.2),
        "laugh": _open_mouth("M-16,-3Q0,1 16,-3C16,11 8,19 0,19C-8,19 -16,11 -16,-3Z", 17),
        "talk": _open_mouth("M-10,0Q0,1 10,0C11,9 6,14 0,14C-6,14 -11,9 -10,0Z", 15),
        "oh": _open_mouth("M-9,7a9,11 0 1 0 18,0a9,11 0 1 0 -18,0Z", 19),
        "frown": line("M-10,9Q0,0 10,9", 3.2),
        "pout": _open_mouth("M-13,13Q-9,0 0,0Q9,0 13,13Q0,10 -13,13Z", 16),
        "wobble": line("M-13,4Q-8,10 -4,5Q0,1 4,6Q8,10 13,3", 3),
    }[kind]
    return at(0, MOUTH_Y, drawing)


def _drop(x, y, size):
    return at(x, y, shape("M0,-16C6,-6 10,0 10,5a10,10 0 0 1 -20,0C-10,0 -6,-6 0,-16Z", "#C9EBFF", 2.2, "#6FAFD8"),
              oval(-3, 4, 2.4, 3.6, "#FFFFFF"), scale=size)


def mark(kind):
    """The comic sign that goes with a feeling."""
    if kind == "tears":
        return both(line("M34,54Q52,60 70,51", 5, "#BFE6FF", 0.9)) + _drop(73, 64, 0.8) + _drop(-72, 58, 0.55)
    if kind == "flush":
        hatching = "".join(f"M{x},57l-5,12" for x in (60, 70, 80))
        return (blush(0, 58, 104, 23, "#FF7F92", 0.42) + line(hatching, 2.4, "#EE6A7E")
                + at(-135, 0, line(hatching, 2.4, "#EE6A7E")))
    if kind == "vein":
        arcs = [at(0, 0, line("M5,-17Q5,-5 17,-5", 9, "#FFF8EE"), line("M5,-17Q5,-5 17,-5", 5, "#E8503F"), rotate=a)
                for a in (10, 100, 190, 280)]
        return at(-84, -76, *arcs)
    if kind == "startle":
        rays = "M-132,-84l-20,-13M-116,-106l-14,-22M-141,-58l-22,-3"
        return line(rays, 10) + line(rays, 5, "#FFD479")
    if kind == "sweat":
        return _drop(100, -14, 1.05)
    return ""


def glasses(colour):
    rim = line("M13,28a39,36 0 1 0 78,0a39,36 0 1 0 -78,0M91,22L106,17", 3.6, colour)
    lens = oval(52, 28, 39, 36, "#EAF6FF", opacity=0.08) + rim + line("M74,48q6,-5 8,-13", 2.6, "#FFFFFF", 0.8)
    return both(lens) + line("M-13,24Q0,16 13,24", 3.6, colour)
