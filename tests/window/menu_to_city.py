#!/usr/bin/env python3
"""Starts the real game in a window under Xvfb and, with real mouse and key events, goes from the menu into the city and walks.

A driver run beside it, on a copy of the same save, is told the same taps and says where each control is, so that the test
never has to know the layout. Usage: menu_to_city.py BUILD_FOLDER
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timezone

build = os.path.abspath(sys.argv[1])
size = (1280, 720)
work = tempfile.mkdtemp(prefix="rotborough-window-")
game_data, shadow_data = os.path.join(work, "game"), os.path.join(work, "shadow")


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


# The driver's wall clock starts at a fixed moment; moved to now, it agrees with the game's about the daily reward.
clock = f"clock {(datetime.now(timezone.utc) - datetime(2026, 6, 15, 12, tzinfo=timezone.utc)).total_seconds():.0f}"


class Shadow:
    """The driver, kept a step behind the game: it answers where things are."""

    def __init__(self):
        self.process = subprocess.Popen(
            [f"{build}/rotborough-drive", "--data-dir", shadow_data, "--size", f"{size[0]}x{size[1]}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.do(clock)

    def do(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def widget(self, name):
        for widget in self.do("ui")["widgets"]:
            if widget["name"] == name and widget["reachable"]:
                return widget
        return None

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def screen():
    """The screen's pixels, from an XWD dump: rows of 32-bit pixels after a header and a colour map."""
    data = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header, bytes_per_line, colours = fields[0], fields[12], fields[19]
    return bytes_per_line, data[header + colours * 12:]


def changed(before, after):
    """The share of the middle of the screen that changed visibly."""
    line, a = before
    _, b = after
    count = moved = 0
    for y in range(size[1] // 4, size[1] * 3 // 4, 4):
        for x in range(size[0] // 4, size[0] * 3 // 4, 4):
            i = y * line + x * 4
            count += 1
            moved += sum(abs(a[i + k] - b[i + k]) for k in range(3)) > 60
    return moved / count


# A save in which the story's start is behind the player, so that the city opens on the controls.
subprocess.run([f"{build}/rotborough-drive", "--data-dir", game_data, "--pref", 'GDPR_Accept="1"',
                "--pref", 'Plane_Crash_Done="pcdone"', "--pref", 'Tutorial_Passed="tp"'],
               input=f"{clock}\nrun 1\n", text=True, check=True, capture_output=True)
shutil.copytree(game_data, shadow_data)

game = subprocess.Popen([f"{build}/rotborough", "--data-dir", game_data, "--size", f"{size[0]}x{size[1]}"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
shadow = Shadow()
try:
    deadline = time.time() + 30
    while subprocess.run(["xdotool", "search", "--name", "Rotborough"], capture_output=True).returncode != 0:
        if time.time() > deadline or game.poll() is not None:
            fail("the game opened no window")
        time.sleep(0.2)
    window = subprocess.run(["xdotool", "search", "--name", "Rotborough"], capture_output=True,
                            text=True).stdout.split()[0]

    def wait(seconds):
        shadow.do(f"run {seconds}")
        time.sleep(seconds)

    def click(name, required=True):
        """Taps in both; the game may still be starting, so its tap is repeated until the picture answers."""
        widget = shadow.widget(name)
        if widget is None:
            if required:
                fail(f"{name} cannot be tapped")
            return
        shadow.do(f"tap name:{name}")
        x, y, w, h = widget["rect"]
        for _ in range(10):
            before = screen()
            xdotool("mousemove", "--window", window, int(x + w / 2), int(y + h / 2), "click", "1")
            time.sleep(1)
            if changed(before, screen()) > 0.15:
                return
        open(os.path.join(work, "tap.xwd"), "wb").write(subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout)
        fail(f"the game did not answer a tap on {name}: see {work}/tap.xwd")

    wait(7)  # the splash
    click("play_button")
    shadow.do("run 1")
    click("CITY")
    shadow.do("run 1.5")
    click("Continue", required=False)  # a tip card stands in for an advertisement now and then
    for _ in range(40):
        wait(0.5)
        if shadow.do("state")["scene"] == "A_MainMap":
            break
    else:
        fail("the city did not load")
    wait(6)

    standing = [screen()]
    time.sleep(1)
    standing.append(screen())
    xdotool("keydown", "--window", window, "w")
    time.sleep(1.5)
    walking = screen()
    xdotool("keyup", "--window", window, "w")
    still, walked = changed(*standing), changed(standing[1], walking)
    print(f"standing changed {still:.2f} of the view, walking {walked:.2f}")
    if game.poll() is not None:
        fail("the game ended by itself")
    if walked < 0.2 or walked < 2 * still:
        with open(os.path.join(work, "walking.xwd"), "wb") as picture:
            picture.write(subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout)
        fail(f"the view did not move when W was held: see {work}/walking.xwd")
finally:
    shadow.close()
    game.terminate()
    game.wait(timeout=30)
