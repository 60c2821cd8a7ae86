#!/usr/bin/env python3
"""Kills the game again and again while event modes are bought on the areas page: inside the store's purchase, while
its payout reaches the wallet, and while the modes tab unlocks the bought mode, half of the times at the first write
of a save or of the store's ledger. Each next start, which opens the modes tab, must find every order that the store
charged paid once and none lost, no mode bought twice, every mode that the wallet holds unlocked and none unlocked
that it does not hold, and the current mode empty or one that the progress knows. In every fourth round the saved
event progress cannot be written, as on a full disk, until the kill. When both modes are held the player starts
afresh."""

import argparse
import json
import random
import re
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, read_asset

sys.path.insert(0, str(Path(__file__).resolve().parent))
from offer_kill_test import Killer

ROOT = Path(__file__).resolve().parents[2]
LEVEL = 30
MODES = ["wildwest", "christmas"]


def read(data, name):
    file = data / name
    return json.loads(file.read_bytes()) if file.exists() else {}


def charged(data):
    """The store's orders, each with its product, and those not yet paid."""
    ledger = read(data, "store/ledger.json")
    return {entry["order"]: entry["product"] for entry in ledger.get("charged", [])}, ledger.get("unfinished", [])


def held(data):
    """The modes that the wallet holds for good."""
    owned = read(data, "profiles/Common.json").get("NonConsumables", {})
    return {mode for mode in MODES if owned.get(mode, {}).get("Value")}


def plan(program, data):
    """The shipped campaigns with one spot a mode that sells it for good, which a link asks; the store prices them."""
    document = read_asset(program, "streaming/Tovrik/campaigns.json")
    for mode in MODES:
        document["campaigns"].insert(0, {
            "name": f"kill_{mode}", "type": "InApp", "spots": [f"kill_{mode}"], "screen": {"type": "NoUI"},
            "products": [{"id": f"mode_{mode}", "type": "NonConsumable",
                          "payout": {"items": [{"bonus": mode, "count": 1}]}}]})
    file = data.parent / f"{data.name}-campaigns.json"
    file.write_text(json.dumps(document))
    return file


def configure(program, data):
    """The modes' restore level above the player's, so that an unlock records the mode without loading its content.
    The configuration of a Development build is read from the data folder."""
    version = re.search(r"project\(Zovavod VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text()).group(1)
    folder = data / "Configs" / version
    folder.mkdir(parents=True, exist_ok=True)
    config = read_asset(program, "Configs/TimeLimitedEventsConfig.json")
    config["UnlockRestoredLevel"] = LEVEL + 10
    (folder / "TimeLimitedEventsConfig.json").write_text(json.dumps(config))


def open_modes(game):
    """The areas page from the bottom menu, on its modes; a claim that a start shows is taken first, and the warning
    that the progress cannot be saved is closed."""
    for _ in range(5):
        game.ask("until-farm 60")
        for button in ("ErrorPanel/Body/Close", "ContinueButtonPopup/Continue", "ContinueButtonPopup/Claim"):
            if game.ask(f"visible {button}").get("tappable"):
                game.ask(f"tap {button}")
        game.ask("tap AreasItem")
        if game.ask("until AreasPage/Tabs/ModesTab 3")["ok"]:
            break
    else:
        raise AssertionError(f"The areas page did not open: {json.dumps(game.ask('ui'))[:3000]}")
    if not game.ask("visible AreasPage/Modes/Page/List").get("visible"):
        game.ask("tap AreasPage/Tabs/ModesTab")
    game.ask("wait 1")


def buy_until_killed(game, data, campaigns, mode, delay, aims):
    try:
        open_modes(game)
        game(f"campaigns {campaigns}", "store confirm")
        killer = Killer(game, data, delay, aims)
        killer.start()
        game.ask(f"link zovavod://open_spot_kill_{mode}")
        game.ask("wait 4")
        if not killer.is_alive():
            game.process.kill()
        while True:
            game.ask("wait 30")
    except Gone:
        game.end()


def settle(program, data, seed):
    """A start that pays what a kill cut short and opens the modes tab, which unlocks what the wallet holds."""
    game = Driver.headless(program, data, "--seed", str(seed), "--level", str(LEVEL))
    open_modes(game)
    game.ask("wait 2")
    game.save()
    errors = game.ask("errors")["errors"]
    game.ask("quit")
    game.end()
    assert not errors, errors


class Books:
    def __init__(self):
        self.known, self.bought = set(), {mode: 0 for mode in MODES}

    def check(self, round, data):
        orders, unfinished = charged(data)
        common = read(data, "profiles/Common.json")
        assert not unfinished, f"Round {round}: orders charged and not closed: {unfinished}"
        delivered = set(common.get("DeliveredStoreOrders", []))
        assert set(orders) <= delivered, f"Round {round}: orders charged and lost: {set(orders) - delivered}"
        for order in set(orders) - self.known:
            self.bought[orders[order].removeprefix("mode_")] += 1
        self.known |= set(orders)
        products = list(orders.values())
        for mode in MODES:
            assert products.count(f"mode_{mode}") <= 1, f"Round {round}: {mode} charged twice"
        holds = held(data)
        assert {orders[order].removeprefix("mode_") for order in orders} <= holds, \
            f"Round {round}: {sorted(orders.values())} charged, the wallet holds {sorted(holds)}"
        progress = read(data, "profiles/TimeLimitedEventsProgress.json")
        records = progress.get("Progressions", {})
        unlocked = {mode for mode, record in records.items() if record.get("IsPurchased")}
        assert unlocked == holds, f"Round {round}: {sorted(unlocked)} unlocked, the wallet holds {sorted(holds)}"
        current = (progress.get("CurrentEvent") or {}).get("Value", "")
        assert current == "" or current in records, f"Round {round}: the current mode {current!r} has no record"
        return holds


def fresh_player(program, data):
    for folder in ("profiles", "store", "tovrik", "journal"):
        for entry in sorted((data / folder).glob("**/*"), reverse=True) if (data / folder).exists() else []:
            entry.unlink() if entry.is_file() else entry.rmdir()
    configure(program, data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="where to copy the data folder of a failed round, and beside it, with \"-before\", "
                                       "the folder as that round found it")
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder) / "data"
        data.mkdir()
        campaigns = plan(options.driver, data)
        fresh_player(options.driver, data)
        books, players, failing, unlocked = Books(), 1, 0, 0
        for kill in range(options.kills):
            holds = held(data)
            if holds == set(MODES):
                fresh_player(options.driver, data)
                books, players = Books(), players + 1
                holds = set()
            mode = next(mode for mode in MODES if mode not in holds)
            aims = kill % 2 == 1
            blocked = data / "profiles" / "temp_TimeLimitedEventsProgress.json"
            if kill % 4 == 3 and (data / "profiles").exists():
                blocked.unlink(missing_ok=True)
                blocked.mkdir()
                failing += 1
            if options.keep:
                shutil.rmtree(f"{options.keep}-before", ignore_errors=True)
                shutil.copytree(data, f"{options.keep}-before")
            game = Driver.headless(options.driver, data, "--seed", str(options.seed * 100000 + kill), "--level",
                                   str(LEVEL))
            try:
                buy_until_killed(game, data, campaigns, mode,
                                 chance.uniform(0, 0.1) if aims else chance.uniform(0, 1.5), aims)
                if blocked.is_dir():
                    blocked.rmdir()
                settle(options.driver, data, kill)
                unlocked += len(books.check(kill, data) - holds)
            except (AssertionError, RuntimeError):
                print(f"Round {kill}")
                if game.process.poll() is None:
                    game.process.kill()
                print("Left by the kill:", json.dumps(read(data, "profiles/TimeLimitedEventsProgress.json"))[:2000])
                if options.keep:
                    shutil.copytree(data, options.keep, dirs_exist_ok=True)
                raise
        print(f"{options.kills} kills, {failing} while the event progress could not be written; {players} players, "
              f"{sum(books.bought.values())} modes of the last one charged and {unlocked} unlocked over all; every "
              f"order paid once and unlocked, none lost, none bought twice")


if __name__ == "__main__":
    main()
