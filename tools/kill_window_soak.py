#!/usr/bin/env python3
"""Kills the real game in its window with SIGKILL at random moments of buying and collecting, and checks each start.

The same rounds and the same sum as kill_soak.py, but the game killed is `rotborough` itself, with its own frame loop
and its own moments of saving, played with real clicks and keys under an X server (run it under xvfb-run). A driver on
a copy of the save, started beside each round, reads the sum the game will start from and says where each control is;
it is told the same taps, so the clicks land on the controls it names. Menu rounds browse and buy in the showrooms.
City rounds walk out of the yard along the people's mesh to the nearest coin not taken, and on to the next: the
driver's player, given the same keys and mouse and as much time, stands for the window's, and the kill comes about the
first pickup.
A round fails when the game opens no window, dies by itself, sets a damaged save aside, or the sum is off.
Usage: xvfb-run -a -s "-screen 0 1280x720x24" kill_window_soak.py BUILD_FOLDER [--kills N] [--seed S]
"""
import ctypes
import ctypes.util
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
STEP = 0.1  # seconds between looks at the way ahead
CORNER = 0.8  # metres from a corner of the way at which the walk turns to the next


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

    def wait_for_picture(self, seconds=30):
        """Until the window shows more than the black of a scene being read: xwd gives a header, a colour map and the
        pixels."""
        deadline = time.time() + seconds
        while time.time() < deadline and self.process.poll() is None:
            picture = subprocess.run(["xwd", "-silent", "-id", self.window], capture_output=True).stdout
            header, colours = int.from_bytes(picture[:4], "big"), int.from_bytes(picture[76:80], "big")
            pixels = picture[header + 12 * colours:]
            if pixels.count(0) < len(pixels):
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


def hold_display():
    """An X server that its last client leaves starts afresh, and a game that connects meanwhile finds no display, as
    one start in a hundred did on a busy machine: the soak is a client from first to last."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    if not x11.XOpenDisplay(None):
        sys.exit("there is no X server: run this under xvfb-run")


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


def coins_left(shadow):
    """The city's placed coins that the shadow's player has not taken, by name, with where they lie."""
    taken = kill_soak.collected_names(shadow.ask("prefs")["prefs"])
    return {found["path"].split("/")[-2]: found["position"]
            for found in shadow.ask("find type:triggerPickupMoney")["objects"]
            if found["components"]["triggerPickupMoney"]["isPlacedOnMap"]
            and not found["components"]["triggerPickupMoney"]["isTheEndBonus"]
            and found["path"].split("/")[-2] not in taken}


def nearest_way(shadow, coins):
    """The shortest walk, on the people's mesh, to one of the nearest few coins: its length, its name, its corners."""
    here = shadow.ask("state")["position"]
    near = sorted(coins, key=lambda name: math.dist(here[::2], coins[name][::2]))[:5]
    ways = [(way["length"], name, way["corners"]) for name in near if (way := shadow.ask(f"way {name}"))["ok"]]
    return min(ways) if ways else None


def play_city(game, shadow, rng):
    """Walks the mesh's way to the nearest coin left, then on to the next, with the same mouse and keys in both.

    The shadow's player stands for the window's, so the window's clock is the shadow's: each step lets the shadow run
    for as long as the window has. The kill comes at a random moment around the first coin's pickup."""
    coins = coins_left(shadow)
    way = nearest_way(shadow, coins)
    if not way:
        return
    until = time.time() + rng.uniform(0.7, 1.6) * way[0] / SPEED
    shadow.ask("key W down")
    game.key("w", "down")
    last = time.time()
    while time.time() < until and game.process.poll() is None:
        if way[1] in kill_soak.collected_names(shadow.ask("prefs")["prefs"]):
            coins.pop(way[1])
            if not (way := nearest_way(shadow, coins)):
                break
        here, yaw = (state := shadow.ask("state"))["position"], state["yaw"]
        corners = way[2]
        while len(corners) > 2 and math.dist(here[::2], corners[1][::2]) < CORNER:
            corners.pop(1)
        wanted = math.degrees(math.atan2(corners[1][0] - here[0], corners[1][2] - here[2]))
        off = (wanted - yaw + 540) % 360 - 180
        if abs(off) > 2:
            turn(game, shadow, round(off / DEGREES_PER_PIXEL))
        time.sleep(max(0.0, last + STEP - time.time()))
        now = time.time()
        shadow.ask(f"run {now - last:.3f}")
        last = now
    shadow.ask("key W up")
    game.key("w", "up")


def main():
    parser = kill_soak.options(__doc__.splitlines()[0], 6.0, "longest play before a kill, in seconds")
    parser.add_argument("--city-share", type=float, default=0.3, help="share of rounds in the city")
    parser.add_argument("--verbose", action="store_true", help="say what each start found")
    arguments = parser.parse_args()
    hold_display()
    rng = random.Random(arguments.seed)
    build = os.path.abspath(arguments.build)
    price = kill_soak.prices(os.path.dirname(os.path.abspath(__file__)) + "/..")
    pickups = {}
    failures, spent, earned, kills, cities, collecting = [], 0, 0, 0, 0, 0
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
            expected, saved, logged, earned_before, city = kill_soak.START_COINS, {}, 0, 0, False
            for round in range(life + 1):
                was_city, city = city, rng.random() < arguments.city_share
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
                    collecting += was_city and earning > earned_before
                    earned_before = earning
                    if arguments.verbose:
                        print(f"start {kills} in {scene}: {saved.get('ZombieScore')} coins, {spending} spent, "
                              f"{earning} collected", flush=True)
                except (EOFError, BrokenPipeError, ValueError) as error:
                    faults.append(f"the driver could not read the save ({error})")
                # The window's game must be as far as the shadow before the taps begin; in the city, where the
                # walk begins at once, its clock starts when it shows the city.
                if city:
                    game.wait_for_picture()
                else:
                    time.sleep(max(0.0, shown + kill_soak.SPLASH_SECONDS + 0.5 - time.time()))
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
                try:
                    if city:
                        cities += 1
                        play_city(game, shadow, rng)
                    else:
                        play_menu(game, shadow, rng, time.time() + rng.uniform(0.2, arguments.longest))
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

    kill_soak.finish(failures, f"{kills} kills of the window's game ({cities} in the city, {collecting} of them with "
                     f"coins saved before the kill)", spent, earned, started)


if __name__ == "__main__":
    main()
