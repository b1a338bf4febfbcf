#!/usr/bin/env python3
"""Checks that every file of src/ includes only the folders its layer may.

The table is the tree's map (docs/source-map.md): folders top to bottom, each
including only itself and the folders it names. Prints each include that
breaks it and exits 1, so that a new sideways include fails the tests.
"""
import pathlib
import re
import sys

CORE = ["model", "files", "settings", "packdata", "gamefiles", "steam", "generators", "install"]
BELOW_UI = ["preview", "platform"] + CORE
MAY_INCLUDE = {
    "model": [],
    "files": ["model"],
    "settings": ["files", "model"],
    "packdata": ["files", "model"],
    "gamefiles": ["files", "model"],
    "steam": ["gamefiles", "files", "model"],
    "generators": ["gamefiles", "packdata", "files", "model"],
    "install": ["generators", "steam", "gamefiles", "settings", "packdata", "files", "model"],
    "platform": CORE,
    "preview": ["platform"] + CORE,
    "ui": BELOW_UI,
    "installpage": ["ui"] + BELOW_UI,
    "hudbuilder": ["ui"] + BELOW_UI,
    "editors": ["ui"] + BELOW_UI,
    "shell": None,  # the top: everything
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.MULTILINE)


def main(src: pathlib.Path) -> int:
    broken = []
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in MAY_INCLUDE:
            broken.append(f"src/{folder}/ is not in the map")
            continue
        allowed = MAY_INCLUDE[folder]
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
                if allowed is not None and included != folder and included not in allowed:
                    broken.append(f"{path.relative_to(src.parent)} includes {included}/")
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
