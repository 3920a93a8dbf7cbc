"""Poses. Left and right are the picture's; angles are degrees outward from hanging straight down."""

from typing import NamedTuple


class Pose(NamedTuple):
    left_arm: tuple = (16, -6)  # shoulder, then elbow relative to the upper arm
    right_arm: tuple = (16, -6)
    left_leg: tuple = (1, -1)  # hip, then knee relative to the thigh
    right_leg: tuple = (1, -1)
    lean: float = 0  # the body, clockwise about the hips
    tilt: float = 0  # the head, clockwise
    turn: float = 0  # 0 faces us, 1 is three-quarters toward the right
    lift: float = 0  # height of the lower foot above the ground
    sway: float = 0  # the hips, toward the right
    seated: bool = False  # cross-legged on the ground

    def mirrored(self):
        return self._replace(left_arm=self.right_arm, right_arm=self.left_arm, left_leg=self.right_leg,
                             right_leg=self.left_leg, lean=-self.lean, tilt=-self.tilt, sway=-self.sway)


POSES = {
    "stand": Pose(),
    "wave": Pose(right_arm=(78, 62), tilt=-5, lean=-2),
    "cheer": Pose((112, 24), (112, 24), (3, -2), (22, -62), tilt=4, lift=8),
    "hips": Pose((48, -92), (48, -92), (7, -5), (7, -5)),
    "clasp": Pose((6, -58), (6, -58), (-2, 2), (-2, 2), tilt=5),
    "hold": Pose((14, -118), (14, -118), tilt=-3),
    "think": Pose((12, -84), (4, -166), tilt=6),
    "point": Pose((48, -92), (84, 14), (6, -4), (6, -4), tilt=-4),
    "startle": Pose((38, 104), (38, 104), (5, -3), (5, -3), tilt=-3),
    "droop": Pose((8, -8), (8, -8), (-2, 3), (-2, 3), tilt=7),
    "fist": Pose((48, -92), (52, 112), (7, -5), (7, -5), tilt=-4),
    "walk": Pose((30, -24), (22, 36), (16, 14), (20, -12), lean=2, turn=1),
    "run": Pose((62, -84), (36, 92), (26, 66), (56, -62), lean=8, tilt=-5, turn=1, lift=16),
    "sit": Pose((16, -10), (16, -10), (84, -168), (84, -168), tilt=3, seated=True),
}
