"""Checks an installed interface tree the way the game would read it.

Every folder and file name is lower case (the game on Linux finds no other);
every .res file must parse as KeyValues (python3-vdf, not our own reader);
every font file a scheme loads must exist and carry the family name the
scheme gives it; every face "KVX_..." a scheme or script uses must be loaded
by some scheme; every texture a material or layout names must exist.
Prints one line per fault and exits 1 when there is any.
"""

import os
import sys

import vdf
from fontTools.ttLib import TTFont

NO_FONT_FILE = "__FILLER_NOT_AN_ERROR__"


def walk(node, visit, path=()):
    for key, value in node.items():
        if isinstance(value, (dict, vdf.VDFDict)):
            walk(value, visit, path + (key,))
        else:
            visit(path, key, value)


def family_of(font_path):
    names = TTFont(font_path, lazy=True)["name"]
    for name_id in (16, 1):
        record = names.getName(name_id, 3, 1, 0x409) or names.getName(name_id, 1, 0, 0)
        if record is not None:
            return record.toUnicode()
    return None


def find_faults(root):
    """The faults of the tree, one line each."""
    faults = []
    parsed = {}
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            rel = os.path.relpath(os.path.join(folder, name), root)
            if name != name.lower():
                faults.append(f"{rel}: name has capital letters")
        for name in files:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            if name.endswith(".res") or name.endswith(".vmt"):
                try:
                    with open(path, encoding="utf-8") as text:
                        parsed[rel] = vdf.load(text, mapper=vdf.VDFDict)
                except Exception as error:  # any parse error is a fault
                    faults.append(f"{rel}: does not parse: {error}")

    loaded_faces = set()
    used_faces = set()
    for rel, tree in parsed.items():
        def visit(path, key, value, rel=rel):
            lowered = key.lower()
            in_font_files = any(part.lower() == "customfontfiles" for part in path)
            if not in_font_files and lowered == "name" and value.startswith("KVX_"):
                used_faces.add(value)
            if lowered in ("$basetexture", "$detail"):
                if not os.path.isfile(os.path.join(root, "materials", value + ".vtf")):
                    faults.append(f"{rel}: {key} names missing materials/{value}.vtf")
            if lowered == "image" and "replay/thumbnails" in value:
                target = os.path.normpath(os.path.join(root, "materials", "vgui", value + ".vmt"))
                if not os.path.isfile(target):
                    faults.append(f"{rel}: image names missing {os.path.relpath(target, root)}")
        walk(tree, visit)
        scheme = next(iter(tree.values()), {}) if tree else {}
        files = {k.lower(): v for k, v in scheme.items()}.get("customfontfiles", {}) if isinstance(scheme, (dict, vdf.VDFDict)) else {}
        for entry in files.values():
            # A plain entry loads every face of the file; a block names the face it loads.
            if isinstance(entry, (dict, vdf.VDFDict)):
                font, face = entry.get("font", ""), entry.get("name", "")
            else:
                font, face = entry, None
            # Files outside resource/fonts are the game's own.
            if font == NO_FONT_FILE or not font.startswith("resource/fonts/"):
                continue
            font_path = os.path.join(root, font)
            if not os.path.isfile(font_path):
                faults.append(f"{rel}: font file {font} is missing")
                continue
            family = family_of(font_path)
            if face is None:
                face = family
            if family != face:
                faults.append(f"{rel}: {font} holds family {family!r}, not {face!r}")
            loaded_faces.add(face)
    for face in sorted(used_faces - loaded_faces):
        faults.append(f"face {face} is used but no scheme loads its file")

    return faults


def main(root):
    faults = find_faults(root)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
