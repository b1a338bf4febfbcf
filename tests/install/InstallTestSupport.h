#pragma once
// The install steps and page run here against the data folder the build
// made, into a scratch folder; packs the build does not ship yet, or damaged
// ones, come from a fake data folder of the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/PackFolder.h"
#include "install/InstallFiles.h"
#include "install/InstallPlan.h"
#include "install/InstallTask.h"
#include "model/AppSettings.h"
#include "packdata/PackTestSupport.h"

namespace KvxTest {

namespace fs = std::filesystem;

// The Deathmatch install into `custom` planned as the page plans it, with
// "custom" made where the plan asks for it.
inline NS_KVX::TPlannedInstall PlanAsThePageDoes(const fs::path& custom, const fs::path& home,
                                                 NS_KVX::TInstallTransaction& install)
{
    NS_KVX::TPlannedInstall planned =
        NS_KVX::PlanInstall(NS_KVX::Games::Hl2Deathmatch, custom.u16string(), home, install);
    if (planned.Outcome != NS_KVX::TPlanOutcome::Ready)
        return planned;
    return NS_KVX::PrepareMadeCustomFolder(std::move(planned), install);
}

// Every file and folder below the root, as paths relative to it with "/".
inline std::set<std::string> TreeBelow(const fs::path& root)
{
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        entries.insert(fs::relative(entry.path(), root).generic_string() + (entry.is_directory() ? "/" : ""));
    return entries;
}

// Every file below the root with its size and a digest of its bytes, and
// every folder with "": two trees are byte-identical when these are equal.
inline std::map<std::string, std::string> TreeContents(const fs::path& root)
{
    std::map<std::string, std::string> contents;
    for (const std::string& entry : TreeBelow(root)) {
        if (entry.ends_with('/')) {
            contents[entry] = "";
            continue;
        }
        const std::string bytes = ReadFile(root / entry);
        std::uint64_t digest = 14695981039346656037ull; // FNV-1a
        for (unsigned char byte : bytes)
            digest = (digest ^ byte) * 1099511628211ull;
        contents[entry] = std::to_string(bytes.size()) + " bytes, digest " + std::to_string(digest);
    }
    return contents;
}

// Makes what may stand where a file is expected but is none: a named pipe, a
// folder, a link to nothing. Each returns whether it could.
inline std::vector<std::function<bool(const fs::path&)>> NonFileEntryMakers()
{
    return {
        [](const fs::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; },
        [](const fs::path& path) { return fs::create_directory(path); },
        [](const fs::path& path) {
            std::error_code error;
            fs::create_symlink(path.parent_path() / "gone", path, error);
            return !error;
        },
    };
}

enum class TPrivilege { RunHere, RanInChild, Unavailable };

// A read-only folder stops nobody when the tests run as root, so a case that
// needs one runs again, whole, in a child process as the user "nobody", whose
// failures are reported here. RunHere in an unprivileged process; in a root
// one RanInChild, or Unavailable (why says why) when no child could run it.
inline TPrivilege RunAsNobodyWhenRoot(std::string& why)
{
    if (::geteuid() != 0)
        return TPrivilege::RunHere;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const fs::path log = fs::temp_directory_path() / ("kvx_nobody_" + std::to_string(::getpid()) + ".log");
    const std::string command = "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp '" + self.string() +
                                "' '--gtest_filter=" + name + "' > '" + log.string() + "' 2>&1";
    const int status = error ? -1 : std::system(command.c_str());
    const std::string output = ReadFile(log);
    fs::remove(log, error);
    if (output.find("[ RUN      ] " + name) == std::string::npos) {
        why = "the tests run as root and the case cannot run as the user \"nobody\" (setpriv): " + output;
        return TPrivilege::Unavailable;
    }
    EXPECT_EQ(status, 0) << "the case, run as the user \"nobody\":\n" << output;
    return TPrivilege::RanInChild;
}

// The rest of the test runs only in an unprivileged process (see above).
#define KVX_RUN_AS_UNPRIVILEGED_USER()                                                                                 \
    do {                                                                                                               \
        std::string why_;                                                                                              \
        switch (KvxTest::RunAsNobodyWhenRoot(why_)) {                                                                  \
        case KvxTest::TPrivilege::RunHere: break;                                                                      \
        case KvxTest::TPrivilege::RanInChild: return;                                                                  \
        case KvxTest::TPrivilege::Unavailable: GTEST_SKIP() << why_;                                                   \
        }                                                                                                              \
    } while (false)

// The fake game of the game (0..6) that fake_game.py writes into the library's
// "steamapps" folder, in that state ("intact", "no-gameinfo",
// "damaged-archive", "missing-archive"); with `stock`, its stock files too,
// plain; `flags` adds the player's addons ("--addons") or writes the game as
// an update leaves it ("--updated"). The folder the player would choose.
inline fs::path MakeFakeGame(const fs::path& steamapps, std::uint16_t game, const std::string& state = "intact",
                             const fs::path& stock = {}, const std::string& flags = {})
{
    const fs::path output = steamapps.parent_path() / "fake_game.out";
    fs::create_directories(steamapps);
    std::string command =
        "KVX_ENCIPHER='" KVX_ENCIPHER "' /usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/fake_game.py ";
    if (!stock.empty())
        command += "--stock '" + stock.string() + "' ";
    command += flags + " ";
    command += KVX_SOURCE_DIR "tests/install/contract '" + steamapps.string() + "' " + std::to_string(game) + " " +
               state + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string printed = ReadFile(output);
    fs::remove(output);
    EXPECT_EQ(status, 0) << printed;
    return printed.substr(0, printed.find('\n'));
}

// Runs the tree checker (every .res parses with python3-vdf, every font,
// texture and material a file names exists); its complaints, or "" when none.
inline std::string CheckInstalledTree(const fs::path& root)
{
    const fs::path report = root.parent_path() / (root.filename().string() + ".report");
    const std::string command = "/usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/check_installed_tree.py \"" +
                                root.string() + "\" > \"" + report.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    std::string text = ReadFile(report);
    fs::remove(report);
    return status == 0 ? std::string() : (text.empty() ? "checker failed to run" : text);
}

class InstallTest : public ::testing::Test {
protected:
    TScratchFolder Scratch;
    fs::path Target;

    // What the steps and installs a test runs read; the shipped data folder
    // unless the test makes it another.
    KvxTest::TPackFolder Data = KvxTest::ShippedPackFolder();
    NS_KVX::TPackSource Packs() const { return Data.Packs(); }

    void SetUp() override
    {
        Target = Scratch / "target";
        fs::create_directories(Target);
        Hooks.Testing.Pauses = false;
        Hooks.ProgressWritten = [this](float value) {
            Progress = value;
            std::lock_guard lock(ProgressMutex);
            Written.push_back(value);
        };
    }

    void TearDown() override {}

    // The settings the test's installs are handed: a record of the test's
    // own, unless a page's test points it at the shell's.
    NS_KVX::TAppSettings& Settings() { return *SettingsInUse; }
    NS_KVX::TAppSettings* SettingsInUse = &OwnSettings;

    // The progress values written so far, in order.
    std::vector<float> ProgressWritten()
    {
        std::lock_guard lock(ProgressMutex);
        return Written;
    }

    // Makes the data folder a fake one holding only the given packs, each
    // entry the text given for it.
    void UseFakePacks(const std::vector<std::pair<std::string, std::vector<std::string>>>& packs)
    {
        const fs::path folder = Scratch / "data";
        fs::create_directories(folder);
        for (const auto& [name, texts] : packs)
            WriteFile(folder / name, PackOfTexts(texts));
        Data.Folder = folder.string() + "/";
    }

    // Makes the data folder one holding every shipped pack (linked, not
    // copied) but the given ones, which are fakes as in UseFakePacks.
    void UseShippedPacksExcept(const std::vector<std::pair<std::string, std::vector<std::string>>>& fakes)
    {
        const fs::path folder = Scratch / "data";
        fs::create_directories(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(KVX_DATA_DIR))
            if (entry.path().extension() == ".kelmsdata")
                fs::create_symlink(entry.path(), folder / entry.path().filename());
        for (const auto& [name, texts] : fakes) {
            fs::remove(folder / name);
            WriteFile(folder / name, PackOfTexts(texts));
        }
        Data.Folder = folder.string() + "/";
    }

    // Entry texts "<prefix>0", "<prefix>1", ...: a file's text tells its entry.
    static std::vector<std::string> NumberedEntries(const std::string& prefix, int count)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(prefix + std::to_string(i));
        return texts;
    }

    // The last progress value written, as the install's hook reports it.
    std::atomic<float> Progress{-1};
    // What every install and step of a test is handed; a test may change them
    // before it installs.
    NS_KVX::TInstallHooks Hooks;

    // The context of the steps of a test, and the writer they write through,
    // straight into the folders they are given; made with the hooks as they
    // are at their first use.
    NS_KVX::TInstallContext& Context()
    {
        if (!StepContext) {
            StepContext = std::make_unique<NS_KVX::TInstallContext>(Hooks);
            StepFiles = std::make_unique<NS_KVX::TDirectFileWriter>(*StepContext);
        }
        return *StepContext;
    }
    NS_KVX::TFileWriter& Out()
    {
        Context();
        return *StepFiles;
    }

    // The install task of the settings into target, straight onto the disk,
    // reading the game's files of the settings' folder as a plan finds it.
    bool InstallInto(const fs::path& target)
    {
        NS_KVX::TInstallContext context(Hooks);
        NS_KVX::TDirectFileWriter out(context);
        const NS_KVX::TInstallFolder folder =
            NS_KVX::InstallFolderOf(Settings().Installation.UnpackPath, Settings().Installation.Game);
        const bool installed = NS_KVX::InstallToGame(Packs(), Settings(), folder, target, out, context);
        Failure = context.FirstFailure();
        return installed;
    }
    // The first failure of the last InstallInto.
    const std::optional<NS_KVX::TInstallFailure>& LastFailure() const { return Failure; }

private:
    NS_KVX::TAppSettings OwnSettings;
    std::unique_ptr<NS_KVX::TInstallContext> StepContext;
    std::unique_ptr<NS_KVX::TDirectFileWriter> StepFiles;
    std::optional<NS_KVX::TInstallFailure> Failure;
    std::mutex ProgressMutex;
    std::vector<float> Written;
};

} // namespace KvxTest
