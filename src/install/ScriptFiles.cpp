// The MMOD option pages, the Deathmatch plugin files and the HUD texture and mod scripts.

#include <array>
#include <string>

#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "packdata/AppData.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

template <typename TTag> struct TPackedFile {
    TTag Entry;
    const char* Name;
};

template <typename TTag, std::size_t N>
bool WritePackedFiles(const TFolder& folder, const std::array<TPackedFile<TTag>, N>& files)
{
    for (const TPackedFile<TTag>& file : files)
        if (!ExtractPackedEntry(file.Entry, GameFilePath(folder, file.Name), {}))
            return false;
    return true;
}

constexpr std::array<TPackedFile<TResourceDirFileIndex>, 2> MmodOptionFiles{{
    {TResourceDirFileIndex{69}, "hl2mmod_gameplay_options.res"},
    {TResourceDirFileIndex{70}, "hl2mmod_video_options.res"},
}};

constexpr std::array<TPackedFile<TResourceDirFileIndex>, 3> PluginFiles{{
    {TResourceDirFileIndex{66}, "plugin.res"},
    {TResourceDirFileIndex{67}, "pluginmenu.res"},
    {TResourceDirFileIndex{68}, "pluginhud.res"},
}};

constexpr std::array<TPackedFile<TScriptsDirFileIndex>, 2> ModScripts{{
    {TScriptsDirFileIndex{11}, "mod_textures.txt"},
    {TScriptsDirFileIndex{12}, "plugin_animations.txt"},
}};

constexpr TScriptsDirFileIndex HudTexturesScriptEntry{0};
constexpr std::uint16_t HudTexturesMmodAdditionEntry = 1;

} // namespace

bool WriteMmodOptionFiles(const TFolder& resource)
{
    return WritePackedFiles(resource, MmodOptionFiles);
}

bool WritePluginFiles(const TFolder& resourceUi)
{
    return WritePackedFiles(resourceUi, PluginFiles);
}

bool WriteModScripts(const TFolder& scripts)
{
    return WritePackedFiles(scripts, ModScripts);
}

bool WriteHudTexturesScript(const TFolder& scripts)
{
    const TAppSettings& settings = AppData.Settings;
    const THudBuilderSettings& hud = *GetActiveHud(settings);
    // A missing MMOD addition only leaves the pick-up icons of the MMOD weapons out.
    const std::string mmodAddition =
        settings.Installation.Game == Games::Hl2Mmod
            ? ReadPackedEntryWithReplacements(HudTexturesMmodAdditionEntry, PackedFileName<TScriptsDirFileIndex>(), {})
            : std::string();
    const TPlaceholderList list{
        {"###REPLACE_ME__HEALTH_ICON_PICKUP_CODE###", GlyphText(HudHealthIconChar(hud.HealthIcon_PickUp))},
        {"###REPLACE_ME__ARMOR_ICON_PICKUP_CODE###", GlyphText(HudArmorIconChar(hud.ArmorIcon_PickUp))},
        {"###REPLACE_ME__ADDL_MMOD###", mmodAddition}};
    return ExtractPackedEntry(HudTexturesScriptEntry, GameFilePath(scripts, "hud_textures.txt"), list);
}

} // namespace NS_KVX
