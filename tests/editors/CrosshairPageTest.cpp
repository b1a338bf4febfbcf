// The crosshair page: its grids per game, the two crosshair modes, presets,
// elements edited through the dialog, export and import, the preview
// background, and the choices after a restart.

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <array>
#include <functional>

#include "CrosshairPageTestSupport.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ToggleSwitch.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"

namespace {

using namespace NS_KVX;
using TGrid = TF_Crosshair::TGrid;
using CrosshairPage = CrosshairPageFixture;

// Column whose painted cell the tests compare on the single-crosshair grid; PaintedCell takes it
// as its column argument.
constexpr int SinglePreviewColumn = 2;
// The hit-marker grid's header at this column reads "Crosshair & Hit-Marker Preview", as
// GridsFollowTheGame checks.
constexpr int ElementPreviewColumn = 1; // weapon and hit-marker grids

// Every element plain and alike, so that any preset changes what the previews show.
void MakeEveryElementPlain(TCrosshairSettings& crosshair)
{
    // Symbol 0, green, height 72, every flag off. The height 72 is what
    // ExportedSetImportsBackEqual reads back after a cancelled import, to show that nothing was
    // loaded.
    const TCrosshairElement plain{0, TRgbColor{0, 255, 0}, 72, false, false, false, false, false};
    crosshair.Single.fill(plain);
    // All four layers on, so the single grid draws every layer and any preset that changes a layer
    // changes the picture.
    crosshair.SingleEnabled.fill(true);
    crosshair.MultiCrosshairs.fill(plain);
    crosshair.HitMarkers.fill(plain);
}

// One page per game: the weapon grid's length and the hit-marker panel follow the installed game.
TEST_F(CrosshairPage, GridsFollowTheGame)
{
    struct TCase {
        TGame Game;
        int WeaponRows;
        bool HitMarkersShown;
    };
    // The two plain HL2 games have 13 weapon rows and no hit markers; MMOD has 16 weapon rows and
    // shows its hit-marker panel.
    for (const TCase& c : {TCase{Games::Hl2Deathmatch, 13, false}, TCase{Games::Hl2Classic, 13, false},
                           TCase{Games::Hl2Mmod, 16, true}}) {
        SCOPED_TRACE(c.Game);
        Data.Settings.Installation.Game = c.Game;
        // Opened after the game is set, so the grids are built for that game.
        TF_Crosshair& page = Open();
        // The trailing space is part of the expected tab text; an exact match needs it.
        EXPECT_EQ(page.PC_Settings->tabText(0), "One crosshair for all weapons ");
        EXPECT_EQ(page.PC_Settings->tabText(3), "Ammo Icons simulation ");
        EXPECT_EQ(page.PC_Settings->currentWidget(), page.Tab_SingleCrosshair);
        // Four rows, one per layer, matching the four entries of SingleEnabled.
        EXPECT_EQ(page.GTV_SingleCrosshair->model()->rowCount(), 4);
        EXPECT_EQ(page.GTV_MultiCrosshair->model()->rowCount(), c.WeaponRows);
        EXPECT_EQ(page.GTV_HitMarkers->model()->rowCount(), 4);
        EXPECT_EQ(page.GTV_HitMarkers->model()->headerData(1, Qt::Horizontal).toString(),
                  "Crosshair & Hit-Marker Preview");
        EXPECT_EQ(page.Pnl_HitMarkers->isEnabled(), c.HitMarkersShown);
        // isVisibleTo is measured against the panel, so the check holds even while the hit-marker
        // tab is not the current one.
        EXPECT_EQ(page.Pnl_HitMarkers_Client->isVisibleTo(page.Pnl_HitMarkers), c.HitMarkersShown);
        EXPECT_EQ(page.Lbl_HitMarkers_NotUsed->isVisibleTo(page.Pnl_HitMarkers), !c.HitMarkersShown);
        EXPECT_EQ(page.Lbl_HitMarkers_NotUsed->text(), "Used only for the MMOD");
        // The last weapon row has an Edit button and the row one past it has none, which pins the
        // grid's length exactly.
        EXPECT_EQ(page.EditButton(TGrid::Multi, c.WeaponRows - 1) != nullptr, true);
        EXPECT_EQ(page.EditButton(TGrid::Multi, c.WeaponRows), nullptr);
        QImage canvas = KvxTest::Canvas(10, 10);
        QPainter painter(&canvas);
        // PaintCell returns false for a row beyond the grid, so the table view paints that cell
        // itself.
        EXPECT_FALSE(page.PaintCell(TGrid::Multi, 1, c.WeaponRows, painter, canvas.rect(), page.palette()))
            << "a row past the grid is left to the grid";
    }
}

// The weapon icons read on the dark grid while their crosshairs are off, and
// each names its weapons in its tool tip (the SLAM's icon is no camera).
TEST_F(CrosshairPage, WeaponIconsAreLightAndNamed)
{
    Data.Settings.Installation.Game = Games::Hl2Mmod;
    Crosshair().DifferentCrosshairs = false;
    TF_Crosshair& page = Open();
    // Reads the tool tip of column 0, the weapon icon cell, of a given row.
    const auto tip = [](const QTableView* grid, int row) {
        return grid->model()->index(row, 0).data(Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(tip(page.GTV_MultiCrosshair, 0), "Gravity Gun");
    EXPECT_EQ(tip(page.GTV_MultiCrosshair, 12), "S.L.A.M.");
    EXPECT_EQ(tip(page.GTV_MultiCrosshair, 15), "Gluon Gun (MMOD)");
    EXPECT_EQ(tip(page.GTV_HitMarkers, 0), "Pistol, SMG, EMG (MMOD)");
    EXPECT_EQ(tip(page.GTV_HitMarkers, 3), "Shotgun");
    // Row 16 is one past MMOD's 16 weapon rows, so it has no tool tip.
    EXPECT_TRUE(tip(page.GTV_MultiCrosshair, 16).isEmpty());
    // Screen readers say the weapon too.
    EXPECT_EQ(page.GTV_MultiCrosshair->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), "Gravity Gun");

    // The brightest pixel of an icon that is not in use is light grey.
    const QImage icon = PaintedCell(TGrid::Multi, 0, 12, QSize(446, 218));
    // Takes the smallest RGB channel of each pixel, so only greys and whites score high. Pure
    // green, for example, scores 0. The magenta canvas left unpainted is skipped.
    int lightest = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (const QColor c = icon.pixelColor(x, y); c != QColor(Qt::magenta))
                lightest = std::max(lightest, std::min({c.red(), c.green(), c.blue()}));
    // 160 is the lowest brightness the test accepts for the icon's lightest grey.
    EXPECT_GE(lightest, 160);
}

// The default settings use one crosshair for all weapons, so the single switch starts on and the
// multi switch off.
TEST_F(CrosshairPage, TheTwoUseSwitchesAlwaysShowOppositeStates)
{
    TF_Crosshair& page = Open();
    EXPECT_TRUE(page.TS_SingleCrosshair_Use->isChecked());
    EXPECT_FALSE(page.TS_MultiCrosshair_Use->isChecked());
    EXPECT_TRUE(page.EditButton(TGrid::Single, 0)->isEnabled());
    EXPECT_FALSE(page.EditButton(TGrid::Multi, 0)->isEnabled());

    // The multi tab is made current before its switch is clicked, as a user would see it.
    page.PC_Settings->setCurrentWidget(page.Tab_MultiCrosshair);
    // Captured while per-weapon crosshairs are off; the icons must look different once that mode
    // is on.
    const QImage greyIcon = PaintedCell(TGrid::Multi, 0, 3, QSize(200, 200));
    // One click on the multi switch turns the single switch off too, and moves the enabled Edit
    // buttons from one grid to the other.
    QTest::mouseClick(page.TS_MultiCrosshair_Use, Qt::LeftButton);
    EXPECT_TRUE(Crosshair().DifferentCrosshairs);
    EXPECT_FALSE(page.TS_SingleCrosshair_Use->isChecked());
    EXPECT_FALSE(page.EditButton(TGrid::Single, 3)->isEnabled());
    EXPECT_TRUE(page.EditButton(TGrid::Multi, 12)->isEnabled());
    EXPECT_NE(PaintedCell(TGrid::Multi, 0, 3, QSize(200, 200)), greyIcon) << "the weapon icons light up";

    page.PC_Settings->setCurrentWidget(page.Tab_SingleCrosshair);
    QTest::mouseClick(page.TS_SingleCrosshair_Use, Qt::LeftButton);
    EXPECT_FALSE(Crosshair().DifferentCrosshairs);
    EXPECT_FALSE(page.TS_MultiCrosshair_Use->isChecked());
    EXPECT_TRUE(page.EditButton(TGrid::Single, 0)->isEnabled());

    // The in-cell layer switches stay usable in both modes.
    Crosshair().SingleEnabled = {true, true, false, false};
    Crosshair().DifferentCrosshairs = true;
    // With DifferentCrosshairs stored, the page opens on the multi tab.
    TF_Crosshair& again = Open();
    EXPECT_EQ(again.PC_Settings->currentWidget(), again.Tab_MultiCrosshair);
    EXPECT_TRUE(again.EnabledSwitch(2)->isEnabled());
    // Starting from {true, true, false, false}, clicking switch 2 turns it on and clicking switch
    // 0 turns it off, giving {false, true, true, false}.
    again.EnabledSwitch(2)->click();
    again.EnabledSwitch(0)->click();
    EXPECT_EQ(Crosshair().SingleEnabled, (std::array<bool, 4>{false, true, true, false}));
}

TEST_F(CrosshairPage, HitMarkersAndAmmoIconsSwitchesStoreTheirFlags)
{
    // Hit markers are used only with MMOD, so the game is set before the page opens.
    Data.Settings.Installation.Game = Games::Hl2Mmod;
    TF_Crosshair& page = Open();
    page.PC_Settings->setCurrentWidget(page.Tab_MmodHitMarkers);
    EXPECT_TRUE(page.TS_HitMarkers_Enabled->isChecked());
    QTest::mouseClick(page.TS_HitMarkers_Enabled, Qt::LeftButton);
    EXPECT_FALSE(Crosshair().MMOD_HitMarkersEnabled);
    // With hit markers off, that grid's Edit buttons are disabled.
    EXPECT_FALSE(page.EditButton(TGrid::HitMarkers, 0)->isEnabled());

    page.PC_Settings->setCurrentWidget(page.Tab_AmmoIcons);
    // The preview-background panel hides on the ammo-icons tab and shows again when a preview tab
    // is current.
    EXPECT_FALSE(page.Pnl_PreviewBg->isVisible()) << "no previews on the ammo-icons tab";
    QTest::mouseClick(page.TS_AmmoIconsDisabler, Qt::LeftButton);
    EXPECT_TRUE(Crosshair().AmmoIconsDisabledOrHiRes);
    page.PC_Settings->setCurrentWidget(page.Tab_SingleCrosshair);
    EXPECT_TRUE(page.Pnl_PreviewBg->isVisible());
}

// Each preset must change the settings exactly as its loader does on a copy, and must change what
// its grid paints.
TEST_F(CrosshairPage, EachPresetChangesItsGroupAndItsPreviews)
{
    using TLoader = void (*)(TCrosshairSettings&);
    struct TCase {
        // A pointer to the page's action member lets one table name every preset; it is applied to
        // each freshly opened page with page.*.
        QAction* TF_Crosshair::*Item;
        TLoader Load;
        TGrid Grid;
        int Column;
    };
    const TCase cases[] = {
        {&TF_Crosshair::PBtn_SingleCrosshairs_LoadClassicPreset, &LoadClassicSingleCrosshairPreset, TGrid::Single,
         SinglePreviewColumn},
        {&TF_Crosshair::PBtn_SingleCrosshairs_LoadLegendaryPreset, &LoadLegendarySingleCrosshairPreset,
         TGrid::Single, SinglePreviewColumn},
        {&TF_Crosshair::PBtn_SingleCrosshairs_LoadShotgunMassacrePreset, &LoadShotgunMassacreSingleCrosshairPreset,
         TGrid::Single, SinglePreviewColumn},
        {&TF_Crosshair::PBtn_MultiCrosshairs_LoadKvxPreset, &LoadKvxMultiCrosshairsPreset, TGrid::Multi,
         ElementPreviewColumn},
        {&TF_Crosshair::PBtn_MultiCrosshairs_LoadMmodPreset, &LoadMmodMultiCrosshairsPreset, TGrid::Multi,
         ElementPreviewColumn},
        {&TF_Crosshair::PBtn_HitMarkers_LoadKvxPreset, &LoadKvxHitMarkersPreset, TGrid::HitMarkers,
         ElementPreviewColumn},
        {&TF_Crosshair::PBtn_HitMarkers_LoadMmodPreset, &LoadMmodHitMarkersPreset, TGrid::HitMarkers,
         ElementPreviewColumn},
    };
    // MMOD, so the hit-marker presets have a usable grid.
    Data.Settings.Installation.Game = Games::Hl2Mmod;
    for (const TCase& c : cases) {
        // Every element is reset to the plain one before each case, so the preset's effect shows
        // against a known picture.
        MakeEveryElementPlain(Crosshair());
        TF_Crosshair& page = Open();
        SCOPED_TRACE((page.*c.Item)->text().toStdString());
        const QImage before = PaintedCell(c.Grid, c.Column, 0);
        // The expected record starts from the current settings, so fields the preset leaves alone
        // must also come out unchanged.
        TCrosshairSettings expected = Crosshair();
        c.Load(expected);

        (page.*c.Item)->trigger();
        EXPECT_EQ(Crosshair().Single, expected.Single);
        EXPECT_EQ(Crosshair().SingleEnabled, expected.SingleEnabled);
        EXPECT_EQ(Crosshair().MultiCrosshairs, expected.MultiCrosshairs);
        EXPECT_EQ(Crosshair().MultiCrosshairsColor, expected.MultiCrosshairsColor);
        EXPECT_EQ(Crosshair().HitMarkers, expected.HitMarkers);
        EXPECT_FALSE(Crosshair().DifferentCrosshairs) << "no preset touches the use switches";
        // The hit-marker switch starts on, as HitMarkersAndAmmoIconsSwitchesStoreTheirFlags also
        // shows, and no preset turns it off.
        EXPECT_TRUE(Crosshair().MMOD_HitMarkersEnabled);
        EXPECT_NE(PaintedCell(c.Grid, c.Column, 0), before);
        // The in-cell layer switches must match the loaded SingleEnabled, not the values from
        // before the preset.
        for (int layer = 0; layer < 4; ++layer)
            EXPECT_EQ(page.EnabledSwitch(layer)->isChecked(), Crosshair().SingleEnabled[std::size_t(layer)]);
    }
}

TEST_F(CrosshairPage, TheClassicPresetShowsItsLayersAndTheirComposition)
{
    MakeEveryElementPlain(Crosshair());
    // All layers off, so the row-3 cell starts empty.
    Crosshair().SingleEnabled.fill(false);
    TF_Crosshair& page = Open();
    const QImage empty = PaintedCell(TGrid::Single, 1, 3);
    page.PBtn_SingleCrosshairs_LoadClassicPreset->trigger();
    EXPECT_NE(PaintedCell(TGrid::Single, 1, 3), empty);
    // The classic preset turns on layers 0 and 1 and leaves layer 2 off.
    EXPECT_TRUE(page.EnabledSwitch(0)->isChecked());
    EXPECT_TRUE(page.EnabledSwitch(1)->isChecked());
    EXPECT_FALSE(page.EnabledSwitch(2)->isChecked());
    // Every row shows the same composition (rows of one colour compared): the two layers turned on.
    const QImage composition = PaintedCell(TGrid::Single, 1, 3);
    // Rows 1 and 3 paint the same picture, so this column shows the layers turned on together
    // rather than the row's own layer.
    EXPECT_TRUE(PaintedCell(TGrid::Single, 1, 1) == composition);
    // Turning layer 1 off changes row 3's picture, which shows that the composition follows the
    // switches.
    page.EnabledSwitch(1)->click();
    EXPECT_FALSE(PaintedCell(TGrid::Single, 1, 3) == composition) << "without the white layer";
}

TEST_F(CrosshairPage, AppliedDialogEditsTheElementOnce)
{
    // The default mode enables the single grid's Edit buttons, so row 1 can be edited.
    Open();
    const TCrosshairElement original = Crosshair().Single[1];
    const QImage before = PaintedCell(TGrid::Single, SinglePreviewColumn, 1);
    ASSERT_TRUE(EditRow(TGrid::Single, 1, [](TF_CrosshairSettings& dialog) {
        // The combo index becomes the element's Symbol directly: index 100 gives Symbol 100.
        dialog.CB_Crosshair->setCurrentIndex(100);
        dialog.TB_Tall->setValue(60);
        dialog.ColorPicker->setColor(QColor(12, 34, 56));
        // These switches are toggled, so the expected values are the original ones negated,
        // whatever their defaults are.
        dialog.TS_Transparency->click();
        dialog.TS_Antialias->click();
        dialog.Btn_Ok->click();
    }));
    const TCrosshairElement& element = Crosshair().Single[1];
    EXPECT_EQ(element.Symbol, 100);
    EXPECT_EQ(element.Tall, 60);
    EXPECT_EQ(element.Color, (TRgbColor{12, 34, 56}));
    EXPECT_EQ(element.Transparency, !original.Transparency);
    EXPECT_EQ(element.Antialias, !original.Antialias);
    // Scanlines is not touched in the dialog, so it must keep its old value.
    EXPECT_EQ(element.Scanlines, original.Scanlines);
    EXPECT_NE(PaintedCell(TGrid::Single, SinglePreviewColumn, 1), before);
}

TEST_F(CrosshairPage, CancelledDialogChangesNothing)
{
    Data.Settings.Installation.Game = Games::Hl2Mmod;
    // Colours that disagree, as an old file may leave them: Cancel must not unify them.
    Crosshair().MultiCrosshairs[2].Color = TRgbColor{1, 2, 3};
    for (TGrid grid : {TGrid::Single, TGrid::Multi, TGrid::HitMarkers}) {
        // Only the grid of the active mode has enabled Edit buttons, so per-weapon mode is on just
        // for the Multi case.
        Crosshair().DifferentCrosshairs = grid == TGrid::Multi;
        // A fresh snapshot each pass; every record must equal it after Cancel.
        const TCrosshairSettings saved = Crosshair();
        Open();
        ASSERT_TRUE(EditRow(grid, 2, [](TF_CrosshairSettings& dialog) {
            dialog.CB_Crosshair->setCurrentIndex(7);
            // The height here goes through the spin box, SE_Tall, where
            // AppliedDialogEditsTheElementOnce used the slider.
            dialog.SE_Tall->setValue(50);
            dialog.ColorPicker->setColor(QColor(200, 100, 50));
            dialog.TS_Outline->click();
            dialog.TS_Transparency->click();
            dialog.Btn_Cancel->click();
        }));
        EXPECT_EQ(Crosshair().Single, saved.Single);
        EXPECT_EQ(Crosshair().MultiCrosshairs, saved.MultiCrosshairs);
        EXPECT_EQ(Crosshair().MultiCrosshairsColor, saved.MultiCrosshairsColor);
        EXPECT_EQ(Crosshair().HitMarkers, saved.HitMarkers);
    }
}

TEST_F(CrosshairPage, AWeaponColourAppliesToEveryWeaponButNoHitMarker)
{
    Crosshair().DifferentCrosshairs = true;
    // Copied before the edit; no hit marker may take the weapon colour.
    const auto markers = Crosshair().HitMarkers;
    TF_Crosshair& page = Open();
    // Per-weapon mode is on, so the weapon grid's Edit buttons are enabled.
    ASSERT_TRUE(page.EditButton(TGrid::Multi, 5)->isEnabled());
    ASSERT_TRUE(EditRow(TGrid::Multi, 5, [](TF_CrosshairSettings& dialog) {
        EXPECT_EQ(dialog.Lbl_OutlineAntialias_Recom->text(), "only for single crosshairs");
        dialog.ColorPicker->setColor(QColor(0, 90, 255));
        dialog.Btn_Ok->click();
    }));
    // The colour is stored once in MultiCrosshairsColor and also written into every weapon
    // element.
    EXPECT_EQ(Crosshair().MultiCrosshairsColor, (TRgbColor{0, 90, 255}));
    for (const TCrosshairElement& weapon : Crosshair().MultiCrosshairs)
        EXPECT_EQ(weapon.Color, (TRgbColor{0, 90, 255}));
    EXPECT_EQ(Crosshair().HitMarkers, markers);
}

TEST_F(CrosshairPage, ExportedSetImportsBackEqual)
{
    Data.Settings.Installation.Game = Games::Hl2Mmod;
    // Three presets and two flags, so the exported set differs from the defaults in every group
    // checked later.
    LoadLegendarySingleCrosshairPreset(Crosshair());
    LoadMmodMultiCrosshairsPreset(Crosshair());
    LoadMmodHitMarkersPreset(Crosshair());
    Crosshair().DifferentCrosshairs = true;
    Crosshair().AmmoIconsDisabledOrHiRes = true;
    const TCrosshairSettings exported = Crosshair();
    TF_Crosshair& page = Open();

    // No extension is given; the export must add ".ini" from the file filter.
    dialogs->QueueFileName(PathOf("set"));
    page.PBtn_MultiCrosshairs_Export->trigger();
    ASSERT_TRUE(QFile::exists(PathOf("set.ini"))) << "the filter's extension is added";
    // The only recorded call is the save dialog, so no error message followed it.
    EXPECT_EQ(dialogs->Calls().size(), 1u) << "no error";
    // The save dialog opens in a folder whose path ends with "KVX Crosshairs".
    EXPECT_TRUE(dialogs->LastCall().Options.Folder.endsWith("KVX Crosshairs"));

    // The settings are wiped and made plain, so a successful import is visible. Cancelling the
    // import must leave the plain height of 72.
    Crosshair() = TCrosshairSettings();
    MakeEveryElementPlain(Crosshair());
    dialogs->QueueCancel();
    page.PBtn_ImportClick();
    EXPECT_EQ(Crosshair().Single[0].Tall, 72);

    // The hit-marker tab is current and its row-2 preview is captured, so the import must repaint
    // the grid shown.
    page.PC_Settings->setCurrentWidget(page.Tab_MmodHitMarkers);
    const QImage before = PaintedCell(TGrid::HitMarkers, ElementPreviewColumn, 2);
    dialogs->QueueFileName(PathOf("set.ini"));
    page.PBtn_HitMarkers_Import->trigger();
    // Three calls in all: the export's save dialog, the cancelled open dialog and this open
    // dialog, with no error message.
    EXPECT_EQ(dialogs->Calls().size(), 3u) << "no error";
    EXPECT_EQ(Crosshair().Single, exported.Single);
    EXPECT_EQ(Crosshair().SingleEnabled, exported.SingleEnabled);
    EXPECT_EQ(Crosshair().MultiCrosshairs, exported.MultiCrosshairs);
    EXPECT_EQ(Crosshair().HitMarkers, exported.HitMarkers);
    EXPECT_TRUE(Crosshair().DifferentCrosshairs);
    EXPECT_TRUE(Crosshair().AmmoIconsDisabledOrHiRes);
    // The page shows what was read.
    EXPECT_TRUE(page.TS_MultiCrosshair_Use->isChecked());
    EXPECT_TRUE(page.TS_AmmoIconsDisabler->isChecked());
    EXPECT_TRUE(page.EditButton(TGrid::Multi, 0)->isEnabled());
    EXPECT_EQ(page.EnabledSwitch(3)->isChecked(), exported.SingleEnabled[3]);
    EXPECT_NE(PaintedCell(TGrid::HitMarkers, ElementPreviewColumn, 2), before);
}

TEST_F(CrosshairPage, FailedFilesShowTheirMessageAndKeepTheSettings)
{
    TF_Crosshair& page = Open();
    const TCrosshairSettings saved = Crosshair();

    dialogs->QueueFileName(PathOf("set.txt"));
    page.PBtn_SingleCrosshairs_Export->trigger();
    // A ".txt" name makes the export fail, and the user gets the error caption and text.
    EXPECT_EQ(dialogs->LastCall().Caption, "Error!");
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data export.");

    // Cleared, so LastCall and Calls refer only to the next action.
    dialogs->Clear();
    dialogs->QueueFileName(PathOf("missing.ini"));
    page.PBtn_SingleCrosshairs_Import->trigger();
    EXPECT_EQ(dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning);
    EXPECT_EQ(dialogs->LastCall().Text, "Error during data import, check that the imported file is correct.");
    // A failed import leaves every group as it was.
    EXPECT_EQ(Crosshair().Single, saved.Single);
    EXPECT_EQ(Crosshair().MultiCrosshairs, saved.MultiCrosshairs);

    // A cancelled dialog does nothing, without a word.
    dialogs->Clear();
    dialogs->QueueCancel();
    page.PBtn_SingleCrosshairs_Export->trigger();
    // One call, the cancelled file dialog; no message box followed it.
    EXPECT_EQ(dialogs->Calls().size(), 1u);
}

TEST_F(CrosshairPage, ShortFileNamesAreFilesLikeAnyOther)
{
    TF_Crosshair& page = Open();
    // Linux paths can be as short as "/a.ini"; a relative name keeps the test in its own folder.
    const QString previous = QDir::currentPath();
    // PathOf({}) is the scratch folder itself.
    ASSERT_TRUE(QDir::setCurrent(PathOf({})));
    dialogs->QueueFileName(QStringLiteral("a.ini"));
    page.PBtn_SingleCrosshairs_Export->trigger();
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFile::exists(PathOf("a.ini")));
}

TEST_F(CrosshairPage, ImportedHeightsAreKeptInTheirRange)
{
    TF_Crosshair& page = Open();
    dialogs->QueueFileName(PathOf("set.ini"));
    // Exports the current settings to get a real file to change.
    page.PBtn_ExportClick();
    QFile file(PathOf("set.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The first height in the file is the first layer's.
    text.replace(text.indexOf(QRegularExpression("Tall=\\d+")), 7, QStringLiteral("Tall=200"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    dialogs->QueueFileName(PathOf("set.ini"));
    page.PBtn_ImportClick();
    // A height of 200 read from the file is clamped to CrosshairTallMax.
    EXPECT_EQ(Crosshair().Single[0].Tall, CrosshairTallMax);
}

TEST_F(CrosshairPage, ThePreviewBackgroundIsSharedByThePageAndKeptForTheRun)
{
    TF_Crosshair& page = Open();
    // The page starts on background slot 1.
    EXPECT_EQ(page.TB_PreviewBg->value(), 1);
    // A point near the corner, where the cell shows the background colour.
    const QPoint corner(20, 20);
    // The fixture fills image index n+16 with BackgroundColor(n), so slot 1 paints (10, 190, 120);
    // a tolerance of 8 allows for scaling.
    EXPECT_TRUE(KvxTest::Near(PaintedCell(TGrid::Single, SinglePreviewColumn, 0).pixelColor(corner),
                              BackgroundColor(1), 8));
    page.TB_PreviewBg->setValue(9);
    // The slider writes its slot into the shared preview options at once.
    EXPECT_EQ(Data.PreviewOptions.CrosshairPreviewBg, 9);
    EXPECT_TRUE(KvxTest::Near(PaintedCell(TGrid::Single, SinglePreviewColumn, 0).pixelColor(corner),
                              BackgroundColor(9), 8));
    page.TB_PreviewBg->setValue(0);
    const QColor plain = PaintedCell(TGrid::Single, SinglePreviewColumn, 0).pixelColor(corner);
    // Slot 0 uses no image, so the corner must differ from BackgroundColor(0), which is (0, 200,
    // 120).
    EXPECT_FALSE(KvxTest::Near(plain, BackgroundColor(0), 8)) << "slot 0 has no picture";

    page.TB_PreviewBg->setValue(4);
    // The dialog starts on the page's background; its own choice stays its own.
    ASSERT_TRUE(EditRow(TGrid::Single, 0, [](TF_CrosshairSettings& dialog) {
        EXPECT_EQ(dialog.TB_PreviewBg->value(), 4);
        dialog.TB_PreviewBg->setValue(11);
        EXPECT_EQ(dialog.PreviewBgIndex(), 11);
        dialog.Btn_Ok->click();
    }));
    // The dialog moved its own slider to 11, but the page's stored slot stays at 4.
    EXPECT_EQ(Data.PreviewOptions.CrosshairPreviewBg, 4);
    // A new page opens on slot 4, so the choice lasts for the run.
    EXPECT_EQ(Open().TB_PreviewBg->value(), 4);
}

TEST_F(CrosshairPage, MouseWheelMovesTheFocusedRowUntilTheLastRow)
{
    TF_Crosshair& page = Open();
    EXPECT_EQ(page.GTV_SingleCrosshair->currentIndex().row(), 0);
    // Wheeling up on the first row moves nothing and returns false.
    EXPECT_FALSE(page.GridMouseWheel(TGrid::Single, false));
    for (int row = 1; row < 4; ++row) {
        // Each downward wheel step moves the current row by one while rows remain.
        EXPECT_TRUE(page.GridMouseWheel(TGrid::Single, true));
        EXPECT_EQ(page.GTV_SingleCrosshair->currentIndex().row(), row);
    }
    // On the last row it returns false, leaving the wheel to the grid.
    EXPECT_FALSE(page.GridMouseWheel(TGrid::Single, true)) << "the grid scrolls instead";
}

// Whether press opened the element dialog, which is then cancelled.
bool OpensElementDialog(const std::function<void()>& press)
{
    // Set by the timer only if a modal element dialog was active.
    bool seen = false;
    QTimer catcher;
    catcher.setSingleShot(true);
    QObject::connect(&catcher, &QTimer::timeout, [&seen] {
        if (auto* dialog = qobject_cast<TF_CrosshairSettings*>(QApplication::activeModalWidget())) {
            seen = true;
            // Rejecting ends the modal loop so press returns, and no change is applied.
            dialog->reject();
        }
    });
    // A zero timeout fires inside the modal loop that press starts. If no dialog opens, press
    // returns first and the local timer is destroyed before it can fire, so the result is false.
    catcher.start(0);
    press();
    return seen;
}

// The page opens on its grid, which Tab and Shift+Tab leave at once; the
// arrows reach a layer's Enabled switch, which Space flips, and its Edit
// button, which Return and Space press; Return elsewhere on the row opens
// it too; the row menu does both.
TEST_F(CrosshairPage, TheKeyboardTogglesALayerAndOpensItsDialog)
{
    TF_Crosshair& page = Open();
    // The page must be the active window, or key events and focus checks do not work.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTableView* grid = page.GTV_SingleCrosshair;
    ASSERT_TRUE(grid->hasFocus());
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Tab, modifier);
        // The switches and buttons inside the cells are children of the grid, so the focus must
        // leave those too.
        EXPECT_FALSE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget())) << modifier;
    }
    grid->setFocus(Qt::TabFocusReason);

    const std::array<bool, 4> enabled = Crosshair().SingleEnabled;
    // Down moves to row 1 and Left to column 0, the cell of the layer's Enabled switch.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Left);
    ASSERT_EQ(grid->currentIndex().column(), 0);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(Crosshair().SingleEnabled[1], !enabled[1]);
    EXPECT_EQ(page.EnabledSwitch(1)->isChecked(), !enabled[1]);
    // Return there opens the row, as anywhere on it but a button.
    EXPECT_TRUE(OpensElementDialog([&] { QTest::keyClick(grid, Qt::Key_Return); }));
    // The dialog took the activation, so the page is made active again before more keys are sent.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    EXPECT_EQ(Crosshair().SingleEnabled[1], !enabled[1]) << "Return flips no switch";
    EXPECT_EQ(Crosshair().SingleEnabled[0], enabled[0]);

    // Four Right presses reach column 4, the Edit button's cell.
    for (int column = 0; column < 4; ++column)
        QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(grid->currentIndex().column(), 4);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        EXPECT_TRUE(OpensElementDialog([&] { QTest::keyClick(grid, key); })) << key;
        // What the window gives the focus to when the dialog's end makes it active again.
        EXPECT_EQ(page.focusWidget(), grid) << "the focus is back where it was";
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    const auto fromMenu = [&](Qt::Key item) {
        // A keyboard-kind context-menu event at the viewport centre opens the row menu as the menu
        // key would; the given key then picks an item.
        const QPoint at = page.GTV_SingleCrosshair->viewport()->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &menuKey);
        ASSERT_TRUE(page.PM_SingleCrosshair->isVisible());
        QTest::keyClick(page.PM_SingleCrosshair, item);
    };
    // Key N flips layer 1 back, undoing the Space press above.
    fromMenu(Qt::Key_N);
    EXPECT_EQ(Crosshair().SingleEnabled[1], enabled[1]);
    EXPECT_TRUE(OpensElementDialog([&] { fromMenu(Qt::Key_E); }));

    // Outside its mode a grid's Edit does nothing, by key or menu.
    page.TS_MultiCrosshair_Use->click();
    ASSERT_TRUE(Crosshair().DifferentCrosshairs);
    grid->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(OpensElementDialog([&] { QTest::keyClick(grid, Qt::Key_Return); }));
}

// A double click on a row opens it, as its Edit button does; and a layer's
// colour chosen by keys alone, from the grid to Return in the dialog, is the
// one saved.
TEST_F(CrosshairPage, ALayersColourIsChosenAndAppliedByKeysAlone)
{
    TF_Crosshair& page = Open();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTableView* grid = page.GTV_SingleCrosshair;
    // Row 2, column 3 is scrolled into view so a click at its centre lands on the cell.
    const QModelIndex summaryCell = grid->model()->index(2, 3);
    grid->scrollTo(summaryCell);
    const QRect summary = grid->visualRect(summaryCell);
    ASSERT_TRUE(grid->viewport()->rect().contains(summary.center()));
    EXPECT_TRUE(OpensElementDialog([&] {
        // A single click comes before the double click, as a real double click produces.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, summary.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, summary.center());
    }));
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

    // Red is set first, so the colour picked by keys is a visible change.
    Crosshair().Single[1].Color = TRgbColor{255, 0, 0};
    grid->setFocus(Qt::TabFocusReason);
    // Return on column 3 opens the row, as on any cell but a button.
    grid->setCurrentIndex(grid->model()->index(1, 3));
    bool tabStop = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TF_CrosshairSettings*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The picker is a Tab stop; its keys pick, and Return goes on to the dialog.
        tabStop = (dialog->ColorPicker->focusPolicy() & Qt::TabFocus) != 0;
        dialog->ColorPicker->setFocus(Qt::TabFocusReason);
        // The test expects four PageDown presses, starting from red, to land on pure green, which
        // is checked below.
        for (int page = 0; page < 4; ++page)
            QTest::keyClick(dialog->ColorPicker, Qt::Key_PageDown);
        QTest::keyClick(dialog->ColorPicker, Qt::Key_Return);
        // If Return did not close the dialog, it is rejected so the test cannot hang; the colour
        // then stays red and the last check fails.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(tabStop);
    EXPECT_EQ(Crosshair().Single[1].Color, (TRgbColor{0, 255, 0}));
}

TEST_F(CrosshairPage, ChoicesSurviveARestart)
{
    // The trailing slash marks a folder for SaveSettings and LoadSettings, and the UTF-16
    // conversion keeps any non-ASCII path intact.
    const std::filesystem::path dataFolder = (PathOf("data") + "/").toStdU16String();
    std::filesystem::create_directories(dataFolder);
    Data.Settings.Installation.Game = Games::Hl2Mmod;
    TF_Crosshair& page = Open();
    page.TS_MultiCrosshair_Use->click();
    page.TS_HitMarkers_Enabled->click();
    page.PBtn_HitMarkers_LoadKvxPreset->trigger();
    page.EnabledSwitch(3)->click();
    ASSERT_TRUE(EditRow(TGrid::Multi, 14, [](TF_CrosshairSettings& dialog) {
        dialog.CB_Crosshair->setCurrentIndex(77);
        dialog.Btn_Ok->click();
    }));
    const TCrosshairSettings chosen = Crosshair();
    // The page is destroyed before saving, as EditorPageFixture::Restart does.
    Page.reset();
    ASSERT_TRUE(SaveSettings(Data.Settings, dataFolder));

    // The record goes back to its defaults, so only what LoadSettings reads can make the checks
    // pass.
    ResetAppData();
    ASSERT_TRUE(LoadSettings(Data.Settings, dataFolder));
    EXPECT_EQ(Crosshair().MultiCrosshairs, chosen.MultiCrosshairs);
    EXPECT_EQ(Crosshair().HitMarkers, chosen.HitMarkers);
    EXPECT_EQ(Crosshair().SingleEnabled, chosen.SingleEnabled);
    TF_Crosshair& reopened = Open();
    // The restored DifferentCrosshairs makes the page open on the multi tab.
    EXPECT_EQ(reopened.PC_Settings->currentWidget(), reopened.Tab_MultiCrosshair);
    EXPECT_TRUE(reopened.TS_MultiCrosshair_Use->isChecked());
    EXPECT_FALSE(reopened.TS_HitMarkers_Enabled->isChecked());
    EXPECT_TRUE(reopened.EnabledSwitch(3)->isChecked());
    EXPECT_EQ(Crosshair().MultiCrosshairs[14].Symbol, 77);
}

} // namespace
