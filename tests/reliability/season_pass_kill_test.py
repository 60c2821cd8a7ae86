#!/usr/bin/env python3
"""Kills the game again and again while a season that has ended pays what the player left in it, and checks what the
next start finds: the rewards left are in the wallet once, none lost and none paid twice, and the season is finished.
Each kill starts from the same farm of a player who reached the season's first stage and claimed nothing."""

import argparse
import json
import random
import shutil
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone

LEVEL = 24
# The eve of the spring season, and the next morning, when it interrupts the winter one: less than a day away, so that
# no gift for coming back pays boosters of its own.
IN_SEASON = "2027-02-14T20:00:00Z"
AFTER_SEASON = "2027-02-15T08:00:00Z"
PASS = "zovavod_pass_winter"
HINTS_BEFORE = 3
# The first stage's hint on the free track and three on the paid one.
HINTS_LEFT = 4


def read(data, name):
    file = data / "profiles" / f"{name}.json"
    return json.loads(file.read_bytes()) if file.exists() else {}


def hints(data):
    return read(data, "Common").get("Wallet", {}).get("hint", {}).get("Value", HINTS_BEFORE)


def finished(data):
    return read(data, "BattlePass").get("PassEntries", {}).get(PASS, {}).get("IsFinished", False)


def visit(game):
    """The farm after the season, with its claim taken."""
    game.ask("until-farm 60")
    if game.ask("until ContinueButtonPopup/Continue 3")["ok"]:
        game.ask("tap ContinueButtonPopup/Continue")
        game.ask("until-farm 30")
    game.ask("wait 2")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        seed = Path(folder) / "seed"
        first = Driver.headless(options.driver, seed, "--level", LEVEL, "--utc", IN_SEASON)
        first("until-farm 60", "wait 2", "quit")
        first.end()
        assert read(seed, "BattlePass").get("PassEntries", {}).get(PASS), "The season's pass was not made"
        paid_at_once = 0
        for kill in range(options.kills):
            data = Path(folder) / f"kill{kill}"
            shutil.copytree(seed, data)
            game = Driver.headless(options.driver, data, "--utc", AFTER_SEASON, "--seed", kill)
            killer = threading.Timer(chance.uniform(1, 20), game.process.kill)
            killer.start()
            try:
                visit(game)
                killer.cancel()
                game.ask("quit")
            except Gone:
                pass
            game.end()
            now = hints(data)
            assert now in (HINTS_BEFORE, HINTS_BEFORE + HINTS_LEFT), f"Kill {kill}: {now} hints after the kill"
            paid_at_once += now == HINTS_BEFORE + HINTS_LEFT
            with Driver.headless(options.driver, data, "--utc", AFTER_SEASON) as again:
                visit(again)
                errors = again.ask("errors")["errors"]
                again.ask("quit")
            assert not errors, f"Kill {kill}: {errors}"
            assert hints(data) == HINTS_BEFORE + HINTS_LEFT, f"Kill {kill}: {hints(data)} hints in the end"
            assert finished(data), f"Kill {kill}: the season is not finished"
            assert not read(data, "ZovavodPassWrapUp").get("Passes"), f"Kill {kill}: the wrap-up is still recorded"
            shutil.rmtree(data)
        print(f"{options.kills} kills in the season's wrap-up, {paid_at_once} after it had paid; every one paid "
              f"{HINTS_LEFT} hints once")


if __name__ == "__main__":
    main()
