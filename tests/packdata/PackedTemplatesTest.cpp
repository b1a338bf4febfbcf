/*
 * Checks the template layer over packs. PackedFileName maps each pack tag type to its file name.
 * FillPlaceholders replaces tokens in a single left-to-right pass. The read and extract functions
 * take an entry from a pack in the scratch data folder, fill it, and return it or write it out.
 * The fixture writes packs under the names the tag types map to, so a test can pick a pack either
 * by tag or by file name.
 */
#include <gtest/gtest.h>

#include "PackTestSupport.h"
#include "common/FolderWriter.h"
#include "common/PackFolder.h"
#include "packdata/PackedTemplates.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// Reads the packs of a scratch data folder.
class PackedTemplatesTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    KvxTest::TPackFolder Data{Folder.Path / ""};
    KvxTest::TFolderWriter Files;

    TPackSource Packs() const { return Data.Packs(); }

    void WritePack(const std::string& name, const std::vector<std::string>& texts)
    {
        WriteFile(Folder / name, PackOfTexts(texts));
    }
};

std::string Replaced(std::string text, std::string_view placeholder, std::string_view value)
{
    return FillPlaceholders(text, {{placeholder, value}});
}

} // namespace

TEST(PackedFileName, EachTagNamesItsPack)
{
    EXPECT_EQ(PackedFileName<TFontsDirFileIndex>(), "Fonts.kelmsdata");
    EXPECT_EQ(PackedFileName<TCfgDirFileIndex>(), "Cfg.kelmsdata");
    EXPECT_EQ(PackedFileName<THudTexturesFileIndex>(), "HudTextures.kelmsdata");
    EXPECT_EQ(PackedFileName<TMainMenuTexturesFileIndex>(), "MainMenuTextures.kelmsdata");
    EXPECT_EQ(PackedFileName<TResourceDirFileIndex>(), "HudResource.kelmsdata");
    EXPECT_EQ(PackedFileName<TScriptsDirFileIndex>(), "HudScripts.kelmsdata");
    // A type that is not a pack tag still compiles and yields "Error!".
    EXPECT_EQ(PackedFileName<std::uint16_t>(), "Error!");
}

TEST(FillPlaceholders, ReplacesEveryOccurrenceLiterally)
{
    struct Case {
        std::string text, placeholder, value, expected;
    };
    // Worked: in "####X###" the first match starts at the second '#', leaving one '#' before the
    // value. Sequences with '$' stay as written, so no regex-style substitution happens. An empty
    // placeholder matches nothing and leaves the text as it stands.
    const Case cases[] = {
        {"a ###X### b ###X### c ###X###", "###X###", "1", "a 1 b 1 c 1"},
        {"nothing to fill", "###X###", "1", "nothing to fill"},
        {"####X###", "###X###", "v", "#v"},
        {"###X######X###", "###X###", "ab", "abab"},
        {"###X###", "###X###", "", ""},
        {"x###X###", "###x###", "v", "x###X###"}, // case-sensitive
        // A value is inserted as it stands, whatever it holds.
        {"[###F###]", "###F###", "My $& Font", "[My $& Font]"},
        {"[###F###]", "###F###", "$1$2$'$`$$0", "[$1$2$'$`$$0]"},
        {"[###F###]", "###F###", "ends in $", "[ends in $]"},
        {"[###F###]", "###F###", "###F###", "[###F###]"}, // not searched again
        {"text", "", "v", "text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Replaced(c.text, c.placeholder, c.value), c.expected) << c.text << " / " << c.value;
}

// A value holding another placeholder's token (a font name a shared file
// brought in, say) comes out as it stands, whatever the order of the list.
TEST(FillPlaceholders, ValuesAreNeverSearchedAgain)
{
    struct Case {
        std::string text;
        TPlaceholderList list;
        std::string expected;
    };
    // Worked: in "###A######B###", A at the start becomes "###". The scan then resumes after A's
    // token, where "###B###" begins, giving "###x". In "###A###B###" the remainder "B###" holds no
    // token. Where Color1 and Color10 both match at one place, the longer one is used.
    const Case cases[] = {
        {"\"###NAME###\" ###SECTION###",
         {{"###NAME###", "###SECTION###"}, {"###SECTION###", "{ \"a\" \"b\" }"}},
         "\"###SECTION###\" { \"a\" \"b\" }"},
        {"\"###NAME###\" ###SECTION###",
         {{"###SECTION###", "{ }"}, {"###NAME###", "###SECTION######NAME###"}},
         "\"###SECTION######NAME###\" { }"},
        {"###A######B###", {{"###A###", "###"}, {"###B###", "x"}}, "###x"}, // no token forms across a value's edge
        {"###A###B###", {{"###A###", "1"}, {"###B###", "2"}}, "1B###"},
        {"[###X###]", {{"###X###", "one"}, {"###X###", "two"}}, "[one]"}, // listed twice: the first value
        {"[Color10]", {{"Color1", "a"}, {"Color10", "b"}}, "[b]"},        // the longer one at one place
        {"[###X###]", {}, "[###X###]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPlaceholders(c.text, c.list), c.expected) << c.text;
}

TEST_F(PackedTemplatesTest, AnEntryIsFilledInOnePass)
{
    WritePack("HudScripts.kelmsdata", {"outer: ###OUTER###"});
    // OUTER's value carries "###INNER###", and it stays unfilled even though INNER is listed after
    // OUTER.
    const TPlaceholderList innerLast = {{"###OUTER###", "[###INNER###]"}, {"###INNER###", "inner"}};
    EXPECT_EQ(ReadPackedEntryWithReplacements(Packs(), 0, "HudScripts.kelmsdata", innerLast), "outer: [###INNER###]");
    const TPlaceholderList twice = {{"###OUTER###", "one"}, {"###OUTER###", "two"}};
    EXPECT_EQ(ReadPackedEntryWithReplacements(Packs(), 0, "HudScripts.kelmsdata", twice), "outer: one");
}

TEST_F(PackedTemplatesTest, ExtractWritesTheFilledEntry)
{
    const std::string binary("\x00\x01VTF\x00\xff", 7);
    WritePack("HudResource.kelmsdata", {"\"Font\" \"###NAME###\"\r\n", binary});
    const fs::path target = Folder / "out.res";
    // A target longer than the new text shows that the file is truncated, not overwritten in
    // place.
    WriteFile(target, std::string(100, 'o')); // longer than what replaces it

    EXPECT_TRUE(ExtractPackedEntry(Packs(), TResourceDirFileIndex{0}, target, {{"###NAME###", "Arial"}}, Files));
    EXPECT_EQ(ReadFile(target), "\"Font\" \"Arial\"\r\n");
    // An empty list writes the entry's bytes unchanged, zero bytes included.
    EXPECT_TRUE(ExtractPackedEntry(Packs(), TResourceDirFileIndex{1}, target, {}, Files));
    EXPECT_EQ(ReadFile(target), binary);
}

TEST_F(PackedTemplatesTest, ExtractFailuresLeaveTheTargetAlone)
{
    WritePack("Cfg.kelmsdata", {"###ALL###", "two"});
    const fs::path existing = Folder / "existing.cfg";
    WriteFile(existing, std::string("kept"));
    const fs::path fresh = Folder / "fresh.cfg";

    // The Cfg pack holds two entries, so index 2 is one past the end. No Fonts pack was written.
    EXPECT_FALSE(ExtractPackedEntry(Packs(), TCfgDirFileIndex{2}, existing, {}, Files));   // index == count
    EXPECT_FALSE(ExtractPackedEntry(Packs(), TFontsDirFileIndex{0}, existing, {}, Files)); // no such pack
    EXPECT_EQ(ReadFile(existing), "kept");
    // An empty value replaces the entry's whole text, leaving nothing to write. The call fails
    // without creating the file.
    EXPECT_FALSE(ExtractPackedEntry(Packs(), TCfgDirFileIndex{0}, fresh, {{"###ALL###", ""}}, Files)); // nothing left
    EXPECT_FALSE(fs::exists(fresh));
    // A target inside a folder that does not exist fails; the folders are not created.
    EXPECT_FALSE(ExtractPackedEntry(Packs(), TCfgDirFileIndex{1}, Folder / "no" / "such" / "folder.cfg", {}, Files));
}

TEST_F(PackedTemplatesTest, ReadTextReportsAndEmptiesOnFailure)
{
    WritePack("HudScripts.kelmsdata", {"block ###N###"});
    std::string text = "left over";
    // On failure the output text is cleared, whether the index or the pack name is wrong, so no
    // earlier content survives.
    EXPECT_FALSE(ReadPackedEntryText(Packs(), 1, text, "HudScripts.kelmsdata", {}));
    EXPECT_EQ(text, "");
    text = "left over";
    EXPECT_FALSE(ReadPackedEntryText(Packs(), 0, text, "Missing.kelmsdata", {}));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(ReadPackedEntryText(Packs(), 0, text, "HudScripts.kelmsdata", {{"###N###", "6"}}));
    EXPECT_EQ(text, "block 6");
}
