"""Opens each screen of the game in a real window, leaves it alone, and measures from outside what that costs:
the whole process's processor time, with every thread of the renderer, against a bare window's in the same run.

Where to tap is asked of playtest, which plays the same save to the same screen. The game writes when each frame
began to a file (--frames), and when a frame that first shows a screen whole was handed to the display, from
which the longest frame after a tap and the time from the tap to the new screen are read. A screen that can be
closed is then opened again, as a player comes back to it. REST_SCREENS, a list of screens with commas between
them, picks some of them.
"""

import ctypes
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from programs import BUILD, ENVIRONMENT, SCENARIOS, run

WIDTH, HEIGHT = 750, 1334
# A screen is left alone this long after it opened, and then measured for as long again.
SETTLE_SECONDS = 5
MEASURED_SECONDS = 5
# The frames of this long after a tap are those of the screen's opening.
OPENING_SECONDS = 1.5
# Between two taps, for the screen before to have opened.
BETWEEN_TAPS_SECONDS = 2
PATIENCE_SECONDS = 90

# Of a core, above what the bare window costs. Other work on the machine barely moves a process's own processor
# time, and a screen that draws all the time costs more than a whole core here.
MOST_SHARE = 0.05
LONGEST_FRAME_MS = 33
# From the tap to the frame that shows the new screen whole, the first time and when it was open before.
MOST_FIRST_OPEN_MS = 150
MOST_REOPEN_MS = 50
MOST_MORE_MEMORY_MIB = 120
# A screen that fails is measured again, up to so many times in all, and its best round counts.
ROUNDS = 3

GUIDE = """\
store choosePrivacy 1
store NewGuideStep 8
until UILogin
"""

# Each screen: the save it starts from, and what is tapped after the title's button to reach it; None stays on
# the title. A step is a path of playtest's, or a path and how many notches to turn the wheel over it, up when
# positive.
SCREENS = {
    "title": ("rich", None),
    "login": ("new_device", None),
    "home": ("rich", []),
    "map": ("rich", ["UIHome/BtnOut"]),
    "shop": ("rich", ["UIHome/BtnShop"]),
    "relax": ("rich", ["UIHome/BtnRelax"]),
    "weight": ("rich", ["UIHome/BtnWeight"]),
    "talents": ("rich", ["UIHome/BtnAbility"]),
    "tasks": ("rich", ["UIHome/BtnTask"]),
    "phone": ("rich", ["UIHome/BtnChat"]),
    "main line": ("rich", ["UIHome/BtnStroy"]),
    "profile": ("rich", ["UIHome/BtnHead"]),
    "exercise": ("rich", ["UIHome/BtnExercise"]),
    "exercise detail": ("rich", ["UIHome/BtnExercise", "box0/BtnStart"]),
    "dig": ("rich", ["UIHome/BtnInspiration"]),
    "creation": ("rich", ["UIHome/BtnCreation"]),
    "story waiting for a tap": ("first_story", []),
    "guide over home": ("guide", []),
    "battle": ("veteran", ["BtnStroy", "UIMainLine/mButton", ("UIMainLine/mButton", -4), '"空白的第一页"',
                           "UIBattleCostTips/BtnSure", "BtnRecommend", "BtnStart"]),
}

# What closes a screen, for it to be opened again by its last step.
CLOSED_BY = {
    "map": "UIWorld/BtnOut",
    **{name: "BtnClose" for name in ["shop", "relax", "weight", "talents", "tasks", "phone", "main line", "profile",
                                     "exercise", "dig", "creation"]},
}


def listed(values, form):
    return ", ".join(form.format(value) for value in values) or "-"


def path_of(step):
    return step if isinstance(step, str) else step[0]


def places(save, steps, closed_by):
    """Plays the save to the screen in playtest, and answers where each step is, in pixels of the window, and
    last where the screen is closed."""
    commands = ["until UILogin/Button", "tree UILogin/Button", "tap UILogin/Button", "gone UILogin", "wait 1"]
    for step in steps + ([closed_by] if closed_by else []):
        commands += [f"until {path_of(step)}", f"tree {path_of(step)}"]
        commands.append(f"tap {step}" if isinstance(step, str) else "wheel {} {}".format(*step))
        commands.append("wait 1")
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(save, f"{folder}/save")
        answers = run("playtest", "--data", f"{folder}/save", "--size", f"{WIDTH}x{HEIGHT}",
                      commands="\n".join(commands) + "\n")
    lines = answers.stdout.splitlines()
    failed = [line for line in lines if not line.startswith("ok")]
    if failed:
        raise AssertionError(f"playtest could not reach the screen: {failed[0]}")
    found = [json.loads(line.removeprefix("ok "))["at"] for line in lines if line.startswith("ok {")]
    return [(round(WIDTH / 2 + x), round(HEIGHT / 2 - y)) for x, y in found]


class Pointer:
    """Taps through the display's own test extension, so that the moment of the tap is known to the
    millisecond: a program started for each tap would add its own start and end."""

    HOLD_SECONDS = 0.05

    def __init__(self, display):
        self.x11, self.xtst = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise AssertionError(f"the display {display} cannot be opened")
        self.lifted = 0.0

    def tap(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.display, 1, True, 0)
        self.x11.XFlush(self.display)
        time.sleep(self.HOLD_SECONDS)
        self.lifted = time.monotonic()
        self.xtst.XTestFakeButtonEvent(self.display, 1, False, 0)
        self.x11.XFlush(self.display)


def processor_seconds(pid):
    """All that the process and every one of its threads have run, user and system."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


def share_at_rest(pid):
    """The share of a core, and when it was measured."""
    before, started = processor_seconds(pid), time.monotonic()
    time.sleep(MEASURED_SECONDS)
    ended = time.monotonic()
    return (processor_seconds(pid) - before) / (ended - started), started, ended


def frame_log(frames):
    """Each frame as when it began and whether it was drawn, and each screen that appeared as when it did."""
    turns, shown = [], []
    for line in frames.read_text().splitlines():
        at, what = line.split(maxsplit=1)
        if what.startswith("shows "):
            shown.append(float(at))
        else:
            turns.append((float(at), what == "1"))
    return turns, shown


def drawn_per_second(frames, since, until):
    drawn = [at for at, drawn in frame_log(frames)[0] if drawn and since * 1000 <= at <= until * 1000]
    return len(drawn) / (until - since)


def longest_frame_ms(frames, since):
    """The longest frame that began in the opening after `since`, the wait for the first one included."""
    began = [since * 1000] + [at for at, _ in frame_log(frames)[0]
                              if since * 1000 <= at <= (since + OPENING_SECONDS) * 1000]
    return max(b - a for a, b in zip(began, began[1:])) if len(began) > 1 else float("inf")


def tap_to_shown_ms(frames, tapped):
    """From the tap to the first screen that appeared after it."""
    shown = [at for at in frame_log(frames)[1] if at >= tapped * 1000]
    return shown[0] - tapped * 1000 if shown else float("inf")


class RestTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp())
        cls.addClassCleanup(shutil.rmtree, cls.folder)
        display = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cls.addClassCleanup(display.communicate)
        cls.addClassCleanup(display.terminate)
        cls.environment = {**ENVIRONMENT, "DISPLAY": ":" + display.stdout.readline().strip(), "WAYLAND_DISPLAY": ""}
        cls.pointer = Pointer(cls.environment["DISPLAY"])
        cls.saves = {}
        guide = cls.folder / "guide.play"
        guide.write_text(GUIDE)
        for save, script in [("new_device", None), ("first_story", None), ("rich", None), ("veteran", None),
                             ("guide", guide)]:
            cls.saves[save] = cls.folder / "saves" / save
            answers = run("playtest", "--quiet", "--data", cls.saves[save], script or SCENARIOS / "saves" / f"{save}.play")
            if answers.returncode != 0:
                raise AssertionError(f"the save {save} could not be made: {answers.stdout}{answers.stderr}")

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True, text=True)

    def wait_for(self, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, "waited in vain")
            time.sleep(0.1)

    def tap(self, x, y):
        """Taps there, and answers when the finger was lifted, which is when a button answers."""
        self.pointer.tap(x, y)
        return self.pointer.lifted

    def start(self, command, log):
        with open(log, "w") as output:
            program = subprocess.Popen(list(map(str, command)), env=self.environment, stdout=output, stderr=output, cwd="/")
        self.addCleanup(program.wait)
        self.addCleanup(program.kill)
        return program

    def bare_window(self):
        """The bare window's share at rest, and its memory."""
        program = self.start([BUILD / "bin" / "bare_window", WIDTH, HEIGHT, "stay"], self.folder / "bare log")
        self.wait_for(lambda: "the first picture" in (self.folder / "bare log").read_text())
        time.sleep(1)
        share = share_at_rest(program.pid)[0]
        memory = resident_mib(program.pid)
        program.send_signal(signal.SIGTERM)
        program.wait(PATIENCE_SECONDS)
        return share, memory

    def visit(self, name, save, steps, taps):
        """Opens the screen in the game's window, and opens it again if it can be closed, and measures its share
        at rest, its memory, its longest frame while it opens and the time from the tap to it, both times."""
        data = self.folder / "data" / name
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(self.saves[save], data)
        log, frames = data / "log", data / "frames"
        game = self.start([BUILD / "bin" / "pelzora", "--data", data, "--size", f"{WIDTH}x{HEIGHT}",
                           "--frames", frames], log)
        self.wait_for(lambda: "the first picture is shown" in log.read_text())
        opened = time.monotonic()
        longest, first, again = 0.0, None, None
        if steps is not None:
            self.wait_for(lambda: "iswork is finish" in log.read_text())
            time.sleep(BETWEEN_TAPS_SECONDS)
            for step, (x, y) in zip(["UILogin/Button", *steps], taps):
                if isinstance(step, str):
                    opened = self.tap(x, y)
                else:
                    notches = step[1]
                    self.xdotool("mousemove", x, y, "click", "--repeat", abs(notches), 4 if notches > 0 else 5)
                    opened = time.monotonic()
                time.sleep(BETWEEN_TAPS_SECONDS)
            longest, first = longest_frame_ms(frames, opened), tap_to_shown_ms(frames, opened)
            if name in CLOSED_BY:
                self.tap(*taps[-1])
                time.sleep(BETWEEN_TAPS_SECONDS)
                opened = self.tap(*taps[len(steps)])
                time.sleep(BETWEEN_TAPS_SECONDS)
                longest, again = max(longest, longest_frame_ms(frames, opened)), tap_to_shown_ms(frames, opened)
        time.sleep(max(0.0, opened + SETTLE_SECONDS - time.monotonic()))
        share, started, ended = share_at_rest(game.pid)
        memory = resident_mib(game.pid)
        drawn = drawn_per_second(frames, started, ended)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0, log.read_text()[-2000:])
        self.assertNotIn("Unhandled error", log.read_text())
        return share, memory, longest, drawn, first, again

    def test_every_screen_comes_at_once_without_a_long_frame_and_at_rest_costs_next_to_nothing(self):
        only = os.environ.get("REST_SCREENS")
        screens = {name: screen for name, screen in SCREENS.items() if not only or name in only.split(",")}
        taps = {name: places(self.saves[save], steps, CLOSED_BY.get(name)) if steps is not None else []
                for name, (save, steps) in screens.items()}
        bare_share, bare_memory = self.bare_window()
        print(f"load {os.getloadavg()[0]:.1f}; a bare window {100 * bare_share:.1f} % of a core, {bare_memory:.0f} MiB")
        print(f"{'screen':<24}{'% of a core':>20}{'drawn a second':>18}{'longest frame':>16}{'memory':>8}"
              f"{'tap to shown':>16}{'shown again':>16}")
        for name, (save, steps) in screens.items():
            shares, longest, memory, drawn, first, again = [], [], [], [], [], []
            for _ in range(ROUNDS):
                share, mib, frame, frames, opened, reopened = self.visit(name, save, steps, taps[name])
                for measures, value in [(shares, share), (memory, mib), (longest, frame), (drawn, frames),
                                        (first, opened), (again, reopened)]:
                    if value is not None:
                        measures.append(value)
                if (min(shares) - bare_share < MOST_SHARE and min(longest) <= LONGEST_FRAME_MS
                        and min(first, default=0) <= MOST_FIRST_OPEN_MS and min(again, default=0) <= MOST_REOPEN_MS):
                    break
            print(f"{name:<24}{listed([100 * s for s in shares], '{:.1f}'):>20}{listed(drawn, '{:.1f}'):>18}"
                  f"{listed(longest, '{:.0f}'):>16}{max(memory) - bare_memory:>+7.0f}M"
                  f"{listed(first, '{:.0f}'):>16}{listed(again, '{:.0f}'):>16}", flush=True)
            with self.subTest(name, measure="share at rest"):
                self.assertLess(min(shares) - bare_share, MOST_SHARE)
            with self.subTest(name, measure="longest frame as it opens"):
                self.assertLessEqual(min(longest), LONGEST_FRAME_MS)
            with self.subTest(name, measure="memory"):
                self.assertLessEqual(max(memory) - bare_memory, MOST_MORE_MEMORY_MIB)
            with self.subTest(name, measure="from the tap to the screen"):
                self.assertLessEqual(min(first, default=0), MOST_FIRST_OPEN_MS)
            with self.subTest(name, measure="from the tap to the screen opened again"):
                self.assertLessEqual(min(again, default=0), MOST_REOPEN_MS)

if __name__ == "__main__":
    unittest.main()
