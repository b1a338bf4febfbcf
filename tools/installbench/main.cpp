// kvx_installbench <data folder>
//
// Installs the interface of Half-Life 2: Deathmatch with every option on into
// the "custom" folder of a game of real size (its packs about 96,000
// entries, 10 addon folders of 300 files and 10 addon archives of 2,000
// entries beside ours) as the page does (the plan, then the transaction:
// staging, syncs, hashes, marker; without the pauses), copies the installed
// tree with "cp -r" followed by "sync" in the same run, and prints the
// times side by side (the best of three rounds): the plan, which the
// player's first question waits for, must take no longer than the copy, and
// the whole install at most twice as long. Each round installs where no
// earlier install stands (the bench removes the last round's tree and copy
// untimed), as the copy goes where nothing stands: no removal of a replaced
// install is timed on either side. The phases of the fastest install round
// are printed after the ratios. Then, after an install, runs the page's
// check and the plan handed its reading, which must use it, and prints the
// archive directory bytes and the plan's time beside those of the plan
// alone. Then installs into a hostile game
// folder (a gameinfo.txt of 30,000 search paths, one archive named in many
// letter cases and by links, 5,000 loose files), which must take no more
// than 5 seconds.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <unistd.h>

#include "gamefiles/VpkArchive.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallFiles.h"
#include "install/InstallGameFolders.h"
#include "install/MergedParts.h"
#include "install/InstallPlan.h"
#include "install/InstallTask.h"
#include "install/InstallTransaction.h"
#include "model/AppSettings.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackSource.h"
#include "packdata/PackedFileReader.h"

using namespace NS_KVX;
namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

namespace {

void TurnEveryOptionOn(TAppSettings& settings)
{
    settings.Installation.Game = Games::Hl2Deathmatch;
    settings.Installation.AspectRatio = 3;
    settings.Installation.Language = Languages::Russian;
    settings.MainMenu.Background = 4;
    settings.MainMenu.DarkerImages = 1;
    settings.MainMenu.Animation = 1;
    settings.HudBuilder.HudStyle = HudStyles::RezedIdo;
    settings.Scoreboard.OverrideStyleFromHud = true;
    settings.Scoreboard.CustomStyle = ScoreboardStyles::DavizovIriro;
    settings.Crosshair.DifferentCrosshairs = true;
    settings.GUI.RoundCorners = true;
}

double Seconds(TClock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// The time an install spends in each phase, from the context's phase seam.
struct TPhaseTimes {
    static constexpr std::size_t Count = std::size_t(TInstallPhase::Done) + 1;
    std::array<TClock::duration, Count> Spent{};
    TInstallPhase Current = TInstallPhase::Starting;
    TClock::time_point Since = TClock::now();
    TClock::duration Plan{};

    // What the phases told before now was the plan's, begun at start.
    void PlanEnded(TClock::time_point start)
    {
        Since = TClock::now();
        Plan = Since - start;
        Spent = {};
        Current = TInstallPhase::Starting;
    }

    void Begin(TInstallPhase phase)
    {
        const TClock::time_point now = TClock::now();
        Spent[std::size_t(Current)] += now - Since;
        Current = phase;
        Since = now;
    }
};

constexpr std::array<const char*, TPhaseTimes::Count> PhaseNames{
    "clearing leftovers, staging folder", "reading the game's files", "generating, writing the staged files",
    "waiting for the last writes and hashes", "the marker", "sync of the file system", "renames into place",
    "removal of the replaced install", "after"};

constexpr double CopyRatioLimit = 2.0;
constexpr int BenchRounds = 3;
constexpr int HostileSearchPaths = 30000;
constexpr int HostileFiles = 5000;
constexpr double HostileLimitSeconds = 5.0;

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The spelling of "pak" whose letters are upper case where the bits of n are set.
std::string Spelling(int n)
{
    std::string name = "pak";
    for (std::size_t i = 0; i < name.size(); ++i)
        if (n & (1 << i))
            name[i] = char(name[i] - 'a' + 'A');
    return name;
}

// A game folder as a sourcemod from the internet might have it; its custom
// folder, the one the install goes into.
fs::path MakeHostileGame(const fs::path& steamapps)
{
    const fs::path game = steamapps / "common/Hostile Game/hl2mp";
    std::string info = "\"GameInfo\"\n{\n\tFileSystem\n\t{\n\t\tSteamAppId 320\n\t\tSearchPaths\n\t\t{\n";
    for (int i = 0; i < HostileSearchPaths; ++i) {
        switch (i % 4) {
        case 0: info += "\t\t\tgame+mod |gameinfo_path|" + Spelling(i / 4) + ".vpk\n"; break;
        case 1: info += "\t\t\tgame+mod |gameinfo_path|linked" + std::to_string(i % 40) + ".vpk\n"; break;
        case 2: info += "\t\t\tgame |gameinfo_path|folder" + std::to_string(i) + "\n"; break;
        default: info += "\t\t\tgame |gameinfo_path|.\n"; break;
        }
    }
    WriteText(game / "gameinfo.txt", info + "\t\t}\n\t}\n}\n");
    WriteText(game / "pak_dir.vpk", "not much of an archive");
    for (int i = 0; i < 40; ++i)
        fs::create_symlink(game / "pak_dir.vpk", game / ("linked" + std::to_string(i) + "_dir.vpk"));
    for (int i = 0; i < HostileFiles; ++i)
        WriteText(game / ("file" + std::to_string(i) + ".txt"), "x");
    fs::create_directories(game / "custom");
    return game / "custom";
}

// A game of real size: its packs list RealPackEntries entries in all, the
// files the install merges with among them; beside ours, addon folders and
// addon archives as players keep them.
constexpr int RealPackEntries = 96000;
constexpr int AddonFolders = 10;
constexpr int AddonFolderFiles = 300;
constexpr int AddonArchives = 10;
constexpr int AddonArchiveEntries = 2000;

void PutNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

struct TPackedFile {
    std::string Path;
    std::string Bytes;
};

// A version 1 "_dir.vpk" of `fillers` empty entries in `folder`, then the
// files given, their bytes inline.
std::string VpkDirectory(int fillers, const std::string& folder, const std::vector<TPackedFile>& files)
{
    std::string tree, data;
    const auto entry = [&tree, &data](const std::string& name, const std::string& bytes) {
        tree += name + '\0';
        PutNumber(tree, Crc32(bytes), 4);
        PutNumber(tree, 0, 2);
        PutNumber(tree, 0x7fff, 2);
        PutNumber(tree, data.size(), 4);
        PutNumber(tree, bytes.size(), 4);
        PutNumber(tree, 0xffff, 2);
        data += bytes;
    };
    tree += "vtf" + std::string(1, '\0') + folder + '\0';
    for (int i = 0; i < fillers; ++i)
        entry("f" + std::to_string(100000 + i), {});
    tree += std::string(2, '\0');
    for (const TPackedFile& file : files) {
        const fs::path path(file.Path);
        tree += path.extension().string().substr(1) + '\0' + path.parent_path().string() + '\0';
        entry(path.stem().string(), file.Bytes);
        tree += std::string(2, '\0');
    }
    tree += '\0';
    std::string out;
    PutNumber(out, VpkSignature, 4);
    PutNumber(out, 1, 4);
    PutNumber(out, tree.size(), 4);
    return out + tree + data;
}

// The game's own version of a file the install merges with, small but of its kind.
std::string StockFile(const std::string& path)
{
    if (path.starts_with("resource/")) {
        const std::string text =
            "\"lang\"\n{\n\"Language\" \"English\"\n\"Tokens\"\n{\n\"HL2_Pistol\" \"PISTOL\"\n}\n}\n";
        std::string utf16 = "\xff\xfe";
        for (const char c : text)
            utf16 += std::string{c, '\0'};
        return utf16;
    }
    if (path.ends_with("hud_textures.txt") || path.ends_with("mod_textures.txt"))
        return "TextureData\n{\n\t\"crosshair_default\"\n\t{\n\t\t\"file\"\t\"sprites/crosshairs\"\n"
               "\t\t\"x\"\t\"0\"\n\t\t\"y\"\t\"48\"\n\t\t\"width\"\t\"24\"\n\t\t\"height\"\t\"24\"\n\t}\n}\n";
    return "WeaponData\n{\n\t\"printname\"\t\"#HL2_Pistol\"\n\t\"clip_size\"\t\"18\"\n}\n";
}

// Half-Life 2: Deathmatch of real size in a Steam library; its "custom" folder.
fs::path MakeRealSizeGame(const fs::path& steamapps)
{
    const fs::path root = steamapps / "common/Half-Life 2 Deathmatch";
    const fs::path game = root / "hl2mp";
    WriteText(game / "gameinfo.txt", "\"GameInfo\"\n{\n\tgame \"Half-Life 2: Deathmatch\"\n\tFileSystem\n\t{\n"
                                     "\t\tSteamAppId 320\n\t\tSearchPaths\n\t\t{\n"
                                     "\t\t\tgame+mod hl2mp/custom/*\n"
                                     "\t\t\tgame+mod+mod_write+default_write_path |gameinfo_path|.\n"
                                     "\t\t\tgame+mod |gameinfo_path|hl2mp_pak.vpk\n"
                                     "\t\t\tgame |all_source_engine_paths|hl2/hl2_misc.vpk\n"
                                     "\t\t\tgame |all_source_engine_paths|hl2/hl2_textures.vpk\n"
                                     "\t\t\tgame |all_source_engine_paths|hl2\n"
                                     "\t\t\tplatform |all_source_engine_paths|platform\n\t\t}\n\t}\n}\n");
    std::vector<TPackedFile> stock;
    for (const std::string& path : GameFilesMerged())
        if (!path.ends_with(".ctx"))
            stock.push_back({path, StockFile(path)});
    const int each = RealPackEntries / 3;
    WriteText(game / "hl2mp_pak_dir.vpk", VpkDirectory(each - int(stock.size()), "materials/hl2mp", stock));
    WriteText(root / "hl2/hl2_misc_dir.vpk", VpkDirectory(each, "models/misc", {}));
    WriteText(root / "hl2/hl2_textures_dir.vpk", VpkDirectory(each, "materials/textures", {}));
    const fs::path custom = game / "custom";
    for (int i = 0; i < AddonFolders; ++i) {
        const std::string name = "addon" + std::to_string(10 + i);
        for (int f = 0; f < AddonFolderFiles; ++f)
            WriteText(custom / name / "materials" / name / ("f" + std::to_string(f) + ".vmt"),
                      "\"UnlitGeneric\" { }\n");
    }
    for (int i = 0; i < AddonArchives; ++i)
        WriteText(custom / ("zz_addon" + std::to_string(10 + i) + ".vpk"),
                  VpkDirectory(AddonArchiveEntries, "materials/zz_addon", {}));
    return custom;
}

// The page's check of the game, then the plan handed its reading, against
// the plan alone, after an install that left its record of the game: the
// archive directory bytes each reads, and how long the plan takes. Files
// written a moment ago are never taken as unchanged, so the game rests first.
bool ShowSharedReading(const fs::path& custom, const fs::path& home, const TPackSource& packs,
                       const TAppSettings& settings, const TInstallHooks& hooks)
{
    {
        TInstallContext context(hooks);
        TInstallTransaction transaction(context);
        TPlannedInstall planned = PlanInstall(Games::Hl2Deathmatch, custom.u16string(), home, transaction);
        if (planned.Outcome != TPlanOutcome::Ready ||
            !RunInstall(transaction, std::make_shared<const TInstallPlan>(std::move(planned.Plan)), packs, settings))
            return false;
    }
    std::this_thread::sleep_for(std::chrono::seconds(4));
    TReadTally shared;
    TGameCheckBounds checkBounds;
    checkBounds.Testing.Tally = &shared;
    const TGameCheck check = CheckGameFiles(custom.u16string(), Games::Hl2Deathmatch, home, checkBounds);
    const auto plan = [&custom, &home, &hooks](TReadTally& tally, std::shared_ptr<const TGameReading> kept) {
        TInstallContext context(hooks);
        TInstallTransaction transaction(context);
        const TClock::time_point start = TClock::now();
        const TPlannedInstall planned = PlanInstall(Games::Hl2Deathmatch, custom.u16string(), home, transaction,
                                                    {.Tally = &tally}, kept);
        return std::pair(planned.Outcome == TPlanOutcome::Ready && (!kept || planned.Plan.GameRead == kept),
                         TClock::now() - start);
    };
    const auto [usedCheck, afterCheck] = plan(shared, check.Reading);
    TReadTally single;
    const auto [plannedAlone, alone] = plan(single, nullptr);
    std::printf("check, then the plan with its reading: %llu bytes of archive directories, plan %.3f s%s\n"
                "the plan alone: %llu bytes of archive directories, plan %.3f s\n",
                static_cast<unsigned long long>(shared.Of(TReadCost::ArchiveDirectories)), Seconds(afterCheck),
                usedCheck ? "" : " (the check's reading not used)",
                static_cast<unsigned long long>(single.Of(TReadCost::ArchiveDirectories)), Seconds(alone));
    return check.Finished && usedCheck && plannedAlone;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    InitGlobalDefaults();
    const fs::path dataFolder = fs::absolute(argv[1]) / "";
    TPackedFileReader reader;
    THudConfigParts parts;
    if (!reader.LoadZlib() || !LoadHudConfigParts(reader, dataFolder, parts)) {
        std::fprintf(stderr, "cannot read the packs of %s\n", argv[1]);
        return 1;
    }
    const TPackSource packs(dataFolder, reader, parts);
    TAppSettings settings;
    TurnEveryOptionOn(settings);
    TInstallHooks noPauses;
    noPauses.Testing.Pauses = false;

    const fs::path work = fs::temp_directory_path() / ("kvx_installbench_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path custom = MakeRealSizeGame(work / "Steam/steamapps");
    settings.Installation.UnpackPath = custom.u16string();

    // Best of a few rounds, each from a clean disk cache: what other programs
    // left to write is not counted against either side.
    TClock::duration plan = TClock::duration::max();
    TClock::duration install = TClock::duration::max();
    TClock::duration copying = TClock::duration::max();
    TPhaseTimes fastestPhases;
    for (int round = 0; round < BenchRounds; ++round) {
        ::sync();
        const TClock::time_point installStart = TClock::now();
        bool installed = false;
        TPhaseTimes phases;
        TInstallHooks timed = noPauses;
        timed.Testing.PhaseBegins = [&phases](TInstallPhase phase) { phases.Begin(phase); };
        {
            TInstallContext context(timed);
            TInstallTransaction transaction(context);
            TPlannedInstall planned = PlanInstall(Games::Hl2Deathmatch, custom.u16string(), work / "home", transaction);
            phases.PlanEnded(installStart);
            plan = std::min(plan, phases.Plan);
            installed =
                planned.Outcome == TPlanOutcome::Ready &&
                RunInstall(transaction, std::make_shared<const TInstallPlan>(std::move(planned.Plan)), packs, settings);
        }
        if (TClock::now() - installStart < install) {
            install = TClock::now() - installStart;
            fastestPhases = phases;
        }

        const fs::path copied = work / ("copy" + std::to_string(round));
        const std::string copy = "cp -r '" + (custom / "kvx").string() + "' '" + copied.string() + "' && sync";
        ::sync();
        const TClock::time_point copyStart = TClock::now();
        const int copyResult = std::system(copy.c_str());
        copying = std::min(copying, TClock::now() - copyStart);
        fs::remove_all(custom / "kvx");
        fs::remove_all(copied);
        if (!installed || copyResult != 0) {
            fs::remove_all(work);
            std::fprintf(stderr, installed ? "cp -r or sync failed\n" : "the install failed\n");
            return 1;
        }
    }
    const bool shared = ShowSharedReading(custom, work / "home", packs, settings, noPauses);
    fs::remove_all(work);
    if (!shared) {
        std::fprintf(stderr, "the plan did not use the check's reading of an unchanged game\n");
        return 1;
    }

    const double planRatio = Seconds(plan) / Seconds(copying);
    const double ratio = Seconds(install) / Seconds(copying);
    std::printf("game of real size: packs of %d entries, %d addon folders of %d files, %d addon archives of %d "
                "entries\n",
                RealPackEntries, AddonFolders, AddonFolderFiles, AddonArchives, AddonArchiveEntries);
    std::printf("plan (until the first question): %.3f s\ninstall (plan, staging, syncs, hashes, marker): %.3f s\n"
                "cp -r, then sync: %.3f s\nplan to cp -r and sync: %.2f (limit 1.0)\n"
                "install to cp -r and sync: %.2f (limit %.1f)\n",
                Seconds(plan), Seconds(install), Seconds(copying), planRatio, ratio, CopyRatioLimit);
    std::printf("the fastest install round by phase:\n  %-40s %.3f s\n", "plan", Seconds(fastestPhases.Plan));
    for (std::size_t phase = 0; phase + 1 < TPhaseTimes::Count; ++phase)
        std::printf("  %-40s %.3f s\n", PhaseNames[phase], Seconds(fastestPhases.Spent[phase]));
    if (ratio > CopyRatioLimit || planRatio > 1.0)
        return 1;

    fs::create_directories(work);
    const fs::path hostileCustom = MakeHostileGame(work / "steamapps");
    const TGameSearchPaths searched(hostileCustom.parent_path());
    std::printf("hostile gameinfo.txt: %zu bytes, %zu places searched\n",
                fs::file_size(hostileCustom.parent_path() / "gameinfo.txt"), searched.Places().size());
    settings.Installation.UnpackPath = hostileCustom.u16string();
    const TClock::time_point hostileStart = TClock::now();
    TInstallContext hostileContext(noPauses);
    TDirectFileWriter hostileFiles(hostileContext);
    const TInstallFolder hostileFolder = InstallFolderOf(hostileCustom.u16string(), settings.Installation.Game);
    const bool hostileInstalled =
        InstallToGame(packs, settings, hostileFolder, hostileFolder.Target, hostileFiles, hostileContext);
    const double hostile = Seconds(TClock::now() - hostileStart);
    fs::remove_all(work);
    std::printf("hostile game folder (%d search paths, %d files): %.3f s (limit %.0f s)\n", HostileSearchPaths,
                HostileFiles, hostile, HostileLimitSeconds);
    if (!hostileInstalled) {
        std::fprintf(stderr, "the install into the hostile game folder failed\n");
        return 1;
    }
    return hostile <= HostileLimitSeconds ? 0 : 1;
}
