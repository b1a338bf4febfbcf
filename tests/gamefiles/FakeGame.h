#pragma once
// A stand-in for the game's own files that the install merges: stock
// versions of the localisation files, the icon lists and the weapon scripts,
// held in memory or written as a game folder with its "gameinfo.txt" and VPK
// archives. Every stock file holds names that are the game's alone (kept by
// a merge) and names our files define too (ours win).

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/GameSearchPaths.h"
#include "gamefiles/IceCipher.h"
#include "VpkWriter.h"

namespace KvxTest {

// The game's localisation text as UTF-16LE with its byte-order mark.
inline std::string Utf16Le(std::u16string_view text)
{
    std::string out = "\xFF\xFE";
    for (const char16_t unit : text) {
        out += char(unit & 0xFF);
        out += char(unit >> 8);
    }
    return out;
}

inline std::string StockLocalisation(const std::string& language)
{
    std::u16string text = u"\"lang\"\r\n{\r\n\t\"Language\"\t\"";
    text += std::u16string(language.begin(), language.end());
    text[text.size() - language.size()] = char16_t(std::toupper(static_cast<unsigned char>(language[0])));
    text += u"\"\r\n\t\"Tokens\"\r\n\t{\r\n"
            u"\t\t\"Stock_Token\"\t\"Stock text \\\"quoted\\\" é\"\r\n"
            u"\t\t\"[english]Stock_Token\"\t\"Stock text\"\r\n"
            u"\t\t\"Stock_Console\"\t\"Console\"\t[$WIN32]\r\n"
            u"\t\t\"KVX_Chat_Filters\"\t\"Stock clash\"\t[$WIN32]\r\n"
            u"\t\t\"KVX_Chat_Filters\"\t\"Stock clash\"\t[$X360]\r\n"
            u"\t\t\"KVX_Hud_Health\"\t\"Stock clash\"\r\n"
            u"\t}\r\n}\r\n";
    return Utf16Le(text);
}

inline const std::string StockHudTextures = R"(// the game's own
"sprites/640_hud"
{
	TextureData
	{
		"crosshair_default"
		{
			"file" "sprites/crosshairs"
			"x" "0"
			"y" "48"
			"width" "24"
			"height" "24"
		}
		"title_half"
		{
			"file" "sprites/640_logo"
			"x" "0"
			"y" "0"
			"width" "192"
			"height" "128"
		}
		"item_healthkit"
		{
			"font" "WeaponIcons"
			"character" "+"
		}
		"stock_icon"
		{
			"font" "HudNumbers"
			"character" "1" [$WIN32]
		}
	}
}
)";

inline const std::string StockModTextures = R"("sprites/640_hud"
{
	TextureData
	{
		"death_357"
		{
			"font" "HL2MPTypeDeath"
			"character" "."
		}
		"d_skull"
		{
			"font" "HL2MPTypeDeath"
			"character" "C"
		}
		"voice_self"
		{
			"file" "voice/icntlk_pl"
			"x" "0"
			"y" "0"
			"width" "32"
			"height" "32"
		}
	}
}
)";

// A stock weapon script: gameplay keys and sounds of the game, icons our scripts replace.
inline std::string StockWeaponScript(const std::string& weapon)
{
    return "WeaponData\n{\n"
           "\t\"printname\"\t\"#HL2_Stock_" + weapon + "\"\n"
           "\t\"viewmodel\"\t\"models/weapons/v_" + weapon + ".mdl\"\n"
           "\t\"bucket\"\t\"4\"\n"
           "\t\"clip_size\"\t\"17\"\n"
           "\t\"primary_ammo\"\t\"StockAmmo\"\n"
           "\t\"damage\"\t\"9\"\n"
           "\t\"item_flags\"\t\"2\"\n"
           "\tSoundData\n\t{\n"
           "\t\t\"single_shot\"\t\"Weapon_Stock.Single\"\n"
           "\t\t\"reload_npc\"\t\"Weapon_Stock.NPC_Reload\"\t[$WIN32]\n"
           "\t}\n"
           "\tTextureData\n\t{\n"
           "\t\t\"weapon\"\n\t\t{\n\t\t\t\"font\" \"WeaponIcons\"\n\t\t\t\"character\" \"z\"\n\t\t}\n"
           "\t\t\"zoom_stock\"\n\t\t{\n\t\t\t\"file\" \"sprites/crosshairs\"\n\t\t\t\"width\" \"24\"\n\t\t}\n"
           "\t}\n}\n";
}

inline const std::vector<std::string> StockWeapons = {
    "357",     "ar2",    "bugbait",  "crossbow", "crowbar", "frag", "physcannon", "pistol",
    "rpg",     "shotgun", "slam",    "smg1",     "stunstick", "ar3", "egon",     "gauss"};

// Every stock file by its path in the game, for the given languages.
inline std::map<std::string, std::string> StockGameFiles(const std::vector<std::string>& languages)
{
    std::map<std::string, std::string> files{{"scripts/hud_textures.txt", StockHudTextures},
                                             {"scripts/mod_textures.txt", StockModTextures}};
    for (const std::string& language : languages)
        for (const std::string prefix : {"valve_", "hl2mp_"})
            files["resource/" + prefix + language + ".txt"] = StockLocalisation(language);
    for (const std::string& weapon : StockWeapons)
        files["scripts/weapon_" + weapon + ".txt"] = StockWeaponScript(weapon);
    return files;
}

inline const std::vector<std::string> EveryGameLanguage = {
    "brazilian", "bulgarian", "czech",      "danish",    "dutch",     "english",  "finnish", "french",
    "german",    "greek",     "hungarian",  "italian",   "japanese",  "korean",   "koreana", "latam",
    "norwegian", "polish",    "portuguese", "romanian",  "russian",   "schinese", "spanish", "swedish",
    "tchinese",  "thai",      "turkish",    "ukrainian", "vietnamese"};

// The game's files held in memory.
class TFakeGameFiles final : public NS_KVX::TGameFiles {
public:
    std::map<std::string, std::string> Files;

    TFakeGameFiles() : Files(StockGameFiles(EveryGameLanguage)) {}
    explicit TFakeGameFiles(std::map<std::string, std::string> files) : Files(std::move(files)) {}

    using NS_KVX::TGameFiles::Read;
    std::optional<std::string> Read(std::string_view path, NS_KVX::TSearchPathId) const override
    {
        const auto found = Files.find(std::string(path));
        return found == Files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

// The folder "|all_source_engine_paths|" names for a fake game folder: the
// folder above it, or for a mod in "sourcemods" the Source SDK Base 2013
// Singleplayer in "common" beside it.
inline std::filesystem::path FakeEngineRoot(const std::filesystem::path& gameFolder)
{
    const std::filesystem::path parent = gameFolder.parent_path();
    return parent.filename() == "sourcemods" ? parent.parent_path() / "common/Source SDK Base 2013 Singleplayer"
                                             : parent;
}

// The key Half-Life 2: Deathmatch's client deciphers its ".ctx" weapon scripts with.
inline const NS_KVX::TIceKeyBytes DeathmatchScriptKey = NS_KVX::IceKeyOf("x9Ke0BY7");

// Half-Life 2's single-player AR2 script: a game-only search path of the
// multiplayer games holds it, whose weapon loader never reads it.
inline const std::string SinglePlayerAr2Script =
    "WeaponData\n{\n\t\"printname\"\t\"#HL2_Pulse_Rifle\"\n\t\"clip_size\"\t\"99\"\n"
    "\tSoundData\n\t{\n\t\t\"single_shot\"\t\"Weapon_AR2.SinglePlayer\"\n\t}\n}\n";

// A game folder as Steam installs the games: "gameinfo.txt" in the game
// folder, whose search paths name custom folders, the VPK of "hl2" (the icon
// lists and the weapon scripts, in its numbered archive, version 2) and the
// VPK of "platform" (the localisation files, inline, version 1) in the
// engine's folder. A game whose client has a `scriptKey` (Half-Life 2:
// Deathmatch, which has no bugbait) keeps its weapon scripts enciphered as
// ".ctx" in its own VPK, and "hl2" has Half-Life 2's single-player AR2 script.
// A mod in "sourcemods" finds the engine's folder through Steam's manifest of its base.
inline void WriteFakeGameFolder(const std::filesystem::path& gameFolder, const std::vector<std::string>& languages,
                                const std::optional<NS_KVX::TIceKeyBytes>& scriptKey = std::nullopt)
{
    const std::filesystem::path root = FakeEngineRoot(gameFolder);
    const bool sourcemod = root != gameFolder.parent_path();
    const std::string pak = gameFolder.filename().string() + "_pak";
    WriteBytes(gameFolder / "gameinfo.txt", std::string(R"("GameInfo"
{
	game	"Fake Game"
	FileSystem
	{
		SteamAppId				)") + (sourcemod ? "243730" : "320") + R"(
		SearchPaths
		{
			game+mod			|gameinfo_path|custom/*
			game+mod			|gameinfo_path|custom/kvx
			game+mod			|gameinfo_path|)" + pak + R"(.vpk
			game				|all_source_engine_paths|hl2/hl2_misc.vpk
			game+mod+mod_write+default_write_path		|gameinfo_path|.
			gamebin				|gameinfo_path|bin
			game				|all_source_engine_paths|hl2
			platform			|all_source_engine_paths|platform/platform_misc.vpk
		}
	}
}
)");
    std::vector<TVpkFile> own, scripts, localisation;
    if (scriptKey)
        scripts.push_back({"scripts/weapon_ar2.txt", SinglePlayerAr2Script, TVpkPlace::Archive});
    for (const auto& [path, bytes] : StockGameFiles(languages)) {
        if (path.starts_with("resource/"))
            localisation.push_back({path, bytes, TVpkPlace::Inline});
        else if (!scriptKey || !path.starts_with("scripts/weapon_"))
            scripts.push_back({path, bytes, TVpkPlace::Archive});
        else if (path != "scripts/weapon_bugbait.txt")
            own.push_back({path.substr(0, path.size() - 4) + ".ctx", NS_KVX::TThinIce(*scriptKey).EncryptBytes(bytes),
                           TVpkPlace::Archive});
    }
    if (sourcemod)
        WriteBytes(root.parent_path().parent_path() / "appmanifest_243730.acf",
                   "\"AppState\"\n{\n\t\"appid\"\t\t\"243730\"\n\t\"installdir\"\t\t\"" +
                       root.filename().string() + "\"\n}\n");
    if (scriptKey)
        WriteVpk(gameFolder, pak, own, 2);
    WriteVpk(root / "hl2", "hl2_misc", scripts, 2);
    WriteVpk(root / "platform", "platform_misc", localisation, 1);
}

} // namespace KvxTest
