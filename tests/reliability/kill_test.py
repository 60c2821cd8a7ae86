#!/usr/bin/env python3
"""Kills the game again and again, mostly in the middle of a save, and checks what each next start finds: every section
readable, no won level lost, and each win's star paid once. A run that passes no level, or kills inside no write,
fails."""

import json
import random
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, passed_levels

sys.path.insert(0, str(Path(__file__).resolve().parent))
import farm_kill_test as farm  # noqa: E402
import kill_steps  # noqa: E402


class Killer(kill_steps.Killer):
    """Kills after a delay, noting the levels passed by then; if it aims, not before a file is being written."""

    def __init__(self, game, data, delay, aims):
        super().__init__(game, data, delay, aims, deadline=5)
        self.passed = 0

    def woke(self):
        self.passed = passed_levels(self.data)


def drafts(data):
    return set(kill_steps.drafts(data))


def check_start(game, data, ledger, least_passed):
    for file in set((data / "profiles").glob("*.json")) - drafts(data):
        json.loads(file.read_bytes())
    game.reach_level()
    game.save()
    assert not game.errors(), game.ask("errors")
    assert not list((data / "profiles").glob("*.unreadable*")), "A section could not be read"
    passed = passed_levels(data)
    assert passed >= least_passed, f"Passed levels fell from {least_passed} to {passed}"
    # Each win pays a star, which is in the wallet or in a task that the farm's tutorial bought with it.
    stars, spent = farm.wallet(data).get("star", 0), ledger.spent(*farm.bought(data))
    assert stars + spent == passed, f"{stars} stars and {spent} spent on tasks for {passed} levels won"


def play_until_killed(game):
    try:
        while True:
            # Losing focus pauses the level, so each round first taps back into it.
            game.reach_level()
            game.ask("play 2")
            game.save()
    except Gone:
        game.end()


def main():
    options = kill_steps.options_parser(__doc__, kills=500).parse_args()
    chance = random.Random(options.seed)
    ledger = farm.Ledger(options.driver)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data, passed, torn = Path(folder), 0, 0
        for kill in range(options.kills + 1):
            game = Driver.headless(options.driver, data, "--seed", str(kill))
            # Every fifth is killed while it starts up, and so is checked only by the start after it.
            if kill % 5 != 0 or kill == options.kills:
                check_start(game, data, ledger, passed)
            if kill == options.kills:
                game.end()
                break
            stale = drafts(data)
            killer = Killer(game, data, chance.uniform(0, 0.25), aims=kill % 5 > 1)
            killer.start()
            play_until_killed(game)
            passed = max(passed, killer.passed)
            torn += bool(drafts(data) - stale)
        kill_steps.require_reached({"a level passed": passed, "a kill inside a write": torn})
        print(f"{options.kills} kills, {torn} of them inside a write; {passed} levels passed, and none lost")


if __name__ == "__main__":
    main()
