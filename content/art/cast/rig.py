"""A puppet as an animated model: its layers packed into one texture, and the rig that moves them."""

from ..shapes import at, svg
from . import face
from .people import PEOPLE
from .poses import POSES
from .puppet import Joint, Layer, Puppet

SCALE = 1.2  # model units per puppet unit
DENSITY = 1.6  # texture pixels per puppet unit; stories show a model larger than life
TEXTURE_WIDTH = 1380
GUTTER = 4

# The faces a model can make. A motion picks a feature by its place in FEATURES.
_FACES = [face.EXPRESSIONS[name] for name in ("normal", "smile", "sad", "surprise", "angry", "shy", "calm")]
_FACES.append(face.Expression("open", "calm", "talk"))
FEATURES = {feature: list(dict.fromkeys(getattr(each, feature) for each in _FACES))
            for feature in face.Expression._fields}
_SHUT_EYES = ("happy", "closed")

# Left, top, right and bottom of each layer about its joint; a family of layers shares the entry of its first word.
_BOUNDS = {
    "loose": (-76, -62, 124, 188), "back_hair": (-146, -132, 146, 124), "legs": (-96, -44, 96, 198),
    "body": (-116, -186, 116, 104), "skin": (-128, -108, 128, 108), "cheeks": (-102, 24, 102, 84),
    "eyes": (-92, -14, 92, 62), "mouth": (-22, 60, 22, 92), "glasses": (-112, -12, 112, 68),
    "front_hair": (-148, -168, 148, 102), "brows": (-74, -38, 74, 0), "mark_tears": (-86, 42, 86, 82),
    "mark_flush": (-106, 32, 106, 84), "mark_vein": (-112, -104, -56, -48), "mark_startle": (-172, -136, -106, -50),
    "arm": (-28, -26, 28, 92), "forearm": (-30, -26, 28, 90),
}

# The parameter that turns each joint.
TURNED_BY = {"body": "Lean", "neck": "Tilt", "left_arm": "LeftArm", "left_forearm": "LeftForearm",
             "right_arm": "RightArm", "right_forearm": "RightForearm"}


def _drive(parameter, property_name, *keys):
    return {"Parameter": parameter, "Property": property_name, "Keys": [list(key) for key in keys]}


def _shown_for(feature, kinds):
    """Opaque while the feature's parameter names one of the kinds."""
    keys = [(index, int(kind in kinds)) for index, kind in enumerate(FEATURES[feature])]
    return _drive(feature.capitalize(), "Opacity", *keys)


def _joint_drives(name):
    drives = [_drive(TURNED_BY[name], "Angle", (-180, 180), (180, -180))] if name in TURNED_BY else []
    return drives + {
        "hips": [_drive("Lift", "Y", (0, 0), (100, 100 * SCALE))],
        "body": [_drive("Breath", "ScaleY", (0, 1), (1, 1.014)), _drive("Breath", "Y", (0, 0), (1, 1.5))],
        "neck": [_drive("Nod", "Y", (-1, 3), (0, 0), (1, -7))],
        "left_arm": [_drive("Breath", "Angle", (0, 0), (1, -1.6))],
        "right_arm": [_drive("Breath", "Angle", (0, 0), (1, 1.6))],
        "loose": [_drive("Breeze", "Angle", (-1, -4), (1, 4)), _drive("Tilt", "Angle", (-20, -20), (20, 20)),
                  _drive("Lift", "Angle", (0, 0), (40, -12))],
        "face": [_drive("Turn", "X", (-1, -10), (1, 10)), _drive("Nod", "Y", (-1, 6), (1, -6))],
        "eyes": [_drive("EyeOpen", "ScaleY", (0.3, 0.45), (1, 1))],
    }.get(name, [])


def _layer_drives(name):
    feature, _, kind = name.partition("_")
    if name == "eyes_blink":
        open_eyes = [each for each in FEATURES["eyes"] if each not in _SHUT_EYES]
        return [_shown_for("eyes", open_eyes), _drive("EyeOpen", "Opacity", (0.3, 1), (0.31, 0))]
    if feature in FEATURES:
        blinks = feature == "eyes" and kind not in _SHUT_EYES
        return [_shown_for(feature, [kind])] + [_drive("EyeOpen", "Opacity", (0.3, 0), (0.31, 1))] * blinks
    if name.endswith("forearm"):  # a hand swung outward turns its thumb up
        return [_drive(TURNED_BY[name], "ScaleX", (-40, -1), (-40, 1))]
    if name == "front_hair":
        return [_drive("Turn", "X", (-1, -3), (1, 3)), _drive("Nod", "Y", (-1, 2), (1, -2))]
    return []


def _bounds(name):
    words = name.split("_")
    return _BOUNDS.get(name) or _BOUNDS.get(words[0]) or _BOUNDS[words[-1]]


def _layers(puppet):
    """The puppet's layers, with the legs as one picture and the eyes on a joint that a blink can squeeze."""
    legs = "".join(puppet.placed(layer.joint, layer.svg) for layer in puppet.leg_layers())
    layers = []
    for layer in puppet.layers(_FACES):
        if layer.name == "body":
            layers.append(Layer("legs", "hips", at(0, -puppet.position("hips")[1], legs)))
        if layer.name == "eyes_closed":
            layers.append(layer._replace(name="eyes_blink"))
        if layer.name.startswith("eyes_") and layer.name[5:] not in _SHUT_EYES:
            layer = layer._replace(joint="eyes")
        if not layer.name.endswith(("thigh", "shin", "foot")):
            layers.append(layer)
    return layers


def _pack(layers):
    """Shelves the layers, tallest first. Gives each drawing's rectangle, and the height used."""
    sizes = {}
    for layer in layers:
        left, top, right, bottom = _bounds(layer.name)
        sizes[layer.svg] = (round((right - left) * DENSITY), round((bottom - top) * DENSITY))
    rects, x, y, bottom = {}, GUTTER, GUTTER, 0
    for drawing, (width, height) in sorted(sizes.items(), key=lambda entry: -entry[1][1]):
        if x + width + GUTTER > TEXTURE_WIDTH:
            x, y = GUTTER, bottom
        rects[drawing] = (x, y, width, height)
        x, bottom = x + width + GUTTER, max(bottom, y + height + GUTTER)
    return rects, bottom


def _parameters(key):
    def parameter(name, low, high, default=0, idle=None):
        return {"Id": name, "Min": low, "Max": high, "Default": default, **({"Idle": idle} if idle else {})}

    blinks = [0, 1]
    first = 1.2 + 0.4 * list(PEOPLE).index(key)  # two people on stage must not blink in step
    for time in (first, first + 3.4, first + 3.75):
        blinks += [0, time, 1, 0, time + 0.07, 0, 2, time + 0.12, 0, 0, time + 0.22, 1]
    return [
        *(parameter(name, -180, 180) for name in TURNED_BY.values()),
        *(parameter(feature.capitalize(), 0, len(kinds) - 1) for feature, kinds in FEATURES.items()),
        parameter("Lift", 0, 100), parameter("Nod", -1, 1), parameter("Turn", -1, 1),
        parameter("EyeOpen", 0, 1, 1, blinks + [0, 7.3, 1]),
        parameter("Breath", 0, 1, 0, eased([(0, 0), (1.5, 1), (3.4, 0)])),
        parameter("Breeze", -1, 1, 0, eased([(0, -1), (1.3, 1), (2.7, -1)])),
    ]


def eased(keys):
    """The segments of a curve that glides from one (time, value) to the next."""
    segments = list(keys[0])
    for (start, value), (end, target) in zip(keys, keys[1:]):
        third = (end - start) / 3
        segments += [0, end, target] if value == target else [1, start + third, value, end - third, target, end, target]
    return [round(number, 3) for number in segments]


def build(key, weight=None, outfit="everyday"):
    """A character's texture (SVG) and rig. The rig's y points up and its angles turn anticlockwise."""
    puppet = Puppet(key, POSES["stand"], weight, outfit)
    joints = {**puppet.joints, "eyes": Joint("face", 0, face.EYE_Y + 12)}
    layers = _layers(puppet)
    rects, height = _pack(layers)

    parts = [{"Id": name, "Parent": joint.parent, "Position": [round(joint.x * SCALE, 2), round(-joint.y * SCALE, 2)],
              "Angle": round(-joint.angle, 2), "Scale": [-1 if joint.flip else 1, 1], "Drives": _joint_drives(name)}
             for name, joint in joints.items() if not name.endswith(("thigh", "shin", "foot", "hand"))]
    cells = {}
    for layer in layers:
        left, top, _, _ = _bounds(layer.name)
        x, y, _, _ = rects[layer.svg]
        cells[layer.svg] = at(x - left * DENSITY, y - top * DENSITY, layer.svg, scale=DENSITY)
        top -= joints["eyes"].y if layer.joint == "eyes" else 0
        pivot = [round(-left * DENSITY, 2), round(-top * DENSITY, 2)]
        image = {"Texture": 0, "Rect": list(rects[layer.svg]), "Pivot": pivot}
        parts.append({"Id": layer.name + "_image", "Parent": layer.joint, "Image": image,
                      "Scale": [round(SCALE / DENSITY, 4)] * 2, "Drives": _layer_drives(layer.name)})
    return svg(TEXTURE_WIDTH, height, cells.values()), {"Parameters": _parameters(key), "Parts": parts}
