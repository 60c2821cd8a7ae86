#!/usr/bin/env python3
"""storage_test.py DRIVER: a data folder that cannot be written gives a clear message and keeps the old save."""

import os
import resource
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from driver import Driver, passed_levels

DRIVER = sys.argv.pop(1)
# Permissions do not bind root, unless it gives up the right to override them.
UNPRIVILEGED = ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []


class StorageTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="zovavod-")))
        game = Driver.headless(DRIVER, self.data, "--level", "4")
        game.reach_level()
        game.end()
        self.save = self.profile_files()

    def profile_files(self):
        return {file.name: file.read_bytes() for file in (self.data / "profiles").iterdir()}

    def block_drafts(self):
        """A folder where each draft goes: the writes fail even for root."""
        for file in (self.data / "profiles").glob("*.json"):
            (self.data / "profiles" / f"temp_{file.name}").mkdir()

    def assert_told_and_closed(self, game, title):
        self.assertTrue(game.ask("visible ErrorPanel")["visible"])
        self.assertIn(title, [node["text"] for node in game.ask("ui")["nodes"]])
        self.assertTrue(game.ask("tap ErrorPanel/Close")["ok"])
        game.ask("wait 1")
        self.assertFalse(game.ask("visible ErrorPanel")["visible"])

    def assert_old_save_intact(self):
        self.assertEqual(self.profile_files(), self.save)
        self.assertEqual(passed_levels(self.data), 3)

    def test_a_read_only_folder_is_refused_at_the_start(self):
        self.data.chmod(0o555)
        game = Driver.headless(DRIVER, self.data, wrapper=UNPRIVILEGED, log=subprocess.PIPE)
        self.assertIn(f"Cannot save to {self.data}: Permission denied", game.ask("wait 1")["error"])
        game.end()
        self.assertEqual(game.process.returncode, 1)
        self.assert_old_save_intact()

    def test_a_second_game_on_the_same_folder_stops_before_it_reads_anything(self):
        first = Driver.headless(DRIVER, self.data)
        self.assertTrue(first.ask("wait 1")["ok"])
        (self.data / "profiles" / "Common.json").write_text("damaged")
        second = Driver.headless(DRIVER, self.data)
        self.assertIn(f"The data folder {self.data} is in use by another game", second.ask("wait 1")["error"])
        second.end()
        self.assertEqual(second.process.returncode, 1)
        # Nothing of the folder was read, or the second game would have set the damaged save aside.
        self.assertEqual(sorted(file.name for file in (self.data / "profiles").glob("Common.json*")), ["Common.json"])
        first.ask("quit")
        first.end()
        # Once the first has gone, the folder is free.
        third = Driver.headless(DRIVER, self.data)
        self.assertTrue(third.ask("wait 1")["ok"])
        third.end()

    def test_the_game_plays_on_a_full_disk_and_says_that_it_cannot_save(self):
        # Python ignores SIGXFSZ, and hands that on, so a write past the limit fails as it does on a full disk.
        game = Driver.headless(DRIVER, self.data, restore_signals=False)
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (16, 16))
        game.reach_level()
        self.assertEqual(game.ask("play")["state"], "won")
        game.save()
        self.assertRegex("\n".join(game.ask("errors")["errors"]), "Failed to save section Common: Cannot write .*Common.json")
        game.end()
        self.assert_old_save_intact()


    def test_saves_that_stop_mid_level_are_told_in_front_of_the_level_and_the_game_plays_on(self):
        game = Driver.headless(DRIVER, self.data, "--language", "de")
        game.reach_level()
        self.block_drafts()
        # The swipe has the unfinished level saved.
        game.ask("play 1")
        game.ask("wait 1")
        self.assert_told_and_closed(game, "Speichern nicht möglich")
        self.assertEqual(game.ask("play")["state"], "won")
        self.assertFalse(game.ask("visible ErrorPanel")["visible"])
        game.end()
        self.assertEqual(passed_levels(self.data), 3)

    def test_saves_that_stop_on_the_farm_are_told_in_front_of_the_farm_and_play_goes_on(self):
        game = Driver.headless(DRIVER, self.data, "--level", "4")
        self.assertTrue(game.ask("until Play")["ok"])
        self.block_drafts()
        game.save()
        self.assert_told_and_closed(game, "Progress can't be saved")
        # Once is enough.
        game.save()
        game.ask("wait 1")
        self.assertFalse(game.ask("visible ErrorPanel")["visible"])
        self.assertTrue(game.ask("tap Play")["ok"])
        self.assertTrue(game.ask("until-level")["ok"])
        game.end()


if __name__ == "__main__":
    unittest.main()
