#pragma once
// The page that installs the built interface into the game's folder: it shows
// the game and the folder it expects, lets the user choose the folder, checks
// it, asks before it replaces anything, runs the install task on a worker
// thread with a progress bar and reports the result.

#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "install/InstallPlan.h"
#include "install/InstallTask.h"
#include "install/InstallTransaction.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;

// The install button draws itself: a large glyph above a bold caption that
// turns orange while the button is hot, pressed or focused.
class TInstallButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QPixmap Glyph;

    // The glyph's edge: smaller while the button is held down.
    int GlyphExtent() const { return isDown() ? 240 : 256; }
    QColor CaptionColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TF_InstallToGame : public QWidget {
    Q_OBJECT
public:
    explicit TF_InstallToGame(QWidget* owner);
    // Waits for a task that is still running.
    ~TF_InstallToGame() override;

    QLabel* Lbl_SelectedGameHdr = nullptr;
    QLabel* Lbl_SelectedGame = nullptr;
    QLabel* Lbl_PathExampleHdr = nullptr;
    QLabel* Lbl_PathExamplePart1 = nullptr;
    QLabel* Lbl_PathExamplePart2 = nullptr;
    QLabel* Lbl_PathExamplePart3 = nullptr;
    QLabel* Lbl_Path = nullptr;
    QLineEdit* TE_Path = nullptr;
    QToolButton* Btn_ChoosePath = nullptr;
    QLabel* Lbl_MainTip1 = nullptr;
    QLabel* Lbl_MainTip2 = nullptr;
    QLabel* Lbl_Tip1 = nullptr;
    QLabel* Lbl_Tip2 = nullptr;
    QLabel* Lbl_Tip3 = nullptr;
    TInstallButton* Btn_InstallToGame = nullptr;
    QProgressBar* PB_Install = nullptr;
    QTimer* Tmr_Updater = nullptr;

    QPixmap HotGlyph;
    QPixmap NormalGlyph;
    // The task's share: the percentage it writes and its result.
    NS_KVX::TInstallProgressValue Progress{0};
    std::future<bool> Task;
    // The checks of the folder, run before any question.
    std::future<NS_KVX::TPlannedInstall> Planning;
    // The run's staging and lock, held from the checks to the end of the run.
    std::shared_ptr<NS_KVX::TInstallTransaction> Install;
    // Whether the game's files changed since the last install, checked when the page is shown.
    std::future<std::optional<std::string>> GameChangeCheck;
    QTimer* Tmr_GameChangeCheck = nullptr;
    // Handed to every install this page starts; tests set them.
    NS_KVX::TInstallHooks InstallHooks;

public slots:
    void Btn_ChoosePathClick();
    void Btn_InstallToGameClick();
    void Tmr_UpdaterTimer();
    // Asks to install again when the check found the game's files changed.
    void Tmr_GameChangeCheckTimer();
    void Btn_InstallToGameMouseEnter();
    void Btn_InstallToGameMouseLeave();
    void Btn_InstallToGameEnter();
    void Btn_InstallToGameExit();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTopPanel();
    QWidget* BuildGameAndPathPanel();
    QWidget* BuildTipsPanel();
    QWidget* BuildClientPanel();
    void ShowGameTexts();
    void FormShow();
    void UpdateInstallButton();
    // Reads the game's files off the window's thread when the page shows.
    void StartGameChangeCheck();
    // The page disabled, the bar shown (moving while the folder is checked)
    // and the timer on.
    void ShowWorking(bool checking);
    // Once the checks are done: the plan's questions, then the task.
    void PlanningTick();
    // Says why the plan cannot go on; true when it can.
    bool PlanReady(const NS_KVX::TPlannedInstall& planned);
    // Every question of the plan, in order, until one is not answered Yes.
    bool PlayerAccepts(const NS_KVX::TInstallPlan& plan);
    // Asks, makes "custom" when the plan says so and starts the task; changes
    // nothing unless every answer is Yes.
    void AskAndStart(NS_KVX::TPlannedInstall planned);
    // Back to idle: timer off, page enabled, bar hidden, Busy clear.
    void EndRun();
    // Tells the player, in one box, where the folders that stood in the way went.
    void ReportKeptEntries(const std::vector<NS_KVX::TKeptEntry>& entries, bool installed);
};
