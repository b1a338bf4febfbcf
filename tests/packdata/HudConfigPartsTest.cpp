/*
 * Checks how THudConfigParts splits CR LF text into named parts, and how LoadHudConfigParts fills
 * one from the first entry of the HudConfigsParts pack. Each case loads into a fresh dictionary
 * and compares both the boolean result and the full set of parts. It compares both because a
 * failed load keeps the parts read before the error, and a load that ends with an unclosed part
 * still succeeds if earlier parts were read.
 */
#include <gtest/gtest.h>

#include <map>

#include "PackTestSupport.h"
#include "packdata/HudConfigParts.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// The lines joined with CR LF, without a final one.
std::string CrLf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    // The separator goes before every line except the first. So the text ends in CR LF only when
    // the last line given is empty.
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first)
            text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

struct PartsCase {
    const char* what;
    std::string text;
    bool loads;
    std::map<std::string, std::string> parts;
};

// Equal sizes, together with every expected name being present, show that the dictionary holds no
// extra parts.
void ExpectParts(const THudConfigParts& dictionary, const std::map<std::string, std::string>& parts, const char* what)
{
    EXPECT_EQ(dictionary.Size(), parts.size()) << what;
    for (const auto& [name, text] : parts) {
        EXPECT_TRUE(dictionary.Contains(name)) << what << ": " << name;
        EXPECT_EQ(dictionary[name], text) << what << ": " << name;
    }
}

} // namespace

TEST(HudConfigParts, ReadsPartsFromCrLfText)
{
    // A begin line is "{BEGIN__" followed by a name that runs to the end of the line, trailing
    // blanks included. An end line only has to start with "}END__" and that name. So "}END__AB"
    // closes A, but "}END__A" closes neither "A " nor "AB". Lines that are not markers, such as a
    // bare "{BEGIN__" or one with a leading blank, are skipped outside a part and kept as body
    // lines inside one. With LF line ends only, the whole text is a single begin line whose part
    // never closes.
    const PartsCase cases[] = {
        {"two lines", CrLf({"{BEGIN__A", "x", "y", "}END__A"}), true, {{"A", "x\r\ny"}}},
        {"final line end", CrLf({"{BEGIN__A", "x", "y", "}END__A", ""}), true, {{"A", "x\r\ny"}}},
        {"empty body line", CrLf({"{BEGIN__A", "", "}END__A"}), true, {{"A", ""}}},
        {"empty lines kept", CrLf({"{BEGIN__A", "", "x", "", "}END__A"}), true, {{"A", "\r\nx\r\n"}}},
        {"end name continues", CrLf({"{BEGIN__A", "x", "}END__AB"}), true, {{"A", "x"}}},
        {"name with a blank", CrLf({"{BEGIN__A ", "x", "}END__A  more"}), true, {{"A ", "x"}}},
        {"first definition wins",
         CrLf({"{BEGIN__A", "first", "}END__A", "{BEGIN__A", "second", "}END__A"}),
         true,
         {{"A", "first"}}},
        {"free text and bare markers",
         CrLf({"comment", "{BEGIN__", " {BEGIN__B", "{BEGIN__A", "{BEGIN__", " {BEGIN__B", "}END__", "}END__A",
               "}END__", "trailing"}),
         true,
         {{"A", "{BEGIN__\r\n {BEGIN__B\r\n}END__"}}},
        {"lone CR and LF stay in the line", CrLf({"{BEGIN__A", "x\ry\nz", "}END__A"}), true, {{"A", "x\ry\nz"}}},
        {"unclosed last part dropped", CrLf({"{BEGIN__A", "x", "}END__A", "{BEGIN__B", "y"}), true, {{"A", "x"}}},
        {"several parts",
         CrLf({"{BEGIN__A", "a", "}END__A", "between", "{BEGIN__B", "b", "}END__B"}),
         true,
         {{"A", "a"}, {"B", "b"}}},
        // Errors: loading stops, the parts before stay.
        {"empty body", CrLf({"{BEGIN__A", "}END__A"}), false, {}},
        {"end names a longer part", CrLf({"{BEGIN__AB", "x", "}END__A"}), false, {}},
        {"name blank missing at the end", CrLf({"{BEGIN__A ", "x", "}END__A"}), false, {}},
        {"begin inside a part",
         CrLf({"{BEGIN__A", "a", "}END__A", "{BEGIN__B", "b", "{BEGIN__C", "c", "}END__C"}),
         false,
         {{"A", "a"}}},
        {"end outside a part",
         CrLf({"{BEGIN__A", "a", "}END__A", "}END__A", "{BEGIN__B", "b", "}END__B"}),
         false,
         {{"A", "a"}}},
        {"LF line ends make one line", "{BEGIN__A\nx\n}END__A\n", false, {}},
        {"no part at all", CrLf({"just", "comments"}), false, {}},
        {"only an unclosed part", CrLf({"{BEGIN__A", "x"}), false, {}},
        {"empty text", "", false, {}},
    };
    for (const PartsCase& c : cases) {
        THudConfigParts dictionary;
        EXPECT_EQ(dictionary.LoadFromText(c.text), c.loads) << c.what;
        ExpectParts(dictionary, c.parts, c.what);
    }
}

TEST(HudConfigParts, LoadingAgainStartsAfresh)
{
    THudConfigParts dictionary;
    ASSERT_TRUE(dictionary.LoadFromText(CrLf({"{BEGIN__OLD", "x", "}END__OLD"})));
    ASSERT_TRUE(dictionary.LoadFromText(CrLf({"{BEGIN__NEW", "y", "}END__NEW"})));
    ExpectParts(dictionary, {{"NEW", "y"}}, "second load");
}

TEST(HudConfigParts, LookupOfAMissingNameChangesNothing)
{
    THudConfigParts dictionary;
    ASSERT_TRUE(dictionary.LoadFromText(CrLf({"{BEGIN__A", "x", "}END__A"})));
    // Unlike std::map's operator[], a missing name yields an empty text without being inserted, as
    // the unchanged size of 1 shows.
    EXPECT_EQ(dictionary["NOT_THERE"], "");
    EXPECT_FALSE(dictionary.Contains("NOT_THERE"));
    EXPECT_EQ(dictionary.Size(), 1u);
}

TEST(HudConfigParts, LoadsFromThePackInTheDataFolder)
{
    TScratchFolder folder;
    const std::string text =
        CrLf({"{BEGIN__SOURCE_SCHEME__X", "\"name\" \"###DEFAULT_UI_FONT_NAME###\"", "}END__SOURCE_SCHEME__X", ""});
    // Only the pack's first entry is taken as the parts text. The second entry holds no parts and
    // leaves the result unaffected.
    WriteFile(folder / "HudConfigsParts.kelmsdata", PackOfTexts({text, "later entries are not read"}));

    TPackedFileReader reader;
    ASSERT_TRUE(reader.LoadZlib());
    THudConfigParts parts;
    // folder.Path / "" gives the folder with a trailing separator, which is the form the data
    // folder is passed in.
    ASSERT_TRUE(LoadHudConfigParts(reader, folder.Path / "", parts));
    ExpectParts(parts, {{"SOURCE_SCHEME__X", "\"name\" \"###DEFAULT_UI_FONT_NAME###\""}}, "pack");

    // A missing pack leaves what was loaded.
    std::filesystem::remove(folder / "HudConfigsParts.kelmsdata");
    EXPECT_FALSE(LoadHudConfigParts(reader, folder.Path / "", parts));
    EXPECT_EQ(parts.Size(), 1u);
    WriteFile(folder / "HudConfigsParts.kelmsdata", PackOfTexts({"no parts here"}));
    EXPECT_FALSE(LoadHudConfigParts(reader, folder.Path / "", parts));
    EXPECT_EQ(parts.Size(), 0u); // a readable text replaces the dictionary
}
