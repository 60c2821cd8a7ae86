#!/usr/bin/env python3
"""Kills the game again and again while the player buys in the shop and takes a store product of the winter trail, an
endless chain, half of the times in the middle of a write of the store's ledger or of a save, and checks at each next
start that every order the store charged was paid exactly once and none lost, and that the chain moved on with each
order and paid the stage of its bar that the order filled, whether it was paid before the kill or at the next start. A ledger of the store's own, with an order that a
quit cut short, one already paid and a damaged one, comes first. Past that many kills, rounds killed once their order
has been paid go on until the shop and the chain have each charged one; a run that charges neither of one fails."""

import json
import random
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_steps import (  # noqa: E402
    Killer, options_parser, read, require_reached, save_and_quit, wait_until_killed)

LEVEL = 24
# A January day, inside the shop's and the winter trail's dates, at every start: no time passes away from the game, so
# no welcome-back offer comes between.
UTC = "2027-01-15T12:00:00Z"
# The shop's first row: 5 hints. The chain's second product: a shuffle and a lamp.
HINT_PACK = ("hint_pack", "hint", 5)
WINTER_PACK = ("winter_pack", "lamp", 1)
# The chain's second product also brings 20 points, which take its bar from the gift's 10 through its second stage:
# the pack's shuffle and the stage's 2.
STAGE_SHUFFLES = 1 + 2
STAGE_PROGRESS = 30
CHAIN = "winter_trail_2026"
# What a new player owns before the wallet has saved an item.
STARTING = {"hint": 3, "shuffle": 3, "lamp": 3, "timer": 3, "revive": 5}
# Seconds of real time after the tap by which an order has been charged and paid.
PAID = 3
# The rounds past that many kills in which a run may still reach an order that it missed.
EXTRA_ROUNDS = 6


def owned(section, item):
    return section.get("Wallet", {}).get(item, {}).get("Value", STARTING[item])


def charged(data):
    """The orders of the store's ledger, each with its product, and those not yet paid."""
    ledger = read(data, "store/ledger.json")
    return {entry["order"]: entry["product"] for entry in ledger.get("charged", [])}, ledger.get("unfinished", [])


def rewind_the_chain(data):
    """Between chain rounds: the chain stands at its first store product again, and its offer is not over."""
    file = data / "profiles" / "Common.json"
    section = json.loads(file.read_bytes())
    bundles = section.get("BundleInfo") or {}
    record = bundles.get(CHAIN)
    if record:
        record["CurrentStep"] = 1
        record["Progress"] = {"Value": 10}
        record["ConsumablesCounter"] = {}
        # Without its count of paid stages, the record has paid those that its progress fills: the gift's.
        record.pop("PaidStages", None)
        file.write_text(json.dumps(section))
    plugin = data / "tovrik" / "plugin.json"
    if plugin.exists():
        state = json.loads(plugin.read_bytes())
        if CHAIN.removesuffix("_2026") in state.get("completedOffers", []):
            state["completedOffers"].remove(CHAIN.removesuffix("_2026"))
            plugin.write_text(json.dumps(state))


def settle(driver, data, seed):
    """Starts, which delivers what a kill cut short, and quits."""
    game = Driver.headless(driver, data, "--utc", UTC, "--seed", str(seed))
    game.ask("until-farm 60")
    save_and_quit(game)


def tap_row(game, price):
    """The shop's row of that price."""
    for node in game.ask("ui")["nodes"]:
        if "StorePanel" in node["path"] and node["path"].endswith("/Buy/Price") and node["text"] == price:
            x, y, width, height = node["rect"]
            return game.ask(f"tap {x + width // 2} {y + height // 2}")["ok"]
    return False


def buy_until_killed(game, data, chain, delay, aims):
    """Buys and is killed `delay` seconds of real time after the tap, which the purchase and its claim take about that
    long, or at the first write from then on."""
    try:
        game.ask("until-farm 60")
        game.ask("store confirm")
        killer = Killer(game, data, delay, aims)
        if chain:
            game.ask("link zovavod://open_spot_mainLto4")
            if game.ask("until EndlessChain/Place1/Items/Buy 5")["ok"]:
                game.ask("wait 1")
                killer.start()
                game.ask("tap EndlessChain/Place1/Items/Buy")
        else:
            game.ask("tap LtoLeft/mainLto2")
            if game.ask("until StorePanel/Body/List 5")["ok"]:
                game.ask("wait 1")
                killer.start()
                tap_row(game, "€0.99")
        game.ask("wait 3")
        wait_until_killed(game, killer)
    except Gone:
        game.end()


def check_a_cut_short_ledger(driver, data):
    """An order charged and never paid is paid at the next start, one already paid is not paid again, and an entry
    that does not read costs only itself."""
    before = owned(read(data, "profiles/Common.json"), "hint")
    section = read(data, "profiles/Common.json")
    section["DeliveredStoreOrders"] = ["zovavod-test-901"]
    (data / "profiles" / "Common.json").write_text(json.dumps(section))
    order = {"product": "hint_pack", "type": 0, "payout": [["hint", 5]], "price": 0.99, "currency": "EUR",
             "priceText": "0.99 EUR"}
    (data / "store").mkdir(exist_ok=True)
    (data / "store" / "ledger.json").write_text(json.dumps({
        "next": 903, "charged": [{"order": "zovavod-test-901", "product": "hint_pack"},
                                 {"order": "zovavod-test-902", "product": "hint_pack"}],
        "unfinished": [{**order, "order": "zovavod-test-901"}, {**order, "order": "zovavod-test-902"},
                       {"order": "zovavod-test-903", "type": "much"}]}))
    for seed in (1, 2):
        settle(driver, data, seed)
        hints = owned(read(data, "profiles/Common.json"), "hint")
        assert hints == before + 5, f"A cut-short order paid {hints - before} hints after {seed} starts"
        assert charged(data)[1] == [], "The store still holds orders that were paid"


class Books:
    """What the player owns of the products' items and the orders seen so far, to check each round against."""

    def __init__(self, data, keep=None):
        self.data, self.keep = data, keep
        self.counted = {HINT_PACK[0]: 0, WINTER_PACK[0]: 0}
        section = read(data, "profiles/Common.json")
        self.items = {item: owned(section, item) for item in (HINT_PACK[1], WINTER_PACK[1], "shuffle")}
        self.known = set(charged(data)[0])

    def chain_step(self):
        return ((read(self.data, "profiles/Common.json").get("BundleInfo") or {}).get(CHAIN) or {}).get("CurrentStep")

    def check(self, round, chain, step):
        """After a settling start: every order charged was paid once, none lost, and the chain counted its own."""
        orders, unfinished = charged(self.data)
        section = read(self.data, "profiles/Common.json")
        assert not unfinished, f"Round {round}: orders charged and not paid: {unfinished}"
        delivered = set(section.get("DeliveredStoreOrders", []))
        assert set(orders) <= delivered, f"Round {round}: orders charged and lost: {set(orders) - delivered}"
        new = [order for order in orders if order not in self.known]
        assert len(new) <= 1, f"Round {round}: {len(new)} orders from one tap"
        for product, item, amount in (HINT_PACK, WINTER_PACK):
            bought = sum(orders[order] == product for order in new)
            now = owned(section, item)
            if now - self.items[item] != amount * bought and self.keep:
                shutil.copytree(self.data, self.keep, dirs_exist_ok=True)
            assert now - self.items[item] == amount * bought, \
                f"Round {round}: {bought} {product} bought, {now - self.items[item]} {item} paid"
            self.items[item] = now
            self.counted[product] += bought
        # An order that a kill cut short moves the chain on and pays its stage as well, when the next start pays it.
        packs = sum(orders[order] == WINTER_PACK[0] for order in new)
        shuffles = owned(section, "shuffle") - self.items["shuffle"]
        assert shuffles == STAGE_SHUFFLES * packs, \
            f"Round {round}: {packs} {WINTER_PACK[0]} bought, {shuffles} shuffles paid with their stage's"
        self.items["shuffle"] += shuffles
        if chain and new and step == 1:
            record = (section.get("BundleInfo") or {}).get(CHAIN) or {}
            assert record.get("CurrentStep") == 2, f"Round {round}: the chain did not move on with its purchase"
            assert record.get("Progress", {}).get("Value") == STAGE_PROGRESS, f"Round {round}: the bar at {record}"
        self.known.update(new)
        return new


def take_the_chain_gift(driver, data):
    """A first start that takes the chain's free gift, so that its next product is one of the store's."""
    first = Driver.headless(driver, data, "--utc", UTC, "--level", str(LEVEL))
    first.ask("until-farm 60")
    first.ask("link zovavod://open_spot_mainLto4")
    first.ask("until EndlessChain/Place1/Items/Buy 10")
    first.ask("wait 1")
    first.ask("tap EndlessChain/Place1/Items/Buy")
    first.ask("wait 3")
    first.save()
    first.ask("quit")
    first.end()


def parse_options(description, kills):
    """The options of a kill test of the store: the driver, how many kills, their seed and where to keep a failure."""
    parser = options_parser(description, kills)
    parser.add_argument("--keep", help="where to copy the data folder of a failed round")
    return parser.parse_args()


def main():
    options = parse_options(__doc__, kills=500)
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        take_the_chain_gift(options.driver, data)
        check_a_cut_short_ledger(options.driver, data)

        books = Books(data, options.keep)
        kill = 0
        # Past that many kills, rounds killed once the order has been paid go on until the shop and the chain have each
        # charged one.
        while kill < options.kills or not all(books.counted.values()):
            if kill >= options.kills + EXTRA_ROUNDS:
                require_reached({"a shop order charged": books.counted[HINT_PACK[0]],
                                 "a chain order charged": books.counted[WINTER_PACK[0]]})
            late = kill >= options.kills
            chain = not books.counted[WINTER_PACK[0]] if late else kill % 3 == 2
            if chain:
                rewind_the_chain(data)
            step = books.chain_step()
            game = Driver.headless(options.driver, data, "--utc", UTC, "--seed", str(options.seed * 100000 + kill))
            aims = not late and kill % 2 == 1
            delay = PAID if late else chance.uniform(0, 0.1) if aims else chance.uniform(0, 0.8)
            buy_until_killed(game, data, chain, delay, aims)
            settle(options.driver, data, kill)
            books.check(kill, chain, step)
            kill += 1
        print(f"{kill} kills; {books.counted[HINT_PACK[0]]} shop orders and {books.counted[WINTER_PACK[0]]} "
              "chain orders charged, each paid once and counted by its offer, none lost")


if __name__ == "__main__":
    main()
