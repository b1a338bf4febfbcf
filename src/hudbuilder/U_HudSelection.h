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

#include "model/HudBuild.h"
#include "ui/SelectionPage.h"

class QAction;
class QLabel;
class QSlider;
class QTabWidget;

enum class THudSelectionGrid : std::uint16_t { Presets = 0, UserBuilds = 1, Standalone = 2 };

class TF_HudSelection : public TF_RecordSelectionPage<THudSelectionGrid, NS_KVX::THudBuilderSettings> {
    Q_OBJECT
public:
    // Asks for the HUD builder (PageRequested) when a build is chosen to
    // edit; chooses in data's settings and shows its image pack.
    TF_HudSelection(QWidget* owner, NS_KVX::TAppData& data);
    ~TF_HudSelection() override;

    QTabWidget* PC_Hud = nullptr;
    QWidget* Tab_Standalone = nullptr;
    QTableView* GTV_Standalone = nullptr;
    QWidget* Pnl_PreviewBg = nullptr;
    QLabel* Lbl_PreviewBg = nullptr;
    QSlider* TB_PreviewBg = nullptr;
    QAction* PBtn_Presets_CopyHud = nullptr;
    QAction* PBtn_UserBuilds_ExportHud = nullptr;
    QAction* PBtn_UserBuilds_ImportHud = nullptr;
    QAction* PBtn_UserBuilds_CopyHud = nullptr;
    QAction* PBtn_UserBuilds_PasteHud = nullptr;

    // Whether row r of a grid shows as the chosen HUD, from the settings.
    bool IsRowChosen(TGrid grid, int row) const;

    // Handlers, also driven by the tests; the menu's work on the focused row
    // of their grid.
    void PC_HudChange();
    void TB_PreviewBgPropertiesChange();
    void CopyHudClick(TGrid grid) { CopyFocusedRow(int(grid)); }
    void PBtn_UserBuilds_PasteHudClick() { PasteIntoFocusedSlot(); }
    void PBtn_UserBuilds_ExportHudClick() { ExportFocusedSlot(); }
    void PBtn_UserBuilds_ImportHudClick() { ImportIntoFocusedSlot(); }

private:
    TChosenRow ChosenRowInSettings() const override;
    void ChooseRow(int grid, int row) override;
    void PaintPreviewCell(int grid, int row, QPainter& painter, const QRect& bounds) const override;
    void PaintMissingSelectionGlyph(QPainter& painter, const QRect& bounds) const override;
    QString WhyNotChosen(int grid, int row) const override;
    TF_BigPreview* MakeBigPreview(int grid, int row) override;
    QString BigPreviewTitle(int grid, int row) const override;
    void ExportSlot(int slot) override;
    bool ImportSlot(int slot) override;
    const NS_KVX::THudBuilderSettings& Record(TGrid grid, int row) const override;
    NS_KVX::THudBuilderSettings& Slot(int slot) override;
    void PrepareShow() override;
    void BuildGrids();
    void BuildPreviewBgBar();
    void LoadImages();
    const QPixmap* PreviewBackground() const;
    NS_KVX::THudSettings& Hud() const;

    std::array<QPixmap, 11> PreviewBackgroundImages;
    std::array<QPixmap, 3> TexturedStyleImages;
};
