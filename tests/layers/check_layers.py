#!/usr/bin/env python3
"""Checks that every file of src/ includes only the folders its layer may.

The rule is the tree's map, docs/source-map.md: each folder includes only
itself and the folders its row names. Every include counts, in a file of any
extension: "folder/x.h" and <folder/x.h> from src, and paths relative to the
including file ("../folder/x.h", "x.h"), which a quoted include tries first.
Prints each include that breaks the map and exits 1, so that a new sideways
include fails the tests. The build refuses most of these in the core folders
already (src/CoreLibrary.cmake); this check also sees the relative ones and
the folders above the core.
"""
import os
import pathlib
import re
import sys

MAP = pathlib.Path(__file__).resolve().parents[2] / "docs" / "source-map.md"
# A row of the map's table: | `folder/` | what it holds | may include |
ROW = re.compile(r"^\|((?:\s*`[a-z]+/`,?)+)\s*\|.*\|\s*([^|]+?)\s*\|\s*$", re.MULTILINE)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include(?:_next)?[ \t]*([<"])([^>"\n]+)[>"]', re.MULTILINE)


def allowed_folders(cell: str):
    """The folders a row's last cell names; None for "everything"."""
    if cell == "everything":
        return None
    if cell == "nothing of ours":
        return []
    return [name.strip() for name in cell.split(",")]


def may_include(source_map: str):
    """Folder -> the folders it may include, as the map's rows say."""
    table = {}
    for folders, cell in ROW.findall(source_map):
        for folder in re.findall(r"`([a-z]+)/`", folders):
            table[folder] = allowed_folders(cell)
    return table


def folder_in_src(src: pathlib.Path, target: str):
    """The folder of src that holds the path, or None for a path outside src."""
    parts = pathlib.PurePath(os.path.relpath(target, src)).parts
    return parts[0] if len(parts) > 1 and parts[0] != ".." else None


def included_folder(src: pathlib.Path, including: pathlib.Path, bracket: str, name: str):
    """The folder of src the include names: a quoted name beside the including
    file first, then from src, as the compiler looks. A name found nowhere
    counts where it points; a system header names no folder of ours."""
    beside = os.path.normpath(including.parent / name)
    from_src = os.path.normpath(src / name)
    tried = [beside, from_src] if bracket == '"' else [from_src]
    for target in tried:
        if os.path.exists(target):
            return folder_in_src(src, target)
    relative = bracket == '"' and name.startswith(".")
    folder = folder_in_src(src, beside if relative else from_src)
    return folder if folder is not None and (src / folder).is_dir() else None


def broken_includes(src: pathlib.Path):
    table = may_include(MAP.read_text(encoding="utf-8"))
    broken = [f"the map lets {folder}/ include {name}/, which has no row"
              for folder, allowed in table.items() for name in allowed or [] if name not in table]
    for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
        if folder not in table:
            broken.append(f"src/{folder}/ is not in the map")
            continue
        allowed = table[folder]
        if allowed is None:
            continue
        for path in sorted(p for p in (src / folder).rglob("*") if p.is_file()):
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                bracket, name = match.groups()
                included = included_folder(src, path, bracket, name)
                if included is not None and included != folder and included not in allowed:
                    line = text.count("\n", 0, match.start()) + 1
                    where = path.relative_to(src.parent)
                    broken.append(f"{where}:{line} includes {included}/ ({match.group(0).strip()})")
    return broken


def main(src: pathlib.Path) -> int:
    broken = broken_includes(src)
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]).resolve()))
