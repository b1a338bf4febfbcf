// kvx_installbench <data folder>
//
// Installs the interface of Half-Life 2: Deathmatch with every option on into
// a temporary "custom" folder as the page does (the plan, then the
// transaction: staging, syncs, hashes, marker; without the pauses), copies
// the installed tree with "cp -r" followed by "sync" in the same run, and
// prints both times (the best of three rounds) and their ratio, which must
// be at most 2. Then installs
// into a hostile game folder (a gameinfo.txt of 30,000 search paths, one
// archive named in many letter cases and by links, 5,000 loose files), which
// must take no more than 5 seconds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "install/InstallFiles.h"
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
    const fs::path custom = work / "custom";
    fs::create_directories(custom);
    settings.Installation.UnpackPath = custom.u16string();

    // Best of a few rounds, each from a clean disk cache: what other programs
    // left to write is not counted against either side.
    TClock::duration install = TClock::duration::max();
    TClock::duration copying = TClock::duration::max();
    for (int round = 0; round < BenchRounds; ++round) {
        ::sync();
        const TClock::time_point installStart = TClock::now();
        bool installed = false;
        {
            TInstallContext context(noPauses);
            TInstallTransaction transaction(context);
            TPlannedInstall planned = PlanInstall(Games::Hl2Deathmatch, custom.u16string(), {}, transaction);
            installed =
                planned.Outcome == TPlanOutcome::Ready &&
                RunInstall(transaction, std::make_shared<const TInstallPlan>(std::move(planned.Plan)), packs, settings);
        }
        install = std::min(install, TClock::now() - installStart);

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
    fs::remove_all(work);

    const double ratio = Seconds(install) / Seconds(copying);
    std::printf("install (plan, staging, syncs, hashes, marker): %.3f s\ncp -r, then sync: %.3f s\n"
                "ratio to cp -r and sync: %.2f (limit %.1f)\n",
                Seconds(install), Seconds(copying), ratio, CopyRatioLimit);
    if (ratio > CopyRatioLimit)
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
