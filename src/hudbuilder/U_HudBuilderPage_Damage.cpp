#include "hudbuilder/U_HudBuilderPage_Damage.h"

#include "hudbuilder/DamageAnimation.h"
#include "model/AppSettings.h"
#include "packdata/AppData.h"

using namespace NS_KVX;

TF_HudBuilderPage_Damage::TF_HudBuilderPage_Damage(QWidget* owner) : TF_HudBuilderPageBase(owner)
{
    setObjectName("F_HudBuilderPage_Damage");
}

void TF_HudBuilderPage_Damage::SetControlsEnabled(bool) {}

void TF_HudBuilderPage_Damage::LoadFromSettings() {}

void TF_HudBuilderPage_Damage::AnimateDamageIndicators()
{
    const THudBuilderSettings& hud = *GetEditableHud(AppData.Settings);
    RunDamageAnimation(AnimatedAlpha, IndicatorsAnimating, hud.Damage.DamageIndicatorsAnimTime,
                       hud.Colors.Color_DamageIndicators.A);
}

void TF_HudBuilderPage_Damage::AnimateScreenFill()
{
    const THudBuilderSettings& hud = *GetEditableHud(AppData.Settings);
    RunDamageAnimation(AnimatedAlpha, ScreenFillAnimating, hud.Damage.ScreenFillAnimTime,
                       hud.Colors.Color_DamageScreenFill.A);
}
