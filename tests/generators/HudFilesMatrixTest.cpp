// Both HUD files for a matrix of HUDs, crosshairs and games: each must be a
// file the game reads whole, with every name it asks the scheme for listed.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "GameScriptCheck.h"
#include "HudFilesTestSupport.h"
#include "SchemeNamesUsedByHudFiles.h"
#include "generators/HudAnimationsFile.h"
#include "generators/HudLayoutFile.h"
#include "model/HudPresets.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// Name is passed to SCOPED_TRACE so a failure names its case, and Setup edits a freshly reset
// TAppSettings.
struct TMatrixCase {
    std::string Name;
    std::function<void(TAppSettings&)> Setup;
};

// Starts from the Default builder preset and changes only the layout type, so each case differs
// from the preset only in the fields it sets itself.
THudBuilderSettings BuildWithLayout(THudLayoutType layout)
{
    THudBuilderSettings build = HudPreset(HudBuilderPresets::Default);
    build.HudLayoutType = layout;
    return build;
}

// Layers 0, 2 and 3 are enabled and layer 1 is off. Layer 2 is outlined and opaque, and layer 3 is
// outlined and transparent, so both outline cases of the crosshair section appear in one file.
void SingleCrosshairLayers(TCrosshairSettings& crosshair)
{
    crosshair.DifferentCrosshairs = false;
    crosshair.SingleEnabled = {true, false, true, true};
    crosshair.Single[0].Symbol = 69; // a backslash: no escape in the game's reader
    crosshair.Single[2].Outline = true;
    crosshair.Single[2].Transparency = false;
    crosshair.Single[3].Outline = true;
    crosshair.Single[3].Transparency = true;
}

// Builds the cases in a fixed order, and the test names each output folder by the case's index, so
// inserting a case renumbers every folder after it. The list holds three textured styles, two
// variants for each of eight layouts, then out-of-range values, crosshair modes, games and hint
// styles: 28 cases in all.
std::vector<TMatrixCase> MatrixCases()
{
    std::vector<TMatrixCase> cases;
    // Textured styles keep the default builder settings and only get the crosshair layers. Their
    // layout values come from the style's own preset.
    for (THudStyle style : {HudStyles::RezedIdo, HudStyles::Energy, HudStyles::DavizovIriro})
        cases.push_back({"textured style " + std::to_string(style), [style](TAppSettings& s) {
                             s.HudBuilder.HudStyle = style;
                             SingleCrosshairLayers(s.Crosshair);
                         }});
    for (THudLayoutType layout : {0, 10, 13, 14, 15, 16, 19, 21}) {
        cases.push_back({"layout " + std::to_string(layout) + ", single face", [layout](TAppSettings& s) {
                             // FaceIcon 2 asks for the double face icon, but the case name calls
                             // it a single face. The layout test shows that this icon gives no
                             // HudFaceIcon2 panel.
                             THudBuilderSettings build = BuildWithLayout(layout);
                             build.FaceIcon = 2;
                             build.UseDoubleFaceIcon = 1;
                             UseBuild(s, build);
                         }});
        cases.push_back({"layout " + std::to_string(layout) + ", double face, animated long bar, swapped",
                         [layout](TAppSettings& s) {
                             // Stacks options that move or resize panels. The custom numbers font
                             // is set because corrections such as the -40 on health X take effect
                             // only with it on.
                             THudBuilderSettings build = BuildWithLayout(layout);
                             build.FaceIcon = 1;
                             build.UseDoubleFaceIcon = 1;
                             build.SwappedHealthAndArmorPanels = 1;
                             build.AuxPower.AnimatedSuitPowerBar = 1;
                             build.AuxPower.LongSuitBar = 1;
                             build.Numbers.CustomFont_Use = 1;
                             build.Numbers.CustomFont_Name = u"Custom";
                             build.NumbersCorrections.HealthCorrection_X = -40;
                             UseBuild(s, build);
                             SingleCrosshairLayers(s.Crosshair);
                         }});
    }
    // Stale stored values take a table's first row or a blank glyph; nothing reads past a table.
    cases.push_back({"values past their tables", [](TAppSettings& s) {
                         // Layout 500, resolution 999, icons 999 and bar styles 77 all lie beyond
                         // their tables. The files must still be generated, parse and name only
                         // listed fonts and colours.
                         THudBuilderSettings build = BuildWithLayout(500);
                         build.Resolution = 999;
                         build.HealthIcon = build.ArmorIcon = build.FaceIcon = 999;
                         build.AuxPower.SuitPowerBarStyle = build.AuxPower.FlashlightPowerBarStyle = 77;
                         build.AuxPower.LongSuitBar = 1;
                         UseBuild(s, build);
                         // UseBuild has just set the index to 0. This points it past the stored
                         // builds instead.
                         s.HudBuilder.CustomHudIndex = 300;
                         s.HudBuilder.TooltipsStyle = 40;
                         s.Crosshair.SingleEnabled = {true, true, false, false};
                         // Layer 1 is enabled with a symbol past the glyph range.
                         s.Crosshair.Single[1].Symbol = 4000;
                     }});
    // Only the style index is out of range, and everything else stays at its defaults.
    cases.push_back({"HUD style past the table", [](TAppSettings& s) { s.HudBuilder.HudStyle = 12; }});
    // All four layers are outlined and opaque, which gives the most crosshair labels: four labels,
    // each with an outline label beneath it.
    cases.push_back({"all four crosshair layers with outlines, HL2", [](TAppSettings& s) {
                         UseBuild(s, BuildWithLayout(3));
                         s.Crosshair.DifferentCrosshairs = false;
                         s.Crosshair.SingleEnabled = {true, true, true, true};
                         for (TCrosshairElement& layer : s.Crosshair.Single) {
                             layer.Outline = true;
                             layer.Transparency = false;
                         }
                         s.Installation.Game = Games::Hl2Classic;
                     }});
    // With per-weapon crosshairs, the crosshair section is only the fixed HudCrosshair element.
    cases.push_back({"per-weapon crosshairs, HL2", [](TAppSettings& s) {
                         UseBuild(s, BuildWithLayout(16));
                         s.Crosshair.DifferentCrosshairs = true;
                         s.Installation.Game = Games::Hl2Classic;
                     }});
    cases.push_back({"per-weapon crosshairs, HL2DM", [](TAppSettings& s) {
                         UseBuild(s, BuildWithLayout(13));
                         s.Crosshair.DifferentCrosshairs = true;
                         s.Installation.Game = Games::Hl2Deathmatch;
                     }});
    // Combines the ammo-icons flag with the single crosshair, in HL2 Update, with hints drawn
    // without a background.
    cases.push_back({"single crosshair, no ammo icons, hints without background", [](TAppSettings& s) {
                         UseBuild(s, BuildWithLayout(0));
                         SingleCrosshairLayers(s.Crosshair);
                         s.Crosshair.AmmoIconsDisabledOrHiRes = true;
                         s.Installation.Game = Games::Hl2Update;
                         s.HudBuilder.TooltipsStyle = TooltipsStyles::WithoutBackground;
                     }});
    // MMOD with every damage effect on, run once with hit markers and once without. This covers
    // both the written and the empty ###ADDL_MMOD### section.
    for (bool hitMarkers : {false, true})
        cases.push_back(
            {std::string("MMOD, hit markers ") + (hitMarkers ? "on" : "off"), [hitMarkers](TAppSettings& s) {
                 THudBuilderSettings build = BuildWithLayout(16);
                 build.Damage.UseDamageIndicators = 1;
                 build.Damage.UseScreenFill = 1;
                 build.Damage.UseScreenFillWhenDie = 1;
                 UseBuild(s, build);
                 SingleCrosshairLayers(s.Crosshair);
                 s.Installation.Game = Games::Hl2Mmod;
                 s.Crosshair.MMOD_HitMarkersEnabled = hitMarkers;
                 s.HudBuilder.TooltipsStyle = TooltipsStyles::FullyVisible;
             }});
    // Hit markers with a textured style and per-weapon crosshairs rather than a builder HUD.
    cases.push_back({"MMOD textured with hit markers, hints off, no damage effects", [](TAppSettings& s) {
                         s.HudBuilder.HudStyle = HudStyles::Energy;
                         s.Installation.Game = Games::Hl2Mmod;
                         s.Crosshair.MMOD_HitMarkersEnabled = true;
                         s.Crosshair.DifferentCrosshairs = true;
                         s.HudBuilder.TooltipsStyle = TooltipsStyles::FullyInvisible;
                     }});
    return cases;
}

// Collapses duplicates and gives quick membership tests against the scheme-name tables.
std::set<std::string> SetOf(const std::vector<std::string>& names)
{
    return {names.begin(), names.end()};
}

// hudlayout.res keys whose value names a scheme font. Every such value must be in the font table.
const std::set<std::string> FontKeys = {"font",     "numberfont", "numberglowfont", "smallnumberfont",
                                        "textfont", "hotkeyfont", "squadtextfont"};
// Keys whose value is either a scheme colour name or a literal colour. Only values that do not
// start with a number count as names.
const std::set<std::string> ColorKeys = {"fgcolor_override", "bgcolor_override"};

class HudFilesMatrixTest : public GeneratorTest {};

} // namespace

// For each case, resets the settings, applies the case, writes both files into Output/k and checks
// them. Font and colour names are gathered across every case so that, after the loop, each listed
// name can be shown to be used by at least one file. All layout files are then parsed in a single
// python3 run.
TEST_F(HudFilesMatrixTest, EveryFileIsReadWholeByTheGameAndAsksOnlyForListedNames)
{
    const std::set<std::string> fonts = SetOf(HudFileFontNames());
    const std::set<std::string> colors = SetOf(HudFileColorNames());
    std::set<std::string> fontsUsed, colorsUsed;
    std::vector<std::filesystem::path> layoutFiles;
    const std::vector<TMatrixCase> cases = MatrixCases();

    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].Name);
        // Resets the settings so a case never inherits values from the one before it.
        Settings() = TAppSettings();
        cases[k].Setup(Settings());
        const std::filesystem::path folder = Output / std::to_string(k);
        std::filesystem::create_directories(folder);
        // An ASSERT stops the test here, since checking a file that was never written would only
        // add follow-on failures.
        ASSERT_TRUE(GenerateHudAnimations(Packs(), Settings(), folder, Files));
        ASSERT_TRUE(GenerateHudLayout(Packs(), Settings(), folder, Files));

        const std::string animations = ReadText(folder / "hudanimations.txt");
        // Any "###" left in the output is an unreplaced placeholder.
        EXPECT_EQ(animations.find("###"), std::string::npos);
        const TAnimationScriptCheck script = CheckAnimationScript(animations);
        for (const std::string& error : script.Errors)
            ADD_FAILURE() << "HudAnimations.txt " << error;
        // A lower bound, so a script that parses but has lost most of its events still fails.
        EXPECT_GE(script.Events.size(), 40u);
        for (const std::string& name : script.ColorNames) {
            EXPECT_TRUE(colors.contains(name)) << "colour not in the scheme names table: " << name;
            colorsUsed.insert(name);
        }
        for (const std::string& name : script.FontNames) {
            EXPECT_TRUE(fonts.contains(name)) << "font not in the scheme names table: " << name;
            fontsUsed.insert(name);
        }

        const std::string layout = ReadText(folder / "hudlayout.res");
        EXPECT_EQ(layout.find("###"), std::string::npos);
        const TKeyValuesCheck keyValues = CheckKeyValues(layout);
        for (const std::string& error : keyValues.Errors)
            ADD_FAILURE() << "HudLayout.res " << error;
        // Values holds key/value pairs from every section, so each font or colour key is checked
        // wherever it appears.
        for (const auto& [key, value] : keyValues.Values) {
            if (FontKeys.contains(key)) {
                EXPECT_TRUE(fonts.contains(value)) << "font not in the scheme names table: " << value;
                fontsUsed.insert(value);
            } else if (ColorKeys.contains(key) && !IsNumber(ScriptTokens(value).front().Text)) {
                EXPECT_TRUE(colors.contains(value)) << "colour not in the scheme names table: " << value;
                colorsUsed.insert(value);
            }
        }
        // Every panel an animation moves or colours is declared in the layout.
        for (const std::string& panel : script.Panels)
            EXPECT_TRUE(keyValues.Sections.contains(panel)) << "animated panel missing from HudLayout.res: " << panel;
        // Kept for the single python3 run after the loop.
        layoutFiles.push_back(folder / "hudlayout.res");
    }

    // The table holds nothing that no file uses, so the scheme check it feeds stays exact.
    for (const std::string& name : fonts)
        EXPECT_TRUE(fontsUsed.contains(name)) << "listed font used by no generated file: " << name;
    // The colour table is checked the same way as the fonts above, against the names gathered from
    // both file kinds.
    for (const std::string& name : colors)
        EXPECT_TRUE(colorsUsed.contains(name)) << "listed colour used by no generated file: " << name;

    std::string output;
    // Exit code 0 and "parsed 28\n" for 28 cases mean python-vdf read every file and found the
    // single expected root in each. A bad file makes the script exit with a message, which is
    // shown through the output.
    EXPECT_EQ(ParseWithPythonVdf(layoutFiles, output), 0) << output;
    EXPECT_EQ(output, "parsed " + std::to_string(layoutFiles.size()) + "\n");
}

// Tests the animation checker itself: a well-formed script passes, and each broken one yields a
// first error that contains the expected phrase.
TEST(AnimationScriptCheck, CatchesWhatMakesTheGameDropOrMisreadTheFile)
{
    // Covers each command the checker accepts. Pulse takes an extra frequency before the delay and
    // duration. The script also has a trailing line comment and an empty event written on one
    // line.
    const std::string good = "event A\n{\n\tAnimate  P  FgColor  \"Color_X\"  Linear  0.0  0.5 // comment\n"
                             "\tAnimate  P  Position  \"c-10 r20\"  Pulse 3  0.0  1.0\n"
                             "\tRunEvent  B  0.2\n\tStopEvent  B  0.0\n\tSetVisible  P  1  0.0\n"
                             "\tFireCommand  0.0  \"cmd\"\n}\nevent B { }\n";
    const TAnimationScriptCheck ok = CheckAnimationScript(good);
    EXPECT_TRUE(ok.Ok()) << ok.Errors.front();
    // Only names quoted in a colour animation are gathered. The Position string is not collected
    // as a colour.
    EXPECT_EQ(ok.ColorNames, std::set<std::string>{"Color_X"});

    // Each broken script is paired with a fragment of the first error it must produce, and only
    // the first error is compared.
    const struct {
        const char* Text;
        const char* Error;
    } bad[] = {
        {"event A\n{\n\tAnimat  P  Alpha  \"0\"  Linear  0.0  0.0\n}\n", "unknown command"},
        {"event A\n{\n\tAnimate  P  Alpha  \"0\"  Lineer  0.0  0.0\n}\n", "unknown interpolator"},
        {"event A\n{\n\tAnimate  P  Alpha  \"0\"  0.0  0.0\n}\n", "unknown interpolator"},
        {"event A\n{\n\tAnimate  P  Alpha  \"0\"  Pulse  0.0  0.0\n}\n", "missing duration"},
        {"event A\n{\n\tAnimate  P  Alpha  \"0\"  Linear  0.0\n}\n", "missing duration"},
        {"event A\n{\n\tAnimate  P  Alpha  \"0\"  Linear  0.0  x\n}\n", "not a number"},
        {"event A\n{\n\tAnimate  P  Alpha  \"0\"  Linear  0.0  0.0\n", "not closed"},
        {"event A\n\tAnimate  P  Alpha  \"0\"  Linear  0.0  0.0\n}\n", "expected '{'"},
        {"event A { }\nevent A { }\n", "defined twice"},
        {"Animate  P  Alpha  \"0\"  Linear  0.0  0.0\n", "expected 'event'"},
        {"event A\n{\n\tAnimate  P  Position  \"10\"  Linear  0.0  0.0\n}\n", "two coordinates"},
        {"event A\n{\n\tAnimate  P  Position  \"###POS###\"  Linear  0.0  0.0\n}\n", "placeholder left"},
    };
    for (const auto& c : bad) {
        const TAnimationScriptCheck check = CheckAnimationScript(c.Text);
        ASSERT_FALSE(check.Ok()) << c.Text;
        EXPECT_NE(check.Errors.front().find(c.Error), std::string::npos) << check.Errors.front();
    }
}

TEST(KeyValuesCheck, ReadsSectionsAndValuesAndCatchesOpenBlocks)
{
    // A comment after a section name is ignored, the Root block does not count as a section, and
    // the font value is kept under its key.
    const TKeyValuesCheck ok = CheckKeyValues("\"Root\"\n{\n\tHudA // note\n\t{\n\t\t\"font\" \"F\"\n\t}\n}\n");
    EXPECT_TRUE(ok.Ok());
    EXPECT_EQ(ok.Sections, std::set<std::string>{"HudA"});
    EXPECT_EQ(ok.Values.find("font")->second, "F");
    // The three rejected texts are a block left open, one closing brace too many, and a key with
    // no value.
    EXPECT_FALSE(CheckKeyValues("\"Root\"\n{\n\tHudA\n\t{\n}\n").Ok());
    EXPECT_FALSE(CheckKeyValues("\"Root\"\n{\n}\n}\n").Ok());
    EXPECT_FALSE(CheckKeyValues("\"Root\"\n{\n\t\"key\"\n}\n").Ok());
}
