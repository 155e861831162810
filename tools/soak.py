#!/usr/bin/env python3
"""Lets seeded random input loose on the game, in every mode, on a fresh save and on one with everything unlocked.

Each run fails on a logged error, a crash, the player fallen out of the world, or a screen with nothing left to tap.
Usage: soak.py BUILD_FOLDER [--hours H] [--seeds N] [--seconds SECONDS] [--chunk SECONDS]. With no hours given it plays each mode and save once.
"""
import argparse
import itertools
import json
import subprocess
import sys
import tempfile
import time

MODES = {
    "menu": ("Garage", {}),
    "city": ("A_MainMap", {"City_Gameplay": "ci", "selectedCar": 14}),
    "deathmatch": ("A_MainMap", {"Multiplayer_Gameplay": "mu", "selectedCar": 14}),
    "coop": ("A_MainMap", {"Multiplayer_Gameplay": "mu", "Multiplayer_Gameplay_CoOp": "mucoop",
                           "Multi_Coop_Unlocked": "mcu", "selectedCar": 14}),
    "demolition": ("Desert", {"Demolishion_Gameplay": "dg", "selectedCar": 0}),
}
UNLOCKED = {"GDPR_Accept": "1", "City_Unlocked": "cu", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp",
            "ZombieScore": 100000,
            **{f"Car{n}_Unlocked": f"vc{n}" for n in range(2, 15)},
            **{f"Weapon_{n}_Unlocked": f"w{n}" for n in range(2, 11)},
            **{f"Skin_{n}_Unlocked": f"sk_{n}" for n in range(1, 21)},
            **{f"Pet_{n}_Unlocked": f"p{n}" for n in range(1, 8)}}
LOWEST = -30  # below every floor of the city, the metro and the desert


def soak(build, scene, prefs, seed, seconds, chunk):
    """One run; returns a list of faults."""
    with tempfile.TemporaryDirectory(prefix="rotborough-soak-") as data:
        command = [f"{build}/rotborough-drive", "--data-dir", data, "--seed", str(seed), "--scene", scene]
        for key, value in prefs.items():
            command += ["--pref", f"{key}={json.dumps(value)}"]
        driver = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  text=True)

        def ask(line):
            driver.stdin.write(line + "\n")
            driver.stdin.flush()
            answer = driver.stdout.readline()
            if not answer:
                raise EOFError
            return json.loads(answer)

        def tappable():
            return any(widget["reachable"] for widget in ask("ui")["widgets"])

        # Looked at each second, since one such spell (a loading screen) may give way to another (a fade after death).
        def stuck(seconds):
            return all(ask("run 1") and not tappable() for _ in range(seconds))

        faults = []
        try:
            for _ in range(max(1, round(seconds / chunk))):
                ask(f"monkey {chunk}")
                state = ask("state")
                if state["position"] and state["position"][1] < LOWEST:
                    faults.append(f"fell out of the world at {state['position']} in {state['scene']}")
                # A banner, a search or a fly-in may leave nothing to tap for a while, but not for long.
                if not tappable() and stuck(20):
                    faults.append(f"nothing to tap in {state['scene']} from {state['time']:.0f} s on")
                faults += [f"logged: {error}" for error in ask("events")["errors"]]
                if faults:
                    break
            driver.stdin.close()
            status = driver.wait(timeout=120)
        except (EOFError, BrokenPipeError):
            status = driver.wait(timeout=120)
            faults.append(f"the driver ended with status {status}")
        if status != 0 and not faults:
            faults.append(f"the driver ended with status {status}")
        if faults:
            faults.append("log tail: " + " | ".join(driver.stderr.read().splitlines()[-5:]))
        return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--hours", type=float, default=0, help="game time to play in all; 0 plays each case once")
    parser.add_argument("--seeds", type=int, default=1, help="seeds to cycle through")
    parser.add_argument("--seconds", type=float, default=30, help="game time of one run")
    parser.add_argument("--chunk", type=float, default=10, help="game time between two checks")
    arguments = parser.parse_args()

    cases = list(itertools.product(range(1, arguments.seeds + 1), MODES, ("fresh", "unlocked")))
    runs = len(cases) if arguments.hours <= 0 else max(len(cases), round(arguments.hours * 3600 / arguments.seconds))
    failed = 0
    started = time.time()
    for i in range(runs):
        seed, mode, save = cases[i % len(cases)]
        seed += i // len(cases) * arguments.seeds  # later rounds take new seeds
        scene, prefs = MODES[mode]
        prefs = {**(UNLOCKED if save == "unlocked" else {"GDPR_Accept": "1"}), **prefs}
        faults = soak(arguments.build, scene, prefs, seed, arguments.seconds, arguments.chunk)
        failed += bool(faults)
        print(f"{mode:<11} {save:<9} seed {seed:<5} {'FAILED: ' + '; '.join(faults) if faults else 'ok'}", flush=True)
    print(f"{runs - failed} passed, {failed} failed ({time.time() - started:.0f} s for "
          f"{runs * arguments.seconds / 60:.0f} minutes of play)")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
