"""Kills the game in the middle of its writes, and compares what it left with what it would have written.

A run on the virtual clock is repeatable. So one undisturbed run notes the whole save after every command, and then
a run that is killed during a command must leave each value as it was before that command or as it is after it.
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
DATABASES = ["pelzora_db.db", "cache/cache.db"]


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
                    for row, *cells in database.execute(f"SELECT {key}, * FROM {table}"):
                        values.update({(name, table, row, column): cell for column, cell in enumerate(cells)})
        if (copy / "preferences.json").exists():
            values.update({("preferences.json", k): v for k, v in json.loads((copy / "preferences.json").read_text()).items()})
    return values


class KillTest(unittest.TestCase):
    def kill_during(self, commands, saves, index, delay):
        """Gives, for each file that the command changes, how far its change had come."""
        with tempfile.TemporaryDirectory() as data:
            game = Game(data)
            for command in commands[:index]:
                game.play(command)
            game.send(commands[index])
            time.sleep(delay)
            game.kill()

            before, after, left = saves[index], saves[index + 1], read_save(data)
            outcomes = {}
            for key in {*before, *after, *left}:
                old, new, found = before.get(key), after.get(key), left.get(key)
                where = f"{key} after a kill {delay:.4f} s into command {index}, {commands[index]}"
                if old == new:
                    self.assertEqual(found, old, where)
                    continue
                # A command may write one value several times, but it never loses one or changes its kind.
                self.assertIn(type(found), (type(old), type(new)), where)
                outcomes.setdefault(key[0], set()).add("before" if found == old else "after" if found == new else "part way")

            again = run("playtest", "--strict", "-q", "--data", data, SCENARIOS / "common/login.play")
            self.assertEqual(again.returncode, 0, again.stdout + again.stderr)
            return [(file, seen.pop() if len(seen) == 1 else "part way") for file, seen in outcomes.items()]

    def test_the_save_holds_every_completed_change(self):
        dice = random.Random(1)
        tally = Counter()
        for start, actions in [("first_story", 60), ("rich", 390)]:
            record = run("shake", "--print", "--actions", actions, SCENARIOS / f"saves/{start}.play")
            self.assertEqual(record.returncode, 0, record.stderr)
            commands = ["wait 0", *flatten(record.stdout.splitlines())]

            with tempfile.TemporaryDirectory() as data:
                game, saves, durations = Game(data), [{}], []
                for command in commands:
                    began = time.perf_counter()
                    game.play(command)
                    durations.append(time.perf_counter() - began)
                    saves.append(read_save(data))
                game.kill()

            writing = [i for i in range(len(commands)) if saves[i] != saves[i + 1]]
            # Long commands, above all the first login, get more kills than short ones, but not all of them.
            chosen = dice.choices(writing, [durations[i] ** 0.5 for i in writing], k=KILLS_FOR_EACH_SAVE)
            moments = [(i, dice.uniform(0, durations[i])) for i in chosen]
            with ThreadPoolExecutor(4) as pool:
                for outcomes in pool.map(lambda moment: self.kill_during(commands, saves, *moment), moments):
                    tally.update(outcomes)

        for (file, outcome), count in sorted(tally.items()):
            print(f"{file}: {count} kills left it {outcome}")
        self.assertGreater(tally[DATABASES[0], "part way"], 0, "no kill fell between two writes")


if __name__ == "__main__":
    unittest.main()
