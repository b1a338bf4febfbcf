/*
 * Checks the fixed table of builder presets that HudPresets() returns. The non-colour settings of
 * every preset come from a pipe table that ParseTextTable splits into rows, and the first cell of
 * each row is the preset index. Further tests check the settings every preset shares, the full
 * colour set of three presets, six key colours of each preset, and relations that must hold among
 * colours. They also check that HudColorsFromKeyColors rebuilds a preset's colours from its key
 * colours, and that lookups fall back to preset 0 for indexes past the end. Colours are compared
 * as eight hex digits from HexText in R, G, B, A order, so an alpha of 0x80 shows as a trailing
 * "80". The last test checks that assigning a preset over a settings slot releases the font family
 * the slot had loaded.
 */
#include <gtest/gtest.h>

#include <set>

#include "TextTable.h"
#include "model/HudPresets.h"

using namespace NS_KVX;
using kvx_test::ColorFromHexText;
using kvx_test::HexText;
using kvx_test::ParseTextTable;

namespace {

// # | Name | Layout | Swap | Health icon | Health pick-up | Armor icon | Armor pick-up | Face | Icons Tall |
// Icons AA | Icons Outline | Numbers font | Numbers Tall | Numbers TallSecond | Numbers AA | Numbers Outline |
// Scanlines | Bar style | Animated | Long | AmmoIcons | RoundCorners
constexpr std::string_view PresetValuesTable = R"table(
    | 0 | Default | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 26 | 1 | 0 | 0 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 0 | 1 |
    | 1 | Default-Orange | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 26 | 1 | 0 | 1 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 2 | Default-Red | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 26 | 1 | 0 | 1 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 3 | Default-Green | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 26 | 1 | 0 | 1 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 4 | Default-Blue | 0 | 0 | 0 | 1 | 0 | 1 | 2 | 26 | 1 | 0 | 1 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 5 | Default-Colored | 0 | 0 | 0 | 1 | 0 | 1 | 0 | 26 | 1 | 0 | 1 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 6 | Default-White | 0 | 0 | 0 | 1 | 0 | 1 | 3 | 26 | 1 | 0 | 1 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 7 | Vavudo Duzor | 13 | 0 | 0 | 1 | 0 | 1 | 0 | 12 | 1 | 0 | 1 | 18 | 10 | 1 | 0 | 1 | 3 | 0 | 0 | 1 | 0 |
    | 8 | Boreal Assault | 15 | 0 | 0 | 1 | 0 | 1 | 0 | 12 | 1 | 0 | 1 | 18 | 10 | 1 | 0 | 1 | 2 | 0 | 0 | 1 | 1 |
    | 9 | Freeman 2.0 | 18 | 0 | 0 | 1 | 0 | 1 | 1 | 26 | 0 | 1 | 19 | 27 | 13 | 0 | 1 | 1 | 1 | 0 | 0 | 1 | 1 |
    | 10 | Entropy Zero | 0 | 0 | 0 | 1 | 0 | 1 | 5 | 26 | 1 | 0 | 2 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 11 | Entropy Zero 2 | 0 | 0 | 0 | 1 | 0 | 1 | 8 | 26 | 1 | 0 | 10 | 27 | 13 | 1 | 0 | 1 | 1 | 1 | 0 | 1 | 1 |
    | 12 | Alliance: Police | 19 | 0 | 23 | 23 | 23 | 23 | 5 | 26 | 1 | 1 | 23 | 27 | 13 | 1 | 1 | 1 | 2 | 0 | 0 | 1 | 1 |
    | 13 | Alliance: Soldier | 19 | 0 | 23 | 23 | 23 | 23 | 7 | 26 | 1 | 1 | 23 | 27 | 13 | 1 | 1 | 1 | 2 | 0 | 0 | 1 | 1 |
    | 14 | Alliance: Shotgunner | 19 | 0 | 23 | 23 | 23 | 23 | 7 | 26 | 1 | 1 | 23 | 27 | 13 | 1 | 1 | 1 | 2 | 0 | 0 | 1 | 1 |
    | 15 | Alliance: Soldier PG | 19 | 0 | 23 | 23 | 23 | 23 | 6 | 26 | 1 | 1 | 23 | 27 | 13 | 1 | 1 | 1 | 2 | 0 | 0 | 1 | 1 |
    | 16 | Alliance: Shotgunner PG | 19 | 0 | 23 | 23 | 23 | 23 | 6 | 26 | 1 | 1 | 23 | 27 | 13 | 1 | 1 | 1 | 2 | 0 | 0 | 1 | 1 |
    | 17 | Alliance: Elite | 19 | 0 | 23 | 23 | 23 | 23 | 8 | 26 | 1 | 1 | 23 | 27 | 13 | 1 | 1 | 1 | 2 | 0 | 0 | 1 | 1 |
    | 18 | RezedIdo | 6 | 0 | 2 | 3 | 2 | 3 | 1 | 26 | 1 | 0 | 11 | 27 | 13 | 0 | 1 | 0 | 1 | 0 | 0 | 1 | 0 |
    | 19 | Energy | 7 | 0 | 4 | 4 | 7 | 8 | 0 | 26 | 1 | 0 | 15 | 27 | 13 | 0 | 1 | 1 | 3 | 0 | 0 | 1 | 0 |
    | 20 | DavizovIriro | 7 | 0 | 10 | 11 | 10 | 11 | 9 | 26 | 1 | 0 | 9 | 27 | 13 | 1 | 0 | 1 | 2 | 0 | 0 | 1 | 0 |
    | 21 | Quaker | 7 | 0 | 7 | 8 | 7 | 8 | 0 | 26 | 1 | 0 | 13 | 27 | 13 | 0 | 1 | 0 | 3 | 0 | 0 | 1 | 1 |
    | 22 | DoomSlayer | 4 | 0 | 4 | 6 | 4 | 6 | 1 | 26 | 1 | 0 | 15 | 27 | 13 | 0 | 0 | 0 | 3 | 0 | 0 | 1 | 1 |
    | 23 | Marauder | 4 | 0 | 5 | 6 | 5 | 6 | 4 | 26 | 1 | 0 | 15 | 27 | 13 | 0 | 0 | 0 | 3 | 0 | 0 | 1 | 0 |
    | 24 | Tick-Tick-Kill-Streak | 9 | 0 | 12 | 12 | 12 | 12 | 9 | 26 | 1 | 0 | 7 | 27 | 13 | 0 | 1 | 1 | 2 | 0 | 1 | 1 | 0 |
    | 25 | NeonNinja | 11 | 1 | 2 | 2 | 9 | 9 | 1 | 26 | 1 | 0 | 14 | 27 | 13 | 1 | 0 | 1 | 2 | 0 | 0 | 1 | 0 |
    | 26 | Voltaic | 3 | 0 | 13 | 13 | 13 | 13 | 3 | 26 | 1 | 0 | 6 | 27 | 13 | 1 | 0 | 1 | 0 | 0 | 0 | 1 | 0 |
    | 27 | AcidLime | 9 | 0 | 14 | 14 | 14 | 14 | 0 | 26 | 1 | 2 | 17 | 27 | 13 | 1 | 2 | 0 | 3 | 0 | 1 | 1 | 0 |
    | 28 | Joker | 7 | 0 | 11 | 11 | 12 | 12 | 1 | 26 | 1 | 0 | 21 | 27 | 13 | 1 | 0 | 0 | 1 | 0 | 0 | 0 | 1 |
    | 29 | Venom | 6 | 0 | 18 | 18 | 18 | 18 | 12 | 26 | 1 | 0 | 3 | 27 | 13 | 1 | 0 | 0 | 3 | 0 | 0 | 1 | 1 |
    | 30 | DeadGame | 8 | 1 | 9 | 9 | 9 | 9 | 0 | 26 | 1 | 0 | 20 | 27 | 13 | 1 | 0 | 0 | 0 | 0 | 1 | 1 | 1 |
    | 31 | Raggy | 3 | 0 | 15 | 15 | 15 | 15 | 12 | 26 | 1 | 0 | 8 | 27 | 13 | 1 | 0 | 0 | 1 | 0 | 0 | 1 | 0 |
    | 32 | CleanWhite | 0 | 0 | 16 | 16 | 16 | 16 | 0 | 26 | 1 | 0 | 12 | 27 | 13 | 1 | 0 | 0 | 1 | 0 | 0 | 1 | 0 |
    | 33 | PinkWink | 7 | 0 | 17 | 17 | 17 | 17 | 0 | 26 | 1 | 0 | 4 | 27 | 13 | 1 | 0 | 0 | 1 | 0 | 0 | 1 | 1 |
    | 34 | BPM | 3 | 0 | 19 | 19 | 19 | 19 | 3 | 26 | 1 | 0 | 16 | 27 | 13 | 0 | 1 | 0 | 0 | 0 | 0 | 1 | 0 |
    | 35 | Enemy | 7 | 0 | 20 | 21 | 20 | 21 | 7 | 26 | 1 | 0 | 8 | 27 | 13 | 1 | 0 | 0 | 3 | 0 | 0 | 1 | 0 |
    | 36 | Unhuman | 9 | 0 | 24 | 23 | 25 | 26 | 8 | 26 | 1 | 1 | 5 | 27 | 13 | 1 | 1 | 1 | 2 | 1 | 0 | 1 | 1 |
    | 37 | Bones | 17 | 0 | 10 | 3 | 21 | 21 | 10 | 26 | 1 | 0 | 22 | 27 | 13 | 1 | 0 | 1 | 3 | 1 | 0 | 1 | 1 |
    | 38 | Spartan 2012 | 21 | 0 | 19 | 19 | 3 | 3 | 11 | 26 | 1 | 0 | 18 | 27 | 13 | 1 | 0 | 0 | 3 | 1 | 0 | 1 | 1 |
)table";

// # | key | "Default" | "Default-Orange" | "RezedIdo"
constexpr std::string_view FullColorsTable = R"table(
    | 0 | Color_Health | FFDC0064 | FF8000FF | B40000FF |
    | 1 | Color_HealthIncr | FFDC00FF | FFB474FF | B40000FF |
    | 2 | Color_HealthDmg | FFDC00FF | E12A2AFF | B40000FF |
    | 3 | Color_HealthPulse | B40000FF | FF3C3CFF | B40000FF |
    | 4 | Color_HealthPanel | 0000004C | 54200050 | 000000C8 |
    | 5 | Color_HealthPanelIncr | 0000004C | 54200050 | 000000C8 |
    | 6 | Color_HealthPanelDmg | B40000C8 | 54200050 | 000000C8 |
    | 7 | Color_HealthPanelPulse | 64000050 | 80000050 | 6E0000C8 |
    | 8 | Color_HealthIcon | FFDC0064 | FF8000FF | B40000FF |
    | 9 | Color_HealthIconIncr | FFDC00FF | FFB474FF | B40000FF |
    | 10 | Color_HealthIconDmg | FFDC00FF | E12A2AFF | B40000FF |
    | 11 | Color_HealthIconPulse | B40000FF | FF3C3CFF | B40000FF |
    | 12 | Color_Armor | FFDC0064 | FF8000FF | E6BE0AFF |
    | 13 | Color_ArmorIncr | FFDC00FF | FFB474FF | E6BE0AFF |
    | 14 | Color_ArmorDmg | FFDC00FF | E12A2AFF | E6BE0AFF |
    | 15 | Color_ArmorEmpty | FFDC0000 | 00000000 | 64646400 |
    | 16 | Color_ArmorPanel | 0000004C | 54200050 | 000000C8 |
    | 17 | Color_ArmorPanelIncr | 0000004C | 54200050 | 000000C8 |
    | 18 | Color_ArmorPanelDmg | B40000C8 | 54200050 | 000000C8 |
    | 19 | Color_ArmorPanelEmpty | 00000000 | 00000000 | 000000C8 |
    | 20 | Color_ArmorIcon | FFDC0064 | FF8000FF | E6BE0AFF |
    | 21 | Color_ArmorIconIncr | FFDC00FF | FFB474FF | FAE482FF |
    | 22 | Color_ArmorIconDmg | FFDC00FF | E12A2AFF | E6BE0AFF |
    | 23 | Color_ArmorIconEmpty | FFDC0000 | 00000000 | 646464FF |
    | 24 | Color_FaceIcon | FFDC0064 | FF8000FF | B40000FF |
    | 25 | Color_FaceIconIncr | FFDC00FF | FFB474FF | FF5050FF |
    | 26 | Color_FaceIconDmg | FFDC00FF | E12A2AFF | B40000FF |
    | 27 | Color_FaceIconPulse | B40000FF | FF3C3CFF | D4D4D4FF |
    | 28 | Color_FaceIcon2 | FFDC0064 | FF8000FF | E6BE0AFF |
    | 29 | Color_FaceIcon2Incr | FFEE84FF | FFC89AFF | F8DA52FF |
    | 30 | Color_FaceIcon2Dmg | 9E8800FF | 9C1616FF | E65A0AFF |
    | 31 | Color_FaceIcon2Pulse | 580000FF | C00000FF | 1A1A1AFF |
    | 32 | Color_FaceIconBack | 00000000 | 00000000 | 000000FF |
    | 33 | Color_FaceIconBackIncr | 00000000 | 00000000 | 000000FF |
    | 34 | Color_FaceIconBackDmg | 400000FF | 00000000 | 000000FF |
    | 35 | Color_FaceIconBackPulse | 900000FF | 00000000 | 000000FF |
    | 36 | Color_FacePanel | 0000004C | 54200050 | 000000C8 |
    | 37 | Color_FacePanelIncr | 0000004C | 54200050 | 000000C8 |
    | 38 | Color_FacePanelDmg | B40000C8 | 54200050 | 000000C8 |
    | 39 | Color_FacePanelPulse | 64000050 | 80000050 | 000000C8 |
    | 40 | Color_Power100 | FFDC0064 | FF8000FF | FABE3CFF |
    | 41 | Color_PowerDecr100 | FFDC00DC | FF8000FF | FABE3CFF |
    | 42 | Color_PowerDecr25 | FF0000DC | FFDCC0FF | FA6E3CFF |
    | 43 | Color_PowerIncr25 | FFDC00DC | FF8000FF | FABE3CFF |
    | 44 | Color_PowerPanel100 | 0000004C | 54200050 | 000000C8 |
    | 45 | Color_PowerPanelDecr100 | 0000004C | 54200050 | 000000C8 |
    | 46 | Color_PowerPanelDecr25 | 0000004C | 54200050 | 000000C8 |
    | 47 | Color_PowerPanelIncr25 | 0000004C | 54200050 | 000000C8 |
    | 48 | Color_FlashlightPanel | 0000004C | 54200050 | 000000C8 |
    | 49 | Color_Ammo | FFDC0064 | FF8000FF | BEDCDCFF |
    | 50 | Color_AmmoIncr | FFDC00FF | FFB474FF | 5AE66EFF |
    | 51 | Color_AmmoDecr | FFDC00FF | FFDCC0FF | FFFFFFFF |
    | 52 | Color_AmmoEmpty | B40000C8 | FF3C3CFF | DC9696FF |
    | 53 | Color_AmmoPanel | 0000004C | 54200050 | 000000C8 |
    | 54 | Color_AmmoPanelIncr | 0000004C | 54200050 | 000000C8 |
    | 55 | Color_AmmoPanelDecr | 0000004C | 54200050 | 000000C8 |
    | 56 | Color_AmmoPanelEmpty | 0000004C | 54200050 | 000000C8 |
    | 57 | Color_AmmoSecIncr | FFDC00FF | FFB474FF | 5AE66EFF |
    | 58 | Color_AmmoSecDecr | FFDC00FF | FFDCC0FF | FFFFFFFF |
    | 59 | Color_AmmoSecEmpty | B40000C8 | FF3C3CFF | DC9696FF |
    | 60 | Color_AmmoSecPanelIncr | 0000004C | 54200050 | 000000C8 |
    | 61 | Color_AmmoSecPanelDecr | 0000004C | 54200050 | 000000C8 |
    | 62 | Color_AmmoSecPanelEmpty | 0000004C | 54200050 | 000000C8 |
    | 63 | Color_AmmoIcons | FFDC0064 | FF8000FF | BEDCDCFF |
    | 64 | Color_WpnIcon | FFDC0064 | FF800064 | B40000C8 |
    | 65 | Color_WpnIconSelected | FFDC00FF | FF8000FF | E6B40AFF |
    | 66 | Color_WpnBoxPanel | 00000050 | 54200050 | 000000B4 |
    | 67 | Color_WpnBoxPanelSelected | 00000050 | 542000C8 | 000000DC |
    | 68 | Color_WpnBoxPanelEmpty | 00000050 | 5420001E | 00000064 |
    | 69 | Color_WpnBoxNumbers | FFDC00FF | FF8000FF | B40000FF |
    | 70 | Color_WpnName | FFDC00FF | FF8000FF | E6B40AFF |
    | 71 | Color_DamageIndicators | FF0000C8 | FF000080 | FF000080 |
    | 72 | Color_DamageScreenFill | FF0000C8 | FF000023 | FF000023 |
    | 73 | Color_ZoomWidgets | FFDC0080 | FF800080 | B4000080 |
)table";

// # | Name | Color_Health | Color_HealthPanel | Color_Armor | Color_Ammo | Color_WpnIconSelected |
// Color_DamageIndicators
constexpr std::string_view KeyColorsTable = R"table(
    | 0 | Default | FFDC0064 | 0000004C | FFDC0064 | FFDC0064 | FFDC00FF | FF0000C8 |
    | 1 | Default-Orange | FF8000FF | 54200050 | FF8000FF | FF8000FF | FF8000FF | FF000080 |
    | 2 | Default-Red | C00000FF | 54141450 | C00000FF | C00000FF | C00000FF | FF000080 |
    | 3 | Default-Green | 80E400FF | 62800050 | 80E400FF | 80E400FF | 80E400FF | FF000080 |
    | 4 | Default-Blue | 0094E4FF | 00205450 | 0094E4FF | 0094E4FF | 0094E4FF | FF000080 |
    | 5 | Default-Colored | 80E400FF | 62800050 | 0094E4FF | FF8000FF | FF8000FF | FF000080 |
    | 6 | Default-White | FFFFFFFF | 00000050 | FFFFFFFF | FFFFFFFF | AAE2FFFF | FF000080 |
    | 7 | Vavudo Duzor | E47842FF | 00000000 | E47842FF | E47842FF | E47842FF | E12A2A80 |
    | 8 | Boreal Assault | E6501CFF | 2814008C | E6501CFF | E6501CFF | F6D2C0FF | E12A2A80 |
    | 9 | Freeman 2.0 | 6ED200FF | 000000A0 | 10D2F4FF | FFDC00FF | FFFFFFFF | FF000080 |
    | 10 | Entropy Zero | 00FFD964 | 0000004C | 00FFD964 | 00FFD964 | 00FFD9FF | FF802080 |
    | 11 | Entropy Zero 2 | FFF4F464 | 0000004C | FFF4F464 | FFF4F464 | FFF4F4FF | F4241C80 |
    | 12 | Alliance: Police | 00C2DCFF | 2A2E2CFF | DCDCECFF | DCDCECFF | 00C2DCFF | 900000FF |
    | 13 | Alliance: Soldier | 00DCDCFF | 3C424CFF | C08810FF | DCDCECFF | 00DCDCFF | 90000080 |
    | 14 | Alliance: Shotgunner | DC4014FF | 4A4244FF | A67462FF | DCDCECFF | DC4014FF | 90000080 |
    | 15 | Alliance: Soldier PG | DCD200FF | 2E344CFF | C08810FF | DCDCECFF | DCD200FF | 90000080 |
    | 16 | Alliance: Shotgunner PG | DC4014FF | 2E344CFF | C08810FF | DCDCECFF | DC4014FF | 90000080 |
    | 17 | Alliance: Elite | F0F0F0FF | 960A0AFF | DCDCECFF | DCDCECFF | F01808FF | 90000080 |
    | 18 | RezedIdo | B40000FF | 000000C8 | E6BE0AFF | BEDCDCFF | E6B40AFF | FF000080 |
    | 19 | Energy | FF6400FF | 320F00B4 | D9ED4CFF | 8CD2F0FF | FFE15AFF | FF320080 |
    | 20 | DavizovIriro | B40000FF | 1A1A1AC8 | BCDCECFF | B40000FF | B40000FF | FF000080 |
    | 21 | Quaker | FFFFFFFF | 00000064 | FFFFFFFF | FFFFFFFF | C8FFC8FF | FF000080 |
    | 22 | DoomSlayer | 005AFAFF | 102840A0 | 00D250FF | FFFFFFFF | 00D250FF | FF000080 |
    | 23 | Marauder | F02C2CFF | 402010A0 | F09000FF | F02C2CFF | F09000FF | FF000080 |
    | 24 | Tick-Tick-Kill-Streak | FFFFFFFF | 00000000 | FFFFFFFF | FFFFFFFF | C8F0FFFF | FF000080 |
    | 25 | NeonNinja | 90FF00FF | 000000DC | B80CFFFF | 00DCFFFF | 00DCFFFF | C800FF80 |
    | 26 | Voltaic | 00AAFFFF | 00000000 | FFFFFFFF | 00AAFFFF | FFFFFFFF | FF000080 |
    | 27 | AcidLime | D21414FF | C0323232 | F0F020FF | 64F028FF | D6F028FF | 80FF0080 |
    | 28 | Joker | 000000FF | FFFFFF64 | 000000FF | 000000FF | F0DC6EFF | FF000080 |
    | 29 | Venom | 9664F0FF | 00000096 | 9664F0FF | 9664F0FF | 32FFE8FF | 32FFE880 |
    | 30 | DeadGame | FFFFFFFF | 000000FF | FFFFFFFF | FFFFFFFF | FFC800FF | FFFF0080 |
    | 31 | Raggy | C00000FF | 00000000 | C00000FF | C00000FF | FFFFFFFF | FF000080 |
    | 32 | CleanWhite | FFFFFFFF | 00000000 | FFFFFFFF | FFFFFFFF | 2064FFFF | FF000080 |
    | 33 | PinkWink | E6323CFF | 00000096 | C850E6FF | E646AAFF | FFFFFFFF | FF000080 |
    | 34 | BPM | FFF8DAFF | 00000000 | FFF8DAFF | FFF8DAFF | F0C850FF | FFFF0080 |
    | 35 | Enemy | D0946EFF | 402010C8 | AAA082FF | AAA082FF | F0522CFF | F0522C80 |
    | 36 | Unhuman | F09696FF | 280000C8 | 96D2F0FF | F0E6C8FF | F09696FF | FF000080 |
    | 37 | Bones | 00FFD4FF | 000000A4 | 00FFD4FF | 00FFD4FF | DCF2FFFF | FF3C3C80 |
    | 38 | Spartan 2012 | 901212FF | 564C4684 | C8C8C8FF | C8C8C8FF | 901212FF | C8000080 |
)table";

// std::stoi throws on a cell that is not a number, so a malformed table cell ends the test with an
// exception instead of a wrong comparison.
int Int(const std::string& cell) { return std::stoi(cell); }

// Reads a colour by its position through At. FullColorsTable's indexes therefore have to follow
// At's order, which the HudColorKey check in the test ties to the key names.
std::string ColorText(const THudColors& colors, std::size_t k) { return HexText(colors.At(k)); }

} // namespace

TEST(HudPresets, NamesAndValuesOtherThanColours)
{
    const auto rows = ParseTextTable(PresetValuesTable);
    // The table must hold one row per preset. Each row is then found by its first cell, not by its
    // position in the table.
    ASSERT_EQ(rows.size(), HudBuilderPresetCount);
    for (const auto& row : rows) {
        const THudBuilderPreset i = static_cast<THudBuilderPreset>(Int(row[0]));
        const THudBuilderSettings& p = HudPresets()[i];
        SCOPED_TRACE("preset " + row[0]);
        // The expected name is widened char by char into UTF-16. That is correct only because
        // every name in the table is plain ASCII.
        EXPECT_EQ(std::u16string(HudBuilderPresetName(i)), std::u16string(row[1].begin(), row[1].end()));
        EXPECT_EQ(p.HudLayoutType, Int(row[2]));
        EXPECT_EQ(p.SwappedHealthAndArmorPanels, Int(row[3]));
        EXPECT_EQ(p.HealthIcon, Int(row[4]));
        EXPECT_EQ(p.HealthIcon_PickUp, Int(row[5]));
        EXPECT_EQ(p.ArmorIcon, Int(row[6]));
        EXPECT_EQ(p.ArmorIcon_PickUp, Int(row[7]));
        EXPECT_EQ(p.FaceIcon, Int(row[8]));
        EXPECT_EQ(p.Icons.Tall, Int(row[9]));
        EXPECT_EQ(p.Icons.Antialias, Int(row[10]));
        EXPECT_EQ(p.Icons.OutlineType, Int(row[11]));
        EXPECT_EQ(p.KvxNumbersFont, Int(row[12]));
        EXPECT_EQ(p.Numbers.Tall, Int(row[13]));
        EXPECT_EQ(p.Numbers.TallSecond, Int(row[14]));
        EXPECT_EQ(p.Numbers.Antialias, Int(row[15]));
        EXPECT_EQ(p.Numbers.OutlineType, Int(row[16]));
        EXPECT_EQ(p.UseScanlines, Int(row[17]));
        EXPECT_EQ(p.AuxPower.SuitPowerBarStyle, Int(row[18]));
        // Both bar styles are read from the same column, so in every preset the flashlight bar
        // uses the suit power bar's style.
        EXPECT_EQ(p.AuxPower.FlashlightPowerBarStyle, Int(row[18]));
        EXPECT_EQ(p.AuxPower.AnimatedSuitPowerBar, Int(row[19]));
        EXPECT_EQ(p.AuxPower.LongSuitBar, Int(row[20]));
        EXPECT_EQ(p.AmmoIcons, Int(row[21]));
        EXPECT_EQ(p.RoundCorners, Int(row[22]));
    }
}

TEST(HudPresets, ValuesAlikeInEveryPreset)
{
    // A freshly constructed settings object supplies the expected damage settings, so the presets
    // must leave those at their defaults.
    const THudBuilderSettings defaults;
    for (THudBuilderPreset i = 0; i < HudBuilderPresetCount; ++i) {
        const THudBuilderSettings& p = HudPresets()[i];
        SCOPED_TRACE("preset " + std::to_string(i));
        EXPECT_EQ(p.UseDoubleFaceIcon, 1);
        // The second icon size is 8 in every preset, while the main icon size (column 9) varies
        // between 26 and 12.
        EXPECT_EQ(p.Icons.TallSecond, 8);
        EXPECT_EQ(p.Icons.Weight, 0);
        EXPECT_EQ(p.Icons.Scanlines, 0);
        EXPECT_EQ(p.Icons.HorzAlignment, FontAligns::Center);
        EXPECT_EQ(p.Numbers.Weight, 0);
        EXPECT_EQ(p.Numbers.Scanlines, 0);
        EXPECT_EQ(p.Numbers.HorzAlignment, FontAligns::Center);
        EXPECT_EQ(p.Numbers.CustomFont_Use, 0);
        EXPECT_TRUE(p.Numbers.CustomFont_Name.empty());
        EXPECT_EQ(p.Numbers.CustomFontFamily, nullptr);
        // The custom numbers sizes follow the numbers font's own.
        EXPECT_EQ(p.Numbers.CustomFont_Tall, p.Numbers.Tall);
        EXPECT_EQ(p.Numbers.CustomFont_TallSecond, p.Numbers.TallSecond);
        EXPECT_EQ(p.CustomFontMainNumbersTall, p.Numbers.Tall);
        EXPECT_EQ(p.CustomFontSmallNumbersTall, p.Numbers.TallSecond);
        EXPECT_EQ(p.UseBlur, 1);
        EXPECT_EQ(p.Resolution, DefaultResolution);
        // The corrections must equal a default-constructed value, so no preset adjusts digit
        // placement.
        EXPECT_EQ(p.NumbersCorrections, THudNumbersCorrections());
        EXPECT_EQ(p.Damage, defaults.Damage);
        EXPECT_EQ(p.Zoom.Circle1Radius, 66);
        EXPECT_EQ(p.Zoom.LinesGap, 16);
    }
    // Spot checks of the relation above: preset 7's numbers Tall is 18 in its table row, and
    // preset 8's TallSecond is 10.
    EXPECT_EQ(HudPresets()[7].CustomFontMainNumbersTall, 18);
    EXPECT_EQ(HudPresets()[8].Numbers.CustomFont_TallSecond, 10);
}

TEST(HudPresets, OnlyDefaultShowsTheZoomVignette)
{
    // The vignette flag must be true for preset 0 and false for every other preset.
    for (THudBuilderPreset i = 0; i < HudBuilderPresetCount; ++i)
        EXPECT_EQ(HudPresets()[i].Zoom.UseZoomVignette, i == 0) << i;
}

TEST(HudPresets, FullyGivenPresetsValueForValue)
{
    const auto rows = ParseTextTable(FullColorsTable);
    // The row count must equal HudColorCount, so every colour key is covered once.
    ASSERT_EQ(rows.size(), HudColorCount);
    // Cell 2 + column of each row belongs to these presets in this order: 0, 1 and 18.
    const std::array<THudBuilderPreset, 3> presets = {0, 1, 18};
    for (const auto& row : rows) {
        const std::size_t k = std::stoul(row[0]);
        // This binds each index to its key name, so a key moved in At's order fails here before
        // the colour comparisons mislead.
        EXPECT_EQ(std::u16string(HudColorKey(k)), std::u16string(row[1].begin(), row[1].end()));
        for (std::size_t column = 0; column < presets.size(); ++column)
            EXPECT_EQ(ColorText(HudPresets()[presets[column]].Colors, k), row[2 + column])
                << "preset " << presets[column] << ", " << row[1];
    }
}

TEST(HudPresets, CharacteristicColoursOfEveryPreset)
{
    const auto rows = ParseTextTable(KeyColorsTable);
    ASSERT_EQ(rows.size(), HudBuilderPresetCount);
    for (const auto& row : rows) {
        const THudBuilderPreset i = static_cast<THudBuilderPreset>(Int(row[0]));
        // KeyColorsTable gives six characteristic colours of each preset. The full sets are only
        // written out for the three presets above.
        const THudColors& c = HudPresets()[i].Colors;
        SCOPED_TRACE("preset " + row[0] + " " + row[1]);
        EXPECT_EQ(HexText(c.Color_Health), row[2]);
        EXPECT_EQ(HexText(c.Color_HealthPanel), row[3]);
        EXPECT_EQ(HexText(c.Color_Armor), row[4]);
        EXPECT_EQ(HexText(c.Color_Ammo), row[5]);
        EXPECT_EQ(HexText(c.Color_WpnIconSelected), row[6]);
        EXPECT_EQ(HexText(c.Color_DamageIndicators), row[7]);
        // The key colours the helper reports must be the preset's own Health and DamageIndicators
        // colours, parsed from the same cells.
        const THudPresetKeyColors keys = HudPresetKeyColors(i);
        EXPECT_EQ(keys.Health, ColorFromHexText(row[2]));
        EXPECT_EQ(keys.DamageIndicators, ColorFromHexText(row[7]));
    }
}

TEST(HudPresets, ColourRelationsHoldInEveryPreset)
{
    for (THudBuilderPreset i = 0; i < HudBuilderPresetCount; ++i) {
        const THudColors& c = HudPresets()[i].Colors;
        SCOPED_TRACE("preset " + std::to_string(i));
        // In every preset the icon's damage and pulse colours copy the number colours, and several
        // panel and secondary-ammo colours repeat their main counterparts.
        EXPECT_EQ(c.Color_HealthIconDmg, c.Color_HealthDmg);
        EXPECT_EQ(c.Color_HealthIconPulse, c.Color_HealthPulse);
        EXPECT_EQ(c.Color_ArmorIconDmg, c.Color_ArmorDmg);
        EXPECT_EQ(c.Color_PowerPanelDecr100, c.Color_PowerPanel100);
        EXPECT_EQ(c.Color_PowerPanelIncr25, c.Color_PowerPanel100);
        EXPECT_EQ(c.Color_AmmoSecDecr, c.Color_AmmoDecr);
        EXPECT_EQ(c.Color_AmmoSecEmpty, c.Color_AmmoEmpty);
        EXPECT_EQ(c.Color_AmmoSecPanelEmpty, c.Color_AmmoPanelEmpty);
        EXPECT_EQ(c.Color_ZoomWidgets.A, 0x80);
        // These flash, selection and text colours must be fully opaque in every preset.
        for (const TRgbaColor* opaque :
             {&c.Color_HealthIncr, &c.Color_HealthIconIncr, &c.Color_ArmorIncr, &c.Color_ArmorIconIncr,
              &c.Color_FaceIconIncr, &c.Color_AmmoIncr, &c.Color_AmmoDecr, &c.Color_AmmoSecIncr,
              &c.Color_AmmoSecDecr, &c.Color_WpnIconSelected, &c.Color_WpnBoxNumbers, &c.Color_WpnName})
            EXPECT_EQ(opaque->A, 0xFF);
        // Only presets 0, 10 and 11 dim their main colours to alpha 0x64. Their key colours in
        // KeyColorsTable end in "64", and every other preset ends in "FF".
        const bool dimmedMain = i == 0 || i == 10 || i == 11;
        for (const TRgbaColor* main : {&c.Color_Health, &c.Color_HealthIcon, &c.Color_Armor, &c.Color_ArmorIcon,
                                       &c.Color_FaceIcon, &c.Color_Power100, &c.Color_Ammo})
            EXPECT_EQ(main->A, dimmedMain ? 0x64 : 0xFF);
        // Ammo icons are dimmed only in preset 0. Presets 10 and 11 show them at full alpha.
        EXPECT_EQ(c.Color_AmmoIcons.A, i == 0 ? 0x64 : 0xFF);
        // Preset 0 uses one colour, FF0000C8, for both damage effects.
        if (i == 0) {
            EXPECT_EQ(HexText(c.Color_DamageIndicators), "FF0000C8");
            EXPECT_EQ(HexText(c.Color_DamageScreenFill), "FF0000C8");
        } else if (i <= 11 || i >= 18) {
            EXPECT_EQ(c.Color_DamageIndicators.A, 0x80);
            EXPECT_EQ(c.Color_DamageScreenFill,
                      (TRgbaColor{c.Color_DamageIndicators.R, c.Color_DamageIndicators.G,
                                  c.Color_DamageIndicators.B, 0x23}));
        }
    }
}

TEST(HudPresets, TheColourRuleRedrawsItsPatternExactly)
{
    // Deriving the whole colour set from Default-Orange's key colours must reproduce that preset's
    // stored colours exactly, value for value.
    EXPECT_EQ(HudColorsFromKeyColors(HudPresetKeyColors(HudBuilderPresets::DefaultOrange)),
              HudPresets()[HudBuilderPresets::DefaultOrange].Colors);
}

TEST(HudPresets, DerivedColoursFollowTheirKeyColours)
{
    // "Default-Colored": health green, armor blue, ammo orange.
    const THudColors& c = HudPresets()[5].Colors;
    // Health-side colours follow the green health key, and the power bar follows the blue armor
    // key.
    EXPECT_EQ(HexText(c.Color_HealthIcon), "80E400FF");
    EXPECT_EQ(HexText(c.Color_FaceIcon), "80E400FF");
    EXPECT_EQ(HexText(c.Color_ArmorIcon), "0094E4FF");
    EXPECT_EQ(HexText(c.Color_Power100), "0094E4FF");
    EXPECT_EQ(HexText(c.Color_AmmoIcons), "FF8000FF");
    // The weapon icon takes the orange ammo key's RGB with alpha 0x64, as in Default-Orange's
    // FF800064.
    EXPECT_EQ(HexText(c.Color_WpnIcon), "FF800064");
    // Takes the health panel key 62800050's RGB with alpha C8, mirroring Default-Orange's 54200050
    // becoming 542000C8.
    EXPECT_EQ(HexText(c.Color_WpnBoxPanelSelected), "628000C8");
    // Equals the Default-Orange value 80000050 and does not depend on any key colour.
    EXPECT_EQ(HexText(c.Color_HealthPanelPulse), "80000050");
    // The pick-up flash is the green lightened as the orange pattern's is.
    EXPECT_EQ(HexText(c.Color_HealthIncr), "B7EF74FF");
    // A black key ("Joker") lightens in every channel, not only where orange had room.
    EXPECT_EQ(HexText(HudPresets()[28].Colors.Color_HealthIncr), "6E6874FF");
    // Warning colours stay the pattern's.
    EXPECT_EQ(HexText(c.Color_HealthDmg), "E12A2AFF");
    // White cannot get lighter.
    EXPECT_EQ(HexText(HudPresets()[6].Colors.Color_AmmoIncr), "FFFFFFFF");
}

TEST(HudPresets, DefaultDiffersFromANewBuildWhereItShould)
{
    // A settings object as a new build starts it, compared against preset 0.
    const THudBuilderSettings fresh;
    const THudBuilderSettings& preset = HudPresets()[0];
    EXPECT_EQ(preset.UseDoubleFaceIcon, 1);
    EXPECT_EQ(fresh.UseDoubleFaceIcon, 0);
    EXPECT_EQ(preset.AmmoIcons, 0);
    EXPECT_EQ(preset.AuxPower.AnimatedSuitPowerBar, 1);
    // Collects the name of every colour key whose value differs between preset 0 and a fresh
    // build.
    std::set<std::u16string> differing;
    for (std::size_t k = 0; k < HudColorCount; ++k)
        if (preset.Colors.At(k) != fresh.Colors.At(k))
            differing.insert(HudColorKey(k));
    // Exactly these eight keys may differ. Every other colour of preset 0 must equal the fresh
    // build's.
    EXPECT_EQ(differing, (std::set<std::u16string>{u"Color_FaceIcon2Incr", u"Color_FaceIcon2Dmg",
                                                   u"Color_FaceIcon2Pulse", u"Color_FaceIconBack",
                                                   u"Color_FaceIconBackIncr", u"Color_FaceIconBackDmg",
                                                   u"Color_FaceIconBackPulse", u"Color_WpnIconSelected"}));
}

TEST(HudPresets, LookupByAStoredIndexStaysInTheTable)
{
    // Preset 38 is the last valid index. 39, one past the end, and the largest 16-bit value both
    // give preset 0's entry.
    EXPECT_EQ(&HudPreset(38), &HudPresets()[38]);
    EXPECT_EQ(&HudPreset(39), &HudPresets()[0]);
    EXPECT_EQ(&HudPreset(65535), &HudPresets()[0]);
    // Key colour lookup falls back to preset 0 in the same way.
    EXPECT_EQ(HudPresetKeyColors(39), HudPresetKeyColors(0));
}

TEST(HudPresets, CopyingAPresetIntoASlotDropsTheSlotsFontFamily)
{
    THudBuilderSettings slot;
    slot.Numbers.CustomFont_Use = 1;
    slot.Numbers.CustomFont_Name = u"Arial";
    // Loads a family for the custom font. The ASSERT below stops the test if nothing was loaded,
    // because the later check would then prove nothing.
    slot.Numbers.LoadFontFamily(false);
    // A weak_ptr observes the family without keeping it alive, so its expiry shows that no owner
    // is left.
    const std::weak_ptr<const TFontFamily> family = slot.Numbers.CustomFontFamily;
    ASSERT_FALSE(family.expired());
    slot = HudPresets()[9];
    // Assignment replaces the slot's family with the preset's null one. The family then expires,
    // so the slot held the only owning reference to it.
    EXPECT_TRUE(family.expired());
    EXPECT_EQ(slot.Numbers.CustomFontFamily, nullptr);
    // The rest of preset 9 is copied over the slot. Its layout type 18 matches its row in
    // PresetValuesTable.
    EXPECT_EQ(slot.HudLayoutType, 18);
    EXPECT_EQ(slot.Colors, HudPresets()[9].Colors);
}
