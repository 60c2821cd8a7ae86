#!/usr/bin/env python3
"""Kills the game again and again inside the season pass's money paths, and checks what the next start finds:
- claims: the player taps the rewards of the stages reached in the pass panel, those that pay cards alone last, each
  from the panel opened again after the popup of its cards; every reward marked collected is in the wallet once, its
  cards too, and every one not marked is not. In a third of these runs the wallet cannot be written from the first tap
  on, and in another third the pass's section cannot while the cards are claimed;
- the golden pass: the player buys it from its promo under the farm's tasks in the stand-in store; every order the
  store charged is paid once and none lost, and the runs charge some;
- the season's end: a season that has ended pays what the player left in it; the rewards left are in the wallet once,
  none lost and none paid twice, and the season is finished. In half of these runs the wallet cannot be written from
  the start or from the wrap-up's popup on, and then, back on the farm, the wrap-up's record cannot as it goes; where
  the wallet holds the payout and the record is still there after such a run, the player spends what it paid before
  the next start.
Half of the kills wait for a save or the store's ledger to be written. Each kill starts from the same farm. Past that
many kills, rounds killed as late as the draw allows go on until a reward has been marked collected and the golden pass
charged; a run that misses one of these, or has no wrap-up, fails."""

import argparse
import json
import random
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, block_write, read_asset, unblock_write

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_steps import Killer, require_reached, wait_until_killed  # noqa: E402

LEVEL = 24
PASS = "zovavod_pass_winter"
# The eve of the spring season, and the next morning, when it interrupts the winter one: less than a day away, so that
# no gift for coming back pays boosters of its own.
IN_SEASON = "2027-02-14T20:00:00Z"
AFTER_SEASON = "2027-02-15T08:00:00Z"
HINTS_BEFORE = 3
# The first stage's hint on the free track and three on the paid one.
HINTS_LEFT = 4
# Enough horseshoes for the first four stages, and the rewards of theirs that go into the wallet.
HORSESHOES = 7
CLAIMS = ["Stage1/Free", "Stage1/Paid", "Stage2/Free", "Stage2/Paid", "Stage3/Paid", "Stage4/Free"]
# The rewards of those stages that pay cards alone.
CARD_CLAIMS = ["Stage3/Free", "Stage4/Paid"]
GENERATOR = "collection_generator_"
# A duplicate card of the quality that the album's first sets give as duplicates pays this many tokens; the first
# sets give no legendary duplicates.
DUPLICATE = "collection_duplicate"
# What a new player owns before the wallet has saved an item.
WALLET = {"hint": 3, "shuffle": 3, "star": 0, "lamp": 3}
GOLD = "zovavod_pass_gold"
# The slot under the farm's tasks, which the golden pass's promo takes when no other campaign answers there.
GOLD_SPOT = "task_screen_promo"
# The latest delay of a kill that a round draws, and the rounds past that many kills that may still reach a path.
LATE = 4
EXTRA_ROUNDS = 6


def read(data, name):
    file = data / name
    return json.loads(file.read_bytes()) if file.exists() else {}


def section(data, name):
    return read(data, f"profiles/{name}.json")


def balance(data, item, default=0):
    return section(data, "Common").get("Wallet", {}).get(item, {}).get("Value", default)


def pass_entry(data):
    return section(data, "BattlePass").get("PassEntries", {}).get(PASS, {})


def block(data, section):
    """The section's writes fail."""
    block_write(data, f"profiles/temp_{section}.json")


def unblock(data, section):
    unblock_write(data, f"profiles/temp_{section}.json")


def until_killed(game, data, delay, aims, steps, start):
    """Runs the steps, commands or functions of the test's own, with a killer started at the step `start`, and waits
    for the kill."""
    killer = Killer(game, data, delay, aims, deadline=4)
    try:
        for index, step in enumerate(steps):
            if index == start:
                killer.start()
            step() if callable(step) else game.ask(step)
        wait_until_killed(game, killer)
    except Gone:
        game.end()


def settle(driver, data, utc, take=()):
    """A start that ends what a kill cut short, taps through what it shows (an ad that a cut-short start left due
    among it) until the farm takes taps, and quits; gives the errors it logged."""
    with Driver.headless(driver, data, "--utc", utc) as game:
        for _ in range(8):
            if game.ask("until-farm 10")["ok"]:
                break
            for button in ("PlaceholderAd/Close", *take):
                if game.ask(f"visible {button}").get("tappable"):
                    game.ask(f"tap {button}")
                    game.ask("wait 1")
        game.ask("wait 2")
        errors = game.errors()
        game.ask("quit")
    return errors


def paid_by_marks(data):
    """What the collected marks of the pass say went into the wallet, by item."""
    entry = pass_entry(data)
    stages, user = entry.get("Stages", []), entry.get("UserInfo", {})
    paid = dict.fromkeys(WALLET, 0)
    for track, product in (("CollectedFreeTierStages", "FreeProduct"), ("CollectedPaidTierStages", "PaidProduct")):
        for stage in user.get(track, []):
            for payout in stages[stage][product]["Payouts"]:
                paid[payout["Type"]] = paid.get(payout["Type"], 0) + int(payout["Quantity"])
    return paid


def cards_by_marks(data):
    """The cards that the collected marks of the pass say the player has had: one a run of the shipped generator."""
    entry = pass_entry(data)
    stages, user = entry.get("Stages", []), entry.get("UserInfo", {})
    tracks = (("CollectedFreeTierStages", "FreeProduct"), ("CollectedPaidTierStages", "PaidProduct"))
    return sum(int(payout["Quantity"])
               for track, product in tracks
               for stage in user.get(track, [])
               for payout in stages[stage][product]["Payouts"] if payout["Type"].startswith(GENERATOR))


def cards_held(data, tokens_a_duplicate):
    """The cards in the wallet: those owned, and the duplicates that its tokens count."""
    common = section(data, "Common")
    owned = sum(bin(held.get("Value", 0)).count("1") for held in common.get("Collections", {}).values())
    tokens = common.get("Wallet", {}).get(DUPLICATE, {}).get("Value", 0)
    assert tokens % tokens_a_duplicate == 0, f"{tokens} tokens are no whole number of duplicates"
    return owned + tokens // tokens_a_duplicate


class Claims:
    """The panel's claims, from a farm whose pass has reached four stages and been opened once."""

    def __init__(self, driver, folder):
        self.seed = folder / "claims"
        first = Driver.headless(driver, self.seed, "--level", LEVEL, "--utc", IN_SEASON)
        first("until-farm 60", "wait 2", "quit")
        first.end()
        common = section(self.seed, "Common")
        common["Wallet"]["horseShoe"] = {"Value": HORSESHOES}
        (self.seed / "profiles" / "Common.json").write_text(json.dumps(common))
        saved = section(self.seed, "BattlePass")
        saved["IsTutorialFinished"] = True
        (self.seed / "profiles" / "BattlePass.json").write_text(json.dumps(saved))
        with Driver.headless(driver, self.seed, "--utc", IN_SEASON) as game:
            game("until-farm 60", "wait 2", "link zovavod://open_spot_battle_pass_winter",
                 "until ZovavodPass/Frame/Close 20", "wait 8", "tap ZovavodPass/Frame/Close", "wait 1", "quit")
        assert pass_entry(self.seed).get("UserInfo", {}).get("LastOpenedStage", {}).get("Value") == 4, \
            "The pass did not reach its fourth stage"
        self.before = {item: balance(self.seed, item, starting) for item, starting in WALLET.items()}
        config = read_asset(driver, "Configs/CollectionsConfig.json")
        self.tokens_a_duplicate = next(entry["count"] for entry in config["Duplicates"] if entry["quality"] == "Common")
        self.cards_before = cards_held(self.seed, self.tokens_a_duplicate)

    def run(self, driver, data, kill, delay, aims):
        # The claims share out the kills by thirds, and each third of theirs writes in its own way.
        failing = (None, "Common", "BattlePass")[kill // 3 % 3]
        game = Driver.headless(driver, data, "--utc", IN_SEASON, "--seed", kill)
        # The panel opens at the stage in progress, and is dragged back to the first.
        opened = ["link zovavod://open_spot_battle_pass_winter", "until ZovavodPass/Frame/Close 20", "wait 1",
                  "swipe 270 450 270 1100", "wait 1.5"]
        # The message that a save failed, where it shows, is closed.
        told = ["tap ErrorPanel/Body/Ok"] if failing else []
        steps = ["until-farm 60", *opened, *([lambda: block(data, "Common")] if failing == "Common" else [])]
        start = len(steps)
        for claim in CLAIMS:
            steps += [f"tap ZovavodPass/Frame/{claim}", "wait 0.3", *told]
        for claim in CARD_CLAIMS:
            steps += [*([lambda: block(data, "BattlePass")] if failing == "BattlePass" else []),
                      f"tap ZovavodPass/Frame/{claim}", "wait 1",
                      *([lambda: unblock(data, "BattlePass")] if failing == "BattlePass" else []), *told,
                      "until ContinueButtonPopup/Continue 5", "tap ContinueButtonPopup/Continue", "until-farm 10",
                      *opened]
        # The killer starts at the first tap.
        until_killed(game, data, delay * 3, aims, steps + ["wait 3"], start=start)
        unblock(data, "Common")
        unblock(data, "BattlePass")
        errors = settle(driver, data, IN_SEASON)
        assert not errors, f"Kill {kill}: {errors}"
        assert not section(data, "BattlePass").get("UnsettledClaims"), f"Kill {kill}: a claim is still unsettled"
        marked = paid_by_marks(data)
        for item in WALLET:
            now = balance(data, item, self.before[item])
            assert now == self.before[item] + marked[item], \
                f"Kill {kill}: {now - self.before[item]} {item} in the wallet, {marked[item]} by the marks"
        cards, due = cards_held(data, self.tokens_a_duplicate) - self.cards_before, cards_by_marks(data)
        assert cards == due, f"Kill {kill}: {cards} cards in the wallet, {due} by the marks"
        user = pass_entry(data)["UserInfo"]
        return len(user["CollectedFreeTierStages"]) + len(user["CollectedPaidTierStages"])


class Purchase:
    """The golden pass bought from its promo, from the farm of a player in the season."""

    def __init__(self, driver, folder):
        self.seed = folder / "purchase"
        document = read_asset(driver, "streaming/Tovrik/campaigns.json")
        for campaign in document["campaigns"]:
            campaign["spots"] = [spot for spot in campaign.get("spots", []) if spot != GOLD_SPOT]
        document["campaigns"].insert(0, {
            "name": "gold_kill", "type": "InApp", "spots": [GOLD_SPOT],
            "screen": {"type": "Custom", "id": "zovavod_pass_screen_promo"},
            "products": [{"id": GOLD, "type": "NonConsumable", "payout": {"items": [{"bonus": GOLD, "count": 1}]}}]})
        self.campaigns = folder / "campaigns.json"
        self.campaigns.write_text(json.dumps(document))
        first = Driver.headless(driver, self.seed, "--level", LEVEL, "--utc", IN_SEASON)
        first("until-farm 60", "wait 2", "quit")
        first.end()

    def run(self, driver, data, kill, delay, aims):
        game = Driver.headless(driver, data, "--utc", IN_SEASON, "--seed", kill)

        def offered():
            shown = game.ask("until PromoZovavodPass/InApp/Activate 10")
            assert shown["ok"], f"Kill {kill}: the golden pass's promo does not show under the tasks: {shown}"

        thanked = []
        steps = ["until-farm 60", f"campaigns {self.campaigns}", "store confirm", "tap Area", offered, "wait 1",
                 "tap PromoZovavodPass/InApp/Activate",
                 lambda: thanked.append(game.ask("until ZovavodPassSuccessPopup/Continue 10")["ok"]),
                 "tap ZovavodPassSuccessPopup/Continue", "wait 3"]
        # The killer starts at the tap.
        until_killed(game, data, delay, aims, steps, start=6)
        errors = settle(driver, data, IN_SEASON, take=["ZovavodPassSuccessPopup/Continue"])
        assert not errors, f"Kill {kill}: {errors}"
        ledger = read(data, "store/ledger.json")
        charged = [entry["order"] for entry in ledger.get("charged", []) if entry["product"] == GOLD]
        assert len(charged) <= 1, f"Kill {kill}: {len(charged)} orders of the golden pass from one tap"
        assert charged or not any(thanked), f"Kill {kill}: the golden pass thanked for, and no order charged"
        assert not ledger.get("unfinished"), f"Kill {kill}: orders charged and not paid: {ledger['unfinished']}"
        common = section(data, "Common")
        delivered = set(common.get("DeliveredStoreOrders", []))
        assert set(charged) <= delivered, f"Kill {kill}: orders charged and lost: {set(charged) - delivered}"
        owned = common.get("NonConsumables", {}).get(GOLD, {}).get("Value", False)
        assert owned == bool(charged), f"Kill {kill}: {len(charged)} orders, and the golden pass owned: {owned}"
        return len(charged)


class WrapUp:
    """A season that has ended, from a farm whose player reached its first stage and claimed nothing."""

    def __init__(self, driver, folder):
        self.seed = folder / "wrap-up"
        first = Driver.headless(driver, self.seed, "--level", LEVEL, "--utc", IN_SEASON)
        first("until-farm 60", "wait 2", "quit")
        first.end()
        assert pass_entry(self.seed), "The season's pass was not made"

    def run(self, driver, data, kill, delay, aims):
        failing, from_the_start = kill % 2 == 0, kill % 4 == 0
        if failing and from_the_start:
            block(data, "Common")
        game = Driver.headless(driver, data, "--utc", AFTER_SEASON, "--seed", kill)

        def turn():
            """The wallet can be written and the wrap-up's record cannot; the game saves."""
            unblock(data, "Common")
            block(data, "ZovavodPassWrapUp")
            game.save()

        # The message that a save failed, where it shows, is closed.
        told = ["wait 1", "tap ErrorPanel/Body/Ok"] if failing else []
        steps = ["until-farm 60", *told, "until ContinueButtonPopup/Claim 5",
                 *([lambda: block(data, "Common")] if failing else []), "tap ContinueButtonPopup/Claim",
                 "until ContinueButtonPopup/Continue 3", "tap ContinueButtonPopup/Continue", *told, "until-farm 30",
                 *([turn] if failing else []), "wait 2"]
        # The killer starts with the game, which pays as it reaches the farm.
        until_killed(game, data, delay * 5, aims, steps, start=0)
        unblock(data, "Common")
        unblock(data, "ZovavodPassWrapUp")
        now = balance(data, "hint", HINTS_BEFORE)
        assert now in (HINTS_BEFORE, HINTS_BEFORE + HINTS_LEFT), f"Kill {kill}: {now} hints after the kill"
        paid_at_once = now == HINTS_BEFORE + HINTS_LEFT
        final = HINTS_BEFORE + HINTS_LEFT
        if paid_at_once and section(data, "ZovavodPassWrapUp").get("Passes"):
            # The balance is the one from before the payout again, with the payout's record still there.
            common = section(data, "Common")
            common["Wallet"]["hint"] = {"Value": HINTS_BEFORE}
            (data / "profiles" / "Common.json").write_text(json.dumps(common))
            final = HINTS_BEFORE
        errors = settle(driver, data, AFTER_SEASON,
                        take=["ContinueButtonPopup/Claim", "ContinueButtonPopup/Continue"])
        assert not errors, f"Kill {kill}: {errors}"
        assert balance(data, "hint", HINTS_BEFORE) == final, \
            f"Kill {kill}: {balance(data, 'hint', HINTS_BEFORE)} hints in the end, {final} due"
        assert pass_entry(data).get("IsFinished"), f"Kill {kill}: the season is not finished"
        assert not section(data, "ZovavodPassWrapUp").get("Passes"), f"Kill {kill}: the wrap-up is still recorded"
        return int(paid_at_once)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=30, help="kills in all, shared by the three paths")
    parser.add_argument("--jobs", type=int, default=1, help="games run side by side")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", type=Path, help="where to copy the data of a kill that fails")
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        folder = Path(folder)
        paths = [Claims(options.driver, folder), Purchase(options.driver, folder), WrapUp(options.driver, folder)]
        rounds = [(kill, paths[kill % len(paths)], chance.uniform(0, 4), chance.random() < 0.5)
                  for kill in range(options.kills)]

        def one(round):
            kill, path, delay, aims = round
            data = folder / f"kill{kill}"
            shutil.copytree(path.seed, data)
            try:
                return type(path).__name__, path.run(options.driver, data, kill, delay, aims)
            except AssertionError:
                if options.keep:
                    shutil.copytree(data, options.keep / f"kill{kill}", dirs_exist_ok=True)
                raise
            finally:
                shutil.rmtree(data, ignore_errors=True)

        done = {"Claims": [], "Purchase": [], "WrapUp": []}
        with ThreadPoolExecutor(options.jobs) as pool:
            for name, outcome in pool.map(one, rounds):
                done[name].append(outcome)
        # A kill may come before a reward is marked or the store charges, but past that many kills, rounds killed as
        # late as the draw allows go on until each has been.
        for kill in range(options.kills, options.kills + EXTRA_ROUNDS):
            missing = [path for path in paths[:2] if not sum(done[type(path).__name__])]
            if not missing:
                break
            name, outcome = one((kill, missing[0], LATE, False))
            done[name].append(outcome)
        require_reached({"a reward of the pass marked collected": sum(done["Claims"]),
                         "the golden pass charged": sum(done["Purchase"]), "a season's wrap-up": len(done["WrapUp"])})
        print(f"{len(done['Claims'])} kills inside claims, {sum(done['Claims'])} rewards marked collected in all, "
              f"each in the wallet once, its cards too")
        print(f"{len(done['Purchase'])} kills inside purchases of the golden pass, {sum(done['Purchase'])} charged, "
              f"each paid once")
        print(f"{len(done['WrapUp'])} kills in the season's wrap-up, {sum(done['WrapUp'])} after it had paid; every "
              f"one paid {HINTS_LEFT} hints once")


if __name__ == "__main__":
    main()
