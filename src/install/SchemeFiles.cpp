// "GameMenu.res" and the two interface schemes, "SourceScheme.res" and "ChatScheme.res".

#include <string>

#include "files/WholeFiles.h"
#include "generators/ClientScheme.h"
#include "generators/GeneratorFrame.h"
#include "generators/SchemeColors.h"
#include "install/InstallSteps.h"
#include "model/GameMenuWriter.h"
#include "model/TableLookup.h"
#include "model/TextUtf8.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

// The packed entries that the two scheme templates are read from; ExtractPackedEntry fills in
// their placeholders as it writes them.
constexpr TResourceDirFileIndex SourceSchemeEntry{58};
constexpr TResourceDirFileIndex ChatSchemeEntry{59};
// The face the default UI font group names when it is not a custom font.
constexpr const char* DefaultUiFontName = "KVX_GorDIN";
// Stands where a font file would be when the font is the user's own, installed in the system.
constexpr const char* NoFontFile = "__FILLER_NOT_AN_ERROR__";

// Writes "1" or "0" for an on/off setting of a font.
const char* Flag(bool on)
{
    return on ? "1" : "0";
}
// Scanlines that are on are written as "2", not "1", so they have their own helper.
const char* ScanlinesFlag(bool on)
{
    return on ? "2" : "0";
}
// Round corners are written as "2", square ones as "0".
const char* CornersFlag(bool round)
{
    return round ? "2" : "0";
}

// Outline, drop shadow, antialias and scanlines of a font group, under its placeholder prefix.
void AppendFontEffects(TPlaceholderList& list, const std::string& prefix, const THl2Font& font)
{
    // Each placeholder is the prefix plus the effect's name; for example, "###MENU_FONT_" gives
    // "###MENU_FONT_OUTLINE###". Outline and drop shadow both come from one OutlineType, so at
    // most one of them is "1".
    list.emplace_back(prefix + "ANTIALIAS###", Flag(font.Antialias));
    list.emplace_back(prefix + "OUTLINE###", Flag(font.OutlineType == FontOutlines::Outline));
    list.emplace_back(prefix + "DROPSHADOW###", Flag(font.OutlineType == FontOutlines::Dropshadow));
    list.emplace_back(prefix + "SCANLINES###", ScanlinesFlag(font.Scanlines));
}

// Builds every placeholder of SourceScheme.res from the menu settings, the active GUI theme and
// the game, which sets the menu item height, the menu font's height and the console font's extra
// height.
TPlaceholderList SourceSchemePlaceholders(const TPackSource& packs, const TAppSettings& settings)
{
    const TMenuSettings& menu = settings.MainMenu;
    const TGame game = settings.Installation.Game;
    const bool customMenuFont = UsesCustomFont(menu.MenuFont);
    // The font step writes the face's file in lower case; the game on Linux
    // finds it only under that exact name.
    const bool customUiFont = UsesCustomFont(menu.DefaultFontsGroup);
    const char* menuFace = KvxMenuFontFace(ClampedIndex(menu.KvxMenuFont, KvxMenuFontCount));
    const std::string uiFontName =
        customUiFont ? GameFileFontName(menu.DefaultFontsGroup.CustomFont_Name) : DefaultUiFontName;

    TPlaceholderList list;
    // The colour constants are written from the active GUI theme in the SourceScheme form;
    // ChatScheme gets its own form of them.
    list.emplace_back("###REPLACE_ME__COLOR_CONSTANTS###",
                      WriteClientSchemeColors(*GetActiveGuiTheme(settings), SchemeColorsKinds::SourceScheme));
    list.emplace_back("###REPLACE_ME__CORNERS_TYPE###", CornersFlag(settings.GUI.RoundCorners));
    list.emplace_back("###REPLACE_ME__MENU_ITEM_HEIGHT###", std::to_string(std::uint32_t(MenuItemHeight(menu, game))));
    // A custom menu font is installed in the system, so its file stands as NoFontFile and its game
    // file name stands as the face. Otherwise the packed KVX face gives both the file path and the
    // name.
    list.emplace_back("###MENU_FONT_FILE_NAME###",
                      customMenuFont ? std::string(NoFontFile) : KvxFontFilePath(menuFace));
    list.emplace_back("###MENU_FONT_NAME###",
                      customMenuFont ? GameFileFontName(menu.MenuFont.CustomFont_Name) : std::string(menuFace));
    list.emplace_back("###MENU_FONT_TALL###", std::to_string(MenuFontTall(menu, game)));
    list.emplace_back("###MENU_FONT_WEIGHT###", std::to_string(FontWeightValue(menu.MenuFont.Weight)));
    AppendFontEffects(list, "###MENU_FONT_", menu.MenuFont);
    list.emplace_back("###DEFAULT_UI_FONT_NAME###", uiFontName);
    AppendFontEffects(list, "###DEFAULT_UI_FONT_", menu.DefaultFontsGroup);
    // The custom section is filled from its packed part with the same UI font name. Without a
    // custom UI font it is empty, and the placeholder leaves nothing in the file.
    list.emplace_back("###CUSTOM_UI_FONT_SECTION###",
                      customUiFont ? FilledHudConfigPart(packs, "SOURCE_SCHEME__CUSTOM_UI_FONT",
                                                         {{"###DEFAULT_UI_FONT_NAME###", uiFontName}})
                                   : std::string());
    // Games without interface scaling draw the console on a larger screen.
    const std::uint16_t consoleTall = std::uint16_t(menu.ConsoleFont.Tall + (game >= Games::Hl2Rtx ? 6 : 0));
    // Example: a console font height of 10 is written as 16 for Hl2Rtx and every game ordered
    // after it, and as 10 for those ordered before it.
    list.emplace_back("###REPLACE_ME__CONSOLE_FONT_TALL###", std::to_string(consoleTall));
    list.emplace_back("###REPLACE_ME__CONSOLE_FONT_WEIGHT###",
                      std::to_string(FontWeightValue(menu.ConsoleFont.Weight)));
    AppendFontEffects(list, "###REPLACE_ME__CONSOLE_FONT_", menu.ConsoleFont);
    return list;
}

} // namespace

// The progress is set to 55 whether or not the write succeeded; only the returned flag tells the
// caller the result.
bool WriteGameMenuResource(const TMenuSettings& menu, const TFolder& resource, TFileWriter& out,
                           TInstallContext& context)
{
    const bool written = out.WriteFile(GameFilePath(resource, "GameMenu.res"), WriteGameMenuFile(menu));
    context.SetProgress(55);
    return written;
}

// The placeholder list is built in full before the template is extracted; the progress moves to 60
// after the write either way.
bool WriteSourceScheme(const TPackSource& packs, const TAppSettings& settings, const TFolder& resource,
                       TFileWriter& out, TInstallContext& context)
{
    const bool written = ExtractPackedEntry(packs, SourceSchemeEntry, GameFilePath(resource, "SourceScheme.res"),
                                            SourceSchemePlaceholders(packs, settings), out);
    context.SetProgress(60);
    return written;
}

bool WriteChatScheme(const TPackSource& packs, const TAppSettings& settings, const TFolder& resource, TFileWriter& out,
                     TInstallContext& context)
{
    // ChatScheme takes only the colours and the corner type; its other values are left as they
    // stand in the template.
    const TPlaceholderList list{{"###REPLACE_ME__COLOR_CONSTANTS###",
                                 WriteClientSchemeColors(*GetActiveGuiTheme(settings), SchemeColorsKinds::ChatScheme)},
                                {"###REPLACE_ME__CORNERS_TYPE###", CornersFlag(settings.GUI.RoundCorners)}};
    const bool written =
        ExtractPackedEntry(packs, ChatSchemeEntry, GameFilePath(resource, "ChatScheme.res"), list, out);
    context.SetProgress(65);
    return written;
}

} // namespace NS_KVX
