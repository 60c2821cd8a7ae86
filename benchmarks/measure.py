"""measure.py BUILD [PART...]: the game's speed and memory at 540x1170, beside a bare program's; --help lists the
parts."""

import copy
import functools
import hashlib
import http.server
import io
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import zipfile
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
from driver import LEVELS, Driver, read_asset

STARTS = 7
ANIMAL = 4
# Tenths of a second.
TASKS_POPUP_PATIENCE = 300
# Of the farm at rest.
AREA_SECONDS = 4
BUSIEST_SECONDS = 20
WINS = 3
# The levels whose way back the farm's guidance takes over.
GUIDED_LEVELS = 12
# Each up and back, 0.2 s.
STORE_DRAGS = 60
# Each down or up, 0.1 s: enough to pass every row of the album's 32 sets.
ALBUM_DRAGS = 24
ALBUM_OPENINGS = 50
# Cards of the first set, bought with wild cards, for the album's first visit to point at.
ALBUM_CARDS = ("card_1", "card_4", "card_7")
# Inside the winter pass's season.
PASS_CLOCK = 71971200
# Each down or up, 0.1 s: enough to pass every one of the winter pass's 30 stages.
PASS_DRAGS = 16
PASS_OPENINGS = 50
# The news page's entries, each with a picture of the largest size that a download may have.
NEWS_ENTRIES = 40
NEWS_PICTURE_SIDE = 4096
# Each down, 0.2 s: enough to pass every entry.
NEWS_DRAGS = 30
NEWS_PATIENCE_SECONDS = 120
# A downloaded bundle of many small files, fetched behind the farm.
BUNDLE_FILES = 16000
BUNDLE_FILE_BYTES = 512
BUNDLE_PATIENCE_SECONDS = 300
# A served area whose dust, shown as a task is built, is a picture near the limits: many shapes over its whole size.
SERVED_PICTURE_SIDE = 1024
SERVED_PICTURE_SHAPES = 120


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


def busiest_level(track=LEVELS):
    def animals(file):
        return sum(element.get("tpe") == ANIMAL for element in json.loads(file.read_bytes())["AllLevelElements"])

    return int(max(sorted(track.glob("Level_*.json")), key=animals).stem.removeprefix("Level_"))


def enter_level(game):
    """From the farm. Gives the statistics of the way in."""
    return game("until Play", "wait 1", "stats", "tap Play", "until-level", "stats")


def back_on_the_farm(game):
    """Closes the tasks popup that the first levels open on the way back, and waits until the farm takes taps."""
    for _ in range(TASKS_POPUP_PATIENCE):
        if game("visible LocationTasksPopup/Close")["tappable"]:
            game("tap LocationTasksPopup/Close")
        if game("farm")["takes_taps"]:
            return
        game("wait 0.1")
    raise RuntimeError("The farm took no taps after a win")


def win(game):
    """And goes back to the farm."""
    game("play", "until WinPopup/Continue", "tap WinPopup/Continue")
    back_on_the_farm(game)
    return game("until Play", "wait 3", "stats")


def measure_first_level(build, *options):
    start = time.perf_counter()
    with Driver(build, *options) as game:
        game("wait 0.017")
        first_frame = milliseconds_since(start)
        return first_frame, first_frame + game("stats", "until-level", "stats")["stall_ms"]


def measure_later_start(build, cache=None):
    """With a fresh profile, and the data folder's cache (the linked shaders) left by an earlier run, if given."""
    with tempfile.TemporaryDirectory() as data:
        if cache:
            shutil.copytree(cache, Path(data) / "cache")
        return measure_first_level(build, "--data-dir", data)


def start(build):
    with tempfile.TemporaryDirectory() as data:
        measure_first_level(build, "--data-dir", data)
        cache = Path(data) / "cache"
        # In turns, so that a busy moment of the machine hits all, and in an order that moves on each round: a start
        # right after another program's is slower, which a fixed order would charge to one of them alone.
        kinds = (lambda: measure_floor(build)[0], lambda: measure_later_start(build, cache),
                 lambda: measure_later_start(build)[0])
        runs = []
        for round_ in range(STARTS):
            measured = {}
            for kind in range(len(kinds)):
                kind = (kind + round_) % len(kinds)
                measured[kind] = kinds[kind]()
            runs.append((measured[0], *measured[1], measured[2]))
    floor, first_frame, first_level, first_install = map(statistics.median, zip(*runs))
    report("Floor: first frame", floor, "ms")
    report("First frame", first_frame, "ms", at_most=1.25 * floor)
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


def mode_records(game, mode):
    """The shipped mode's configuration item and its location's task ids, in the order they are bought."""
    item = next(item for item in game.asset("Configs/TimeLimitedEventsConfig.json")["Events"]["Items"]
                if item["Id"] == mode)
    location = next(location for location in game.asset("meta/locations/events.json")["Locations"]
                    if location["Id"] == mode)
    return item, [task["Id"] for task in location["Tasks"]]


def enter_mode(game, mode, passed_levels, bought_tasks, stars):
    """Restarts the game in the bought mode, with so many of its levels passed and tasks bought, and its guidance
    done."""
    item, tasks = mode_records(game, mode)
    common = game("file profiles/Common.json")["content"]
    common["LevelsInfo"][mode]["PassedLevels"]["Value"] = passed_levels
    common["Wallet"][f"{mode}_star"] = {"Value": stars}
    # Bought.
    common["Wallet"][mode] = {"Value": 1}
    record = {"IsPurchased": True, "ConfigItemData": item, "CompletedTutorials": ["TUTOR_MODE_DEMO_HOME_TASKS"],
              "CurrentLocation": {"Id": mode, "State": "InProgress", "CompletedTasks": tasks[:bought_tasks], "IsIntroShown": True}}
    progress = {"Version": "5.0.0", "CurrentEvent": {"Value": mode}, "Progressions": {mode: record},
                "EventSourceType": 1}
    game("quit", f"write profiles/Common.json {json.dumps(common)}",
         f"write profiles/TimeLimitedEventsProgress.json {json.dumps(progress)}", "restart", "until-farm 60")
    return tasks


def modes(build):
    """Each shipped mode's busiest level, and its area at rest one task before its end and then as its last task is
    built and the area finished, up to its chest: a finished mode's area is left for the regular farm at the next
    start, so it is seen at rest only under its chest and completion popups."""
    floor_memory = measure_floor(build)[1]
    with Driver(build, "--level", past_the_campaign()) as game:
        game("until-farm")
        shipped = [item["Id"] for item in game.asset("Configs/TimeLimitedEventsConfig.json")["Events"]["Items"]]
        for mode in (mode for mode in shipped if (LEVELS.parent / mode).is_dir()):
            number = busiest_level(LEVELS.parent / mode)
            enter_mode(game, mode, number - 1, 0, 0)
            enter_level(game)
            played = game("wait 1", "stats", "play 12", "stats")
            print(f"The {mode} mode's level {number}, its busiest, over {played['frames']} frames of play:")
            report_frames(played)
            report("  Memory above the floor", played["rss_mb"] - floor_memory, "MB", at_most=80)
            tasks = enter_mode(game, mode, number, len(mode_records(game, mode)[1]) - 1, 1000)
            rest = game("wait 2", "stats", f"wait {BUSIEST_SECONDS}", "stats")
            print(f"The {mode} mode's area with {len(tasks) - 1} of its {len(tasks)} tasks, over {rest['frames']} "
                  "frames at rest:")
            report_frames(rest)
            game("tap Area", "until LocationTasksPopup/Close 10", "tap TaskRow/Buy", "stats")
            finished = game("until ChestPopup/Open 120", "stats")
            print(f"The {mode} mode's last task built and its area finished, over {finished['frames']} frames:")
            report_frames(finished)
            report("  Memory above the floor", finished["rss_mb"] - floor_memory, "MB", at_most=80)


def enter_space(game, passed_levels):
    """From the farm of a player who has built every area, into the space league with its track passed so far."""
    common = game("file profiles/Common.json")["content"]
    common["LevelsInfo"]["repeat"]["PassedLevels"]["Value"] = passed_levels
    progress = {"Version": "5.0.0", "IsSpaceModeOn": {"Value": True}}
    game("quit", f"write profiles/Common.json {json.dumps(common)}",
         f"write profiles/SpaceLeagueProgress.json {json.dumps(progress)}", "restart", "until-farm 60")


def space(build):
    """The space league, for a player who has built every area: its home page over the space base at rest, and the
    busiest level of its track."""
    floor_memory = measure_floor(build)[1]
    number = busiest_level(LEVELS.parent / "repeat")
    with Driver(build, "--level", past_the_campaign()) as game:
        game("until-farm")
        enter_space(game, number - 1)
        rest = game("wait 2", "stats", f"wait {BUSIEST_SECONDS}", "stats")
        print(f"The space league's home page at rest, over {rest['frames']} frames:")
        report_frames(rest)
        report("  Memory above the floor", rest["rss_mb"] - floor_memory, "MB", at_most=80)
        enter_level(game)
        played = game("wait 1", "stats", "play 12", "stats")
        print(f"The space league's level {number}, its busiest, over {played['frames']} frames of play:")
        report_frames(played)
        report("  Memory above the floor", played["rss_mb"] - floor_memory, "MB", at_most=80)


def report_frame_times(figures):
    """Of frames that must not stop while something comes in."""
    report("  Frame time, median", figures["frame_ms_p50"], "ms", at_most=1000 / 60)
    report("  Frame time, 99th percentile", figures["frame_ms_p99"], "ms", at_most=100)
    report("  Frame time, longest", figures["frame_ms_max"], "ms", at_most=100)


def wait_until(game, arrived, began, patience_seconds, failure):
    """Runs the game a tenth of a second at a time until `arrived()`, at most the patience since `began`; the
    milliseconds since `began`."""
    while not arrived():
        assert milliseconds_since(began) < patience_seconds * 1000, failure
        game("wait 0.1")
    return milliseconds_since(began)


def report_frames(figures):
    report("  Own work in a frame, median", figures["cpu_ms_p50"], "ms", at_most=1)
    report("  Own work in a frame, 99th percentile", figures["cpu_ms_p99"], "ms", at_most=3)
    report("  Draw calls", figures["draw_calls"], at_most=60)
    report("  Triangles", figures["triangles"], at_most=50000)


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


def lists(build):
    """A recycling list makes only the rows in view, so its length should cost nothing a frame."""
    runs = [subprocess.run([Path(build) / "zovavod-lists"], check=True, capture_output=True, text=True).stdout
            for _ in range(5)]
    figures = {}
    for count in (20, 1000):
        lines = [line.split() for run in runs for line in run.splitlines() if line.split()[0] == str(count)]
        figures[count] = [statistics.median(float(line[column]) * 1000 for line in lines) for column in (1, 2)]
        report(f"A list of {count:,} rows scrolling: a frame, median", figures[count][0], "us")
        report(f"  99th percentile", figures[count][1], "us")
    report("  1,000 rows cost so many times 20 a frame", figures[1000][0] / figures[20][0], at_most=1.2)


def past_the_campaign():
    """A player who has come so far has built every area of the farm, and the last one is current."""
    return len(list(LEVELS.glob("Level_*.json"))) + 1


def visit_every_area(game):
    """Gives each area's figures over a few seconds of it at rest, and the memory once they have all been seen."""
    areas = []
    while True:
        try:
            area = game(f"area {len(areas) + 1}")["area"]
        except RuntimeError:
            break
        figures = game("wait 2", "stats", f"wait {AREA_SECONDS}", "stats")
        areas.append({**figures, "area": area, "number": len(areas) + 1})
    return areas, game("wait 1", "stats")["rss_mb"]


SPACE_CONTINUE = "SpaceWinPopup/Body/Continue"


def back_from_a_win(game):
    """Wins a level of the space league from its home page and goes back. Gives how long the way back took on the game's
    clock."""
    began = game("tap Play", "until-level", "play", f"until {SPACE_CONTINUE}", "wait 1", "stats")["clock_s"]
    ended = game(f"tap {SPACE_CONTINUE}", "until-farm", "stats")["clock_s"]
    game("wait 1")
    return (ended - began) * 1000


def taps_after_a_win(build):
    """From the tap on the win popup's Continue until the space league's home page takes taps, where a player who has
    built every area plays, in milliseconds beyond what is prescribed.

    On the way back every wait is one that is prescribed: the loading screen comes up, stays for its minimum hint time
    (over which the level is unloaded and the farm loaded) and goes; then the farm's screen shows, its menu, bar and
    buttons slide in, and the won points fly to their counter, which counts them up. Its length on the game's clock, where
    each frame is a sixtieth of a second and the work takes no time, is therefore what is prescribed. The same way back
    is then timed with the game's clock keeping time as a phone's does (`--real-time`: each frame moves it by the
    sixtieths of a second that the one before it took), so that a slow frame makes an animation less smooth but no
    longer, as on a phone; what it takes beyond the first is what the player waits for the game's own work, that of the
    rasteriser included."""
    with Driver(build, "--level", past_the_campaign()) as game:
        game("until-farm")
        enter_space(game, 0)
        prescribed = [back_from_a_win(game) for _ in range(WINS)]
    with Driver(build, "--level", past_the_campaign(), "--real-time") as game:
        game("until-farm")
        enter_space(game, 0)
        waited = [back_from_a_win(game) for _ in range(WINS)]
    return statistics.median(prescribed), statistics.median(waited)


def farm(build):
    floor_memory = measure_floor(build)[1]
    with Driver(build, "--level", past_the_campaign()) as game:
        game("until-farm")
        areas, memory = visit_every_area(game)
        for area in areas:
            print(f"  Area {area['number']} ({area['area']}): {area['draw_calls']} draw calls, {area['triangles']} "
                  f"triangles, own work {area['cpu_ms_p50']:.2f} ms median, {area['cpu_ms_p99']:.2f} ms 99th percentile")
        busiest = max(areas, key=lambda area: (area["triangles"], area["draw_calls"]))
        game(f"area {busiest['number']}", "wait 2", "stats")
        rest = game(f"wait {BUSIEST_SECONDS}", "stats")
        print(f"The farm in its busiest area, {busiest['area']} (finished), over {rest['frames']} frames at rest:")
        report("  Own work in a frame, median", rest["cpu_ms_p50"], "ms", at_most=1)
        report("  Own work in a frame, 99th percentile", rest["cpu_ms_p99"], "ms", at_most=3)
        report("  Draw calls", rest["draw_calls"], at_most=60)
        report("  Triangles", rest["triangles"], at_most=50000)
        report("  Frames a second, with the rasteriser", 1000 / rest["frame_ms_p50"])
        report("  Floor: memory", floor_memory, "MB")
        report("  Memory above the floor, every area seen", memory - floor_memory, "MB", at_most=80)
    prescribed, waited = taps_after_a_win(build)
    print(f"Back from a win to the space league's home page, the median of {WINS}:")
    report("  Until the farm takes taps, on the game's clock", prescribed, "ms")
    report("  Until the farm takes taps, keeping time", waited, "ms")
    report("  Takes taps beyond the prescribed waits", waited - prescribed, "ms", at_most=100)


def store(build):
    """The shop's list of products, dragged up and down without a pause, from the farm's shop icon."""
    with Driver(build, "--level", past_the_campaign()) as game:
        # Inside the shop's dates.
        game("until-farm", "clock 70502400", "wait 2", "tap LtoLeft/mainLto2", "until StorePanel/Body/List 5", "wait 2",
             "stats")
        for _ in range(STORE_DRAGS):
            game("swipe 270 760 270 420", "swipe 270 420 270 760")
        dragged = game("stats")
        print(f"The shop, over {dragged['frames']} frames of dragging its list:")
        report("  Own work in a frame, median", dragged["cpu_ms_p50"], "ms", at_most=1)
        report("  Own work in a frame, 99th percentile", dragged["cpu_ms_p99"], "ms", at_most=3)
        report("  Draw calls", dragged["draw_calls"], at_most=60)
        report("  Frames a second, with the rasteriser", 1000 / dragged["frame_ms_p50"], at_least=60)


def album(build):
    """The collections album dragged over all its sets and back without a pause, and one set's popup opened and closed
    again and again, from the bottom menu, once the album's first visit is over."""
    with Driver(build, "--level", past_the_campaign()) as game:
        game("until-farm")
        bar = game.asset("Configs/MetaConfig.json")["ProgressbarWildCardCount"]
        for card in ALBUM_CARDS:
            game(f"collections tokens {bar}", "collections bar", f"collections exchange farmland {card}")
        game("tap CollectionsItem", "until CollectionsInfo/Body/Got 10", "tap CollectionsInfo/Body/Got",
             "wait 1", "tap-pointer", "until CollectionPopup/Body/Cards 10", "wait 1.5", "tap-pointer", "wait 1",
             "tap CollectionPopup/Preview/Dim", "wait 1", "key escape", "wait 1.5", "stats")
        # Beside the middle, where the list's scroll buttons stand once it has moved.
        for _ in range(ALBUM_DRAGS):
            game("swipe 135 900 135 300")
        for _ in range(ALBUM_DRAGS):
            game("swipe 135 300 135 900")
        dragged = game("wait 1", "stats")
        print(f"The album, over {dragged['frames']} frames of dragging its list over all its sets and back:")
        report("  Own work in a frame, median", dragged["cpu_ms_p50"], "ms", at_most=1)
        report("  Own work in a frame, 99th percentile", dragged["cpu_ms_p99"], "ms", at_most=3)
        report("  Draw calls", dragged["draw_calls"], at_most=60)
        report("  Stalled beyond 1/60 s, summed", dragged["stall_ms"], "ms")
        tile = "CollectionsPage/Album/List/Content/TilesRow/farmland"
        memory = []
        for opening in range(ALBUM_OPENINGS):
            game(f"tap {tile}", "until CollectionPopup/Body/Close 10", "wait 0.5", "key escape", "wait 0.8")
            if opening in (4, ALBUM_OPENINGS - 1):
                memory.append(game("stats"))
        opened = memory[-1]
        print(f"A set's popup opened and closed {ALBUM_OPENINGS} times, over the last {opened['frames']} frames:")
        report("  Own work in a frame, median", opened["cpu_ms_p50"], "ms", at_most=1)
        report("  Own work in a frame, 99th percentile", opened["cpu_ms_p99"], "ms", at_most=3)
        report("  Draw calls", opened["draw_calls"], at_most=60)
        report(f"  Memory after {ALBUM_OPENINGS} openings beyond after 5", memory[1]["rss_mb"] - memory[0]["rss_mb"],
               "MB", at_most=5)
        report(f"  Nodes after {ALBUM_OPENINGS} openings beyond after 5", memory[1]["nodes"] - memory[0]["nodes"],
               at_most=0)


def season_pass(build):
    """The season pass panel dragged over all its stages and back without a pause, and opened and closed again and
    again from its campaign's spot, once its first opening has taught the first claim."""
    with Driver(build, "--level", 24) as game:
        game("until-farm", f"clock {PASS_CLOCK}", "wait 2", "link zovavod://open_spot_battle_pass_winter",
             "until ZovavodPassInfo/Body/Ok 10", "wait 1", "tap ZovavodPassInfo/Body/Ok",
             "until ZovavodPass/Tooltip/Label 10", "wait 0.5", "tap ZovavodPass/Tutorial/Free", "wait 2", "stats")
        for _ in range(PASS_DRAGS):
            game("swipe 270 1000 270 400")
        stages = len(game("file profiles/BattlePass.json")["content"]["PassEntries"]["zovavod_pass_winter"]["Stages"])
        assert game(f"visible ZovavodPass/Frame/Stage{stages}")["visible"], "The drags fell short of the end"
        for _ in range(PASS_DRAGS):
            game("swipe 270 450 270 1050")
        dragged = game("wait 1", "stats")
        assert game("visible ZovavodPass/Frame/Stage1")["visible"], "The drags fell short of the start"
        print(f"The season pass, over {dragged['frames']} frames of dragging its list over all its stages and back:")
        report("  Own work in a frame, median", dragged["cpu_ms_p50"], "ms", at_most=1)
        report("  Own work in a frame, 99th percentile", dragged["cpu_ms_p99"], "ms", at_most=3)
        report("  Draw calls", dragged["draw_calls"], at_most=60)
        report("  Stalled beyond 1/60 s, summed", dragged["stall_ms"], "ms")
        memory = []
        for opening in range(PASS_OPENINGS):
            game("tap ZovavodPass/Frame/Close", "wait 0.8", "link zovavod://open_spot_battle_pass_winter",
                 "until ZovavodPass/Frame/Close 10", "wait 0.5")
            if opening in (4, PASS_OPENINGS - 1):
                memory.append(game("stats"))
        opened = memory[-1]
        print(f"The season pass opened and closed {PASS_OPENINGS} times, over the last {opened['frames']} frames:")
        report("  Own work in a frame, median", opened["cpu_ms_p50"], "ms", at_most=1)
        report("  Own work in a frame, 99th percentile", opened["cpu_ms_p99"], "ms", at_most=3)
        report("  Draw calls", opened["draw_calls"], at_most=60)
        report(f"  Memory after {PASS_OPENINGS} openings beyond after 5", memory[1]["rss_mb"] - memory[0]["rss_mb"],
               "MB", at_most=5)
        report(f"  Nodes after {PASS_OPENINGS} openings beyond after 5", memory[1]["nodes"] - memory[0]["nodes"],
               at_most=0)
        report(f"  Tasks after {PASS_OPENINGS} openings beyond after 5", memory[1]["tasks"] - memory[0]["tasks"],
               at_most=0)


def endurance(build):
    # Past the first hour's guidance, which leads the first wins' way back to the farm.
    with Driver(build, "--no-draw", "--level", GUIDED_LEVELS + 1) as game:
        began = time.perf_counter()
        game("until Play", "tap Play", "until-level")
        wins = [win(game)]
        while len(wins) < 100:
            game("tap Play", "until-level")
            wins.append(win(game))
        early, late = wins[4], wins[-1]
        print(f"After 5 levels: {early['tasks']} tasks, {early['nodes'] - early['pooled_nodes']} loose nodes; "
              f"after 100: {late['tasks']} tasks, {late['nodes'] - late['pooled_nodes']} loose nodes")
        game_seconds = sum(won["frames"] for won in wins) / 60
        report("Without drawing, times real time", game_seconds * 1000 / milliseconds_since(began), at_least=100)
        report("After 100 levels: more nodes than after 5", late["nodes"] - early["nodes"], at_most=0)
        loose = [won["nodes"] - won["pooled_nodes"] for won in (early, late)]
        report("  Without the pooled shells of level objects", loose[1] - loose[0], at_most=0)
        report("After 100 levels: more tasks than after 5", late["tasks"] - early["tasks"], at_most=0)
        report("After 100 levels: more memory than after 5", late["rss_mb"] - early["rss_mb"], "MB", at_most=5)


def offers_document(shipped, count):
    """The shipped campaigns with `count` more offers running, spread over the home page's spots."""
    document = copy.deepcopy(shipped)
    for number in range(count):
        document["offers"].append({
            "name": f"offer_{number}", "spot": f"mainLto{number % 6 + 1}", "start": "2020-01-01T00:00:00Z",
            "end": "2036-01-01T00:00:00Z", "badge": {"tag": "gift", "title": "Gift", "hasTimer": True}})
    return json.dumps(document)


def offers(build):
    """The farm with hundreds of offers running: how long it stalls as it takes them in, and its frames after."""
    shipped = read_asset(build, "streaming/Tovrik/campaigns.json")
    with tempfile.TemporaryDirectory() as folder:
        for count in (100, 300, 1000):
            document = Path(folder) / f"offers-{count}.json"
            document.write_text(offers_document(shipped, count), encoding="utf-8")
            with Driver(build, "--level", past_the_campaign()) as game:
                game("until-farm", "wait 2", "stats")
                began = time.perf_counter()
                game(f"campaigns {document}", "wait 3")
                taken = game("stats")
                print(f"The farm as {count} offers more come in, over {taken['frames']} frames:")
                report("  Real time for 3 s of the game", milliseconds_since(began), "ms")
                report("  Stalled beyond 1/60 s, summed", taken["stall_ms"], "ms")
                rest = game("wait 3", "stats")
                report("  Then own work in a frame, median", rest["cpu_ms_p50"], "ms", at_most=1)
                report("  Then own work in a frame, 99th percentile", rest["cpu_ms_p99"], "ms", at_most=3)


def news_picture(side):
    """A PNG of a side so long: a gradient with a ripple, which the game decodes as slowly as a photograph's pixels but
    which the encoder packs into a few megabytes."""
    ramp = bytes(range(256)) * (side // 256 + 2)
    thrice = bytes(x * 3 & 0xFF for x in range(side))
    rows = []
    for y in range(side):
        row = bytearray(side * 4)
        row[0::4] = ramp[y & 0xFF:(y & 0xFF) + side]
        row[1::4] = thrice.translate(bytes(value ^ y & 0xFF for value in range(256)))
        row[2::4] = bytes([y & 0xFF]) * side
        row[3::4] = b"\xff" * side
        rows.append(b"\0" + bytes(row))
    chunk = lambda kind, data: (len(data).to_bytes(4, "big") + kind + data
                                + zlib.crc32(kind + data).to_bytes(4, "big"))
    header = side.to_bytes(4, "big") * 2 + bytes([8, 6, 0, 0, 0])
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 6))
            + chunk(b"IEND", b""))


class PictureServer(http.server.ThreadingHTTPServer):
    """Serves one picture under any address, on this machine alone."""

    def __init__(self, picture):
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                self.send_response(200)
                self.send_header("Content-Type", "image/png")
                self.send_header("Content-Length", str(len(picture)))
                self.end_headers()
                self.wfile.write(picture)

            def log_message(self, *_):
                pass

        super().__init__(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self, path):
        return f"http://127.0.0.1:{self.server_address[1]}{path}"


def news_document(server):
    entries = [{"id": f"news_{number}", "type": "Info",
                "creative": {"title": f"News {number}", "text": "A picture as large as a download may be.",
                             "resource": {"type": 0, "url": server.url(f"/news_{number}.png")}}}
               for number in range(NEWS_ENTRIES)]
    return json.dumps({"features": {"default": {}, "current": {}},
                       "campaigns": [{"name": "news", "type": "Mixed", "spots": ["newsfeed_open"],
                                      "screen": {"type": "Custom", "id": "default_news_feed"}, "products": entries}]})


def news(build):
    """The news page with 40 entries whose pictures are 4096 pixels square, dragged over all of them as they come in,
    on a clock that keeps time, where the pictures are decoded off the frame as on a phone."""
    server = PictureServer(news_picture(NEWS_PICTURE_SIDE))
    try:
        with tempfile.TemporaryDirectory() as folder, Driver(build, "--real-time", "--level", 20) as game:
            document = Path(folder) / "news.json"
            document.write_text(news_document(server), encoding="utf-8")
            farm_memory = game("until-farm 60", f"campaigns {document}", "wait 1", "stats")["rss_mb"]
            began = time.perf_counter()
            game("tap NewsItem", "until NewsFeedPanel/List 10")
            for _ in range(NEWS_DRAGS):
                game("swipe 270 900 270 500", "wait 0.1")
            shown = wait_until(game, lambda: not game("visible Spin")["visible"], began, NEWS_PATIENCE_SECONDS,
                               "The last pictures never came")
            figures = game("stats")
            print(f"The news page with {NEWS_ENTRIES} pictures of {NEWS_PICTURE_SIDE}², dragged over all of them as "
                  f"they come, over {figures['frames']} frames:")
            report("  Real time until the last picture shows", shown / 1000, "s")
            report_frame_times(figures)
            report("  Memory", figures["rss_mb"], "MB")
            report("  Memory above the farm's before the page opened", figures["rss_mb"] - farm_memory, "MB",
                   at_most=100)
    finally:
        server.shutdown()


def bundle_archive():
    """A zip of many small files under a folder of the assets that nothing reads."""
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as archive:
        for number in range(BUNDLE_FILES):
            body = hashlib.sha256(str(number).encode()).hexdigest() * (BUNDLE_FILE_BYTES // 64)
            archive.writestr(f"bench/many/file_{number:05}.txt", body)
    return packed.getvalue()


class BundleServer(http.server.ThreadingHTTPServer):
    """Serves a catalogue and its one bundle, on this machine alone; the bundle's answer waits until `release`."""

    def __init__(self, archive, labels):
        self.released = threading.Event()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                if self.path == "/catalog.json":
                    body = json.dumps({"Bundles": [{
                        "Name": "many", "Url": "many.zip", "Size": len(archive),
                        "Hash": hashlib.sha256(archive).hexdigest(), "Labels": labels, "Addresses": []}]}).encode()
                elif self.path == "/many.zip":
                    server.released.wait()
                    body = archive
                else:
                    self.send_error(404)
                    return
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *_):
                pass

        super().__init__(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self, path):
        return f"http://127.0.0.1:{self.server_address[1]}{path}"


def program_with_catalogue(build, folder, catalogue):
    """The build's driver beside a copy of its asset folder whose common settings name the catalogue: links to all of
    it but the settings, which are copied, as the game follows no link inside a folder of its own."""
    program = Path(folder) / "zovavod-drive"
    os.link(Path(build) / "zovavod-drive", program)
    assets = Path(build) / "assets"
    (Path(folder) / "assets" / "Configs").mkdir(parents=True)
    for entry in assets.iterdir():
        if entry.name != "Configs":
            (Path(folder) / "assets" / entry.name).symlink_to(entry.resolve())
    for entry in (assets / "Configs").iterdir():
        if entry.name != "Common.json":
            copy = shutil.copytree if entry.is_dir() else shutil.copy
            copy(entry, Path(folder) / "assets" / "Configs" / entry.name)
    common = (assets / "Configs" / "Common.json").read_text(encoding="utf-8")
    at = common.rindex("}")
    common = common[:at] + f', "RemoteCatalogs": ["{catalogue}"]' + common[at:]
    (Path(folder) / "assets" / "Configs" / "Common.json").write_text(common, encoding="utf-8")
    return program


def bundle(build):
    """A bundle of 16,000 small files downloaded and unpacked behind the farm, which stands at rest, on a clock that
    keeps time, where the unpacking is done off the frame as on a phone."""
    with Driver(build, "--level", 20) as game:
        current = game("until-farm 60", "farm")["current"]
        locations = game.asset("meta/locations/default.json")["Locations"]
    # Every area's but the player's, which the farm would wait for: the next one comes in behind the farm.
    labels = [location["GroupLabel"] for number, location in enumerate(locations, 1) if number != current]
    archive = bundle_archive()
    server = BundleServer(archive, labels)
    try:
        with tempfile.TemporaryDirectory(dir=build) as folder, tempfile.TemporaryDirectory() as data:
            program = program_with_catalogue(build, folder, server.url("/catalog.json"))
            with Driver(program, "--real-time", "--level", 20, "--data-dir", data) as game:
                game("until-farm 60", "wait 1", "stats")
                began = time.perf_counter()
                server.released.set()
                arrived = wait_until(game, lambda: game("file content/verified/many")["exists"], began,
                                     BUNDLE_PATIENCE_SECONDS, "The bundle never came in")
                figures = game("stats")
                print(f"A bundle of {BUNDLE_FILES:,} files ({len(archive) / 2 ** 20:.1f} MB) coming in behind the "
                      f"farm, over {figures['frames']} frames:")
                report("  Real time until it is in", arrived / 1000, "s")
                report_frame_times(figures)
                assert not game.errors(), game.errors()
    finally:
        server.released.set()
        server.shutdown()


def served(build):
    """A task of an area built, whose dust picture a downloaded bundle gives, large and slow to decode, on a clock that
    keeps time: the picture is decoded when the dust first shows, off the frame."""
    side = SERVED_PICTURE_SIDE
    shapes = "".join(f'<rect width="{side}" height="{side}" fill="#{2 * shape:02x}8040" opacity="0.05"/>'
                     for shape in range(SERVED_PICTURE_SHAPES))
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("locations/hen_yard.json", (Path(build) / "assets/locations/hen_yard.json").read_text())
        archive.writestr("sprites/world/puff.svg", f'<svg width="{side}" height="{side}">{shapes}</svg>')
    server = BundleServer(packed.getvalue(), ["location_hen_yard"])
    server.released.set()
    try:
        with tempfile.TemporaryDirectory(dir=build) as folder, tempfile.TemporaryDirectory() as data:
            program = program_with_catalogue(build, folder, server.url("/catalog.json"))
            # The first start downloads the area; the next reads its files from the device.
            with Driver(program, "--real-time", "--level", 24, "--data-dir", data) as game:
                game("until-farm 60", "wait 2")
            with Driver(program, "--real-time", "--data-dir", data) as game:
                game("until-farm 60", "tap Area", "until LocationTasksPopup/Close 10", "wait 1", "stats")
                figures = game("tap TaskRow/Buy", "wait 4", "stats")
                print(f"A task of a served area built, whose dust is an SVG of {SERVED_PICTURE_SHAPES} shapes of "
                      f"{side}² pixels, over {figures['frames']} frames:")
                report_frame_times(figures)
                assert not game.errors(), game.errors()
    finally:
        server.shutdown()


# Each part with what it measures.
PARTS = {
    start: "the first frame of a first and a later start, against the floor's",
    frames: "the busiest level's frames: own work, draw calls, frame rate, memory; a level's opening",
    fences: "a level with 100,000 fence cells against a plain one",
    lists: "a recycling list of 20 and of 1,000 rows scrolling on every frame",
    farm: "the farm at rest in each area, and its way back from a win",
    store: "the shop's list dragged up and down",
    album: "the album dragged over all its sets, and a set's popup opened and closed",
    season_pass: "the season pass panel dragged over its stages, and opened and closed",
    modes: "each event mode's busiest level and its area as its last task is built",
    space: "the space league's home page and its busiest level",
    endurance: "100 levels and farm visits against 5: tasks, memory and nodes",
    offers: "the farm as hundreds of offers come in (only when named)",
    news: "the news page as 40 pictures of 4096² come in, dragged over them",
    bundle: "a bundle of 16,000 files downloaded and unpacked behind the farm",
    served: "a task built in an area whose slow dust picture a downloaded bundle gives",
}


def usage():
    lines = ["usage: scripts/benchmark [PART...], or benchmarks/measure.py BUILD [PART...] on a build made already",
             "Builds the release game (scripts/benchmark) and measures it against its targets; measure.py measures",
             "the one in the folder BUILD. Run it on an idle machine. With no PART, all but offers. Each PART:"]
    lines += [f"  {part.__name__:<13}{what}" for part, what in PARTS.items()]
    return "\n".join(lines)


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] in ("-h", "--help"):
        print(usage())
        sys.exit(0 if len(sys.argv) >= 2 else 2)
    unknown = [name for name in sys.argv[2:] if name not in {part.__name__ for part in PARTS}]
    if unknown or not (Path(sys.argv[1]) / "zovavod-drive").exists():
        fault = f"no part is named {', '.join(unknown)}" if unknown else f"{sys.argv[1]} holds no zovavod-drive"
        print(f"error: {fault}\n{usage()}", file=sys.stderr)
        sys.exit(2)
    print(f"{os.cpu_count()} processors, with a load of {os.getloadavg()[0]:.1f} before the run")
    for part in PARTS:
        if part.__name__ in sys.argv[2:] or (len(sys.argv) == 2 and part is not offers):
            part(sys.argv[1])
