#pragma once
// The shape both selection pages share: a tab per grid of large previews
// (presets, the user's builds, ...), a selection column that marks the chosen
// row, Edit buttons, a popup menu per grid with the large preview, files and
// a one-slot clipboard, the wheel moving the focused row. A page describes
// its grids in a table and paints its previews; what a row holds and what
// choosing it sets stay with the page.

#include <QPixmap>
#include <QStyle>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ui/PaintedGrid.h"

class QAction;
class QHelpEvent;
class QMenu;
class QTabWidget;
class QTableView;
class TF_BigPreview;

namespace NS_KVX {

class TAppData;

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

// The row the settings choose.
struct TChosenRow {
    int Grid = 0;
    int Row = 0;

    // Whether row of grid, a grid of count rows, is the chosen one.
    bool Is(int grid, int row, int count) const { return grid == Grid && row == Row && row >= 0 && row < count; }
};

// What the presets and user builds grids and their menus differ in from page to page.
struct TRecordPageShape {
    // Names the menu items of copy, paste and the files ("Hud": "PBtn_Presets_CopyHud").
    const char* Record;
    int PresetCount;
    int SlotCount;
    int RowHeight;
    // On the tabs.
    bool Icons;
    // Whether a right click outside every row still opens the menu.
    bool MenuOutsideRows;
};

// Where a page keeps the menu items named after its record.
struct TRecordMenuItems {
    QAction*& CopyPreset;
    QAction*& ExportSlot;
    QAction*& ImportSlot;
    QAction*& CopySlot;
    QAction*& PasteSlot;
};

class TF_SelectionPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int PresetsGrid = 0;
    static constexpr int UserBuildsGrid = 1;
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
    QAction* PBtn_Presets_EditAsTemplate = nullptr;
    QAction* PBtn_Presets_ShowBigPreview = nullptr;
    QAction* PBtn_UserBuilds_Edit = nullptr;
    QAction* PBtn_UserBuilds_ShowBigPreview = nullptr;

    // The Edit buttons: a preset becomes the first user slot (after a
    // question), a user slot is chosen; either asks for the editor.
    void GTV_Presets_Col_EditPropertiesButtonClick(int row);
    void GTV_UserBuilds_Col_EditPropertiesButtonClick(int row);

signals:
    // The user chose a build or theme to edit; the main window opens page,
    // never inside the handler that asked.
    void PageRequested(NS_KVX::TPageSwitchRequest page);

protected:
    // data: the program's state, whose settings the page chooses in and
    // whose image pack it shows; request: the page PageRequested asks for;
    // templateQuestion: what Edit on a preset asks first.
    TF_SelectionPage(QWidget* owner, NS_KVX::TAppData& data, const char* name, NS_KVX::TPageSwitchRequest request,
                     QStringView templateQuestion);

    NS_KVX::TAppData& Data;

    // The presets and the user builds grids, as every page has them.
    std::vector<TSelectionGrid> RecordGrids(const TRecordPageShape& shape) const;
    // Builds the tab widget (named tabsName) with one tab and grid per entry;
    // the first two are the presets and the user builds.
    QTabWidget* BuildSelectionGrids(const char* tabsName, std::span<const TSelectionGrid> grids);
    // The popup menus' items; those named after the record are set in items.
    void BuildRecordMenus(const TRecordPageShape& shape, const TRecordMenuItems& items);

    QTableView* View(int grid) const;
    bool GridHasRow(int grid, int row) const;
    int FocusedRow(int grid) const;
    void RefreshGridRows(int grid);

    // The handlers behind the typed ones of the pages; each works on the
    // focused row of its grid, the paste and the files on a user slot.
    void ChooseFocusedRow(int grid);
    void ShowFocusedBigPreview(int grid);
    void CopyFocusedRow(int grid);
    void PasteIntoFocusedSlot();
    void ExportFocusedSlot();
    void ImportIntoFocusedSlot();
    void PaintGridCell(int grid, int column, int row, QPainter& painter, const QRect& bounds) const;

    // What the page's settings say.
    virtual TChosenRow ChosenRowInSettings() const = 0;
    // Sets the settings to row of grid.
    virtual void ChooseRow(int grid, int row) = 0;
    virtual void PaintPreviewCell(int grid, int row, QPainter& painter, const QRect& bounds) const = 0;
    // The large preview of a row of the presets or the user builds, and its title.
    virtual TF_BigPreview* MakeBigPreview(int grid, int row) = 0;
    virtual QString BigPreviewTitle(int grid, int row) const = 0;
    virtual void ExportSlot(int slot) = 0;
    // True when the slot changed.
    virtual bool ImportSlot(int slot) = 0;
    // The clipboard, kept by TF_RecordSelectionPage.
    virtual void CopyRecord(int grid, int row) = 0;
    // False when nothing is held.
    virtual bool PasteRecord(int slot) = 0;
    virtual void CopyPresetToFirstSlot(int preset) = 0;
    // Why a row cannot be chosen as it is (shown to the player instead); empty when it can.
    virtual QString WhyNotChosen(int grid, int row) const;
    // What stands in for the mark of the chosen row without its picture.
    virtual void PaintMissingSelectionGlyph(QPainter& painter, const QRect& bounds) const;
    // What the page sets up on show before the chosen row is shown.
    virtual void PrepareShow();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadSelectionGlyph();
    void FormShow();
    void FillGrids();
    void ShowChosenRow(TChosenRow chosen);
    void RefreshGridRow(int grid, int row);
    void PaintSelectionCell(QPainter& painter, const QRect& bounds, bool chosen) const;
    // The tool tip of a grid's selection cells; the event is used up.
    bool ShowSelectionHint(int grid, const QHelpEvent& help) const;
    bool HasRecordRow(int grid, int row) const;
    void RequestPage();

    NS_KVX::TPageSwitchRequest PageRequest;
    QStringView TemplateQuestion;
    QPixmap SelectionGlyph;
    QTabWidget* TabsWidget = nullptr;
    std::vector<QTableView*> Views;
    std::vector<int> RecordCounts;
    std::vector<bool> HasEditColumn;
    QAction* PasteItem = nullptr;
};

// A selection page over one kind of record (a HUD build, a GUI theme) with
// grids named by TGridId: its typed handlers and its one-slot clipboard.
template <typename TGridId, typename TRecord> class TF_RecordSelectionPage : public TF_SelectionPage {
public:
    using TGrid = TGridId;

    QTableView* Grid(TGrid grid) const { return View(int(grid)); }

    // Handlers, also driven by the tests.
    void GridCellDblClick(TGrid grid) { ChooseFocusedRow(int(grid)); }
    void ShowBigPreviewClick(TGrid grid) { ShowFocusedBigPreview(int(grid)); }
    // Moves the focused row by one; false at the ends (the grid scrolls then).
    bool GridMouseWheel(TGrid grid, bool down) { return MovePaintedGridFocus(Grid(grid), down); }
    // The cells of the grids, painted by their delegate.
    void PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds) const
    {
        PaintGridCell(int(grid), column, row, painter, bounds);
    }

protected:
    using TF_SelectionPage::TF_SelectionPage;

    // The record of a preset or a user slot.
    virtual const TRecord& Record(TGrid grid, int row) const = 0;
    virtual TRecord& Slot(int slot) = 0;

private:
    void CopyRecord(int grid, int row) final { Clipboard = std::make_unique<TRecord>(Record(TGrid(grid), row)); }
    bool PasteRecord(int slot) final
    {
        if (!Clipboard)
            return false;
        Slot(slot) = *Clipboard;
        return true;
    }
    void CopyPresetToFirstSlot(int preset) final { Slot(0) = Record(TGrid(PresetsGrid), preset); }

    // Lives as long as the page.
    std::unique_ptr<TRecord> Clipboard;
};
