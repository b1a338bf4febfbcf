#!/usr/bin/env python3
"""Kills the install at random moments and checks what it leaves behind.

    tools/installkill/kill_install.py [--kills N] [--build BUILD] [--no-pauses] [--seed S]

Runs kvx_installdriver (the install page, every question answered Yes) from
the build folder into the "custom" folder of the tests' fake Half-Life 2:
Deathmatch in a scratch Steam library (./test.sh builds both the driver and
the fake game's tool), switching between two looks of the interface, and
kills it with SIGKILL at a random moment of the install N times (default 60).
After every kill the folder "kvx" must hold either the look it held before,
whole, or the new look, whole, byte for byte. A last uninterrupted install
must then clear whatever the killed runs left.
Prints the kills, whole-old, whole-new, mixed and nothing figures; exits 1
when mixed or nothing is not 0.
"""

import argparse
import hashlib
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def tree_digest(root):
    """Every folder and file below root with a digest of its bytes, or None."""
    if not os.path.isdir(root):
        return None
    tree = {}
    for folder, folders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        for name in folders:
            tree[os.path.join(relative, name) + "/"] = ""
        for name in files:
            with open(os.path.join(folder, name), "rb") as file:
                tree[os.path.join(relative, name)] = hashlib.sha256(file.read()).hexdigest()
    return tree


# Below the build folder: the driver, and the tool the tests' fake games encipher their weapon scripts with.
DRIVER = os.path.join("tools", "installkill", "kvx_installdriver")
ENCIPHER = os.path.join("tests", "kvx_encipher")


def check_tools(build):
    """Exits, saying what to do, unless the driver and the tests' tools are built."""
    for tool in (DRIVER, ENCIPHER):
        if not os.access(os.path.join(build, tool), os.X_OK):
            sys.exit(f"{os.path.join(build, tool)} is missing: run ./test.sh first, which builds it")


def lay_game(build, steamapps):
    """The tests' fake Half-Life 2: Deathmatch in a Steam library's steamapps,
    its weapon scripts enciphered by the tests' encipher tool. Its custom folder."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    made = subprocess.run(["/usr/bin/python3", "-B", os.path.join(source, "tests/install/fake_game.py"),
                           os.path.join(source, "tests/install/contract"), steamapps, "0", "intact"],
                          capture_output=True, text=True,
                          env=dict(os.environ, KVX_ENCIPHER=os.path.join(build, ENCIPHER)))
    if made.returncode != 0:
        sys.exit(f"the fake game could not be laid on the disk:\n{made.stdout}{made.stderr}")
    return made.stdout.splitlines()[0]


class Driver:
    def __init__(self, build, pauses):
        self.build = build
        self.program = os.path.join(build, DRIVER)
        self.data = os.path.join(build, "data")
        self.pauses = pauses
        check_tools(build)

    def start(self, custom, look):
        command = [self.program, self.data, custom, str(look)]
        if not self.pauses:
            command.append("--no-pauses")
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if process.stdout.readline().strip() != "installing":
            process.kill()
            sys.exit("the driver did not start its install")
        return process

    def install(self, custom, look):
        """A whole install; returns how long it took after the click."""
        process = self.start(custom, look)
        started = time.monotonic()
        message = process.stdout.read().strip()
        if process.wait() != 0:
            sys.exit(f"an uninterrupted install failed: {message}")
        return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kills", type=int, default=60)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "..", "build"))
    parser.add_argument("--no-pauses", action="store_true", help="without the one-second pauses of the install")
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    random.seed(args.seed)
    driver = Driver(os.path.abspath(args.build), not args.no_pauses)

    work = tempfile.mkdtemp(prefix="kvx_installkill_")
    try:
        looks, durations = [], []
        for look in (0, 1):
            reference = lay_game(driver.build, os.path.join(work, f"reference{look}", "steamapps"))
            durations.append(driver.install(reference, look))
            looks.append(tree_digest(os.path.join(reference, "kvx")))
        if looks[0] == looks[1]:
            sys.exit("the two looks install the same files")
        window = max(durations) * 1.1

        custom = lay_game(driver.build, os.path.join(work, "Steam", "steamapps"))
        driver.install(custom, 0)
        current = 0
        figures = {"kills": 0, "whole-old": 0, "whole-new": 0, "mixed": 0, "nothing": 0}
        finished = 0
        while figures["kills"] < args.kills:
            wanted = 1 - current
            process = driver.start(custom, wanted)
            time.sleep(random.uniform(0, window))
            killed = process.poll() is None
            if killed:
                process.send_signal(signal.SIGKILL)
            process.wait()
            process.stdout.close()
            tree = tree_digest(os.path.join(custom, "kvx"))
            if not killed:
                # It ended before the kill: not counted, but it must have put the new look in place.
                finished += 1
                if tree != looks[wanted]:
                    sys.exit("an install that ended on its own did not leave the new look")
                current = wanted
                continue
            figures["kills"] += 1
            if tree == looks[current]:
                figures["whole-old"] += 1
            elif tree == looks[wanted]:
                figures["whole-new"] += 1
                current = wanted
            else:
                figures["nothing" if tree is None else "mixed"] += 1
                break  # what the folder held is no longer known: stop and report

        leftovers_before = sorted(os.listdir(custom))
        driver.install(custom, 1 - current)
        left = sorted(name for name in os.listdir(custom) if name != "kvx")
        print(" ".join(f"{name} {value}" for name, value in figures.items()))
        print(f"(runs that ended before their kill: {finished}; entries before the last install: "
              f"{leftovers_before}; left after it: {left})")
        return 1 if figures["mixed"] or figures["nothing"] or left else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
