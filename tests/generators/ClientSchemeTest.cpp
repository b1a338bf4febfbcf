/*
 * Tests the placeholder list that fills clientscheme.res and the writer that uses it. The
 * fixture's Values() turns the list into a map and fails the test if any placeholder appears
 * twice, so tests look values up by name. UserHud() switches the settings to the user's own
 * HudBuilder HUD and returns that record for the test to change. The tests cover the list's length
 * and order, the rows that only the deathmatch game fills, fonts and colours for numbers,
 * crosshairs, scoreboard and spectator labels, and what the writer does when a part or the whole
 * pack is missing.
 */
#include <gtest/gtest.h>

#include <map>

#include "GeneratorTestSupport.h"
#include "generators/ClientScheme.h"
#include "generators/SchemeColors.h"
#include "model/HudLayouts.h"
#include "model/TextConversions.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

class ClientSchemeTest : public GeneratorTest {
protected:
    // The values by placeholder; each placeholder stands once in the list.
    std::map<std::string, std::string> Values()
    {
        std::map<std::string, std::string> values;
        for (const auto& [placeholder, value] : ClientSchemePlaceholders(Packs(), Settings()))
            EXPECT_TRUE(values.emplace(placeholder, value).second) << placeholder;
        return values;
    }

    // The style and UseCustomHud are set before GetCustomHud is called, so the tests' later
    // changes to the returned record are the ones the placeholders are expected to reflect.
    THudBuilderSettings& UserHud()
    {
        Settings().HudBuilder.HudStyle = HudStyles::HudBuilder;
        Settings().HudBuilder.UseCustomHud = 1;
        return Settings().HudBuilder.GetCustomHud();
    }
};

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The deathmatch test expects each of these rows to be filled, and the other-games test expects
// each one to be empty.
const std::vector<std::string> DeathmatchOnlyRows = {
    "###REPLACE_ME__DEATH_LOG_SECTION###", "###SCOREBOARD_TEXT_FONT_OVERRIDE###",
    "###SCOREBOARD_TEXT_FONT###",          "###REPLACE_ME__SPEC_LABELS_SECTION###",
    "###REPLACE_ME__HL2DM_FONTS###",       "###REPLACE_ME__KVX_HL2DM_FONTS###"};

} // namespace

TEST_F(ClientSchemeTest, ThirtyNinePairsInTheTemplatesOrder)
{
    const TPlaceholderList list = ClientSchemePlaceholders(Packs(), Settings());
    // ASSERT stops the test here, so the fixed indexes below never read past a shorter list.
    ASSERT_EQ(list.size(), 39u);
    EXPECT_EQ(list.front().first, "###REPLACE_ME__COLOR_CONSTANTS###");
    EXPECT_EQ(list[20].first, "###REPLACE_ME__CUSTOM_CROSSHAIRS_FONTS###");
    EXPECT_EQ(list[24].first, "###SCOREBOARD_FONT_TALL###");
    EXPECT_EQ(list[28].first, "###SCOREBOARD_TEXT_FONT###");
    EXPECT_EQ(list.back().first, "###REPLACE_ME__KVX_MAIN_FONTS###");
    // The first row is exactly what the colour writer gives for the active GUI theme in the
    // client-scheme kind.
    EXPECT_EQ(list[0].second, WriteClientSchemeColors(*GetActiveGuiTheme(Settings()), SchemeColorsKinds::ClientScheme));
}

TEST_F(ClientSchemeTest, DeathmatchGetsItsFontsTitleAndSubtitleSizes)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    auto values = Values();
    for (const std::string& row : DeathmatchOnlyRows)
        EXPECT_NE(values[row], "") << row;
    EXPECT_EQ(values["###REPLACE_ME__MENU_TITLE_COLOR###"], "Color_Blank");
    EXPECT_EQ(values["###REPLACE_ME__MENU_TITLE_FONT###"], "HL2MP");
    EXPECT_FALSE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"], "menu_titles"));
    EXPECT_EQ(values["###SUBTITLES_FONT_TALL###"], "12");
    EXPECT_EQ(values["###SUBTITLES_FONT_TALL_SMALL###"], "10");
    EXPECT_EQ(values["###HL2RTX_FONTS###"], "");
    // The font lists are compared as exact text, with the leading newline, the tab indents, the
    // "0" keys and the final newline.
    EXPECT_EQ(values["###REPLACE_ME__HL2DM_FONTS###"], "\n\t\t// HL2DM fonts\n\t\t\"0\"  \"resource/HL2EP2.ttf\"\n");
    EXPECT_EQ(values["###REPLACE_ME__KVX_HL2DM_FONTS###"], "\n\t\t// KVX HL2DM fonts\n"
                                                           "\t\t\"0\"  \"resource/fonts/kvx_hud_deathicons.ttf\"\n"
                                                           "\t\t\"0\"  \"resource/fonts/kvx_hud_scoreboard.ttf\"\n");
}

TEST_F(ClientSchemeTest, OtherGamesLeaveTheDeathmatchRowsEmpty)
{
    struct TRow {
        TGame Game;
        const char* TitleFont;
        const char* Subtitles;
        const char* SubtitlesSmall;
    };
    for (const TRow& row :
         {TRow{Games::Hl2Classic, "KVX_Menu_Titles", "12", "10"}, TRow{Games::Hl2Rtx, "K12HL2", "28", "26"},
          TRow{Games::Hl2Update, "KVX_Menu_Titles", "28", "26"}, TRow{Games::Hl2Mmod, "KVX_Menu_Titles", "28", "26"}}) {
        // SCOPED_TRACE tags any failure inside this loop with the game in that row.
        SCOPED_TRACE(row.Game);
        Settings().Installation.Game = row.Game;
        auto values = Values();
        for (const std::string& empty : DeathmatchOnlyRows)
            EXPECT_EQ(values[empty], "") << empty;
        EXPECT_EQ(values["###SCOREBOARD_LABELS_FONT###"], "");
        // These scoreboard rows are the values expected from the default settings for games other
        // than deathmatch, the same for each game in the table.
        EXPECT_EQ(values["###SCOREBOARD_FONT_TALL###"], "8");
        EXPECT_EQ(values["###SCOREBOARD_FONT_WEIGHT###"], "400");
        EXPECT_EQ(values["###SCOREBOARD_PLAYER_LINE_BG_COLOR###"], "144 32 16 128");
        EXPECT_NE(values["###SCOREBOARD_OUTLINE_COLOR###"], "");
        EXPECT_EQ(values["###REPLACE_ME__MENU_TITLE_COLOR###"], "255 255 255 230");
        EXPECT_EQ(values["###REPLACE_ME__MENU_TITLE_FONT###"], row.TitleFont);
        EXPECT_EQ(values["###SUBTITLES_FONT_TALL###"], row.Subtitles);
        EXPECT_EQ(values["###SUBTITLES_FONT_TALL_SMALL###"], row.SubtitlesSmall);
        // Only the RTX game lists its extra font file; every other game gets an empty row.
        EXPECT_EQ(values["###HL2RTX_FONTS###"],
                  row.Game == Games::Hl2Rtx ? "\n\t\t\"0\"  \"resource/K12HL2.ttf\"" : "");
        EXPECT_TRUE(values["###REPLACE_ME__KVX_MAIN_FONTS###"].starts_with(
            "\n\t\t// KVX Main fonts\n\t\t\"0\"  \"resource/fonts/kvx_menu_titles.ttf\"\n"));
    }
}

TEST_F(ClientSchemeTest, FaceIconsComeWithFaceViewLayoutsOnly)
{
    THudBuilderSettings& hud = UserHud();
    // The expectations treat layout 16 as having a face view and 15 as not: with 16 the face
    // section, its font file and a Face entry in the HUD colours are present, and with 15 the
    // section is empty.
    hud.HudLayoutType = 16;
    auto values = Values();
    EXPECT_TRUE(Holds(values["###REPLACE_ME__FACE_ICON_SECTION###"], "\"44\""));
    EXPECT_TRUE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"], "kvx_hud_faceicons.ttf"));
    EXPECT_TRUE(Holds(values["###REPLACE_ME__HUD_COLORS###"], "// Face"));

    hud.HudLayoutType = 15;
    values = Values();
    EXPECT_EQ(values["###REPLACE_ME__FACE_ICON_SECTION###"], "");
    EXPECT_FALSE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"], "faceicons"));
}

TEST_F(ClientSchemeTest, NumbersFontBuiltInOrTheUsersOwn)
{
    THudBuilderSettings& hud = UserHud();
    hud.KvxNumbersFont = 2;
    hud.Numbers.Tall = 30;
    hud.Numbers.TallSecond = 14;
    hud.Numbers.OutlineType = FontOutlines::Dropshadow;
    hud.UseBlur = 1;
    hud.UseScanlines = 0;
    hud.Numbers.CustomFont_Use = 1; // with no name chosen the built-in font stays
    auto values = Values();
    // CustomFont_Use is on but no name is set, so the built-in face for index 2 and the record's
    // own Tall and TallSecond are used.
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_FONT_NAME###"], KvxNumbersFontFace(2));
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_FONT_TALL###"], "30");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_SMALL_FONT_TALL###"], "14");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_SELECTION_FONT_TALL###"], "15");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_OUTLINE###"], "0");
    // The Dropshadow outline type gives outline "0" and dropshadow "1".
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_DROPSHADOW###"], "1");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_BLUR###"], "2");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_SCANLINES###"], "0");
    EXPECT_TRUE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"],
                      "\"resource/fonts/" + ToLowerString(KvxNumbersFontFace(2)) + ".ttf\"\n"));

    hud.Numbers.CustomFont_Name = u"Digits Pro";
    hud.CustomFontMainNumbersTall = 33;
    hud.CustomFontSmallNumbersTall = 17;
    values = Values();
    // Once a name is given, both the face and the main and small sizes come from the custom-font
    // fields, and no built-in kvx_nmb_ font file is listed.
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_FONT_NAME###"], "Digits Pro");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_FONT_TALL###"], "33");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_SMALL_FONT_TALL###"], "17");
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_SELECTION_FONT_TALL###"], "19");
    EXPECT_FALSE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"], "kvx_nmb_"));

    // A stored font past the table never reaches the game as "Error!".
    hud.Numbers.CustomFont_Use = 0;
    hud.KvxNumbersFont = 999;
    values = Values();
    // Index 999 falls back to the face of index 0.
    EXPECT_EQ(values["###REPLACE_ME__HUD_NUMBERS_FONT_NAME###"], KvxNumbersFontFace(0));
}

TEST_F(ClientSchemeTest, CrosshairModeDecidesTheAmmoIconsAndTheNormalColour)
{
    THudBuilderSettings& hud = UserHud();
    hud.Colors.Color_AmmoIcons = {1, 2, 3, 4};
    hud.Colors.Color_ZoomWidgets = {5, 6, 7, 8};
    TCrosshairSettings& crosshair = Settings().Crosshair;
    crosshair.DifferentCrosshairs = false;
    crosshair.AmmoIconsDisabledOrHiRes = false;
    auto values = Values();
    // With one crosshair and ammo icons on, the normal colour is the ammo-icons colour, and the
    // section names the face that the layout's AmmoIconsFont picks for this style.
    EXPECT_EQ(values["###REPLACE_ME__NORMAL_COLOR###"], "1 2 3 4");
    EXPECT_EQ(values["###REPLACE_ME__ZOOM_RETICLE_COLOR###"], "5 6 7 8");
    const std::string face = AmmoIconsFontFace(HudStyles::HudBuilder, HudLayoutFor(hud.HudLayoutType).AmmoIconsFont);
    EXPECT_TRUE(Holds(values["###REPLACE_ME__AMMO_ICONS_SECTION###"], "\"" + face + "\""));
    EXPECT_TRUE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"], ToLowerString(face) + ".ttf"));

    crosshair.AmmoIconsDisabledOrHiRes = true;
    values = Values();
    // Turning the icons off empties the section and drops the font file, but the normal colour
    // stays the ammo-icons colour.
    EXPECT_EQ(values["###REPLACE_ME__NORMAL_COLOR###"], "1 2 3 4");
    EXPECT_EQ(values["###REPLACE_ME__AMMO_ICONS_SECTION###"], "");
    EXPECT_FALSE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"], "ammoicons"));

    crosshair.AmmoIconsDisabledOrHiRes = false;
    crosshair.DifferentCrosshairs = true;
    SetMultiCrosshairsColor(crosshair, {9, 10, 11});
    values = Values();
    // With different crosshairs, the normal colour is the one given to SetMultiCrosshairsColor
    // with alpha 255 added, the ammo icons are left out, and the custom crosshair fonts are
    // listed.
    EXPECT_EQ(values["###REPLACE_ME__NORMAL_COLOR###"], "9 10 11 255");
    EXPECT_EQ(values["###REPLACE_ME__AMMO_ICONS_SECTION###"], "");
    EXPECT_FALSE(Holds(values["###REPLACE_ME__KVX_MAIN_FONTS###"], "ammoicons"));
    EXPECT_TRUE(Holds(values["###REPLACE_ME__CUSTOM_CROSSHAIRS_FONTS###"], "\"KVX_HUD_Crosshair_MMOD_GluonGun\""));
}

TEST_F(ClientSchemeTest, ScoreboardFontsAndColours)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    TScoreboardSettings& scoreboard = Settings().Scoreboard;
    scoreboard.OverrideStyleFromHud = false;
    scoreboard.FontSize = ScoreboardSizes::Large;
    scoreboard.FontBold = false;
    scoreboard.Colors.Color_PlayerLineBg = {1, 1, 1, 1};
    scoreboard.UseOutline = true;
    scoreboard.UseCustomPosition = false;
    scoreboard.PositionPreset = ScoreboardPositions::CenteredMedium;
    auto values = Values();
    // Without the override, the size, weight and line background come from the HUD style: Large
    // and not bold still give 10 and 700, and the record's 1 1 1 1 is ignored.
    EXPECT_EQ(values["###SCOREBOARD_FONT_TALL###"], "10");
    EXPECT_EQ(values["###SCOREBOARD_FONT_WEIGHT###"], "700");
    EXPECT_EQ(values["###SCOREBOARD_PLAYER_LINE_BG_COLOR###"], "144 32 16 128");
    // The outline colour is shown here because the outline is on, the style is classic and the
    // preset is centred.
    EXPECT_EQ(values["###SCOREBOARD_OUTLINE_COLOR###"], "180 0 0 64");
    EXPECT_TRUE(Holds(values["###SCOREBOARD_TEXT_FONT###"], "\"10\""));
    EXPECT_TRUE(Holds(values["###SCOREBOARD_TEXT_FONT###"], "\"700\""));
    EXPECT_NE(values["###SCOREBOARD_LABELS_FONT###"], "");

    scoreboard.OverrideStyleFromHud = true;
    values = Values();
    // With the override, the record decides: Large gives 12, FontBold off gives 400, and the line
    // background is the record's own.
    EXPECT_EQ(values["###SCOREBOARD_FONT_TALL###"], "12");
    EXPECT_EQ(values["###SCOREBOARD_FONT_WEIGHT###"], "400");
    EXPECT_EQ(values["###SCOREBOARD_PLAYER_LINE_BG_COLOR###"], "1 1 1 1");

    // An outline that is not shown: off, a textured style, or a size neither centred nor full.
    for (auto change : {+[](TScoreboardSettings& s) { s.UseOutline = false; },
                        +[](TScoreboardSettings& s) { s.CustomStyle = ScoreboardStyles::Energy; },
                        +[](TScoreboardSettings& s) { s.PositionPreset = ScoreboardPositions::TopBig; }}) {
        // Each change is made on top of the settings above and then undone, so every case differs
        // from the shown outline in only one field.
        TScoreboardSettings saved = scoreboard;
        change(scoreboard);
        EXPECT_EQ(Values()["###SCOREBOARD_OUTLINE_COLOR###"], "Color_Blank");
        scoreboard = saved;
    }
    scoreboard.CustomStyle = ScoreboardStyles::Energy;
    // A textured style leaves the scoreboard labels font empty.
    EXPECT_EQ(Values()["###SCOREBOARD_LABELS_FONT###"], "");
}

TEST_F(ClientSchemeTest, SpectatorLabelFonts)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    TSpectatorSettings& spectator = Settings().SpectatorMode;
    spectator.PlayerName.Tall = 20;
    spectator.PlayerName.Weight = 7;
    spectator.PlayerName.Antialias = 0;
    spectator.PlayerName.OutlineType = FontOutlines::Outline;
    spectator.PlayerName.CustomFont_Use = 1;
    spectator.PlayerName.CustomFont_Name = u"Sans";
    spectator.MapName.Tall = 11;
    spectator.MapName.Weight = 0;
    spectator.MapName.OutlineType = FontOutlines::Dropshadow;
    const std::string section = Values()["###REPLACE_ME__SPEC_LABELS_SECTION###"];
    // The section is split at the map-name font, so this check relies on the player-name font
    // coming first.
    const std::string player = section.substr(0, section.find("KVX_SpecMapName"));
    const std::string map = section.substr(section.find("KVX_SpecMapName"));
    for (const char* value : {"\"Sans\"", "\"20\"", "\"700\""})
        EXPECT_TRUE(Holds(player, value)) << value;
    EXPECT_TRUE(Holds(player, "\"antialias\"  \"0\""));
    EXPECT_TRUE(Holds(player, "\"outline\"    \"1\""));
    EXPECT_TRUE(Holds(player, "\"dropshadow\" \"0\""));
    // The map name has no custom font, so the face is Verdana; its weight 0 is written as 0, and
    // Dropshadow sets dropshadow to 1.
    for (const char* value : {"\"Verdana\"", "\"11\"", "\"weight\"     \"0\"", "\"dropshadow\" \"1\""})
        EXPECT_TRUE(Holds(map, value)) << value;
    // No placeholder mark may be left anywhere in the filled section.
    EXPECT_FALSE(Holds(section, "###"));
}

TEST_F(ClientSchemeTest, AMissingPartLeavesItsRowEmptyAndTheFileIsWritten)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    // The loaded text is one part in the pack's text form, a BEGIN line, its body and an END line;
    // the spectator-labels part is then not found.
    ASSERT_TRUE(Data.Parts.LoadFromText("{BEGIN__CLIENT_SCHEME__DEATH_LOG_FONTS\r\n// deaths\r\n"
                                        "}END__CLIENT_SCHEME__DEATH_LOG_FONTS\r\n"));
    auto values = Values();
    EXPECT_EQ(values["###REPLACE_ME__SPEC_LABELS_SECTION###"], "");
    // The part's body is taken without its CRLF line ending.
    EXPECT_EQ(values["###REPLACE_ME__DEATH_LOG_SECTION###"], "// deaths");
    ASSERT_TRUE(WriteClientScheme(Packs(), Settings(), Output, Files));
    const std::string text = ReadText(Output / "clientscheme.res");
    EXPECT_TRUE(Holds(text, "// deaths"));
    EXPECT_FALSE(Holds(text, "KVX_SpecPlayerName"));
}

TEST_F(ClientSchemeTest, WithoutItsPackNothingIsWritten)
{
    // The data folder is pointed at one that holds no pack, so the writer must fail and leave no
    // clientscheme.res behind.
    Data.Folder = Output / "no-data/";
    EXPECT_FALSE(WriteClientScheme(Packs(), Settings(), Output, Files));
    EXPECT_FALSE(std::filesystem::exists(Output / "clientscheme.res"));
}
