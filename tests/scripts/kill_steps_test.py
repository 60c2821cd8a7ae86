"""The kill tests' check that a run reached every path that it names fails a run that missed one, naming each that it
missed, and passes a run that reached them all."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "reliability"))
from kill_steps import require_reached  # noqa: E402


class RequireReachedTest(unittest.TestCase):
    def test_a_run_that_reached_every_path_passes(self):
        require_reached({})
        require_reached({"a chest paid": 1, "a kill inside a write": 37, "a round while a write failed": True})

    def test_a_run_that_missed_a_path_fails_naming_each_missed(self):
        for paths, missed in [
            ({"a chest paid": 0}, ["a chest paid"]),
            ({"a chest paid": 3, "a kill inside a write": 0}, ["a kill inside a write"]),
            ({"a chest paid": 0, "a kill inside a write": 2, "a round while a write failed": False},
             ["a chest paid", "a round while a write failed"]),
        ]:
            with self.subTest(paths=paths):
                with self.assertRaises(AssertionError) as failure:
                    require_reached(paths)
                for name in missed:
                    self.assertIn(name, str(failure.exception))
                for name in set(paths) - set(missed):
                    self.assertNotIn(name, str(failure.exception))


if __name__ == "__main__":
    unittest.main()
