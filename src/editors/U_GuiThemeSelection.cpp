#include "editors/U_GuiThemeSelection.h"

#include <QLayout>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <array>
#include <utility>
#include <vector>

#include "editors/GuiThemeFiles.h"
#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/QtText.h"
#include "preview/GuiThemePreview.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;
using TGrid = TF_GuiThemeSelection::TGrid;

namespace {

constexpr QStringView PresetAsTemplateQuestion =
    u"To use the selected preset as a template, slot 1 \"Custom GUI Theme 1\" will be used, continue?";
constexpr int RowHeight = 276;
constexpr int PreviewColumnWidth = 872;
constexpr int OtherColumnWidth = 180;

// One grid: its tab and its rows.
struct TGridRow {
    const char* TabName;
    const char16_t* TabCaption;
    const char* ViewName;
    int RecordCount;
    const char16_t* EditCaption;
    QStyle::StandardPixmap TabIcon;
};

const std::array<TGridRow, 2> GridRows{{
    {"Tab_Presets", u"Editable Presets ", "GTV_Presets", GuiThemePresetCount, u"Edit as a template",
     QStyle::SP_DirIcon},
    {"Tab_UserBuilds", u"User Builds ", "GTV_UserBuilds", CustomGuiThemeCount, u"Edit", QStyle::SP_DirHomeIcon},
}};

const TGridRow& RowOf(TGrid grid)
{
    return GridRows[std::size_t(grid)];
}

bool RowInGrid(TGrid grid, int row)
{
    return row >= 0 && row < RowOf(grid).RecordCount;
}

TGuiSettings& Gui()
{
    return AppData.Settings.GUI;
}

const TGuiThemeColors& ThemeOfRow(TGrid grid, int row)
{
    return grid == TGrid::Presets ? GuiThemePresets[std::size_t(row)] : Gui().CustomGuiThemes[std::size_t(row)];
}

QString NameOfRow(TGrid grid, int row)
{
    return grid == TGrid::Presets ? ToQString(GuiThemePresetName(TGuiThemePreset(row))) : CustomGuiThemeName(row);
}

} // namespace

TF_GuiThemeSelection::TF_GuiThemeSelection(QWidget* owner)
    : TF_SelectionPage(owner, "F_GuiThemeSelection", PageSwitchRequests::GuiThemeEditor)
{
    BuildGrids();
    BuildMenus();
    LoadSelectionGlyph();
}

TF_GuiThemeSelection::~TF_GuiThemeSelection() = default;

void TF_GuiThemeSelection::BuildGrids()
{
    std::vector<TSelectionGrid> grids;
    for (std::size_t i = 0; i < GridRows.size(); ++i) {
        const TGridRow& row = GridRows[i];
        grids.push_back({row.TabName,
                         ToQString(row.TabCaption),
                         row.ViewName,
                         row.RecordCount,
                         RowHeight,
                         {{QStringLiteral("Preview"), PreviewColumnWidth},
                          {QStringLiteral("Selection"), OtherColumnWidth},
                          {ToQString(row.EditCaption), OtherColumnWidth}},
                         row.TabIcon,
                         TGrid(i) == TGrid::Presets ? PM_Presets : PM_UserBuilds,
                         false});
    }
    PC_GuiTheme = BuildSelectionGrids("PC_GuiTheme", grids);
}

void TF_GuiThemeSelection::BuildMenus()
{
    const auto addItem = [this](QMenu* menu, const char* name, const char* caption, QStyle::StandardPixmap icon,
                                std::function<void()> handler) {
        return AddMenuItem(menu, name, caption, icon, std::move(handler));
    };
    PBtn_Presets_ShowBigPreview =
        addItem(PM_Presets, "PBtn_Presets_ShowBigPreview", "Show preview in a separate window", QStyle::SP_DesktopIcon,
                [this] { ShowBigPreviewClick(TGrid::Presets); });
    PBtn_Presets_CopyGuiTheme = addItem(PM_Presets, "PBtn_Presets_CopyGuiTheme", "Copy to memory", QStyle::SP_FileIcon,
                                        [this] { CopyGuiThemeClick(TGrid::Presets); });
    PBtn_UserBuilds_ShowBigPreview =
        addItem(PM_UserBuilds, "PBtn_UserBuilds_ShowBigPreview", "Show preview in a separate window",
                QStyle::SP_DesktopIcon, [this] { ShowBigPreviewClick(TGrid::UserBuilds); });
    PBtn_UserBuilds_ExportGuiTheme =
        addItem(PM_UserBuilds, "PBtn_UserBuilds_ExportGuiTheme", "Save as file", QStyle::SP_DialogSaveButton,
                [this] { PBtn_UserBuilds_ExportGuiThemeClick(); });
    PBtn_UserBuilds_ImportGuiTheme =
        addItem(PM_UserBuilds, "PBtn_UserBuilds_ImportGuiTheme", "Load from file", QStyle::SP_DialogOpenButton,
                [this] { PBtn_UserBuilds_ImportGuiThemeClick(); });
    PBtn_UserBuilds_CopyGuiTheme = addItem(PM_UserBuilds, "PBtn_UserBuilds_CopyGuiTheme", "Copy to memory",
                                           QStyle::SP_FileIcon, [this] { CopyGuiThemeClick(TGrid::UserBuilds); });
    PBtn_UserBuilds_PasteGuiTheme = addItem(PM_UserBuilds, "PBtn_UserBuilds_PasteGuiTheme", "Paste from memory",
                                            QStyle::SP_ArrowDown, [this] { PBtn_UserBuilds_PasteGuiThemeClick(); });
    PBtn_UserBuilds_PasteGuiTheme->setEnabled(false);
}

QTableView* TF_GuiThemeSelection::Grid(TGrid grid) const
{
    return View(int(grid));
}

bool TF_GuiThemeSelection::IsRowChosen(TGrid grid, int row)
{
    const TGuiSettings& gui = Gui();
    if (!RowInGrid(grid, row))
        return false;
    if (grid == TGrid::Presets)
        return !gui.UseCustomGuiTheme && row == gui.PredefinedGuiThemeIndex;
    return gui.UseCustomGuiTheme && row == gui.CustomGuiThemeIndex;
}

void TF_GuiThemeSelection::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
}

void TF_GuiThemeSelection::FormShow()
{
    ScaleForCurrentDPI(false);
    FillThemeGrid(TGrid::Presets);
    FillThemeGrid(TGrid::UserBuilds);
    const TGuiSettings& gui = Gui();
    const TGrid target = gui.UseCustomGuiTheme ? TGrid::UserBuilds : TGrid::Presets;
    const int row = gui.UseCustomGuiTheme ? gui.CustomGuiThemeIndex : gui.PredefinedGuiThemeIndex;
    ShowChosenRow(int(target), target == TGrid::Presets ? int(TGrid::UserBuilds) : int(TGrid::Presets), row);
}

void TF_GuiThemeSelection::FillThemeGrid(TGrid grid)
{
    FillGrid(int(grid), [this, grid](int row) {
        if (grid == TGrid::Presets)
            GTV_Presets_Col_EditPropertiesButtonClick(row);
        else
            GTV_UserBuilds_Col_EditPropertiesButtonClick(row);
    });
}

void TF_GuiThemeSelection::RefreshGridRow(TGrid grid, int row)
{
    QTableView* view = Grid(grid);
    for (int column : {ColumnPreview, ColumnSelection})
        view->viewport()->update(view->visualRect(view->model()->index(row, column)));
}

void TF_GuiThemeSelection::GridDoubleClicked(int grid)
{
    GridCellDblClick(TGrid(grid));
}

void TF_GuiThemeSelection::GridCellDblClick(TGrid grid)
{
    const int row = FocusedRow(int(grid));
    if (!RowInGrid(grid, row))
        return;
    TGuiSettings& gui = Gui();
    gui.UseCustomGuiTheme = grid == TGrid::UserBuilds;
    if (grid == TGrid::Presets)
        gui.PredefinedGuiThemeIndex = TGuiThemePreset(row);
    else
        gui.CustomGuiThemeIndex = std::uint16_t(row);
    RefreshGridRows(int(grid));
}

void TF_GuiThemeSelection::GTV_Presets_Col_EditPropertiesButtonClick(int row)
{
    if (!RowInGrid(TGrid::Presets, row))
        return;
    if (!ConfirmPresetAsTemplate(PresetAsTemplateQuestion))
        return;
    TGuiSettings& gui = Gui();
    gui.PredefinedGuiThemeIndex = TGuiThemePreset(row);
    gui.UseCustomGuiTheme = true;
    gui.CustomGuiThemeIndex = 0;
    gui.CustomGuiThemes[0] = GuiThemePresets[std::size_t(row)];
    RequestPage();
}

void TF_GuiThemeSelection::GTV_UserBuilds_Col_EditPropertiesButtonClick(int row)
{
    if (!RowInGrid(TGrid::UserBuilds, row))
        return;
    close();
    TGuiSettings& gui = Gui();
    gui.UseCustomGuiTheme = true;
    gui.CustomGuiThemeIndex = std::uint16_t(row);
    RequestPage();
}

void TF_GuiThemeSelection::ShowBigPreviewClick(TGrid grid)
{
    const int row = FocusedRow(int(grid));
    if (!RowInGrid(grid, row))
        return;
    ShowBigPreviewWindow(ShowGuiThemeBigPreview(this, &ThemeOfRow(grid, row)), NameOfRow(grid, row));
}

void TF_GuiThemeSelection::CopyGuiThemeClick(TGrid grid)
{
    const int row = FocusedRow(int(grid));
    if (!RowInGrid(grid, row))
        return;
    Clipboard = std::make_unique<TGuiThemeColors>(ThemeOfRow(grid, row));
    PBtn_UserBuilds_PasteGuiTheme->setEnabled(true);
}

void TF_GuiThemeSelection::PBtn_UserBuilds_PasteGuiThemeClick()
{
    const int row = FocusedRow(int(TGrid::UserBuilds));
    if (!RowInGrid(TGrid::UserBuilds, row) || !Clipboard)
        return;
    Gui().CustomGuiThemes[std::size_t(row)] = *Clipboard;
    RefreshGridRow(TGrid::UserBuilds, row);
}

void TF_GuiThemeSelection::PBtn_UserBuilds_ExportGuiThemeClick()
{
    const int row = FocusedRow(int(TGrid::UserBuilds));
    if (RowInGrid(TGrid::UserBuilds, row))
        ExportGuiTheme(this, Gui().CustomGuiThemes[std::size_t(row)]);
    setFocus();
}

void TF_GuiThemeSelection::PBtn_UserBuilds_ImportGuiThemeClick()
{
    const int row = FocusedRow(int(TGrid::UserBuilds));
    if (RowInGrid(TGrid::UserBuilds, row) && ImportGuiTheme(this, Gui().CustomGuiThemes[std::size_t(row)]))
        RefreshGridRow(TGrid::UserBuilds, row);
    setFocus();
}

bool TF_GuiThemeSelection::GridMouseWheel(TGrid grid, bool down)
{
    return MovePaintedGridFocus(Grid(grid), down);
}

void TF_GuiThemeSelection::PaintGridCell(int grid, int column, int row, QPainter& painter, const QRect& bounds) const
{
    PaintCell(TGrid(grid), column, row, painter, bounds);
}

void TF_GuiThemeSelection::PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds) const
{
    if (column == ColumnPreview && RowInGrid(grid, row)) {
        constexpr float Zoom = 1.0F; // Qt scales the widgets itself
        const std::u16string name = ToU16String(NameOfRow(grid, row));
        DrawGuiThemeCell(painter, bounds, Zoom, name, &ThemeOfRow(grid, row), Gui().RoundCorners);
    } else if (column == ColumnSelection) {
        DrawSelectionCell(painter, bounds, IsRowChosen(grid, row));
    }
}

void TF_GuiThemeSelection::DrawSelectionCell(QPainter& painter, const QRect& bounds, bool selected) const
{
    // Without its picture the selected cell stays empty.
    DrawPaintedGridSelection(painter, bounds, selected, SelectionGlyph, SelectionGlyphSize, palette().text().color());
}
