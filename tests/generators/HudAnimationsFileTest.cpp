/*
 * Tests the placeholder list that fills the HUD animation template, and the writing of
 * hudanimations.txt. The fixture's List() asks HudAnimationsPlaceholders for the list under
 * SettingsWithBuild(). Each test then changes Build's layout, face, suit-power or ammo options and
 * compares placeholder values with the layout's coordinates or with named parts. The vectors below
 * group placeholders whose values are checked together. The last test writes the file, runs the
 * strict animation script reader on it, and checks that failed runs leave no file.
 */
#include <gtest/gtest.h>

#include "GameScriptCheck.h"
#include "HudFilesTestSupport.h"
#include "generators/DamageHintAndCrosshairAnimations.h"
#include "generators/GeneratorFrame.h"
#include "generators/HudAnimationsFile.h"
#include "generators/StylePanelImages.h"
#include "model/HudPresets.h"
#include "model/TextConversions.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

class HudAnimationsFileTest : public HudBuildTest {
protected:
    TPlaceholderList List() { return HudAnimationsPlaceholders(Packs(), SettingsWithBuild()); }
};

// The value a placeholder gets when its panel is not part of the chosen HUD.
const std::string NotUsed = "// Not used in this HUD";

// Placeholders that every style gets, in this order. The builder's list ends with them.
const std::vector<std::string> SharedPairs = {"###REPLACE_ME__DMG_INDIC_LEFT_ANIM###",
                                              "###REPLACE_ME__DMG_INDIC_RIGHT_ANIM###",
                                              "###REPLACE_ME__DMG_SCREEN_FILL_LEFT_ANIM###",
                                              "###REPLACE_ME__DMG_SCREEN_FILL_RIGHT_ANIM###",
                                              "###REPLACE_ME__DMG_SCREEN_FILL_ANIM###",
                                              "###DEATH__SCREEN_FILL###",
                                              "###REPLACE_ME__HINTMSG_SHOW_ANIM###",
                                              "###REPLACE_ME__KEYHINTMSG_SHOW_ANIM###",
                                              "###HEALTH_INCREASED__AMMO_ICONS###",
                                              "###DEATH__AMMO_ICONS###",
                                              "###HEALTH_INCREASED__CUSTOM_CROSSHAIRS###",
                                              "###DEATH__CUSTOM_CROSSHAIRS###",
                                              "###GAME_PANEL_EVENTS###",
                                              "###REPLACE_ME__ADDL_MMOD###"};

// Health and armor icon events, which a face layout drops.
const std::vector<std::string> IconPairs = {"###HEALTH_PICKUP__HEALTH_ICON###", "###HEALTH_INCREASED__HEALTH_ICON###",
                                            "###HEALTH_DAMAGE__HEALTH_ICON###", "###HEALTH_PULSE__HEALTH_ICON###",
                                            "###DEATH__HEALTH_ICON###",         "###HEALTH_INCREASED__ARMOR_ICON###",
                                            "###ARMOR_PICKUP__ARMOR_ICON###",   "###ARMOR_DAMAGE__ARMOR_ICON###",
                                            "###ARMOR_EMPTY__ARMOR_ICON###",    "###DEATH__ARMOR_ICON###"};
// The single-face and double-face events, compared index by index in the loops below.
const std::vector<std::string> SingleFacePairs = {
    "###HEALTH_PICKUP__FACE_SINGLE_ICON###", "###HEALTH_INCREASED__FACE_SINGLE_ICON###",
    "###HEALTH_DAMAGE__FACE_SINGLE_ICON###", "###HEALTH_PULSE__FACE_SINGLE_ICON###", "###DEATH__FACE_SINGLE_ICONS###"};
const std::vector<std::string> DoubleFacePairs = {
    "###HEALTH_PICKUP__FACE_DOUBLE_ICON###", "###HEALTH_INCREASED__FACE_DOUBLE_ICON###",
    "###HEALTH_DAMAGE__FACE_DOUBLE_ICON###", "###HEALTH_PULSE__FACE_DOUBLE_ICON###", "###DEATH__FACE_DOUBLE_ICONS###"};
// The animated suit-power lines: the two size fixes and one section for each count of active
// items.
const std::vector<std::string> AnimatedAuxPairs = {"###HEALTH_INCREASED__ANIMATED_AUX_POWER_FIX###",
                                                   "###HEALTH_DAMAGE__ANIMATED_AUX_POWER_FIX###",
                                                   "###AUX_POWER_NO_ITEMS_ACTIVE###",
                                                   "###AUX_POWER_ONE_ITEMS_ACTIVE###",
                                                   "###AUX_POWER_TWO_ITEMS_ACTIVE###",
                                                   "###AUX_POWER_THREE_ITEMS_ACTIVE###"};

} // namespace

TEST_F(HudAnimationsFileTest, TemplateByStyleAndTheBuilderPairsOnlyForTheBuilder)
{
    EXPECT_EQ(HudAnimationsTemplateEntry(HudStyles::HudBuilder), 2);
    EXPECT_EQ(HudAnimationsTemplateEntry(HudStyles::RezedIdo), 3);
    EXPECT_EQ(HudAnimationsTemplateEntry(HudStyles::Energy), 4);
    EXPECT_EQ(HudAnimationsTemplateEntry(HudStyles::DavizovIriro), 5);
    // 7 is not a listed style and falls back to entry 3, the same as RezedIdo.
    EXPECT_EQ(HudAnimationsTemplateEntry(7), 3);

    Settings().HudBuilder.HudStyle = HudStyles::Energy;
    // A textured style such as Energy gets only the style image events followed by the shared
    // pairs, and none of the builder's layout placeholders.
    const TPlaceholderList textured = HudAnimationsPlaceholders(Packs(), Settings());
    std::vector<std::string> texturedNames = {"###STYLE_IMAGE_EVENTS###"};
    texturedNames.insert(texturedNames.end(), SharedPairs.begin(), SharedPairs.end());
    EXPECT_EQ(NamesOf(textured), texturedNames);
    EXPECT_EQ(ValueOf(textured, "###STYLE_IMAGE_EVENTS###"), StylePanelImageEvents(HudStyles::Energy));
    // The damage times of a textured style are its preset's.
    const TDamageSettings& damage = HudPreset(HudBuilderPresets::Energy).Damage;
    // Checked only when the Energy preset uses damage indicators. The time is divided by 1000 and
    // written with three decimals.
    if (damage.UseDamageIndicators) {
        EXPECT_NE(ValueOf(textured, "###REPLACE_ME__DMG_INDIC_LEFT_ANIM###")
                      .find(FormatFixed(damage.DamageIndicatorsAnimTime / 1000.0, 3)),
                  std::string::npos);
    }

    const TPlaceholderList builder = List();
    // 58 entries: 44 layout-dependent ones, ending with the team position at index 43, then the 14
    // shared pairs.
    ASSERT_EQ(builder.size(), 58u);
    EXPECT_EQ(builder[0].first, "###HEALTH_INCREASED__HEALTH_POS###");
    EXPECT_EQ(builder[43].first, "###HEALTH_INCREASED__TEAM_POS###");
    const std::vector<std::string> names = NamesOf(builder);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 44, names.end()), SharedPairs);
}

TEST_F(HudAnimationsFileTest, IconAndFacePairsFollowTheLayoutAndTheFace)
{
    // FaceView with swapped panels, face glyph 5 and the double face switched on.
    Build.HudLayoutType = HudLayoutTypes::FaceView;
    Build.SwappedHealthAndArmorPanels = 1;
    const THudLayout& face = HudLayoutFor(HudLayoutTypes::FaceView);
    Build.FaceIcon = 5;
    Build.UseDoubleFaceIcon = 1;
    TPlaceholderList list = List();
    // With a face layout, the health and armor icons are not used.
    for (const std::string& pair : IconPairs)
        EXPECT_EQ(ValueOf(list, pair), NotUsed) << pair;
    // Swapped panels take the layout's _Swapped coordinates.
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__HEALTH_POS###"),
              AnchoredPairToString(face.HealthX_Swapped, face.HealthY_Swapped));
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__ARMOR_POS###"),
              AnchoredPairToString(face.ArmorX_Swapped, face.ArmorY_Swapped));
    // The double face replaces the single one. The single-face pairs are left empty rather than
    // given the not-used comment.
    for (const std::string& pair : SingleFacePairs)
        EXPECT_EQ(ValueOf(list, pair), "") << pair;
    for (const std::string& pair : DoubleFacePairs)
        EXPECT_NE(ValueOf(list, pair).find("HudFaceIcon2"), std::string::npos) << pair;
    const std::string position = AnchoredPairToString(face.FaceX, face.FaceY);
    // The double-face events move the face panel to the layout's face position, written in quotes.
    EXPECT_NE(ValueOf(list, "###HEALTH_INCREASED__FACE_DOUBLE_ICON###").find("\"" + position + "\""),
              std::string::npos);

    // No second glyph: the single face, whatever the double-face switch says.
    Build.FaceIcon = 2;
    list = List();
    // Glyph 2 gives every single-face pair some text and leaves every double-face pair empty.
    for (std::size_t k = 0; k < SingleFacePairs.size(); ++k) {
        EXPECT_NE(ValueOf(list, SingleFacePairs[k]).find("HudFaceIcon"), std::string::npos) << SingleFacePairs[k];
        EXPECT_EQ(ValueOf(list, DoubleFacePairs[k]), "") << DoubleFacePairs[k];
    }

    Build.HudLayoutType = HudLayoutTypes::Default;
    Build.SwappedHealthAndArmorPanels = 0;
    const THudLayout& plain = HudLayoutFor(HudLayoutTypes::Default);
    list = List();
    // The Default layout has no face, so the single-face pairs are not used and the double-face
    // ones stay empty.
    for (std::size_t k = 0; k < SingleFacePairs.size(); ++k) {
        EXPECT_EQ(ValueOf(list, SingleFacePairs[k]), NotUsed);
        EXPECT_EQ(ValueOf(list, DoubleFacePairs[k]), "");
    }
    // The icon events return, placed at the layout's health icon position.
    EXPECT_NE(ValueOf(list, "###HEALTH_INCREASED__HEALTH_ICON###")
                  .find("\"" + AnchoredPairToString(plain.HealthIconX, plain.HealthIconY) + "\""),
              std::string::npos);
    // This value is the named part copied unchanged.
    EXPECT_EQ(ValueOf(list, "###DEATH__ARMOR_ICON###"), GetHudConfigPart(Packs(), "HUD_ANIMATIONS__DEATH__ARMOR_ICON"));
}

TEST_F(HudAnimationsFileTest, AnimatedSuitPowerPanelGrowsUpwardsTenUnitsPerItem)
{
    // The first layout that allows the animated bar, anchors its Y with Reverse and is not a face
    // view. The test stops if there is none.
    const int animated = FirstLayoutWhere([](const THudLayout& l) {
        return l.AnimatedAuxAllowed && l.AuxY.Anchor == PosAnchors::Reverse && !IsFaceViewLayout(l.HudLayoutType);
    });
    ASSERT_GE(animated, 0);
    Build.HudLayoutType = static_cast<THudLayoutType>(animated);
    Build.AuxPower.AnimatedSuitPowerBar = 1;
    Build.AuxPower.LongSuitBar = 0;
    const THudLayout& layout = HudLayoutFor(Build.HudLayoutType);
    const std::string x = AnchoredPositionToString(layout.AuxX);
    // bottom(up) grows the Reverse Y offset by up. With AuxY.Value 10, bottom(12) is x + " r22".
    const auto bottom = [&](int up) { return x + " r" + std::to_string(layout.AuxY.Value + up); };
    const std::string width = std::to_string(layout.AuxPanelWide);

    TPlaceholderList list = List();
    // With no items active, the panel sits 12 above its layout value and is 22 tall.
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__AUX_POWER_POS###"), bottom(12));
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__ANIMATED_AUX_POWER_FIX###"),
              "\tAnimate  HudSuitPower  Size  \"" + width + " 22\"  Linear  0.0  0.0");
    const struct {
        const char* Placeholder;
        int Up;
        int Tall;
    } items[] = {{"###AUX_POWER_NO_ITEMS_ACTIVE###", 12, 22},
                 {"###AUX_POWER_ONE_ITEMS_ACTIVE###", 22, 32},
                 {"###AUX_POWER_TWO_ITEMS_ACTIVE###", 32, 42},
                 {"###AUX_POWER_THREE_ITEMS_ACTIVE###", 42, 52}};
    // Each active item adds 10 to both the offset and the height: none gives 12/22, one 22/32, two
    // 32/42, three 42/52.
    for (const auto& item : items) {
        const std::string text = ValueOf(list, item.Placeholder);
        EXPECT_NE(text.find("Size      \"" + width + " " + std::to_string(item.Tall) + "\""), std::string::npos)
            << text;
        EXPECT_NE(text.find("Position  \"" + bottom(item.Up) + "\""), std::string::npos) << text;
    }
    // The damage fix moves the panel back to the no-items place.
    EXPECT_NE(ValueOf(list, "###HEALTH_DAMAGE__ANIMATED_AUX_POWER_FIX###").find("\"" + bottom(12) + "\""),
              std::string::npos);

    // The height is 22 plus 10 per item, so 3 items give 52.
    EXPECT_EQ(FormatAuxPowerSize(102, 0), "102 22");
    EXPECT_EQ(FormatAuxPowerSize(102, 3), "102 52");

    // Without the part the sections are empty and the file is still written.
    ASSERT_TRUE(Data.Parts.LoadFromText("{BEGIN__OTHER\r\nx\r\n}END__OTHER\r\n"));
    list = List();
    for (const std::string& pair : AnimatedAuxPairs) {
        if (pair.starts_with("###AUX_POWER_")) {
            EXPECT_EQ(ValueOf(list, pair), "") << pair;
        }
    }
    EXPECT_TRUE(GenerateHudAnimations(Packs(), Settings(), Output, Files));
}

TEST_F(HudAnimationsFileTest, SuitPowerPlaceWithoutAnimationAndWithSwappedLongBar)
{
    // Without the animated bar, all six animated pairs are marked not used even with the switch
    // on, and the panel keeps the layout's own position.
    const int noAnimation = FirstLayoutWhere([](const THudLayout& l) { return !l.AnimatedAuxAllowed; });
    ASSERT_GE(noAnimation, 0);
    Build.HudLayoutType = static_cast<THudLayoutType>(noAnimation);
    Build.AuxPower.AnimatedSuitPowerBar = 1;
    TPlaceholderList list = List();
    for (const std::string& pair : AnimatedAuxPairs)
        EXPECT_EQ(ValueOf(list, pair), NotUsed) << pair;
    const THudLayout& layout = HudLayoutFor(Build.HudLayoutType);
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__AUX_POWER_POS###"), AnchoredPairToString(layout.AuxX, layout.AuxY));

    const int longBar = FirstLayoutWhere([](const THudLayout& l) { return l.LongAuxAllowed && !l.AnimatedAuxAllowed; });
    // Skipped when no layout allows the long bar without the animation. Swapped panels with the
    // long bar take AuxX and AuxY_Swapped, and without it both swapped coordinates.
    if (longBar >= 0) {
        Build.HudLayoutType = static_cast<THudLayoutType>(longBar);
        Build.AuxPower.LongSuitBar = 1;
        Build.SwappedHealthAndArmorPanels = 1;
        const THudLayout& l = HudLayoutFor(Build.HudLayoutType);
        EXPECT_EQ(ValueOf(List(), "###HEALTH_INCREASED__AUX_POWER_POS###"),
                  AnchoredPairToString(l.AuxX, l.AuxY_Swapped));
        Build.AuxPower.LongSuitBar = 0;
        EXPECT_EQ(ValueOf(List(), "###HEALTH_INCREASED__AUX_POWER_POS###"),
                  AnchoredPairToString(l.AuxX_Swapped, l.AuxY_Swapped));
    }
}

TEST_F(HudAnimationsFileTest, AmmoPlacesAndTheVavudoDuzorTexts)
{
    const THudLayout& plain = HudLayoutFor(HudLayoutTypes::Default);
    Settings().Crosshair.DifferentCrosshairs = false;
    Settings().Crosshair.AmmoIconsDisabledOrHiRes = false;
    TPlaceholderList list = List();
    // Default layout with ammo icons shown: the ammo panels use the _AmmoIcons positions, the
    // wide-increasing animation is disabled and the alternate ammo text is not used.
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__AMMO_POS###"),
              AnchoredPairToString(plain.AmmoX_AmmoIcons, plain.AmmoY_AmmoIcons));
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__AMMOSEC_POS###"),
              AnchoredPairToString(plain.AmmoSecX_AmmoIcons, plain.AmmoSecY_AmmoIcons));
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__AMMO_PNL_WIDE_INCREASING###"), "// Disabled");
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__AMMOSEC_PNL_WIDE_INCREASING###"), "");
    // HudAmmoSecondary is hidden at once: alpha 0 with zero start and duration.
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__AMMOSEC_PNL_WIDE_DECREASING_PLUS_ALPHA_ANIM###"),
              "Animate  HudAmmoSecondary  Alpha    \"0\"              Linear  0.0  0.0");
    EXPECT_EQ(ValueOf(list, "###DEATH__ALT_AMMO_TEXT_SIMULATION###"), NotUsed);
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__AMMOSEC_TEXT_FGCOLOR_RECOVERY###"), "");

    Settings().Crosshair.AmmoIconsDisabledOrHiRes = true;
    list = List();
    // With ammo icons disabled or hi-res, the plain ammo and team positions are used.
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__AMMO_POS###"), AnchoredPairToString(plain.AmmoX, plain.AmmoY));
    EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__TEAM_POS###"), AnchoredPairToString(plain.TeamX, plain.TeamY));

    const int vavudoWithoutText = FirstLayoutWhere(
        [](const THudLayout& l) { return IsBorealAlyphLayout(l.HudLayoutType) && !l.UseAltAmmoTextSimulation; });
    const int vavudoWithText = FirstLayoutWhere(
        [](const THudLayout& l) { return IsBorealAlyphLayout(l.HudLayoutType) && l.UseAltAmmoTextSimulation; });
    // Only the layout with the alternate ammo text is required. The one without it is tested only
    // if it exists.
    ASSERT_GE(vavudoWithText, 0);
    Build.HudLayoutType = static_cast<THudLayoutType>(vavudoWithText);
    list = List();
    const THudLayout& vavudo = HudLayoutFor(Build.HudLayoutType);
    // These layouts widen HudAmmo to 124 and HudAmmoSecondary to 50. The line feeds and tab at the
    // end of one value and the start of another are part of the expected text.
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__AMMO_PNL_WIDE_INCREASING###"),
              "Animate  HudAmmo  Wide  \"124\"  Deaccel  0.0  0.3");
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__AMMOSEC_PNL_WIDE_INCREASING###"),
              "Animate  HudAmmoSecondary  Wide  \"50\"  Deaccel  0.0  0.3\n\n\t");
    EXPECT_EQ(ValueOf(list, "###REPLACE_ME__AMMOSEC_TEXT_FGCOLOR_EMPTY###"),
              "\n\n\tAnimate  HudAltAmmoTextSimulation  FgColor  \"Color_Ammo_Fg_Empty\"  Deaccel  0.0  0.4");
    EXPECT_NE(ValueOf(list, "###HEALTH_INCREASED__ALT_AMMO_TEXT_SIMULATION###")
                  .find("\"" + AnchoredPairToString(vavudo.AltAmmoTextX, vavudo.AltAmmoTextY) + "\""),
              std::string::npos);
    // Without the text, its position event is not used and its death event is copied from the
    // named part.
    if (vavudoWithoutText >= 0) {
        Build.HudLayoutType = static_cast<THudLayoutType>(vavudoWithoutText);
        list = List();
        EXPECT_EQ(ValueOf(list, "###HEALTH_INCREASED__ALT_AMMO_TEXT_SIMULATION###"), NotUsed);
        EXPECT_EQ(ValueOf(list, "###DEATH__ALT_AMMO_TEXT_SIMULATION###"),
                  GetHudConfigPart(Packs(), "HUD_ANIMATIONS__DEATH__ALT_AMMO_TEXT_SIMULATION"));
    }
}

TEST_F(HudAnimationsFileTest, WritesTheFileOrFailsWithoutLeavingOne)
{
    UseBuild(Settings(), Build);
    ASSERT_TRUE(GenerateHudAnimations(Packs(), Settings(), Output, Files));
    // The file is written under the lower-case name.
    const std::string text = ReadText(Output / "hudanimations.txt");
    EXPECT_TRUE(text.starts_with("// HudAnimations.txt of the KVX HUD builder"));
    // The written script must pass the strict reader: no unknown command or interpolator and no
    // leftover placeholder.
    EXPECT_TRUE(CheckAnimationScript(text).Ok());

    const std::filesystem::path empty = Output / "empty";
    std::filesystem::create_directories(empty / "out");
    // An empty data folder makes generation fail, and no partial file is left in the output
    // folder.
    Data.Folder = empty;
    EXPECT_FALSE(GenerateHudAnimations(Packs(), Settings(), empty / "out", Files));
    EXPECT_FALSE(std::filesystem::exists(empty / "out" / "hudanimations.txt"));
    Data.Folder = KVX_DATA_DIR;
    // With the data folder restored, an output folder that does not exist also makes generation
    // fail.
    EXPECT_FALSE(GenerateHudAnimations(Packs(), Settings(), Output / "missing" / "folder", Files));
}
