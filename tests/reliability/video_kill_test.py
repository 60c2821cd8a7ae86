#!/usr/bin/env python3
"""Kills the game again and again while the player watches the empty hint's video and claims its hint, and checks at
each next start that every counted view paid its hint exactly once, that a video closed early paid nothing, and that a
video whose end the game had reached was paid. A run that pays no video, or knows of none watched to its end, fails."""

import json
import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_steps import (  # noqa: E402
    first_start, options_parser, require_reached, save_and_quit, wait_until_killed)

LEVEL = 8
PRODUCT = "hint_video"


def common(data):
    return json.loads((data / "profiles" / "Common.json").read_bytes())


def standing(data):
    """The hints owned, the views of the hint's video and all the videos watched."""
    section = common(data)
    hints = section.get("Wallet", {}).get("hint", {}).get("Value", 0)
    views = section.get("RewardedProducts", {}).get(PRODUCT, {}).get("Value", 0)
    return hints, views, section.get("RewardedVideoCounter", {}).get("Value", 0)


def empty_the_hints(data):
    """Between runs, so that the next one's hint offers its video again."""
    file = data / "profiles" / "Common.json"
    section = json.loads(file.read_bytes())
    section.setdefault("Wallet", {})["hint"] = {"Value": 0}
    file.write_text(json.dumps(section))


def settle(driver, data, seed):
    """Starts, lets the start settle what a kill cut short and saves, and quits."""
    game = Driver.headless(driver, data, "--seed", str(seed))
    game.reach_level()
    save_and_quit(game)
    return standing(data)


def watch_until_killed(game, watched, delay):
    """Plays the video and is killed `delay` seconds of real time after the tap on the hint, or, with no delay, once
    the video's claim is done. Gives `reached`, set once the game has had two seconds after a video that was watched to
    its end, and the seconds of real time from the tap to the end of the claim, when it got there."""
    reached = False
    took = None
    try:
        game.reach_level()
        game.ask("ads " + ("fill" if watched else "early-close"))
        game.ask("play 1")
        killer = threading.Timer(delay or 0, game.process.kill)
        if game.ask("until Hint 5")["ok"]:
            if delay is not None:
                killer.start()
            tapped = time.monotonic()
            game.ask("tap Hint")
            # An empty hint offers to buy more first; declined, it offers its video.
            if game.ask("until RefillInAppPopup/Body/Close 3")["ok"]:
                game.ask("tap RefillInAppPopup/Body/Close")
            if game.ask("until RefillFreeArrowPopup/Body/Take 3")["ok"]:
                game.ask("tap RefillFreeArrowPopup/Body/Take")
            if game.ask("until PlaceholderAd/Close 3")["ok"]:
                game.ask("wait 10")
                game.ask("tap PlaceholderAd/Close")
                game.ask("wait 2")
                reached = watched
                game.ask("until ContinueButtonPopup/Continue 3")
                game.ask("tap ContinueButtonPopup/Continue")
                took = time.monotonic() - tapped
        wait_until_killed(game, killer)
    except Gone:
        game.end()
    return reached, took


def main():
    options = options_parser(__doc__, kills=500).parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        first_start(options.driver, data, "--level", str(LEVEL), until="until Play 60")
        _, views, counted = standing(data)
        paid = reached_total = 0
        span = None
        for kill in range(options.kills):
            empty_the_hints(data)
            watched = kill % 3 != 2
            game = Driver.headless(options.driver, data, "--seed", str(kill))
            # The first round watches its video to the end, which measures how long the offers, the video and its
            # claim take on this machine; the later ones are killed anywhere in that time or a little after it.
            delay = None if span is None else chance.uniform(0, 1.3 * span)
            reached, took = watch_until_killed(game, watched, delay)
            span = span or took
            hints, now_views, now_counted = settle(options.driver, data, kill)
            round_views = now_views - views
            assert round_views in (0, 1), f"Round {kill}: {round_views} views counted of one video"
            assert hints == round_views, f"Round {kill}: {round_views} views counted, {hints} hints paid"
            assert now_counted - counted == round_views, f"Round {kill}: the views of all videos went astray"
            assert watched or round_views == 0, f"Round {kill}: a video closed early was paid"
            assert not reached or round_views == 1, f"Round {kill}: a video watched to its end was not paid"
            views, counted = now_views, now_counted
            paid += round_views
            reached_total += reached
        require_reached({"a video paid": paid, "a video known watched to its end": reached_total})
        print(f"{options.kills} kills; {paid} videos paid, {reached_total} of them known watched to the end; "
              "none paid twice, none closed early paid, none watched lost")


if __name__ == "__main__":
    main()
