#pragma once
// The copies of an installed "custom/kvx" a player keeps in "custom", in
// every form the game mounts: a folder, a link to one kept elsewhere, a VPK,
// a "_dir.vpk" set; each holds our marker.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gamefiles/VpkWriter.h"
#include "install/InstallTestSupport.h"

namespace KvxTest {

// The files of an installed folder, as a player's VPK tool packs them.
inline std::vector<TVpkFile> PackedFiles(const fs::path& folder, TVpkPlace place)
{
    std::vector<TVpkFile> files;
    for (const std::string& path : TreeBelow(folder))
        if (!path.ends_with('/'))
            files.push_back({path, ReadFile(folder / path), place});
    return files;
}

// "custom/kvx" packed into one VPK of that name in "custom".
inline void PackSingle(const fs::path& custom, const std::string& name)
{
    std::string archiveData;
    WriteBytes(custom / name, VpkDirectoryBytes(PackedFiles(custom / "kvx", TVpkPlace::Inline), 2, archiveData));
}

// "custom/kvx" copied to a folder elsewhere, linked in under that name.
inline void LinkCopy(const fs::path& custom, const fs::path& elsewhere, const std::string& name)
{
    fs::create_directories(elsewhere);
    fs::copy(custom / "kvx", elsewhere / name, fs::copy_options::recursive);
    fs::create_directory_symlink(elsewhere / name, custom / name);
}

// A copy made from "custom/kvx", what the game mounts of it, and the entries
// it adds to "custom"; sorted before "kvx", the game loads it before ours.
struct TCopyForm {
    const char* What;
    std::function<void(const fs::path& custom, const fs::path& elsewhere)> Make;
    std::string Mounted;
    std::vector<std::string> Entries;
    bool BeforeOurs = false;
};

inline const std::vector<TCopyForm>& EarlierCopyForms()
{
    static const std::vector<TCopyForm> forms = {
        {"a folder copy after ours",
         [](const fs::path& custom, const fs::path&) {
             fs::copy(custom / "kvx", custom / "kvx_backup", fs::copy_options::recursive);
         },
         "kvx_backup", {"kvx_backup"}},
        {"a VPK after ours", [](const fs::path& custom, const fs::path&) { PackSingle(custom, "kvx_backup.vpk"); },
         "kvx_backup.vpk", {"kvx_backup.vpk"}},
        {"kvx.vpk, sorted just after ours",
         [](const fs::path& custom, const fs::path&) { PackSingle(custom, "kvx.vpk"); }, "kvx.vpk", {"kvx.vpk"}},
        {"a linked copy after ours",
         [](const fs::path& custom, const fs::path& elsewhere) { LinkCopy(custom, elsewhere, "kvx_backup"); },
         "kvx_backup", {"kvx_backup"}},
        {"a _dir.vpk set after ours",
         [](const fs::path& custom, const fs::path&) {
             WriteVpk(custom, "kvx_backup", PackedFiles(custom / "kvx", TVpkPlace::Archive));
         },
         "kvx_backup_dir.vpk", {"kvx_backup_dir.vpk", "kvx_backup_000.vpk"}},
        {"a VPK before ours", [](const fs::path& custom, const fs::path&) { PackSingle(custom, "aaa_kvx.vpk"); },
         "aaa_kvx.vpk", {"aaa_kvx.vpk"}, true},
        {"a linked copy before ours",
         [](const fs::path& custom, const fs::path& elsewhere) { LinkCopy(custom, elsewhere, "aaa_kvx"); },
         "aaa_kvx", {"aaa_kvx"}, true},
    };
    return forms;
}

} // namespace KvxTest
