"""Writes a fake game into a fake Steam library: the game folder with its
gameinfo.txt and a VPK archive of stock files (its data in the numbered
archive "_000.vpk"), made from the contract tables (weapon scripts,
hud_textures.txt, mod_textures.txt, the game's localisation files), loose
stock files in the engine's folder, and decoys an install must never take as
the game's own: files in a "custom" folder the engine never mounts (its name
starts with "."), and files spelled in capitals as a copy from Windows has
them, which the Linux game never opens.

Half-Life 2 RTX is a Windows build that Steam runs through Proton: its app
folder holds "hl2.exe" and no Linux launcher, its gameinfo.txt names the
engine's pack holding the icon list in other case than on disk and with a
backslash, and its pistol and engine strings lie loose with the capitals of a
Windows depot. Wine opens those, so they are the game's own; the older pistol
in its archive is never read. A Linux-native game has the same capitals as
decoys its Linux build never opens.

    fake_game.py [--stock FOLDER] [--addons] [--updated] [--linux64] [--custom=NAME] [--layout=NAME ...]
                 <contract folder> <steamapps folder> <game 0..6> [intact|no-gameinfo|damaged-archive|missing-archive]

--stock also writes every stock file of the game, plain, below FOLDER by its
path in the game. --addons adds two addons of the player's to the game's
"custom" folder: "aaa_addon", which the game mounts before "kvx", with its own
SMG, and "zzz_addon", mounted after it, with its own pistol, an icon and a
token. --updated writes the game as a Steam update leaves it: the pistol's
clip changed and a token added. A mod in "sourcemods" runs on the Source SDK
Base 2013 Singleplayer, which Steam's manifest of it names.

--linux64 gives a Linux-native game the launcher the SDK makes since 2025,
"hl2_linux64", alone beside the Windows build's "hl2.exe".

--custom=NAME spells the game's custom folder NAME ("Custom", as a Windows
depot has it). --layout=NAME puts more of the player's entries into it, as
players have them (see LAYOUTS): archives named "<p>_dir.vpk" beside folders
whose names start with "<p>", which the engine leaves out; an addon named
like ours ("kvx.fixes"); a "kvx_dir.vpk"; a HUD shipped as one archive
sorted before ours that holds the engine's strings; a folder whose name is
not UTF-8; a name with markup.

Half-Life 2: Deathmatch keeps its weapon scripts enciphered as ".ctx", as the
retail game does: the program named by the environment variable KVX_ENCIPHER
(the program's own cipher) enciphers them. Half-Life 2's single-player AR2
script lies on its game-only path, where that game's weapon loader never looks.

Prints the folder the player would choose for the install.
"""

import binascii
import os
import struct
import subprocess
import sys

from contract_tables import read_table

# Per game: the game's folder below steamapps, the engine folder (what
# |all_source_engine_paths| stands for) and whether the install goes straight
# into the game's folder instead of its "custom" folder.
GAMES = [
    ("common/Half-Life 2 Deathmatch/hl2mp", "common/Half-Life 2 Deathmatch", False),
    ("common/Half-Life 2/hl2_complete", "common/Half-Life 2", True),
    ("common/Half-Life 2 RTX/hl2rtx", "common/Half-Life 2 RTX", False),
    ("common/Half-Life 2 Update/hl2", "common/Half-Life 2 Update", False),
    ("sourcemods/HL2MMod_Test", "common/Source SDK Base 2013 Singleplayer", False),
    ("common/Portal/portal", "common/Portal", False),
    ("common/PortalRTX/portal_rtx", "common/PortalRTX", False),
]
# Steam's app id of each game, whose manifest names its folder below "common"; a mod has none.
APP_IDS = ["320", "220", "2477290", "290930", None, "400", "2012840"]
LANGUAGES = ("english", "russian")
DECOY_TOKEN = "KVX_DecoyFromCustom"
DECOY_ICON = "kvx_decoy_from_custom"
DECOY_SOUND = "Decoy.FromCustom"
DEATHMATCH_SCRIPT_KEY = "x9Ke0BY7"
PROTON_GAME = 2
UPDATED_CLIP = "21"
OLDER_CLIP = "12"
UPDATED_TOKEN = "HL2_Update_NewToken"
ADDON_AFTER = "zzz_addon"
ADDON_BEFORE = "aaa_addon"
ADDON_CLIP = "40"
ADDON_ICON = "zzz_addon_icon"
ADDON_TOKEN = "ZZZ_Addon_Token"
SINGLE_PLAYER_AR2 = ("WeaponData", [("printname", "#HL2_Pulse_Rifle"), ("clip_size", "99"),
                                    ("SoundData", [("single_shot", "Weapon_AR2.SinglePlayer")])])


# ---- KeyValues text -----------------------------------------------------------

def kv_text(name, block, depth=0):
    pad = "\t" * depth
    lines = [f'{pad}"{name}"', f"{pad}{{"]
    for key, value in block:
        if isinstance(value, list):
            lines.append(kv_text(key, value, depth + 1))
        else:
            lines.append(f'{pad}\t"{key}"\t"{value}"')
    lines.append(f"{pad}}}")
    return "\n".join(lines)


# ---- the VPK directory format, version 2, data in the numbered archive ---------------

def vpk_bytes(files, archive_index=0):
    """files: {"scripts/weapon_357.txt": bytes}. The "_dir.vpk" and the "_000.vpk" holding the data."""
    tree = {}
    for path, data in files.items():
        folder, _, name = path.rpartition("/")
        stem, dot, ext = name.rpartition(".")
        if not dot:
            stem, ext = name, " "
        tree.setdefault(ext, {}).setdefault(folder or " ", []).append((stem, data))
    directory = bytearray()
    payload = bytearray()
    for ext, folders in sorted(tree.items()):
        directory += ext.encode() + b"\0"
        for folder, entries in sorted(folders.items()):
            directory += folder.encode() + b"\0"
            for stem, data in sorted(entries):
                directory += stem.encode() + b"\0"
                directory += struct.pack("<IHHIIH", binascii.crc32(data) & 0xFFFFFFFF, 0, archive_index, len(payload),
                                         len(data), 0xFFFF)
                payload += data
            directory += b"\0"
        directory += b"\0"
    directory += b"\0"
    header = struct.pack("<7I", 0x55AA1234, 2, len(directory), 0, 0, 0, 0)
    return header + bytes(directory), bytes(payload)


def single_vpk_bytes(files):
    """One ".vpk" holding its data after the tree (archive index 0x7FFF), as an addon ships."""
    directory, payload = vpk_bytes(files, archive_index=0x7FFF)
    return directory + payload


# ---- the stock files -----------------------------------------------------------

def with_clip(script, clip):
    """The weapon script's text with its clip size set."""
    text = script.decode()
    at = text.index('"clip_size"')
    end = text.index("\n", at)
    return (text[:at] + f'"clip_size"\t"{clip}"' + text[end:]).encode()


def stock_weapon_scripts(contract, updated=False):
    weapons = {}
    for row in read_table(contract, "weapon-script-keys.tsv"):
        if not row["kind"].startswith("stock-"):
            continue
        script = weapons.setdefault(row["weapon"], {"WeaponData": [], "SoundData": [], "TextureData": []})
        if row["kind"] == "stock-texture":
            fields = [tuple(part.split("=", 1)) for part in row["value"].split(",")]
            script["TextureData"].append((row["key"], fields))
        else:
            script[row["section"]].append((row["key"], row["value"]))
    files = {}
    for weapon, sections in weapons.items():
        block = list(sections["WeaponData"])
        block.append(("SoundData", sections["SoundData"]))
        block.append(("TextureData", sections["TextureData"]))
        files[f"scripts/{weapon}.txt"] = kv_text("WeaponData", block).encode()
    if updated:
        files["scripts/weapon_pistol.txt"] = with_clip(files["scripts/weapon_pistol.txt"], UPDATED_CLIP)
    return files


def enciphered_scripts(scripts):
    """{"scripts/x.txt": text} as the game's {"scripts/x.ctx": enciphered}."""
    encipher = os.environ["KVX_ENCIPHER"]
    return {rel[:-4] + ".ctx": subprocess.run([encipher, DEATHMATCH_SCRIPT_KEY], input=data, check=True,
                                              capture_output=True).stdout
            for rel, data in scripts.items()}


def is_plain_name(name):
    return not any(c in name for c in "<%")


def sprite(index):
    return [("file", "sprites/640hud1"), ("x", str(24 * (index % 10))), ("y", str(24 * (index // 10))),
            ("width", "24"), ("height", "24")]


def stock_texture_scripts(contract):
    """hud_textures.txt and mod_textures.txt with every stock icon name, drawn from sprites."""
    names = {"hud_textures.txt": [], "mod_textures.txt": []}
    for row in read_table(contract, "texture-names.tsv"):
        if "TextureData" in row["source"] or not is_plain_name(row["name"]):
            continue
        file = "mod_textures.txt" if "mod_textures.txt" in row["stock_file"] else "hud_textures.txt"
        if row["name"] not in names[file]:
            names[file].append(row["name"])
    files = {}
    for file, icons in names.items():
        block = [(name, sprite(i)) for i, name in enumerate(icons)]
        files[f"scripts/{file}"] = kv_text(f"sprites/{file[:-4]}", [("TextureData", block)]).encode()
    return files


def localisation_text(language, tokens):
    block = [("Language", language.capitalize()), ("Tokens", [(t, f"stock {t}") for t in tokens])]
    return b"\xff\xfe" + kv_text("lang", block).replace("\n", "\r\n").encode("utf-16-le")


def stock_tokens(contract, updated=False):
    """{file prefix: tokens}: the engine's "valve", GameUI's "gameui" and the game's own ("" here)."""
    files = {"valve": {UPDATED_TOKEN} if updated else set(), "gameui": set(), "": set()}
    for row in read_table(contract, "localisation-tokens.tsv"):
        token = row["token"].lstrip("#")
        prefix = token.split("_", 1)[0].lower()
        files[prefix if prefix in files else ""].add(token)
    return {prefix: sorted(tokens) for prefix, tokens in files.items()}


def own_file_prefix(game):
    """The game folder's own localisation file, "<folder>_<language>.txt"."""
    return "hl2mp" if game == 0 else ("portal" if game >= 5 else "hl2")


def stock_localisation(contract, game, updated=False):
    """{file name below resource/: tokens} of the fake game, per language."""
    tokens = stock_tokens(contract, updated)
    files = {}
    for language in LANGUAGES:
        files[f"valve_{language}.txt"] = tokens["valve"]
        files[f"gameui_{language}.txt"] = tokens["gameui"]
        files[f"{own_file_prefix(game)}_{language}.txt"] = tokens[""]
    return files


# ---- the game ------------------------------------------------------------------

SDK_BASE_APP = "243730"


def gameinfo(folder_name, engine_game, sourcemod, windows=False):
    """A Windows build's gameinfo.txt may name a pack in other case than on disk, with a backslash."""
    paths = [
        ("game+mod", "|gameinfo_path|custom/*" if sourcemod else f"{folder_name}/custom/*"),
        ("game", f"|all_source_engine_paths|{engine_game}/custom/*"),
        ("game+mod+mod_write+default_write_path", "|gameinfo_path|."),
        ("game+mod", f"|gameinfo_path|{folder_name}_pak.vpk"),
        ("game", f"|all_source_engine_paths|{engine_game}\\HL2_Misc.vpk" if windows
         else f"|all_source_engine_paths|{engine_game}/hl2_misc.vpk"),
        ("game", f"|all_source_engine_paths|{engine_game}"),
        ("platform", "|all_source_engine_paths|platform"),
    ]
    app = SDK_BASE_APP if sourcemod else "320"
    return kv_text("GameInfo", [("game", "Fake game"), ("FileSystem", [("SteamAppId", app),
                                                                       ("SearchPaths", paths)])]).encode()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def icon_list_with(text, name):
    """The icon list's text with one more icon."""
    at = text.rindex(b"}", 0, text.rindex(b"}"))
    return text[:at] + kv_text(name, sprite(99), 2).encode() + b"\n\t" + text[at:]


def write_addons(contract, custom, game):
    """An addon mounted before ours with its own SMG, and one mounted after ours that changes the pistol and
    adds an icon and a token, each as the whole file it replaces."""
    scripts = stock_weapon_scripts(contract)
    before = os.path.join(custom, ADDON_BEFORE)
    write(os.path.join(before, "scripts", "weapon_smg1.txt"), with_clip(scripts["scripts/weapon_smg1.txt"], "45"))
    after = os.path.join(custom, ADDON_AFTER)
    write(os.path.join(after, "scripts", "weapon_pistol.txt"),
          with_clip(scripts["scripts/weapon_pistol.txt"], ADDON_CLIP))
    icons = stock_texture_scripts(contract)["scripts/hud_textures.txt"]
    write(os.path.join(after, "scripts", "hud_textures.txt"), icon_list_with(icons, ADDON_ICON))
    tokens = stock_localisation(contract, game)["valve_english.txt"]
    write(os.path.join(after, "resource", "valve_english.txt"), localisation_text("english", tokens + [ADDON_TOKEN]))


def write_vpk_pair(folder, stem, files):
    directory, data = vpk_bytes(files)
    write(os.path.join(folder, f"{stem}_dir.vpk"), directory)
    write(os.path.join(folder, f"{stem}_000.vpk"), data)


def changed_pistol(contract):
    return with_clip(stock_weapon_scripts(contract)["scripts/weapon_pistol.txt"], ADDON_CLIP)


def icons_with_addon_icon(contract):
    return icon_list_with(stock_texture_scripts(contract)["scripts/hud_textures.txt"], ADDON_ICON)


def layout_dir_vpk(contract, custom, game):
    """Folders sorted just before a "<p>_dir.vpk" whose names start with "<p>": never mounted."""
    write_vpk_pair(custom, "zzz_hud", {"materials/zzz_hud/readme.txt": b"zzz"})
    write(os.path.join(custom, "zzz_hud", "scripts", "weapon_pistol.txt"), changed_pistol(contract))
    write_vpk_pair(custom, "hud", {"materials/hud/readme.txt": b"hud"})
    write(os.path.join(custom, "hud2", "scripts", "hud_textures.txt"), icons_with_addon_icon(contract))


def layout_kvx_named(contract, custom, game):
    """The player's addon named like ours, mounted after it."""
    write(os.path.join(custom, "kvx.fixes", "scripts", "weapon_pistol.txt"), changed_pistol(contract))
    write(os.path.join(custom, "kvx.fixes", "scripts", "hud_textures.txt"), icons_with_addon_icon(contract))


def layout_kvx_dir_vpk(contract, custom, game):
    """An archive for whose rule the engine leaves "kvx" out."""
    write_vpk_pair(custom, "kvx", {"materials/kvx_pack/readme.txt": b"kvx pack"})


def layout_strings_before(contract, custom, game):
    """A HUD shipped as one archive sorted before ours, with the engine's strings of its own."""
    tokens = stock_localisation(contract, game)["valve_english.txt"]
    write(os.path.join(custom, "aaa_hud.vpk"),
          single_vpk_bytes({"resource/valve_english.txt": localisation_text("english", tokens + [ADDON_TOKEN])}))


def layout_weapons_before(contract, custom, game):
    """An addon mounted before ours with a pistol of its own."""
    write(os.path.join(custom, "aaa_weapons", "scripts", "weapon_pistol.txt"), changed_pistol(contract))


def layout_old_strings_before(contract, custom, game):
    """An outdated HUD shipped as one archive sorted before ours: the engine's strings as they were, 15 fewer."""
    tokens = stock_localisation(contract, game)["valve_english.txt"]
    write(os.path.join(custom, "aaa_oldhud.vpk"),
          single_vpk_bytes({"resource/valve_english.txt": localisation_text("english", tokens[:-15])}))


def layout_latin1_name(contract, custom, game):
    """A folder unpacked from a Latin-1 zip: its name is not UTF-8."""
    write(os.fsencode(os.path.join(custom, "Espa")) + b"\xf1ol/readme.txt", b"hola")


def layout_markup_name(contract, custom, game):
    """A folder whose name looks like markup."""
    write(os.path.join(custom, "<h1>Big", "readme.txt"), b"big")


LAYOUTS = {
    "dir-vpk": layout_dir_vpk,
    "kvx-named": layout_kvx_named,
    "kvx-dir-vpk": layout_kvx_dir_vpk,
    "strings-before": layout_strings_before,
    "weapons-before": layout_weapons_before,
    "old-strings-before": layout_old_strings_before,
    "latin1-name": layout_latin1_name,
    "markup-name": layout_markup_name,
}


def make_game(contract, steamapps, game, state, stock_folder=None, addons=False, updated=False, custom_name="custom",
              layouts=(), linux64=False):
    game_path, engine_path, in_place = GAMES[game]
    folder = os.path.join(steamapps, game_path)
    engine = os.path.join(steamapps, engine_path)
    folder_name = os.path.basename(game_path)
    engine_game = "hl2"
    sourcemod = game_path.startswith("sourcemods/")
    windows = game == PROTON_GAME
    os.makedirs(folder, exist_ok=True)
    custom = os.path.join(folder, custom_name)
    if not in_place:
        os.makedirs(custom, exist_ok=True)
    if state != "no-gameinfo":
        write(os.path.join(folder, "gameinfo.txt"), gameinfo(folder_name, engine_game, sourcemod, windows))
    # A Linux-native app ships its Windows build too, beside its Linux launcher.
    linux_launchers = ["hl2_linux64"] if linux64 else ["hl2_linux", "hl2.sh"]
    for launcher in ["hl2.exe"] if windows else ["hl2.exe"] + linux_launchers:
        write(os.path.join(engine, launcher), b"")
    app = SDK_BASE_APP if sourcemod else APP_IDS[game]
    write(os.path.join(steamapps, f"appmanifest_{app}.acf"),
          kv_text("AppState", [("appid", app), ("installdir", os.path.basename(engine_path))]).encode())

    # The engine's strings lie loose in its folder, everything else in the game's archive; a Windows
    # build keeps its icon list in the engine's pack and its pistol loose, in Windows capitals, over
    # an older copy in its archive.
    stock, archive, engine_archive, loose_game = {}, {}, {}, {}
    if game < 5:
        scripts = stock_weapon_scripts(contract, updated)
        stock.update(scripts)
        archive.update(enciphered_scripts(scripts) if game == 0 else scripts)
        stock.update(stock_texture_scripts(contract))
        (engine_archive if windows else archive).update(stock_texture_scripts(contract))
        if windows:
            loose_game["Scripts/Weapon_Pistol.txt"] = scripts["scripts/weapon_pistol.txt"]
            archive["scripts/weapon_pistol.txt"] = with_clip(scripts["scripts/weapon_pistol.txt"], OLDER_CLIP)
    loose = {}
    for name, tokens in stock_localisation(contract, game, updated).items():
        language = name.rsplit("_", 1)[1][:-4]
        stock[f"resource/{name}"] = localisation_text(language, tokens)
        if name.startswith("valve_"):
            loose[f"resource/Valve_{language.capitalize()}.txt" if windows else f"resource/{name}"] = localisation_text(language, tokens)
        else:
            archive[f"resource/{name}"] = localisation_text(language, tokens)
    directory, data = vpk_bytes(archive)
    if state == "damaged-archive":
        directory = directory[:40]
    write(os.path.join(folder, f"{folder_name}_pak_dir.vpk"), directory)
    if state != "missing-archive":
        write(os.path.join(folder, f"{folder_name}_pak_000.vpk"), data)
    if engine_archive:
        directory, data = vpk_bytes(engine_archive)
        write(os.path.join(engine, engine_game, "hl2_misc_dir.vpk"), directory)
        write(os.path.join(engine, engine_game, "hl2_misc_000.vpk"), data)
    if state == "intact":
        for name, data in loose.items():
            write(os.path.join(engine, engine_game, name), data)
        for name, data in loose_game.items():
            write(os.path.join(folder, name), data)
    if state == "intact" and game == 0:
        write(os.path.join(engine, engine_game, "scripts", "weapon_ar2.txt"), kv_text(*SINGLE_PLAYER_AR2).encode())
    if game < 5 and not in_place and not windows:
        write(os.path.join(folder, "Scripts", "Weapon_AR2.txt"), kv_text(*SINGLE_PLAYER_AR2).encode())
        write_capitalised_decoys(folder)
    if addons and not in_place:
        write_addons(contract, custom, game)
    for layout in layouts:
        LAYOUTS[layout](contract, custom, game)
    if stock_folder:
        for rel, data in stock.items():
            write(os.path.join(stock_folder, rel), data)
    # What another HUD holds in a "custom" folder where the engine never mounts it (its name starts
    # with "."); never the game's own. Where the engine's folder is the game's (Half-Life 2: Update)
    # it lies beside our own.
    decoy = os.path.join(engine, engine_game, "custom", ".decoy")
    for language in LANGUAGES:
        write(os.path.join(decoy, "resource", f"valve_{language}.txt"), localisation_text(language, [DECOY_TOKEN]))
        write(os.path.join(decoy, "resource", f"{own_file_prefix(game)}_{language}.txt"),
              localisation_text(language, [DECOY_TOKEN]))
    write(os.path.join(decoy, "scripts", "hud_textures.txt"),
          kv_text("sprites/decoy", [("TextureData", [(DECOY_ICON, sprite(0))])]).encode())
    write(os.path.join(decoy, "scripts", "weapon_pistol.txt"),
          kv_text("WeaponData", [("SoundData", [("single_shot", DECOY_SOUND)])]).encode())
    return folder if in_place else custom


def write_capitalised_decoys(folder):
    """The files a Windows depot spells in capitals, which the Linux build never opens."""
    write(os.path.join(folder, "Scripts", "Weapon_Pistol.txt"),
          kv_text("WeaponData", [("clip_size", "99"), ("SoundData", [("single_shot", DECOY_SOUND)])]).encode())
    write(os.path.join(folder, "Scripts", "HUD_Textures.txt"),
          kv_text("sprites/decoy", [("TextureData", [(DECOY_ICON, sprite(0))])]).encode())
    write(os.path.join(folder, "resource", "Valve_English.txt"), localisation_text("english", [DECOY_TOKEN]))


if __name__ == "__main__":
    arguments = sys.argv[1:]
    stock_folder = None
    if arguments[:1] == ["--stock"] and len(arguments) > 1:
        stock_folder, arguments = arguments[1], arguments[2:]
    flags = {flag for flag in ("--addons", "--updated", "--linux64") if flag in arguments}
    custom_name = next((a.split("=", 1)[1] for a in arguments if a.startswith("--custom=")), "custom")
    layouts = [a.split("=", 1)[1] for a in arguments if a.startswith("--layout=")]
    arguments = [argument for argument in arguments if argument not in flags and not argument.startswith("--custom=")
                 and not argument.startswith("--layout=")]
    if len(arguments) not in (3, 4):
        sys.exit(__doc__)
    print(make_game(arguments[0], arguments[1], int(arguments[2]), arguments[3] if len(arguments) == 4 else "intact",
                    stock_folder, "--addons" in flags, "--updated" in flags, custom_name, layouts, "--linux64" in flags))
