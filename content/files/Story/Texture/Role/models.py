"""An animated model of each character: a folder with the model file, its rig, its texture and its motions."""

import json

from art.cast import PEOPLE, motions, rig


def pictures():
    for key in PEOPLE:
        texture, parts = rig.build(key)
        model = {"Version": 3, "FileReferences": {"Rig": f"{key}.rig.json", "Textures": [f"{key}_layers.png"]}}
        yield f"{key}/{key}_layers", texture
        yield f"{key}/{key}.rig.json", json.dumps(parts)
        yield f"{key}/{key}.model3.json", json.dumps(model)
        for name, motion in motions.MOTIONS.items():
            yield f"{key}/Animation/{name}.motion3.json", json.dumps(motions.build(key, motion))
