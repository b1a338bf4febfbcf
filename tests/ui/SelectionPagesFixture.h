/*
 * Runs one set of test bodies on either selection page. SelectionPages derives from the page's own
 * settings fixture, named by TTraits::TFixture, and reaches every page-specific widget, action,
 * settings field and text form only through TTraits' static members. Open must run before the
 * other helpers, since they all dereference Page. Open builds a fresh page on the fixture's Data,
 * appends every PageRequested signal to Requests, and waits for the window to be exposed. TearDown
 * destroys the page before the base fixture tears down.
 */
#pragma once
// The selection pages driven as the player drives them, for the typed suite
// of what both share (SelectionPagesTest.cpp) and for each page's own tests:
// a traits struct per page says where the two differ.

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>
#include <vector>

#include "editors/GuiThemeTestSupport.h"
#include "editors/U_GuiThemeSelection.h"
#include "generators/SchemeColors.h"
#include "hudbuilder/U_HudSelection.h"
#include "model/HudPresets.h"
#include "ui/U_BigPreview.h"

namespace KvxTest {

using namespace NS_KVX;

// Traits of the HUD page; every member is static, so the struct is only ever used as a type
// argument.
struct HudPage {
    using TPage = TF_HudSelection;
    using TFixture = HudSettingsFixture;
    // The page switch a test expects once an Edit button leads into the editor.
    static constexpr TPageSwitchRequest Editor = PageSwitchRequests::HudBuilder;
    static constexpr int PresetCount = HudBuilderPresetCount;
    // The tests compare the grids' row counts with these two counts.
    static constexpr int SlotCount = 16;
    // Compared character for character with the text of the confirmation the page asks before a
    // preset is copied into slot 1.
    static constexpr const char* SlotOneQuestion =
        "To use the selected preset as a template, slot 1 \"Custom HUD 1\" will be used, continue?";

    // The row is zero-based: row 2 gives "Custom HUD 3", the title the big preview window is
    // expected to carry.
    static QString SlotCaption(int row) { return QStringLiteral("Custom HUD %1").arg(row + 1); }
    static QTabWidget* Tabs(TPage& page) { return page.PC_Hud; }
    static QAction* CopyPreset(TPage& page) { return page.PBtn_Presets_CopyHud; }
    static QAction* CopySlot(TPage& page) { return page.PBtn_UserBuilds_CopyHud; }
    static QAction* PasteSlot(TPage& page) { return page.PBtn_UserBuilds_PasteHud; }

    static THudSettings& Settings(TAppSettings& settings) { return settings.HudBuilder; }
    // UseCustomHud is an integer flag, so any nonzero value counts as using a slot.
    static bool UsesSlot(TAppSettings& settings) { return Settings(settings).UseCustomHud != 0; }
    static void Use(TAppSettings& settings, bool slot, int row)
    {
        // Only the index of the chosen kind is written; the other index keeps its value.
        Settings(settings).UseCustomHud = slot ? 1 : 0;
        (slot ? Settings(settings).CustomHudIndex : Settings(settings).PredefinedHudIndex) = std::uint16_t(row);
    }
    static int PresetInUse(TAppSettings& settings) { return Settings(settings).PredefinedHudIndex; }
    static int SlotInUse(TAppSettings& settings) { return Settings(settings).CustomHudIndex; }

    // A build unlike every preset and every other seed's.
    static void FillSlot(TAppSettings& settings, int row, std::uint8_t seed)
    {
        // The row is used as an index without a check, so it must stay below SlotCount.
        THudBuilderSettings& slot = Settings(settings).CustomVeze[std::size_t(row)];
        // The seed picks the base preset modulo the preset count, so any seed is in range.
        slot = HudPreset(seed % HudBuilderPresetCount);
        // The alpha of 77 and the seed-based channels set the slot apart; seed 7 gives {7, 8, 9,
        // 77}, and seed 255 wraps to {255, 0, 1, 77}.
        slot.Colors.Color_Ammo = {seed, std::uint8_t(seed + 1), std::uint8_t(seed + 2), 77};
    }
    static QByteArray SlotText(TFixture& fixture, int row)
    {
        // Slots are compared as the fixture's text form of the build, so two records with equal
        // content give equal bytes.
        return fixture.BuildText(fixture.Hud().CustomVeze[std::size_t(row)]);
    }
    static QByteArray PresetText(TFixture& fixture, int row) { return fixture.BuildText(HudPreset(row)); }
    static const void* SlotRecord(TAppSettings& settings, int row)
    {
        // An address, not content: the big preview test checks that the window points at this very
        // record.
        return &Settings(settings).CustomVeze[std::size_t(row)];
    }
    static const void* Shown(const TF_BigPreview& window) { return window.Hud; }
};

// Traits of the GUI theme page. They mirror HudPage, but the flag is a bool and the preset count
// is the literal 40.
struct GuiThemePage {
    using TPage = TF_GuiThemeSelection;
    using TFixture = GuiThemeFixture;
    static constexpr TPageSwitchRequest Editor = PageSwitchRequests::GuiThemeEditor;
    static constexpr int PresetCount = 40;
    static constexpr int SlotCount = 8;
    static constexpr const char* SlotOneQuestion =
        "To use the selected preset as a template, slot 1 \"Custom GUI Theme 1\" will be used, continue?";

    static QString SlotCaption(int row) { return QStringLiteral("Custom GUI Theme %1").arg(row + 1); }
    static QTabWidget* Tabs(TPage& page) { return page.PC_GuiTheme; }
    static QAction* CopyPreset(TPage& page) { return page.PBtn_Presets_CopyGuiTheme; }
    static QAction* CopySlot(TPage& page) { return page.PBtn_UserBuilds_CopyGuiTheme; }
    static QAction* PasteSlot(TPage& page) { return page.PBtn_UserBuilds_PasteGuiTheme; }

    static TGuiSettings& Settings(TAppSettings& settings) { return settings.GUI; }
    static bool UsesSlot(TAppSettings& settings) { return Settings(settings).UseCustomGuiTheme; }
    static void Use(TAppSettings& settings, bool slot, int row)
    {
        Settings(settings).UseCustomGuiTheme = slot;
        (slot ? Settings(settings).CustomGuiThemeIndex : Settings(settings).PredefinedGuiThemeIndex) =
            std::uint16_t(row);
    }
    static int PresetInUse(TAppSettings& settings) { return Settings(settings).PredefinedGuiThemeIndex; }
    static int SlotInUse(TAppSettings& settings) { return Settings(settings).CustomGuiThemeIndex; }

    static void FillSlot(TAppSettings& settings, int row, std::uint8_t seed)
    {
        // OddTheme(seed) builds the filler theme; the seed alone decides it.
        Settings(settings).CustomGuiThemes[std::size_t(row)] = GuiThemeFixture::OddTheme(seed);
    }
    static QByteArray Text(const TGuiThemeColors& theme)
    {
        // Slot and preset both go through this one writer in its SourceScheme form, so equal
        // themes give equal bytes.
        return QByteArray::fromStdString(WriteClientSchemeColors(theme, SchemeColorsKinds::SourceScheme));
    }
    static QByteArray SlotText(TFixture& fixture, int row)
    {
        return Text(fixture.Gui().CustomGuiThemes[std::size_t(row)]);
    }
    // The fixture is not needed here, because the preset is read straight from GuiThemePresets.
    static QByteArray PresetText(TFixture&, int row) { return Text(GuiThemePresets[std::size_t(row)]); }
    static const void* SlotRecord(TAppSettings& settings, int row)
    {
        return &Settings(settings).CustomGuiThemes[std::size_t(row)];
    }
    static const void* Shown(const TF_BigPreview& window) { return window.Theme; }
};

// TTraits supplies the page type, its fixture and every page-specific accessor.
template <typename TTraits> class SelectionPages : public TTraits::TFixture {
protected:
    using TPage = typename TTraits::TPage;
    using TGrid = typename TPage::TGrid;
    // The grid values are cast to int and used as tab indices, so the order of the grid enum must
    // match the tab order.
    static constexpr TGrid Presets = TGrid::Presets;
    static constexpr TGrid Slots = TGrid::UserBuilds;

    void TearDown() override
    {
        // The page is released before the base teardown runs.
        Page.reset();
        TTraits::TFixture::TearDown();
    }

    TPage& Open()
    {
        // A page is created without a parent; calling Open again destroys the previous page
        // through the unique_ptr.
        Page = MakePageOn<TPage>(nullptr, this->Data);
        // Requests is never cleared here, so it keeps the requests of every page opened in one
        // test until a test clears it.
        QObject::connect(Page.get(), &TF_SelectionPage::PageRequested,
                         [this](TPageSwitchRequest page) { Requests.push_back(page); });
        // A fixed size gives every run the same row geometry for clicks and pixel checks.
        Page->resize(1280, 720);
        Page->show();
        // An EXPECT, so a window that is never exposed fails the test but does not stop it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    void Focus(TGrid grid, int row)
    {
        QTableView* view = Page->Grid(grid);
        // Sets the current row programmatically in column 0, without focus changes or key events.
        // Copy, paste, the wheel and the big preview act on this row.
        view->setCurrentIndex(view->model()->index(row, 0));
    }

    // A real double click on a row's preview cell.
    void DoubleClick(TGrid grid, int row)
    {
        // The grid's tab is shown first, so the geometry read below belongs to a visible view.
        TTraits::Tabs(*Page)->setCurrentIndex(int(grid));
        QTableView* view = Page->Grid(grid);
        // Scrolling first keeps the cell's rectangle inside the viewport for rows lower down.
        view->scrollTo(view->model()->index(row, 0));
        const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
        // The single click comes first, as it does in a real double click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    // Tab, as the player presses it, until the grid of the shown tab has the
    // focus; false when it never comes.
    bool TabIntoGrid(TGrid grid)
    {
        TTraits::Tabs(*Page)->setCurrentIndex(int(grid));
        Page->activateWindow();
        if (!QTest::qWaitForWindowActive(Page.get()))
            return false;
        // At most ten presses, each sent to the focused widget, or to the page when nothing has
        // the focus.
        for (int press = 0; press < 10 && !Page->Grid(grid)->hasFocus(); ++press)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Page.get(), Qt::Key_Tab);
        return Page->Grid(grid)->hasFocus();
    }

    // The Menu key on the focused widget, delivered as the window delivers
    // it: at the middle of what the widget reports as its cursor.
    static void PressMenuKey()
    {
        // Some widget must have the focus before this is called.
        QWidget* focused = QApplication::focusWidget();
        // The point is in the focused widget's own coordinates; it is mapped to global coordinates
        // for the event.
        const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
        QApplication::sendEvent(focused, &event);
    }

    QByteArray SlotText(int row) { return TTraits::SlotText(*this, row); }
    QByteArray PresetText(int row) { return TTraits::PresetText(*this, row); }
    // A trailing slash is appended to the temporary folder's path, so the settings code receives a
    // folder path.
    std::filesystem::path SettingsFolder() const { return this->Folder.path().toStdU16String() + u"/"; }

    std::unique_ptr<TPage> Page;
    // The requests of the pages opened in a test, in the order they arrived.
    std::vector<TPageSwitchRequest> Requests;
};

} // namespace KvxTest
