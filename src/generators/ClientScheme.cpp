/*
 * Builds the placeholder pairs of the client scheme and writes that scheme from its packed
 * template. ClientSchemePlaceholders reads the game, the active HUD and theme, the crosshair, the
 * scoreboard and the spectator settings, and turns each into text. Several values are whole
 * sections taken from packed parts and pre-filled; onlyIf turns them into empty strings for games
 * that lack them. The font file list is built under the same conditions as the font sections, so
 * each section's face appears in that list. The scoreboard settings go through
 * ScoreboardForGameFiles here too, so the scheme agrees with "ScoreBoard.res".
 */
#include "generators/ClientScheme.h"

#include <array>
#include <cstring>

#include "generators/ChatScoreboardSpectator.h"
#include "generators/CrosshairFonts.h"
#include "generators/GeneratorFrame.h"
#include "generators/SchemeColors.h"
#include "model/HudLayouts.h"
#include "model/TextUtf8.h"

namespace NS_KVX {

namespace {

// Scheme flags: Flag gives "1" or "0"; BlurFlag gives "2" or "0" and serves both blur and
// scanlines.
const char* Flag(bool on)
{
    return on ? "1" : "0";
}
const char* BlurFlag(bool on)
{
    return on ? "2" : "0";
}
// Outline and drop shadow both come from one OutlineType, so at most one of the two flags is "1".
const char* OutlineFlag(TFontOutlineType type)
{
    return Flag(type == FontOutlines::Outline);
}
const char* DropshadowFlag(TFontOutlineType type)
{
    return Flag(type == FontOutlines::Dropshadow);
}

// A stored value past a face table must not reach the game as the font
// "Error!": it takes the table's first face instead.
std::string FaceOrFirst(const char* face, const char* first)
{
    // Any face other than exactly "Error!" passes through unchanged.
    return std::strcmp(face, "Error!") == 0 ? first : face;
}

std::string NumbersFace(const THudBuilderSettings& hud)
{
    return FaceOrFirst(KvxNumbersFontFace(hud.KvxNumbersFont), KvxNumbersFontFace(0));
}

std::string AmmoIconsFace(const TAppSettings& settings, const THudBuilderSettings& hud)
{
    // The face index comes from the HUD layout, while the style comes from the settings. The
    // fallback is style 0, index 0.
    const std::uint16_t index = HudLayoutFor(hud.HudLayoutType).AmmoIconsFont;
    return FaceOrFirst(AmmoIconsFontFace(settings.HudBuilder.HudStyle, index), AmmoIconsFontFace(0, 0));
}

// Deathmatch uses "HL2MP" and RTX uses "K12HL2"; every other game uses the KVX title font, whose
// file MainFontFileList adds for those games.
std::string MenuTitleFont(TGame game)
{
    if (game == Games::Hl2Deathmatch)
        return "HL2MP";
    if (game == Games::Hl2Rtx)
        return "K12HL2";
    return "KVX_Menu_Titles";
}

// Outside Deathmatch the height is always "8". In Deathmatch, the settings' size counts only with
// OverrideStyleFromHud, and a height of 0 falls back to Medium's.
std::string ScoreboardFontTallText(const TScoreboardSettings& scoreboard, TGame game)
{
    if (game != Games::Hl2Deathmatch)
        return "8";
    const std::uint16_t tall =
        ScoreboardFontTall(scoreboard.OverrideStyleFromHud ? scoreboard.FontSize : ScoreboardSizes::Medium);
    return std::to_string(tall != 0 ? tall : ScoreboardFontTall(ScoreboardSizes::Medium));
}

std::string ScoreboardFontWeightText(const TScoreboardSettings& scoreboard, TGame game)
{
    if (game != Games::Hl2Deathmatch)
        return "400";
    // It is bold unless an override turns FontBold off: override on with FontBold off gives "400",
    // and override off gives "700".
    const bool bold = !scoreboard.OverrideStyleFromHud || scoreboard.FontBold;
    return bold ? "700" : "400";
}

// The spectator labels' fonts: the user's face or Verdana, at the label's size.
std::string SpectatorFontsSection(const TPackSource& packs, const TSpectatorSettings& spectator)
{
    struct TLabel {
        const THl2FontExt& Font;
        // Each label appends its six pairs under its own prefix; the player's name becomes
        // "###SPEC_PLAYER_NAME_FONT_NAME###".
        std::string_view Placeholder; // the part's placeholders of this label start so
    };
    // Both labels in one fill: the player's font name must not fill the map's placeholders.
    TPlaceholderList list;
    for (const TLabel& label : {TLabel{spectator.PlayerName, "###SPEC_PLAYER_NAME_FONT_"},
                                TLabel{spectator.MapName, "###SPEC_MAP_NAME_FONT_"}}) {
        const THl2FontExt& font = label.Font;
        const std::string prefix(label.Placeholder);
        // A custom font supplies its game file name; otherwise the face is Verdana.
        list.emplace_back(prefix + "NAME###",
                          font.IsCustomFontUsed() ? GameFileFontName(font.CustomFont_Name) : "Verdana");
        list.emplace_back(prefix + "TALL###", std::to_string(font.Tall));
        list.emplace_back(prefix + "WEIGHT###", std::to_string(FontWeightValue(font.Weight)));
        list.emplace_back(prefix + "ANTIALIAS###", Flag(font.Antialias != 0));
        list.emplace_back(prefix + "OUTLINE###", OutlineFlag(font.OutlineType));
        list.emplace_back(prefix + "DROPSHADOW###", DropshadowFlag(font.OutlineType));
    }
    // One fill of the packed part with all twelve pairs.
    return FillPlaceholders(GetHudConfigPart(packs, "CLIENT_SCHEME__SPEC_FONTS"), list);
}

// Colours the game's weapon selection and server menus ask the scheme for by
// names of their own. They are written out: a scheme setting may only name a
// colour of the "Colors" section, and the HUD colours are settings themselves.
struct TNamedHudColor {
    // The scheme key, quotes included.
    std::string_view Key;
    // The HUD colour it takes. Several keys share one colour: the weapon name colour serves three
    // keys and the box panel colour serves two.
    TRgbaColor THudColors::*Member;
};

constexpr std::array<TNamedHudColor, 8> NamedHudColors{{
    {"\"SelectionTextFg\"", &THudColors::Color_WpnName},
    {"\"SelectionNumberFg\"", &THudColors::Color_WpnBoxNumbers},
    {"\"SelectionBoxBg\"", &THudColors::Color_WpnBoxPanel},
    {"\"SelectionEmptyBoxBg\"", &THudColors::Color_WpnBoxPanelEmpty},
    {"\"SelectionSelectedBoxBg\"", &THudColors::Color_WpnBoxPanelSelected},
    {"\"MenuColor\"", &THudColors::Color_WpnName},
    {"\"ItemColor\"", &THudColors::Color_WpnName},
    {"\"MenuBoxBg\"", &THudColors::Color_WpnBoxPanel},
}};

// The template's colour lines put their values in this column.
constexpr std::size_t SchemeValueColumn = 34;

std::string HudPanelColors(const THudColors& colors)
{
    std::string text;
    // One definition per table row, in table order, each given the template's value column.
    for (const TNamedHudColor& color : NamedHudColors)
        text += SchemeColorDefinition(color.Key, SchemeValueColumn, WriteHudColorLine(colors.*color.Member));
    return text;
}

// The box the game paints behind a hint line: the tip colour only when the
// hints show with their background.
const char* HintMessageBackground(TTooltipsStyle style)
{
    // Every tooltip style other than FullyVisible gives Color_Blank.
    return style == TooltipsStyles::FullyVisible ? "Color_TipBg" : "Color_Blank";
}

} // namespace

std::string FontFileLine(std::string_view path)
{
    // Two tabs, "0", two spaces, then the quoted path and a newline; "resource/K12HL2.ttf" gives
    // \t\t"0"  "resource/K12HL2.ttf" followed by the newline.
    return "\t\t\"0\"  \"" + std::string(path) + "\"\n";
}

std::string KvxFontFilePath(std::string_view face)
{
    return InstalledName("resource/fonts/" + std::string(face) + ".ttf");
}

std::string MainFontFileList(const TAppSettings& settings)
{
    const TGame game = settings.Installation.Game;
    const THudBuilderSettings& hud = *GetActiveHud(settings);
    // It opens with a comment line, and each face that follows adds one FontFileLine.
    std::string text = "\n\t\t// KVX Main fonts\n";
    const auto add = [&text](std::string_view face) { text += FontFileLine(KvxFontFilePath(face)); };
    // Deathmatch titles use "HL2MP", so the KVX title font is listed only for the other games.
    if (game != Games::Hl2Deathmatch)
        add("KVX_Menu_Titles");
    add("KVX_HUD_MainIcons");
    // The face icons are listed only for face-view layouts, the same test that gates
    // FACE_ICON_SECTION.
    if (IsFaceViewLayout(hud.HudLayoutType))
        add("KVX_HUD_FaceIcons");
    add("KVX_HUD_SquadIcons");
    add("KVX_HUD_WeaponIcons");
    add(CrosshairGameFontPart1);
    add(CrosshairGameFontPart2);
    // The ammo icon face and the built-in numbers face are listed under the same conditions that
    // place them in the scheme's sections.
    if (TCrosshairSettings_AmmoIconsMode(settings.Crosshair))
        add(AmmoIconsFace(settings, hud));
    if (!hud.Numbers.IsCustomFontUsed())
        add(NumbersFace(hud));
    return text;
}

TPlaceholderList ClientSchemePlaceholders(const TPackSource& packs, const TAppSettings& settings)
{
    const TGame game = settings.Installation.Game;
    const bool deathmatch = game == Games::Hl2Deathmatch;
    const THudStyle hudStyle = settings.HudBuilder.HudStyle;
    const THudBuilderSettings& hud = *GetActiveHud(settings);
    const bool faceView = IsFaceViewLayout(hud.HudLayoutType);
    const TCrosshairSettings& crosshair = settings.Crosshair;
    const bool ammoIcons = TCrosshairSettings_AmmoIconsMode(crosshair);
    const TScoreboardSettings scoreboard = ScoreboardForGameFiles(settings.Scoreboard);
    const TScoreboardColors& scoreboardColors = ScoreboardColors(scoreboard);
    const THl2FontExt& numbers = hud.Numbers;
    const bool customNumbers = numbers.IsCustomFontUsed();
    const std::string scoreboardTall = ScoreboardFontTallText(scoreboard, game);
    const std::string scoreboardWeight = ScoreboardFontWeightText(scoreboard, game);
    // The value is built before the condition is checked, so packed parts are read even when the
    // result is dropped for being false.
    const auto onlyIf = [](bool condition, std::string value) { return condition ? value : std::string(); };

    TPlaceholderList list;
    list.emplace_back("###REPLACE_ME__COLOR_CONSTANTS###",
                      WriteClientSchemeColors(*GetActiveGuiTheme(settings), SchemeColorsKinds::ClientScheme));
    // Face icons with a second glyph change the HUD colours that are written.
    list.emplace_back("###REPLACE_ME__HUD_COLORS###",
                      WriteHudSchemeColors(hud.Colors, hudStyle, faceView, HudFaceIconHasSecondGlyph(hud.FaceIcon)));
    // Deathmatch hides the menu title with Color_Blank; other games get a fixed RGBA white.
    list.emplace_back("###REPLACE_ME__MENU_TITLE_COLOR###", deathmatch ? "Color_Blank" : "255 255 255 230");
    list.emplace_back("###REPLACE_ME__MENU_TITLE_FONT###", MenuTitleFont(game));
    list.emplace_back("###REPLACE_ME__HUD_ICONS_FONT_TALL###", std::to_string(hud.Icons.Tall));
    list.emplace_back("###REPLACE_ME__HUD_ICONS_ANTIALIAS###", Flag(hud.Icons.Antialias != 0));
    list.emplace_back("###REPLACE_ME__HUD_ICONS_OUTLINE###", OutlineFlag(hud.Icons.OutlineType));
    list.emplace_back("###REPLACE_ME__HUD_ICONS_DROPSHADOW###", DropshadowFlag(hud.Icons.OutlineType));
    // A face-view layout gets its face icon font section at a fixed height of 44.
    list.emplace_back("###REPLACE_ME__FACE_ICON_SECTION###",
                      onlyIf(faceView, FilledHudConfigPart(packs, "CLIENT_SCHEME__FACE_ICONS_FONT",
                                                           {{"###FACE_ICONS_FONT_TALL###", "44"}})));
    // With a custom numbers font, the name and heights come from its Custom* fields and the
    // selection height is the small height plus 2, so 13 gives 15. Otherwise the built-in face is
    // used with its Tall and TallSecond, and the selection height is "15".
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_FONT_NAME###",
                      customNumbers ? GameFileFontName(numbers.CustomFont_Name) : NumbersFace(hud));
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_FONT_TALL###",
                      std::to_string(customNumbers ? hud.CustomFontMainNumbersTall : numbers.Tall));
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_SMALL_FONT_TALL###",
                      std::to_string(customNumbers ? hud.CustomFontSmallNumbersTall : numbers.TallSecond));
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_SELECTION_FONT_TALL###",
                      customNumbers ? std::to_string(hud.CustomFontSmallNumbersTall + 2) : "15");
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_ANTIALIAS###", Flag(numbers.Antialias != 0));
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_OUTLINE###", OutlineFlag(numbers.OutlineType));
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_DROPSHADOW###", DropshadowFlag(numbers.OutlineType));
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_BLUR###", BlurFlag(hud.UseBlur != 0));
    list.emplace_back("###REPLACE_ME__HUD_NUMBERS_SCANLINES###", BlurFlag(hud.UseScanlines != 0));
    // With DifferentCrosshairs set, the multi-crosshair colour goes through ColorToSchemeString;
    // otherwise the ammo icon colour goes through ColorToSchemeStringA.
    list.emplace_back("###REPLACE_ME__NORMAL_COLOR###", crosshair.DifferentCrosshairs
                                                            ? ColorToSchemeString(crosshair.MultiCrosshairsColor)
                                                            : ColorToSchemeStringA(hud.Colors.Color_AmmoIcons));
    list.emplace_back("###REPLACE_ME__ZOOM_RETICLE_COLOR###", ColorToSchemeStringA(hud.Colors.Color_ZoomWidgets));
    list.emplace_back("###REPLACE_ME__CUSTOM_CROSSHAIRS_FONTS###",
                      WriteCrosshairFontDefinitions(packs, crosshair, game));
    // The face here comes from AmmoIconsFace, the same face that MainFontFileList adds as a file.
    list.emplace_back(
        "###REPLACE_ME__AMMO_ICONS_SECTION###",
        onlyIf(ammoIcons, FilledHudConfigPart(packs, "CLIENT_SCHEME__AMMO_ICONS_FONT",
                                              {{"###AMMO_ICONS_FONT_NAME###", AmmoIconsFace(settings, hud)}})));
    list.emplace_back("###REPLACE_ME__DEATH_LOG_SECTION###",
                      onlyIf(deathmatch, GetHudConfigPart(packs, "CLIENT_SCHEME__DEATH_LOG_FONTS")));
    list.emplace_back("###SCOREBOARD_PLAYER_LINE_BG_COLOR###",
                      ColorToSchemeStringA(scoreboardColors.Color_PlayerLineBg));
    // The same height and weight strings also pre-fill SCOREBOARD_TEXT_FONT below, so both places
    // always agree.
    list.emplace_back("###SCOREBOARD_FONT_TALL###", scoreboardTall);
    list.emplace_back("###SCOREBOARD_FONT_WEIGHT###", scoreboardWeight);
    list.emplace_back("###SCOREBOARD_TEXT_FONT_OVERRIDE###",
                      onlyIf(deathmatch, GetHudConfigPart(packs, "CLIENT_SCHEME__SCOREBOARD_TEXT_FONT_OVERRIDE")));
    // The outline is coloured only when ClassicScoreboardOutlineCenteredOrMaxed holds; otherwise
    // it is Color_Blank.
    list.emplace_back("###SCOREBOARD_OUTLINE_COLOR###", ClassicScoreboardOutlineCenteredOrMaxed(scoreboard, hudStyle)
                                                            ? ColorToSchemeStringA(scoreboardColors.Color_Outline)
                                                            : "Color_Blank");
    list.emplace_back("###SCOREBOARD_TEXT_FONT###",
                      onlyIf(deathmatch, FilledHudConfigPart(packs, "CLIENT_SCHEME__SCOREBOARD_TEXT_FONT",
                                                             {{"###SCOREBOARD_FONT_TALL###", scoreboardTall},
                                                              {"###SCOREBOARD_FONT_WEIGHT###", scoreboardWeight}})));
    // The caption font is needed only when the scoreboard header uses text captions, which happens
    // in Deathmatch with the Classic effective style.
    list.emplace_back("###SCOREBOARD_LABELS_FONT###",
                      onlyIf(deathmatch && EffectiveScoreboardStyle(scoreboard, hudStyle) == ScoreboardStyles::Classic,
                             GetHudConfigPart(packs, "CLIENT_SCHEME__SCOREBOARD_LABELS_FONT")));
    list.emplace_back("###REPLACE_ME__SPEC_LABELS_SECTION###",
                      onlyIf(deathmatch, SpectatorFontsSection(packs, settings.SpectatorMode)));
    list.emplace_back("###SUBTITLES_FONT_TALL###", std::to_string(SubtitlesFontTall(game, false)));
    list.emplace_back("###SUBTITLES_FONT_TALL_SMALL###", std::to_string(SubtitlesFontTall(game, true)));
    // The trailing newline is dropped, so this value starts with a newline and ends without one,
    // unlike the Deathmatch font lists below.
    std::string rtxFonts = "\n" + FontFileLine("resource/K12HL2.ttf");
    rtxFonts.pop_back();
    list.emplace_back("###HL2RTX_FONTS###", onlyIf(game == Games::Hl2Rtx, rtxFonts));
    list.emplace_back("###REPLACE_ME__HL2DM_FONTS###",
                      onlyIf(deathmatch, "\n\t\t// HL2DM fonts\n" + FontFileLine("resource/HL2EP2.ttf")));
    list.emplace_back("###REPLACE_ME__KVX_HL2DM_FONTS###",
                      onlyIf(deathmatch, "\n\t\t// KVX HL2DM fonts\n" +
                                             FontFileLine(KvxFontFilePath("KVX_HUD_DeathIcons")) +
                                             FontFileLine(KvxFontFilePath("KVX_HUD_Scoreboard"))));
    // The weapon selection and server menu colours, written out as values.
    list.emplace_back("###REPLACE_ME__HUD_PANEL_COLORS###", HudPanelColors(hud.Colors));
    list.emplace_back("###REPLACE_ME__HINT_MESSAGE_BG###", HintMessageBackground(settings.HudBuilder.TooltipsStyle));
    list.emplace_back("###REPLACE_ME__KVX_MAIN_FONTS###", MainFontFileList(settings));
    return list;
}

bool WriteClientScheme(const TPackSource& packs, const TAppSettings& settings, const std::filesystem::path& folder,
                       TFileWriter& out)
{
    // A single file: the result is simply whether ExtractPackedEntry succeeded.
    return ExtractPackedEntry(packs, TResourceDirFileIndex{ClientSchemeEntry},
                              GameFilePath(folder, ClientSchemeFileName), ClientSchemePlaceholders(packs, settings),
                              out);
}

} // namespace NS_KVX
