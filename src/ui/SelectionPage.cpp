/*
 * Builds a selection page: a tab widget of painted grids, two of which list presets and user
 * builds, each with its own row menu. Choosing, editing, previewing, copying, pasting, exporting
 * and importing a row become calls of page hooks such as ChooseRow and PasteRecord. The
 * constructor makes the panel and the two menus. BuildSelectionGrids then fills Views,
 * RecordCounts and HasEditColumn in step, one entry per grid, so one grid number indexes all
 * three, and BuildRecordMenus fills the menus. Both must run before the first show. Each
 * non-spontaneous show refills the grids and focuses the row the settings name as chosen.
 */
#include "ui/SelectionPage.h"

#include <QHelpEvent>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <utility>

#include "platform/Dialogs.h"
#include "ui/AppData.h"
#include "ui/ShellResources.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;

namespace {

constexpr std::uint16_t SelectionGlyphImage = 0;
constexpr int PreviewColumnWidth = 872;
constexpr int OtherColumnWidth = 180;
constexpr QStringView EmptySlotCaption = u"Empty slot";

QIcon EditIcon()
{
    return ShellIcon(QStringLiteral(":/shell/bar/editors.svg"));
}

// What the record grids differ in.
struct TRecordGridRow {
    const char* TabName;
    const char16_t* TabCaption;
    const char* ViewName;
    const char16_t* EditCaption;
    QStyle::StandardPixmap TabIcon;
};

// Indexed by PresetsGrid and UserBuildsGrid, so those two must lie within its two entries, and
// each entry must sit at its grid's index.
const std::array<TRecordGridRow, 2> RecordGridRows{{
    {"Tab_Presets", u"Editable Presets ", "GTV_Presets", u"Edit as a template", QStyle::SP_DirIcon},
    {"Tab_UserBuilds", u"User Builds ", "GTV_UserBuilds", u"Edit", QStyle::SP_DirHomeIcon},
}};

} // namespace

TF_SelectionPage::TF_SelectionPage(QWidget* owner, TAppData& data, const char* name, TPageSwitchRequest request,
                                   QStringView templateQuestion)
    : QWidget(owner), Data(data), PageRequest(request), TemplateQuestion(templateQuestion)
{
    setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pnl_Main = new QWidget(this);
    Pnl_Main->setObjectName("Pnl_Main");
    layout->addWidget(Pnl_Main);
    PM_Presets = new QMenu(this);
    PM_Presets->setObjectName("PM_Presets");
    PM_UserBuilds = new QMenu(this);
    PM_UserBuilds->setObjectName("PM_UserBuilds");
    LoadSelectionGlyph();
}

// Describes the presets grid and then the user builds grid. The presets get PresetCount rows and
// the user builds SlotCount; both get preview, selection and edit columns, the stock tab picture
// only when shape.Icons is set, and their own row menu.
std::vector<TSelectionGrid> TF_SelectionPage::RecordGrids(const TRecordPageShape& shape) const
{
    std::vector<TSelectionGrid> grids;
    for (const int grid : {PresetsGrid, UserBuildsGrid}) {
        const TRecordGridRow& row = RecordGridRows[std::size_t(grid)];
        grids.push_back({row.TabName,
                         QString::fromUtf16(row.TabCaption),
                         row.ViewName,
                         grid == PresetsGrid ? shape.PresetCount : shape.SlotCount,
                         shape.RowHeight,
                         {{QStringLiteral("Preview"), PreviewColumnWidth},
                          {QStringLiteral("Selection"), OtherColumnWidth},
                          {QString::fromUtf16(row.EditCaption), OtherColumnWidth}},
                         shape.Icons ? row.TabIcon : NoIcon,
                         grid == PresetsGrid ? PM_Presets : PM_UserBuilds,
                         shape.MenuOutsideRows});
    }
    return grids;
}

QTabWidget* TF_SelectionPage::BuildSelectionGrids(const char* tabsName, std::span<const TSelectionGrid> grids)
{
    auto* layout = new QVBoxLayout(Pnl_Main);
    layout->setContentsMargins(0, 0, 0, 0);
    TabsWidget = new QTabWidget(Pnl_Main);
    TabsWidget->setObjectName(QLatin1String(tabsName));
    layout->addWidget(TabsWidget);
    // The loop index becomes the grid number captured by the painting and choosing lambdas, so the
    // grids must arrive with presets at PresetsGrid and user builds at UserBuildsGrid.
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const TSelectionGrid& row = grids[i];
        const int grid = int(i);
        auto* tab = new QWidget(TabsWidget);
        tab->setObjectName(QLatin1String(row.TabName));
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(4, 4, 4, 4);
        TPaintedGridView* view =
            MakePaintedGrid(tab, QLatin1String(row.ViewName), row.Columns, row.RowHeight,
                            [this, grid](int column, int r, QPainter& painter, const QRect& bounds) {
                                PaintGridCell(grid, column, r, painter, bounds);
                            });
        view->SetRowMenu(row.Menu, row.MenuOutsideRows);
        // The page filters each viewport's events, turning the wheel into row moves and setting
        // the selection tool tip.
        view->viewport()->installEventFilter(this);
        connect(view, &TPaintedGridView::RowChosen, this, [this, grid] { ChooseFocusedRow(grid); });
        tabLayout->addWidget(view);
        if (row.TabIcon == NoIcon)
            TabsWidget->addTab(tab, row.TabCaption);
        else
            TabsWidget->addTab(tab, style()->standardIcon(row.TabIcon), row.TabCaption);
        Views.push_back(view);
        RecordCounts.push_back(row.RecordCount);
        // True only when the grid has a column at ColumnEdit's index; FillGrids gives edit buttons
        // only to such grids.
        HasEditColumn.push_back(row.Columns.size() > std::size_t(ColumnEdit));
    }
    // Requires grids to hold at least both record grids, since these lines read Views at both
    // indices.
    Tab_Presets = TabsWidget->widget(PresetsGrid);
    Tab_UserBuilds = TabsWidget->widget(UserBuildsGrid);
    GTV_Presets = Views[PresetsGrid];
    GTV_UserBuilds = Views[UserBuildsGrid];
    return TabsWidget;
}

void TF_SelectionPage::BuildRecordMenus(const TRecordPageShape& shape, const TRecordMenuItems& items)
{
    // The row menus of every grid look alike: Edit wears the program's own
    // edit picture, the other items none (no stock picture means them).
    const auto add = [this](QMenu* menu, const QString& name, const char* caption, const QIcon& icon,
                            std::function<void()> handler) {
        // The menu owns the new action. Triggering it runs handler on this page, and the action is
        // returned so the caller can keep it.
        QAction* action = menu->addAction(icon, QString::fromUtf8(caption));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, std::move(handler));
        return action;
    };
    // Fills %1 of an object-name pattern with the record's name: the pattern PBtn_Presets_Copy%1
    // and a record named X give PBtn_Presets_CopyX.
    const auto named = [record = shape.Record](const char* pattern) {
        return QString::fromLatin1(pattern).arg(QLatin1String(record));
    };
    const char* const preview = "&Show preview in a separate window";
    const char* const copy = "&Copy to memory";
    // The row's Edit button, for the keyboard.
    PBtn_Presets_EditAsTemplate =
        add(PM_Presets, QStringLiteral("PBtn_Presets_EditAsTemplate"), "&Edit as a template", EditIcon(),
            [this] { GTV_Presets_Col_EditPropertiesButtonClick(FocusedRow(PresetsGrid)); });
    PBtn_Presets_ShowBigPreview = add(PM_Presets, QStringLiteral("PBtn_Presets_ShowBigPreview"), preview, QIcon(),
                                      [this] { ShowFocusedBigPreview(PresetsGrid); });
    items.CopyPreset =
        add(PM_Presets, named("PBtn_Presets_Copy%1"), copy, QIcon(), [this] { CopyFocusedRow(PresetsGrid); });
    PBtn_UserBuilds_Edit = add(PM_UserBuilds, QStringLiteral("PBtn_UserBuilds_Edit"), "&Edit", EditIcon(),
                               [this] { GTV_UserBuilds_Col_EditPropertiesButtonClick(FocusedRow(UserBuildsGrid)); });
    PBtn_UserBuilds_ShowBigPreview = add(PM_UserBuilds, QStringLiteral("PBtn_UserBuilds_ShowBigPreview"), preview,
                                         QIcon(), [this] { ShowFocusedBigPreview(UserBuildsGrid); });
    items.ExportSlot = add(PM_UserBuilds, named("PBtn_UserBuilds_Export%1"), "Save as &file", QIcon(),
                           [this] { ExportFocusedSlot(); });
    items.ImportSlot = add(PM_UserBuilds, named("PBtn_UserBuilds_Import%1"), "&Load from file", QIcon(),
                           [this] { ImportIntoFocusedSlot(); });
    items.CopySlot =
        add(PM_UserBuilds, named("PBtn_UserBuilds_Copy%1"), copy, QIcon(), [this] { CopyFocusedRow(UserBuildsGrid); });
    items.PasteSlot = add(PM_UserBuilds, named("PBtn_UserBuilds_Paste%1"), "&Paste from memory", QIcon(),
                          [this] { PasteIntoFocusedSlot(); });
    // Paste starts disabled because nothing is copied yet; CopyFocusedRow enables it through
    // PasteItem.
    items.PasteSlot->setEnabled(false);
    PasteItem = items.PasteSlot;
}

void TF_SelectionPage::LoadSelectionGlyph()
{
    // Without a loader the glyph stays null, and the chosen row's selection cell falls to
    // PaintMissingSelectionGlyph.
    const auto& load = ShellServices().LoadImage;
    if (!load)
        return;
    SelectionGlyph = load(Data, SelectionGlyphImage);
    // A loaded image is stretched to a square SelectionGlyphSize wide, ignoring its aspect, so
    // DrawPaintedGridSelection centres a glyph of the size it is told.
    if (!SelectionGlyph.isNull())
        SelectionGlyph = SelectionGlyph.scaled(SelectionGlyphSize, SelectionGlyphSize, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
}

QTableView* TF_SelectionPage::View(int grid) const
{
    return Views[std::size_t(grid)];
}

bool TF_SelectionPage::GridHasRow(int grid, int row) const
{
    // The row count comes from RecordCounts. Rows outside it are refused, and so is the -1 a grid
    // without a current cell reports.
    return row >= 0 && row < RecordCounts[std::size_t(grid)];
}

bool TF_SelectionPage::HasRecordRow(int grid, int row) const
{
    // Narrows GridHasRow to the two record grids, so preview and copy act on no other grid.
    return (grid == PresetsGrid || grid == UserBuildsGrid) && GridHasRow(grid, row);
}

int TF_SelectionPage::FocusedRow(int grid) const
{
    return View(grid)->currentIndex().row();
}

void TF_SelectionPage::RefreshGridRows(int grid)
{
    View(grid)->viewport()->update();
}

void TF_SelectionPage::RefreshGridRow(int grid, int row)
{
    QTableView* view = View(grid);
    // Repaints just the row's preview and selection cells rather than the whole viewport.
    for (int column : {ColumnPreview, ColumnSelection})
        view->viewport()->update(view->visualRect(view->model()->index(row, column)));
}

void TF_SelectionPage::FormShow()
{
    // PrepareShow runs before the row counts are set, and the chosen row can become current only
    // after FillGrids has set them.
    PrepareShow();
    FillGrids();
    ShowChosenRow(ChosenRowInSettings());
}

void TF_SelectionPage::PrepareShow() {}

void TF_SelectionPage::FillGrids()
{
    for (int grid = 0; grid < int(Views.size()); ++grid) {
        QTableView* view = View(grid);
        // Setting the count repaints every row and makes row 0 current when there is one. The edit
        // buttons follow, one for each row of the new count.
        SetPaintedGridRowCount(view, RecordCounts[std::size_t(grid)]);
        if (HasEditColumn[std::size_t(grid)])
            AddPaintedGridButtons(view, ColumnEdit, EditIcon(),
                                  QSize(SelectionGlyphSize, SelectionGlyphSize), [this, grid](int row) {
                                      // The button's own row is passed, not the focused one, so a
                                      // click edits the row the button sits in.
                                      if (grid == PresetsGrid)
                                          GTV_Presets_Col_EditPropertiesButtonClick(row);
                                      else
                                          GTV_UserBuilds_Col_EditPropertiesButtonClick(row);
                                  });
    }
}

void TF_SelectionPage::ShowChosenRow(TChosenRow chosen)
{
    // Another tab first, so that the tab change always runs for the chosen one.
    TabsWidget->setCurrentIndex((chosen.Grid + 1) % TabsWidget->count());
    TabsWidget->setCurrentIndex(chosen.Grid);
    QTableView* view = View(chosen.Grid);
    // A chosen row outside the grid leaves the current cell where the row count put it, and the
    // grid still gets the focus.
    if (GridHasRow(chosen.Grid, chosen.Row))
        view->setCurrentIndex(view->model()->index(chosen.Row, ColumnPreview));
    view->setFocus(Qt::OtherFocusReason);
}

void TF_SelectionPage::ChooseFocusedRow(int grid)
{
    const int row = FocusedRow(grid);
    // With nothing focused, or the focus past the records, Return or a double click does nothing.
    if (!GridHasRow(grid, row))
        return;
    // A non-empty reason from WhyNotChosen blocks the choice and is shown to the player; the base
    // page never blocks.
    if (const QString why = WhyNotChosen(grid, row); !why.isEmpty()) {
        Dialogs::ShowInformation(this, EmptySlotCaption, why);
        return;
    }
    ChooseRow(grid, row);
    // The whole grid repaints because the selection mark leaves the previously chosen row as well
    // as reaching this one.
    RefreshGridRows(grid);
}

QString TF_SelectionPage::WhyNotChosen(int, int) const
{
    return {};
}

void TF_SelectionPage::GTV_Presets_Col_EditPropertiesButtonClick(int row)
{
    if (!GridHasRow(PresetsGrid, row))
        return;
    // Declining TemplateQuestion leaves everything unchanged; the page closes only after a yes.
    if (!Dialogs::AskYesNo(this, Dialogs::ConfirmationCaption, TemplateQuestion))
        return;
    close();
    // The preset stays the chosen one among the presets; slot 1 takes its
    // record and becomes the build in use.
    ChooseRow(PresetsGrid, row);
    ChooseRow(UserBuildsGrid, 0);
    CopyPresetToFirstSlot(row);
    RequestPage();
}

void TF_SelectionPage::GTV_UserBuilds_Col_EditPropertiesButtonClick(int row)
{
    if (!GridHasRow(UserBuildsGrid, row))
        return;
    close();
    ChooseRow(UserBuildsGrid, row);
    RequestPage();
}

void TF_SelectionPage::RequestPage()
{
    // The request given at construction names the page that should follow; this page emits it and
    // switches nothing itself.
    emit PageRequested(PageRequest);
}

void TF_SelectionPage::ShowFocusedBigPreview(int grid)
{
    const int row = FocusedRow(grid);
    if (!HasRecordRow(grid, row))
        return;
    TF_BigPreview* window = MakeBigPreview(grid, row);
    window->setWindowTitle(BigPreviewTitle(grid, row));
    // The window deletes itself on closing and blocks the rest of the application while open, so
    // the page keeps no pointer to it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void TF_SelectionPage::CopyFocusedRow(int grid)
{
    const int row = FocusedRow(grid);
    if (!HasRecordRow(grid, row))
        return;
    CopyRecord(grid, row);
    // Paste becomes available after any copy from an existing record row.
    PasteItem->setEnabled(true);
}

void TF_SelectionPage::PasteIntoFocusedSlot()
{
    const int slot = FocusedRow(UserBuildsGrid);
    if (GridHasRow(UserBuildsGrid, slot) && PasteRecord(slot))
        RefreshGridRow(UserBuildsGrid, slot);
}

void TF_SelectionPage::ExportFocusedSlot()
{
    const int slot = FocusedRow(UserBuildsGrid);
    if (GridHasRow(UserBuildsGrid, slot))
        ExportSlot(slot);
    // Focus goes back to the user builds grid whether or not a slot was focused.
    View(UserBuildsGrid)->setFocus(Qt::OtherFocusReason);
}

void TF_SelectionPage::ImportIntoFocusedSlot()
{
    const int slot = FocusedRow(UserBuildsGrid);
    if (GridHasRow(UserBuildsGrid, slot) && ImportSlot(slot))
        RefreshGridRow(UserBuildsGrid, slot);
    View(UserBuildsGrid)->setFocus(Qt::OtherFocusReason);
}

void TF_SelectionPage::PaintGridCell(int grid, int column, int row, QPainter& painter, const QRect& bounds) const
{
    // Preview cells paint only for existing rows. Selection cells paint for every row, with Is
    // receiving the grid's record count. Other columns get nothing from the page.
    if (column == ColumnPreview && GridHasRow(grid, row))
        PaintPreviewCell(grid, row, painter, bounds);
    else if (column == ColumnSelection)
        PaintSelectionCell(painter, bounds, ChosenRowInSettings().Is(grid, row, RecordCounts[std::size_t(grid)]));
}

void TF_SelectionPage::PaintSelectionCell(QPainter& painter, const QRect& bounds, bool chosen) const
{
    // DrawPaintedGridSelection returns false only for a chosen row with a null glyph. The hook
    // then draws in its place, and the base page draws nothing.
    if (!DrawPaintedGridSelection(painter, bounds, chosen, SelectionGlyph, SelectionGlyphSize,
                                  palette().text().color()))
        PaintMissingSelectionGlyph(painter, bounds);
}

void TF_SelectionPage::PaintMissingSelectionGlyph(QPainter&, const QRect&) const {}

void TF_SelectionPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only shows made by the program refill the grids. A spontaneous show from the window system,
    // such as restoring a minimised window, keeps the current rows and focus.
    if (!event->spontaneous())
        FormShow();
}

bool TF_SelectionPage::eventFilter(QObject* watched, QEvent* event)
{
    // Every grid sees the wheel first; a grid whose focus moved uses the event up.
    for (QTableView* view : Views)
        if (WheelMovesPaintedGrid(view, watched, event))
            return true;
    // Tool tip events over a grid's viewport always end here, because ShowSelectionHint returns
    // true.
    if (event->type() == QEvent::ToolTip)
        for (std::size_t grid = 0; grid < Views.size(); ++grid)
            if (watched == Views[grid]->viewport())
                return ShowSelectionHint(int(grid), *static_cast<QHelpEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// Over the selection cell of a row not chosen, the tool tip names Return
// beside the double click the cell invites to.
bool TF_SelectionPage::ShowSelectionHint(int grid, const QHelpEvent& help) const
{
    const QTableView* view = Views[std::size_t(grid)];
    const QModelIndex cell = view->indexAt(help.pos());
    const bool invites = cell.isValid() && cell.column() == ColumnSelection && GridHasRow(grid, cell.row()) &&
                         !ChosenRowInSettings().Is(grid, cell.row(), RecordCounts[std::size_t(grid)]);
    if (invites)
        QToolTip::showText(help.globalPos(), QString::fromLatin1(SelectionInvitationHint), view->viewport(),
                           view->visualRect(cell));
    else
        QToolTip::hideText();
    // The event is used up in both cases, so Qt shows no tool tip of its own over the grid.
    return true;
}
