#pragma once
// Where every HUD element stands on the game's 640 x 480 virtual screen and
// how large its panels are, one layout per THudLayoutType, and the bar
// geometry a build ends up with.

#include <array>
#include <cstdint>

#include "model/AnchoredPosition.h"
#include "model/Games.h"
#include "model/HudBuild.h"
#include "model/HudEnums.h"
#include "model/SharedConstants.h"

namespace NS_KVX {

// "_Swapped" members are the places with health and armor swapped;
// "_AmmoIcons" members apply while ammo icons are shown. Digit offsets are
// before the build's number corrections.
struct THudLayout {
    THudLayoutType HudLayoutType = 0;

    std::uint16_t HealthPanelWide = 0;
    std::uint16_t HealthPanelTall = 0;
    TAnchoredPosition HealthX, HealthY;
    TAnchoredPosition HealthX_Swapped, HealthY_Swapped;
    std::int16_t HealthTextXPos = 0;
    std::int16_t HealthTextYPos = 0;
    std::int16_t HealthDigitXPos = 0;
    std::int16_t HealthDigitYPos = 0;
    std::uint16_t HealthIconPanelWide = 0; // 0 when the layout has no health icon
    std::uint16_t HealthIconPanelTall = 0;
    TAnchoredPosition HealthIconX, HealthIconY;
    TAnchoredPosition HealthIconX_Swapped, HealthIconY_Swapped;

    std::uint16_t ArmorPanelWide = 0;
    std::uint16_t ArmorPanelTall = 0;
    TAnchoredPosition ArmorX, ArmorY;
    TAnchoredPosition ArmorX_Swapped, ArmorY_Swapped;
    std::int16_t ArmorTextXPos = 0;
    std::int16_t ArmorTextYPos = 0;
    std::int16_t ArmorDigitXPos = 0;
    std::int16_t ArmorDigitYPos = 0;
    std::uint16_t ArmorIconPanelWide = 0;
    std::uint16_t ArmorIconPanelTall = 0;
    TAnchoredPosition ArmorIconX, ArmorIconY;
    TAnchoredPosition ArmorIconX_Swapped, ArmorIconY_Swapped;

    TAnchoredPosition FaceX, FaceY; // Face View layouts only

    std::uint16_t AuxPanelWide = 0;
    std::uint16_t AuxPanelWideLong = 0; // 0 when the layout has no long bar
    TAnchoredPosition AuxX, AuxY;
    TAnchoredPosition AuxX_Swapped, AuxY_Swapped;
    std::uint8_t AnimatedAuxAllowed = 0;
    std::uint8_t LongAuxAllowed = 0;
    std::array<TAuxBarMetrics, BarStyleCount> LongAuxBar{}; // by TSuitPowerBarStyle

    TAnchoredPosition FlashlightX, FlashlightY;
    TAnchoredPosition TeamX, TeamY;

    std::uint16_t AmmoPanelWide = 0;
    std::uint16_t AmmoPanelTall = 0;
    std::uint16_t AmmoPanelTall_AmmoIcons = 0;
    TAnchoredPosition AmmoX, AmmoY;
    TAnchoredPosition AmmoX_AmmoIcons, AmmoY_AmmoIcons;
    std::int16_t AmmoTextXPos = 0;
    std::int16_t AmmoTextYPos = 0;
    std::int16_t AmmoDigitXPos = 0;
    std::int16_t AmmoDigitYPos = 0;
    std::int16_t AmmoDigitXPos_AmmoIcons = 0;
    std::int16_t AmmoDigitYPos_AmmoIcons = 0;
    std::int16_t AmmoDigit2XPos = 0;
    std::int16_t AmmoDigit2YPos = 0;
    std::int16_t AmmoDigit2XPos_AmmoIcons = 0;
    std::int16_t AmmoDigit2YPos_AmmoIcons = 0;

    std::uint16_t AmmoSecPanelWide = 0;
    std::uint16_t AmmoSecPanelWide_AmmoIcons = 0;
    std::uint16_t AmmoSecPanelTall = 0;
    TAnchoredPosition AmmoSecX, AmmoSecY;
    TAnchoredPosition AmmoSecX_AmmoIcons, AmmoSecY_AmmoIcons;
    std::int16_t AmmoSecDigitXPos = 0;
    std::int16_t AmmoSecDigitYPos = 0;
    std::int16_t AmmoSecDigitXPos_AmmoIcons = 0;
    std::int16_t AmmoSecDigitYPos_AmmoIcons = 0;

    std::uint8_t UseAltAmmoTextSimulation = 0; // Vavudo Duzor layouts
    TAnchoredPosition AltAmmoTextX, AltAmmoTextY;

    std::uint16_t AmmoIconsFont = 0; // index of the ammo-icon font
    std::uint8_t AmmoIconsXByResolution = 0;
    std::array<TAnchoredPosition, ResolutionCount> AmmoIconsX{}; // by TResolution
    TAnchoredPosition AmmoIconsY;

    friend bool operator==(const THudLayout&, const THudLayout&) = default;
};

// The 22 layouts, entry i of type i; built on first use, read-only after.
const std::array<THudLayout, HudLayoutTypeCount>& HudLayouts();

// The layout of a type; an unknown type gives layout 0.
const THudLayout& HudLayoutFor(THudLayoutType type);

// The ammo icons' X for a game resolution; an unknown resolution counts as
// the default one (1920 x 1080).
const TAnchoredPosition& AmmoIconsXFor(const THudLayout& layout, TResolution resolution);
// The preview draws on the 640 x 480 screen.
inline constexpr TResolution PreviewResolution = 8;

// Y of the suit power panel while its animated bar is in effect.
TAnchoredPosition HudLayout_PanelPosMinus12(const THudLayout& layout, bool swapped);

// Suit power bar geometry of a build: its layout's long bar where asked for
// and allowed, else the shared rows (Face View rows for Face View layouts).
// An unknown bar style counts as style 0.
const TAuxBarMetrics& SuitPowerBarMetricsFor(const THudBuilderSettings& build);
const TFlashlightBarMetrics& FlashlightBarMetricsFor(TFlashlightPowerBarStyle style);

// Virtual-screen units to pixels of a drawing `pixels` wide or high.
float ScaleX640(std::uint32_t pixels, std::int32_t x);
float ScaleY480(std::uint32_t pixels, std::int32_t y);

} // namespace NS_KVX
