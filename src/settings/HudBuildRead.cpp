/*
 * Reads one HUD build with THudKeyReader, which walks the keys in a fixed order and fills the
 * fields, including ranges of the colour table. Most keys go through helpers that apply a default
 * and a range. The font and correction blocks swallow their own failures. The layout type is read
 * first because the icon and number font heights follow from it and override the file.
 * ReadHudBuilderSettings turns any exception that escapes into false.
 */
#include "settings/HudBuildRead.h"

#include <algorithm>

#include "settings/ExportFiles.h"
#include "settings/FontKeys.h"
#include "settings/HudBuildKeys.h"
#include "settings/SettingsValues.h"

namespace NS_KVX {

namespace {

// Colour entries (key order) where the groups the reader visits on their own begin.
inline constexpr std::size_t FlashlightPanelColor = HudColorGroups::Ammo - 1; // "Color_FlashlightPanel"
// These are hard-coded entry indices; they must match the key order of HudColorKey, or the
// reader's ranges split the table in the wrong places.
inline constexpr std::size_t WeaponSlotColors = 64;                           // "Color_WpnIcon"
inline constexpr std::size_t DamageColors = 71;                               // "Color_DamageIndicators"
inline constexpr std::size_t ZoomColor = HudColorCount - 1;                   // "Color_ZoomWidgets"

bool IsDamageColor(std::size_t k)
{
    // Entries 71 and 72 are the only ones IsUnsavedHudBuild expects red rather than black.
    return k == DamageColors || k == DamageColors + 1;
}

// The three "Vavudo Duzor" layouts draw smaller numbers and icons.
bool IsCompactLayout(THudLayoutType layout)
{
    // The range is inclusive: layouts 13, 14 and 15 are compact, and 12 and 16 are not.
    return layout >= 13 && layout <= 15;
}

// Font sizes that follow from the layout type, whatever the file says.
struct TLayoutFontSizes {
    std::uint16_t IconsTall;
    std::uint16_t NumbersTall;
    std::uint16_t NumbersTallSecond;
};

TLayoutFontSizes LayoutFontSizes(THudLayoutType layout)
{
    // For example, layout 14 gives icons 12 and numbers 18 and 10, while layout 0 gives 26, 27 and
    // 13.
    return IsCompactLayout(layout) ? TLayoutFontSizes{12, 18, 10} : TLayoutFontSizes{26, 27, 13};
}

// Reads the build's keys in their fixed order; throws what the ini file
// throws wherever no key has a fallback of its own.
class THudKeyReader {
public:
    THudKeyReader(const TIniFile& ini, std::u16string_view section, THudBuilderSettings& hud)
        : ini_(ini), section_(section), hud_(hud)
    {
    }

    void ReadAll()
    {
        // Read first because the sizes below depend on it; a value not below HudLayoutTypeCount
        // falls back to layout 0.
        hud_.HudLayoutType = Index(u"HudLayoutType", HudLayoutTypeCount, 0);
        const TLayoutFontSizes sizes = LayoutFontSizes(hud_.HudLayoutType);
        hud_.SwappedHealthAndArmorPanels = Flag(u"SwappedHealthAndArmorPanels", false);
        hud_.Resolution = Index(u"Resolution", ResolutionCount, DefaultResolution);
        hud_.RoundCorners = Flag(u"RoundCorners", true);
        hud_.KvxNumbersFont = Index(u"KvxNumbersFont", KvxNumbersFontCount, 0);
        NumbersFont(sizes);
        // For example, a stored 65563 keeps its low 16 bits, 27, which lies in 8..42 and stays; a
        // stored 50 becomes 42.
        hud_.CustomFontMainNumbersTall = Low16Clamped(u"CustomFontMainNumbersTall", 27, 8, 42);
        hud_.CustomFontSmallNumbersTall = Low16Clamped(u"CustomFontSmallNumbersTall", 13, 8, 42);
        Corrections();
        hud_.UseBlur = Flag(u"UseBlur", true);
        hud_.UseScanlines = Flag(u"UseScanlines", true);
        IconsFont(sizes);
        hud_.HealthIcon = ReadHealthIcon(ini_, section_, u"HealthIcon");
        hud_.HealthIcon_PickUp = ReadHealthIcon(ini_, section_, u"HealthIcon_PickUp");
        Colors(HudColorGroups::Health, HudColorGroups::Armor);
        hud_.ArmorIcon = ReadArmorIcon(ini_, section_, u"ArmorIcon");
        hud_.ArmorIcon_PickUp = ReadArmorIcon(ini_, section_, u"ArmorIcon_PickUp");
        Colors(HudColorGroups::Armor, HudColorGroups::FaceIcon);
        hud_.FaceIcon = Index(u"FaceIcon", HudFaceIconCount, 0);
        hud_.UseDoubleFaceIcon = Flag(u"UseDoubleFaceIcon", false);
        Colors(HudColorGroups::FaceIcon, HudColorGroups::Power);
        AuxPower();
        // FlashlightPanelColor + 1 equals HudColorGroups::Ammo, so this range ends where the ammo
        // range starts and no entry is skipped.
        Colors(HudColorGroups::Power, FlashlightPanelColor + 1);
        hud_.AmmoIcons = Flag(u"AmmoIcons", true);
        Colors(HudColorGroups::Ammo, WeaponSlotColors);
        Colors(WeaponSlotColors, DamageColors);
        // The three ranges run back to back from Ammo up to ZoomColor; the last colour is read
        // after the damage keys.
        Colors(DamageColors, ZoomColor);
        Damage();
        Colors(ZoomColor, HudColorCount);
        Zoom();
    }

private:
    std::uint8_t Flag(std::u16string_view key, bool defaultValue)
    {
        // ReadBool may throw, and nothing here catches it, so the throw ends ReadAll and the build
        // read returns false.
        return ini_.ReadBool(section_, key, defaultValue) ? 1 : 0;
    }

    // An enumeration whose failed read gives its fallback, as a bad value does.
    std::uint16_t Index(std::u16string_view key, std::uint16_t count, std::uint16_t defaultValue) noexcept
    {
        return ReadIndexOrDefault(ini_, section_, key, count, defaultValue);
    }

    // The low 16 bits of the number, held to minimum..maximum.
    std::uint16_t Low16Clamped(std::u16string_view key, std::uint16_t defaultValue, std::uint16_t minimum,
                               std::uint16_t maximum)
    {
        // The cast keeps the value modulo 65536, so a stored -1 becomes 65535 and then clamps to
        // maximum.
        const auto low16 = std::uint16_t(ini_.ReadInteger(section_, key, defaultValue));
        return std::clamp(low16, minimum, maximum);
    }

    void Colors(std::size_t first, std::size_t last)
    {
        for (std::size_t k = first; k < last; ++k)
            ReadColorKey(ini_, section_, HudColorKey(k), hud_.Colors.At(k), IsDamageColor(k));
    }

    // Inside the class this name hides the free function, so the qualified call is needed to reach
    // it.
    static bool IsDamageColor(std::size_t k) { return NS_KVX::IsDamageColor(k); }

    // The font reader falls back on its own; the heights are the layout's in every case.
    void NumbersFont(const TLayoutFontSizes& sizes)
    {
        const THl2FontDefaults defaults{sizes.NumbersTall,  sizes.NumbersTallSecond, 0, true,
                                        FontAligns::Center, FontOutlines::None};
        ReadHl2FontExt(ini_, section_, u"Numbers_", hud_.Numbers, defaults, false, u"");
        // Set after the read, so these heights win whether the file held others or the read reset
        // the font.
        hud_.Numbers.Tall = sizes.NumbersTall;
        hud_.Numbers.TallSecond = sizes.NumbersTallSecond;
    }

    void IconsFont(const TLayoutFontSizes& sizes)
    {
        const THl2FontDefaults defaults{sizes.IconsTall,    sizes.IconsTall,   0, true,
                                        FontAligns::Center, FontOutlines::None};
        ReadHl2Font(ini_, section_, u"Icons_", hud_.Icons, defaults);
        // Only Tall is forced; TallSecond keeps what the read gave, which by default is the
        // layout's icon height.
        hud_.Icons.Tall = sizes.IconsTall;
    }

    // A failed read ends the corrections only; the ones not reached keep their values.
    void Corrections() noexcept
    {
        try {
            // Each key is looked up after the prefix "CustomFont_"; a throw leaves the later
            // fields untouched and does not fail the build read.
            for (const TNumbersCorrectionKey& correction : NumbersCorrectionKeys)
                hud_.NumbersCorrections.*correction.Member =
                    ReadPrefixedShort(ini_, section_, NumbersCorrectionPrefix, correction.Key);
        } catch (...) {
        }
    }

    void AuxPower()
    {
        hud_.AuxPower.SuitPowerBarStyle = Index(u"SuitPowerBarStyle", BarStyleCount, BarStyles::MediumBlocks);
        hud_.AuxPower.AnimatedSuitPowerBar = Flag(u"AnimatedSuitPowerBar", false);
        hud_.AuxPower.LongSuitBar = Flag(u"LongSuitBar", false);
        hud_.AuxPower.FlashlightPowerBarStyle =
            Index(u"FlashlightPowerBarStyle", BarStyleCount, BarStyles::MediumBlocks);
    }

    void Damage()
    {
        TDamageSettings& damage = hud_.Damage;
        damage.UseDamageIndicators = Flag(u"UseDamageIndicators", true);
        damage.UseScreenFill = Flag(u"UseScreenFill", false);
        damage.UseScreenFillWhenDie = Flag(u"UseScreenFillWhenDie", false);
        damage.DamageIndicatorsWide = Low16Clamped(u"DamageIndicatorsWide", 36, 10, 200);
        damage.DamageIndicatorsAnimTime = Low16Clamped(u"DamageIndicatorsAnimTime", 500, 100, 5000);
        damage.ScreenFillAnimTime = Low16Clamped(u"ScreenFillAnimTime", 2400, 100, 5000);
    }

    void Zoom()
    {
        TZoomSettings& zoom = hud_.Zoom;
        zoom.UseZoomVignette = Flag(u"UseZoomVignette", false);
        zoom.Circle1Radius = Low16Clamped(u"Circle1Radius", 66, 0, 100);
        zoom.Circle2Radius = Low16Clamped(u"Circle2Radius", 74, 0, 100);
        zoom.LinesHeight = Low16Clamped(u"LinesHeight", 4, 0, 100);
        zoom.LinesGap = Low16Clamped(u"LinesGap", 16, 0, 50);
    }

    const TIniFile& ini_;
    std::u16string_view section_;
    THudBuilderSettings& hud_;
};

} // namespace

bool IsUnsavedHudBuild(const THudBuilderSettings& hud)
{
    // Stops at the first colour that differs, so one saved colour is enough to mark the slot as
    // saved.
    for (std::size_t k = 0; k < HudColorCount; ++k)
        if (hud.Colors.At(k) != (IsDamageColor(k) ? OpaqueRed : OpaqueBlack))
            return false;
    return true;
}

bool ReadHudBuilderSettings(const TIniFile& ini, std::u16string_view section, THudBuilderSettings& hud) noexcept
{
    try {
        // The reader writes straight into hud, so a throw part way through leaves a mix of new and
        // old fields.
        THudKeyReader(ini, section, hud).ReadAll();
        return true;
    } catch (...) {
        return false;
    }
}

bool LoadHudFromFile(THudBuilderSettings& hud, const std::filesystem::path& path, std::u16string_view section)
{
    // The section view is captured by value, so the caller's string must outlive the call; the
    // read goes into the copy that ImportIniRecord hands over.
    return ImportIniRecord(path, section, hud, [section](const TIniFile& ini, THudBuilderSettings& copy) {
        return ReadHudBuilderSettings(ini, section, copy);
    });
}

} // namespace NS_KVX
