#pragma once
// The fonts page: outline and antialiasing of the health and armor icons,
// the built-in numbers font with its outline, antialiasing, blur and
// scanlines, and the user's own numbers font with its two heights and the
// position corrections of eight numbers.

#include "ui/HudPageControls.h"
#include "ui/U_HudBuilderPageBase.h"

class QFontComboBox;
class QPushButton;
class ToggleSwitch;

class TF_HudBuilderPage_Fonts : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_Fonts(QWidget* owner, NS_KVX::TAppSettings& settings);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;

    void TS_CustomFont_UsePropertiesChange();
    void CB_CustomFontPropertiesChange();
    void Btn_ResetAllCorrectionsClick();
    void CB_CustomFont_Correction_NumbersPropertiesChange();

    QLabel* Lbl_HudIcons_OutlineType = nullptr;
    QComboBox* CB_HudIcons_OutlineType = nullptr;
    QLabel* Lbl_HudIcons_Antialias = nullptr;
    ToggleSwitch* TS_HudIcons_Antialias = nullptr;
    QLabel* Lbl_Numbers_Font = nullptr;
    QComboBox* CB_Numbers_Font = nullptr;
    QLabel* Lbl_Numbers_OutlineType = nullptr;
    QComboBox* CB_Numbers_OutlineType = nullptr;
    QLabel* Lbl_Numbers_Antialias = nullptr;
    ToggleSwitch* TS_Numbers_Antialias = nullptr;
    QLabel* Lbl_Numbers_Blur = nullptr;
    ToggleSwitch* TS_Numbers_Blur = nullptr;
    QLabel* Lbl_Numbers_Scanlines = nullptr;
    ToggleSwitch* TS_Numbers_Scanlines = nullptr;
    QLabel* Lbl_CustomFont_Use = nullptr;
    ToggleSwitch* TS_CustomFont_Use = nullptr;
    QLabel* Lbl_CustomFont = nullptr;
    QFontComboBox* CB_CustomFont = nullptr;
    QLabel* Lbl_CustomFont_MainNumbersTall = nullptr;
    TTrackPair CustomFont_MainNumbersTall;
    QLabel* Lbl_CustomFont_SmallNumbersTall = nullptr;
    TTrackPair CustomFont_SmallNumbersTall;
    QLabel* Lbl_CustomFont_Correction_Numbers = nullptr;
    QPushButton* Btn_ResetAllCorrections = nullptr;
    QComboBox* CB_CustomFont_Correction_Numbers = nullptr;
    QLabel* Lbl_CustomFont_Correction_X = nullptr;
    TTrackPair CustomFont_Correction_X;
    QLabel* Lbl_CustomFont_Correction_Y = nullptr;
    TTrackPair CustomFont_Correction_Y;

    // Which pair of corrections the correction controls edit.
    std::uint16_t SelectedCorrectionType = 0;

private:
    void BuildIconsAndNumbers(QVBoxLayout* column);
    void BuildCustomFont(QVBoxLayout* column);
    void ConnectHandlers();
    // The controls that only the user's own font uses.
    std::vector<QWidget*> CustomFontControls() const;
    // Both correction pairs show the selected pair of the editable build.
    void ShowSelectedCorrections(bool enabled);
};
