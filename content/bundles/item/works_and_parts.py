"""Icons of the building parts and of the works made from them."""

from art import *
from art.bricks import PARTS, centred_brick
from art.works import WORKS, book

# Short bricks are enlarged less than would fill the icon, so that sizes can still be told apart.
SCALE_BY_ROWS = {1: 1.5, 2: 1.2, 3: 0.98, 4: 0.8}


def pictures():
    for item_id, (_, rows, _) in PARTS.items():
        yield f"item_{item_id}", svg(128, 128, at(64, 64, centred_brick(item_id), scale=SCALE_BY_ROWS[rows]))
    for item_id in WORKS:
        yield f"item_{item_id}", svg(128, 128, at(64, 62, book(item_id)))
