#!/usr/bin/env python3
"""Kills the game again and again while card collections pay: the intro's cards when collections open, the rewards of
completed sets as they are claimed one after another, the wild cards that the bar makes of tokens and the cards bought
with them, and the chests of finished areas with their cards. Each next start must find every payout either whole or
not made at all: the intro's cards with its mark, each finished set's reward in the wallet, none twice, every token
either still there, in a wild card or in a card bought with one, every star either still there or in a bought task,
and two cards for every finished area, none drawn twice. When every set has been claimed the player starts afresh. In
every fourth round the wallet cannot be written, as on a full disk, until the kill."""

import argparse
import json
import random
import re
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from driver import Driver, Gone, read_asset
import farm_kill_test as farm  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
SETS = ["farmland", "tools", "garden", "windmill", "oven", "hunting", "winery", "vehicles", "harvest", "tavern",
        "muddy_gang", "garage", "sawmill", "fishing", "birds", "boat"]
INTRO_CARDS = 4
LEVEL = 40
# Tokens given to each player, and the tokens of a wild card.
TOKENS = 50
BAR = 5
# Cards of this set are only bought with wild cards.
BOUGHT = SETS[-1]
# The chest of the k-th finished area pays this many cards of the k-th set in order: the first is the intro's set, the
# others are these, which nothing else pays.
CHEST_CARDS = 2
AREA_SETS = ["wool_shop", "river", "train_station", "jockey_club", "living_room", "ducks", "pizzeria", "green_energy",
             "picnic"]


def read(data, name):
    file = data / "profiles" / f"{name}.json"
    return json.loads(file.read_bytes()) if file.exists() else {}


def balance(data, currency, default=0):
    """A currency that the wallet has not written yet holds its configured default."""
    return read(data, "Common").get("Wallet", {}).get(currency, {}).get("Value", default)


def owned(data, collection):
    bits = read(data, "Common").get("Collections", {}).get(collection, {}).get("Value", 0)
    return bin(bits).count("1")


def configure(program, data):
    """Collections open from the first level: the sets, their cards, each set paying one hint, and the intro's
    generator. The configuration of a Development build is read from the data folder."""
    version = re.search(r"project\(Zovavod VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text()).group(1)
    folder = data / "Configs" / version
    folder.mkdir(parents=True, exist_ok=True)
    cards = [{"Id": f"card_{n}", "Name": f"card_{n}", "Quality": "Legendary" if n >= 8 else "Common"}
             for n in range(1, 10)]
    common = read_asset(program, "Configs/Common.json")
    meta = read_asset(program, "Configs/MetaConfig.json")
    meta["IntroFlowNewGeneratorId"] = meta["IntroFlowOldGeneratorId"] = "intro"
    intro = {"intro": {"Data": {"CommonCardsPerLocation": 3, "LegendaryCardsPerLocation": 1}}}
    meta["IntroFlowNewGenerators"] = meta["IntroFlowOldGenerators"] = intro
    meta["ProgressbarWildCardCount"] = BAR
    # The order of the sets is the order in which the areas' chests pay them.
    ordered = SETS[:1] + AREA_SETS + SETS[1:]
    common["Collections"] = [{"Name": set_id, "Items": cards} for set_id in ordered]
    collections = {"Collections": [{"collection_id": set_id, "level_available": 1,
                                    "collection_rewards": [{"Type": "hint", "Amount": 1}]} for set_id in ordered],
                   "ShowCollectionsLevel": 1}
    meta["LocationCompleteGenerators"] = {"area": {"NewPlayersData": {"CommonCount": CHEST_CARDS},
                                                   "OldPlayersData": {"CommonCount": CHEST_CARDS}}}
    rewards = read_asset(program, "Configs/LocationsRewardsConfig.json")
    for item in rewards["Data"]["Items"]:
        chest = item["RewardChest"]["Rewards"]
        # The hints are the sets' rewards, counted apart.
        chest[:] = [row for row in chest if row["BonusType"] not in ("CollectionCards", "Hint")]
        chest.append({"BonusType": "CollectionCards", "Amount": 1,
                      "CollectionsGenerator": {"GeneratorId": "collection_generator_area", "Amount": 1}})
    for name, document in (("Common", common), ("MetaConfig", meta), ("CollectionsConfig", collections),
                           ("LocationsRewardsConfig", rewards)):
        (folder / f"{name}.json").write_text(json.dumps(document))


def reach_play(game, seconds=120):
    """Runs until the level button takes taps, collecting the intro's cards on the way."""
    arrived = None
    for _ in range(seconds // 2):
        arrived = game.ask("until Play 2")
        if arrived["ok"]:
            break
        if game.ask("visible ContinueButtonPopup/Continue").get("tappable"):
            game.ask("tap ContinueButtonPopup/Continue")
    return arrived


def check_start(game, data, hints_before, left, tokens_given):
    """Settles what a kill cut short, then checks every payout. Gives the sets finished."""
    arrived = reach_play(game)
    assert arrived["ok"], arrived
    game.ask("wait 1")
    assert not game.ask("errors")["errors"], game.ask("errors")
    progress = read(data, "CollectionsProgress")
    assert not progress.get("Unsettled", {}).get("Currencies") and not progress.get("Unsettled", {}).get("Cards"), \
        progress
    areas = len(farm.bought(data)[0])
    intro = owned(data, SETS[0]) - (CHEST_CARDS if areas else 0)
    assert intro == (INTRO_CARDS if progress.get("IsIntroFlowDone") else 0), (intro, areas, progress)
    for index, set_id in enumerate(AREA_SETS):
        expected = CHEST_CARDS if index + 2 <= areas else 0
        assert owned(data, set_id) == expected, f"{owned(data, set_id)} cards of {set_id} with {areas} areas finished"
    finished = progress.get("FinishedCollections", [])
    hints = balance(data, "hint", hints_before)
    assert hints == hints_before + len(finished), (f"{hints} hints for {len(finished)} sets over {hints_before}; the "
                                                   f"kill left {left}")
    tokens, wild, bought = balance(data, "collection_duplicate"), balance(data, "wild_card"), owned(data, BOUGHT)
    given = TOKENS if tokens_given else 0
    assert tokens + BAR * (wild + bought) == given, f"{tokens} tokens, {wild} wild cards and {bought} bought"
    assert (BOUGHT in progress.get("UsedWildCards", [])) == (bought > 0), progress
    return finished


def claim(game, finished, chance):
    """A few sets a round, so that a player lives long enough to finish areas too."""
    for set_id in [set_id for set_id in SETS[1:-1] if set_id not in finished][:chance.randint(1, 3)]:
        game.ask(f"collections complete {set_id}")
        game.ask(f"collections claim {set_id}")
        # Between the claims, the bar fills and a wild card buys a card now and then.
        if chance.random() < 0.4:
            game.ask("collections bar")
            game.ask(f"collections exchange {BOUGHT} card_{chance.randint(1, 9)}")


def claim_until_killed(game, finished, chance):
    try:
        claim(game, finished, chance)
        while True:
            game.ask("wait 30")
    except Gone:
        game.end()


def give_all_but_the_last_task(data, ledger):
    """Marks every task of the current area but its last as bought, as though the player had bought them, so that the
    next purchase finishes the area and pays its chest. Gives the stars that those tasks cost, or 0 when the area has
    fewer than two tasks left or a purchase is still unsettled."""
    file = data / "profiles" / "MetaProgress.json"
    progress = farm.read(data, "MetaProgress")
    current = progress.get("CurrentLocation", {})
    if not progress or progress.get("Unsettled", {}).get("TaskId") or current.get("Id") in progress.get(
            "FinishedLocations", []):
        return 0
    area = next((area for area in ledger.areas if area["Id"] == current.get("Id")), None)
    if area is None:
        return 0
    left = [task["Id"] for task in area["Tasks"] if task["Id"] not in current.get("CompletedTasks", [])]
    if len(left) < 2:
        return 0
    current["CompletedTasks"] = current.get("CompletedTasks", []) + left[:-1]
    file.write_text(json.dumps(progress))
    return sum(ledger.cost[task] for task in left[:-1])


def open_the_chest_until_killed(game, finished, chance, kill_after):
    """Goes to the area's last task, and the kill comes from the tap that buys it, while its chest and its cards are
    paid, shown and collected; then the sets are claimed."""
    try:
        for step in ("until Area 20", "tap Area", "tap NewAreaPopup/Body/Open", "wait 3", "until Area 20", "tap Area",
                     "until TaskRow/Buy 5"):
            game.ask(step)
        threading.Timer(kill_after, game.process.kill).start()
        for step in ("tap TaskRow/Buy", "wait 4", "tap ErrorPanel/Close", "until ChestPopup/Open 30",
                     "tap ChestPopup/Open", "until ContinueButtonPopup/Claim 10", "tap ContinueButtonPopup/Claim",
                     "until ContinueButtonPopup/Continue 20", "tap ContinueButtonPopup/Continue",
                     "until AreaCompletedPopup/Body/Close 20", "tap AreaCompletedPopup/Body/Close",
                     "tap NewAreaPopup/Body/Open"):
            game.ask(step)
        claim(game, finished, chance)
        while True:
            game.ask("wait 30")
    except Gone:
        game.end()


def check_stars(data, ledger, earned):
    stars = farm.wallet(data).get("star", 0)
    spent = ledger.spent(*farm.bought(data))
    assert stars + spent == earned, (f"{stars} stars and {spent} spent, of {earned} earned; "
                                     f"{farm.read(data, 'MetaProgress').get('Unsettled')}")


def fresh_player(program, data):
    """A new player at the collections' level; gives the hints that the wallet starts with."""
    for entry in (data / "profiles").glob("*") if (data / "profiles").exists() else []:
        entry.unlink() if entry.is_file() else entry.rmdir()
    configure(program, data)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=500, help="starts, nearly all of them killed")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)
    ledger = farm.Ledger(options.driver)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        fresh_player(options.driver, data)
        hints_before, players, claims, failing, inside, intros, chests = None, 1, 0, 0, 0, 0, 0
        tokens_given, killed, earned, in_chest, areas = False, 0, None, 0, 0
        wallet_draft = data / "profiles" / "temp_Common.json"
        for kill in range(options.kills + 1):
            # A kill between a payout's record and the wallet's write leaves the record for this start to settle.
            left = {"progress": read(data, "CollectionsProgress"), "hint": balance(data, "hint", None)}
            unsettled = left["progress"].get("Unsettled", {})
            inside += bool(unsettled.get("Currencies") or unsettled.get("Cards"))
            in_chest += bool(farm.read(data, "MetaProgress").get("Unsettled", {}).get("Chest"))
            first_start = hints_before is None
            # A third of the rounds finish an area; some of them while the wallet cannot be written.
            chest_round = tokens_given and kill % 3 == 0 and left["progress"].get("IsIntroFlowDone")
            if chest_round:
                earned += give_all_but_the_last_task(data, ledger)
            game = Driver.headless(options.driver, data, "--seed", str(kill), "--level", str(LEVEL))
            if first_start:
                # The hints of a new wallet.
                hint = next(entry for entry in read_asset(options.driver, "Configs/Common.json")["Currencies"]
                            if entry["Name"] == "hint")
                hints_before = hint.get("Default", 0)
                # The intro runs on the farm's first show; the kill comes while it may be paying.
                threading.Timer(chance.uniform(0.3, 3), game.process.kill).start()
                killed += 1
                try:
                    while True:
                        game.ask("wait 1")
                except Gone:
                    game.end()
                continue
            try:
                finished = check_start(game, data, hints_before, left, tokens_given)
                if earned is None:
                    # No star has been spent before the player's first whole start.
                    earned = farm.wallet(data).get("star", 0) + ledger.spent(*farm.bought(data))
                check_stars(data, ledger, earned)
            except AssertionError:
                print(f"At start {kill}, left by the kill before it: {left}, {farm.read(data, 'MetaProgress')}")
                print("On the screen:", json.dumps(game.ask("ui"))[:3000], "errors:", game.ask("errors"))
                raise
            intros += bool(read(data, "CollectionsProgress").get("IsIntroFlowDone"))
            areas = len(farm.bought(data)[0])
            chests = max(chests, areas)
            if not tokens_given:
                # The player's tokens reach the disk before any kill of theirs.
                game.ask(f"collections tokens {TOKENS}")
                game.ask("wait 1")
                game.ask("quit")
                game.end()
                tokens_given = True
                continue
            claims = max(claims, len(finished))
            if kill == options.kills:
                game.ask("quit")
                game.end()
                break
            if len(finished) == len(SETS) - 2 or areas == len(ledger.areas):
                game.ask("quit")
                game.end()
                fresh_player(options.driver, data)
                hints_before, players, tokens_given, earned = None, players + 1, False, None
                continue
            if kill % 4 == 3:
                wallet_draft.unlink(missing_ok=True)
                wallet_draft.mkdir()
                failing += 1
            killed += 1
            if chest_round:
                # Half of the kills come with the purchase, the others while the chest and its cards show.
                later = chance.random() < 0.5
                open_the_chest_until_killed(game, finished, chance,
                                            chance.uniform(0.3, 4) if later else chance.uniform(0.01, 0.3))
            else:
                threading.Timer(chance.uniform(0.02, 0.4), game.process.kill).start()
                claim_until_killed(game, finished, chance)
            if wallet_draft.is_dir():
                wallet_draft.rmdir()
        print(f"{killed} kills, {inside} of them inside a payout of collections, {in_chest} inside a chest's and "
              f"{failing} while the wallet could not be written; {players} players, {intros} starts after the intro, "
              f"up to {claims} sets claimed and {chests} areas' chests paid by one; every intro, reward, card and "
              f"star paid once")


if __name__ == "__main__":
    main()
