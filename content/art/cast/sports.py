"""The heroine at each exercise: functions from the phase of the movement (0 to 1) to a drawing about the ground."""

import math

from ..palette import BUTTER, MINT, ROSE, SKY, WHITE
from ..shapes import at, group, shadow, star
from . import limbs
from .pen import blossom, cloth, cord, inside, line, oval, patch, shape, tint
from .poses import Pose
from .puppet import Puppet

WEIGHT = 172


def _swing(phase):
    return math.sin(2 * math.pi * phase)


def _heroine(pose, outfit="sport"):
    return Puppet("heroine", pose, WEIGHT, outfit)


def _ground(lift=0):
    return shadow(0, -4, 150 - lift, 20)


def _in_profile(near_arm, far_arm, near_leg, far_leg, **rest):
    """A pose facing right, from limbs given as (angle forward, bend)."""
    return Pose((-near_arm[0], -near_arm[1]), far_arm, (-near_leg[0], near_leg[1]), (far_leg[0], -far_leg[1]),
                turn=1, **rest)


def _stride(phase, reach, kick):
    """One leg through a step: it straightens in front and folds as it swings through from behind."""
    return reach * _swing(phase) + kick / 5, 6 + kick * max(0, _swing(phase + 0.32))


def _striding(pose, expression):
    """Her shorts get a seat of their own, since crossed thighs alone would taper to a point."""
    puppet = _heroine(pose)
    hip = puppet.build.hip - 12
    seat = shape(f"M{-hip},-10H{hip}Q{hip + 2},50 {hip - 26},54H{26 - hip}Q{-hip - 2},50 {-hip},-10Z",
                 puppet.outfit.trousers)
    return puppet.placed("hips", seat) + puppet.draw(expression)


def _with_hips_at(pose, x, y):
    return pose._replace(sway=x, lift=_heroine(pose).position("hips")[1] - y)


def _speed_lines(phase):
    drift = 26 * (2 * phase % 1)
    rays = "".join(f"M{x - drift:.0f},{y}h{-length}" for x, y, length in ((-176, -420, 60), (-190, -340, 84),
                                                                          (-180, -260, 50)))
    return line(rays, 8, WHITE, 0.8)


def walk(phase):
    arm = 26 * _swing(phase)
    pose = _in_profile((-arm - 14, 20), (arm + 14, 22), _stride(phase, 22, 34), _stride(phase + 0.5, 22, 34),
                       lean=2, tilt=2 * _swing(phase) - 2)
    note = at(176, -500 - 30 * phase, line("M8,0V-38q14,4 18,18", 6, ROSE), oval(-2, 2, 12, 9, ROSE),
              rotate=12 * _swing(phase))
    return _ground() + _striding(pose, "cheer") + note


def stretch(phase):
    bend = _swing(phase)

    def arm(raised):
        return 44 + 66 * raised, -92 + 118 * raised

    pose = Pose(arm(max(0, bend) ** 0.6), arm(max(0, -bend) ** 0.6), (14 + 5 * bend, -4), (14 - 5 * bend, -4),
                lean=17 * bend, tilt=6 * bend, sway=-14 * bend)
    return _ground() + _heroine(pose).draw("smile" if abs(bend) > 0.8 else "normal")


def jog(phase):
    arm, lift = 44 * _swing(phase), 22 * abs(_swing(phase))
    pose = _in_profile((-arm - 16, 88), (arm + 12, 88), _stride(phase, 38, 88), _stride(phase + 0.5, 38, 88),
                       lean=8, tilt=-6, lift=lift)
    return _ground(lift) + _speed_lines(phase) + _striding(pose, "effort")


def skip(phase):
    low = -math.cos(2 * math.pi * phase)  # 1 when the rope is under her feet
    lift = 56 * max(0, low + 0.2) / 1.2
    arms, legs = (26 - 6 * low, 44 - 22 * low), (8 + lift / 5, -14 - lift / 2)
    puppet = _heroine(Pose(arms, arms, legs, legs, lift=lift, tilt=2 * _swing(phase)))
    x, y = puppet.position("right_hand")
    far = -318 + 316 * low  # the height of the rope's middle
    pull = y + (far - y) * 4 / 3
    rope = cord(f"M{-x - 22},{y}C{-x - 90},{pull} {x + 90},{pull} {x + 22},{y}", 6, BUTTER, 2.6)
    handles = cord(f"M{x - 8},{y}h34M{8 - x},{y}h-34", 11, MINT, 3)
    drawing = handles + puppet.draw("smile" if low > 0.3 else "cheer")
    return _ground(lift) + (drawing + rope if phase <= 0.5 else rope + drawing)


def yoga(phase):
    rise = (1 - math.cos(2 * math.pi * phase)) / 2
    arms = (14 + 92 * rise, -124 + 146 * rise ** 0.6)
    pose = Pose(arms, arms, (-6, 6), (50 + 8 * rise, -128), tilt=3 * rise, lean=-2 * rise)
    mat = cloth("M-170,-34H170L214,10Q216,18 204,18H-204Q-216,18 -214,10Z", ("#CDBDF0", "#B09BE0"),
                line("M-158,-24H158L188,8H-188Z", 3, WHITE, 0.6))
    return mat + shadow(0, -6, 100, 14) + _heroine(pose).draw("calm")


def _leg_to(x, y):
    """The (angle forward, bend) that puts an ankle at (x, y) from its hip."""
    length = min(math.hypot(x, y), limbs.THIGH + limbs.SHIN - 0.1)

    def corner(a, b, opposite):
        return math.degrees(math.acos((a * a + b * b - opposite * opposite) / (2 * a * b)))

    return (math.degrees(math.atan2(x, y)) + corner(limbs.THIGH, length, limbs.SHIN),
            180 - corner(limbs.THIGH, limbs.SHIN, length))


def _wheel(x, phase):
    spokes = [at(0, 0, line("M-68,0H68", 2.4, "#B5A692"), rotate=45 * i + 90 * phase) for i in range(4)]
    rim = "M-72,0a72,72 0 1 0 144,0a72,72 0 1 0 -144,0"
    return at(x, -82, spokes, cord(rim, 13, "#FFF8EE"), oval(0, 0, 9, 9, BUTTER, 3))


def cycle(phase):
    hips, crank, stance = (-52, -236), (-6, -82), 19
    pedals = [(crank[0] + 26 * _swing(turn), crank[1] - 26 * _swing(turn + 0.25)) for turn in (phase, phase + 0.5)]
    near, far = (_leg_to(x - hips[0] - side * stance, y - limbs.FOOT - hips[1])
                 for (x, y), side in zip(pedals, (-1, 1)))
    pose = _in_profile((70, 16), (30, 34), near, far, lean=13 + _swing(2 * phase), tilt=-11)
    puppet = _heroine(_with_hips_at(pose, *hips))
    frame = cord("M-136,-82L-6,-82L-52,-200ZM-6,-82Q50,-110 112,-206M148,-82L100,-262", 11, MINT, 3.2)
    bar = cord("M100,-258L96,-292Q84,-312 58,-314", 9, "#E4E0E8", 3)
    flowers = [blossom(x, y, 19, petal, BUTTER) for x, y, petal in ((142, -272, WHITE), (192, -274, WHITE),
                                                                    (167, -286, "#FFC4D2"))]
    basket = cloth("M118,-262H212L202,-196H128Z", "#E5B877", line("M110,-240H220M110,-218H220M148,-270V-190"
                                                                  "M182,-270V-190", 2.4, "#B9773F"))
    return (shadow(0, -4, 240, 18) + _speed_lines(phase) + _wheel(-136, phase) + _wheel(148, phase) + frame
            + at(0, 0, flowers) + basket + bar + oval(-62, -204, 44, 13, "#A5623F", 3.2)
            + oval(*crank, 20, 20, BUTTER, 3) + puppet.draw("cheer"))


def swim(phase):
    near, far = 30 + 62 * _swing(phase), 84 - 48 * _swing(phase)
    kick = 16 * _swing(2 * phase)
    pose = _in_profile((near, 14), (far, 14), (-66 + kick, 16), (-66 - kick, 16), lean=44, tilt=-34)
    drawing = _heroine(_with_hips_at(pose, -90, -128 + 5 * _swing(2 * phase)), "swim").draw("cheer")
    surface = f"M{-420 - 100 * phase:.0f},-176" + "q25,-16 50,0t50,0" * 10
    foam = [oval(x + 8 * _swing(2 * phase + x), -172 + 5 * _swing(phase + x / 70), r, r * 0.6, WHITE, opacity=0.95)
            for x, r in ((-196, 18), (-156, 28), (-112, 34), (-60, 30), (-10, 36), (44, 30), (92, 34), (138, 26),
                         (174, 16))]
    spray = [oval(x, y - 34 * ((2 * phase + x / 90) % 1), r, r * 1.2, WHITE, opacity=0.9)
             for x, y, r in ((-250, -196, 9), (-214, -236, 12), (-272, -244, 6), (226, -204, 8), (254, -236, 5))]
    return at(0, 30, group(inside(surface + "V100H-520Z", drawing), opacity=0.3),
              inside(surface + "V-800H-520Z", drawing), foam, spray)


def _glove():
    return at(0, limbs.FOREARM + 20, oval(-22, -2, 11, 14, "#E8503F", 3.2),
              oval(0, 4, 27, 29, ("#FF7B66", "#E8503F"), 3.4),
              shape("M-19,-32H19V-18H-19Z", WHITE, 3), line("M12,16q6,-6 6,-14", 4, WHITE, 0.6))


def box(phase):
    lead, cross = (max(0, _swing(turn)) ** 2 for turn in (phase, phase + 0.5))
    hit = max(lead, cross)
    pose = _in_profile((4 + 96 * cross, 112 - 104 * cross), (26 + 68 * lead, 104 - 100 * lead), (-16, 10), (26, 28),
                       lean=4 + 6 * lead + 14 * cross, tilt=-4 - 8 * cross, sway=-84 + 16 * lead + 74 * cross)
    puppet = _heroine(pose)
    bag = cloth("M-44,-340Q-44,-392 0,-392Q44,-392 44,-340V-170Q44,-136 0,-136Q-44,-136 -44,-170Z", (tint(SKY), SKY),
                patch("M-50,-236H50V-206H-50Z", WHITE), patch("M24,-400H60V-130H24Z", "#3F5583", 0.14))
    stand = at(206, -16, cord("M0,0V-140", 12, "#E4E0E8"), bag, rotate=9 * hit - 2) + shape(
        "M150,0Q150,-34 206,-34Q262,-34 262,0Z", "#5F7FB0")
    burst = star(186, -330, 56, BUTTER, points=8, inner=0.55, line=3) if hit > 0.7 else ""
    return (shadow(30, -4, 250, 18) + stand + burst + puppet.placed("right_forearm", _glove())
            + puppet.draw("eager" if hit > 0.7 else "effort") + puppet.placed("left_forearm", _glove()))
