"""Holds an installed interface tree against the game contract (tests/install/contract).

    check_game_contract.py <contract folder> <installed tree> <game 0..6> <intact|no-gameinfo|damaged-archive>
                           <waiver file>

The game's own files are those fake_game.py wrote for the game: the tree is
judged as the game would see it, our files laid over the game's.

A row of a table "applies" when the game's client asks for it and a missing
answer would be noticed (the table's severity "fault", needed_if, seen_in_play);
harmless rows (severity "note", elements never seen in play or placed by the
client's code) are counted apart. How each table is read:
  hud-elements        elements placed by the layout ("geometry" layout) and seen
                      in play (yes/rare): a block in scripts/hudlayout.res that
                      gives wide and tall (a missing position is 0,0, which the
                      full-screen elements want).
  events              "fault" events whose needed_if holds (scheme-lacks: one of
                      those colours missing from our client scheme;
                      layout-controls: our layout makes its own controls): an
                      event of that name in scripts/hudanimations.txt.
  animation-variables every (panel, variable) our animations animate on a panel
                      of the client (or a control of our layout): the variable
                      exists on the panel's class or its bases.
  scheme-names        "fault" names of a scheme we install: defined there (the
                      vgui controls' names in our client scheme and, for the
                      engine's and GameUI's panels, in our source scheme;
                      where the panel's layout block sets the animation
                      variable, the name it gives, or a colour of its own,
                      counts instead of the default).
  texture-names       "fault" icon names: defined in hud_textures.txt or
                      mod_textures.txt as the game sees them (ours where we
                      install one, else the game's), or in every weapon script
                      for TextureData names; a font-based icon's glyph is in its
                      font's file. Every stock name is kept in a file of ours
                      that replaces the game's. Patterns (death_%s, d_%s,
                      <item classname>) are met through their expansions.
  weapon-script-keys  the stock-* rows, for every weapon script we install:
                      gameplay keys and sounds with the game's value, every
                      stock icon kept; weapon scripts installed where the game
                      has them readable, none where it has not.
  localisation-tokens a token of a game file that one of ours replaces: kept.
  files               every file of the table that we install: at its
                      lower-case name; KeyValues files parse; a localisation
                      file that replaces the game's exists in the game and keeps
                      its tokens.
  code-glyphs         the characters the client draws itself: in the font the
                      layout names (or the default), when that font is ours.
Without a readable game the install must not need the game's files: nothing
is "kept" then, and our files alone must meet the rows. Portal's client is not
public and the install writes no HUD file there: only the files table, the
vgui controls' scheme names and the further checks apply to it.
Further checks of every tree, reported as tables of their own: lower-case
paths, python3-vdf over every KeyValues file, every font-based icon's glyph,
every #token our files use defined by the game or by a file of ours, nothing
taken from a "custom" folder, and the installed-tree checks of
check_installed_tree.py.

Prints per table "met of applies", then every unmet row ("UNMET", table, row,
fault; tab-separated); rows listed in the waiver file (table, row pattern
(fnmatch), reason; tab-separated) are reported as "waived" instead. Exits 1
when any unmet row is not waived.
"""

import fnmatch
import os
import re
import sys

import vdf
from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_installed_tree  # noqa: E402
import fake_game  # noqa: E402
from contract_tables import read_table  # noqa: E402

CLIENTS = {0: "hl2mp", 1: "episodic", 2: "episodic", 3: "episodic", 4: "episodic"}
SEEN = ("yes", "rare")


# ---- reading the tree ------------------------------------------------------------

class CaseFree(dict):
    """A KeyValues block looked up as the game does, without regard to case."""

    def __init__(self, block):
        super().__init__()
        for key, value in block.items():
            self.setdefault(key.lower(), CaseFree(value) if isinstance(value, dict) else value)

    def get(self, key, default=None):
        return super().get(key.lower(), default)

    def __contains__(self, key):
        return super().__contains__(key.lower())


def read_text(path):
    with open(path, "rb") as raw:
        data = raw.read()
    if data.startswith(b"\xff\xfe"):
        return data[2:].decode("utf-16-le")
    return data.decode("utf-8-sig")


def parse_keyvalues(text):
    # Where a key repeats, the game's lookup finds the first: VDFDict keeps them all in order.
    return CaseFree(vdf.loads(text, mapper=vdf.VDFDict))


def body(tree):
    """The one root block of a KeyValues file."""
    return next(iter(tree.values()), CaseFree({})) if tree else CaseFree({})


def is_keyvalues_file(rel):
    name = os.path.basename(rel)
    if name.endswith((".res", ".vmt")):
        return True
    if rel.startswith("scripts/") and name.endswith(".txt"):
        return "animations" not in name
    return rel.startswith("resource/") and name.endswith(".txt")


def parse_animations(text):
    """{event name (lower case): [command tokens]} of an animation script."""
    events, current, name = {}, None, None
    for line in text.splitlines():
        line = line.split("//", 1)[0]
        tokens = [t.strip('"') for t in re.findall(r'"[^"]*"|\S+', line)]
        if not tokens:
            continue
        if tokens[0].lower() == "event" and len(tokens) > 1:
            name = tokens[1].lower()
            current = events.setdefault(name, [])
        elif tokens[0] in ("{", "}"):
            continue
        elif current is not None:
            current.append(tokens)
    return events


class Tree:
    """The installed files, read once."""

    def __init__(self, root):
        self.root = root
        self.files = []
        for folder, folders, names in os.walk(root):
            for name in folders + names:
                self.files.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
        self.parsed, self.parse_errors = {}, {}
        for rel in self.files:
            if os.path.isfile(self.path(rel)) and is_keyvalues_file(rel):
                try:
                    self.parsed[rel] = parse_keyvalues(read_text(self.path(rel)))
                except Exception as error:  # any parse error is a fault
                    self.parse_errors[rel] = str(error)
        self.scheme = body(self.parsed.get("resource/clientscheme.res", {}))
        self.chat_scheme = body(self.parsed.get("resource/chatscheme.res", {}))
        self.layout = body(self.parsed.get("scripts/hudlayout.res", {}))
        animations = "scripts/hudanimations.txt"
        self.events = parse_animations(read_text(self.path(animations))) if self.has(animations) else {}
        self.face_files = self._face_files()
        self.cmaps = {}

    def path(self, rel):
        return os.path.join(self.root, rel)

    def has(self, rel):
        return os.path.isfile(self.path(rel))

    def _face_files(self):
        """{face: font file} of our files that the schemes load (their entries may repeat one key)."""
        faces = {}
        for rel in ("resource/clientscheme.res", "resource/sourcescheme.res"):
            if not self.has(rel) or rel in self.parse_errors:
                continue
            scheme = next(iter(vdf.loads(read_text(self.path(rel)), mapper=vdf.VDFDict).values()))
            files = [v for k, v in scheme.items() if k.lower() == "customfontfiles"]
            for key, entry in (files[0].items() if files else []):
                font = entry.get("font", "") if isinstance(entry, dict) else entry
                if font.startswith("resource/fonts/") and self.has(font):
                    faces.setdefault(check_installed_tree.family_of(self.path(font)), font)
        return faces

    def font_faces(self, scheme, font):
        """The faces a scheme font is drawn with, or None when the scheme lacks the font."""
        block = scheme.get("fonts", CaseFree({})).get(font)
        if not isinstance(block, dict):
            return None
        return [entry.get("name", "") for entry in block.values() if isinstance(entry, dict)]

    def missing_glyphs(self, font, characters):
        """The characters our font files lack ("font undefined" when the scheme has no such font)."""
        faces = self.font_faces(self.scheme, font)
        if faces is None:
            return f"font {font} is not in the client scheme"
        missing = []
        for face in faces:
            rel = self.face_files.get(face)
            if rel is None:  # a face of the game or the system
                continue
            if rel not in self.cmaps:
                self.cmaps[rel] = set(TTFont(self.path(rel), lazy=True).getBestCmap() or {})
            missing += [f"U+{ord(c):04X} not in {rel}" for c in characters if ord(c) not in self.cmaps[rel]]
        return "; ".join(sorted(set(missing)))


# ---- the game's own files ---------------------------------------------------------

class Game:
    """The stock files of the fake game, as fake_game.py made them. When the install could not
    read them, the game still has them: a file of ours then replaces them unread."""

    def __init__(self, contract, game, state):
        self.readable = state == "intact"
        self.scripts = {}
        if game < 5:
            for rel, data in {**fake_game.stock_weapon_scripts(contract),
                              **fake_game.stock_texture_scripts(contract)}.items():
                self.scripts[rel] = body(parse_keyvalues(data.decode()))
        self.localisation = fake_game.stock_localisation(contract, game) if self.readable else {}
        tokens = fake_game.stock_tokens(contract)
        self.all_tokens = {t.lower() for group in tokens.values() for t in group}


# ---- the checks -----------------------------------------------------------------

class Table:
    def __init__(self, name):
        self.name, self.rows, self.harmless = name, {}, 0

    def row(self, key, fault=""):
        """Records a row that applies; a later fault of the same row sticks."""
        if fault or key not in self.rows:
            self.rows[key] = fault if fault else self.rows.get(key, "")


def texture_entries(tree, game, rel):
    """The TextureData block the game sees for scripts/<rel>: ours if installed, else the game's."""
    if tree.has(rel):
        return body(tree.parsed.get(rel, {})).get("texturedata", CaseFree({})), True
    return game.scripts.get(rel, CaseFree({})).get("texturedata", CaseFree({})), False


def icon_fault(tree, entry):
    if not isinstance(entry, dict):
        return "not a block"
    if "font" in entry:
        character = entry.get("character", "")
        return tree.missing_glyphs(entry.get("font"), character[:1]) if character else "names no character"
    return "" if "file" in entry else "names neither a font nor a file"


def check_hud_elements(tree, contract, client):
    table = Table("hud-elements")
    for row in read_table(contract, "hud-elements.tsv"):
        if row["client"] != client or not tree.has("scripts/hudlayout.res"):
            continue
        if row["geometry"] != "layout" or row["seen_in_play"] not in SEEN:
            table.harmless += 1
            continue
        block = tree.layout.get(row["panel"])
        if not isinstance(block, dict):
            table.row(f"{client}:{row['panel']}", "no block in scripts/hudlayout.res")
            continue
        # Without a size the element keeps vgui's 64x24; a missing position is 0,0, which full-screen ones want.
        lacking = [k for k in ("wide", "tall") if k not in block]
        table.row(f"{client}:{row['panel']}", f"block lacks {', '.join(lacking)}" if lacking else "")
    return table


def layout_has_controls(tree):
    return any(isinstance(b, dict) and "controlname" in b for b in tree.layout.values())


def check_events(tree, contract, client):
    table = Table("events")
    if not tree.has("scripts/hudanimations.txt"):
        return table
    for row in read_table(contract, "events.tsv"):
        if row["client"] != client:
            continue
        needed = row["needed_if"]
        if needed.startswith("scheme-lacks:"):
            colours = needed.split(":", 1)[1].split(",")
            needed_now = any(not scheme_defines(tree.scheme, "color", c) for c in colours)
        elif needed == "layout-controls":
            needed_now = layout_has_controls(tree)
        else:
            needed_now = True
        if row["severity"] != "fault" or not needed_now:
            table.harmless += 1
            continue
        table.row(f"{client}:{row['event']}",
                  "" if row["event"].lower() in tree.events else "no such event in scripts/hudanimations.txt")
    return table


def panel_classes(contract, client, tree):
    """{panel (lower case): its classes} of the client's elements and our layout's own controls."""
    classes = {}
    for row in read_table(contract, "hud-elements.tsv"):
        if row["client"] == client:
            classes.setdefault(row["panel"].lower(), []).append(row["class"])
    for name, block in tree.layout.items():
        if isinstance(block, dict) and "controlname" in block:
            classes.setdefault(name, [block.get("controlname")])
    return classes


def check_animation_variables(tree, contract, client):
    table = Table("animation-variables")
    variables = {}
    for row in read_table(contract, "animation-variables.tsv"):
        if client in row["clients"].split(","):
            variables.setdefault(row["class"], set()).add(row["variable"].lower())
    # A class's rows hold the variables of its bases too.
    classes = panel_classes(contract, client, tree)
    for event, commands in tree.events.items():
        for tokens in commands:
            if tokens[0].lower() != "animate" or len(tokens) < 3:
                continue
            panel, variable = tokens[1], tokens[2]
            own = classes.get(panel.lower())
            if own is None:  # no such panel in this client: the controller skips it
                table.harmless += 1
                continue
            known = any(variable.lower() in variables.get(c, set()) for c in own + ["*"])
            table.row(f"{client}:{panel}.{variable}", "" if known else f"{'/'.join(own)} has no such variable")
    return table


def scheme_defines(scheme, kind, name):
    if kind == "font":
        return isinstance(scheme.get("fonts", CaseFree({})).get(name), dict)
    if kind == "border":
        return name in scheme.get("borders", CaseFree({}))
    return name in scheme.get("colors", CaseFree({})) or name in scheme.get("basesettings", CaseFree({}))


def scheme_rows(tree, contract, client):
    """(row, scheme file) of every row a scheme we install answers. The vgui controls ("any") take
    whichever scheme their panel has: the client's panels ours, the engine's and GameUI's panels
    (every game, Portal too) the source scheme."""
    for row in read_table(contract, "scheme-names.tsv"):
        if row["scheme"] == "any":
            files = ["resource/sourcescheme.res"] + (["resource/clientscheme.res"] if client else [])
        elif client:
            files = [{"ClientScheme": "resource/clientscheme.res", "ChatScheme": "resource/chatscheme.res"}[row["scheme"]]]
        else:
            files = []
        if client and client not in row["clients"].split(","):
            continue
        for rel in files:
            if tree.has(rel):
                yield row, rel


def check_scheme_names(tree, contract, client):
    table = Table("scheme-names")
    for row, rel in scheme_rows(tree, contract, client):
        if row["severity"] != "fault":
            table.harmless += 1
            continue
        scheme = body(tree.parsed.get(rel, {}))
        # An animation variable's layout key, where the panel's block gives one, names what is drawn instead.
        named = None
        if row["via"].startswith("animvar ") and row["panel"] != "-":
            block = tree.layout.get(row["panel"], CaseFree({}))
            named = block.get(row["via"].split(" ", 1)[1]) if isinstance(block, dict) else None
        if named:
            literal = row["kind"] == "color" and re.fullmatch(r"\d+( \d+){2,3}", named.strip())
            defined = bool(literal) or scheme_defines(scheme, row["kind"], named)
        else:
            defined = scheme_defines(scheme, row["kind"], row["name"])
        key = f"{client or 'any'}:{row['kind']} {row['name']} ({rel}, {row['via']}, {row['panel']})"
        table.row(key, "" if defined else f"not defined in {rel}")
    return table


def check_texture_names(tree, game, contract, client):
    table = Table("texture-names")
    if not tree.has("scripts/hudlayout.res"):
        return table
    hud, hud_ours = texture_entries(tree, game, "scripts/hud_textures.txt")
    mod, mod_ours = texture_entries(tree, game, "scripts/mod_textures.txt")
    weapons = sorted(r for r in tree.files if re.fullmatch(r"scripts/weapon_\w+\.txt", r))
    rows = read_table(contract, "texture-names.tsv")
    for row in rows:
        if row["client"] != client:
            continue
        name, key = row["name"], f"{client}:{row['name']} ({row['source']})"
        in_weapons = "TextureData" in row["source"]
        checked = False
        # Kept: a stock name stays in a file of ours that replaces the game's.
        if not in_weapons and fake_game.is_plain_name(name) and game.readable and game.scripts:
            stock_rel = "scripts/mod_textures.txt" if "mod_textures.txt" in row["stock_file"] else "scripts/hud_textures.txt"
            ours, entries = (mod_ours, mod) if stock_rel.endswith("mod_textures.txt") else (hud_ours, hud)
            if ours:
                checked = True
                table.row(key, "" if name in entries else f"stock name dropped from {stock_rel}")
        if row["severity"] != "fault" or not fake_game.is_plain_name(name):
            if not checked:
                table.harmless += 1
            continue
        if in_weapons:
            faults = []
            for rel in weapons:
                entry = body(tree.parsed.get(rel, {})).get("texturedata", CaseFree({})).get(name)
                fault = "missing" if entry is None else icon_fault(tree, entry)
                if fault:
                    faults.append(f"{rel}: {fault}")
            table.row(key, "; ".join(faults))
            continue
        entry = hud.get(name, mod.get(name))
        table.row(key, "not in hud_textures.txt or mod_textures.txt" if entry is None else icon_fault(tree, entry))
    return table


def check_weapon_script_keys(tree, game, contract):
    table = Table("weapon-script-keys")
    installed = [r for r in tree.files if re.fullmatch(r"scripts/weapon_\w+\.txt", r)]
    stock = [r for r in game.scripts if r.startswith("scripts/weapon_")]
    # A script of ours is only ever the game's with our icons laid over it.
    if stock and game.readable and tree.has("scripts/hudlayout.res"):
        table.row("scripts/weapon_*.txt: merged", "" if installed else "no weapon script merged")
    if not game.readable:
        for rel in installed:
            table.row(f"{rel}: merged", "written without the game's script")
    if not installed:
        return table
    sections = {"WeaponData": None, "SoundData": "sounddata", "TextureData": "texturedata"}
    for row in read_table(contract, "weapon-script-keys.tsv"):
        if not row["kind"].startswith("stock-"):
            table.harmless += 1
            continue
        rel = f"scripts/{row['weapon']}.txt"
        if not tree.has(rel) or rel in tree.parse_errors:
            continue
        script = body(tree.parsed[rel])
        block = script if sections[row["section"]] is None else script.get(sections[row["section"]], CaseFree({}))
        value = block.get(row["key"]) if isinstance(block, dict) else None
        key = f"{row['weapon']}/{row['section']}/{row['key']}"
        if row["kind"] == "stock-texture":
            table.row(key, "" if isinstance(value, dict) else "stock icon dropped")
        elif value != row["value"]:
            table.row(key, "missing" if value is None else f"{value!r}, the game has {row['value']!r}")
        else:
            table.row(key)
    return table


def installed_localisation(tree):
    return [r for r in tree.files if re.fullmatch(r"resource/[a-z0-9]+_[a-z]+\.txt", r)
            and not r.startswith(("resource/chat_", "resource/hl2mmod_"))]


def tokens_of(tree, rel):
    block = body(tree.parsed.get(rel, {})).get("tokens", CaseFree({}))
    return {k.lower() for k in block}


def check_localisation_tokens(tree, game, contract):
    table = Table("localisation-tokens")
    rows = read_table(contract, "localisation-tokens.tsv")
    for rel in installed_localisation(tree):
        stock = {t.lower() for t in game.localisation.get(rel.split("/", 1)[1], [])}
        ours = tokens_of(tree, rel)
        for row in rows:
            token = row["token"].lstrip("#").lower()
            if token in stock:
                table.row(row["token"], "" if token in ours else f"dropped from {rel}")
    return table


def files_rows(contract):
    rows = []
    for row in read_table(contract, "files.tsv"):
        pattern = re.escape(row["lower"].lower()).replace(re.escape("%language%"), "[a-z]+")
        rows.append((row, re.compile(pattern + "$")))
    return rows


def check_files(tree, game, contract):
    table = Table("files")
    for row, pattern in files_rows(contract):
        matches = [r for r in tree.files if pattern.match(r.lower())]
        for rel in matches:
            fault = ""
            if rel != rel.lower():
                fault = f"installed as {rel}"
            elif rel in tree.parse_errors:
                fault = f"does not parse: {tree.parse_errors[rel]}"
            elif row["loc_kind"] == "replaces":
                stock = game.localisation.get(rel.split("/", 1)[1])
                if stock is None:
                    fault = f"{rel} is written without the game's own file: it holds only our tokens"
                else:
                    lost = {t.lower() for t in stock} - tokens_of(tree, rel)
                    fault = f"{rel} drops {len(lost)} of the game's tokens" if lost else ""
            table.row(f"{row['lower']} [{rel}]" if "%language%" in row["lower"] else row["lower"], fault)
    return table


def check_code_glyphs(tree, contract, client):
    table = Table("code-glyphs")
    for row in read_table(contract, "code-glyphs.tsv"):
        if row["client"] != client or not tree.has("scripts/hudlayout.res"):
            continue
        block = tree.layout.get(row["panel"], CaseFree({}))
        font = (block.get(row["font_variable"]) if isinstance(block, dict) else None) or row["default_font"]
        characters = "".join(chr(int(c[2:], 16)) for c in row["characters"].split())
        table.row(f"{client}:{row['panel']}.{row['font_variable']}", tree.missing_glyphs(font, characters))
    return table


# ---- the further checks ----------------------------------------------------------

def check_lower_case(tree):
    table = Table("lower-case paths")
    for rel in tree.files:
        table.row(rel, "" if rel == rel.lower() else "capital letters")
    return table


def check_keyvalues(tree):
    table = Table("keyvalues")
    for rel in tree.files:
        if os.path.isfile(tree.path(rel)) and is_keyvalues_file(rel):
            table.row(rel, f"python3-vdf: {tree.parse_errors[rel]}" if rel in tree.parse_errors else "")
    return table


def check_icon_glyphs(tree):
    table = Table("icon-glyphs")
    for rel in sorted(tree.parsed):
        if not re.fullmatch(r"scripts/(hud_textures|mod_textures|weapon_\w+)\.txt", rel):
            continue
        for name, entry in body(tree.parsed[rel]).get("texturedata", CaseFree({})).items():
            if isinstance(entry, dict) and "font" in entry:
                table.row(f"{rel}:{name}", icon_fault(tree, entry))
    return table


def used_tokens(tree):
    """{token: first file} of every "#token" value in our KeyValues files but the localisation files."""
    used = {}
    localisation = set(installed_localisation(tree))

    def visit(node, rel):
        for value in node.values():
            if isinstance(value, dict):
                visit(value, rel)
            elif isinstance(value, str) and re.fullmatch(r"#\w+", value):
                used.setdefault(value, rel)

    for rel, parsed in tree.parsed.items():
        if rel not in localisation and not rel.startswith("resource/hl2mmod_"):
            visit(parsed, rel)
    return used


def check_used_tokens(tree, game):
    table = Table("used-tokens")
    ours = set()
    # Without the game's files a file of ours is not allowed, so nothing may rest on it.
    for rel in installed_localisation(tree) if game.readable else []:
        ours |= tokens_of(tree, rel)
    for token, rel in sorted(used_tokens(tree).items()):
        name = token[1:].lower()
        table.row(f"{token} ({rel})", "" if name in game.all_tokens or name in ours else "defined by no game file")
    return table


def check_no_custom_source(tree):
    table = Table("no custom source")
    for rel in tree.files:
        if os.path.isfile(tree.path(rel)) and rel.endswith(".txt"):
            text = read_text(tree.path(rel))
            decoys = [d for d in (fake_game.DECOY_TOKEN, fake_game.DECOY_ICON, fake_game.DECOY_SOUND) if d in text]
            table.row(rel, f"holds {', '.join(decoys)}, taken from a custom folder" if decoys else "")
    return table


def check_installed_tree_faults(tree):
    table = Table("installed-tree")
    faults = check_installed_tree.find_faults(tree.root)
    for fault in faults:
        table.row(fault, "fault")
    if not faults:
        table.row("every check of check_installed_tree.py")
    return table


# ---- waivers and the report ---------------------------------------------------------

def read_waivers(path):
    waivers = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            if line.strip() and not line.startswith("#"):
                table, pattern, reason = line.rstrip("\n").split("\t")
                waivers.append((table, pattern, reason))
    return waivers


def waiver_for(waivers, table, key):
    for waiver in waivers:
        if waiver[0] == table and fnmatch.fnmatchcase(key, waiver[1]):
            return waiver
    return None


def main(argv):
    contract, root, game_number, state, waiver_path = argv
    game_number = int(game_number)
    tree = Tree(root)
    game = Game(contract, game_number, state)
    client = CLIENTS.get(game_number)
    tables = []
    if client:
        tables += [check_hud_elements(tree, contract, client), check_events(tree, contract, client),
                   check_animation_variables(tree, contract, client), check_scheme_names(tree, contract, client),
                   check_texture_names(tree, game, contract, client)]
    else:
        tables += [Table(n) for n in ("hud-elements", "events", "animation-variables")]
        tables += [check_scheme_names(tree, contract, None), Table("texture-names")]
    tables += [check_weapon_script_keys(tree, game, contract), check_localisation_tokens(tree, game, contract),
               check_files(tree, game, contract)]
    tables += [check_code_glyphs(tree, contract, client) if client else Table("code-glyphs")]
    tables += [check_lower_case(tree), check_keyvalues(tree), check_icon_glyphs(tree), check_used_tokens(tree, game),
               check_no_custom_source(tree), check_installed_tree_faults(tree)]

    waivers = read_waivers(waiver_path)
    failures, waived_lines, lines = [], [], []
    for table in tables:
        met = sum(1 for fault in table.rows.values() if not fault)
        waived = 0
        for key, fault in sorted(table.rows.items()):
            if not fault:
                continue
            waiver = waiver_for(waivers, table.name, key)
            if waiver:
                waived += 1
                waived_lines.append(f"waived\t{table.name}\t{key}\t{waiver[2]}")
            else:
                failures.append(f"UNMET\t{table.name}\t{key}\t{fault}")
        note = f", {waived} unmet waived" if waived else ""
        note += f", {table.harmless} harmless not counted" if table.harmless else ""
        lines.append(f"{table.name}: {met} of {len(table.rows)} rows met{note}")
    print("\n".join(lines + failures + waived_lines))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
