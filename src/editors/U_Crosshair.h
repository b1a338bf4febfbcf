#pragma once
// The crosshair page, in four tabs:
// - one crosshair for all weapons, made of up to four layers;
// - a different crosshair for each weapon, all in one colour;
// - the hit markers of the MMOD games, drawn over the crosshair on a hit;
// - the ammo icons, which the game draws through the per-weapon crosshairs.
// Each element is edited in the element dialog from its row's Edit button;
// every preview is painted from the settings on a background chosen here.
// Every change goes straight into the settings record it is handed.

#include <QWidget>
#include <array>
#include <vector>

#include "editors/CrosshairControls.h"

class QAction;
class QLabel;
class QMenu;
class QSlider;
class QTabWidget;
class QTableView;
class QToolButton;
class ToggleSwitch;

namespace NS_KVX {
class TAppData;
}

class TF_Crosshair : public QWidget {
    Q_OBJECT
public:
    enum class TGrid { Single = 0, Multi = 1, HitMarkers = 2 };

    TF_Crosshair(QWidget* owner, NS_KVX::TAppData& data);
    ~TF_Crosshair() override;

    QWidget* Pnl_Main = nullptr;
    QTabWidget* PC_Settings = nullptr;
    QWidget* Tab_SingleCrosshair = nullptr;
    QWidget* Tab_MultiCrosshair = nullptr;
    QWidget* Tab_MmodHitMarkers = nullptr;
    QWidget* Tab_AmmoIcons = nullptr;
    QWidget* Pnl_PreviewBg = nullptr;
    QLabel* Lbl_PreviewBg = nullptr;
    QSlider* TB_PreviewBg = nullptr;

    QLabel* Lbl_SingleCrosshair_Use = nullptr;
    ToggleSwitch* TS_SingleCrosshair_Use = nullptr;
    QTableView* GTV_SingleCrosshair = nullptr;
    QLabel* Lbl_MultiCrosshair_Use = nullptr;
    ToggleSwitch* TS_MultiCrosshair_Use = nullptr;
    QTableView* GTV_MultiCrosshair = nullptr;
    QWidget* Pnl_HitMarkers = nullptr;
    QLabel* Lbl_HitMarkers_NotUsed = nullptr; // the panel's caption, shown while it is disabled
    QWidget* Pnl_HitMarkers_Top = nullptr;
    QWidget* Pnl_HitMarkers_Client = nullptr;
    QLabel* Lbl_HitMarkers_Enabled = nullptr;
    ToggleSwitch* TS_HitMarkers_Enabled = nullptr;
    QTableView* GTV_HitMarkers = nullptr;
    QWidget* Btn_AmmoIconsInfo = nullptr;
    QLabel* Lbl_AmmoIconsDisabler = nullptr;
    ToggleSwitch* TS_AmmoIconsDisabler = nullptr;

    QMenu* PM_SingleCrosshair = nullptr;
    QAction* PBtn_SingleCrosshair_Edit = nullptr;
    QAction* PBtn_SingleCrosshair_Enabled = nullptr;
    QAction* PBtn_SingleCrosshairs_LoadClassicPreset = nullptr;
    QAction* PBtn_SingleCrosshairs_LoadLegendaryPreset = nullptr;
    QAction* PBtn_SingleCrosshairs_LoadShotgunMassacrePreset = nullptr;
    QAction* PBtn_SingleCrosshairs_Export = nullptr;
    QAction* PBtn_SingleCrosshairs_Import = nullptr;
    QMenu* PM_MultiCrosshair = nullptr;
    QAction* PBtn_MultiCrosshair_Edit = nullptr;
    QAction* PBtn_MultiCrosshairs_LoadKvxPreset = nullptr;
    QAction* PBtn_MultiCrosshairs_LoadMmodPreset = nullptr;
    QAction* PBtn_MultiCrosshairs_Export = nullptr;
    QAction* PBtn_MultiCrosshairs_Import = nullptr;
    QMenu* PM_HitMarkers = nullptr;
    QAction* PBtn_HitMarkers_Edit = nullptr;
    QAction* PBtn_HitMarkers_LoadKvxPreset = nullptr;
    QAction* PBtn_HitMarkers_LoadMmodPreset = nullptr;
    QAction* PBtn_HitMarkers_Export = nullptr;
    QAction* PBtn_HitMarkers_Import = nullptr;

    QTableView* Grid(TGrid grid) const;
    // The row menu of a grid.
    QMenu* Menu(TGrid grid) const;
    // The Edit button of a row and the Enabled switch of a single layer; null past the grid.
    QToolButton* EditButton(TGrid grid, int row) const;
    ToggleSwitch* EnabledSwitch(int layer) const;
    const TCrosshairPreviewBackgrounds& PreviewBackgrounds() const { return Backgrounds; }

    // Design sizes of the grids; Qt scales them for the monitor itself.
    virtual void ScaleForCurrentDPI(bool force);

    // Handlers, also driven by the tests.
    void PC_SettingsChange();
    void TB_PreviewBgPropertiesChange();
    void TS_SingleCrosshair_UsePropertiesChange();
    void TS_MultiCrosshair_UsePropertiesChange();
    void TS_HitMarkers_EnabledPropertiesChange();
    void TS_AmmoIconsDisablerPropertiesChange();
    void GTV_SingleCrosshair_Col_EnabledPropertiesChange(int layer);
    void GTV_SingleCrosshair_Col_EditPropertiesButtonClick(int row);
    void GTV_MultiCrosshair_Col_EditPropertiesButtonClick(int row);
    void GTV_HitMarkers_Col_EditPropertiesButtonClick(int row);
    void PBtn_ExportClick();
    void PBtn_ImportClick();
    // Moves the focused row by one; false at the ends (the grid scrolls then).
    bool GridMouseWheel(TGrid grid, bool down);

    // Paints one cell of a grid; false for a row past the grid (default painting).
    bool PaintCell(TGrid grid, int column, int row, QPainter& painter, const QRect& bounds,
                   const QPalette& palette) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NS_KVX::TAppData& Data;
    void BuildTabs();
    void BuildPreviewBgBar();
    void BuildGridTab(TGrid grid, QWidget* tab);
    QWidget* BuildTopBand(TGrid grid, QWidget* parent);
    void BuildGrid(TGrid grid, QWidget* parent);
    void BuildAmmoIconsTab();
    void BuildMenus();
    void LoadPreviewBackgrounds();
    void FormShow();
    void RefreshCrosshairPage();
    void FillGrid(TGrid grid);
    void InvalidateGridRows(TGrid grid);
    void SetEditButtonsEnabled(TGrid grid, bool enabled);
    void ShowUseSwitches();
    void OpenElementDialog(TGrid grid, int row);
    // The current row's Edit button, pressed while it is enabled.
    void EditFocusedRow(TGrid grid);
    // The grid of the tab shown takes the focus, as on opening and after a file dialog.
    void FocusShownGrid();
    void Btn_AmmoIconsInfoCustomDraw(QPainter& painter, const QRect& bounds) const;

    TCrosshairPreviewBackgrounds Backgrounds;
    std::array<std::vector<QToolButton*>, 3> EditButtons;
    std::array<ToggleSwitch*, 4> EnabledSwitches{};
};
