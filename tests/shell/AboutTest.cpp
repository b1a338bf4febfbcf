/*
 * Tests for the About page texts and the tip window. BuildAboutTextFrom turns a compiler-style
 * date string into the build-date label, and BuildAboutText does the same for the real build.
 * ChangelogText is checked line by line for its header and indent format. TF_About and TF_Tip are
 * built without a parent and their widgets are inspected directly.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "shell/AboutTexts.h"
#include "shell/U_About.h"
#include "ui/U_Tip.h"

TEST(About, BuildDateFromTheCompilerDate)
{
    struct Case {
        const char* date;
        const char16_t* label;
    };
    // The expected labels show how malformed input is handled. A lowercase or unknown month leaves
    // the month empty ("may 30 2025" gives "2025..30"). A missing year leaves the year empty, and
    // an empty string gives "..". A one-digit day is zero-padded, and a three-digit day passes
    // through as it is.
    const Case cases[] = {
        {"May 30 2025", u"Build date: 2025.05.30"}, {"Jun  5 2025", u"Build date: 2025.06.05"},
        {"Dec 31 1999", u"Build date: 1999.12.31"}, {"Sept 9 2025", u"Build date: 2025.09.09"},
        {"FebJan 1 2025", u"Build date: 2025.01.01"}, {"may 30 2025", u"Build date: 2025..30"},
        {"Ma 3 2025", u"Build date: 2025..03"},     {"May 30", u"Build date: .05.30"},
        {"", u"Build date: .."},                    {"May 123 2025", u"Build date: 2025.05.123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildAboutTextFrom(c.date), c.label) << c.date;
    // Only the prefix is checked here, since the actual date changes with every build.
    EXPECT_EQ(BuildAboutText().rfind(u"Build date: ", 0), 0u);
}

TEST(About, ChangelogHeadersAreFiftyOneCharacters)
{
    const std::u16string text = ChangelogText();
    std::size_t headers = 0, start = 0;
    // The text is walked line by line. A last line without a trailing newline ends at text.size(),
    // and end + 1 then stops the loop.
    while (start < text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string line = text.substr(start, end - start);
        // Every line starting with five '=' must be exactly 51 characters long. Only those that
        // contain a 'v' count toward the 20 version headers.
        if (line.rfind(u"=====", 0) == 0) {
            EXPECT_EQ(line.size(), 51u) << std::string(line.begin(), line.end());
            headers += line.find(u"v") != std::u16string::npos;
        }
        start = end + 1;
    }
    EXPECT_EQ(headers, 20u);
    // Entries stand apart by two empty lines; sub-items are indented by two spaces.
    EXPECT_NE(text.find(std::u16string(51, u'=') + u"\n\n\n===== HL2 Kelm's VEZe v2.2 "), std::u16string::npos);
    EXPECT_NE(text.find(u"\n  * one row\n"), std::u16string::npos);
    // No line may start with three spaces, so sub-items use exactly two.
    EXPECT_EQ(text.find(u"\n   "), std::u16string::npos);
    EXPECT_EQ(text.rfind(u"===== HL2 Kelm's VEZe v2.3 =", 0), 0u);
}

TEST(About, PageShowsReadOnlyTextsOnTheChangelogTab)
{
    TF_About page(nullptr);
    // The page opens on tab 0, the changelog.
    EXPECT_EQ(page.PC_Main->currentIndex(), 0);
    EXPECT_EQ(page.PC_Main->tabText(0), QStringLiteral("  Changelog  "));
    EXPECT_EQ(page.PC_Main->tabText(1), QStringLiteral("  Known issues  "));
    EXPECT_EQ(page.PC_Main->tabText(2), QStringLiteral("  Thanks  "));
    for (QPlainTextEdit* memo : {page.Memo_Changelog, page.Memo_KnownIssues, page.Memo_Thanks}) {
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_FALSE(memo->toPlainText().isEmpty());
    }
    EXPECT_EQ(page.Lbl_About_Line1->text(), QStringLiteral("Kelm's HUD Creator"));
    // The title label is expected to be disabled, not merely styled.
    EXPECT_FALSE(page.Lbl_About_Line1->isEnabled());
    EXPECT_TRUE(page.Lbl_BuildDate->text().startsWith(QStringLiteral("Build date: ")));
}

TEST(Tip, TakesTheCallersCaptionTextAndSize)
{
    TF_Tip tip(nullptr, u"About ammo icons and it's color", u"line one\nline two", 740, 320);
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("About ammo icons and it's color"));
    EXPECT_EQ(tip.Lbl_About->text(), QStringLiteral("line one\nline two"));
    EXPECT_TRUE(tip.Lbl_About->wordWrap());
    EXPECT_EQ(tip.size(), QSize(740, 320));
    EXPECT_EQ(tip.Btn_Close->text(), QStringLiteral("Close"));
    // The tip is shown first, so that the Close click has a visible window to hide.
    tip.show();
    tip.Btn_Close->click();
    EXPECT_FALSE(tip.isVisible());
}
