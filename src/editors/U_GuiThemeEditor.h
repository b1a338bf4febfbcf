#pragma once
// The GUI theme editor page: the colours of the game's menus and windows,
// either one of the built-in themes or the user's own theme in one of eight
// slots, edited colour by colour through R, G, B, A fields and a colour
// picker, with a live preview, a big preview window, and saving and loading
// of the slot. Every change goes straight into the settings record.

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "model/GuiTheme.h"
#include "ui/ColorGroupControls.h"

class ColorPicker;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TF_BigPreview;
class ToggleSwitch;

namespace NS_KVX {
struct TAppSettings;
}

class TF_GuiThemeEditor : public QWidget {
    Q_OBJECT
public:
    // Item 0 is the preview background; items 1..20 the theme's colours in record order.
    static constexpr std::uint16_t ColorItemCount = NS_KVX::GuiThemeColorCount;

    TF_GuiThemeEditor(QWidget* owner, NS_KVX::TAppSettings& settings);
    ~TF_GuiThemeEditor() override;

    void ScaleForCurrentDPI(bool force);

    QWidget* Pnl_Main = nullptr;
    QWidget* Pnl_GuiTheme_Settings = nullptr;
    QScrollArea* SB_GuiTheme_Custom = nullptr;
    QWidget* Pnl_GuiThemePresets = nullptr;
    QLabel* Lbl_GuiTheme_Presets = nullptr;
    QLabel* Lbl_GuiThemePreset = nullptr;
    QComboBox* CB_GuiThemePreset = nullptr;
    QLabel* Lbl_GuiThemeCornersStyle = nullptr;
    ToggleSwitch* TS_GuiThemeCornersStyle = nullptr;
    QWidget* Pnl_GuiThemeCustom = nullptr;
    QLabel* Lbl_GuiThemeCustom = nullptr;
    QLabel* Lbl_UseCustomGuiTheme = nullptr;
    ToggleSwitch* TS_UseCustomGuiTheme = nullptr;
    QLabel* Lbl_CustomGuiThemeSlot = nullptr;
    QComboBox* CB_GuiThemeCustom = nullptr;
    QLabel* Lbl_CopyColorsFromPreset = nullptr;
    QToolButton* Btn_GuiTheme_CopyColorsFromPreset = nullptr;
    QWidget* Pnl_GuiThemeCustom_Colors = nullptr;
    // Row k-1 edits item k.
    std::array<TColorGroupControls, ColorItemCount> ColorRows{};

    QWidget* Pnl_GuiTheme_Client = nullptr;
    QWidget* Pnl_ColorPicker = nullptr;
    ::ColorPicker* ColorPicker = nullptr;
    QToolButton* Btn_ChangePalette = nullptr;
    QWidget* Pnl_GuiThemeControls = nullptr;
    QWidget* Pnl_Color_PreviewBg = nullptr;
    QLabel* Lbl_Color_PreviewBg = nullptr;
    TColorSwatch* Img_Color_PreviewBg = nullptr;
    QToolButton* Btn_GuiTheme_Save = nullptr;
    QToolButton* Btn_GuiTheme_Load = nullptr;
    QWidget* Pnl_GuiThemePreview = nullptr;
    QWidget* Btn_GuiPreview = nullptr;

    std::uint16_t SelectedColorItem = 0;
    TF_BigPreview* BigPreviewWindow() const { return BigPreview.get(); }

    // Handlers, also driven by the tests.
    void ColorComponentClick(QWidget* sender);
    void ColorPickerColorChanged();
    void Btn_ChangePaletteClick();
    void CB_GuiThemePresetPropertiesChange();
    void TS_GuiThemeCornersStylePropertiesChange();
    void TS_UseCustomGuiThemePropertiesChange();
    void CB_GuiThemeCustomPropertiesChange();
    void Btn_GuiTheme_CopyColorsFromPresetClick();
    void Btn_GuiTheme_SaveClick();
    void Btn_GuiTheme_LoadClick();
    void SE_ColorPropertiesChange(QSpinBox* sender);
    void Btn_GuiPreviewClick();
    void FormResize();

    // The colour item k stands for in the settings (0: the preview background).
    NS_KVX::TRgbaColor& ColorOfItem(NS_KVX::TGuiThemeColors& theme, std::uint16_t item);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NS_KVX::TAppSettings& Settings;
    void BuildPresetsBand(QWidget* parent);
    void BuildCustomBand(QWidget* parent);
    void BuildColorRows(QWidget* parent);
    void BuildClient(QWidget* parent);
    void FillCombos();
    void FormShow();
    void RefreshGuiThemeEditor();
    void ApplyGuiThemeToEditor();
    void ShowSelectedColorInPicker();
    void UpdateCustomSlotIcon();
    void RepaintPreviews();
    TColorGroupControls GetSelectedColorControls() const;
    std::uint16_t GuiThemeColorItemOfSpinEdit(const QWidget* control) const;

    std::unique_ptr<TF_BigPreview> BigPreview;
    bool ColorEditEventsOn = false;
};
