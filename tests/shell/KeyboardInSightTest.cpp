// The keyboard's place is always in sight, on the screens and scalings
// laptops have (ctest runs these on each, like the other ScreenFit tests),
// with the window at its least size: wherever the focus goes (a page
// opening, Tab, an accelerator, a dialog closing) and wherever a grid's
// current cell moves, the page area and every scroll panel inside it scroll
// to show it.

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ShellTestSupport.h"
#include "common/WaitFor.h"
#include "editors/U_Crosshair.h"
#include "editors/U_MenuCommandsAndFonts.h"
#include "installpage/U_InstallToGame.h"
#include "platform/Dialogs.h"
#include "platform/widgets/TileStrip.h"
#include "shell/U_Game.h"

using namespace NS_KVX;

namespace {

QString NameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

// Why rect of widget (in its own coordinates) is not in sight in its
// window, or nothing: every parent up to the window must show it whole, or,
// where it is larger than a parent, fill that parent that way or show its
// start; the parents further out, what that parent shows of it.
QString OutOfSight(const QWidget* widget, const QRect& rect)
{
    const QWidget* window = widget->window();
    QRect at(widget->mapTo(window, rect.topLeft()), rect.size());
    const QWidget* below = widget;
    for (const QWidget* up = widget->parentWidget(); up; below = up, up = up->parentWidget()) {
        // A scroll area shows its widget through its viewport, checked already.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up); area && area->viewport() == below)
            continue;
        const QRect room(up->mapTo(window, QPoint(0, 0)), up->size());
        const auto shows = [](int start, int end, int roomStart, int roomEnd) {
            if (end - start > roomEnd - roomStart)
                return (start <= roomStart && end >= roomEnd) || (start >= roomStart && start <= roomEnd);
            return start >= roomStart && end <= roomEnd;
        };
        const bool across = shows(at.left(), at.right(), room.left(), room.right());
        const bool down = shows(at.top(), at.bottom(), room.top(), room.bottom());
        if (!across || !down)
            return QStringLiteral("%1 at %2,%3 %4x%5 is cut by %6")
                .arg(NameOf(widget))
                .arg(at.x())
                .arg(at.y())
                .arg(at.width())
                .arg(at.height())
                .arg(NameOf(up));
        if (up == window)
            break;
        // What the parent shows of it is what its own parents must show.
        at = at.intersected(room);
    }
    return {};
}

// The current cell of a grid, in the grid's coordinates; empty without one.
QRect CurrentCell(const QAbstractItemView& grid)
{
    if (!grid.currentIndex().isValid())
        return {};
    const QRect cell = grid.visualRect(grid.currentIndex());
    return cell.translated(grid.viewport()->mapTo(&grid, QPoint(0, 0)));
}

// Why the grid's current cell is not in sight, or nothing.
QString CellOutOfSight(const QAbstractItemView& grid)
{
    const QRect cell = CurrentCell(grid);
    if (cell.isEmpty())
        return QStringLiteral("%1 has no current cell").arg(NameOf(&grid));
    const QRect inViewport = grid.visualRect(grid.currentIndex());
    if (!grid.viewport()->rect().contains(inViewport))
        return QStringLiteral("%1: its current cell is scrolled out of the grid").arg(NameOf(&grid));
    return OutOfSight(&grid, cell);
}

// Why the control with the focus is not in sight, or nothing: a grid by
// its current cell, a control that reports where the keyboard is in it (Qt's
// cursor rectangle: a text cursor, a current tile) by that place.
QString FocusOutOfSight()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("no focus");
    if (const auto* grid = qobject_cast<const QAbstractItemView*>(focus); grid && grid->currentIndex().isValid())
        return CellOutOfSight(*grid);
    const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor != focus->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect())
        return OutOfSight(focus, cursor.intersected(focus->rect()));
    return OutOfSight(focus, focus->rect());
}

QString InstallButtonOutOfSight(const TF_InstallToGame& page)
{
    return OutOfSight(page.Btn_InstallToGame, page.Btn_InstallToGame->rect());
}

// The room the program leaves round the keyboard's place once it scrolls.
constexpr int FocusMargin = 8;

// Where the keyboard is, in the coordinates of content: a grid's current
// cell, else the control with the focus.
QRect KeyboardPlaceIn(const QWidget& content)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return {};
    QRect place = focus->rect();
    if (const auto* grid = qobject_cast<const QAbstractItemView*>(focus); grid && grid->currentIndex().isValid())
        place = CurrentCell(*grid);
    return QRect(focus->mapTo(&content, place.topLeft()), place.size());
}

// Why a scroll area stands further than the keyboard needs, or nothing: one
// that holds the focus scrolls only until the keyboard's place shows with
// the margin round it (to the place's start where the place is larger than
// the area), any other stays at its start.
QString ScrolledTooFar(const QScrollArea& area)
{
    const QWidget* content = area.widget();
    const QWidget* focus = QApplication::focusWidget();
    QPoint needed(0, 0);
    if (focus && content->isAncestorOf(focus)) {
        const QRect place = KeyboardPlaceIn(*content);
        const QSize room = area.viewport()->size();
        const auto need = [](int start, int length, int room) {
            return length > room ? start : std::max(0, start + length + FocusMargin - room);
        };
        needed = {need(place.x(), place.width(), room.width()), need(place.y(), place.height(), room.height())};
    }
    const QPoint at(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value());
    if (at.x() <= needed.x() && at.y() <= needed.y())
        return {};
    return QStringLiteral("%1 stands at %2,%3 where %4,%5 shows %6")
        .arg(NameOf(&area))
        .arg(at.x())
        .arg(at.y())
        .arg(needed.x())
        .arg(needed.y())
        .arg(NameOf(focus));
}

// The part of widget its window shows, in the widget's coordinates.
QRect ShownPart(const QWidget& widget)
{
    QRect shown = widget.rect();
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        shown &= QRect(widget.mapFrom(up, QPoint(0, 0)), up->size());
        if (up->isWindow())
            break;
    }
    return shown;
}

// Why a tile strip shows a row of tiles cut at its top, or its current tile
// not whole where it has the room, or scrolled a row further than the
// current tile needs; or nothing.
QString TilesCut(const TileStrip& strip)
{
    const QRect shown = ShownPart(strip);
    const int current = strip.currentIndex();
    if (shown.isEmpty() || current < 0)
        return {};
    const QString name = NameOf(&strip);
    for (int tile = 0; tile < strip.count(); ++tile) {
        const QRect at = strip.tileRect(tile);
        if (at.top() < shown.top() && at.bottom() >= shown.top())
            return QStringLiteral("%1 shows tile %2 cut at its top (%3 of %4 px hidden)")
                .arg(name)
                .arg(tile)
                .arg(shown.top() - at.top())
                .arg(at.height());
    }
    const QRect chosen = strip.tileRect(current);
    const int pitch =
        strip.count() > strip.gridColumns() ? strip.tileRect(strip.gridColumns()).top() - strip.tileRect(0).top() : 0;
    if (chosen.height() <= shown.height() && !shown.contains(chosen))
        return QStringLiteral("%1 shows its current tile %2 at %3 cut, in %4..%5")
            .arg(name)
            .arg(current)
            .arg(chosen.top())
            .arg(shown.top())
            .arg(shown.bottom());
    if (pitch > 0 && strip.tileRect(0).top() < 0 && shown.contains(chosen.translated(0, pitch)))
        return QStringLiteral("%1 is scrolled a row further than its current tile %2 needs").arg(name).arg(current);
    return {};
}

// Why a page scrolls either way though its least size fits the page area
// that way, or opens scrolled sideways, or shows a tile strip wider than
// the part of it in sight; or nothing.
QString ScrollsNeedlessly(const TF_Main& window)
{
    const QScrollBar* across = window.Scr_Page->horizontalScrollBar();
    const QScrollBar* down = window.Scr_Page->verticalScrollBar();
    const QSize room = window.Scr_Page->viewport()->size();
    const QSize least = window.Page()->minimumSizeHint().expandedTo(window.Page()->minimumSize());
    const QString sizes = QStringLiteral("the page is %1x%2 (%3x%4 at least) in a %5x%6 area")
                              .arg(window.Page()->width())
                              .arg(window.Page()->height())
                              .arg(least.width())
                              .arg(least.height())
                              .arg(room.width())
                              .arg(room.height());
    if ((least.width() <= room.width() && across->maximum() > 0) || across->value() > 0)
        return QStringLiteral("%1, scrolled %2 px sideways").arg(sizes).arg(across->value());
    if (least.height() <= room.height() && down->maximum() > 0)
        return QStringLiteral("%1 and scrolls up and down").arg(sizes);
    for (const QScrollArea* area : window.Page()->findChildren<QScrollArea*>())
        if (area->isVisible() && area->horizontalScrollBar()->value() > 0)
            return QStringLiteral("%1 opens scrolled %2 px sideways")
                .arg(NameOf(area))
                .arg(area->horizontalScrollBar()->value());
    // A page that cannot narrow to the area shows its strips as far as it scrolls.
    if (least.width() > room.width())
        return {};
    for (const TileStrip* strip : window.Page()->findChildren<TileStrip*>()) {
        if (!strip->isVisible() || strip->count() == 0)
            continue;
        const QRect shown = ShownPart(*strip);
        if (shown.left() > 0 || shown.right() < strip->width() - 1)
            return QStringLiteral("%1 is %2 px wide, of which x %3..%4 shows")
                .arg(NameOf(strip))
                .arg(strip->width())
                .arg(shown.left())
                .arg(shown.right());
        // A one-row strip scrolls its tiles itself, by its arrow buttons.
        if (strip->canScrollLeft() || strip->canScrollRight())
            continue;
        for (int tile = 0; tile < strip->count(); ++tile)
            if (const QRect at = strip->tileRect(tile); at.left() < shown.left() || at.right() > shown.right())
                return QStringLiteral("%1 shows tile %2 at x %3..%4 cut, in %5..%6")
                    .arg(NameOf(strip))
                    .arg(tile)
                    .arg(at.left())
                    .arg(at.right())
                    .arg(shown.left())
                    .arg(shown.right());
    }
    return {};
}

// Whether the page area scrolls at all: on a screen where the page fits,
// nothing is ever out of sight.
bool PageAreaScrolls(const TF_Main& window)
{
    return window.Scr_Page->verticalScrollBar()->maximum() > 0 || window.Scr_Page->horizontalScrollBar()->maximum() > 0;
}

// The pages a player meets first, which take the page area's width on every
// screen these tests run on, down to a 1366x768 laptop's at 125 %.
bool FitsTheAreasWidth(const TF_Main& window, const QAction* button)
{
    return button == window.BarBtn_Game || button == window.BarBtn_InstallToGame;
}

// Why a label does not show its whole text, or nothing.
QString LabelTextCut(const QLabel& label)
{
    if (label.text().trimmed().isEmpty())
        return {};
    const QSize needs = label.wordWrap() ? QSize(label.width(), label.heightForWidth(label.width())) : label.sizeHint();
    if (needs.width() <= label.width() && needs.height() <= label.height())
        return {};
    return QStringLiteral("%1 needs %2x%3 for \"%4\", has %5x%6")
        .arg(NameOf(&label))
        .arg(needs.width())
        .arg(needs.height())
        .arg(label.text())
        .arg(label.width())
        .arg(label.height());
}

// Why a visible control of page reaches past x 0..width of root, or a
// label of it shows its text cut; or nothing.
QString CutWithin(const QWidget& page, const QWidget& root, int width)
{
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const int left = widget->mapTo(&root, QPoint(0, 0)).x();
        if (left < 0 || left + widget->width() > width)
            return QStringLiteral("%1 at x %2..%3 is cut by the %4 px there are")
                .arg(NameOf(widget))
                .arg(left)
                .arg(left + widget->width() - 1)
                .arg(width);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            if (const QString cut = LabelTextCut(*label); !cut.isEmpty())
                return cut;
    }
    return {};
}

// Why the page does not take the area's width whole: it scrolls sideways,
// or a control or text of it is cut; or nothing.
QString CutAcross(const TF_Main& window)
{
    const QWidget* area = window.Scr_Page->viewport();
    const QWidget* page = window.Page();
    if (window.Scr_Page->horizontalScrollBar()->maximum() > 0)
        return QStringLiteral("the page is %1 px wide (%2 at least) in a %3 px area and scrolls sideways")
            .arg(page->width())
            .arg(page->minimumSizeHint().expandedTo(page->minimumSize()).width())
            .arg(area->width());
    return CutWithin(*page, *area, area->width());
}

class ScreenFitFocus : public ShellFixture {
protected:
    // The program at its least size on the screen, active.
    TF_Main& StartSmall()
    {
        TF_Main& window = StartBuilt();
        window.resize(window.minimumSize());
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::qWait(20);
        return window;
    }
};

// Alt+I opens the install page on its Install button, which shows, however
// far the page scrolls; on every screen these tests run on, down to a
// laptop's at 125 %, with the page at its top, its first lines whole.
TEST_F(ScreenFitFocus, AltIShowsTheInstallButton)
{
    QTemporaryDir custom;
    ASSERT_TRUE(custom.isValid());
    TF_Main& window = StartSmall();
    Data.Settings.Installation.UnpackPath = custom.path().toStdU16String();
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(KvxTest::WaitFor([&] { return qobject_cast<TF_InstallToGame*>(window.Page()) != nullptr; },
                                 "the install page"));
    auto* page = static_cast<TF_InstallToGame*>(window.Page());
    ASSERT_TRUE(KvxTest::WaitFor([&] { return !page->Run->IsOpening(); }, "the install page opened"));
    ASSERT_TRUE(KvxTest::WaitFor([&] { return QApplication::focusWidget() == page->Btn_InstallToGame; },
                                 "the Install button focused"))
        << NameOf(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(KvxTest::WaitFor([&] { return InstallButtonOutOfSight(*page).isEmpty(); },
                                 "the Install button in sight", KvxTest::AtOnce()))
        << InstallButtonOutOfSight(*page).toStdString() << ScreenOf(window);
    EXPECT_EQ(window.Scr_Page->verticalScrollBar()->value(), 0) << ScreenOf(window);
    EXPECT_EQ(ScrollsNeedlessly(window), QString()) << ScreenOf(window);
    // Scrolled away and back by the keyboard: Alt+I from another page again.
    window.BarBtn_Click(window.BarBtn_Game);
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(KvxTest::WaitFor([&] { return qobject_cast<TF_InstallToGame*>(window.Page()) != nullptr; },
                                 "the install page"));
    page = static_cast<TF_InstallToGame*>(window.Page());
    ASSERT_TRUE(KvxTest::WaitFor([&] { return !page->Run->IsOpening(); }, "the install page opened"));
    EXPECT_TRUE(KvxTest::WaitFor([&] { return InstallButtonOutOfSight(*page).isEmpty(); },
                                 "the Install button in sight", KvxTest::AtOnce()))
        << InstallButtonOutOfSight(*page).toStdString() << ScreenOf(window);
}

// Every control Tab reaches on every page shows as the focus lands on it,
// inside the page's own scroll panels too; a page opens on a control of its
// own, never on a scroll panel.
TEST_F(ScreenFitFocus, TabShowsEveryControlItReaches)
{
    TF_Main& window = StartSmall();
    QStringList faults;
    for (QAction* button : window.PageButtons()) {
        // The page shown since the start opens anew.
        if (window.PageButtonShown() == button)
            window.BarBtn_Click(window.BarBtn_About);
        window.BarBtn_Click(button);
        QTest::qWait(20);
        const QString page = button->text().trimmed();
        QWidget* first = QApplication::focusWidget();
        if (qobject_cast<QScrollArea*>(first))
            faults << QStringLiteral("%1 opens on its scroll panel %2").arg(page, NameOf(first));
        if (const QString fault = FocusOutOfSight(); !fault.isEmpty())
            faults << QStringLiteral("%1 as it opens: %2").arg(page, fault);
        // It scrolls no further than it must: a first control that shows with
        // the page at its top left leaves the page there.
        if (first && window.Page()->isAncestorOf(first)) {
            const QRect at(first->mapTo(window.Page(), QPoint(0, 0)), first->size());
            const QSize room = window.Scr_Page->viewport()->size();
            const QPoint scrolled(window.Scr_Page->horizontalScrollBar()->value(),
                                  window.Scr_Page->verticalScrollBar()->value());
            if (QRect(QPoint(0, 0), room).contains(at) && !scrolled.isNull())
                faults << QStringLiteral("%1 opens scrolled to %2,%3").arg(page).arg(scrolled.x()).arg(scrolled.y());
        }
        for (int stop = 0; stop < 80; ++stop) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            QTest::keyClick(focus, Qt::Key_Tab);
            QTest::qWait(0);
            if (const QString fault = FocusOutOfSight(); !fault.isEmpty())
                faults << QStringLiteral("%1 after %2 Tabs: %3").arg(page).arg(stop + 1).arg(fault);
            if (QApplication::focusWidget() == first)
                break;
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// Every page opens at its top, by a click on its button and by its Alt key,
// though the page before was scrolled to its end: the page area and the
// page's own scroll panels stand at their start, unless the keyboard's place
// needs them further, and then no further; so the page's tabs, switches and
// first lines show whole. A page that fits the window's width or height at
// its least size never scrolls that way, and its tile grids lay out only
// the columns that show. The first pages a player meets fit the area's
// width whole.
TEST_F(ScreenFitFocus, EveryPageOpensAtItsTop)
{
    TF_Main& window = StartSmall();
    QStringList faults;
    const auto open = [&window](QAction* button, bool byKey) {
        if (byKey) {
            const QString text = button->iconText();
            const QChar letter = text.at(text.indexOf(u'&') + 1).toUpper();
            QTest::keyClick(&window, Qt::Key(letter.unicode()), Qt::AltModifier);
        } else if (QWidget* onBar = window.BarManager_MainBar->widgetForAction(button)) {
            QTest::mouseClick(onBar, Qt::LeftButton);
        } else {
            // An item of the Editors menu, as its click does.
            button->trigger();
        }
    };
    for (QAction* button : window.PageButtons()) {
        if (!button->isEnabled())
            continue;
        const bool hasKey = window.BarManager_MainBar->widgetForAction(button) ||
                            window.findChild<QShortcut*>(QStringLiteral("Key_") + button->objectName());
        for (const bool byKey : {false, true}) {
            if (byKey && !hasKey)
                continue;
            const QString how = QStringLiteral("%1 by %2: ").arg(button->text().trimmed(), byKey ? "Alt" : "a click");
            // From another page, scrolled to its end.
            window.BarBtn_Click(button == window.BarBtn_Crosshair ? window.BarBtn_HudBuilder : window.BarBtn_Crosshair);
            ASSERT_TRUE(KvxTest::WaitFor([&] { return window.isEnabled(); }, "the page before opened"));
            QTest::qWait(20);
            window.Scr_Page->verticalScrollBar()->setValue(window.Scr_Page->verticalScrollBar()->maximum());
            window.Scr_Page->horizontalScrollBar()->setValue(window.Scr_Page->horizontalScrollBar()->maximum());
            open(button, byKey);
            ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == button && window.isEnabled(); },
                                         "the page opened"))
                << how.toStdString();
            QTest::qWait(20);
            if (const QString fault = FocusOutOfSight(); !fault.isEmpty())
                faults << how + fault;
            for (const QScrollArea* area : window.findChildren<QScrollArea*>())
                if (area->isVisible() && area->widget() &&
                    (area == window.Scr_Page || window.Page()->isAncestorOf(area)))
                    if (const QString fault = ScrolledTooFar(*area); !fault.isEmpty())
                        faults << how + fault;
            for (const TileStrip* strip : window.Page()->findChildren<TileStrip*>())
                if (strip->isVisible())
                    if (const QString fault = TilesCut(*strip); !fault.isEmpty())
                        faults << how + fault;
            if (const QString fault = ScrollsNeedlessly(window); !fault.isEmpty())
                faults << how + fault;
            if (FitsTheAreasWidth(window, button))
                if (const QString fault = CutAcross(window); !fault.isEmpty())
                    faults << how + fault;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// The first pages fit the area's width whatever game is chosen: the game's
// name and its folder's example are the widest texts they show.
TEST_F(ScreenFitFocus, TheFirstPagesFitTheAreasWidthForEveryGame)
{
    TF_Main& window = StartSmall();
    QStringList faults;
    for (TGame game = 0; game < GameCount; ++game) {
        window.BarBtn_Click(window.BarBtn_Game);
        auto* choice = qobject_cast<TF_Game*>(window.Page());
        ASSERT_NE(choice, nullptr);
        choice->TC_Games->setCurrentIndex(int(game));
        QTest::keyClick(choice->TC_Games, Qt::Key_Space);
        ASSERT_EQ(Data.Settings.Installation.Game, game);
        for (QAction* button : {window.BarBtn_Game, window.BarBtn_InstallToGame}) {
            window.BarBtn_Click(button);
            ASSERT_TRUE(KvxTest::WaitFor([&] { return window.PageButtonShown() == button && window.isEnabled(); },
                                         "the page opened"));
            QTest::qWait(20);
            if (const QString fault = CutAcross(window); !fault.isEmpty())
                faults << QStringLiteral("%1, %2: %3")
                              .arg(QString::fromStdU16String(GameName(game)), button->text().trimmed(), fault);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// Narrowed to their least size, the first pages still show every text
// whole, whatever game is chosen: their wrapped captions and tips narrow no
// further than their rows hold them.
TEST_F(ScreenFitFocus, TheFirstPagesShowEveryTextAtTheirLeastSize)
{
    StartSmall();
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> pages{
        {"Game", [this] { return std::make_unique<TF_Game>(nullptr, Data); }},
        {"Install To Game", [this] { return std::make_unique<TF_InstallToGame>(nullptr, Data); }},
    };
    QStringList faults;
    for (TGame game = 0; game < GameCount; ++game) {
        Data.Settings.Installation.Game = game;
        for (const auto& [name, make] : pages) {
            const std::unique_ptr<QWidget> page = make();
            page->resize(page->minimumSizeHint().expandedTo(page->minimumSize()));
            page->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
            QTest::qWait(20);
            if (const QString fault = CutWithin(*page, *page, page->width()); !fault.isEmpty())
                faults << QStringLiteral("%1, %2 at %3 px: %4")
                              .arg(QString::fromStdU16String(GameName(game)), QString::fromLatin1(name))
                              .arg(page->width())
                              .arg(fault);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The arrows walk a crosshair grid to its last row and across to the Edit
// cell: the current cell shows at every step.
TEST_F(ScreenFitFocus, ACrosshairRowsEditCellShowsWhenCurrent)
{
    TF_Main& window = StartSmall();
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(
        KvxTest::WaitFor([&] { return qobject_cast<TF_Crosshair*>(window.Page()) != nullptr; }, "the crosshair page"));
    auto* page = static_cast<TF_Crosshair*>(window.Page());
    QTableView* grid = page->Grid(TF_Crosshair::TGrid::Single);
    ASSERT_TRUE(KvxTest::WaitFor([&] { return grid->isVisible(); }, "the grid shown"));
    grid->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    const int rows = grid->model()->rowCount();
    ASSERT_GT(rows, 1);
    int editColumn = -1;
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        const QWidget* cell = grid->indexWidget(grid->model()->index(rows - 1, column));
        if (cell && page->EditButton(TF_Crosshair::TGrid::Single, rows - 1) &&
            cell->isAncestorOf(page->EditButton(TF_Crosshair::TGrid::Single, rows - 1)))
            editColumn = column;
    }
    ASSERT_GE(editColumn, 0);
    QStringList faults;
    // Start from the page's top, scrolled there by hand.
    window.Scr_Page->verticalScrollBar()->setValue(0);
    while (grid->currentIndex().row() < rows - 1) {
        const int before = grid->currentIndex().row();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::qWait(0);
        if (grid->currentIndex().row() == before)
            break;
        if (const QString fault = CellOutOfSight(*grid); !fault.isEmpty())
            faults << QStringLiteral("row %1: %2").arg(grid->currentIndex().row()).arg(fault);
    }
    while (grid->currentIndex().column() < editColumn) {
        const int before = grid->currentIndex().column();
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::qWait(0);
        if (grid->currentIndex().column() == before)
            break;
    }
    EXPECT_EQ(grid->currentIndex().row(), rows - 1);
    EXPECT_EQ(grid->currentIndex().column(), editColumn);
    QTest::qWait(20);
    if (const QString fault = CellOutOfSight(*grid); !fault.isEmpty())
        faults << QStringLiteral("the Edit cell: %1").arg(fault);
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// A command added on Menu Commands (by the keyboard, the focus staying on
// the Add button) shows as the current row, and the Add button stays in
// sight with it.
TEST_F(ScreenFitFocus, ACommandAddedOnMenuCommandsShows)
{
    TF_Main& window = StartSmall();
    window.BarBtn_Click(window.BarBtn_MainCommandsAndFonts);
    ASSERT_TRUE(KvxTest::WaitFor([&] { return qobject_cast<TF_MenuCommandsAndFonts*>(window.Page()) != nullptr; },
                                 "the menu commands page"));
    auto* page = static_cast<TF_MenuCommandsAndFonts*>(window.Page());
    QTest::qWait(20);
    page->TE_CmdBuilder_CustomCmd_Text->setText(QStringLiteral("Added"));
    page->TE_CmdBuilder_CustomCmd_Cmd->setText(QStringLiteral("echo added"));
    QToolButton* add = page->Btn_CmdBuilder_AddCustomCmd;
    ASSERT_TRUE(add->isEnabled());
    QTableView* grid = page->GTV_CmdBuilder;
    QStringList faults;
    for (int added = 0; added < 6; ++added) {
        const int before = grid->model()->rowCount();
        // Start from the page's top, scrolled there by hand.
        window.Scr_Page->verticalScrollBar()->setValue(0);
        add->setFocus(Qt::TabFocusReason);
        QTest::keyClick(add, Qt::Key_Space);
        if (grid->model()->rowCount() == before)
            break;
        QTest::qWait(50);
        EXPECT_EQ(grid->currentIndex().row(), grid->model()->rowCount() - 1);
        if (const QString fault = CellOutOfSight(*grid); !fault.isEmpty())
            faults << QStringLiteral("command %1: %2").arg(grid->model()->rowCount()).arg(fault);
        if (const QString fault = OutOfSight(add, add->rect()); !fault.isEmpty())
            faults << QStringLiteral("command %1: %2").arg(grid->model()->rowCount()).arg(fault);
    }
    EXPECT_TRUE(faults.isEmpty()) << ScreenOf(window) << "\n" << faults.join(QLatin1Char('\n')).toStdString();
}

// The focus comes back to the Install button when a message box closes (the
// program's own message box, which hands the focus back): the page shows it
// again, though it was scrolled away meanwhile.
TEST_F(ScreenFitFocus, AClosingDialogShowsTheFocusItGivesBack)
{
    QTemporaryDir custom;
    ASSERT_TRUE(custom.isValid());
    TF_Main& window = StartSmall();
    Data.Settings.Installation.UnpackPath = custom.path().toStdU16String();
    window.BarBtn_Click(window.BarBtn_InstallToGame);
    auto* page = qobject_cast<TF_InstallToGame*>(window.Page());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(KvxTest::WaitFor([&] { return !page->Run->IsOpening(); }, "the install page opened"));
    page->Btn_InstallToGame->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    if (!PageAreaScrolls(window))
        GTEST_SKIP() << "the page fits the window " << ScreenOf(window);
    QScrollBar* bar = window.Scr_Page->verticalScrollBar();
    const int away = bar->value() == 0 ? bar->maximum() : 0;
    bool scrolledAway = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        bar->setValue(away);
        scrolledAway = !InstallButtonOutOfSight(*page).isEmpty();
        box->accept();
    });
    closer.start();
    Dialogs::TDialogBackend* fake = Dialogs::SetBackend(nullptr);
    Dialogs::ShowInformation(page, u"Success", u"Done.");
    Dialogs::SetBackend(fake);
    if (!scrolledAway)
        GTEST_SKIP() << "the Install button shows however the page scrolls " << ScreenOf(window);
    // The window manager makes the window active again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(KvxTest::WaitFor([&] { return QApplication::focusWidget() == page->Btn_InstallToGame; },
                                 "the Install button focused", KvxTest::AtOnce()))
        << NameOf(QApplication::focusWidget()).toStdString();
    EXPECT_TRUE(KvxTest::WaitFor([&] { return InstallButtonOutOfSight(*page).isEmpty(); },
                                 "the Install button in sight", KvxTest::AtOnce()))
        << InstallButtonOutOfSight(*page).toStdString() << ScreenOf(window);
}

} // namespace
