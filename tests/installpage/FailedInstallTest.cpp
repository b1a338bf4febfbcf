// An install that breaks off, or that the system or the folder refuses,
// leaves the previous install byte for byte, says why, and the next one goes
// through once the cause is gone.

#include <QRegularExpression>
#include <sys/statvfs.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <iostream>

#include "install/InstallMarker.h"
#include "installpage/InstallPageFixtures.h"
#include "installpage/InstallPageTexts.h"
#include "install/SystemFaults.h"
#include "common/TimeLimits.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

// The folder on a small disk of its own while it lives (a tmpfs, which only
// root may mount); Mounted tells whether it could be made.
class TSmallDisk {
public:
    explicit TSmallDisk(fs::path folder) : Folder(std::move(folder))
    {
        Mounted = ::geteuid() == 0 && Run("mount -t tmpfs -o size=256m tmpfs '" + Folder.string() + "'");
    }
    ~TSmallDisk()
    {
        if (Mounted)
            Run("umount '" + Folder.string() + "'");
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool SetReadOnly(bool readOnly)
    {
        return Run(std::string("mount -o remount,") + (readOnly ? "ro" : "rw") + " '" + Folder.string() + "'");
    }

    // Leaves room for this many more bytes.
    bool LeaveRoom(std::uintmax_t bytes)
    {
        struct statvfs info {};
        if (::statvfs(Folder.c_str(), &info) != 0)
            return false;
        const std::uintmax_t used = std::uintmax_t(info.f_blocks - info.f_bfree) * info.f_frsize;
        return Run("mount -o remount,size=" + std::to_string(used + bytes) + " '" + Folder.string() + "'");
    }
    bool Mounted = false;

private:
    static bool Run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }
    fs::path Folder;
};

enum class TBreak { ReadOnlyCustom, ReadOnlyOldKvx, ReadOnlyFileSystem, DiskFillsUp, FailureAfterHalfTheFiles };

class BrokenInstall : public ReInstall, public ::testing::WithParamInterface<TBreak> {};

TEST_P(BrokenInstall, LeavesThePreviousInstallByteIdenticalAndSaysSo)
{
    const TBreak how = GetParam();
    if (how == TBreak::ReadOnlyCustom || how == TBreak::ReadOnlyOldKvx)
        KVX_RUN_AS_UNPRIVILEGED_USER();
    std::unique_ptr<TSmallDisk> disk;
    if (how == TBreak::DiskFillsUp || how == TBreak::ReadOnlyFileSystem)
        disk = std::make_unique<TSmallDisk>(Custom);
    if (how == TBreak::ReadOnlyFileSystem && !disk->Mounted)
        GTEST_SKIP() << "a read-only file system needs a tmpfs, which only root may mount";
    InstallPrevious();
    const fs::path fonts = Custom / "kvx/resource/fonts";

    QString expected;
    int writes = 0;
    const int half = int(OldTree.size() / 2);
    switch (how) {
    case TBreak::ReadOnlyCustom:
        fs::permissions(Custom, fs::perms::owner_write, fs::perm_options::remove);
        expected = RefusedChange(QStringLiteral("The install could not make or rename folders in the folder ") +
                                     Quoted(Custom) + QStringLiteral(": Permission denied."),
                                 PermissionAdvice(Custom));
        break;
    case TBreak::ReadOnlyOldKvx:
        fs::permissions(fonts, fs::perms::owner_write, fs::perm_options::remove);
        expected = RefusedChange(QStringLiteral("The files in the folder ") + Quoted(fonts) +
                                     QStringLiteral(" could not be removed: Permission denied."),
                                 PermissionAdvice(fonts));
        break;
    case TBreak::ReadOnlyFileSystem:
        ASSERT_TRUE(disk->SetReadOnly(true));
        expected = RefusedChange(QStringLiteral("The install could not make or rename folders in the folder ") +
                                     Quoted(Custom) + QStringLiteral(": Read-only file system."),
                                 QStringLiteral("The folder ") + Quoted(Custom) +
                                     QStringLiteral(" is on a file system mounted read-only: mount it read-write, or "
                                                    "choose a game folder on another disk."));
        break;
    case TBreak::DiskFillsUp:
        if (disk->Mounted) {
            ASSERT_TRUE(disk->LeaveRoom(NewLookSize() / 2));
            break;
        }
        std::cout << "[ NOTE     ] no tmpfs can be mounted here: the disk fills up through the write hook\n";
        [[fallthrough]];
    case TBreak::FailureAfterHalfTheFiles:
        Hooks.Testing.FailWrite = [&writes, half](const fs::path&) { return ++writes > half; };
        break;
    }
    // The refusals come from the checks before the install: not one file is written.
    const auto writesTried = std::make_shared<std::atomic<int>>(0);
    if (how != TBreak::DiskFillsUp && how != TBreak::FailureAfterHalfTheFiles)
        Hooks.Testing.FailWrite = [writesTried](const fs::path&) {
            ++*writesTried;
            return false;
        };
    Install();
    if (how == TBreak::DiskFillsUp || how == TBreak::FailureAfterHalfTheFiles) {
        // Which file meets the full disk depends on the sizes; the text names it where it was to go, and the
        // folder of the install.
        const QRegularExpression full(
            QStringLiteral("^An error has occurred while unpacking HUD files\\.\n\nThe file \"") +
            QRegularExpression::escape(QString::fromStdString((Custom / "kvx").string())) +
            QStringLiteral("/[^\".]+/[^\"]+\" could not be written: No space left on device\\."
                           "\n\nThe disk that holds ") +
            QRegularExpression::escape(Quoted(Custom)) +
            QStringLiteral(" is full: free some space on it \\(\"df -h\" shows what is left\\)\\.\n\nTry again\\.$"));
        EXPECT_TRUE(full.match(LastMessage()).hasMatch()) << LastMessage().toStdString();
    } else {
        EXPECT_EQ(LastMessage(), expected);
        EXPECT_EQ(writesTried->load(), 0);
    }
    EXPECT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(Data.Busy.IsBusy());

    // Once the cause is gone, the next install puts the new look in place.
    if (how == TBreak::ReadOnlyFileSystem) {
        ASSERT_TRUE(disk->SetReadOnly(false));
    }
    fs::permissions(Custom, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(fonts, fs::perms::owner_write, fs::perm_options::add);
    Hooks.Testing.FailWrite = nullptr;
    if (disk && disk->Mounted) {
        ASSERT_TRUE(disk->LeaveRoom(NewLookSize() * 2));
    }
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_NE(TreeContents(Custom / "kvx"), OldTree);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

std::string BreakName(const ::testing::TestParamInfo<TBreak>& info)
{
    const char* const names[] = {"ReadOnlyCustom", "ReadOnlyOldKvx", "ReadOnlyFileSystem", "DiskFillsUp",
                                 "FailureAfterHalfTheFiles"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Install, BrokenInstall,
                         ::testing::Values(TBreak::ReadOnlyCustom, TBreak::ReadOnlyOldKvx, TBreak::ReadOnlyFileSystem,
                                           TBreak::DiskFillsUp, TBreak::FailureAfterHalfTheFiles),
                         BreakName);

// A "custom" folder that may not be listed (a mode 0333 left by another
// user's tools) is named with the reason before any question, and nothing
// changes.
TEST_F(ReInstall, AnUnreadableCustomFolderIsNamedAndNothingWritten)
{
    KVX_RUN_AS_UNPRIVILEGED_USER();
    InstallPrevious();
    fs::permissions(Custom, fs::perms::owner_read, fs::perm_options::remove);
    Install();
    fs::permissions(Custom, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The folder ") + Quoted(Custom) +
                                               QStringLiteral(" could not be listed: Permission denied."),
                                           PermissionAdvice(Custom)));
    EXPECT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

// An entry at the place of an earlier version's lock file that is no file: the
// page names it at once and writes nothing.
TEST_F(ReInstall, OddEntryAtTheOldLockPlaceIsNamedAndNothingWritten)
{
    InstallPrevious();
    const fs::path old = Custom / ".kvx-install.lock";
    for (const auto& make : NonFileEntryMakers()) {
        ASSERT_TRUE(make(old));
        Dialogs->Clear();
        const auto start = std::chrono::steady_clock::now();
        Install();
        EXPECT_LT(std::chrono::steady_clock::now() - start, KvxTest::AtOnce());
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(LastMessage(), QStringLiteral("The install could not start: ") + Quoted(old) +
                                     QStringLiteral(" is in the way. Earlier versions of KVX kept a lock file there, "
                                                    "but this is not one (it is a folder, a pipe or a link).\n\n"
                                                    "Remove ") +
                                     Quoted(old) + QStringLiteral(" yourself, then try again."));
        EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
        EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-install.lock"}));
        fs::remove(old);
    }
    // An earlier version's lock file goes with the next install.
    WriteFile(old, "");
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx"}));
}

// A write fails, and the staging folder's listing breaks off while it is
// removed: the failure is told, nothing escapes the clean-up, and the next
// install clears what stayed.
TEST_F(ReInstall, ARollbackWhoseListingBreaksOffStillEndsTheInstall)
{
    InstallPrevious();
    int writes = 0;
    Hooks.Testing.FailWrite = [&writes](const fs::path&) { return ++writes > 20; };
    {
        const TListingBreaksOff broken(Custom, ".kvx-staging-");
        Install();
    }
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("could not be written: No space left on device")))
        << LastMessage().toStdString();
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
    const std::set<std::string> left = CustomEntries();
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const std::string& name) {
        return name.starts_with(".kvx-staging-");
    })) << "the listing did not break off";
    EXPECT_FALSE(Data.Busy.IsBusy());

    Hooks.Testing.FailWrite = nullptr;
    Dialogs->Clear();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

// An install that ends with an exception halfway, on its own thread: the
// previous install stays, the page is free again, and the player reads why,
// with the path.
TEST_F(ReInstall, AnInstallEndedByAnExceptionSaysWhatWentWrong)
{
    InstallPrevious();
    const fs::path refused = Custom / "kvx/resource/fonts";
    Hooks.ProgressWritten = [refused](float percent) {
        if (percent >= 30)
            throw fs::filesystem_error("cannot open", refused, std::make_error_code(std::errc::permission_denied));
    };
    Install();
    EXPECT_EQ(LastMessage(), FailureText(Games::Hl2Deathmatch, Custom / "kvx", std::nullopt) +
                                 QStringLiteral("\n\nWhat went wrong: ") +
                                 QString::fromStdString(SystemReasonText(EACCES)) + QStringLiteral(" (") +
                                 Quoted(refused) + QStringLiteral(")."));
    EXPECT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(Data.Busy.IsBusy());
}

// Where the file system refuses the renames' flags (ntfs-3g, exFAT through
// FUSE) a first install, a reinstall and one beside an edited "kvx" go
// through, the edited folder under the name the question promised, never
// told of again. The system is asked once for each flag, by the check
// before anything is written; the hooks refuse without asking it.
enum class TRefusal { ByTheHooks, ByTheSystem };

class FlagsRefused : public ReInstall, public ::testing::WithParamInterface<TRefusal> {};

TEST_P(FlagsRefused, EveryInstallGoesThroughAndKeepsAsPromised)
{
    const bool bySystem = GetParam() == TRefusal::ByTheSystem;
    Hooks.Testing.RefuseRenameFlags = !bySystem;
    const TRenameFlagsRefused system;
    int asked = 0;
    const auto expectAskedOnceEach = [&] {
        EXPECT_EQ(system.Refused() - asked, bySystem ? 2 : 0);
        asked = system.Refused();
    };

    InstallPrevious();
    expectAskedOnceEach();
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
    EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);

    Install();
    expectAskedOnceEach();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
    EXPECT_NE(TreeContents(Custom / "kvx"), OldTree);

    WriteFile(Custom / "kvx/notes.txt", "the player's notes");
    const std::map<std::string, std::string> edited = TreeContents(Custom / "kvx");
    UseOldLook();
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    expectAskedOnceEach();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(Message(0).contains(KeepPromise(Custom / ".kvx-old-1", true))) << Message(0).toStdString();
    EXPECT_EQ(Message(1), Success + QStringLiteral("\n\n") + KeptText("kvx", Custom / ".kvx-old-1", true));
    EXPECT_EQ(TreeContents(Custom / ".kvx-old-1"), edited);
    EXPECT_EQ(TreeContents(Custom / "kvx"), OldTree);

    Dialogs->Clear();
    Install();
    expectAskedOnceEach();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-old-1"}));
}

INSTANTIATE_TEST_SUITE_P(Install, FlagsRefused, ::testing::Values(TRefusal::ByTheHooks, TRefusal::ByTheSystem),
                         [](const ::testing::TestParamInfo<TRefusal>& info) {
                             return std::string(info.param == TRefusal::ByTheHooks ? "ByTheHooks" : "ByTheSystem");
                         });

} // namespace
