// Main-menu textures, materials and backgrounds, and the loading-screen texture.

#include <array>
#include <string_view>
#include <vector>

#include "files/WholeFiles.h"
#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "model/TableLookup.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

constexpr std::string_view MenuBackgroundsPackName = "MainMenuBackgrounds.kelmsdata";
constexpr std::uint16_t MenuBackgroundCount = 10; // 1..10; 0 is the game's own
// Within a background's block, the darker pictures start 4 entries after the normal ones. A
// textured theme's second layer starts 8 entries after its first, which is why a textured block
// spans 16 entries.
constexpr std::uint16_t DarkerImagesOffset = 4;
constexpr std::uint16_t SecondLayerOffset = 8;

struct TMenuTextureFile {
    std::uint16_t Entry;
    bool InGfxVgui; // else materials/vgui/resource
    const char* Name;
};

// Entry is the index in the main-menu textures pack; entries 6 and 7 of the same pack are used by
// WriteStartupLoadingTexture.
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
    // Sums the sizes of every block before this background. Background 1 starts at 0. If
    // background 1 is textured and 2 is not, background 3 starts at 16 + 8 = 24.
    std::uint16_t start = 0;
    for (std::uint16_t before = 1; before < background; ++before)
        start += IsTexturedMenuTheme(before) ? 16 : 8;
    return start;
}

// One picture of a menu background, and the progress once it is written.
struct TBackgroundFile {
    const char* Name;
    std::uint16_t Entry;
    float ProgressAfter;
};

} // namespace

bool WriteMainMenuTextures(const TPackSource& packs, const TFolder& gfxVgui, const TFolder& vguiResource,
                           TFileWriter& out, TInstallContext& context)
{
    // Stops at the first file that fails. The progress is set to 7 either way.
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
    // Fills the ###BG_VMT_BG_NUMBER### placeholder: "2" for textured themes, which also get the
    // background02 pictures, "1" otherwise.
    const std::string number = IsTexturedMenuTheme(menu.Background) ? "2" : "1";
    // Without the animation, the placeholder is replaced with nothing.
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
    // Out-of-range values, 0 among them, write no pictures and still count as success.
    if (background < 1 || background > MenuBackgroundCount)
        return true;
    const std::uint16_t base =
        BackgroundBlockStart(background) + (settings.MainMenu.DarkerImages ? DarkerImagesOffset : 0);
    // 4:3 screens take the 16:9 picture, which the game crops.
    const std::uint16_t ratio = ClampedIndex(settings.Installation.AspectRatio, AspectRatioCount);
    // A ratio index of 0 is raised to 1, so it shares the picture at index 1. Example: base 8 with
    // ratio 2 gives wide = 10.
    const std::uint16_t wide = base + std::max<std::uint16_t>(ratio, 1);

    std::vector<TBackgroundFile> files{{"background01.vtf", base, 9}, {"background01_widescreen.vtf", wide, 10}};
    if (IsTexturedMenuTheme(background))
        files.insert(files.end(), {{"background02.vtf", std::uint16_t(base + SecondLayerOffset), 12},
                                   {"background02_widescreen.vtf", std::uint16_t(wide + SecondLayerOffset), 14}});
    std::vector<std::uint16_t> entries;
    for (const TBackgroundFile& file : files)
        entries.push_back(file.Entry);
    // Every picture is read before any is written; an empty buffer marks one that could not be
    // read.
    std::vector<TByteBuffer> pictures = ReadPackedEntriesSideBySide(packs, MenuBackgroundsPackName, entries);
    // The progress goes on through a pair whose first picture failed, as
    // the bar is drawn by pairs; the next pair is not begun.
    bool written = true;
    // Goes on while all succeeded, or at an odd index (the second of a pair). Once written is
    // false, the && skips the write and only the progress is set. Example: if file 0 fails, file 1
    // is not written but the progress still reaches 10, and files 2 and 3 are never visited.
    for (std::size_t i = 0; i < files.size() && (written || i % 2 != 0); ++i) {
        written = written && !pictures[i].Empty() &&
                  out.WriteOwnedFile(GameFilePath(console, files[i].Name), std::move(pictures[i]));
        context.SetProgress(files[i].ProgressAfter);
    }
    return written;
}

bool WriteStartupLoadingTexture(const TPackSource& packs, TLanguage language, const TFolder& console, TFileWriter& out,
                                TInstallContext& context)
{
    const bool russian = language == Languages::Russian;
    // Entry 7 for Russian, 6 for every other language. The progress is set to 15 whether or not
    // the extraction succeeded.
    const bool written = ExtractPackedEntry(packs, TMainMenuTexturesFileIndex{std::uint16_t(russian ? 7 : 6)},
                                            GameFilePath(console, "startup_loading.vtf"), {}, out);
    context.SetProgress(15);
    return written;
}

} // namespace NS_KVX
