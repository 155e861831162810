#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of buying and collecting, and checks each start after it.

One save lives through every round. It starts with a known balance, and the only ways coins come and go in these rounds
are the showrooms' buy buttons and the coins placed about the city, whose pickups the save remembers by name. So at every
start the balance, plus the prices of what is unlocked, less the placed coins collected, must be the starting balance.
Some rounds are of seeded random input, which may earn in uncounted ways: after one, the sum is taken as it is found.
A round fails when the game does not start, logs an error, sets a damaged save aside, or the sum is off.
Usage: kill_soak.py BUILD_FOLDER [--kills N] [--seed S]
"""
import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

START_COINS = 30000
SPLASH_SECONDS = 5.5
CITY = {"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp", "Pipe_Found": "pifo"}
# A first match, which taps may reach, gives the submachine gun away; the sum cannot tell that from a bought one, so
# the save owns it from the start.
FIRST = {"GDPR_Accept": "1", "ZombieScore": START_COINS, "Multiplayer_Tutorial_Passed": "mtutpass",
         "Weapon_2_Unlocked": "w2u", **CITY}
# Taps that browse and buy, and nothing that earns: no video, no quest claim, no ammo, no gift.
MENU_TAPS = ["play", "Open_CarChoose_For_Demolition", "Arrow_Right", "Arrow_Right", "Arrow_Left",
             "Buy_Vehicle_Button", "Buy_Vehicle_Button", "Open_Skins_Panel", "Down_Arrow", "Down_Arrow", "Up_Arrow",
             "Buy_Skin_Button", "Buy_Skin_Button"]
SHOPS = {"Open_WeaponsSelect_Panel": "Buy_Weapon_Button", "Open_CarSelect_Panel": "Buy_Vehicle_City_Button"}


def read_data(path):
    """The game's JSON with comments."""
    with open(path) as file:
        return json.loads(re.sub(r"^\s*//.*$", "", file.read(), flags=re.M))


def prices(source):
    table = {}
    for pattern, catalogue in (("Car{}_Unlocked", "car_catalogue"), ("Skin_{}_Unlocked", "skins"),
                               ("Weapon_{}_Unlocked", "weapon_catalogue"), ("Pet_{}_Unlocked", "pet_catalogue")):
        for number, entry in enumerate(read_data(f"{source}/assets/config/{catalogue}.json"), start=1):
            if number > 1 and entry.get("price") and pattern.format(number) not in FIRST:
                table[pattern.format(number)] = entry["price"]
    return table


def collected_names(prefs):
    """The names in the saved array of objects taken for good: a base-64 header of lengths, a bar, then the names."""
    import base64
    stored = prefs.get("DestroyedAndSaved")
    if not isinstance(stored, str) or "|" not in stored:
        return []
    header, rest = stored.split("|", 1)
    names = []
    for length in base64.b64decode(header)[1:]:
        names.append(rest[:length])  # the names are plain ASCII, so units are characters
        rest = rest[length:]
    return names


class Game:
    def __init__(self, build, data, scene, prefs, seed):
        command = [f"{build}/rotborough-drive", "--data-dir", data, "--seed", str(seed), "--scene", scene]
        for key, value in prefs.items():
            command += ["--pref", f"{key}={json.dumps(value)}"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise EOFError(f"no answer to {line!r}")
        return json.loads(answer)

    def send(self, lines):
        """Without waiting: the kill comes while they are under way."""
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()

    def kill(self):
        """Returns how many of the lines sent were answered before the kill."""
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        return self.process.stdout.read().count("\n")


def menu_actions(rng):
    actions = []
    for _ in range(rng.randint(1000, 2000)):
        actions.append(f"tap op:{rng.choice(MENU_TAPS)}" if rng.random() < 0.7 else "back")
        actions.append(f"run {rng.uniform(0.05, 0.4):.2f}")
    return actions


def city_actions(rng, pickups):
    actions = []
    for _ in range(rng.randint(200, 400)):
        choice = rng.random()
        if choice < 0.4 and pickups:
            actions += [f"place {rng.choice(pickups)}", "run 0.3"]
        elif choice < 0.7:
            shop = rng.choice(list(SHOPS))
            actions += ["place Arena_1", "run 0.3", f"tap op:{shop}", "run 0.4"]
            for _ in range(rng.randint(1, 4)):
                actions += ["tap op:Arrow_Right", f"tap op:{SHOPS[shop]}", "run 0.1"]
            actions += ["back", "run 0.3"]
        else:
            actions += ["place PetPlace", "run 0.5", "tap op:Arrow_Right", "tap op:Buy_Button_Pets", "run 0.2",
                        "back", "run 0.2"]
    return actions


def check_start(game, city, data, price, pickups, expected, before):
    """Starts the round's game and checks the save it finds against the expected sum, when there is one.

    `before` is what the save held at the start before. Returns the faults, the coins spent and collected, the sum and
    what the save holds."""
    # The first answer waits for the scene to be loaded: the game has started.
    saved = game.ask("prefs")["prefs"]
    if not city:
        game.ask(f"run {SPLASH_SECONDS}")
    faults = [f"logged {error}" for error in game.ask("events")["errors"]]
    if city and not pickups:
        for found in game.ask("find type:triggerPickupMoney")["objects"]:
            fields = found["components"]["triggerPickupMoney"]
            if fields["isPlacedOnMap"] and not fields["isTheEndBonus"]:
                pickups[found["path"].split("/")[-2]] = fields["scoreValue"]
    spent = sum(cost for key, cost in price.items() if key in saved)
    earned = sum(pickups.get(name, 20) for name in collected_names(saved) if name.startswith("Money_"))
    balance = saved.get("ZombieScore", 0)
    if not isinstance(balance, int) or balance < 0:
        faults.append(f"the balance is {balance!r}")
    elif expected is not None and balance + spent - earned != expected:
        changed = sorted(key for key in saved.keys() | before.keys() if saved.get(key) != before.get(key))
        faults.append(f"{balance} coins, {spent} spent on unlocks and {earned} collected do not make {expected}; "
                      f"changed since the start before: {', '.join(changed)}")
    damaged = [name for name in os.listdir(data) if name.startswith("prefs.damaged")]
    if damaged:
        faults.append(f"the save was found damaged: {', '.join(damaged)}")
    return faults, spent, earned, balance + spent - earned, saved


def finish(failures, kills, spent, earned, started):
    """Prints each failure and the tally, and ends with a status that says whether any came."""
    for failure in failures:
        print(failure)
    print(f"{kills}, {len(failures)} failures; in all {spent} coins spent on unlocks and {earned} collected "
          f"({time.time() - started:.0f} s)")
    sys.exit(1 if failures else 0)


def options(description, longest, longest_help):
    """What every kill soak is told: the build, how many kills, the seed, how long to play and how long a save lives."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("build")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=longest, help=longest_help)
    parser.add_argument("--save-life", type=int, default=12, help="kills on one save before a new one is begun")
    return parser


def main():
    parser = options(__doc__.splitlines()[0], 1.0, "longest wait before a kill, in seconds")
    parser.add_argument("--monkey-share", type=float, default=0.2, help="share of rounds of random input")
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    build = os.path.abspath(arguments.build)
    price = prices(os.path.dirname(os.path.abspath(__file__)) + "/..")
    pickups = {}  # the parent name of each coin placed in the city -> its value
    failures, spent, earned, midway, kills, monkeyed = [], 0, 0, 0, 0, 0
    started = time.time()

    # A save runs out of things to buy, so every so often a new one begins.
    while kills < arguments.kills:
        with tempfile.TemporaryDirectory(prefix="rotborough-kill-") as data:
            first = Game(build, data, "Garage", FIRST, 0)
            first.ask("run 1")
            first.process.stdin.close()
            if first.process.wait(timeout=120) != 0:
                sys.exit("the first start failed")
            life = min(arguments.save_life, arguments.kills - kills)
            expected, saved = START_COINS, {}
            for round in range(life + 1):
                city = rng.random() < 0.5
                scene = "A_MainMap" if city else "Garage"
                game = Game(build, data, scene, CITY if city else {}, rng.randint(1, 10 ** 6))
                try:
                    faults, spending, earning, expected, saved = check_start(game, city, data, price, pickups,
                                                                             expected, saved)
                except (EOFError, BrokenPipeError, json.JSONDecodeError) as error:
                    faults, spending, earning = [f"the game did not start ({error})"], 0, 0
                failures += [f"start after kill {kills}: {fault}" for fault in faults]
                if faults:
                    game.kill()
                    break
                if round == life:
                    spent += spending
                    earned += earning
                    game.process.stdin.close()
                    game.process.wait(timeout=120)
                    break
                if rng.random() < arguments.monkey_share:
                    # Random input also reaches rewards that the save does not count: the sum is taken afresh after.
                    actions, expected = ["monkey 60"], None
                    monkeyed += 1
                else:
                    actions = city_actions(rng, list(pickups)) if city else menu_actions(rng)
                try:
                    game.send(actions)
                except BrokenPipeError:
                    pass  # it died by itself; the next start tells
                time.sleep(rng.uniform(0, arguments.longest))
                midway += game.kill() < len(actions)
                kills += 1

    finish(failures, f"{kills} kills ({midway} before the round's input was done, {monkeyed} in random input)",
           spent, earned, started)


if __name__ == "__main__":
    main()
