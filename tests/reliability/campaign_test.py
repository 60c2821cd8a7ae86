#!/usr/bin/env python3
"""Plays the common levels in order from a fresh profile, as a player would: after each win it goes to the farm and
buys with taps every task that the stars afford, watching each construction, opening each chest and moving on to each
next area. It checks that every star earned is spent once, that the areas it could pay for are built, and that nothing
logs an error. By default it plays the whole campaign, which builds every area and leaves no star over."""

import argparse
import json
import re
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, read_asset

# How long the farm may take, in the game's seconds, before the run counts as stuck.
PATIENCE = 120
# Between two looks at the screen.
STEP = 0.25


class Screen:
    """What the last look saw: the visible texts and buttons, named as the driver names them: "A/B" is a B somewhere
    under an A."""

    def __init__(self, nodes):
        self.nodes = nodes

    def all(self, name):
        return [node for node in self.nodes if names(node["path"].split("/"), name.split("/"))]

    def find(self, name):
        found = self.all(name)
        return found[0] if found else None

    def shows(self, name):
        """Something under a node of that name."""
        return any(name in node["path"].split("/")[:-1] for node in self.nodes)

    def tappable(self, name):
        node = self.find(name)
        return node if node and node["tappable"] else None

    def number(self, name):
        node = self.find(name)
        digits = node and re.search(r"-?\d+", node["text"])
        return int(digits.group()) if digits else None


class Player:
    def __init__(self, game, data):
        self.game, self.data = game, data
        self.earned = self.spent = self.purchases = self.chests = self.areas_opened = 0
        self.stars_left = 0

    def ask(self, command):
        answer = self.game.ask(command)
        assert answer["ok"], f"{command}: {answer}"
        return answer

    def look(self):
        return Screen(self.ask("ui")["nodes"])

    def tap(self, node, settle=0.5):
        """In the middle of it, then gives what it opens or closes the time to do so, as a player's eye does."""
        x, y, width, height = node["rect"]
        self.ask(f"tap {x + width // 2} {y + height // 2}")
        self.ask(f"wait {settle}")

    def wallet(self):
        return read(self.data, "Common").get("Wallet", {}).get("star", {}).get("Value", 0)

    def check_errors(self, where):
        errors = self.game.errors()
        assert not errors, f"{where}: {errors}"

    def win(self, number):
        level = self.ask("level")
        assert level["number"] == number, f"Level {level['number']} is open, not {number}"
        played = self.ask("play")
        assert played["state"] == "won", f"Level {number} ended {played['state']}"
        self.ask("until WinPopup/Continue")
        self.tap(self.look().tappable("WinPopup/Continue"))

    def visit_farm(self, number):
        """From the win popup's continue to the next level: buys whatever the stars afford. A tap on Play may first
        show what the area still has to give, such as its chest; the farm goes on until a level opens."""
        spent_before, left_before = self.spent, self.stars_left
        waited = 0.0
        while not self.game.ask(f"until-level {STEP}")["ok"]:
            assert waited < PATIENCE, (f"The farm after level {number} is stuck, pointing at "
                                       f"{self.ask('pointer')['target']} and showing "
                                       f"{[node['path'] for node in self.look().nodes if node['tappable']]}")
            waited += STEP
            screen = self.look()
            if self.follow_hand(screen) or self.act(screen) or self.leave(screen):
                waited = 0.0
        paid = self.stars_left - left_before + self.spent - spent_before
        assert paid == 1, f"Level {number} paid {paid} stars"
        self.earned += paid
        assert self.stars_left == self.earned - self.spent, (f"{self.stars_left} stars left of {self.earned} earned and "
                                                             f"{self.spent} spent")

    def follow_hand(self, screen):
        """While the farm's tutorial shows its hand, only the control it points at takes taps: the player taps that.
        A purchase that the stars pay for is left to `buy`, which takes the first such task, as the hand does; a task
        that they do not pay for shows that more stars are needed."""
        pointer = self.ask("pointer")
        if not pointer["shown"]:
            return False
        stars = screen.number("Hud/Stars/Label") or 0
        rows = [row for row in screen.all("TaskRow/Buy") if row["tappable"] and row["path"] == pointer["target"]]
        if any(int(re.search(r"\d+", row["text"]).group()) <= stars for row in rows):
            return False
        if pointer["target"].endswith("/Play"):
            self.stars_left = self.wallet()
        self.ask("tap-pointer")
        self.ask("wait 0.5")
        return True

    def act(self, screen):
        """One tap on whatever the farm asks the player to do next; false when there is nothing."""
        for button in ("ChestPopup/Open", "ContinueButtonPopup/Claim", "ContinueButtonPopup/Continue",
                       "AreaCompletedPopup/Body/Close", "CollectionsIntroPopup/Body/Continue"):
            if node := screen.tappable(button):
                self.chests += button == "ChestPopup/Open"
                self.tap(node)
                return True
        if node := screen.tappable("NewAreaPopup/Body/Open"):
            self.areas_opened += 1
            self.tap(node)
            return True
        if screen.shows("LocationTasksPopup"):
            return self.buy(screen)
        return False

    def buy(self, screen):
        stars = screen.number("Hud/Stars/Label")
        rows = [row for row in screen.all("TaskRow/Buy") if row["tappable"]]
        for row in rows:
            cost = int(re.search(r"\d+", row["text"]).group())
            if cost <= (stars or 0):
                before = self.wallet()
                self.tap(row)
                after = self.wallet()
                assert before - after == cost, f"A task of {cost} stars took {before - after} ({before} to {after})"
                self.spent += cost
                self.purchases += 1
                return True
        if rows and (close := screen.tappable("LocationTasksPopup/Body/Close")):
            self.tap(close)
            return True
        return False

    def leave(self, screen):
        """On the home page with nothing left to do: opens the tasks or the next area, or plays on. Once every area is
        built there is no area button."""
        play = screen.tappable("Buttons/Play")
        area = screen.tappable("Buttons/Area")
        if not play or (not area and screen.find("Buttons/Area")):
            return False
        counter = screen.find("Area/Count")
        new_area = any(node["text"] == "New area!" for node in screen.nodes if "/Buttons/Area" in node["path"])
        affordable = counter and counter["text"].isdigit() and int(counter["text"]) > 0
        if area and (new_area or affordable):
            self.tap(area)
            return True
        self.stars_left = self.wallet()
        hud = screen.number("Hud/Stars/Label")
        assert hud == self.stars_left, f"The farm shows {hud} stars and the wallet holds {self.stars_left}"
        self.tap(play)
        return True


def names(path, parts):
    """Whether the path ends at the last part and passes the others on its way, in their order."""
    if not path or path[-1] != parts[-1]:
        return False
    ancestors = iter(path[:-1])
    return all(part in ancestors for part in parts[:-1])


def read(data, name):
    file = data / "profiles" / f"{name}.json"
    return json.loads(file.read_bytes()) if file.exists() else {}


class Ledger:
    """The areas and their prices as the farm's shipped documents give them."""

    def __init__(self, driver):
        self.areas = read_asset(driver, "meta/locations/default.json")["Locations"]

    def price(self, count):
        """Of the first areas."""
        return sum(task["CostInStars"] for area in self.areas[:count] for task in area["Tasks"])

    def spent(self, progress):
        """On the tasks that the save says are bought."""
        bought = set(progress["CurrentLocation"]["CompletedTasks"])
        finished = progress["FinishedLocations"]
        return sum(task["CostInStars"] for area in self.areas for task in area["Tasks"]
                   if area["Id"] in finished or task["Id"] in bought)

    def cheapest_open(self, progress):
        """The lowest price of a task of the current area that shows, or None."""
        current = progress["CurrentLocation"]
        bought = set(current["CompletedTasks"])
        area = next(area for area in self.areas if area["Id"] == current["Id"])
        return min((task["CostInStars"] for task in area["Tasks"] if task["Id"] not in bought
                    and all(blocking in bought for blocking in task.get("BlockingTasks", []))), default=None)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--levels", type=int, help="how many to play; all of the campaign by default")
    options = parser.parse_args()
    ledger = Ledger(options.driver)
    started = time.monotonic()

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        game = Driver.headless(options.driver, data)
        player = Player(game, data)
        levels = options.levels
        # A new player's first level opens by itself.
        player.ask("until-level 60")
        for number in range(1, (levels or 10**6) + 1):
            try:
                player.win(number)
                player.visit_farm(number)
                player.check_errors(f"After level {number}")
            except AssertionError:
                print("The screen:", *(f"{node['path']} \"{node['text']}\"{' tappable' if node['tappable'] else ''}"
                                       for node in player.look().nodes), sep="\n  ")
                print("Logged:", player.game.errors())
                raise
            count = read(data, "Common")["LevelsInfo"]["common"]["LevelsCount"]
            levels = levels or count
            if number >= levels:
                break
        progress = read(data, "MetaProgress")
        built = progress["FinishedLocations"]
        # The areas that the stars of these levels pay for in full.
        affordable = max(count for count in range(len(ledger.areas) + 1) if ledger.price(count) <= player.earned)
        assert built == [area["Id"] for area in ledger.areas[:affordable]], f"Built {built} of {affordable} areas"
        assert player.earned == levels, f"{player.earned} stars earned in {levels} levels"
        assert player.spent == ledger.spent(progress), f"{player.spent} stars paid for {ledger.spent(progress)} of tasks"
        cheapest = ledger.cheapest_open(progress)
        assert cheapest is None or cheapest > player.stars_left, f"{player.stars_left} stars left for a task of {cheapest}"
        if affordable == len(ledger.areas):
            assert progress["CurrentLocation"]["State"] == 2, progress["CurrentLocation"]
            assert player.stars_left == 0 and player.spent == ledger.price(len(ledger.areas)), \
                f"{player.stars_left} stars left, {player.spent} spent"
        assert player.chests == affordable, f"{player.chests} chests opened for {affordable} areas"
        player.ask("quit")
        game.end()
        print(f"{levels} levels in {time.monotonic() - started:.0f} s: {player.earned} stars earned, {player.spent} "
              f"spent on {player.purchases} tasks, {player.stars_left} left; {len(built)} areas built, "
              f"{player.chests} chests opened, {player.areas_opened} areas opened")


if __name__ == "__main__":
    main()
