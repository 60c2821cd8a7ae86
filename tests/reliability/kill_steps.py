"""What the kill tests share: their options, a killer that waits for a write to begin, the first start, the start that
settles what a kill cut short and its save, the wait for a kill to end a run, and the check that a run reached every
path that it names."""

import argparse
import json
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver  # noqa: E402


def options_parser(description, kills, kills_help=None):
    """The options of every kill test: the driver, how many kills and their seed."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=kills, help=kills_help)
    parser.add_argument("--seed", type=int, default=1)
    return parser


def read(data, name):
    """A document of the data folder (`profiles/Common.json`), or nothing where there is none."""
    file = data / name
    return json.loads(file.read_bytes()) if file.exists() else {}


def drafts(data):
    """The files being written: the saved sections and the store's ledger each go through a draft. A folder in a
    draft's place, which makes that write fail, is not one."""
    return [draft for draft in [*(data / "profiles").glob("temp_*"), *(data / "store").glob("temp_*")]
            if draft.is_file()]


class Killer(threading.Thread):
    """Kills `delay` seconds of real time after it starts; if it aims, not before a file is being written, for at most
    `deadline` seconds more."""

    def __init__(self, game, data, delay, aims, deadline=3):
        super().__init__(daemon=True)
        self.game, self.data, self.delay, self.aims, self.deadline = game, data, delay, aims, deadline

    def woke(self):
        """Runs once the delay is over, before it aims."""

    def run(self):
        time.sleep(self.delay)
        self.woke()
        deadline = time.monotonic() + self.deadline
        while self.aims and not drafts(self.data) and time.monotonic() < deadline:
            pass
        self.game.process.kill()


def first_start(driver, data, *arguments, until="until-farm 120"):
    """The player's first start, up to the farm (`until` says how it is awaited), and its quit."""
    first = Driver.headless(driver, data, *arguments)
    assert first.ask(until)["ok"]
    first.ask("quit")
    first.end()


def save_and_quit(game):
    """Saves and quits the game, which logged no error."""
    game.save()
    errors = game.errors()
    game.ask("quit")
    game.end()
    assert not errors, errors


def settle(driver, data, seed, *arguments):
    """Starts, lets the start settle what a kill cut short and saves, and quits; the start logs no error."""
    game = Driver.headless(driver, data, *arguments, "--seed", str(seed))
    arrived = game.ask("until-farm 120")
    assert arrived["ok"], arrived
    game.ask("wait 3")
    save_and_quit(game)


def require_reached(paths):
    """Fails a run that never reached one of the paths that it names: `paths` gives, by name, how often each was."""
    missed = [name for name, times in paths.items() if not times]
    assert not missed, "The run never reached " + "; nor ".join(missed)


def wait_until_gone(game):
    """Waits until the game is gone, killed before or by a killer yet to fire: the wait ends in the driver's `Gone`."""
    while True:
        game.ask("wait 30")


def wait_until_killed(game, killer):
    """Kills the game at once where `killer` never started or has fired already, else leaves it to `killer`, and waits
    until the game is gone."""
    if not killer.is_alive():
        game.process.kill()
    wait_until_gone(game)
