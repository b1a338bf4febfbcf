#pragma once
// What the game reads, judged by check_game_view.py: it opens files as the
// Linux build or as Wine does and mounts "custom/*" as the engine does.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "generators/WeaponScripts.h"
#include "packdata/PackTestSupport.h"

namespace KvxTest {

// "snapshot" writes what the game reads of the files an install merges (its
// icon list, the engine's strings, the weapon scripts), "compare" what it
// reads otherwise now; the report, or "" when all is as expected. `view` is
// "native" or "proton", with "+mod-weapons" for a weapon loader with a key.
inline std::string GameView(const std::string& command, const std::filesystem::path& gameFolder,
                            const std::string& view, const std::filesystem::path& snapshot)
{
    std::string line = "/usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/check_game_view.py " + command + " '" +
                       gameFolder.string() + "' " + view + " '" + snapshot.string() + "'";
    if (command == "snapshot") {
        line += " scripts/hud_textures.txt resource/valve_english.txt resource/valve_russian.txt";
        for (std::size_t i = 0; i < NS_KVX::WeaponScriptCountWithoutMmod; ++i)
            line += " scripts/" + std::string(NS_KVX::WeaponScripts[i].FileName);
    }
    const std::filesystem::path report = snapshot.string() + ".report";
    const int status = std::system((line + " > '" + report.string() + "' 2>&1").c_str());
    const std::string printed = ReadFile(report);
    return status == 0 ? std::string() : (printed.empty() ? "the view checker failed" : printed);
}

// The snapshot taken with those entries of `folder` out of the game's sight,
// as it reads once the player has removed them.
inline std::string SnapshotWithout(const std::filesystem::path& gameFolder, const std::string& view,
                                   const std::filesystem::path& snapshot, const std::filesystem::path& folder,
                                   const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        std::filesystem::rename(folder / name, folder / (".aside-" + name));
    const std::string result = GameView("snapshot", gameFolder, view, snapshot);
    for (const std::string& name : names)
        std::filesystem::rename(folder / (".aside-" + name), folder / name);
    return result;
}

} // namespace KvxTest
