#include "installpage/InstallRun.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "install/InstallTargets.h"
#include "install/InstallTransaction.h"
#include "installpage/InstallPageTexts.h"
#include "platform/Dialogs.h"
#include "steam/SteamAppManifests.h"
#include "ui/AppData.h"

using namespace NS_KVX;

// The transaction beside the context it notes in, which outlives it.
struct TInstallRun::TInstall {
    explicit TInstall(TInstallHooks hooks) : Context(ReportingProgress(std::move(hooks))) {}

    TInstallContext Context;
    TInstallTransaction Transaction{Context};

    // On the work's thread: carries out the plan, its progress going to the
    // work's promise, and so to the page, as it is written. What it reads is
    // the work's own.
    TInstalled Run(QPromise<TInstalled>& promise, std::shared_ptr<const TInstallPlan> plan, const TPackSource& packs,
                   const TAppSettings& settings)
    {
        // Qt passes on fewer values than are written, but always the last, 100.
        promise.setProgressRange(0, 100);
        Installing = &promise;
        const auto installed = qScopeGuard([this] { Installing = nullptr; });
        TInstalled result;
        result.Plan = plan;
        result.Installed = RunInstall(Transaction, std::move(plan), packs, settings);
        result.Kept = Transaction.KeptEntries();
        result.Failure = Transaction.Failure();
        result.Unreadable = Transaction.UnreadableGameFiles();
        result.PastOurBounds = Transaction.GameFilesPastOurBounds();
        result.LoadedOnceKeptAsideInsteadOfOurs = Transaction.LoadedOnceKeptAsideInsteadOfOurs();
        return result;
    }

private:
    QPromise<TInstalled>* Installing = nullptr;

    TInstallHooks ReportingProgress(TInstallHooks hooks)
    {
        hooks.ProgressWritten = [tests = std::move(hooks.ProgressWritten), this](float value) {
            if (tests)
                tests(value);
            if (Installing)
                Installing->setProgressValue(int(value));
        };
        return hooks;
    }
};

namespace {

void WhenNoBoxIsOpen(QObject* context, const std::function<void()>& show);

// Waits for a modal box to close, then for any other open by then.
class TBoxClosing final : public QObject {
public:
    TBoxClosing(QWidget* box, QObject* context, std::function<void()> show)
        : QObject(context), Box(box), Show(std::move(show))
    {
        box->installEventFilter(this);
        connect(box, &QObject::destroyed, this, &TBoxClosing::Closed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == Box && event->type() == QEvent::Hide)
            Closed();
        return false;
    }

private:
    void Closed()
    {
        if (std::exchange(Done, true))
            return;
        if (Box)
            Box->removeEventFilter(this);
        // Once the box has finished closing: a box opened meanwhile is waited for in turn.
        QObject* context = parent();
        QTimer::singleShot(0, context, [context, show = Show] { WhenNoBoxIsOpen(context, show); });
        deleteLater();
    }

    QPointer<QWidget> Box;
    std::function<void()> Show;
    bool Done = false;
};

// Runs `show` at once when no modal box is open, else once none is; never
// after `context` has gone.
void WhenNoBoxIsOpen(QObject* context, const std::function<void()>& show)
{
    if (QWidget* open = QApplication::activeModalWidget())
        new TBoxClosing(open, context, show);
    else
        show();
}

} // namespace

TInstallRun::TInstallRun(QWidget* page, TAppData& data) : QObject(page), Data(data), Page(page) {}

void TInstallRun::SetStage(TStage stage)
{
    // Only the install's writing holds the window open; a plan writes nothing.
    SetStage(stage, stage == TStage::Installing ? TBusyWith::Writing
                    : stage == TStage::Planning ? TBusyWith::Work
                                                : TBusyWith::Nothing);
}

void TInstallRun::SetStage(TStage stage, TBusyWith busy)
{
    CurrentStage = stage;
    Data.Busy.Set(busy);
    emit StageChanged(stage);
}

Dialogs::TAnswer TInstallRun::AskOrCancel(const QString& text, bool dangerous)
{
    QuestionOpen = true;
    const QPointer<TInstallRun> alive(this);
    const Dialogs::TAnswer answer =
        Dialogs::AskYesNoCancel(Page, Dialogs::ConfirmationCaption, text,
                                dangerous ? Dialogs::TDefaultAnswer::No : Dialogs::TDefaultAnswer::Yes,
                                dangerous ? Dialogs::TQuestionIcon::Warning : Dialogs::TQuestionIcon::Question);
    if (!alive)
        return Dialogs::TAnswer::Cancel;
    QuestionOpen = false;
    return answer;
}

bool TInstallRun::Ask(const QString& text, bool dangerous)
{
    QuestionOpen = true;
    const QPointer<TInstallRun> alive(this);
    const bool yes = Dialogs::AskYesNo(Page, Dialogs::ConfirmationCaption, text,
                                       dangerous ? Dialogs::TDefaultAnswer::No : Dialogs::TDefaultAnswer::Yes,
                                       dangerous ? Dialogs::TQuestionIcon::Warning : Dialogs::TQuestionIcon::Question);
    if (!alive)
        return false;
    QuestionOpen = false;
    return yes;
}

std::filesystem::path TInstallRun::ChosenTarget() const
{
    // Before a plan, the folder as chosen: the texts never wait on the disk.
    return PlannedFolder.Target.empty() ? InstallTargetFolder(ChosenFolder, Data.Settings.Installation.Game)
                                        : PlannedFolder.Target;
}

void TInstallRun::ShowUnknownFailure(std::exception_ptr failure)
{
    Dialogs::ShowWarning(
        Page, Dialogs::ErrorCaption,
        WithReasonOf(FailureText(Data.Settings.Installation.Game, ChosenTarget(), std::nullopt), failure));
}

TWorkPool& TInstallRun::GameCheckLanes()
{
    // Never destroyed, as its pools are.
    static TWorkPool& lanes = *new TWorkPool(1);
    return lanes;
}

void TInstallRun::RunNotStarted(TUnstartedWork work)
{
    SetStage(TStage::Idle);
    Dialogs::ShowWarning(Page, Dialogs::ErrorCaption, WorkNotStartedText(work));
}

void TInstallRun::Start()
{
    Begin({});
}

void TInstallRun::Begin(TAnswered answered)
{
    if (CurrentStage != TStage::Idle)
        return;
    AnsweredBefore = std::move(answered);
    const TGame game = Data.Settings.Installation.Game;
    const std::u16string folder = ChosenFolder;
    if (folder.empty()) {
        Dialogs::ShowInformation(Page, NoFolderCaption, NoFolderText(game));
        return;
    }
    // The player installs there: the next start shows it again, spelled as
    // written to once the plan has found it.
    Data.Settings.Installation.UnpackPath = folder;
    PlannedFolder = {};
    ++InstallsStarted;
    // The install changes what the check read: its reading goes to this plan only.
    std::shared_ptr<const TGameReading> checked = TakeKeptReading(folder, game);
    // The folder is read away from the window: a large one takes a while.
    try {
        auto install = std::make_shared<TInstall>(Testing.InstallHooks);
        Work.RunThenCallback<TPlannedInstall>(
            OwnThreadWorks(),
            [game, folder, home = HomeFolder(), install, checked = std::move(checked),
             tally = Testing.InstallHooks.Testing.GameReading.Tally](QPromise<TPlannedInstall>& promise) {
                // The page cancels its works when it goes.
                return PlanInstall(game, folder, home, install->Transaction,
                                   {.Abandoned = [&promise] { return promise.isCanceled(); }, .Tally = tally},
                                   checked);
            },
            [this, install](std::optional<TPlannedInstall> planned, std::exception_ptr failure) {
                Planned(std::move(planned), install, failure);
            },
            [this](TNotBegun) { RunNotStarted(TUnstartedWork::FolderCheck); }, Testing.StartLimit);
    } catch (...) {
        ShowUnknownFailure();
        return;
    }
    SetStage(TStage::Planning);
}

void TInstallRun::Planned(std::optional<TPlannedInstall> planned, std::shared_ptr<TInstall> install,
                          std::exception_ptr failure)
{
    GoOnWith(std::move(planned), failure, [this, &install](TPlannedInstall made) {
        PlannedFolder = made.Plan.Folder;
        Data.Settings.Installation.UnpackPath = PlannedFolder.Chosen;
        AskAndInstall(std::move(made), std::move(install));
    });
}

void TInstallRun::GoOnWith(std::optional<TPlannedInstall> planned, std::exception_ptr failure,
                           const std::function<void(TPlannedInstall)>& next)
{
    SetStage(TStage::Asking);
    if (!planned) {
        SetStage(TStage::Idle);
        ShowUnknownFailure(failure);
        return;
    }
    const QPointer<TInstallRun> alive(this);
    try {
        next(std::move(*planned));
    } catch (...) {
        if (!alive)
            return;
        SetStage(TStage::Idle);
        ShowUnknownFailure();
    }
}

bool TInstallRun::PlanReady(const TPlannedInstall& planned)
{
    switch (planned.Outcome) {
    case TPlanOutcome::Ready: return true;
    case TPlanOutcome::FolderNotFound:
        Dialogs::ShowWarning(Page, Dialogs::ErrorCaption,
                             FolderNotFoundText(QString::fromStdU16String(ChosenFolder), planned.Plan.AbsentLibrary));
        return false;
    case TPlanOutcome::InstallRunning:
        Dialogs::ShowInformation(Page, InstallRunningCaption, InstallRunningText());
        return false;
    case TPlanOutcome::OddOldLockEntry:
        Dialogs::ShowWarning(Page, Dialogs::ErrorCaption, OddOldLockText(planned.Plan.Folder.Workspace));
        return false;
    case TPlanOutcome::ReadingBound:
        // Left behind: nobody waits for it.
        if (planned.Failure && planned.Failure->Bound == TReadBound::Abandoned)
            return false;
        break;
    case TPlanOutcome::CannotList:
    case TPlanOutcome::Failed: break;
    }
    Dialogs::ShowWarning(Page, Dialogs::ErrorCaption,
                         FailureText(planned.Plan.Game, planned.Plan.Folder.Target, planned.Failure));
    return false;
}

// Yes to installing again answers every question that only confirms the
// install, and the one about parts left out when it named them all; what
// could break the game or move the player's files is still asked.
bool TInstallRun::Answered(const TAskedQuestion& question, const TInstallPlan& plan) const
{
    // Kept from an earlier install into this folder, leading where it leads now.
    if (question.Kind == TInstallQuestion::CustomLeadsOut)
        return Data.Settings.Installation.LeadsOutAccepted == LeadsOutAnswerOf(plan);
    // What the game will show instead of the new install is always told.
    if (!AnsweredBefore.InstallAgain || question.TellsWhatTheGameShows)
        return false;
    const auto allNamed = [](const std::vector<TMergedPart>& parts, const std::vector<TMergedPart>& named) {
        return std::all_of(parts.begin(), parts.end(), [&named](TMergedPart part) {
            return std::find(named.begin(), named.end(), part) != named.end();
        });
    };
    if (question.Kind == TInstallQuestion::PartsLeftOut)
        return allNamed(plan.PartsLeftOut, AnsweredBefore.PartsLeftOut);
    if (question.Kind == TInstallQuestion::GameFilesUnreadable)
        return allNamed(PartsOf(plan.UnreadableGameFiles), AnsweredBefore.PartsUnreadable);
    return !question.Dangerous;
}

bool TInstallRun::PlayerAccepts(TInstallPlan& plan)
{
    const QPointer<TInstallRun> alive(this);
    // A Yes kept from before holds only while the folder leads where it led then.
    TLeadsOutAnswer& leadsOutAccepted = Data.Settings.Installation.LeadsOutAccepted;
    if (leadsOutAccepted != LeadsOutAnswerOf(plan))
        leadsOutAccepted = {};
    // Each next question from the plan as the answers so far left it.
    std::vector<TInstallQuestion> asked;
    for (;;) {
        const std::vector<TAskedQuestion> questions = QuestionsOf(plan);
        const auto next = std::find_if(questions.begin(), questions.end(), [&asked](const TAskedQuestion& question) {
            return std::find(asked.begin(), asked.end(), question.Kind) == asked.end();
        });
        if (next == questions.end())
            return true;
        const TAskedQuestion question = *next;
        asked.push_back(question.Kind);
        if (Answered(question, plan))
            continue;
        // No leaves what such a question names and goes on; Cancel (Escape)
        // ends the install, as No and Escape do the others.
        if (OffersChoice(question.Kind)) {
            const Dialogs::TAnswer answer = AskOrCancel(QuestionText(question.Kind, plan), question.Dangerous);
            if (!alive || answer == Dialogs::TAnswer::Cancel)
                return false;
            ApplyAnswer(plan, question.Kind, answer == Dialogs::TAnswer::Yes);
            continue;
        }
        const bool yes = Ask(QuestionText(question.Kind, plan), question.Dangerous);
        if (!alive || !yes)
            return false;
        if (question.Kind == TInstallQuestion::CustomLeadsOut)
            leadsOutAccepted = LeadsOutAnswerOf(plan);
    }
}

void TInstallRun::AskAndInstall(TPlannedInstall planned, std::shared_ptr<TInstall> install)
{
    const QPointer<TInstallRun> alive(this);
    const bool accepted = PlanReady(planned) && PlayerAccepts(planned.Plan);
    if (!alive)
        return;
    if (!accepted)
        SetStage(TStage::Idle);
    else if (planned.Plan.MakesCustomFolder)
        MakeCustomFolder(std::move(planned), std::move(install));
    else
        Write(std::move(planned.Plan), std::move(install));
}

void TInstallRun::MakeCustomFolder(TPlannedInstall planned, std::shared_ptr<TInstall> install)
{
    // Away from the window, as the plan was: the disk may stop answering.
    Work.RunThenCallback<TPlannedInstall>(
        OwnThreadWorks(),
        [planned = std::move(planned), install](QPromise<TPlannedInstall>& promise) mutable {
            return PrepareMadeCustomFolder(std::move(planned), install->Transaction,
                                           {.Abandoned = [&promise] { return promise.isCanceled(); }});
        },
        [this, install](std::optional<TPlannedInstall> prepared, std::exception_ptr failure) {
            GoOnWith(std::move(prepared), failure, [this, &install](TPlannedInstall made) {
                const QPointer<TInstallRun> alive(this);
                if (PlanReady(made))
                    Write(std::move(made.Plan), install);
                else if (alive)
                    SetStage(TStage::Idle);
            });
        },
        [this](TNotBegun) { RunNotStarted(TUnstartedWork::Install); }, Testing.StartLimit);
    SetStage(TStage::Planning);
}

void TInstallRun::Write(TInstallPlan plan, std::shared_ptr<TInstall> install)
{
    // The plan as answered, which the install carries out and its result
    // tells of, the settings as they are now and the packs, all the work's
    // own: the install never reads the window's state.
    auto answered = std::make_shared<const TInstallPlan>(std::move(plan));
    const QFutureWatcher<TInstalled>& installing = Work.RunThenCallback<TInstalled>(
        OwnThreadWorks(),
        [install = std::move(install), plan = std::move(answered), settings = Data.Settings,
         packs = Data.Packs()](QPromise<TInstalled>& promise) { return install->Run(promise, plan, packs, settings); },
        [this](const std::optional<TInstalled>& result, std::exception_ptr failure) { Installed(result, failure); },
        [this](TNotBegun) {
            RunNotStarted(TUnstartedWork::Install);
            emit InstallEnded();
        },
        Testing.StartLimit);
    connect(&installing, &QFutureWatcherBase::progressValueChanged, this, &TInstallRun::ProgressChanged);
    SetStage(TStage::Installing);
    emit ProgressChanged(0);
}

void TInstallRun::Installed(const std::optional<TInstalled>& result, std::exception_ptr failure)
{
    if (Testing.InstallReported)
        Testing.InstallReported();
    // The result never opens over another box (the question whether to quit,
    // asked while the install wrote): it waits until that has closed.
    WhenNoBoxIsOpen(this, [this, result, failure] { ShowInstalled(result, failure); });
}

void TInstallRun::ShowInstalled(const std::optional<TInstalled>& result, std::exception_ptr failure)
{
    // The page is free again, but the window stays open until the player has
    // read the result: a quit asked for while the install wrote goes ahead
    // once its box has closed.
    SetStage(TStage::Idle, TBusyWith::Writing);
    emit InstallEnded();
    const auto ended = qScopeGuard([&busy = Data.Busy] { busy.Set(TBusyWith::Nothing); });
    if (!result) {
        ShowUnknownFailure(failure);
        return;
    }
    if (!result->Installed) {
        // Also after a failure: what killed installs left may have held a folder of the player's.
        QString text = FailureText(Data.Settings.Installation.Game, ChosenTarget(), result->Failure);
        if (!result->Kept.empty())
            text += QStringLiteral("\n\n") + KeptEntriesText(result->Kept);
        Dialogs::ShowWarning(Page, Dialogs::ErrorCaption, text);
        return;
    }
    // One box: its caption and icon say whether the player should look.
    const TInstallResult shown =
        InstallResultOf(*result->Plan, result->Kept, result->Unreadable, result->PastOurBounds,
                        result->LoadedOnceKeptAsideInsteadOfOurs);
    if (shown.Warning)
        Dialogs::ShowWarning(Page, shown.Caption, shown.Text);
    else
        Dialogs::ShowInformation(Page, shown.Caption, shown.Text);
}

// Off the window's thread: the check reads the game's files, which may lie on a slow disk.
void TInstallRun::CheckGame(const std::u16string& folder)
{
    ChosenFolder = folder;
    Kept = {};
    if (CheckRunning || folder.empty())
        return;
    const TCheckRequest request{folder, Data.Settings.Installation.Game, InstallsStarted};
    try {
        Work.RunThenCallback<TGameCheck>(
            GameCheckLanes(),
            [request, bounds = Testing.CheckBounds, home = HomeFolder()](QPromise<TGameCheck>& promise) mutable {
                // The page cancels its works when it goes.
                bounds.Abandoned = [&promise] { return promise.isCanceled(); };
                return CheckGameFiles(request.Folder, request.Game, home, bounds);
            },
            [this, request](const std::optional<TGameCheck>& check, std::exception_ptr) {
                GameChecked(request, check);
            },
            [this](TNotBegun why) {
                CheckRunning = false;
                emit WorkNotStarted(TUnstartedWork::GameCheck, why);
            },
            Testing.StartLimit);
    } catch (...) {
        // A check that cannot start has nothing to tell.
        return;
    }
    CheckRunning = true;
}

std::shared_ptr<const TGameReading> TInstallRun::TakeKeptReading(const std::u16string& folder, TGame game)
{
    TKeptReading kept = std::exchange(Kept, {});
    if (kept.Folder != folder || kept.Game != game)
        return nullptr;
    return std::move(kept.Reading);
}

void TInstallRun::Open(std::function<TFolderShown()> find)
{
    if (Opening)
        return;
    Kept = {};
    const int choicesBefore = FolderChoices;
    try {
        Work.RunThenCallback<TFolderShown>(
            OwnThreadWorks(), [find = std::move(find)](QPromise<TFolderShown>&) { return find(); },
            [this, choicesBefore](std::optional<TFolderShown> shown, std::exception_ptr) {
                Opening = false;
                // The player chose a folder meanwhile: it stays.
                if (choicesBefore != FolderChoices) {
                    emit FolderFound(QString::fromStdU16String(ChosenFolder), false);
                    return;
                }
                // Nothing found to show: the player chooses the folder.
                emit FolderFound(shown ? QString::fromStdU16String(shown->Folder) : QString(), shown && shown->Moved,
                                 shown ? shown->Redirected : QString());
                if (shown)
                    CheckGame(shown->Folder);
            },
            [this, choicesBefore](TNotBegun why) {
                Opening = false;
                // The saved folder, unlooked at, unless the player chose one meanwhile.
                if (choicesBefore == FolderChoices)
                    ChosenFolder = Data.Settings.Installation.UnpackPath;
                emit FolderFound(QString::fromStdU16String(ChosenFolder), false);
                emit WorkNotStarted(TUnstartedWork::FolderSearch, why);
            },
            Testing.StartLimit);
    } catch (...) {
        // The page stays as it is: the player may still choose a folder.
        return;
    }
    Opening = true;
}

// Asked only while nothing else is: no run, no question open, the same
// folder and game, and no install started since the check began.
void TInstallRun::GameChecked(const TCheckRequest& request, const std::optional<TGameCheck>& check)
{
    CheckRunning = false;
    const bool current = CurrentStage == TStage::Idle && !QuestionOpen &&
                         QApplication::activeModalWidget() == nullptr && request.InstallsBefore == InstallsStarted &&
                         request.Folder == ChosenFolder && request.Game == Data.Settings.Installation.Game;
    if (!check || !current)
        return;
    if (!check->Finished) {
        emit GameCheckUnfinished(check->EndedBy);
        return;
    }
    if (check->Reading)
        Kept = {request.Folder, request.Game, check->Reading};
    if (check->Changes.empty())
        return;
    const TGameChangeQuestion question = GameChangeQuestion(*check, request.Game);
    if (!Ask(question.Text, question.Dangerous))
        return;
    TAnswered answered{true, {}, {}};
    for (const TGameFileChange& change : check->Changes) {
        const std::optional<TMergedPart> part = MergedPartOf(change.Path);
        if (part && (change.Kind == TGameChange::FilesGone || change.Kind == TGameChange::UnreadableGone))
            answered.PartsLeftOut.push_back(*part);
        if (part && change.Kind == TGameChange::FilesUnreadable)
            answered.PartsUnreadable.push_back(*part);
    }
    Begin(std::move(answered));
}
