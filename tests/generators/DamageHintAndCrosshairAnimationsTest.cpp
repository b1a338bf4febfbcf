/*
 * Tests AppendDamageHintAndCrosshairAnimations, which adds to a placeholder list the
 * animation-script text for the damage indicators and screen fill, the death fill, the hint and
 * key-hint displays, the custom crosshair and ammo-icon labels, and the MMOD hit-marker addition.
 * Each test changes Build or Settings() and then calls List() again, because every call builds a
 * new list from SettingsWithBuild(). Expected text is either written out in full or assembled from
 * the packed HUD config parts. This pins the choice and order of the parts rather than their
 * content. Generated blocks are wrapped in one event and parsed with CheckAnimationScript to show
 * the game would accept them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScriptCheck.h"
#include "HudFilesTestSupport.h"
#include "generators/DamageHintAndCrosshairAnimations.h"
#include "generators/GeneratorFrame.h"
#include "model/HudPresets.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

class SharedAnimationsTest : public HudBuildTest {
protected:
    // Nothing is cached, so settings must be changed before this is called.
    TPlaceholderList List()
    {
        TPlaceholderList list;
        AppendDamageHintAndCrosshairAnimations(Packs(), list, SettingsWithBuild());
        return list;
    }
    // Sets both damage switches at once, as each case of the tests needs them set together.
    void Damage(bool indicators, bool screenFill)
    {
        Build.Damage.UseDamageIndicators = indicators;
        Build.Damage.UseScreenFill = screenFill;
    }
};

// Expected left-indicator block for a 500 ms time. The fade back starts at half the time, 0.250 s,
// and lasts the whole time, 0.500 s.
const std::string LeftBlock500 =
    "\t// Left damage indicator\n"
    "\tAnimate  HudDamageIndicator  DmgColorLeft  \"Color_DamageIndicators_ZeroAlpha\"  Linear   0.0  0.0\n"
    "\tAnimate  HudDamageIndicator  DmgColorLeft  \"Color_DamageIndicators\"            Linear   0.0  0.250\n"
    "\tAnimate  HudDamageIndicator  DmgColorLeft  \"Color_DamageIndicators_ZeroAlpha\"  Deaccel  0.250  0.500";

// Counts newlines plus one, which matches text that has no trailing newline. Text ending in "\n"
// would count an extra empty line.
std::size_t LineCount(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n') + 1;
}

// An animation text as the body of one event, checked as the game reads it.
TAnimationScriptCheck AsEvent(const std::string& body)
{
    // The body is placed inside "event E { ... }" so a bare run of Animate lines parses as the
    // game reads a script.
    return CheckAnimationScript("event E\n{\n" + body + "\n}\n");
}

} // namespace

TEST_F(SharedAnimationsTest, DamageBlocksFollowTheTwoSwitchesAndTheirTimes)
{
    Build.Damage.DamageIndicatorsAnimTime = 500;
    Build.Damage.ScreenFillAnimTime = 2400;

    // With both switches off, each of the five placeholders gets a single tab-indented "disabled"
    // comment.
    Damage(false, false);
    TPlaceholderList list = List();
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__DMG_INDIC_LEFT_ANIM###"), "\t// Damage indicators disabled");
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__DMG_INDIC_RIGHT_ANIM###"), "\t// Damage indicators disabled");
    for (const char* fill : {"###REPLACE_ME__DMG_SCREEN_FILL_LEFT_ANIM###",
                             "###REPLACE_ME__DMG_SCREEN_FILL_RIGHT_ANIM###", "###REPLACE_ME__DMG_SCREEN_FILL_ANIM###"})
        EXPECT_EQ(ValueOf(list, fill), "\t// High damage screen fill disabled") << fill;

    // With only the indicators on, the side screen-fill placeholders reuse the indicator blocks
    // exactly, and the full-screen fill stays disabled.
    Damage(true, false);
    list = List();
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__DMG_INDIC_LEFT_ANIM###"), LeftBlock500);
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__DMG_SCREEN_FILL_LEFT_ANIM###"), LeftBlock500);
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__DMG_SCREEN_FILL_RIGHT_ANIM###"),
              ValueOf(list, "###REPLACE_ME__DMG_INDIC_RIGHT_ANIM###"));
    EXPECT_NE(ValueOf(list, "###REPLACE_ME__DMG_INDIC_RIGHT_ANIM###").find("DmgColorRight"), std::string::npos);
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__DMG_SCREEN_FILL_ANIM###"), "\t// High damage screen fill disabled");

    // Once the screen fill is on, its side blocks switch to DmgHighColor and use the fill time,
    // whatever the indicator switch says.
    for (bool indicators : {false, true}) {
        Damage(indicators, true);
        list = List();
        // 2400 ms gives a fade that starts at 1.200 s and lasts 2.400 s, the same half-then-whole
        // rule as the 500 ms block.
        EXPECT_TRUE(ValueOf(list, "###REPLACE_ME__DMG_SCREEN_FILL_LEFT_ANIM###").ends_with("Deaccel  1.200  2.400"));
        EXPECT_NE(ValueOf(list, "###REPLACE_ME__DMG_SCREEN_FILL_RIGHT_ANIM###").find("DmgHighColorRight"),
                  std::string::npos);
        const std::string full = ValueOf(list, "###REPLACE_ME__DMG_SCREEN_FILL_ANIM###");
        EXPECT_TRUE(full.starts_with("\t// High damage screen fill\n")) << full;
        EXPECT_TRUE(AsEvent(full).Ok());
    }

    // A zero time still writes the fade line, with both numbers as 0.000.
    Build.Damage.DamageIndicatorsAnimTime = 0;
    Damage(true, false);
    EXPECT_TRUE(ValueOf(List(), "###REPLACE_ME__DMG_INDIC_LEFT_ANIM###").ends_with("Deaccel  0.000  0.000"));
}

TEST_F(SharedAnimationsTest, DeathScreenFillEndsAfterTheScreenFillTime)
{
    // When unused, the death fill gets an untabbed comment, unlike the tabbed "disabled" lines of
    // the damage blocks.
    Build.Damage.UseScreenFillWhenDie = 0;
    EXPECT_EQ(ValueOf(List(), "###DEATH__SCREEN_FILL###"), "// Not used in this HUD");
    Build.Damage.UseScreenFillWhenDie = 1;
    Build.Damage.ScreenFillAnimTime = 2400;
    const std::string death = ValueOf(List(), "###DEATH__SCREEN_FILL###");
    // The death fill starts at 0.0 and lasts the full fill time, 2400 ms written as 2.400.
    EXPECT_TRUE(death.ends_with("Deaccel  0.0  2.400")) << death;
    EXPECT_TRUE(AsEvent(death).Ok());
}

namespace {

// Joins lines with "\n" and leaves no trailing newline; an empty vector gives "".
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += (k ? "\n" : "") + lines[k];
    return text;
}

// The flash lines of the hint texts, for one panel.
std::vector<std::string> Flashes(const std::string& panel, bool background)
{
    std::vector<std::string> lines;
    if (background)
        lines = {"",
                 "\t// Flash background",
                 "\tAnimate  " + panel + "  BgColor  \"Color_TipFlashedBg\"  Linear   0.00  0.01",
                 "\tAnimate  " + panel + "  BgColor  \"Color_TipBg\"         Deaccel  0.10  1.00",
                 "\tAnimate  " + panel + "  BgColor  \"Color_TipFlashedBg\"  Linear   1.50  0.01",
                 "\tAnimate  " + panel + "  BgColor  \"Color_TipBg\"         Deaccel  1.60  1.00",
                 "\tAnimate  " + panel + "  BgColor  \"Color_TipFlashedBg\"  Linear   3.00  0.01",
                 "\tAnimate  " + panel + "  BgColor  \"Color_TipBg\"         Deaccel  3.10  1.00"};
    for (const std::string& line : {std::string(""), std::string("\t// Flash text"),
                                    "\tAnimate  " + panel + "  FgColor  \"Color_TextSelected\"  Linear   0.00  0.01",
                                    "\tAnimate  " + panel + "  FgColor  \"Color_Text\"          Deaccel  0.10  1.00",
                                    "\tAnimate  " + panel + "  FgColor  \"Color_TextSelected\"  Linear   1.50  0.01",
                                    "\tAnimate  " + panel + "  FgColor  \"Color_Text\"          Deaccel  1.60  1.00",
                                    "\tAnimate  " + panel + "  FgColor  \"Color_TextSelected\"  Linear   3.00  0.01",
                                    "\tAnimate  " + panel + "  FgColor  \"Color_Text\"          Deaccel  3.10  1.00",
                                    std::string(""), std::string("\t// Hide the panel after a while")})
        lines.push_back(line);
    return lines;
}

// Takes the left side by value, so chained concatenations leave their operands untouched. Being in
// the anonymous namespace, it is visible only in this file.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(SharedAnimationsTest, HintTextsByTooltipStyle)
{
    const std::string h = "HudHintDisplay", k = "HudHintKeyDisplay";
    // The hint display hides by shrinking HintSize from 10.20 s. The key hint, on the next line,
    // fades Alpha from 12.0 s.
    const std::string hideHint = "\tAnimate  HudHintDisplay  HintSize  \"0\"  Accel  10.20  0.30";
    const std::string hideKeyHint = "\tAnimate  HudHintKeyDisplay  Alpha  \"0\"  Accel  12.0  2.0";
    const std::string h0 =
        Joined(std::vector<std::string>{"\t// Show the hints",
                                        "\tAnimate  HudHintDisplay  HintSize  \"0\"  Linear   0.00  0.10",
                                        "\tAnimate  HudHintDisplay  HintSize  \"1\"  Deaccel  0.10  0.30"} +
               Flashes(h, true) + std::vector<std::string>{hideHint});
    const std::string k0 =
        Joined(std::vector<std::string>{"\t// Show the hints",
                                        "\tAnimate  HudHintKeyDisplay  Alpha     \"255\"  Linear   0.00  0.01"} +
               Flashes(k, true) + std::vector<std::string>{hideKeyHint});
    // Only the hint text for WithoutBackground is expected to end with a newline.
    const std::string h1 =
        Joined(std::vector<std::string>{"\t// Show the hints",
                                        "\tAnimate  HudHintDisplay  BgColor   \"0 0 0 0\"  Linear   0.00  0.00",
                                        "\tAnimate  HudHintDisplay  HintSize  \"0\"        Linear   0.00  0.10",
                                        "\tAnimate  HudHintDisplay  HintSize  \"1\"        Deaccel  0.10  0.30"} +
               Flashes(h, false) + std::vector<std::string>{hideHint}) +
        "\n";
    const std::string k1 =
        Joined(std::vector<std::string>{"\t// Show the hints",
                                        "\tAnimate  HudHintKeyDisplay  BgColor   \"0 0 0 0\"  Linear   0.00  0.00",
                                        "\tAnimate  HudHintKeyDisplay  Alpha     \"255\"      Linear   0.00  0.01"} +
               Flashes(k, false) + std::vector<std::string>{hideKeyHint});
    const std::string h2 = "\t// The hints are disabled\n"
                           "\tAnimate  HudHintDisplay  FgColor  \"0 0 0 0\"  Linear  0.0  0.0\n"
                           "\tAnimate  HudHintDisplay  BgColor  \"0 0 0 0\"  Linear  0.0  0.0";
    const std::string k2 = "\t// The hints are disabled\n"
                           "\tAnimate  HudHintKeyDisplay  FgColor  \"0 0 0 0\"  Linear  0.0  0.0\n"
                           "\tAnimate  HudHintKeyDisplay  BgColor  \"0 0 0 0\"  Linear  0.0  0.0";
    // Worked counts: h0 is 3 show lines, 18 flash lines (8 background and 10 text) and 1 hide
    // line, 22 in all. k0 has one show line fewer, 21. k1 is 3 + 10 + 1 = 14.
    EXPECT_EQ(LineCount(h0), 22u);
    EXPECT_EQ(LineCount(k0), 21u);
    EXPECT_EQ(LineCount(k1), 14u);

    // The rows hold references to the strings above, which live until the end of the test.
    const struct {
        TTooltipsStyle Style;
        const std::string& Hint;
        const std::string& KeyHint;
    } styles[] = {{TooltipsStyles::FullyVisible, h0, k0},
                  {TooltipsStyles::WithoutBackground, h1, k1},
                  {TooltipsStyles::FullyInvisible, h2, k2},
                  {7, h2, k2}};
    for (const auto& s : styles) {
        Settings().HudBuilder.TooltipsStyle = s.Style;
        const TPlaceholderList list = List();
        EXPECT_EQ(ValueOf(list, "###REPLACE_ME__HINTMSG_SHOW_ANIM###"), s.Hint) << s.Style;
        EXPECT_EQ(ValueOf(list, "###REPLACE_ME__KEYHINTMSG_SHOW_ANIM###"), s.KeyHint) << s.Style;
        EXPECT_TRUE(AsEvent(s.Hint).Ok()) << s.Style;
        EXPECT_TRUE(AsEvent(s.KeyHint).Ok()) << s.Style;
    }
}

TEST_F(SharedAnimationsTest, CrosshairAndAmmoIconAnimationsByGameAndCrosshairs)
{
    TCrosshairSettings& crosshair = Settings().Crosshair;
    crosshair.AmmoIconsDisabledOrHiRes = false;
    crosshair.SingleEnabled = {true, false, true, false};
    crosshair.Single[0].Outline = false;
    crosshair.Single[2].Outline = true;
    crosshair.Single[2].Transparency = false;
    // Each expected block is the packed part with ###NUMBER### filled in. Layer 1 has no outline
    // part because its Outline is off.
    const std::string layer1 =
        FilledHudConfigPart(Packs(), "HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR", {{"###NUMBER###", "1"}});
    const std::string layer3 =
        FilledHudConfigPart(Packs(), "HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR", {{"###NUMBER###", "3"}});
    const std::string outline3 = FilledHudConfigPart(
        Packs(), "HUD_ANIMATIONS__HEALTH_INCREASED__CUSTOM_CROSSHAIR_OUTLINE", {{"###NUMBER###", "3"}});
    // These guard that the parts exist and the numbering took effect, so the equalities below
    // compare real text.
    ASSERT_NE(layer1.find("HudCustomCrosshair1 "), std::string::npos);
    ASSERT_NE(outline3.find("HudCustomCrosshair3Outline "), std::string::npos);

    crosshair.DifferentCrosshairs = false;
    Settings().Installation.Game = Games::Hl2Classic;
    TPlaceholderList list = List();
    // Only layers 1 and 3 are enabled. Layer 3's outline animation comes before layer 3 itself,
    // the same order as the font definitions.
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###"), layer1 + outline3 + layer3);
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__AMMO_ICONS###"),
              GetHudConfigPart(Packs(), "HUD_ANIMATIONS__HEALTH_INCREASED__AMMO_ICONS"));
    EXPECT_EQ(ValueOf(list, "###DEATH__AMMO_ICONS###"), GetHudConfigPart(Packs(), "HUD_ANIMATIONS__DEATH__AMMO_ICONS"));

    crosshair.Single[2].Transparency = true;
    // A transparent layer loses its outline animation, as it loses its outline font.
    EXPECT_EQ(ValueOf(List(), "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###"), layer1 + layer3);

    crosshair.SingleEnabled = {false, false, false, false};
    // The crosshair "not used" text begins with a newline and a tab, unlike the ammo-icon one.
    EXPECT_EQ(ValueOf(List(), "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###"), "\n\t// Not used in this HUD");

    // With per-weapon crosshairs, all four enabled layers are ignored and the ammo-icon animations
    // are dropped too.
    crosshair.SingleEnabled = {true, true, true, true};
    crosshair.DifferentCrosshairs = true;
    list = List();
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###"), "\n\t// Not used in this HUD");
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__AMMO_ICONS###"), "// Not used in this HUD");
    EXPECT_EQ(ValueOf(list, "###DEATH__AMMO_ICONS###"), "// Not used in this HUD");

    EXPECT_EQ(ValueOf(list, "###DEATH__CUSTOM_CROSSHAIRS###"), "\n\t// Not used in this HUD");

    // Every game hides the labels at death and shows them again when health rises, HL2DM too.
    crosshair.DifferentCrosshairs = false;
    crosshair.SingleEnabled = {true, false, true, false};
    crosshair.Single[2].Transparency = false;
    const std::string death1 =
        FilledHudConfigPart(Packs(), "HUD_ANIMATIONS__DEATH__CUSTOM_CROSSHAIR", {{"###NUMBER###", "1"}});
    const std::string death3 =
        FilledHudConfigPart(Packs(), "HUD_ANIMATIONS__DEATH__CUSTOM_CROSSHAIR", {{"###NUMBER###", "3"}});
    const std::string deathOutline3 =
        FilledHudConfigPart(Packs(), "HUD_ANIMATIONS__DEATH__CUSTOM_CROSSHAIR_OUTLINE", {{"###NUMBER###", "3"}});
    ASSERT_NE(deathOutline3.find("HudCustomCrosshair3Outline  Alpha  \"0\""), std::string::npos);
    // Deathmatch and Classic give identical blocks for both the health-increase and death
    // animations.
    for (TGame game : {Games::Hl2Deathmatch, Games::Hl2Classic}) {
        Settings().Installation.Game = game;
        list = List();
        EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###"), layer1 + outline3 + layer3) << game;
        EXPECT_EQ(ValueOf(list, "###DEATH__CUSTOM_CROSSHAIRS###"), death1 + deathOutline3 + death3) << game;
    }
}

TEST_F(SharedAnimationsTest, MmodAdditionOnlyForTheMmodGamesWithHitMarkers)
{
    std::string addition;
    // The addition is read straight from the packed data and parsed on its own, without AsEvent,
    // so it is checked as a whole script.
    ASSERT_TRUE(ReadPackedEntryText(Packs(), MmodHitMarkersAnimationsEntry, addition, "HudScripts.kelmsdata", {}));
    EXPECT_TRUE(CheckAnimationScript(addition).Ok());

    const struct {
        TGame Game;
        bool Enabled;
        bool Added;
    } cases[] = {{Games::Hl2Mmod, true, true}, {Games::Hl2Mmod, false, false}, {Games::Hl2Deathmatch, true, false}};
    for (const auto& c : cases) {
        Settings().Installation.Game = c.Game;
        Settings().Crosshair.MMOD_HitMarkersEnabled = c.Enabled;
        EXPECT_EQ(ValueOf(List(), "###REPLACE_ME__ADDL_MMOD###"), c.Added ? addition : "");
    }
}
