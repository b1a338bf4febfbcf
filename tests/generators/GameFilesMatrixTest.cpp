// Writes the client scheme, the chat, scoreboard and spectator files, the
// weapon scripts and the HUD layout for many kinds of settings, reads them back with a KeyValues
// reader that is not ours, and checks that they hold together: every font and
// colour a file names is defined by the client scheme, and every font file the
// scheme loads is one we ship, under that exact name.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>

#include "GeneratorTestSupport.h"
#include "KeyValuesProbe.h"
#include "SchemeNamesUsedByHudFiles.h"
#include "gamefiles/FakeGame.h"
#include "generators/ChatScoreboardSpectator.h"
#include "generators/ClientScheme.h"
#include "generators/HudLayoutFile.h"
#include "generators/WeaponScripts.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// One set of settings of the matrix.
struct TCase {
    // Cast from i % 5, so the cases walk game values 0 to 4.
    TGame Game;
    THudStyle HudStyle;
    bool OverrideScoreboard;
    // Applied to the scoreboard only when OverrideScoreboard is true.
    TScoreboardStyle ScoreboardStyle;
    TLanguage Language;
    bool CustomFonts;
    // Reaches the scheme only in cases where CustomFonts is true.
    std::u16string FontName;
    THudLayoutType Layout;
    bool DifferentCrosshairs;
    bool AmmoIconsDisabled;
};

// Used both as the trace and as the failure message, so every failed expectation names its case. A
// non-overridden scoreboard prints "from HUD".
std::string Describe(const TCase& c)
{
    std::ostringstream text;
    text << "game " << c.Game << ", HUD style " << c.HudStyle << ", scoreboard "
         << (c.OverrideScoreboard ? std::to_string(c.ScoreboardStyle) : "from HUD") << ", language " << c.Language
         << ", custom fonts " << c.CustomFonts << ", layout " << c.Layout << ", different crosshairs "
         << c.DifferentCrosshairs << ", ammo icons off " << c.AmmoIconsDisabled;
    return text.str();
}

// Every value of each setting appears, and the settings vary against each other.
std::vector<TCase> Cases()
{
    // One name in non-ASCII letters and one with embedded quotes, to exercise encoding and
    // escaping.
    const std::array<std::u16string, 2> names = {u"\u0428\u0440\u0438\u0444\u0442 \u041a\u0438\u0440",
                                                 u"My \"Quoted\" Font"};
    std::vector<TCase> cases;
    // Worked case i = 7 gives: game 2, HUD style (1 + 7) % 4 = 0, scoreboard 2 overridden,
    // language 1, custom fonts on, because (7 / 3) % 2 is 0, the quoted name, different crosshairs
    // on (7 % 3 = 1), and ammo icons on (7 % 4 = 3).
    for (std::uint16_t i = 0; i < 20; ++i) {
        // Value 4 turns off OverrideScoreboard, so the style comes from the HUD.
        const std::uint16_t scoreboard = i % 5; // 4: the style follows the HUD
        cases.push_back({TGame(i % 5), THudStyle((i / 5 + i) % 4), scoreboard != 4, scoreboard, TLanguage((i / 2) % 2),
                         (i / 3) % 2 == 0, names[(i / 4) % 2], THudLayoutType((i * 7) % HudLayoutTypeCount), i % 3 == 1,
                         i % 4 == 2});
    }
    return cases;
}

void Apply(TAppSettings& settings, const TCase& c)
{
    settings.Installation.Game = c.Game;
    settings.Installation.Language = c.Language;
    settings.HudBuilder.HudStyle = c.HudStyle;
    settings.HudBuilder.UseCustomHud = 1;
    THudBuilderSettings& hud = settings.HudBuilder.GetCustomHud();
    hud.HudLayoutType = c.Layout;
    hud.FaceIcon = 5; // a face with a second glyph
    hud.Numbers.CustomFont_Use = c.CustomFonts;
    hud.Numbers.CustomFont_Name = c.FontName;
    // Both spectator fonts take the same custom name, so it enters the scheme through three fonts.
    for (THl2FontExt* font : {&settings.SpectatorMode.PlayerName, &settings.SpectatorMode.MapName}) {
        font->CustomFont_Use = c.CustomFonts;
        font->CustomFont_Name = c.FontName;
    }
    settings.Scoreboard.OverrideStyleFromHud = c.OverrideScoreboard;
    settings.Scoreboard.CustomStyle = c.ScoreboardStyle;
    TCrosshairSettings& crosshair = settings.Crosshair;
    crosshair.DifferentCrosshairs = c.DifferentCrosshairs;
    crosshair.AmmoIconsDisabledOrHiRes = c.AmmoIconsDisabled;
    crosshair.MMOD_HitMarkersEnabled = true;
    // All layers and hit markers are on and layer 2 has an outline, so the outline and hit-marker
    // fonts appear in every case.
    crosshair.SingleEnabled = {true, true, true, true};
    crosshair.Single[1].Outline = true;
    crosshair.Single[2].Symbol = 100;
    // w * 9 gives each weapon a different symbol.
    for (std::uint16_t w = 0; w < CrosshairWeaponCount; ++w)
        crosshair.MultiCrosshairs[w].Symbol = static_cast<TCrosshairSymbol>(w * 9);
}

// The shipped game fonts: file name -> family name.
std::map<std::string, std::string> ShippedFonts()
{
    std::map<std::string, std::string> fonts;
    std::istringstream faces(ReadText(KVX_SOURCE_DIR "data/fonts/game-faces.txt"));
    std::string line;
    while (std::getline(faces, line)) {
        std::istringstream columns(line);
        std::string file, family;
        if (columns >> file >> family && file[0] != '#')
            fonts[file] = family;
    }
    return fonts;
}

std::string LastKey(const std::string& path)
{
    // With no '/', npos + 1 wraps to 0 and the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

std::string Lower(std::string text)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

bool IsColourNumbers(const std::string& value)
{
    // True only for non-empty digits and spaces, such as "255 0 0 255". A name such as
    // "Color_Text" returns false.
    return !value.empty() && value.find_first_not_of("0123456789 ") == std::string::npos;
}

// What the client scheme defines.
struct TSchemeNames {
    std::set<std::string> Fonts, Colours, Settings, Faces, FontFiles;
};

// Splits each path on '/'. For example, "Scheme/Fonts/HudNumbers/1/name" records the font
// HudNumbers and its value as a face. Font names are taken at any depth from three keys up.
// Colours, base settings and font files are taken only at exactly three keys, and for font files
// the value, a file path, is stored rather than the key.
TSchemeNames SchemeNames(const TParsedFile& scheme)
{
    TSchemeNames names;
    for (const TKeyValue& kv : scheme.Values) {
        std::istringstream parts(kv.Path);
        std::vector<std::string> keys;
        for (std::string key; std::getline(parts, key, '/');)
            keys.push_back(key);
        if (keys.size() >= 3 && keys[1] == "Fonts") {
            names.Fonts.insert(keys[2]);
            if (keys.back() == "name")
                names.Faces.insert(kv.Value);
        } else if (keys.size() == 3 && keys[1] == "Colors") {
            names.Colours.insert(keys[2]);
        } else if (keys.size() == 3 && keys[1] == "BaseSettings") {
            names.Settings.insert(keys[2]);
        } else if (keys.size() == 3 && keys[1] == "CustomFontFiles") {
            names.FontFiles.insert(kv.Value);
        }
    }
    return names;
}

bool IsColourKey(const std::string& key)
{
    // Compared in lower case, so both FgColor and fgcolor, and any key ending in color_override,
    // count as colour keys.
    const std::string lower = Lower(key);
    return lower.ends_with("color_override") || lower == "fgcolor" || lower == "bgcolor";
}

} // namespace

class GameFilesMatrix : public GeneratorTest {};

TEST_F(GameFilesMatrix, EveryFileParsesAndNamesOnlyWhatTheSchemeDefines)
{
    struct TWritten {
        TCase Case;
        fs::path Scheme;
        std::vector<fs::path> Files; // the other files of the case
    };
    std::vector<TWritten> written;
    std::vector<fs::path> all;
    const std::vector<TCase> cases = Cases();
    // Stands in for the game's own files, which WriteWeaponScripts needs.
    const TFakeGameFiles game;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        Apply(Settings(), c);
        const fs::path root = Output / ("case" + std::to_string(i));
        for (const char* folder : {"resource/ui", "scripts"})
            fs::create_directories(root / folder);
        ASSERT_TRUE(WriteClientScheme(Packs(), Settings(), root / "resource", Files)) << Describe(c);
        // The chat, scoreboard and spectator files are written only for Deathmatch cases.
        if (c.Game == Games::Hl2Deathmatch) {
            ASSERT_TRUE(WriteChatScoreboardSpectatorRes(Packs(), Settings(), root / "resource/ui", Files))
                << Describe(c);
        }
        ASSERT_TRUE(WriteWeaponScripts(Packs(), Settings(), root / "scripts", game, Files)) << Describe(c);
        ASSERT_TRUE(GenerateHudLayout(Packs(), Settings(), root / "scripts", Files)) << Describe(c);
        TWritten entry{c, root / "resource/clientscheme.res", {}};
        // Every file in the two folders is checked, whatever the writers produced.
        for (const char* folder : {"resource/ui", "scripts"})
            for (const auto& file : fs::directory_iterator(root / folder))
                entry.Files.push_back(file.path());
        all.push_back(entry.Scheme);
        all.insert(all.end(), entry.Files.begin(), entry.Files.end());
        written.push_back(std::move(entry));
        // Resets the settings so the next Apply starts from defaults rather than from this case.
        Settings() = TAppSettings();
    }

    // All files are parsed in one run, keyed by their path string, which is why lookups below use
    // .string() of the same paths.
    const std::map<std::string, TParsedFile> parsed = ProbeKeyValues(all, Output);
    const std::map<std::string, std::string> shipped = ShippedFonts();
    std::set<std::string> families;
    for (const auto& [file, family] : shipped)
        families.insert(family);

    for (const fs::path& file : all)
        EXPECT_EQ(ReadText(file).find("###"), std::string::npos) << file;
    for (const TWritten& w : written) {
        SCOPED_TRACE(Describe(w.Case));

        const TParsedFile& scheme = parsed.at(w.Scheme.string());
        ASSERT_EQ(scheme.Error, "");
        const TSchemeNames names = SchemeNames(scheme);

        // Every font file is one we ship under that name, and every face of ours is loaded.
        for (const std::string& path : names.FontFiles) {
            if (path.starts_with("resource/fonts/")) {
                // 15 is the length of "resource/fonts/", so the shipped map is looked up by the
                // bare file name.
                EXPECT_TRUE(shipped.contains(path.substr(15))) << path;
            }
        }
        for (const std::string& face : names.Faces) {
            if (!face.starts_with("KVX_"))
                continue;
            EXPECT_TRUE(families.contains(face)) << face;
            // Each KVX_ face must be a shipped family and be loaded from its lower-cased name plus
            // ".ttf".
            EXPECT_TRUE(names.FontFiles.contains("resource/fonts/" + Lower(face) + ".ttf")) << face;
        }
        // The scheme's own settings name its colours.
        for (const TKeyValue& kv : scheme.Values) {
            // Base settings whose values name a Color_ entry must point to a defined colour.
            if (kv.Path.starts_with("Scheme/BaseSettings/") && kv.Value.starts_with("Color_")) {
                EXPECT_TRUE(names.Colours.contains(kv.Value)) << kv.Path;
            }
        }

        for (const fs::path& file : w.Files) {
            const TParsedFile& parsedFile = parsed.at(file.string());
            EXPECT_EQ(parsedFile.Error, "") << file;
            for (const TKeyValue& kv : parsedFile.Values) {
                const std::string key = LastKey(kv.Path);
                // With the ammo icons off the weapons' crosshair font is left
                // undefined on purpose: a font the game does not know draws nothing.
                const bool disabledAmmoIcons =
                    kv.Value == "KVX_HUD_AmmoIcons" && w.Case.AmmoIconsDisabled && !w.Case.DifferentCrosshairs;
                // Font keys are matched case-insensitively, as are colour keys.
                if (Lower(key) == "font" && !disabledAmmoIcons) {
                    EXPECT_TRUE(names.Fonts.contains(kv.Value)) << file << ": " << kv.Value;
                }
                // A colour given as raw numbers needs no definition. A named one must be a colour
                // or a base setting.
                if (IsColourKey(key) && !IsColourNumbers(kv.Value)) {
                    EXPECT_TRUE(names.Colours.contains(kv.Value) || names.Settings.contains(kv.Value))
                        << file << ": " << kv.Value;
                }
            }
        }
    }
}

TEST_F(GameFilesMatrix, UserFontNamesEnterTheSchemeAsCleanUtf8)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().HudBuilder.UseCustomHud = 1;
    THl2FontExt& numbers = Settings().HudBuilder.GetCustomHud().Numbers;
    numbers.CustomFont_Use = 1;
    // The name mixes non-ASCII letters with a quote, a backslash and a tab. The expected value
    // keeps the letters as the bytes shown and drops all three special characters, leaving "ABC".
    numbers.CustomFont_Name = u"\u0428\u0440\u0438\u0444\u0442 \"A\"\\B\tC";
    Settings().SpectatorMode.MapName.CustomFont_Use = 1;
    Settings().SpectatorMode.MapName.CustomFont_Name = u"Q\"";
    ASSERT_TRUE(WriteClientScheme(Packs(), Settings(), Output, Files));
    // Only one file is probed, so the first entry of the map is the scheme.
    const TParsedFile scheme = ProbeKeyValues({Output / "clientscheme.res"}, Output).begin()->second;
    ASSERT_EQ(scheme.Error, "");
    EXPECT_EQ(scheme.ValuesAt("Scheme/Fonts/HudNumbers/1/name"),
              std::vector<std::string>{"\xd0\xa8\xd1\x80\xd0\xb8\xd1\x84\xd1\x82 ABC"});
    EXPECT_EQ(scheme.ValuesAt("Scheme/Fonts/KVX_SpecMapName/1/name"), std::vector<std::string>{"Q"});
    // The player-name font is not customised here and is expected to keep "Verdana".
    EXPECT_EQ(scheme.ValuesAt("Scheme/Fonts/KVX_SpecPlayerName/1/name"), std::vector<std::string>{"Verdana"});
}

TEST_F(GameFilesMatrix, DefinesEveryNameTheHudFilesAskFor)
{
    // Settings under which the HUD files use every name of the table at once.
    Settings().Installation.Game = Games::Hl2Mmod;
    Settings().HudBuilder.HudStyle = HudStyles::HudBuilder;
    Settings().HudBuilder.UseCustomHud = 1;
    THudBuilderSettings& hud = Settings().HudBuilder.GetCustomHud();
    hud.HudLayoutType = 16; // Face View
    hud.FaceIcon = 5;
    hud.UseDoubleFaceIcon = 1;
    TCrosshairSettings& crosshair = Settings().Crosshair;
    crosshair.DifferentCrosshairs = false;
    crosshair.MMOD_HitMarkersEnabled = true;
    crosshair.SingleEnabled = {true, true, true, true};
    // Every layer has a visible outline, so all the outline fonts that the table can ask for are
    // defined.
    for (TCrosshairElement& layer : crosshair.Single) {
        layer.Outline = true;
        layer.Transparency = false;
    }
    ASSERT_TRUE(WriteClientScheme(Packs(), Settings(), Output, Files));
    const auto parsed = ProbeKeyValues({Output / "clientscheme.res"}, Output);
    ASSERT_EQ(parsed.begin()->second.Error, "");
    const TSchemeNames names = SchemeNames(parsed.begin()->second);
    for (const std::string& font : HudFileFontNames())
        EXPECT_TRUE(names.Fonts.contains(font)) << font;
    for (const std::string& colour : HudFileColorNames())
        EXPECT_TRUE(names.Colours.contains(colour) || names.Settings.contains(colour)) << colour;
}
