"""For each row of CfgSportEvent: its icon, the scene it is played in, and the frames of the figure."""

import _places as places
from art import *
from art.cast import sports


def looped(count):
    return [i / count for i in range(count)]


def there_and_back(start):
    """Half of a movement; the table's Animation column plays it forward and then backward."""
    return [start + i / 12 for i in range(7)]


# The movement, the phases of its frames, the phase on its icon, and its place.
EXERCISES = [
    (sports.walk, looped(8), 0.8, places.promenade),
    (sports.stretch, there_and_back(-0.25), 0.25, places.morning_park),
    (sports.jog, looped(6), 0.36, places.beach),
    (sports.skip, looped(6), 0.5, places.square),
    (sports.yoga, there_and_back(0), 0.4, places.sunset),
    (sports.cycle, looped(6), 0.1, places.coast_road),
    (sports.swim, looped(8), 0.6, places.cove),
    (sports.box, looped(6), 0.25, places.backyard),
]
FIGURE_SCALE = 0.74


def icon(place, drawing):
    view = at(150, 208, at(-375, -890, place), at(0, 0, drawing, scale=FIGURE_SCALE), scale=0.415)
    return svg(300, 230, group(view, clip_path=clip(rect(2, 2, 296, 226, WHITE, 20))),
               rect(2, 2, 296, 226, r=20, line=3))


def pictures():
    for number, (movement, phases, icon_phase, place) in enumerate(EXERCISES, 1):
        yield f"sport_{number}", icon(place(), movement(icon_phase))
        yield f"sport_{number}_scene", svg(750, 1334, place())
        for frame, phase in enumerate(phases, 1):
            drawing = at(260, 510, movement(phase), scale=FIGURE_SCALE)
            yield f"sport_{number}_{frame}", svg(520, 570, drawing, scale=1.25)
