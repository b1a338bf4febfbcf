#pragma once
// The aux power page: the nine colours of the suit power bar, its panel and
// the flashlight panel, both bar styles, the state in which the HUD preview
// shows the suit power, and the flashlight icon's colour, which the user
// sets elsewhere and sees here locked.

#include "ui/U_HudBuilderPageBase.h"

class QToolButton;

class TF_HudBuilderPage_AuxPower : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_AuxPower(QWidget* owner, NS_KVX::TAppSettings& settings);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;

    void CB_SuitPowerBarStylePropertiesChange();
    void CB_FlashlightPowerBarStylePropertiesChange();
    void Btn_Color_Flashlight_InfoClick();

    QLabel* Lbl_SuitPowerColors = nullptr;
    QComboBox* CB_SuitPowerPreviewState = nullptr;
    QLabel* Lbl_SuitPowerBarStyle = nullptr;
    QComboBox* CB_SuitPowerBarStyle = nullptr;
    QLabel* Lbl_Flashlight = nullptr;
    QFrame* Pnl_Color_Flashlight = nullptr;
    TColorSwatch* Img_Color_Flashlight = nullptr;
    QLabel* Lbl_Color_Flashlight = nullptr;
    QLabel* Lbl_Color_Flashlight_Info = nullptr;
    QToolButton* Btn_Color_Flashlight_Info = nullptr;
    QLabel* Lbl_FlashlightPowerBarStyle = nullptr;
    QComboBox* CB_FlashlightPowerBarStyle = nullptr;
};
