// The install page as a keyboard player meets it: it opens on its install
// button once it shows a folder, so Return installs, and on the path field
// without one; and what it tells the player is drawn readable, not greyed
// as a tip.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <cmath>

#include "installpage/InstallPageTestSupport.h"
#include "installpage/InstallPageTexts.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class PageKeyboard : public InstallPageTest {
protected:
    void OpenActive()
    {
        Page = std::make_unique<TF_InstallToGame>(nullptr, Data);
        Page->Run->Testing.InstallHooks = Hooks;
        Page->show();
        Page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
        WaitForTheFolderShown(*Page);
    }
};

QString FocusedName()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("nothing");
}

TEST_F(PageKeyboard, OpensOnTheInstallButtonOnceAFolderIsShownAndReturnInstalls)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath.clear();
    OpenActive();
    EXPECT_TRUE(Page->TE_Path->text().isEmpty());
    // The path field only shows the folder: Return there does nothing.
    EXPECT_EQ(FocusedName(), QStringLiteral("Btn_ChoosePath")) << "without a folder: on the folder button";
    Page.reset();

    Settings().Installation.UnpackPath = MakeFakeGame(Steam, Games::Hl2Deathmatch).u16string();
    OpenActive();
    ASSERT_EQ(FocusedName(), QStringLiteral("Btn_InstallToGame"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(InstallEnds());
    EXPECT_EQ(LastMessage(), QStringLiteral("All files successfully unpacked."));
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& color)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a label's text as drawn: its strongest pixel against the
// label's most common one, the background.
double DrawnContrast(QLabel* label)
{
    const QImage image = label->grab().toImage();
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, Contrast(QColor(it.key()), QColor(background)));
    return strongest;
}

// The check that could not finish and the moved game are messages, drawn at
// 4.5:1 or better; the tips stay grey.
TEST_F(PageKeyboard, MessagesAreDrawnReadableAndOnlyTipsGrey)
{
    constexpr double Readable = 4.5;
    Settings().Installation.Game = Games::Hl2Deathmatch;
    OpenActive();
    EXPECT_LT(DrawnContrast(Page->Lbl_MainTip1), Readable) << "a tip, greyed";
    EXPECT_LT(DrawnContrast(Page->Lbl_Tip1), Readable) << "a tip, greyed";

    emit Page->Run->GameCheckUnfinished(TReadBound::Time);
    ASSERT_EQ(Page->Lbl_MainTip1->text(), GameCheckEndedText(TReadBound::Time));
    EXPECT_GE(DrawnContrast(Page->Lbl_MainTip1), Readable) << "the check that could not finish";

    const QString moved = QString::fromStdString((Steam / "common/Half-Life 2 Deathmatch/hl2mp/custom").string());
    emit Page->Run->FolderFound(moved, true);
    ASSERT_EQ(Page->Lbl_MainTip1->text(), GameFolderMovedText(moved));
    EXPECT_GE(DrawnContrast(Page->Lbl_MainTip1), Readable) << "the moved game";
}

} // namespace
