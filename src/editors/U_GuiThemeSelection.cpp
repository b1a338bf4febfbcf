/*
 * Supplies the GUI-theme hooks of the generic record selection page. The base page does the work
 * and calls back here for five things: which row the settings mark as chosen, writing a
 * double-clicked choice back, the record behind a row, painting a grid cell or big preview from
 * that record, and exporting or importing one custom slot. Rows of the Presets grid index the
 * built-in GuiThemePresets table. Rows of the UserBuilds grid index the settings' CustomGuiThemes
 * array, so edits to a slot show up in its cell on the next paint.
 */
#include "editors/U_GuiThemeSelection.h"

#include <QLayout>

#include "editors/GuiThemeFiles.h"
#include "model/AppSettings.h"
#include "platform/QtText.h"
#include "preview/GuiThemePreview.h"
#include "ui/AppData.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;
using TGrid = TF_GuiThemeSelection::TGrid;

namespace {

constexpr QStringView PresetAsTemplateQuestion =
    u"To use the selected preset as a template, slot 1 \"Custom GUI Theme 1\" will be used, continue?";
// One shape feeds the grid building and menu building in the constructor, and the row counts that
// IsRowChosen passes on.
constexpr TRecordPageShape PageShape{.Record = "GuiTheme",
                                     .PresetCount = GuiThemePresetCount,
                                     .SlotCount = CustomGuiThemeCount,
                                     .RowHeight = 276,
                                     .Icons = true,
                                     .MenuOutsideRows = false};

// UseCustomGuiTheme picks the grid that holds the chosen row, so only one row across both grids
// reads as chosen. The other grid's stored index still lies in the settings.
TChosenRow ChosenRow(TAppSettings& settings)
{
    const TGuiSettings& gui = settings.GUI;
    if (gui.UseCustomGuiTheme)
        return {int(TGrid::UserBuilds), gui.CustomGuiThemeIndex};
    return {int(TGrid::Presets), gui.PredefinedGuiThemeIndex};
}

QString NameOfRow(TGrid grid, int row)
{
    return grid == TGrid::Presets ? ToQString(GuiThemePresetName(TGuiThemePreset(row))) : CustomGuiThemeName(row);
}

} // namespace

TF_GuiThemeSelection::TF_GuiThemeSelection(QWidget* owner, TAppData& data)
    : TF_RecordSelectionPage(owner, data, "F_GuiThemeSelection", PageSwitchRequests::GuiThemeEditor,
                             PresetAsTemplateQuestion)
{
    PC_GuiTheme = BuildSelectionGrids("PC_GuiTheme", RecordGrids(PageShape));
    BuildRecordMenus(PageShape,
                     {PBtn_Presets_CopyGuiTheme, PBtn_UserBuilds_ExportGuiTheme, PBtn_UserBuilds_ImportGuiTheme,
                      PBtn_UserBuilds_CopyGuiTheme, PBtn_UserBuilds_PasteGuiTheme});
}

TF_GuiThemeSelection::~TF_GuiThemeSelection() = default;

bool TF_GuiThemeSelection::IsRowChosen(TGrid grid, int row) const
{
    // The row count of the asked grid goes along with the grid and row to the check.
    return ChosenRow(Data.Settings)
        .Is(int(grid), row, grid == TGrid::Presets ? PageShape.PresetCount : PageShape.SlotCount);
}

TChosenRow TF_GuiThemeSelection::ChosenRowInSettings() const
{
    return ChosenRow(Data.Settings);
}

void TF_GuiThemeSelection::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
}

void TF_GuiThemeSelection::PrepareShow()
{
    ScaleForCurrentDPI(false);
}

void TF_GuiThemeSelection::ChooseRow(int grid, int row)
{
    TGuiSettings& gui = Data.Settings.GUI;
    // Only the picked grid's index is written. The other grid's index stays as it was, so
    // switching back to that grid brings back its earlier choice.
    gui.UseCustomGuiTheme = TGrid(grid) == TGrid::UserBuilds;
    if (TGrid(grid) == TGrid::Presets)
        gui.PredefinedGuiThemeIndex = TGuiThemePreset(row);
    else
        gui.CustomGuiThemeIndex = std::uint16_t(row);
}

const TGuiThemeColors& TF_GuiThemeSelection::Record(TGrid grid, int row) const
{
    return grid == TGrid::Presets ? GuiThemePresets[std::size_t(row)]
                                  : Data.Settings.GUI.CustomGuiThemes[std::size_t(row)];
}

TGuiThemeColors& TF_GuiThemeSelection::Slot(int slot)
{
    return Data.Settings.GUI.CustomGuiThemes[std::size_t(slot)];
}

TF_BigPreview* TF_GuiThemeSelection::MakeBigPreview(int grid, int row)
{
    // The big preview is drawn from the same record the grid cell shows, together with the current
    // settings.
    return ShowGuiThemeBigPreview(this, Data.Settings, &Record(TGrid(grid), row));
}

QString TF_GuiThemeSelection::BigPreviewTitle(int grid, int row) const
{
    return NameOfRow(TGrid(grid), row);
}

void TF_GuiThemeSelection::ExportSlot(int slot)
{
    ExportGuiTheme(this, Slot(slot));
}

bool TF_GuiThemeSelection::ImportSlot(int slot)
{
    return ImportGuiTheme(this, Slot(slot));
}

void TF_GuiThemeSelection::PaintPreviewCell(int grid, int row, QPainter& painter, const QRect& bounds) const
{
    constexpr float Zoom = 1.0F; // Qt scales the widgets itself
    const std::u16string name = ToU16String(NameOfRow(TGrid(grid), row));
    // The cell's corner style follows the global RoundCorners setting, not anything stored in the
    // theme record.
    DrawGuiThemeCell(painter, bounds, Zoom, name, &Record(TGrid(grid), row), Data.Settings.GUI.RoundCorners);
}
