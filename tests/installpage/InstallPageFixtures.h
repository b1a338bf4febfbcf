#pragma once
// The install page's own fixtures: a game chosen in a fake Steam library, an
// earlier install to install over, and the texts the page shows.

#include <map>
#include <set>
#include <string>

#include "installpage/InstallPageTestSupport.h"

namespace KvxTest {

inline const QString Success = QStringLiteral("All files successfully unpacked.");

// The folder of each game inside a fake Steam library.
inline const char* const GameFolders[] = {"common/Half-Life 2 Deathmatch/hl2mp/custom",
                                          "common/Half-Life 2/hl2_complete",
                                          "common/Half-Life 2 RTX/hl2rtx/custom",
                                          "common/Half-Life 2 Update/hl2/custom",
                                          "sourcemods/HL2MMod_Test/custom",
                                          "common/Portal/portal/custom",
                                          "common/PortalRTX/portal_rtx/custom"};

inline QString Quoted(const fs::path& path)
{
    return QStringLiteral("\"") + QString::fromStdString(path.string()) + QStringLiteral("\"");
}

// The failure text for a change the system refused: what, why, and what to do.
inline QString RefusedChange(const QString& change, const QString& advice)
{
    return QStringLiteral("An error has occurred while unpacking HUD files.\n\n") + change + QStringLiteral("\n\n") +
           advice + QStringLiteral("\n\nTry again.");
}

inline QString PermissionAdvice(const fs::path& folder)
{
    return QStringLiteral("Make sure your user owns the folder ") + Quoted(folder) +
           QStringLiteral(" and may read and write in it: \"ls -ld\" shows a folder's owner and permissions; its "
                          "owner can allow both with \"chmod u+rwx\", and root can give it to you with \"chown\".");
}

// What the result says of a folder of the player's kept aside: one without
// our marker, or one of ours with the player's edits. The folder kept is
// named beside it, by its name.
inline QString KeptText(const QString& name, const fs::path& kept, bool edited = false)
{
    return QStringLiteral("\"") + name +
           (edited ? QStringLiteral("\" was made by KVX, but files in it were added, changed or removed since, so "
                                    "nothing in it was deleted: it is kept as ")
                   : QStringLiteral("\" was not made by KVX, so nothing in it was deleted: it is kept as ")) +
           Quoted(kept.filename()) + QStringLiteral(" beside it, where the game does not load it.");
}

// What the question promises for a folder of the player's it keeps aside.
inline QString KeepPromise(const fs::path& kept, bool edited = false)
{
    return (edited ? QStringLiteral("\"kvx\" was made by KVX, but files in it were added, changed or removed since: "
                                    "by pressing \"Yes\" the program will keep it, with everything in it, as ")
                   : QStringLiteral("\"kvx\" was not made by KVX: by pressing \"Yes\" the program will keep it, with "
                                    "everything in it, as ")) +
           Quoted(kept);
}

// The page's own cases share its fixture as it stands.
class InstallPage : public InstallPageTest {};

// The tree a default install of the game leaves, from the file lists of each step.
std::set<std::string> DefaultInstallTree(NS_KVX::TGame game);

// An earlier version wrote the same files under a marker without a list: the
// next install still knows the folder as its own, unchanged.
void ExpectOursUnderAnEarlierMarker(const fs::path& installed);

// An earlier install of one look is in "custom"; the settings then ask for another.
class ReInstall : public InstallPage {
protected:
    fs::path Custom;
    std::map<std::string, std::string> OldTree;

    void SetUp() override
    {
        InstallPage::SetUp();
        Custom = ChooseGame(NS_KVX::Games::Hl2Deathmatch);
    }
    void TearDown() override
    {
        // Whatever a case made read-only, the scratch folder goes.
        std::error_code error;
        fs::permissions(Custom, fs::perms::owner_all, fs::perm_options::add, error);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Scratch.Path, error))
            if (entry.is_directory(error) && !entry.is_symlink(error))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
        InstallPage::TearDown();
    }

    void UseOldLook()
    {
        Settings().HudBuilder.HudStyle = NS_KVX::HudStyles::RezedIdo;
        Settings().MainMenu.Background = 3;
    }
    void UseNewLook()
    {
        Settings().HudBuilder.HudStyle = NS_KVX::HudStyles::Energy;
        Settings().MainMenu.Background = 6;
    }

    void InstallPrevious()
    {
        UseOldLook();
        Install();
        ASSERT_EQ(LastMessage(), Success);
        OldTree = TreeContents(Custom / "kvx");
        UseNewLook();
        Dialogs->Clear();
        Page.reset();
    }

    std::set<std::string> CustomEntries()
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Custom))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The bytes the new look takes on the disk.
    std::uintmax_t NewLookSize()
    {
        UseNewLook();
        const fs::path measured = Scratch / "measured";
        EXPECT_TRUE(InstallInto(measured));
        std::uintmax_t size = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(measured))
            if (entry.is_regular_file())
                size += entry.file_size();
        return size;
    }
};

} // namespace KvxTest
