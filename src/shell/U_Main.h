#pragma once
// The main window: the page bar, one page at a time below it, the start-up
// on its first show, busy mode, and the close that saves the settings.
//
// It works on the program's state it is handed: the start-up fills it, each
// page is handed what of it the page uses, and the close saves its settings.
//
// Pages never switch pages themselves. The Game page signals a game change
// (GameChanged) to EnableTabsForGame; the two selection pages signal a page
// request (PageRequested) to RequestPageSwitch, and the main window's
// one-shot timer performs the switch through the page bar's own click path.

#include <QAction>
#include <QMainWindow>
#include <QMargins>
#include <QTimer>
#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "ui/SelectionPage.h"

class QLabel;
class QMenu;
class QScrollArea;
class QToolBar;
class QToolButton;
class THeldKeys;

namespace NS_KVX {
class TAppData;
}

class TF_Main : public QMainWindow {
    Q_OBJECT
public:
    // data outlives the window; the start-up fills it.
    explicit TF_Main(NS_KVX::TAppData& data, QWidget* owner = nullptr);
    ~TF_Main() override;

    // The bar's page buttons, in the order every operation tests them.
    QAction* BarBtn_Game = nullptr;
    QAction* BarBtn_HudSelection = nullptr;
    QAction* BarBtn_Crosshair = nullptr;
    QAction* BarBtn_Background = nullptr;
    QAction* BarBtn_GuiThemeSelection = nullptr;
    QAction* BarBtn_HudBuilder = nullptr;
    QAction* BarBtn_GuiThemeEditor = nullptr;
    QAction* BarBtn_MainCommandsAndFonts = nullptr;
    QAction* BarBtn_ChatPositionAndSize = nullptr;
    QAction* BarBtn_SpectatorModeEditor = nullptr;
    QAction* BarBtn_Scoreboard = nullptr;
    QAction* BarBtn_Tooltips = nullptr;
    QAction* BarBtn_InstallToGame = nullptr;
    QAction* BarBtn_About = nullptr;
    static constexpr std::size_t PageButtonCount = 14;

    QToolBar* BarManager_MainBar = nullptr;
    QToolButton* BSI_Editors = nullptr;
    QWidget* Pnl_Main = nullptr;
    QScrollArea* Scr_Page = nullptr;
    QLabel* Lbl_Loading = nullptr;
    QTimer Timer_TabSwitcher;
    // The page Timer_TabSwitcher opens.
    NS_KVX::TPageSwitchRequest PendingPageRequest = NS_KVX::PageSwitchRequests::None;

    // The page shown now (null until the start-up opens the Game page) and its button.
    QWidget* Page() const { return PageForm.get(); }
    // The parent a new page is made with: the page area it shows in.
    QWidget* PageParent() const;
    QAction* PageButtonShown() const { return PageButton; }
    std::array<QAction*, PageButtonCount> PageButtons() const;

    // Locks (true) or unlocks the page bar and the page, and sets the busy state.
    void SetBusyMode(bool busy);
    // Greys the page bar while the program is busy, whoever made it so.
    void ShowBusy(bool busy);
    // Enables the feature buttons that the selected game allows.
    void EnableTabsForGame();
    // Disables the window and switches to page a second later; a request
    // for a page that cannot be asked for switches nothing. Keys typed
    // meanwhile reach the new page.
    void RequestPageSwitch(NS_KVX::TPageSwitchRequest page);

    // The click of every page button; also used by the page request timer.
    void BarBtn_Click(QAction* button);

    // True once the start-up has run (successfully or not).
    bool StartUpDone() const { return StartUpFinished; }
    // True once the first page is shown, which may be before the start-up is done.
    bool FirstPageShown() const { return PageForm != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void FormShow();
    void FinishStartUp();
    void Timer_TabSwitcherTimer();

private:
    void BuildPageBar();
    // Alt with a page's underlined letter, Ctrl+Tab and Ctrl+Shift+Tab.
    void BuildPageKeys(QMenu* editors);
    std::vector<QAction*> PagesInBarOrder() const;
    // The next (1) or previous (-1) offered page in bar order, round the end.
    void SwitchToNeighbourPage(int step);
    QAction* AddPageButton(const QString& objectName, const QString& caption, const QString& glyph, bool inEditorsMenu);
    void PressTabButton(QAction* button);
    void UpdateCaption(QAction* button);
    std::unique_ptr<QWidget> CreatePageForm(QAction* button);
    void ShowPage(std::unique_ptr<QWidget> page, QAction* button);
    // Focuses the shown page's own choice or its first control.
    void FocusShownPage();
    // The window's frame as drawn, or as assumed before it is.
    QMargins FrameMargins() const;
    // The designed size, or what a screen's free area leaves inside the frame.
    void SetLeastSizeFor(const QRect& available);
    // Sets the least size the screen allows and brings the window inside
    // the screen's free area (centred on it when asked).
    void FitToScreen(bool centre);
    // Makes the bar compact while the window is narrower than its buttons.
    void FitPageBar();
    bool RunStartUp();
    bool ApplySkin();
    void FailStartUp();
    // Closes without the quit question: the player has answered it.
    void CloseAsAnswered();
    void SaveSettingsOnClose();

    NS_KVX::TAppData& Data;
    std::unique_ptr<QWidget> PageForm;
    QAction* PageButton = nullptr;
    // The keys typed while a page switch waits.
    THeldKeys* HeldKeys = nullptr;
    // Set when the start-up failed: the close then asks nothing.
    bool ForceClose = false;
    // The player asked to quit while the install wrote: the window closes
    // once it has ended and its result has been shown.
    bool QuitAfterWriting = false;
    // Set only when the whole start-up succeeded: only then are the settings
    // the user's own and worth saving.
    bool SettingsReady = false;
    bool StartUpStarted = false;
    bool StartUpFinished = false;
    bool BarCompact = false;
    // The width the bar's buttons need in their roomy look.
    int RoomyBarWidth = 0;
};

// The text that tells the user of an error that escaped: its message, or
// "Unknown error." when it has none.
QString ExceptionText(const std::exception_ptr& error);
