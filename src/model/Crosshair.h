#pragma once
// Crosshairs: the 130 symbols with the characters and fonts that show them,
// one drawn crosshair element, the crosshair part of the settings with its
// built-in presets, and the weapon and hit-marker names of the game files.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Colors.h"
#include "model/GameFonts.h"

namespace NS_KVX {

// --- symbols ----------------------------------------------------------------------

using TCrosshairSymbol = std::uint16_t;
inline constexpr std::uint16_t CrosshairSymbolCount = 130;
// Symbols up to this one are in the first game font, the rest in the second.
inline constexpr TCrosshairSymbol LastSymbolOfFirstCrosshairFont = 90;

inline constexpr std::string_view CrosshairGameFontPart1 = "KVX_HUD_Crosshairs_Part1";
inline constexpr std::string_view CrosshairGameFontPart2 = "KVX_HUD_Crosshairs_Part2";

// The character that shows the symbol in its game font; a space past the symbols.
char16_t CrosshairSymbolChar(TCrosshairSymbol symbol);
// The game font of the symbol; every value past the first font gives the second.
std::string_view CrosshairSymbolFontName(TCrosshairSymbol symbol);
// The character in the program's own crosshair font, which holds all 130
// glyphs without the overlap of the two game fonts; a space past the symbols.
char16_t CrosshairSymbolDisplayChar(TCrosshairSymbol symbol);

// Hints the element editor shows beside its controls.
struct TCrosshairSymbolFlags {
    bool OnePixelThick = false;
    bool OutlineRecommended = false;
    bool AntialiasRecommended = false;
    friend bool operator==(const TCrosshairSymbolFlags&, const TCrosshairSymbolFlags&) = default;
};
TCrosshairSymbolFlags CrosshairSymbolFlags(TCrosshairSymbol symbol);

// --- one crosshair ------------------------------------------------------------------

inline constexpr std::uint16_t CrosshairTallMin = 40;
inline constexpr std::uint16_t CrosshairTallMax = 72;

struct TCrosshairElement {
    TCrosshairSymbol Symbol = 0;
    TRgbColor Color;
    std::uint16_t Tall = CrosshairTallMin;
    bool Outline = false;
    // Stored in the settings file for the single crosshair's layers only.
    bool OutlineAntialias = false;
    bool Antialias = false;
    // Drawn additively; a transparent element never shows its outline.
    bool Transparency = false;
    bool Scanlines = false;

    friend bool operator==(const TCrosshairElement&, const TCrosshairElement&) = default;
};

bool TCrosshairElement_IsOutlineDrawn(const TCrosshairElement& element);
bool TCrosshairElement_IsOutlineAntialiased(const TCrosshairElement& element);

// --- the crosshair settings ------------------------------------------------------------

inline constexpr std::uint16_t SingleCrosshairLayerCount = 4;
inline constexpr std::uint16_t CrosshairWeaponCount = 16;
inline constexpr std::uint16_t HitMarkerCount = 4;

// Index of MultiCrosshairs; the last three exist in the MMOD games only.
namespace CrosshairWeapons {
inline constexpr std::uint16_t Physcannon = 0;
inline constexpr std::uint16_t Crowbar = 1;
inline constexpr std::uint16_t Stunstick = 2;
inline constexpr std::uint16_t Pistol = 3;
inline constexpr std::uint16_t Smg = 4;
inline constexpr std::uint16_t Ar2 = 5;
inline constexpr std::uint16_t Magnum = 6;
inline constexpr std::uint16_t Shotgun = 7;
inline constexpr std::uint16_t Crossbow = 8;
inline constexpr std::uint16_t Grenade = 9;
inline constexpr std::uint16_t Rpg = 10;
inline constexpr std::uint16_t Bugbait = 11;
inline constexpr std::uint16_t Slam = 12;
inline constexpr std::uint16_t MmodEmg = 13;
inline constexpr std::uint16_t MmodGaussGun = 14;
inline constexpr std::uint16_t MmodGluonGun = 15;
} // namespace CrosshairWeapons

// Index of HitMarkers.
namespace HitMarkerKinds {
inline constexpr std::uint16_t Common = 0;
inline constexpr std::uint16_t Ar2 = 1;
inline constexpr std::uint16_t Magnum = 2;
inline constexpr std::uint16_t Shotgun = 3;
} // namespace HitMarkerKinds

struct TCrosshairSettings {
    // The program's own crosshair font, loaded at start-up; never saved, and
    // kept by the reset.
    TFontFamilyHandle CrosshairFontFamily;
    bool AmmoIconsDisabledOrHiRes = false;
    // One crosshair per weapon instead of the single crosshair.
    bool DifferentCrosshairs = false;
    bool MMOD_HitMarkersEnabled = true;
    std::array<bool, SingleCrosshairLayerCount> SingleEnabled{};
    // Enabled layers are drawn in order, each over the earlier ones.
    std::array<TCrosshairElement, SingleCrosshairLayerCount> Single{};
    // The colour of every weapon's crosshair; change it with SetMultiCrosshairsColor.
    TRgbColor MultiCrosshairsColor;
    std::array<TCrosshairElement, CrosshairWeaponCount> MultiCrosshairs{};
    std::array<TCrosshairElement, HitMarkerCount> HitMarkers{};

    TCrosshairSettings();
    void ResetToDefaults();
};

// The game draws ammo icons through the per-weapon crosshairs, so they exist
// only while neither per-weapon crosshairs nor disabled icons are chosen.
bool TCrosshairSettings_AmmoIconsMode(const TCrosshairSettings& crosshair);

// Sets the common colour and copies it into every weapon's crosshair.
void SetMultiCrosshairsColor(TCrosshairSettings& crosshair, const TRgbColor& color);

// Presets of the crosshair page. Each sets only its own group: the single
// crosshair (layers and their switches), the weapons' crosshairs with their
// colour, or the hit markers.
void LoadClassicSingleCrosshairPreset(TCrosshairSettings& crosshair);
void LoadLegendarySingleCrosshairPreset(TCrosshairSettings& crosshair);
void LoadShotgunMassacreSingleCrosshairPreset(TCrosshairSettings& crosshair);
void LoadKvxMultiCrosshairsPreset(TCrosshairSettings& crosshair);
void LoadMmodMultiCrosshairsPreset(TCrosshairSettings& crosshair);
void LoadKvxHitMarkersPreset(TCrosshairSettings& crosshair);
void LoadMmodHitMarkersPreset(TCrosshairSettings& crosshair);

// The name of the weapon or hit marker an element of the given block stands
// for, by where the element lies in the block; empty for any other element,
// a copy included.
std::string_view CrosshairWeaponName(const TCrosshairSettings& crosshair, const TCrosshairElement& element);
std::string_view HitMarkerName(const TCrosshairSettings& crosshair, const TCrosshairElement& element);

} // namespace NS_KVX
