/*
 * Maps crosshair symbol numbers to the character and game font each is drawn with, to the
 * character the program shows for it, and to the drawing switches recommended for it. It also
 * fills a crosshair settings record from built-in presets. Presets are constexpr tables of symbol,
 * height and switches; SetGlyphs turns them into elements by adding a colour through MakeElement.
 * ResetToDefaults loads the default single layers, the KVX weapon set and the KVX hit markers.
 * Weapon and hit-marker names are found by an element's place in its array, so each array and its
 * name table must keep the same order.
 */
#include "model/Crosshair.h"

#include <algorithm>

namespace NS_KVX {

namespace {

// Game characters of symbols 62-90, after the letters and digits of the first font.
constexpr std::u16string_view FirstFontPunctuation = u"()[]{}|\\_.,:;!?`~^+-*/=<>@#$%";
// The string holds 29 characters, which pins LastSymbolOfFirstCrosshairFont to 90; adding or
// dropping a character stops the build.
static_assert(FirstFontPunctuation.size() == LastSymbolOfFirstCrosshairFont - 62 + 1);

// Program-font characters of symbols 91-129.
constexpr std::u16string_view SecondFontDisplayChars = u"\u00B1\u00AB\u00BB\u00AC\u00AF\u00B0\u00C6\u00C5\u00C3\u00A2"
                                                       u"\u00A3\u00A5\u00A9\u00AE\u00B6\u00E6\u00A1\u00BF\u00CD\u00CF"
                                                       u"\u00C9\u00CB\u00DA\u00DC\u00E5\u00E3\u00E1\u00E4\u00E9\u00EB"
                                                       u"\u00ED\u00EF\u00F3\u00F6\u00F5\u00FA\u00FC\u00F9\u00FB";
// The table holds 39 characters, one for each symbol from 91 to 129.
static_assert(SecondFontDisplayChars.size() == CrosshairSymbolCount - LastSymbolOfFirstCrosshairFont - 1);

constexpr std::array<TCrosshairSymbol, 9> OnePixelThickSymbols = {4, 6, 8, 12, 14, 16, 18, 20, 22};

// These names follow the order of MultiCrosshairs and of both weapon glyph tables below, and
// CrosshairWeaponName pairs them by index.
constexpr std::array<std::string_view, CrosshairWeaponCount> WeaponNames = {
    "Physcannon", "Crowbar", "Stunstick", "Pistol",  "SMG",  "AR2",      "Magnum",        "Shotgun",
    "Crossbow",   "Grenade", "RPG",       "Bugbait", "Slam", "MMOD_EMG", "MMOD_GaussGun", "MMOD_GluonGun"};

constexpr std::array<std::string_view, HitMarkerCount> HitMarkerNames = {"Common", "AR2", "Magnum", "Shotgun"};

// The five rendering switches of an element, in field order.
struct TSwitches {
    bool Outline, OutlineAntialias, Antialias, Transparency, Scanlines;
};

// Aggregate initialisation is positional, so each switch lands in the right TCrosshairElement
// field only while those fields keep this order after symbol, colour and height.
constexpr TCrosshairElement MakeElement(TCrosshairSymbol symbol, TRgbColor color, std::uint16_t tall, TSwitches s)
{
    return TCrosshairElement{symbol,      color,          tall,       s.Outline, s.OutlineAntialias,
                             s.Antialias, s.Transparency, s.Scanlines};
}

constexpr TSwitches OutlineOnly{true, false, false, false, false};
constexpr TSwitches AntialiasOnly{false, false, true, false, false};
constexpr TSwitches NoSwitches{false, false, false, false, false};

constexpr TRgbColor KvxRed{180, 0, 0};

// These are four ready layers, of which ResetToDefaults switches on only the first.
constexpr std::array<TCrosshairElement, SingleCrosshairLayerCount> DefaultSingleLayers = {{
    MakeElement(29, KvxRed, 40, OutlineOnly),
    MakeElement(39, {0, 87, 183}, 72, {false, false, true, true, true}),
    MakeElement(86, {255, 215, 0}, 72, {true, true, true, false, false}),
    MakeElement(101, {180, 0, 80}, 72, {false, false, true, true, true}),
}};

// What a single-crosshair preset puts in the layers it does not use.
constexpr TCrosshairElement UnusedSingleLayer = MakeElement(29, KvxRed, 40, NoSwitches);

// The preset says which of the four single layers are on and what each holds. LoadSinglePreset
// copies both whole, so a layer that is off is still overwritten.
struct TSingleCrosshairPreset {
    std::array<bool, SingleCrosshairLayerCount> Enabled;
    std::array<TCrosshairElement, SingleCrosshairLayerCount> Layers;
};

constexpr TSingleCrosshairPreset ClassicSinglePreset = {
    {true, true, false, false},
    {{MakeElement(92, {255, 200, 0}, 72, {false, false, true, true, true}),
      MakeElement(4, {255, 255, 255}, 40, {true, true, false, false, false}), UnusedSingleLayer, UnusedSingleLayer}}};

constexpr TSingleCrosshairPreset LegendarySinglePreset = {
    {true, false, false, false},
    {{MakeElement(14, {255, 255, 255}, 40, OutlineOnly), UnusedSingleLayer, UnusedSingleLayer, UnusedSingleLayer}}};

constexpr TSingleCrosshairPreset ShotgunMassacreSinglePreset = {
    {true, true, false, false},
    {{MakeElement(39, KvxRed, 64, OutlineOnly), MakeElement(0, KvxRed, 40, OutlineOnly), UnusedSingleLayer,
      UnusedSingleLayer}}};

// Symbol, height and switches of one weapon's or hit marker's crosshair; the
// colour comes from its preset.
struct TPresetGlyph {
    TCrosshairSymbol Symbol;
    std::uint16_t Tall;
    TSwitches Switches;
};

constexpr TSwitches MmodSwitches{false, false, true, true, true};

// In both sets several weapons share a glyph, for example Crowbar and Stunstick here, and Crowbar,
// Stunstick and Grenade in MMOD. After SetGlyphs they share the colour too, so their elements are
// equal in value and only their place tells them apart.
constexpr std::array<TPresetGlyph, CrosshairWeaponCount> KvxWeaponGlyphs = {{
    {101, 72, AntialiasOnly}, // Physcannon
    {3, 40, OutlineOnly},     // Crowbar
    {3, 40, OutlineOnly},     // Stunstick
    {29, 40, OutlineOnly},    // Pistol
    {31, 40, OutlineOnly},    // SMG
    {112, 40, AntialiasOnly}, // AR2
    {14, 40, OutlineOnly},    // Magnum
    {87, 72, AntialiasOnly},  // Shotgun
    {129, 60, AntialiasOnly}, // Crossbow
    {27, 40, OutlineOnly},    // Grenade
    {59, 40, AntialiasOnly},  // RPG
    {46, 60, AntialiasOnly},  // Bugbait
    {15, 40, OutlineOnly},    // Slam
    {56, 40, AntialiasOnly},  // MMOD_EMG
    {67, 50, AntialiasOnly},  // MMOD_GaussGun
    {115, 50, AntialiasOnly}, // MMOD_GluonGun
}};

constexpr std::array<TPresetGlyph, CrosshairWeaponCount> MmodWeaponGlyphs = {{
    {101, 40, MmodSwitches}, // Physcannon
    {49, 40, MmodSwitches},  // Crowbar
    {49, 40, MmodSwitches},  // Stunstick
    {30, 40, MmodSwitches},  // Pistol
    {30, 40, MmodSwitches},  // SMG
    {104, 40, MmodSwitches}, // AR2
    {54, 40, MmodSwitches},  // Magnum
    {86, 60, MmodSwitches},  // Shotgun
    {118, 46, MmodSwitches}, // Crossbow
    {49, 40, MmodSwitches},  // Grenade
    {110, 40, MmodSwitches}, // RPG
    {50, 40, MmodSwitches},  // Bugbait
    {51, 40, MmodSwitches},  // Slam
    {55, 40, MmodSwitches},  // MMOD_EMG
    {128, 50, MmodSwitches}, // MMOD_GaussGun
    {115, 50, MmodSwitches}, // MMOD_GluonGun
}};

constexpr TRgbColor HitMarkerRed{255, 0, 0};

// Both hit-marker sets take HitMarkerRed and differ only in symbol, height and switches.
constexpr std::array<TPresetGlyph, HitMarkerCount> KvxHitMarkerGlyphs = {{
    {66, 40, {false, false, true, true, false}},  // Common
    {107, 56, {false, false, true, true, false}}, // AR2
    {68, 62, {false, false, true, true, false}},  // Magnum
    {65, 46, {false, false, true, true, false}},  // Shotgun
}};

constexpr std::array<TPresetGlyph, HitMarkerCount> MmodHitMarkerGlyphs = {{
    {58, 54, MmodSwitches},  // Common
    {110, 50, MmodSwitches}, // AR2
    {55, 50, MmodSwitches},  // Magnum
    {86, 64, MmodSwitches},  // Shotgun
}};

// The shared N turns a glyph table of the wrong length into a compile error. Every element is
// rewritten, colour included.
template <std::size_t N>
void SetGlyphs(std::array<TCrosshairElement, N>& elements, const std::array<TPresetGlyph, N>& glyphs,
               const TRgbColor& color)
{
    for (std::size_t i = 0; i < N; ++i)
        elements[i] = MakeElement(glyphs[i].Symbol, color, glyphs[i].Tall, glyphs[i].Switches);
}

void LoadMultiPreset(TCrosshairSettings& crosshair, const std::array<TPresetGlyph, CrosshairWeaponCount>& glyphs,
                     const TRgbColor& color)
{
    SetGlyphs(crosshair.MultiCrosshairs, glyphs, color);
    // SetGlyphs has already coloured each weapon. This call also stores the colour in
    // MultiCrosshairsColor, which GetFlashlightIconColor reads when crosshairs differ per weapon.
    SetMultiCrosshairsColor(crosshair, color);
}

void LoadSinglePreset(TCrosshairSettings& crosshair, const TSingleCrosshairPreset& preset)
{
    crosshair.SingleEnabled = preset.Enabled;
    crosshair.Single = preset.Layers;
}

// The element is found by its address, not its value, so only a reference into the given array
// gets a name. A copy, or an element of another record, gives an empty view.
template <std::size_t N>
std::string_view NameByPlace(const std::array<TCrosshairElement, N>& elements,
                             const std::array<std::string_view, N>& names, const TCrosshairElement& element)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (&elements[i] == &element)
            return names[i];
    }
    return {};
}

} // namespace

char16_t CrosshairSymbolChar(TCrosshairSymbol symbol)
{
    // Symbols 0-25 are A-Z, 26-51 are a-z and 52-61 are the digits: 30 gives 'e' and 55 gives '3'.
    if (symbol < 26)
        return char16_t(u'A' + symbol);
    if (symbol < 52)
        return char16_t(u'a' + (symbol - 26));
    if (symbol < 62)
        return char16_t(u'0' + (symbol - 52));
    // For example, 64 gives FirstFontPunctuation[2], which is '['.
    if (symbol <= LastSymbolOfFirstCrosshairFont)
        return FirstFontPunctuation[symbol - 62];
    // The second font starts its letters over: 91-116 are A-Z and 117-129 are a-m, so 100 gives
    // 'J' and 117 gives 'a'.
    if (symbol < 117)
        return char16_t(u'A' + (symbol - 91));
    if (symbol < CrosshairSymbolCount)
        return char16_t(u'a' + (symbol - 117));
    // Any symbol past the range becomes a space.
    return u' ';
}

std::string_view CrosshairSymbolFontName(TCrosshairSymbol symbol)
{
    return symbol <= LastSymbolOfFirstCrosshairFont ? CrosshairGameFontPart1 : CrosshairGameFontPart2;
}

char16_t CrosshairSymbolDisplayChar(TCrosshairSymbol symbol)
{
    if (symbol <= LastSymbolOfFirstCrosshairFont)
        return CrosshairSymbolChar(symbol);
    // Symbol 91, the first of the second font, takes index 0 of the table.
    if (symbol < CrosshairSymbolCount)
        return SecondFontDisplayChars[symbol - LastSymbolOfFirstCrosshairFont - 1];
    return u' ';
}

TCrosshairSymbolFlags CrosshairSymbolFlags(TCrosshairSymbol symbol)
{
    TCrosshairSymbolFlags flags;
    // A symbol past the range gets a default-constructed flags value.
    if (symbol >= CrosshairSymbolCount)
        return flags;
    flags.OnePixelThick = std::ranges::find(OnePixelThickSymbols, symbol) != OnePixelThickSymbols.end();
    // Symbols 32, 33, 46 and 47 get neither the outline nor the antialias recommendation.
    flags.OutlineRecommended = symbol <= 31 || (symbol >= 34 && symbol <= 45);
    flags.AntialiasRecommended = symbol >= 48;
    return flags;
}

bool TCrosshairElement_IsOutlineDrawn(const TCrosshairElement& element)
{
    // Transparency wins over Outline: a transparent element draws no outline, and so no
    // antialiased outline either.
    return element.Outline && !element.Transparency;
}

bool TCrosshairElement_IsOutlineAntialiased(const TCrosshairElement& element)
{
    return TCrosshairElement_IsOutlineDrawn(element) && element.OutlineAntialias;
}

TCrosshairSettings::TCrosshairSettings()
{
    ResetToDefaults();
}

void TCrosshairSettings::ResetToDefaults()
{
    AmmoIconsDisabledOrHiRes = false;
    DifferentCrosshairs = false;
    MMOD_HitMarkersEnabled = true;
    SingleEnabled = {true, false, false, false};
    Single = DefaultSingleLayers;
    // Loads the KVX weapon set in KvxRed, which also becomes MultiCrosshairsColor.
    LoadKvxMultiCrosshairsPreset(*this);
    LoadKvxHitMarkersPreset(*this);
}

bool TCrosshairSettings_AmmoIconsMode(const TCrosshairSettings& crosshair)
{
    // This is true only when one crosshair serves every weapon and AmmoIconsDisabledOrHiRes is not
    // set.
    return !crosshair.DifferentCrosshairs && !crosshair.AmmoIconsDisabledOrHiRes;
}

void SetMultiCrosshairsColor(TCrosshairSettings& crosshair, const TRgbColor& color)
{
    crosshair.MultiCrosshairsColor = color;
    // Every weapon's own colour is overwritten, so colours set per weapon do not survive this
    // call.
    for (TCrosshairElement& weapon : crosshair.MultiCrosshairs)
        weapon.Color = color;
}

void LoadClassicSingleCrosshairPreset(TCrosshairSettings& crosshair)
{
    LoadSinglePreset(crosshair, ClassicSinglePreset);
}

void LoadLegendarySingleCrosshairPreset(TCrosshairSettings& crosshair)
{
    LoadSinglePreset(crosshair, LegendarySinglePreset);
}

void LoadShotgunMassacreSingleCrosshairPreset(TCrosshairSettings& crosshair)
{
    LoadSinglePreset(crosshair, ShotgunMassacreSinglePreset);
}

void LoadKvxMultiCrosshairsPreset(TCrosshairSettings& crosshair)
{
    LoadMultiPreset(crosshair, KvxWeaponGlyphs, KvxRed);
}

void LoadMmodMultiCrosshairsPreset(TCrosshairSettings& crosshair)
{
    LoadMultiPreset(crosshair, MmodWeaponGlyphs, TRgbColor{255, 208, 64});
}

void LoadKvxHitMarkersPreset(TCrosshairSettings& crosshair)
{
    // Only the hit-marker elements change; MMOD_HitMarkersEnabled keeps its value.
    SetGlyphs(crosshair.HitMarkers, KvxHitMarkerGlyphs, HitMarkerRed);
}

void LoadMmodHitMarkersPreset(TCrosshairSettings& crosshair)
{
    SetGlyphs(crosshair.HitMarkers, MmodHitMarkerGlyphs, HitMarkerRed);
}

std::string_view CrosshairWeaponName(const TCrosshairSettings& crosshair, const TCrosshairElement& element)
{
    return NameByPlace(crosshair.MultiCrosshairs, WeaponNames, element);
}

std::string_view HitMarkerName(const TCrosshairSettings& crosshair, const TCrosshairElement& element)
{
    return NameByPlace(crosshair.HitMarkers, HitMarkerNames, element);
}

} // namespace NS_KVX
