#pragma once
// The GUI theme selection page: the colour theme of the game's menus is
// chosen here, from the 40 built-in themes or the user's 8 own themes, each
// a grid row with a large mock-up. A double click chooses a row; Edit opens
// the GUI theme editor (through a page request to the main window); a popup
// menu shows a row in a large window, saves or loads an own theme and copies
// themes through a one-slot clipboard that lives as long as the page.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/SelectionPage.h"

class QAction;
class QTabWidget;
class QTableView;

namespace NS_KVX {
struct TGuiThemeColors;
}

class TF_GuiThemeSelection : public TF_SelectionPage {
    Q_OBJECT
public:
    enum class TGrid : std::uint16_t { Presets = 0, UserBuilds = 1 };

    // Asks for the theme editor (PageRequested) when a theme is chosen to edit.
    explicit TF_GuiThemeSelection(QWidget* owner);
    ~TF_GuiThemeSelection() override;

    void ScaleForCurrentDPI(bool force);

    QTabWidget* PC_GuiTheme = nullptr;
    QAction* PBtn_Presets_ShowBigPreview = nullptr;
    QAction* PBtn_Presets_CopyGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_ShowBigPreview = nullptr;
    QAction* PBtn_UserBuilds_ExportGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_ImportGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_CopyGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_PasteGuiTheme = nullptr;

    const NS_KVX::TGuiThemeColors* CopiedGuiTheme() const { return Clipboard.get(); }
    QTableView* Grid(TGrid grid) const;
    // Whether row r of a grid shows as the chosen theme, from the settings.
    static bool IsRowChosen(TGrid grid, int row);

    // Handlers, also driven by the tests; each works on the focused row of
    // its grid, the Edit buttons on the row given.
    void GridCellDblClick(TGrid grid);
    void GTV_Presets_Col_EditPropertiesButtonClick(int row);
    void GTV_UserBuilds_Col_EditPropertiesButtonClick(int row);
    void ShowBigPreviewClick(TGrid grid);
    void CopyGuiThemeClick(TGrid grid);
    void PBtn_UserBuilds_PasteGuiThemeClick();
    void PBtn_UserBuilds_ExportGuiThemeClick();
    void PBtn_UserBuilds_ImportGuiThemeClick();
    // Moves the focused row by one; false at the ends (the grid scrolls then).
    bool GridMouseWheel(TGrid grid, bool down);

    // The cells of the grids, painted by their delegate.
    void PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds) const;

private:
    void PaintGridCell(int grid, int column, int row, QPainter& painter, const QRect& bounds) const override;
    void GridDoubleClicked(int grid) override;
    void FormShow() override;
    void BuildGrids();
    void BuildMenus();
    void FillThemeGrid(TGrid grid);
    void RefreshGridRow(TGrid grid, int row);
    void DrawSelectionCell(QPainter& painter, const QRect& bounds, bool selected) const;

    std::unique_ptr<NS_KVX::TGuiThemeColors> Clipboard;
};
