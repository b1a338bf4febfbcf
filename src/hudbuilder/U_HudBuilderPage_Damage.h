#pragma once
// The Damage page of the HUD builder: its damage indicators and screen fill
// can be previewed animated. The animation runs on the builder's worker
// and writes only the atomics below, which the page's previews read.

#include <atomic>
#include <cstdint>

#include "hudbuilder/U_HudBuilderPageBase.h"

class TF_HudBuilderPage_Damage : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    explicit TF_HudBuilderPage_Damage(QWidget* owner);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;

    // The two animations, run on a worker thread: time and peak alpha come
    // from the editable build when they start.
    void AnimateDamageIndicators();
    void AnimateScreenFill();

    std::atomic<bool> IndicatorsAnimating{false};
    std::atomic<bool> ScreenFillAnimating{false};
    std::atomic<std::uint8_t> AnimatedAlpha{0};
};
