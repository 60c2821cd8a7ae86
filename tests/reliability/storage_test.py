#!/usr/bin/env python3
"""storage_test.py DRIVER: a data folder that cannot be written gives a clear message and keeps the old save."""

import os
import resource
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from game_process import GameProcess, passed_levels

DRIVER = sys.argv.pop(1)
# Permissions do not bind root, unless it gives up the right to override them.
UNPRIVILEGED = ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []


class StorageTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="zovavod-")))
        game = GameProcess(DRIVER, self.data, "--level", "4")
        game.reach_level()
        game.end()
        self.save = self.profile_files()

    def profile_files(self):
        return {file.name: file.read_bytes() for file in (self.data / "profiles").iterdir()}

    def assert_old_save_intact(self):
        self.assertEqual(self.profile_files(), self.save)
        self.assertEqual(passed_levels(self.data), 3)

    def test_a_read_only_folder_is_refused_at_the_start(self):
        self.data.chmod(0o555)
        game = GameProcess(DRIVER, self.data, wrapper=UNPRIVILEGED, log=subprocess.PIPE)
        self.assertIn(f"Cannot save to {self.data}: Permission denied", game.ask("wait 1")["error"])
        game.end()
        self.assertEqual(game.process.returncode, 1)
        self.assert_old_save_intact()

    def test_the_game_plays_on_a_full_disk_and_says_that_it_cannot_save(self):
        # Python ignores SIGXFSZ, and hands that on, so a write past the limit fails as it does on a full disk.
        game = GameProcess(DRIVER, self.data, restore_signals=False)
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (16, 16))
        game.reach_level()
        self.assertEqual(game.ask("play")["state"], "won")
        game.save()
        self.assertRegex("\n".join(game.ask("errors")["errors"]), "Failed to save section Common: Cannot write .*Common.json")
        game.end()
        self.assert_old_save_intact()


if __name__ == "__main__":
    unittest.main()
