#!/usr/bin/env python3
"""Kills the game again and again while card collections pay: the intro's cards when collections open, the rewards of
completed sets as they are claimed one after another, some from their tiles in the album while their claim shows, the
wild cards that the bar makes of tokens (the album's own bar as it fills and shows each wild card's claim, or the
bar's payout by itself) and the cards bought with them, and the chests of finished areas with their cards. Each next
start must find every payout either whole or not made at all: the intro's cards with its mark, each finished set's
reward in the wallet, none twice, every token either still there, in a wild card or in a card bought with one, every
star either still there or in a bought task, and two cards for every finished area, none drawn twice. When every set
has been claimed the player starts afresh. In every fourth round the wallet or the collections' own save cannot be
written, as on a full disk, until the kill, and so in the first start of some players, while the intro pays. A run
that claims no set's reward, has no round in the album or while its bar fills, none while a write fails, or pays no
area's chest, fails."""

import argparse
import json
import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from driver import Driver, Gone, read_asset, with_assets
import farm_kill_test as farm  # noqa: E402
from kill_steps import require_reached, wait_until_gone  # noqa: E402

SETS = ["farmland", "tools", "garden", "windmill", "oven", "hunting", "winery", "vehicles", "harvest", "tavern",
        "muddy_gang", "garage", "sawmill", "fishing", "birds", "boat"]
INTRO_CARDS = 4
LEVEL = 40
# Tokens given to each player, and the tokens of a wild card.
TOKENS = 50
BAR = 5
# Cards of this set are only bought with wild cards.
BOUGHT = SETS[-1]
# The farm's and the album's tutorials, done, so that the album fills its bar at once.
TAUGHT = {"Version": "5.0.0", "Completed": [1321, 1341, 1380, 1381, 1400, 1382, 1383, 1401, 1390, 1342, 1460, 1461]}
# Sets of the album's first rows, which only the rounds in the album claim, from their tiles.
ALBUM_CLAIMS = SETS[1:3]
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


def configure(program, folder):
    """The program on the test's configuration, which both builds read from its assets: the sets open from the first
    two levels and the album at the test's, where its intro is met; the sets, their cards, each set paying one hint,
    the intro's generator and the areas' chests with their cards."""
    cards = [{"Id": f"card_{n}", "Name": f"card_{n}", "Quality": "Legendary" if n >= 8 else "Common"}
             for n in range(1, 10)]
    common = read_asset(program, "Configs/Common.json")
    meta = read_asset(program, "Configs/MetaConfig.json")
    meta["IntroFlowNewGeneratorId"] = meta["IntroFlowOldGeneratorId"] = "intro"
    intro = {"intro": {"Data": {"CommonCardsPerLocation": 3, "LegendaryCardsPerLocation": 1}}}
    meta["IntroFlowNewGenerators"] = meta["IntroFlowOldGenerators"] = intro
    meta["ProgressbarWildCardCount"] = BAR
    # The album shows the sets in this order, so that those it claims are on its first rows. The areas' chests pay
    # them by level: the intro's set and the areas' first, which open at the first level, the others at the second.
    ordered = SETS[:1] + ALBUM_CLAIMS + AREA_SETS + [set_id for set_id in SETS[1:] if set_id not in ALBUM_CLAIMS]
    common["Collections"] = [{"Name": set_id, "Items": cards} for set_id in ordered]
    first = set(SETS[:1] + AREA_SETS)
    # What a duplicate is worth stays the shipped one, which the farm's ledger counts by.
    shipped = read_asset(program, "Configs/CollectionsConfig.json")
    collections = {"Collections": [{"collection_id": set_id, "level_available": 1 if set_id in first else 2,
                                    "collection_rewards": [{"Type": "hint", "Amount": 1}]}
                                   for set_id in ordered],
                   "Duplicates": shipped["Duplicates"], "ShowCollectionsLevel": LEVEL}
    meta["LocationCompleteGenerators"] = {"area": {"NewPlayersData": {"CommonCount": CHEST_CARDS},
                                                   "OldPlayersData": {"CommonCount": CHEST_CARDS}}}
    rewards = read_asset(program, "Configs/LocationsRewardsConfig.json")
    for item in rewards["Data"]["Items"]:
        chest = item["RewardChest"]["Rewards"]
        # The hints are the sets' rewards, counted apart.
        chest[:] = [row for row in chest if row["BonusType"] not in ("CollectionCards", "Hint")]
        chest.append({"BonusType": "CollectionCards", "Amount": 1,
                      "CollectionsGenerator": {"GeneratorId": "collection_generator_area", "Amount": 1}})
    return with_assets(program, folder, {
        "Configs/Common.json": common, "Configs/MetaConfig.json": meta,
        "Configs/CollectionsConfig.json": collections, "Configs/LocationsRewardsConfig.json": rewards})


def arrive(game):
    """Until the farm takes taps, going through the welcome to collections when this start shows it."""
    for _ in range(120):
        if game.ask("visible CollectionsIntroPopup/Body/Continue").get("tappable"):
            game("tap CollectionsIntroPopup/Body/Continue", "until ContinueButtonPopup/Continue 20",
                 "tap ContinueButtonPopup/Continue")
        if game.ask("until Play 1")["ok"]:
            return
    raise AssertionError("the farm took no taps")



def check_start(game, data, hints_before, left, tokens_given):
    """Settles what a kill cut short, then checks every payout. Gives the sets finished."""
    arrive(game)
    game.ask("wait 1")
    assert not game.errors(), game.ask("errors")
    progress = read(data, "CollectionsProgress")
    assert not progress.get("Unsettled", {}).get("Currencies") and not progress.get("Unsettled", {}).get("Cards"), \
        progress
    areas = len(farm.bought(data)[0])
    intro = owned(data, SETS[0]) - (CHEST_CARDS if areas else 0)
    due = INTRO_CARDS if progress.get("IsIntroFlowDone") else 0
    assert intro == due, f"{intro} cards of {SETS[0]} from the intro, {due} due, with {areas} areas' chests: {progress}"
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
    for set_id in [set_id for set_id in SETS[1:-1]
                   if set_id not in finished and set_id not in ALBUM_CLAIMS][:chance.randint(1, 3)]:
        game.ask(f"collections complete {set_id}")
        game.ask(f"collections claim {set_id}")
        # Between the claims, the bar fills and a wild card buys a card now and then.
        if chance.random() < 0.4:
            game.ask("collections bar")
            game.ask(f"collections exchange {BOUGHT} card_{chance.randint(1, 9)}")


def fill_the_album_bar(game):
    """The album's bar turns the tokens into wild cards by itself, one claim after another, each taken with a tap."""
    game.ask("tap CollectionsItem")
    while True:
        if game.ask("until TransparentContinueButtonPopup/Continue 6")["ok"]:
            game.ask("tap TransparentContinueButtonPopup/Continue")
        game.ask("wait 0.5")


def close_set(game):
    """Closes the set popup that shows, once the one-time pointer at its first owned card, if it comes, is followed."""
    game("until CollectionPopup/Body/Close 10", "wait 1")
    if game.ask("pointer").get("shown"):
        game("tap-pointer", "wait 1", "tap CollectionPopup/Preview/Dim", "wait 1")
    game("key escape", "wait 1")


def claim_in_album(game, finished):
    """Claims the sets of the album's first rows from their tiles, through their claim popups. The album's first visit
    explains it and points at its first set."""
    game("tap CollectionsItem", "wait 1.5")
    # The bar turns the tokens into wild cards first, each shown in a claim of its own.
    while game.ask("until TransparentContinueButtonPopup/Continue 6")["ok"]:
        game.ask("tap TransparentContinueButtonPopup/Continue")
    if game.ask("visible CollectionsInfo/Body/Got").get("tappable"):
        game("tap CollectionsInfo/Body/Got", "wait 1", "tap-pointer")
        close_set(game)
    for set_id in ALBUM_CLAIMS:
        if set_id in finished:
            continue
        # The tile takes no taps while it changes face.
        game(f"collections complete {set_id}", "wait 1.5", f"tap CollectionsPage/Album/List/Content/TilesRow/{set_id}",
             "until ContinueButtonPopup/Claim 10", "tap ContinueButtonPopup/Claim")
        close_set(game)


# How many more rounds a run that has not yet killed inside a payout by its last kill may take to aim there.
EXTRA_INSIDE_ROUNDS = 16


class PayoutKiller(threading.Thread):
    """Kills the game inside a payout: once the wallet's draft shows after the record's, between the record's write
    and the wallet's; or at the deadline."""

    def __init__(self, game, data, deadline=20):
        super().__init__(daemon=True)
        self.game, self.deadline = game, deadline
        self.record, self.wallet = data / "profiles" / "temp_CollectionsProgress.json", data / "profiles" / "temp_Common.json"

    def run(self):
        deadline = time.monotonic() + self.deadline
        recorded = False
        while time.monotonic() < deadline:
            recorded = recorded or self.record.exists()
            if recorded and self.wallet.exists():
                break
        self.game.process.kill()


def claim_until_killed_inside(game, data, finished, chance):
    """Claims, with a killer that aims inside the claims' payouts."""
    PayoutKiller(game, data).start()
    try:
        claim(game, finished, chance)
        wait_until_gone(game)
    except Gone:
        game.end()


def claim_until_killed(game, finished, chance, album, bar):
    try:
        if album:
            claim_in_album(game, finished)
        elif bar:
            fill_the_album_bar(game)
        claim(game, finished, chance)
        wait_until_gone(game)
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
        wait_until_gone(game)
    except Gone:
        game.end()


def check_stars(data, ledger, earned):
    stars = farm.wallet(data).get("star", 0)
    spent = ledger.spent(*farm.bought(data))
    assert stars + spent == earned, (f"{stars} stars and {spent} spent, of {earned} earned; "
                                     f"{farm.read(data, 'MetaProgress').get('Unsettled')}")


def block(draft):
    """As on a full disk: the save's draft cannot be written."""
    draft.unlink(missing_ok=True)
    draft.mkdir()


def fresh_player(data):
    """A new player at the collections' level, whom the farm's and the album's tutorials have taught."""
    for entry in (data / "profiles").glob("*") if (data / "profiles").exists() else []:
        entry.unlink() if entry.is_file() else entry.rmdir()
    (data / "profiles").mkdir(parents=True, exist_ok=True)
    (data / "profiles" / "MetaTutorialProgress.json").write_text(json.dumps(TAUGHT))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=500, help="starts, nearly all of them killed")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        options.driver = configure(options.driver, Path(folder) / "program")
        ledger = farm.Ledger(options.driver)
        data = Path(folder) / "data"
        fresh_player(data)
        hints_before, players, claims, failing, inside, intros, chests = None, 1, 0, 0, 0, 0, 0
        tokens_given, killed, earned, in_chest, areas, albums, bars = False, 0, None, 0, 0, 0, 0
        wallet_draft = data / "profiles" / "temp_Common.json"
        progress_draft = data / "profiles" / "temp_CollectionsProgress.json"
        intros_failing = chests_paid = 0
        # The areas finished at the player's last whole start.
        areas_before = None
        # A kill inside a payout is a race with the game's writes: a run that has had none by its last kill goes on
        # aiming there, a bounded number of times more.
        last = options.kills + EXTRA_INSIDE_ROUNDS
        for kill in range(last + 1):
            extra = kill >= options.kills
            # A kill between a payout's record and the wallet's write leaves the record for this start to settle.
            left = {"progress": read(data, "CollectionsProgress"), "hint": balance(data, "hint", None)}
            unsettled = left["progress"].get("Unsettled", {})
            inside += bool(unsettled.get("Currencies") or unsettled.get("Cards"))
            in_chest += bool(farm.read(data, "MetaProgress").get("Unsettled", {}).get("Chest"))
            first_start = hints_before is None
            # A third of the rounds finish an area; some of them while the wallet cannot be written.
            chest_round = not extra and tokens_given and kill % 3 == 0 and left["progress"].get("IsIntroFlowDone")
            if chest_round:
                earned += give_all_but_the_last_task(data, ledger)
            game = Driver.headless(options.driver, data, "--seed", str(kill), "--level", str(LEVEL))
            if first_start:
                # The hints of a new wallet.
                hint = next(entry for entry in read_asset(options.driver, "Configs/Common.json")["Currencies"]
                            if entry["Name"] == "hint")
                hints_before = hint.get("Default", 0)
                # The intro runs on the farm's first show; the kill comes while it may be paying, and for some players
                # while the wallet or the collections' save cannot be written.
                failing_draft = chance.choice([None, wallet_draft, progress_draft])
                if failing_draft:
                    block(failing_draft)
                    intros_failing += 1
                threading.Timer(chance.uniform(0.3, 3), game.process.kill).start()
                killed += 1
                try:
                    while True:
                        game.ask("wait 1")
                except Gone:
                    game.end()
                for draft in (wallet_draft, progress_draft):
                    if draft.is_dir():
                        draft.rmdir()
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
            chests_paid += areas_before is not None and areas > areas_before
            areas_before = areas
            if not tokens_given:
                # The player's tokens reach the disk before any kill of theirs.
                game.ask(f"collections tokens {TOKENS}")
                game.ask("wait 1")
                game.ask("quit")
                game.end()
                tokens_given = True
                continue
            claims = max(claims, len(finished))
            if extra and (inside or kill == last):
                game.ask("quit")
                game.end()
                break
            if len(finished) == len(SETS) - 2 or areas == len(ledger.areas):
                game.ask("quit")
                game.end()
                fresh_player(data)
                hints_before, players, tokens_given, earned, areas_before = None, players + 1, False, None, None
                continue
            if not extra and kill % 4 == 3:
                # The wallet in one such round, the collections' own save, which holds the claims' records, in the next.
                block(wallet_draft if kill % 8 == 3 else progress_draft)
                failing += 1
            killed += 1
            # Some rounds claim in the album, and the kill comes while its popups may show; in others it comes while
            # the album's bar fills, takes the tokens and shows the wild card.
            album = not extra and not chest_round and kill % 4 == 1 and not set(ALBUM_CLAIMS) <= set(finished)
            # In others the kill is aimed inside the claims' payouts.
            inside_payout = not chest_round and (kill % 4 == 2 or extra)
            # Past half of the kills, the first such round of a run that has had none fills the bar.
            bar = not chest_round and not album and not inside_payout and (
                chance.random() < 0.35 or not bars and 2 * kill >= options.kills)
            albums += album
            bars += bar
            if chest_round:
                # Half of the kills come with the purchase, the others while the chest and its cards show.
                later = chance.random() < 0.5
                open_the_chest_until_killed(game, finished, chance,
                                            chance.uniform(0.3, 4) if later else chance.uniform(0.01, 0.3))
            elif inside_payout:
                claim_until_killed_inside(game, data, finished, chance)
            else:
                threading.Timer(chance.uniform(1, 9) if album else chance.uniform(0.5, 4) if bar else
                                chance.uniform(0.02, 0.4), game.process.kill).start()
                claim_until_killed(game, finished, chance, album, bar)
            for draft in (wallet_draft, progress_draft):
                if draft.is_dir():
                    draft.rmdir()
        require_reached({"a set's reward claimed": claims, "a kill inside a payout of collections": inside,
                         "a round that claims in the album": albums,
                         "a round while the album's bar fills": bars, "a round while a write failed": failing,
                         "an area's chest paid": chests_paid})
        print(f"{killed} kills, {inside} of them inside a payout of collections, {in_chest} inside a chest's, "
              f"{albums} in rounds that claim in the album, {bars} while the album's bar filled and {failing} while "
              f"the wallet or the collections' save could not be written; {players} players, {intros_failing} of "
              f"whose intros could not write one of them, {intros} starts after the intro, up to {claims} "
              f"sets claimed and {chests} areas' chests paid by one; every intro, reward, card, wild card and star "
              f"paid once")


if __name__ == "__main__":
    main()
