"""Plays against a time and report service of its own, and looks from outside at what wrong or large replies do.

No wrong time may hold energy recovery back once the right time is back, no reply may hold up a frame, and no
reply may reach the terminal raw. Each frame is one command, timed here by what the game's main thread spent on
the processor meanwhile, as the kernel counts it: the time from sending to answer is printed too, but that also
holds whatever else the machine was doing.
"""

import datetime
import json
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from contextlib import closing
from pathlib import Path

from programs import BUILD, ENVIRONMENT, flatten

MIB = 1 << 20
FRAME_BUDGET_SECONDS = 0.004
# Between two requests of the clock, 20 s of play at 60 frames a second.
FRAMES_BETWEEN_REQUESTS = 1200
SECONDS_FOR_A_REPLY = 0.1
DAY_SECONDS = 24 * 3600
# A reply that would clear the terminal, set its title, ring its bell and turn the rest of its line around.
TERMINAL_TRICKS = '{"code": 1, "msg": "\x1b[2J\x1b]0;owned\x07\r\u202eok"}'
YEAR_SECONDS = 365 * DAY_SECONDS


# The services, in a process of its own, so that making and sending a large reply takes nothing from the timing
# of frames here. The test sets its answer with a POST of JSON, and a GET of /asked gives how often it was asked.
SERVICE = r"""
import json
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

state = {"answer_ms": 0, "padding": 0, "down": False, "asked": 0, "report": "{}"}


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        state.update(json.loads(self.rfile.read(int(self.headers["Content-Length"]))))
        self.reply(200, b"{}")

    def do_GET(self):
        if self.path == "/asked":
            return self.reply(200, str(state["asked"]).encode())
        if not self.path.startswith("/rest/api3.do"):
            return self.reply(200, state["report"].encode())
        state["asked"] += 1
        body = json.dumps({"api": "mtop.common.getTimestamp", "data": {"t": str(state["answer_ms"])}}).encode()
        if state["padding"]:
            body = body[:-1] + b', "pad": "' + b"x" * (state["padding"] - len(body) - 10) + b'"}'
        self.reply(503 if state["down"] else 200, body)

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except ConnectionError:
            pass  # The game stops reading a reply that is too large.

    def log_message(self, *_):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_port, flush=True)
server.serve_forever()
"""


class Services:
    def __init__(self):
        self.process = subprocess.Popen([sys.executable, "-c", SERVICE], stdout=subprocess.PIPE, text=True)
        self.url = f"http://127.0.0.1:{self.process.stdout.readline().strip()}"

    def set(self, **state):
        request = urllib.request.Request(self.url, json.dumps(state).encode(), method="POST")
        urllib.request.urlopen(request, timeout=30).read()

    @property
    def asked(self):
        return int(urllib.request.urlopen(self.url + "/asked", timeout=30).read())

    def close(self):
        self.process.kill()
        self.process.communicate()


class Game:
    def __init__(self, data, service, clock="2026-05-07T13:30"):
        environment = {**ENVIRONMENT, "PELZORA_TIME_URL": service.url, "PELZORA_SERVICE_URL": service.url}
        # A file and not a pipe, which would fill up and hold the game still until it was read.
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([BUILD / "bin" / "playtest", "--data", data, "--clock", clock],
                                        env=environment, text=True, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log)

    def play(self, command):
        """What it answered, after the "ok"."""
        print(command, file=self.process.stdin, flush=True)
        answer = self.process.stdout.readline()
        assert answer.startswith("ok"), f"{command}: {answer}"
        return answer.removeprefix("ok").strip()

    def main_thread_seconds(self):
        pid = self.process.pid
        return int(Path(f"/proc/{pid}/task/{pid}/schedstat").read_text().split()[0]) / 1e9

    def seconds_of(self, command):
        """On the processor, and in all."""
        began, used = time.perf_counter(), self.main_thread_seconds()
        self.play(command)
        return self.main_thread_seconds() - used, time.perf_counter() - began

    def quit(self):
        """What it logged."""
        self.process.stdin.close()
        self.process.wait()
        self.process.stdout.close()
        self.log.seek(0)
        with self.log:
            return self.log.read().decode(errors="replace")


def held(data, item):
    """Read from a copy of the save."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = shutil.copy(Path(data) / "pelzora_db.db", scratch)
        with closing(sqlite3.connect(copy)) as database:
            return database.execute("SELECT amount FROM ItemEntity WHERE itemId = ?", (item,)).fetchone()[0]


def energy(data):
    return held(data, 2001)


class ServicesTest(unittest.TestCase):
    def setUp(self):
        self.service = Services()
        self.addCleanup(self.service.close)
        # The start of playtest's virtual clock, in the local time of the machine.
        self.right_ms = int(datetime.datetime(2026, 5, 7, 13, 30).timestamp() * 1000)
        self.service.set(answer_ms=self.right_ms, report=TERMINAL_TRICKS)
        self.data = self.enterContext(tempfile.TemporaryDirectory())
        self.game = Game(self.data, self.service)
        self.addCleanup(self.game.process.kill)
        for command in flatten(["include common/login.play"]):
            self.game.play(command)

    def ask_again(self):
        """Plays on until the clock has asked the service once more, and a little longer."""
        self.await_answer(self.service.asked)

    def await_answer(self, asked):
        """Plays on until the service has been asked more than so often, and the answer has come."""
        for _ in range(40):
            self.game.play("wait 1")
            if self.service.asked > asked:
                break
        # The answer takes a moment of real time, in which the virtual clock would race through many frames.
        until = time.perf_counter() + SECONDS_FOR_A_REPLY
        while time.perf_counter() < until:
            self.game.play("wait 0")
        self.game.play("wait 2")

    def spend_down_to_ten(self):
        self.game.play(f"give 2001 {10 - energy(self.data)}")

    def pass_time(self, seconds):
        """On the device and on the service alike."""
        self.right_ms += seconds * 1000
        self.service.set(answer_ms=self.right_ms)
        self.game.play(f"skip {seconds}")
        self.ask_again()

    def test_energy_recovers_after_a_wrong_time(self):
        cases = {
            "a reply in the year 9999": lambda: self.service.set(answer_ms=253402300799000),
            "a reply five years ahead": lambda: self.service.set(answer_ms=self.right_ms + 5 * YEAR_SECONDS * 1000),
            "the device a year ahead, with the service down": lambda: (self.service.set(down=True),
                                                                       self.game.play(f"skip {YEAR_SECONDS}")),
        }
        for case, go_wrong in cases.items():
            with self.subTest(case):
                self.spend_down_to_ten()
                go_wrong()
                self.ask_again()
                self.spend_down_to_ten()
                # The right time comes back, and then two hours pass, and a day.
                if case.startswith("the device"):
                    self.game.play(f"skip {-YEAR_SECONDS}")
                self.service.set(answer_ms=self.right_ms, down=False)
                self.ask_again()
                self.spend_down_to_ten()
                self.pass_time(2 * 3600)
                after_two_hours = energy(self.data)
                self.pass_time(DAY_SECONDS)
                print(f"{case}: energy 10, then {after_two_hours} after 2 h, {energy(self.data)} after 24 h")
                self.assertGreater(after_two_hours, 10)
                self.assertEqual(energy(self.data), 100)
        self.assertTrue("cannot be the time" in self.game.quit(), "no warning of the impossible time")

    def test_a_new_device_day_is_no_new_day_while_the_service_says_otherwise(self):
        """Each day the player buys a food, which with the login reaches the first task reward, and claims what
        there is: the reward comes once, on the first day only, and the day's counts go on."""
        self.game.quit()
        coins, points = [], []
        for day in (7, 8, 9):
            asked = self.service.asked
            self.game = Game(self.data, self.service, clock=f"2026-05-{day:02}T13:30")
            self.addCleanup(self.game.process.kill)
            for command in flatten(["include common/login.play"]):
                self.game.play(command)
            self.await_answer(asked)
            for command in flatten(["include common/day_reward.play"]):
                self.game.play(command)
            points.append(int(self.game.play("text UIDailyTask/TxtActivePoint")))
            self.game.quit()
            coins.append(held(self.data, 1001))
        print(f"device days 7, 8, 9 with the service on the 7th: coins {coins}, activity points {points}")
        self.assertEqual([after - before for before, after in zip(coins, coins[1:])], [-20, -20], "paid again")
        self.assertEqual(points[:2], [20, 20])
        self.assertGreater(points[2], 20, "three foods in one day reach the next task")

    def test_replies_reach_the_console_escaped(self):
        self.game.play("wait 5")
        log = self.game.quit()
        self.assertIn("\\x1b[2J\\x1b]0;owned\\x07\\x0d\\u202eok", log)
        for raw in "\x1b\x07\r\u202e":
            self.assertNotIn(raw, log)

    def slowest_frame_after_a_request(self):
        asked = self.service.asked
        for _ in range(2 * FRAMES_BETWEEN_REQUESTS):
            if self.service.asked > asked:
                break
            self.game.play("skip 0")
        else:
            self.fail("the clock did not ask")
        # The reply comes some time after the request, and the frames go by much faster than on a screen.
        frames, until = [], time.perf_counter() + SECONDS_FOR_A_REPLY
        while time.perf_counter() < until:
            frames.append(self.game.seconds_of("skip 0"))
        return max(used for used, _ in frames), max(taken for _, taken in frames)

    def test_no_reply_holds_up_a_frame(self):
        slowest = {}
        for size in [MIB, 4 * MIB, int(7.9 * MIB), 64 << 10]:
            self.service.set(padding=size)
            # A frame that a reply holds up is held up after each of three replies, whatever the machine does.
            repeats = [self.slowest_frame_after_a_request() for _ in range(3)]
            slowest[size] = tuple(map(min, zip(*repeats)))
        self.game.quit()
        for size, (used, taken) in slowest.items():
            print(f"a reply of {size / MIB:.2f} MiB: slowest frame {used * 1000:.1f} ms on the processor, "
                  f"{taken * 1000:.1f} ms in all")
        self.assertLess(max(used for used, _ in slowest.values()), FRAME_BUDGET_SECONDS)


if __name__ == "__main__":
    unittest.main()
