"""Reads the tables of tests/install/contract: one header line, tab-separated, no quoting."""

import os


def read_table(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as text:
        lines = text.read().splitlines()
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:] if line]
