"""The long random play answers its help and refuses a wrong argument at once, before it builds anything."""

import subprocess
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "random-play"


def run(*arguments):
    # Anything that got past the arguments would build the sanitize preset, which takes minutes.
    return subprocess.run([SCRIPT, *arguments], capture_output=True, text=True, check=False, timeout=20)


class RandomPlayTest(unittest.TestCase):
    def test_help_prints_the_usage(self):
        for flag in ("--help", "-h"):
            result = run(flag)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(result.stdout.startswith("scripts/random-play [INPUTS [FIRST_SEED]]"), result.stdout)
            self.assertEqual(result.stderr, "")

    def test_a_wrong_argument_is_named_and_is_no_fault(self):
        for arguments, said in ((["many"], "'many'"), (["0"], "'0'"), (["-5"], "'-5'"), (["1" * 13], "1" * 13),
                                (["100", "seed"], "'seed'"), (["100", "1" * 19], "1" * 19),
                                (["100", "2", "3"], "at most")):
            result = run(*arguments)
            self.assertEqual(result.returncode, 1, arguments)
            self.assertIn("error:", result.stderr, arguments)
            self.assertIn(said, result.stderr, arguments)
            self.assertIn("scripts/random-play [INPUTS [FIRST_SEED]]", result.stderr, arguments)
            self.assertNotIn("fault", result.stderr + result.stdout, arguments)


if __name__ == "__main__":
    unittest.main()
