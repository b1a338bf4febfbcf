#pragma once
// The face page: the face icon of the Face View layouts, its double form and
// the sixteen colours of the icon, the second icon, the icon's back and the
// panel, with the state in which the HUD preview shows the health and face
// panels. Other layouts have no face widget and the page says so.

#include "ui/U_HudBuilderPageBase.h"

class ToggleSwitch;

class TF_HudBuilderPage_Face : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_Face(QWidget* owner, NS_KVX::TAppSettings& settings);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
    // Drops a second-icon selection when the shown build has no double icon.
    void HighlightSelectedColor() override;

    // The second icon's colours and the double-icon switch follow the icon:
    // only icons with a second glyph have them.
    void EnableFaceIcon2Controls(bool editable);
    void UpdateFaceWidgetVisibility();

    void CB_FaceIconPropertiesChange();
    void TS_UseDoubleFaceIconPropertiesChange();

    QLabel* Lbl_NoFaceWidget = nullptr;
    QWidget* Pnl_First = nullptr;
    QWidget* Pnl_Second = nullptr;
    QLabel* Lbl_MainFaceColors = nullptr;
    QComboBox* CB_HealthPreviewState = nullptr;
    QLabel* Lbl_FaceIcon2Colors = nullptr;
    QLabel* Lbl_FaceIcon = nullptr;
    QComboBox* CB_FaceIcon = nullptr;
    QLabel* Lbl_UseDoubleFaceIcon = nullptr;
    ToggleSwitch* TS_UseDoubleFaceIcon = nullptr;

protected:
    bool IsColorGroupSelectable(std::uint16_t index) const override;

private:
    // Drops a selected second-icon colour once the build cannot show it.
    void DropUnavailableIcon2Selection();
};
