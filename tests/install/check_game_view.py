"""What the game reads: its files found as the engine finds them, through the
search paths of its gameinfo.txt, with every entry of a "custom/*" folder
mounted as the engine mounts it (names not starting with ".", in order of
their names without regard to case), and opened as the game opens them: the
Linux build by the exact lower-case name, a Windows build under Proton
through Wine, in any case and with "\\" read as "/".

    check_game_view.py snapshot GAME_FOLDER MODE OUT.json FILE...
    check_game_view.py compare GAME_FOLDER MODE BEFORE.json

MODE is "native" or "proton", with "+mod-weapons" for a client whose weapon
loader reads weapon scripts through the "mod" search paths only (its
enciphered ".ctx" copies are not read here).

snapshot writes what the game reads of each FILE ("scripts/weapon_pistol.txt"):
the gameplay values of a weapon script (everything but its icons), the icon
names of a weapon script or icon list, the tokens of a localisation file.
compare prints one line for every gameplay value, icon or token of the
snapshot that the game reads otherwise now, or not at all; exits 1 when any.
Keys are compared without regard to case, as the game does.
"""

import json
import os
import struct
import sys

import vdf


# ---- opening names -------------------------------------------------------------

def entry_in_any_case(folder, name):
    if os.path.lexists(os.path.join(folder, name)):
        return name
    try:
        names = sorted(os.listdir(folder))
    except OSError:
        return None
    return next((entry for entry in names if entry.lower() == name.lower()), None)


def existing(path, proton):
    """The path as the game finds it; None when nothing is there."""
    if not proton:
        return path if os.path.exists(path) else None
    found = "/"
    for part in path.strip("/").split("/"):
        if not part:
            continue
        name = entry_in_any_case(found, part)
        if name is None:
            return None
        found = os.path.join(found, name)
    return found


# ---- VPK archives --------------------------------------------------------------

def read_vpk(directory_file):
    """{lower-case path: bytes} of a VPK of version 1 or 2."""
    data = open(directory_file, "rb").read()
    signature, version, tree_size = struct.unpack_from("<3I", data)
    if signature != 0x55AA1234 or version not in (1, 2):
        return {}
    header = 12 if version == 1 else 28
    at, end = header, header + tree_size
    inline_start = end

    def text():
        nonlocal at
        stop = data.index(b"\0", at)
        value = data[at:stop].decode("latin-1")
        at = stop + 1
        return value

    files = {}
    stem = directory_file[:-len("_dir.vpk")] if directory_file.lower().endswith("_dir.vpk") else None
    while at < end:
        ext = text()
        if not ext:
            break
        while True:
            folder = text()
            if not folder:
                break
            while True:
                name = text()
                if not name:
                    break
                _crc, preload, index, offset, length, _term = struct.unpack_from("<IHHIIH", data, at)
                at += 18
                body = data[at:at + preload]
                at += preload
                if length:
                    if index == 0x7FFF:
                        body += data[inline_start + offset:inline_start + offset + length]
                    elif stem:
                        with open(f"{stem}_{index:03d}.vpk", "rb") as part:
                            part.seek(offset)
                            body += part.read(length)
                path = (name if folder == " " else f"{folder}/{name}") + ("" if ext == " " else f".{ext}")
                files[path.lower()] = body
    return files


# ---- search paths --------------------------------------------------------------

def find_key(block, key):
    return next((value for name, value in block.items() if name.lower() == key.lower()), None)


def search_entries(game_folder, proton):
    info_file = existing(os.path.join(game_folder, "gameinfo.txt"), proton)
    info = vdf.loads(open(info_file, encoding="utf-8").read(), mapper=vdf.VDFDict, escaped=False)
    paths = find_key(find_key(find_key(info, "GameInfo"), "FileSystem"), "SearchPaths")
    return [(key, value) for key, value in paths.items()]


def ascii_lower(name):
    """The engine compares names with ASCII letters in any case, other bytes as they are."""
    return bytes(c + 32 if 65 <= c <= 90 else c for c in os.fsencode(name))


def engine_order(names):
    """filesystem_init.cpp: the names sorted without case; then, from the last, each "<p>_dir.vpk" drops the
    run of names just before it that start with "<p>" (its "_000.vpk" parts, a folder "<p>", "<p>2" ...)."""
    names = sorted(names, key=ascii_lower)
    index = len(names) - 1
    while index > 0:
        name = ascii_lower(names[index])
        index -= 1
        at = name.find(b"_dir.vpk")
        if at < 0:
            continue
        prefix = name[:at]
        while index >= 0 and ascii_lower(names[index]).startswith(prefix):
            del names[index]
            index -= 1
    return names


def mounted_entries(folder, proton):
    """The places a "folder/*" entry mounts, in the engine's order."""
    found = existing(folder, proton)
    if not found or not os.path.isdir(found):
        return []
    names = [n for n in os.listdir(found) if not n.startswith(".") and
             (os.path.isdir(os.path.join(found, n)) or ".vpk" in n.lower())]
    places = []
    for name in engine_order(names):
        path = os.path.join(found, name)
        if os.path.isdir(path):
            places += [("archive", os.path.join(path, "pak01_dir.vpk")), ("folder", path)]
        else:
            places.append(("archive", path))
    return places


def search_places(game_folder, proton, path_id="game"):
    root = os.path.dirname(os.path.normpath(game_folder))
    places = []
    for key, value in search_entries(game_folder, proton):
        ids = [part.strip().lower() for part in key.split("+")]
        if path_id not in ids and (path_id != "game" or "platform" not in ids):
            continue
        value = value.replace("\\", "/")
        base = root
        if value.lower().startswith("|gameinfo_path|"):
            base, value = game_folder, value[len("|gameinfo_path|"):]
        elif value.lower().startswith("|all_source_engine_paths|"):
            value = value[len("|all_source_engine_paths|"):]
        location = os.path.normpath(os.path.join(base, value))
        if value.endswith("/*"):
            places += mounted_entries(os.path.normpath(os.path.join(base, value[:-2])), proton)
        elif value.lower().endswith(".vpk"):
            stem = location[:-4]
            places.append(("archive", stem + ".vpk" if stem.lower().endswith("_dir") else stem + "_dir.vpk"))
        else:
            places += [("archive", os.path.join(location, "pak01_dir.vpk")), ("folder", location)]
    return places


def read_game_file(places, rel, proton, archives):
    for kind, place in places:
        found = existing(place, proton)
        if not found:
            continue
        if kind == "archive":
            if found not in archives:
                archives[found] = read_vpk(found) if os.path.isfile(found) else {}
            if rel.lower() in archives[found]:
                return archives[found][rel.lower()]
        else:
            path = existing(os.path.join(found, rel if proton else rel.lower()), proton)
            if path and os.path.isfile(path):
                return open(path, "rb").read()
    return None


# ---- what a file gives the game ------------------------------------------------

def parse(data):
    text = data[2:].decode("utf-16-le") if data.startswith(b"\xff\xfe") else data.decode("utf-8")
    return vdf.loads(text, mapper=vdf.VDFDict, escaped=False)


def leaves(node, path):
    for key, value in node.items():
        here = f"{path}/{key.lower()}"
        if isinstance(value, dict):
            yield from leaves(value, here)
        else:
            yield here, value


def view_of(rel, data):
    view = {"gameplay": {}, "icons": [], "tokens": {}}
    if data is None:
        return view
    for root, block in parse(data).items():
        if not isinstance(block, dict):
            continue
        for key, value in block.items():
            if key.lower() == "texturedata" and isinstance(value, dict):
                view["icons"] += [name.lower() for name in value]
            elif key.lower() == "tokens" and isinstance(value, dict):
                view["tokens"].update({name.lower(): text for name, text in value.items()})
            elif rel.startswith("scripts/weapon_"):
                if isinstance(value, dict):
                    view["gameplay"].update(dict(leaves(value, f"{root.lower()}/{key.lower()}")))
                else:
                    view["gameplay"][f"{root.lower()}/{key.lower()}"] = value
    return view


def game_view(game_folder, mode, files):
    proton = mode.startswith("proton")
    places = search_places(game_folder, proton)
    weapon_places = search_places(game_folder, proton, "mod") if mode.endswith("+mod-weapons") else places
    archives = {}
    return {rel: view_of(rel, read_game_file(weapon_places if rel.startswith("scripts/weapon_") else places, rel,
                                             proton, archives))
            for rel in files}


def compare(before, after):
    faults = []
    for rel, old in before.items():
        new = after.get(rel, {"gameplay": {}, "icons": [], "tokens": {}})
        for key, value in old["gameplay"].items():
            if new["gameplay"].get(key) != value:
                faults.append(f"{rel}: the game read {key} {value!r}, now {new['gameplay'].get(key)!r}")
        for icon in old["icons"]:
            if icon not in new["icons"]:
                faults.append(f"{rel}: the game's icon {icon} is gone")
        for token, text in old["tokens"].items():
            if new["tokens"].get(token) != text:
                faults.append(f"{rel}: the game read #{token} {text!r}, now {new['tokens'].get(token)!r}")
    return faults


def main():
    if len(sys.argv) < 5 or sys.argv[1] not in ("snapshot", "compare"):
        sys.exit(__doc__)
    command, game_folder, mode, snapshot = sys.argv[1:5]
    if command == "snapshot":
        with open(snapshot, "w") as out:
            json.dump(game_view(game_folder, mode, sys.argv[5:]), out)
        return
    before = json.load(open(snapshot))
    faults = compare(before, game_view(game_folder, mode, list(before)))
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
