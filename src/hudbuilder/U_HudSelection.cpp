#include "hudbuilder/U_HudSelection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <utility>
#include <vector>

#include "hudbuilder/HudPreviewPainting.h"
#include "model/AppSettings.h"
#include "model/HudPresets.h"
#include "packdata/AppData.h"
#include "platform/QtText.h"
#include "settings/HudBuildRead.h"
#include "ui/ControlHelpers.h"
#include "ui/HudFileDialogs.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;
using TGrid = TF_HudSelection::TGrid;

namespace {

constexpr QStringView PresetAsTemplateQuestion =
    u"To use the selected preset as a template, slot 1 \"Custom HUD 1\" will be used, continue?";
constexpr std::uint16_t FirstPreviewBackgroundImage = 4;
constexpr std::uint16_t FirstTexturedStyleImage = 14;

struct TColumn {
    const char16_t* Caption;
    int Width;
};

// One grid: its tab, its rows and columns.
struct TGridRow {
    const char* TabName;
    const char16_t* TabCaption;
    const char* ViewName;
    int RecordCount;
    int RowHeight;
    std::array<TColumn, 3> Columns; // a null caption: no such column
};

const std::array<TGridRow, 3> GridRows{{
    {"Tab_Presets", u"Editable Presets ", "GTV_Presets", HudBuilderPresetCount, 184,
     {{{u"Preview", 872}, {u"Selection", 180}, {u"Edit as a template", 180}}}},
    {"Tab_UserBuilds", u"User Builds ", "GTV_UserBuilds", CustomHudSlotCount, 184,
     {{{u"Preview", 872}, {u"Selection", 180}, {u"Edit", 180}}}},
    // The doubled ampersand shows as one.
    {"Tab_Standalone", u"Textured styles: HUD + Menu BG && GUI Theme ", "GTV_Standalone", 3, 552,
     {{{u"Preview", 1052}, {u"Selection", 180}, {nullptr, 0}}}},
}};

const TGridRow& RowOf(TGrid grid)
{
    return GridRows[std::size_t(grid)];
}

bool RowInGrid(TGrid grid, int row)
{
    return row >= 0 && row < RowOf(grid).RecordCount;
}

THudSettings& Hud()
{
    return AppData.Settings.HudBuilder;
}

QString UserBuildCaption(int row)
{
    return QStringLiteral("Custom HUD %1").arg(row + 1);
}

} // namespace

TF_HudSelection::TF_HudSelection(QWidget* owner, std::function<void()> pageRequested)
    : TF_SelectionPage(owner, "F_HudSelection", std::move(pageRequested), PageSwitchRequests::HudBuilder)
{
    BuildGrids();
    BuildPreviewBgBar();
    BuildMenus();
    LoadImages();
    for (THudBuilderSettings& slot : Hud().CustomVeze)
        slot.Numbers.LoadFontFamily(true);
}

TF_HudSelection::~TF_HudSelection() = default;

void TF_HudSelection::BuildGrids()
{
    std::vector<TSelectionGrid> grids;
    for (std::size_t i = 0; i < GridRows.size(); ++i) {
        const TGridRow& row = GridRows[i];
        std::vector<TPaintedGridColumn> columns;
        for (const TColumn& column : row.Columns)
            if (column.Caption)
                columns.push_back({ToQString(column.Caption), column.Width});
        QMenu* menu = TGrid(i) == TGrid::Presets ? PM_Presets : TGrid(i) == TGrid::UserBuilds ? PM_UserBuilds : nullptr;
        grids.push_back({row.TabName, ToQString(row.TabCaption), row.ViewName, row.RecordCount, row.RowHeight,
                         std::move(columns), NoIcon, menu, true});
    }
    PC_Hud = BuildSelectionGrids("PC_Hud", grids);
    Tab_Standalone = PC_Hud->widget(int(TGrid::Standalone));
    GTV_Standalone = View(int(TGrid::Standalone));
    connect(PC_Hud, &QTabWidget::currentChanged, this, &TF_HudSelection::PC_HudChange);
}

void TF_HudSelection::BuildPreviewBgBar()
{
    Pnl_PreviewBg = new QWidget(PC_Hud);
    Pnl_PreviewBg->setObjectName("Pnl_PreviewBg");
    // The tab strip places its corner by the panel's size hint: the slider's
    // width, not a fixed panel width, keeps the panel inside the window.
    Pnl_PreviewBg->setFixedHeight(34);
    auto* layout = new QHBoxLayout(Pnl_PreviewBg);
    layout->setContentsMargins(8, 0, 4, 0);
    Lbl_PreviewBg = new QLabel(QStringLiteral("Preview:"), Pnl_PreviewBg);
    Lbl_PreviewBg->setObjectName("Lbl_PreviewBg");
    TB_PreviewBg = new QSlider(Qt::Horizontal, Pnl_PreviewBg);
    TB_PreviewBg->setObjectName("TB_PreviewBg");
    TB_PreviewBg->setFixedWidth(180);
    TB_PreviewBg->setRange(0, int(PreviewBackgroundImages.size()) - 1);
    TB_PreviewBg->setPageStep(1);
    TB_PreviewBg->setTickPosition(QSlider::TicksAbove);
    TB_PreviewBg->setValue(1);
    layout->addWidget(Lbl_PreviewBg);
    layout->addWidget(TB_PreviewBg, 1);
    PC_Hud->setCornerWidget(Pnl_PreviewBg, Qt::TopRightCorner);
    connect(TB_PreviewBg, &QSlider::valueChanged, this, &TF_HudSelection::TB_PreviewBgPropertiesChange);
}

void TF_HudSelection::BuildMenus()
{
    const auto addItem = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> handler) {
        return AddMenuItem(menu, name, caption, NoIcon, std::move(handler));
    };
    PBtn_Presets_ShowBigPreview =
        addItem(PM_Presets, "PBtn_Presets_ShowBigPreview", "Show preview in a separate window",
                [this] { ShowBigPreviewClick(TGrid::Presets); });
    PBtn_Presets_CopyHud =
        addItem(PM_Presets, "PBtn_Presets_CopyHud", "Copy to memory", [this] { CopyHudClick(TGrid::Presets); });
    PBtn_UserBuilds_ShowBigPreview =
        addItem(PM_UserBuilds, "PBtn_UserBuilds_ShowBigPreview", "Show preview in a separate window",
                [this] { ShowBigPreviewClick(TGrid::UserBuilds); });
    PBtn_UserBuilds_ExportHud = addItem(PM_UserBuilds, "PBtn_UserBuilds_ExportHud", "Save as file",
                                        [this] { PBtn_UserBuilds_ExportHudClick(); });
    PBtn_UserBuilds_ImportHud = addItem(PM_UserBuilds, "PBtn_UserBuilds_ImportHud", "Load from file",
                                        [this] { PBtn_UserBuilds_ImportHudClick(); });
    PBtn_UserBuilds_CopyHud = addItem(PM_UserBuilds, "PBtn_UserBuilds_CopyHud", "Copy to memory",
                                      [this] { CopyHudClick(TGrid::UserBuilds); });
    PBtn_UserBuilds_PasteHud = addItem(PM_UserBuilds, "PBtn_UserBuilds_PasteHud", "Paste from memory",
                                       [this] { PBtn_UserBuilds_PasteHudClick(); });
    PBtn_UserBuilds_PasteHud->setEnabled(false);
}

void TF_HudSelection::LoadImages()
{
    LoadSelectionGlyph();
    const auto& load = ShellServices().LoadImage;
    if (!load)
        return;
    for (std::size_t i = 1; i < PreviewBackgroundImages.size(); ++i)
        PreviewBackgroundImages[i] = load(std::uint16_t(FirstPreviewBackgroundImage + i - 1));
    for (std::size_t i = 0; i < TexturedStyleImages.size(); ++i)
        TexturedStyleImages[i] = load(std::uint16_t(FirstTexturedStyleImage + i));
}

QTableView* TF_HudSelection::Grid(TGrid grid) const
{
    return View(int(grid));
}

bool TF_HudSelection::IsRowChosen(TGrid grid, int row)
{
    const THudSettings& hud = Hud();
    if (!RowInGrid(grid, row))
        return false;
    switch (grid) {
    case TGrid::Presets: return hud.HudStyle == 0 && !hud.UseCustomHud && row == hud.PredefinedHudIndex;
    case TGrid::UserBuilds: return hud.HudStyle == 0 && hud.UseCustomHud && row == hud.CustomHudIndex;
    case TGrid::Standalone: break;
    }
    return hud.HudStyle != 0 && hud.HudStyle == row + 1;
}

void TF_HudSelection::FormShow()
{
    for (TGrid grid : {TGrid::Presets, TGrid::UserBuilds, TGrid::Standalone})
        FillHudGrid(grid);
    TB_PreviewBg->setEnabled(false);
    TB_PreviewBg->setValue(std::clamp<int>(AppData.PreviewOptions.HudSelectionPreviewBg, TB_PreviewBg->minimum(),
                                           TB_PreviewBg->maximum()));
    TB_PreviewBg->setEnabled(isEnabled());

    const THudSettings& hud = Hud();
    TGrid target = TGrid::Presets;
    int row = hud.PredefinedHudIndex;
    if (hud.HudStyle != 0) {
        target = TGrid::Standalone;
        row = hud.HudStyle == 2 ? 1 : hud.HudStyle == 3 ? 2 : 0;
    } else if (hud.UseCustomHud) {
        target = TGrid::UserBuilds;
        row = hud.CustomHudIndex;
    }
    // Another tab first, so that the tab change always runs for the target.
    const TGrid other = target == TGrid::Presets      ? TGrid::UserBuilds
                        : target == TGrid::UserBuilds ? TGrid::Standalone
                                                      : TGrid::Presets;
    ShowChosenRow(int(target), int(other), row);
}

void TF_HudSelection::FillHudGrid(TGrid grid)
{
    FillGrid(int(grid), [this, grid](int row) {
        if (grid == TGrid::Presets)
            GTV_Presets_Col_EditPropertiesButtonClick(row);
        else
            GTV_UserBuilds_Col_EditPropertiesButtonClick(row);
    });
}

void TF_HudSelection::PC_HudChange()
{
    const bool shown = PC_Hud->currentWidget() == Tab_Presets || PC_Hud->currentWidget() == Tab_UserBuilds;
    Lbl_PreviewBg->setEnabled(shown);
    TB_PreviewBg->setEnabled(shown);
    Pnl_PreviewBg->setVisible(shown);
}

void TF_HudSelection::TB_PreviewBgPropertiesChange()
{
    if (!TB_PreviewBg->isEnabled())
        return;
    AppData.PreviewOptions.HudSelectionPreviewBg = TB_PreviewBg->value();
    if (PC_Hud->currentWidget() == Tab_Presets)
        RefreshGridRows(int(TGrid::Presets));
    else if (PC_Hud->currentWidget() == Tab_UserBuilds)
        RefreshGridRows(int(TGrid::UserBuilds));
}

void TF_HudSelection::GridDoubleClicked(int grid)
{
    GridCellDblClick(TGrid(grid));
}

void TF_HudSelection::GridCellDblClick(TGrid grid)
{
    const int row = FocusedRow(int(grid));
    if (!RowInGrid(grid, row))
        return;
    THudSettings& hud = Hud();
    switch (grid) {
    case TGrid::Presets:
        hud.HudStyle = HudStyles::HudBuilder;
        hud.UseCustomHud = false;
        hud.PredefinedHudIndex = THudBuilderPreset(row);
        break;
    case TGrid::UserBuilds:
        hud.HudStyle = HudStyles::HudBuilder;
        hud.UseCustomHud = true;
        hud.CustomHudIndex = std::uint16_t(row);
        break;
    case TGrid::Standalone:
        // A textured style brings its own menu background and GUI theme.
        hud.HudStyle = THudStyle(row + 1);
        AppData.Settings.MainMenu.Background = TMenuThemePreset(row + 2);
        AppData.Settings.GUI.PredefinedGuiThemeIndex = TGuiThemePreset(12 * row + 2);
        AppData.Settings.GUI.UseCustomGuiTheme = false;
        break;
    }
    RefreshGridRows(int(grid));
}

void TF_HudSelection::GTV_Presets_Col_EditPropertiesButtonClick(int row)
{
    if (!RowInGrid(TGrid::Presets, row))
        return;
    if (!ConfirmPresetAsTemplate(PresetAsTemplateQuestion))
        return;
    THudSettings& hud = Hud();
    hud.HudStyle = HudStyles::HudBuilder;
    hud.PredefinedHudIndex = THudBuilderPreset(row);
    hud.UseCustomHud = true;
    hud.CustomHudIndex = 0;
    hud.CustomVeze[0] = HudPreset(THudBuilderPreset(row));
    RequestPage();
}

void TF_HudSelection::GTV_UserBuilds_Col_EditPropertiesButtonClick(int row)
{
    if (!RowInGrid(TGrid::UserBuilds, row))
        return;
    close();
    THudSettings& hud = Hud();
    hud.HudStyle = HudStyles::HudBuilder;
    hud.UseCustomHud = true;
    hud.CustomHudIndex = std::uint16_t(row);
    RequestPage();
}

void TF_HudSelection::ShowBigPreviewClick(TGrid grid)
{
    const int row = FocusedRow(int(grid));
    if (grid == TGrid::Standalone || !RowInGrid(grid, row))
        return;
    const bool preset = grid == TGrid::Presets;
    const THudBuilderSettings& hud = preset ? HudPreset(THudBuilderPreset(row)) : Hud().CustomVeze[std::size_t(row)];
    ShowBigPreviewWindow(ShowHudBigPreview(this, &hud, PreviewBackground()),
                         preset ? ToQString(HudBuilderPresetName(THudBuilderPreset(row))) : UserBuildCaption(row));
}

void TF_HudSelection::CopyHudClick(TGrid grid)
{
    const int row = FocusedRow(int(grid));
    if (grid == TGrid::Standalone || !RowInGrid(grid, row))
        return;
    const THudBuilderSettings& source =
        grid == TGrid::Presets ? HudPreset(THudBuilderPreset(row)) : Hud().CustomVeze[std::size_t(row)];
    Clipboard = std::make_unique<THudBuilderSettings>(source);
    PBtn_UserBuilds_PasteHud->setEnabled(true);
}

void TF_HudSelection::PBtn_UserBuilds_PasteHudClick()
{
    const int row = FocusedRow(int(TGrid::UserBuilds));
    if (!RowInGrid(TGrid::UserBuilds, row) || !Clipboard)
        return;
    Hud().CustomVeze[std::size_t(row)] = *Clipboard;
    GTV_UserBuilds->viewport()->update(GTV_UserBuilds->visualRect(GTV_UserBuilds->model()->index(row, ColumnPreview)));
}

void TF_HudSelection::PBtn_UserBuilds_ExportHudClick()
{
    const int row = FocusedRow(int(TGrid::UserBuilds));
    if (RowInGrid(TGrid::UserBuilds, row))
        ExportHudBuild(this, Hud().CustomVeze[std::size_t(row)], UserBuildCaption(row));
    setFocus();
}

void TF_HudSelection::PBtn_UserBuilds_ImportHudClick()
{
    const int row = FocusedRow(int(TGrid::UserBuilds));
    if (RowInGrid(TGrid::UserBuilds, row) && ImportHudBuild(this, Hud().CustomVeze[std::size_t(row)]))
        RefreshGridRows(int(TGrid::UserBuilds));
    setFocus();
}

bool TF_HudSelection::GridMouseWheel(TGrid grid, bool down)
{
    return MovePaintedGridFocus(Grid(grid), down);
}

const QPixmap* TF_HudSelection::PreviewBackground() const
{
    const auto index = std::size_t(std::clamp<std::int32_t>(AppData.PreviewOptions.HudSelectionPreviewBg, 0,
                                                            std::int32_t(PreviewBackgroundImages.size()) - 1));
    const QPixmap& image = PreviewBackgroundImages[index];
    return image.isNull() ? nullptr : &image;
}

void TF_HudSelection::PaintGridCell(int grid, int column, int row, QPainter& painter, const QRect& bounds) const
{
    PaintCell(TGrid(grid), column, row, painter, bounds);
}

void TF_HudSelection::PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds) const
{
    if (column == ColumnPreview)
        PaintPreviewCell(grid, row, painter, bounds);
    else if (column == ColumnSelection)
        DrawSelectionCell(painter, bounds, IsRowChosen(grid, row));
}

void TF_HudSelection::PaintPreviewCell(TGrid grid, int row, QPainter& painter, const QRect& bounds) const
{
    if (!RowInGrid(grid, row))
        return;
    constexpr double Scale = 1.0; // Qt scales the widgets itself
    switch (grid) {
    case TGrid::Presets:
        PaintHudPresetCell(painter, bounds, Scale, ToQString(HudBuilderPresetName(THudBuilderPreset(row))),
                           HudPreset(THudBuilderPreset(row)), PreviewBackground());
        break;
    case TGrid::UserBuilds:
        if (IsUnsavedHudBuild(Hud().CustomVeze[std::size_t(row)]))
            PaintEmptyHudCell(painter, bounds, Scale, UserBuildCaption(row), PreviewBackground());
        else
            PaintHudPresetCell(painter, bounds, Scale, UserBuildCaption(row), Hud().CustomVeze[std::size_t(row)],
                               PreviewBackground());
        break;
    case TGrid::Standalone:
        PaintPresetImageCell(painter, bounds, Scale, ToQString(HudStyleName(THudStyle(row + 1))),
                             &TexturedStyleImages[std::size_t(row)]);
        break;
    }
}

void TF_HudSelection::DrawSelectionCell(QPainter& painter, const QRect& bounds, bool selected) const
{
    const QColor text = palette().text().color();
    if (DrawPaintedGridSelection(painter, bounds, selected, SelectionGlyph, SelectionGlyphSize, text))
        return;
    // Without its picture the mark is the word, in the highlight colour.
    painter.setPen(HighlightQColor());
    painter.drawText(bounds, Qt::AlignCenter, QStringLiteral("Selected"));
}
