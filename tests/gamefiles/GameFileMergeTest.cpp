/*
 * Tests merging the game's own localisation files, icon lists and weapon scripts with ours,
 * against the in-memory stock files of TFakeGameFiles. WriteMergedGameFile reads the game's
 * version through the TGameFiles interface, merges, and writes through the fixture's folder
 * writer. The result tells apart Merged, OursAlone, Skipped and Failed, depending on whether the
 * game's version exists and parses and whether ours stands alone. Most checks read the written
 * file back through ProbeKeyValues by key path, rather than comparing text. MergeIconList and
 * MergeWeaponScript are also called directly, on small inline texts, to pin down how platform
 * conditions and repeated blocks are handled.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "common/FolderWriter.h"
#include "gamefiles/FakeGame.h"
#include "gamefiles/GameFileMerge.h"
#include "gamefiles/GameFilesTestSupport.h"
#include "generators/KeyValuesProbe.h"

using namespace NS_KVX;
using namespace std::string_literals;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// Scratch and ReadBytes come from GameFilesTest. Files is the writer passed to every
// WriteMergedGameFile call.
class GameFileMergeTest : public GameFilesTest {
protected:
    KvxTest::TFolderWriter Files;
};

// Clashes with the stock localisation on KVX_Chat_Filters, and adds a token with a non-ASCII
// value.
const std::string OurLocalisation = Utf16Le(u"\"lang\"\r\n{\r\n\t\"Language\"\t\"English\"\r\n\t\"Tokens\"\r\n\t{\r\n"
                                            u"\t\t\"KVX_Chat_Filters\"\t\"Filters\"\r\n"
                                            u"\t\t\"KVX_Own\"\t\"Ой\"\r\n\t}\r\n}\r\n");

// Clashes with the stock hud_textures on item_healthkit, and adds kvx_icon. The blocks sit on one
// line each.
const std::string OurIcons = R"(// ours
"sprites/640_hud"
{
	TextureData
	{
		"item_healthkit" { "font" "KVX_HUD_Icons" "character" "4" }
		"kvx_icon" { "font" "KVX_HUD_Icons" "character" "k" }
	}
}
)";

// Its printname and clip_size differ from the stock script, yet the merge test expects the game's
// values there. Only the icons of ours are looked for in the result.
const std::string OurWeapon = R"(WeaponData
{
	"printname"   "#Ours"
	"clip_size"   "99"
	TextureData
	{
		"weapon"    { "font" "WeaponIcons" "character" "A" }
		"crosshair" { "font" "KVX_HUD_AmmoIcons" "character" "E" }
	}
}
)";

// One expectation on a merged file, by the key path python3-vdf reads.
struct TValueCase {
    // Labels the failure message.
    const char* What;
    // Keys joined by "/", from the file's root.
    std::string Path;
    // Every value found at the path, in file order.
    std::vector<std::string> Values;
};

void ExpectValues(const fs::path& file, const fs::path& scratch, const std::vector<TValueCase>& cases)
{
    // ProbeKeyValues takes a list of files and returns a map; with one file, begin() is its
    // result. An empty Error means the file parsed.
    const TParsedFile parsed = ProbeKeyValues({file}, scratch).begin()->second;
    ASSERT_EQ(parsed.Error, "") << file;
    for (const TValueCase& c : cases)
        EXPECT_EQ(parsed.ValuesAt(c.Path), c.Values) << c.What << ": " << c.Path;
}

} // namespace

TEST_F(GameFileMergeTest, OursIsLaidOverTheGamesVersion)
{
    const TFakeGameFiles game;
    const fs::path localisation = Scratch / "valve_english.txt";
    const fs::path icons = Scratch / "hud_textures.txt";
    const fs::path weapon = Scratch / "weapon_ar2.txt";
    // The game has its own version, so the result is Merged even with StandsAlone false.
    EXPECT_EQ(WriteMergedGameFile(game, "resource/valve_english.txt", TMergeKind::Localisation, OurLocalisation, false,
                                  localisation, Files),
              TMergeResult::Merged);
    EXPECT_EQ(
        WriteMergedGameFile(game, "scripts/hud_textures.txt", TMergeKind::IconList, OurIcons, false, icons, Files),
        TMergeResult::Merged);
    EXPECT_EQ(
        WriteMergedGameFile(game, "scripts/weapon_ar2.txt", TMergeKind::WeaponScript, OurWeapon, false, weapon, Files),
        TMergeResult::Merged);

    const std::string bytes = ReadBytes(localisation);
    // The localisation is written back in the game's encoding and line ends, not in UTF-8.
    EXPECT_TRUE(bytes.starts_with("\xFF\xFE")) << "UTF-16LE with its byte-order mark";
    EXPECT_NE(bytes.find("\r\0\n\0"s), std::string::npos) << "CR LF line ends";
    // The stock's escaped quotes come back still escaped, and its non-ASCII letter comes back as
    // UTF-8. The stock holds KVX_Chat_Filters twice, under [$WIN32] and under [$X360]; ours
    // carries no condition, so one value, "Filters", is left.
    ExpectValues(localisation, Scratch,
                 {
                     {"the game's language", "lang/Language", {"English"}},
                     {"game token kept", "lang/Tokens/Stock_Token", {"Stock text \\\"quoted\\\" \xc3\xa9"}},
                     {"game token kept", "lang/Tokens/[english]Stock_Token", {"Stock text"}},
                     {"conditional token kept", "lang/Tokens/Stock_Console", {"Console"}},
                     {"ours wins on a clash", "lang/Tokens/KVX_Chat_Filters", {"Filters"}},
                     {"our token added", "lang/Tokens/KVX_Own", {"\xd0\x9e\xd0\xb9"}},
                 });
    // substr(2) drops the byte-order mark Utf16Le prepends, so the text can match in mid-file. The
    // condition is expected after a space, where the stock had a tab.
    EXPECT_NE(bytes.find(Utf16Le(u"\"Stock_Console\"\t\"Console\" [$WIN32]").substr(2)), std::string::npos)
        << "the condition stays on its token";

    const std::string icon = "sprites/640_hud/TextureData/";
    ExpectValues(icons, Scratch,
                 {
                     {"game icon kept", icon + "crosshair_default/file", {"sprites/crosshairs"}},
                     {"game icon kept", icon + "title_half/height", {"128"}},
                     {"conditional icon kept", icon + "stock_icon/character", {"1"}},
                     {"ours wins on a clash", icon + "item_healthkit/font", {"KVX_HUD_Icons"}},
                     {"ours wins on a clash", icon + "item_healthkit/character", {"4"}},
                     {"our icon added", icon + "kvx_icon/character", {"k"}},
                 });

    // Only the icons come from ours; every gameplay key and sound keeps the game's value.
    ExpectValues(weapon, Scratch,
                 {
                     {"gameplay key kept", "WeaponData/printname", {"#HL2_Stock_ar2"}},
                     {"gameplay key kept", "WeaponData/clip_size", {"17"}},
                     {"gameplay key kept", "WeaponData/damage", {"9"}},
                     {"SoundData kept", "WeaponData/SoundData/single_shot", {"Weapon_Stock.Single"}},
                     {"SoundData kept", "WeaponData/SoundData/reload_npc", {"Weapon_Stock.NPC_Reload"}},
                     {"game icon kept", "WeaponData/TextureData/zoom_stock/width", {"24"}},
                     {"ours wins on a clash", "WeaponData/TextureData/weapon/character", {"A"}},
                     {"our icon added", "WeaponData/TextureData/crosshair/font", {"KVX_HUD_AmmoIcons"}},
                 });
}

TEST_F(GameFileMergeTest, WithoutTheGamesVersionOursIsWrittenOnlyWhereItServesAlone)
{
    struct TCase {
        const char* What;
        std::map<std::string, std::string> GameFiles;
        TMergeKind Kind;
        std::string Ours;
        bool StandsAlone;
        TMergeResult Expected;
    };
    // Every case uses this path. The game's file there, if the case has one, is that case's own
    // text.
    const std::string path = "scripts/the_file.txt";
    // Localisations and weapon scripts are never written alone, not even when ours is complete. An
    // icon list is written alone only when the game has none and ours stands alone; a damaged game
    // list is skipped.
    const std::vector<TCase> cases = {
        {"no game localisation", {}, TMergeKind::Localisation, OurLocalisation, true, TMergeResult::Skipped},
        {"damaged game localisation", {{path, Utf16Le(u"\"lang\" { \"Tokens\" {")}}, TMergeKind::Localisation,
         OurLocalisation, true, TMergeResult::Skipped},
        {"game file that is no localisation", {{path, "\"other\" { }"}}, TMergeKind::Localisation, OurLocalisation,
         true, TMergeResult::Skipped},
        {"no game icon list, ours complete", {}, TMergeKind::IconList, OurIcons, true, TMergeResult::OursAlone},
        {"no game icon list, ours short", {}, TMergeKind::IconList, OurIcons, false, TMergeResult::Skipped},
        {"damaged game icon list", {{path, "\"sprites\" { TextureData {"}}, TMergeKind::IconList, OurIcons, false,
         TMergeResult::Skipped},
        {"damaged game icon list, ours complete", {{path, "\"sprites\" { TextureData {"}}, TMergeKind::IconList,
         OurIcons, true, TMergeResult::Skipped},
        {"no game script", {}, TMergeKind::WeaponScript, OurWeapon, false, TMergeResult::Skipped},
        {"no game script, ours complete", {}, TMergeKind::WeaponScript, StockWeaponScript("ar2"), true,
         TMergeResult::Skipped},
        {"game script without WeaponData", {{path, "Other { }"}}, TMergeKind::WeaponScript, OurWeapon, false,
         TMergeResult::Skipped},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path target = Scratch / "out.txt";
        // Removed before each case, so the exists check sees only this case's write.
        fs::remove(target);
        EXPECT_EQ(WriteMergedGameFile(TFakeGameFiles(c.GameFiles), path, c.Kind, c.Ours, c.StandsAlone, target, Files),
                  c.Expected);
        // Written alone, the file holds ours byte for byte.
        if (c.Expected == TMergeResult::OursAlone)
            EXPECT_EQ(ReadBytes(target), c.Ours);
        else
            EXPECT_FALSE(fs::exists(target));
    }
    // A file that cannot be written is a failure.
    fs::create_directory(Scratch / "taken.txt");
    EXPECT_EQ(WriteMergedGameFile(TFakeGameFiles(), "scripts/hud_textures.txt", TMergeKind::IconList, OurIcons, false,
                                  Scratch / "taken.txt", Files),
              TMergeResult::Failed);
}

TEST_F(GameFileMergeTest, WhatMakesOursServeAlone)
{
    // Names come back in file order.
    EXPECT_EQ(IconNames(OurIcons), (std::vector<std::string>{"item_healthkit", "kvx_icon"}));
    // ITEM_HEALTHKIT matches item_healthkit, so the lookup ignores case.
    const std::vector<std::string_view> two = {"kvx_icon", "ITEM_HEALTHKIT"};
    EXPECT_TRUE(DefinesEveryIcon(OurIcons, two));
    EXPECT_FALSE(DefinesEveryIcon(OurIcons, RequiredHudTextureIcons()));
    // Not even the stock mod list holds every icon in RequiredModTextureIcons.
    EXPECT_FALSE(DefinesEveryIcon(StockModTextures, RequiredModTextureIcons()));
}

// A value of the game's icon list that ends in a backslash ends at its
// quote, as the engine reads it: the list is merged, and every icon of the
// game's stays beside ours.
TEST_F(GameFileMergeTest, ABackslashBeforeAQuoteKeepsEveryGameIcon)
{
    // d_crowbar's font value ends in a backslash right before its quote. If that backslash were
    // read as an escape, the quote would not end the value and the rest of the line would run into
    // it. d_pistol has a backslash inside its value.
    const std::string game = R"("sprites/hud_textures.txt"
{
	"TextureData"
	{
		"d_crowbar" { "font" "HL2MPTypeDeath\" "character" "6" }
		"d_pistol" { "file" "sprites\640hud1" "x" "0" "y" "0" "width" "32" "height" "32" }
	}
})";
    const std::optional<std::string> merged = MergeIconList(game, OurIcons);
    ASSERT_TRUE(merged.has_value());
    const std::vector<std::string> names = IconNames(*merged);
    for (const char* icon : {"d_crowbar", "d_pistol", "item_healthkit", "kvx_icon"})
        EXPECT_NE(std::find(names.begin(), names.end(), icon), names.end()) << icon;
    // The backslash is written back as it stood in the game's file.
    EXPECT_NE(merged->find("HL2MPTypeDeath\\"), std::string::npos) << *merged;
}

TEST_F(GameFileMergeTest, PlatformConditionsDecideWhichEntriesOursReplaces)
{
    // Traced: ours' unconditioned a replaces both of the game's a entries, leaving c 9 alone.
    // Ours' b [$X360] replaces only the game's b [$X360] (c 4), so the plain b (c 3) stays. The
    // output quotes every token and puts a condition after its key.
    const std::string game = "l { TextureData { a { c 1 } [$WIN32] a { c 2 } [$X360] b { c 3 } b { c 4 } [$X360] } }";
    const std::string ours = "l { TextureData { a { c 9 } b { c 8 } [$X360] } }";
    const std::optional<std::string> merged = MergeIconList(game, ours);
    ASSERT_TRUE(merged.has_value());
    // Unconditioned, ours replaces the game's entries of its key on every
    // platform; conditioned, only the game's entry of that condition.
    EXPECT_EQ(*merged, "\"l\"\n{\n\t\"TextureData\"\n\t{\n"
                       "\t\t\"a\"\n\t\t{\n\t\t\t\"c\"\t\"9\"\n\t\t}\n"
                       "\t\t\"b\"\n\t\t{\n\t\t\t\"c\"\t\"3\"\n\t\t}\n"
                       "\t\t\"b\" [$X360]\n\t\t{\n\t\t\t\"c\"\t\"8\"\n\t\t}\n"
                       "\t}\n}\n");
}

// The game reads the first TextureData of a weapon script: ours takes its
// place whatever its condition or kind, and no later one is left to win.
TEST_F(GameFileMergeTest, OursReplacesTheGamesFirstTextureData)
{
    struct TCase {
        const char* What;
        std::string Game;
        const char* KeptIcon; // of the game's, kept beside ours; null for none
    };
    // Cases one and three keep an icon of the block ours replaced, zoom and pad. In case three the
    // later unconditioned block, with zoom, is gone. A plain-value TextureData has no icons to
    // keep.
    const TCase cases[] = {
        {"under a platform condition",
         "WeaponData { clip_size 30 TextureData [$WIN32] { zoom { file z } weapon { character q } } }", "zoom"},
        {"a plain value", "WeaponData { clip_size 30 \"TextureData\" \"none\" }", nullptr},
        {"two, the first for another platform",
         "WeaponData { clip_size 30 TextureData [$X360] { pad { file p } } TextureData { zoom { file z } } }", "pad"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::optional<std::string> merged = MergeWeaponScript(c.Game, OurWeapon);
        ASSERT_TRUE(merged.has_value());
        const std::optional<TKeyValuesList> parsed = ParseKeyValues(*merged);
        ASSERT_TRUE(parsed.has_value());
        const TKeyValuesEntry& weapon = parsed->front();
        // The game's clip_size of 30 wins over the 99 of ours.
        EXPECT_EQ(weapon.Find("clip_size")->Value, "30");
        // Exactly one TextureData is left, counted with SameKey.
        EXPECT_EQ(std::count_if(weapon.Children.begin(), weapon.Children.end(),
                                [](const TKeyValuesEntry& e) { return SameKey(e.Key, "TextureData"); }),
                  1);
        const TKeyValuesEntry* icons = weapon.Find("TextureData");
        // The TextureData of ours is written without the game's condition.
        ASSERT_NE(icons, nullptr) << "unconditioned";
        EXPECT_EQ(icons->Find("weapon")->Find("character")->Value, "A");
        EXPECT_EQ(icons->Find("crosshair")->Find("font")->Value, "KVX_HUD_AmmoIcons");
        if (c.KeptIcon != nullptr) {
            EXPECT_NE(icons->Find(c.KeptIcon), nullptr);
        }
    }
}
