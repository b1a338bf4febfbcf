/*
 * Tests hex conversion in both directions, including refused input that must leave the output
 * buffer untouched. It also checks fixed-point formatting under a changed user locale and
 * lowercasing that only touches ASCII.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <locale>
#include <string>

#include "model/TextConversions.h"

using namespace NS_KVX;

TEST(Hex, BytesToText)
{
    const std::uint8_t four[] = {255, 128, 0, 64};
    const std::uint8_t three[] = {16, 32, 48};
    EXPECT_EQ(BytesToHexWString(four, 4), u"FF800040");
    EXPECT_EQ(BytesToHexWString(three, 3), u"102030");
    EXPECT_EQ(BytesToHexString(four, 4), "FF800040");
    EXPECT_EQ(BytesToHexString(three, 3), "102030");
    // A null source or a zero length gives an empty string.
    EXPECT_EQ(BytesToHexWString(nullptr, 4), u"");
    EXPECT_EQ(BytesToHexString(four, 0), "");
}

TEST(Hex, TextToBytesInEitherCase)
{
    // Parsing accepts either letter case, and formatting back always gives upper case.
    for (const std::u16string text : {u"ff800040", u"FF800040", u"Ff800040"}) {
        std::array<std::uint8_t, 4> out{};
        ASSERT_TRUE(HexWStringToBytes(text.data(), 8, out.data(), 4, true));
        EXPECT_EQ(out, (std::array<std::uint8_t, 4>{255, 128, 0, 64}));
        EXPECT_EQ(BytesToHexWString(out.data(), 4), u"FF800040");
    }
}

TEST(Hex, RefusedTextsWriteNothing)
{
    struct Case {
        const char16_t* text;
        std::uint32_t length;
        bool check;
    };
    // Input longer than eight digits is refused for a four-byte buffer whether or not checking is
    // on; the other cases are refused with checking on.
    const Case cases[] = {
        {u"FF80004", 7, true},        // odd
        {u"", 0, true},               // empty
        {u"0G000000", 8, true},       // not a digit
        {u"FF800040AA", 10, true},    // longer than the colour
        {u"FF800040AA", 10, false},
    };
    for (const Case& c : cases) {
        // The buffer is filled in advance, so any partial write before a refusal would show.
        std::array<std::uint8_t, 4> out = {1, 2, 3, 4};
        EXPECT_FALSE(HexWStringToBytes(c.text, c.length, out.data(), 4, c.check)) << c.length;
        EXPECT_EQ(out, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    }
    // A null output buffer is refused.
    EXPECT_FALSE(HexWStringToBytes(u"00", 2, nullptr, 4, true));
}

TEST(Hex, UncheckedStrayCharacterDecodesAsZero)
{
    std::array<std::uint8_t, 4> out = {9, 9, 9, 9};
    // With checking off, the 'G' counts as zero, so "0G" becomes the byte 0 and the call succeeds.
    ASSERT_TRUE(HexWStringToBytes(u"0G000000", 8, out.data(), 4, false));
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

TEST(Hex, SixDigitsLeaveTheAlphaAlone)
{
    std::array<std::uint8_t, 4> out = {0, 0, 0, 77};
    // Six digits fill only the first three bytes, so the alpha byte keeps its 77.
    ASSERT_TRUE(HexWStringToBytes(u"A0B0C0", 6, out.data(), 4, true));
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0xA0, 0xB0, 0xC0, 77}));
}

TEST(FormatFixed, Values)
{
    EXPECT_EQ(FormatFixed(0.25, 3), "0.250");
    EXPECT_EQ(FormatFixed(1.2, 3), "1.200");
    EXPECT_EQ(FormatFixed(-1.5, 3), "-1.500");
    // No thousands grouping is added even for large values.
    EXPECT_EQ(FormatFixed(1234567.0, 1), "1234567.0");
}

namespace {
// A German user's number punctuation: decimal comma, grouped thousands.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST(FormatFixed, IgnoresTheUserLocale)
{
    // Replaces the global C++ locale with German punctuation, and switches the C numeric locale
    // too where the system provides it. Both are restored at the end so later tests are
    // unaffected.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    // Copied at once, because the text returned by setlocale may be overwritten by the next call.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // when the machine has it
    EXPECT_EQ(FormatFixed(0.25, 3), "0.250");
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
}

TEST(ToLowerString, AsciiOnly)
{
    EXPECT_EQ(ToLowerString("AbC_1.TTF"), "abc_1.ttf");
    EXPECT_EQ(ToLowerString("KVX_GorDIN"), "kvx_gordin");
    // Bytes above 127 pass through unchanged; only A to Z are lowered.
    EXPECT_EQ(ToLowerString("\xD0\x81"), "\xD0\x81");
}
