"""Kills the game in the middle of its writes, and compares what it left with what it would have written.

A run on the virtual clock is repeatable. So one undisturbed run notes the whole save after every command, and then
a run that is killed during a command must leave each value as it was before that command or as it is after it.
Where a command pays for something, no kill may leave the payment taken and the goods not given, nor the goods
given and the payment still to be made, which would let the same goods be had again.
"""

import json
import random
import re
import shutil
import sqlite3
import subprocess
import tempfile
import time
import unittest
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from pathlib import Path

from programs import BUILD, ENVIRONMENT, SCENARIOS, flatten, run

KILLS_FOR_EACH_SAVE = 100
KILLS_FOR_EACH_PAYMENT = 10
DATABASES = ["pelzora_db.db", "cache/cache.db"]
# Where something is paid for or given: buying and gifts, eating, upgrades, paid choices, battles, creation, finds
# in the dig game, task rewards and renaming.
PAYING_SCENARIOS = ["shop", "talents", "story_choices", "battle", "dig_and_create", "exercise",
                    "daily_tasks", "profile"]
# No scenario eats, so this one does: each meal pays a food for less stress and weight.
EATING = """
include common/login.play
level 1 16
give 3001 3
# The scales show the new weight first, over home.
until UIReduceWeightAni
gone UIReduceWeightAni
tap BtnRelax
until UIStress
tap UIStress/Box
tap UIStressFoodTips/BtnSure
until BoxEat
gone BoxEat 3
tap UIStress/Box
tap UIStressFoodTips/BtnSure
until BoxEat
"""
# Steps bought in the dig game: the energy drinks go to the save, the steps to the preferences.
BUYING_STEPS = """
include common/login.play
give 2001 40
tap BtnInspiration
until UIInspire
include common/dig_board.play
until "26/26"
tap NextLevel
include common/dig_board.play
until "14/14"
tap NextLevel
tap block_1
tap block_2
tap block_3
until UIPurchaseSteps
tap BtnEnergySure
gone UIPurchaseSteps
tap block_3
"""
# After a kill: the game starts again and opens the board, as a player would to see what became of it.
RESTART = """
include common/login.play
tap BtnInspiration
until UIInspire
"""
CLAIM_NOTES = ("dailydata", "shopdata")
PREFERENCES = "preferences.json"
# Every call with which the game writes its files, and those files: an operation can be killed at each in turn.
WRITES = ["pwrite64", "write", "writev", "fsync", "fdatasync", "rename", "unlink", "ftruncate"]
# A change of the board that the save file has still to confirm: the one value that a kill may leave which no
# undisturbed run would have written.
UNSETTLED = (PREFERENCES, "unsettledChange")
SAVE_FILES = [*DATABASES, *(f"{name}-journal" for name in DATABASES), PREFERENCES, f"{PREFERENCES}.new"]
LOSSES = ("paid, not given", "given, not paid")
# Columns that every write stamps, and that say nothing of what was paid or given.
STAMPS = {"updateTime", "createTime", "timestamp", "lastmodified"}


class Game:
    def __init__(self, data):
        self.process = subprocess.Popen([BUILD / "bin" / "playtest", "--data", data], env=ENVIRONMENT, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def send(self, command):
        print(command, file=self.process.stdin, flush=True)

    def play(self, command):
        self.send(command)
        answer = self.process.stdout.readline()
        assert answer.startswith("ok"), f"{command}: {answer}"

    def kill(self):
        self.process.kill()
        self.process.communicate()


class Tracer:
    """strace held on a running game: it notes the game's writes to its save, or kills the game at one of them."""

    def __init__(self, game, data, log, syscalls, kill_at=None):
        self.log = log
        arguments = ["strace", "-f", "-o", log, "-p", str(game.process.pid), "-e", f"trace={','.join(syscalls)}"]
        for name in SAVE_FILES:
            arguments += ["-P", Path(data) / name]
        if kill_at:
            arguments += ["-e", f"inject={','.join(syscalls)}:signal=KILL:when={kill_at}"]
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        # Nothing may be sent before it holds every thread of the game.
        while "attached" not in (line := self.process.stderr.readline()):
            assert line, "strace could not hold the game"

    def stop(self):
        """The calls noted so far, as a count by name. A game that lives plays on untraced."""
        self.process.terminate()
        self.process.communicate()
        return Counter(re.findall(r"^\d+ +(\w+)\(", Path(self.log).read_text(), re.MULTILINE))


def read_save(data):
    """Every value of the save, by file, table, row and column. Read from a copy, to leave a journal for the game."""
    values = {}
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(shutil.copytree(data, Path(scratch) / "save"))
        for name in DATABASES:
            if not (copy / name).exists():
                continue
            with closing(sqlite3.connect(copy / name)) as database:
                assert database.execute("PRAGMA integrity_check").fetchall() == [("ok",)], f"{name} is corrupt"
                for (table,) in database.execute("SELECT name FROM sqlite_master WHERE type = 'table'").fetchall():
                    # A record of the cache moves to a new row with every write, but keeps its number.
                    key = "recordid" if table == "RecordSets" else "rowid"
                    result = database.execute(f"SELECT {key}, * FROM {table}")
                    columns = [column[0] for column in result.description[1:]]
                    for row, *cells in result:
                        values.update({(name, table, row, column): cell for column, cell in zip(columns, cells)})
        if (copy / PREFERENCES).exists():
            values.update({(PREFERENCES, k): v for k, v in json.loads((copy / PREFERENCES).read_text()).items()})
    return values


def as_taken_up(data, left):
    """What a kill left, as the game takes it up again: the save files as they are, and the board once the game has
    started on them and opened it, which is when a change of the board that the save never took is put back."""
    game = Game(data)
    for command in flatten(RESTART.splitlines()):
        game.play(command)
    game.kill()
    board = {key: value for key, value in read_save(data).items() if key[0] == PREFERENCES}
    return {key: value for key, value in left.items() if key[0] != PREFERENCES} | board


def is_payment(key, old, new):
    return key[:2] == (DATABASES[0], "ItemEntity") and key[3] == "amount" and None not in (old, new) and new < old


def is_gain(key, old, new):
    return key[:2] == (DATABASES[0], "ItemEntity") and key[3] == "amount" and (new or 0) > (old or 0)


def is_note(key, save):
    """A value of the local store that notes a claim: the daily tasks' rewards, or the shops' gifts."""
    if key[:2] != (DATABASES[1], "RecordSets") or key[3] != "data":
        return False
    return save.get((DATABASES[1], "recordindextabel", key[2], "name"), "").endswith(CLAIM_NOTES)


def is_board(key):
    """A value of the dig game's board, which it keeps among the preferences beside the sound's settings."""
    return key[0] == PREFERENCES and not key[1].endswith(("Vol", "Mute"))


def has_player(save):
    return any(key[:2] == (DATABASES[0], "PlayerEntity") for key in save)


def classify(before, after, left, notes_pay=False):
    """Before, after, part way (as between two commits, or two actions of one command), paid, not given, or given,
    not paid, which would give the same goods twice.

    Where a command claims something, its note in the local store is what it pays. A find in the dig game spends no
    item: it pays with a step and the part's place on the board. Steps bought are goods kept on the board."""
    seen = {}
    for key in {*before, *after, *left}:
        old, new, found = before.get(key), after.get(key), left.get(key)
        if old != new and key[-1] not in STAMPS:
            seen[key] = "before" if found == old else "after" if found == new else "part way"
    outcomes = set(seen.values())
    if len(outcomes) <= 1:
        return outcomes.pop() if outcomes else "before"
    spends = any(is_payment(key, before.get(key), after.get(key)) for key in seen)

    def pays(key):
        return (is_payment(key, before.get(key), after.get(key)) or (notes_pay and is_note(key, after))
                or (not spends and is_board(key)))

    def is_goods(key):
        return not pays(key) and (key[0] == DATABASES[0] or is_board(key))

    def any_of(kind, done):
        return any(kind(key) and (outcome != "before") == done for key, outcome in seen.items())

    if any_of(pays, True) and any_of(is_goods, False):
        return "paid, not given"
    if any_of(is_goods, True) and any_of(pays, False):
        return "given, not paid"
    return "part way"


def record(commands):
    """The save after each command of an undisturbed run, and how long each command took."""
    with tempfile.TemporaryDirectory() as data:
        game, saves, durations = Game(data), [{}], []
        for command in commands:
            began = time.perf_counter()
            game.play(command)
            durations.append(time.perf_counter() - began)
            saves.append(read_save(data))
        game.kill()
    return saves, durations


def operations(commands, saves):
    """The commands that pay for something or give something the save keeps, with whether a note is what they pay."""
    found = []
    for i, command in enumerate(commands):
        changed = {key: (saves[i].get(key), new) for key, new in saves[i + 1].items() if saves[i].get(key) != new}
        if not has_player(saves[i]) or "UILogin" in command:
            continue
        if any(is_payment(key, *cells) for key, cells in changed.items()):
            found.append((i, False))
        elif any(is_gain(key, *cells) for key, cells in changed.items()):
            found.append((i, any(is_note(key, saves[i + 1]) for key in changed)))
    return found


class KillTest(unittest.TestCase):
    def kill_during(self, commands, saves, index, delay, notes_pay=False):
        """How the kill left the save, and what it was doing."""
        with tempfile.TemporaryDirectory() as data:
            game = Game(data)
            for command in commands[:index]:
                game.play(command)
            game.send(commands[index])
            time.sleep(delay)
            game.kill()

            before, after, left = saves[index], saves[index + 1], read_save(data)
            where = f"after a kill {delay:.4f} s into command {index}, {commands[index]}"
            for key in {*before, *after, *left} - {UNSETTLED}:
                old, new, found = before.get(key), after.get(key), left.get(key)
                if old == new:
                    self.assertEqual(found, old, f"{key} {where}")
                else:
                    # A command may write one value several times, but it never loses one or changes its kind.
                    self.assertIn(type(found), (type(old), type(new)), f"{key} {where}")

            again = run("playtest", "--strict", "-q", "--data", data, SCENARIOS / "common/login.play")
            self.assertEqual(again.returncode, 0, again.stdout + again.stderr)
            return classify(before, after, as_taken_up(data, left), notes_pay), where

    def kill_at(self, commands, saves, moments):
        tally, lost = Counter(), []
        with ThreadPoolExecutor(4) as pool:
            for outcome, where in pool.map(lambda moment: self.kill_during(commands, saves, *moment), moments):
                tally[outcome] += 1
                if outcome == "paid, not given":
                    lost.append(where)
        return tally, lost

    def kill_at_write(self, commands, saves, index, syscall, count, notes_pay):
        """How a kill at the count-th call of syscall during a command left the save, once the game has started on it
        again and opened the board."""
        with tempfile.TemporaryDirectory() as scratch:
            data = Path(scratch) / "save"
            game = Game(data)
            for command in commands[:index]:
                game.play(command)
            tracer = Tracer(game, data, Path(scratch) / "writes", [syscall], kill_at=count)
            game.send(commands[index])
            answer = game.process.stdout.readline()
            game.kill()
            tracer.stop()
            where = f"a kill at {syscall} {count} of command {index}, {commands[index]}"
            if answer:
                return "not reached", where

            left = read_save(data)
            again = run("playtest", "--strict", "-q", "--data", data, SCENARIOS / "common/login.play")
            self.assertEqual(again.returncode, 0, f"{where}: {again.stdout}{again.stderr}")
            return classify(saves[index], saves[index + 1], as_taken_up(data, left), notes_pay), where

    def count_writes(self, commands, index):
        with tempfile.TemporaryDirectory() as scratch:
            data = Path(scratch) / "save"
            game = Game(data)
            for command in commands[:index]:
                game.play(command)
            tracer = Tracer(game, data, Path(scratch) / "writes", WRITES)
            game.play(commands[index])
            # A change of the preferences is written at the end of its frame.
            game.play("wait 0")
            writes = tracer.stop()
            game.kill()
            return writes

    def test_no_kill_at_any_write_of_an_operation_loses_or_gives_twice(self):
        scripts = {name: (SCENARIOS / f"{name}.play").read_text() for name in PAYING_SCENARIOS}
        scripts |= {"eating": EATING, "buying steps": BUYING_STEPS}
        tally, lost, table = Counter(), [], []
        with ThreadPoolExecutor(4) as pool:
            for scenario, script in scripts.items():
                commands = ["wait 0", *flatten(script.splitlines())]
                saves, _ = record(commands)
                chosen = operations(commands, saves)
                self.assertNotEqual(chosen, [], f"nothing is paid for or given in {scenario}")
                points = [(index, syscall, count, notes_pay) for index, notes_pay in chosen
                          for syscall, calls in self.count_writes(commands, index).items()
                          for count in range(1, calls + 1)]
                found = Counter()
                for outcome, where in pool.map(lambda point: self.kill_at_write(commands, saves, *point), points):
                    found[outcome] += 1
                    if outcome in LOSSES or outcome == "not reached":
                        lost.append(f"{outcome}: {where}")
                table.append((scenario, len(chosen), found))
                tally.update(found)

        for scenario, count, found in table:
            print(f"{scenario}: {count} operations, kills at every write: {dict(sorted(found.items()))}")
        print(f"{sum(tally.values())} kill points: {dict(sorted(tally.items()))}")
        print(*lost, sep="\n")
        self.assertEqual(lost, [])

    def test_the_save_holds_every_completed_change(self):
        dice = random.Random(1)
        tally = Counter()
        for start, actions in [("first_story", 60), ("rich", 390)]:
            shaken = run("shake", "--print", "--actions", actions, SCENARIOS / f"saves/{start}.play")
            self.assertEqual(shaken.returncode, 0, shaken.stderr)
            commands = ["wait 0", *flatten(shaken.stdout.splitlines())]
            saves, durations = record(commands)

            writing = [i for i in range(len(commands)) if saves[i] != saves[i + 1]]
            # Long commands, above all the first login, get more kills than short ones, but not all of them.
            chosen = dice.choices(writing, [durations[i] ** 0.5 for i in writing], k=KILLS_FOR_EACH_SAVE)
            found, lost = self.kill_at(commands, saves, [(i, dice.uniform(0, durations[i])) for i in chosen])
            tally.update(found)
            self.assertEqual(lost, [])

        for outcome, count in sorted(tally.items()):
            print(f"{count} kills during random play left the save {outcome}")
        self.assertGreater(tally["part way"], 0, "no kill fell between two writes")

    def test_no_kill_takes_a_payment_without_giving_the_goods(self):
        dice = random.Random(2)
        table = []
        scripts = {name: (SCENARIOS / f"{name}.play").read_text() for name in PAYING_SCENARIOS} | {"eating": EATING}
        for scenario, script in scripts.items():
            commands = ["wait 0", *flatten(script.splitlines())]
            saves, durations = record(commands)
            changes = [{key: (saves[i].get(key), new) for key, new in saves[i + 1].items() if saves[i].get(key) != new}
                       for i in range(len(commands))]
            paying = [i for i, changed in enumerate(changes) if any(is_payment(key, *cells) for key, cells in changed.items())]
            # The first login gives the start items, which follow rules of their own. A later one recovers energy
            # and counts the day's login apart, so its note pays for nothing.
            claiming = [i for i, changed in enumerate(changes) if i not in paying and has_player(saves[i])
                        and "UILogin" not in commands[i]
                        and any(is_gain(key, *cells) for key, cells in changed.items())
                        and any(is_note(key, saves[i + 1]) for key in changed)]
            self.assertNotEqual(paying, [], f"nothing is paid for in {scenario}")
            moments = [(i, dice.uniform(0, durations[i]), i in claiming)
                       for i in paying + claiming for _ in range(KILLS_FOR_EACH_PAYMENT)]
            found, lost = self.kill_at(commands, saves, moments)
            table.append((scenario, len(paying), len(claiming), found, lost))

        for scenario, payments, claims, found, lost in table:
            print(f"{scenario}: {payments} commands that pay and {claims} that claim, kills: {dict(sorted(found.items()))}")
            for where in lost:
                print(f"    paid, not given {where}")
        self.assertEqual([lost for *_, lost in table if lost], [])


if __name__ == "__main__":
    unittest.main()
