#!/usr/bin/env python3
"""Kills the game again and again while the player takes a daily feature's reward: a month chest of the daily
challenge, the daily gift or the progress chest, plain or doubled by a video. Before each round the saves are set so
that the chosen reward is ready; at each next start the reward counts once exactly when it paid once: the wallet grew
by the grade's items (twice over for a video) if and only if the feature moved on to its next grade. Some rounds play
today's daily level from the calendar instead, killed in the level or at its win: the day is marked once at most, and
nothing of the regular game is paid or counted. In some rounds of the month chest the wallet cannot be written from
just before the tap, as on a full disk, until the kill: the chest is paid once all the same, at once or by a later
start, or else it is not counted as taken. Past that many kills, rounds killed once their reward or win has been saved
go on until every path has been reached: each feature's reward paid, a daily level's day passed and a month chest
taken while the wallet could not be written; a run that misses one fails."""

import json
import random
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, block_write, unblock_write

sys.path.insert(0, str(Path(__file__).resolve().parent))
import kill_steps  # noqa: E402
from kill_steps import read  # noqa: E402

LEVEL = 20
# The wallet's count of the month chests paid, which settles a chest whose payout was not saved.
PAID_CHESTS = "dailyChallengePaidChests"
UTC = "2027-01-08T12:00:00Z"
TODAY = "2027-01-08T00:00:00"
FEATURES = {
    # The feature, its creative, the node that offers it, and the remote value of its grades.
    "month": ("MonthChestCreative", "DailyChallenge/Button", "daily_challenge_config"),
    "gift": ("DailyGiftCreative", "DailyGift", "daily_gift_config"),
    "chest": ("ProgressChestCreative", "ProgressChest", "progress_chest_config"),
}
# A folder in the place of the wallet's draft makes its writes fail.
WALLET_DRAFT = "profiles/temp_Common.json"
# Seconds of real time after the tap by which a reward or a won level has been saved.
PAID = 3
# The rounds past that many kills in which the run may still reach a path that it missed.
EXTRA_ROUNDS = 12


def shipped(driver):
    """Each feature's grades as served, and what a new player holds of each currency."""
    with Driver(driver, "--no-draw") as game:
        features = game.asset("streaming/Tovrik/campaigns.json")["features"]["current"]
        common = game.asset("Configs/Common.json")
    grades = {name: json.loads(features[key]) for name, (_, _, key) in FEATURES.items()}
    return grades, {entry["Name"]: entry.get("Default", 0) for entry in common["Currencies"]}


def write(data, name, document):
    (data / name).write_text(json.dumps(document))


def value(section, key, default=0):
    entry = section.get(key)
    return entry.get("Value", default) if isinstance(entry, dict) else default


def standing(data, held):
    """The wallet, and how far each feature has come: the month chests received, the gift's and the chest's grades."""
    common = read(data, "profiles/Common.json")
    calendar = read(data, "profiles/DailyChallengeProfile.json")
    wallet = held | {name: entry["Value"] for name, entry in common.get("Wallet", {}).items()}
    received = calendar.get("ReceivedMonthChest", [0, 0])
    return wallet, {"month": received[1], "gift": value(common, "DailyGiftGrade"),
                    "chest": value(common, "ProgressChestGrade")}


def grade_items(grades, feature, data):
    """The items that the feature's ready reward pays, by the saves as they stand."""
    if feature == "month":
        calendar = read(data, "profiles/DailyChallengeProfile.json")
        ordered = sorted(grades, key=lambda grade: grade["daily_challenge_capacity"])
        index = calendar.get("MonthsGarde", [0, 0])[1]
        return (ordered[index] if index < len(ordered) else ordered[-1])["items"]
    common = read(data, "profiles/Common.json")
    key, number = ("daily_gift_grade", value(common, "DailyGiftGrade")) if feature == "gift" else (
        "progress_chest_grade", value(common, "ProgressChestGrade"))
    return next((grade for grade in grades if grade[key] == number), grades[-1])["items"]


def make_ready(data, grades, feature):
    """Sets the saves so that the feature's reward is ready, and starts a feature that has come round from its first."""
    if feature == "month":
        calendar = read(data, "profiles/DailyChallengeProfile.json")
        calendar["CurrentDay"] = {"Value": TODAY}
        slots = calendar.get("ReceivedMonthChest", [0, 0])
        if slots[1] >= len(grades):
            # December's chests start over, receipts and all.
            calendar["ReceivedMonthChest"], calendar["MonthsGarde"] = [slots[0], 0], [calendar["MonthsGarde"][0], 0]
            common = read(data, "profiles/Common.json")
            common["ReceivedMonthChests"] = [receipt for receipt in common.get("ReceivedMonthChests", [])
                                             if not receipt.startswith("2026-12/")]
            write(data, "profiles/Common.json", common)
        calendar["PrevMonthPassedDays"] = list(range(1, 32))
        calendar["LastChestProgress"] = [len(calendar.get("CurrentMonthPassedDays", [])), 31]
        write(data, "profiles/DailyChallengeProfile.json", calendar)
        return
    common = read(data, "profiles/Common.json")
    if feature == "gift":
        common["DailyGiftAvailableDate"] = {"Value": "2027-01-08T11:00:00Z"}
        if value(common, "DailyGiftGrade") >= len(grades):
            common["DailyGiftGrade"] = {"Value": 0}
    else:
        if value(common, "ProgressChestGrade") >= len(grades):
            common["ProgressChestGrade"] = {"Value": 0}
        capacity = next((grade for grade in grades if grade["progress_chest_grade"] == value(common, "ProgressChestGrade")),
                        grades[-1])["progress_chest_capacity"]
        common["ProgressChestPoints"] = {"Value": capacity}
        common["ProgressChestLastPoints"] = {"Value": capacity}
    write(data, "profiles/Common.json", common)


def settle(driver, data, seed, held):
    """Starts, lets the start settle what a kill cut short and saves, and quits; gives what the saves hold then."""
    kill_steps.settle(driver, data, seed, "--utc", UTC)
    return standing(data, held)


def make_level_ready(data):
    """Leaves today open in the calendar, with no month chest ready to cover its play button."""
    calendar = read(data, "profiles/DailyChallengeProfile.json")
    calendar["CurrentDay"] = {"Value": TODAY}
    calendar["PrevMonthPassedDays"] = []
    if len(calendar.get("CurrentMonthPassedDays", [])) >= 3:
        calendar["CurrentMonthPassedDays"] = []
    calendar["LastChestProgress"] = [len(calendar.get("CurrentMonthPassedDays", [])), 0]
    write(data, "profiles/DailyChallengeProfile.json", calendar)


def days(data):
    """The days passed this month, those over the save's life, the regular levels passed and the stars."""
    calendar = read(data, "profiles/DailyChallengeProfile.json")
    common = read(data, "profiles/Common.json")
    regular = common.get("LevelsInfo", {}).get("common", {})
    return (len(calendar.get("CurrentMonthPassedDays", [])), value(calendar, "TotalPassedDays"),
            value(regular, "PassedLevels"), common.get("Wallet", {}).get("star", {}).get("Value", 0))


def play_until_killed(game, chance, late=False):
    """Plays today's daily level from the calendar, killed somewhere in the level or at its win, or, if `late`, once
    its win has been saved."""
    try:
        if not game.ask("until-farm 120")["ok"]:
            raise AssertionError(game.ask("errors"))
        game.ask("wait 2")
        game.ask("tap DailyChallenge/Button")
        if game.ask("until DailyChallengePanel/Body/Calendar/Play 10")["ok"]:
            game.ask("wait 2")
            game.ask("tap DailyChallengePanel/Body/Calendar/Play")
            if game.ask("until-level 60")["ok"]:
                if not late and chance.random() < 0.4:
                    game.ask(f"play {chance.randint(0, 20)}")
                else:
                    game.ask("play")
                    killer = threading.Timer(PAID if late else chance.uniform(0, 0.5), game.process.kill)
                    killer.start()
                    for _ in range(40):
                        game.ask("wait 0.1")
        game.process.kill()
        kill_steps.wait_until_gone(game)
    except Gone:
        game.end()


def take_until_killed(game, feature, doubled, delay, data, failing=False):
    """Opens the feature's creative and takes its reward, killed `delay` seconds of real time after the tap; if
    `failing`, the wallet cannot be written from just before the tap on, as on a full disk. Gives whether the tap came
    before the kill."""
    creative, opener, _ = FEATURES[feature]
    tapped = False
    try:
        if not game.ask("until-farm 120")["ok"]:
            raise AssertionError(game.ask("errors"))
        game.ask("wait 2")
        game.ask("ads fill")
        if failing:
            block_write(data, WALLET_DRAFT)
        game.ask(f"tap {opener}")
        button = "Double" if doubled else "Claim"
        killer = threading.Timer(delay, game.process.kill)
        if game.ask(f"until {creative}/{button} 10")["ok"]:
            killer.start()
            game.ask(f"tap {creative}/{button}")
            tapped = True
            if doubled and game.ask("until PlaceholderAd/Close 3")["ok"]:
                game.ask("wait 10")
                game.ask("tap PlaceholderAd/Close")
            for _ in range(40):
                game.ask("wait 0.1")
        kill_steps.wait_until_killed(game, killer)
    except Gone:
        game.end()
    unblock_write(data, WALLET_DRAFT)
    return tapped


def main():
    options = kill_steps.options_parser(__doc__, kills=100).parse_args()
    chance = random.Random(options.seed)
    grades, held = shipped(options.driver)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        kill_steps.first_start(options.driver, data, "--level", str(LEVEL), "--utc", UTC)
        wallet, counted = settle(options.driver, data, 0, held)
        paid = {name: 0 for name in FEATURES}
        tried = {name: 0 for name in FEATURES}
        passed = levels = failed_months = 0
        kill = 0
        while True:
            reached = {"a month chest paid": paid["month"], "a daily gift paid": paid["gift"],
                       "a progress chest paid": paid["chest"], "a daily level that passed its day": passed,
                       "a month chest taken while the wallet could not be written": failed_months}
            missing = [path for path, times in reached.items() if not times]
            if kill >= options.kills and not missing:
                break
            if kill >= options.kills + EXTRA_ROUNDS:
                kill_steps.require_reached(reached)
            # Past that many kills, each round takes a path that the run has missed, killed once it has been saved.
            late = kill >= options.kills
            level = missing[0] == "a daily level that passed its day" if late else chance.random() < 0.25
            if level:
                make_level_ready(data)
                before_days = days(data)
                game = Driver.headless(options.driver, data, "--utc", UTC, "--seed", str(options.seed * 100000 + kill))
                play_until_killed(game, chance, late)
                settle(options.driver, data, kill, held)
                month, total, regular, stars = days(data)
                moved = month - before_days[0]
                assert moved in (0, 1) and total - before_days[1] == moved, (
                    f"Round {kill}: the daily level passed {moved} days and counted {total - before_days[1]}")
                assert (regular, stars) == before_days[2:], f"Round {kill}: a daily level counted for the regular game"
                passed += moved
                levels += 1
                kill += 1
                continue
            if late:
                feature = {"a month chest paid": "month", "a daily gift paid": "gift", "a progress chest paid": "chest",
                           "a month chest taken while the wallet could not be written": "month"}[missing[0]]
                doubled = False
                failing = missing[0] == "a month chest taken while the wallet could not be written"
            else:
                feature = chance.choice(sorted(FEATURES))
                doubled = chance.random() < 0.3
                # A month chest taken while its payment cannot be saved is paid once all the same.
                failing = feature == "month" and chance.random() < 0.3
            make_ready(data, grades[feature], feature)
            before_wallet, before = standing(data, held)
            items = grade_items(grades[feature], feature, data)
            game = Driver.headless(options.driver, data, "--utc", UTC, "--seed", str(options.seed * 100000 + kill))
            delay = PAID if late else chance.uniform(0.5, 2) if failing else chance.uniform(0, 0.3)
            tapped = take_until_killed(game, feature, doubled, delay, data, failing)
            wallet, counted = settle(options.driver, data, kill, held)
            moved = counted[feature] - before[feature]
            # Reached only where the tap took the chest: it was counted, and so paid, once the wallet could be written.
            failed_months += bool(failing and tapped and moved)
            assert moved in (0, 1), f"Round {kill}: the {feature} moved on {moved} grades at once"
            assert all(counted[name] == before[name] for name in FEATURES if name != feature), (
                f"Round {kill}: another feature moved on")
            change = {name: wallet.get(name, 0) - before_wallet.get(name, 0) for name in set(wallet) | set(before_wallet)}
            times = (2 if doubled else 1) * moved
            want = {item["bonus"]: item["count"] * times for item in items}
            if feature == "month":
                # The wallet counts the month chests it has paid, once a chest however doubled.
                want[PAID_CHESTS] = moved
            got = {name: amount for name, amount in change.items() if amount}
            failure = " while the wallet could not be written" if failing else ""
            assert got == {name: amount for name, amount in want.items() if amount}, (
                f"Round {kill}: the {feature} moved on {moved} grades{failure} and the wallet changed by {got}")
            paid[feature] += moved
            tried[feature] += 1
            kill += 1
        print(f"{kill} kills: {paid['month']} of {tried['month']} month chests ({failed_months} taken while the wallet "
              f"could not be written), {paid['gift']} of {tried['gift']} daily gifts and "
              f"{paid['chest']} of {tried['chest']} "
              f"progress chests counted, each paid once; none paid twice, none paid and lost; {passed} of {levels} daily "
              f"levels passed their day once, and none counted for the regular game")


if __name__ == "__main__":
    main()
