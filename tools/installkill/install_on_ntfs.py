#!/usr/bin/env python3
"""Installs onto a Steam library on an NTFS disk, mounted by ntfs-3g as a
dual-boot player's games disk is.

    tools/installkill/install_on_ntfs.py [--build BUILD] [--keep] [--plain-folder]

Makes an NTFS image with mkntfs, mounts it with ntfs-3g through FUSE, lays a
Steam library with the tests' fake Half-Life 2: Deathmatch on it (./test.sh
builds the tools it needs) and runs the real install,
kvx_installdriver (the install page, every question answered Yes), into the
game's "custom" folder:

1. a first install;
2. a reinstall of another look, which replaces the first whole;
3. an install beside a "kvx" the player edited, which keeps it, byte for
   byte, as the ".kvx-old-1" the question promised;
4. one more install, which does not tell of ".kvx-old-1" again.

Each must succeed and leave "custom" holding exactly what it should. It also
prints whether the disk refuses renameat2's flags (ntfs-3g does: the install's
fallback is what runs). Exits 0 when all passed, 1 when one failed, and 77,
having changed nothing, when the machine allows no FUSE mount (no /dev/fuse,
no ntfs-3g, or a mount refused, as in many containers): it says which.
Needs Debian's ntfs-3g package (mkntfs, ntfs-3g) and root, or a user FUSE
lets mount. With --plain-folder it mounts nothing and runs the same steps in
an ordinary scratch folder: what the page says and leaves is checked there,
the NTFS fallback is not.
"""

import argparse
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile

from kill_install import DRIVER, check_tools, lay_game, tree_digest

SUCCESS = "All files successfully unpacked."
CANNOT_RUN = 77
RENAME_NOREPLACE, RENAME_EXCHANGE = 1, 2


def cannot_run(reason):
    print(f"install_on_ntfs: cannot run here: {reason}; nothing was checked")
    sys.exit(CANNOT_RUN)


def check_machine():
    if not os.path.exists("/dev/fuse"):
        cannot_run("/dev/fuse is missing (FUSE is not available on this machine or in this container)")
    for program in ("mkntfs", "ntfs-3g"):
        if shutil.which(program) is None and not os.path.exists(f"/usr/sbin/{program}"):
            cannot_run(f"{program} is missing: install Debian's package ntfs-3g")


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def mkntfs():
    return shutil.which("mkntfs") or "/usr/sbin/mkntfs"


def unmount(mount):
    for command in (["fusermount3", "-u", mount], ["fusermount", "-u", mount], ["umount", mount]):
        if shutil.which(command[0]) and run(command).returncode == 0:
            return True
    return False


def refused_flags(folder):
    """The renameat2 flags the file system refuses, with the system's reason."""
    libc = ctypes.CDLL(None, use_errno=True)
    first, second, third = (os.path.join(folder, name).encode() for name in ("a", "b", "c"))
    os.mkdir(first)
    os.mkdir(second)
    refused = []
    for name, target, flag in (("RENAME_NOREPLACE", third, RENAME_NOREPLACE),
                               ("RENAME_EXCHANGE", second, RENAME_EXCHANGE)):
        if libc.renameat2(-100, first, -100, target, flag) != 0:
            refused.append(f"{name} ({os.strerror(ctypes.get_errno())})")
        elif flag == RENAME_NOREPLACE:
            os.rename(third, first)
    for path in (first, second, third):
        if os.path.isdir(path):
            os.rmdir(path)
    return refused


class Library:
    """The Steam library on the mounted disk and the driver that installs into it."""

    def __init__(self, build, mount):
        self.driver = os.path.join(build, DRIVER)
        self.data = os.path.join(build, "data")
        steamapps = os.path.join(mount, "SteamLibrary", "steamapps")
        self.custom = lay_game(build, steamapps)
        self.before = set(os.listdir(self.custom))

    def entries(self):
        return set(os.listdir(self.custom)) - self.before

    def install(self, step, look, expect_entries, expect_messages):
        """One install; notes what differs from what is expected."""
        done = run([self.driver, self.data, self.custom, str(look), "--no-pauses"])
        lines = done.stdout.splitlines()
        shown = lines[1:] if lines[:1] == ["installing"] else lines
        problems = []
        if done.returncode != 0:
            problems.append(f"the install failed (exit {done.returncode})")
        messages = [line for line in shown if not line.startswith("? ")]
        if len(messages) != len(expect_messages) or not all(
                test(message) for test, message in zip(expect_messages, messages)):
            problems.append("unexpected messages")
        if self.entries() != expect_entries:
            problems.append(f"custom holds {sorted(self.entries())}, not {sorted(expect_entries)}")
        if problems:
            print(f"FAIL {step}")
            for line in problems + [f"| {line}" for line in shown]:
                print(f"       {line}")
            raise StepFailed()
        return shown

    @staticmethod
    def expect(step, holds, what):
        if not holds:
            print(f"FAIL {step}: {what}")
            raise StepFailed()

    @staticmethod
    def passed(step):
        print(f"ok   {step}")


class StepFailed(Exception):
    """A step failed: the later ones build on it."""


def check(build, mount):
    refused = refused_flags(mount)
    print("the disk refuses " + (", ".join(refused) if refused else "no renameat2 flag: the flags are used"))
    library = Library(build, mount)
    kvx = os.path.join(library.custom, "kvx")
    kept = os.path.join(library.custom, ".kvx-old-1")
    success = [lambda message: message == SUCCESS]
    try:
        library.install("first install", 0, {"kvx"}, success)
        library.passed("first install")
        first = tree_digest(kvx)
        library.install("reinstall", 1, {"kvx"}, success)
        library.expect("reinstall", tree_digest(kvx) != first, "kvx still holds the first look")
        library.passed("reinstall")

        with open(os.path.join(kvx, "notes.txt"), "w") as notes:
            notes.write("the player's notes\n")
        edited = tree_digest(kvx)
        step = "install beside an edited kvx"
        # One result box: the success, then where the player's folder went,
        # by its name beside it.
        shown = library.install(step, 0, {"kvx", ".kvx-old-1"},
                                [lambda message: message.startswith(SUCCESS + "\\n\\n")
                                 and 'kept as ".kvx-old-1" beside it' in message])
        library.expect(step, any(f'as "{kept}"' in line for line in shown if line.startswith("? ")),
                       "the question did not promise .kvx-old-1")
        library.expect(step, tree_digest(kept) == edited, ".kvx-old-1 does not hold the edited kvx byte for byte")
        library.expect(step, tree_digest(kvx) == first, "kvx does not hold the first look")
        library.passed(step)

        library.install("next install", 1, {"kvx", ".kvx-old-1"}, success)
        library.passed("next install, which tells nothing of .kvx-old-1")
    except StepFailed:
        print("(the later steps build on it: not run)")
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "..", "build"))
    parser.add_argument("--keep", action="store_true", help="keep the image and its mount point for a look")
    parser.add_argument("--plain-folder", action="store_true",
                        help="mount nothing: run the steps in an ordinary scratch folder")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    check_tools(build)
    if args.plain_folder:
        work = tempfile.mkdtemp(prefix="kvx_plain_")
        try:
            return check(build, work)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    check_machine()

    work = tempfile.mkdtemp(prefix="kvx_ntfs_")
    image, mount = os.path.join(work, "games.ntfs"), os.path.join(work, "games")
    mounted = False
    try:
        with open(image, "wb") as file:
            file.truncate(256 << 20)
        made = run([mkntfs(), "--force", "--quick", "--quiet", "--label", "Games", image])
        if made.returncode != 0:
            sys.exit(f"mkntfs failed:\n{made.stderr}")
        os.mkdir(mount)
        mounting = run(["ntfs-3g", image, mount])
        if mounting.returncode != 0:
            cannot_run(f"ntfs-3g could not mount the image (FUSE refused?): {mounting.stderr.strip()}")
        mounted = True
        print(f"mounted {image} on {mount} with ntfs-3g")
        return check(build, mount)
    finally:
        if args.keep:
            print(f"kept: {work}" + (f" (still mounted on {mount})" if mounted else ""))
        elif mounted and not unmount(mount):
            print(f"could not unmount {mount}: unmount it, then remove {work}", file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
