"""The story backgrounds, and the overlays that a step may lay over them."""

from art.story import indoors, moments, outdoors
from art.story.pen import picture
from art.story.weather import DAWN, DAY, DUSK, NIGHT, STORM


def pictures():
    yield "apartment_day", picture(outdoors.apartment(DAY))
    yield "attic_shut", picture(indoors.attic(DUSK, moving_day=True))
    yield "attic_night", picture(indoors.attic(NIGHT))
    yield "attic_day", picture(indoors.attic(DAY))
    yield "beach_dawn", picture(outdoors.beach(DAWN))
    yield "bookshop_day", picture(indoors.bookshop(DAY))
    yield "bookshop_night", picture(indoors.bookshop(NIGHT))
    yield "post_office_day", picture(outdoors.post_office(DAY))
    yield "canteen_dusk", picture(indoors.canteen(DUSK))
    yield "lighthouse_dusk", picture(outdoors.lighthouse_point(DUSK))
    yield "pier_storm", picture(outdoors.pier(STORM))
    yield "pier_dawn", picture(outdoors.pier(DAWN))
    yield "park_dawn", picture(outdoors.park(DAWN))
    yield "theatre_night", picture(outdoors.theatre(NIGHT))

    yield "mask_gloom", picture(moments.gloom(), shrink=2)
    yield "mask_rain", picture(moments.downpour(), shrink=2)
    yield "mask_petals", picture(moments.petals(), shrink=2)
