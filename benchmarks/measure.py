"""measure.py BUILD [start] [frames] [fences] [endurance]: the game's speed and memory at 540x1170, beside a bare program's."""

import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
from driver import LEVELS, Driver

STARTS = 7
ANIMAL = 4


def report(what, value, unit="", at_most=None, at_least=None):
    if at_most is not None:
        verdict = f"{'met' if value <= at_most else 'MISSED'} (at most {at_most:.5g})"
    elif at_least is not None:
        verdict = f"{'met' if value >= at_least else 'MISSED'} (at least {at_least:.5g})"
    else:
        verdict = ""
    print(f"{what:<52}{round(value, 2):>10g} {unit:<4}{verdict}", flush=True)


def milliseconds_since(start):
    return (time.perf_counter() - start) * 1000


def measure_floor(build):
    start = time.perf_counter()
    with subprocess.Popen(Path(build) / "zovavod-floor", stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL) as floor:
        if not floor.stdout.readline():
            raise RuntimeError("zovavod-floor drew nothing")
        first_frame = milliseconds_since(start)
        status = Path(f"/proc/{floor.pid}/status").read_text(encoding="utf-8")
        return first_frame, int(re.search(r"VmRSS:\s*(\d+)", status)[1]) / 1024


def busiest_level():
    def animals(file):
        return sum(element.get("tpe") == ANIMAL for element in json.loads(file.read_bytes())["AllLevelElements"])

    return int(max(sorted(LEVELS.glob("Level_*.json")), key=animals).stem.removeprefix("Level_"))


def enter_level(game):
    """From the farm. Gives the statistics of the way in."""
    return game("until Play", "wait 1", "stats", "tap Play", "until-level", "stats")


def win(game):
    """And goes back to the farm."""
    return game("play", "until WinPopup/Continue", "tap WinPopup/Continue", "until Play", "wait 3", "stats")


def measure_first_level(build, *options):
    start = time.perf_counter()
    with Driver(build, *options) as game:
        game("wait 0.017")
        first_frame = milliseconds_since(start)
        return first_frame, first_frame + game("stats", "until-level", "stats")["stall_ms"]


def measure_later_start(build, cache):
    """With a fresh profile, but the data folder's cache (the linked shaders) left by an earlier run."""
    with tempfile.TemporaryDirectory() as data:
        shutil.copytree(cache, Path(data) / "cache")
        return measure_first_level(build, "--data-dir", data)


def start(build):
    with tempfile.TemporaryDirectory() as data:
        measure_first_level(build, "--data-dir", data)
        cache = Path(data) / "cache"
        # In turns, so that a busy moment of the machine hits all.
        runs = [(measure_floor(build)[0], *measure_later_start(build, cache), measure_first_level(build)[0])
                for _ in range(STARTS)]
    floor, first_frame, first_level, first_install = map(statistics.median, zip(*runs))
    report("Floor: first frame", floor, "ms")
    report("First frame", first_frame, "ms", at_most=1.5 * floor)
    report("First frame of the first start, with an empty cache", first_install, "ms", at_most=1.5 * floor)
    report("First level takes swipes, without prescribed waits", first_level, "ms", at_most=1000)


def frames(build):
    floor_memory = measure_floor(build)[1]
    number = busiest_level()
    with Driver(build, "--level", number) as game:
        enter_level(game)
        played = game("wait 1", "stats", "play 12", "stats")
        print(f"Level {number}, the busiest, over {played['frames']} frames of play:")
        report("  Own work in a frame, median", played["cpu_ms_p50"], "ms", at_most=1)
        report("  Own work in a frame, 99th percentile", played["cpu_ms_p99"], "ms", at_most=3)
        report("  Draw calls", played["draw_calls"], at_most=60)
        report("  Triangles", played["triangles"], at_most=50000)
        report("  Frames a second, with the rasteriser", 1000 / played["frame_ms_p50"], at_least=60)
        report("  Floor: memory", floor_memory, "MB")
        report("  Memory above the floor", played["rss_mb"] - floor_memory, "MB", at_most=80)


        game("key escape", "until Home", "tap Home")
        report("  Entering it again, without prescribed waits", enter_level(game)["stall_ms"], "ms", at_most=100)


def opening_time(build, level_file):
    """Of the level in a file, from the farm, over three runs."""
    times = []
    for _ in range(3):
        with Driver(build, "--no-draw", "--level-file", level_file) as game:
            game("until-level")
            began = time.perf_counter()
            game("restart", "until-level")
            times.append(milliseconds_since(began))
    return statistics.median(times)


def fences(build):
    """A level whose fence layer names its cells over and over, as a damaged or hostile file may."""
    level = json.loads((LEVELS / "Level_1.json").read_bytes())
    cells = level["GridData"]["Fence"]["Fense"]
    with tempfile.TemporaryDirectory() as folder:
        plain = Path(folder) / "plain.json"
        plain.write_text(json.dumps(level), encoding="utf-8")
        floor = opening_time(build, plain)
        report("A level opens by itself", floor, "ms")
        figures = {}
        for count in (25_000, 50_000, 100_000, 200_000):
            level["GridData"]["Fence"]["Fense"] = [cells[i % len(cells)] for i in range(count)]
            fenced = Path(folder) / f"fenced_{count}.json"
            fenced.write_text(json.dumps(level), encoding="utf-8")
            figures[count] = opening_time(build, fenced) - floor
            report(f"  With {count:,} fence cells, more", figures[count], "ms")
        report("  Twice as many cells take so many times as long", figures[200_000] / figures[100_000], at_most=2.5)


def endurance(build):
    with Driver(build, "--no-draw") as game:
        began = time.perf_counter()
        game("until-level")
        wins = [win(game)]
        while len(wins) < 100:
            game("tap Play", "until-level")
            wins.append(win(game))
        early, late = wins[4], wins[-1]
        game_seconds = sum(won["frames"] for won in wins) / 60
        report("Without drawing, times real time", game_seconds * 1000 / milliseconds_since(began), at_least=100)
        report("After 100 levels: more nodes than after 5", late["nodes"] - early["nodes"], at_most=0)
        loose = [won["nodes"] - won["pooled_nodes"] for won in (early, late)]
        report("  Without the pooled shells of level objects", loose[1] - loose[0], at_most=0)
        report("After 100 levels: more tasks than after 5", late["tasks"] - early["tasks"], at_most=0)
        report("After 100 levels: more memory than after 5", late["rss_mb"] - early["rss_mb"], "MB", at_most=5)


if __name__ == "__main__":
    print(f"{os.cpu_count()} processors, with a load of {os.getloadavg()[0]:.1f} before the run")
    for part in (start, frames, fences, endurance):
        if part.__name__ in sys.argv[2:] or len(sys.argv) == 2:
            part(sys.argv[1])
