#!/usr/bin/env python3
"""Checks that every file of src/ includes only the folders its layer may.

The rule is the tree's map, docs/source-map.md: each folder includes only
itself and the folders its row names. The compiler says what each file
includes, so that every spelling it accepts is judged: clang reads every C++
file of src, with the defines and system folders of the build's command for
it (compile_commands.json) and src as the folder of our headers, and names
for each include directive of each file it reads the file it found, even a
header it had read already, which g++ -H leaves out. Each file is judged by
its own includes: a header reached through another header is legal when
each step is. Every file of src that the build's own compiler read for an
object, as ninja recorded it, must be reached by those includes, so that an
include the build takes and clang does not is judged too.

An include of a file of the tree out of src and a file the compiler cannot
read are broken too: the check would be blind to where they lead. One rule
stays on the text, for the reader: a directive whose path cannot be read
from it (a macro, a comment inside it). Prints each include that breaks the
map and exits 1, so that a new sideways include fails the tests.

Usage: check_layers.py SRC [BUILD]. Without BUILD, the files of SRC are read
with no flags of a build and no record of one.
"""
import concurrent.futures
import functools
import json
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import typing

MAP = pathlib.Path(__file__).resolve().parents[2] / "docs" / "source-map.md"
# A row of the map's table: | `folder/` | what it holds | may include |
ROW = re.compile(r"^\|((?:\s*`[a-z]+/`,?)+)\s*\|.*\|\s*([^|]+?)\s*\|\s*$", re.MULTILINE)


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


def map_faults(src: pathlib.Path, table):
    """What is wrong with the map itself, or with src against it."""
    faults = [f"the map lets {folder}/ include {name}/, which has no row"
              for folder, allowed in table.items() for name in allowed or [] if name not in table]
    faults += [f"src/{folder.name}/ is not in the map"
               for folder in sorted(src.iterdir()) if folder.is_dir() and folder.name not in table]
    return faults


# ---- what the compiler includes ----

COMPILERS = ("clang++-14", "clang++")
# The files of src the compiler is given, each object's and every header's.
CXX_SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".c++", ".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".tcc"}
# The options of a build command that change what the preprocessor reads;
# each takes a value, joined to it or as the next argument.
HEADER_FOLDER_OPTIONS = ("-isystem", "-iquote", "-idirafter", "-I")
PREPROCESSOR_OPTIONS = HEADER_FOLDER_OPTIONS + ("-include", "-std=", "-D", "-U")
# A node and an edge of clang's dependency graph (DOT).
NODE = re.compile(r'^\s*(\w+) \[ shape="box", label="((?:[^"\\]|\\.)*)"\];$', re.MULTILINE)
EDGE = re.compile(r"^\s*(\w+) -> (\w+);$", re.MULTILINE)


def compiler():
    for name in COMPILERS:
        found = shutil.which(name)
        if found:
            return found
    sys.exit("The layer check needs clang++ (Debian package clang-14), which ./test.sh installs")


def options(arguments):
    """(option, value) of each preprocessor option of a command line."""
    arguments = iter(arguments)
    for argument in arguments:
        option = next((o for o in PREPROCESSOR_OPTIONS if argument.startswith(o)), None)
        if option:
            joined = argument[len(option):]
            yield option, joined if joined or option == "-std=" else next(arguments, "")


def within(path: str, folder) -> bool:
    return os.path.commonpath([path, str(folder)]) == str(folder)


def preprocessor_flags(entry, own_folders):
    """The flags of one entry of compile_commands.json that change what its
    file includes, the folders of the tree and the build left out: headers of
    ours are found from the src being checked, which may be a copy."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    flags = []
    for option, value in options(arguments[1:]):
        if option in HEADER_FOLDER_OPTIONS or option == "-include":
            value = os.path.normpath(os.path.join(entry["directory"], value))
            if option != "-include" and any(within(value, folder) for folder in own_folders):
                continue
        flags += [option + value] if option == "-std=" else [option, value]
    return flags


class Build(typing.NamedTuple):
    """A build folder, and the src it was made from: the src checked may be a
    copy of it."""
    folder: pathlib.Path
    src: pathlib.Path


def build_flags(build):
    """The src-relative name of each object's file of the build -> its flags."""
    if build is None:
        return {}
    commands = build.folder / "compile_commands.json"
    if not commands.is_file():
        sys.exit(f"The layer check reads the build's commands from {commands}, which is not there")
    entries = json.loads(commands.read_text(encoding="utf-8"))
    built_src = build.src.resolve()
    own_folders = (built_src.parent, build.folder.resolve())
    files = [os.path.realpath(os.path.join(entry["directory"], entry["file"])) for entry in entries]
    return {os.path.relpath(file, built_src): preprocessor_flags(entry, own_folders)
            for file, entry in zip(files, entries) if within(file, built_src)}


def flags_for(name: str, flags_by_name):
    """An object's own flags, else those of an object of the same folder,
    else of any: a file no object reads is read as its folder's are."""
    if name in flags_by_name:
        return flags_by_name[name]
    folder = pathlib.PurePath(name).parts[0]
    same_folder = [n for n in sorted(flags_by_name) if pathlib.PurePath(n).parts[0] == folder]
    fallback = same_folder or sorted(flags_by_name)
    return flags_by_name[fallback[0]] if fallback else []


def dependency_graph(dot: str):
    """(including file, included file) of each include directive in a graph
    clang wrote; its names are absolute paths without the leading "/"."""
    names = {node: "/" + re.sub(r"\\(.)", r"\1", label).lstrip("/") for node, label in NODE.findall(dot)}
    return {(os.path.realpath(names[a]), os.path.realpath(names[b])) for a, b in EDGE.findall(dot)}


# A diagnostic of clang: file:line:column: [fatal ]error: what
ERROR = re.compile(r"^(.+?):(\d+):\d+: (?:fatal )?error: (.*)$", re.MULTILINE)


def preprocess(clang: str, src: pathlib.Path, files, flags):
    """(includes, errors) of the files read one after another as the compiler
    reads them with the flags: every include directive of every file it
    reads, even of a header it had read already, and each error as
    (file, line, what)."""
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        every_file, dot = scratch / "every_file.cpp", scratch / "includes.dot"
        every_file.write_text("".join(f'#include "{path}"\n' for path in files), encoding="utf-8")
        command = [clang, "-x", "c++", "-std=c++20", "-I", str(src), *flags, "-w", "-ferror-limit=0",
                   "-E", "-o", os.devnull, "-Xclang", "-dependency-dot", "-Xclang", str(dot), str(every_file)]
        run = subprocess.run(command, capture_output=True, text=True, errors="replace")
        includes = dependency_graph(dot.read_text(encoding="utf-8", errors="replace")) if dot.exists() else set()
    errors = [(os.path.realpath(path), int(line), what) for path, line, what in ERROR.findall(run.stderr)]
    if run.returncode != 0 and not errors:
        errors = [(str(src), 0, run.stderr.strip() or "clang failed")]
    return includes, errors


def cxx_files(src: pathlib.Path):
    return sorted(p for p in src.rglob("*") if p.is_file() and p.suffix in CXX_SUFFIXES)


def read_includes(src: pathlib.Path, build):
    """(includes, errors): each include of every C++ file of src, as
    (including, included) real paths, and each error of the compiler. The
    files that share flags are read in one run, which reads the system's
    headers once (one run per object takes minutes), the build's objects
    first, so that a header is read as they read it."""
    flags_by_name = build_flags(build)
    runs = {}
    objects_first = sorted(cxx_files(src), key=lambda path: (os.path.relpath(path, src) not in flags_by_name, path))
    for path in objects_first:
        runs.setdefault(tuple(flags_for(os.path.relpath(path, src), flags_by_name)), []).append(path)
    clang = compiler()
    with concurrent.futures.ThreadPoolExecutor(len(runs) or 1) as pool:
        results = list(pool.map(lambda run: preprocess(clang, src, run[1], list(run[0])), runs.items()))
    return ({include for found, _ in results for include in found},
            sorted({error for _, errors in results for error in errors}))


# A record of `ninja -t deps`: the object, the time the build read its
# headers, then each file it read, the object's own file first.
DEPS_RECORD = re.compile(r"^\S.*: #deps \d+, deps mtime (\d+) \(\w+\)\n((?:[ \t]+\S.*\n?)*)", re.MULTILINE)


def files_each_object_read(build, src: pathlib.Path):
    """The file of src of each object the build has up to date -> every file
    of src its compiler read, as the build recorded it, moved to the src
    being checked."""
    if build is None:
        return {}
    run = subprocess.run(["ninja", "-C", str(build.folder), "-t", "deps"],
                         capture_output=True, text=True, errors="replace")
    if run.returncode != 0:
        sys.exit(f"ninja cannot list what the build in {build.folder} read: {run.stderr.strip()}")
    built_src, folder = str(build.src.resolve()), build.folder.resolve()

    @functools.lru_cache(maxsize=None)
    def in_src(path):
        path = os.path.realpath(folder / path.strip())
        return str(src / os.path.relpath(path, built_src)) if within(path, built_src) else None

    reads = {}
    for mtime, listing in DEPS_RECORD.findall(run.stdout):
        source, *headers = map(in_src, listing.splitlines())
        files = [source] + [header for header in headers if header]
        if source and all(os.path.exists(f) and os.stat(f).st_mtime_ns <= int(mtime) for f in files):
            reads[source] = files[1:]
    return reads


# ---- the judgement ----

def folder_of(src: pathlib.Path, path: str):
    """The folder of src that holds the file, "" for a file of src itself,
    None for a file out of src."""
    if not within(path, src):
        return None
    parts = pathlib.PurePath(os.path.relpath(path, src)).parts
    return parts[0] if len(parts) > 1 else ""


def include_fault(src: pathlib.Path, table, including: str, included: str):
    """What is wrong with one include, or None. A header out of the tree is
    the system's, which no layer owns."""
    folder, target = folder_of(src, including), folder_of(src, included)
    if target is None:
        return "it is out of src" if within(included, src.parent) else None
    allowed = table[folder]
    if target in ("", folder) or allowed is None or target in allowed:
        return None
    return f"the map does not let {folder}/ include {target}/"


def layer_faults(src: pathlib.Path, table, includes, errors):
    """Each include by a file of a mapped folder that breaks the map, and
    each file the compiler could not read."""
    tree = src.parent
    faults = []
    for including, included in sorted(includes):
        if folder_of(src, including) in table:
            fault = include_fault(src, table, including, included)
            if fault:
                faults.append(f"{os.path.relpath(including, tree)} includes {os.path.relpath(included, tree)}: {fault}")
    faults += [f"{os.path.relpath(path, tree)}:{line} cannot be read by the compiler: {what}"
               for path, line, what in errors]
    return faults


def reachable(graph, start: str):
    """Every file a chain of includes leads to from start."""
    reached, todo = set(), [start]
    while todo:
        for included in graph.get(todo.pop(), ()):
            if included not in reached:
                reached.add(included)
                todo.append(included)
    return reached


def untraced_faults(src: pathlib.Path, includes, reads):
    """Each file of src the build's compiler read for an object that no
    include the check saw leads to: an include it did not judge."""
    graph = {}
    for including, included in includes:
        graph.setdefault(including, set()).add(included)
    faults = []
    for source, files in sorted(reads.items()):
        reached = reachable(graph, source)
        faults += [f"{os.path.relpath(source, src.parent)} reads {os.path.relpath(file, src.parent)} in the build, "
                   "but no include the check saw leads there" for file in files if file not in reached]
    return faults


# ---- the style rule on the text ----

# An include directive, read with comments blanked out: "#" first on its line.
DIRECTIVE = re.compile(r"[ \t]*#[ \t]*(?:include|include_next|import)\b")
# The one form whose path can be read from the directive as written: the
# name in <> or "", at most a comment after it.
PLAIN = re.compile(r'[ \t]*#[ \t]*(?:include|include_next|import)[ \t]*([<"])([^>"\n]+)[>"][ \t]*(?://.*|/\*.*)?')
RAW_STRING_PREFIXES = ("R", "LR", "uR", "UR", "u8R")
UNREADABLE = "has an include whose path cannot be read (a macro, or a comment inside it)"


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


def unreadable_directives(text: str):
    """(line, directive as written) of each include directive whose path
    cannot be read from it. Lines ending in a backslash are joined, as the
    preprocessor joins them."""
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
        if DIRECTIVE.match(code) and not PLAIN.fullmatch(written):
            yield first + 1, written.strip()


def style_faults(src: pathlib.Path, table):
    """The directives of every file of the mapped folders that a reader
    cannot follow, in a file of any extension."""
    faults = []
    for folder in sorted(f for f in table if (src / f).is_dir()):
        for path in sorted(p for p in (src / folder).rglob("*") if p.is_file()):
            text = path.read_text(encoding="utf-8", errors="replace")
            faults += [f"{path.relative_to(src.parent)}:{line} {UNREADABLE} ({written})"
                       for line, written in unreadable_directives(text)]
    return faults


def broken_includes(src: pathlib.Path, build=None):
    """Every fault of src against the map, sorted. Without a build, the files
    are read with no build's flags and no record of what it read."""
    src = src.resolve()
    table = may_include(MAP.read_text(encoding="utf-8"))
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        read = pool.submit(read_includes, src, build)
        each_object_read = pool.submit(files_each_object_read, build, src)
        faults = map_faults(src, table) + style_faults(src, table)
        includes, errors = read.result()
        faults += layer_faults(src, table, includes, errors) + untraced_faults(src, includes, each_object_read.result())
    return sorted(faults)


def main(arguments) -> int:
    src = pathlib.Path(arguments[0]).resolve()
    build = Build(pathlib.Path(arguments[1]), src) if len(arguments) > 1 else None
    broken = broken_includes(src, build)
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
