/*
 * Checks the conversion of UTF-16 text into UTF-8 for the game's files. GameFileUserText drops
 * quotes, backslashes, line breaks, tabs, DEL and C1 controls, and passes letters of any script
 * through as multi-byte UTF-8. GameFileFontName cleans text the same way and then cuts the result
 * to at most 63 bytes, always at the end of a whole character.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/TextUtf8.h"

using namespace NS_KVX;

TEST(GameFileUserText, KeepsLettersAndDropsWhatWouldBreakAQuotedValue)
{
    EXPECT_EQ(GameFileUserText(u"Arial Black"), "Arial Black");
    EXPECT_EQ(GameFileUserText(u"\u0428\u0440\u0438\u0444\u0442"), "\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82");
    EXPECT_EQ(GameFileUserText(u"My \"Font\"\\2\r\n\t\u0085\u007F!"), "My Font2!");
    EXPECT_EQ(GameFileUserText(u"\"\""), "");
    // The C1 range runs from U+0080 to U+009F. U+00A0, just above it, is kept and encoded as the
    // two bytes C2 A0.
    EXPECT_EQ(GameFileUserText(u"A\u0080B\u009FC\u00A0D"), std::string("ABC\xC2\xA0") + "D") << "C1 goes, NBSP stays";
}

namespace {

std::string Repeated(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

// No family name is longer than 63 bytes; the game's reader cuts a value at
// 4,095, and a cut inside a character would leave invalid UTF-8.
TEST(GameFileFontName, IsCleanedAndCutWhereACharacterEnds)
{
    const std::string sha = "\xD1\x88";      // U+0448, 2 bytes
    const std::string euro = "\xE2\x82\xAC"; // U+20AC, 3 bytes
    const std::u16string latin63(63, u'a');
    struct Case {
        std::u16string name;
        std::string expected;
    };
    // Worked: 32 × U+0448 is 64 bytes, so the cut keeps 31 characters, or 62 bytes. With a leading
    // 'a' the same 31 fill exactly 63. 21 euro signs are 63 bytes and fit. The quoted case cleans
    // down to the 7 bytes of "BigFont", and 56 'a' then fill the rest.
    const Case cases[] = {
        {u"Arial", "Arial"},
        {latin63, std::string(63, 'a')},
        {latin63 + u"b", std::string(63, 'a')},
        {std::u16string(5000, u'x'), std::string(63, 'x')},
        {std::u16string(32, u'\u0448'), Repeated(sha, 31)},
        {u"a" + std::u16string(32, u'\u0448'), "a" + Repeated(sha, 31)},
        {std::u16string(21, u'\u20AC'), Repeated(euro, 21)},
        {std::u16string(20, u'\u20AC') + u"\U0001F600", Repeated(euro, 20)}, // the 4-byte emoji would pass 63
        {u"\"Big\\Font\"\u007F" + latin63, "BigFont" + std::string(56, 'a')},
        {u"###REPLACE_ME__DEATH_LOG_SECTION###", "###REPLACE_ME__DEATH_LOG_SECTION###"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameFileFontName(c.name), c.expected) << c.name.size();
}
