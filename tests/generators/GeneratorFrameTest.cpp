/*
 * Tests how the generator frame takes named parts from the parts dictionary, fills their
 * placeholders, turns characters into glyph text and builds installed file paths. The fixture
 * swaps in a small parts text per test through UseParts, and the lookups read it through Packs().
 */
#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "generators/GeneratorFrame.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// Hands the generators a parts dictionary of the test's own.
class GeneratorFrameTest : public GeneratorTest {
protected:
    // A failed load marks the test as failed, but the ASSERT returns only from this helper, so the
    // test body still runs.
    void UseParts(const std::string& text) { ASSERT_TRUE(Data.Parts.LoadFromText(text)); }
};

} // namespace

TEST_F(GeneratorFrameTest, PartLookupCopiesAndMissingNamesGiveEmptyText)
{
    // The part is the text between the BEGIN and END lines. The CRLF inside it is kept and the one
    // after its last line is dropped.
    UseParts("{BEGIN__PART\r\nline 1\r\nline 2\r\n}END__PART\r\n");
    EXPECT_EQ(GetHudConfigPart(Packs(), "PART"), "line 1\r\nline 2");
    // Lookup is case-sensitive, so "part" finds nothing.
    EXPECT_EQ(GetHudConfigPart(Packs(), "part"), "");
    EXPECT_EQ(GetHudConfigPart(Packs(), "MISSING"), "");
    // Clearing a returned copy leaves the stored part unchanged.
    std::string copy = GetHudConfigPart(Packs(), "PART");
    copy.clear();
    EXPECT_EQ(GetHudConfigPart(Packs(), "PART"), "line 1\r\nline 2");
}

TEST_F(GeneratorFrameTest, PartPlaceholdersAreFilledInOnePass)
{
    UseParts("{BEGIN__PART\r\n[###A###] [###B###] [###A###]\r\n}END__PART\r\n");
    // A value that brings in a placeholder keeps it, whatever the order.
    EXPECT_EQ(FilledHudConfigPart(Packs(), "PART", {{"###A###", "a ###B###"}, {"###B###", "b"}}),
              "[a ###B###] [b] [a ###B###]");
    // Replacements are not applied one after another: B's value "###A###" is not filled in by A's
    // replacement that comes later in the list.
    EXPECT_EQ(FilledHudConfigPart(Packs(), "PART", {{"###B###", "###A###"}, {"###A###", "a"}}), "[a] [###A###] [a]");
    EXPECT_EQ(FilledHudConfigPart(Packs(), "PART", {{"###A###", "x"}, {"###B###", "###A###"}}), "[x] [###A###] [x]");
    EXPECT_EQ(FilledHudConfigPart(Packs(), "MISSING", {{"###A###", "x"}}), "");
    // Filling a part does not change the stored part.
    EXPECT_EQ(GetHudConfigPart(Packs(), "PART"), "[###A###] [###B###] [###A###]");
}

TEST(GeneratorFrame, GlyphsAreOneCharacterAndFilePathsJoinTheFolderInLowerCase)
{
    EXPECT_EQ(GlyphText(u'A'), "A");
    EXPECT_EQ(GlyphText(u'~'), "~");
    // é, outside ASCII, gives a single space.
    EXPECT_EQ(GlyphText(u'\u00e9'), " ");
    // The game finds installed files only under lower-case names; the
    // player's own folder above them keeps its letters.
    EXPECT_EQ(GameFilePath("/game/scripts", "HudLayout.res"), std::filesystem::path("/game/scripts/hudlayout.res"));
    // A trailing separator on the folder gives the same path.
    EXPECT_EQ(GameFilePath("/Game/Scripts/", "HudLayout.res"), std::filesystem::path("/Game/Scripts/hudlayout.res"));
    EXPECT_EQ(GameFilePath("/Game", "resource/UI/BaseChat.res"),
              std::filesystem::path("/Game/resource/ui/basechat.res"));
    EXPECT_EQ(InstalledName("replay/thumbnails/DavizovIriro_ScoreboardHeader"),
              "replay/thumbnails/davizoviriro_scoreboardheader");
    // The two UTF-8 bytes stay as they are while the ASCII letters are lowered.
    EXPECT_EQ(InstalledName("KVX_HUD_Font_\xD0\x81.TTF"), "kvx_hud_font_\xD0\x81.ttf");
    EXPECT_EQ(NotUsedInThisHud, "// Not used in this HUD");
}
