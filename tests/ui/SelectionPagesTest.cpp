// What both selection pages do through their shared base: open on the row in
// use, choose by double click, keep the choice over a restart, edit a preset
// as a template or a user slot in its editor, copy and paste, the wheel, the
// selection column and the large preview. One typed suite runs it on the HUD
// page and on the GUI theme page; what only one page does is in that page's
// own tests.

#include <QHelpEvent>
#include <QToolTip>

#include "SelectionPagesFixture.h"
#include "common/WaitFor.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "ui/ControlHelpers.h"
#include "ui/PaintedGrid.h"

namespace {

using namespace NS_KVX;
using KvxTest::GuiThemePage;
using KvxTest::HudPage;
using KvxTest::SelectionPages;

using PageKinds = ::testing::Types<HudPage, GuiThemePage>;
// Each typed test below runs twice, with TypeParam as HudPage and then as GuiThemePage. The
// fixture's members need this-> because they come from a dependent base.
TYPED_TEST_SUITE(SelectionPages, PageKinds);

TYPED_TEST(SelectionPages, OpensOnTheTabAndRowInUse)
{
    struct Case {
        bool slot;
        int row;
    };
    // Three cases: the last preset, preset 5 and slot 6. Each case reopens the page on freshly
    // written settings.
    for (const Case& c : {Case{false, TypeParam::PresetCount - 1}, Case{false, 5}, Case{true, 6}}) {
        TypeParam::Use(this->Settings(), c.slot, c.row);
        auto& page = this->Open();
        const auto grid = c.slot ? this->Slots : this->Presets;
        const auto other = c.slot ? this->Presets : this->Slots;
        EXPECT_EQ(TypeParam::Tabs(page)->currentIndex(), int(grid)) << c.row;
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), c.row);
        EXPECT_TRUE(page.IsRowChosen(grid, c.row));
        // The grid not in use opens on row 0, and none of its rows is marked as chosen.
        EXPECT_EQ(page.Grid(other)->currentIndex().row(), 0);
        for (int row = 0; row < page.Grid(other)->model()->rowCount(); ++row)
            EXPECT_FALSE(page.IsRowChosen(other, row));
    }
    // These row counts are read from the page opened for the last case.
    EXPECT_EQ(this->Page->Grid(this->Presets)->model()->rowCount(), TypeParam::PresetCount);
    EXPECT_EQ(this->Page->Grid(this->Slots)->model()->rowCount(), TypeParam::SlotCount);
    EXPECT_EQ(this->Page->Grid(this->Presets)->model()->headerData(2, Qt::Horizontal).toString(), "Edit as a template");
    // Paste starts disabled because nothing has been copied yet.
    EXPECT_FALSE(TypeParam::PasteSlot(*this->Page)->isEnabled());
}

TYPED_TEST(SelectionPages, ADoubleClickChoosesAPresetOrAUserSlot)
{
    // The page starts with slot 2 in use, so the first double click moves from one slot to
    // another.
    TypeParam::Use(this->Settings(), true, 2);
    auto& page = this->Open();
    this->DoubleClick(this->Slots, 5);
    EXPECT_TRUE(TypeParam::UsesSlot(this->Settings()));
    EXPECT_EQ(TypeParam::SlotInUse(this->Settings()), 5);
    EXPECT_TRUE(page.IsRowChosen(this->Slots, 5));

    this->DoubleClick(this->Presets, 3);
    EXPECT_FALSE(TypeParam::UsesSlot(this->Settings()));
    EXPECT_EQ(TypeParam::PresetInUse(this->Settings()), 3);
    EXPECT_EQ(TypeParam::SlotInUse(this->Settings()), 5) << "the slot is kept for a later return";
    EXPECT_TRUE(page.IsRowChosen(this->Presets, 3));
    EXPECT_FALSE(page.IsRowChosen(this->Slots, 5));
    // A double click only chooses: no page switch, no dialog, and the page stays shown.
    EXPECT_TRUE(this->Requests.empty());
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(this->dialogs->Calls().empty());
}

// Tab into the grid, the arrows, then Return or Space: the row is chosen as a
// double click chooses it, and the choice is saved.
TYPED_TEST(SelectionPages, TheKeyboardAloneChoosesAPresetOrAUserSlotAndTheChoiceIsSaved)
{
    struct Case {
        bool slot;
        Qt::Key key;
        int downs;
    };
    // Each case starts with preset 5 in use. Return makes three downs in the presets from row 5,
    // so preset 8 is chosen. Space makes two downs in the slots from row 0, so slot 2 is chosen.
    // Keypad Enter makes one down, so preset 6 is chosen.
    for (const Case& c : {Case{false, Qt::Key_Return, 3}, Case{true, Qt::Key_Space, 2}, Case{false, Qt::Key_Enter, 1}}) {
        // Settings are reset on every pass so the previous pass's saved choice does not carry
        // over.
        this->ResetAppData();
        TypeParam::Use(this->Settings(), false, 5);
        this->Open();
        const auto grid = c.slot ? this->Slots : this->Presets;
        ASSERT_TRUE(this->TabIntoGrid(grid)) << c.key;
        // The start row is read after Tab, rather than assumed, because it depends on which grid
        // is entered.
        const int from = this->Page->Grid(grid)->currentIndex().row();
        for (int down = 0; down < c.downs; ++down)
            QTest::keyClick(this->Page->Grid(grid), Qt::Key_Down);
        // Enter is sent with KeypadModifier, as the numeric keypad delivers it.
        QTest::keyClick(this->Page->Grid(grid), c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        const int row = from + c.downs;
        EXPECT_EQ(TypeParam::UsesSlot(this->Settings()), c.slot) << c.key;
        EXPECT_EQ(c.slot ? TypeParam::SlotInUse(this->Settings()) : TypeParam::PresetInUse(this->Settings()), row)
            << c.key;
        EXPECT_TRUE(this->Page->IsRowChosen(grid, row)) << c.key;
        // The page is dropped and the settings are replaced by defaults before the load, so the
        // checks after it can only pass through what the files hold.
        this->Page.reset();
        ASSERT_TRUE(SaveSettings(this->Settings(), this->SettingsFolder()));
        this->Settings() = TAppSettings();
        ASSERT_TRUE(LoadSettings(this->Settings(), this->SettingsFolder()));
        EXPECT_EQ(TypeParam::UsesSlot(this->Settings()), c.slot) << c.key;
        EXPECT_EQ(c.slot ? TypeParam::SlotInUse(this->Settings()) : TypeParam::PresetInUse(this->Settings()), row)
            << c.key;
    }
    // Requests is not cleared between passes, so this checks that none of the three choices
    // requested the editor.
    EXPECT_TRUE(this->Requests.empty());
}

// With the focus the current row wears the focus frame; without it, no row does.
TYPED_TEST(SelectionPages, TheFocusedGridFramesItsCurrentRow)
{
    TypeParam::Use(this->Settings(), false, 5);
    auto& page = this->Open();
    // Only the painted grid view reports CurrentRowRect, so the cast must succeed.
    auto* view = qobject_cast<TPaintedGridView*>(page.Grid(this->Presets));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(this->TabIntoGrid(this->Presets));
    // Preset 5 is in use, so the frame is checked on row 6.
    QTest::keyClick(view, Qt::Key_Down);
    const QRect row = view->CurrentRowRect();
    ASSERT_FALSE(row.isEmpty());
    const auto frameShown = [&] {
        const QImage shot = view->viewport()->grab().toImage();
        // Round the whole row, the Edit button's cell included.
        for (const QPoint at : {QPoint(row.left(), row.center().y()), QPoint(row.right(), row.center().y()),
                                QPoint(row.center().x(), row.top()), QPoint(row.right() - 20, row.bottom())})
            if (shot.pixelColor(at) != HighlightQColor())
                return false;
        return true;
    };
    EXPECT_TRUE(frameShown());
    // Moving the focus to the tab widget takes it off the grid without changing the current row.
    TypeParam::Tabs(page)->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(frameShown());
}

// The Menu key opens the row menu on the current row; its underlined letters
// pick the items.
TYPED_TEST(SelectionPages, TheMenuKeyOpensTheMenuOnTheCurrentRow)
{
    // Slot 3 gets seed 9, so its content differs from an empty slot and the paste can be seen.
    TypeParam::FillSlot(this->Settings(), 3, 9);
    auto& page = this->Open();
    ASSERT_TRUE(this->TabIntoGrid(this->Slots));
    QTableView* view = page.Grid(this->Slots);
    // Moves with the arrow keys only, up or down as needed.
    const auto goTo = [&](int row) {
        while (view->currentIndex().row() < row)
            QTest::keyClick(view, Qt::Key_Down);
        while (view->currentIndex().row() > row)
            QTest::keyClick(view, Qt::Key_Up);
    };
    goTo(3);
    this->PressMenuKey();
    ASSERT_TRUE(page.PM_UserBuilds->isVisible());
    // C is the copy item's underlined letter; picking it closes the menu and enables paste.
    QTest::keyClick(page.PM_UserBuilds, Qt::Key_C);
    EXPECT_FALSE(page.PM_UserBuilds->isVisible());
    EXPECT_TRUE(TypeParam::PasteSlot(page)->isEnabled());
    goTo(6);
    this->PressMenuKey();
    ASSERT_TRUE(page.PM_UserBuilds->isVisible());
    // P pastes into the current row, slot 6, which must then hold slot 3's content.
    QTest::keyClick(page.PM_UserBuilds, Qt::Key_P);
    EXPECT_EQ(view->currentIndex().row(), 6);
    EXPECT_EQ(this->SlotText(6), this->SlotText(3));
}

// The page opens with the grid of the row in use focused, and the grid is
// one stop of the Tab order: Tab and Shift+Tab leave it at once.
TYPED_TEST(SelectionPages, OpensOnTheFocusedGridThatTabAndShiftTabLeaveInOnePress)
{
    TypeParam::Use(this->Settings(), true, 6);
    auto& page = this->Open();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    EXPECT_TRUE(page.Grid(this->Slots)->hasFocus());
    EXPECT_EQ(page.Grid(this->Slots)->currentIndex().row(), 6);
    // Focus on a child of the grid, such as an Edit button, still counts as inside the grid.
    const auto insideGrid = [](QTableView* grid) {
        QWidget* focused = QApplication::focusWidget();
        return focused == grid || grid->isAncestorOf(focused);
    };
    // Four passes: each grid is left once with Tab and once with Shift+Tab, and TabIntoGrid
    // re-enters it first each time.
    for (const auto grid : {this->Presets, this->Slots})
        for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
            ASSERT_TRUE(this->TabIntoGrid(grid));
            // Away from the first cell, where a grid that keeps Tab would have room to move.
            QTest::keyClick(page.Grid(grid), Qt::Key_Down);
            QTest::keyClick(page.Grid(grid), Qt::Key_Right);
            const QModelIndex current = page.Grid(grid)->currentIndex();
            QTest::keyClick(page.Grid(grid), Qt::Key_Tab, modifier);
            EXPECT_FALSE(insideGrid(page.Grid(grid))) << int(grid) << " " << modifier;
            // Leaving the grid must not move its current cell.
            EXPECT_EQ(page.Grid(grid)->currentIndex(), current);
        }
}

// The arrows reach the Edit buttons' column: Return or Space presses the
// button of the row; the row menu's first item does the same.
TYPED_TEST(SelectionPages, TheKeyboardPressesTheEditButtonOfARow)
{
    struct Case {
        bool slot;
        int row;
        bool byMenu;
        Qt::Key key;
        bool yes;
    };
    // A Return on slot 4's Edit cell; the E item of slot 6's menu; Space on preset 11's Edit cell,
    // answered Yes; the E item of preset 3's menu, answered No.
    const Case cases[] = {
        {true, 4, false, Qt::Key_Return, false}, {true, 6, true, Qt::Key_E, false},
        {false, 11, false, Qt::Key_Space, true}, {false, 3, true, Qt::Key_E, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.row << " " << c.byMenu);
        this->ResetAppData();
        this->dialogs->Clear();
        this->Requests.clear();
        TypeParam::Use(this->Settings(), false, 0);
        // Preset 0 is in use, and slot 1 is filled with seed 5, so a copy into it can be told
        // apart from no copy.
        TypeParam::FillSlot(this->Settings(), 0, 5);
        const QByteArray slotOne = this->SlotText(0);
        auto& page = this->Open();
        const auto grid = c.slot ? this->Slots : this->Presets;
        ASSERT_TRUE(this->TabIntoGrid(grid));
        QTableView* view = page.Grid(grid);
        while (view->currentIndex().row() < c.row)
            QTest::keyClick(view, Qt::Key_Down);
        // Only presets ask a question, so the answer is queued for them alone, before the key that
        // triggers it.
        if (!c.slot)
            (c.yes ? this->dialogs->QueueYes() : this->dialogs->QueueNo());
        if (c.byMenu) {
            this->PressMenuKey();
            QMenu* menu = c.slot ? page.PM_UserBuilds : page.PM_Presets;
            ASSERT_TRUE(menu->isVisible());
            QTest::keyClick(menu, c.key);
        } else {
            // Two Rights from column 0 reach the Edit column.
            QTest::keyClick(view, Qt::Key_Right);
            QTest::keyClick(view, Qt::Key_Right);
            EXPECT_EQ(view->currentIndex().column(), TF_SelectionPage::ColumnEdit);
            QTest::keyClick(view, c.key);
        }
        if (c.slot) {
            EXPECT_TRUE(this->dialogs->Calls().empty());
            EXPECT_TRUE(TypeParam::UsesSlot(this->Settings()));
            EXPECT_EQ(TypeParam::SlotInUse(this->Settings()), c.row);
        } else {
            ASSERT_EQ(this->dialogs->Calls().size(), 1u);
            EXPECT_EQ(this->dialogs->LastCall().Text, TypeParam::SlotOneQuestion);
            // Yes copies the preset into slot 1 and chooses it as the preset in use; No leaves
            // slot 1 as it was and preset 0 in use.
            EXPECT_EQ(this->SlotText(0), c.yes ? this->PresetText(c.row) : slotOne);
            EXPECT_EQ(TypeParam::PresetInUse(this->Settings()), c.yes ? c.row : 0)
                << "the Edit column chooses nothing itself";
        }
        // Editing a slot, or a preset answered Yes, gives exactly one editor request and hides the
        // page; No gives neither.
        const bool edits = c.slot || c.yes;
        EXPECT_EQ(this->Requests, edits ? std::vector<TPageSwitchRequest>{TypeParam::Editor}
                                        : std::vector<TPageSwitchRequest>{});
        EXPECT_EQ(page.isVisible(), !edits);
    }
}

// A file chosen (or not) from the row menu: the focus is back on the grid,
// on the same row.
TYPED_TEST(SelectionPages, TheGridHasTheFocusAgainAfterTheFileDialogs)
{
    auto& page = this->Open();
    ASSERT_TRUE(this->TabIntoGrid(this->Slots));
    QTableView* view = page.Grid(this->Slots);
    // Four downs from row 0 make slot 4 the current row.
    for (int down = 0; down < 4; ++down)
        QTest::keyClick(view, Qt::Key_Down);
    for (const Qt::Key item : {Qt::Key_F, Qt::Key_L}) {
        // Each file dialog is cancelled. The call count is cumulative over the passes, 1 after F
        // and 2 after L.
        this->dialogs->QueueCancel();
        this->PressMenuKey();
        ASSERT_TRUE(page.PM_UserBuilds->isVisible());
        QTest::keyClick(page.PM_UserBuilds, item);
        EXPECT_EQ(this->dialogs->Calls().size(), item == Qt::Key_F ? 1u : 2u);
        EXPECT_TRUE(view->hasFocus()) << item;
        EXPECT_EQ(view->currentIndex().row(), 4);
    }
}

TYPED_TEST(SelectionPages, TheChoiceAndTheSlotsSurviveARestart)
{
    // The first pass chooses slot 6, the second preset 17. Slot 6 is filled with seed 1 both
    // times, and its text must survive the save and load.
    for (const bool slot : {true, false}) {
        const auto grid = slot ? this->Slots : this->Presets;
        const int row = slot ? 6 : 17;
        this->ResetAppData();
        TypeParam::FillSlot(this->Settings(), 6, 1);
        const QByteArray filled = this->SlotText(6);
        this->Open();
        this->DoubleClick(grid, row);
        this->Page.reset();
        ASSERT_TRUE(SaveSettings(this->Settings(), this->SettingsFolder()));
        this->Settings() = TAppSettings();
        ASSERT_TRUE(LoadSettings(this->Settings(), this->SettingsFolder()));
        auto& page = this->Open();
        EXPECT_EQ(TypeParam::Tabs(page)->currentIndex(), int(grid)) << row;
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), row);
        EXPECT_TRUE(page.IsRowChosen(grid, row)) << row;
        EXPECT_EQ(this->SlotText(6), filled);
    }
}

TYPED_TEST(SelectionPages, EditAsATemplateAsksThenFillsSlotOneAndRequestsTheEditor)
{
    TypeParam::FillSlot(this->Settings(), 0, 3);
    const QByteArray before = this->SlotText(0);
    auto& page = this->Open();
    this->dialogs->QueueNo();
    // The handler is called directly for preset 11, answered No: the question is asked, slot 1 is
    // unchanged and nothing is requested.
    page.GTV_Presets_Col_EditPropertiesButtonClick(11);
    EXPECT_EQ(this->dialogs->LastCall().Caption, "Confirmation");
    EXPECT_EQ(this->dialogs->LastCall().Text, TypeParam::SlotOneQuestion);
    EXPECT_EQ(this->SlotText(0), before);
    EXPECT_TRUE(this->Requests.empty());

    // Slot 10 is put in use first, so the check that slot 1 is chosen afterwards shows the answer
    // switched slots.
    TypeParam::Use(this->Settings(), true, 9);
    this->dialogs->QueueYes();
    // The row's own Edit button.
    page.Grid(this->Presets)->scrollTo(page.Grid(this->Presets)->model()->index(11, 2));
    // The template keyword is needed because the page's type depends on TypeParam. The button is
    // found by its row's object name.
    auto* button = page.Grid(this->Presets)->template findChild<QToolButton*>("Btn_Edit_11");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // After Yes, slot 1 holds preset 11 and is the slot in use, the preset index is set to 11, and
    // the page hides after one editor request.
    EXPECT_EQ(this->SlotText(0), this->PresetText(11));
    EXPECT_TRUE(TypeParam::UsesSlot(this->Settings()));
    EXPECT_EQ(TypeParam::SlotInUse(this->Settings()), 0);
    EXPECT_EQ(TypeParam::PresetInUse(this->Settings()), 11);
    EXPECT_EQ(this->Requests, std::vector<TPageSwitchRequest>{TypeParam::Editor});
    EXPECT_FALSE(page.isVisible());
}

TYPED_TEST(SelectionPages, EditOnAUserSlotRequestsTheEditorOnThatSlotWithoutAQuestion)
{
    auto& page = this->Open();
    const int preset = TypeParam::PresetInUse(this->Settings());
    // The handler is called directly for slot 5; no question is asked and the preset index is left
    // as it was.
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(4);
    EXPECT_TRUE(this->dialogs->Calls().empty());
    EXPECT_TRUE(TypeParam::UsesSlot(this->Settings()));
    EXPECT_EQ(TypeParam::SlotInUse(this->Settings()), 4);
    EXPECT_EQ(TypeParam::PresetInUse(this->Settings()), preset);
    EXPECT_EQ(this->Requests, std::vector<TPageSwitchRequest>{TypeParam::Editor});
}

TYPED_TEST(SelectionPages, CopyAndPasteCarryWholeRecordsIntoUserSlots)
{
    // Slot 3 gets seed 7 and is the later source of the slot copy; slot 4 keeps its initial
    // content for the empty-paste check.
    TypeParam::FillSlot(this->Settings(), 2, 7);
    auto& page = this->Open();
    const QByteArray empty = this->SlotText(3);
    this->Focus(this->Slots, 3);
    TypeParam::PasteSlot(page)->trigger();
    EXPECT_EQ(this->SlotText(3), empty) << "nothing held yet";

    this->Focus(this->Presets, 21);
    // Copying preset 22 enables paste, and the copy goes into slots 4 and 6.
    TypeParam::CopyPreset(page)->trigger();
    EXPECT_TRUE(TypeParam::PasteSlot(page)->isEnabled());
    for (int row : {3, 5}) {
        this->Focus(this->Slots, row);
        TypeParam::PasteSlot(page)->trigger();
        EXPECT_EQ(this->SlotText(row), this->PresetText(21)) << row;
    }

    const QByteArray copied = this->SlotText(2);
    this->Focus(this->Slots, 2);
    TypeParam::CopySlot(page)->trigger();
    // Refilling slot 3 after the copy must not change what is pasted, so the page holds its own
    // copy of the record.
    TypeParam::FillSlot(this->Settings(), 2, 40); // the copy is the page's own
    this->Focus(this->Slots, 7);
    TypeParam::PasteSlot(page)->trigger();
    EXPECT_EQ(this->SlotText(7), copied);
    this->Focus(this->Slots, 0);
    TypeParam::PasteSlot(page)->trigger();
    EXPECT_EQ(this->SlotText(0), copied) << "the copy stays for further pastes";
}

TYPED_TEST(SelectionPages, TheWheelMovesTheFocusByOneRowUntilTheEnds)
{
    auto& page = this->Open();
    for (const auto grid : {this->Presets, this->Slots}) {
        const int last = page.Grid(grid)->model()->rowCount() - 1;
        this->Focus(grid, 0);
        // A move towards an end the grid already sits at returns false and leaves the row. The
        // second argument is true for downwards, as the row increasing from 0 to 1 shows.
        EXPECT_FALSE(page.GridMouseWheel(grid, false));
        EXPECT_TRUE(page.GridMouseWheel(grid, true));
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), 1);
        this->Focus(grid, last);
        EXPECT_FALSE(page.GridMouseWheel(grid, true));
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), last);
        EXPECT_TRUE(page.GridMouseWheel(grid, false));
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), last - 1);
    }
}

TYPED_TEST(SelectionPages, TheChosenRowsSelectionCellDiffersFromTheOthers)
{
    TypeParam::Use(this->Settings(), false, 9);
    auto& page = this->Open();
    const auto selectionCell = [&](int row) {
        // Each cell of column 1 is painted into a fresh transparent 180 by 184 image, so the
        // images can be compared pixel for pixel.
        QImage image(180, 184, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        page.PaintCell(this->Presets, 1, row, painter, image.rect());
        return image;
    };
    // The chosen row shows a mark, the others the invitation.
    EXPECT_NE(selectionCell(9), selectionCell(8));
    // Two unchosen rows must paint identically.
    EXPECT_EQ(selectionCell(8), selectionCell(7));
}

// The invitation the selection cell draws stays as players know it; its tool tip names
// Return beside the double click, and the chosen row's mark has none.
TYPED_TEST(SelectionPages, TheSelectionCellsToolTipNamesReturn)
{
    TypeParam::Use(this->Settings(), false, 1);
    auto& page = this->Open();
    EXPECT_STREQ(SelectionInvitation, "Double-Click\nto Select");
    QTableView* view = page.Grid(this->Presets);
    const auto tipOver = [&](int row, int column) {
        QToolTip::hideText();
        // Any earlier tip is hidden, and the wait confirms it, so a tip left from the previous
        // call is not read.
        EXPECT_TRUE(KvxTest::WaitFor([] { return !QToolTip::isVisible(); }, "the tool tip hidden"));
        const QPoint at = view->visualRect(view->model()->index(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Preset 2 is in use, so row 0 carries the invitation's tip, the chosen row 1 carries none,
    // and the preview column carries none either.
    EXPECT_EQ(tipOver(0, TF_SelectionPage::ColumnSelection), "Double-Click or Return to Select");
    EXPECT_EQ(tipOver(1, TF_SelectionPage::ColumnSelection), QString());
    EXPECT_EQ(tipOver(0, TF_SelectionPage::ColumnPreview), QString());
    QToolTip::hideText();
}

TYPED_TEST(SelectionPages, TheBigPreviewShowsTheFocusedSlotUnderItsName)
{
    auto& page = this->Open();
    this->Focus(this->Slots, 2);
    // The big preview opens on the current slot, row 2, so its title is the caption of slot 3.
    page.PBtn_UserBuilds_ShowBigPreview->trigger();
    auto* window = page.template findChild<TF_BigPreview*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), TypeParam::SlotCaption(2));
    // A pointer comparison: the window shows the stored slot record itself.
    EXPECT_EQ(TypeParam::Shown(*window), TypeParam::SlotRecord(this->Settings(), 2));
    EXPECT_TRUE(window->isModal());
    window->close();
    QTest::qWait(20);
    // After the close and a short wait the window is no longer a child of the page.
    EXPECT_EQ(page.template findChild<TF_BigPreview*>(), nullptr);
}

} // namespace
