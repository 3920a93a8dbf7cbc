"""Sky, sea and the colour of the light at each time of day."""

import math
from random import Random
from typing import NamedTuple

from .pen import *


class Light(NamedTuple):
    sky: tuple  # From overhead down to the horizon.
    sea: tuple  # From the horizon to the shore.
    cloud: tuple  # Top and underside.
    sun: str
    tint: str  # What white looks like.
    lamps: bool = False
    stars: bool = False


DAWN = Light(("#9CC4EE", "#D5D6F2", "#FFD9D2", "#FFEDBE"), ("#BFD3EA", "#84C4DA", "#93DDD3"),
             ("#FFF6F0", "#FFCFCB"), "#FFF6D6", "#FFF5EE")
DAY = Light(("#6DB5EA", "#9BD2F3", "#CDECF8", "#F4FAF0"), ("#5AA7DB", "#69C2DF", "#92DFD6"),
            ("#FFFFFF", "#DCEBF8"), "#FFFBE6", "#FFFFFF")
DUSK = Light(("#7F7FC4", "#D993BC", "#FFAB94", "#FFE0A0"), ("#F0A99C", "#A58FC4", "#7583BE"),
             ("#FFE0CC", "#F59FAE"), "#FFF3C4", "#FFDCCB", lamps=True)
NIGHT = Light(("#1D2652", "#2C3A75", "#4A4F92", "#8A6FA6"), ("#3A4585", "#2A3870", "#24366A"),
              ("#6169A8", "#454D8C"), "#FFF4CF", "#8489C4", lamps=True, stars=True)
STORM = Light(("#1E2438", "#2C3752", "#41526E", "#64788E"), ("#34495F", "#2A4259", "#22384E"),
              ("#525E7C", "#2F3854"), "#AFC3D8", "#7482A8", lamps=True)

STARLIGHT = "#FFF4CF"
LAMPLIGHT = "#FFF0D4"


def cumulus(top, underside):
    """A cloud 260 across that rests on the origin: sunlit heaps over a shaded base."""
    heaps = ((-96, -22, 26), (-58, -42, 38), (-6, -62, 50), (46, -46, 38), (88, -24, 28))
    base = [[circle(x, y, radius, underside) for x, y, radius in heaps], rect(-134, -22, 268, 26, underside, 13)]
    lit = [[circle(x - 5, y - 12, radius, top) for x, y, radius in heaps], ellipse(-20, -30, 70, 20, top)]
    return group(base, group(blurred(3, lit), clip_path=clip(base)),
                 rect(60, 10, 96, 9, underside, 4.5, opacity=0.6), rect(-150, 9, 60, 7, underside, 3.5, opacity=0.5))


def cloud(x, y, scale, light):
    return at(x, y, cumulus(*light.cloud), scale=scale, flip=x % 20 >= 10, opacity=0.93)


def stars(x, y, width, height, count, seed=1):
    """A patch of night sky: a few stars that twinkle, among many faint ones."""
    dice = Random(seed)

    def anywhere():
        return round(x + dice.random() * width), round(y + dice.random() * height)

    return group((circle(*anywhere(), dice.uniform(0.8, 1.8), STARLIGHT, opacity=dice.uniform(0.3, 1))
                  for _ in range(count * 2)),
                 (sparkle(*anywhere(), dice.choice((3, 4, 5, 8)), STARLIGHT) for _ in range(count // 2)))


def sky(light, horizon, sun=None, clouds=((130, 250, 1), (620, 170, 0.75), (470, 400, 0.5))):
    parts = [rect(0, 0, WIDTH, horizon + 2, fade(*light.sky))]
    if light.stars:
        parts.append(stars(0, 0, WIDTH, horizon - 90, 56))
    if sun:
        parts += [halo(*sun, 150 if light.stars else 300, light.sun, 0.5 if light.stars else 0.9),
                  circle(*sun, 46, light.sun)]
    return group(parts, (cloud(x, y, scale, light) for x, y, scale in clouds))


def sea(light, horizon, shore=HEIGHT, sun_x=None):
    """Ripples grow toward the viewer, and gather into a path of light under the sun."""
    dice = Random(3)
    parts = [rect(0, horizon, WIDTH, shore - horizon, fade(*light.sea)),
             rect(0, horizon, WIDTH, 30, fade(light.sky[-1] + "AA", light.sky[-1] + "00"))]
    for _ in range(70):
        depth = dice.random() ** 1.5
        x, y, length = dice.uniform(-20, WIDTH), horizon + 8 + depth * (shore - horizon - 8), 10 + depth * 46
        parts.append(stroke(f"M{x:.0f} {y:.0f} q{length / 2:.0f} {depth * 8:.0f} {length:.0f} 0",
                            lighten(light.sea[1], 0.6), 1.5 + depth * 2, opacity=0.55))
    for _ in range(60 if sun_x else 0):
        depth = dice.random() ** 1.4
        parts.append(ellipse(sun_x + dice.gauss(0, 20 + depth * 45), horizon + 4 + depth * min(shore - horizon, 330),
                          dice.uniform(8, 34), 1.5 + depth * 1.5, light.sun, opacity=0.9 - depth * 0.55))
    return group(parts)


def headland(light, x, horizon, width, height):
    """Far hills, half lost in the colour of the sky."""
    haze = mix(light.sea[1], light.sky[2], 0.45)
    return at(x, horizon + 1,
              path(f"M0 0 Q{width * .3} {-height * 1.7} {width * .62} {-height * .5} T{width * 1.2} 0Z", haze),
              path(f"M{width * .3} 0 Q{width * .7} {-height * 1.2} {width * 1.1} 0Z", mix(haze, "#3F6F86", 0.25)))


def gull(colour=WHITE, line=0):
    return path("M-26 0Q-12-17 0 0Q12-17 26 0Q12-6 0 7Q-12-6-26 0Z", colour, line=line)


def gulls(*places, colour=WHITE):
    return group(at(x, y, gull(colour), scale=scale, rotate=(x % 30) - 15) for x, y, scale in places)


def sunbeams(x, y, angles, colour="#FFF6D6"):
    beam = path("M-14 0 H14 L70 1000 H-70Z", fade(colour + "77", colour + "00"))
    return blurred(8, (at(x, y, beam, rotate=angle) for angle in angles))


def motes(seed, count, colour="#FFF6D6", top=200, bottom=1000):
    """Dust in a sunbeam, or fireflies."""
    dice = Random(seed)
    return group(halo(dice.uniform(0, WIDTH), dice.uniform(top, bottom), dice.uniform(4, 11), colour, 0.9)
                for _ in range(count))


def rain(count, seed=5):
    dice = Random(seed)
    return group(stroke(f"M{dice.uniform(0, WIDTH + 60):.0f} {dice.uniform(-60, HEIGHT):.0f} l{-length * .35:.0f} "
                       f"{length:.0f}", "#DCEBFA", dice.uniform(1.2, 3), opacity=dice.uniform(0.15, 0.55))
                for length in (dice.uniform(30, 95) for _ in range(count)))


def firework(x, y, radius, colour):
    rays = []
    for i in range(24):
        across, down = math.cos(i * math.pi / 12), math.sin(i * math.pi / 12)
        reach = radius * (1 if i % 2 else 0.72)
        end = (across * reach, down * reach + reach * 0.1)
        rays += [stroke(f"M{across * reach * .25:.1f} {down * reach * .25:.1f} Q{across * reach * .7:.1f} "
                        f"{down * reach * .7:.1f} {end[0]:.1f} {end[1]:.1f}", colour, radius / 40, opacity=0.85),
                 circle(end[0] * 1.1, end[1] * 1.1, radius / 32, lighten(colour, 0.7))]
    return at(x, y, halo(0, 0, radius * 1.6, colour, 0.45), rays, sparkle(0, 0, radius / 6))


def under(light, *parts):
    return tinted(light.tint, *parts)


def lamplit(light, lamps, *parts):
    """The parts under the light of the hour, but in their own warm colours within reach of each (x, y, reach)."""
    things = join(parts)
    if not light.lamps:
        return under(light, things)
    pools = (circle(x, y, reach, radial((0.2, WHITE, 1), (1, WHITE, 0))) for x, y, reach in lamps)
    return under(light, things) + group(tinted(LAMPLIGHT, things), mask=define("mask", pools))


def vignette(colour="#5B3A4A", strength="40"):
    return rect(-200, -260, WIDTH + 400, HEIGHT + 520, bloom(colour + "00", colour + "00", colour + strength))
