"""Cuts short and scrambles what the game reads, then plays at random. It may complain, but must never crash."""

import random
import re
import shutil
import sqlite3
import tempfile
import unittest
import zipfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

from programs import CONTENT, SCENARIOS, run

SCRAMBLES = 5
ODD_VALUES = [b"0", b"-1", b"2147483647", b"-2147483648", b"99999999999999999999", b"1e39", b"0.5"]

# What to damage, and the save whose player will come across it. A colon leads into a bundle.
CONTENT_CASES = [
    ("Story/Config/Story/story_01.json", "first_story"),
    ("Story/Config/RoleManage/Role.json", "first_story"),
    ("Story/Texture/Role/heroine/heroine.model3.json", "first_story"),
    ("uistoryplay:UIStoryPlay.xml", "first_story"),
    ("Phone/topicInfo.json", "phone"),
    ("Phone/dynamicInfo.json", "phone"),
    ("Phone/npcinfo.json", "phone"),
    ("Phone/voiceInfo.json", "phone"),
    ("uiphone:UIPhone.xml", "phone"),
    ("Service/game/config", "rich"),
    ("styles/common.xml", "rich"),
    ("uihome", "rich"),
    ("uihome:UIHome.xml", "rich"),
    ("common:Page.xml", "rich"),
    ("config:CfgShopType.json", "rich"),
    ("config:CfgGameConfig.json", "rich"),
    ("config:CfgSportEvent.json", "rich"),
]
SAVE_CASES = ["pelzora_db.db", "cache/cache.db", "preferences.json", "blobs"]


def cut_short(data, dice):
    return data[:dice.randrange(len(data) // 8 + 1, len(data) * 3 // 4 + 2)]


def scramble(data, dice):
    """Half the time changes numbers only, so that the file still parses and its values reach the game."""
    numbers = list(re.finditer(rb"(?<![\w#.])-?\d+(\.\d+)?", data))
    data = bytearray(data)
    if numbers and data[:1] in b"{[<" and dice.random() < 0.5:
        for match in sorted(dice.sample(numbers, len(numbers) // 12 + 1), key=lambda m: -m.start()):
            data[match.start():match.end()] = dice.choice(ODD_VALUES)
    else:
        for _ in range(dice.choice([1, 4, 40])):
            data[dice.randrange(len(data))] = dice.randrange(256)
    return bytes(data)


def damage_content(content, target, harm):
    name, _, entry = target.partition(":")
    shutil.copytree(CONTENT, content, copy_function=lambda source, link: Path(link).symlink_to(source))
    (content / name).unlink()
    if not entry:
        (content / name).write_bytes(harm((CONTENT / name).read_bytes()))
        return
    with zipfile.ZipFile(CONTENT / name) as whole, zipfile.ZipFile(content / name, "w") as damaged:
        for member in whole.namelist():
            damaged.writestr(member, harm(whole.read(member)) if member == entry else whole.read(member))


def damage_save(data, target, harm):
    if target != "blobs":
        (data / target).write_bytes(harm((data / target).read_bytes()))
        return
    with closing(sqlite3.connect(data / "cache/cache.db")) as database, database:
        for record, blob in database.execute("SELECT recordid, data FROM RecordSets").fetchall():
            database.execute("UPDATE RecordSets SET data = ? WHERE recordid = ?", (harm(blob.rstrip(b"\0")), record))


class DamageTest(unittest.TestCase):
    def survive(self, target, start, seed):
        dice = random.Random(f"{target} {seed}")
        how = scramble if seed else cut_short
        with tempfile.TemporaryDirectory() as folder:
            data, content = Path(folder) / "save", CONTENT
            if target in SAVE_CASES:
                shutil.copytree(self.played, data)
                damage_save(data, target, lambda original: how(original, dice))
            else:
                content = Path(folder) / "content"
                damage_content(content, target, lambda original: how(original, dice))
            result = run("shake", "--tolerant", "--seed", seed, "--actions", 300, "--data", data, "--content", content,
                         SCENARIOS / f"saves/{start}.play")

        case = f"{target}, {how.__name__} {seed}:\n{result.stderr[-4000:]}"
        self.assertIn(result.returncode, (0, 1), case)
        if how is cut_short:
            complaints = [line for line in result.stderr.splitlines() if not line.startswith("shake:")]
            self.assertTrue(complaints or Path(target).name in result.stderr, f"nothing was reported for {case}")

    def test_damage_is_reported_and_never_a_crash(self):
        self.played = Path(self.enterContext(tempfile.TemporaryDirectory()))
        made = run("shake", "--actions", 300, "--data", self.played, SCENARIOS / "saves/rich.play")
        self.assertEqual(made.returncode, 0, made.stderr)

        cases = CONTENT_CASES + [(target, "guide_over") for target in SAVE_CASES]
        with ThreadPoolExecutor(4) as pool:
            trials = [pool.submit(self.survive, *case, seed) for case in cases for seed in range(SCRAMBLES + 1)]
        for trial in trials:
            with self.subTest():
                trial.result()


if __name__ == "__main__":
    unittest.main()
