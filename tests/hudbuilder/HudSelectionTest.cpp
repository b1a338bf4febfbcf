#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

#include "HudBuilderTestSupport.h"
#include "files/IniFile.h"
#include "hudbuilder/U_HudSelection.h"
#include "model/HudPresets.h"
#include "settings/HudBuildRead.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;
using TGrid = TF_HudSelection::TGrid;

class HudSelectionTest : public HudSettingsFixture {
public:
    void TearDown() override
    {
        Page.reset();
        HudSettingsFixture::TearDown();
    }

    TF_HudSelection& Open()
    {
        Page = std::make_unique<TF_HudSelection>(nullptr, [this] { ++PageRequests; });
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
        Page->PC_Hud->setCurrentIndex(int(grid));
        QTableView* view = Page->Grid(grid);
        view->scrollTo(view->model()->index(row, 0));
        const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    std::unique_ptr<TF_HudSelection> Page;
    int PageRequests = 0;
};

TEST_F(HudSelectionTest, FirstStartShowsTheDefaultPresetChosen)
{
    TF_HudSelection& page = Open();
    EXPECT_EQ(page.PC_Hud->currentWidget(), page.Tab_Presets);
    EXPECT_EQ(page.GTV_Presets->currentIndex().row(), 9);
    EXPECT_EQ(page.GTV_Presets->model()->rowCount(), 39);
    EXPECT_EQ(page.GTV_UserBuilds->model()->rowCount(), 16);
    EXPECT_EQ(page.GTV_Standalone->model()->rowCount(), 3);
    EXPECT_EQ(page.GTV_Presets->model()->headerData(2, Qt::Horizontal).toString(), "Edit as a template");
    EXPECT_EQ(page.PC_Hud->tabText(2), "Textured styles: HUD + Menu BG && GUI Theme ");
    EXPECT_TRUE(TF_HudSelection::IsRowChosen(TGrid::Presets, 9));
    EXPECT_FALSE(TF_HudSelection::IsRowChosen(TGrid::Presets, 8));
    EXPECT_FALSE(TF_HudSelection::IsRowChosen(TGrid::UserBuilds, 0));
    EXPECT_TRUE(page.Pnl_PreviewBg->isVisible());
    EXPECT_EQ(page.TB_PreviewBg->value(), 1);
    EXPECT_FALSE(page.PBtn_UserBuilds_PasteHud->isEnabled());
}

TEST_F(HudSelectionTest, ATexturedStyleOpensItsTabWithoutTheBackgroundBar)
{
    Hud().HudStyle = HudStyles::DavizovIriro;
    TF_HudSelection& page = Open();
    EXPECT_EQ(page.PC_Hud->currentWidget(), page.Tab_Standalone);
    EXPECT_EQ(page.GTV_Standalone->currentIndex().row(), 2);
    EXPECT_FALSE(page.Pnl_PreviewBg->isVisible());
    EXPECT_FALSE(TF_HudSelection::IsRowChosen(TGrid::Presets, Hud().PredefinedHudIndex));
    page.PC_Hud->setCurrentWidget(page.Tab_UserBuilds);
    EXPECT_TRUE(page.Pnl_PreviewBg->isVisible());
}

TEST_F(HudSelectionTest, DoubleClicksChooseEachKindOfHud)
{
    Open();
    DoubleClick(TGrid::Presets, 4);
    EXPECT_EQ(Hud().PredefinedHudIndex, 4);
    EXPECT_EQ(Hud().UseCustomHud, 0);

    DoubleClick(TGrid::UserBuilds, 6);
    EXPECT_EQ(Hud().UseCustomHud, 1);
    EXPECT_EQ(Hud().CustomHudIndex, 6);
    EXPECT_TRUE(TF_HudSelection::IsRowChosen(TGrid::UserBuilds, 6));
    EXPECT_FALSE(TF_HudSelection::IsRowChosen(TGrid::Presets, 4));

    DoubleClick(TGrid::Standalone, 1);
    EXPECT_EQ(Hud().HudStyle, 2);
    EXPECT_EQ(AppData.Settings.MainMenu.Background, 3);
    EXPECT_EQ(AppData.Settings.GUI.PredefinedGuiThemeIndex, 14);
    EXPECT_FALSE(AppData.Settings.GUI.UseCustomGuiTheme);
    EXPECT_EQ(Hud().CustomHudIndex, 6);
    EXPECT_EQ(Hud().PredefinedHudIndex, 4);
    EXPECT_FALSE(TF_HudSelection::IsRowChosen(TGrid::UserBuilds, 6));
    EXPECT_TRUE(dialogs->Calls().empty());
}

TEST_F(HudSelectionTest, TheChoiceSurvivesARestart)
{
    const std::filesystem::path folder = Folder.path().toStdU16String() + u"/";
    struct Case {
        TGrid grid;
        int row;
        QWidget* TF_HudSelection::*tab;
    };
    const Case cases[] = {
        {TGrid::Presets, 27, &TF_HudSelection::Tab_Presets},
        {TGrid::UserBuilds, 11, &TF_HudSelection::Tab_UserBuilds},
        {TGrid::Standalone, 0, &TF_HudSelection::Tab_Standalone},
    };
    for (const Case& c : cases) {
        ResetAppData();
        Open();
        DoubleClick(c.grid, c.row);
        Page.reset();
        ASSERT_TRUE(SaveSettings(AppData.Settings, folder));
        AppData.Settings = TAppSettings();
        ASSERT_TRUE(LoadSettings(AppData.Settings, folder));
        TF_HudSelection& page = Open();
        EXPECT_EQ(page.PC_Hud->currentWidget(), page.*c.tab) << c.row;
        EXPECT_EQ(page.Grid(c.grid)->currentIndex().row(), c.row);
        EXPECT_TRUE(TF_HudSelection::IsRowChosen(c.grid, c.row)) << c.row;
    }
}

TEST_F(HudSelectionTest, EditingAPresetCopiesItIntoTheFirstBuildAfterAsking)
{
    TF_HudSelection& page = Open();
    Hud().CustomVeze[0].Colors.Color_Ammo = {1, 2, 3, 4};
    const QByteArray before = BuildText(Hud().CustomVeze[0]);
    dialogs->QueueNo();
    page.GTV_Presets_Col_EditPropertiesButtonClick(5);
    EXPECT_EQ(BuildText(Hud().CustomVeze[0]), before);
    EXPECT_EQ(PageRequests, 0);
    EXPECT_EQ(dialogs->LastCall().Caption, "Confirmation");
    EXPECT_EQ(dialogs->LastCall().Text,
              "To use the selected preset as a template, slot 1 \"Custom HUD 1\" will be used, continue?");

    Hud().CustomHudIndex = 9;
    dialogs->QueueYes();
    // The row's own Edit button.
    page.GTV_Presets->scrollTo(page.GTV_Presets->model()->index(5, 2));
    auto* button = page.GTV_Presets->findChild<QToolButton*>("Btn_Edit_5");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(BuildText(Hud().CustomVeze[0]), BuildText(HudPreset(5)));
    EXPECT_EQ(Hud().PredefinedHudIndex, 5);
    EXPECT_EQ(Hud().UseCustomHud, 1);
    EXPECT_EQ(Hud().CustomHudIndex, 0);
    EXPECT_EQ(AppData.PageSwitchRequest, PageSwitchRequests::HudBuilder);
    EXPECT_EQ(PageRequests, 1);
    EXPECT_FALSE(page.isVisible());
}

TEST_F(HudSelectionTest, EditingAUserBuildOpensTheBuilderOnItWithoutAQuestion)
{
    Hud().HudStyle = HudStyles::Energy;
    TF_HudSelection& page = Open();
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(7);
    EXPECT_EQ(Hud().CustomHudIndex, 7);
    EXPECT_EQ(Hud().UseCustomHud, 1);
    EXPECT_EQ(Hud().HudStyle, 0);
    EXPECT_EQ(AppData.PageSwitchRequest, PageSwitchRequests::HudBuilder);
    EXPECT_EQ(PageRequests, 1);
    EXPECT_TRUE(dialogs->Calls().empty());
    page.GTV_UserBuilds_Col_EditPropertiesButtonClick(16);
    EXPECT_EQ(PageRequests, 1);
}

TEST_F(HudSelectionTest, CopyAndPasteThroughThePagesClipboard)
{
    TF_HudSelection& page = Open();
    Focus(TGrid::UserBuilds, 3);
    page.PBtn_UserBuilds_PasteHud->trigger(); // nothing copied yet
    EXPECT_EQ(BuildText(Hud().CustomVeze[3]), BuildText(THudBuilderSettings()));

    Focus(TGrid::Presets, 5);
    page.PBtn_Presets_CopyHud->trigger();
    EXPECT_TRUE(page.PBtn_UserBuilds_PasteHud->isEnabled());
    for (int row : {3, 4}) {
        Focus(TGrid::UserBuilds, row);
        page.PBtn_UserBuilds_PasteHud->trigger();
        EXPECT_EQ(BuildText(Hud().CustomVeze[std::size_t(row)]), BuildText(HudPreset(5)));
    }
    ASSERT_NE(page.HudClipboard(), nullptr);
    EXPECT_EQ(BuildText(*page.HudClipboard()), BuildText(HudPreset(5)));

    // A user build copies as it stands.
    Hud().CustomVeze[4].Colors.Color_Ammo = {9, 9, 9, 9};
    Focus(TGrid::UserBuilds, 4);
    page.PBtn_UserBuilds_CopyHud->trigger();
    Focus(TGrid::UserBuilds, 8);
    page.PBtn_UserBuilds_PasteHud->trigger();
    EXPECT_EQ(Hud().CustomVeze[8].Colors.Color_Ammo, (TRgbaColor{9, 9, 9, 9}));
}

TEST_F(HudSelectionTest, ExportAndImportAUserBuild)
{
    TF_HudSelection& page = Open();
    Hud().CustomVeze[2] = HudPreset(33);
    Hud().CustomVeze[2].Damage.ScreenFillAnimTime = 1234;
    Focus(TGrid::UserBuilds, 2);
    dialogs->QueueFileName(PathOf("build"));
    page.PBtn_UserBuilds_ExportHud->trigger();
    EXPECT_TRUE(dialogs->LastCall().Options.Folder.endsWith("/Custom HUD 3"));
    const QByteArray exported = ReadBytes(PathOf("build.ini"));
    ASSERT_FALSE(exported.isEmpty());

    Focus(TGrid::UserBuilds, 12);
    dialogs->QueueFileName(PathOf("build.ini"));
    page.PBtn_UserBuilds_ImportHud->trigger();
    EXPECT_EQ(BuildText(Hud().CustomVeze[12]), BuildText(Hud().CustomVeze[2]));
    EXPECT_EQ(Hud().CustomVeze[12].Damage.ScreenFillAnimTime, 1234);

    dialogs->QueueFileName(PathOf("missing.ini"));
    page.PBtn_UserBuilds_ImportHud->trigger();
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data import, check that the imported file is correct.");
    EXPECT_EQ(Hud().CustomVeze[12].Damage.ScreenFillAnimTime, 1234);
    EXPECT_EQ(dialogs->Unanswered(), 0);
}

TEST_F(HudSelectionTest, TheBigPreviewShowsTheFocusedBuild)
{
    TF_HudSelection& page = Open();
    Focus(TGrid::UserBuilds, 1);
    page.PBtn_UserBuilds_ShowBigPreview->trigger();
    auto* window = page.findChild<TF_BigPreview*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Custom HUD 2");
    EXPECT_EQ(window->Hud, &Hud().CustomVeze[1]);
    EXPECT_TRUE(window->isModal());
    window->close();
    QTest::qWait(20);
    EXPECT_EQ(page.findChild<TF_BigPreview*>(), nullptr);
}

TEST_F(HudSelectionTest, TheBackgroundBarIsStoredAndOutOfRangeValuesAreClamped)
{
    AppData.PreviewOptions.HudSelectionPreviewBg = 99;
    TF_HudSelection& page = Open();
    EXPECT_EQ(page.TB_PreviewBg->value(), 10);
    EXPECT_EQ(AppData.PreviewOptions.HudSelectionPreviewBg, 99); // showing writes nothing back
    page.GTV_Presets->grab();                                    // paints with the clamped entry
    page.TB_PreviewBg->setValue(0);
    EXPECT_EQ(AppData.PreviewOptions.HudSelectionPreviewBg, 0);
}

TEST_F(HudSelectionTest, PreviewCellsDrawOverTheChosenBackground)
{
    // Every picture of the image pack is a plain red one here.
    services->LoadImage = [](std::uint16_t) {
        QPixmap image(64, 16);
        image.fill(QColor(200, 0, 0));
        return image;
    };
    Hud().PreviewBackgroundColor = {1, 2, 3, 255};
    TF_HudSelection& page = Open();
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
    const int area = 872 * 184;
    EXPECT_GT(countIn(0, QColor(1, 2, 3)), area / 4);
    EXPECT_EQ(countIn(0, QColor(200, 0, 0)), 0);
    EXPECT_GT(countIn(3, QColor(200, 0, 0)), area / 4);
    EXPECT_EQ(countIn(3, QColor(1, 2, 3)), 0);
}

TEST_F(HudSelectionTest, TheWheelMovesTheFocusByOneRowUntilTheEnds)
{
    TF_HudSelection& page = Open();
    Focus(TGrid::Presets, 0);
    EXPECT_FALSE(page.GridMouseWheel(TGrid::Presets, false));
    EXPECT_TRUE(page.GridMouseWheel(TGrid::Presets, true));
    EXPECT_EQ(page.GTV_Presets->currentIndex().row(), 1);
    Focus(TGrid::Presets, 38);
    EXPECT_FALSE(page.GridMouseWheel(TGrid::Presets, true));
    EXPECT_EQ(page.GTV_Presets->currentIndex().row(), 38);
}

TEST_F(HudSelectionTest, SelectionCellsShowTheChoice)
{
    TF_HudSelection& page = Open();
    const auto selectionCell = [&](int row) {
        QImage image(180, 184, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        page.PaintCell(TGrid::Presets, 1, row, painter, image.rect());
        return image;
    };
    // The chosen row shows a mark, the others the invitation; both differ.
    EXPECT_NE(selectionCell(9), selectionCell(8));
    EXPECT_EQ(selectionCell(8), selectionCell(7));
}

} // namespace

namespace {

// The share of a cell's pixels that are black, as the panels of a build
// read from a missing section are.
double BlackShare(const QImage& cell)
{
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
    ASSERT_TRUE(ReadHudBuilderSettings(empty, u"HudBuilder_CustomHud1", Hud().CustomVeze[0]));
    ASSERT_TRUE(IsUnsavedHudBuild(Hud().CustomVeze[0]));
    Hud().CustomVeze[1] = HudPreset(0);
    ASSERT_FALSE(IsUnsavedHudBuild(Hud().CustomVeze[1]));

    TF_HudSelection& page = Open();
    page.PC_Hud->setCurrentIndex(int(TGrid::UserBuilds));
    QTableView* view = page.Grid(TGrid::UserBuilds);
    const auto cell = [view](int row) {
        return view->viewport()->grab(view->visualRect(view->model()->index(row, 0))).toImage();
    };
    const QImage unsaved = cell(0);
    const QImage saved = cell(1);
    EXPECT_LT(BlackShare(unsaved), 0.02) << "no black panels of an empty build";
    EXPECT_NE(unsaved, saved) << "a saved build shows its HUD";
}

} // namespace
