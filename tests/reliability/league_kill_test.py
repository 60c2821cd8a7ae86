#!/usr/bin/env python3
"""Kills the game again and again while a player in the space league wins its levels, and checks what each next start
finds: every won level of the league's track paid its league points once, none lost and none paid twice, and the
farm's stars untouched. A start that cannot reach a level but by a restart, which costs points, is checked from then on
only for points never above what the wins paid."""

import argparse
import json
import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone

LEVEL = 301


def read(data, name):
    file = data / "profiles" / f"{name}.json"
    return json.loads(file.read_bytes()) if file.exists() else {}


def ledger(data):
    """The league's points, the farm's stars and the won levels of the league's track, as the wallet's save has them."""
    common = read(data, "Common")
    wallet = {name: entry["Value"] for name, entry in common.get("Wallet", {}).items()}
    repeat = (common.get("LevelsInfo") or {}).get("repeat", {})
    return wallet.get("spaceLeaguePoints", 0), wallet.get("star", 0), repeat.get("PassedLevels", {}).get("Value", 0)


def reach_level(game):
    """Taps through to a level; true when that took a restart."""
    for _ in range(40):
        if game.ask("until-level 1")["ok"]:
            return False
        for button in ("LocationTasksPopup/Close", "Play", "ErrorPanel/Close"):
            game.ask(f"tap {button}")
    game.ask("tap Restart")
    if game.ask("until-level 5")["ok"]:
        return True
    raise AssertionError(f"No level can be reached: {game.ask('errors')}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        first = Driver.headless(options.driver, data, "--level", str(LEVEL))
        first("until-farm 60", "quit")
        first.end()
        (data / "profiles" / "SpaceLeagueProgress.json").write_text(
            json.dumps({"Version": "5.0.0", "IsSpaceModeOn": {"Value": True}}))
        points_per_win = None
        _, stars, won = ledger(data)
        restarted = False
        for kill in range(options.kills + 1):
            game = Driver.headless(options.driver, data, "--seed", str(kill))
            restarted |= reach_level(game)
            points, now_stars, now_won = ledger(data)
            assert not game.ask("errors")["errors"], game.ask("errors")
            assert now_stars == stars, f"The farm's stars went from {stars} to {now_stars}"
            assert now_won >= won, f"Won levels fell from {won} to {now_won}"
            won = now_won
            if points_per_win is None:
                points_per_win = read_points_per_win(game)
            paid = points_per_win * won
            assert points <= paid, f"{points} points for {won} wins of {points_per_win}"
            assert restarted or points == paid, f"{points} points for {won} wins of {points_per_win}, none restarted"
            if kill == options.kills:
                game.ask("quit")
                game.end()
                break
            killer = threading.Timer(chance.uniform(0.5, 12), game.process.kill)
            killer.start()
            try:
                # One level a start: the kill comes inside it, inside its win's payment, or not at all.
                restarted |= reach_level(game)
                game.ask("play")
                game.ask("wait 1")
                killer.cancel()
                game.ask("quit")
                game.end()
            except Gone:
                game.end()
        print(f"{options.kills} kills; {won} league levels won and {points} points, none lost or paid twice"
              + (", after a restart" if restarted else ""))


def read_points_per_win(game):
    return game.asset("Configs/SpaceLeagueConfig.json").get("IncreasePointsCount", 1)


if __name__ == "__main__":
    main()
