/*
 * Tests the keys of a HUD build: their count and order, how values are formatted, and how a failed
 * write ends a block or the whole build. HudKeyOrder lists the expected keys, and the helpers
 * ExpectedKeys, KeysOf and ValueOf turn the file's section lines into key lists and values to
 * compare. The last test covers the icon readers, which give 0 for any value past their count or
 * any failed read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "settings/ExportFiles.h"
#include "settings/HudBuildKeys.h"
#include "SettingsTestSupport.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

class HudBuildKeysTest : public SettingsFolderTest {};

// The 139 keys of a build in the order they are written.
constexpr std::string_view HudKeyOrder =
    "HudLayoutType SwappedHealthAndArmorPanels Resolution "
    "Icons_Tall Icons_TallSecond Icons_Weight Icons_Antialias Icons_Scanlines Icons_HorzAlignment Icons_OutlineType "
    "RoundCorners KvxNumbersFont "
    "Numbers_Tall Numbers_TallSecond Numbers_Weight Numbers_Antialias Numbers_Scanlines Numbers_HorzAlignment "
    "Numbers_OutlineType Numbers_CustomFont_Use Numbers_CustomFont_Name Numbers_CustomFont_Tall "
    "Numbers_CustomFont_TallSecond CustomFontMainNumbersTall CustomFontSmallNumbersTall "
    "CustomFont_HealthCorrection_X CustomFont_HealthCorrection_Y CustomFont_ArmorCorrection_X "
    "CustomFont_ArmorCorrection_Y CustomFont_AmmoCorrection_X CustomFont_AmmoCorrection_Y "
    "CustomFont_AmmoCorrection_X_AmmoIcons CustomFont_AmmoCorrection_Y_AmmoIcons CustomFont_Ammo2Correction_X "
    "CustomFont_Ammo2Correction_Y CustomFont_Ammo2Correction_X_AmmoIcons CustomFont_Ammo2Correction_Y_AmmoIcons "
    "CustomFont_AmmoSecCorrection_X CustomFont_AmmoSecCorrection_Y CustomFont_AmmoSecCorrection_X_AmmoIcons "
    "CustomFont_AmmoSecCorrection_Y_AmmoIcons UseBlur UseScanlines HealthIcon HealthIcon_PickUp "
    "Color_Health Color_HealthIncr Color_HealthDmg Color_HealthPulse Color_HealthPanel Color_HealthPanelIncr "
    "Color_HealthPanelDmg Color_HealthPanelPulse Color_HealthIcon Color_HealthIconIncr Color_HealthIconDmg "
    "Color_HealthIconPulse ArmorIcon ArmorIcon_PickUp Color_Armor Color_ArmorIncr Color_ArmorDmg Color_ArmorEmpty "
    "Color_ArmorPanel Color_ArmorPanelIncr Color_ArmorPanelDmg Color_ArmorPanelEmpty Color_ArmorIcon "
    "Color_ArmorIconIncr Color_ArmorIconDmg Color_ArmorIconEmpty FaceIcon UseDoubleFaceIcon Color_FaceIcon "
    "Color_FaceIconIncr Color_FaceIconDmg Color_FaceIconPulse Color_FaceIcon2 Color_FaceIcon2Incr "
    "Color_FaceIcon2Dmg Color_FaceIcon2Pulse Color_FaceIconBack Color_FaceIconBackIncr Color_FaceIconBackDmg "
    "Color_FaceIconBackPulse Color_FacePanel Color_FacePanelIncr Color_FacePanelDmg Color_FacePanelPulse "
    "SuitPowerBarStyle AnimatedSuitPowerBar LongSuitBar FlashlightPowerBarStyle Color_Power100 "
    "Color_PowerDecr100 Color_PowerDecr25 Color_PowerIncr25 Color_PowerPanel100 Color_PowerPanelDecr100 "
    "Color_PowerPanelDecr25 Color_PowerPanelIncr25 Color_FlashlightPanel AmmoIcons Color_Ammo Color_AmmoIncr "
    "Color_AmmoDecr Color_AmmoEmpty Color_AmmoPanel Color_AmmoPanelIncr Color_AmmoPanelDecr Color_AmmoPanelEmpty "
    "Color_AmmoSecIncr Color_AmmoSecDecr Color_AmmoSecEmpty Color_AmmoSecPanelIncr Color_AmmoSecPanelDecr "
    "Color_AmmoSecPanelEmpty Color_AmmoIcons Color_WpnIcon Color_WpnIconSelected Color_WpnBoxPanel "
    "Color_WpnBoxPanelSelected Color_WpnBoxPanelEmpty Color_WpnBoxNumbers Color_WpnName Color_DamageIndicators "
    "Color_DamageScreenFill UseDamageIndicators DamageIndicatorsWide DamageIndicatorsAnimTime UseScreenFill "
    "UseScreenFillWhenDie ScreenFillAnimTime Color_ZoomWidgets UseZoomVignette Circle1Radius Circle2Radius "
    "LinesHeight LinesGap";

std::vector<std::string> ExpectedKeys()
{
    // Splits the list on whitespace, so the line breaks inside HudKeyOrder have no effect.
    std::istringstream words{std::string(HudKeyOrder)};
    return {std::istream_iterator<std::string>(words), {}};
}

std::vector<std::string> KeysOf(const std::vector<std::string>& lines)
{
    std::vector<std::string> keys;
    for (const std::string& line : lines)
        keys.push_back(line.substr(0, line.find('=')));
    return keys;
}

std::string ValueOf(const std::vector<std::string>& lines, std::string_view key)
{
    for (const std::string& line : lines)
        if (line.starts_with(std::string(key) + "="))
            return line.substr(key.size() + 1);
    // An absent key gives this marker, so a comparison fails and shows the gap instead of matching
    // an empty value.
    return "<missing>";
}

TEST_F(HudBuildKeysTest, ExportIsOneSectionWithEveryKeyInOrder)
{
    // Checks the list itself first, so a typo in HudKeyOrder cannot pass as a change in the
    // writer.
    ASSERT_EQ(ExpectedKeys().size(), 139u);
    ASSERT_TRUE(SaveHudToFile(THudBuilderSettings{}, File("hud.ini"), u"HudBuilder_CustomHud"));
    EXPECT_EQ(Headers(File("hud.ini")), (std::vector<std::string>{"HudBuilder_CustomHud"}));
    EXPECT_EQ(KeysOf(SectionLines(File("hud.ini"), "HudBuilder_CustomHud")), ExpectedKeys());
}

TEST_F(HudBuildKeysTest, ValuesAreWrittenAsTheyStand)
{
    THudBuilderSettings hud;
    // 2 is written as "1" below, so this value is not written as it stands.
    hud.SwappedHealthAndArmorPanels = 2;
    hud.Resolution = 65535;
    hud.NumbersCorrections.HealthCorrection_X = -5;
    hud.NumbersCorrections.AmmoSecCorrection_Y_AmmoIcons = 32767;
    hud.Numbers.CustomFont_Name.clear();
    hud.Colors.Color_Health = TRgbaColor{0, 0, 0, 255};
    hud.Colors.Color_DamageScreenFill = TRgbaColor{0xAB, 0x0C, 0xDE, 0x01};
    hud.Zoom.LinesGap = 0;
    ASSERT_TRUE(SaveHudToFile(hud, File("hud.ini"), u"S"));
    const std::vector<std::string> lines = SectionLines(File("hud.ini"), "S");
    EXPECT_EQ(ValueOf(lines, "SwappedHealthAndArmorPanels"), "1");
    EXPECT_EQ(ValueOf(lines, "Resolution"), "65535");
    EXPECT_EQ(ValueOf(lines, "CustomFont_HealthCorrection_X"), "-5");
    EXPECT_EQ(ValueOf(lines, "CustomFont_AmmoSecCorrection_Y_AmmoIcons"), "32767");
    EXPECT_EQ(ValueOf(lines, "Numbers_CustomFont_Name"), "");
    EXPECT_EQ(ValueOf(lines, "Color_Health"), "000000FF");
    EXPECT_EQ(ValueOf(lines, "Color_DamageScreenFill"), "AB0CDE01");
    EXPECT_EQ(ValueOf(lines, "LinesGap"), "0");
    // Every Color_ value has eight hex digits, even for black.
    for (const std::string& line : lines) {
        if (line.starts_with("Color_")) {
            EXPECT_EQ(line.size() - line.find('=') - 1, 8u) << line;
        }
    }
}

TEST_F(HudBuildKeysTest, FailedBlocksEndOnlyThemselves)
{
    {
        // CustomFont_ArmorCorrection_X is the third key of the correction block.
        TIniFile ini(File("hud.ini"), FailAt(TIniAccess::Write, u"CustomFont_ArmorCorrection_X"));
        EXPECT_FALSE(WriteHudBuilderSettings(ini, u"S", THudBuilderSettings{}));
    }
    std::vector<std::string> expected = ExpectedKeys();
    // The correction block stops at its third key; everything after the block is written.
    const auto first = std::find(expected.begin(), expected.end(), "CustomFont_ArmorCorrection_X");
    // 14 keys run from CustomFont_ArmorCorrection_X through
    // CustomFont_AmmoSecCorrection_Y_AmmoIcons, which is the rest of the block.
    expected.erase(first, first + 14);
    EXPECT_EQ(KeysOf(SectionLines(File("hud.ini"), "S")), expected);

    // A failure outside a block ends the build there.
    std::filesystem::remove(File("hud.ini"));
    {
        // UseBlur comes right after the correction block and belongs to no block.
        TIniFile ini(File("hud.ini"), FailAt(TIniAccess::Write, u"UseBlur"));
        EXPECT_FALSE(WriteHudBuilderSettings(ini, u"S", THudBuilderSettings{}));
    }
    const std::vector<std::string> keys = KeysOf(SectionLines(File("hud.ini"), "S"));
    // 41 keys: 3 layout keys, 7 icon keys, RoundCorners and KvxNumbersFont, 11 number-font keys, 2
    // number talls and 16 corrections.
    EXPECT_EQ(keys.size(), 41u);
    EXPECT_EQ(keys.back(), "CustomFont_AmmoSecCorrection_Y_AmmoIcons");
}

TEST_F(HudBuildKeysTest, IconReadsStayBelowTheirCounts)
{
    // A and D hold the highest values accepted. B and E are one past those, and C is negative.
    Put(File("i.ini"), "[S]\r\nA=24\r\nB=25\r\nC=-1\r\nD=26\r\nE=27\r\n");
    const TIniFile ini(File("i.ini"));
    EXPECT_EQ(ReadHealthIcon(ini, u"S", u"A"), 24);
    EXPECT_EQ(ReadHealthIcon(ini, u"S", u"B"), 0);
    EXPECT_EQ(ReadHealthIcon(ini, u"S", u"C"), 0);
    EXPECT_EQ(ReadArmorIcon(ini, u"S", u"D"), 26);
    EXPECT_EQ(ReadArmorIcon(ini, u"S", u"E"), 0);
    // FailAt with no key name makes every read fail, so even the valid D gives 0.
    const TIniFile failing(File("i.ini"), FailAt(TIniAccess::Read));
    EXPECT_EQ(ReadArmorIcon(failing, u"S", u"D"), 0);
}

} // namespace
