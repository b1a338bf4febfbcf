// The MMOD option pages, the Deathmatch plugin files and the HUD texture and mod scripts.

#include <array>
#include <span>
#include <string>

#include "gamefiles/GameFileMerge.h"
#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

// A packed entry of the index kind TTag, and the file name it is written under in the target
// folder.
template <typename TTag> struct TPackedFile {
    TTag Entry;
    const char* Name;
};

// Writes the files in array order and stops at the first one that fails, so the files after it are
// not written and the result is false.
template <typename TTag, std::size_t N>
bool WritePackedFiles(const TPackSource& packs, const TFolder& folder, const std::array<TPackedFile<TTag>, N>& files,
                      TFileWriter& out)
{
    for (const TPackedFile<TTag>& file : files)
        if (!ExtractPackedEntry(packs, file.Entry, GameFilePath(folder, file.Name), {}, out))
            return false;
    return true;
}

// Written into the resource folder by WriteMmodOptionFiles.
constexpr std::array<TPackedFile<TResourceDirFileIndex>, 2> MmodOptionFiles{{
    {TResourceDirFileIndex{69}, "hl2mmod_gameplay_options.res"},
    {TResourceDirFileIndex{70}, "hl2mmod_video_options.res"},
}};

// Written into the resource UI folder by WritePluginFiles, in this order.
constexpr std::array<TPackedFile<TResourceDirFileIndex>, 3> PluginFiles{{
    {TResourceDirFileIndex{66}, "plugin.res"},
    {TResourceDirFileIndex{67}, "pluginmenu.res"},
    {TResourceDirFileIndex{68}, "pluginhud.res"},
}};

// Written by WriteModScripts, only after mod_textures.txt has been merged.
constexpr std::array<TPackedFile<TScriptsDirFileIndex>, 1> PluginScripts{{
    {TScriptsDirFileIndex{12}, "plugin_animations.txt"},
}};
// Given as a plain number, because ReadPackedEntryWithReplacements takes the index together with
// the scripts folder's PackedFileName; the typed entry at 372 is cast to one for the same call.
constexpr std::uint16_t ModTexturesEntry = 11;

constexpr TScriptsDirFileIndex HudTexturesScriptEntry{0};
constexpr std::uint16_t HudTexturesMmodAdditionEntry = 1;

} // namespace

bool WriteMmodOptionFiles(const TPackSource& packs, const TFolder& resource, TFileWriter& out)
{
    return WritePackedFiles(packs, resource, MmodOptionFiles, out);
}

bool WritePluginFiles(const TPackSource& packs, const TFolder& resourceUi, TFileWriter& out)
{
    return WritePackedFiles(packs, resourceUi, PluginFiles, out);
}

namespace {

// Ours replaces the game's icon list only where the game's cannot be read
// and ours alone defines every icon the client asks the list for.
bool WriteIconList(const TGameFiles& game, std::string_view name, const std::string& ours,
                   std::span<const std::string_view> required, const TFolder& scripts, TFileWriter& out)
{
    // An empty `ours` gives false without any merge. Any merge result other than Failed counts as
    // written. DefinesEveryIcon tells the merge whether ours may stand in for the game's list on
    // its own.
    return !ours.empty() && WriteMergedGameFile(game, "scripts/" + std::string(name), TMergeKind::IconList, ours,
                                                DefinesEveryIcon(ours, required), GameFilePath(scripts, name),
                                                out) != TMergeResult::Failed;
}

} // namespace

// plugin_animations.txt is written only when mod_textures.txt did not fail, because the && stops
// at the first false.
bool WriteModScripts(const TPackSource& packs, const TFolder& scripts, TFileWriter& out, const TGameFiles& game)
{
    const std::string modTextures =
        ReadPackedEntryWithReplacements(packs, ModTexturesEntry, PackedFileName<TScriptsDirFileIndex>(), {});
    return WriteIconList(game, "mod_textures.txt", modTextures, RequiredModTextureIcons(), scripts, out) &&
           WritePackedFiles(packs, scripts, PluginScripts, out);
}

bool WriteHudTexturesScript(const TPackSource& packs, const TAppSettings& settings, const TFolder& scripts,
                            TFileWriter& out, const TGameFiles& game)
{
    const THudBuilderSettings& hud = *GetActiveHud(settings);
    // A missing MMOD addition only leaves the pick-up icons of the MMOD weapons out.
    const std::string mmodAddition = settings.Installation.Game == Games::Hl2Mmod
                                         ? ReadPackedEntryWithReplacements(packs, HudTexturesMmodAdditionEntry,
                                                                           PackedFileName<TScriptsDirFileIndex>(), {})
                                         : std::string();
    // The pick-up placeholders take the glyph of the chosen health and armour icons. The MMOD
    // addition is spliced in as text, and is empty for other games, so that placeholder leaves
    // nothing.
    const TPlaceholderList list{
        {"###REPLACE_ME__HEALTH_ICON_PICKUP_CODE###", GlyphText(HudHealthIconChar(hud.HealthIcon_PickUp))},
        {"###REPLACE_ME__ARMOR_ICON_PICKUP_CODE###", GlyphText(HudArmorIconChar(hud.ArmorIcon_PickUp))},
        {"###REPLACE_ME__ADDL_MMOD###", mmodAddition}};
    const std::string ours = ReadPackedEntryWithReplacements(packs, static_cast<std::uint16_t>(HudTexturesScriptEntry),
                                                             PackedFileName<TScriptsDirFileIndex>(), list);
    // The filled template then goes through the same icon-list merge with the game's
    // hud_textures.txt as mod_textures.txt does.
    return WriteIconList(game, "hud_textures.txt", ours, RequiredHudTextureIcons(), scripts, out);
}

} // namespace NS_KVX
