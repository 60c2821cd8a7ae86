#!/usr/bin/env python3
"""Kills the game again and again while the farm buys tasks and pays the areas' chests, each of which also pays two
cards of the set that goes with its area. Each next start must find the stars accounted for, as the farm's own kill
test checks, and two cards for every finished area: none lost with a kill, none drawn twice."""

import argparse
import json
import random
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import collections_kill_test as collections  # noqa: E402
import farm_kill_test as farm  # noqa: E402
from driver import Driver, read_asset  # noqa: E402

CARDS = 2


def configure(program, data):
    """The collections of the other test, closed to the intro, and a row of cards in every chest."""
    collections.configure(program, data)
    folder = next((data / "Configs").iterdir())
    config = json.loads((folder / "CollectionsConfig.json").read_text())
    config["ShowCollectionsLevel"] = 100000
    (folder / "CollectionsConfig.json").write_text(json.dumps(config))
    meta = json.loads((folder / "MetaConfig.json").read_text())
    meta["LocationCompleteGenerators"] = {"area": {"NewPlayersData": {"CommonCount": CARDS},
                                                   "OldPlayersData": {"CommonCount": CARDS}}}
    (folder / "MetaConfig.json").write_text(json.dumps(meta))
    rewards = read_asset(program, "Configs/LocationsRewardsConfig.json")
    for item in rewards["Data"]["Items"]:
        item["RewardChest"]["Rewards"].append({"BonusType": "CollectionCards", "Amount": 1, "CollectionsGenerator": {
            "GeneratorId": "collection_generator_area", "Amount": 1}})
    (folder / "LocationsRewardsConfig.json").write_text(json.dumps(rewards))


def check_cards(data):
    """The k-th finished area paid two cards of the k-th set."""
    finished = len(farm.bought(data)[0])
    for index, set_id in enumerate(collections.SETS):
        expected = CARDS if index < finished else 0
        assert collections.owned(data, set_id) == expected, (set_id, collections.owned(data, set_id), finished)
    assert collections.balance(data, "collection_duplicate") == 0, "a chest's cards were drawn twice"
    return finished


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)
    ledger = farm.Ledger(options.driver)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        configure(options.driver, data)
        first = Driver.headless(options.driver, data, "--level", str(farm.LEVEL))
        first.ask("until Play 60")
        first.ask("quit")
        first.end()
        earned = farm.wallet(data).get("star", 0) + ledger.spent(*farm.bought(data))
        spent, chests = 0, 0
        for kill in range(options.kills + 1):
            game = Driver.headless(options.driver, data, "--seed", str(kill))
            try:
                spent = farm.check_start(game, data, ledger, earned, spent)
            except AssertionError:
                print("On the screen:", json.dumps(game.ask("ui"))[:3000], "errors:", game.ask("errors"))
                raise
            chests = max(chests, check_cards(data))
            if kill == options.kills:
                game.ask("quit")
                game.end()
                break
            threading.Timer(chance.uniform(0.02, 0.6), game.process.kill).start()
            farm.buy_until_killed(game)
        print(f"{options.kills} kills; {spent} of {earned} stars spent, {chests} chests paid with {CARDS} cards each, "
              f"none lost or drawn twice")


if __name__ == "__main__":
    main()
