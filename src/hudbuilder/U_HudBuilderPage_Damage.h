#pragma once
// The Damage page of the HUD builder: the directional damage indicators and
// the red screen fill, each with its colour and animation time. Its two
// previews show the effects statically or, after a click, animated: an
// animated value on the window's thread gives the alpha the previews paint.

#include <QVariantAnimation>
#include <cstdint>

#include "ui/HudPageControls.h"
#include "ui/U_HudBuilderPageBase.h"

class QAction;
class QMenu;
class ToggleSwitch;

class TF_HudBuilderPage_Damage : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPage_Damage(QWidget* owner, NS_KVX::TAppSettings& settings);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
    void RepaintPreviews() override;

    // The two animations: time and peak alpha come from the editable build
    // when they start; the builder is told when one starts and ends.
    void AnimateDamageIndicators();
    void AnimateScreenFill();

    void PBtn_ResetDmgIndicStgClick();
    void PBtn_ResetDmgScreenFillStgClick();
    void Btn_DamageIndicatorsPreviewClick();
    void Btn_DamageFillPreviewClick();

    QLabel* Lbl_UseDamageIndicators = nullptr;
    ToggleSwitch* TS_UseDamageIndicators = nullptr;
    QLabel* Lbl_DamageIndicatorsWide = nullptr;
    TTrackPair DamageIndicatorsWide;
    QLabel* Lbl_DamageIndicatorsTime = nullptr;
    TTrackPair DamageIndicatorsTime;
    QLabel* Lbl_UseScreenFill = nullptr;
    ToggleSwitch* TS_UseScreenFill = nullptr;
    QLabel* Lbl_UseScreenFillWhenDie = nullptr;
    ToggleSwitch* TS_UseScreenFillWhenDie = nullptr;
    QLabel* Lbl_DamageScreenFillTime = nullptr;
    TTrackPair DamageScreenFillTime;
    TPaintedButton* Btn_DamageIndicatorsPreview = nullptr;
    TPaintedButton* Btn_DamageFillPreview = nullptr;
    QLabel* Lbl_DmgPreview = nullptr;
    QLabel* Lbl_DmgPreviewType_Static = nullptr;
    ToggleSwitch* TS_DmgPreview = nullptr;
    QLabel* Lbl_DmgPreviewType_Animated = nullptr;
    QMenu* PM_ResetDmgIndicStg = nullptr;
    QAction* PBtn_ResetDmgIndicStg = nullptr;
    QMenu* PM_ResetDmgScreenFillStg = nullptr;
    QAction* PBtn_ResetDmgScreenFillStg = nullptr;

    // The effect's time, 0 to 100 %, while an animation plays.
    QVariantAnimation Animation;
    bool IndicatorsAnimating = false;
    bool ScreenFillAnimating = false;
    std::uint8_t AnimatedAlpha = 0;

private:
    void BuildSettings(QVBoxLayout* column);
    void BuildPreviews(QVBoxLayout* column);
    void ConnectHandlers();
    void Animate(bool TF_HudBuilderPage_Damage::*animating, std::uint16_t timeMs, std::uint8_t peakAlpha);
    void AnimationStep(const QVariant& percent);
    void AnimationFinished();
    // One effect's settings back to those of built-in preset 0, in static mode.
    void ResetEffect(void (*copy)(NS_KVX::THudBuilderSettings& hud, const NS_KVX::THudBuilderSettings& preset));

    bool TF_HudBuilderPage_Damage::*AnimatingFlag = nullptr;
    std::uint8_t PeakAlpha = 0;
};
