#pragma once
// The install page's work: the checks of the chosen folder, the questions,
// the install itself, and the check of the game's files since the last
// install. The work runs off the window's thread and owns all it needs; the
// page learns of it by signals and never waits for it. A page that goes
// abandons the work that is no longer wanted.

#include <QObject>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "install/GameUpdateCheck.h"
#include "install/InstallContext.h"
#include "install/InstallPlan.h"
#include "installpage/InstallPageTexts.h"
#include "platform/Dialogs.h"
#include "ui/AsyncWork.h"

class QWidget;

namespace NS_KVX {
class TAppData;
enum class TBusyWith;
} // namespace NS_KVX

class TInstallRun final : public QObject {
    Q_OBJECT
public:
    // Idle and Asking leave the page free; Planning and Installing lock it.
    enum class TStage { Idle, Planning, Asking, Installing };
    Q_ENUM(TStage)

    // Its questions and messages are owned by `page`. It reads and keeps the
    // chosen folder in data's settings, installs from a copy of them and of
    // data's packs, and sets data's busy state while it plans or writes.
    TInstallRun(QWidget* page, NS_KVX::TAppData& data);

    TStage Stage() const { return CurrentStage; }
    bool IsRunning() const { return CurrentStage != TStage::Idle; }
    // From the page's opening until the check of the game's files has ended.
    bool IsCheckingGame() const { return Opening || CheckRunning; }
    bool IsOpening() const { return Opening; }
    // The checks of the game's files of every page run here, one at a time:
    // a check left behind ends soon, and the next one waits for it, but for
    // no longer than a work waits to start.
    static QThreadPool& GameCheckLane() { return GameCheckLanes().Pool(); }

    // What the page shows on opening: a folder, and whether Steam's records
    // show the game moved there from the saved folder.
    struct TFolderShown {
        std::u16string Folder;
        bool Moved = false;
        // The line that says where the install goes when elsewhere than the
        // folder saved; empty when it goes there.
        QString Redirected;
    };

    // Handed to every install and check this run starts. Only tests set
    // them; the program never does.
    struct TTestSeams {
        NS_KVX::TInstallHooks InstallHooks;
        NS_KVX::TGameCheckBounds CheckBounds;
        // How long a work waits for a thread before it is told as not started.
        std::chrono::milliseconds StartLimit = WorkStartLimit;
        // Called as the install's work reports its end, before its result is shown.
        std::function<void()> InstallReported;
    };
    TTestSeams Testing;

    // Checks the chosen folder, asks, installs and tells the result; nothing
    // while a run is on.
    void Start();
    // The folder installs go to: the one the page shows. It becomes the
    // player's setting only when they choose it or install there.
    void SetFolder(const std::u16string& folder)
    {
        ChosenFolder = folder;
        ++FolderChoices;
        Kept = {};
    }
    const std::u16string& Folder() const { return ChosenFolder; }
    // Takes the folder the page shows as the chosen folder, looks whether the
    // game's files changed since the last install into it, and asks to
    // install again when that would help.
    void CheckGame(const std::u16string& folder);
    // Finds the folder to show with `find` away from the window's thread
    // (it may wait on the disk), tells it by FolderFound and checks the
    // game's files there; nothing comes of it when the player chose a folder
    // meanwhile.
    void Open(std::function<TFolderShown()> find);

signals:
    void FolderFound(const QString& folder, bool moved, const QString& redirected = QString());
    void StageChanged(TInstallRun::TStage stage);
    void ProgressChanged(int percent);
    // The check of the game's files passed its bounds: nothing is known.
    void GameCheckUnfinished(NS_KVX::TReadBound bound);
    // The search for the folder or the check of the game's files got no
    // thread, or waited behind earlier ones still running; the page is as
    // it would be after them, with nothing found.
    void WorkNotStarted(NS_KVX::TUnstartedWork work, TNotBegun why);
    // An install has ended, whether it wrote or not.
    void InstallEnded();

private:
    NS_KVX::TAppData& Data;

    // One install from its plan to its commit.
    struct TInstall;
    struct TInstalled {
        // The plan it carried out.
        std::shared_ptr<const NS_KVX::TInstallPlan> Plan;
        bool Installed = false;
        std::vector<NS_KVX::TKeptEntry> Kept;
        std::optional<NS_KVX::TInstallFailure> Failure;
        std::vector<NS_KVX::TUnreadableGameFile> Unreadable;
        std::vector<std::filesystem::path> PastOurBounds;
        std::vector<std::filesystem::path> LoadedOnceKeptAsideInsteadOfOurs;
    };
    struct TCheckRequest {
        std::u16string Folder;
        NS_KVX::TGame Game = 0;
        int InstallsBefore = 0;
    };
    // The last finished check's reading of the game, for the next install's
    // plan, with the folder and game it was asked for. Only held here: the
    // window's thread never reads through it.
    struct TKeptReading {
        std::u16string Folder;
        NS_KVX::TGame Game = 0;
        std::shared_ptr<const NS_KVX::TGameReading> Reading;
    };

    // What the player answered Yes to before the run began: the question
    // whether to install again after the game's files changed, and the
    // parts it said that install leaves out.
    struct TAnswered {
        bool InstallAgain = false;
        std::vector<NS_KVX::TMergedPart> PartsLeftOut;
        std::vector<NS_KVX::TMergedPart> PartsUnreadable;
    };

    void Begin(TAnswered answered);
    // A question of the plan that the answers before the run have answered.
    bool Answered(const NS_KVX::TAskedQuestion& question, const NS_KVX::TInstallPlan& plan) const;
    void SetStage(TStage stage);
    void SetStage(TStage stage, NS_KVX::TBusyWith busy);
    // A question of the run: no result of a check is asked about while it is open.
    bool Ask(const QString& text, bool dangerous);
    // A question whose No goes on another way: Cancel (Escape) ends the install.
    Dialogs::TAnswer AskOrCancel(const QString& text, bool dangerous);
    void Planned(std::optional<NS_KVX::TPlannedInstall> planned, std::shared_ptr<TInstall> install,
                 std::exception_ptr failure);
    // A plan a work handed back goes on to `next`; a work that ended
    // without one, or a `next` that throws, ends the install with a box.
    void GoOnWith(std::optional<NS_KVX::TPlannedInstall> planned, std::exception_ptr failure,
                  const std::function<void(NS_KVX::TPlannedInstall)>& next);
    // Says why the plan cannot go on; true when it can.
    bool PlanReady(const NS_KVX::TPlannedInstall& planned);
    // Asks each question of the plan, and applies to it the answers that
    // change what it keeps aside.
    bool PlayerAccepts(NS_KVX::TInstallPlan& plan);
    void AskAndInstall(NS_KVX::TPlannedInstall planned, std::shared_ptr<TInstall> install);
    // The "custom" folder the answered plan asks for, made away from the window.
    void MakeCustomFolder(NS_KVX::TPlannedInstall planned, std::shared_ptr<TInstall> install);
    // Writes the answered plan on the work's thread.
    void Write(NS_KVX::TInstallPlan plan, std::shared_ptr<TInstall> install);
    // The install's end: its result, once no other box is open.
    void Installed(const std::optional<TInstalled>& result, std::exception_ptr failure);
    void ShowInstalled(const std::optional<TInstalled>& result, std::exception_ptr failure);
    // The plan or the install got no thread: the page is free again, and told.
    void RunNotStarted(NS_KVX::TUnstartedWork work);
    static TWorkPool& GameCheckLanes();
    void GameChecked(const TCheckRequest& request, const std::optional<NS_KVX::TGameCheck>& check);
    // The kept reading when it was made for that folder and game; none kept after.
    std::shared_ptr<const NS_KVX::TGameReading> TakeKeptReading(const std::u16string& folder, NS_KVX::TGame game);
    // Where the install writes: the chosen folder, or the game's folder
    // itself, as the last plan found it on the disk.
    std::filesystem::path ChosenTarget() const;
    // The failure text, with the reason the work ended with when there is one.
    void ShowUnknownFailure(std::exception_ptr failure = nullptr);

    QWidget* Page;
    std::u16string ChosenFolder;
    TStage CurrentStage = TStage::Idle;
    bool CheckRunning = false;
    bool Opening = false;
    // Counts the player's folder choices: an opening found before one is out of date.
    int FolderChoices = 0;
    bool QuestionOpen = false;
    // Counts the installs asked for: a check begun before one is out of date.
    int InstallsStarted = 0;
    TAnswered AnsweredBefore;
    TKeptReading Kept;
    // The install's folders as the plan of the run found them; empty before.
    NS_KVX::TInstallFolder PlannedFolder;
    // Last: its end cancels the works and drops their reports before anything they report to goes.
    TAsyncWork Work;
};
