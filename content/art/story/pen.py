"""What the story scenery adds to the shared shapes: translucent paints, and effects on whole groups."""

from art import *

WIDTH, HEIGHT = 750, 1334
DARK_WOOD, BRICK, NAVY = "#9A6642", "#E8785F", "#46608F"


def _translucent(colours):
    return [(i / (len(colours) - 1), colour[:7], int(colour[7:] or "FF", 16) / 255) for i, colour in enumerate(colours)]


def fade(*colours):
    """A paint that runs through the colours from top to bottom. A colour may end in two digits of opacity."""
    return linear(*_translucent(colours))


def bloom(*colours):
    """The same from the middle outward."""
    return radial(*_translucent(colours))


def lettering(x, y, size, words, colour=INK):
    return text(x, y, words, size, colour, bold=True)


def halo(x, y, radius, colour=BUTTER, opacity=0.8):
    return glow(x, y, radius, colour, opacity)


def ground_shadow(x, y, across, down=None):
    return shadow(x, y, across, down or across / 5, 0.33)


def blurred(radius, *parts):
    return group(*parts, filter=blur(radius))


def tinted(colour, *parts):
    """The parts as they look under light of that colour."""
    red, green, blue = (round(int(colour[i:i + 2], 16) / 255, 3) for i in (1, 3, 5))
    matrix = tag("feColorMatrix", values=f"{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0")
    return group(*parts, filter=define("filter", matrix, color_interpolation_filters="sRGB"))


def clipped(outline, *parts):
    return group(*parts, clip_path=clip(outline))


def merged(line, *parts):
    """Overlapping shapes with one outline round them all."""
    shapes = join(parts)
    return group(shapes, line=line * 2) + shapes


def picture(*parts, shrink=1):
    """A whole screen. Soft overlays are stored `shrink` times smaller than they are drawn."""
    return svg(WIDTH // shrink, HEIGHT // shrink, at(0, 0, *parts, scale=1 / shrink))
