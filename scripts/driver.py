"""Talks to zovavod-drive."""

import json
import subprocess
from pathlib import Path

LEVELS = Path(__file__).resolve().parent.parent / "assets/levels/common"


class Driver:
    """One run of the game: `with Driver(build, "--level", 5) as game: game("until Play", "tap Play")`."""

    def __init__(self, build, *options):
        self.process = subprocess.Popen([Path(build) / "zovavod-drive", *map(str, options)], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def __call__(self, *commands):
        """Gives the last answer. A command that fails is an error."""
        for command in commands:
            print(command, file=self.process.stdin, flush=True)
            answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has ended"}')
            if not answer["ok"]:
                raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()
