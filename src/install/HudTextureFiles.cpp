// The zoom overlay and the textures of the textured HUD styles and scoreboards.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "model/TableLookup.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

// Panel base names in pack order. Panel k's .vmt is pack entry 2k and its .vtf is 2k+1, so
// reordering this list moves entries. The 19 panels fill entries 0 to 37, which puts the header at
// 38.
constexpr std::array<std::string_view, 19> RezedIdoPanels{
    "HealthPanel",       "HealthPickUp",   "HealthPickUpLight", "HealthPulse",       "SuitPanel",
    "SuitPanelDisabled", "SuitPickUp",     "SuitPickUpLight",   "AuxPanel",          "AuxLow",
    "AuxFullLight",      "AmmoMainPanels", "AmmoPickUp",        "AmmoPickUpLight",   "Ammo2PickUp",
    "Ammo2PickUpLight",  "AmmoSecPanel",   "AmmoSecPickUp",     "AmmoSecPickUpLight"};

// Laid out the same way: 19 panels fill entries 0 to 37, so this style's header also begins at 38.
constexpr std::array<std::string_view, 19> EnergyPanels{"HealthPlatform",
                                                        "HealthPlatformEnergyLight",
                                                        "HealthIconLight",
                                                        "HealthPickUp",
                                                        "HealthPulse",
                                                        "SuitPlatform",
                                                        "SuitPlatformDisabled",
                                                        "SuitPlatformEnergyLight",
                                                        "SuitIconLight",
                                                        "SuitPickUp",
                                                        "Aux",
                                                        "AuxFull",
                                                        "AuxLow",
                                                        "AmmoPlatform",
                                                        "AmmoPlatformEnergyLight",
                                                        "AmmoPickUp",
                                                        "Ammo2PickUp",
                                                        "AmmoSecPlatform",
                                                        "AmmoSecPickUp"};

// The 40 panels fill entries 0 to 79. This leaves 80 and 81 for the header glass pair and puts the
// header at 82.
constexpr std::array<std::string_view, 40> DavizovIriroPanels{"HealthIconEnergy",
                                                              "HealthIconEnergyLight",
                                                              "HealthIconPickUp",
                                                              "HealthIconPulse",
                                                              "HealthPlatform",
                                                              "HealthPlatform_FrameEnergy",
                                                              "HealthPlatform_Glass",
                                                              "HealthPlatform_GlassDamage",
                                                              "HealthPlatformEnergyLight",
                                                              "HealthProjectionDamage",
                                                              "HealthProjectionMain1",
                                                              "HealthProjectionMain2",
                                                              "HealthProjectionPulse",
                                                              "SuitIcon",
                                                              "SuitIconEnergy",
                                                              "SuitIconEnergyLight",
                                                              "SuitIconPickUp",
                                                              "SuitPlatform",
                                                              "SuitPlatform_Frame",
                                                              "SuitPlatform_FrameEnergy",
                                                              "SuitPlatform_Glass",
                                                              "SuitPlatform_GlassDamage",
                                                              "SuitPlatformDisabled",
                                                              "SuitPlatformEnergyLight",
                                                              "SuitProjectionDamage",
                                                              "SuitProjectionMain1",
                                                              "SuitProjectionMain2",
                                                              "AuxFull",
                                                              "AmmoPlatform",
                                                              "AmmoPlatformEnergyLight",
                                                              "AmmoProjectionMain1",
                                                              "AmmoProjectionMain2",
                                                              "AmmoProjectionMain3",
                                                              "AmmoProjectionMain4",
                                                              "AmmoSecPlatform",
                                                              "AmmoSecPlatformEnergyLight",
                                                              "AmmoSecProjectionMain1",
                                                              "AmmoSecProjectionMain2",
                                                              "AmmoSecProjectionMain3",
                                                              "AmmoSecProjectionMain4"};

// A textured style (HUD or scoreboard, numbered alike): its prefix, which names
// its pack and begins its files, its panels and where its header entries lie.
struct TTextureStyle {
    // Starts the pack's name ("<Prefix>HudTextures.kelmsdata") and every written file's name
    // ("<Prefix>_<base><ext>").
    std::string_view Prefix;
    // The position of each name sets its pack entries, as described above.
    std::span<const std::string_view> Panels;
    // The header's .vmt entry. Its .vtf for language index n is this entry plus 1 plus n.
    std::uint16_t HeaderVmtEntry;
    // Only a style with this set also writes the glass pair at HeaderGlassVmtEntry.
    bool HasHeaderGlass;
};

// Indexed by style number minus 1: style 1 is RezedIdo, 3 is DavizovIriro.
const std::array<TTextureStyle, 3> TextureStyles{{
    {"RezedIdo", RezedIdoPanels, 38, false},
    {"Energy", EnergyPanels, 38, false},
    {"DavizovIriro", DavizovIriroPanels, 82, true},
}};
// Entries 80 and 81, directly after DavizovIriro's 40 panel pairs.
constexpr std::uint16_t HeaderGlassVmtEntry = 80;

// Style 1..3, or null for the builder's style and any value past the table.
const TTextureStyle* TextureStyleOf(std::uint16_t style)
{
    // Style 0 and any value above 3 give null, so callers skip the textured files for them.
    return style >= 1 && style <= TextureStyles.size() ? &TextureStyles[style - 1] : nullptr;
}

// Binds one style's pack, prefix and target folder, so each write needs only a base name and an
// entry.
class TStyleTextureWriter {
public:
    TStyleTextureWriter(const TPackSource& packs, const TTextureStyle& style, const TFolder& folder, TFileWriter& out)
        : Packs(packs), Style(style), Folder(folder), Out(out),
          PackName(std::string(style.Prefix) + "HudTextures.kelmsdata")
    {
    }

    // For Energy, ("AuxLow", ".vtf", 25) writes Energy_AuxLow.vtf from entry 25 of
    // EnergyHudTextures.kelmsdata.
    bool Write(std::string_view baseName, std::string_view extension, std::uint16_t entry) const
    {
        const std::string name = std::string(Style.Prefix) + "_" + std::string(baseName) + std::string(extension);
        return WritePackedEntry(Packs, entry, PackName, GameFilePath(Folder, name), {}, Out);
    }

    bool WritePair(std::string_view baseName, std::uint16_t vmtEntry, std::uint16_t vtfEntry) const
    {
        // Short-circuits, so the .vtf is not written when its .vmt failed.
        return Write(baseName, ".vmt", vmtEntry) && Write(baseName, ".vtf", vtfEntry);
    }

private:
    const TPackSource& Packs;
    const TTextureStyle& Style;
    const TFolder& Folder;
    TFileWriter& Out;
    std::string PackName;
};

// The bar moves from 15 towards 25 through the panels, also past a failure.
bool WritePanelTextures(const TPackSource& packs, const TTextureStyle& style, const TFolder& thumbnails,
                        TFileWriter& out, TInstallContext& context)
{
    const TStyleTextureWriter writer(packs, style, thumbnails, out);
    const float count = float(style.Panels.size());
    bool written = true;
    // After the first failure, writes stop but the loop still runs, so the bar keeps moving. The
    // result stays false.
    for (std::size_t k = 0; k < style.Panels.size(); ++k) {
        if (written)
            written = writer.WritePair(style.Panels[k], std::uint16_t(2 * k), std::uint16_t(2 * k + 1));
        // Works out to 15 + 10k/count. With 19 panels, k=0 gives 15 and k=18 gives about 24.47, so
        // the loop never reaches 25; WriteHudTextures sets that afterwards.
        context.SetProgress(float(k) / (count / 100.0f) / 10.0f + 15.0f);
    }
    return written;
}

// Writes the header pair: the .vmt at HeaderVmtEntry and the language's .vtf after it. For
// RezedIdo with language 2, that is entries 38 and 41.
bool WriteScoreboardHeader(const TPackSource& packs, const TTextureStyle& style, const TFolder& thumbnails,
                           TLanguage language, TFileWriter& out)
{
    const TStyleTextureWriter writer(packs, style, thumbnails, out);
    const std::uint16_t english = std::uint16_t(style.HeaderVmtEntry + 1);
    if (!writer.WritePair("ScoreboardHeader", style.HeaderVmtEntry, std::uint16_t(english + language)))
        return false;
    // Styles without glass succeed as soon as the header is written. DavizovIriro adds the glass
    // pair at 80 and 81.
    return !style.HasHeaderGlass ||
           writer.WritePair("ScoreboardHeaderGlass", HeaderGlassVmtEntry, std::uint16_t(HeaderGlassVmtEntry + 1));
}

bool WriteZoomOverlay(const TPackSource& packs, const TFolder& vgui, TFileWriter& out)
{
    return ExtractPackedEntry(packs, THudTexturesFileIndex{0}, GameFilePath(vgui, "zoom.vmt"), {}, out) &&
           ExtractPackedEntry(packs, THudTexturesFileIndex{1}, GameFilePath(vgui, "zoom.vtf"), {}, out);
}

} // namespace

// Runs the steps in order: zoom overlay, HUD panels, then scoreboard header. Each later step runs
// only while every earlier one succeeded. Afterwards the bar stands at 25 whether the steps
// succeeded or not.
bool WriteHudTextures(const TPackSource& packs, const TAppSettings& settings, const TFolder& vgui,
                      const TFolder& thumbnails, TFileWriter& out, TInstallContext& context)
{
    const THudStyle hudStyle = settings.HudBuilder.HudStyle;
    // The overlay is written only when the active HUD does not use the zoom vignette; with the
    // vignette, this step counts as done.
    bool written = GetActiveHud(settings)->Zoom.UseZoomVignette || WriteZoomOverlay(packs, vgui, out);
    if (const TTextureStyle* style = TextureStyleOf(hudStyle); written && style != nullptr)
        written = WritePanelTextures(packs, *style, thumbnails, out, context);
    // The header's style comes from the scoreboard settings and may differ from the HUD's style,
    // so a HUD without textures can still get a textured header.
    if (const TTextureStyle* header = TextureStyleOf(EffectiveScoreboardStyle(settings.Scoreboard, hudStyle));
        written && header != nullptr)
        written = WriteScoreboardHeader(packs, *header, thumbnails,
                                        ClampedIndex(settings.Installation.Language, LanguageCount), out);
    // Set even after a failure, since a failure can stop the panel loop before its last step.
    context.SetProgress(25);
    return written;
}

} // namespace NS_KVX
