#pragma once
// One HUD build (layout, icons, fonts, number corrections, bars, damage and
// zoom effects, colours) and the HUD part of the settings: the user's 16
// build slots, which HUD is in use and the preview choices of the HUD pages.

#include <array>
#include <cstdint>

#include "model/Colors.h"
#include "model/GameFonts.h"
#include "model/Games.h"
#include "model/HudColors.h"
#include "model/HudEnums.h"

namespace NS_KVX {

// Position corrections of the numbers drawn with a custom font; X and Y of
// one digit position follow each other.
struct THudNumbersCorrections {
    std::int16_t HealthCorrection_X = 0;
    std::int16_t HealthCorrection_Y = 0;
    std::int16_t ArmorCorrection_X = 0;
    std::int16_t ArmorCorrection_Y = 0;
    std::int16_t AmmoCorrection_X = 0;
    std::int16_t AmmoCorrection_Y = 0;
    std::int16_t AmmoCorrection_X_AmmoIcons = 0;
    std::int16_t AmmoCorrection_Y_AmmoIcons = 0;
    std::int16_t Ammo2Correction_X = 0;
    std::int16_t Ammo2Correction_Y = 0;
    std::int16_t Ammo2Correction_X_AmmoIcons = 0;
    std::int16_t Ammo2Correction_Y_AmmoIcons = 0;
    std::int16_t AmmoSecCorrection_X = 0;
    std::int16_t AmmoSecCorrection_Y = 0;
    std::int16_t AmmoSecCorrection_X_AmmoIcons = 0;
    std::int16_t AmmoSecCorrection_Y_AmmoIcons = 0;
    friend bool operator==(const THudNumbersCorrections&, const THudNumbersCorrections&) = default;
};

struct TCorrectionPairRef {
    std::int16_t& X;
    std::int16_t& Y;
};

// The pair the fonts page edits for a correction type; the type order is
// not the record order. An unknown type gives the health pair.
TCorrectionPairRef NumbersCorrectionPair(THudNumbersCorrections& corrections,
                                         THudNumbersPositionCorrectionType type);
void ResetNumbersCorrections(THudNumbersCorrections& corrections);

struct TAuxPowerSettings {
    TSuitPowerBarStyle SuitPowerBarStyle = BarStyles::MediumBlocks;
    std::uint8_t AnimatedSuitPowerBar = 0;
    std::uint8_t LongSuitBar = 0;
    TFlashlightPowerBarStyle FlashlightPowerBarStyle = BarStyles::MediumBlocks;

    constexpr TAuxPowerSettings() = default;
    constexpr TAuxPowerSettings(TSuitPowerBarStyle suitPowerBarStyle, std::uint8_t animatedSuitPowerBar,
                                std::uint8_t longSuitBar, TFlashlightPowerBarStyle flashlightPowerBarStyle)
        : SuitPowerBarStyle(suitPowerBarStyle), AnimatedSuitPowerBar(animatedSuitPowerBar),
          LongSuitBar(longSuitBar), FlashlightPowerBarStyle(flashlightPowerBarStyle)
    {
    }
    friend bool operator==(const TAuxPowerSettings&, const TAuxPowerSettings&) = default;
};

struct TDamageSettings {
    std::uint8_t UseDamageIndicators = 1;
    std::uint16_t DamageIndicatorsWide = 36;
    std::uint16_t DamageIndicatorsAnimTime = 500; // milliseconds
    std::uint8_t UseScreenFill = 0;
    std::uint8_t UseScreenFillWhenDie = 0;
    std::uint16_t ScreenFillAnimTime = 2400;      // milliseconds
    friend bool operator==(const TDamageSettings&, const TDamageSettings&) = default;
};

struct TZoomSettings {
    std::uint8_t UseZoomVignette = 0;
    std::uint16_t Circle1Radius = 66;
    std::uint16_t Circle2Radius = 74;
    std::uint16_t LinesHeight = 4;
    std::uint16_t LinesGap = 16;
    friend bool operator==(const TZoomSettings&, const TZoomSettings&) = default;
};

// Back to the default sizes; the vignette choice stays.
void ResetZoomSizes(TZoomSettings& zoom);

// One complete HUD build. Copies share the numbers font's custom family.
struct THudBuilderSettings {
    THudLayoutType HudLayoutType = HudLayoutTypes::Default;
    std::uint8_t SwappedHealthAndArmorPanels = 0;
    TResolution Resolution = DefaultResolution;
    THudHealthIcon HealthIcon = 0;
    THudHealthIcon HealthIcon_PickUp = 1;
    THudArmorIcon ArmorIcon = 0;
    THudArmorIcon ArmorIcon_PickUp = 1;
    THudFaceIcon FaceIcon = 0;
    std::uint8_t UseDoubleFaceIcon = 0;
    THl2Font Icons{26, 8, 0, true, false, FontAligns::Center, FontOutlines::None};
    TKvxNumbersFont KvxNumbersFont = 0;
    THl2FontExt Numbers{27, 13, 0, true, false, FontAligns::Center, FontOutlines::None, false, u"", 27, 13};
    std::uint16_t CustomFontMainNumbersTall = 27;
    std::uint16_t CustomFontSmallNumbersTall = 13;
    THudNumbersCorrections NumbersCorrections;
    std::uint8_t UseBlur = 1;
    std::uint8_t UseScanlines = 1;
    TAuxPowerSettings AuxPower;
    std::uint8_t AmmoIcons = 1;
    TDamageSettings Damage;
    TZoomSettings Zoom;
    std::uint8_t RoundCorners = 1;
    THudColors Colors;

    THudBuilderSettings() = default;
    // The built-in presets' form: everything not given keeps its default
    // (resolution, corrections, damage, zoom); the custom numbers sizes
    // follow the numbers font's own sizes.
    THudBuilderSettings(THudLayoutType hudLayoutType, std::uint8_t swappedHealthAndArmorPanels,
                        THudHealthIcon healthIcon, THudHealthIcon healthIconPickUp, THudArmorIcon armorIcon,
                        THudArmorIcon armorIconPickUp, THudFaceIcon faceIcon, std::uint8_t useDoubleFaceIcon,
                        const THl2Font& icons, TKvxNumbersFont kvxNumbersFont, const THl2FontExt& numbers,
                        std::uint8_t useBlur, std::uint8_t useScanlines, const TAuxPowerSettings& auxPower,
                        std::uint8_t ammoIcons, std::uint8_t roundCorners, const THudColors& colors);
};

inline constexpr std::uint16_t CustomHudSlotCount = 16;

// The HUD part of the settings record.
struct THudSettings {
    // Filled once at start-up with the weapon icons font; never saved.
    TFontFamilyHandle WeaponIconsFontFamily;
    THudStyle HudStyle = HudStyles::HudBuilder;
    std::array<THudBuilderSettings, CustomHudSlotCount> CustomVeze;
    std::uint16_t CustomHudIndex = 0;
    std::uint8_t UseCustomHud = 0;
    THudBuilderPreset PredefinedHudIndex = HudBuilderPresets::Freeman20;
    // The rest lasts only while the program runs.
    TRgbaColor PreviewBackgroundColor{128, 128, 128, 255};
    THealthPreviewState HealthPreviewState = 0;
    TArmorPreviewState ArmorPreviewState = 0;
    TSuitPowerPreviewState SuitPowerPreviewState = 0;
    TAmmoPreviewState AmmoPreviewState = 0;
    TAmmoSecPreviewState AmmoSecPreviewState = 0;
    TTooltipsStyle TooltipsStyle = TooltipsStyles::WithoutBackground;

    // Leaves the user's builds and the start-up font family alone.
    void ResetToDefaults();

    // The slot CustomHudIndex names; an index past the slots gives slot 0.
    THudBuilderSettings& GetCustomHud();
    const THudBuilderSettings& GetCustomHud() const;
};

} // namespace NS_KVX
