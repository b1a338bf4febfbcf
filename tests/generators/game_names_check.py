"""Holds generated game files against what the game's client asks of them.

    game_names_check.py CONTRACT_DIR FONTS_DIR CLIENT:ROOT...

Each ROOT holds "resource/ClientScheme.res", "scripts/HudLayout.res",
"scripts/hud_textures.txt" and, for Deathmatch, "scripts/mod_textures.txt", as
the generators wrote them for the client CLIENT ("hl2mp" or "episodic").
The contract tables (TSV) say which icon names, fonts, colours, borders and
drawn characters the client asks for; the font files are the built faces.
Everything is read with python3-vdf and fontTools, not with our own readers.
Prints one line per fault, then "checked N", and exits 1 when there is any.
"""

import csv
import os
import sys

import vdf
from fontTools.ttLib import TTFont

# Icon names the check leaves to the game's own files, with the reason.
LEFT_TO_THE_GAME = {
    ("hl2mp", "ico_friend_indicator_avatar"): "a friend marker over scoreboard avatars: the game's own icon",
    ("episodic", "ico_friend_indicator_avatar"): "a friend marker over scoreboard avatars: the game's own icon",
    ("episodic", "d_skull"): "the single-player games show no kill feed",
}

# The narrowest hint display that holds a line of about forty characters.
HINT_LINE_WIDE = 300


def read_table(contract, name):
    with open(os.path.join(contract, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def file_in(root, folder, name):
    """The file of that name, whatever the case the writer gave it."""
    directory = os.path.join(root, folder)
    for entry in os.listdir(directory) if os.path.isdir(directory) else []:
        if entry.lower() == name.lower():
            return os.path.join(directory, entry)
    return None


def load_kv(path):
    with open(path, encoding="utf-8") as f:
        return vdf.load(f, mapper=vdf.VDFDict, escaped=False)


def first_block(tree):
    return next(iter(tree.values()))


def section(node, name):
    """A sub-block found without regard to case, as the game finds it."""
    for key, value in node.items():
        if key.lower() == name.lower() and isinstance(value, vdf.VDFDict):
            return value
    return vdf.VDFDict()


def lower_keys(node):
    return {key.lower(): value for key, value in node.items()}


class Scheme:
    def __init__(self, path, fonts_dir):
        scheme = first_block(load_kv(path))
        self.colours = {k.lower() for k in section(scheme, "Colors")} | {k.lower() for k in section(scheme, "BaseSettings")}
        self.borders = {k.lower() for k in section(scheme, "Borders")}
        self.fonts = {}
        for name, block in section(scheme, "Fonts").items():
            first = next((v for v in block.values() if isinstance(v, vdf.VDFDict)), vdf.VDFDict())
            self.fonts[name.lower()] = lower_keys(first).get("name", "")
        # Face name -> character map of the file that the scheme loads for it.
        self.faces = {}
        for entry in section(scheme, "CustomFontFiles").values():
            if not isinstance(entry, str) or not entry.startswith("resource/fonts/"):
                continue
            path = os.path.join(fonts_dir, os.path.basename(entry))
            if not os.path.isfile(path):
                continue
            font = TTFont(path, lazy=True)
            family = font["name"].getName(16, 3, 1, 0x409) or font["name"].getName(1, 3, 1, 0x409)
            self.faces[str(family)] = set(font.getBestCmap())

    def missing_characters(self, font_name, characters):
        """Why the characters cannot be drawn with the scheme font, or None."""
        face = self.fonts.get(font_name.lower())
        if face is None:
            return f"font {font_name} is not in the scheme"
        cmap = self.faces.get(face)
        if cmap is None:
            return f"font {font_name} is face {face}, whose file the scheme does not load from ours"
        absent = [c for c in characters if ord(c) not in cmap]
        if absent:
            return f"font {font_name} (face {face}) lacks " + ", ".join(f"U+{ord(c):04X}" for c in absent)
        return None


def texture_entries(root):
    entries = {}
    for name in ("hud_textures.txt", "mod_textures.txt"):
        path = file_in(root, "scripts", name)
        if path:
            for key, block in section(first_block(load_kv(path)), "TextureData").items():
                entries.setdefault(key.lower(), lower_keys(block))
    return entries


def check_root(client, root, contract, fonts_dir, faults):
    where = f"{client} {root}"
    scheme = Scheme(file_in(root, "resource", "ClientScheme.res"), fonts_dir)
    layout = {k.lower(): lower_keys(v) for k, v in first_block(load_kv(file_in(root, "scripts", "HudLayout.res"))).items()
              if isinstance(v, vdf.VDFDict)}
    textures = texture_entries(root)

    for row in read_table(contract, "texture-names.tsv"):
        name = row["name"]
        if row["client"] != client or "textures.txt" not in row["source"] or "<" in name or "%" in name:
            continue
        if (client, name) in LEFT_TO_THE_GAME:
            continue
        if name.lower() not in textures:
            faults.append(f"{where}: icon {name} is not defined ({row['effect_when_missing']})")
    for name, entry in sorted(textures.items()):
        if "font" in entry:
            why = scheme.missing_characters(entry["font"], entry.get("character", "")[:1] or "\0")
            if why:
                faults.append(f"{where}: icon {name}: {why}")

    kinds = {"font": scheme.fonts, "color": scheme.colours, "border": scheme.borders}
    for row in read_table(contract, "scheme-names.tsv"):
        if client not in row["clients"].split(",") or row["scheme"] not in ("ClientScheme", "any"):
            continue
        if row["severity"] != "fault" and row["kind"] != "border":
            continue
        variable = row["via"][len("animvar "):] if row["via"].startswith("animvar ") else None
        block = layout.get(row["panel"].lower(), {})
        if variable and variable.lower() in block:
            continue  # the layout names its own
        if row["name"].lower() not in kinds[row["kind"]]:
            faults.append(f"{where}: {row['kind']} {row['name']} ({row['panel']}) is not in the scheme: {row['effect_when_missing']}")

    for row in read_table(contract, "code-glyphs.tsv"):
        if row["client"] != client:
            continue
        font = layout.get(row["panel"].lower(), {}).get(row["font_variable"].lower(), row["default_font"])
        characters = "".join(chr(int(code[2:], 16)) for code in row["characters"].split())
        why = scheme.missing_characters(font, characters)
        if why:
            faults.append(f"{where}: {row['panel']} draws {row['characters']}: {why}")

    if client != "hl2mp":
        for row in read_table(contract, "hud-elements.tsv"):
            if row["client"] == client and row["panel"] == "HudLocator":
                block = layout.get("hudlocator", {})
                absent = [k for k in ("xpos", "ypos", "wide", "tall") if k not in block]
                if absent:
                    faults.append(f"{where}: HudLocator has no " + ", ".join(absent))
    hint = layout.get("hudhintdisplay", {})
    if int(hint.get("wide", "0")) < HINT_LINE_WIDE:
        faults.append(f"{where}: HudHintDisplay is {hint.get('wide', 'not')} wide, too narrow for a hint line")


def main(argv):
    contract, fonts_dir = argv[1], argv[2]
    faults = []
    for case in argv[3:]:
        client, root = case.split(":", 1)
        try:
            check_root(client, root, contract, fonts_dir, faults)
        except Exception as error:  # a file that does not parse is a fault too
            faults.append(f"{client} {root}: {type(error).__name__}: {error}")
    for line in faults:
        print(line)
    print("checked", len(argv) - 3)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
