#!/usr/bin/env python3
"""The layer check run on small trees, each with its own table and showing one rule."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-layers")
FIXTURES = os.path.join(HERE, "fixtures")


def run_check(fixture, *arguments):
    return subprocess.run(
        [sys.executable, CHECK, "--root", os.path.join(FIXTURES, fixture), *arguments],
        capture_output=True, text=True, check=False)


class LayerCheckTest(unittest.TestCase):
    def test_reports_each_include_that_breaks_the_table(self):
        cases = [
            # Downward and own-folder includes, relative ones, outside libraries, a folder the
            # table does not list, a tool whose own base/ hides the layer it may not use, and a
            # later table that would forbid what the first allows.
            ("clean", 0, []),
            ("upward", 1, [
                'src/base/Text.cpp:3: #include "model/Stage.h": base (src/base/) may not use '
                'model (src/model/); it may use nothing outside its folder',
            ]),
            # app may use model only, though model uses base; a relative path climbs into app.
            ("indirect", 1, [
                'src/app/App.h:3: #include "base/Text.h": app (src/app/) may not use base '
                '(src/base/); it may use model',
                'src/base/Text.cpp:2: #include "../app/App.h": base (src/base/) may not use app '
                '(src/app/); it may use nothing outside its folder',
            ]),
        ]
        for fixture, status, lines in cases:
            with self.subTest(fixture=fixture):
                result = run_check(fixture)
                self.assertEqual(result.stdout.splitlines(), lines, result.stderr)
                self.assertEqual(result.returncode, status, result.stderr)

    def test_a_table_it_cannot_read_fails_instead_of_passing(self):
        cases = [
            (("nocolumn",), "has no 'May use' column"),
            (("clean", "--table", os.path.join(FIXTURES, "missing.md")), "cannot read"),
            (("clean", "--table", os.path.join(HERE, "LayerCheckTest.py")), "has no table"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                result = run_check(*arguments)
                self.assertEqual(result.returncode, 2, result.stdout)
                self.assertEqual(result.stdout, "")
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
