#!/usr/bin/env python3
"""Kills the game again and again while the player buys in the shop and takes the winter trail's store product, while
the writes of the store's ledger, of the saves or of both fail some of the time, from a moment before or after the
tap. Now and then the next start cannot save either. At each start that can, every order the store charged is paid
exactly once and counted by its offer, and none is lost; at one that cannot, every order charged is still paid in the
save or kept by the store."""

import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, Gone, block_write, unblock_write
from offer_kill_test import (UTC, Books, charged, parse_options, read, require_reached, rewind_the_chain, settle,
                             take_the_chain_gift, tap_row)
from kill_steps import wait_until_gone

# The drafts of the files whose writes fail: a folder stands where each goes.
DRAFTS = {"ledger": ["store/temp_ledger.json"], "saves": ["profiles/temp_Common.json"],
          "both": ["store/temp_ledger.json", "profiles/temp_Common.json"]}
# Seconds of real time after the tap by which an order has been charged.
CHARGED = 1.5
# The rounds past that many kills in which a run may still reach an order that it missed.
EXTRA_ROUNDS = 6


def block(data, drafts):
    for draft in drafts:
        block_write(data, draft)


def unblock(data):
    for draft in DRAFTS["both"]:
        unblock_write(data, draft)


def buy_while_writes_fail(game, data, chain, blocked, block_after, kill_after):
    """Buys; `block_after` seconds of real time after the tap the writes fail, and `kill_after` the game is killed."""
    blocker = threading.Timer(block_after, block, (data, blocked))
    killer = threading.Timer(kill_after, game.process.kill)
    try:
        game.ask("until-farm 60")
        game.ask("store confirm")
        if chain:
            game.ask("link zovavod://open_spot_mainLto4")
            ready = game.ask("until EndlessChain/Place1/Items/Buy 5")["ok"]
        else:
            game.ask("tap LtoLeft/mainLto2")
            ready = game.ask("until StorePanel/Body/List 5")["ok"]
        if ready:
            game.ask("wait 1")
            blocker.start()
            killer.start()
            if chain:
                game.ask("tap EndlessChain/Place1/Items/Buy")
            else:
                tap_row(game, "€0.99")
        game.ask("wait 3")
        game.process.kill()
        wait_until_gone(game)
    except Gone:
        game.end()
    finally:
        killer.cancel()
        blocker.cancel()
        # The timer may have run as the game ended.
        time.sleep(0.01)


def start_unable_to_save(driver, data, seed):
    """A start whose saves and ledger fail: what it pays is either in the save or still with the store."""
    block(data, DRAFTS["both"])
    game = Driver.headless(driver, data, "--utc", UTC, "--seed", str(seed))
    game.ask("until-farm 60")
    game.save()
    game.ask("quit")
    game.end()
    unblock(data)
    orders, unfinished = charged(data)
    delivered = set(read(data, "profiles/Common.json").get("DeliveredStoreOrders", []))
    lost = set(orders) - delivered - {order["order"] for order in unfinished}
    assert not lost, f"Orders charged and lost at a start that could not save: {lost}"


def main():
    options = parse_options(__doc__, kills=150)
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        take_the_chain_gift(options.driver, data)
        books = Books(data, options.keep)
        failed = unsaved = 0
        kill = 0
        # Past that many kills, rounds whose saves fail only once the order has been charged go on until the shop and
        # the chain have each charged one.
        while kill < options.kills or not all(books.counted.values()):
            if kill >= options.kills + EXTRA_ROUNDS:
                require_reached({"a shop order charged": books.counted["hint_pack"],
                                 "a chain order charged": books.counted["winter_pack"]})
            late = kill >= options.kills
            chain = not books.counted["winter_pack"] if late else kill % 3 == 2
            if chain:
                rewind_the_chain(data)
            step = books.chain_step()
            game = Driver.headless(options.driver, data, "--utc", UTC, "--seed", str(options.seed * 100000 + kill))
            if late:
                buy_while_writes_fail(game, data, chain, DRAFTS["saves"], CHARGED, 2 * CHARGED)
            else:
                blocked = chance.choice(list(DRAFTS.values()))
                buy_while_writes_fail(game, data, chain, blocked, max(0.0, chance.uniform(-0.2, 0.6)),
                                      chance.uniform(0.1, 1.5))
            unblock(data)
            if not late and chance.random() < 0.3:
                start_unable_to_save(options.driver, data, kill)
                unsaved += 1
            settle(options.driver, data, kill)
            failed += not books.check(kill, chain, step)
            kill += 1
        print(f"{kill} kills while writes failed; {books.counted['hint_pack']} shop orders and "
              f"{books.counted['winter_pack']} chain orders charged, each paid once and counted by its offer, none "
              f"lost; {failed} taps charged nothing; {unsaved} starts could not save")


if __name__ == "__main__":
    main()
