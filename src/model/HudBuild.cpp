/*
 * Provides the behaviour behind the HUD build records. A member-pointer table hands out the X/Y
 * correction pair for each correction type. The reset helpers copy values from freshly constructed
 * defaults, so the member initialisers stay the only source of default values. The preset
 * constructor derives the custom-font number sizes from the numbers font it is given. The slot
 * lookup falls back to slot 0 for an index past the slots.
 */
#include "model/HudBuild.h"

namespace NS_KVX {

namespace {

using TCorrectionMember = std::int16_t THudNumbersCorrections::*;

// Holds pointers to members rather than offsets, so one constant table can yield references into
// any THudNumbersCorrections record.
struct TCorrectionPairMembers {
    TCorrectionMember X;
    TCorrectionMember Y;
};

// Indexed by THudNumbersPositionCorrectionType.
constexpr std::array<TCorrectionPairMembers, HudNumbersPositionCorrectionTypeCount> CorrectionPairs = {{
    {&THudNumbersCorrections::HealthCorrection_X, &THudNumbersCorrections::HealthCorrection_Y},
    {&THudNumbersCorrections::ArmorCorrection_X, &THudNumbersCorrections::ArmorCorrection_Y},
    {&THudNumbersCorrections::AmmoCorrection_X, &THudNumbersCorrections::AmmoCorrection_Y},
    {&THudNumbersCorrections::Ammo2Correction_X, &THudNumbersCorrections::Ammo2Correction_Y},
    {&THudNumbersCorrections::AmmoSecCorrection_X, &THudNumbersCorrections::AmmoSecCorrection_Y},
    {&THudNumbersCorrections::AmmoCorrection_X_AmmoIcons, &THudNumbersCorrections::AmmoCorrection_Y_AmmoIcons},
    {&THudNumbersCorrections::Ammo2Correction_X_AmmoIcons, &THudNumbersCorrections::Ammo2Correction_Y_AmmoIcons},
    {&THudNumbersCorrections::AmmoSecCorrection_X_AmmoIcons,
     &THudNumbersCorrections::AmmoSecCorrection_Y_AmmoIcons},
}};

} // namespace

TCorrectionPairRef NumbersCorrectionPair(THudNumbersCorrections& corrections,
                                         THudNumbersPositionCorrectionType type)
{
    // Row k serves correction type k, in the same order as CorrectionTypeNames; for example, type
    // 5 gives AmmoCorrection_X_AmmoIcons and AmmoCorrection_Y_AmmoIcons, and a type of 8 or more
    // gives the health pair.
    const TCorrectionPairMembers& pair = CorrectionPairs[type < CorrectionPairs.size() ? type : 0];
    // The result holds references into the caller's record, so edits through it change that
    // record, and it must not outlive that record.
    return {corrections.*pair.X, corrections.*pair.Y};
}

// All sixteen fields have an initialiser of 0, so this zeroes every correction.
void ResetNumbersCorrections(THudNumbersCorrections& corrections) { corrections = THudNumbersCorrections(); }

void ResetZoomSizes(TZoomSettings& zoom)
{
    // Only the four sizes are copied; UseZoomVignette is left as the user set it.
    const TZoomSettings defaults;
    zoom.Circle1Radius = defaults.Circle1Radius;
    zoom.Circle2Radius = defaults.Circle2Radius;
    zoom.LinesHeight = defaults.LinesHeight;
    zoom.LinesGap = defaults.LinesGap;
}

THudBuilderSettings::THudBuilderSettings(THudLayoutType hudLayoutType, std::uint8_t swappedHealthAndArmorPanels,
                                         THudHealthIcon healthIcon, THudHealthIcon healthIconPickUp,
                                         THudArmorIcon armorIcon, THudArmorIcon armorIconPickUp,
                                         THudFaceIcon faceIcon, std::uint8_t useDoubleFaceIcon,
                                         const THl2Font& icons, TKvxNumbersFont kvxNumbersFont,
                                         const THl2FontExt& numbers, std::uint8_t useBlur,
                                         std::uint8_t useScanlines, const TAuxPowerSettings& auxPower,
                                         std::uint8_t ammoIcons, std::uint8_t roundCorners,
                                         const THudColors& colors)
    : HudLayoutType(hudLayoutType), SwappedHealthAndArmorPanels(swappedHealthAndArmorPanels),
      HealthIcon(healthIcon), HealthIcon_PickUp(healthIconPickUp), ArmorIcon(armorIcon),
      ArmorIcon_PickUp(armorIconPickUp), FaceIcon(faceIcon), UseDoubleFaceIcon(useDoubleFaceIcon),
      KvxNumbersFont(kvxNumbersFont), Numbers(numbers), CustomFontMainNumbersTall(numbers.Tall),
      CustomFontSmallNumbersTall(numbers.TallSecond), UseBlur(useBlur), UseScanlines(useScanlines),
      AuxPower(auxPower), AmmoIcons(ammoIcons), RoundCorners(roundCorners), Colors(colors)
{
    // Only the values: Icons stays a plain THl2Font whatever was passed.
    Icons.THl2Font::operator=(icons);
    // This replaces whatever custom sizes the given font carried with its own sizes; for example,
    // a font with Tall 30 and TallSecond 15 ends with CustomFont_Tall 30, CustomFont_TallSecond 15
    // and CustomFontMainNumbersTall 30.
    Numbers.CustomFont_Tall = numbers.Tall;
    Numbers.CustomFont_TallSecond = numbers.TallSecond;
}

void THudSettings::ResetToDefaults()
{
    // A whole default THudSettings is built, including its sixteen builds, only to read its scalar
    // fields. CustomVeze and WeaponIconsFontFamily are not touched, but CustomHudIndex does go
    // back to its default.
    const THudSettings defaults;
    HudStyle = defaults.HudStyle;
    CustomHudIndex = defaults.CustomHudIndex;
    UseCustomHud = defaults.UseCustomHud;
    PredefinedHudIndex = defaults.PredefinedHudIndex;
    PreviewBackgroundColor = defaults.PreviewBackgroundColor;
    HealthPreviewState = defaults.HealthPreviewState;
    ArmorPreviewState = defaults.ArmorPreviewState;
    SuitPowerPreviewState = defaults.SuitPowerPreviewState;
    AmmoPreviewState = defaults.AmmoPreviewState;
    AmmoSecPreviewState = defaults.AmmoSecPreviewState;
    TooltipsStyle = defaults.TooltipsStyle;
}

THudBuilderSettings& THudSettings::GetCustomHud()
{
    // CustomHudIndex itself is not corrected: an index of 20 keeps returning slot 0 until it is
    // set again, while 15 returns the last slot.
    return CustomVeze[CustomHudIndex < CustomVeze.size() ? CustomHudIndex : 0];
}

const THudBuilderSettings& THudSettings::GetCustomHud() const
{
    // This is the same lookup with the same slot-0 fallback, for read-only callers.
    return CustomVeze[CustomHudIndex < CustomVeze.size() ? CustomHudIndex : 0];
}

} // namespace NS_KVX
