#!/usr/bin/env python3
"""Kills the game again and again while event modes are bought and played. First the modes are bought on the areas
page: the kill comes inside the store's purchase, while its payout reaches the wallet, or while the modes tab unlocks
the bought mode. Then each bought mode is entered from its cell and its area is built from the event home page: the
kill comes while a task is bought with the mode's stars, recorded and built, or, when the last task is bought, while
the mode's chest pays its boosters and cards, is opened and claimed, and the mode is completed. Half of the kills come
at the first write of a save or of the store's ledger. In every fourth round the saved event progress cannot be
written, as on a full disk, until the kill; inside a mode, the event progress in one round of four and the wallet in
another.

Each next start, which opens the modes tab, must find every order that the store charged paid once and none lost, no
mode bought twice, every mode that the wallet holds unlocked and none unlocked that it does not hold; each mode's
stars either still there or in a task that its area holds as bought, none charged twice and the farm's own stars
untouched; each finished area's chest paid once, its boosters and its cards, and no chest paid for an area that is not
finished; and the current mode empty or one that the game ships and the progress knows. When both modes are bought
and their areas built the player starts afresh. Past that many kills, rounds killed once their purchase, task or chest
has been saved go on until every path has been reached: a mode unlocked, a task bought, a chest paid, and a round each
while the event progress and the wallet could not be written; a run that misses one fails."""

import argparse
import json
import random
import re
import shutil
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, read_asset

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_steps import Killer, require_reached, save_and_quit, wait_until_killed

ROOT = Path(__file__).resolve().parents[2]
LEVEL = 30
MODES = ["wildwest", "christmas"]
# The items of the chests' rows, as the wallet names them.
BOOSTERS = {"Hint": "hint", "Shuffle": "shuffle", "Revive": "revive", "AdditionalCell": "additionalCell",
            "NightLamp": "lamp", "TimerClock": "timer"}
# The first area of the farm, held as finished, so that the chests' generator has a set to draw cards from; the second,
# where the player stands.
FARM = ["hen_yard", "orchard"]
# The mode's stars given at a time, and the least left before more are given.
TOP_UP, LEAST = 12, 4
# Seconds of real time by which a round's purchase, task or chest has been saved, and the rounds past that many kills in
# which a run may still reach a path that it missed.
SAVED = 5
EXTRA_ROUNDS = 10
EVENT_FAILING = "a round while the event progress could not be written"
WALLET_FAILING = "a round while the wallet could not be written inside a mode"


def read(data, name):
    file = data / name
    return json.loads(file.read_bytes()) if file.exists() else {}


def write(data, name, document):
    (data / name).write_text(json.dumps(document))


def charged(data):
    """The store's orders, each with its product, and those not yet paid."""
    ledger = read(data, "store/ledger.json")
    return {entry["order"]: entry["product"] for entry in ledger.get("charged", [])}, ledger.get("unfinished", [])


def held(data):
    """The modes that the wallet holds for good."""
    owned = read(data, "profiles/Common.json").get("NonConsumables", {})
    return {mode for mode in MODES if owned.get(mode, {}).get("Value")}


def records(data):
    return read(data, "profiles/TimeLimitedEventsProgress.json").get("Progressions", {})


def current_mode(data):
    return (read(data, "profiles/TimeLimitedEventsProgress.json").get("CurrentEvent") or {}).get("Value", "")


def wallet(data, defaults):
    section = read(data, "profiles/Common.json").get("Wallet", {})
    return {name: section.get(name, {}).get("Value", default) for name, default in defaults.items()}


def cards(data):
    """The cards owned, of every set."""
    return sum(bin(entry.get("Value", 0)).count("1")
               for entry in read(data, "profiles/Common.json").get("Collections", {}).values())


class Content:
    """What the shipped documents say: each mode's tasks with their prices, its chest's boosters, the cards a chest
    draws, and what a new wallet holds."""

    def __init__(self, program):
        self.areas = {area["Id"]: area["Tasks"] for area in read_asset(program, "meta/locations/events.json")["Locations"]}
        self.cost = {task["Id"]: task["CostInStars"] for tasks in self.areas.values() for task in tasks}
        config = read_asset(program, "Configs/TimeLimitedEventsConfig.json")
        self.restore = config["UnlockRestoredLevel"]
        self.chests = {item["Id"]: {BOOSTERS[row["BonusType"]]: row["Amount"] for row in item["RewardChest"]["Rewards"]
                                    if row["BonusType"] in BOOSTERS}
                       for item in config["Events"]["Items"]}
        generator = read_asset(program, "Configs/MetaConfig.json")["LocationCompleteGenerators"]["location_complete"]
        self.drawn = {status: int(counts["CommonCount"] + counts["LegendaryCount"])
                      for status, counts in ((1, generator["NewPlayersData"]), (2, generator["OldPlayersData"]))}
        currencies = read_asset(program, "Configs/Common.json")["Currencies"]
        self.defaults = {entry["Name"]: entry.get("Default", 0) for entry in currencies}

    def spent(self, record):
        return sum(self.cost[task] for task in record.get("CurrentLocation", {}).get("CompletedTasks", []))

    def left(self, mode, record):
        done = set(record.get("CurrentLocation", {}).get("CompletedTasks", []))
        return [task for task in self.areas[mode] if task["Id"] not in done]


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


def configure(program, data, restore):
    """The modes' restore level: above the player's while modes are bought, so that an unlock records the mode without
    loading its content; the shipped one while they are played, so that a bought mode can be entered. Only a
    Development build reads its configuration from the data folder; a release build plays on the shipped one."""
    version = re.search(r"project\(Zovavod VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text()).group(1)
    folder = data / "Configs" / version
    folder.mkdir(parents=True, exist_ok=True)
    config = read_asset(program, "Configs/TimeLimitedEventsConfig.json")
    config["UnlockRestoredLevel"] = restore
    (folder / "TimeLimitedEventsConfig.json").write_text(json.dumps(config))


def close_what_a_start_shows(game):
    """A claim that a start shows is taken, and the warning that the progress cannot be saved is closed. The next tap
    waits, as two quick taps on the farm build its next task in a Development build."""
    game.ask("until-farm 60")
    for button in ("ErrorPanel/Body/Close", "ContinueButtonPopup/Continue", "ContinueButtonPopup/Claim"):
        if game.ask(f"visible {button}").get("tappable"):
            game.ask(f"tap {button}")
            game.ask("wait 0.5")


def open_modes(game):
    """The areas page from the bottom menu, on its modes."""
    for _ in range(5):
        close_what_a_start_shows(game)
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
        wait_until_killed(game, killer)
    except Gone:
        game.end()


def enter(game, data, mode):
    """The event home page of the mode, entered from its cell on the areas page when another page shows."""
    close_what_a_start_shows(game)
    if current_mode(data) != mode or not game.ask("visible EventHomePage").get("visible"):
        open_modes(game)
        game(f"tap AreasPage/Modes/Page/List/Content/{mode}/Content/Default/Play", "until EventHomePage 30")
        close_what_a_start_shows(game)
    game("until Area 20")


def build_until_killed(game, data, mode, delay, aims):
    """Buys a task of the mode from its area button, sees it built and, after the last one, opens the chest, claims
    its cards and completes the mode; the kill comes `delay` seconds of real time after the tap that buys, or at the
    first write from then on."""
    try:
        enter(game, data, mode)
        game("tap Area")
        # The tasks popup saves the tasks it shows, so the warning that the progress cannot be saved may cover it.
        for _ in range(3):
            if game.ask("until TaskRow/Buy 3")["ok"]:
                break
            close_what_a_start_shows(game)
        else:
            raise AssertionError(f"The tasks did not open: {json.dumps(game.ask('ui'))[:3000]}")
        killer = Killer(game, data, delay, aims)
        killer.start()
        for step in ("tap TaskRow/Buy", "until ChestPopup/Open 8", "tap ChestPopup/Open",
                     "until ContinueButtonPopup/Claim 10", "tap ContinueButtonPopup/Claim",
                     "until ContinueButtonPopup/Continue 10", "tap ContinueButtonPopup/Continue",
                     "until AreaCompletedPopup/Body/Close 10", "tap AreaCompletedPopup/Body/Close",
                     "until TleCompletedPopup/Body/Continue 30", "tap TleCompletedPopup/Body/Continue",
                     "until-farm 30"):
            game.ask(step)
        wait_until_killed(game, killer)
    except Gone:
        game.end()


def settle(program, data, seed):
    """A start that pays what a kill cut short and opens the modes tab, which unlocks what the wallet holds."""
    game = Driver.headless(program, data, "--seed", str(seed), "--level", str(LEVEL))
    open_modes(game)
    game.ask("wait 2")
    save_and_quit(game)


class Books:
    """What one player was given and bought, to check each start against."""

    def __init__(self, content):
        self.content = content
        self.known, self.bought = set(), {mode: 0 for mode in MODES}
        self.earned = {mode: 0 for mode in MODES}
        self.stars = None

    def give_stars(self, data, mode):
        """Stars of the mode for its next tasks, as levels won would give them, when no purchase waits to be settled."""
        record = records(data).get(mode, {})
        if record.get("Unsettled", {}).get("TaskId"):
            return
        common = read(data, "profiles/Common.json")
        entry = common.setdefault("Wallet", {}).setdefault(f"{mode}_star", {"Value": 0})
        if entry["Value"] < LEAST:
            entry["Value"] += TOP_UP
            self.earned[mode] += TOP_UP
            write(data, "profiles/Common.json", common)

    def give_all_but_one_task(self, data, mode):
        """Marks every task of the mode's area but one that none waits for as bought, as though the player had bought
        them, so that the next purchase finishes the area and pays its chest; counts the stars they cost. Gives how
        many it marked."""
        progress = read(data, "profiles/TimeLimitedEventsProgress.json")
        record = progress.get("Progressions", {}).get(mode)
        if not record or record.get("Unsettled", {}).get("TaskId") or record.get("IsLocationFinished") or \
                not record.get("CurrentLocation", {}).get("IsIntroShown"):
            return 0
        left = self.content.left(mode, record)
        waited_for = {blocker for task in left for blocker in task.get("BlockingTasks") or []}
        last = next((task for task in reversed(left) if task["Id"] not in waited_for), None)
        if len(left) < 2 or last is None:
            return 0
        given = [task["Id"] for task in left if task is not last]
        record["CurrentLocation"]["CompletedTasks"] += given
        write(data, "profiles/TimeLimitedEventsProgress.json", progress)
        self.earned[mode] += sum(self.content.cost[task] for task in given)
        return len(given)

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
        known = progress.get("Progressions", {})
        unlocked = {mode for mode, record in known.items() if record.get("IsPurchased")}
        assert unlocked == holds, f"Round {round}: {sorted(unlocked)} unlocked, the wallet holds {sorted(holds)}"
        current = (progress.get("CurrentEvent") or {}).get("Value", "")
        assert current == "" or (current in MODES and current in known), \
            f"Round {round}: the current mode {current!r} is not one that the game ships and the progress knows"
        self.check_areas(round, data, known)
        return holds

    def check_areas(self, round, data, known):
        """Each mode's stars are still there or in its bought tasks, and each finished area paid its chest once."""
        content = self.content
        purse = wallet(data, {**content.defaults, **{f"{mode}_star": 0 for mode in MODES}, "star": 0})
        if self.stars is None:
            self.stars = purse["star"]
        assert purse["star"] == self.stars, f"Round {round}: the farm's stars went from {self.stars} to {purse['star']}"
        finished = []
        for mode in MODES:
            record = known.get(mode, {})
            assert not record.get("Unsettled", {}).get("TaskId"), \
                f"Round {round}: a purchase of {mode} is still unsettled: {record['Unsettled']}"
            stars, spent = purse[f"{mode}_star"], content.spent(record)
            assert stars + spent == self.earned[mode], \
                f"Round {round}: {mode} has {stars} stars and {spent} in tasks, of {self.earned[mode]} given"
            done = not content.left(mode, record)
            assert done == bool(record.get("IsLocationFinished")), \
                f"Round {round}: {mode}'s area has {len(content.left(mode, record))} tasks left and is " \
                f"{'' if record.get('IsLocationFinished') else 'not '}finished"
            if done:
                finished.append(mode)
        for booster, default in ((name, content.defaults[name]) for name in set(BOOSTERS.values())):
            paid = sum(content.chests[mode].get(booster, 0) for mode in finished)
            assert purse[booster] == default + paid, \
                f"Round {round}: {purse[booster]} {booster} with the chests of {finished} paid, of {default} and {paid}"
        status = read(data, "profiles/CollectionsProgress.json").get("UserIntroFlowStatus", 1)
        drawn = content.drawn.get(status, 0) * len(finished)
        assert cards(data) == drawn and purse["collection_duplicate"] == 0, \
            f"Round {round}: {cards(data)} cards and {purse['collection_duplicate']} tokens for {drawn} cards drawn " \
            f"by the chests of {finished}"
        return finished


def fresh_player(program, data, content):
    for folder in ("profiles", "store", "tovrik", "journal"):
        for entry in sorted((data / folder).glob("**/*"), reverse=True) if (data / folder).exists() else []:
            entry.unlink() if entry.is_file() else entry.rmdir()
    configure(program, data, LEVEL + 10)
    return Books(content)


def place_on_the_farm(data):
    """The farm of a player at the test's level: its first area built, the second begun."""
    progress = read(data, "profiles/MetaProgress.json")
    if progress.get("FinishedLocations"):
        return
    progress["FinishedLocations"] = FARM[:1]
    progress["CurrentLocation"] = {"ConfigId": "default", "Id": FARM[1], "State": 0, "CompletedTasks": [],
                                   "IsIntroShown": False}
    write(data, "profiles/MetaProgress.json", progress)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="where to copy the data folder of a failed round, and beside it, with \"-before\", "
                                       "the folder as that round found it")
    options = parser.parse_args()
    chance = random.Random(options.seed)
    content = Content(options.driver)
    started = time.monotonic()

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder) / "data"
        data.mkdir()
        campaigns = plan(options.driver, data)
        books, players, unlocked = fresh_player(options.driver, data, content), 1, 0
        rounds = {"buy": 0, "task": 0, "chest": 0}
        failing = {"event progress": 0, "wallet": 0}
        left_unsettled, tasks, chests = 0, 0, 0
        kill = 0
        while True:
            reached = {"a mode bought and unlocked": unlocked, "a mode's task bought": tasks, "a mode's chest paid": chests,
                       EVENT_FAILING: failing["event progress"], WALLET_FAILING: failing["wallet"]}
            missing = [path for path, times in reached.items() if not times]
            if kill >= options.kills and not missing:
                break
            if kill >= options.kills + EXTRA_ROUNDS:
                require_reached(reached)
            # Past that many kills, each round takes a path that the run has missed, killed once it has been saved.
            late = kill >= options.kills
            holds = held(data)
            known = records(data)
            playable = [mode for mode in MODES if mode in holds and not known.get(mode, {}).get("IsLocationFinished")]
            if holds == set(MODES) and not playable:
                books, players = fresh_player(options.driver, data, content), players + 1
                holds, known = set(), {}
            aims = not late and kill % 2 == 1
            event_draft, wallet_draft = (data / "profiles" / f"temp_{name}.json"
                                         for name in ("TimeLimitedEventsProgress", "Common"))
            blocked = [event_draft] if (missing[0] == EVENT_FAILING if late else kill % 4 == 3) else []
            if holds == set(MODES):
                # Bought tasks and chests: the mode already entered first, a third of the rounds at its last task.
                mode = current_mode(data) if current_mode(data) in playable else playable[0]
                place_on_the_farm(data)
                configure(options.driver, data, content.restore)
                books.give_stars(data, mode)
                if (missing[0] == "a mode's chest paid") if late else kill % 3 == 0:
                    books.give_all_but_one_task(data, mode)
                last = len(content.left(mode, records(data).get(mode, {}))) == 1
                kind = "chest" if last else "task"
                # A kill aimed at the first write would come before the one that fails, so these are not aimed.
                if late:
                    blocked = {EVENT_FAILING: [event_draft], WALLET_FAILING: [wallet_draft]}.get(missing[0], [])
                    delay = SAVED
                else:
                    blocked = [event_draft] if kill % 4 == 0 else [wallet_draft] if kill % 4 == 2 else []
                    delay = chance.uniform(0, 0.1) if aims else chance.uniform(0, 3 if kind == "chest" else 1.2)
            else:
                mode, kind = next(mode for mode in MODES if mode not in holds), "buy"
                delay = SAVED if late else chance.uniform(0, 0.1) if aims else chance.uniform(0, 1.5)
            rounds[kind] += 1
            if not (data / "profiles").exists():
                blocked = []
            for draft in blocked:
                draft.unlink(missing_ok=True)
                draft.mkdir()
                failing["wallet" if draft == wallet_draft else "event progress"] += 1
            if options.keep:
                shutil.rmtree(f"{options.keep}-before", ignore_errors=True)
                shutil.copytree(data, f"{options.keep}-before")
            before = {each: len(record.get("CurrentLocation", {}).get("CompletedTasks", []))
                      for each, record in records(data).items()}
            finished_before = sum(bool(record.get("IsLocationFinished")) for record in records(data).values())
            game = Driver.headless(options.driver, data, "--seed", str(options.seed * 100000 + kill), "--level",
                                   str(LEVEL))
            try:
                if kind == "buy":
                    buy_until_killed(game, data, campaigns, mode, delay, aims)
                else:
                    build_until_killed(game, data, mode, delay, aims)
                for draft in blocked:
                    if draft.is_dir():
                        draft.rmdir()
                left_unsettled += any(record.get("Unsettled", {}).get("TaskId") for record in records(data).values())
                settle(options.driver, data, kill)
                unlocked += len(books.check(kill, data) - holds)
                after = records(data)
                tasks += sum(len(record.get("CurrentLocation", {}).get("CompletedTasks", [])) - before.get(each, 0)
                             for each, record in after.items())
                chests += sum(bool(record.get("IsLocationFinished")) for record in after.values()) - finished_before
            except (AssertionError, RuntimeError):
                print(f"Round {kill}, {kind} of {mode}")
                if game.process.poll() is None:
                    game.process.kill()
                print("Left by the kill:", json.dumps(read(data, "profiles/TimeLimitedEventsProgress.json"))[:3000])
                if options.keep:
                    shutil.copytree(data, options.keep, dirs_exist_ok=True)
                raise
            kill += 1
        minutes = (time.monotonic() - started) / 60
        print(f"{kill} kills in {minutes:.1f} minutes: {rounds['buy']} while modes were bought and unlocked, "
              f"{rounds['task']} while a mode's task was bought and {rounds['chest']} while its last task and chest "
              f"were; {failing['event progress']} while the event progress could not be written and "
              f"{failing['wallet']} while the wallet could not; {left_unsettled} left a task's purchase for the next "
              f"start to settle. {players} players, {unlocked} modes unlocked, {tasks} tasks bought and {chests} "
              f"chests paid over all; every order paid once and unlocked, every star "
              f"charged once for a task that was built, every chest paid once, none lost, none bought twice")


if __name__ == "__main__":
    main()
