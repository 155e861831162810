#!/usr/bin/env python3
"""Kills the real game in its window with SIGKILL at random moments of buying and collecting, and checks each start.

The same rounds and the same sum as kill_soak.py, but the game killed is `rotborough` itself, with its own frame loop
and its own moments of saving, played with real clicks and keys under an X server (run it under xvfb-run). A driver on
a copy of the save, started beside each round, reads the sum the game will start from and says where each control is;
it is told the same taps, so the clicks land on the controls it names. Menu rounds browse and buy in the showrooms;
city rounds turn to the nearest coin not taken and walk straight at it (the fences about the start stop them).
A round fails when the game opens no window, dies by itself, sets a damaged save aside, or the sum is off.
Usage: xvfb-run -a -s "-screen 0 1280x720x24" kill_window_soak.py BUILD_FOLDER [--kills N] [--seed S]
"""
import argparse
import math
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timezone

import kill_soak

SIZE = (1280, 720)
DEGREES_PER_PIXEL = 0.1468  # the camera turn for a pixel of mouse, measured in the driver
SPEED = 5.7  # metres a second on foot


def clock():
    """The driver's wall clock starts at a fixed moment; moved to now, it agrees with the game's about daily rewards."""
    return f"clock {(datetime.now(timezone.utc) - datetime(2026, 6, 15, 12, tzinfo=timezone.utc)).total_seconds():.0f}"


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)


class Window:
    """The real game on the save's folder."""

    def __init__(self, build, data, scene):
        self.said = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([f"{build}/rotborough", "--data-dir", data, "--scene", scene,
                                         "--size", f"{SIZE[0]}x{SIZE[1]}"],
                                        stdout=subprocess.DEVNULL, stderr=self.said)
        self.window = None

    def wait_for_window(self, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline and self.process.poll() is None:
            found = xdotool("search", "--all", "--pid", self.process.pid, "--name", "Rotborough").stdout.split()
            if found:
                self.window = found[0]
                return True
            time.sleep(0.1)
        return False

    def click(self, x, y):
        xdotool("mousemove", "--window", self.window, int(x), int(y), "click", "1")

    def key(self, name, state=""):
        xdotool(f"key{state}", "--window", self.window, name)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def last_words(self):
        """What it wrote to its error stream, on one line."""
        self.said.seek(0)
        return " / ".join(self.said.read().split("\n")[-4:]).strip(" /")


def log_errors(data, since):
    """The errors the game has logged past `since` bytes of its log, and the log's length now."""
    path = os.path.join(data, "rotborough.log")
    if not os.path.exists(path):
        return [], 0
    with open(path, errors="replace") as log:
        text = log.read()
    if len(text) < since:
        since = 0  # it has been rotated
    return [line for line in text[since:].splitlines() if "[error]" in line], len(text)


def reachable(shadow):
    """The menu rounds' taps that can be made now, each with the first control bound to it, as `tap op:` picks."""
    widgets = [found for found in shadow.ask("ui")["widgets"] if found["reachable"]]
    taps = []
    for operation in kill_soak.MENU_TAPS:
        bound = [found for found in widgets if operation in found.get("ops", [])]
        if bound:
            taps.append((operation, bound[0]))
    return taps


def play_menu(game, shadow, rng, until):
    """Browses and buys with kill_soak's menu taps, among those on screen, in both games, until the kill is due."""
    while time.time() < until and game.process.poll() is None:
        taps = reachable(shadow)
        if taps and rng.random() < 0.85:
            operation, found = rng.choice(taps)
            x, y, w, h = found["rect"]
            x, y = int(x + w / 2), int(y + h / 2)
            shadow.ask(f"tap {x},{y}")  # the very pixel the game is clicked at
            game.click(x, y)
        else:
            shadow.ask("back")
            game.key("Escape")
        pause = rng.uniform(0.05, 0.4)
        shadow.ask(f"run {pause:.2f}")
        time.sleep(pause)


def turn(game, shadow, pixels):
    """The same sideways mouse move in both."""
    shadow.ask(f"mouse {pixels} 0")
    xdotool("mousemove_relative", "--", pixels, 0)


def play_city(game, shadow, until, saved):
    """Turns to the nearest coin not yet taken and walks there, with the same mouse and keys in both."""
    taken = set(kill_soak.collected_names(saved))
    coins = [(found["position"], found["path"].split("/")[-2])
             for found in shadow.ask("find type:triggerPickupMoney")["objects"]
             if found["components"]["triggerPickupMoney"]["isPlacedOnMap"]
             and not found["components"]["triggerPickupMoney"]["isTheEndBonus"]]
    state = shadow.ask("state")
    here = state["position"]
    coins = [(math.hypot(where[0] - here[0], where[2] - here[2]), where, name) for where, name in coins
             if name not in taken]
    if not coins:
        return
    _, target, _ = min(coins)
    shadow.ask("key W down")
    game.key("w", "down")
    while time.time() < until and game.process.poll() is None:
        state = shadow.ask("state")
        here = state["position"]
        wanted = math.degrees(math.atan2(target[0] - here[0], target[2] - here[2]))
        off = (wanted - state["yaw"] + 540) % 360 - 180
        if abs(off) > 3:
            turn(game, shadow, round(off / DEGREES_PER_PIXEL))
        shadow.ask("run 0.25")
        time.sleep(0.25)
    shadow.ask("key W up")
    game.key("w", "up")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=6.0, help="longest play before a kill, in seconds")
    parser.add_argument("--city-share", type=float, default=0.3, help="share of rounds in the city")
    parser.add_argument("--longest-walk", type=float, default=10.0, help="longest walk before a kill, in seconds")
    parser.add_argument("--save-life", type=int, default=12, help="kills on one save before a new one is begun")
    parser.add_argument("--verbose", action="store_true", help="say what each start found")
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    build = os.path.abspath(arguments.build)
    price = kill_soak.prices(os.path.dirname(os.path.abspath(__file__)) + "/..")
    pickups = {}
    failures, spent, earned, kills, cities = [], 0, 0, 0, 0
    started = time.time()

    while kills < arguments.kills:
        with tempfile.TemporaryDirectory(prefix="rotborough-kill-window-") as work:
            data, shadow_data = os.path.join(work, "game"), os.path.join(work, "shadow")
            first = kill_soak.Game(build, data, "Garage", kill_soak.FIRST, 0)
            first.ask(clock())
            first.ask("run 1")
            first.process.stdin.close()
            if first.process.wait(timeout=120) != 0:
                sys.exit("the first start failed")
            life = min(arguments.save_life, arguments.kills - kills)
            expected, saved, logged = kill_soak.START_COINS, {}, 0
            for round in range(life + 1):
                city = rng.random() < arguments.city_share
                scene = "A_MainMap" if city else "Garage"
                shutil.rmtree(shadow_data, ignore_errors=True)
                shutil.copytree(data, shadow_data)
                game = Window(build, data, scene)
                faults, spending, earning = [], 0, 0
                if not game.wait_for_window():
                    faults.append("the game opened no window")
                shown = time.time()
                shadow = kill_soak.Game(build, shadow_data, scene, {}, rng.randint(1, 10 ** 6))
                try:
                    shadow.ask(clock())
                    more, spending, earning, expected, saved = kill_soak.check_start(
                        shadow, city, data, price, pickups, expected, saved)
                    faults += more
                    if arguments.verbose:
                        print(f"start {kills} in {scene}: {saved.get('ZombieScore')} coins, {spending} spent, "
                              f"{earning} collected", flush=True)
                except (EOFError, BrokenPipeError, ValueError) as error:
                    faults.append(f"the driver could not read the save ({error})")
                # The window's game must be as far as the shadow before the taps begin.
                time.sleep(max(0.0, shown + (0 if city else kill_soak.SPLASH_SECONDS + 0.5) - time.time()))
                if game.process.poll() is not None:
                    faults.append(f"the game ended by itself with {game.process.returncode}: {game.last_words()}")
                errors, logged = log_errors(data, logged)
                faults += [f"logged {error}" for error in errors]
                failures += [f"start after kill {kills}: {fault}" for fault in faults]
                if faults or round == life:
                    if not faults:
                        spent += spending
                        earned += earning
                    game.kill()
                    shadow.kill()
                    break
                until = time.time() + rng.uniform(0.2, arguments.longest_walk if city else arguments.longest)
                try:
                    if city:
                        cities += 1
                        play_city(game, shadow, until, saved)
                    else:
                        play_menu(game, shadow, rng, until)
                except (EOFError, BrokenPipeError, ValueError):
                    pass  # the shadow lost its way; the kill and the next start still tell
                if game.process.poll() is not None:
                    failures.append(f"round {kills}: the game ended by itself with {game.process.returncode}: "
                                    f"{game.last_words()}")
                game.kill()
                shadow.kill()
                errors, logged = log_errors(data, logged)
                failures += [f"round {kills}: logged {error}" for error in errors]
                kills += 1
                if kills % 25 == 0:
                    print(f"{kills} kills, {len(failures)} failures ({time.time() - started:.0f} s)", flush=True)

    for failure in failures:
        print(failure)
    print(f"{kills} kills of the window's game ({cities} in the city), {len(failures)} failures; in all "
          f"{spent} coins spent on unlocks and {earned} collected ({time.time() - started:.0f} s)")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
