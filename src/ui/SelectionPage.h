#pragma once
// The shape both selection pages share: a tab per grid of large previews
// (presets, the user's builds, ...), a selection column that marks the chosen
// row, Edit buttons, a popup menu per grid, the wheel moving the focused row,
// and the large preview window. A page describes its grids in a table and
// paints its own cells; what a row holds and what choosing it sets stay with
// the page.

#include <QPixmap>
#include <QStyle>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "ui/PaintedGrid.h"

class QAction;
class QMenu;
class QTabWidget;
class QTableView;
class TF_BigPreview;

namespace NS_KVX {

// The page a selection page asks the main window to open next.
using TPageSwitchRequest = std::uint16_t;
namespace PageSwitchRequests {
inline constexpr TPageSwitchRequest None = 0;
inline constexpr TPageSwitchRequest HudBuilder = 1;
inline constexpr TPageSwitchRequest GuiThemeEditor = 2;
} // namespace PageSwitchRequests

} // namespace NS_KVX

// One grid of a selection page.
struct TSelectionGrid {
    const char* TabName;
    QString TabCaption;
    const char* ViewName;
    int RecordCount;
    int RowHeight;
    std::vector<TPaintedGridColumn> Columns;
    // NoIcon: a tab without an icon.
    QStyle::StandardPixmap TabIcon;
    // Null: the grid has no popup menu.
    QMenu* Menu;
    // Whether a right click outside every row still opens the menu.
    bool MenuOutsideRows;
};

class TF_SelectionPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int ColumnPreview = 0;
    static constexpr int ColumnSelection = 1;
    static constexpr int ColumnEdit = 2;
    static constexpr int SelectionGlyphSize = 48;
    static constexpr auto NoIcon = QStyle::StandardPixmap(-1);

    QWidget* Pnl_Main = nullptr;
    QWidget* Tab_Presets = nullptr;
    QWidget* Tab_UserBuilds = nullptr;
    QTableView* GTV_Presets = nullptr;
    QTableView* GTV_UserBuilds = nullptr;
    QMenu* PM_Presets = nullptr;
    QMenu* PM_UserBuilds = nullptr;

signals:
    // The user chose a build or theme to edit; the main window opens page,
    // never inside the handler that asked.
    void PageRequested(NS_KVX::TPageSwitchRequest page);

protected:
    // request: the page PageRequested asks for.
    TF_SelectionPage(QWidget* owner, const char* name, NS_KVX::TPageSwitchRequest request);

    // Builds the tab widget (named tabsName) with one tab and grid per entry;
    // the first two are the presets and the user builds. Cells are painted by
    // PaintGridCell, a double click calls GridDoubleClicked.
    QTabWidget* BuildSelectionGrids(const char* tabsName, std::span<const TSelectionGrid> grids);
    // An item of a popup menu; NoIcon: without an icon.
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption, QStyle::StandardPixmap icon,
                         std::function<void()> handler);
    void LoadSelectionGlyph();

    virtual void PaintGridCell(int grid, int column, int row, QPainter& painter, const QRect& bounds) const = 0;
    virtual void GridDoubleClicked(int grid) = 0;
    virtual void FormShow() = 0;

    QTableView* View(int grid) const;
    QTabWidget* Tabs() const { return TabsWidget; }
    bool GridHasRow(int grid, int row) const;
    int FocusedRow(int grid) const;
    void RefreshGridRows(int grid);
    // Sets the row count and, where the grid has an Edit column, its buttons.
    void FillGrid(int grid, std::function<void(int row)> edit);
    // Shows the target tab with row focused; another tab first, so that the
    // tab change always runs for the target.
    void ShowChosenRow(int target, int other, int row);
    // The preset as a template of the first user slot: asks first, and
    // closes the page on yes.
    bool ConfirmPresetAsTemplate(QStringView question);
    // Asks the main window for the page of this page's request.
    void RequestPage();
    // Shows window as a modal window titled title that deletes itself when closed.
    void ShowBigPreviewWindow(TF_BigPreview* window, const QString& title);

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPixmap SelectionGlyph;

private:
    NS_KVX::TPageSwitchRequest PageRequest;
    QTabWidget* TabsWidget = nullptr;
    std::vector<QTableView*> Views;
    std::vector<int> RecordCounts;
    std::vector<bool> HasEditColumn;
};
