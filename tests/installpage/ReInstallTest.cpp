// Installing over an earlier install: ours is replaced, the player's own and
// changed folders are kept aside and told of, the marker lists what is ours,
// and one install at a time.

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "install/InstallLock.h"
#include "install/InstallMarker.h"
#include "installpage/InstallPageFixtures.h"
#include "model/Sha256.h"
#include "common/TimeLimits.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

TEST_F(ReInstall, PlayersOwnKvxInTheHomeFolderIsKeptWithEveryFile)
{
    const fs::path home = Scratch / "home";
    fs::create_directories(home / "kvx/photos");
    WriteFile(home / "kvx/notes.txt", "the player's notes");
    WriteFile(home / "kvx/photos/summer.jpg", "a picture");
    const std::map<std::string, std::string> players = TreeContents(home / "kvx");
    Settings().Installation.UnpackPath = home.u16string();
    Dialogs->QueueYes(); // the folder does not fit the game
    Dialogs->QueueYes(); // it holds folders
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 3u);
    EXPECT_EQ(Message(1), QStringLiteral("The program has detected \"kvx\" inside the folder ") + Quoted(home) +
                              QStringLiteral(".\n\n\"kvx\" was not made by KVX: by pressing \"Yes\" the program "
                                             "will keep it, with everything in it, as ") +
                              Quoted(home / ".kvx-old-1") +
                              QStringLiteral(", where the game does not load it.\n\nDo you want to continue "
                                             "unpacking?"));
    EXPECT_TRUE(Message(2).contains(QStringLiteral("the chosen folder is no game's \"custom\" folder")));
    EXPECT_TRUE(LastMessage().endsWith(QStringLiteral("\n\n") + KeptText("kvx", home / ".kvx-old-1")))
        << LastMessage().toStdString();
    EXPECT_EQ(TreeContents(home / ".kvx-old-1"), players);
    EXPECT_EQ(InstalledState(home / "kvx"), TInstalledState::Unchanged);

    // Again: only the folder question, and only the install of ours is replaced.
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("the chosen folder is no game's \"custom\" folder")));
    EXPECT_EQ(TreeContents(home / ".kvx-old-1"), players);
    EXPECT_FALSE(fs::exists(home / ".kvx-old-2"));
}

TEST_F(ReInstall, OldUpperCaseInstallGoesWithTheOldOneWithoutAQuestion)
{
    InstallPrevious();
    fs::rename(Custom / "kvx", Custom / "KVX"); // as an earlier version named it
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx"}));
    EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);
}

// Folders an earlier version kept where the game loads them are told of in
// one box after the result, captioned as the result was (written: with a
// warning, which asks to look at them): three told of, then how many more
// and the first of their names.
TEST_F(ReInstall, FoldersKeptAsideAreToldInOneBoxAfterTheResult)
{
    InstallPrevious();
    const QString earlier = QStringLiteral("kept aside by an earlier version of KVX where the game loaded it");
    const std::pair<int, bool> cases[] = {{25, false}, {25, true}, {9999, false}};
    for (const auto& [count, fails] : cases) {
        SCOPED_TRACE(std::to_string(count) + (fails ? ", the install fails" : ", the install succeeds"));
        for (int n = 1; n <= count; ++n) {
            const fs::path old = Custom / ("KVX.old-" + std::to_string(n));
            fs::create_directories(old);
            WriteFile(old / "hud.txt", std::to_string(n));
        }
        int writes = 0;
        // A copy: clang 14 captures no structured binding.
        const bool failing = fails;
        Hooks.Testing.FailWrite = [&writes, failing](const fs::path&) { return failing && ++writes > 3; };
        Dialogs->Clear();
        Install();
        // The result and what was kept aside, in one box.
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(Dialogs->Calls()[0].Caption,
                  fails ? QStringLiteral("Error!") : QStringLiteral("Installed, with a warning"));
        EXPECT_EQ(LastMessage().count(earlier), 3);
        EXPECT_TRUE(LastMessage().contains(
            QStringLiteral("\n\nAnd %1 more, kept the same way beside them: \"KVX.old-").arg(count - 3)))
            << LastMessage().toStdString();
        EXPECT_TRUE(LastMessage().endsWith(QStringLiteral(" and %1 more.").arg(count - 6)))
            << LastMessage().toStdString();
        int kept = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(Custom))
            if (entry.path().filename().string().starts_with(".kvx-old-")) {
                ++kept;
                fs::remove_all(entry.path());
            }
        EXPECT_EQ(kept, count);
    }
    Hooks.Testing.FailWrite = nullptr;
}

// Proc's count of resident pages of this process, in bytes.
std::uintmax_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::uintmax_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * std::uintmax_t(::sysconf(_SC_PAGESIZE));
}

// A 2 GB file that the marker lists with its size: no install writes one, so
// the folder is the player's at once, without reading it, and the first
// question comes within a second.
TEST_F(ReInstall, AHugeListedFileIsNeverReadAndTheQuestionComesAtOnce)
{
    InstallPrevious();
    const fs::path huge = Custom / "kvx/materials/huge.vtf";
    constexpr std::uintmax_t TwoGigabytes = std::uintmax_t(2) << 30;
    {
        std::ofstream(huge, std::ios::binary).put('\0');
    }
    fs::resize_file(huge, TwoGigabytes);
    const std::string marker = ReadFile(Custom / "kvx" / InstallMarkerFileName);
    WriteFile(Custom / "kvx" / InstallMarkerFileName,
              marker + std::string(64, '0') + " " + std::to_string(TwoGigabytes) + " materials/huge.vtf\n");
    const std::uintmax_t residentBefore = ResidentBytes();
    OpenPage();
    Dialogs->QueueNo();
    const auto start = std::chrono::steady_clock::now();
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([this] { return !Dialogs->Calls().empty(); }, "the first question came"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, AtOnce());
    EXPECT_LT(ResidentBytes(), residentBefore + (std::uintmax_t(64) << 20));
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("\"kvx\" was made by KVX, but files in it were added, changed "
                                                      "or removed since")))
        << LastMessage().toStdString();
    ASSERT_TRUE(InstallEnds());
    EXPECT_EQ(fs::file_size(huge), TwoGigabytes);
    EXPECT_EQ(CustomEntries(), std::set<std::string>{"kvx"});
}

// The folder kept aside that holds the file, or an empty path.
fs::path KeptFolderHolding(const fs::path& custom, const std::string& file)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(custom))
        if (entry.path().filename().string().starts_with(".kvx-old-") && fs::exists(entry.path() / file))
            return entry.path();
    return {};
}

TEST_F(ReInstall, WhatKilledInstallsLeftIsClearedByTheNext)
{
    InstallPrevious();
    // A run killed while writing; one of an earlier version killed right after
    // it swapped out a folder of the player's; a folder of the player's that an
    // earlier version kept where the game loads it; and a swapped-out folder
    // of ours that the player had added a file to.
    const fs::path staged = Custom / ".kvx-staging-1-0";
    fs::create_directories(staged / "resource");
    WriteFile(staged / InstallMarkerFileName, "KVX 2.4\nThis folder was installed by KVX.\n");
    WriteFile(staged / "resource/clientscheme.res", "\"Resource");
    fs::create_directories(Custom / "KVX.staging-2-0");
    WriteFile(Custom / "KVX.staging-2-0/notes.txt", "the player's notes");
    fs::create_directories(Custom / "KVX.old-3");
    WriteFile(Custom / "KVX.old-3/hud.txt", "the player's hud");
    fs::create_directories(Custom / "KVX.replaced-4");
    WriteFile(Custom / "KVX.replaced-4" / InstallMarkerFileName,
              "KVX 2.3\nThis folder was installed by KVX; the next install replaces it whole.\n");
    WriteFile(Custom / "KVX.replaced-4/todo.txt", "the player's list");
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u) << "no question: what is left is moved out of the game's sight";
    EXPECT_TRUE(Message(0).startsWith(Success + QStringLiteral("\n\n")));
    // Folders kept aside: written, and worth a look.
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_EQ(Dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-old-1", ".kvx-old-2", ".kvx-old-3"}));
    const std::pair<const char*, const char*> kept[] = {
        {"KVX.staging-2-0", "notes.txt"}, {"KVX.old-3", "hud.txt"}, {"KVX.replaced-4", "todo.txt"}};
    for (const auto& [name, file] : kept) {
        const fs::path folder = KeptFolderHolding(Custom, file);
        ASSERT_FALSE(folder.empty()) << name;
        const QString text =
            std::string_view(name) == "KVX.old-3"
                ? QStringLiteral("\"KVX.old-3\", kept aside by an earlier version of KVX where the game loaded it, is "
                                 "now kept as ") +
                      Quoted(folder.filename()) + QStringLiteral(" beside it, where the game does not load it.")
                : KeptText(QString::fromLatin1(name), folder, std::string_view(name) == "KVX.replaced-4");
        EXPECT_TRUE(LastMessage().contains(text)) << text.toStdString();
    }
    EXPECT_EQ(ReadFile(KeptFolderHolding(Custom, "notes.txt") / "notes.txt"), "the player's notes");
}

// What a player does to an install of ours by hand, or by copying in a friend's.
const std::pair<const char*, std::function<void(const fs::path&)>> PlayersEdits[] = {
    {"files added",
     [](const fs::path& kvx) {
         WriteFile(kvx / "notes.txt", "the player's notes");
         fs::create_directories(kvx / "sub");
         WriteFile(kvx / "sub/autoexec.cfg", "bind x y");
     }},
    {"a file edited",
     [](const fs::path& kvx) {
         std::string layout = ReadFile(kvx / "scripts/hudlayout.res");
         layout[layout.size() / 2] = layout[layout.size() / 2] == 'x' ? 'y' : 'x';
         WriteFile(kvx / "scripts/hudlayout.res", layout);
     }},
    {"a file removed", [](const fs::path& kvx) { fs::remove(kvx / "scripts/hudanimations.txt"); }},
};

// A folder of ours the player changed by hand, or copied with a friend's
// install, is kept aside whole; an unchanged one is replaced without a word.
TEST_F(ReInstall, PlayersEditsAreKeptAsideAndAnUnchangedInstallReplaced)
{
    InstallPrevious();
    for (const auto& [what, edit] : PlayersEdits) {
        SCOPED_TRACE(what);
        Dialogs->Clear();
        edit(Custom / "kvx");
        const std::map<std::string, std::string> edited = TreeContents(Custom / "kvx");
        Dialogs->QueueYes();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 2u);
        EXPECT_TRUE(Message(0).contains(KeepPromise(Custom / ".kvx-old-1", true))) << Message(0).toStdString();
        EXPECT_EQ(Message(1), Success + QStringLiteral("\n\n") + KeptText("kvx", Custom / ".kvx-old-1", true));
        EXPECT_EQ(TreeContents(Custom / ".kvx-old-1"), edited);
        EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);

        // The install just made goes without a question.
        Dialogs->Clear();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(LastMessage(), Success);
        EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx", ".kvx-old-1"}));
        fs::remove_all(Custom / ".kvx-old-1");
    }
}

// The plan found "kvx" unchanged, to be replaced; the player edits it while
// a question is open. The install looks again as it replaces it: the edit
// is kept aside whole, never deleted, and the result says where.
TEST_F(ReInstall, AnEditMadeWhileAQuestionIsOpenIsKeptAsideWhole)
{
    InstallPrevious();
    // Another addon beside ours: every install asks about it first.
    fs::create_directories(Custom / "my_sounds/sound/player/footsteps");
    WriteFile(Custom / "my_sounds/sound/player/footsteps/concrete1.wav", "RIFF");
    for (const auto& [what, playersEdit] : PlayersEdits) {
        SCOPED_TRACE(what);
        Dialogs->Clear();
        std::map<std::string, std::string> edited;
        // A structured binding cannot be captured under clang 14.
        const auto& edit = playersEdit;
        Dialogs->WhileAsking = [this, &edit, &edited] {
            edit(Custom / "kvx");
            edited = TreeContents(Custom / "kvx");
            Dialogs->QueueYes();
        };
        Install();
        Dialogs->WhileAsking = nullptr;
        ASSERT_EQ(Dialogs->Calls().size(), 2u) << LastMessage().toStdString();
        EXPECT_FALSE(Message(0).contains(QStringLiteral(".kvx-old-"))) << "the plan saw the edit before the question";
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
        EXPECT_EQ(LastMessage(), Success + QStringLiteral("\n\n") + KeptText("kvx", Custom / ".kvx-old-1", true));
        EXPECT_EQ(TreeContents(Custom / ".kvx-old-1"), edited);
        EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);
        fs::remove_all(Custom / ".kvx-old-1");
        Page.reset();
    }
}

// The marker lists every file of the install with its size and SHA-256, and nothing else.
TEST_F(ReInstall, TheMarkerListsEveryFileWithItsSizeAndHash)
{
    InstallPrevious();
    std::set<std::string> listed;
    std::istringstream marker(ReadFile(Custom / "kvx" / InstallMarkerFileName));
    std::string line;
    bool inList = false;
    while (std::getline(marker, line)) {
        if (!inList) {
            inList = line == "Files, names escaped (SHA-256, size in bytes, path):";
            continue;
        }
        std::istringstream fields(line);
        std::string hash, path;
        std::uintmax_t size = 0;
        fields >> hash >> size >> path;
        const std::string bytes = ReadFile(Custom / "kvx" / path);
        EXPECT_EQ(size, bytes.size()) << path;
        EXPECT_EQ(hash, Sha256Hex(bytes)) << path;
        listed.insert(path);
    }
    std::set<std::string> files;
    for (const std::string& entry : TreeBelow(Custom / "kvx"))
        if (!entry.ends_with('/') && entry != InstallMarkerFileName)
            files.insert(entry);
    EXPECT_EQ(listed, files);
}

TEST_F(ReInstall, SecondInstallAtOnceIsRefusedAndWritesNothing)
{
    const QString running =
        QStringLiteral("Another install into this folder is running. Wait until it has finished, then try again.");
    InstallPrevious();
    // The first install waits at its first step until the second has been
    // answered: on a busy machine it could otherwise end before the click.
    // Shared with the install, which a test that ends early leaves running.
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    Hooks.ProgressWritten = [answered](float) {
        while (!*answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    OpenPage();
    const std::unique_ptr<TF_InstallToGame> first = std::move(Page);
    // However the test ends, the first install goes on to its end: nothing waits for it.
    const std::shared_ptr<void> release(nullptr, [answered](void*) { *answered = true; });
    first->Btn_InstallToGame->click();
    ASSERT_TRUE(first->Run->IsRunning());
    ASSERT_TRUE(WaitFor([&first] { return first->Run->Stage() == TInstallRun::TStage::Installing; },
                        "the first install began to write"));

    OpenPage();
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([this] { return !Page->Run->IsRunning(); }, "the second install was refused"));
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), running);
    // A notice, not a failure.
    EXPECT_EQ(Dialogs->LastCall().Kind, Dialogs::TDialogKind::Information);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Install already running"));
    EXPECT_FALSE(Page->Run->IsRunning());
    EXPECT_TRUE(Page->isEnabled());
    *answered = true;

    ASSERT_TRUE(WaitFor([&first] { return !first->Run->IsRunning(); }, "the first install ended"));
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(CustomEntries(), (std::set<std::string>{"kvx"}));
    EXPECT_NE(TreeContents(Custom / "kvx"), OldTree);

    // Another copy of the program holds the lock just the same.
    TInstallLock other;
    ASSERT_EQ(other.Take(Custom, Context()), TInstallLock::TResult::Taken);
    Install();
    EXPECT_EQ(LastMessage(), running);
}

} // namespace
