"""The motions that every model has. Each ends as it began, so that it may loop."""

from typing import NamedTuple

from .face import EXPRESSIONS
from .poses import POSES, Pose
from .puppet import Puppet
from .rig import FEATURES, TURNED_BY, eased


class Key(NamedTuple):
    time: float
    pose: Pose
    nod: float = 0
    turn: float = 0


class Motion(NamedTuple):
    expression: str
    keys: list
    speaks: bool = False
    eyes: tuple = ()  # (time, kind): changes from the expression's own eyes


def _vary(name, **changes):
    return POSES[name]._replace(**changes)


def _loop(duration, *keys):
    return [*keys, keys[0]._replace(time=duration)]


def _joy():
    crouch, leap = Pose((40, 100), (40, 100), tilt=-3), Pose((108, 26), (108, 26), tilt=4, lift=30)
    return _loop(2.6, Key(0, crouch, 0.5), Key(0.24, leap, -1), Key(0.48, crouch, 0.6),
                 Key(0.72, leap._replace(tilt=-4), -1), Key(0.98, crouch, 0.5),
                 Key(1.5, crouch._replace(tilt=5, lean=2)), Key(2.1, crouch._replace(tilt=-5, lean=-2)))


def _surprise():
    return _loop(3, Key(0, POSES["startle"], 0.3), Key(0.13, Pose((56, 84), (56, 84), tilt=-5, lift=22), -1),
                 Key(0.34, POSES["startle"], -0.4), Key(1.2, _vary("startle", tilt=2), -0.4, 0.5),
                 Key(2.2, _vary("startle", tilt=-4), -0.2, -0.5))


def _angry():
    huff = _vary("hips", lean=2, tilt=-5)
    return _loop(3, Key(0, huff), Key(0.15, _vary("hips", lift=9), -0.5), Key(0.3, huff, 0.7),
                 Key(0.45, _vary("hips", lift=9), -0.5), Key(0.6, huff, 0.7),
                 Key(1.2, _vary("hips", lean=-2, tilt=5), -0.5, -1), Key(2.3, _vary("hips", lean=-2, tilt=4), -0.4, -1))


MOTIONS = {
    "idle": Motion("normal", _loop(6, Key(0, Pose(tilt=-2)), Key(3, Pose(lean=1, tilt=3), 0, 0.5))),
    "talk": Motion("normal", _loop(
        4.4, Key(0, Pose()), Key(0.45, Pose(right_arm=(24, 76), tilt=-4), 0.5, 0.3),
        Key(0.9, Pose(right_arm=(28, 58), tilt=-2), -0.2, 0.3), Key(1.4, Pose(right_arm=(24, 80), tilt=-4), 0.5),
        Key(2.2, Pose(right_arm=(26, 66), tilt=2)), Key(3.2, Pose(tilt=3), 0, -0.3)), speaks=True),
    "smile": Motion("smile", _loop(4, Key(0, _vary("clasp", lean=1.5)),
                                   Key(2, _vary("clasp", lean=-1.5, tilt=-5), -0.4)),
                    eyes=((1.9, "open"), (3.7, "happy"))),
    "joy": Motion("smile", _joy()),
    "gloom": Motion("sad", _loop(5, Key(0, POSES["droop"], 0.8), Key(1.6, _vary("droop", tilt=3), 0.1),
                                 Key(2.6, _vary("droop", tilt=8, lean=1), 1, -0.4)),
                    eyes=((2, "closed"), (3, "sad"))),
    "surprise": Motion("surprise", _surprise()),
    "angry": Motion("angry", _angry()),
    "shy": Motion("shy", _loop(3.6, Key(0, _vary("hold", lean=2, tilt=5), 0.7, -0.7),
                               Key(1.8, _vary("hold", lean=-2, tilt=-2), 0.4, 0.2))),
}

_SPEECH = [(0.1, "talk"), (0.24, "smile"), (0.34, "laugh"), (0.5, "talk"), (0.62, "smile"), (0.78, "talk"),
           (0.92, "smile"), (1.2, "laugh"), (1.36, "smile"), (1.48, "talk"), (1.62, "laugh"), (1.76, "talk"),
           (1.9, "smile"), (2.05, "talk"), (2.2, "smile")]


def _stepped(feature, first, changes, duration):
    values = [(time, FEATURES[feature].index(kind)) for time, kind in [(0, first), *changes]]
    segments = list(values[0])
    for time, value in values[1:] + [(duration, values[-1][1])]:
        segments += [2, time, value]
    return segments


def build(key, motion, weight=None):
    """The motion as curves over the parameters of that character's rig."""
    rest = Puppet(key, POSES["stand"], weight).joints
    posed = [(each, Puppet(key, each.pose, weight).joints) for each in motion.keys]
    duration = motion.keys[-1].time

    curves = {parameter: eased([(each.time, joints[joint].angle - rest[joint].angle) for each, joints in posed])
              for joint, parameter in TURNED_BY.items()}
    curves["Lift"] = eased([(each.time, each.pose.lift) for each in motion.keys])
    curves["Nod"] = eased([(each.time, each.nod) for each in motion.keys])
    curves["Turn"] = eased([(each.time, each.turn) for each in motion.keys])
    changes = {"eyes": motion.eyes, "mouth": _SPEECH if motion.speaks else ()}
    for feature, kind in EXPRESSIONS[motion.expression]._asdict().items():
        curves[feature.capitalize()] = _stepped(feature, kind, changes.get(feature, ()), duration)
    return {"Version": 3, "Meta": {"Duration": duration},
            "Curves": [{"Target": "Parameter", "Id": name, "Segments": segments} for name, segments in curves.items()]}
