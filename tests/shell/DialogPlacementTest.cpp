// Where dialogs open, on the screens and scalings laptops have (ctest runs
// these on each, like the other ScreenFit tests): over the middle of the main
// window, moved only as far as they must to lie inside the screen's free
// area with their frame. The offscreen platform draws no title bar; the
// frame the program assumes until a window manager has drawn one (a title
// bar and borders) stands in for it, round the dialogs and the window alike.

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "ShellTestSupport.h"
#include "editors/U_CrosshairSettings.h"
#include "model/AppSettings.h"
#include "platform/Dialogs.h"
#include "platform/WindowFit.h"
#include "ui/U_BigPreview.h"
#include "ui/U_Tip.h"

using namespace NS_KVX;

namespace {

// A dialog's or window's rectangle with its frame round it.
QRect Framed(const QWidget& window)
{
    return window.geometry().marginsAdded(FrameOrAssumed(window.frameGeometry(), window.geometry()));
}

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Where a frame of frameSize lies when centred on over and then moved only
// as far as it must into available: worked out here on its own, one
// direction at a time.
int Expected(int overStart, int overLength, int length, int start, int room)
{
    const int centred = overStart + (overLength - length) / 2;
    return std::max(start, std::min(centred, start + room - length));
}

// Why the dialog does not lie where it should over window, or nothing.
QString PlacementFault(const QWidget& dialog, const QWidget& window)
{
    constexpr int Slack = 3;
    const QRect available = window.screen()->availableGeometry();
    const QRect framed = Framed(dialog);
    const QRect over = Framed(window);
    if (!available.contains(framed))
        return QStringLiteral("%1 with its frame, outside the free area %2").arg(Describe(framed), Describe(available));
    const int x = Expected(over.x(), over.width(), framed.width(), available.x(), available.width());
    const int y = Expected(over.y(), over.height(), framed.height(), available.y(), available.height());
    if (std::abs(framed.x() - x) > Slack || std::abs(framed.y() - y) > Slack)
        return QStringLiteral("%1 with its frame, expected at %2,%3 over the window at %4 in %5")
            .arg(Describe(framed))
            .arg(x)
            .arg(y)
            .arg(Describe(over), Describe(available));
    return {};
}

// Why a button of the dialog is not shown whole, or nothing.
QString ButtonCut(const QWidget& dialog)
{
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const QRect at(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        if (button->isVisible() && !dialog.rect().contains(at))
            return QStringLiteral("%1 is cut").arg(button->objectName());
    }
    return {};
}

class ScreenFitDialogs : public ShellFixture {
protected:
    struct TDialogCase {
        const char* name;
        std::function<std::unique_ptr<QWidget>(QWidget* page)> open;
    };

    // Every kind of dialog the program shows, each belonging to the page.
    std::vector<TDialogCase> DialogCases()
    {
        static TCrosshairPreviewBackgrounds backgrounds;
        static TCrosshairElement element{12, TRgbColor{10, 20, 30}, 48, true, true, false, false, false};
        return {
            {"warning",
             [](QWidget* page) {
                 return Dialogs::MakeMessageBox(page, Dialogs::TDialogKind::Warning, u"Error!",
                                                u"Settings could not be saved.");
             }},
            {"question",
             [](QWidget* page) {
                 return Dialogs::MakeMessageBox(page, Dialogs::TDialogKind::YesNo, u"Confirmation",
                                                u"Do you want to continue unpacking?");
             }},
            {"tip",
             [](QWidget* page) {
                 return std::make_unique<TF_Tip>(page, u"About", u"A piece of advice in a small window.", 740, 280);
             }},
            {"big preview",
             [this](QWidget* page) {
                 return std::unique_ptr<QWidget>(
                     ShowHudBigPreview(page, Data.Settings, GetActiveHud(Data.Settings), nullptr));
             }},
            {"crosshair layer",
             [](QWidget* page) {
                 return std::make_unique<TF_CrosshairSettings>(page, &backgrounds, 1, &element, true, false);
             }},
            {"folder", [this](QWidget* page) { return Dialogs::MakeFolderDialog(page, u"Choose path", Home.path()); }},
        };
    }

    // Shows the dialog and says what is wrong with where it lies, or nothing.
    static QString ShownFault(QWidget& dialog, const QWidget& window)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return QStringLiteral("not shown");
        QTest::qWait(20);
        QString fault = PlacementFault(dialog, window);
        if (fault.isEmpty())
            fault = ButtonCut(dialog);
        return fault;
    }

    QTemporaryDir Home;
};

// With the window where it opens (the middle of the screen) and moved to
// each side and corner, partly off the screen: every dialog opens over the
// window's middle, and where that would leave the screen, just inside it.
TEST_F(ScreenFitDialogs, EveryDialogOpensOverTheWindowsMiddleInsideTheScreen)
{
    TF_Main& window = StartBuilt();
    const QRect available = window.screen()->availableGeometry();
    const QSize frameSize = Framed(window).size();
    const QPoint opened = window.pos();
    const QPoint places[] = {
        opened,
        available.topLeft() + QPoint(available.width() / 2, available.height() / 3),
        available.topLeft() - QPoint(frameSize.width() * 2 / 3, frameSize.height() / 3),
        available.bottomRight() - QPoint(frameSize.width() / 4, frameSize.height() / 5),
        QPoint(available.left() + 40, available.bottom() - frameSize.height() / 4),
    };
    QStringList faults;
    for (const QPoint& place : places) {
        window.move(place);
        QTest::qWait(20);
        for (const TDialogCase& c : DialogCases()) {
            const std::unique_ptr<QWidget> dialog = c.open(window.Page());
            if (const QString fault = ShownFault(*dialog, window); !fault.isEmpty())
                faults << QStringLiteral("window at %1,%2, %3: %4")
                              .arg(place.x())
                              .arg(place.y())
                              .arg(QString::fromLatin1(c.name), fault);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// Shown a second time after the window moved, a dialog opens over the
// window again, not where it was before.
TEST_F(ScreenFitDialogs, ADialogShownAgainOpensOverTheWindowAgain)
{
    TF_Main& window = StartBuilt();
    const std::unique_ptr<QMessageBox> box =
        Dialogs::MakeMessageBox(window.Page(), Dialogs::TDialogKind::Information, u"Success", u"Done.");
    EXPECT_EQ(ShownFault(*box, window), QString());
    box->hide();
    const QRect available = window.screen()->availableGeometry();
    window.move(available.topLeft() + QPoint(available.width() / 3, available.height() / 4));
    QTest::qWait(20);
    EXPECT_EQ(ShownFault(*box, window), QString()) << ScreenOf(window);
}

// A dialog the program put in a place of its own keeps it, moved inside the
// free area.
TEST_F(ScreenFitDialogs, ADialogPlacedByTheProgramKeepsItsPlaceInsideTheScreen)
{
    TF_Main& window = StartBuilt();
    const QRect available = window.screen()->availableGeometry();
    const std::unique_ptr<QMessageBox> box =
        Dialogs::MakeMessageBox(window.Page(), Dialogs::TDialogKind::Information, u"Success", u"Done.");
    const QPoint asked = available.topLeft() + QPoint(60, 80);
    box->move(asked);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QTest::qWait(20);
    const QRect framed = Framed(*box);
    EXPECT_TRUE(available.contains(framed)) << Describe(framed).toStdString();
    EXPECT_LE((box->pos() - asked).manhattanLength(), 3) << Describe(framed).toStdString();
    // Asked for partly below the free area: moved up just inside it.
    box->hide();
    box->move(asked.x(), available.bottom() - box->height() / 2);
    box->show();
    QTest::qWait(20);
    const QRect moved = Framed(*box);
    EXPECT_TRUE(available.contains(moved)) << Describe(moved).toStdString();
    EXPECT_LE(std::abs(moved.bottom() - available.bottom()), 3) << Describe(moved).toStdString();
    EXPECT_LE(std::abs(box->x() - asked.x()), 3) << Describe(moved).toStdString();
}

// A message box taller than the screen still fits it with its frame: a
// long paragraph is widened until it fits; a long list of lines scrolls,
// every line of it there to scroll to, the buttons below it whole.
TEST_F(ScreenFitDialogs, AMessageBoxTallerThanTheScreenStillFits)
{
    TF_Main& window = StartBuilt();
    const QRect available = window.screen()->availableGeometry();
    QStringList sentences;
    for (int i = 0; i < 40; ++i)
        sentences << QStringLiteral("Sentence %1 of a long explanation that wraps over many lines.").arg(i + 1);
    QStringList lines;
    for (int i = 0; i < 90; ++i)
        lines << QStringLiteral("/home/player/.local/share/Steam/steamapps/common/Folder %1").arg(i + 1);
    const struct {
        const char* name;
        QString text;
        bool scrolls;
    } cases[] = {
        {"paragraph", sentences.join(QLatin1Char(' ')), false},
        {"list", lines.join(QLatin1Char('\n')), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QMessageBox> box =
            Dialogs::MakeMessageBox(window.Page(), Dialogs::TDialogKind::Information, u"Success", c.text);
        EXPECT_EQ(ShownFault(*box, window), QString()) << ScreenOf(window);
        auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.text);
        auto* scroll = box->findChild<QScrollArea*>();
        if (!c.scrolls) {
            // At the widest the area allows, 40 sentences fit every screen here.
            EXPECT_EQ(scroll, nullptr) << ScreenOf(window);
            EXPECT_GE(text->height(), text->heightForWidth(text->width())) << ScreenOf(window);
            continue;
        }
        ASSERT_NE(scroll, nullptr) << ScreenOf(window);
        EXPECT_TRUE(scroll->isAncestorOf(text));
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        // Scrolled to its end, the last line shows.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QTest::qWait(20);
        const QRect shown =
            QRect(text->mapTo(scroll->viewport(), QPoint(0, 0)), text->size()).intersected(scroll->viewport()->rect());
        EXPECT_EQ(shown.bottom(), text->mapTo(scroll->viewport(), QPoint(0, text->height() - 1)).y());
        // The layout asks again later: the box keeps its fitted size.
        const QSize fitted = box->size();
        QCoreApplication::postEvent(box.get(), new QEvent(QEvent::LayoutRequest));
        QTest::qWait(50);
        EXPECT_EQ(box->size(), fitted);
        EXPECT_TRUE(available.contains(Framed(*box)));
    }
}

} // namespace
