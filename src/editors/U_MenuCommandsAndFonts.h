#pragma once
// The page of the main menu's commands and fonts, in three tabs:
// - Commands: the game's main-menu command table, filled from the built-in
//   library (whole presets, groups, single commands) and custom commands,
//   reordered, exported as the GameMenu text or a command file and imported
//   back (Half-Life 2: Deathmatch only);
// - Fonts: the menu, GUI and console fonts with a live sample;
// - Console Filters: the filters the install adds to the game's console
//   configuration (Half-Life 2: Deathmatch only).
//
// Every control edits its setting in the settings record it is handed, in place; nothing is kept on the
// page. Values set by code are set while the control is disabled, and each
// handler ignores a disabled sender, so only the user's changes are stored.

#include <QWidget>
#include <cstdint>

class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;
class QPainter;
class ToggleSwitch;
class TMenuCommandTableModel;

namespace NS_KVX {
class THl2Font;
class THl2FontExt;
} // namespace NS_KVX

namespace NS_KVX {
struct TAppSettings;
}

class TF_MenuCommandsAndFonts : public QWidget {
    Q_OBJECT
public:
    TF_MenuCommandsAndFonts(QWidget* owner, NS_KVX::TAppSettings& settings);
    ~TF_MenuCommandsAndFonts() override;

    // Columns of the command grid, left to right.
    enum TColumn : int { ColIcon, ColText, ColOnlyInGame, ColCmd, ColDelete, ColumnCount };

    QTabWidget* PC_MainMenu = nullptr;
    QWidget* Tab_CmdBuilder = nullptr;
    QWidget* Tab_Font = nullptr;
    QWidget* Tab_ConsoleFilters = nullptr;

    // --- Commands tab
    QWidget* Pnl_CmdBuilder = nullptr;
    QLabel* Lbl_CmdBuilder_NotUsed = nullptr; // the panel's caption, shown while it is disabled
    QWidget* Pnl_CmdBuilder_Settings = nullptr;
    QWidget* Pnl_CmdBuilder_Table = nullptr;
    QLabel* Lbl_CmdBuilder_Presets = nullptr;
    QLabel* Lbl_CmdBuilder_FullPreset = nullptr;
    QComboBox* CB_CmdBuilder_FullPreset = nullptr;
    QToolButton* Btn_CmdBuilder_UseFullPreset = nullptr;
    QLabel* Lbl_CommandsGroup = nullptr;
    QComboBox* CB_CommandGroup = nullptr;
    QToolButton* Btn_AddCommandsGroup = nullptr;
    QLabel* Lbl_SingleCommand = nullptr;
    QComboBox* CB_SingleCommand = nullptr;
    QToolButton* Btn_AddSingleCommand = nullptr;
    QLabel* Lbl_CmdBuilder_Custom = nullptr;
    QLabel* Lbl_CmdBuilder_CustomCmd_Icon = nullptr;
    QComboBox* CB_CmdBuilder_CustomCmd_Icon = nullptr;
    QLabel* Lbl_CmdBuilder_CustomCmd_Text = nullptr;
    QLineEdit* TE_CmdBuilder_CustomCmd_Text = nullptr;
    QLabel* Lbl_CmdBuilder_CustomCmd_Cmd = nullptr;
    QLineEdit* TE_CmdBuilder_CustomCmd_Cmd = nullptr;
    QToolButton* Btn_CmdBuilder_AddCustomCmd = nullptr;
    QLabel* Lbl_CmdBuilder_Icons = nullptr;
    ToggleSwitch* TS_UseKvxIcons = nullptr;
    QToolButton* Btn_CmdBuilderTable_Up = nullptr;
    QToolButton* Btn_CmdBuilderTable_Down = nullptr;
    QToolButton* Btn_CmdBuilderTable_Clear = nullptr;
    QToolButton* Btn_CmdBuilderTable_Save = nullptr;
    QToolButton* Btn_CmdBuilderTable_Load = nullptr;
    QTableView* GTV_CmdBuilder = nullptr;
    QLabel* Lbl_CmdBuilder_NoData = nullptr;
    QMenu* PM_CmdBuilder = nullptr;
    QAction* PBtn_CopyCommandToClipboard = nullptr;
    QAction* PBtn_OnlyInGame = nullptr;
    QAction* PBtn_DeleteCommand = nullptr;

    // --- Fonts tab
    QWidget* Pnl_FontsSettings = nullptr;
    QScrollArea* SB_FontsSettings = nullptr;
    QWidget* Pnl_Font_Preview = nullptr;
    QLabel* Lbl_CmdBuiltInFonts = nullptr;
    QLabel* Lbl_CmdBuiltInFont = nullptr;
    QComboBox* CB_CmdBuiltInFont = nullptr;
    QLabel* Lbl_CmdCustomFonts = nullptr;
    QLabel* Lbl_CmdCustomFont_Use = nullptr;
    ToggleSwitch* TS_CmdCustomFont_Use = nullptr;
    QLabel* Lbl_CmdCustomFont = nullptr;
    QFontComboBox* CB_CmdCustomFont = nullptr;
    ToggleSwitch* TS_CmdFontSettings_Antialias = nullptr;
    ToggleSwitch* TS_CmdFontSettings_Scanlines = nullptr;
    QLabel* Lbl_CmdFontSettings_Scanlines_NoPreview = nullptr;
    QComboBox* CB_CmdFontSettings_OutlineType = nullptr;
    QSlider* TB_CmdFontSettings_Tall = nullptr;
    QSpinBox* SE_CmdFontSettings_Tall = nullptr;
    QComboBox* CB_CmdFontSettings_Weight = nullptr;
    QLabel* Lbl_GuiFontName = nullptr;
    QLabel* Lbl_GuiCustomFont_Use = nullptr;
    ToggleSwitch* TS_GuiCustomFont_Use = nullptr;
    QLabel* Lbl_GuiFont_Default = nullptr;
    QLabel* Lbl_GuiCustomFont = nullptr;
    QFontComboBox* CB_GuiCustomFont = nullptr;
    ToggleSwitch* TS_GuiFontSettings_Antialias = nullptr;
    ToggleSwitch* TS_GuiFontSettings_Scanlines = nullptr;
    QLabel* Lbl_GuiFontSettings_Scanlines_NoPreview = nullptr;
    QComboBox* CB_GuiFontSettings_OutlineType = nullptr;
    QLabel* Lbl_ConsoleFontSettings = nullptr;
    ToggleSwitch* TS_ConsoleFontSettings_Antialias = nullptr;
    ToggleSwitch* TS_ConsoleFontSettings_Scanlines = nullptr;
    QLabel* Lbl_ConsoleFontSettings_Scanlines_NoPreview = nullptr;
    QComboBox* CB_ConsoleFontSettings_OutlineType = nullptr;
    QSlider* TB_ConsoleFontSettings_Tall = nullptr;
    QSpinBox* SE_ConsoleFontSettings_Tall = nullptr;
    QComboBox* CB_ConsoleFontSettings_Weight = nullptr;
    QLabel* Lbl_FontPreviewType = nullptr;
    QComboBox* CB_FontPreviewType = nullptr;
    QWidget* Btn_FontPreview = nullptr; // paints the sample, takes no input

    // --- Console Filters tab
    QWidget* Pnl_ConsoleFilters = nullptr;
    QLabel* Lbl_ConsoleFilters_NotUsed = nullptr;
    QWidget* Pnl_ConsoleFilters_Settings = nullptr;
    QWidget* Pnl_ConsoleFilters_Client = nullptr;
    QLabel* Lbl_ConsoleFilters_Info1 = nullptr;
    QLabel* Lbl_ConsoleFilters_Info2 = nullptr;
    QLabel* Lbl_ConsoleFilter = nullptr;
    ToggleSwitch* TS_ConsoleFilter = nullptr;
    QLabel* Lbl_FilterPlayingSequenceErrors = nullptr;
    ToggleSwitch* TS_FilterPlayingSequenceErrors = nullptr;
    QLabel* Lbl_FilterInputOutputErrors = nullptr;
    ToggleSwitch* TS_FilterInputOutputErrors = nullptr;

    // Design sizes of the grid; Qt scales them for the monitor itself.
    virtual void ScaleForCurrentDPI(bool force);

    // Rebuilds the grid from the command table and focuses focusRow (when it exists).
    void RefreshCommandGrid(int focusRow = 0);
    void ClearCommandGrid();
    int FocusedRow() const;
    // The InGame switch and the Delete button of a row; null past the table.
    ToggleSwitch* OnlyInGameSwitch(int row) const;
    QToolButton* DeleteButton(int row) const;

    // Handlers of the Commands tab, also driven by the tests.
    void Btn_CmdBuilder_UseFullPresetClick();
    void Btn_AddCommandsGroupClick();
    void Btn_AddSingleCommandClick();
    void Btn_CmdBuilder_AddCustomCmdClick();
    void TE_CustomCmdTextPropertiesChange();
    void TS_UseKvxIconsPropertiesChange();
    void Btn_CmdBuilderTable_UpClick();
    void Btn_CmdBuilderTable_DownClick();
    void Btn_CmdBuilderTable_ClearClick();
    void Btn_CmdBuilderTable_SaveClick();
    void Btn_CmdBuilderTable_LoadClick();
    void GTV_CmdBuilder_Col_OnlyInGamePropertiesChange(int row);
    void GTV_CmdBuilder_Col_DeletePropertiesButtonClick(int row);
    void PBtn_CopyCommandToClipboardClick();
    // The Delete key and the row menu's item: the current row goes, as by its button.
    void DeleteFocusedCommand();
    // Paints one cell of the grid (the icon, text and command columns).
    void PaintCommandCell(QPainter& painter, const QRect& bounds, int row, int column, bool selected,
                          const QPalette& palette) const;

    // Handlers of the Fonts tab.
    void CB_CmdBuiltInFontPropertiesChange();
    void TS_CmdCustomFont_UsePropertiesChange();
    void CB_CmdCustomFontPropertiesChange();
    void TS_CmdFontSettings_AntialiasPropertiesChange();
    void TS_CmdFontSettings_ScanlinesPropertiesChange();
    void CB_CmdFontSettings_OutlineTypePropertiesChange();
    void TB_CmdFontSettings_TallPropertiesChange();
    void SE_CmdFontSettings_TallPropertiesChange();
    void CB_CmdFontSettings_WeightPropertiesChange();
    void TS_GuiCustomFont_UsePropertiesChange();
    void CB_GuiCustomFontPropertiesChange();
    void TS_GuiFontSettings_AntialiasPropertiesChange();
    void TS_GuiFontSettings_ScanlinesPropertiesChange();
    void CB_GuiFontSettings_OutlineTypePropertiesChange();
    void TS_ConsoleFontSettings_AntialiasPropertiesChange();
    void TS_ConsoleFontSettings_ScanlinesPropertiesChange();
    void CB_ConsoleFontSettings_OutlineTypePropertiesChange();
    void TB_ConsoleFontSettings_TallPropertiesChange();
    void SE_ConsoleFontSettings_TallPropertiesChange();
    void CB_ConsoleFontSettings_WeightPropertiesChange();
    void CB_FontPreviewTypePropertiesChange();
    // Paints the font sample the preview type asks for into the preview's bounds.
    void Btn_FontPreviewCustomDraw(QPainter& painter) const;

    // Handlers of the Console Filters tab.
    void TS_ConsoleFilterPropertiesChange();
    void TS_FilterPlayingSequenceErrorsPropertiesChange();
    void TS_FilterInputOutputErrorsPropertiesChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    NS_KVX::TAppSettings& Settings;
    void BuildCommandsTab();
    void BuildCommandSettings(QWidget* parent);
    void BuildCommandTable(QWidget* parent);
    void BuildFontsTab();
    void BuildFontSettings(QWidget* content);
    void BuildConsoleFiltersTab();
    void FillSingleCommands();
    void FillCustomIcons();
    void FillFontPreviewTypes();
    void FillFontCombos();
    void EnablePanelsForGame();
    void FormShow();
    void FontsFormShow();
    void ConsoleFiltersFormShow();
    void ShowConsoleSubFilters();
    void RebuildRowWidgets();
    void ShowColumnsAndEmptyText();

    // The row limit: true when the table may grow to newSize rows; otherwise
    // tells the user and returns false.
    bool AcceptRowCount(std::size_t newSize);

    // Shared steps of the font handlers; each acts only when its control is enabled.
    void StoreFlag(const ToggleSwitch* control, std::uint8_t& field, bool repaint);
    void StoreComboIndex(const QComboBox* control, std::uint16_t& field, std::uint16_t count);
    void StoreTrackBar(QSlider* trackBar, QSpinBox* spinEdit, std::uint16_t& field);
    void StoreSpinEdit(QSlider* trackBar, QSpinBox* spinEdit, std::uint16_t& field);
    void StoreCustomFontUse(const ToggleSwitch* control, QLabel* label, QFontComboBox* combo,
                            NS_KVX::THl2FontExt& font);
    void StoreCustomFontName(const QFontComboBox* combo, NS_KVX::THl2FontExt& font);
    void RepaintPreview();

    TMenuCommandTableModel* CommandModel = nullptr;
};
