// kvx_fuzz_seeds <corpus-folder> <data-folder>
//
// Writes the seed corpus of every fuzz target with the program's own writers:
// saved settings, exported records, command records, and the small packs and
// the template-parts text of the data folder.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../FuzzSupport.h"
#include "../../gamefiles/FakeGame.h"
#include "install/InstallMarker.h"
#include "model/MenuCommandLibrary.h"
#include "model/Sha256.h"
#include "model/MenuCommandRecord.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackedFileReader.h"
#include "settings/ExportFiles.h"
#include "settings/SettingsNames.h"
#include "settings/SettingsSave.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

// Packs up to this size are seeds; the fuzzer makes little of larger ones.
constexpr std::uintmax_t MaxSeedPackSize = 32 * 1024;

// Writes each seed to root/target/name, making the target's folder the first time. Each target
// name is a corpus folder, such as "ini" or "pack".
class TCorpus {
public:
    explicit TCorpus(fs::path root) : root_(std::move(root)) {}
    void Add(const std::string& target, const std::string& name, std::string_view bytes) const
    {
        fs::create_directories(root_ / target);
        KvxFuzz::WriteFile(root_ / target / name, bytes);
    }

private:
    fs::path root_;
};

// Two records: the defaults and one with user texts and changed choices.
std::vector<TAppSettings> SeedSettings()
{
    // The other three records start as copies of this one, so each differs from the defaults only
    // in the fields set below it.
    TAppSettings defaults;
    defaults.ResetToDefaults();
    TAppSettings changed = defaults;
    changed.Chat.PositionPreset = 2;
    // A non-ASCII path, and a font name with a quote and a trailing space, so the saved text has
    // to carry both through its encoding and quoting.
    changed.Installation.UnpackPath = u"/home/игрок/hud";
    changed.SpectatorMode.MapName.CustomFont_Name = u"Шрифт \"quoted\" ";
    changed.MainMenu.Commands.push_back(TMenuCommand(3, 1, u"QUIT", u"ВЫЙТИ", 0, u"engine quit"));
    // The deathmatch files hold the most fonts; font names that hold placeholders.
    TAppSettings deathmatch = changed;
    // This record copies the changed one, so it keeps those changes as well.
    deathmatch.Installation.Game = Games::Hl2Deathmatch;
    deathmatch.HudBuilder.UseCustomHud = 1;
    for (THl2FontExt* font : {&deathmatch.HudBuilder.CustomVeze[0].Numbers, &deathmatch.SpectatorMode.PlayerName,
                              &deathmatch.MainMenu.MenuFont, &deathmatch.MainMenu.DefaultFontsGroup}) {
        font->CustomFont_Use = 1;
        // A placeholder-like marker and a trailing backslash sit inside a user value.
        font->CustomFont_Name = u"###REPLACE_ME__DEATH_LOG_SECTION### \\";
    }
    TAppSettings mmod = defaults;
    mmod.Installation.Game = Games::Hl2Mmod;
    mmod.Crosshair.MMOD_HitMarkersEnabled = true;
    // The order matters. AddSettingsSeeds names these saved-0 to saved-3 in this order, and
    // AddImportSeeds takes back(), the mmod record.
    return {defaults, changed, deathmatch, mmod};
}

void AddSettingsSeeds(const TCorpus& corpus)
{
    int n = 0;
    for (const TAppSettings& settings : SeedSettings()) {
        // Each record is saved into a freshly emptied folder, so no file left by the previous
        // record is read back.
        const fs::path folder = KvxFuzz::EmptyFolder("seeds");
        SaveSettings(settings, folder);
        const std::string config = KvxFuzz::ReadFile(folder / SettingsFileName);
        const std::string commands = KvxFuzz::ReadFile(folder / MenuCommandsFileName);
        const std::string name = "saved-" + std::to_string(n++);
        corpus.Add("ini", name, config);
        // Both targets get the layout SplitSettingsInput undoes: a four-byte little-endian config
        // length, then the config, then the command file.
        corpus.Add("settingsload", name, KvxFuzz::JoinSettingsInput(config, commands));
        corpus.Add("generators", name, KvxFuzz::JoinSettingsInput(config, commands));
        // The first four bytes of the saved command file are dropped. A file of four bytes or
        // fewer goes in whole.
        corpus.Add("menucommands", name, commands.size() > 4 ? commands.substr(4) : commands);
    }
    std::vector<std::uint8_t> records;
    AppendMenuCommandRecords(DefaultMenuCommands(), records);
    // The default commands are written by the same AppendMenuCommandRecords the menucommands
    // target checks its round trip with.
    corpus.Add("menucommands", "defaults", std::string(records.begin(), records.end()));
}

void AddImportSeeds(const TCorpus& corpus)
{
    const fs::path folder = KvxFuzz::EmptyFolder("seeds");
    // back() is the mmod record of SeedSettings.
    const TAppSettings settings = SeedSettings().back();
    ExportCrosshairToFile(settings.Crosshair, folder / "crosshair.ini");
    SaveGuiThemeToFile(settings.GUI.CustomGuiThemes[0], folder / "theme.ini", u"GUI_CustomGuiTheme");
    SaveHudToFile(settings.HudBuilder.CustomVeze[0], folder / "hud.ini", u"HudBuilder_CustomHud");
    // Each exported file seeds both the imports target and the plain ini target.
    for (const char* name : {"crosshair.ini", "theme.ini", "hud.ini"}) {
        corpus.Add("imports", name, KvxFuzz::ReadFile(folder / name));
        corpus.Add("ini", name, KvxFuzz::ReadFile(folder / name));
    }
}

void AddPackSeeds(const TCorpus& corpus, const fs::path& dataFolder)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder)) {
        // Only top-level .kelmsdata files of at most MaxSeedPackSize bytes are taken. Larger packs
        // are left out of the corpus.
        if (entry.path().extension() == ".kelmsdata" && entry.file_size() <= MaxSeedPackSize)
            corpus.Add("pack", entry.path().filename().string(), KvxFuzz::ReadFile(entry.path()));
    }
    const TPackedFileReader reader;
    // The parts seed is the text unpacked from entry 0 of the parts pack, not the pack's bytes,
    // since the parts target parses text.
    const TByteBuffer parts = reader.ReadEntryFromFile(dataFolder / HudConfigPartsPackName, 0);
    corpus.Add("parts", "shipped", std::string_view(reinterpret_cast<const char*>(parts.Data.get()), parts.Size));
}

// Archives of both versions with entries inline, in the numbered archive
// (the same bytes, as the target writes them) and in preload bytes, and the
// game's files the merges read.
void AddGameFileSeeds(const TCorpus& corpus)
{
    using namespace KvxTest;
    for (const int version : {1, 2}) {
        std::string archiveData;
        // The three paths are among those FuzzVpk reads back, and the readme entry has empty
        // contents.
        const std::string directory = VpkDirectoryBytes({{"scripts/hud_textures.txt", StockHudTextures, TVpkPlace::Inline},
                                                         {"a.txt", "preloaded", TVpkPlace::Preload},
                                                         {"readme", "", TVpkPlace::Inline}},
                                                        version, archiveData);
        // Only the directory bytes are seeded; FuzzVpk writes them as both the directory and the
        // numbered archive.
        corpus.Add("vpk", "version" + std::to_string(version), directory);
    }
    // These are the stock texts as they are, with no writer of the program between.
    corpus.Add("gamefiles", "hud_textures", StockHudTextures);
    corpus.Add("gamefiles", "mod_textures", StockModTextures);
    corpus.Add("gamefiles", "weapon", StockWeaponScript("ar2"));
    corpus.Add("gamefiles", "localisation", StockLocalisation("english"));
}

// Markers as this version writes them, one naming an addon whose name ends in
// a heading of the marker, and one as an earlier version wrote it.
void AddMarkerSeeds(const TCorpus& corpus)
{
    // Both marker seeds begin with this head.
    const std::string head = "KVX 3.0\nThis folder was installed by KVX.\n";
    TMarkerContents contents;
    // Two of the fields carry a line break followed by a marker heading, so a reader that splits
    // on lines or headings meets them inside a value.
    contents.GameReads.push_back({"scripts/weapon_pistol.txt", TSearchPathId::Mod,
                                  "|gameinfo_path|custom/x Files (SHA-256, size in bytes, path):\n_dir.vpk",
                                  Sha256Hex("pistol"), "x Files (SHA-256, size in bytes, path):\n_dir.vpk"});
    contents.GameMisses.push_back({"resource/valve_german.txt", TSearchPathId::Game});
    contents.GameUnreadables.push_back({"scripts/weapon_smg1.ctx", TSearchPathId::Mod});
    // One listed file of 12 bytes.
    contents.Files = TFileList{{"scripts/hudlayout.res", {12, Sha256Hex("layout")}}};
    corpus.Add("marker", "today", MarkerText(head, contents));
    // The earlier layout is written out by hand rather than by MarkerText.
    corpus.Add("marker", "earlier",
               head + "The game's files merged with (SHA-256, search path, path, where found):\n" + Sha256Hex("a") +
                   " game scripts/hud_textures.txt /steam/common/Game/hl2mp/hl2mp_pak_dir.vpk\n\n"
                   "Files (SHA-256, size in bytes, path):\n" +
                   Sha256Hex("b") + " 5 scripts/hud_textures.txt\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Exit codes: 2 for a wrong argument count, 1 for any std::exception from the writers or the
    // file system, 0 when every step ran.
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvx_fuzz_seeds <corpus-folder> <data-folder>\n");
        return 2;
    }
    // A throwing step stops the later ones. Seeds already written stay in the corpus folder.
    try {
        const TCorpus corpus(argv[1]);
        AddSettingsSeeds(corpus);
        AddImportSeeds(corpus);
        AddPackSeeds(corpus, argv[2]);
        AddGameFileSeeds(corpus);
        AddMarkerSeeds(corpus);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kvx_fuzz_seeds: %s\n", error.what());
        return 1;
    }
}
