#pragma once
// The weapon slots page: the seven colours of the game's weapon selection,
// with a preview of three slot boxes and a copy of those colours from the
// selected preset.

#include "ui/U_HudBuilderPageBase.h"

class QAction;
class QMenu;
class TPaintedButton;

class TF_HudBuilderPage_WeaponSlots : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_WeaponSlots(QWidget* owner, NS_KVX::TAppSettings& settings);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
    void RepaintPreviews() override;

    void PBtn_CopyWpnSlotsColorsFromSelectedPresetClick();

    QLabel* Lbl_WpnSlots_Command = nullptr;
    TPaintedButton* Btn_WpnSlotsPreview = nullptr;
    QMenu* PM_WeaponSlots = nullptr;
    QAction* PBtn_CopyWpnSlotsColorsFromSelectedPreset = nullptr;
};
