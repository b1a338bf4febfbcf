/*
 * Checks that WriteGameMenuFile turns a TMenuSettings into the text of a "GameMenu" block, with
 * one numbered entry per command holding label, command and OnlyInGame keys, tab-indented and
 * LF-terminated. The helpers MenuWith, Item and File build the settings and the expected text, so
 * each test compares whole strings. The tests cover when a glyph prefixes a label, which
 * characters are dropped from labels and commands, Russian labels, and the default command list.
 * The last test checks Utf16ToUtf8 on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/GameMenuWriter.h"
#include "model/MenuCommandLibrary.h"
#include "model/TextUtf8.h"

using namespace NS_KVX;

namespace {

// Sets only what these tests vary: the command list, the icon switch and the menu font's
// custom-font flag. Every other setting keeps its TMenuSettings default.
TMenuSettings MenuWith(TMenuCommandList commands, bool useIcons = true, bool customMenuFont = false)
{
    TMenuSettings settings;
    settings.Commands = std::move(commands);
    settings.UseIcons = useIcons;
    settings.MenuFont.CustomFont_Use = customMenuFont;
    return settings;
}

// Renders one entry in the form the writer must produce: the quoted number, then a braced block
// with tab-indented label, command and OnlyInGame pairs. Label and command are pasted in
// unchanged, so callers pass text that is already cleaned.
std::string Item(int number, const std::string& label, const std::string& command, const std::string& flag)
{
    return "\t\"" + std::to_string(number) + "\"\n\t{\n\t\t\"label\" \"" + label + "\"\n\t\t\"command\" \"" +
           command + "\"\n\t\t\"OnlyInGame\" \"" + flag + "\"\n\t}\n";
}

// Wraps the entries in the header and closing brace. With no entries it gives the same text the
// empty-menu test spells out.
std::string File(const std::string& items) { return "\"GameMenu\"\n{\n" + items + "}\n"; }

// Shared sample command. Its fifth argument becomes the OnlyInGame flag, and with icons on its
// label gets the U+00B1 glyph and two spaces.
const TMenuCommand Volume(1, 0, u"VOLUME 0.5", u"ГРОМКОСТЬ 0.5", 1, u"engine volume 0.5");

} // namespace

TEST(GameMenuWriter, EmptyMenuIsHeaderAndClosing)
{
    // Even with no commands, the writer still emits the header and the closing brace.
    EXPECT_EQ(WriteGameMenuFile(MenuWith({})), "\"GameMenu\"\n{\n}\n");
}

TEST(GameMenuWriter, IconGlyphOnlyWithIconsOnAndNoCustomMenuFont)
{
    // U+00B1 in UTF-8, then two spaces.
    EXPECT_EQ(WriteGameMenuFile(MenuWith({Volume})),
              File(Item(1, "\xC2\xB1  VOLUME 0.5", "engine volume 0.5", "1")));
    // Icons switched off: the label is written without the glyph and its two spaces.
    EXPECT_EQ(WriteGameMenuFile(MenuWith({Volume}, false)), File(Item(1, "VOLUME 0.5", "engine volume 0.5", "1")));
    // Icons on but the custom-font flag set also gives no glyph, so both conditions must hold for
    // the prefix.
    EXPECT_EQ(WriteGameMenuFile(MenuWith({Volume}, true, true)),
              File(Item(1, "VOLUME 0.5", "engine volume 0.5", "1")));

    // The icon test looks at the flag alone, not at a chosen face.
    TMenuSettings named = MenuWith({Volume});
    named.MenuFont.CustomFont_Name = u"Arial";
    EXPECT_EQ(WriteGameMenuFile(named), File(Item(1, "\xC2\xB1  VOLUME 0.5", "engine volume 0.5", "1")));
}

TEST(GameMenuWriter, EmptyLabelsGetNoGlyph)
{
    // An empty label with icons on gets no glyph at all, so the label stays empty instead of
    // becoming a bare prefix.
    const TMenuCommand emptyRow(0, 0, u"", u"", 1, u"");
    // A label made only of quote and apostrophe characters is emptied by the stripping and then
    // gets no glyph, which shows the emptiness check runs after cleaning.
    const TMenuCommand onlyQuotes(5, 0, u"\"'\"", u"", 0, u"x");
    // Entries are numbered 1, 2, 3 by position, whatever each command's first argument is. For
    // this command the prefix shows as three spaces before PLAIN.
    const TMenuCommand noIcon(0, 0, u"PLAIN", u"", 0, u"y");
    EXPECT_EQ(WriteGameMenuFile(MenuWith({emptyRow, onlyQuotes, noIcon})),
              File(Item(1, "", "", "1") + Item(2, "", "x", "0") + Item(3, "   PLAIN", "y", "0")));
}

// A backslash before the closing quote would escape it; DEL and C1 controls
// are as unreadable to the game as C0 ones.
TEST(GameMenuWriter, QuotesApostrophesBackslashesAndControlCharactersAreDropped)
{
    // Both strings mix kept characters with quotes, apostrophes, CR/LF, tab, C0 controls, DEL, C1
    // controls and backslashes. Braces, semicolons and spaces pass through, so the label reduces
    // to "SAY HIITSME".
    const TMenuCommand say(0, 0, u"SAY \"HI\"\r\nIT'S\tME\u007F\u0085\u009F\\", u"", 1,
                           u"engine say \"it's me\"\n\"quit\"\x01; echo {a\\b}\u0080\u007F");
    // Icons are off so that the expected label shows the stripping alone.
    EXPECT_EQ(WriteGameMenuFile(MenuWith({say}, false)),
              File(Item(1, "SAY HIITSME", "engine say its mequit; echo {ab}", "1")));
    // A label of only DEL and a C1 control is empty after stripping, so it also gets no glyph.
    const TMenuCommand onlyControls(7, 0, u"\u007F\u0090", u"", 0, u"x");
    EXPECT_EQ(WriteGameMenuFile(MenuWith({onlyControls})), File(Item(1, "", "x", "0"))) << "no glyph before nothing";
}

TEST(GameMenuWriter, RussianCommandsWriteTheirRussianLabelInUtf8)
{
    // Copy of the sample with IsRussian set, so the writer takes the Russian label instead of the
    // English one.
    TMenuCommand russian = Volume;
    russian.IsRussian = 1;
    const std::string text = WriteGameMenuFile(MenuWith({russian}, false));
    EXPECT_EQ(text, File(Item(1, "\xD0\x93\xD0\xA0\xD0\x9E\xD0\x9C\xD0\x9A\xD0\x9E\xD0\xA1\xD0\xA2\xD0\xAC 0.5",
                              "engine volume 0.5", "1")));
    // The output must start with the header quote, not with a UTF-8 byte-order mark.
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
}

TEST(GameMenuWriter, DefaultMenuItemsAreNumberedWithoutGaps)
{
    const TMenuSettings settings = MenuWith(DefaultMenuCommands());
    const std::string text = WriteGameMenuFile(settings);
    std::string expected;
    int number = 0;
    for (const TMenuCommand& c : settings.Commands) {
        // Builds each expected label the way the writer should: the glyph for the command's Id,
        // two spaces and the English label, or nothing for an empty label. The comparison passes
        // only if no default label or command contains a character the writer strips.
        const std::string label =
            c.LabelEn.empty() ? "" : Utf16ToUtf8(std::u16string{MainMenuSymbolChar(c.Id), u' ', u' '} + c.LabelEn);
        expected += Item(++number, label, Utf16ToUtf8(c.Command), std::to_string(c.OnlyInGame));
    }
    // The default list holds 18 commands, numbered 1 to 18 with no gaps.
    EXPECT_EQ(number, 18);
    EXPECT_EQ(text, File(expected));
    // Line ends are LF only.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(TextUtf8, EncodesEveryPlaneAndReplacesLoneSurrogates)
{
    // Covers the one-, two- and three-byte UTF-8 forms.
    EXPECT_EQ(Utf16ToUtf8(u"A\u00B1\u0416\u2116"), "A\xC2\xB1\xD0\x96\xE2\x84\x96");
    // A surrogate pair outside the BMP becomes a single four-byte sequence.
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    const char16_t lone[] = {u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)};
    // A high surrogate followed by a non-surrogate, and a low surrogate with no high one before
    // it, each become U+FFFD. The literal is split so that b is not read as another hex digit.
    EXPECT_EQ(Utf16ToUtf8(std::u16string_view(lone, 4)), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(u""), "");
}
