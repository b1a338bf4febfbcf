#include "editors/U_GuiThemeSelection.h"

#include <QMenu>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "editors/GuiThemeFiles.h"
#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "preview/GuiThemePreview.h"
#include "ui/PaintedGrid.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;
using TGrid = TF_GuiThemeSelection::TGrid;

namespace {

constexpr QStringView PresetAsTemplateQuestion =
    u"To use the selected preset as a template, slot 1 \"Custom GUI Theme 1\" will be used, continue?";
constexpr int ColumnPreview = 0;
constexpr int ColumnSelection = 1;
constexpr int ColumnEdit = 2;
constexpr int RowHeight = 276;
constexpr int PreviewColumnWidth = 872;
constexpr int OtherColumnWidth = 180;
constexpr int SelectionGlyphSize = 48;
constexpr std::uint16_t SelectionGlyphImage = 0;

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

TF_GuiThemeSelection::TF_GuiThemeSelection(QWidget* owner, std::function<void()> pageRequested)
    : QWidget(owner), PageSwitchCallback(std::move(pageRequested))
{
    setObjectName("F_GuiThemeSelection");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pnl_Main = new QWidget(this);
    Pnl_Main->setObjectName("Pnl_Main");
    layout->addWidget(Pnl_Main);
    BuildGrids();
    BuildMenus();
    if (const auto& load = ShellServices().LoadImage) {
        SelectionGlyph = load(SelectionGlyphImage);
        if (!SelectionGlyph.isNull())
            SelectionGlyph = SelectionGlyph.scaled(SelectionGlyphSize, SelectionGlyphSize, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    }
}

TF_GuiThemeSelection::~TF_GuiThemeSelection() = default;

void TF_GuiThemeSelection::BuildGrids()
{
    auto* layout = new QVBoxLayout(Pnl_Main);
    layout->setContentsMargins(0, 0, 0, 0);
    PC_GuiTheme = new QTabWidget(Pnl_Main);
    PC_GuiTheme->setObjectName("PC_GuiTheme");
    layout->addWidget(PC_GuiTheme);
    QWidget** tabs[] = {&Tab_Presets, &Tab_UserBuilds};
    QTableView** views[] = {&GTV_Presets, &GTV_UserBuilds};
    for (std::size_t i = 0; i < GridRows.size(); ++i) {
        const TGridRow& row = GridRows[i];
        const auto grid = TGrid(i);
        QWidget* tab = *tabs[i] = new QWidget(PC_GuiTheme);
        tab->setObjectName(QLatin1String(row.TabName));
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(4, 4, 4, 4);
        QTableView* view = *views[i] = MakePaintedGrid(
            tab, QLatin1String(row.ViewName),
            {{QStringLiteral("Preview"), PreviewColumnWidth},
             {QStringLiteral("Selection"), OtherColumnWidth},
             {ToQString(row.EditCaption), OtherColumnWidth}},
            RowHeight, [this, grid](int column, int r, QPainter& painter, const QRect& bounds) {
                PaintCell(grid, column, r, painter, bounds);
            });
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->viewport()->installEventFilter(this);
        connect(view, &QTableView::doubleClicked, this, [this, grid] { GridCellDblClick(grid); });
        connect(view, &QWidget::customContextMenuRequested, this, [this, view, grid](const QPoint& pos) {
            const QModelIndex index = view->indexAt(pos);
            if (!index.isValid())
                return;
            view->setCurrentIndex(index);
            QMenu* menu = grid == TGrid::Presets ? PM_Presets : PM_UserBuilds;
            menu->popup(view->viewport()->mapToGlobal(pos));
        });
        tabLayout->addWidget(view);
        PC_GuiTheme->addTab(tab, style()->standardIcon(row.TabIcon), ToQString(row.TabCaption));
    }
}

void TF_GuiThemeSelection::BuildMenus()
{
    const auto addItem = [this](QMenu* menu, const char* name, const char* caption, QStyle::StandardPixmap icon,
                                auto handler) {
        QAction* action = menu->addAction(style()->standardIcon(icon), QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    PM_Presets = new QMenu(this);
    PM_Presets->setObjectName("PM_Presets");
    PBtn_Presets_ShowBigPreview =
        addItem(PM_Presets, "PBtn_Presets_ShowBigPreview", "Show preview in a separate window",
                QStyle::SP_DesktopIcon, [this] { ShowBigPreviewClick(TGrid::Presets); });
    PBtn_Presets_CopyGuiTheme = addItem(PM_Presets, "PBtn_Presets_CopyGuiTheme", "Copy to memory",
                                        QStyle::SP_FileIcon, [this] { CopyGuiThemeClick(TGrid::Presets); });
    PM_UserBuilds = new QMenu(this);
    PM_UserBuilds->setObjectName("PM_UserBuilds");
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
    PBtn_UserBuilds_PasteGuiTheme =
        addItem(PM_UserBuilds, "PBtn_UserBuilds_PasteGuiTheme", "Paste from memory", QStyle::SP_ArrowDown,
                [this] { PBtn_UserBuilds_PasteGuiThemeClick(); });
    PBtn_UserBuilds_PasteGuiTheme->setEnabled(false);
}

QTableView* TF_GuiThemeSelection::Grid(TGrid grid) const
{
    return grid == TGrid::Presets ? GTV_Presets : GTV_UserBuilds;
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

void TF_GuiThemeSelection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TF_GuiThemeSelection::FormShow()
{
    ScaleForCurrentDPI(false);
    FillGrid(TGrid::Presets);
    FillGrid(TGrid::UserBuilds);
    const TGuiSettings& gui = Gui();
    const TGrid target = gui.UseCustomGuiTheme ? TGrid::UserBuilds : TGrid::Presets;
    const int row = gui.UseCustomGuiTheme ? gui.CustomGuiThemeIndex : gui.PredefinedGuiThemeIndex;
    // The other tab first, so that the tab change always runs for the target.
    PC_GuiTheme->setCurrentIndex(target == TGrid::Presets ? int(TGrid::UserBuilds) : int(TGrid::Presets));
    PC_GuiTheme->setCurrentIndex(int(target));
    QTableView* view = Grid(target);
    if (RowInGrid(target, row))
        view->setCurrentIndex(view->model()->index(row, ColumnPreview));
    setFocus();
}

void TF_GuiThemeSelection::FillGrid(TGrid grid)
{
    QTableView* view = Grid(grid);
    SetPaintedGridRowCount(view, RowOf(grid).RecordCount);
    AddPaintedGridButtons(view, ColumnEdit, style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                          QSize(SelectionGlyphSize, SelectionGlyphSize), [this, grid](int row) {
                              if (grid == TGrid::Presets)
                                  GTV_Presets_Col_EditPropertiesButtonClick(row);
                              else
                                  GTV_UserBuilds_Col_EditPropertiesButtonClick(row);
                          });
}

void TF_GuiThemeSelection::RefreshGridRows(TGrid grid)
{
    Grid(grid)->viewport()->update();
}

void TF_GuiThemeSelection::RefreshGridRow(TGrid grid, int row)
{
    QTableView* view = Grid(grid);
    for (int column : {ColumnPreview, ColumnSelection})
        view->viewport()->update(view->visualRect(view->model()->index(row, column)));
}

int TF_GuiThemeSelection::FocusedRow(TGrid grid) const
{
    return Grid(grid)->currentIndex().row();
}

void TF_GuiThemeSelection::GridCellDblClick(TGrid grid)
{
    const int row = FocusedRow(grid);
    if (!RowInGrid(grid, row))
        return;
    TGuiSettings& gui = Gui();
    gui.UseCustomGuiTheme = grid == TGrid::UserBuilds;
    if (grid == TGrid::Presets)
        gui.PredefinedGuiThemeIndex = TGuiThemePreset(row);
    else
        gui.CustomGuiThemeIndex = std::uint16_t(row);
    RefreshGridRows(grid);
}

void TF_GuiThemeSelection::RequestEditor()
{
    AppData.PageSwitchRequest = PageSwitchRequests::GuiThemeEditor;
    if (PageSwitchCallback)
        PageSwitchCallback();
}

void TF_GuiThemeSelection::GTV_Presets_Col_EditPropertiesButtonClick(int row)
{
    if (!RowInGrid(TGrid::Presets, row))
        return;
    if (!Dialogs::AskYesNo(this, Dialogs::ConfirmationCaption, PresetAsTemplateQuestion))
        return;
    close();
    TGuiSettings& gui = Gui();
    gui.PredefinedGuiThemeIndex = TGuiThemePreset(row);
    gui.UseCustomGuiTheme = true;
    gui.CustomGuiThemeIndex = 0;
    gui.CustomGuiThemes[0] = GuiThemePresets[std::size_t(row)];
    RequestEditor();
}

void TF_GuiThemeSelection::GTV_UserBuilds_Col_EditPropertiesButtonClick(int row)
{
    if (!RowInGrid(TGrid::UserBuilds, row))
        return;
    close();
    TGuiSettings& gui = Gui();
    gui.UseCustomGuiTheme = true;
    gui.CustomGuiThemeIndex = std::uint16_t(row);
    RequestEditor();
}

void TF_GuiThemeSelection::ShowBigPreviewClick(TGrid grid)
{
    const int row = FocusedRow(grid);
    if (!RowInGrid(grid, row))
        return;
    TF_BigPreview* window = ShowGuiThemeBigPreview(this, &ThemeOfRow(grid, row));
    window->setWindowTitle(NameOfRow(grid, row));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void TF_GuiThemeSelection::CopyGuiThemeClick(TGrid grid)
{
    const int row = FocusedRow(grid);
    if (!RowInGrid(grid, row))
        return;
    Clipboard = std::make_unique<TGuiThemeColors>(ThemeOfRow(grid, row));
    PBtn_UserBuilds_PasteGuiTheme->setEnabled(true);
}

void TF_GuiThemeSelection::PBtn_UserBuilds_PasteGuiThemeClick()
{
    const int row = FocusedRow(TGrid::UserBuilds);
    if (!RowInGrid(TGrid::UserBuilds, row) || !Clipboard)
        return;
    Gui().CustomGuiThemes[std::size_t(row)] = *Clipboard;
    RefreshGridRow(TGrid::UserBuilds, row);
}

void TF_GuiThemeSelection::PBtn_UserBuilds_ExportGuiThemeClick()
{
    const int row = FocusedRow(TGrid::UserBuilds);
    if (RowInGrid(TGrid::UserBuilds, row))
        ExportGuiTheme(this, Gui().CustomGuiThemes[std::size_t(row)]);
    setFocus();
}

void TF_GuiThemeSelection::PBtn_UserBuilds_ImportGuiThemeClick()
{
    const int row = FocusedRow(TGrid::UserBuilds);
    if (RowInGrid(TGrid::UserBuilds, row) && ImportGuiTheme(this, Gui().CustomGuiThemes[std::size_t(row)]))
        RefreshGridRow(TGrid::UserBuilds, row);
    setFocus();
}

bool TF_GuiThemeSelection::GridMouseWheel(TGrid grid, bool down)
{
    return MovePaintedGridFocus(Grid(grid), down);
}

bool TF_GuiThemeSelection::eventFilter(QObject* watched, QEvent* event)
{
    for (TGrid grid : {TGrid::Presets, TGrid::UserBuilds})
        if (WheelMovesPaintedGrid(Grid(grid), watched, event))
            return true;
    return QWidget::eventFilter(watched, event);
}

void TF_GuiThemeSelection::PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds) const
{
    if (column == ColumnPreview && RowInGrid(grid, row)) {
        constexpr float Zoom = 1.0F; // Qt scales the widgets itself
        const std::u16string name = ToU16String(NameOfRow(grid, row));
        DrawGuiThemeCell(painter, bounds, Zoom, name, &ThemeOfRow(grid, row));
    } else if (column == ColumnSelection) {
        DrawSelectionCell(painter, bounds, IsRowChosen(grid, row));
    }
}

void TF_GuiThemeSelection::DrawSelectionCell(QPainter& painter, const QRect& bounds, bool selected) const
{
    // Without its picture the selected cell stays empty.
    DrawPaintedGridSelection(painter, bounds, selected, SelectionGlyph, SelectionGlyphSize, palette().text().color());
}
