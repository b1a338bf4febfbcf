// kvx_installbench <data folder>
//
// Installs the interface of Half-Life 2: Deathmatch with every option on into
// a temporary folder (without the pauses), copies the installed tree with
// "cp -r" in the same run, and prints both times and their ratio.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "install/InstallTask.h"
#include "packdata/AppData.h"
#include "packdata/HudConfigParts.h"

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

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    InitGlobalDefaults();
    AppData.DataFolder = fs::absolute(argv[1]) / "";
    if (!AppData.Reader.LoadZlib() || !LoadHudConfigParts(AppData.DataFolder)) {
        std::fprintf(stderr, "cannot read the packs of %s\n", argv[1]);
        return 1;
    }
    TurnEveryOptionOn(AppData.Settings);
    InstallOptions().Pauses = false;

    const fs::path work = fs::temp_directory_path() / ("kvx_installbench_" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path target = work / "kvx";

    TInstallProgressValue progress{0};
    const TClock::time_point installStart = TClock::now();
    const bool installed = InstallToGame(target, &progress);
    const TClock::duration install = TClock::now() - installStart;

    const std::string copy = "cp -r '" + target.string() + "' '" + (work / "copy").string() + "'";
    const TClock::time_point copyStart = TClock::now();
    const int copied = std::system(copy.c_str());
    const TClock::duration copying = TClock::now() - copyStart;
    fs::remove_all(work);

    if (!installed || copied != 0) {
        std::fprintf(stderr, installed ? "cp -r failed\n" : "the install failed\n");
        return 1;
    }
    std::printf("install: %.3f s\ncp -r:   %.3f s\nratio:   %.2f\n", Seconds(install), Seconds(copying),
                Seconds(install) / Seconds(copying));
    return 0;
}
