// Reading one HUD build: defaults, ranges, the layout's font sizes, colour
// texts, failed reads and the import from a file.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "settings/HudBuildRead.h"
#include "SettingsTestSupport.h"

namespace NS_KVX::testing {
namespace {

// Fixture whose first Read writes the key lines under a [Hud] header into hud.ini and reads them,
// with the given hooks, into a struct the caller owns, so a test can seed fields and see which
// ones the read replaces; the second Read starts from a fresh struct and returns it.
class HudBuildReadTest : public SettingsFolderTest {
protected:
    // Reads the section "Hud" of an ini file holding the given keys into hud.
    bool Read(std::string_view keys, THudBuilderSettings& hud, TIniHooks hooks = {})
    {
        // The header ends in CRLF and the keys are appended as given, so every key line a test
        // passes must end with \r\n too.
        Put(File("hud.ini"), "[Hud]\r\n" + std::string(keys));
        const TIniFile ini(File("hud.ini"), std::move(hooks));
        // hud is not reset first, so any field the reader leaves alone keeps the caller's value;
        // the result is the reader's own success flag.
        return ReadHudBuilderSettings(ini, u"Hud", hud);
    }
    THudBuilderSettings Read(std::string_view keys, TIniHooks hooks = {})
    {
        THudBuilderSettings hud;
        // EXPECT rather than ASSERT, because ASSERT_TRUE only works in a function returning void;
        // a failed read still hands back the struct.
        EXPECT_TRUE(Read(keys, hud, std::move(hooks)));
        return hud;
    }
};

// Every HUD colour is expected to default to Black, except the two damage colours, which default
// to Red.
constexpr TRgbaColor Black{0, 0, 0, 255};
constexpr TRgbaColor Red{255, 0, 0, 255};

TEST_F(HudBuildReadTest, EmptySectionGivesTheReaderDefaults)
{
    // Non-default seeds show that an empty section overwrites these fields with defaults instead
    // of leaving them, e.g. HealthIcon_PickUp goes from 4 to 0.
    THudBuilderSettings hud;
    hud.HealthIcon_PickUp = 4;
    hud.Zoom.LinesGap = 3;
    hud.Colors.Color_Ammo = {1, 2, 3, 4};
    ASSERT_TRUE(Read("", hud));
    EXPECT_EQ(hud.HudLayoutType, 0);
    EXPECT_EQ(hud.Resolution, 26);
    EXPECT_EQ(hud.HealthIcon_PickUp, 0);
    EXPECT_EQ(hud.ArmorIcon_PickUp, 0);
    EXPECT_EQ(hud.RoundCorners, 1);
    EXPECT_EQ(hud.Numbers.Tall, 27);
    EXPECT_EQ(hud.Numbers.TallSecond, 13);
    EXPECT_EQ(hud.Numbers.CustomFont_Tall, 27);
    EXPECT_EQ(hud.Icons.Tall, 26);
    EXPECT_EQ(hud.Icons.TallSecond, 26);
    EXPECT_EQ(hud.Icons.HorzAlignment, FontAligns::Center);
    EXPECT_EQ(hud.AuxPower.SuitPowerBarStyle, 1);
    EXPECT_EQ(hud.Damage, TDamageSettings{});
    EXPECT_EQ(hud.Zoom, TZoomSettings{});
    EXPECT_EQ(hud.NumbersCorrections, THudNumbersCorrections{});
    for (std::size_t k = 0; k < HudColorCount; ++k) {
        SCOPED_TRACE(k);
        // The damage slots are found by address, so the check does not depend on where At places
        // them.
        const bool damage = &hud.Colors.At(k) == &hud.Colors.Color_DamageIndicators ||
                            &hud.Colors.At(k) == &hud.Colors.Color_DamageScreenFill;
        EXPECT_EQ(hud.Colors.At(k), damage ? Red : Black);
    }
}

// Layout 14 fixes the heights whatever is stored: the stored 40s become Numbers 18 and 10, custom
// font 18, and icons 12 and 12.
TEST_F(HudBuildReadTest, CompactLayoutsFixTheirFontSizes)
{
    const THudBuilderSettings compact = Read("HudLayoutType=14\r\nNumbers_Tall=40\r\nNumbers_TallSecond=40\r\n"
                                             "Icons_Tall=40\r\n");
    EXPECT_EQ(compact.Numbers.Tall, 18);
    EXPECT_EQ(compact.Numbers.TallSecond, 10);
    EXPECT_EQ(compact.Numbers.CustomFont_Tall, 18);
    EXPECT_EQ(compact.Icons.Tall, 12);
    EXPECT_EQ(compact.Icons.TallSecond, 12);

    // In layout 12 the stored 40 for Numbers_Tall is ignored and the defaults 27 and 26 stay,
    // while Icons_TallSecond takes its stored 40.
    const THudBuilderSettings wide = Read("HudLayoutType=12\r\nNumbers_Tall=40\r\nIcons_TallSecond=40\r\n");
    EXPECT_EQ(wide.Numbers.Tall, 27);
    EXPECT_EQ(wide.Icons.Tall, 26);
    EXPECT_EQ(wide.Icons.TallSecond, 40);
}

// The accessor widens each field to int64, so fields of different types can share one loop.
struct THudValueCase {
    const char* Key;
    const char* Text;
    std::int64_t Expected;
    std::function<std::int64_t(const THudBuilderSettings&)> Field;
};

TEST_F(HudBuildReadTest, RangeAndGarbageValues)
{
    const auto layout = [](const THudBuilderSettings& h) { return std::int64_t(h.HudLayoutType); };
    const auto mainTall = [](const THudBuilderSettings& h) { return std::int64_t(h.CustomFontMainNumbersTall); };
    const auto correction = [](const THudBuilderSettings& h) {
        return std::int64_t(h.NumbersCorrections.AmmoSecCorrection_Y_AmmoIcons);
    };
    // Some keys clamp (LinesGap 51 gives 50, CustomFontMainNumbersTall 100 gives 42 and 3 gives
    // 8), while others fall back to their default (Resolution 31 gives 26, HudLayoutType 22 gives
    // 0). Text in 0x form is read, so FaceIcon 0x0C gives 12. A word gives the default 27 for
    // CustomFontMainNumbersTall but 1 for UseBlur. 65535 gives -1 for the Y correction, not the
    // clamp's 32.
    const std::vector<THudValueCase> cases = {
        {"HudLayoutType", "21", 21, layout},
        {"HudLayoutType", "22", 0, layout},
        {"HudLayoutType", "-1", 0, layout},
        {"HudLayoutType", "0x1F", 0, layout},
        {"CustomFontMainNumbersTall", "100", 42, mainTall},
        {"CustomFontMainNumbersTall", "3", 8, mainTall},
        {"CustomFontMainNumbersTall", "65563", 27, mainTall},
        {"CustomFontMainNumbersTall", "-1", 42, mainTall},
        {"CustomFontMainNumbersTall", "yes", 27, mainTall},
        {"Resolution", "31", 26, [](auto& h) { return std::int64_t(h.Resolution); }},
        {"KvxNumbersFont", "24", 0, [](auto& h) { return std::int64_t(h.KvxNumbersFont); }},
        {"HealthIcon", "25", 0, [](auto& h) { return std::int64_t(h.HealthIcon); }},
        {"ArmorIcon", "26", 26, [](auto& h) { return std::int64_t(h.ArmorIcon); }},
        {"FaceIcon", "13", 0, [](auto& h) { return std::int64_t(h.FaceIcon); }},
        {"FaceIcon", "0x0C", 12, [](auto& h) { return std::int64_t(h.FaceIcon); }},
        {"FlashlightPowerBarStyle", "4", 1, [](auto& h) { return std::int64_t(h.AuxPower.FlashlightPowerBarStyle); }},
        {"CustomFont_AmmoSecCorrection_Y_AmmoIcons", "100", 32, correction},
        {"CustomFont_AmmoSecCorrection_Y_AmmoIcons", "-100", -32, correction},
        {"CustomFont_AmmoSecCorrection_Y_AmmoIcons", "65535", -1, correction},
        {"Circle1Radius", "-5", 100, [](auto& h) { return std::int64_t(h.Zoom.Circle1Radius); }},
        {"Circle2Radius", "0", 0, [](auto& h) { return std::int64_t(h.Zoom.Circle2Radius); }},
        {"LinesGap", "51", 50, [](auto& h) { return std::int64_t(h.Zoom.LinesGap); }},
        {"DamageIndicatorsWide", "5", 10, [](auto& h) { return std::int64_t(h.Damage.DamageIndicatorsWide); }},
        {"DamageIndicatorsWide", "0x10", 16, [](auto& h) { return std::int64_t(h.Damage.DamageIndicatorsWide); }},
        {"DamageIndicatorsAnimTime", "6000", 5000,
         [](auto& h) { return std::int64_t(h.Damage.DamageIndicatorsAnimTime); }},
        {"UseScreenFill", "2", 1, [](auto& h) { return std::int64_t(h.Damage.UseScreenFill); }},
        {"UseBlur", "yes", 1, [](auto& h) { return std::int64_t(h.UseBlur); }},
        {"Numbers_Weight", "10", 0, [](auto& h) { return std::int64_t(h.Numbers.Weight); }},
        {"Icons_OutlineType", "2", 2, [](auto& h) { return std::int64_t(h.Icons.OutlineType); }},
        {"Numbers_CustomFont_TallSecond", "80", 72,
         [](auto& h) { return std::int64_t(h.Numbers.CustomFont_TallSecond); }},
    };
    // Every case writes and reads its own file into a fresh struct, so no case sees another case's
    // value.
    for (const THudValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Text);
        EXPECT_EQ(c.Field(Read(std::string(c.Key) + "=" + c.Text + "\r\n")), c.Expected);
    }
}

TEST_F(HudBuildReadTest, ColourTexts)
{
    THudBuilderSettings hud;
    // The seeded alpha of 4 shows that a six-digit text sets only red, green and blue.
    hud.Colors.Color_Armor = {1, 2, 3, 4};
    // A bad digit G, or ten digits, gives the key's default (Black, or Red for the damage
    // indicators) instead of the old value. 12345678 shows the digit pairs in red, green, blue,
    // alpha order.
    ASSERT_TRUE(Read("Color_Health=ff8000ff\r\nColor_Armor=FF8000\r\nColor_Ammo=FF80G0FF\r\n"
                     "Color_DamageIndicators=FF80G0FF\r\nColor_WpnName=FF8000FF00\r\nColor_ZoomWidgets=12345678\r\n",
                     hud));
    EXPECT_EQ(hud.Colors.Color_Health, (TRgbaColor{255, 128, 0, 255}));
    EXPECT_EQ(hud.Colors.Color_Armor, (TRgbaColor{255, 128, 0, 4}));
    EXPECT_EQ(hud.Colors.Color_Ammo, Black);
    EXPECT_EQ(hud.Colors.Color_DamageIndicators, Red);
    EXPECT_EQ(hud.Colors.Color_WpnName, Black) << "more digits than the colour holds";
    EXPECT_EQ(hud.Colors.Color_ZoomWidgets, (TRgbaColor{0x12, 0x34, 0x56, 0x78}));
}

// Each block fails the read of one key and checks the keys on either side of it, in file order.
TEST_F(HudBuildReadTest, FailedReadsFallBackOrEndTheRead)
{
    const std::string keys = "Resolution=3\r\nKvxNumbersFont=5\r\nCustomFont_HealthCorrection_X=7\r\n"
                             "CustomFont_HealthCorrection_Y=7\r\nCustomFont_ArmorCorrection_X=7\r\n"
                             "UseBlur=0\r\nUseScanlines=0\r\nHealthIcon=3\r\nFaceIcon=4\r\nUseDoubleFaceIcon=1\r\n"
                             "Icons_Weight=3\r\nIcons_Antialias=0\r\n";
    {
        const THudBuilderSettings hud = Read(keys, FailAt(TIniAccess::Read, u"Resolution"));
        EXPECT_EQ(hud.Resolution, 26);
        EXPECT_EQ(hud.KvxNumbersFont, 5) << "reading goes on";
    }
    {
        // The seed of -9 shows that the corrections after the failed one are neither read nor
        // reset, while HealthCorrection_X before it keeps its stored 7.
        THudBuilderSettings hud;
        hud.NumbersCorrections.ArmorCorrection_X = -9;
        ASSERT_TRUE(Read(keys, hud, FailAt(TIniAccess::Read, u"CustomFont_HealthCorrection_Y")));
        EXPECT_EQ(hud.NumbersCorrections.HealthCorrection_X, 7);
        EXPECT_EQ(hud.NumbersCorrections.HealthCorrection_Y, 0);
        EXPECT_EQ(hud.NumbersCorrections.ArmorCorrection_X, -9) << "the corrections end; the rest keep their values";
        EXPECT_EQ(hud.UseBlur, 0) << "the read goes on after the corrections";
    }
    {
        // Icons.Weight goes back to 0 even though 3 was stored before the failing key.
        const THudBuilderSettings hud = Read(keys, FailAt(TIniAccess::Read, u"Icons_Antialias"));
        EXPECT_EQ(hud.Icons.Weight, 0) << "the font is reset";
        EXPECT_EQ(hud.Icons.Tall, 26) << "its height still follows the layout";
        EXPECT_EQ(hud.HealthIcon, 3);
    }
    {
        THudBuilderSettings hud;
        hud.FaceIcon = 9;
        // Only the UseScanlines failure makes the whole read return false.
        EXPECT_FALSE(Read(keys, hud, FailAt(TIniAccess::Read, u"UseScanlines")));
        EXPECT_EQ(hud.UseBlur, 0) << "read before the failure";
        EXPECT_EQ(hud.FaceIcon, 9) << "not reached";
    }
    {
        const THudBuilderSettings hud = Read(keys, FailAt(TIniAccess::Read, u"FaceIcon"));
        EXPECT_EQ(hud.FaceIcon, 0);
        EXPECT_EQ(hud.UseDoubleFaceIcon, 1);
    }
}

TEST_F(HudBuildReadTest, ImportTakesOnlyAnExistingIniFile)
{
    const std::string text = "[HudBuilder_CustomHud]\r\nHudLayoutType=3\r\n";
    Put(File("build.ini"), text);
    Put(File("build.INI"), text);
    Put(File("build.txt"), text);
    // An upper-case .INI name, a .txt name and a missing file each make the import return false
    // and leave the seeded layout 9 in place.
    for (const char* name : {"build.INI", "build.txt", "missing.ini"}) {
        SCOPED_TRACE(name);
        THudBuilderSettings hud;
        hud.HudLayoutType = 9;
        EXPECT_FALSE(LoadHudFromFile(hud, File(name), u"HudBuilder_CustomHud"));
        EXPECT_EQ(hud.HudLayoutType, 9);
    }
    THudBuilderSettings hud;
    ASSERT_TRUE(LoadHudFromFile(hud, File("build.ini"), u"HudBuilder_CustomHud"));
    EXPECT_EQ(hud.HudLayoutType, 3);
}

} // namespace
} // namespace NS_KVX::testing
