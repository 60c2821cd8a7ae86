#!/usr/bin/env python3
"""Kills the game again and again while a player in the space league wins its levels and its rounds end and pay their
prizes. In each round, starts play a level of the league's track until the round has two wins, killed in its last few
moves or inside its win's payment; then a start goes past the round's end, its clock either set past it before the start or
moved past it while the space home page shows: the board opens by itself, and the kill comes while it opens, while its
claim is tapped, once or twice, or while the prize is paid and shown; then, as long as the round has not been claimed,
starts find it ended and claim again, killed the same way. Half of the kills come at the first write of a save from
their moment on. Before a round's end the player's points are set to those of a place drawn from the round's board, so
that every place's prize is claimed, the chests' and the last place's, which pays nothing. The starts go on until that
many kills have come before their start ended.

Each next start must find every claimed round's prize paid once, its boosters and its wild cards, none lost and none
paid twice; a claimed round back at 0 points and 0 won levels, with the next round running; a round past its end
opening its board by itself, never stuck; every level won in a round paid its points once; and the farm's stars
untouched. A start that cannot reach a level but by a restart, which costs points, is checked from then on only for
points never above what the wins paid. The starts go on past that many kills until a kill has come in a win and one in
a round's end or claim, and a round has been claimed; a run that gets none of one of these fails."""

import datetime
import json
import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, read_asset

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_steps import drafts, options_parser, require_reached

LEVEL = 301
# The first start in space; each start after it comes ten minutes later, and a round's end a minute after it.
START = datetime.datetime(2027, 3, 1, 12, tzinfo=datetime.timezone.utc)
STEP = 600
# The wallet's names of what a board's rows pay, by the number of their kind; cards are the card sets' own test's.
PRIZES = {1: "hint", 2: "shuffle", 3: "revive", 4: "additionalCell", 5: "lamp", 6: "timer", 14: "wild_card"}
RUNNING = 1
CLAIM = "LeaderboardPopup/Body/Board/Bottom/Claim"
# The spots of the campaigns that have kill tests of their own.
OWN_TESTS = ("battle_pass", "daily_", "progress_chest")
# Passed levels from which the rewards bar would show.
BAR_NEVER = 1_000_000
# Won levels of a round before its end.
WINS = 2


def read(data, name):
    file = data / "profiles" / f"{name}.json"
    return json.loads(file.read_bytes()) if file.exists() else {}


class Save:
    """What the saves say now: the wallet, the league's track and the league's own progress."""

    def __init__(self, data, defaults):
        common = read(data, "Common")
        wallet = {name: entry["Value"] for name, entry in common.get("Wallet", {}).items()}
        self.points = wallet.get("spaceLeaguePoints", 0)
        self.stars = wallet.get("star", 0)
        self.claimed = wallet.get("spaceLeagueClaimedRounds", 0)
        self.items = {name: wallet.get(name, defaults.get(name, 0)) for name in PRIZES.values()}
        repeat = (common.get("LevelsInfo") or {}).get("repeat", {})
        self.won = repeat.get("PassedLevels", {}).get("Value", 0)
        self.round_won = repeat.get("CompletedLevelsCount", {}).get("Value", 0)
        self.league = read(data, "SpaceLeagueProgress")

    def ends(self):
        """When the running round ends, or None."""
        timer = self.league.get("CurrentTimerData") or {}
        return timer.get("ExpireUnixTime") if timer.get("State") == RUNNING else None

    def board(self):
        return (self.league.get("CachedLeaderboardConfig") or {}).get("Items", [])

    def prize(self):
        """The place that the points take on the round's board, and what it pays."""
        for row in self.board():
            if row["Points"] <= self.points:
                paid = {}
                for reward in row.get("Rewards", []):
                    name = PRIZES.get(reward["Booster"])
                    if name:
                        paid[name] = paid.get(name, 0) + reward["Count"]
                return row["Place"], paid
        raise AssertionError(f"No place for {self.points} points on {self.board()}")


def set_points(data, points):
    file = data / "profiles" / "Common.json"
    common = json.loads(file.read_bytes())
    common.setdefault("Wallet", {})["spaceLeaguePoints"] = {"Value": points}
    file.write_text(json.dumps(common))


def quiet_campaigns(program, data):
    """The shipped campaigns without those of a session's start, which would pay a welcome back after the days of a
    round, or sell something, between the player and the league, and without the season passes, the daily rewards and
    the rewards bar, which the league's wins fill and which pay boosters and stars of their own; their own tests follow
    them."""
    document = read_asset(program, "streaming/Tovrik/campaigns.json")
    document["campaigns"] = [campaign for campaign in document["campaigns"]
                             if not {"session_start", "hot_session_start"} & set(campaign["spots"])
                             and not any(spot.startswith(OWN_TESTS) for spot in campaign["spots"])]
    document["features"]["current"]["show_progressbar_after"] = BAR_NEVER
    file = data.parent / f"{data.name}-campaigns.json"
    file.write_text(json.dumps(document))
    return file


def start(program, data, campaigns, now, seed):
    """A start at that date, with no campaign of the session's start."""
    game = Driver.headless(program, data, "--seed", str(seed), "--utc",
                           datetime.datetime.fromtimestamp(now, datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ"))
    game(f"campaigns {campaigns}")
    return game


def arrive(game):
    """Waits for the space home page, or the board of an ended round over it, or for the level that a start past a kill
    inside one restores; true for a level."""
    for _ in range(60):
        if game.ask("until RankPlate 1")["ok"] or game.ask(f"until {CLAIM} 0.1")["ok"]:
            return False
        if game.ask("until-level 0.1")["ok"]:
            return True
    shown = [node["path"] for node in game.ask("ui")["nodes"] if node.get("tappable")]
    raise AssertionError(f"Neither the league nor a level came: {shown}, {game.ask('errors')}")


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


def claim(game, twice):
    """Waits for the board that opens by itself, claims what it gives, and takes the chest or the prize."""
    opened = game.ask(f"until {CLAIM} 30")
    if not opened["ok"]:
        shown = [node["path"] for node in game.ask("ui")["nodes"] if node.get("tappable")]
        raise AssertionError(f"The ended round's board did not open: {opened}, {shown}")
    game.ask("wait 1")
    game.ask(f"tap {CLAIM}")
    if twice:
        game.ask(f"tap {CLAIM}")
    for _ in range(10):
        if game.ask("until-farm 2")["ok"]:
            return
        for button in ("ColoredChestPopup/Open", "ContinueButtonPopup/Claim", "ContinueButtonPopup/Continue"):
            game.ask(f"tap {button}")
    raise AssertionError(f"The claim did not lead back to the league: {game.ask('errors')}")


class Killer(threading.Thread):
    """Kills `delay` seconds of real time after it starts; if it aims, not before a save is being written. Stopped
    before, it tells how long it waited."""

    def __init__(self, game, data, delay, aims):
        super().__init__(daemon=True)
        self.game, self.data, self.delay, self.aims = game, data, delay, aims
        self.stopped = threading.Event()
        self.fired = False
        self.begun = self.span = None

    def start(self):
        self.begun = time.monotonic()
        super().start()

    def stop(self):
        if self.begun is not None and not self.stopped.is_set():
            self.span = time.monotonic() - self.begun
        self.stopped.set()

    def run(self):
        if self.stopped.wait(self.delay):
            return
        deadline = time.monotonic() + 2
        while self.aims and not drafts(self.data) and time.monotonic() < deadline and not self.stopped.is_set():
            pass
        if not self.stopped.is_set():
            self.fired = True
            self.game.process.kill()


def main():
    options = options_parser(__doc__, kills=500).parse_args()
    chance = random.Random(options.seed)
    begun = time.monotonic()
    per_win = read_asset(options.driver, "Configs/SpaceLeagueConfig.json").get("IncreasePointsCount", 1)
    defaults = {entry["Name"]: entry.get("Default", 0)
                for entry in read_asset(options.driver, "Configs/Common.json")["Currencies"]}

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        first = Driver.headless(options.driver, data, "--level", str(LEVEL))
        first("until-farm 60", "quit")
        first.end()
        (data / "profiles" / "SpaceLeagueProgress.json").write_text(
            json.dumps({"Version": "5.0.0", "IsSpaceModeOn": {"Value": True}}))
        campaigns = quiet_campaigns(options.driver, data)
        now = int(START.timestamp())
        game = start(options.driver, data, campaigns, now, 0)
        game("until RankPlate 60", "quit")
        game.end()

        save = Save(data, defaults)
        stars, claimed, won, items = save.stars, save.claimed, save.won, dict(save.items)
        paid = dict.fromkeys(items, 0)
        # The prize of the round being ended, as its place and points set it; whether its points were set.
        ending, points_set = None, False
        restarted = False
        places = set()
        # The kills that came before their start had ended, by the kind of start.
        kills = {"win": 0, "end": 0, "claim": 0}
        # How long each kind of start's time of kills lasts, in real time: the last moves of a level and its win up to
        # its popup, or a round's end with its claim. The build's speed sets it, so the starts that ran it through
        # measure it, and each kill comes at a random moment of it.
        spans = {"win": 0.1, "end": 0.03, "claim": 0.03}
        starts = 0
        while True:
            if starts >= 3 * options.kills + 40:
                require_reached({"a kill in a level's win": kills["win"], "a kill in a round's end or claim":
                                 kills["end"] + kills["claim"], "a claimed round": claimed})
                raise AssertionError(f"Only {kills} kills came in {starts} starts")
            starts += 1
            now += STEP
            game = start(options.driver, data, campaigns, now, starts)
            in_level = arrive(game)
            assert not game.errors(), game.ask("errors")
            save = Save(data, defaults)
            assert save.stars == stars, f"The farm's stars went from {stars} to {save.stars}"
            assert save.won >= won, f"Won levels fell from {won} to {save.won}"
            won = save.won
            assert save.claimed in (claimed, claimed + 1), f"Claimed rounds went from {claimed} to {save.claimed}"
            if save.claimed > claimed:
                assert ending, f"Round {save.claimed} was claimed before it ended"
                places.add(ending[0])
                for name, count in ending[1].items():
                    paid[name] += count
                claimed, ending, points_set = save.claimed, None, False
                assert (save.points, save.round_won) == (0, 0), \
                    f"A claimed round left {save.points} points and {save.round_won} levels"
            expected = {name: items[name] + paid[name] for name in items}
            assert save.items == expected, f"After {claimed} claimed rounds: {save.items}, not {expected}"
            if not points_set:
                assert save.points <= per_win * save.round_won, \
                    f"{save.points} points for {save.round_won} wins of {per_win}"
                assert restarted or save.points == per_win * save.round_won, \
                    f"{save.points} points for {save.round_won} wins of {per_win}, none restarted"
            if ending:
                assert save.prize() == ending, f"The ended round's prize changed from {ending} to {save.prize()}"
            ends = save.ends()
            if ending is None:
                assert ends and ends > now, f"No round runs: {save.league.get('CurrentTimerData')}"
            else:
                assert not in_level, "A start past a round's end went into a level"
            # Until each path has been reached as well: a kill in a win, one in a round's end or its claim, and a
            # round claimed.
            if sum(kills.values()) >= options.kills and kills["win"] and kills["end"] + kills["claim"] and claimed:
                game.ask("quit")
                game.end()
                break

            # The kind of this start: a win, the end of the round, or a claim of an ended round.
            kind = "claim" if ending else "win" if save.round_won < WINS else "end"
            aims = chance.random() < 0.5
            killer = Killer(game, data, chance.uniform(0, spans[kind]), aims)
            try:
                if kind == "win":
                    restarted |= reach_level(game)
                    # The solver's moves up to a few before the last, a move an animal, where the kill's time starts.
                    left = chance.randint(0, 4)
                    while (level := game.ask("level"))["state"] == "playing" and len(level["movables"]) > left:
                        game.ask(f"play {len(level['movables']) - left}")
                    killer.start()
                    game.ask("play")
                    # Past the win popup, which comes 1.5 s after the win.
                    game.ask("wait 2")
                else:
                    if kind == "end":
                        game.ask("quit")
                        game.end()
                        rows = [row["Points"] for row in save.board()]
                        set_points(data, chance.choice(rows))
                        points_set = True
                        ending = Save(data, defaults).prize()
                        moves_in_play = chance.random() < 0.5
                        if not moves_in_play:
                            now = ends + 60
                        game = start(options.driver, data, campaigns, now, starts)
                        killer.game = game
                        game.ask("until RankPlate 60")
                        if moves_in_play:
                            game.ask(f"clock {ends + 60 - now}")
                            now = ends + 60
                            killer.start()
                            game.ask("focus off")
                            game.ask("focus on")
                        else:
                            killer.start()
                    else:
                        killer.start()
                    claim(game, twice=chance.random() < 0.5)
                killer.stop()
                game.ask("quit")
                game.end()
            except Gone:
                game.end()
            killer.stop()
            if killer.ident:
                killer.join()
            kills[kind] += killer.fired
            if killer.span is not None and not killer.fired:
                spans[kind] = 0.7 * spans[kind] + 0.3 * killer.span
        print(f"{sum(kills.values())} kills in {starts} starts: {kills['win']} in level wins, {kills['end']} in round "
              f"ends and {kills['claim']} in claims after a start; {claimed} rounds claimed at places {sorted(places)}, {won} league levels won; "
              f"no prize lost or paid twice, no round stuck" + (", after a restart" if restarted else "")
              + f"; kills within {spans['win']:.3f} s of a win, {spans['end']:.3f} s of a round's end and "
              f"{spans['claim']:.3f} s of a claim; {time.monotonic() - begun:.0f} s")


if __name__ == "__main__":
    main()
