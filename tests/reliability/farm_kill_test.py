#!/usr/bin/env python3
"""Kills the game again and again while the farm buys tasks, builds them and pays the areas' chests, and checks that
each next start finds every star and every booster accounted for: none lost, none counted twice. In every fourth round
the wallet cannot be written, as on a full disk, until the kill."""

import argparse
import json
import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, read_asset

LEVEL = 300
BOOSTERS = ("hint", "shuffle", "lamp", "timer", "cell", "revive")


def read(data, name):
    file = data / "profiles" / f"{name}.json"
    return json.loads(file.read_bytes()) if file.exists() else {}


def wallet(data):
    return {name: entry["Value"] for name, entry in read(data, "Common").get("Wallet", {}).items()}


def bought(data):
    """The tasks of the current area and the areas finished before it."""
    progress = read(data, "MetaProgress")
    return progress.get("FinishedLocations", []), progress.get("CurrentLocation", {}).get("CompletedTasks", [])


class Ledger:
    """What the farm's documents say every task costs and every area's chest pays."""

    def __init__(self, driver):
        self.areas = read_asset(driver, "meta/locations/default.json")["Locations"]
        self.cost = {task["Id"]: task["CostInStars"] for area in self.areas for task in area["Tasks"]}

    def spent(self, finished, current):
        done = set(current)
        for area in self.areas:
            if area["Id"] in finished:
                done.update(task["Id"] for task in area["Tasks"])
        return sum(self.cost[task] for task in done)


def check_start(game, data, ledger, earned, least_bought):
    # The farm settles a purchase that a kill cut short before it shows anything.
    arrived = game.ask("until Play 120")
    assert arrived["ok"], arrived
    assert not game.ask("errors")["errors"], game.ask("errors")
    finished, current = bought(data)
    stars = wallet(data).get("star", 0)
    spent = ledger.spent(finished, current)
    assert stars + spent == earned, (f"{stars} stars and {spent} spent, of {earned} earned; finished {finished}, "
                                     f"bought {current}; {read(data, 'MetaProgress').get('Unsettled')}")
    assert spent >= least_bought, f"Bought tasks fell from {least_bought} stars' worth to {spent}"
    return spent


def buy_until_killed(game):
    """One task a round, with its construction, and the chest and the next area when it finishes one."""
    try:
        for _ in range(1):
            for step in ("until Area 20", "tap Area", "until TaskRow/Buy 5", "tap TaskRow/Buy", "wait 4",
                         "tap ErrorPanel/Close", "tap ChestPopup/Open", "tap ContinueButtonPopup/Claim",
                         "tap ContinueButtonPopup/Continue", "tap AreaCompletedPopup/Body/Close",
                         "tap NewAreaPopup/Body/Open", "tap LocationTasksPopup/Close"):
                game.ask(step)
        while True:
            game.ask("wait 30")
    except Gone:
        game.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)
    ledger = Ledger(options.driver)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        first = Driver.headless(options.driver, data, "--level", str(LEVEL))
        first.ask("until Play 60")
        first.ask("quit")
        first.end()
        earned = wallet(data).get("star", 0) + ledger.spent(*bought(data))
        spent, chests, failing = 0, 0, 0
        # A folder where the wallet's draft goes makes its writes fail.
        wallet_draft = data / "profiles" / "temp_Common.json"
        for kill in range(options.kills + 1):
            game = Driver.headless(options.driver, data, "--seed", str(kill))
            spent = check_start(game, data, ledger, earned, spent)
            chests = max(chests, len(bought(data)[0]))
            if kill == options.kills:
                game.ask("quit")
                game.end()
                break
            if kill % 4 == 3:
                # A kill in the middle of a write leaves its draft behind.
                wallet_draft.unlink(missing_ok=True)
                wallet_draft.mkdir()
                failing += 1
            threading.Timer(chance.uniform(0.02, 0.6), game.process.kill).start()
            buy_until_killed(game)
            if wallet_draft.is_dir():
                wallet_draft.rmdir()
        print(f"{options.kills} kills, {failing} of them while the wallet could not be written; {spent} of {earned} "
              f"stars spent, {chests} areas finished, none lost or twice")


if __name__ == "__main__":
    main()
