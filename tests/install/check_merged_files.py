"""Checks, with python3-vdf, that installed files kept everything of the
game's own versions they were merged with.

check_merged_files.py STOCK MERGED [OURS_PREFIX...] [-- STOCK MERGED [OURS_PREFIX...]]...

For each group: every value of STOCK (the game's file) is in MERGED under the
same key path, keys compared without regard to case as the game does, with
the same value; but below one of the OURS_PREFIX paths (an icon or token our
file defines, which replaces the game's whole) only the prefix itself must
still lead somewhere in MERGED. Files that start with a UTF-16LE byte-order mark are
read as UTF-16LE. Prints one line per fault; exits 1 when there is any.
"""

import sys

import vdf


def load(name):
    data = open(name, "rb").read()
    text = data[2:].decode("utf-16-le") if data.startswith(b"\xff\xfe") else data.decode("utf-8")
    return vdf.loads(text, mapper=vdf.VDFDict, escaped=False)


def leaves(node, path):
    for key, value in node.items():
        here = path + [key.lower()]
        if isinstance(value, dict):
            yield from leaves(value, here)
        else:
            yield "/".join(here), value


def check(stock_name, merged_name, ours):
    faults = []
    try:
        stock, merged = load(stock_name), load(merged_name)
    except Exception as error:  # a file that does not parse is a fault
        return [f"{merged_name}: {type(error).__name__}: {error}"]
    merged_values = {}
    for path, value in leaves(merged, []):
        merged_values.setdefault(path, []).append(value)
    prefixes = [prefix.lower() for prefix in ours]
    for path, value in leaves(stock, []):
        ours = [p for p in prefixes if path.startswith(p)]
        if ours:
            if not any(merged_path.startswith(ours[0]) for merged_path in merged_values):
                faults.append(f"{merged_name}: the game's {ours[0]} is gone")
        elif path not in merged_values:
            faults.append(f"{merged_name}: the game's {path} is gone")
        elif value not in merged_values[path]:
            faults.append(f"{merged_name}: the game's {path} {value!r} became {merged_values[path]!r}")
    return faults


def main():
    groups, current = [], []
    for argument in sys.argv[1:]:
        if argument == "--":
            groups.append(current)
            current = []
        else:
            current.append(argument)
    groups.append(current)
    faults = []
    for group in groups:
        if len(group) < 2:
            sys.exit(__doc__)
        faults += check(group[0], group[1], group[2:])
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
