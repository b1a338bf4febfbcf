#pragma once
// A stand-in for the game's own files that the install merges: stock
// versions of the localisation files, the icon lists and the weapon scripts,
// held in memory. Every stock file holds names that are the game's alone
// (kept by a merge) and names our files define too (ours win). The game on
// disk, in a Steam library, is tests/install/fake_game.py's.

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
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

    // Paths the game has a file at that cannot be read.
    std::set<std::string> Unreadable;

    using NS_KVX::TGameFiles::ReadFile;
    NS_KVX::TGameFileBytes ReadFile(std::string_view path, NS_KVX::TSearchPathId) const override
    {
        if (Unreadable.contains(std::string(path)))
            return {std::nullopt, true};
        const auto found = Files.find(std::string(path));
        return {found == Files.end() ? std::nullopt : std::optional<std::string>(found->second), false};
    }
};

// The key Half-Life 2: Deathmatch's client deciphers its ".ctx" weapon scripts with.
inline const NS_KVX::TIceKey DeathmatchScriptKey = NS_KVX::IceKeyOf("x9Ke0BY7");

// Half-Life 2's single-player AR2 script: a game-only search path of the
// multiplayer games holds it, whose weapon loader never reads it.
inline const std::string SinglePlayerAr2Script =
    "WeaponData\n{\n\t\"printname\"\t\"#HL2_Pulse_Rifle\"\n\t\"clip_size\"\t\"99\"\n"
    "\tSoundData\n\t{\n\t\t\"single_shot\"\t\"Weapon_AR2.SinglePlayer\"\n\t}\n}\n";

} // namespace KvxTest
