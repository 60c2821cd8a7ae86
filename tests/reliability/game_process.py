"""The driver as a process of its own, for tests that kill it or take its disk away."""

import json
import subprocess


class Gone(Exception):
    """The process has ended."""


class GameProcess:
    def __init__(self, driver, data, *arguments, wrapper=(), log=subprocess.DEVNULL, **popen):
        command = [*wrapper, driver, "--no-draw", "--data-dir", data, *arguments]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, bufsize=0, **popen)

    def ask(self, command):
        try:
            self.process.stdin.write(command.encode() + b"\n")
        except BrokenPipeError:
            raise Gone from None
        answer = self.process.stdout.readline()
        if not answer.endswith(b"\n"):
            raise Gone
        return json.loads(answer)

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
        """Gives the log, if it was piped."""
        return (self.process.communicate()[1] or b"").decode()


def passed_levels(data):
    file = data / "profiles" / "Common.json"
    tracks = file.exists() and json.loads(file.read_bytes()).get("LevelsInfo")
    return tracks["common"]["PassedLevels"]["Value"] if tracks and "common" in tracks else 0
