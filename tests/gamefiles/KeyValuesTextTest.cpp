/*
 * Tests ParseKeyValues, which turns text into a TKeyValuesList of keyed entries that are blocks or
 * values, each with an optional condition. It also tests FormatKeyValues, which writes such a list
 * back as quoted, tab-separated text. Parsing without escapes is the default;
 * TKeyValuesEscapes::Backslash lets a backslash keep the next quote inside the text. Damaged text
 * gives an empty optional, and formatting then parsing gives back an equal list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gamefiles/KeyValuesText.h"

using namespace NS_KVX;
using namespace std::string_literals;

// Steam's files and the game's localisation files keep a quote after a
// backslash inside the text.
TEST(KeyValuesText, KeepsKeysValuesConditionsAndEscapesAsWritten)
{
    // The leading byte-order mark and the comments are dropped, leaving two top-level entries: the
    // WeaponData block and the #base line.
    const std::string text = "\xEF\xBB\xBF// a comment\n"
                             "WeaponData\n{\n"
                             "\tprintname \"#HL2_Pistol\" // trailing comment\n"
                             "\t\"sound\" \"a \\\"quoted\\\" \\\\ word\" [$WIN32]\n"
                             "\tTextureData [!$X360]\n\t{\n\t\tweapon { font WeaponIcons character \"d\" }\n\t}\n"
                             "\t\"empty\" \"\"\n"
                             "}\n"
                             "#base \"other.txt\"\n";
    const std::optional<TKeyValuesList> parsed = ParseKeyValues(text, TKeyValuesEscapes::Backslash);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->size(), 2u);
    const TKeyValuesEntry& weapon = parsed->front();
    EXPECT_TRUE(weapon.IsBlock);
    // Find ignores case, so PRINTNAME matches printname.
    EXPECT_EQ(weapon.Find("PRINTNAME")->Value, "#HL2_Pistol");
    // An entry with a condition is found only when that same condition is given.
    EXPECT_EQ(weapon.Find("sound"), nullptr);
    EXPECT_EQ(weapon.Find("sound", "$WIN32")->Value, "a \\\"quoted\\\" \\\\ word");
    EXPECT_EQ(weapon.Find("TextureData", "!$X360")->Find("weapon")->Find("character")->Value, "d");
    EXPECT_EQ(weapon.Find("empty")->Value, "");

    // Bare keys and values come out quoted, a condition follows its value or key, and comments are
    // not written.
    const std::string formatted = FormatKeyValues(*parsed);
    EXPECT_EQ(formatted, "\"WeaponData\"\n{\n"
                         "\t\"printname\"\t\"#HL2_Pistol\"\n"
                         "\t\"sound\"\t\"a \\\"quoted\\\" \\\\ word\" [$WIN32]\n"
                         "\t\"TextureData\" [!$X360]\n\t{\n\t\t\"weapon\"\n\t\t{\n"
                         "\t\t\t\"font\"\t\"WeaponIcons\"\n\t\t\t\"character\"\t\"d\"\n\t\t}\n\t}\n"
                         "\t\"empty\"\t\"\"\n"
                         "}\n"
                         "#base\t\"other.txt\"\n");
    const std::optional<TKeyValuesList> again = ParseKeyValues(formatted, TKeyValuesEscapes::Backslash);
    ASSERT_TRUE(again.has_value());
    // The second argument sets the line ending, and both lists must write the same text with it.
    EXPECT_EQ(FormatKeyValues(*again, "\r\n"), FormatKeyValues(*parsed, "\r\n"));
}

// Quoted wherever quotes hold the value, so python3-vdf reads what the game
// reads; bare only a word of the game's that quotes would not hold.
TEST(KeyValuesText, WrittenTextReadsBackTheSame)
{
    struct TCase {
        const char* What;
        std::string Text;
        std::optional<std::string> Written; // what the parsed text is written as; none: refused
    };
    const std::optional<std::string> refused;
    // In the default mode a zero byte outside quotes ends the text, so "c d" is never read; one
    // inside quotes is refused. Only the first byte-order mark is dropped, and the second stays in
    // the key, which is then quoted. A bare key ending in a backslash stays bare, and the newline
    // written before it keeps its mark from opening the text.
    const TCase cases[] = {
        {"a path ending in an escaped backslash", "\"GameUI_Path\" \"C:\\Steam\\\\\"",
         "\"GameUI_Path\"\t\"C:\\Steam\\\\\"\n"},
        {"a bare word ending in a backslash", "file sprites\\", "\"file\"\tsprites\\\n"},
        {"a bare word with a colon", "path C:/x", "\"path\"\t\"C:/x\"\n"},
        {"a zero byte ends the text", "a b\0c d"s, "\"a\"\t\"b\"\n"},
        {"a zero byte inside quotes", "a { b \"x\0y\" }"s, refused},
        {"a byte-order mark before a bare key", "\xEF\xBB\xBF\xEF\xBB\xBFkey value",
         "\"\xEF\xBB\xBFkey\"\t\"value\"\n"},
        {"a byte-order mark before a first key that stays bare", "\t\xEF\xBB\xBFi\\ y", "\n\xEF\xBB\xBFi\\\t\"y\"\n"},
        {"a key that is a directive inside a block", "a { #base x }", "\"a\"\n{\n\t\"#base\"\t\"x\"\n}\n"},
        {"a backslash before a quote, which ends the text", "k \"say \\\" hi \"\"",
         "\"k\"\t\"say \\\"\n\"hi\"\t\"\"\n"},
        {"a condition after a block", "a { b c } [$WIN32] a { b d }",
         "\"a\" [$WIN32]\n{\n\t\"b\"\t\"c\"\n}\n\"a\"\n{\n\t\"b\"\t\"d\"\n}\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::optional<TKeyValuesList> parsed = ParseKeyValues(c.Text);
        EXPECT_EQ(parsed.has_value(), c.Written.has_value());
        if (!parsed.has_value() || !c.Written.has_value())
            continue;
        const std::string text = FormatKeyValues(*parsed);
        EXPECT_EQ(text, *c.Written);
        EXPECT_EQ(ParseKeyValues(text), parsed);
    }
}

// The engine reads its scripts and ".res" files without escape sequences: a
// backslash is a character, and the next quote ends the text.
TEST(KeyValuesText, TheGamesFilesAreReadWithoutEscapes)
{
    const std::optional<TKeyValuesList> parsed =
        ParseKeyValues("icons { \"a\" { \"file\" \"sprites\\\" \"x\" \"0\" } \"b\" { \"file\" \"C:\\\\n\" } }");
    ASSERT_TRUE(parsed.has_value());
    const TKeyValuesEntry& icons = parsed->front();
    EXPECT_EQ(icons.Find("a")->Find("file")->Value, "sprites\\");
    EXPECT_EQ(icons.Find("a")->Find("x")->Value, "0");
    EXPECT_EQ(icons.Find("b")->Find("file")->Value, "C:\\\\n");
    EXPECT_EQ(ParseKeyValues(FormatKeyValues(*parsed)), parsed);
}

TEST(KeyValuesText, DamagedTextsAreRefused)
{
    const std::string deep = std::string(200, '{');
    // Each is refused: an unclosed block, a stray or extra closing brace, a key with no value, an
    // unclosed quote or condition, a block with no key, and two conditions on one entry.
    for (const std::string& text : {std::string("a { b c"), std::string("a b }"), std::string("a { b }}"),
                                    std::string("a"), std::string("a \"b"), std::string("{ a b }"),
                                    std::string("a [$WIN32"), std::string("a [$X] [$Y] b"), "k " + deep})
        EXPECT_FALSE(ParseKeyValues(text).has_value()) << text;
    // Nesting 100 blocks deep is refused even when every block closes.
    std::string nested;
    for (int i = 0; i < 100; ++i)
        nested += "k {";
    EXPECT_FALSE(ParseKeyValues(nested + std::string(100, '}')).has_value());
    // Empty text is accepted as a list, not refused.
    EXPECT_TRUE(ParseKeyValues("").has_value());
}
