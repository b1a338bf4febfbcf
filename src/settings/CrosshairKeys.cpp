/*
 * Reads and writes the crosshair set's keys in one ini section. Each element is a group of keys
 * under a prefix, and TElementGroup says which optional keys that group carries.
 * ForEachElementGroup walks the four layers, then the common colour, then the weapons, then the
 * hit markers. WriteCrosshairSettings and ReadCrosshairSettings both pass it an element action and
 * a common-colour action, so both sides share one key order and one prefix scheme. Reading ends by
 * applying the common colour to the set.
 */
#include "settings/CrosshairKeys.h"

#include <array>
#include <string>
#include <utility>

#include "settings/SettingsValues.h"

namespace NS_KVX {

namespace {

// Which optional keys a group of elements carries.
struct TElementGroup {
    bool WithColor;
    bool WithOutlineAntialias;
};

// Layers carry their own colour and outline antialias, weapon crosshairs carry neither, and hit
// markers carry a colour only.
constexpr TElementGroup LayerGroup{true, true};
constexpr TElementGroup WeaponGroup{false, false};
constexpr TElementGroup HitMarkerGroup{true, false};

// Prefixes match MultiCrosshairs entries by position, so reordering them swaps which weapon reads
// which keys.
constexpr std::array<std::u16string_view, CrosshairWeaponCount> WeaponPrefixes = {
    u"Physcannon_", u"Crowbar_",  u"Stunstick_",     u"Pistol_",       u"SMG_", u"AR2_",
    u"Magnum_",     u"Shotgun_",  u"Crossbow_",      u"Grenade_",      u"RPG_", u"Bugbait_",
    u"Slam_",       u"MMOD_EMG_", u"MMOD_GaussGun_", u"MMOD_GluonGun_"};

constexpr std::array<std::u16string_view, HitMarkerCount> HitMarkerPrefixes = {
    u"MMOD_HitMarker_Common_", u"MMOD_HitMarker_AR2_", u"MMOD_HitMarker_Magnum_", u"MMOD_HitMarker_Shotgun_"};

constexpr std::u16string_view MultiCrosshairsColorKey = u"MultiCrosshairsColor";

// The three switches of the set, each with its key.
constexpr std::array<std::pair<std::u16string_view, bool TCrosshairSettings::*>, 3> SetSwitches = {{
    {u"AmmoIconsDisabledOrHiRes", &TCrosshairSettings::AmmoIconsDisabledOrHiRes},
    {u"DifferentCrosshairs", &TCrosshairSettings::DifferentCrosshairs},
    {u"MMOD_HitMarkersEnabled", &TCrosshairSettings::MMOD_HitMarkersEnabled},
}};

// What the layer switches read as when their keys are missing: the first layer only.
constexpr std::array<bool, SingleCrosshairLayerCount> LayerSwitchDefaults = {true, false, false, false};

// Layer numbers in keys count from 1.
std::u16string LayerNumber(std::size_t layer)
{
    // The number is one character, so indexes 0 to 8 give "1" to "9": layer 0 becomes "1" and
    // layer 3 becomes "4".
    return std::u16string(1, char16_t(u'1' + layer));
}

std::u16string LayerSwitchKey(std::size_t layer)
{
    // Layer 1 gives "SingleEnabled2".
    return u"SingleEnabled" + LayerNumber(layer);
}

std::u16string LayerPrefix(std::size_t layer)
{
    // Layer 1 gives "Single2_", under which the element's own key names follow.
    return u"Single" + LayerNumber(layer) + u"_";
}

// Calls visit(prefix, element, group) for every element of the set, in key order,
// with the common colour between the layers and the weapons.
template <typename TSettings, typename TVisitElement, typename TVisitCommonColor>
void ForEachElementGroup(TSettings& crosshair, TVisitElement visit, TVisitCommonColor visitCommonColor)
{
    // TSettings may be const or not, so the same walk serves writing, where elements are
    // read-only, and reading, where they are filled in.
    for (std::size_t layer = 0; layer < SingleCrosshairLayerCount; ++layer)
        visit(LayerPrefix(layer), crosshair.Single[layer], LayerGroup);
    visitCommonColor();
    for (std::size_t weapon = 0; weapon < CrosshairWeaponCount; ++weapon)
        visit(std::u16string(WeaponPrefixes[weapon]), crosshair.MultiCrosshairs[weapon], WeaponGroup);
    for (std::size_t marker = 0; marker < HitMarkerCount; ++marker)
        visit(std::u16string(HitMarkerPrefixes[marker]), crosshair.HitMarkers[marker], HitMarkerGroup);
}

} // namespace

bool WriteCrosshairElement(TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                           const TCrosshairElement& element, bool withColor, bool withOutlineAntialias)
{
    try {
        // The colour and OutlineAntialias keys are written only when the group has them. An
        // exception ends the write with false, and the keys already written stay in the file.
        ini.WriteInteger(section, PrefixedKey(prefix, u"Symbol"), element.Symbol);
        if (withColor)
            ini.WriteString(section, PrefixedKey(prefix, u"Color"), ColorText(element.Color));
        ini.WriteInteger(section, PrefixedKey(prefix, u"Tall"), element.Tall);
        ini.WriteBool(section, PrefixedKey(prefix, u"Outline"), element.Outline);
        if (withOutlineAntialias)
            ini.WriteBool(section, PrefixedKey(prefix, u"OutlineAntialias"), element.OutlineAntialias);
        ini.WriteBool(section, PrefixedKey(prefix, u"Antialias"), element.Antialias);
        ini.WriteBool(section, PrefixedKey(prefix, u"Transparency"), element.Transparency);
        ini.WriteBool(section, PrefixedKey(prefix, u"Scanlines"), element.Scanlines);
        return true;
    } catch (...) {
        return false;
    }
}

bool ReadCrosshairElement(const TIniFile& ini, std::u16string_view section, std::u16string_view prefix,
                          TCrosshairElement& element, bool withColor, bool withOutlineAntialias)
{
    const auto readBool = [&](std::u16string_view key, bool& field) {
        // Each switch falls back to its current value, so a missing key leaves the field
        // unchanged.
        field = ini.ReadBool(section, PrefixedKey(prefix, key), field);
    };
    try {
        // The decoder's result is not checked; the current colour is passed as the fallback text,
        // so a missing key keeps it.
        if (withColor)
            DecodeColorText(ini.ReadString(section, PrefixedKey(prefix, u"Color"), ColorText(element.Color)),
                            element.Color);
        if (withOutlineAntialias)
            readBool(u"OutlineAntialias", element.OutlineAntialias);
        // The stored value is held to the CrosshairTallMin..CrosshairTallMax range.
        element.Tall = std::uint16_t(ReadClampedInteger(ini, section, PrefixedKey(prefix, u"Tall"), element.Tall,
                                                        CrosshairTallMin, CrosshairTallMax));
        // The symbol has its own guard, so a bad symbol does not stop the four switches after it
        // from being read.
        try {
            element.Symbol =
                ReadIndex(ini, section, PrefixedKey(prefix, u"Symbol"), CrosshairSymbolCount, element.Symbol);
        } catch (...) {
            // A symbol that cannot be read stays as it is; the switches are still read.
        }
        readBool(u"Outline", element.Outline);
        readBool(u"Antialias", element.Antialias);
        readBool(u"Transparency", element.Transparency);
        readBool(u"Scanlines", element.Scanlines);
        return true;
    } catch (...) {
        return false;
    }
}

bool WriteCrosshairSettings(TIniFile& ini, const TCrosshairSettings& crosshair)
{
    try {
        // The set's three switches and the four layer switches are written before any element.
        for (const auto& [key, field] : SetSwitches)
            ini.WriteBool(SettingsSections::Crosshair, key, crosshair.*field);
        for (std::size_t layer = 0; layer < SingleCrosshairLayerCount; ++layer)
            ini.WriteBool(SettingsSections::Crosshair, LayerSwitchKey(layer), crosshair.SingleEnabled[layer]);
        bool allWritten = true;
        ForEachElementGroup(
            crosshair,
            [&](const std::u16string& prefix, const TCrosshairElement& element, TElementGroup group) {
                // &= keeps walking after a failed element, so every element is still attempted and
                // one failure makes the result false.
                allWritten &= WriteCrosshairElement(ini, SettingsSections::Crosshair, prefix, element, group.WithColor,
                                                    group.WithOutlineAntialias);
            },
            [&] {
                ini.WriteString(SettingsSections::Crosshair, MultiCrosshairsColorKey,
                                ColorText(crosshair.MultiCrosshairsColor));
            });
        return allWritten;
    } catch (...) {
        return false;
    }
}

bool ReadCrosshairSettings(const TIniFile& ini, TCrosshairSettings& crosshair)
{
    try {
        // An exception from a switch or from the common colour ends the read with false. Fields
        // already read keep their new values.
        for (const auto& [key, field] : SetSwitches)
            crosshair.*field = ini.ReadBool(SettingsSections::Crosshair, key, crosshair.*field);
        for (std::size_t layer = 0; layer < SingleCrosshairLayerCount; ++layer)
            crosshair.SingleEnabled[layer] =
                ini.ReadBool(SettingsSections::Crosshair, LayerSwitchKey(layer), LayerSwitchDefaults[layer]);
        ForEachElementGroup(
            crosshair,
            [&](const std::u16string& prefix, TCrosshairElement& element, TElementGroup group) {
                // An element's false result is ignored, so one unreadable element does not fail
                // the whole read.
                ReadCrosshairElement(ini, SettingsSections::Crosshair, prefix, element, group.WithColor,
                                     group.WithOutlineAntialias);
            },
            [&] {
                DecodeColorText(ini.ReadString(SettingsSections::Crosshair, MultiCrosshairsColorKey,
                                               ColorText(crosshair.MultiCrosshairsColor)),
                                crosshair.MultiCrosshairsColor);
            });
        // A local copy is passed, so the colour given is not a reference into the set that is
        // being changed.
        const TRgbColor commonColor = crosshair.MultiCrosshairsColor;
        SetMultiCrosshairsColor(crosshair, commonColor);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace NS_KVX
