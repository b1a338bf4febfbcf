#pragma once
// The HUD selection page: the HUD to install is chosen here, from the
// built-in presets, the user's builds or the textured styles, each a grid of
// large previews. A double click chooses a row; Edit opens the HUD builder
// (through a page request to the main window); a popup menu shows a row in a
// large window, saves or loads a user build and copies builds through a
// one-slot clipboard that lives as long as the page.

#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/SelectionPage.h"

class QAction;
class QLabel;
class QSlider;
class QTabWidget;
class QTableView;

namespace NS_KVX {
struct THudBuilderSettings;
}

class TF_HudSelection : public TF_SelectionPage {
    Q_OBJECT
public:
    enum class TGrid : std::uint16_t { Presets = 0, UserBuilds = 1, Standalone = 2 };

    // Asks for the HUD builder (PageRequested) when a build is chosen to edit.
    explicit TF_HudSelection(QWidget* owner);
    ~TF_HudSelection() override;

    QTabWidget* PC_Hud = nullptr;
    QWidget* Tab_Standalone = nullptr;
    QTableView* GTV_Standalone = nullptr;
    QWidget* Pnl_PreviewBg = nullptr;
    QLabel* Lbl_PreviewBg = nullptr;
    QSlider* TB_PreviewBg = nullptr;
    QAction* PBtn_Presets_ShowBigPreview = nullptr;
    QAction* PBtn_Presets_CopyHud = nullptr;
    QAction* PBtn_UserBuilds_ShowBigPreview = nullptr;
    QAction* PBtn_UserBuilds_ExportHud = nullptr;
    QAction* PBtn_UserBuilds_ImportHud = nullptr;
    QAction* PBtn_UserBuilds_CopyHud = nullptr;
    QAction* PBtn_UserBuilds_PasteHud = nullptr;

    const NS_KVX::THudBuilderSettings* HudClipboard() const { return Clipboard.get(); }
    QTableView* Grid(TGrid grid) const;
    // Whether row r of a grid shows as the chosen HUD, from the settings.
    static bool IsRowChosen(TGrid grid, int row);

    // Handlers, also driven by the tests; each works on the focused row of
    // its grid, the Edit buttons on the row given.
    void PC_HudChange();
    void TB_PreviewBgPropertiesChange();
    void GridCellDblClick(TGrid grid);
    void GTV_Presets_Col_EditPropertiesButtonClick(int row);
    void GTV_UserBuilds_Col_EditPropertiesButtonClick(int row);
    void ShowBigPreviewClick(TGrid grid);
    void CopyHudClick(TGrid grid);
    void PBtn_UserBuilds_PasteHudClick();
    void PBtn_UserBuilds_ExportHudClick();
    void PBtn_UserBuilds_ImportHudClick();
    // Moves the focused row by one; false at the ends (the grid scrolls then).
    bool GridMouseWheel(TGrid grid, bool down);

    // The cells of the grids, painted by their delegate.
    void PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds) const;

private:
    void PaintGridCell(int grid, int column, int row, QPainter& painter, const QRect& bounds) const override;
    void GridDoubleClicked(int grid) override;
    void FormShow() override;
    void BuildGrids();
    void BuildPreviewBgBar();
    void BuildMenus();
    void LoadImages();
    void FillHudGrid(TGrid grid);
    void DrawSelectionCell(QPainter& painter, const QRect& bounds, bool selected) const;
    void PaintPreviewCell(TGrid grid, int row, QPainter& painter, const QRect& bounds) const;
    const QPixmap* PreviewBackground() const;

    std::array<QPixmap, 11> PreviewBackgroundImages;
    std::unique_ptr<NS_KVX::THudBuilderSettings> Clipboard;
    std::array<QPixmap, 3> TexturedStyleImages;
};
