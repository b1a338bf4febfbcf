#pragma once
// The GUI theme selection page: the colour theme of the game's menus is
// chosen here, from the 40 built-in themes or the user's 8 own themes, each
// a grid row with a large mock-up. A double click chooses a row; Edit opens
// the GUI theme editor (through a page request to the main window); a popup
// menu shows a row in a large window, saves or loads an own theme and copies
// themes through a one-slot clipboard that lives as long as the page.

#include <cstdint>

#include "model/GuiTheme.h"
#include "ui/SelectionPage.h"

class QAction;
class QTabWidget;

enum class TGuiThemeSelectionGrid : std::uint16_t { Presets = 0, UserBuilds = 1 };

namespace NS_KVX {
class TAppData;
}

class TF_GuiThemeSelection : public TF_RecordSelectionPage<TGuiThemeSelectionGrid, NS_KVX::TGuiThemeColors> {
    Q_OBJECT
public:
    // Asks for the theme editor (PageRequested) when a theme is chosen to edit.
    TF_GuiThemeSelection(QWidget* owner, NS_KVX::TAppData& data);
    ~TF_GuiThemeSelection() override;

    void ScaleForCurrentDPI(bool force);

    QTabWidget* PC_GuiTheme = nullptr;
    QAction* PBtn_Presets_CopyGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_ExportGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_ImportGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_CopyGuiTheme = nullptr;
    QAction* PBtn_UserBuilds_PasteGuiTheme = nullptr;

    // Whether row r of a grid shows as the chosen theme, from the settings.
    bool IsRowChosen(TGrid grid, int row) const;

    // The popup menu's handlers; each works on the focused row of its grid.
    void CopyGuiThemeClick(TGrid grid) { CopyFocusedRow(int(grid)); }
    void PBtn_UserBuilds_PasteGuiThemeClick() { PasteIntoFocusedSlot(); }
    void PBtn_UserBuilds_ExportGuiThemeClick() { ExportFocusedSlot(); }
    void PBtn_UserBuilds_ImportGuiThemeClick() { ImportIntoFocusedSlot(); }

private:
    TChosenRow ChosenRowInSettings() const override;
    void ChooseRow(int grid, int row) override;
    void PaintPreviewCell(int grid, int row, QPainter& painter, const QRect& bounds) const override;
    TF_BigPreview* MakeBigPreview(int grid, int row) override;
    QString BigPreviewTitle(int grid, int row) const override;
    void ExportSlot(int slot) override;
    bool ImportSlot(int slot) override;
    const NS_KVX::TGuiThemeColors& Record(TGrid grid, int row) const override;
    NS_KVX::TGuiThemeColors& Slot(int slot) override;
    void PrepareShow() override;
};
