"""The corner where the heroine weighs herself, and her wardrobe."""

from art import *
from art.cast import figure
from art.household import LINE, floorboards, scales, shelf, tiles
from art.icons import outlined
from art.scenery import bunting
from art.story.props import potted_plant

# The bands of the gauge from its zero downward, as BodyMass.cpp has them.
BANDS = [(-16, 5, SKY), (5, 57, MINT), (57, 123, BUTTER), (123, 226, PEACH)]
GAUGE_ZERO = 20


def wallpaper(height, colour, motif):
    dots = pattern(72, 72, motif(18, 18), motif(54, 54))
    return [rect(0, 0, 750, height, linear(lighten(colour, 0.45), lighten(colour, 0.75))),
            rect(0, 0, 750, height, dots)]


def washroom():
    return svg(
        750, 1334, wallpaper(760, SKY, lambda x, y: circle(x, y, 5, WHITE, opacity=0.55)),
        tiles(0, 522, 750, 232, MINT), rect(-5, 510, 760, 14, PAPER, line=LINE), floorboards(757),
        path("M0 120L330 120L750 900L750 1100L330 1100Z", WHITE, opacity=0.22, filter=blur(24)))


def mirror():
    glass = "M24 590V150A126 126 0 0 1 276 150V590Z"
    bulbs = [(24, 300), (24, 190), (48, 76), (150, 24), (252, 76), (276, 190), (276, 300)]
    return svg(
        300, 610, path(glass, linear("#FDFEFF", "#D9EEF8")),
        group(path("M0 330L300 90V160L0 400Z", WHITE), path("M0 430L300 190V212L0 452Z", WHITE), opacity=0.7,
              clip_path=clip(path(glass))),
        outlined(glass, WOOD, 18), stroke(glass, lighten(WOOD, 0.4), 4),
        [(glow(x, y, 24, "#FFF3B8", 0.9), circle(x, y, 11, "#FFFBE6", line=2.4)) for x, y in bulbs])


def gauge():
    outline = rect(4, 4, 32, 242, r=16)
    bands = [rect(0, GAUGE_ZERO + top, 40, bottom - top, colour, stroke=PAPER, stroke_width=2)
             for top, bottom, colour in BANDS]
    return svg(40, 250, group(bands, rect(10, 12, 6, 224, WHITE, 3, opacity=0.45), clip_path=clip(outline)),
               rect(4, 4, 32, 242, r=16, line=LINE))


def pointer():
    return svg(48, 36, path("M44 18L24 5H18A13 13 0 0 0 18 31H24Z", shaded(ROSE), line=LINE),
               circle(18, 18, 4.5, WHITE))


def dress(colour):
    """On its hanger, whose hook is at the origin."""
    return [
        stroke("M0 20V10Q10 4 6-5Q0-12-7-4", INK, 3), outlined("M-34 40L0 20L34 40", WOOD, 4, 2.2),
        path("M-14 30Q0 46 14 30L36 40L48 72L30 80L24 96L52 196Q0 214-52 196L-24 96L-30 80L-48 72L-36 40Z",
             shaded(colour), line=2.6),
        rect(-25, 92, 50, 10, PAPER, 4, line=2.2),
        [circle(x, y, 4, WHITE) for x, y in ((-20, 150), (14, 130), (24, 176), (-6, 182))],
    ]


def clothes_rail():
    return [shadow(0, 0, 110, 12), outlined("M-86 0V-300H86V0M-104 0H-68M68 0H104", WOOD, 8),
            [at(x, -300, dress(colour)) for x, colour in ((-46, SKY), (0, BUTTER), (46, LILAC))]]


def hat_box(colour, width):
    return [rect(-width / 2, -56, width, 56, shaded(colour), 6, line=2.6), rect(-8, -56, 16, 56, PAPER, line=2),
            rect(-width / 2 - 5, -68, width + 10, 18, lighten(colour), 5, line=2.6)]


def wardrobe():
    return svg(
        750, 1334, wallpaper(600, ROSE, lambda x, y: heart(x, y, 6, WHITE, opacity=0.5)), floorboards(580),
        bunting(-20, 130, 770, 130, 70, 13, 20), glow(375, 400, 300, "#FFFBE6", 0.95), at(112, 606, clothes_rail()),
        at(640, 330, shelf(170), at(-36, 0, potted_plant(MINT), scale=0.7), at(42, 0, hat_box(BUTTER, 84), scale=0.7)),
        at(650, 600, shadow(0, 0, 80, 10), hat_box(MINT, 124), at(4, -68, hat_box(PEACH, 90), scale=0.9)))


def podium():
    return svg(400, 110, shadow(200, 84, 196, 24), path("M30 42V62A170 36 0 0 0 370 62V42Z", shaded(ROSE), line=LINE),
               ellipse(200, 42, 170, 36, PAPER, line=LINE),
               ellipse(200, 42, 146, 27, stroke=lighten(ROSE), stroke_width=3, stroke_dasharray="3 10",
                       stroke_linecap="round"))


def silhouette():
    flat = define("filter", tag("feFlood", flood_color="#D9C9B2"),
                  tag("feComposite", operator="in", in2="SourceAlpha"))
    return svg(120, 180, group(figure("heroine", 60, 174, 168, pose="clasp", shadow=False), filter=flat))


def pictures():
    yield "washroom", washroom()
    yield "mirror", mirror()
    yield "scales", svg(350, 132, at(175, 110, scales()))
    yield "gauge", gauge()
    yield "gauge_point", pointer()
    yield "wardrobe", wardrobe()
    yield "podium", podium()
    yield "avatar_locked", silhouette()
