#pragma once
// Every font name and every colour name that "HudLayout.res" and
// "HudAnimations.txt" ask the client scheme for. The game draws a colour the
// scheme lacks in pink and a font it lacks in its default font, so the client
// scheme must define each of them. The generator tests keep this table
// complete: every name a generated HUD file uses is listed here, and every
// name listed is used by some generated file.

#include <string>
#include <vector>

namespace KvxTest {

inline std::vector<std::string> HudFileFontNames()
{
    return {
        // the game's own HUD fonts
        "Default",
        "DefaultSmall",
        "HudNumbers",
        "HudNumbersGlow",
        "HudNumbersSmall",
        "HudSelectionNumbers",
        "HudSelectionText",
        "HudHintTextLarge",
        "HudHintTextSmall",
        "WeaponIconsSmall",
        // KVX icon fonts
        "KVX_HUD_Icons",
        "KVX_HUD_FaceIcons",
        // the single crosshair's layers and their outlines (defined for the enabled layers)
        "KVX_HUD_SingleCrosshair1",
        "KVX_HUD_SingleCrosshair2",
        "KVX_HUD_SingleCrosshair3",
        "KVX_HUD_SingleCrosshair4",
        "KVX_HUD_SingleCrosshair1Outline",
        "KVX_HUD_SingleCrosshair2Outline",
        "KVX_HUD_SingleCrosshair3Outline",
        "KVX_HUD_SingleCrosshair4Outline",
        // MMOD hit markers (game 4 with hit markers on)
        "KVX_HUD_MMOD_HitMarker_Common",
        "KVX_HUD_MMOD_HitMarker_AR2",
        "KVX_HUD_MMOD_HitMarker_Magnum",
        "KVX_HUD_MMOD_HitMarker_Shotgun",
    };
}

inline std::vector<std::string> HudFileColorNames()
{
    return {
        // GUI theme colours of the client scheme
        "Color_Blank",
        "Color_Text",
        "Color_TextSelected",
        "Color_TipBg",
        "Color_TipFlashedBg",
        // HUD colours
        "Color_Health_Fg",
        "Color_Health_Fg_Increased",
        "Color_Health_Fg_DamageTaken",
        "Color_Health_Fg_Pulse",
        "Color_Health_Bg",
        "Color_Health_Bg_Increased",
        "Color_Health_Bg_DamageTaken",
        "Color_Health_Bg_Pulse",
        "Color_HealthIcon_Fg",
        "Color_HealthIcon_Fg_Increased",
        "Color_HealthIcon_Fg_DamageTaken",
        "Color_HealthIcon_Fg_Pulse",
        "Color_SuitPower_Fg",
        "Color_SuitPower_Fg_Increased",
        "Color_SuitPower_Fg_DamageTaken",
        "Color_SuitPower_Fg_Empty",
        "Color_SuitPower_Bg",
        "Color_SuitPower_Bg_Increased",
        "Color_SuitPower_Bg_DamageTaken",
        "Color_SuitPower_Bg_Empty",
        "Color_SuitPowerIcon_Fg",
        "Color_SuitPowerIcon_Fg_Increased",
        "Color_SuitPowerIcon_Fg_DamageTaken",
        "Color_SuitPowerIcon_Fg_Empty",
        // face colours (Face View layouts of the builder HUD; FaceIcon2 with a double face)
        "Color_FaceIcon_Fg",
        "Color_FaceIcon_Fg_Increased",
        "Color_FaceIcon_Fg_DamageTaken",
        "Color_FaceIcon_Fg_Pulse",
        "Color_FaceIcon2_Fg",
        "Color_FaceIcon2_Fg_Increased",
        "Color_FaceIcon2_Fg_DamageTaken",
        "Color_FaceIcon2_Fg_Pulse",
        "Color_FaceIconBack_Fg",
        "Color_FaceIconBack_Fg_Increased",
        "Color_FaceIconBack_Fg_DamageTaken",
        "Color_FaceIconBack_Fg_Pulse",
        "Color_Face_Bg",
        "Color_Face_Bg_Increased",
        "Color_Face_Bg_DamageTaken",
        "Color_Face_Bg_Pulse",
        "Color_HudAuxPower_Fg_100",
        "Color_HudAuxPower_Fg_Not100",
        "Color_HudAuxPower_Fg_Below25",
        "Color_HudAuxPower_Fg_Above25",
        "Color_HudAuxPower_Bg_100",
        "Color_HudAuxPower_Bg_Not100",
        "Color_HudAuxPower_Bg_Below25",
        "Color_HudAuxPower_Bg_Above25",
        "Color_Flashlight_Bg",
        "Color_Ammo_Fg",
        "Color_Ammo_Fg_Increased",
        "Color_Ammo_Fg_Decreased",
        "Color_Ammo_Fg_Empty",
        "Color_Ammo_Bg",
        "Color_Ammo_Bg_Increased",
        "Color_Ammo_Bg_Decreased",
        "Color_Ammo_Bg_Empty",
        "Color_AmmoSec_Fg_Increased",
        "Color_AmmoSec_Fg_Decreased",
        "Color_AmmoSec_Fg_Empty",
        "Color_AmmoSec_Bg_Increased",
        "Color_AmmoSec_Bg_Decreased",
        "Color_AmmoSec_Bg_Empty",
        "Color_WpnIcon",
        "Color_WpnIconSelected",
        "Color_WpnBoxPanel",
        "Color_WpnBoxPanelSelected",
        "Color_WpnBoxPanelEmpty",
        "Color_WpnBoxNumbers",
        "Color_WpnName",
        "Color_DamageIndicators",
        "Color_DamageIndicators_ZeroAlpha",
        "Color_DamageScreenFill",
        "Color_DamageScreenFill_ZeroAlpha",
    };
}

} // namespace KvxTest
