"""Each main-line step's two snapshots, where and who, and the marks of the chapter list."""

from art import *
from art import icons
from art.cast import figure
from art.landmarks import HOURS, LANDMARKS, postcard
from art.scenery import cloud, stars, tree
from art.tables import table_rows

# By step: the hour, then who appears, with what expression, pose and outfit.
STEPS = {
    1: ("day", "heroine", "shy", "clasp", "everyday"),
    2: ("dawn", "xiaoman", "cheer", "wave", "everyday"),
    3: ("day", "zhiyuan", "normal", "think", "everyday"),
    4: ("dusk", "heroine", "surprise", "startle", "everyday"),
    5: ("day", "ache", "shy", "clasp", "everyday"),
    6: ("dusk", "popo", "smile", "wave", "everyday"),
    7: ("dawn", "heroine", "calm", "droop", "pyjamas"),
    8: ("dusk", "ache", "smile", "wave", "everyday"),
    9: ("day", "heroine", "angry", "hips", "everyday"),
    10: ("night", "popo", "surprise", "clasp", "everyday"),
    11: ("day", "xiaoman", "shy", "clasp", "everyday"),
    12: ("night", "heroine", "effort", "fist", "everyday"),
    13: ("dawn", "zhiyuan", "smile", "stand", "everyday"),
    14: ("dusk", "heroine", "eager", "fist", "festival"),
    15: ("night", "heroine", "smile", "cheer", "festival"),
}
# By chapter: its name, the place on its banner, and the hour.
CHAPTERS = {1: ("推开窗", 1, "dawn"), 2: ("慢慢跑", 6, "day"), 3: ("写给海", 3, "dusk")}
TINTS = {"heroine": ROSE, "xiaoman": MINT, "zhiyuan": LILAC, "popo": BUTTER, "ache": SKY}


def snapshot(width, height, picture):
    inner = dict(x=11, y=11, width=width - 22, height=height - 26, r=10)
    return svg(width, height, rect(3, 7, width - 5, height - 8, INK, 16, opacity=0.2),
               rect(2, 2, width - 4, height - 8, WHITE, 16, line=3), group(picture, clip_path=clip(rect(**inner))))


def covers():
    for row in table_rows("CfgMainlineType"):
        hour, who, expression, pose, outfit = STEPS[row["ID"]]
        tint = TINTS[who]
        dots = pattern(28, 28, circle(7, 7, 3, WHITE), circle(21, 21, 3, WHITE))
        yield row["CoverLeft"], snapshot(240, 204, at(10, 8, postcard(row["MapSceneId"], hour), scale=0.46))
        yield row["CoverRight"], snapshot(170, 190, [
            rect(0, 0, 170, 190, linear(lighten(tint, 0.7), lighten(tint, 0.35))),
            rect(0, 0, 170, 190, dots, opacity=0.5),
            figure(who, 85, 262, 246, expression, pose, outfit=outfit)])


def banner(name, place, hour):
    sky, grass, sea = HOURS[hour]
    scene = [
        rect(0, 0, 690, 150, linear(*sky)), stars(0, 0, 690, 70, 14) if hour == "dusk" else None,
        at(330, 76, cloud(under=sky[1]), scale=0.55), at(640, 62, cloud(under=sky[1]), scale=0.4),
        rect(0, 140, 690, 70, sea), path("M180 210Q330 140 690 140V210Z", shaded(grass)),
        at(370, 180, tree(), scale=0.55), at(500, 182, LANDMARKS[place](), scale=0.62),
        text(44, 146, name, 62, WHITE, True, "start", INK, 9, letter_spacing=6),
    ]
    return snapshot(690, 210, scene)


def pictures():
    for chapter, look in CHAPTERS.items():
        yield f"banner_{chapter}", banner(*look)
    yield from covers()
    for name, icon in {"zx_img_02": icons.story, "zx_img_03": icons.battle}.items():
        yield name, svg(56, 56, at(28, 28, icon(), scale=0.6))
    yield "zx_img_04", svg(56, 56, circle(28, 28, 24, shaded(ROSE), line=3), star(28, 29, 15, "#FFF3C9", inner=0.55))
    yield "zx_img_05", svg(56, 56, circle(28, 28, 20, "#EFE0C8", stroke=MUTED, stroke_width=3),
                           circle(28, 28, 7, MUTED))
    yield "zx_frame_01", svg(16, 250, icons.outlined("M8 8V242", ROSE, 7, 2.4))
    yield "zx_frame_03", svg(16, 250, stroke("M8 8V242", MUTED, 7, stroke_dasharray="1 17"))
