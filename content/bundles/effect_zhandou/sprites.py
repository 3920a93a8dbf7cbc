"""What a thrown work and its hit are made of."""

from art import *


def pictures():
    yield "flying_page", svg(96, 96, at(48, 48, path("M-26 -34H12L26 -20V34H-26Z", WHITE, line=3),
                                        path("M12 -34V-20H26Z", CREAM, line=3), heart(0, -8, 11, ROSE),
                                        stroke("M-15 11H15M-15 22H6", MUTED, 3), rotate=-14))
    yield "impact", svg(260, 260, star(130, 130, 126, shaded(BUTTER), points=11, inner=0.58, line=4),
                        star(130, 130, 82, WHITE, points=11, inner=0.6))
    yield "chip", svg(40, 40, star(20, 21, 17, BUTTER, line=2.5))
