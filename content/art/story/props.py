"""Things that stand about in the scenery. Each is drawn with its foot at the origin unless it says otherwise."""

import math
from random import Random

from .. import cast
from .pen import *

GAY = (ROSE, BUTTER, MINT, SKY, "#C9A7E8")
CLOTHS = ("#D9706B", "#E9B65D", "#6FAE9B", "#6C93C4", "#F3E3C3", "#A883B8", "#E5906B", "#4F6C8F", "#F2A7B5")


def blossom(x, y, size, colour):
    petals = (circle(math.sin(i * 1.257) * size, -math.cos(i * 1.257) * size, size * 0.75, colour) for i in range(5))
    return at(x, y, petals, circle(0, 0, size * 0.5, "#F5B942"))


def foliage(across, down, colour=LEAF, seed=1, flowers=None, line=2.5):
    """A mass of leaves centred on the origin and lit from above."""
    dice = Random(seed)
    size = min(across, down)
    rim = [(math.cos(i * 0.524) * across * 0.72, math.sin(i * 0.524) * down * 0.68, size * dice.uniform(0.33, 0.44))
           for i in range(12)]
    deep = darken(colour, 0.2)
    parts = [merged(line, ellipse(0, 0, across * 0.85, down * 0.8, deep), (circle(*blob, deep) for blob in rim)),
             ellipse(0, -down * 0.1, across * 0.7, down * 0.6, colour),
             [circle(x * 0.9 - size * 0.03, y * 0.8 - size * 0.13, radius * 0.9, colour) for x, y, radius in rim]]
    for _ in range(int(size / 4)):
        x, y = dice.uniform(-0.7, 0.7) * across, dice.uniform(-0.7, 0.4) * down
        parts.append(at(x, y, ellipse(0, 0, 5 + size / 22, 2.5 + size / 45, lighten(colour, 0.35)),
                        rotate=dice.uniform(-50, 50)))
    for _ in range(int(size / 5) if flowers else 0):
        parts.append(blossom(dice.uniform(-0.75, 0.75) * across, dice.uniform(-0.7, 0.6) * down,
                             dice.uniform(3.5, 6), flowers))
    return group(parts)


def bush(across, colour=LEAF, seed=1, flowers=None):
    return ground_shadow(0, 0, across * 1.2) + at(0, -across * 0.55,
                                                  foliage(across, across * 0.62, colour, seed, flowers))


def tree(colour=LEAF, seed=1, flowers=None, line=2.5):
    trunk = "M-30 0 Q-12-40-16-150 L-62-230 L-44-238 L-2-184 L34-246 L52-236 L18-150 Q14-40 32 0Z"
    boughs = ((-92, -256, 84, 0), (92, -262, 84, 0), (0, -388, 100, 1), (-84, -340, 88, 0.7), (84, -346, 84, 0.6),
              (0, -290, 92, 0.5))
    return group(ground_shadow(0, 0, 150), path(trunk, shaded(DARK_WOOD), line=line),
                 stroke("M-2-30 v-50 M6-100 v-30", INK, 2, opacity=.3),
                 (at(x, y, foliage(across, across * 0.76, mix(darken(colour, 0.1), lighten(colour, 0.15), lit),
                                   seed + i, flowers, line)) for i, (x, y, across, lit) in enumerate(boughs)))


def palm(height=480):
    frond = [path("M0 0 Q70-84 170 14 L140 2 L134 24 L110-2 L100 22 L78-2 L62 20 Q30-4 0 0Z", shaded("#6FBF8A"),
                  line=2.5), stroke("M6-3 Q76-48 150-2", "#A9E0AE", 2.5)]
    rings = (stroke(f"M{-18 + 66 * t * t:.0f} {-height * t:.0f} q16 9 32 4", INK, 2, opacity=0.35)
             for t in (i * 42 / height for i in range(1, height // 42)))
    return group(ground_shadow(0, 0, 110),
                 path(f"M-24 0 Q-20 {-height * .54} 60 {-height} l24 8 Q18 {-height * .54} 24 0Z", shaded("#C79868"),
                      line=3), rings,
                 at(72, -height, (at(0, 0, frond, rotate=turn * way, flip=way < 0, scale=1.15)
                                  for turn in (-55, -15, 28) for way in (1, -1)),
                    circle(-14, 18, 17, DARK_WOOD, line=2.5), circle(16, 22, 16, DARK_WOOD, line=2.5)))


def tufts(seed, count, top, bottom, colour, flowers=(WHITE, BUTTER, "#FFB3C6")):
    dice = Random(seed)
    parts = []
    for i in range(count):
        x, y = dice.uniform(0, WIDTH), dice.uniform(top, bottom)
        size = 0.6 + (y - top) / (bottom - top)
        parts.append(at(x, y, stroke("M-6 0 l-4-10 M0 0 v-14 M6 0 l5-10", colour, 2.5),
                        blossom(0, -18, 4, dice.choice(flowers)) if i % 3 == 0 else "", scale=size))
    return group(parts)


def potted_plant(pot=BRICK, flowers=None):
    leaf = group(path("M0 0 Q-22-44 0-84 Q22-44 0 0Z", shaded("#6DB585"), line=2.5),
                 stroke("M0-8 V-64", PAPER, 2, opacity=0.5))
    crown = (at(0, -78, foliage(44, 36, LEAF, 4, flowers)) if flowers else
             group(at(0, -44, leaf, rotate=turn) for turn in (-52, 52, -24, 26, 0)))
    return group(ground_shadow(0, 0, 44), crown, path("M-30-44 H30 L23 0 H-23Z", shaded(pot), line=2.5),
                rect(-35, -54, 70, 14, lighten(pot, 0.2), line=2.5, r=5))


def cat(asleep=False):
    """逗号, at the size he has among the furniture."""
    return cast.cat(0, 0, 124, pose="sleep" if asleep else "sit")


def window(width, height, lit=False, shutters=None):
    """Its top left corner is the origin."""
    glass = fade("#FFF3C4", "#FFC873") if lit else fade("#A9D8F0", "#E3F4FA")
    leaves = [group(rect(x, 0, width * 0.3, height, shutters, line=2.5, r=3),
                   (stroke(f"M{x + 5} {y} h{width * .3 - 10}", INK, 1.5, opacity=0.35)
                    for y in range(12, height - 4, 12)))
              for x in ((-width * 0.3, width) if shutters else ())]
    return group(leaves, rect(0, 0, width, height, PAPER, line=2.5, r=4),
                 rect(7, 7, width - 14, height - 14, glass, line=1.5, r=2),
                stroke(f"M{width / 2} 8 V{height - 8} M8 {height * .42} H{width - 8}", PAPER, 4),
                rect(-7, height - 2, width + 14, 10, PAPER, line=2.5, r=3))


def cottage(wall, roof, lit=False):
    """A house seen from far enough to need no outline."""
    pane = "#FFE9A3" if lit else "#7FB0D0"
    return group(rect(-40, -58, 80, 70, wall), rect(18, -58, 22, 70, darken(wall, 0.12)), rect(16, -98, 11, 24, wall),
                path("M-48-54 L-30-88 H30 L48-54Z", roof), rect(-40, -54, 80, 6, INK, opacity=0.15),
                (rect(x, -40, 13, 17, pane, r=2) for x in (-30, -6, 23)))


def village(places, lit=False):
    walls, roofs = (PAPER, "#FFE3D6", "#FFF0C9", "#E4F1EE"), (BRICK, "#6FA3CF", "#F0A070", "#E58C9A", "#6DB7A4")
    return group(at(x, y, cottage(walls[i % 4], roofs[i % 5], lit), scale=scale, flip=i % 2 == 1)
                for i, (x, y, scale) in enumerate(places))


def lighthouse(line=3):
    def band(bottom, top):
        low, high = 84 - bottom * 0.068, 84 - top * 0.068
        return path(f"M{-low} {-bottom} Q0 {14 - bottom} {low} {-bottom} L{high} {-top} Q0 {14 - top} {-high} {-top}Z",
                     "#EE6F6B")

    tower = "M-84 0 Q0 16 84 0 L52-470 H-52Z"
    return group(path(tower, PAPER), band(110, 195), band(290, 375),
                 path("M40 6 L84 0 L52-470 H26Z", NAVY, opacity=0.16),
                path(tower, "none", line=line), path("M-24 7 V-56 a24 24 0 0 1 48 0 V7Z", "#5E8FB8", line=line),
                (rect(-11, y, 22, 34, "#FFE9A3", line=line, r=11) for y in (-256, -434)),
                rect(-40, -566, 80, 84, fade("#FFFBE6", BUTTER), line=line),
                 stroke("M-14-566 v84 M14-566 v84", INK, line),
                stroke("M-70-516 H70" + "".join(f" M{x}-516 v32" for x in range(-70, 71, 20)), INK, line),
                rect(-76, -486, 152, 18, PAPER, line=line, r=6),
                 path("M-54-564 Q-40-620 0-624 Q40-620 54-564Z", "#EE6F6B", line=line),
                circle(0, -632, 9, BUTTER, line=line))


def boat(hull=NAVY, sail=True):
    rig = (group(stroke("M0-20 V-170"), path("M6-164 Q70-100 72-36 H6Z", PAPER, line=2.5),
                path("M-6-144 L-58-36 H-6Z", "#FFC9CF", line=2.5)) if sail else
           group(stroke("M-44-26 V-150 L-92-34 M-44-150 L50-92", INK, 2.5),
                 path("M-44-150 l-30 9 l30 10Z", ROSE, line=2),
                rect(-14, -86, 72, 62, PAPER, line=2.5, r=5), rect(-22, -96, 88, 13, BRICK, line=2.5, r=5),
                (rect(x, -72, 22, 22, SKY, line=2, r=4) for x in (-4, 26))))
    return group(ellipse(0, 16, 104, 9, darken(hull, 0.3), opacity=0.3), rig,
                path("M-100-36 Q0-20 92-28 L76 12 H-66Z", shaded(hull), line=2.5),
                 stroke("M-88-22 Q0-9 84-16", PAPER, 5),
                stroke("M-92 14 q20 7 40 0 t40 0 t40 0 t40 0 t24 0", WHITE, 4, opacity=0.75))


def street_lamp(lit=False):
    iron = "#55706F"
    return group(ground_shadow(0, 0, 44), rect(-6, -330, 12, 330, iron, line=2.5),
                 path("M-20 0 L-11-56 H11 L20 0Z", iron, line=2.5),
                path("M-18-330 L-28-388 H28 L18-330Z", "#FFF0B3" if lit else "#EAF6F8", line=2.5),
                stroke("M0-330 v-58", INK, 2), path("M-37-388 L0-416 L37-388Z", iron, line=2.5),
                 circle(0, -420, 6, iron, line=2))


def lantern(colour="#F2705F", word=""):
    """It hangs from the origin."""
    return group(stroke("M0 0 V14 M0 84 v26", darken(colour), 4), rect(-14, 10, 28, 78, BUTTER, line=2, r=3),
                ellipse(0, 49, 36, 33, fade(lighten(colour, 0.45), colour), line=2.5),
                stroke("M-6 17 Q-34 49-6 81 M6 17 Q34 49 6 81", darken(colour), 1.5, opacity=0.5),
                 lettering(0, 60, 30, word, PAPER))


def strung(start, end, sag, count, hang):
    """A cord between two points with `hang(i)` hung at even steps along it."""
    (x0, y0), (x1, y1) = start, end
    places = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t))
              for t in ((i + 0.5) / count for i in range(count))]
    cord = stroke(f"M{x0} {y0} Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", INK, 2)
    return group(cord, (at(x, y, hang(i)) for i, (x, y) in enumerate(places)))


def pennant(i):
    return path("M-17 0 H17 L0 40Z", GAY[i % len(GAY)], line=2)


def bulb(i):
    return halo(0, 9, 30, BUTTER, 0.8) + circle(0, 9, 7, "#FFF8D9")


def pendant_lamp(drop, colour=MINT):
    """It hangs `drop` below the origin."""
    return group(stroke(f"M0 0 V{drop}"),
                at(0, drop, circle(0, 52, 16, "#FFF8D9", line=2),
                   path("M-56 52 Q-50 4 0 0 Q50 4 56 52Z", shaded(colour), line=2.5),
                   stroke("M-36 36 Q-30 16-12 12", WHITE, 4, opacity=0.5)))


def bench():
    return group(ground_shadow(0, 0, 140), (rect(x, -118, 11, 118, "#55706F", line=2.5, r=4) for x in (-92, 81)),
                (rect(-112, y, 224, 19, shaded(WOOD), line=2.5, r=6) for y in (-126, -100)),
                path("M-112-66 H112 L124-42 H-124Z", lighten(WOOD, 0.2), line=2.5),
                 rect(-124, -44, 248, 11, WOOD, line=2.5, r=4))


def carton(width, height, label=""):
    card = "#E2B783"
    return group(ground_shadow(0, 0, width * 0.75),
                 rect(-width / 2, -height, width, height, shaded(card), line=2.5, r=4),
                rect(-width / 2 + 2, -height + 2, width - 4, 14, darken(card, 0.12)),
                rect(-11, -height + 1, 22, 32, "#F8E6C4"), lettering(0, -height * 0.24, 28, label, DARK_WOOD))


def book_row(width, height, seed):
    """Books on a shelf that runs right from the origin."""
    dice = Random(seed)
    parts, x = [], 0
    while x < width - 16:
        thick, tall, cloth = min(dice.uniform(13, 26), width - x), height * dice.uniform(0.68, 1), dice.choice(CLOTHS)
        parts += [rect(x, -tall, thick, tall, cloth, line=1.6, r=2),
                  stroke(f"M{x + 4:.0f} {10 - tall:.0f} h{thick - 8:.0f} M{x + 4:.0f}-11 h{thick - 8:.0f}", PAPER, 2.5,
                         opacity=.7)]
        x += thick + (14 if dice.random() < 0.08 else 0)
    return group(parts)


def book_pile(count, seed):
    dice = Random(seed)
    return group(at(dice.uniform(-8, 8), -i * 20, rect(-52, -20, 104, 20, dice.choice(CLOTHS), line=2, r=4),
                   rect(-38, -15, 88, 10, PAPER)) for i in range(count))


def mug(colour=ROSE):
    return group(stroke("M16-28 q20 2 0 20", INK, 4), rect(-17, -36, 34, 36, shaded(colour), line=2.5, r=7),
                 steam(0, -44, 0.5))


def steam(x, y, scale=1):
    return at(x, y, stroke("M-16 0 q-16-22 0-44 t0-44 M16-6 q-16-20 0-40 t0-36", WHITE, 9, opacity=0.6), scale=scale)


def signboard(text, width, board=PAPER, letters=INK, size=40):
    """It is centred on the origin."""
    return group(rect(-width / 2 + 3, -size * 0.85 + 7, width, size * 1.7, INK, r=12, opacity=0.2),
                rect(-width / 2, -size * 0.85, width, size * 1.7, shaded(board), line=3, r=12),
                lettering(0, size * 0.36, size, text, letters))


def awning(width, colour):
    """Its top left corner is the origin."""
    count = round(width / 44)
    step = width / count
    return group(rect(0, 50, width, 44, fade(INK + "44", INK + "00")),
                (path(f"M{i * step} 0 h{step} v50 a{step / 2} 18 0 0 1 {-step} 0Z", PAPER if i % 2 else colour,
                      line=2.5)
                 for i in range(count)))


def boards(top, colour, vanish=(375, 420), left=-900, right=1650):
    """Planks that run from `top` toward the viewer."""
    share = (top - vanish[1]) / (HEIGHT - vanish[1])
    dice = Random(2)
    parts = []
    for near in range(left, right, 150):
        far = [vanish[0] + (x - vanish[0]) * share for x in (near, near + 150)]
        plank = f"M{far[0]:.0f} {top} H{far[1]:.0f} L{near + 150} {HEIGHT} H{near}Z"
        tone = darken(colour, dice.uniform(0, 0.1))
        joints = "".join(f"M{far[0] + (near - far[0]) * t:.0f} {top + (HEIGHT - top) * t:.0f} "
                         f"H{far[1] + (near + 150 - far[1]) * t:.0f}"
                         for t in (dice.uniform(0.08, 0.35), dice.uniform(0.5, 0.95)))
        parts += [path(plank, fade(darken(tone, 0.12), lighten(tone, 0.12))),
                  stroke(plank + joints, INK, 2, opacity=0.3)]
    return group(parts)


def cobbles(top, colour):
    dice = Random(9)
    parts, y, size = [rect(0, top, WIDTH, HEIGHT - top, fade(lighten(colour, 0.2), darken(colour, 0.1)))], top + 8, 13
    while y < HEIGHT:
        x = -dice.uniform(0, size * 3)
        while x < WIDTH:
            length = size * dice.uniform(2.2, 3.6)
            tone = lighten(colour, dice.uniform(0.2, 0.55)) if dice.random() < 0.7 else darken(colour, 0.12)
            parts.append(rect(x, y, length, size, tone, r=size // 2.4, opacity=0.75))
            x += length + size * 0.3
        y, size = y + size * 1.3, size * 1.12
    return group(parts)


def rock(colour="#B3A6A8"):
    return group(path("M-70 0 L-58-44 L-14-70 L40-56 L72 0 Q0 12-70 0Z", shaded(colour), line=2.5),
                path("M-52-42 L-14-64 L34-52 L-6-38Z", lighten(colour, 0.4)),
                 stroke("M-6-38 L4-4", INK, 2, opacity=0.25))


def life_ring():
    return group(stroke("M0-30 a30 30 0 1 0 .1 0Z", INK, 22), stroke("M0-30 a30 30 0 1 0 .1 0Z", PAPER, 17),
                (at(0, 0, stroke("M-6-29.5 Q0-31 6-29.5", "#EE6F6B", 17), rotate=turn) for turn in (45, 135, 225, 315)))


def parasol(colour=ROSE):
    panels = (path(f"M0-300 Q{x * .8}-290 {x}-220 Q{x + 32}-238 {x + 64}-220 Q{(x + 64) * .8}-290 0-300Z",
                   PAPER if i % 2 else colour, line=2.5) for i, x in enumerate(range(-160, 160, 64)))
    return group(rect(-4, -310, 8, 310, PAPER, line=2.5, r=4), panels)


def starfish(colour):
    """It is centred on the origin."""
    return group(star(0, 0, 21, INK, inner=0.45, stroke=INK, stroke_width=11),
                 star(0, 0, 21, colour, inner=0.45, stroke=colour, stroke_width=6.5),
                 (at(0, 0, circle(0, -11, 1.8, PAPER), rotate=72 * i) for i in range(5)))


def scallop(colour):
    """It is centred on the origin."""
    return group(path("M-9 21 L0 10 L9 21Z", colour, line=2.2),
                 path("M0 18 L-24-2 Q-26-12-17-15 Q-14-25-5-22 Q0-27 5-22 Q14-25 17-15 Q26-12 24-2Z", shaded(colour),
                      line=2.2),
                 stroke("M-1 13 L-5-19 M1 13 L5-19 M-3 13 L-16-12 M3 13 L16-12", darken(colour), 1.6))


def sandcastle():
    sand = "#F3CF92"

    def tower(x, width, height):
        notch = width / 5
        return group(path(f"M{x - 4} 0 L{x} {-height}" + f" v-11 h{notch} v11 h{notch}" * 2 + f" v-11 h{notch} v11 "
                          f"L{x + width + 4} 0Z", linear(lighten(sand, 0.4), darken(sand, 0.08), to=(1, 0)), line=2.2),
                     rect(x + width / 2 - 4, 14 - height, 8, 15, darken(sand, 0.45), r=4))

    return group(ground_shadow(0, 0, 100), stroke("M0-108 V-150", INK, 2.5), path("M0-150 l30 9 L0-131Z", ROSE, line=2),
                 tower(-25, 50, 104), rect(-44, -42, 88, 42, sand, line=2.2), tower(-74, 38, 62), tower(36, 38, 62),
                 path("M-13 0 V-17 a13 13 0 0 1 26 0 V0Z", darken(sand, 0.45), line=2))


def desk_lamp():
    return group(stroke("M0-6 V-70", INK, 9), stroke("M0-6 V-70", WOOD, 4.5), ellipse(0, -4, 26, 7, WOOD, line=2.5),
                 path("M-42-62 L-24-120 H24 L42-62 Q0-52-42-62Z", fade("#FFF6D6", BUTTER), line=2.5),
                 stroke("M-9-116 L-16-62 M9-116 L16-62", "#F2BB55", 2))


def loose_page():
    """It is centred on the origin."""
    return group(path("M-20-26 Q0-32 22-24 Q16 0 22 26 Q0 20-22 26 Q-14 0-20-26Z", WHITE, line=1.8),
                 stroke("M-9-13 h20 M-8-2 h19 M-9 9 h12", MUTED, 2))


def ivy(length, seed=1):
    """A trailing stem that hangs from the origin."""
    dice = Random(seed)
    leaf = path("M0 0 Q4-12 20-7 Q16 8 0 0Z", shaded("#74BE82"), line=1.5)
    return group(stroke(f"M0 0 V{length}", "#4F9C6B", 2),
                 (at(0, y, leaf, rotate=dice.uniform(25, 60) * (1 if i % 2 else -1), flip=i % 2 == 0,
                     scale=1.1 - 0.4 * y / length) for i, y in enumerate(range(0, length + 1, 12))))


def stool():
    legs = "M-30-110 L-42 0 M30-110 L42 0 M-36-44 H36"
    return group(ground_shadow(0, 0, 70), stroke(legs, INK, 13), stroke(legs, DARK_WOOD, 9),
                 rect(-56, -136, 112, 32, shaded("#E8786F"), line=2.2, r=16))
