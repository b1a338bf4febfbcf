/*
 * Tests the HUD selection page, which lists built-in presets, user build slots and textured styles
 * in three tabbed grids, and checks how choosing a row writes the HUD settings. Each test opens
 * the page, drives it by double clicks, keys, button triggers or direct handler calls, and then
 * reads the settings, the grids' current and chosen rows and the fake dialogs' recorded calls. The
 * persistence tests close the page, save and reload the settings from the fixture's scratch
 * folder, and open a fresh page to see what it shows. The picture tests swap the image loader for
 * a solid red pixmap, or grab cells, and count pixels of known colours.
 */
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

#include "files/IniFile.h"
#include "hudbuilder/U_HudSelection.h"
#include "model/HudPresets.h"
#include "settings/HudBuildRead.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "ui/SelectionPagesFixture.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;
using TGrid = TF_HudSelection::TGrid;

// The HUD page's own: the textured styles, the background bar, files of builds.
class HudSelectionTest : public KvxTest::SelectionPages<KvxTest::HudPage> {};

// With default settings the page opens on the presets tab with row 9 current and marked chosen.
// The row counts pin the sizes of the three grids: 39 presets, 16 user build slots and 3 textured
// styles.
TEST_F(HudSelectionTest, FirstStartShowsTheDefaultPresetChosen)
{
    TF_HudSelection& page = Open();
    EXPECT_EQ(page.PC_Hud->currentWidget(), page.Tab_Presets);
    EXPECT_EQ(page.GTV_Presets->currentIndex().row(), 9);
    EXPECT_EQ(page.GTV_Presets->model()->rowCount(), 39);
    EXPECT_EQ(page.GTV_UserBuilds->model()->rowCount(), 16);
    EXPECT_EQ(page.GTV_Standalone->model()->rowCount(), 3);
    EXPECT_EQ(page.GTV_Presets->model()->headerData(2, Qt::Horizontal).toString(), "Edit as a template");
    // The doubled ampersand is how Qt tab text shows one literal '&' instead of a shortcut marker.
    EXPECT_EQ(page.PC_Hud->tabText(2), "Textured styles: HUD + Menu BG && GUI Theme ");
    EXPECT_TRUE(page.IsRowChosen(TGrid::Presets, 9));
    EXPECT_FALSE(page.IsRowChosen(TGrid::Presets, 8));
    EXPECT_FALSE(page.IsRowChosen(TGrid::UserBuilds, 0));
    EXPECT_TRUE(page.Pnl_PreviewBg->isVisible());
    EXPECT_EQ(page.TB_PreviewBg->value(), 1);
    EXPECT_FALSE(page.PBtn_UserBuilds_PasteHud->isEnabled());
}

// A textured style in use makes the page open on its own tab with its row current. The background
// bar is hidden on that tab and shows again once another tab is current.
TEST_F(HudSelectionTest, ATexturedStyleOpensItsTabWithoutTheBackgroundBar)
{
    Hud().HudStyle = HudStyles::DavizovIriro;
    TF_HudSelection& page = Open();
    EXPECT_EQ(page.PC_Hud->currentWidget(), page.Tab_Standalone);
    EXPECT_EQ(page.GTV_Standalone->currentIndex().row(), 2);
    EXPECT_FALSE(page.Pnl_PreviewBg->isVisible());
    // The preset index still holds a value, but while a textured style is in use its preset row is
    // not marked as chosen.
    EXPECT_FALSE(page.IsRowChosen(TGrid::Presets, Hud().PredefinedHudIndex));
    page.PC_Hud->setCurrentWidget(page.Tab_UserBuilds);
    EXPECT_TRUE(page.Pnl_PreviewBg->isVisible());
}

TEST_F(HudSelectionTest, DoubleClicksChooseEachKindOfHud)
{
    TF_HudSelection& page = Open();
    // A preset double click stores its row and sets UseCustomHud to 0.
    DoubleClick(TGrid::Presets, 4);
    EXPECT_EQ(Hud().PredefinedHudIndex, 4);
    EXPECT_EQ(Hud().UseCustomHud, 0);

    // A slot double click sets UseCustomHud to 1 and CustomHudIndex to the row. The preset row
    // then loses its chosen mark.
    DoubleClick(TGrid::UserBuilds, 6);
    EXPECT_EQ(Hud().UseCustomHud, 1);
    EXPECT_EQ(Hud().CustomHudIndex, 6);
    EXPECT_TRUE(page.IsRowChosen(TGrid::UserBuilds, 6));
    EXPECT_FALSE(page.IsRowChosen(TGrid::Presets, 4));

    // Row 1 of the textured grid sets HudStyle to 2 and also sets the main menu background to 3
    // and the GUI theme preset to 14. The custom and preset HUD indices keep their earlier values,
    // and no dialog is shown for any of the three choices.
    DoubleClick(TGrid::Standalone, 1);
    EXPECT_EQ(Hud().HudStyle, 2);
    EXPECT_EQ(Data.Settings.MainMenu.Background, 3);
    EXPECT_EQ(Data.Settings.GUI.PredefinedGuiThemeIndex, 14);
    EXPECT_FALSE(Data.Settings.GUI.UseCustomGuiTheme);
    EXPECT_EQ(Hud().CustomHudIndex, 6);
    EXPECT_EQ(Hud().PredefinedHudIndex, 4);
    EXPECT_FALSE(page.IsRowChosen(TGrid::UserBuilds, 6));
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(HudSelectionTest, ATexturedStyleChoiceSurvivesARestart)
{
    const std::filesystem::path folder = Folder.path().toStdU16String() + u"/";
    // Each case names a grid and a row, the tab expected to be current after the reload (as a
    // member pointer into the page), and whether the row is chosen by keyboard or by double click.
    struct Case {
        TGrid grid;
        int row;
        QWidget* TF_HudSelection::*tab;
        bool byKeyboard;
    };
    // Presets and user builds: the typed suite of both selection pages.
    const Case cases[] = {
        {TGrid::Standalone, 0, &TF_HudSelection::Tab_Standalone, false},
        {TGrid::Standalone, 2, &TF_HudSelection::Tab_Standalone, false},
        {TGrid::Standalone, 1, &TF_HudSelection::Tab_Standalone, true},
    };
    // Each case starts from reset settings and a fresh page, so an earlier case's choice cannot
    // leak into the saved file.
    for (const Case& c : cases) {
        ResetAppData();
        Open();
        // Keyboard path: tab into the grid, press Down once for each row between the current row
        // and the wanted one, then press Space. For example, current row 0 and c.row 1 send one
        // Down. If the current row is already at or past c.row, no Down is sent.
        if (c.byKeyboard) {
            ASSERT_TRUE(TabIntoGrid(c.grid));
            for (int row = Page->Grid(c.grid)->currentIndex().row(); row < c.row; ++row)
                QTest::keyClick(Page->Grid(c.grid), Qt::Key_Down);
            QTest::keyClick(Page->Grid(c.grid), Qt::Key_Space);
        } else {
            DoubleClick(c.grid, c.row);
        }
        // The open page is destroyed before the save, so the page opened after the reload is built
        // only from the loaded settings.
        Page.reset();
        ASSERT_TRUE(SaveSettings(Data.Settings, folder));
        // A default-constructed record replaces the settings, so anything the next page shows must
        // have come from LoadSettings.
        Data.Settings = TAppSettings();
        ASSERT_TRUE(LoadSettings(Data.Settings, folder));
        TF_HudSelection& page = Open();
        // page.*c.tab reads the tab widget through the case's member pointer. The row is streamed
        // so that a failure names its case.
        EXPECT_EQ(page.PC_Hud->currentWidget(), page.*c.tab) << c.row;
        EXPECT_EQ(page.Grid(c.grid)->currentIndex().row(), c.row);
        EXPECT_TRUE(page.IsRowChosen(c.grid, c.row)) << c.row;
    }
}

// The builder edits the HUD builder's HUD: a textured style in use gives way.
TEST_F(HudSelectionTest, EditingAUserBuildLeavesATexturedStyleAndIgnoresRowsPastTheSlots)
{
    // Energy is a textured style. Editing a slot is expected to set HudStyle back to 0.
    Hud().HudStyle = HudStyles::Energy;
    TF_HudSelection& page = Open();
    // The Edit column's handler is called directly for row 7. It makes slot 7 the custom HUD in
    // use and records exactly one request for the builder page.
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(7);
    EXPECT_EQ(Hud().CustomHudIndex, 7);
    EXPECT_EQ(Hud().UseCustomHud, 1);
    EXPECT_EQ(Hud().HudStyle, 0);
    EXPECT_EQ(Requests, std::vector<TPageSwitchRequest>{PageSwitchRequests::HudBuilder});
    EXPECT_TRUE(dialogs->Calls().empty());
    // Row 16 is one past the 16 user build slots. The handler ignores it, so the request list
    // stays at one entry.
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(16);
    EXPECT_EQ(Requests.size(), 1U);
}

TEST_F(HudSelectionTest, ExportAndImportAUserBuild)
{
    TF_HudSelection& page = Open();
    // Slot 2 gets preset 33 with one field changed, so that field shows whether an import really
    // carried the file's data.
    Hud().CustomVeze[2] = HudPreset(33);
    Hud().CustomVeze[2].Damage.ScreenFillAnimTime = 1234;
    Focus(TGrid::UserBuilds, 2);
    // The fake dialog answers the save prompt with a name that has no extension. The export is
    // then read back from build.ini, so the page adds the extension.
    dialogs->QueueFileName(PathOf("build"));
    page.PBtn_UserBuilds_ExportHud->trigger();
    // The dialog's folder is named after the slot as the player sees it: index 2 appears as Custom
    // HUD 3.
    EXPECT_TRUE(dialogs->LastCall().Options.Folder.endsWith("/Custom HUD 3"));
    const QByteArray exported = ReadBytes(PathOf("build.ini"));
    ASSERT_FALSE(exported.isEmpty());

    Focus(TGrid::UserBuilds, 12);
    dialogs->QueueFileName(PathOf("build.ini"));
    page.PBtn_UserBuilds_ImportHud->trigger();
    // Both slots are compared by their exported text, which the fixture's BuildText treats as
    // equality of whole builds.
    EXPECT_EQ(BuildText(Hud().CustomVeze[12]), BuildText(Hud().CustomVeze[2]));
    EXPECT_EQ(Hud().CustomVeze[12].Damage.ScreenFillAnimTime, 1234);

    // Importing a file that does not exist shows the import error text and leaves slot 12 as it
    // was.
    dialogs->QueueFileName(PathOf("missing.ini"));
    page.PBtn_UserBuilds_ImportHud->trigger();
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data import, check that the imported file is correct.");
    EXPECT_EQ(Hud().CustomVeze[12].Damage.ScreenFillAnimTime, 1234);
    EXPECT_EQ(dialogs->Unanswered(), 0);
}

TEST_F(HudSelectionTest, TheBackgroundBarIsStoredAndOutOfRangeValuesAreClamped)
{
    // 99 is past the bar's range, so the bar shows its maximum of 10. The stored option keeps 99
    // until the player moves the bar.
    Data.PreviewOptions.HudSelectionPreviewBg = 99;
    TF_HudSelection& page = Open();
    EXPECT_EQ(page.TB_PreviewBg->value(), 10);
    EXPECT_EQ(Data.PreviewOptions.HudSelectionPreviewBg, 99);    // showing writes nothing back
    page.GTV_Presets->grab();                                    // paints with the clamped entry
    // Moving the bar stores the new position in the preview options at once.
    page.TB_PreviewBg->setValue(0);
    EXPECT_EQ(Data.PreviewOptions.HudSelectionPreviewBg, 0);
}

TEST_F(HudSelectionTest, PreviewCellsDrawOverTheChosenBackground)
{
    // Every picture of the image pack is a plain red one here.
    services->LoadImage = [](const TAppData&, std::uint16_t) {
        QPixmap image(64, 16);
        image.fill(QColor(200, 0, 0));
        return image;
    };
    // The background colour differs from both white and red, so its pixels can be counted on their
    // own.
    Hud().PreviewBackgroundColor = {1, 2, 3, 255};
    TF_HudSelection& page = Open();
    // Sets the background bar, paints one presets cell into a white 872 by 184 image, and counts
    // the pixels exactly equal to the given colour.
    const auto countIn = [&](int background, const QColor& color) {
        page.TB_PreviewBg->setValue(background);
        QImage image(872, 184, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        page.PaintCell(TGrid::Presets, 0, 9, painter, image.rect());
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == color ? 1 : 0;
        return count;
    };
    // A quarter of the image, 160448 / 4 = 40112 pixels, is the threshold for a colour filling the
    // cell's background.
    const int area = 872 * 184;
    // Background 0 draws the HUD's PreviewBackgroundColor and no red. Background 3 draws the red
    // pack image and none of the flat colour.
    EXPECT_GT(countIn(0, QColor(1, 2, 3)), area / 4);
    EXPECT_EQ(countIn(0, QColor(200, 0, 0)), 0);
    EXPECT_GT(countIn(3, QColor(200, 0, 0)), area / 4);
    EXPECT_EQ(countIn(3, QColor(1, 2, 3)), 0);
}

} // namespace

namespace {

// The share of a cell's pixels that are black, as the panels of a build
// read from a missing section are.
double BlackShare(const QImage& cell)
{
    // Pixels with qGray below 6 count as black. For example, a 10 by 10 cell with 3 such pixels
    // gives a share of 0.03.
    int black = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (qGray(cell.pixel(x, y)) < 6)
                ++black;
    return double(black) / (cell.width() * cell.height());
}

TEST_F(HudSelectionTest, AUserBuildSlotNeverSavedShowsEmpty)
{
    // What the settings load leaves in a slot that Config.ini does not hold.
    const TIniFile empty("unused.ini", std::string());
    // Reading slot 0 from an ini without content yields a record that IsUnsavedHudBuild
    // recognises. Slot 1 gets preset 0, so it is a saved build to contrast with.
    ASSERT_TRUE(ReadHudBuilderSettings(empty, u"HudBuilder_CustomHud1", Hud().CustomVeze[0]));
    ASSERT_TRUE(IsUnsavedHudBuild(Hud().CustomVeze[0]));
    Hud().CustomVeze[1] = HudPreset(0);
    ASSERT_FALSE(IsUnsavedHudBuild(Hud().CustomVeze[1]));

    TF_HudSelection& page = Open();
    // The user builds tab is made current so that its cells are laid out and can be grabbed from
    // the viewport.
    page.PC_Hud->setCurrentIndex(int(TGrid::UserBuilds));
    QTableView* view = page.Grid(TGrid::UserBuilds);
    // Grabs the part of the viewport that shows column 0 of the given row, which is the picture
    // the grid paints for that slot.
    const auto cell = [view](int row) {
        return view->viewport()->grab(view->visualRect(view->model()->index(row, 0))).toImage();
    };
    const QImage unsaved = cell(0);
    const QImage saved = cell(1);
    // A share under 2% black means the empty slot is not drawn as a HUD with black panels.
    EXPECT_LT(BlackShare(unsaved), 0.02) << "no black panels of an empty build";
    EXPECT_NE(unsaved, saved) << "a saved build shows its HUD";
}

// An empty slot is not made the HUD to install without a word: choosing it
// says it is empty and keeps the HUD in use; Edit still builds in it.
TEST_F(HudSelectionTest, ChoosingAnEmptySlotSaysSoAndKeepsTheHudInUse)
{
    // Slot 4, shown to the player as Custom HUD 5, is made unsaved. Preset 7 is put in use before
    // the page opens, so the test can check that it stays.
    const TIniFile empty("unused.ini", std::string());
    ASSERT_TRUE(ReadHudBuilderSettings(empty, u"HudBuilder_CustomHud5", Hud().CustomVeze[4]));
    KvxTest::HudPage::Use(Settings(), false, 7);
    TF_HudSelection& page = Open();
    ASSERT_TRUE(TabIntoGrid(TGrid::UserBuilds));
    Focus(TGrid::UserBuilds, 4);
    // Return on the empty slot shows a single Empty slot message. The preset stays in use and
    // focus stays on the grid.
    QTest::keyClick(page.Grid(TGrid::UserBuilds), Qt::Key_Return);
    ASSERT_EQ(dialogs->Calls().size(), 1u);
    EXPECT_EQ(dialogs->LastCall().Caption, "Empty slot");
    EXPECT_EQ(dialogs->LastCall().Text, "\"Custom HUD 5\" is empty: nothing has been built in it yet.\n\nPress its "
                                        "Edit button to build a HUD in it, or choose another HUD.");
    EXPECT_FALSE(KvxTest::HudPage::UsesSlot(Settings()));
    EXPECT_EQ(KvxTest::HudPage::PresetInUse(Settings()), 7);
    EXPECT_TRUE(page.Grid(TGrid::UserBuilds)->hasFocus());

    // Slot 5 holds a build, so a double click chooses it without another message.
    DoubleClick(TGrid::UserBuilds, 5);
    EXPECT_EQ(dialogs->Calls().size(), 1u) << "a slot with a build is chosen as ever";
    EXPECT_EQ(KvxTest::HudPage::SlotInUse(Settings()), 5);

    // The Edit button still works on the empty slot. It makes slot 4 the slot in use and asks for
    // the builder page.
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(4);
    EXPECT_EQ(KvxTest::HudPage::SlotInUse(Settings()), 4);
    EXPECT_EQ(Requests, std::vector<TPageSwitchRequest>{PageSwitchRequests::HudBuilder});
}

} // namespace
