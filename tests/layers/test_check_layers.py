#!/usr/bin/env python3
"""The layer check on a tree with one bad include of each form: it must name
each of them and nothing else, so a check that finds nothing fails here."""
import contextlib
import io
import pathlib
import re
import tempfile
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
            'src/installpage/FromTheTests.cpp:1 includes a path out of src '
            '(#include "../../tests/install/SystemFaults.h")',
            'src/model/Spaced.h:2 includes files/ (#include"files/AngledFolder.hpp")',
            'src/preview/CommentInside.cpp:2 has an include whose path cannot be read (a macro, or a comment '
            'inside it) (#include /* the games */ "model/Games.h")',
            'src/preview/MacroInclude.cpp:3 has an include whose path cannot be read (a macro, or a comment '
            'inside it) (#include GAMES)',
            'src/preview/Painter.cpp:3 includes install/ (#include "install/InstallPlan.h")',
            'src/unmapped/ is not in the map',
        ])

    def test_a_broken_tree_fails_the_check(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(check_layers.main(KNOWN_BAD), 1)


UNREADABLE = "has an include whose path cannot be read (a macro, or a comment inside it)"
OUT_OF_SRC = "includes a path out of src"

# What a file of preview/, which may include model/ and not install/, holds,
# and what the check says of it.
FORMS = [
    ('#include "model/Games.h"', []),
    ('#include <model/Games.h> // the game table', []),
    ('#include "model/Games.h" /* the game table */', []),
    ('#include "Beside.h"', []),
    ('#include <zlib.h>', []),
    ('#include "install/InstallPlan.h"', ["includes install/"]),
    ('#include "model/Games.h"\r\n#include "install/InstallPlan.h"\r\n', ["includes install/"]),
    # joined lines are one directive
    ('#include \\\n    "install/InstallPlan.h"', ["includes install/"]),
    # no directive in a comment or a raw string
    ('/*\n#include "install/InstallPlan.h"\n*/', []),
    ('// #include "install/InstallPlan.h"', []),
    ('const char* text = R"(\n#include "install/InstallPlan.h"\n)";', []),
    # comment openers in literals open nothing
    ('const char* open = "/*";\n#include "install/InstallPlan.h"', ["includes install/"]),
    ("const char quote = '\"'; const char* open = \"/*\";\n#include \"install/InstallPlan.h\"",
     ["includes install/"]),
    ("int n = 1'000; const char* open = \"/*\";\n#include \"install/InstallPlan.h\"", ["includes install/"]),
    # forms whose path the check cannot read, even where it would be allowed
    ('#define GAMES "model/Games.h"\n#include GAMES', [UNREADABLE]),
    ('#include /* the games */ "model/Games.h"', [UNREADABLE]),
    ('# /* the games */ include "model/Games.h"', [UNREADABLE]),
    ('/* the games */ #include "model/Games.h"', [UNREADABLE]),
    ('/* the\ngames */ #include "model/Games.h"', [UNREADABLE]),
    ('#include_next GAMES', [UNREADABLE]),
    # paths out of src, found or not
    ('#include "../../tests/install/SystemFaults.h"', [OUT_OF_SRC]),
    ('#include "../../../elsewhere/Missing.h"', [OUT_OF_SRC]),
    ('#include "/usr/include/zlib.h"', [OUT_OF_SRC]),
    ('#include <../tests/install/SystemFaults.h>', [OUT_OF_SRC]),
]


class IncludeForms(unittest.TestCase):
    def test_each_form_is_read_as_the_compiler_reads_it(self):
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            for header in ("src/model/Games.h", "src/install/InstallPlan.h", "src/preview/Beside.h",
                           "tests/install/SystemFaults.h"):
                (root / header).parent.mkdir(parents=True, exist_ok=True)
                (root / header).write_text("#pragma once\n")
            source = root / "src/preview/Case.cpp"
            for text, expected in FORMS:
                with self.subTest(text):
                    source.write_text(text + "\n")
                    said = [re.sub(r"^src/preview/Case\.cpp:\d+ (.*) \(.*\)$", r"\1", line)
                            for line in check_layers.broken_includes(root / "src")]
                    self.assertEqual(said, expected)


if __name__ == "__main__":
    unittest.main()
