#!/usr/bin/env python3
"""Kills the game again and again while a stage of the rewards bar pays, and checks what the next start finds: the
stage's two hints and extra cell are in the wallet once, none lost and none paid twice, and the bar stands on the next
stage with the 15 animals left over. Each run starts from the same farm, in a running window, on a bar at 95 of 100.
Most runs find 20 animals pending, which the game moves onto the bar as it starts; every fifth wins a level of 20
animals instead, which the farm's bar fills with and pays under the stage's chest. In every third run the wallet cannot
be written while the stage pays, and then the bar's section cannot as its record goes; where the wallet holds the payout
and the record is still there after such a run, the player spends what it paid before the next start. Past that many
kills, runs of a level killed well after its win go on until a won level has filled the stage; a run that has none, or
no run while writes failed, fails."""

import json
import random
import shutil
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, block_write, unblock_write

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_steps import options_parser, require_reached  # noqa: E402

LEVEL = 10
# A Friday afternoon, an hour into the week's window.
IN_WINDOW = "2024-10-04T13:00:00Z"
HINTS_BEFORE, CELLS_BEFORE = 3, 5
# Seconds of real time by which a level has been won and its animals counted, and the rounds past that many kills in
# which a run may still get there.
WON = 8
EXTRA_ROUNDS = 4
STAGE = {"ProgressBarTaskType": "AnimalsAmount", "StageTargetAmount": 100, "ChestColor": "red",
         "StageRewards": [{"RewardType": "hint", "RewardAmount": 2}, {"RewardType": "additionalCell", "RewardAmount": 1}]}


def read(data, name):
    file = data / "profiles" / f"{name}.json"
    return json.loads(file.read_bytes()) if file.exists() else {}


def wallet(data):
    held = read(data, "Common").get("Wallet", {})
    return (held.get("hint", {}).get("Value", HINTS_BEFORE), held.get("additionalCell", {}).get("Value", CELLS_BEFORE))


def spend(data, hints, cells):
    """What the wallet holds of the two, as a player who has spent the rest."""
    common = read(data, "Common")
    common.setdefault("Wallet", {}).update({"hint": {"Value": hints}, "additionalCell": {"Value": cells}})
    (data / "profiles" / "Common.json").write_text(json.dumps(common))


def block(data, section):
    """The section's writes fail."""
    block_write(data, f"profiles/temp_{section}.json")


def unblock(data, section):
    unblock_write(data, f"profiles/temp_{section}.json")


def turn_the_failing_write(data, delay):
    """After `delay` seconds of real time the wallet can be written and the bar's section cannot."""
    time.sleep(delay)
    unblock(data, "Common")
    block(data, "RewardsProgressBarProfile")


def save_bar(data, pending):
    bar = read(data, "RewardsProgressBarProfile")
    bar.update({"CurrentStageIndex": 3, "CurrentProgress": 95, "AmountToAdd": pending, "CurrentProgressBarStage": STAGE})
    (data / "profiles" / "RewardsProgressBarProfile.json").write_text(json.dumps(bar))


def win(game):
    """Wins the level on the farm's button and comes back to the farm, whose bar pays under its chest."""
    game("until-farm 60", "tap Play", "until-level 30", "play", "until WinPopup/Continue 20", "wait 3",
         "tap WinPopup/Continue")
    if game.ask("until ColoredChestPopup/Open 30")["ok"]:
        game("tap ColoredChestPopup/Open", "until ContinueButtonPopup/Continue 20", "tap ContinueButtonPopup/Continue")


def visit(game):
    """The farm, with any chest that it shows taken."""
    game.ask("until-farm 60")
    # A save that failed is told first.
    if game.ask("visible ErrorPanel/Close").get("tappable"):
        game.ask("tap ErrorPanel/Close")
    if game.ask("until ContinueButtonPopup/Continue 3")["ok"]:
        game.ask("tap ContinueButtonPopup/Continue")
        game.ask("until-farm 30")
    game.ask("wait 2")


def main():
    options = options_parser(__doc__, kills=500).parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        seed = Path(folder) / "seed"
        first = Driver.headless(options.driver, seed, "--level", LEVEL, "--utc", IN_WINDOW)
        first("until-farm 60", "wait 2", "quit")
        first.end()
        assert read(seed, "RewardsProgressBarProfile").get("IsActive"), "The bar's window does not run"
        paid_at_once = failing_runs = spent_runs = by_level_runs = 0
        kill = 0
        # Past that many kills, rounds of a level killed well after its win go on until a won level has filled the
        # stage.
        while kill < options.kills or not by_level_runs:
            if kill >= options.kills + EXTRA_ROUNDS:
                require_reached({"a stage filled by a won level": by_level_runs})
            late = kill >= options.kills
            data = Path(folder) / f"kill{kill}"
            shutil.copytree(seed, data)
            by_level = late or kill % 5 == 4
            failing = not by_level and kill % 3 == 1
            save_bar(data, 0 if by_level else 20)
            if failing:
                block(data, "Common")
            game = Driver.headless(options.driver, data, "--utc", IN_WINDOW, "--seed", kill)
            if late:
                delay = WON
            elif by_level:
                delay = chance.uniform(1.5, 4.5)
            else:
                delay = chance.uniform(1.0, 4.0) if failing else chance.uniform(0.05, 1.3)
            killer = threading.Timer(delay, game.process.kill)
            killer.start()
            turn = threading.Thread(target=turn_the_failing_write, args=(data, chance.uniform(0.2, delay)))
            if failing:
                turn.start()
            try:
                win(game) if by_level else visit(game)
                killer.cancel()
                game.ask("quit")
            except Gone:
                pass
            game.end()
            if failing:
                turn.join()
                unblock(data, "RewardsProgressBarProfile")
                failing_runs += 1
            now = wallet(data)
            assert now in ((HINTS_BEFORE, CELLS_BEFORE), (HINTS_BEFORE + 2, CELLS_BEFORE + 1)), \
                f"Kill {kill}: {now} hints and cells after the kill"
            paid = now != (HINTS_BEFORE, CELLS_BEFORE)
            paid_at_once += paid
            bar = read(data, "RewardsProgressBarProfile")
            if by_level and not paid and bar.get("CurrentStageIndex") == 3 and not bar.get("AmountToAdd"):
                # Killed before the level was won: the stage is still to pay, as it is for the runs at start.
                save_bar(data, 20)
            elif by_level:
                by_level_runs += 1
            final = (HINTS_BEFORE + 2, CELLS_BEFORE + 1)
            if paid and bar.get("UnsettledGrant"):
                # The balances are those from before the payout again, with the payout's record still there.
                spend(data, HINTS_BEFORE, CELLS_BEFORE)
                final = (HINTS_BEFORE, CELLS_BEFORE)
                spent_runs += 1
            with Driver.headless(options.driver, data, "--utc", IN_WINDOW) as again:
                visit(again)
                errors = again.errors()
                again.ask("quit")
            assert not errors, f"Kill {kill}: {errors}"
            assert wallet(data) == final, \
                f"Kill {kill}: the stage's hints and cells {wallet(data)} in the end, {final} due"
            bar = read(data, "RewardsProgressBarProfile")
            assert (bar.get("CurrentStageIndex"), bar.get("CurrentProgress")) == (4, 15), f"Kill {kill}: {bar}"
            assert not bar.get("UnsettledGrant"), f"Kill {kill}: the payout is still recorded"
            shutil.rmtree(data)
            kill += 1
        require_reached({"a round while writes failed": failing_runs, "a stage filled by a won level": by_level_runs})
        print(f"{kill} kills in a stage of the rewards bar, {paid_at_once} after it had paid, {failing_runs} "
              f"while writes failed, {spent_runs} with the payout spent and its record left; every one paid the "
              "stage's 2 hints and extra cell once")


if __name__ == "__main__":
    main()
