/*
 * Writes one HUD build to an ini section by walking its fields in a fixed key order, with ranges
 * of the build's colour table placed between the plain keys. THudKeyWriter does the walk. A
 * failing font or correction block only clears blocksWritten_ and the walk goes on. Any other
 * write that throws ends the walk, and WriteHudBuilderSettings turns that into false. Both
 * icon-number readers share one helper that checks the stored number against an icon count.
 */
#include "settings/HudBuildKeys.h"

#include "settings/FontKeys.h"
#include "settings/SettingsValues.h"

namespace NS_KVX {

namespace {

// Splitting off the last colour puts it after the damage keys and just before the zoom keys; the
// six ranges in WriteAll run back to back from Health to HudColorCount.
inline constexpr std::size_t ZoomColor = HudColorCount - 1; // "Color_ZoomWidgets", the last colour

// Writes the build's keys in order; throws what the ini file throws outside
// the self-contained blocks, whose failures clear blocksWritten.
class THudKeyWriter {
public:
    THudKeyWriter(TIniFile& ini, std::u16string_view section, const THudBuilderSettings& hud)
        : ini_(ini), section_(section), hud_(hud)
    {
    }

    bool WriteAll()
    {
        Integer(u"HudLayoutType", hud_.HudLayoutType);
        Flag(u"SwappedHealthAndArmorPanels", hud_.SwappedHealthAndArmorPanels);
        Integer(u"Resolution", hud_.Resolution);
        // The &= keeps blocksWritten_ false once any block has failed; the font writer does not
        // throw, so the keys after it are still written.
        blocksWritten_ &= WriteHl2Font(ini_, section_, u"Icons_", hud_.Icons);
        Flag(u"RoundCorners", hud_.RoundCorners);
        Integer(u"KvxNumbersFont", hud_.KvxNumbersFont);
        blocksWritten_ &= WriteHl2FontExt(ini_, section_, u"Numbers_", hud_.Numbers);
        Integer(u"CustomFontMainNumbersTall", hud_.CustomFontMainNumbersTall);
        Integer(u"CustomFontSmallNumbersTall", hud_.CustomFontSmallNumbersTall);
        blocksWritten_ &= Corrections();
        Flag(u"UseBlur", hud_.UseBlur);
        Flag(u"UseScanlines", hud_.UseScanlines);
        Integer(u"HealthIcon", hud_.HealthIcon);
        Integer(u"HealthIcon_PickUp", hud_.HealthIcon_PickUp);
        Colors(HudColorGroups::Health, HudColorGroups::Armor);
        Integer(u"ArmorIcon", hud_.ArmorIcon);
        Integer(u"ArmorIcon_PickUp", hud_.ArmorIcon_PickUp);
        Colors(HudColorGroups::Armor, HudColorGroups::FaceIcon);
        Integer(u"FaceIcon", hud_.FaceIcon);
        Flag(u"UseDoubleFaceIcon", hud_.UseDoubleFaceIcon);
        Colors(HudColorGroups::FaceIcon, HudColorGroups::Power);
        Integer(u"SuitPowerBarStyle", hud_.AuxPower.SuitPowerBarStyle);
        Flag(u"AnimatedSuitPowerBar", hud_.AuxPower.AnimatedSuitPowerBar);
        Flag(u"LongSuitBar", hud_.AuxPower.LongSuitBar);
        Integer(u"FlashlightPowerBarStyle", hud_.AuxPower.FlashlightPowerBarStyle);
        Colors(HudColorGroups::Power, HudColorGroups::Ammo);
        Flag(u"AmmoIcons", hud_.AmmoIcons);
        Colors(HudColorGroups::Ammo, ZoomColor); // ammo, weapon slots and damage
        Flag(u"UseDamageIndicators", hud_.Damage.UseDamageIndicators);
        Integer(u"DamageIndicatorsWide", hud_.Damage.DamageIndicatorsWide);
        Integer(u"DamageIndicatorsAnimTime", hud_.Damage.DamageIndicatorsAnimTime);
        Flag(u"UseScreenFill", hud_.Damage.UseScreenFill);
        Flag(u"UseScreenFillWhenDie", hud_.Damage.UseScreenFillWhenDie);
        Integer(u"ScreenFillAnimTime", hud_.Damage.ScreenFillAnimTime);
        Colors(ZoomColor, HudColorCount);
        Flag(u"UseZoomVignette", hud_.Zoom.UseZoomVignette);
        Integer(u"Circle1Radius", hud_.Zoom.Circle1Radius);
        Integer(u"Circle2Radius", hud_.Zoom.Circle2Radius);
        Integer(u"LinesHeight", hud_.Zoom.LinesHeight);
        Integer(u"LinesGap", hud_.Zoom.LinesGap);
        // True only when all three blocks succeeded; a throw from a plain key never reaches this
        // return.
        return blocksWritten_;
    }

private:
    void Integer(std::u16string_view key, std::uint16_t value) { ini_.WriteInteger(section_, key, value); }
    // Any nonzero byte is stored as true, so 2 is written the same as 1.
    void Flag(std::u16string_view key, std::uint8_t value) { ini_.WriteBool(section_, key, value != 0); }

    // Colours first..last-1 of the build, under their keys.
    void Colors(std::size_t first, std::size_t last)
    {
        // The range is half-open: Colors(3, 5) writes entries 3 and 4 under the keys HudColorKey
        // gives them.
        for (std::size_t k = first; k < last; ++k)
            WriteColor(ini_, section_, HudColorKey(k), hud_.Colors.At(k));
    }

    // It is noexcept and catches everything, so a failing write ends only the remaining
    // corrections and hands false to blocksWritten_.
    bool Corrections() noexcept
    {
        try {
            for (const TNumbersCorrectionKey& correction : NumbersCorrectionKeys)
                WritePrefixedInteger(ini_, section_, NumbersCorrectionPrefix, correction.Key,
                                     hud_.NumbersCorrections.*correction.Member);
            return true;
        } catch (...) {
            return false;
        }
    }

    TIniFile& ini_;
    std::u16string_view section_;
    const THudBuilderSettings& hud_;
    // Starts true and is only ever cleared, by the &= steps.
    bool blocksWritten_ = true;
};

// A stored value at or above count, or a failed read, gives 0; for example, a value equal to count
// reads as 0.
std::uint16_t ReadIconNumber(const TIniFile& ini, std::u16string_view section, std::u16string_view key,
                             std::uint16_t count) noexcept
{
    return ReadIndexOrDefault(ini, section, key, count, 0);
}

} // namespace

bool WriteHudBuilderSettings(TIniFile& ini, std::u16string_view section, const THudBuilderSettings& hud)
{
    try {
        // The writer is a temporary, so its references to ini, section and hud live only for this
        // call.
        return THudKeyWriter(ini, section, hud).WriteAll();
    } catch (...) {
        return false;
    }
}

std::uint16_t ReadHealthIcon(const TIniFile& ini, std::u16string_view section, std::u16string_view key) noexcept
{
    // Same rule as ReadArmorIcon; only the count differs.
    return ReadIconNumber(ini, section, key, HudHealthIconCount);
}

std::uint16_t ReadArmorIcon(const TIniFile& ini, std::u16string_view section, std::u16string_view key) noexcept
{
    return ReadIconNumber(ini, section, key, HudArmorIconCount);
}

} // namespace NS_KVX
