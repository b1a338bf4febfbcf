#include "model/HudPresets.h"

#include <cstdint>

namespace NS_KVX {

namespace {

// --- values other than colours ----------------------------------------------------------

// Alike in every preset: double face icons, icons TallSecond 8, weight 0,
// no font scanlines, centred; blur on; the flashlight bar in the suit
// power bar's style.
struct TPresetRow {
    std::uint16_t Layout;
    std::uint8_t Swapped;
    std::uint16_t HealthIcon;
    std::uint16_t HealthIconPickUp;
    std::uint16_t ArmorIcon;
    std::uint16_t ArmorIconPickUp;
    std::uint16_t FaceIcon;
    std::uint16_t IconsTall;
    std::uint8_t IconsAntialias;
    std::uint16_t IconsOutline;
    std::uint16_t NumbersFont;
    std::uint16_t NumbersTall;
    std::uint16_t NumbersTallSecond;
    std::uint8_t NumbersAntialias;
    std::uint16_t NumbersOutline;
    std::uint8_t UseScanlines;
    std::uint16_t BarStyle;
    std::uint8_t AnimatedBar;
    std::uint8_t LongBar;
    std::uint8_t AmmoIcons;
    std::uint8_t RoundCorners;
};

constexpr std::array<TPresetRow, HudBuilderPresetCount> PresetRows = {{
    {0, 0, 0, 1, 0, 1, 0, 26, 1, 0, 0, 27, 13, 1, 0, 1, 1, 1, 0, 0, 1}, // 0 Default
    {0, 0, 0, 1, 0, 1, 0, 26, 1, 0, 1, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 1 Default-Orange
    {0, 0, 0, 1, 0, 1, 0, 26, 1, 0, 1, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 2 Default-Red
    {0, 0, 0, 1, 0, 1, 0, 26, 1, 0, 1, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 3 Default-Green
    {0, 0, 0, 1, 0, 1, 2, 26, 1, 0, 1, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 4 Default-Blue
    {0, 0, 0, 1, 0, 1, 0, 26, 1, 0, 1, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 5 Default-Colored
    {0, 0, 0, 1, 0, 1, 3, 26, 1, 0, 1, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 6 Default-White
    {13, 0, 0, 1, 0, 1, 0, 12, 1, 0, 1, 18, 10, 1, 0, 1, 3, 0, 0, 1, 0}, // 7 Vavudo Duzor
    {15, 0, 0, 1, 0, 1, 0, 12, 1, 0, 1, 18, 10, 1, 0, 1, 2, 0, 0, 1, 1}, // 8 Boreal Assault
    {18, 0, 0, 1, 0, 1, 1, 26, 0, 1, 19, 27, 13, 0, 1, 1, 1, 0, 0, 1, 1}, // 9 Freeman 2.0
    {0, 0, 0, 1, 0, 1, 5, 26, 1, 0, 2, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 10 Entropy Zero
    {0, 0, 0, 1, 0, 1, 8, 26, 1, 0, 10, 27, 13, 1, 0, 1, 1, 1, 0, 1, 1}, // 11 Entropy Zero 2
    {19, 0, 23, 23, 23, 23, 5, 26, 1, 1, 23, 27, 13, 1, 1, 1, 2, 0, 0, 1, 1}, // 12 Alliance: Police
    {19, 0, 23, 23, 23, 23, 7, 26, 1, 1, 23, 27, 13, 1, 1, 1, 2, 0, 0, 1, 1}, // 13 Alliance: Soldier
    {19, 0, 23, 23, 23, 23, 7, 26, 1, 1, 23, 27, 13, 1, 1, 1, 2, 0, 0, 1, 1}, // 14 Alliance: Shotgunner
    {19, 0, 23, 23, 23, 23, 6, 26, 1, 1, 23, 27, 13, 1, 1, 1, 2, 0, 0, 1, 1}, // 15 Alliance: Soldier PG
    {19, 0, 23, 23, 23, 23, 6, 26, 1, 1, 23, 27, 13, 1, 1, 1, 2, 0, 0, 1, 1}, // 16 Alliance: Shotgunner PG
    {19, 0, 23, 23, 23, 23, 8, 26, 1, 1, 23, 27, 13, 1, 1, 1, 2, 0, 0, 1, 1}, // 17 Alliance: Elite
    {6, 0, 2, 3, 2, 3, 1, 26, 1, 0, 11, 27, 13, 0, 1, 0, 1, 0, 0, 1, 0}, // 18 RezedIdo
    {7, 0, 4, 4, 7, 8, 0, 26, 1, 0, 15, 27, 13, 0, 1, 1, 3, 0, 0, 1, 0}, // 19 Energy
    {7, 0, 10, 11, 10, 11, 9, 26, 1, 0, 9, 27, 13, 1, 0, 1, 2, 0, 0, 1, 0}, // 20 DavizovIriro
    {7, 0, 7, 8, 7, 8, 0, 26, 1, 0, 13, 27, 13, 0, 1, 0, 3, 0, 0, 1, 1}, // 21 Quaker
    {4, 0, 4, 6, 4, 6, 1, 26, 1, 0, 15, 27, 13, 0, 0, 0, 3, 0, 0, 1, 1}, // 22 DoomSlayer
    {4, 0, 5, 6, 5, 6, 4, 26, 1, 0, 15, 27, 13, 0, 0, 0, 3, 0, 0, 1, 0}, // 23 Marauder
    {9, 0, 12, 12, 12, 12, 9, 26, 1, 0, 7, 27, 13, 0, 1, 1, 2, 0, 1, 1, 0}, // 24 Tick-Tick-Kill-Streak
    {11, 1, 2, 2, 9, 9, 1, 26, 1, 0, 14, 27, 13, 1, 0, 1, 2, 0, 0, 1, 0}, // 25 NeonNinja
    {3, 0, 13, 13, 13, 13, 3, 26, 1, 0, 6, 27, 13, 1, 0, 1, 0, 0, 0, 1, 0}, // 26 Voltaic
    {9, 0, 14, 14, 14, 14, 0, 26, 1, 2, 17, 27, 13, 1, 2, 0, 3, 0, 1, 1, 0}, // 27 AcidLime
    {7, 0, 11, 11, 12, 12, 1, 26, 1, 0, 21, 27, 13, 1, 0, 0, 1, 0, 0, 0, 1}, // 28 Joker
    {6, 0, 18, 18, 18, 18, 12, 26, 1, 0, 3, 27, 13, 1, 0, 0, 3, 0, 0, 1, 1}, // 29 Venom
    {8, 1, 9, 9, 9, 9, 0, 26, 1, 0, 20, 27, 13, 1, 0, 0, 0, 0, 1, 1, 1}, // 30 DeadGame
    {3, 0, 15, 15, 15, 15, 12, 26, 1, 0, 8, 27, 13, 1, 0, 0, 1, 0, 0, 1, 0}, // 31 Raggy
    {0, 0, 16, 16, 16, 16, 0, 26, 1, 0, 12, 27, 13, 1, 0, 0, 1, 0, 0, 1, 0}, // 32 CleanWhite
    {7, 0, 17, 17, 17, 17, 0, 26, 1, 0, 4, 27, 13, 1, 0, 0, 1, 0, 0, 1, 1}, // 33 PinkWink
    {3, 0, 19, 19, 19, 19, 3, 26, 1, 0, 16, 27, 13, 0, 1, 0, 0, 0, 0, 1, 0}, // 34 BPM
    {7, 0, 20, 21, 20, 21, 7, 26, 1, 0, 8, 27, 13, 1, 0, 0, 3, 0, 0, 1, 0}, // 35 Enemy
    {9, 0, 24, 23, 25, 26, 8, 26, 1, 1, 5, 27, 13, 1, 1, 1, 2, 1, 0, 1, 1}, // 36 Unhuman
    {17, 0, 10, 3, 21, 21, 10, 26, 1, 0, 22, 27, 13, 1, 0, 1, 3, 1, 0, 1, 1}, // 37 Bones
    {21, 0, 19, 19, 3, 3, 11, 26, 1, 0, 18, 27, 13, 1, 0, 0, 3, 1, 0, 1, 1}, // 38 Spartan 2012
}};

// --- colours ----------------------------------------------------------------------------

// Health, HealthPanel, Armor, Ammo, WpnIconSelected, DamageIndicators.
struct TKeyColorWords {
    std::array<std::uint32_t, 6> Words;
};

constexpr std::array<TKeyColorWords, HudBuilderPresetCount> KeyColorRows = {{
    {{0xFFDC0064, 0x0000004C, 0xFFDC0064, 0xFFDC0064, 0xFFDC00FF, 0xFF0000C8}}, // 0 Default
    {{0xFF8000FF, 0x54200050, 0xFF8000FF, 0xFF8000FF, 0xFF8000FF, 0xFF000080}}, // 1 Default-Orange
    {{0xC00000FF, 0x54141450, 0xC00000FF, 0xC00000FF, 0xC00000FF, 0xFF000080}}, // 2 Default-Red
    {{0x80E400FF, 0x62800050, 0x80E400FF, 0x80E400FF, 0x80E400FF, 0xFF000080}}, // 3 Default-Green
    {{0x0094E4FF, 0x00205450, 0x0094E4FF, 0x0094E4FF, 0x0094E4FF, 0xFF000080}}, // 4 Default-Blue
    {{0x80E400FF, 0x62800050, 0x0094E4FF, 0xFF8000FF, 0xFF8000FF, 0xFF000080}}, // 5 Default-Colored
    {{0xFFFFFFFF, 0x00000050, 0xFFFFFFFF, 0xFFFFFFFF, 0xAAE2FFFF, 0xFF000080}}, // 6 Default-White
    {{0xE47842FF, 0x00000000, 0xE47842FF, 0xE47842FF, 0xE47842FF, 0xE12A2A80}}, // 7 Vavudo Duzor
    {{0xE6501CFF, 0x2814008C, 0xE6501CFF, 0xE6501CFF, 0xF6D2C0FF, 0xE12A2A80}}, // 8 Boreal Assault
    {{0x6ED200FF, 0x000000A0, 0x10D2F4FF, 0xFFDC00FF, 0xFFFFFFFF, 0xFF000080}}, // 9 Freeman 2.0
    {{0x00FFD964, 0x0000004C, 0x00FFD964, 0x00FFD964, 0x00FFD9FF, 0xFF802080}}, // 10 Entropy Zero
    {{0xFFF4F464, 0x0000004C, 0xFFF4F464, 0xFFF4F464, 0xFFF4F4FF, 0xF4241C80}}, // 11 Entropy Zero 2
    {{0x00C2DCFF, 0x2A2E2CFF, 0xDCDCECFF, 0xDCDCECFF, 0x00C2DCFF, 0x900000FF}}, // 12 Alliance: Police
    {{0x00DCDCFF, 0x3C424CFF, 0xC08810FF, 0xDCDCECFF, 0x00DCDCFF, 0x90000080}}, // 13 Alliance: Soldier
    {{0xDC4014FF, 0x4A4244FF, 0xA67462FF, 0xDCDCECFF, 0xDC4014FF, 0x90000080}}, // 14 Alliance: Shotgunner
    {{0xDCD200FF, 0x2E344CFF, 0xC08810FF, 0xDCDCECFF, 0xDCD200FF, 0x90000080}}, // 15 Alliance: Soldier PG
    {{0xDC4014FF, 0x2E344CFF, 0xC08810FF, 0xDCDCECFF, 0xDC4014FF, 0x90000080}}, // 16 Alliance: Shotgunner PG
    {{0xF0F0F0FF, 0x960A0AFF, 0xDCDCECFF, 0xDCDCECFF, 0xF01808FF, 0x90000080}}, // 17 Alliance: Elite
    {{0xB40000FF, 0x000000C8, 0xE6BE0AFF, 0xBEDCDCFF, 0xE6B40AFF, 0xFF000080}}, // 18 RezedIdo
    {{0xFF6400FF, 0x320F00B4, 0xD9ED4CFF, 0x8CD2F0FF, 0xFFE15AFF, 0xFF320080}}, // 19 Energy
    {{0xB40000FF, 0x1A1A1AC8, 0xBCDCECFF, 0xB40000FF, 0xB40000FF, 0xFF000080}}, // 20 DavizovIriro
    {{0xFFFFFFFF, 0x00000064, 0xFFFFFFFF, 0xFFFFFFFF, 0xC8FFC8FF, 0xFF000080}}, // 21 Quaker
    {{0x005AFAFF, 0x102840A0, 0x00D250FF, 0xFFFFFFFF, 0x00D250FF, 0xFF000080}}, // 22 DoomSlayer
    {{0xF02C2CFF, 0x402010A0, 0xF09000FF, 0xF02C2CFF, 0xF09000FF, 0xFF000080}}, // 23 Marauder
    {{0xFFFFFFFF, 0x00000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xC8F0FFFF, 0xFF000080}}, // 24 Tick-Tick-Kill-Streak
    {{0x90FF00FF, 0x000000DC, 0xB80CFFFF, 0x00DCFFFF, 0x00DCFFFF, 0xC800FF80}}, // 25 NeonNinja
    {{0x00AAFFFF, 0x00000000, 0xFFFFFFFF, 0x00AAFFFF, 0xFFFFFFFF, 0xFF000080}}, // 26 Voltaic
    {{0xD21414FF, 0xC0323232, 0xF0F020FF, 0x64F028FF, 0xD6F028FF, 0x80FF0080}}, // 27 AcidLime
    {{0x000000FF, 0xFFFFFF64, 0x000000FF, 0x000000FF, 0xF0DC6EFF, 0xFF000080}}, // 28 Joker
    {{0x9664F0FF, 0x00000096, 0x9664F0FF, 0x9664F0FF, 0x32FFE8FF, 0x32FFE880}}, // 29 Venom
    {{0xFFFFFFFF, 0x000000FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFC800FF, 0xFFFF0080}}, // 30 DeadGame
    {{0xC00000FF, 0x00000000, 0xC00000FF, 0xC00000FF, 0xFFFFFFFF, 0xFF000080}}, // 31 Raggy
    {{0xFFFFFFFF, 0x00000000, 0xFFFFFFFF, 0xFFFFFFFF, 0x2064FFFF, 0xFF000080}}, // 32 CleanWhite
    {{0xE6323CFF, 0x00000096, 0xC850E6FF, 0xE646AAFF, 0xFFFFFFFF, 0xFF000080}}, // 33 PinkWink
    {{0xFFF8DAFF, 0x00000000, 0xFFF8DAFF, 0xFFF8DAFF, 0xF0C850FF, 0xFFFF0080}}, // 34 BPM
    {{0xD0946EFF, 0x402010C8, 0xAAA082FF, 0xAAA082FF, 0xF0522CFF, 0xF0522C80}}, // 35 Enemy
    {{0xF09696FF, 0x280000C8, 0x96D2F0FF, 0xF0E6C8FF, 0xF09696FF, 0xFF000080}}, // 36 Unhuman
    {{0x00FFD4FF, 0x000000A4, 0x00FFD4FF, 0x00FFD4FF, 0xDCF2FFFF, 0xFF3C3C80}}, // 37 Bones
    {{0x901212FF, 0x564C4684, 0xC8C8C8FF, 0xC8C8C8FF, 0x901212FF, 0xC8000080}}, // 38 Spartan 2012
}};

// The presets whose 74 colours are given one by one.
struct TFullColorPreset {
    THudBuilderPreset Preset;
    THudColorWords Words;
};

constexpr THudColorWords DefaultOrangeWords = {
    0xFF8000FF, 0xFFB474FF, 0xE12A2AFF, 0xFF3C3CFF,
    0x54200050, 0x54200050, 0x54200050, 0x80000050,
    0xFF8000FF, 0xFFB474FF, 0xE12A2AFF, 0xFF3C3CFF,
    0xFF8000FF, 0xFFB474FF, 0xE12A2AFF, 0x00000000,
    0x54200050, 0x54200050, 0x54200050, 0x00000000,
    0xFF8000FF, 0xFFB474FF, 0xE12A2AFF, 0x00000000,
    0xFF8000FF, 0xFFB474FF, 0xE12A2AFF, 0xFF3C3CFF,
    0xFF8000FF, 0xFFC89AFF, 0x9C1616FF, 0xC00000FF,
    0x00000000, 0x00000000, 0x00000000, 0x00000000,
    0x54200050, 0x54200050, 0x54200050, 0x80000050,
    0xFF8000FF, 0xFF8000FF, 0xFFDCC0FF, 0xFF8000FF,
    0x54200050, 0x54200050, 0x54200050, 0x54200050,
    0x54200050, 0xFF8000FF, 0xFFB474FF, 0xFFDCC0FF,
    0xFF3C3CFF, 0x54200050, 0x54200050, 0x54200050,
    0x54200050, 0xFFB474FF, 0xFFDCC0FF, 0xFF3C3CFF,
    0x54200050, 0x54200050, 0x54200050, 0xFF8000FF,
    0xFF800064, 0xFF8000FF, 0x54200050, 0x542000C8,
    0x5420001E, 0xFF8000FF, 0xFF8000FF, 0xFF000080,
    0xFF000023, 0xFF800080,
};

constexpr std::array<TFullColorPreset, 3> FullColorPresets = {{
    {HudBuilderPresets::Default,
     {
            0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xB40000FF,
            0x0000004C, 0x0000004C, 0xB40000C8, 0x64000050,
            0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xB40000FF,
            0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xFFDC0000,
            0x0000004C, 0x0000004C, 0xB40000C8, 0x00000000,
            0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xFFDC0000,
            0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xB40000FF,
            0xFFDC0064, 0xFFEE84FF, 0x9E8800FF, 0x580000FF,
            0x00000000, 0x00000000, 0x400000FF, 0x900000FF,
            0x0000004C, 0x0000004C, 0xB40000C8, 0x64000050,
            0xFFDC0064, 0xFFDC00DC, 0xFF0000DC, 0xFFDC00DC,
            0x0000004C, 0x0000004C, 0x0000004C, 0x0000004C,
            0x0000004C, 0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF,
            0xB40000C8, 0x0000004C, 0x0000004C, 0x0000004C,
            0x0000004C, 0xFFDC00FF, 0xFFDC00FF, 0xB40000C8,
            0x0000004C, 0x0000004C, 0x0000004C, 0xFFDC0064,
            0xFFDC0064, 0xFFDC00FF, 0x00000050, 0x00000050,
            0x00000050, 0xFFDC00FF, 0xFFDC00FF, 0xFF0000C8,
            0xFF0000C8, 0xFFDC0080,
     }},
    {HudBuilderPresets::DefaultOrange, DefaultOrangeWords},
    {HudBuilderPresets::RezedIdo,
     {
            0xB40000FF, 0xB40000FF, 0xB40000FF, 0xB40000FF,
            0x000000C8, 0x000000C8, 0x000000C8, 0x6E0000C8,
            0xB40000FF, 0xB40000FF, 0xB40000FF, 0xB40000FF,
            0xE6BE0AFF, 0xE6BE0AFF, 0xE6BE0AFF, 0x64646400,
            0x000000C8, 0x000000C8, 0x000000C8, 0x000000C8,
            0xE6BE0AFF, 0xFAE482FF, 0xE6BE0AFF, 0x646464FF,
            0xB40000FF, 0xFF5050FF, 0xB40000FF, 0xD4D4D4FF,
            0xE6BE0AFF, 0xF8DA52FF, 0xE65A0AFF, 0x1A1A1AFF,
            0x000000FF, 0x000000FF, 0x000000FF, 0x000000FF,
            0x000000C8, 0x000000C8, 0x000000C8, 0x000000C8,
            0xFABE3CFF, 0xFABE3CFF, 0xFA6E3CFF, 0xFABE3CFF,
            0x000000C8, 0x000000C8, 0x000000C8, 0x000000C8,
            0x000000C8, 0xBEDCDCFF, 0x5AE66EFF, 0xFFFFFFFF,
            0xDC9696FF, 0x000000C8, 0x000000C8, 0x000000C8,
            0x000000C8, 0x5AE66EFF, 0xFFFFFFFF, 0xDC9696FF,
            0x000000C8, 0x000000C8, 0x000000C8, 0xBEDCDCFF,
            0xB40000C8, 0xE6B40AFF, 0x000000B4, 0x000000DC,
            0x00000064, 0xB40000FF, 0xE6B40AFF, 0xFF000080,
            0xFF000023, 0xB4000080,
     }},
}};

// Which key colour a colour of the pattern follows.
enum class TKey : std::uint8_t { None, Health, Panel, Armor, Ammo, Weapon, Damage };

// How it follows it:
//  Keep  - the pattern's colour as it is (warning reds, transparent entries);
//  Same  - the key colour itself, alpha included;
//  Hue   - the key colour's red, green and blue with the pattern's alpha;
//  Alpha - the pattern's red, green and blue with the key colour's alpha;
//  Tint  - lighter or darker than the key colour by as much as the
//          pattern's colour is than the pattern's key colour.
enum class TFollow : std::uint8_t { Keep, Same, Hue, Alpha, Tint };

struct TColorRule {
    TKey Key;
    TFollow Follow;
};

// The pattern is "Default-Orange", whose key colours coincide; which key a
// colour follows where they differ is read from "RezedIdo" (the face's
// second glyph and the suit power go with the armor, the weapon numbers and
// the zoom with the health), and "Default" shows that the main colours keep
// their key colour's alpha.
constexpr std::array<TColorRule, HudColorCount> ColorRules = {{
    {TKey::Health, TFollow::Same},  // Color_Health
    {TKey::Health, TFollow::Tint},  // Color_HealthIncr
    {TKey::None, TFollow::Keep},    // Color_HealthDmg
    {TKey::None, TFollow::Keep},    // Color_HealthPulse
    {TKey::Panel, TFollow::Same},   // Color_HealthPanel
    {TKey::Panel, TFollow::Same},   // Color_HealthPanelIncr
    {TKey::Panel, TFollow::Same},   // Color_HealthPanelDmg
    {TKey::Panel, TFollow::Alpha},  // Color_HealthPanelPulse
    {TKey::Health, TFollow::Same},  // Color_HealthIcon
    {TKey::Health, TFollow::Tint},  // Color_HealthIconIncr
    {TKey::None, TFollow::Keep},    // Color_HealthIconDmg
    {TKey::None, TFollow::Keep},    // Color_HealthIconPulse
    {TKey::Armor, TFollow::Same},   // Color_Armor
    {TKey::Armor, TFollow::Tint},   // Color_ArmorIncr
    {TKey::None, TFollow::Keep},    // Color_ArmorDmg
    {TKey::None, TFollow::Keep},    // Color_ArmorEmpty
    {TKey::Panel, TFollow::Same},   // Color_ArmorPanel
    {TKey::Panel, TFollow::Same},   // Color_ArmorPanelIncr
    {TKey::Panel, TFollow::Same},   // Color_ArmorPanelDmg
    {TKey::None, TFollow::Keep},    // Color_ArmorPanelEmpty
    {TKey::Armor, TFollow::Same},   // Color_ArmorIcon
    {TKey::Armor, TFollow::Tint},   // Color_ArmorIconIncr
    {TKey::None, TFollow::Keep},    // Color_ArmorIconDmg
    {TKey::None, TFollow::Keep},    // Color_ArmorIconEmpty
    {TKey::Health, TFollow::Same},  // Color_FaceIcon
    {TKey::Health, TFollow::Tint},  // Color_FaceIconIncr
    {TKey::None, TFollow::Keep},    // Color_FaceIconDmg
    {TKey::None, TFollow::Keep},    // Color_FaceIconPulse
    {TKey::Armor, TFollow::Same},   // Color_FaceIcon2
    {TKey::Armor, TFollow::Tint},   // Color_FaceIcon2Incr
    {TKey::None, TFollow::Keep},    // Color_FaceIcon2Dmg
    {TKey::None, TFollow::Keep},    // Color_FaceIcon2Pulse
    {TKey::None, TFollow::Keep},    // Color_FaceIconBack
    {TKey::None, TFollow::Keep},    // Color_FaceIconBackIncr
    {TKey::None, TFollow::Keep},    // Color_FaceIconBackDmg
    {TKey::None, TFollow::Keep},    // Color_FaceIconBackPulse
    {TKey::Panel, TFollow::Same},   // Color_FacePanel
    {TKey::Panel, TFollow::Same},   // Color_FacePanelIncr
    {TKey::Panel, TFollow::Same},   // Color_FacePanelDmg
    {TKey::Panel, TFollow::Alpha},  // Color_FacePanelPulse
    {TKey::Armor, TFollow::Same},   // Color_Power100
    {TKey::Armor, TFollow::Same},   // Color_PowerDecr100
    {TKey::Armor, TFollow::Tint},   // Color_PowerDecr25
    {TKey::Armor, TFollow::Same},   // Color_PowerIncr25
    {TKey::Panel, TFollow::Same},   // Color_PowerPanel100
    {TKey::Panel, TFollow::Same},   // Color_PowerPanelDecr100
    {TKey::Panel, TFollow::Same},   // Color_PowerPanelDecr25
    {TKey::Panel, TFollow::Same},   // Color_PowerPanelIncr25
    {TKey::Panel, TFollow::Same},   // Color_FlashlightPanel
    {TKey::Ammo, TFollow::Same},    // Color_Ammo
    {TKey::Ammo, TFollow::Tint},    // Color_AmmoIncr
    {TKey::Ammo, TFollow::Tint},    // Color_AmmoDecr
    {TKey::None, TFollow::Keep},    // Color_AmmoEmpty
    {TKey::Panel, TFollow::Same},   // Color_AmmoPanel
    {TKey::Panel, TFollow::Same},   // Color_AmmoPanelIncr
    {TKey::Panel, TFollow::Same},   // Color_AmmoPanelDecr
    {TKey::Panel, TFollow::Same},   // Color_AmmoPanelEmpty
    {TKey::Ammo, TFollow::Tint},    // Color_AmmoSecIncr
    {TKey::Ammo, TFollow::Tint},    // Color_AmmoSecDecr
    {TKey::None, TFollow::Keep},    // Color_AmmoSecEmpty
    {TKey::Panel, TFollow::Same},   // Color_AmmoSecPanelIncr
    {TKey::Panel, TFollow::Same},   // Color_AmmoSecPanelDecr
    {TKey::Panel, TFollow::Same},   // Color_AmmoSecPanelEmpty
    {TKey::Ammo, TFollow::Hue},     // Color_AmmoIcons
    {TKey::Weapon, TFollow::Hue},   // Color_WpnIcon
    {TKey::Weapon, TFollow::Same},  // Color_WpnIconSelected
    {TKey::Panel, TFollow::Same},   // Color_WpnBoxPanel
    {TKey::Panel, TFollow::Hue},    // Color_WpnBoxPanelSelected
    {TKey::Panel, TFollow::Hue},    // Color_WpnBoxPanelEmpty
    {TKey::Health, TFollow::Hue},   // Color_WpnBoxNumbers
    {TKey::Weapon, TFollow::Hue},   // Color_WpnName
    {TKey::Damage, TFollow::Same},  // Color_DamageIndicators
    {TKey::Damage, TFollow::Hue},   // Color_DamageScreenFill
    {TKey::Health, TFollow::Hue},   // Color_ZoomWidgets
}};

const TFullColorPreset* FindFullColorPreset(THudBuilderPreset preset)
{
    for (const TFullColorPreset& full : FullColorPresets)
        if (full.Preset == preset)
            return &full;
    return nullptr;
}

THudPresetKeyColors KeyColorsFromWords(const TKeyColorWords& row)
{
    const auto& w = row.Words;
    return {ColorFromTableWord(w[0]), ColorFromTableWord(w[1]), ColorFromTableWord(w[2]),
            ColorFromTableWord(w[3]), ColorFromTableWord(w[4]), ColorFromTableWord(w[5])};
}

const TRgbaColor& KeyColor(const THudPresetKeyColors& keys, TKey key)
{
    switch (key) {
    case TKey::Panel: return keys.HealthPanel;
    case TKey::Armor: return keys.Armor;
    case TKey::Ammo: return keys.Ammo;
    case TKey::Weapon: return keys.WpnIconSelected;
    case TKey::Damage: return keys.DamageIndicators;
    default: return keys.Health;
    }
}

// A lightened channel keeps its share of the way to 255, a darkened one its
// ratio to the key. A channel the pattern's key already has at 255 shows
// no share of its own: it takes the mean share of the channels that did
// lighten, so a tint of a dark key lightens all three. Exact when the key
// is the pattern's own.
bool ShowsLightening(int patternKey, int pattern) { return pattern >= patternKey && patternKey < 255; }

double LighteningShare(int patternKey, int pattern)
{
    return double(pattern - patternKey) / double(255 - patternKey);
}

std::uint8_t TintChannel(int patternKey, int pattern, int key, double meanShare)
{
    if (pattern < patternKey)
        return std::uint8_t((pattern * key + patternKey / 2) / patternKey);
    if (patternKey == 255)
        return std::uint8_t(key + int(meanShare * (255 - key) + 0.5));
    const int room = 255 - patternKey;
    return std::uint8_t(key + ((pattern - patternKey) * (255 - key) + room / 2) / room);
}

TRgbaColor Tint(const TRgbaColor& patternKey, const TRgbaColor& pattern, const TRgbaColor& key)
{
    const std::array<int, 3> from = {patternKey.R, patternKey.G, patternKey.B};
    const std::array<int, 3> to = {pattern.R, pattern.G, pattern.B};
    double shareSum = 0;
    int shares = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        if (ShowsLightening(from[c], to[c])) {
            shareSum += LighteningShare(from[c], to[c]);
            ++shares;
        }
    }
    const double meanShare = shares > 0 ? shareSum / shares : 0.0;
    return {TintChannel(from[0], to[0], key.R, meanShare), TintChannel(from[1], to[1], key.G, meanShare),
            TintChannel(from[2], to[2], key.B, meanShare), pattern.A};
}

TRgbaColor FollowRule(const TColorRule& rule, const TRgbaColor& pattern, const THudPresetKeyColors& patternKeys,
                      const THudPresetKeyColors& keys)
{
    const TRgbaColor& key = KeyColor(keys, rule.Key);
    switch (rule.Follow) {
    case TFollow::Same: return key;
    case TFollow::Hue: return {key.R, key.G, key.B, pattern.A};
    case TFollow::Alpha: return {pattern.R, pattern.G, pattern.B, key.A};
    case TFollow::Tint: return Tint(KeyColor(patternKeys, rule.Key), pattern, key);
    case TFollow::Keep: break;
    }
    return pattern;
}

THudColors PresetColors(THudBuilderPreset preset)
{
    if (const TFullColorPreset* full = FindFullColorPreset(preset))
        return THudColors(full->Words);
    return HudColorsFromKeyColors(HudPresetKeyColors(preset));
}

THudBuilderSettings BuildPreset(THudBuilderPreset preset)
{
    const TPresetRow& r = PresetRows[preset];
    const THl2Font icons(r.IconsTall, 8, 0, r.IconsAntialias, false, FontAligns::Center, r.IconsOutline);
    const THl2FontExt numbers(r.NumbersTall, r.NumbersTallSecond, 0, r.NumbersAntialias, false,
                              FontAligns::Center, r.NumbersOutline, false, u"", 8, 8);
    const TAuxPowerSettings auxPower(r.BarStyle, r.AnimatedBar, r.LongBar, r.BarStyle);
    return THudBuilderSettings(r.Layout, r.Swapped, r.HealthIcon, r.HealthIconPickUp, r.ArmorIcon,
                               r.ArmorIconPickUp, r.FaceIcon, 1, icons, r.NumbersFont, numbers, 1, r.UseScanlines,
                               auxPower, r.AmmoIcons, r.RoundCorners, PresetColors(preset));
}

std::array<THudBuilderSettings, HudBuilderPresetCount> BuildHudPresets()
{
    std::array<THudBuilderSettings, HudBuilderPresetCount> presets;
    for (THudBuilderPreset i = 0; i < presets.size(); ++i)
        presets[i] = BuildPreset(i);
    // "Default" alone shows the zoom vignette.
    presets[HudBuilderPresets::Default].Zoom.UseZoomVignette = 1;
    return presets;
}

} // namespace

const std::array<THudBuilderSettings, HudBuilderPresetCount>& HudPresets()
{
    static const std::array<THudBuilderSettings, HudBuilderPresetCount> presets = BuildHudPresets();
    return presets;
}

const THudBuilderSettings& HudPreset(THudBuilderPreset preset)
{
    const auto& presets = HudPresets();
    return presets[preset < presets.size() ? preset : 0];
}

THudPresetKeyColors HudPresetKeyColors(THudBuilderPreset preset)
{
    return KeyColorsFromWords(KeyColorRows[preset < KeyColorRows.size() ? preset : 0]);
}

THudColors HudColorsFromKeyColors(const THudPresetKeyColors& keys)
{
    const THudColors pattern(DefaultOrangeWords);
    const THudPresetKeyColors patternKeys = HudPresetKeyColors(HudBuilderPresets::DefaultOrange);
    THudColors colors;
    for (std::size_t k = 0; k < HudColorCount; ++k)
        colors.At(k) = FollowRule(ColorRules[k], pattern.At(k), patternKeys, keys);
    return colors;
}

} // namespace NS_KVX
