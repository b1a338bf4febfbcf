// Main-menu textures, materials and backgrounds, and the loading-screen texture.

#include <array>
#include <string_view>

#include "files/WholeFiles.h"
#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "model/TableLookup.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

constexpr std::string_view MenuBackgroundsPackName = "MainMenuBackgrounds.kelmsdata";
constexpr std::uint16_t MenuBackgroundCount = 10; // 1..10; 0 is the game's own
constexpr std::uint16_t DarkerImagesOffset = 4;
constexpr std::uint16_t SecondLayerOffset = 8;

struct TMenuTextureFile {
    std::uint16_t Entry;
    bool InGfxVgui; // else materials/vgui/resource
    const char* Name;
};

constexpr std::array<TMenuTextureFile, 6> MenuTextureFiles{{
    {0, true, "crosshair.vmt"},
    {1, true, "crosshair.vtf"},
    {2, false, "mic_meter_dead.vmt"},
    {3, false, "mic_meter_dead.vtf"},
    {4, false, "mic_meter_live.vmt"},
    {5, false, "mic_meter_live.vtf"},
}};

bool WriteText(const TFolder& folder, const char* name, const std::string& text, TFileWriter& out)
{
    return out.WriteFile(GameFilePath(folder, name), text);
}

bool WriteBackgroundMaterial(const TPackSource& packs, const TFolder& console, const char* part, const char* name,
                             const std::string& number, const std::string& animation, TFileWriter& out)
{
    return WriteText(
        console, name,
        FilledHudConfigPart(packs, part, {{"###BG_VMT_BG_NUMBER###", number}, {"###BG_VMT_BG_ANIM###", animation}}),
        out);
}

// The first entry of a background's block: textured backgrounds hold a second
// layer and so take 16 entries, the others 8.
std::uint16_t BackgroundBlockStart(std::uint16_t background)
{
    std::uint16_t start = 0;
    for (std::uint16_t before = 1; before < background; ++before)
        start += IsTexturedMenuTheme(before) ? 16 : 8;
    return start;
}

bool WriteBackgroundFile(const TPackSource& packs, const TFolder& console, const char* name, std::uint16_t entry,
                         TFileWriter& out)
{
    return WritePackedEntry(packs, entry, MenuBackgroundsPackName, GameFilePath(console, name), {}, out);
}

} // namespace

bool WriteMainMenuTextures(const TPackSource& packs, const TFolder& gfxVgui, const TFolder& vguiResource,
                           TFileWriter& out, TInstallContext& context)
{
    bool written = true;
    for (const TMenuTextureFile& file : MenuTextureFiles) {
        const TFolder& folder = file.InGfxVgui ? gfxVgui : vguiResource;
        written =
            ExtractPackedEntry(packs, TMainMenuTexturesFileIndex{file.Entry}, GameFilePath(folder, file.Name), {}, out);
        if (!written)
            break;
    }
    context.SetProgress(7);
    return written;
}

bool WriteMainMenuMaterials(const TPackSource& packs, const TMenuSettings& menu, const TFolder& console,
                            TFileWriter& out)
{
    if (!WriteText(console, "intro.vmt", GetHudConfigPart(packs, "MAIN_MENU_TEXTURES__INTRO_VMT"), out) ||
        !WriteText(console, "intro_widescreen.vmt", GetHudConfigPart(packs, "MAIN_MENU_TEXTURES__INTRO_WIDESCREEN_VMT"),
                   out))
        return false;
    const std::string number = IsTexturedMenuTheme(menu.Background) ? "2" : "1";
    const std::string animation =
        menu.Animation ? GetHudConfigPart(packs, "MAIN_MENU_TEXTURES__BACKGROUND_ANIMATION") : "";
    return WriteBackgroundMaterial(packs, console, "MAIN_MENU_TEXTURES__BACKGROUND_VMT", "background01.vmt", number,
                                   animation, out) &&
           WriteBackgroundMaterial(packs, console, "MAIN_MENU_TEXTURES__BACKGROUND_WIDESCREEN_VMT",
                                   "background01_widescreen.vmt", number, animation, out);
}

bool WriteMenuBackgrounds(const TPackSource& packs, const TAppSettings& settings, const TFolder& console,
                          TFileWriter& out, TInstallContext& context)
{
    const std::uint16_t background = settings.MainMenu.Background;
    if (background < 1 || background > MenuBackgroundCount)
        return true;
    const std::uint16_t base =
        BackgroundBlockStart(background) + (settings.MainMenu.DarkerImages ? DarkerImagesOffset : 0);
    // 4:3 screens take the 16:9 picture, which the game crops.
    const std::uint16_t ratio = ClampedIndex(settings.Installation.AspectRatio, AspectRatioCount);
    const std::uint16_t wide = base + std::max<std::uint16_t>(ratio, 1);

    const bool firstPair = WriteBackgroundFile(packs, console, "background01.vtf", base, out);
    context.SetProgress(9);
    const bool secondFile = firstPair && WriteBackgroundFile(packs, console, "background01_widescreen.vtf", wide, out);
    context.SetProgress(10);
    if (!secondFile || !IsTexturedMenuTheme(background))
        return secondFile;

    const bool thirdFile = WriteBackgroundFile(packs, console, "background02.vtf", base + SecondLayerOffset, out);
    context.SetProgress(12);
    const bool fourthFile =
        thirdFile && WriteBackgroundFile(packs, console, "background02_widescreen.vtf", wide + SecondLayerOffset, out);
    context.SetProgress(14);
    return fourthFile;
}

bool WriteStartupLoadingTexture(const TPackSource& packs, TLanguage language, const TFolder& console, TFileWriter& out,
                                TInstallContext& context)
{
    const bool russian = language == Languages::Russian;
    const bool written = ExtractPackedEntry(packs, TMainMenuTexturesFileIndex{std::uint16_t(russian ? 7 : 6)},
                                            GameFilePath(console, "startup_loading.vtf"), {}, out);
    context.SetProgress(15);
    return written;
}

} // namespace NS_KVX
