"""Each main-line step's two snapshots, where and who, and the marks of the chapter list."""

from art import *
from art import icons
from art.cast import cat, figure
from art.landmarks import postcard
from art.story import outdoors, props
from art.story.weather import DAWN, DAY, DUSK, sea, sky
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


def banner(name, motto, scenery, *people):
    """A strip of a story background, veiled on the left for the chapter's name."""
    veil = linear((0, PAPER, 0.97), (0.34, PAPER, 0.88), (0.56, PAPER, 0), to=(1, 0))
    return snapshot(690, 320, [softened(scenery), rect(0, 0, 690, 320, veil), people,
                               text(42, 172, name, 68, INK, True, "start", letter_spacing=4),
                               stroke("M46 202" + "q9 -10 18 0t18 0" * 6, ROSE, 3.5),
                               text(44, 252, motto, 25, "#8C7662", True, "start")])


def banners():
    yield banner("推开窗", "海又不催你", at(0, -410, outdoors.beach(DAWN), scale=0.92),
                 figure("heroine", 480, 420, 380, "cheer", "clasp", weight=200), cat(330, 336, 130, expression="smile"))
    yield banner("慢慢跑", "慢一点，也会到", at(0, -480, outdoors.park(DAY), scale=0.92),
                 figure("xiaoman", 528, 330, 280, "smile", "run"),
                 figure("heroine", 384, 344, 300, "eager", "run", weight=170, outfit="sport"))
    yield banner("写给海", "话还没说完", [sky(DUSK, 220, (420, 190), ((520, 80, 0.6),)), sea(DUSK, 220, 320, 420),
                                     at(600, 300, props.rock(), scale=1.2),
                                     at(600, 256, miniature(0.27, props.lighthouse()))],
                 figure("heroine", 420, 420, 370, "smile", "wave", weight=140, outfit="festival"))


def pictures():
    for chapter, picture in enumerate(banners(), 1):
        yield f"banner_{chapter}", picture
    yield from covers()
    for name, icon in {"zx_img_02": icons.story, "zx_img_03": icons.battle}.items():
        yield name, svg(56, 56, at(28, 28, icon(), scale=0.6))
    yield "stranger", svg(150, 150, path("M16 150Q22 104 56 98A44 44 0 1 1 94 98Q128 104 134 150Z", "#CDBBA2"),
                          text(75, 80, "?", 60, PAPER, bold=True))
    yield "zx_img_04", svg(56, 56, circle(28, 28, 24, shaded(ROSE), line=3), star(28, 29, 15, "#FFF3C9", inner=0.55))
    yield "zx_img_05", svg(56, 56, circle(28, 28, 20, "#EFE0C8", stroke=MUTED, stroke_width=3),
                           circle(28, 28, 7, MUTED))
    yield "zx_frame_01", svg(16, 250, icons.outlined("M8 8V242", ROSE, 7, 2.4))
    yield "zx_frame_03", svg(16, 250, stroke("M8 8V242", MUTED, 7, stroke_dasharray="1 17"))
