#pragma once
// The zoom page: the overlay the game draws while the player zooms (an
// optional vignette, two circles and a pair of lines) and its colour, whose
// alpha the game fixes at 128.

#include <QPixmap>

#include "ui/HudPageControls.h"
#include "ui/U_HudBuilderPageBase.h"

namespace NS_KVX {
class TAppData;
}

class QAction;
class QMenu;
class ToggleSwitch;

class TF_HudBuilderPage_Zoom : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_Zoom(QWidget* owner, NS_KVX::TAppData& data);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
    void AdjustComponentValue(QSpinBox* edit, std::uint8_t& value) override;
    void RepaintPreviews() override;

    void TS_UseZoomVignettePropertiesChange();
    void PBtn_CopyZoomColorFromSelectedPresetClick();
    void PBtn_ZoomSetDefaultSizesClick();

    QLabel* Lbl_UseZoomVignette = nullptr;
    ToggleSwitch* TS_UseZoomVignette = nullptr;
    QLabel* Lbl_ZoomVignetteInfo = nullptr;
    QLabel* Lbl_ZoomCircle1 = nullptr;
    TTrackPair ZoomCircle1;
    QLabel* Lbl_ZoomCircle2 = nullptr;
    TTrackPair ZoomCircle2;
    QLabel* Lbl_ZoomLinesHeight = nullptr;
    TTrackPair ZoomLinesHeight;
    QLabel* Lbl_ZoomLinesGap = nullptr;
    TTrackPair ZoomLinesGap;
    TPaintedButton* Btn_ZoomPreview = nullptr;
    QMenu* PM_Zoom = nullptr;
    QAction* PBtn_CopyZoomColorFromSelectedPreset = nullptr;
    QAction* PBtn_ZoomSetDefaultSizes = nullptr;

    // The preview's background picture; null when the image pack has none.
    QPixmap ZoomPreviewImage;

private:
    QSpinBox* AlphaEdit() const;
};
