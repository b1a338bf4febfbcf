#!/usr/bin/env python3
"""Checks that every file of src/ includes only the folders its layer may.

The rule is the tree's map, docs/source-map.md: each folder includes only
itself and the folders its row names. Every include directive counts, in a
file of any extension: "folder/x.h" and <folder/x.h> from src, and paths
relative to the including file ("../folder/x.h", "x.h"), which a quoted
include tries first. A directive whose path cannot be read from it (a macro,
a comment inside it) and a path that leads out of src count as broken too:
the check would be blind to where they lead. Prints each include that breaks
the map and exits 1, so that a new sideways include fails the tests. The
build refuses most of these in the core folders already (src/CoreLibrary.cmake);
this check also sees the relative ones and the folders above the core.
"""
import os
import pathlib
import re
import sys

MAP = pathlib.Path(__file__).resolve().parents[2] / "docs" / "source-map.md"
# A row of the map's table: | `folder/` | what it holds | may include |
ROW = re.compile(r"^\|((?:\s*`[a-z]+/`,?)+)\s*\|.*\|\s*([^|]+?)\s*\|\s*$", re.MULTILINE)
# An include directive, read with comments blanked out: "#" first on its line.
DIRECTIVE = re.compile(r"[ \t]*#[ \t]*(?:include|include_next|import)\b")
# The one form whose path can be read from the directive as written: the
# name in <> or "", at most a comment after it.
PLAIN = re.compile(r'[ \t]*#[ \t]*(?:include|include_next|import)[ \t]*([<"])([^>"\n]+)[>"][ \t]*(?://.*|/\*.*)?')
RAW_STRING_PREFIXES = ("R", "LR", "uR", "UR", "u8R")


def blank_comments(text: str) -> str:
    """The text with every comment blanked and every raw string's contents
    made "x", newlines kept, so that only code can look like a directive."""
    out = list(text)
    i, n = 0, len(text)

    def blank(start, end, fill):
        for k in range(start, end):
            if out[k] != "\n":
                out[k] = fill

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = i
            while end < n and (text[end] != "\n" or text[end - 1] == "\\"):
                end += 1
            blank(i, end, " ")
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            blank(i, end, " ")
            i = end
        elif c in "\"'":
            start = i
            while start > 0 and (text[start - 1].isalnum() or text[start - 1] == "_"):
                start -= 1
            word = text[start:i]
            if c == "'" and word[:1].isdigit():  # a digit separator
                i += 1
            elif c == '"' and word in RAW_STRING_PREFIXES and "(" in text[i:i + 18]:
                delimiter = text[i + 1:text.index("(", i)]
                end = text.find(")" + delimiter + '"', i)
                end = n if end < 0 else end + len(delimiter) + 2
                blank(i + 1, end - 1, "x")
                i = end
            else:
                end = i + 1
                while end < n and text[end] not in (c, "\n"):
                    end += 2 if text[end] == "\\" else 1
                i = end + 1
        else:
            i += 1
    return "".join(out)


def include_directives(text: str):
    """(line, directive as written, bracket, name) of each include directive;
    bracket and name are None where the path cannot be read from it. Lines
    ending in a backslash are joined, as the preprocessor joins them."""
    text = text.replace("\r\n", "\n")
    code_lines = blank_comments(text).split("\n")
    written_lines = text.split("\n")
    number = 0
    while number < len(written_lines):
        first = number
        written, code = written_lines[number], code_lines[number]
        while written.endswith("\\") and number + 1 < len(written_lines):
            number += 1
            written, code = written[:-1] + written_lines[number], code[:-1] + code_lines[number]
        number += 1
        if DIRECTIVE.match(code):
            plain = PLAIN.fullmatch(written)
            yield (first + 1, written.strip()) + (plain.groups() if plain else (None, None))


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


OUTSIDE = "outside src"


def folder_in_src(src: pathlib.Path, target: str):
    """The folder of src that holds the path, None for a file of src itself,
    OUTSIDE for a path out of src."""
    parts = pathlib.PurePath(os.path.relpath(target, src)).parts
    if parts[:1] == ("..",):
        return OUTSIDE
    return parts[0] if len(parts) > 1 else None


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
    return folder if folder == OUTSIDE or (folder is not None and (src / folder).is_dir()) else None


def include_fault(src: pathlib.Path, including: pathlib.Path, bracket, name, allowed):
    """What is wrong with an include of a file of the folder, or None."""
    if name is None:
        return "has an include whose path cannot be read (a macro, or a comment inside it)"
    included = included_folder(src, including, bracket, name)
    if included == OUTSIDE:
        return "includes a path out of src"
    folder = including.relative_to(src).parts[0]
    if included is not None and included != folder and allowed is not None and included not in allowed:
        return f"includes {included}/"
    return None


def broken_includes(src: pathlib.Path):
    table = may_include(MAP.read_text(encoding="utf-8"))
    broken = [f"the map lets {folder}/ include {name}/, which has no row"
              for folder, allowed in table.items() for name in allowed or [] if name not in table]
    for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
        if folder not in table:
            broken.append(f"src/{folder}/ is not in the map")
            continue
        for path in sorted(p for p in (src / folder).rglob("*") if p.is_file()):
            text = path.read_text(encoding="utf-8", errors="replace")
            for line, written, bracket, name in include_directives(text):
                fault = include_fault(src, path, bracket, name, table[folder])
                if fault:
                    broken.append(f"{path.relative_to(src.parent)}:{line} {fault} ({written})")
    return broken


def main(src: pathlib.Path) -> int:
    broken = broken_includes(src)
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]).resolve()))
