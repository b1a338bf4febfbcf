#!/usr/bin/env python3
"""The layer check on a tree with one bad include of each form: it must name
each of them and nothing else, so a check that finds nothing fails here."""
import contextlib
import io
import pathlib
import unittest

import check_layers

KNOWN_BAD = pathlib.Path(__file__).resolve().parent / "known-bad" / "src"


class KnownBadTree(unittest.TestCase):
    def test_every_bad_include_is_named_and_nothing_else(self):
        self.assertEqual(check_layers.broken_includes(KNOWN_BAD), [
            'src/editors/Sideways.cxx:1 includes hudbuilder/ (#include "hudbuilder/U_HudBuilder.h")',
            'src/files/AngledFolder.hpp:2 includes install/ (#include <install/InstallPlan.h>)',
            'src/files/ParentRelative.cc:1 includes install/ (#include "../install/InstallPlan.h")',
            'src/files/QuotedFolder.cpp:9 includes install/ (#include "install/InstallPlan.h")',
            'src/files/inner/Nested.inl:1 includes install/ (#  include "../../install/Missing.h")',
            'src/install/ShellState.cpp:1 includes ui/ (#include "ui/AppData.h")',
            'src/model/Spaced.h:2 includes files/ (#include"files/AngledFolder.hpp")',
            'src/preview/Painter.cpp:3 includes install/ (#include "install/InstallPlan.h")',
            'src/unmapped/ is not in the map',
        ])

    def test_a_broken_tree_fails_the_check(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(check_layers.main(KNOWN_BAD), 1)


if __name__ == "__main__":
    unittest.main()
