#!/usr/bin/env python3
"""Kills the game again and again while the player spins the lucky wheel, for free, for a video and from the store,
and checks at each next start that every spin the wheel counts paid its sector exactly once and that no paid sector
went unpaid: the wallet is what the counted spins pay, and the taken sectors are theirs. A wheel spun whole is set up
anew, so that the kills go on. Past that many kills, rounds whose kill comes after the spin is paid go on until the
store has charged a golden spin; a run that charges none, or has no round while writes failed, fails."""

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

LEVEL = 24
# Inside the wheel offer's dates.
UTC = "2027-01-08T12:00:00Z"
CAMPAIGN = "lucky_wheel"
RECORD = "lucky_wheel_2027"
# The drafts whose folders make the writes of the profile and of the plugin's file fail.
PROFILE, PLUGIN = "profiles/temp_Common.json", "tovrik/temp_plugin.json"
# Seconds of real time after the tap by which a spin has been paid.
PAID = 3


def plan(campaigns):
    """The wheel's spins, each with its design and the payout of the sector it stops on."""
    campaign = next(entry for entry in campaigns["campaigns"] if entry["name"] == CAMPAIGN)
    products = campaign["products"]
    spins, design = [], None
    for spin in campaign["screen"]["attributes"]["wheel_spin_list"]:
        design = spin.get("wheel_design_id", design)
        item = products[spin["product_index"]]["payout"]["items"][spin["bonus_reward_index"]]
        spins.append((design, spin["bonus_reward_index"], item["bonus"], item["count"]))
    return spins


def defaults(common):
    """What a new player holds of each currency, where the wallet has not written it yet."""
    return {entry["Name"]: entry.get("Default", 0) for entry in common["Currencies"]}


def shipped(driver):
    """The wheel's spins and the currencies' defaults, as the game reads its documents."""
    with Driver(driver, "--no-draw") as game:
        return plan(game.asset("streaming/Tovrik/campaigns.json")), defaults(game.asset("Configs/Common.json"))


def standing(data, held):
    """The boosters owned (`held` where the wallet has not written them), the spins counted, the sectors marked taken
    and whether the wheel was completed."""
    common = read(data, "profiles/Common.json")
    wallet = held | {name: entry["Value"] for name, entry in common.get("Wallet", {}).items()}
    record = (common.get("BundleInfo") or {}).get(RECORD)
    # The plugin keeps the offer completed, or else the game's mark does, which completes it again when next shown.
    completed = CAMPAIGN in read(data, "tovrik/plugin.json").get("completedOffers", []) or any(
        mark.startswith("offer_completed/") and f"_{CAMPAIGN}_" in mark for mark in common.get("DoneOnce", []))
    if record:
        return wallet, record.get("CurrentStep", 0), record.get("Progress", {}).get("Value", 0), completed
    return wallet, None, 0, completed


def expected(spins, base, done):
    wallet = dict(base)
    for _, _, bonus, count in spins[:done]:
        wallet[bonus] = wallet.get(bonus, 0) + count
    # The sectors taken on the design of the next spin, by spins on that design since it began.
    taken = 0
    if done < len(spins):
        for design, sector, _, _ in spins[:done]:
            taken = taken | (1 << sector) if design == spins[done][0] else 0
    return wallet, taken


def start_anew(data):
    """Forgets a wheel spun whole, in the plugin and in the game's mark of its completion, so that its offer runs again
    from its first spin."""
    file = data / "tovrik" / "plugin.json"
    state = json.loads(file.read_bytes())
    state["completedOffers"] = [name for name in state.get("completedOffers", []) if name != CAMPAIGN]
    file.write_text(json.dumps(state))
    file = data / "profiles" / "Common.json"
    common = json.loads(file.read_bytes())
    common["DoneOnce"] = [mark for mark in common.get("DoneOnce", []) if not mark.startswith("offer_completed/")]
    file.write_text(json.dumps(common))


def settle(driver, data, seed, held):
    """Starts, lets the start settle what a kill cut short and saves, and quits; gives what the saves hold then."""
    kill_steps.settle(driver, data, seed, "--utc", UTC)
    # Each golden spin the store charged is paid, and so counted, by now.
    ledger = read(data, "store/ledger.json")
    delivered = set(read(data, "profiles/Common.json").get("DeliveredStoreOrders", []))
    assert not ledger.get("unfinished"), f"Orders charged and not paid: {ledger['unfinished']}"
    assert {entry["order"] for entry in ledger.get("charged", [])} <= delivered, "Orders charged and lost"
    return standing(data, held)


def golden_spins(data):
    """The golden spins that the store has charged."""
    return len(read(data, "store/ledger.json").get("charged", []))


def turn_the_failing_write(data):
    """The profile can be written, and the plugin's file cannot."""
    unblock_write(data, PROFILE)
    block_write(data, PLUGIN)


def close_errors(game):
    """Closes the message that a save failed, where it shows."""
    while game.ask("visible ErrorPanel/Body/Ok").get("tappable"):
        game.ask("tap ErrorPanel/Body/Ok")
        game.ask("wait 1")


def spin_until_killed(game, delay, turn=None):
    """Opens the wheel and spins it, killed `delay` seconds of real time after the tap, and `turn` run the given
    seconds after it; a video is watched to its end and the store confirms. Gives how many seconds of the game's time
    the spin had run when the kill came, or None for a kill before the tap."""
    ran = None
    try:
        # A write that fails shows its message over the farm, which must be closed before the farm takes a tap.
        for _ in range(120):
            if game.ask("until-farm 1")["ok"]:
                break
            close_errors(game)
        else:
            raise AssertionError(game.ask("errors"))
        game.ask("wait 2")
        close_errors(game)
        game.ask("store confirm")
        game.ask("ads fill")
        game.ask("link zovavod://open_spot_mainLto5")
        game.ask("wait 1")
        close_errors(game)
        killer = threading.Timer(delay, game.process.kill)
        turner = turn and threading.Timer(turn[0], turn[1])
        for design in ("Classic", "Golden"):
            if game.ask(f"until LuckyWheel/{design}/Spin 5")["ok"]:
                killer.start()
                if turner:
                    turner.start()
                game.ask(f"tap LuckyWheel/{design}/Spin")
                ran = 0
                if game.ask("until PlaceholderAd/Close 2")["ok"]:
                    game.ask("wait 10")
                    game.ask("tap PlaceholderAd/Close")
                # In steps of a tenth, to tell how far the spin had come.
                for _ in range(60):
                    game.ask("wait 0.1")
                    ran += 0.1
                break
        kill_steps.wait_until_killed(game, killer)
    except Gone:
        game.end()
    if turner:
        turner.cancel()
        if turner.is_alive():
            turner.join()
    return ran


def main():
    options = kill_steps.options_parser(__doc__, kills=100).parse_args()
    chance = random.Random(options.seed)
    spins, held = shipped(options.driver)

    with tempfile.TemporaryDirectory(prefix="zovavod-") as folder:
        data = Path(folder)
        kill_steps.first_start(options.driver, data, "--level", str(LEVEL), "--utc", UTC)
        base, _, _, _ = settle(options.driver, data, 0, held)
        before = interrupted = wheels = turning = failing_runs = failing_wheels = 0
        kill = 0
        # Past that many kills, rounds whose kill waits for the spin to be paid go on until the store has charged a
        # golden spin.
        while kill < options.kills or not golden_spins(data):
            if kill >= options.kills + len(spins) * 2:
                kill_steps.require_reached({"a golden spin charged by the store": golden_spins(data)})
            late = kill >= options.kills
            failing = not late and kill % 3 == 1
            if failing:
                block_write(data, PROFILE)
            game = Driver.headless(options.driver, data, "--utc", UTC, "--seed", str(options.seed * 100000 + kill))
            if failing:
                # Through the spin and the wheel's turning, which the completion of a last spin follows.
                delay = chance.uniform(0.5, 6)
                ran = spin_until_killed(game, delay, (chance.uniform(0, delay), lambda: turn_the_failing_write(data)))
                unblock_write(data, PROFILE)
                unblock_write(data, PLUGIN)
                failing_runs += 1
            else:
                ran = spin_until_killed(game, PAID if late else chance.uniform(0, 0.3))
            # The wheel turns for about four seconds after its step is paid.
            turning += ran is not None and 0 < ran < 4.2
            wallet, step, taken, completed = settle(options.driver, data, kill, held)
            done = len(spins) if completed else (step or 0)
            assert completed or step is not None or done == 0, f"Round {kill}: the wheel's record went astray"
            want_wallet, want_taken = expected(spins, base, done)
            paid = {name: wallet.get(name, 0) - base.get(name, 0) for name in set(wallet) | set(base)}
            assert wallet == want_wallet, (f"Round {kill}: {done} spins counted, but the wallet changed by "
                                           f"{ {name: value for name, value in paid.items() if value} }")
            # A wheel whose last spin was kept is completed when it is next opened.
            assert completed or done >= len(spins) or taken == want_taken, f"Round {kill}: sectors {taken:b} taken, {want_taken:b} won"
            interrupted += done == before
            failing_wheels += failing and done >= len(spins) > before
            before = 0 if completed else done
            if completed:
                wheels += 1
                base = wallet
                start_anew(data)
            kill += 1
        golden = golden_spins(data)
        kill_steps.require_reached({"a golden spin charged by the store": golden, "a round while writes failed": failing_runs})
        print(f"{kill} kills, {failing_runs} while writes failed and {failing_wheels} of these at a wheel's last "
              f"spin: {interrupted} before the spin was counted, {turning} while the wheel turned; {wheels} wheels spun "
              f"whole, {golden} golden spins charged by the store; every counted spin paid its sector once, none paid "
              "twice, none paid lost")


if __name__ == "__main__":
    main()
