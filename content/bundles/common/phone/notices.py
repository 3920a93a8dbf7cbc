"""The phone's banners, and the head that every contact has: the whole town uses the cat's picture."""

from art import *
from art.cast import cat
from art.phone import HANDSET, card, disc, framed


def handset(rotate):
    return at(32, 31, at(-32, -32, path(HANDSET, WHITE)), scale=0.68, rotate=rotate)


def pictures():
    yield "phone_head", framed(104, 104, 26, rect(0, 0, 104, 104, linear("#D5EDFA", SKY)), cat(52, 134, 124), scale=2)
    yield "phone_notice", card(PAPER, INK, r=30, width=2.5)
    yield "phone_notice_call", card(linear("#5B66A0", NIGHT), INK, r=30, width=2.5)
    yield "phone_answer", disc(shaded("#5CC29B"), handset(0))
    yield "phone_refuse", disc(shaded("#F2606B"), handset(135))
