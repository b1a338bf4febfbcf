#include "ui/SelectionPage.h"

#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "platform/Dialogs.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;

namespace {

constexpr std::uint16_t SelectionGlyphImage = 0;

} // namespace

TF_SelectionPage::TF_SelectionPage(QWidget* owner, const char* name, TPageSwitchRequest request)
    : QWidget(owner), PageRequest(request)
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
}

QTabWidget* TF_SelectionPage::BuildSelectionGrids(const char* tabsName, std::span<const TSelectionGrid> grids)
{
    auto* layout = new QVBoxLayout(Pnl_Main);
    layout->setContentsMargins(0, 0, 0, 0);
    TabsWidget = new QTabWidget(Pnl_Main);
    TabsWidget->setObjectName(QLatin1String(tabsName));
    layout->addWidget(TabsWidget);
    for (std::size_t i = 0; i < grids.size(); ++i) {
        const TSelectionGrid& row = grids[i];
        const int grid = int(i);
        auto* tab = new QWidget(TabsWidget);
        tab->setObjectName(QLatin1String(row.TabName));
        auto* tabLayout = new QVBoxLayout(tab);
        tabLayout->setContentsMargins(4, 4, 4, 4);
        QTableView* view = MakePaintedGrid(tab, QLatin1String(row.ViewName), row.Columns, row.RowHeight,
                                           [this, grid](int column, int r, QPainter& painter, const QRect& bounds) {
                                               PaintGridCell(grid, column, r, painter, bounds);
                                           });
        view->setContextMenuPolicy(row.Menu ? Qt::CustomContextMenu : Qt::NoContextMenu);
        view->viewport()->installEventFilter(this);
        connect(view, &QTableView::doubleClicked, this, [this, grid] { GridDoubleClicked(grid); });
        if (QMenu* menu = row.Menu)
            connect(view, &QWidget::customContextMenuRequested, this,
                    [view, menu, outside = row.MenuOutsideRows](const QPoint& pos) {
                        const QModelIndex index = view->indexAt(pos);
                        if (index.isValid())
                            view->setCurrentIndex(index);
                        else if (!outside)
                            return;
                        menu->popup(view->viewport()->mapToGlobal(pos));
                    });
        tabLayout->addWidget(view);
        if (row.TabIcon == NoIcon)
            TabsWidget->addTab(tab, row.TabCaption);
        else
            TabsWidget->addTab(tab, style()->standardIcon(row.TabIcon), row.TabCaption);
        Views.push_back(view);
        RecordCounts.push_back(row.RecordCount);
        HasEditColumn.push_back(row.Columns.size() > std::size_t(ColumnEdit));
    }
    Tab_Presets = TabsWidget->widget(0);
    Tab_UserBuilds = TabsWidget->widget(1);
    GTV_Presets = Views[0];
    GTV_UserBuilds = Views[1];
    return TabsWidget;
}

QAction* TF_SelectionPage::AddMenuItem(QMenu* menu, const char* name, const char* caption, QStyle::StandardPixmap icon,
                                       std::function<void()> handler)
{
    QAction* action = icon == NoIcon ? menu->addAction(QString::fromUtf8(caption))
                                     : menu->addAction(style()->standardIcon(icon), QString::fromUtf8(caption));
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, std::move(handler));
    return action;
}

void TF_SelectionPage::LoadSelectionGlyph()
{
    const auto& load = ShellServices().LoadImage;
    if (!load)
        return;
    SelectionGlyph = load(SelectionGlyphImage);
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
    return row >= 0 && row < RecordCounts[std::size_t(grid)];
}

int TF_SelectionPage::FocusedRow(int grid) const
{
    return View(grid)->currentIndex().row();
}

void TF_SelectionPage::RefreshGridRows(int grid)
{
    View(grid)->viewport()->update();
}

void TF_SelectionPage::FillGrid(int grid, std::function<void(int row)> edit)
{
    QTableView* view = View(grid);
    SetPaintedGridRowCount(view, RecordCounts[std::size_t(grid)]);
    if (HasEditColumn[std::size_t(grid)])
        AddPaintedGridButtons(view, ColumnEdit, style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                              QSize(SelectionGlyphSize, SelectionGlyphSize), edit);
}

void TF_SelectionPage::ShowChosenRow(int target, int other, int row)
{
    TabsWidget->setCurrentIndex(other);
    TabsWidget->setCurrentIndex(target);
    QTableView* view = View(target);
    if (GridHasRow(target, row))
        view->setCurrentIndex(view->model()->index(row, ColumnPreview));
    setFocus();
}

bool TF_SelectionPage::ConfirmPresetAsTemplate(QStringView question)
{
    if (!Dialogs::AskYesNo(this, Dialogs::ConfirmationCaption, question))
        return false;
    close();
    return true;
}

void TF_SelectionPage::RequestPage()
{
    emit PageRequested(PageRequest);
}

void TF_SelectionPage::ShowBigPreviewWindow(TF_BigPreview* window, const QString& title)
{
    window->setWindowTitle(title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void TF_SelectionPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TF_SelectionPage::eventFilter(QObject* watched, QEvent* event)
{
    for (QTableView* view : Views)
        if (WheelMovesPaintedGrid(view, watched, event))
            return true;
    return QWidget::eventFilter(watched, event);
}
