/*
 * Declares the scoreboard editor page: one widget holding a pointer to each of its controls, a
 * reference to the shared application data, and a slot for each control's change or click. Every
 * control pointer starts as nullptr, so none may be touched before the page's builders have run.
 * Colour editing works on one item at a time, chosen by SelectedColorItem. Each of the six saved
 * colours has its own group of controls in ColorGroups. The shared picker, spin edits and buttons
 * reach the stored colour through ColorOfItem.
 */
#pragma once
// The scoreboard page: the style (the HUD's own or an override) with its
// picture, the language of the program's additions to the game, and for the
// overriding style the font, line height, size, outline and colours, with a
// live preview.

#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>

#include "model/Colors.h"
#include "ui/U_HudBuilderPageBase.h"

class ColorPicker;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;
class TPaintedButton;
class ToggleSwitch;

namespace NS_KVX {
class TAppData;
}

class TF_Scoreboard : public QWidget {
    Q_OBJECT
public:
    // The data is taken by reference and kept in Data, so the application data must outlive this
    // page.
    TF_Scoreboard(QWidget* owner, NS_KVX::TAppData& data);

    virtual void ScaleForCurrentDPI(bool force);

    // The seven colour items: 0 the preview background, 1..6 the saved colours.
    static constexpr std::uint16_t ColorItemCount = 7;
    // Returns a reference, so writing through it changes the stored colour itself rather than a
    // copy; item is meant to follow the 0..ColorItemCount-1 numbering above.
    NS_KVX::TRgbaColor& ColorOfItem(std::uint16_t item);
    // The group of ten controls of items 1..6.
    const TColorGroup& ColorGroupOfItem(std::uint16_t item) const { return ColorGroups[item - 1]; }

    // The page is split into two tabs, Tab_Style and Tab_StyleCustomization, both children of this
    // tab widget.
    QTabWidget* PC_Main = nullptr;
    QWidget* Tab_Style = nullptr;
    QWidget* Tab_StyleCustomization = nullptr;

    QLabel* Lbl_StyleOverrideInfo = nullptr;
    QLabel* Lbl_StyleFromHud = nullptr;
    QLabel* Lbl_StyleFromHud_Name = nullptr;
    QLabel* Lbl_StyleOverride = nullptr;
    ToggleSwitch* TS_StyleOverride = nullptr;
    QLabel* Lbl_ScoreboardStyle = nullptr;
    QComboBox* CB_ScoreboardStyle = nullptr;
    QLabel* Lbl_KvxLanguage = nullptr;
    QComboBox* CB_KvxLanguage = nullptr;
    QWidget* Pnl_Style_Preview_Internal = nullptr;
    TPaintedButton* Btn_StylePreview = nullptr;

    QScrollArea* SB_StyleCstm = nullptr;
    QLabel* Lbl_FontSize = nullptr;
    QComboBox* CB_FontSize = nullptr;
    QLabel* Lbl_FontBold = nullptr;
    ToggleSwitch* TS_FontBold = nullptr;
    QLabel* Lbl_LineHeight = nullptr;
    QComboBox* CB_LineHeight = nullptr;
    QLabel* Lbl_PosAndSizePreset = nullptr;
    QComboBox* CB_PosAndSizePreset = nullptr;
    QLabel* Lbl_UseCustomPosAndSize = nullptr;
    ToggleSwitch* TS_UseCustomPosAndSize = nullptr;
    QLabel* Lbl_PosAndSize_CopyValuesFromPreset = nullptr;
    QPushButton* Btn_PosAndSize_CopyValuesFromPreset = nullptr;
    QLabel* Lbl_Centered = nullptr;
    ToggleSwitch* TS_Centered = nullptr;
    QLabel* Lbl_Height = nullptr;
    QSlider* TB_Height = nullptr;
    QSpinBox* SE_Height = nullptr;

    // Colours.
    QLabel* Lbl_GuiThemePreset = nullptr;
    QComboBox* CB_GuiThemePreset = nullptr;
    QLabel* Lbl_ImportColorsFromGuiTheme = nullptr;
    ToggleSwitch* TS_ImportColorsFromGuiThemeType = nullptr;
    QPushButton* Btn_ImportColorsFromGuiTheme = nullptr;
    QLabel* Lbl_CurrentGuiTheme = nullptr;
    QPushButton* Btn_ImportColorsFromCurrentGuiTheme = nullptr;
    QLabel* Lbl_CurrentGuiThemeName = nullptr;
    QLabel* Lbl_SetAllColorsToDefault = nullptr;
    QPushButton* Btn_SetAllColorsToDefault = nullptr;
    QLabel* Lbl_Outline = nullptr;
    QLabel* Lbl_UseOutline = nullptr;
    ToggleSwitch* TS_UseOutline = nullptr;
    QLabel* Lbl_Backgrounds = nullptr;
    QPushButton* Btn_SetDefaultBgColors = nullptr;
    QLabel* Lbl_ColNames = nullptr;
    QPushButton* Btn_SetDefaultColNameColors = nullptr;
    QWidget* Pnl_Color_PreviewBg = nullptr;
    QLabel* Lbl_Color_PreviewBg = nullptr;
    TColorSwatch* Img_Color_PreviewBg = nullptr;
    // One picker is declared for the whole page rather than one per item, so what it edits has to
    // follow SelectedColorItem.
    ColorPicker* Picker = nullptr;
    QPushButton* Btn_ChangePalette = nullptr;
    ToggleSwitch* TS_PreviewType = nullptr;
    QWidget* Pnl_StyleCstmPreview = nullptr;
    TPaintedButton* Btn_StyleCustom = nullptr;
    QMenu* PM_StyleCustomPreview = nullptr;
    QAction* PBtn_SetAllColorsToDefault = nullptr;
    QAction* PBtn_ImportColorsFromCurrentGuiTheme = nullptr;

    // Eight picture slots, default-constructed as null pixmaps until something loads them.
    std::array<QPixmap, 8> StyleImages;
    QPixmap PreviewBgImage;
    // Starts at 0, which in the item numbering above is the preview background; it must stay below
    // ColorItemCount for ColorOfItem.
    std::uint16_t SelectedColorItem = 0;
    bool ColorEditEventsOn = false;

public slots:
    void TS_StyleOverridePropertiesChange();
    void CB_ScoreboardStylePropertiesChange();
    void CB_KvxLanguagePropertiesChange();
    void CB_FontSizePropertiesChange();
    void TS_FontBoldPropertiesChange();
    void CB_LineHeightPropertiesChange();
    void CB_PosAndSizePresetPropertiesChange();
    void TS_UseCustomPosAndSizePropertiesChange();
    void Btn_PosAndSize_CopyValuesFromPresetClick();
    void TS_CenteredPropertiesChange();
    void TB_HeightPropertiesChange();
    void SE_HeightPropertiesChange();
    void TS_UseOutlinePropertiesChange();
    void TS_PreviewTypePropertiesChange();

    // The sending widget is passed in explicitly, so one slot can serve the matching control of
    // every colour item.
    void ColorComponentClick(QWidget* sender);
    void ColorPickerColorChanged();
    // The spin box that fired is passed in and can be mapped back to its colour item with
    // ScoreboardColorItemOfSpinEdit.
    void SE_ColorPropertiesChange(QSpinBox* sender);
    void Btn_ChangePaletteClick();
    void Btn_SetAllColorsToDefaultClick();
    void Btn_SetDefaultBgColorsClick();
    void Btn_SetDefaultColNameColorsClick();
    void CB_GuiThemePresetPropertiesChange();
    void TS_ImportColorsFromGuiThemeTypePropertiesChange();
    void Btn_ImportColorsFromGuiThemeClick();
    void Btn_ImportColorsFromCurrentGuiThemeClick();

protected:
    // Qt hooks: showEvent runs when the page is shown, and eventFilter sees events of objects this
    // page is installed on as a filter.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A reference member, so it is bound once in the constructor and can never be reseated to
    // other data.
    NS_KVX::TAppData& Data;
    void BuildStyleTab();
    void BuildCustomizationTab();
    QWidget* BuildColorSection(QWidget* parent);
    QWidget* BuildPickerAndPreview(QWidget* parent);
    void ConnectHandlers();
    void FillFixedContent();
    void FormShow();
    void FormResize();
    void LoadScoreboardPositionControls();
    void UpdateScoreboardStyleControls();
    void UpdateScoreboardOutlineControls();
    // Takes the custom-position choice as a parameter, so callers can pass the switch's new state
    // directly.
    void UpdateScoreboardCustomPositionControls(bool useCustom);
    void LoadScoreboardColorControls();
    void SelectScoreboardColorItem();
    // The selected item's stored colour into the picker, without storing it back.
    void ShowSelectedColorInPicker();
    void AfterColorsReplaced();
    std::uint16_t ScoreboardColorItemOfSpinEdit(const QSpinBox* edit) const;
    QLabel* CaptionOfItem(std::uint16_t item) const;
    TColorSwatch* SwatchOfItem(std::uint16_t item) const;
    void RepaintCustomPreview();

    // Holds one group per saved colour, six in all, so ColorGroupOfItem subtracts 1: item 1 maps
    // to index 0 and item 6 to index 5. Item 0, the preview background, has no group and must not
    // be passed, or the index would wrap to 65535 and read past the array.
    std::array<TColorGroup, ColorItemCount - 1> ColorGroups;
};
