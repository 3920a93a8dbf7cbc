"""The full-screen event pictures, and the close-ups that are placed over a scene."""

from art import svg
from art.story import moments
from art.story.pen import picture


def pictures():
    for moment in (moments.window_opened, moments.lamps_on_the_pier, moments.ovation, moments.fireworks):
        yield moment.__name__, picture(moment())
    for keepsake in (moments.cat_on_the_curtain, moments.notebook, moments.letter, moments.tangyuan, moments.painting,
                     moments.new_book):
        yield keepsake.__name__, svg(moments.KEEPSAKE, moments.KEEPSAKE, keepsake())
