"""Drawing code shared by the generators. Pictures are SVG text, with y downward."""

from .emojis import emoji
from .palette import *
from .shapes import *
