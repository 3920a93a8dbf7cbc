"""Icons of the foods, each on a saucer."""

from art import *

FOODS = "🍎🍠🍙🍉🥣🥟🍦🧋🍜🍰🍤🍲"
FIRST_ID = 3001
SWEET_DUMPLINGS = 3005


def saucer():
    return [ellipse(64, 102, 56, 18, linear(WHITE, CREAM), line=3), ellipse(64, 101, 40, 11, "#EFDDC2")]


def sweet_dumplings():
    """The canteen's own dish has no emoji."""
    balls = ((46, 50, WHITE), (80, 48, "#FFD9E2"), (63, 58, WHITE))
    petals = ((42, 42), (66, 50), (83, 40), (28, 60), (96, 59))
    return [
        stroke("M50 26q-7 -7 0 -14M76 24q-7 -7 0 -14", MUTED, 3),
        path("M16 56Q18 96 46 102V106H82V102Q110 96 112 56Z", shaded(SKY), line=3),
        ellipse(64, 56, 48, 17, "#F6CE83", line=3),
        [ellipse(x, y, 15, 13, linear(colour, darken(colour, 0.08)), line=2.5) for x, y, colour in balls],
        [star(x, y, 4.5, "#F5A623", points=4, inner=0.6) for x, y in petals],
        stroke("M34 84q7.5 -7 15 0t15 0t15 0t15 0", WHITE, 3.5),
    ]


def outlined():
    """A filter that gives an emoji the brown line of everything drawn."""
    return define("filter", tag("feGaussianBlur", stdDeviation=1.6, **{"in": "SourceAlpha"}),
                  tag("feColorMatrix", values="0 0 0 0 .357  0 0 0 0 .275  0 0 0 0 .212  0 0 0 12 -0.4", result="line"),
                  tag("feComposite", in2="line", **{"in": "SourceGraphic"}), color_interpolation_filters="sRGB")


def pictures():
    for item, food in enumerate(FOODS, FIRST_ID):
        dish = sweet_dumplings() if item == SWEET_DUMPLINGS else emoji(food, 64, 60, 102, filter=outlined())
        yield f"item_{item}", svg(128, 128, saucer(), dish)
