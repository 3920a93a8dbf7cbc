"""Runs the game itself in a real window, on a display of its own, and clicks it with a real mouse."""

import json
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

from programs import BUILD, ENVIRONMENT, run

WIDTH, HEIGHT = 375, 667
CLICKS = ["UIPrivacy/BtnChoose", "UIPrivacy/BtnAgree", "UILogin/Button"]
PATIENCE_SECONDS = 90


def places_to_click():
    """Asks playtest where the buttons are, in pixels from the window's top left."""
    answers = run("playtest", commands="wait 3\n" + "".join(f"tree {path}\n" for path in CLICKS)).stdout.splitlines()
    places = [json.loads(answer.removeprefix("ok "))["at"] for answer in answers[1:]]
    return [(round(WIDTH / 2 + x / 2), round(HEIGHT / 2 - y / 2)) for x, y in places]


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        display = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(display.communicate)
        self.addCleanup(display.terminate)
        self.environment = {**ENVIRONMENT, "DISPLAY": ":" + display.stdout.readline().strip(), "WAYLAND_DISPLAY": ""}
        # The graphics driver keeps memory to the end; the game's own leaks are sought without it.
        self.environment["ASAN_OPTIONS"] += ":detect_leaks=0"

    def start(self, log, size=f"{WIDTH}x{HEIGHT}"):
        with open(log, "w") as output:
            game = subprocess.Popen([BUILD / "bin" / "pelzora", "--data", self.data, "--size", size],
                                    env=self.environment, stderr=output, cwd="/")
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        return game

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True, text=True)

    def wait_for(self, condition, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, "waited in vain")
            meanwhile()
            time.sleep(0.5)

    def click(self, place):
        self.xdotool("mousemove", *place, "click", 1)

    def has_stored(self, key):
        try:
            with closing(sqlite3.connect(f"file:{self.data}/cache/cache.db?immutable=1", uri=True)) as cache:
                return cache.execute("SELECT 1 FROM recordindextabel WHERE name LIKE ?", (key,)).fetchone() is not None
        except sqlite3.Error:
            return False

    def test_a_new_player_clicks_through_to_the_first_story_and_quits(self):
        tick, agree, start = places_to_click()
        log = self.data / "log"
        game = self.start(log)
        self.wait_for(lambda: self.xdotool("search", "--name", "Pelzora").returncode == 0)
        self.wait_for(lambda: "iswork is finish" in log.read_text())
        time.sleep(2)
        self.wait_for(lambda: self.has_stored("choosePrivacy"), lambda: (self.click(tick), self.click(agree)))
        self.wait_for(lambda: self.has_stored("%story_01%"), lambda: self.click(start))

        second = self.start(self.data / "second log")
        self.assertEqual(second.wait(PATIENCE_SECONDS), 1)
        self.assertRegex((self.data / "second log").read_text(), r"\Apelzora: another copy.*\n\Z")

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0, log.read_text())
        self.assertNotIn("Unhandled error", log.read_text())
        self.assertIn("BGMVol", (self.data / "preferences.json").read_text())

    def test_a_save_that_cannot_be_read_is_named_once_on_the_title_and_the_game_ends_with_an_error(self):
        made = run("playtest", "--data", self.data, Path(__file__).parents[1] / "scenarios/saves/guide_over.play")
        self.assertEqual(made.returncode, 0, made.stderr)
        save = self.data / "pelzora_db.db"
        garbled = b"not a database!!" + save.read_bytes()[16:]
        save.write_bytes(garbled)
        start = places_to_click()[2]

        log = self.data / "log"
        game = self.start(log)
        self.wait_for(lambda: "iswork is finish" in log.read_text())
        self.wait_for(lambda: "cannot be read" in log.read_text(), lambda: self.click(start))
        time.sleep(2)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 1, log.read_text())
        self.assertEqual(log.read_text().count("cannot be read"), 1, log.read_text())
        self.assertNotIn("Unhandled error", log.read_text())
        self.assertEqual(save.read_bytes(), garbled)

    def seconds_to_first_picture(self, command):
        started = time.monotonic()
        with subprocess.Popen(command, env=self.environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, cwd="/") as program:
            for line in program.stdout:
                if "the first picture is shown" in line:
                    elapsed = time.monotonic() - started
                    break
            else:
                self.fail(f"{command[0]} showed no picture")
            program.kill()
        return elapsed

    def test_the_first_picture_comes_within_twice_a_bare_windows_time(self):
        game = [BUILD / "bin" / "pelzora", "--data", self.data, "--size", f"{WIDTH}x{HEIGHT}"]
        bare = [BUILD / "bin" / "bare_window"]
        # The quickest of a few starts is the one least held up by whatever else the machine is doing. They take
        # turns, so that a busy spell holds up both alike.
        starts = [(self.seconds_to_first_picture(game), self.seconds_to_first_picture(bare)) for _ in range(5)]
        game_seconds, bare_seconds = (min(times) for times in zip(*starts))
        print(f"first picture: the game {game_seconds * 1000:.0f} ms, a bare window {bare_seconds * 1000:.0f} ms")
        self.assertLessEqual(game_seconds, 2 * bare_seconds)

    def test_a_window_too_large_for_the_desktop_shrinks_to_fit_in_its_shape(self):
        # Taller than the desktop, and larger than any display.
        for width, height in [(WIDTH, 4 * WIDTH), (5000, 9000)]:
            with self.subTest(f"{width}x{height}"):
                game = self.start(self.data / "log", size=f"{width}x{height}")
                self.wait_for(lambda: self.xdotool("search", "--name", "Pelzora").returncode == 0)
                shown = self.xdotool("search", "--name", "Pelzora", "getwindowgeometry", "--shell").stdout
                size = dict(line.split("=") for line in shown.split() if line.startswith(("WIDTH", "HEIGHT")))
                self.assertLessEqual(int(size["HEIGHT"]), HEIGHT)
                self.assertAlmostEqual(int(size["HEIGHT"]) / int(size["WIDTH"]), height / width, delta=0.05)
                game.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait(PATIENCE_SECONDS), 0)

    def test_without_a_display_it_says_so_in_one_line(self):
        self.environment["DISPLAY"] = ""
        self.assertEqual(self.start(self.data / "log").wait(PATIENCE_SECONDS), 1)
        self.assertRegex((self.data / "log").read_text(), r"\Apelzora: there is no display.*\n\Z")


if __name__ == "__main__":
    unittest.main()
