"""The story backgrounds, and the overlays that a step may lay over them."""

from art import softened
from art.story import attic, indoors, moments, outdoors
from art.story.pen import picture
from art.story.weather import DAWN, DAY, DUSK, NIGHT, STORM


def scenery(drawing):
    return picture(softened(drawing))


def pictures():
    yield "apartment_day", scenery(outdoors.apartment(DAY))
    yield "attic_shut", scenery(attic.room(DUSK, moving_day=True))
    yield "attic_night", scenery(attic.room(NIGHT, cat_asleep=True))
    yield "attic_day", scenery(attic.room(DAY))
    yield "beach_dawn", scenery(outdoors.beach(DAWN))
    yield "bookshop_day", scenery(indoors.bookshop(DAY))
    yield "bookshop_night", scenery(indoors.bookshop(NIGHT))
    yield "post_office_day", scenery(outdoors.post_office(DAY))
    yield "canteen_dusk", scenery(indoors.canteen(DUSK))
    yield "lighthouse_dusk", scenery(outdoors.lighthouse_point(DUSK))
    yield "lighthouse_lit", scenery(outdoors.lighthouse_point(DUSK, lit=True))
    yield "pier_storm", scenery(outdoors.pier(STORM))
    yield "pier_dawn", scenery(outdoors.pier(DAWN))
    yield "park_dawn", scenery(outdoors.park(DAWN))
    yield "theatre_night", scenery(outdoors.theatre(NIGHT))

    yield "mask_gloom", picture(moments.gloom(), shrink=2)
    yield "mask_rain", picture(moments.downpour(), shrink=2)
    yield "mask_petals", picture(moments.petals(), shrink=2)
