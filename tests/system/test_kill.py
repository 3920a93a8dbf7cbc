"""Kills the game in the middle of its writes, and compares what it left with what it would have written.

A run on the virtual clock is repeatable. So one undisturbed run notes the whole save after every command, and then
a run that is killed during a command must leave each value as it was before that command or as it is after it.
Where a command pays for something, no kill may leave the payment taken and the goods not given.
"""

import json
import random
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
# Where something is paid for or given: buying and gifts, eating, upgrades, paid choices, battles, creation, task
# rewards and renaming. Steps bought in the dig game last only while it runs, and leave nothing in the save.
PAYING_SCENARIOS = ["shop", "talents", "story_choices", "battle", "dig_and_create", "exercise",
                    "daily_tasks", "profile"]
# No scenario eats, so this one does: each meal pays a food for less stress and weight.
EATING = """
include common/login.play
level 1 16
give 3001 3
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
CLAIM_NOTES = ("dailydata", "shopdata")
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
        if (copy / "preferences.json").exists():
            values.update({("preferences.json", k): v for k, v in json.loads((copy / "preferences.json").read_text()).items()})
    return values


def is_payment(key, old, new):
    return key[:2] == (DATABASES[0], "ItemEntity") and key[3] == "amount" and None not in (old, new) and new < old


def is_gain(key, old, new):
    return key[:2] == (DATABASES[0], "ItemEntity") and key[3] == "amount" and (new or 0) > (old or 0)


def is_note(key, save):
    """A value of the local store that notes a claim: the daily tasks' rewards, or the shops' gifts."""
    if key[:2] != (DATABASES[1], "RecordSets") or key[3] != "data":
        return False
    return save.get((DATABASES[1], "recordindextabel", key[2], "name"), "").endswith(CLAIM_NOTES)


def has_player(save):
    return any(key[:2] == (DATABASES[0], "PlayerEntity") for key in save)


def classify(before, after, left, notes_pay=False):
    """Before, after, part way (as between two commits, or two actions of one command), or paid, not given.

    Where a command claims something, its note in the local store is what it pays: then the note may not be
    there without the goods either."""
    seen = {}
    for key in {*before, *after, *left}:
        old, new, found = before.get(key), after.get(key), left.get(key)
        if old != new and key[-1] not in STAMPS:
            seen[key] = "before" if found == old else "after" if found == new else "part way"
    outcomes = set(seen.values())
    if len(outcomes) <= 1:
        return outcomes.pop() if outcomes else "before"
    paid = any((is_payment(key, before.get(key), after.get(key)) or (notes_pay and is_note(key, after)))
               and outcome != "before" for key, outcome in seen.items())
    unpaid_goods = any(key[0] == DATABASES[0] and not is_payment(key, before.get(key), after.get(key))
                       and outcome == "before" for key, outcome in seen.items())
    return "paid, not given" if paid and unpaid_goods else "part way"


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
            for key in {*before, *after, *left}:
                old, new, found = before.get(key), after.get(key), left.get(key)
                if old == new:
                    self.assertEqual(found, old, f"{key} {where}")
                else:
                    # A command may write one value several times, but it never loses one or changes its kind.
                    self.assertIn(type(found), (type(old), type(new)), f"{key} {where}")

            again = run("playtest", "--strict", "-q", "--data", data, SCENARIOS / "common/login.play")
            self.assertEqual(again.returncode, 0, again.stdout + again.stderr)
            return classify(before, after, left, notes_pay), where

    def kill_at(self, commands, saves, moments):
        tally, lost = Counter(), []
        with ThreadPoolExecutor(4) as pool:
            for outcome, where in pool.map(lambda moment: self.kill_during(commands, saves, *moment), moments):
                tally[outcome] += 1
                if outcome == "paid, not given":
                    lost.append(where)
        return tally, lost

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
