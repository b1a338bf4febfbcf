// Main-menu textures, materials and backgrounds, and the loading-screen texture.

#include <array>
#include <string_view>

#include "files/WholeFiles.h"
#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "packdata/AppData.h"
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

bool WriteText(const TFolder& folder, const char* name, const std::string& text)
{
    return WriteBytesToFile(GameFilePath(folder, name), text.data(), static_cast<std::uint32_t>(text.size()));
}

bool WriteBackgroundMaterial(const TFolder& console, const char* part, const char* name, const std::string& number,
                             const std::string& animation)
{
    return WriteText(
        console, name,
        FilledHudConfigPart(part, {{"###BG_VMT_BG_NUMBER###", number}, {"###BG_VMT_BG_ANIM###", animation}}));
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

bool WriteBackgroundFile(const TFolder& console, const char* name, std::uint16_t entry)
{
    return WritePackedEntry(entry, MenuBackgroundsPackName, GameFilePath(console, name), {});
}

} // namespace

bool WriteMainMenuTextures(const TFolder& gfxVgui, const TFolder& vguiResource, TInstallProgressValue* progress)
{
    bool written = true;
    for (const TMenuTextureFile& file : MenuTextureFiles) {
        const TFolder& folder = file.InGfxVgui ? gfxVgui : vguiResource;
        written = ExtractPackedEntry(TMainMenuTexturesFileIndex{file.Entry}, GameFilePath(folder, file.Name), {});
        if (!written)
            break;
    }
    SetInstallProgress(progress, 7);
    return written;
}

bool WriteMainMenuMaterials(const TFolder& console)
{
    const TMenuSettings& menu = AppData.Settings.MainMenu;
    if (!WriteText(console, "intro.vmt", GetHudConfigPart("MAIN_MENU_TEXTURES__INTRO_VMT")) ||
        !WriteText(console, "intro_widescreen.vmt", GetHudConfigPart("MAIN_MENU_TEXTURES__INTRO_WIDESCREEN_VMT")))
        return false;
    const std::string number = IsTexturedMenuTheme(menu.Background) ? "2" : "1";
    const std::string animation = menu.Animation ? GetHudConfigPart("MAIN_MENU_TEXTURES__BACKGROUND_ANIMATION") : "";
    return WriteBackgroundMaterial(console, "MAIN_MENU_TEXTURES__BACKGROUND_VMT", "background01.vmt", number,
                                   animation) &&
           WriteBackgroundMaterial(console, "MAIN_MENU_TEXTURES__BACKGROUND_WIDESCREEN_VMT",
                                   "background01_widescreen.vmt", number, animation);
}

bool WriteMenuBackgrounds(const TFolder& console, TInstallProgressValue* progress)
{
    const TAppSettings& settings = AppData.Settings;
    const std::uint16_t background = settings.MainMenu.Background;
    if (background < 1 || background > MenuBackgroundCount)
        return true;
    const std::uint16_t base =
        BackgroundBlockStart(background) + (settings.MainMenu.DarkerImages ? DarkerImagesOffset : 0);
    // 4:3 screens take the 16:9 picture, which the game crops.
    const std::uint16_t ratio = ClampedIndex(settings.Installation.AspectRatio, AspectRatioCount);
    const std::uint16_t wide = base + std::max<std::uint16_t>(ratio, 1);

    const bool firstPair = WriteBackgroundFile(console, "background01.vtf", base);
    SetInstallProgress(progress, 9);
    const bool secondFile = firstPair && WriteBackgroundFile(console, "background01_widescreen.vtf", wide);
    SetInstallProgress(progress, 10);
    if (!secondFile || !IsTexturedMenuTheme(background))
        return secondFile;

    const bool thirdFile = WriteBackgroundFile(console, "background02.vtf", base + SecondLayerOffset);
    SetInstallProgress(progress, 12);
    const bool fourthFile =
        thirdFile && WriteBackgroundFile(console, "background02_widescreen.vtf", wide + SecondLayerOffset);
    SetInstallProgress(progress, 14);
    return fourthFile;
}

bool WriteStartupLoadingTexture(const TFolder& console, TInstallProgressValue* progress)
{
    const bool russian = AppData.Settings.Installation.Language == Languages::Russian;
    const bool written = ExtractPackedEntry(TMainMenuTexturesFileIndex{std::uint16_t(russian ? 7 : 6)},
                                            GameFilePath(console, "startup_loading.vtf"), {});
    SetInstallProgress(progress, 15);
    return written;
}

} // namespace NS_KVX
