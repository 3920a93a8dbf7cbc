"""The heroine's room by day and by night, and herself at each weight."""

from art import softened, svg
from art.cast import figure
from art.story import attic
from art.story.pen import picture
from art.story.weather import DAY, NIGHT
from art.tables import table_rows

# By the hour: the light, then her expression, pose and outfit.
HOURS = {"day": (DAY, "cheer", "wave", "everyday"), "night": (NIGHT, "normal", "clasp", "pyjamas")}


def pictures():
    for hour, (light, expression, pose, outfit) in HOURS.items():
        yield f"main_home_{hour}", picture(softened(attic.room(light, cat_asleep=True)))
        for row in table_rows("CfgWeightImg"):
            yield f"heroine_{hour}_{row['ID']}", svg(
                360, 512, figure("heroine", 180, 496, 480, expression, pose, weight=row["NeedLevel"], outfit=outfit))
