"""Drawing code shared by the generators. Pictures are SVG text, with y downward."""

from .palette import *
from .shapes import *
