#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

#include "GuiThemeTestSupport.h"
#include "editors/U_GuiThemeSelection.h"
#include "generators/SchemeColors.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;
using TGrid = TF_GuiThemeSelection::TGrid;

class GuiThemeSelectionTest : public GuiThemeFixture {
public:
    void TearDown() override
    {
        Page.reset();
        GuiThemeFixture::TearDown();
    }

    TF_GuiThemeSelection& Open()
    {
        Page = std::make_unique<TF_GuiThemeSelection>(nullptr);
        QObject::connect(Page.get(), &TF_SelectionPage::PageRequested, [this](TPageSwitchRequest page) {
            ++PageRequests;
            LastRequest = page;
        });
        Page->resize(1280, 720);
        Page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Page.get()));
        return *Page;
    }

    void Focus(TGrid grid, int row)
    {
        QTableView* view = Page->Grid(grid);
        view->setCurrentIndex(view->model()->index(row, 0));
    }

    // A real double click on a row's preview cell.
    void DoubleClick(TGrid grid, int row)
    {
        Page->PC_GuiTheme->setCurrentIndex(int(grid));
        QTableView* view = Page->Grid(grid);
        view->scrollTo(view->model()->index(row, 0));
        const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    // The selection cell of a row as the grid paints it, on a white background.
    QImage SelectionCell(TGrid grid, int row)
    {
        QImage image(180, 276, QImage::Format_ARGB32);
        QPainter painter(&image);
        painter.setBrush(Qt::white);
        Page->PaintCell(grid, 1, row, painter, image.rect());
        painter.end();
        return image;
    }

    std::unique_ptr<TF_GuiThemeSelection> Page;
    int PageRequests = 0;
    TPageSwitchRequest LastRequest = PageSwitchRequests::None;
};

TEST_F(GuiThemeSelectionTest, OpensOnTheTabAndRowOfTheThemeInUse)
{
    struct Case {
        bool custom;
        TGrid grid;
        int row;
        QWidget* TF_GuiThemeSelection::*tab;
    };
    for (const Case& c : {Case{false, TGrid::Presets, 39, &TF_GuiThemeSelection::Tab_Presets},
                          Case{false, TGrid::Presets, 5, &TF_GuiThemeSelection::Tab_Presets},
                          Case{true, TGrid::UserBuilds, 6, &TF_GuiThemeSelection::Tab_UserBuilds}}) {
        Gui().UseCustomGuiTheme = c.custom;
        (c.custom ? Gui().CustomGuiThemeIndex : Gui().PredefinedGuiThemeIndex) = std::uint16_t(c.row);
        TF_GuiThemeSelection& page = Open();
        EXPECT_EQ(page.PC_GuiTheme->currentWidget(), page.*c.tab) << c.row;
        EXPECT_EQ(page.Grid(c.grid)->currentIndex().row(), c.row);
        EXPECT_TRUE(TF_GuiThemeSelection::IsRowChosen(c.grid, c.row));
        const TGrid other = c.grid == TGrid::Presets ? TGrid::UserBuilds : TGrid::Presets;
        EXPECT_EQ(page.Grid(other)->currentIndex().row(), 0);
        for (int row = 0; row < page.Grid(other)->model()->rowCount(); ++row)
            EXPECT_FALSE(TF_GuiThemeSelection::IsRowChosen(other, row));
    }
    EXPECT_EQ(Page->GTV_Presets->model()->rowCount(), 40);
    EXPECT_EQ(Page->GTV_UserBuilds->model()->rowCount(), 8);
    EXPECT_EQ(Page->GTV_Presets->model()->headerData(2, Qt::Horizontal).toString(), "Edit as a template");
    EXPECT_EQ(Page->PC_GuiTheme->tabText(1), "User Builds ");
    EXPECT_FALSE(Page->PBtn_UserBuilds_PasteGuiTheme->isEnabled());
}

TEST_F(GuiThemeSelectionTest, ADoubleClickChoosesAPresetOrAUserSlot)
{
    Gui().CustomGuiThemeIndex = 2;
    TF_GuiThemeSelection& page = Open();
    DoubleClick(TGrid::UserBuilds, 5);
    EXPECT_TRUE(Gui().UseCustomGuiTheme);
    EXPECT_EQ(Gui().CustomGuiThemeIndex, 5);
    EXPECT_EQ(GetActiveGuiTheme(AppData.Settings), &Gui().CustomGuiThemes[5]);

    DoubleClick(TGrid::Presets, 3);
    EXPECT_FALSE(Gui().UseCustomGuiTheme);
    EXPECT_EQ(Gui().PredefinedGuiThemeIndex, 3);
    EXPECT_EQ(Gui().CustomGuiThemeIndex, 5) << "the slot is kept for a later return";
    EXPECT_TRUE(TF_GuiThemeSelection::IsRowChosen(TGrid::Presets, 3));
    EXPECT_FALSE(TF_GuiThemeSelection::IsRowChosen(TGrid::UserBuilds, 5));
    EXPECT_EQ(PageRequests, 0);
    EXPECT_TRUE(page.isVisible());
}

TEST_F(GuiThemeSelectionTest, TheChoiceSurvivesARestart)
{
    for (const bool custom : {true, false}) {
        Gui().UseCustomGuiTheme = custom;
        Gui().CustomGuiThemeIndex = 6;
        Gui().PredefinedGuiThemeIndex = 17;
        Gui().CustomGuiThemes[6] = OddTheme(1);
        ASSERT_TRUE(SaveSettings(AppData.Settings, DataFolder()));
        AppData.Settings = TAppSettings();
        ASSERT_TRUE(LoadSettings(AppData.Settings, DataFolder()));
        TF_GuiThemeSelection& page = Open();
        const TGrid grid = custom ? TGrid::UserBuilds : TGrid::Presets;
        const int row = custom ? 6 : 17;
        EXPECT_EQ(page.Grid(grid)->currentIndex().row(), row);
        EXPECT_TRUE(TF_GuiThemeSelection::IsRowChosen(grid, row));
        EXPECT_EQ(Gui().CustomGuiThemes[6], OddTheme(1));
    }
}

TEST_F(GuiThemeSelectionTest, EditAsATemplateAsksThenFillsSlotOneAndRequestsTheEditor)
{
    Gui().CustomGuiThemes[0] = OddTheme(3);
    TF_GuiThemeSelection& page = Open();
    dialogs->QueueNo();
    page.GTV_Presets_Col_EditPropertiesButtonClick(11);
    EXPECT_EQ(dialogs->LastCall().Caption, "Confirmation");
    EXPECT_EQ(dialogs->LastCall().Text,
              "To use the selected preset as a template, slot 1 \"Custom GUI Theme 1\" will be used, continue?");
    EXPECT_EQ(Gui().CustomGuiThemes[0], OddTheme(3));
    EXPECT_EQ(PageRequests, 0);

    dialogs->QueueYes();
    page.Grid(TGrid::Presets)->findChild<QToolButton*>("Btn_Edit_11")->click();
    EXPECT_EQ(Gui().CustomGuiThemes[0], GuiThemePresets[11]);
    EXPECT_TRUE(Gui().UseCustomGuiTheme);
    EXPECT_EQ(Gui().CustomGuiThemeIndex, 0);
    EXPECT_EQ(Gui().PredefinedGuiThemeIndex, 11);
    EXPECT_EQ(LastRequest, PageSwitchRequests::GuiThemeEditor);
    EXPECT_EQ(PageRequests, 1);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(GuiThemeSelectionTest, EditOnAUserSlotOpensTheEditorOnThatSlotWithoutAQuestion)
{
    TF_GuiThemeSelection& page = Open();
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(4);
    EXPECT_TRUE(dialogs->Calls().empty());
    EXPECT_TRUE(Gui().UseCustomGuiTheme);
    EXPECT_EQ(Gui().CustomGuiThemeIndex, 4);
    EXPECT_EQ(Gui().PredefinedGuiThemeIndex, 39);
    EXPECT_EQ(LastRequest, PageSwitchRequests::GuiThemeEditor);
    EXPECT_EQ(PageRequests, 1);
}

TEST_F(GuiThemeSelectionTest, CopyAndPasteCarryWholeThemesIntoUserSlots)
{
    Gui().CustomGuiThemes[2] = OddTheme(7);
    TF_GuiThemeSelection& page = Open();
    page.PBtn_UserBuilds_PasteGuiThemeClick();
    EXPECT_EQ(Gui().CustomGuiThemes[0], TGuiThemeColors()) << "nothing held yet";

    Focus(TGrid::Presets, 21);
    page.PBtn_Presets_CopyGuiTheme->trigger();
    EXPECT_TRUE(page.PBtn_UserBuilds_PasteGuiTheme->isEnabled());
    Focus(TGrid::UserBuilds, 5);
    page.PBtn_UserBuilds_PasteGuiTheme->trigger();
    EXPECT_EQ(Gui().CustomGuiThemes[5], GuiThemePresets[21]);

    Focus(TGrid::UserBuilds, 2);
    page.PBtn_UserBuilds_CopyGuiTheme->trigger();
    Gui().CustomGuiThemes[2] = TGuiThemeColors(); // the copy is the page's own
    Focus(TGrid::UserBuilds, 7);
    page.PBtn_UserBuilds_PasteGuiTheme->trigger();
    EXPECT_EQ(Gui().CustomGuiThemes[7], OddTheme(7));
    Focus(TGrid::UserBuilds, 0);
    page.PBtn_UserBuilds_PasteGuiTheme->trigger();
    EXPECT_EQ(Gui().CustomGuiThemes[0], OddTheme(7)) << "the copy stays for further pastes";
}

TEST_F(GuiThemeSelectionTest, SavesAUserSlotAsIniOrTxtAndLoadsTheIniBack)
{
    Gui().CustomGuiThemes[3] = OddTheme(9);
    TF_GuiThemeSelection& page = Open();
    Focus(TGrid::UserBuilds, 3);
    dialogs->QueueFileName(PathOf("slot.txt"));
    page.PBtn_UserBuilds_ExportGuiTheme->trigger();
    EXPECT_EQ(ReadBytes(PathOf("slot.txt")),
              QByteArray::fromStdString(WriteClientSchemeColors(OddTheme(9), SchemeColorsKinds::SourceScheme)));
    dialogs->QueueFileName(PathOf("slot.ini"));
    page.PBtn_UserBuilds_ExportGuiTheme->trigger();
    EXPECT_EQ(dialogs->Calls().size(), 2U) << "no error was shown";

    Focus(TGrid::UserBuilds, 6);
    dialogs->QueueFileName(PathOf("slot.ini"));
    page.PBtn_UserBuilds_ImportGuiThemeClick();
    EXPECT_EQ(Gui().CustomGuiThemes[6], OddTheme(9));

    dialogs->QueueFileName(PathOf("slot.txt"));
    page.PBtn_UserBuilds_ImportGuiThemeClick();
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data import, check that the imported file is correct.");
    EXPECT_EQ(Gui().CustomGuiThemes[6], OddTheme(9));
}

TEST_F(GuiThemeSelectionTest, TheWheelMovesTheFocusByOneRowUntilAnEnd)
{
    TF_GuiThemeSelection& page = Open();
    Focus(TGrid::UserBuilds, 0);
    EXPECT_FALSE(page.GridMouseWheel(TGrid::UserBuilds, false));
    EXPECT_TRUE(page.GridMouseWheel(TGrid::UserBuilds, true));
    EXPECT_EQ(page.GTV_UserBuilds->currentIndex().row(), 1);
    Focus(TGrid::UserBuilds, 7);
    EXPECT_FALSE(page.GridMouseWheel(TGrid::UserBuilds, true));
    EXPECT_TRUE(page.GridMouseWheel(TGrid::UserBuilds, false));
    EXPECT_EQ(page.GTV_UserBuilds->currentIndex().row(), 6);
}

TEST_F(GuiThemeSelectionTest, TheChosenRowShowsTheSelectionGlyphAndNothingWithoutIt)
{
    Gui().PredefinedGuiThemeIndex = 4;
    Open();
    const QImage plain = SelectionCell(TGrid::Presets, 4);
    EXPECT_EQ(plain.pixelColor(90, 138), QColor(Qt::white)) << "no picture: an empty cell";
    EXPECT_NE(SelectionCell(TGrid::Presets, 5), plain) << "other rows show the hint text";

    services->LoadImage = [](std::uint16_t index) {
        QPixmap glyph(16, 16);
        glyph.fill(index == 0 ? Qt::red : Qt::blue);
        return glyph;
    };
    Open();
    const QImage marked = SelectionCell(TGrid::Presets, 4);
    EXPECT_EQ(marked.pixelColor(90, 138), QColor(Qt::red));
    EXPECT_EQ(marked.pixelColor(90 - 30, 138), QColor(Qt::white)) << "drawn 48 x 48, centred";
}

TEST_F(GuiThemeSelectionTest, BigPreviewShowsTheRowsThemeUnderItsName)
{
    TF_GuiThemeSelection& page = Open();
    Focus(TGrid::Presets, 9);
    page.PBtn_Presets_ShowBigPreview->trigger();
    auto* window = page.findChild<TF_BigPreview*>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Theme, &GuiThemePresets[9]);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf16(GuiThemePresetName(9)));
    window->close();
    Focus(TGrid::UserBuilds, 2);
    page.PBtn_UserBuilds_ShowBigPreview->trigger();
    QTest::qWait(0);
    window = page.findChild<TF_BigPreview*>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Theme, &Gui().CustomGuiThemes[2]);
    EXPECT_EQ(window->windowTitle(), "Custom GUI Theme 3");
    window->close();
}

} // namespace
