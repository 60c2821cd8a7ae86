#!/usr/bin/env python3
"""Kills the game again and again while the farm buys tasks, builds them and pays the areas' chests, and checks that
each next start finds every star, every booster and every card accounted for: the stars either in the wallet or in the
tasks bought, and each finished area's chest paid once, its boosters and its cards, none lost, none counted twice. In
every fourth round the wallet cannot be written, as on a full disk, until the kill."""

import json
import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, read_asset

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_steps import first_start, options_parser, require_reached, wait_until_gone
from season_pass_kill_test import cards_held as cards

LEVEL = 300
# The items of the chests' rows, as the wallet names them.
GENERATOR = "collection_generator_"
BOOSTERS = {"Hint": "hint", "Shuffle": "shuffle", "Revive": "revive", "AdditionalCell": "additionalCell",
            "NightLamp": "lamp", "TimerClock": "timer"}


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
    """What the farm's documents say every task costs and every area's chest pays: its boosters, and the runs of the
    cards' generator that draw its cards."""

    def __init__(self, driver):
        self.areas = read_asset(driver, "meta/locations/default.json")["Locations"]
        self.cost = {task["Id"]: task["CostInStars"] for area in self.areas for task in area["Tasks"]}
        chests = read_asset(driver, "Configs/LocationsRewardsConfig.json")["Data"]["Items"]
        self.boosters = {item["LocationId"]: {BOOSTERS[row["BonusType"]]: row["Amount"]
                                              for row in item["RewardChest"]["Rewards"] if row["BonusType"] in BOOSTERS}
                         for item in chests}
        self.runs = {item["LocationId"]: [(row["CollectionsGenerator"]["GeneratorId"].removeprefix(GENERATOR),
                                           row["CollectionsGenerator"]["Amount"])
                                          for row in item["RewardChest"]["Rewards"]
                                          if row["BonusType"] == "CollectionCards"]
                     for item in chests}
        self.generators = read_asset(driver, "Configs/MetaConfig.json")["LocationCompleteGenerators"]
        config = read_asset(driver, "Configs/CollectionsConfig.json")
        # One token a duplicate where the document names no worth.
        self.tokens_a_duplicate = next(
            (entry["count"] for entry in config.get("Duplicates", []) if entry["quality"] == "Common"), 1)

    def chests(self, finished, data):
        """The boosters and the cards that the chests of the areas pay."""
        boosters = dict.fromkeys(BOOSTERS.values(), 0)
        for area in finished:
            for booster, amount in self.boosters.get(area, {}).items():
                boosters[booster] += amount
        status = read(data, "CollectionsProgress").get("UserIntroFlowStatus", 1)
        players = {1: "NewPlayersData", 2: "OldPlayersData"}.get(status, "")
        drawn = 0
        for area in finished:
            for generator, runs in self.runs.get(area, []):
                counts = self.generators.get(generator, {}).get(players, {})
                drawn += runs * int(counts.get("CommonCount", 0) + counts.get("LegendaryCount", 0))
        return boosters, drawn

    def spent(self, finished, current):
        done = set(current)
        for area in self.areas:
            if area["Id"] in finished:
                done.update(task["Id"] for task in area["Tasks"])
        return sum(self.cost[task] for task in done)


def check_start(game, data, ledger, earned, first, least_bought):
    """`first` holds what the farm had at the first start: its finished areas, its boosters and its cards."""
    # The farm settles a purchase that a kill cut short before it shows anything.
    arrived = game.ask("until Play 120")
    assert arrived["ok"], arrived
    assert not game.errors(), game.ask("errors")
    finished, current = bought(data)
    stars = wallet(data).get("star", 0)
    spent = ledger.spent(finished, current)
    assert stars + spent == earned, (f"{stars} stars and {spent} spent, of {earned} earned; finished {finished}, "
                                     f"bought {current}; {read(data, 'MetaProgress').get('Unsettled')}")
    assert spent >= least_bought, f"Bought tasks fell from {least_bought} stars' worth to {spent}"
    areas, boosters_before, cards_before = first
    new = [area for area in finished if area not in areas]
    boosters, drawn = ledger.chests(new, data)
    held = wallet(data)
    for booster, paid in boosters.items():
        got = held.get(booster, boosters_before[booster]) - boosters_before[booster]
        assert got == paid, f"{got} {booster} in the wallet from the chests of {new}, which pay {paid}"
    got = cards(data, ledger.tokens_a_duplicate) - cards_before
    assert got == drawn, f"{got} cards in the wallet from the chests of {new}, which draw {drawn}"
    return spent, drawn


def buy_until_killed(game):
    """One task a round, with its construction, and the chest and the next area when it finishes one."""
    try:
        for _ in range(1):
            for step in ("until Area 20", "tap Area", "until TaskRow/Buy 5", "tap TaskRow/Buy", "wait 4",
                         "tap ErrorPanel/Close", "tap ChestPopup/Open", "tap ContinueButtonPopup/Claim",
                         "tap ContinueButtonPopup/Continue", "tap AreaCompletedPopup/Body/Close",
                         "tap NewAreaPopup/Body/Open", "tap LocationTasksPopup/Close"):
                game.ask(step)
        wait_until_gone(game)
    except Gone:
        game.end()


def main():
    options = options_parser(__doc__, kills=500).parse_args()
    chance = random.Random(options.seed)
    ledger = Ledger(options.driver)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        first_start(options.driver, data, "--level", str(LEVEL), until="until Play 60")
        # The player stands in the first area whose chest draws cards, with the areas before it finished and all but
        # its last task bought, so that the first purchase finishes it and pays its chest, cards and all.
        progress = read(data, "MetaProgress")
        index = next(index for index, area in enumerate(ledger.areas) if ledger.runs.get(area["Id"]))
        area = ledger.areas[index]
        finished = progress.get("FinishedLocations", [])
        progress["FinishedLocations"] = finished + [before["Id"] for before in ledger.areas[:index]
                                                    if before["Id"] not in finished]
        progress["CurrentLocation"].update(Id=area["Id"], CompletedTasks=[task["Id"] for task in area["Tasks"][:-1]],
                                           State="InProgress")
        (data / "profiles" / "MetaProgress.json").write_text(json.dumps(progress))
        earned = wallet(data).get("star", 0) + ledger.spent(*bought(data))
        defaults = {entry["Name"]: entry.get("Default", 0)
                    for entry in read_asset(options.driver, "Configs/Common.json")["Currencies"]}
        first = (bought(data)[0], {booster: wallet(data).get(booster, defaults.get(booster, 0))
                                   for booster in BOOSTERS.values()}, cards(data, ledger.tokens_a_duplicate))
        spent, chests, failing, cards_due = 0, 0, 0, 0
        # A folder where the wallet's draft goes makes its writes fail.
        wallet_draft = data / "profiles" / "temp_Common.json"
        for kill in range(options.kills + 1):
            game = Driver.headless(options.driver, data, "--seed", str(kill))
            spent, drawn = check_start(game, data, ledger, earned, first, spent)
            cards_due = max(cards_due, drawn)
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
        require_reached({"a finished area's chest": chests - len(first[0]), "a chest's cards": cards_due,
                         "a round whose wallet could not be written": failing})
        print(f"{options.kills} kills, {failing} of them while the wallet could not be written; {spent} of {earned} "
              f"stars spent, {chests - len(first[0])} areas finished, their chests' boosters and {cards_due} cards paid once, "
              "none lost")


if __name__ == "__main__":
    main()
