"""The characters, as SVG fragments to place in any picture.

    figure("heroine", 375, 1100, 520, expression="smile", pose="wave", weight=200, outfit="sport")
    bust("popo", 100, 100, 200, "smile")
    head("ache", 60, 60, 120)
    cat(600, 1180, 130, pose="sleep")

Keys: heroine, xiaoman, zhiyuan, popo, ache, and duoduo, who is eight: draw her three quarters as tall.
Expressions: normal, smile, sad, surprise, angry, shy; also cheer, wink, calm, effort, eager, strain.
Poses: a name from POSES (stand, wave, cheer, hips, clasp, hold, think, point, startle, droop, fist, walk, run, sit)
or a Pose of your own.
The heroine's outfits: everyday, sport, swim, pyjamas, summer, festival. Her weight is in 斤, from 100 to 200.
"""

from ..shapes import at, shadow as ground_shadow
from . import comma
from .face import EXPRESSIONS
from .pen import inside
from .people import PEOPLE
from .poses import POSES, Pose
from .puppet import HEIGHT, Puppet

__all__ = ["EXPRESSIONS", "PEOPLE", "POSES", "Pose", "bust", "cat", "figure", "head"]


def figure(key, x, y, height, expression="normal", pose="stand", weight=None, outfit="everyday", flip=False,
           shadow=True, holding=""):
    """A whole figure with its feet at (x, y), about half as wide as it is high.

    `holding` is drawn upright about the hand on the picture's right, in the units of a figure 600 high.
    """
    puppet = Puppet(key, POSES[pose] if isinstance(pose, str) else pose, weight, outfit)
    ground = ground_shadow(0, -4, 70 + puppet.build.hip, 20) if shadow else ""
    held = at(*puppet.position("right_hand"), holding)
    return at(x, y, ground, puppet.draw(expression), held, scale=height / HEIGHT, flip=flip)


def bust(key, x, y, size, expression="normal", weight=None, outfit="everyday", flip=False, disc=""):
    """Head and shoulders cut to a square of that size about (x, y); with a `disc` colour, to a disc of it."""
    puppet = Puppet(key, POSES["stand"], weight, outfit)
    frame = "M-190,0a190,190 0 1 0 380,0a190,190 0 1 0 -380,0Z" if disc else "M-190,-190H190V190H-190Z"
    backdrop = f'<path d="{frame}" fill="{disc}"/>' if disc else ""
    return at(x, y, backdrop, inside(frame, at(0, 432, puppet.draw(expression))), scale=size / 380, flip=flip)


def head(key, x, y, size, expression="normal", weight=None, outfit="everyday", flip=False):
    """The head alone, about `size` across and centred on (x, y)."""
    puppet = Puppet(key, POSES["stand"], weight, outfit)
    layers = puppet.back_hair_layers() + puppet.head_layers([EXPRESSIONS[expression]])
    drawing = "".join(puppet.placed(layer.joint, layer.svg) for layer in layers)
    return at(x, y, at(0, 24 - puppet.position("head")[1], drawing), scale=size / 300, flip=flip)


def cat(x, y, height, pose="sit", expression="normal", flip=False):
    """The cat at (x, y). `height` is his height when he sits; the other poses are "sleep" and "dangle"."""
    if pose == "dangle":
        return at(x, y, comma.dangling(), scale=height / comma.HEIGHT, flip=flip)
    drawing = comma.sleeping() if pose == "sleep" else comma.sitting(awake=expression != "smile")
    return at(x, y, ground_shadow(8, -2, 104, 14), drawing, scale=height / comma.HEIGHT, flip=flip)
