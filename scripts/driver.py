"""Talks to zovavod-drive: the one client of the driver for the scripts, the benchmarks and the reliability tests."""

import json
import os
import shutil
import subprocess
from pathlib import Path

LEVELS = Path(__file__).resolve().parent.parent / "assets/levels/common"
# A run on the data folder of one before it starts at the moment that one started, so the game takes its clock for
# turned back and says so: the test's doing, not a fault.
TURNED_CLOCK = "away time less than 0. Probably time change detected"


class Gone(RuntimeError):
    """The game has ended."""


class Driver:
    """One run of the game: `with Driver(build, "--level", 5) as game: game("until Play", "tap Play")`.

    `program` is zovavod-drive itself or the build folder that holds it. The game's log goes to `log` (nowhere, unless
    told), `wrapper` runs before the program, and what else is given goes to `subprocess.Popen`."""

    def __init__(self, program, *options, wrapper=(), log=subprocess.DEVNULL, **popen):
        program = Path(program)
        if program.is_dir():
            program /= "zovavod-drive"
        self.process = subprocess.Popen([*map(str, wrapper), program, *map(str, options)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=log, bufsize=0, **popen)

    @classmethod
    def headless(cls, program, data, *options, **keywords):
        """A run that draws nothing, on the data folder `data`."""
        return cls(program, "--no-draw", "--data-dir", data, *options, **keywords)

    def ask(self, command):
        """Gives the answer, whether the command failed or not."""
        try:
            self.process.stdin.write(command.encode() + b"\n")
        except BrokenPipeError:
            raise Gone from None
        answer = self.process.stdout.readline()
        if not answer.endswith(b"\n"):
            raise Gone
        return json.loads(answer)

    def __call__(self, *commands):
        """Gives the last answer. A command that fails is an error."""
        answer = None
        for command in commands:
            answer = self.ask(command)
            if not answer["ok"]:
                raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def errors(self):
        """What the game has logged as errors, but the turned clock of a run that starts where the one before it did."""
        return [line for line in self.ask("errors")["errors"] if TURNED_CLOCK not in line]

    def asset(self, path):
        """A document of the game's assets as the game reads it."""
        return self(f"asset {path}")["document"]

    def reach_level(self):
        """Taps through whatever stands between the player and a level."""
        for _ in range(40):
            if self.ask("until-level 1")["ok"]:
                return
            # The farm's tutorial lets only the control it points at take a tap.
            self.ask("tap-pointer")
            for button in ("Continue", "LocationTasksPopup/Close", "Play", "Restart", "ErrorPanel/Close"):
                self.ask(f"tap {button}")
        raise AssertionError(f"No level can be reached: {self.ask('errors')}")

    def save(self):
        self.ask("focus off")
        self.ask("focus on")

    def end(self):
        """Waits for the game to end; gives its log, if it was piped."""
        return (self.process.communicate()[1] or b"").decode()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.end()


def read_asset(program, path):
    """A document of the game's assets as the game reads it, from a run of its own."""
    with Driver(program, "--no-draw") as game:
        return game.asset(path)


def with_assets(program, folder, documents):
    """The program linked into `folder` beside an assets folder of its own, which is the program's but for `documents`:
    each an asset path with the JSON document that it holds in its place. A release build reads its configuration only
    from there, and a Development build does too while the data folder holds no copy of it."""
    program = Path(program)
    if program.is_dir():
        program /= "zovavod-drive"
    program, folder = program.resolve(), Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    linked = folder / program.name
    try:
        os.link(program, linked)
    except OSError:
        shutil.copy2(program, linked)
    changed = {Path(path): document for path, document in documents.items()}
    within = {parent for path in changed for parent in path.parents if parent != Path(".")}

    # The asset folder's own entries may be links; what lies below them is copied, as a link there must not lead out.
    def mirror(source, target, relative):
        target.mkdir()
        for entry in source.iterdir():
            path = relative / entry.name
            if path in changed:
                (target / entry.name).write_text(json.dumps(changed[path]))
            elif path in within:
                mirror(entry, target / entry.name, path)
            elif relative == Path():
                (target / entry.name).symlink_to(entry.resolve())
            elif entry.is_dir():
                shutil.copytree(entry, target / entry.name)
            else:
                shutil.copy2(entry, target / entry.name)

    mirror(program.parent / "assets", folder / "assets", Path())
    return linked


def block_write(data, draft):
    """A folder where a file's draft goes (`profiles/temp_Common.json`): the file's writes fail, even for root."""
    try:
        (data / draft).mkdir(parents=True, exist_ok=True)
    except FileExistsError:
        pass  # The draft is being written: the next write fails.


def unblock_write(data, draft):
    if (data / draft).is_dir():
        (data / draft).rmdir()


def passed_levels(data):
    file = data / "profiles" / "Common.json"
    tracks = file.exists() and json.loads(file.read_bytes()).get("LevelsInfo")
    return tracks["common"]["PassedLevels"]["Value"] if tracks and "common" in tracks else 0
