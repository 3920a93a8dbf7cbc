"""Arms and legs. Each piece hangs straight down from its joint; its outer side is +x."""

from ..palette import INK
from ..shapes import at
from .pen import LINE_WIDTH, inside, line, oval, patch, shade, shape, tint

UPPER_ARM, FOREARM, HAND = 66, 52, 13
THIGH, SHIN, FOOT = 86, 80, 26


def _piece(length, top, bottom, colour, *details, open_for=0):
    """A tapered piece. Its upper end has no outline, so that it melts into what it is joined to."""
    cap = top - LINE_WIDTH / 2
    end = f"A{bottom},{bottom} 0 0 1 {-bottom},{length}"
    body = f"M{-cap},0A{cap},{cap} 0 0 1 {cap},0H{top}L{bottom},{length}{end}L{-top},0Z"
    inner = top + (bottom - top) * open_for / length
    shadow = line(f"M{-top},{open_for}L{-bottom},{length}", 10, "#7A3550", 0.09)
    return (patch(body, colour) + inside(body, *details, shadow)
            + line(f"M{top},0L{bottom},{length}{end}L{-inner:.1f},{open_for}"))


def _band(y, half, height, colour):
    return shape(f"M{-half},{y}Q0,{y + 4} {half},{y}V{y + height}Q0,{y + height + 6} {-half},{y + height}Z", colour, 3)


def _sleeve_pattern(outfit, radius, length):
    if outfit.hoops:
        return line("".join(f"M-30,{y}Q0,{y + 7} 30,{y}" for y in range(8, length, 23)), 9, outfit.hoops)
    return line(f"M{radius - 7},-24L{radius - 8},{length + 8}", 5, outfit.piping) if outfit.piping else ""


def shoulder(build):
    """The outline of a shoulder, which lies behind the body."""
    return oval(0, 0, build.arm + LINE_WIDTH / 2, build.arm + LINE_WIDTH / 2, INK)


def upper_arm(build, outfit, skin):
    r = build.arm
    if outfit.cuff:
        return _piece(UPPER_ARM, r, r - 1, outfit.sleeve, _sleeve_pattern(outfit, r, UPPER_ARM), open_for=16)
    sleeve = patch("M-40,-40H40V36H-40Z", outfit.sleeve)
    return _piece(UPPER_ARM, r, r - 3, skin, sleeve, open_for=16) + _band(32, r + 1, 8, tint(outfit.sleeve, 0.75))


def _hand(build, skin, raised):
    """A mitten whose thumb stays on the side nearer the body."""
    palm = "M-11,-12C-15,-8 -21,-2 -18,3Q-16,6 -13,4C-12,20 13,21 15,4Q16,-6 11,-12Z"
    return at(0, FOREARM + HAND, shape(palm, skin, 3.2), scale=1.05 + 0.16 * build.roundness, flip=raised)


def forearm(build, outfit, skin, raised):
    if outfit.cuff:
        r = build.arm - 1
        arm = _piece(FOREARM - 16, r, r - 1, outfit.sleeve, _sleeve_pattern(outfit, r, FOREARM))
        return _hand(build, skin, raised) + arm + _band(FOREARM - 9, r - 1, 10, outfit.cuff)
    r, wrist = build.arm - 3, 11.5 + 2 * build.roundness
    return (_piece(FOREARM, r, wrist, skin) + _hand(build, skin, raised)
            + oval(0, FOREARM, wrist - LINE_WIDTH / 2, 9, skin))


def _knee(build):
    return build.leg * 0.8


def thigh(build, outfit, skin):
    r, knee = build.leg, _knee(build)
    piping = line(f"M{r - 7},-10L{knee - 7},{THIGH + 6}", 5, outfit.piping) if outfit.piping else ""
    if not outfit.shorts:
        return _piece(THIGH, r, knee, outfit.trousers or skin, piping)
    hem = (r + knee) / 2 + 3
    leg = f"M{-r},0A{r},{r} 0 0 1 {r},0L{hem + 1},58Q0,66 {-hem - 1},58Z"
    return _piece(THIGH, r - 2, knee, skin) + shape(leg, outfit.trousers) + inside(leg, at(3, 0, piping))


def shin(build, outfit, skin):
    knee, ankle = _knee(build), 14 + 4 * build.roundness
    if outfit.trousers and not outfit.shorts:
        piping = line(f"M{knee - 6},-24L{ankle - 4},{SHIN}", 5, outfit.piping) if outfit.piping else ""
        return (_piece(SHIN - 12, knee, ankle + 3, outfit.trousers, piping)
                + _band(SHIN - 12, ankle + 3, 11, tint(outfit.trousers, 0.22)))
    sock = patch("M-40,46Q0,54 40,46V120H-40Z", outfit.socks) + line("M-40,46Q0,54 40,46", 2.6)
    return _piece(SHIN - 4, knee, ankle, skin, sock, line("M-40,55Q0,63 40,55", 3.4, outfit.shoes))


def shoe(build, outfit):
    """A shoe about the ankle, its toe pointing outward."""
    upper = "M-17,-2Q0,6 15,-2C24,2 32,8 32,18Q32,25 22,25H-12Q-20,25 -20,15Z"
    drawing = (patch(upper, (tint(outfit.shoes, 0.15), shade(outfit.shoes, 0.08)))
               + inside(upper, patch("M-30,18H40V30H-30Z", "#FFF8EE"), line("M-30,18H40", 2.2),
                        line("M13,6Q20,7 23,11", 3.4, "#FFFFFF", 0.6)) + line(upper))
    return f'<g transform="scale({1 + 0.2 * build.roundness:.2f} 1)">{drawing}</g>'
