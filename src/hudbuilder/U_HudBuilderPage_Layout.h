#pragma once
// The layout page: which of the built-in HUD layouts the build uses and the
// options that go with a layout (swapped panels, corners, the suit power
// panel styles some layouts offer, the ammo icons of the preview and, for
// the one layout that needs it, the player's screen resolution).

#include "ui/U_HudBuilderPageBase.h"

class ToggleSwitch;

class TF_HudBuilderPage_Layout : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_Layout(QWidget* owner, NS_KVX::TAppSettings& settings);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
    // Shows the options the layout of the shown build supports, editable
    // when editable is set.
    void UpdateLayoutOptions(bool editable);

    void CB_LayoutPropertiesChange();
    void CB_ResolutionPropertiesChange();

    QLabel* Lbl_MainSettings = nullptr;
    QLabel* Lbl_Layout = nullptr;
    QComboBox* CB_Layout = nullptr;
    QLabel* Lbl_SwapHealthArmor = nullptr;
    ToggleSwitch* TS_SwapHealthArmor = nullptr;
    QLabel* Lbl_CornersStyle = nullptr;
    ToggleSwitch* TS_CornersStyle = nullptr;
    QLabel* Lbl_SuitPowerSettings = nullptr;
    QLabel* Lbl_SuitPower_Animated = nullptr;
    ToggleSwitch* TS_SuitPower_Animated = nullptr;
    QLabel* Lbl_SuitPower_Long = nullptr;
    ToggleSwitch* TS_SuitPower_Long = nullptr;
    QLabel* Lbl_AmmoIcons = nullptr;
    QLabel* Lbl_AmmoIconsOption = nullptr;
    ToggleSwitch* TS_AmmoIconsOption = nullptr;
    QLabel* Lbl_AmmoIconsOption_PreviewOnly = nullptr;
    QLabel* Lbl_ResolutionHint = nullptr;
    QLabel* Lbl_ResolutionValue = nullptr;
    QComboBox* CB_Resolution = nullptr;

private:
    // Wires a switch to the build's flag it edits.
    void ConnectSwitch(ToggleSwitch* toggle, std::uint8_t NS_KVX::THudBuilderSettings::*field);
};
