#pragma once
// The ammo page: the fifteen ammo colours (primary numbers and panel in four
// states, secondary in three, the ammo icons with their alpha held at 255)
// and the states in which the HUD preview shows both ammo displays.

#include "ui/U_HudBuilderPageBase.h"

class QToolButton;

class TF_HudBuilderPage_Ammo : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_Ammo(QWidget* owner, NS_KVX::TAppSettings& settings);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
    void AdjustComponentValue(QSpinBox* edit, std::uint8_t& value) override;

    void Btn_AboutAmmoIconsColorClick();

    QLabel* Lbl_MainAmmoColors = nullptr;
    QComboBox* CB_AmmoPreviewState = nullptr;
    QLabel* Lbl_AmmoSecColors = nullptr;
    QComboBox* CB_AmmoSecPreviewState = nullptr;
    QLabel* Lbl_AmmoIconsColors = nullptr;
    QToolButton* Btn_AboutAmmoIconsColor = nullptr;

private:
    QSpinBox* AmmoIconsAlphaEdit() const;
};
