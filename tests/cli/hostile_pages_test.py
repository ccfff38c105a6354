"""trovique-extract against hostile pages (tests/e2e/hostile_pages.py): each ends in
time with its data or with the plain words of its failure, within a memory bound,
and never with a signal or a sanitizer report.

    hostile_pages_test.py TROVIQUE_EXTRACT
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from hostile_pages import CASES, HostilePages  # noqa: E402

TOOL = None
# The page time limit is 10 s; a sanitized build reads a page several times slower.
SECONDS = 40
# Before the limits a 200 MB body peaked at 1.5 GB and an endless one at 2 GB.
PEAK_MIB = 1024


class HostilePagesThroughTheTool(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = HostilePages()

    @classmethod
    def tearDownClass(cls):
        cls.pages.close()

    def run_tool(self, address):
        with tempfile.NamedTemporaryFile(mode="r") as usage:
            run = subprocess.run(["/usr/bin/time", "-o", usage.name, "-f", "%M", TOOL, address],
                                 capture_output=True, text=True, errors="replace",
                                 timeout=SECONDS)
            peak_mib = int(usage.read().split()[-1]) / 1024
        return run, peak_mib

    def test_every_hostile_page_ends_with_its_data_or_a_message(self):
        for case in CASES:
            with self.subTest(case.path):
                run, peak_mib = self.run_tool(self.pages.address(case))
                print(f"{case.path}: status {run.returncode}, peak {peak_mib:.0f} MiB",
                      file=sys.stderr)
                self.assertNotRegex(run.stderr, r"Sanitizer|runtime error:")
                self.assertLess(peak_mib, PEAK_MIB)
                if case.failure:
                    self.assertEqual(run.returncode, 1, run.stderr)
                    self.assertRegex(run.stderr, re.compile(case.failure, re.I))
                else:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    self.assertIn(case.name, json.loads(run.stdout)["name"])


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
