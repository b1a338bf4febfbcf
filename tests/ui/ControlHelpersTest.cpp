/*
 * Checks the input helpers for Qt edits: key filters that set a refused character to zero,
 * restrictions that filter typed and pasted text in spin boxes and line edits, colour spin edits
 * read and written as 0 to 255 components, a linked slider and spin box, highlighting of a label
 * and its edit, fitting a rectangle of a given ratio into its parent, and icons drawn from SVG
 * text. Paste writes the system clipboard, so these tests overwrite whatever it held. Each widget
 * that receives key clicks is shown and focused first.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "model/Language.h"
#include "ui/ControlHelpers.h"

namespace {

// The control codes the keyboard gives for Ctrl+C, Backspace, Enter, Ctrl+V and Ctrl+X.
constexpr char16_t CtrlC = 3, Backspace = 8, Enter = 13, CtrlV = 22, CtrlX = 24;

bool Passes(char16_t key, bool allowMinus)
{
    // The filter works on the local copy of the key; a key that comes back as zero counts as
    // refused.
    FilterNumericKey(key, allowMinus);
    return key != 0;
}

bool PassesList(char16_t key)
{
    FilterKeyAgainstList(key, NS_KVX::CustomLabelCharacters);
    return key != 0;
}

void Paste(QWidget* edit, const QString& text)
{
    // The text goes through the system clipboard and then the platform's paste shortcut, the same
    // path a user's paste takes.
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(edit, QKeySequence::Paste);
}

bool HasColor(const QImage& image, const QColor& color)
{
    // Scans every pixel for an exact colour match and stops at the first hit, so one pixel is
    // enough.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

} // namespace

TEST(KeyFilters, NumericEditsTakeDecimalDigitsTheMinusWhereSignedAndEditingKeys)
{
    struct TCase {
        char16_t Key;
        bool Unsigned;
        bool Signed;
    };
    // Only the ASCII digits count as digits, so the Arabic-Indic three is refused. The minus
    // passes only for signed edits. Copy, cut, paste and Backspace pass either way, but Enter does
    // not.
    const TCase cases[] = {
        {u'0', true, true},  {u'9', true, true},    {u'-', false, true},   {u'a', false, false},
        {u'F', false, false}, {u'.', false, false}, {u' ', false, false},  {u'+', false, false},
        {Enter, false, false}, {CtrlC, true, true}, {CtrlX, true, true},   {CtrlV, true, true},
        {Backspace, true, true}, {u'\u0663', false, false} /* Arabic-Indic three */,
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Passes(c.Key, false), c.Unsigned) << int(c.Key);
        EXPECT_EQ(Passes(c.Key, true), c.Signed) << int(c.Key);
    }
}

TEST(KeyFilters, CommandTextTakesItsListAndEditingKeys)
{
    // The list takes spaces, the numero sign, Cyrillic and Latin letters and the backslash, but
    // not quotes, Enter, tab or é.
    for (char16_t key : {u' ', u'\u2116', u'Ж', u'ё', u'a', u'\\', CtrlC, CtrlX, CtrlV, Backspace})
        EXPECT_TRUE(PassesList(key)) << int(key);
    for (char16_t key : {u'\'', u'"', Enter, u'\t', u'é'})
        EXPECT_FALSE(PassesList(key)) << int(key);
}

class NumericEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The range goes below zero, so an accepted minus would show in the value and a dropped
        // one can be told apart.
        spin.setRange(-5000, 5000);
        spin.show();
        spin.setFocus();
    }
    void Retype(QSpinBox& box, const QString& keys)
    {
        // Clears first, so each text is typed into an empty box.
        box.clear();
        QTest::keyClicks(&box, keys);
    }
    QSpinBox spin;
};

TEST_F(NumericEdit, TypedCharactersOtherThanDigitsAreDropped)
{
    RestrictToNumericInput(&spin, false);
    Retype(spin, "1a2.5 ");
    EXPECT_EQ(spin.cleanText(), "125");
    EXPECT_EQ(spin.value(), 125);
    Retype(spin, "-7");
    // The unsigned filter drops the minus but keeps the digit, giving 7 rather than -7 or nothing.
    EXPECT_EQ(spin.value(), 7);
}

TEST_F(NumericEdit, PastedTextKeepsOnlyItsDigits)
{
    RestrictToNumericInput(&spin, false);
    Retype(spin, "");
    // The leading space, the x and the trailing tab are taken out of the pasted text, leaving 34.
    Paste(&spin, " 3x4\t");
    EXPECT_EQ(spin.cleanText(), "34");
    EXPECT_EQ(spin.value(), 34);
}

TEST_F(NumericEdit, SignedEditsTakeTheMinusSign)
{
    RestrictToNumericInput(&spin, true);
    Retype(spin, "");
    // In signed mode the comma is dropped, leaving -12.
    Paste(&spin, "-1,2");
    EXPECT_EQ(spin.value(), -12);
    // A second restriction replaces the first one.
    RestrictToNumericInput(&spin, false);
    // Had the first restriction stayed, the minus would pass and the value would be -9.
    Retype(spin, "-9");
    EXPECT_EQ(spin.value(), 9);
}

TEST_F(NumericEdit, ASuffixStaysWhileTheNumberIsFiltered)
{
    spin.setSuffix(" px");
    RestrictToNumericInput(&spin, false);
    // Everything is selected before the paste, so it replaces the whole text; the suffix still
    // comes back around the filtered 40.
    spin.selectAll();
    Paste(&spin, "4a0");
    EXPECT_EQ(spin.value(), 40);
    EXPECT_EQ(spin.text(), "40 px");
}

TEST(CommandEdit, TypedAndPastedTextKeepOnlyListedCharacters)
{
    QLineEdit edit;
    RestrictToCharacters(&edit, NS_KVX::CustomLabelCharacters);
    edit.show();
    edit.setFocus();
    // Typed quotes and the apostrophe are dropped, and the spaces stay.
    QTest::keyClicks(&edit, "say \"hi\" it's");
    EXPECT_EQ(edit.text(), "say hi its");

    edit.clear();
    // A pasted text loses its quotes and its newline, while the Cyrillic letters and the numero
    // sign stay.
    Paste(&edit, QString::fromUtf16(u"Привет 'мир'\n№1"));
    EXPECT_EQ(edit.text(), QString::fromUtf16(u"Привет мир№1"));
}

TEST(ColorSpinEdits, ReadByteFromEditClampsToAColourComponent)
{
    QSpinBox edit;
    edit.setRange(-10, 2000);
    // Values from 0 to 255 read back as they are; anything above 255 reads as 255, and so does -1.
    const std::pair<int, int> cases[] = {{7, 7}, {0, 0}, {255, 255}, {256, 255}, {999, 255}, {1000, 255}, {-1, 255}};
    for (const auto& [value, expected] : cases) {
        edit.setValue(value);
        EXPECT_EQ(ReadByteFromEdit(&edit), expected) << value;
    }
}

TEST(ColorSpinEdits, SetupAndWriteTheFourComponentsWithoutChangeEvents)
{
    QSpinBox r, g, b, a;
    SetupSpinEdits(&r, &g, &b, &a);
    EXPECT_EQ(a.maximum(), 255);
    EXPECT_EQ(r.minimum(), 0);
    g.setEnabled(false);
    QSignalSpy changes(&r, &QSpinBox::valueChanged);
    // No valueChanged signal fires, and each box keeps the enabled state it had: g stays disabled
    // and r stays enabled.
    SetColorSpinEdits({12, 34, 56, 255}, &r, &g, &b, &a);
    EXPECT_EQ(r.value(), 12);
    EXPECT_EQ(g.value(), 34);
    EXPECT_EQ(b.value(), 56);
    EXPECT_EQ(a.value(), 255);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(g.isEnabled());
    EXPECT_TRUE(r.isEnabled());

    EnableControlGroup(false, &r, &g, &b, &a);
    EXPECT_FALSE(r.isEnabled() || g.isEnabled() || b.isEnabled() || a.isEnabled());
}

TEST(ValidateSpinEditText, OnlyABadTextFallsBackToTheMinimum)
{
    QSpinBox edit;
    edit.setRange(-2000, 2000);
    edit.show();
    edit.setFocus();
    // The box is set to 5 before each case, so a value that is kept is not mistaken for the
    // minimum. An empty text or a lone minus leaves 5, -12 and -999 are kept, and -1500 ends at
    // the minimum, -2000.
    const std::pair<QString, int> cases[] = {{"", 5}, {"-", 5}, {"-12", -12}, {"-999", -999}, {"-1500", -2000}};
    for (const auto& [text, expected] : cases) {
        edit.setValue(5);
        edit.clear();
        QTest::keyClicks(&edit, text);
        ValidateSpinEditText(&edit);
        EXPECT_EQ(edit.value(), expected) << text.toStdString();
    }
}

TEST(TrackBarAndSpinEdit, LinkingPutsBothAtTheMinimumWithoutChangeEvents)
{
    QSlider slider;
    QSpinBox spin;
    slider.setValue(50);
    spin.setValue(50);
    QSignalSpy sliderChanges(&slider, &QSlider::valueChanged);
    QSignalSpy spinChanges(&spin, &QSpinBox::valueChanged);

    // Linking sets both ranges, puts both controls at the minimum and applies the enabled flag,
    // here false.
    LinkTrackBarAndSpinEdit(&slider, &spin, -1000, 1000, false);
    EXPECT_EQ(slider.minimum(), -1000);
    EXPECT_EQ(spin.maximum(), 1000);
    EXPECT_EQ(slider.value(), -1000);
    EXPECT_EQ(spin.value(), -1000);
    EXPECT_FALSE(slider.isEnabled());
    EXPECT_FALSE(spin.isEnabled());

    SetTrackBarAndSpinEditValue(&slider, &spin, 640, true);
    EXPECT_EQ(slider.value(), 640);
    EXPECT_EQ(spin.value(), 640);
    EXPECT_TRUE(slider.isEnabled());
    EXPECT_TRUE(spin.isEnabled());
    // Neither the linking nor the setter sends a valueChanged signal.
    EXPECT_EQ(sliderChanges.count(), 0);
    EXPECT_EQ(spinChanges.count(), 0);
}

class HighlightedSwatch : public ::testing::TestWithParam<const char*> {};

// A swatch's own sheet may be bare declarations or rules; either keeps its colour.
INSTANTIATE_TEST_SUITE_P(SwatchSheets, HighlightedSwatch,
                         ::testing::Values("background-color: #0000ff;", "QLabel { background-color: #0000ff; }"));

// Highlighting twice leaves the same label sheet as once. The swatch shows orange beside its own
// blue, and the label is bold; unhighlighting empties the label's sheet and takes away the orange
// and the bold but keeps the blue.
TEST_P(HighlightedSwatch, MarksLabelAndSwatchAndUndoesItCleanly)
{
    QWidget page;
    auto* label = new QLabel("Health:", &page);
    auto* swatch = new QLabel(&page);
    swatch->setStyleSheet(GetParam());
    label->setGeometry(0, 0, 120, 30);
    swatch->setGeometry(0, 40, 40, 30);
    page.show();
    const QColor orange(255, 168, 0), blue(0, 0, 255);

    HighlightLabelAndEdit(label, swatch);
    const QString once = label->styleSheet();
    HighlightLabelAndEdit(label, swatch);
    EXPECT_EQ(label->styleSheet(), once);
    // ensurePolished applies the style sheet, so font() reflects what the sheet sets.
    label->ensurePolished();
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(HasColor(swatch->grab().toImage(), orange));
    EXPECT_TRUE(HasColor(swatch->grab().toImage(), blue));

    UnhighlightLabelAndEdit(label, swatch);
    EXPECT_TRUE(label->styleSheet().isEmpty());
    EXPECT_FALSE(HasColor(swatch->grab().toImage(), orange));
    EXPECT_TRUE(HasColor(swatch->grab().toImage(), blue));
    label->ensurePolished();
    EXPECT_FALSE(label->font().bold());
}

TEST(FitPreviewToControl, TheLargestRectangleOfTheRatioCentredInTheParent)
{
    struct TCase {
        QSize Client;
        QMargins Padding;
        NS_KVX::TAspectRatio Ratio;
        QRect Expected;
    };
    // In the second case the rectangle is 500 high in a 720-high client, so it is centred at y =
    // (720 - 500) / 2 = 110. In the last case there is no room between the 10-pixel paddings of a
    // 20-wide client, so the geometry set before the call stays.
    const TCase cases[] = {
        {{700, 400}, {10, 0, 10, 0}, 1, {12, 10, 675, 379}},
        {{687, 720}, {10, 10, 10, 10}, 0, {10, 110, 667, 500}},
        {{20, 400}, {10, 0, 10, 0}, 1, {5, 5, 30, 30}}, // no room: left as it was
    };
    for (const TCase& c : cases) {
        QWidget parent;
        parent.resize(c.Client);
        parent.setContentsMargins(c.Padding);
        QWidget preview(&parent);
        preview.setGeometry(5, 5, 30, 30);
        FitPreviewToControl(&parent, &preview, c.Ratio);
        EXPECT_EQ(preview.geometry(), c.Expected) << c.Client.width() << "x" << c.Client.height();
    }
}

TEST(ThemeIconFromSvg, DrawsTheFourQuartersAtListSizes)
{
    // A 512-pixel SVG with four coloured squares meeting at 256 and a 48.5-pixel clear border on
    // each side.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512">)"
        R"(<path d="M48.5 152.25V48.5H256V256H48.5Zm0 0" fill="#FF0000"/>)"
        R"(<path d="M256 152.25V48.5h207.5V256H256Zm0 0" fill="#00FF00"/>)"
        R"(<path d="M48.5 359.75V256H256v207.5H48.5Zm0 0" fill="#0000FF"/>)"
        R"(<path d="M256 359.75V256h207.5v207.5H256Zm0 0" fill="#FFFFFF"/></svg>)";
    const QIcon icon = ThemeIconFromSvg(svg);
    ASSERT_FALSE(icon.isNull());
    // At 32 pixels the scale is 1/16, so the border is about 3 pixels and the squares meet at 16.
    // The sampled points at 10 and 22 each fall in one square, and (1,1) falls in the border.
    const QImage image = icon.pixmap(32, 32).toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(22, 10), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(10, 22), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(22, 22), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0); // the margin stays clear

    // Text that is not SVG gives a null icon.
    EXPECT_TRUE(ThemeIconFromSvg("not a picture").isNull());
}
