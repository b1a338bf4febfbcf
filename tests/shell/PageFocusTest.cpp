// Every page opens ready for the keyboard: a control of the page has the
// focus (a page's grid on its current row), however the page was opened,
// and keys typed while a page switch waits reach the new page.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <cstdlib>
#include <QTemporaryDir>
#include <QToolButton>

#include "ShellTestSupport.h"
#include "installpage/U_InstallToGame.h"
#include "common/WaitFor.h"

namespace {

using namespace NS_KVX;

QString NameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// What is wrong with the focus on the page shown, or an empty text.
QString FocusFault(const TF_Main& window)
{
    QWidget* page = window.Page();
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !page->isAncestorOf(focused) || !focused->isVisible())
        return QStringLiteral("%1: focus on %2").arg(window.PageButtonShown()->text().trimmed(), NameOf(focused));
    // A scroll panel takes the focus only for its scroll keys: a page opens
    // on a control inside it.
    if (qobject_cast<const QScrollArea*>(focused))
        return QStringLiteral("%1: focus on its scroll panel %2").arg(window.PageButtonShown()->text().trimmed(),
                                                                      NameOf(focused));
    bool gridShown = false;
    for (const QAbstractItemView* grid : page->findChildren<QAbstractItemView*>())
        gridShown = gridShown || (grid->isVisible() && grid->focusPolicy() != Qt::NoFocus && grid->window() == &window);
    const auto* grid = qobject_cast<const QAbstractItemView*>(focused);
    if (gridShown && !grid)
        return QStringLiteral("%1: focus on %2, not its grid").arg(window.PageButtonShown()->text().trimmed(),
                                                                    NameOf(focused));
    if (grid && grid->model()->rowCount() > 0 && !grid->currentIndex().isValid())
        return QStringLiteral("%1: its grid has no current row").arg(window.PageButtonShown()->text().trimmed());
    return {};
}

} // namespace

using PageFocus = ShellFixture;

// Each page by its button, the Game page again after a switch, and each
// page by the Alt key that opens it.
TEST_F(PageFocus, EveryPageOpensWithAControlFocused)
{
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList faults;
    if (const QString fault = FocusFault(window); !fault.isEmpty())
        faults << QStringLiteral("at start-up ") + fault;
    for (QAction* button : window.PageButtons()) {
        window.BarBtn_Click(button);
        QTest::qWait(0);
        if (const QString fault = FocusFault(window); !fault.isEmpty())
            faults << fault;
    }
    window.BarBtn_Click(window.BarBtn_Game);
    if (const QString fault = FocusFault(window); !fault.isEmpty())
        faults << QStringLiteral("back on ") + fault;
    const std::pair<Qt::Key, QAction*> keys[] = {{Qt::Key_M, window.BarBtn_MainCommandsAndFonts},
                                                 {Qt::Key_C, window.BarBtn_Crosshair},
                                                 {Qt::Key_H, window.BarBtn_HudSelection},
                                                 {Qt::Key_A, window.BarBtn_About}};
    for (const auto& [key, button] : keys) {
        QTest::keyClick(&window, key, Qt::AltModifier);
        // Named again: clang 14 captures no structured binding.
        QAction* const opened = button;
        ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == opened; }, "Alt opened its page"));
        if (const QString fault = FocusFault(window); !fault.isEmpty())
            faults << QStringLiteral("by Alt: ") + fault;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Alt+I opens the install page on its button once the page shows the
// folder, so Return installs; without a folder it opens on the folder button.
TEST_F(PageFocus, TheInstallPageOpensOnItsButtonWhenAFolderIsShown)
{
    QTemporaryDir custom;
    ASSERT_TRUE(custom.isValid());
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "no folder");
        Data.Settings.Installation.UnpackPath = folder ? custom.path().toStdU16String() : std::u16string();
        window.BarBtn_Click(window.BarBtn_Game);
        QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
        ASSERT_TRUE(KvxTest::WaitFor([&] { return qobject_cast<TF_InstallToGame*>(window.Page()) != nullptr; },
                                     "Alt+I opened the install page"));
        auto* page = static_cast<TF_InstallToGame*>(window.Page());
        ASSERT_TRUE(KvxTest::WaitFor([&] { return !page->Run->IsOpening(); }, "the install page showed its folder"));
        QWidget* expected = folder && !page->TE_Path->text().isEmpty() ? static_cast<QWidget*>(page->Btn_InstallToGame)
                                                                       : static_cast<QWidget*>(page->Btn_ChoosePath);
        EXPECT_EQ(QApplication::focusWidget(), expected) << NameOf(QApplication::focusWidget()).toStdString();
    }
}

// Keys typed while the window waits for the switch to the HUD builder are
// not lost: a Tab typed meanwhile moves on from the control it opens on.
TEST_F(PageFocus, KeysTypedWhileAPageSwitchWaitsReachTheNewPage)
{
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto switchTyping = [&window](const QList<Qt::Key>& keys) -> QString {
        window.BarBtn_Click(window.BarBtn_Game);
        window.RequestPageSwitch(PageSwitchRequests::HudBuilder);
        for (const Qt::Key key : keys)
            QTest::keyClick(&window, key);
        if (!KvxTest::WaitFor([&window] { return window.isEnabled(); }, "the window was enabled again"))
            return QStringLiteral("the window stayed disabled");
        return NameOf(QApplication::focusWidget());
    };
    const QString opensOn = switchTyping({});
    EXPECT_NE(opensOn, NameOf(nullptr));
    const QString afterTab = switchTyping({Qt::Key_Tab});
    EXPECT_NE(afterTab, opensOn) << "the Tab typed during the switch was lost";
    EXPECT_NE(afterTab, NameOf(nullptr));
    EXPECT_EQ(window.PageButtonShown(), window.BarBtn_HudBuilder);
}

namespace {

// The pixels of an image in the interface's highlight colour.
int HighlightPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - 255) + std::abs(c.green() - 168) + std::abs(c.blue()) < 60;
        }
    return count;
}

} // namespace

// A tab bar with the keyboard focus says so plainly: its current tab is
// framed in the highlight colour all round, not with a faint dotted line.
TEST_F(PageFocus, ATabBarShowsItsFocusPlainly)
{
    TF_Main& window = StartBuilt();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.BarBtn_Click(window.BarBtn_HudBuilder);
    QTabBar* bar = nullptr;
    for (QTabBar* each : window.Page()->findChildren<QTabBar*>())
        if (each->isVisible() && (each->focusPolicy() & Qt::TabFocus))
            bar = each;
    ASSERT_NE(bar, nullptr);
    window.Page()->setFocus(Qt::OtherFocusReason);
    QTest::qWait(20);
    const QRect tab = bar->tabRect(bar->currentIndex());
    const QImage before = bar->grab(tab).toImage();
    bar->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    ASSERT_TRUE(bar->hasFocus());
    const QImage after = bar->grab(tab).toImage();
    // A frame round the tab: at least its width and both its sides more.
    EXPECT_GE(HighlightPixels(after) - HighlightPixels(before), tab.width() + tab.height());
}
