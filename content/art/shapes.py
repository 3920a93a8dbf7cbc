"""Small functions that each return a piece of SVG.

Keyword arguments become attributes (`stroke_width=3` is stroke-width="3"), and `line=3` gives a shape the brown
outline. Gradients, blurs and clips are used where they are made: `svg` gathers their definitions.
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from .palette import FAR_INK, INK, darken, lighten

FONT = "LXGW WenKai"

# Identifiers come from a definition's own text, so equal pictures are equal text however they were reached.
_definitions = {}


def _format(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def tag(name, *children, line=0, **attributes):
    if line:
        attributes = {"stroke": INK, "stroke_width": line, **attributes}
    pairs = (f' {key.replace("_", "-")}="{_format(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{''.join(pairs)}>{join(children)}</{name}>" if children else f"<{name}{''.join(pairs)}/>"


def join(parts):
    """Flattens strings, lists and generators into one string, skipping None and False."""
    return parts if isinstance(parts, str) else "".join(join(part) for part in parts if part)


def define(name, *children, **attributes):
    """Registers a definition and returns the url(#...) that refers to it."""
    body = join(children)
    key = "d" + hashlib.sha1(tag(name, body, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = tag(name, body, id=key, **attributes)
    return f"url(#{key})"


def svg(width, height, *children, border=None, scale=None):
    """A whole picture. `border` is the nine-slice border: one number, or (left, top, right, bottom)."""
    body = join(children)
    used, unread = {}, [body]
    while unread:
        for key in re.findall(r"url\(#(d[0-9a-f]{10})\)", unread.pop()):
            if key in _definitions and key not in used:
                used[key] = _definitions[key]
                unread.append(used[key])
    sides = [border] * 4 if isinstance(border, (int, float)) else border
    return tag(
        "svg", tag("defs", used.values()), body,
        xmlns="http://www.w3.org/2000/svg", width=width, height=height, viewBox=f"0 0 {width} {height}",
        stroke_linejoin="round", stroke_linecap="round",
        data_border=sides and " ".join(map(_format, sides)), data_scale=scale,
    )


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, rotate=0, flip=False, **attributes):
    """Places something that was drawn around its own origin."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(*children, transform=transform, **attributes)


def miniature(scale, *children):
    """A drawing made smaller, whose brown lines keep most of their weight."""
    def thicken(match):
        return f'{match[1]}"{float(match[2]) * min(0.85 / scale, 1 + 5 / float(match[2])):.2f}"'

    return at(0, 0, re.sub(f'(stroke="{INK}" stroke-width=)"([0-9.]+)"', thicken, join(children)), scale=scale)


def softened(*children):
    """Scenery with a paler line, so that the characters and buttons in front of it stand out."""
    return join(children).replace(f'stroke="{INK}"', f'stroke="{FAR_INK}"')


def rect(x, y, width, height, fill="none", r=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=r or None, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill="none", **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def stroke(d, colour=INK, width=3, **attributes):
    return path(d, stroke=colour, stroke_width=width, **attributes)


def polygon(points, fill="none", **attributes):
    return tag("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), fill=fill, **attributes)


def text(x, y, words, size, fill=INK, bold=False, anchor="middle", outline=None, outline_width=6, **attributes):
    """Text whose baseline is at y, with an optional outline of the given colour behind it."""
    attributes.update(x=x, y=y, font_family=FONT, font_size=size, text_anchor=anchor)
    attributes.update(font_weight="bold" if bold else None)
    # The bold face is hardly heavier than the regular one, so it is thickened, as it is on screen.
    weight = {"stroke": fill, "stroke_width": size / 40} if bold else {}
    behind = outline and tag("text", escape(words), fill=outline, stroke=outline, stroke_width=outline_width,
                             **attributes)
    return join([behind, tag("text", escape(words), fill=fill, **{**weight, **attributes})])


def star(x, y, radius, fill, points=5, inner=0.5, **attributes):
    corners = ((radius * (inner if i % 2 else 1), math.pi * i / points) for i in range(points * 2))
    return polygon(((x + r * math.sin(a), y - r * math.cos(a)) for r, a in corners), fill, **attributes)


def sparkle(x, y, radius, fill="#FFFFFF", **attributes):
    r = radius
    return path(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z",
                fill, **attributes)


def heart(x, y, radius, fill, **attributes):
    def point(dx, dy):
        return f"{x + dx * radius:.1f} {y + dy * radius:.1f}"

    return path(f"M{point(0, 0.9)}C{point(-1.6, -0.1)} {point(-0.7, -1.4)} {point(0, -0.45)}"
                f"C{point(0.7, -1.4)} {point(1.6, -0.1)} {point(0, 0.9)}Z", fill, **attributes)


def _stops(colours):
    """Each stop is a colour, or (offset, colour), or (offset, colour, opacity)."""
    for index, stop in enumerate(colours):
        offset, colour, *opacity = (index / (len(colours) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*colours, to=(0, 1)):
    """A gradient fill from the top down, or toward `to`: (1, 0) is left to right."""
    return define("linearGradient", _stops(colours), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(colours), cx=centre[0], cy=centre[1], r=radius)


def shaded(colour):
    """The usual fill: lit from above."""
    return linear(lighten(colour, 0.25), colour, darken(colour, 0.07))


def blur(deviation):
    """A value for `filter=`."""
    return define("filter", tag("feGaussianBlur", stdDeviation=deviation), x="-60%", y="-60%", width="220%",
                  height="220%", color_interpolation_filters="sRGB")


def clip(*shapes):
    """A value for `clip_path=`."""
    return define("clipPath", *shapes)


def pattern(width, height, *children):
    """A repeating fill."""
    return define("pattern", *children, width=width, height=height, patternUnits="userSpaceOnUse")


def glow(x, y, radius, colour, opacity=0.8):
    return circle(x, y, radius, radial((0, colour, opacity), (0.45, colour, opacity * 0.4), (1, colour, 0)))


def shadow(x, y, rx, ry, opacity=0.25):
    """The soft patch that seats a thing on the ground."""
    return ellipse(x, y, rx, ry, radial((0, INK, opacity), (0.6, INK, opacity * 0.8), (1, INK, 0)))
