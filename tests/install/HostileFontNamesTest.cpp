// Font names hold whatever a shared HUD build file or the menu page gave them,
// menu commands whatever the user typed: every one of them comes out inside
// its own quoted value, and every file of the install still reads as the game
// and python3-vdf read it.

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "install/InstallTask.h"
#include "install/InstallTestSupport.h"
#include "model/TextConversions.h"
#include "model/TextUtf8.h"
#include "packdata/PackedTemplates.h"
#include "settings/ExportFiles.h"
#include "settings/HudBuildRead.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

// Every placeholder token of the two schemes the font names go into, and of their parts.
std::set<std::string> SchemeTokens()
{
    std::string text = ReadPackedEntryWithReplacements(ShippedPacks(), 57, "HudResource.kelmsdata", {}) +
                       ReadPackedEntryWithReplacements(ShippedPacks(), 58, "HudResource.kelmsdata", {});
    for (const char* part : {"CLIENT_SCHEME__SPEC_FONTS", "SOURCE_SCHEME__CUSTOM_UI_FONT",
                             "CLIENT_SCHEME__FACE_ICONS_FONT", "CLIENT_SCHEME__AMMO_ICONS_FONT"})
        text += ShippedPackFolder().Parts[part];
    std::set<std::string> tokens;
    const std::regex token("###[A-Z0-9_]+###");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        tokens.insert(it->str());
    return tokens;
}

std::u16string U16(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// The hostile names: every token, and the characters a quoted value cannot hold.
std::vector<std::u16string> HostileNames()
{
    std::vector<std::u16string> names;
    for (const std::string& token : SchemeTokens())
        names.push_back(U16(token));
    names.push_back(U16("\"###REPLACE_ME__DEATH_LOG_SECTION######SCOREBOARD_TEXT_FONT###"));
    names.insert(names.end(),
                 {u"Arial\" \"bold", u"Back\\\\slash\\", u"\\\"", u"Tab\tBell\aEsc\x1B",
                  u"Del\u007F C1\u0080\u0085\u009F", u"{ } // [$WIN32]", u"$& $1 $$", std::u16string(5000, u'W'),
                  u"\u0428\u0440\u0438\u0444\u0442 \u0411\u043E\u043B\u044C"
                  u"\u0448\u043E\u0439 \u041A\u0438\u0440\u0438\u043B\u043B"
                  u"\u0438\u0446\u0435\u0439 \u0438 \u0434\u043B\u0438\u043D"
                  u"\u043D\u044B\u0439"});
    return names;
}

// Text outside quoted strings and "//" comments, where a placeholder would be a syntax fault.
std::string Unquoted(const std::string& text)
{
    std::string outside;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            i = end == std::string::npos ? text.size() : end;
        } else if (text.compare(i, 2, "//") == 0) {
            i = std::min(text.find('\n', i), text.size());
        } else {
            outside += text[i];
        }
    }
    return outside;
}

class HostileFontNames : public InstallTest {
protected:
    // A file of the installed resource folder, whatever the letter case of its name.
    std::string ResourceFile(const std::string& lowerCaseName) const
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(Target / "resource"))
            if (NS_KVX::ToLowerString(entry.path().filename().string()) == lowerCaseName)
                return ReadFile(entry.path());
        return {};
    }

    // The name goes into the HUD build the way a shared file brings it: saved
    // to a build file, then imported into the user's active build.
    void ImportBuildWithNumbersFont(const std::u16string& name)
    {
        THudBuilderSettings shared;
        shared.Numbers.CustomFont_Use = 1;
        shared.Numbers.CustomFont_Name = name;
        const fs::path file = Scratch / "shared.ini";
        ASSERT_TRUE(SaveHudToFile(shared, file, u"HudBuilder_CustomHud"));
        THudSettings& hud = Settings().HudBuilder;
        hud.HudStyle = HudStyles::HudBuilder;
        hud.UseCustomHud = 1;
        hud.CustomHudIndex = 0;
        ASSERT_TRUE(LoadHudFromFile(hud.CustomVeze[0], file, u"HudBuilder_CustomHud"));
        ASSERT_EQ(hud.CustomVeze[0].Numbers.CustomFont_Name, name);
    }

    // The menu page's fonts and the spectator labels' fonts, one name each.
    void UseMenuAndSpectatorFonts(const std::u16string (&names)[4])
    {
        THl2FontExt* fonts[] = {&Settings().MainMenu.MenuFont, &Settings().MainMenu.DefaultFontsGroup,
                                &Settings().SpectatorMode.PlayerName, &Settings().SpectatorMode.MapName};
        for (std::size_t i = 0; i < 4; ++i) {
            fonts[i]->CustomFont_Use = 1;
            fonts[i]->CustomFont_Name = names[i];
        }
    }
};

TEST_F(HostileFontNames, ComeOutInTheirQuotedValuesAndEveryFileReads)
{
    const std::vector<std::u16string> names = HostileNames();
    ASSERT_GT(names.size(), 40u) << "the schemes' tokens were found";
    // Pictures are only copied: stand-ins keep the installs quick.
    UseShippedPacksExcept({{"MainMenuTextures.kelmsdata", NumberedEntries("menu ", 8)},
                           {"MainMenuBackgrounds.kelmsdata", NumberedEntries("bg ", 104)},
                           {"HudTextures.kelmsdata", NumberedEntries("zoom ", 2)}});
    Settings().Installation.Game = Games::Hl2Deathmatch; // every font the schemes can hold
    // Five names per install: the HUD build's numbers, then the menu page and spectator fonts.
    for (std::size_t first = 0; first < names.size(); first += 5) {
        SCOPED_TRACE(first);
        std::vector<std::u16string> group(names.begin() + std::ptrdiff_t(first),
                                          names.begin() + std::ptrdiff_t(std::min(first + 5, names.size())));
        while (group.size() < 5)
            group.push_back(u"Arial");
        ImportBuildWithNumbersFont(group[0]);
        UseMenuAndSpectatorFonts({group[1], group[2], group[3], group[4]});
        // The same texts as a menu command's label and console command.
        Settings().MainMenu.Commands = {TMenuCommand(1, 0, group[0].substr(0, MenuCommandLabelMaxLength), u"", 0,
                                                     u"engine echo " + group[1].substr(0, 400))};
        fs::remove_all(Target);
        ASSERT_TRUE(InstallInto(Target));

        ASSERT_EQ(CheckInstalledTree(Target), "");
        // The numbers and the spectator labels go into the client scheme, the menu fonts into the source scheme.
        const std::string clientScheme = ResourceFile("clientscheme.res");
        const std::string sourceScheme = ResourceFile("sourcescheme.res");
        for (std::size_t i = 0; i < group.size(); ++i) {
            const std::string written = "\"" + GameFileFontName(group[i]) + "\"";
            EXPECT_NE((i == 1 || i == 2 ? sourceScheme : clientScheme).find(written), std::string::npos) << written;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Target)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".res" && extension != ".txt")
                continue;
            EXPECT_EQ(Unquoted(ReadFile(entry.path())).find("###"), std::string::npos) << entry.path();
        }
    }
}

} // namespace
