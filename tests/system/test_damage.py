"""Cuts short and scrambles what the game reads, then plays at random. It may complain, but must never crash.
Damage to the save must moreover never cost the player progress: the game tells what it can from the rest, or
stops at the title with one line."""

import os
import pwd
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

from programs import CONTENT, SCENARIOS, flatten, run

NOBODY = pwd.getpwnam("nobody")
INT32 = 2**31 - 1
INT64 = 2**63 - 1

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
    ("uihome:main_home_night.pixels", "rich"),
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



# Every number that a rule counts with, and the range that its column can hold.
RANGES = {
    ("PlayerEntity", "mainline"): (0, INT32), ("ItemEntity", "amount"): (0, INT32),
    # The highest level that the tables give any talent.
    ("TalentEntity", "exp"): (0, INT32), ("TalentEntity", "lv"): (1, 45),
    ("MainlineEntity", "finished"): (0, 1), ("MainlineEntity", "battleNum"): (0, INT32),
    ("CreationEntity", "currentPass"): (1, INT32),
    **{("AccountEntity", "serverId"): (-INT32 - 1, INT32)},
    **{("PlayerEntity", name): (-INT32 - 1, INT32)
       for name in ["weigthExp", "maxWeigthExp", "stressValue", "clothesID", "weightImgID", "RemainStep"]},
    **{("ItemEntity", name): (-INT32 - 1, INT32) for name in ["itemId", "type", "remainTime"]},
    ("TalentEntity", "talentId"): (-INT32 - 1, INT32), ("MainlineEntity", "mainlineId"): (-INT32 - 1, INT32),
}
# Read by every login; the others only once the player goes where they are needed.
READ_AT_LOGIN = ["AccountEntity", "PlayerEntity", "ItemEntity", "TalentEntity", "MainlineEntity"]
EXTREMES = [-INT32 - 1, INT32, -INT64 - 1, INT64, -1, None, "abc", 1e30, b"", b"\0"]
CACHED_RANGES = {"NewGuideStep": (0, 10), "choosePrivacy": (0, 1), "ResetName": (0, 1), "change": (0, 1),
                 "unlockAvatar": (0, 1), "excercisGuide": (0, 1), "recordTime1": (0, 253402300799999),
                 "recordTime2": (0, 253402300799999)}
# The title is looked at first, as damage found at the start stops it there.
ENTER = ("store choosePrivacy 1\nwait 2\ntree UIRoot/Common\nuntil UILogin/Button 5\ntap UILogin/Button\nwait 3\n"
         "tree UIRoot/Common\n")
# Read on the way to the home screen, so that damage to them must be reported there.
READ_AT_HOME = ["NewGuideStep", "recordTime1", "recordTime2", "unlockAvatar"]
LATER = "2026-06-20T09:00"


def query(database, sql, *values):
    with closing(sqlite3.connect(database)) as connection:
        return connection.execute(sql, values).fetchall()


def change(database, sql, *values):
    with closing(sqlite3.connect(database)) as connection, connection:
        connection.execute(sql, values)


def integer_columns(database):
    for (table,) in query(database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%Entity'"):
        for _, column, declared, *_ in query(database, f"PRAGMA table_info({table})"):
            if "INT" in declared.upper():
                yield table, column


def cached_integers(database):
    """The records that hold one 32- or 64-bit number, with where in the blob it is."""
    rows = query(database, "SELECT name, recordid, data FROM recordindextabel JOIN RecordSets ON recordid = id")
    for name, record, blob in rows:
        stream = (blob or b"").rstrip(b"\0")
        for kind, size in ((b"Kestrel.Int32", 4), (b"Kestrel.Int64", 8)):
            if kind in stream and stream.endswith(b"\x0b"):
                yield name, record, blob, len(stream) - 1 - size, size


def progress(save):
    """What a login must never change: the player, and every item but the two that recover with time."""
    database = save / "pelzora_db.db"
    return (query(database, "SELECT * FROM PlayerEntity"),
            query(database, "SELECT itemId, amount FROM ItemEntity WHERE itemId NOT IN (2001, 2004) ORDER BY id"),
            query(database, "SELECT mainlineId, finished FROM MainlineEntity ORDER BY id"))


def cached(name, value):
    def harm(save):
        database = save / "cache/cache.db"
        change(database, "UPDATE RecordSets SET data = ? WHERE recordid = (SELECT id FROM recordindextabel "
                         "WHERE name = ?)", value, name)
    return harm


def in_save(sql):
    return lambda save: change(save / "pelzora_db.db", sql)


def dump(database):
    """The player and the items, or the bytes of a file that is no database. A table made anew is as none."""
    tables = []
    for table in ("PlayerEntity", "ItemEntity"):
        try:
            tables.append(query(database, f"SELECT * FROM {table}"))
        except sqlite3.DatabaseError as error:
            if "no such table" not in str(error):
                return database.read_bytes()
            tables.append([])
    return tables


def emptied(name):
    return lambda save: (save / name).write_bytes(b"")


def garbled(save):
    data = bytearray((save / "pelzora_db.db").read_bytes())
    data[:16] = b"not a database!!"
    (save / "pelzora_db.db").write_bytes(bytes(data))


# Damage that the rest of the save can make good: the login goes on, and the player's progress stays.
TOLD_CASES = {
    "a guide step of one zero byte": cached("NewGuideStep", b"\0"),
    "guide step and rename mark unreadable": lambda save: (cached("NewGuideStep", b"\0")(save),
                                                           cached("ResetName", b"")(save)),
    "a guide step below 0": None,  # set in setUp, as it needs a blob of the right shape
    "an empty local store": emptied("cache/cache.db"),
    "no RecordSets": lambda save: change(save / "cache/cache.db", "DROP TABLE RecordSets"),
}
# Damage after which nothing can be told: one line, a message on the title, and nothing written.
STOP_CASES = {
    "no AccountEntity": in_save("DROP TABLE AccountEntity"),
    "a player id of NULL": in_save("UPDATE PlayerEntity SET id = NULL"),
    "an account that leads to no player": in_save("UPDATE AccountEntity SET playerId = '42'"),
    "no PlayerEntity": in_save("DROP TABLE PlayerEntity"),
    "no TalentEntity": in_save("DROP TABLE TalentEntity"),
    "an empty save file": emptied("pelzora_db.db"),
    "a save file that is no database": garbled,
    "an account of another login id": in_save("UPDATE AccountEntity SET account = 'another'"),
}


def lose_login_id(save):
    (save / "local_open_id.txt").unlink()
    change(save / "cache/cache.db", "DELETE FROM RecordSets WHERE recordid = "
                                    "(SELECT id FROM recordindextabel WHERE name = 'accountopenId')")


def save_file_alone(save):
    """As a player who keeps only the save file, and brings it to a new data folder."""
    for entry in save.iterdir():
        if entry.name != "pelzora_db.db":
            shutil.rmtree(entry) if entry.is_dir() else entry.unlink()


def cut_by_last_byte(save):
    data = (save / "pelzora_db.db").read_bytes()
    (save / "pelzora_db.db").write_bytes(data[:-1])


# The save's one account is the player's, whatever became of the login id: never a second one.
IDENTITY_CASES = {
    "the login id lost from its file and from the local store": lose_login_id,
    "the save file alone in a new folder": save_file_alone,
    "a save file cut by its last byte": cut_by_last_byte,
}


def read_only(name):
    def harm(save):
        # The local store's journal is left empty between writes, but may not be there yet.
        (save / name).touch()
        (save / name).chmod(0o444)
    return harm


def damaged_page(save):
    data = bytearray((save / "cache/cache.db").read_bytes())
    data[20480] ^= 0xFF
    (save / "cache/cache.db").write_bytes(bytes(data))


def cache_as_file(save):
    shutil.rmtree(save / "cache")
    (save / "cache").write_text("")


# Found out before anything is played, with the file that is named. Read-only files are tried as a user whom
# permissions bind.
START_STOP_CASES = {
    "a read-only save file": (read_only("pelzora_db.db"), "pelzora_db.db"),
    "a read-only local store": (read_only("cache/cache.db"), "cache/cache.db"),
    "a read-only journal of the local store": (read_only("cache/cache.db-journal"), "cache/cache.db-journal"),
    "a login id file that cannot be written": (read_only("local_open_id.txt"), "local_open_id.txt"),
    "a cache that is a file": (cache_as_file, "cache"),
    "a damaged page of the local store": (damaged_page, "cache/cache.db"),
    "a deleted save file beside a played local store": (lambda save: (save / "pelzora_db.db").unlink(),
                                                        "pelzora_db.db"),
}
# The title's way on: a new game, with the old files kept aside as they were.
START_ANEW = ("wait 2\ntree UIRoot/Common\ntap UILogin/SaveProblem/BtnNewGame\nuntil UIPrivacy/BtnChoose 10\n"
              "tap UIPrivacy/BtnChoose\ntap UIPrivacy/BtnAgree\ntap UILogin/Button\nuntil UIStoryPlay 30\n")


def files_of(folder):
    return {path.relative_to(folder): path.read_bytes() for path in folder.rglob("*")
            if path.is_file() and path.name != "lock"}


def as_bound_user(save):
    """The command prefix that runs the game as a user whom file permissions bind, owning the save and able
    to read what lies beside it."""
    if os.geteuid() != 0:
        return []
    save.parent.chmod(0o755)
    for path in [save, *save.rglob("*")]:
        os.chown(path, NOBODY.pw_uid, NOBODY.pw_gid, follow_symlinks=False)
    return ["setpriv", f"--reuid={NOBODY.pw_uid}", f"--regid={NOBODY.pw_gid}", "--clear-groups"]


class SaveDamageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp())
        cls.played = cls.folder / "named"
        made = run("playtest", "--data", cls.played, SCENARIOS / "saves/named.play")
        assert made.returncode == 0, made.stderr
        (cls.folder / "enter.play").write_text(ENTER)
        # Two tables that the script leaves empty get a row, so that the sweep reaches them too.
        player = query(cls.played / "pelzora_db.db", "SELECT id FROM PlayerEntity")[0][0]
        for sql in ["CREATE TABLE IF NOT EXISTS CreationEntity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "currentPass integer, playerId varchar(128), situation varchar(128))",
                    "CREATE TABLE IF NOT EXISTS StoryOptionEntity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                    "record text, playerId varchar(128))",
                    f"INSERT INTO CreationEntity (currentPass, playerId) VALUES (2, '{player}')",
                    f"INSERT INTO StoryOptionEntity (record, playerId) VALUES ('', '{player}')"]:
            change(cls.played / "pelzora_db.db", sql)
        # And two flags that the script never comes to set, as copies of another flag.
        cache = cls.played / "cache/cache.db"
        flag = query(cache, "SELECT data FROM RecordSets JOIN recordindextabel ON recordid = id WHERE name = 'ResetName'")
        for name in ["unlockAvatar", "excercisGuide"]:
            change(cache, "INSERT INTO recordindextabel (name) VALUES (?)", player + name)
            change(cache, "INSERT INTO RecordSets (recordid, timestamp, data, lastmodified) SELECT id, 0, ?, 0 "
                          "FROM recordindextabel WHERE name = ?", flag[0][0], player + name)
        step = next(entry for entry in cached_integers(cache) if entry[0] == "NewGuideStep")
        TOLD_CASES["a guide step below 0"] = cached("NewGuideStep", patched(step, -5))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def enter(self, harm, folder):
        save = Path(folder) / "save"
        shutil.copytree(self.played, save)
        harm(save)
        # A clock other than the one the save was made with: a fresh player would get another id.
        result = run("playtest", "--clock", LATER, "--data", save, self.folder / "enter.play")
        return save, result

    def test_damage_that_can_be_told_costs_no_progress(self):
        before = progress(self.played)
        for case, harm in TOLD_CASES.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                save, result = self.enter(harm, folder)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertNotIn("UIStoryPlay", result.stdout, "a story is played again")
                self.assertIn("UIHome", result.stdout)
                self.assertEqual(progress(save), before)
                self.assertTrue(result.stderr.strip(), "the damage is not reported")

    def test_damage_that_cannot_be_told_stops_at_the_title(self):
        for case, harm in STOP_CASES.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                damaged = Path(folder) / "damaged"
                shutil.copytree(self.played, damaged)
                harm(damaged)
                save, result = self.enter(harm, folder)
                lines = result.stderr.splitlines()
                self.assertEqual(len([line for line in lines if "cannot be read" in line]), 1, result.stderr)
                self.assertNotIn("Unhandled", result.stderr)
                self.assertIn(str(save / "pelzora_db.db"), result.stderr)
                self.assertIn("TxtSaveProblem", result.stdout)
                self.assertNotIn("UIHome", result.stdout)
                if (damaged / "pelzora_db.db").stat().st_size:
                    self.assertEqual(dump(save / "pelzora_db.db"), dump(damaged / "pelzora_db.db"))
                else:
                    self.assertEqual(query(save / "pelzora_db.db", "SELECT COUNT(*) FROM PlayerEntity"), [(0,)])

    def test_the_save_is_who_the_player_is(self):
        before = progress(self.played)
        for case, harm in IDENTITY_CASES.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                save, result = self.enter(harm, folder)
                database = save / "pelzora_db.db"
                self.assertEqual(query(database, "SELECT COUNT(*) FROM AccountEntity"), [(1,)], result.stderr)
                self.assertEqual(query(database, "SELECT COUNT(*) FROM PlayerEntity"), [(1,)], result.stderr)
                self.assertNotIn("Unhandled", result.stderr)
                if harm is not cut_by_last_byte:
                    self.assertEqual(result.stderr.count("is taken again"), 1, result.stderr)
                    # Kept again, so that the next start knows it.
                    self.assertEqual([((save / "local_open_id.txt").read_text(),)],
                                     query(database, "SELECT account FROM AccountEntity"))
                if "UIHome" in result.stdout or harm is not cut_by_last_byte:
                    self.assertIn("UIHome", result.stdout, result.stderr)
                    self.assertEqual(progress(save), before)

    def test_what_cannot_be_written_or_read_stops_before_play_and_a_new_game_keeps_the_old_files(self):
        for case, (harm, named) in START_STOP_CASES.items():
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                damaged, save = Path(folder) / "damaged", Path(folder) / "save"
                shutil.copytree(self.played, damaged)
                harm(damaged)
                shutil.copytree(damaged, save)
                (Path(folder) / "anew.play").write_text(START_ANEW)
                result = run("playtest", "--clock", LATER, "--data", save, Path(folder) / "anew.play",
                             prefix=as_bound_user(save))

                stopped = result.stdout.split("\n", 2)[1]
                self.assertIn("TxtSaveProblem", stopped, result.stdout)
                self.assertEqual(result.stderr.count("cannot be read"), 1, result.stderr)
                self.assertIn(f"{save / named}", result.stderr)
                self.assertNotIn("Unhandled", result.stderr)
                kept = list(save.glob("old-save-*"))
                self.assertEqual(len(kept), 1, result.stdout)
                self.assertEqual(files_of(kept[0]), files_of(damaged), "the old files are not kept as they were")
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(query(save / "pelzora_db.db", "SELECT COUNT(*) FROM PlayerEntity"), [(1,)])

    def test_start_items_are_given_all_or_none(self):
        with tempfile.TemporaryDirectory() as folder:
            content, save = Path(folder) / "content", Path(folder) / "save"
            damage_content(content, "config:CfgGameConfig.json",
                           lambda text: text.replace(b'"ID": 106, "Data": 6001', b'"ID": 106, "Data": 98765'))
            first = run("playtest", "--content", content, "--data", save, SCENARIOS / "saves/guide_over.play")
            self.assertIn("98765", first.stderr)
            self.assertEqual(query(save / "pelzora_db.db", "SELECT COUNT(*) FROM ItemEntity"), [(0,)])
            run("playtest", "--clock", LATER, "--data", save, SCENARIOS / "common/login.play")
            self.assertEqual(query(save / "pelzora_db.db", "SELECT COUNT(*) FROM ItemEntity"), [(8,)])

    def sweep(self, name, harm, check, script=None):
        with tempfile.TemporaryDirectory() as folder:
            save = Path(folder) / "save"
            shutil.copytree(self.played, save)
            if harm(save) is False:
                return None
            result = run("shake", "--tolerant", "--seed", 7, "--actions", 40, "--data", save,
                         script or SCENARIOS / "common/start.play")
            case = f"{name}:\n{result.stderr[-3000:]}"
            self.assertIn(result.returncode, (0, 1), case)
            self.assertNotIn("runtime error", result.stderr, case)
            check(save, result.stderr, case)

    def test_extreme_numbers_in_the_save_are_reported_once_and_never_written_back_wrong(self):
        def set_column(table, column, value):
            def harm(save):
                try:
                    change(save / "pelzora_db.db", f"UPDATE {table} SET {column} = ?", value)
                except sqlite3.Error:
                    return False  # such as text in a row id
            return harm

        def checked(table, column, value):
            def check(save, stderr, case):
                if (table, column) not in RANGES:
                    return
                low, high = RANGES[table, column]
                wrong = not isinstance(value, int) or not low <= value <= high
                reports = re.findall(rf"pelzora_db\.db: {table}\.{column} of row (\d+) ", stderr)
                self.assertEqual(len(reports), len(set(reports)), case)
                if table in READ_AT_LOGIN or not wrong:
                    self.assertEqual(bool(reports), wrong, case)
                for (kept,) in query(save / "pelzora_db.db", f"SELECT {column} FROM {table}"):
                    self.assertTrue(kept == value or isinstance(kept, int) and low <= kept <= high, case)
            return check

        cases = [(table, column, value) for table, column in integer_columns(self.played / "pelzora_db.db")
                 for value in EXTREMES]
        with ThreadPoolExecutor(4) as pool:
            trials = [pool.submit(self.sweep, f"{table}.{column} = {value!r}", set_column(table, column, value),
                                  checked(table, column, value)) for table, column, value in cases]
        for trial in trials:
            with self.subTest():
                trial.result()

    def test_extreme_cached_numbers_are_reported_once_and_never_written_back_wrong(self):
        entries = list(cached_integers(self.played / "cache/cache.db"))
        text = query(self.played / "cache/cache.db", "SELECT data FROM RecordSets JOIN recordindextabel ON "
                     "recordid = id WHERE name = 'sdkUserName'")[0][0]
        self.assertGreaterEqual(len(entries), 9)

        def check_key(entry, value):
            name, size = entry[0], entry[4]
            known = next((key for key in CACHED_RANGES if name.endswith(key)), None)

            def check(save, stderr, case):
                lines = [line for line in stderr.splitlines() if f'"{name}"' in line]
                self.assertLessEqual(len(lines), 1, case)
                wrong = not isinstance(value, int) or known and not CACHED_RANGES[known][0] <= value <= CACHED_RANGES[known][1]
                if wrong and any(name.endswith(key) for key in READ_AT_HOME):
                    self.assertEqual(len(lines), 1, case)
                elif not wrong:
                    self.assertEqual(lines, [], case)
                # What the game wrote there since is a number of its own, never the wrong one read.
                for kept, _, blob, at, width in cached_integers(save / "cache/cache.db"):
                    number = int.from_bytes(blob[at:at + width], "little", signed=True)
                    if kept == name and known and number != value:
                        self.assertTrue(CACHED_RANGES[known][0] <= number <= CACHED_RANGES[known][1], case)
            return check

        def values(size):
            bits = 8 * size
            return [-(2 ** (bits - 1)), 2 ** (bits - 1) - 1, -1, None, b"", b"\0", "text"]

        trials = []
        with ThreadPoolExecutor(4) as pool:
            for entry in entries:
                for value in values(entry[4]):
                    blob = text if value == "text" else patched(entry, value) if isinstance(value, int) else value
                    # The title asks for consent again when that is what cannot be read.
                    script = self.folder / "enter.play" if entry[0] != "choosePrivacy" else None
                    trials.append(pool.submit(self.sweep, f"{entry[0]} = {value!r}", cached(entry[0], blob),
                                              check_key(entry, value), script or SCENARIOS / "saves/new_device.play"))
        for trial in trials:
            with self.subTest():
                trial.result()


def patched(entry, value):
    _, _, blob, at, size = entry
    return blob[:at] + value.to_bytes(size, "little", signed=True) + blob[at + size:]


# What a player does at every start: claims the day's first task reward, or takes the shop's free gift.
TASK_REWARD = ["include common/login.play", "include common/day_reward.play"]
FREE_GIFT = ["include common/login.play", "tap UIHome/BtnShop", "until UIShop/ScrollRectItemList1",
             "tap UIShop/BtnGet", "wait 1"]
# The note that gates the reward, what the player does, and the most that one new day gives in coins.
NOTE_CASES = [("dailydata", TASK_REWARD, 200), ("time", FREE_GIFT, 150), ("shopdata", FREE_GIFT, 150)]


class RewardNoteTest(unittest.TestCase):
    def coins_at_each_start(self, save, commands, starts=3):
        coins = []
        for _ in range(starts):
            result = run("playtest", "--data", save, commands="\n".join(flatten(commands)) + "\n")
            self.assertEqual(result.returncode, 0, result.stderr)
            coins += query(save / "pelzora_db.db", "SELECT amount FROM ItemEntity WHERE itemId = 1001")[0]
        return coins

    def test_an_unreadable_note_that_gates_a_reward_gives_one_new_day_at_most(self):
        with tempfile.TemporaryDirectory() as folder:
            played = Path(folder) / "played"
            for commands in (TASK_REWARD, FREE_GIFT):
                self.coins_at_each_start(played, commands, starts=1)
            player = query(played / "pelzora_db.db", "SELECT id FROM PlayerEntity")[0][0]
            for note, commands, most in NOTE_CASES:
                with self.subTest(note):
                    kept, damaged = Path(folder) / "kept", Path(folder) / note
                    shutil.rmtree(kept, ignore_errors=True)
                    for copy in (kept, damaged):
                        shutil.copytree(played, copy)
                    cached(player + note, b"\x00\x01\x00\x00\x00\xff" * 40)(damaged)
                    gained = [after - before for after, before in zip(self.coins_at_each_start(damaged, commands),
                                                                      self.coins_at_each_start(kept, commands))]
                    print(f"{note} unreadable: {gained} coins more than an undamaged save, start by start")
                    self.assertEqual(len(set(gained)), 1, "paid again at a later start")
                    self.assertLessEqual(gained[0], most)


if __name__ == "__main__":
    unittest.main()
