"""An animated model of each character: a folder with the model file, its rig, its texture and its motions."""

import json

from art.cast import motions, rig

# The heroine has one for each stretch of the main line, at about the weight that its conditions take her to.
HEROINE = {
    "heroine": (200, "everyday"),
    "heroine_175": (175, "everyday"),
    "heroine_160": (160, "everyday"),
    "heroine_140": (140, "everyday"),
    "heroine_festival": (140, "festival"),
}
FRIENDS = ("xiaoman", "zhiyuan", "popo", "ache")


def model(folder, key, weight=None, outfit="everyday"):
    texture, parts = rig.build(key, weight, outfit)
    references = {"Rig": f"{folder}.rig.json", "Textures": [f"{folder}_layers.png"]}
    yield f"{folder}/{folder}_layers", texture
    yield f"{folder}/{folder}.rig.json", json.dumps(parts)
    yield f"{folder}/{folder}.model3.json", json.dumps({"Version": 3, "FileReferences": references})
    for name, motion in motions.MOTIONS.items():
        yield f"{folder}/Animation/{name}.motion3.json", json.dumps(motions.build(key, motion, weight))


def pictures():
    for folder, look in HEROINE.items():
        yield from model(folder, "heroine", *look)
    for key in FRIENDS:
        yield from model(key, key)
