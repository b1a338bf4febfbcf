#!/usr/bin/env python3
"""The layer check on trees made to break it: it must name each bad include
and nothing else, so a check that finds nothing fails here.

Usage: test_check_layers.py --build BUILD [unittest's arguments]; the tests
that need a build of this tree are skipped without one."""
import argparse
import contextlib
import io
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import check_layers

HERE = pathlib.Path(__file__).resolve().parent
KNOWN_BAD = HERE / "known-bad" / "src"
SRC = HERE.parents[1] / "src"
OPTIONS = argparse.ArgumentParser(add_help=False)
OPTIONS.add_argument("--build", type=lambda name: pathlib.Path(name).resolve())
OWN_ARGUMENTS, sys.argv[1:] = OPTIONS.parse_known_args()
BUILD = OWN_ARGUMENTS.build


def preview_may_not(folder):
    return f"the map does not let preview/ include {folder}/"


class KnownBadTree(unittest.TestCase):
    def test_every_bad_include_is_named_and_nothing_else(self):
        self.assertEqual(check_layers.broken_includes(KNOWN_BAD), [
            "src/editors/Sideways.cxx includes src/hudbuilder/U_HudBuilder.h: "
            "the map does not let editors/ include hudbuilder/",
            "src/files/AngledFolder.hpp includes src/install/InstallPlan.h: the map does not let files/ include install/",
            "src/files/ParentRelative.cc includes src/install/InstallPlan.h: the map does not let files/ include install/",
            "src/files/QuotedFolder.cpp includes src/install/InstallPlan.h: the map does not let files/ include install/",
            "src/files/inner/Nested.inl includes src/install/InstallPlan.h: the map does not let files/ include install/",
            "src/install/ShellState.cpp includes src/ui/AppData.h: the map does not let install/ include ui/",
            "src/installpage/FromTheTests.cpp includes tests/install/SystemFaults.h: it is out of src",
            "src/model/Spaced.h includes src/files/AngledFolder.hpp: the map does not let model/ include files/",
            "src/preview/ByteOrderMark.cpp includes src/install/InstallPlan.h: " + preview_may_not("install"),
            'src/preview/CommentInside.cpp:2 has an include whose path cannot be read (a macro, or a comment '
            'inside it) (#include /* the games */ "model/Games.h")',
            "src/preview/Digraph.cpp includes src/install/InstallPlan.h: " + preview_may_not("install"),
            "src/preview/FormFeed.cpp includes src/install/InstallPlan.h: " + preview_may_not("install"),
            'src/preview/MacroInclude.cpp:3 has an include whose path cannot be read (a macro, or a comment '
            'inside it) (#include GAMES)',
            "src/preview/Painter.cpp includes src/install/InstallPlan.h: " + preview_may_not("install"),
            "src/preview/Painter.cpp includes src/packdata/Pack.h: " + preview_may_not("packdata"),
            "src/preview/VerticalTab.cpp includes src/install/InstallPlan.h: " + preview_may_not("install"),
            "src/unmapped/ is not in the map",
        ])

    def test_a_broken_tree_fails_the_check(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(check_layers.main([str(KNOWN_BAD)]), 1)


INSTALL = preview_may_not("install")
UNREADABLE = check_layers.UNREADABLE
OUT_OF_SRC = "it is out of src"

# What a file of preview/, which may include model/ and not install/, holds,
# and what the check says of it. {tree} is the folder that holds src.
FORMS = [
    ('#include "model/Games.h"', []),
    ('#include <model/Games.h> // the game table', []),
    ('#include "model/Games.h" /* the game table */', []),
    ('#include "Beside.h"', []),
    ('#include <zlib.h>', []),
    ('#include "install/InstallPlan.h"', [INSTALL]),
    ('#include "model/Games.h"\r\n#include "install/InstallPlan.h"\r\n', [INSTALL]),
    # joined lines are one directive
    ('#include \\\n    "install/InstallPlan.h"', [INSTALL]),
    # no directive in a comment or a raw string
    ('/*\n#include "install/InstallPlan.h"\n*/', []),
    ('// #include "install/InstallPlan.h"', []),
    ('const char* text = R"(\n#include "install/InstallPlan.h"\n)";', []),
    # comment openers in literals open nothing
    ('const char* open = "/*";\n#include "install/InstallPlan.h"', [INSTALL]),
    ("const char quote = '\"'; const char* open = \"/*\";\n#include \"install/InstallPlan.h\"", [INSTALL]),
    ("int n = 1'000; const char* open = \"/*\";\n#include \"install/InstallPlan.h\"", [INSTALL]),
    # forms whose path a reader cannot see, even where it is allowed; the
    # compiler still judges where they lead
    ('#define GAMES "model/Games.h"\n#include GAMES', [UNREADABLE]),
    ('#define PLAN "install/InstallPlan.h"\n#include PLAN', [INSTALL, UNREADABLE]),
    ('#include /* the games */ "model/Games.h"', [UNREADABLE]),
    ('# /* the games */ include "model/Games.h"', [UNREADABLE]),
    ('/* the games */ #include "model/Games.h"', [UNREADABLE]),
    ('/* the\ngames */ #include "model/Games.h"', [UNREADABLE]),
    ('#define GAMES "model/Games.h"\n#include_next GAMES', [UNREADABLE]),
    # the same header by any name the compiler takes
    ('%:include "install/InstallPlan.h"', [INSTALL]),
    ('\f#include "install/InstallPlan.h"', [INSTALL]),
    ('#\vinclude "install/InstallPlan.h"', [INSTALL]),
    ('#include "../install/../install/InstallPlan.h"', [INSTALL]),
    # headers out of src: the tree's are no layer's, the system's are free
    ('#include "../../tests/install/SystemFaults.h"', [OUT_OF_SRC]),
    ('#include <../tests/install/SystemFaults.h>', [OUT_OF_SRC]),
    ('#include "{tree}/tests/install/SystemFaults.h"', [OUT_OF_SRC]),
    ('#include "/usr/include/zlib.h"', []),
    # a header the compiler cannot find leads nowhere it can judge; last, as
    # the compiler reports nothing after it
    ('#include "../../../elsewhere/Missing.h"',
     ["cannot be read by the compiler: '../../../elsewhere/Missing.h' file not found"]),
]


def tree_with_headers(root: pathlib.Path):
    for header in ("src/model/Games.h", "src/install/InstallPlan.h", "src/preview/Beside.h",
                   "tests/install/SystemFaults.h"):
        (root / header).parent.mkdir(parents=True, exist_ok=True)
        (root / header).write_text("#pragma once\n")


def reason(fault: str) -> str:
    """Why the check names an include, without the file, line and header."""
    said = re.sub(r"^\S+?(:\d+)? (includes \S+: )?", "", fault)
    return UNREADABLE if said.startswith(UNREADABLE) else said


class IncludeForms(unittest.TestCase):
    def test_each_form_is_read_as_the_compiler_reads_it(self):
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            tree_with_headers(root)
            # One file for each form, all checked at once: the compiler's
            # start is most of the time a check takes.
            for number, (text, _) in enumerate(FORMS):
                (root / f"src/preview/Case{number:02}.cpp").write_text(text.replace("{tree}", str(root)) + "\n", newline="")
            faults = check_layers.broken_includes(root / "src")
            for number, (text, expected) in enumerate(FORMS):
                with self.subTest(text):
                    said = [reason(fault) for fault in faults if re.match(rf"src/preview/Case{number:02}\.cpp\b", fault)]
                    self.assertEqual(said, expected)


# The spellings of an include the compiler takes and a reading of the text
# did not: each is added to a file of preview/ in a copy of the tree.
SPELLINGS = [
    '%:include "install/InstallPlan.h"\n',  # the digraph of "#"
    '\ufeff#include "install/InstallPlan.h"\n',  # a byte-order mark before the first line
    '\f#include "install/InstallPlan.h"\n',  # a form feed before "#"
    '#\vinclude "install/InstallPlan.h"\n',  # a vertical tab after "#"
]


@unittest.skipIf(BUILD is None, "give the build folder")
class CopyOfTheTree(unittest.TestCase):
    def test_each_spelling_fails_the_check_and_nothing_else_does(self):
        with tempfile.TemporaryDirectory() as root:
            src = pathlib.Path(root) / "src"
            shutil.copytree(SRC, src)
            painters = sorted((src / "preview").glob("*.cpp"))[:len(SPELLINGS)]
            for painter, spelling in zip(painters, SPELLINGS):
                text = painter.read_text(encoding="utf-8")
                self.assertFalse(text.startswith("\ufeff"))
                painter.write_text(spelling + text, encoding="utf-8")
            self.assertEqual(check_layers.broken_includes(src, check_layers.Build(BUILD, SRC)), [
                f"src/preview/{painter.name} includes src/install/InstallPlan.h: {INSTALL}" for painter in painters])


@unittest.skipIf(BUILD is None, "give the build folder")
class CompilersThatDisagree(unittest.TestCase):
    def test_a_header_only_the_build_reads_is_named(self):
        # g++ builds, clang reads for the check: an include only g++ takes
        # is still seen in what the build recorded.
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            tree_with_headers(root)
            source = root / "src/preview/BuiltByGcc.cpp"
            source.write_text('#ifndef __clang__\n#include "install/InstallPlan.h"\n#endif\n')
            build = root / "build"
            build.mkdir()
            command = f"g++ -std=c++20 -I {root}/src -c {source} -o BuiltByGcc.o"
            (build / "build.ninja").write_text(
                f"rule cxx\n  command = {command} -MD -MF $out.d\n  depfile = $out.d\n  deps = gcc\n"
                "build BuiltByGcc.o: cxx\n")
            (build / "compile_commands.json").write_text(
                json.dumps([{"directory": str(build), "command": command, "file": str(source)}]))
            subprocess.run(["ninja", "-C", str(build)], check=True, capture_output=True)
            self.assertEqual(check_layers.broken_includes(root / "src", check_layers.Build(build, root / "src")), [
                "src/preview/BuiltByGcc.cpp reads src/install/InstallPlan.h in the build, "
                "but no include the check saw leads there"])


if __name__ == "__main__":
    unittest.main()
