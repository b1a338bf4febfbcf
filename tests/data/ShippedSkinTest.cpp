// The skin the build ships as "KVX_GuiSkin.bin": a UTF-8 Qt style sheet in
// the highlight colour that styles every kind of control the program shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The shipped copy must equal the source style sheet byte for byte.
const std::string SkinPath = std::string(KVX_DATA_DIR) + "KVX_GuiSkin.bin";
const std::string SkinSourcePath = std::string(KVX_SOURCE_DIR) + "data/skin/kvx.qss";

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string text)
{
    // Lower-cases ASCII letters so the colour is found whether it is written #FFA800 or #ffa800;
    // casting to unsigned char keeps bytes above 127 from reaching tolower as negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int follow = 0;
        char32_t code = 0, least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // least is the smallest code point that this sequence length may carry; a two-byte
            // form below 0x80 is overlong.
            follow = 1, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            follow = 2, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            follow = 3, code = lead & 0x07, least = 0x10000;
        } else {
            // Stray continuation bytes (10xxxxxx) and lead bytes of F8 and above are rejected.
            return false;
        }
        // The last continuation byte sits at i + follow, so it must lie inside the text; a text
        // that ends in the middle of a sequence fails here.
        if (i + std::size_t(follow) >= text.size())
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        // Example: C0 AF decodes to 0x2F, below the 0x80 two-byte minimum, and ED A0 80 decodes to
        // 0xD800, a surrogate.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

// The text with its /* comments */ removed; false when one is not closed.
bool StripComments(const std::string& text, std::string& rules)
{
    rules.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const auto open = text.find("/*", at);
        rules.append(text, at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos)
            return true;
        const auto close = text.find("*/", open + 2);
        if (close == std::string::npos)
            return false;
        at = close + 2;
    }
    return true;
}

TEST(ShippedSkin, IsTheSkinSourceAsNonEmptyUtf8)
{
    const std::string skin = ReadAll(SkinPath);
    ASSERT_FALSE(skin.empty()) << SkinPath;
    EXPECT_TRUE(IsUtf8(skin));
    EXPECT_EQ(skin, ReadAll(SkinSourcePath)) << "the build ships an old copy of data/skin/kvx.qss";
}

TEST(ShippedSkin, RulesAreBalancedAndUseTheHighlightColour)
{
    std::string rules;
    ASSERT_TRUE(StripComments(ReadAll(SkinPath), rules)) << "a comment is not closed";
    // Depth counts open braces and may only be 0 or 1; braces are counted character by character,
    // including any inside a string.
    int depth = 0;
    for (char c : rules) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        ASSERT_GE(depth, 0) << "a '}' closes nothing";
        ASSERT_LE(depth, 1) << "rules do not nest in a style sheet";
    }
    EXPECT_EQ(depth, 0) << "a rule is not closed";
    EXPECT_NE(Lower(rules).find("#ffa800"), std::string::npos) << "no rule uses RGB (255, 168, 0)";
}

TEST(ShippedSkin, StylesEveryKindOfControlTheProgramShows)
{
    std::string rules;
    ASSERT_TRUE(StripComments(ReadAll(SkinPath), rules));
    // A plain substring search, so a selector that appears only inside a longer one, as
    // QToolButton does within QToolButton:checked, also counts.
    for (const char* selector : {"QMainWindow", "QToolBar", "QToolButton", "QToolButton:checked", "QPushButton",
                                 "QComboBox", "QSpinBox", "QSlider", "QCheckBox", "QLabel", "QPlainTextEdit",
                                 "QProgressBar", "QTabWidget", "QTabBar", "QTableView", "QHeaderView", "QScrollBar",
                                 "QToolTip", "QMessageBox"})
        EXPECT_NE(rules.find(selector), std::string::npos) << selector;
}

TEST(Utf8Check, AcceptsValidAndRejectsBrokenSequences)
{
    EXPECT_TRUE(IsUtf8("plain"));
    EXPECT_TRUE(IsUtf8("\xD0\x9A\xD0\x92\xD0\xA5 \xE2\x80\x94 \xF0\x9F\x8E\xAE"));
    EXPECT_FALSE(IsUtf8("\xC0\xAF"));         // overlong '/'
    EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));     // surrogate
    EXPECT_FALSE(IsUtf8("abc\xE2\x80"));      // cut short
    EXPECT_FALSE(IsUtf8("\xFF"));
}

} // namespace
