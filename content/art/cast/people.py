"""Who is who."""

from typing import NamedTuple

from . import clothes, hair


class Person(NamedTuple):
    hair: hair.Hair
    eyes: str
    outfits: dict
    weight: int  # in 斤
    skin: str = "#FFE9D8"
    lashes: bool = True
    lids: int = 0  # how heavy the upper lids rest
    eye_size: float = 1
    freckles: bool = False
    wrinkles: bool = False
    glasses: str = ""


PEOPLE = {
    "heroine": Person(hair.bob(), "#B8702F", clothes.HEROINE, 180, eye_size=1.04),
    "xiaoman": Person(hair.ponytail(), "#3FA37F", {"everyday": clothes.TRACKSUIT}, 104, skin="#FFE0C4"),
    "zhiyuan": Person(hair.side_parting(), "#5876B5", {"everyday": clothes.WAISTCOAT}, 112, lashes=False, lids=8,
                      eye_size=0.92, glasses="#A67B42"),
    "popo": Person(hair.bun(), "#93613F", {"everyday": clothes.APRON}, 152, skin="#FDE3CE", lids=3, eye_size=0.8,
                   wrinkles=True),
    "ache": Person(hair.tousled(), "#4A9BCB", {"everyday": clothes.SAILOR}, 104, lashes=False, lids=2, eye_size=0.97,
                   freckles=True),
    "duoduo": Person(hair.pigtails(), "#8A5A44", {"everyday": clothes.RAINCOAT}, 135, eye_size=1.1),
}
