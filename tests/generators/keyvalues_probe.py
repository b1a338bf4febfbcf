"""Reads game files with python3-vdf, a KeyValues reader that is not ours, as
the game reads them: no escape sequences, repeated keys kept.

keyvalues_probe.py FILE...

A file that starts with a UTF-16LE byte-order mark is decoded as UTF-16LE,
any other as UTF-8. Prints, for every file, "file<TAB>FILE", then one line
"kv<TAB>path<TAB>value" per value, the path being the keys from the top
joined by "/". A file that does not parse prints "error<TAB>FILE<TAB>reason".
"""

import sys

import vdf


def leaves(node, path):
    for key, value in node.items():
        here = path + [key]
        if isinstance(value, dict):
            yield from leaves(value, here)
        else:
            yield "/".join(here), value


def main():
    out = open(sys.stdout.fileno(), "w", encoding="utf-8", newline="\n", closefd=False)
    for name in sys.argv[1:]:
        data = open(name, "rb").read()
        out.write(f"file\t{name}\n")
        try:
            text = data[2:].decode("utf-16-le") if data.startswith(b"\xff\xfe") else data.decode("utf-8")
            tree = vdf.loads(text, mapper=vdf.VDFDict, escaped=False)
        except Exception as error:  # any reader failure is the file's fault
            out.write(f"error\t{name}\t{type(error).__name__}: {error}\n")
            continue
        for path, value in leaves(tree, []):
            out.write(f"kv\t{path}\t{value}\n")


if __name__ == "__main__":
    main()
