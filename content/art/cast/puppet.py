"""The one construction behind every picture and model of a character: joints, and the layers hung on them."""

import math
from typing import NamedTuple

from ..shapes import at
from . import face, limbs
from .clothes import Build
from .pen import oval, shade
from .people import PEOPLE

HEIGHT = 600  # from the soles to just above the hair
NECK_Y, HEAD_Y = -164, -92
SIDES = (("left", -1), ("right", 1))


class Joint(NamedTuple):
    parent: str
    x: float
    y: float
    angle: float = 0  # clockwise, before the flip
    flip: bool = False


class Layer(NamedTuple):
    name: str
    joint: str
    svg: str


class Puppet:
    """A character of one weight, in one outfit and one pose."""

    def __init__(self, key, pose, weight=None, outfit="everyday"):
        self.person = PEOPLE[key]
        self.outfit = self.person.outfits.get(outfit, self.person.outfits["everyday"])
        self.build = Build.of(round(min(max(((weight or self.person.weight) - 100) / 100, 0), 1), 2))
        self.pose = pose
        self.joints = self._joints()

    def _joints(self):
        pose, build = self.pose, self.build
        reach = max(limbs.THIGH * math.cos(math.radians(hip)) + limbs.SHIN * math.cos(math.radians(hip + knee))
                    for hip, knee in (pose.left_leg, pose.right_leg))
        height = build.leg + 12 if pose.seated else reach + limbs.FOOT
        joints = {
            "hips": Joint("", pose.sway, -height - pose.lift),
            "body": Joint("hips", 0, 0, pose.lean),
            "neck": Joint("body", 0, NECK_Y, pose.tilt),
            "head": Joint("neck", 0, HEAD_Y),
            "loose": Joint("head", *self._loose_root(), -2 * (pose.tilt + pose.lean) * self._loose_swing(),
                           pose.turn > 0),
            "face": Joint("head", 15 * pose.turn, 0),
        }
        for side, sign in SIDES:
            shoulder, elbow = getattr(pose, side + "_arm")
            hip, knee = getattr(pose, side + "_leg")
            shoulder += 11 * build.roundness * max(0, 1 - abs(shoulder) / 60)  # arms rest on a rounder body
            stance = (build.hip - build.leg - 3) * (1 - 0.55 * pose.turn)
            toe_inward = pose.seated or (pose.turn > 0 and side == "left")
            in_the_air = abs(hip + knee) > 28 and not pose.seated
            joints.update({
                side + "_arm": Joint("body", sign * (build.shoulder - 4), -140, -sign * shoulder, sign < 0),
                side + "_forearm": Joint(side + "_arm", 0, limbs.UPPER_ARM, -elbow),
                side + "_hand": Joint(side + "_forearm", 0, limbs.FOREARM + limbs.HAND),
                side + "_thigh": Joint("hips", sign * stance, 0, -sign * hip, sign < 0),
                side + "_shin": Joint(side + "_thigh", 0, limbs.THIGH, -knee),
                side + "_foot": Joint(side + "_shin", 0, limbs.SHIN, 0 if in_the_air else hip + knee, toe_inward),
            })
        return joints

    def _loose_root(self):
        x, y = self.person.hair.loose_root
        return (-x if self.pose.turn > 0 else x), y

    def _loose_swing(self):
        return 0.5 if self.person.hair.loose_root[0] else 0

    def leg_layers(self):
        wear = (self.build, self.outfit, self.person.skin)
        return [layer for side, _ in reversed(SIDES) for layer in (
            Layer(side + "_thigh", side + "_thigh", limbs.thigh(*wear)),
            Layer(side + "_shin", side + "_shin", limbs.shin(*wear)),
            Layer(side + "_foot", side + "_foot", limbs.shoe(self.build, self.outfit)))]

    def arm_layers(self, side):
        wear = (self.build, self.outfit, self.person.skin)
        raised = sum(getattr(self.pose, side + "_arm")) > 90
        return [Layer(side + "_arm", side + "_arm", limbs.upper_arm(*wear)),
                Layer(side + "_forearm", side + "_forearm", limbs.forearm(*wear, raised))]

    def body_layer(self):
        shoulders = [at(self.joints[side + "_arm"].x, self.joints[side + "_arm"].y, limbs.shoulder(self.build))
                     for side, _ in SIDES]
        neck = oval(0, -168, 19, 13, shade(self.person.skin, 0.12), 3)
        return Layer("body", "body", "".join(shoulders) + neck + self.outfit.body(self.build))

    def back_hair_layers(self):
        hair = self.person.hair
        return [Layer("loose", "loose", "" if self.outfit.hat else hair.loose), Layer("back_hair", "head", hair.back)]

    def head_layers(self, expressions):
        """The head, with one layer for each kind of eyes, brows, mouth and mark that the expressions use."""
        person = self.person

        def kinds(feature, draw):
            used = dict.fromkeys(getattr(expression, feature) for expression in expressions)
            return [Layer(f"{feature}_{kind}", "face", draw(kind)) for kind in used if kind]

        return [
            Layer("skin", "head", face.skin(person, self.build.roundness)),
            Layer("cheeks", "face", face.cheeks(person)),
            *kinds("eyes", lambda kind: face.eyes(person, kind)),
            *kinds("mouth", face.mouth),
            Layer("glasses", "face", face.glasses(person.glasses) if person.glasses else ""),
            Layer("front_hair", "head", at(4 * self.pose.turn, 0, person.hair.front, self.outfit.headwear)),
            *kinds("brows", lambda kind: face.brows(person, kind)),
            *kinds("mark", face.mark),
        ]

    def layers(self, expressions):
        """Every layer, back to front. A figure that has turned away keeps its far arm behind its body."""
        left, right = self.arm_layers("left"), self.arm_layers("right")
        far, near = (right, []) if self.pose.turn > 0 else ([], right)
        layers = (self.back_hair_layers() + far + self.leg_layers() + [self.body_layer()] + left[:1] + near[:1]
                  + self.head_layers(expressions) + left[1:] + near[1:])
        return [layer for layer in layers if layer.svg]

    def placed(self, joint, svg):
        """A drawing made about a joint, carried to where the pose puts that joint."""
        while joint:
            joint, x, y, angle, flip = self.joints[joint]
            svg = at(x, y, svg, rotate=angle, flip=flip)
        return svg

    def position(self, joint):
        """Where a joint is, measured from the ground between the feet."""
        x = y = 0
        while joint:
            joint, dx, dy, angle, flip = self.joints[joint]
            x = -x if flip else x
            cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
            x, y = dx + x * cos - y * sin, dy + x * sin + y * cos
        return x, y

    def draw(self, expression):
        return "".join(self.placed(layer.joint, layer.svg) for layer in self.layers([face.EXPRESSIONS[expression]]))
