#include "shell/U_Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QCursor>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "editors/U_Background.h"
#include "editors/U_ChatPositionAndSize.h"
#include "editors/U_Crosshair.h"
#include "editors/U_GuiThemeEditor.h"
#include "editors/U_GuiThemeSelection.h"
#include "editors/U_MenuCommandsAndFonts.h"
#include "editors/U_Scoreboard.h"
#include "editors/U_SpectatorModeEditor.h"
#include "editors/U_Tooltips.h"
#include "hudbuilder/U_HudBuilder.h"
#include "hudbuilder/U_HudSelection.h"
#include "installpage/U_InstallToGame.h"
#include "model/Games.h"
#include "model/ProgramTexts.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "shell/GameGroups.h"
#include "shell/HeldKeys.h"
#include "shell/InterfaceLook.h"
#include "shell/ScreenFit.h"
#include "shell/ShellTexts.h"
#include "shell/U_About.h"
#include "shell/U_Game.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/ShellResources.h"
#include "ui/ShellServices.h"

using namespace NS_KVX;

namespace {

constexpr int BarGlyphSize = 32;
// The bar on a window narrower than its buttons: smaller glyphs, less room
// round them, every caption still there.
constexpr int CompactBarGlyphSize = 24;
const QString CompactBarLook = QStringLiteral("QToolButton { padding: 4px 5px; }");
constexpr int MenuGlyphSize = 48;
constexpr int TabSwitchDelayMs = 1000;
// The client size the pages were laid out for.
constexpr QSize DesignedClientSize{1268, 682};

using TPageFactory = std::unique_ptr<QWidget> (*)(TF_Main&, TAppData&);

template <typename TPage> std::unique_ptr<QWidget> MakePage(TF_Main& main, TAppData& data)
{
    return MakePageOn<TPage>(main.PageParent(), data);
}

// A selection page whose page requests the main window serves.
template <typename TPage> std::unique_ptr<QWidget> MakeSelectionPage(TF_Main& main, TAppData& data)
{
    std::unique_ptr<TPage> page = MakePageOn<TPage>(main.PageParent(), data);
    QObject::connect(page.get(), &TF_SelectionPage::PageRequested, &main, &TF_Main::RequestPageSwitch);
    return page;
}

// The Game page, whose game changes the main window follows.
std::unique_ptr<QWidget> MakeGamePage(TF_Main& main, TAppData& data)
{
    std::unique_ptr<TF_Game> page = MakePageOn<TF_Game>(main.PageParent(), data);
    QObject::connect(page.get(), &TF_Game::GameChanged, &main, &TF_Main::EnableTabsForGame);
    return page;
}

// Which games offer a page; the Game, Install To Game and About pages are
// offered to every game (whenever nothing is busy).
struct TOffer {
    bool Always;
    TGameGroups Groups;
};
constexpr TOffer AlwaysOffered{true, {true, true, true}};

// One page button: its bar item, the page it opens and the games that offer it.
struct TPageRow {
    QAction* TF_Main::*Button;
    const char* Name;
    const char16_t* Caption;
    const char* Glyph;
    const QMetaObject* PageClass;
    TPageFactory Create;
    TOffer Offer;
};

// In the order every operation tests the buttons. The last row (About)
// also stands for any item that is not in the table.
const std::array<TPageRow, TF_Main::PageButtonCount> PageRows{{
    {&TF_Main::BarBtn_Game, "BarBtn_Game", u"Game ", "game", &TF_Game::staticMetaObject, &MakeGamePage, AlwaysOffered},
    {&TF_Main::BarBtn_HudSelection,
     "BarBtn_HudSelection",
     u"HUD ",
     "hud",
     &TF_HudSelection::staticMetaObject,
     &MakeSelectionPage<TF_HudSelection>,
     {false, {true, true, false}}},
    {&TF_Main::BarBtn_Crosshair,
     "BarBtn_Crosshair",
     u"Crosshair ",
     "crosshair",
     &TF_Crosshair::staticMetaObject,
     &MakePage<TF_Crosshair>,
     {false, {true, true, false}}},
    {&TF_Main::BarBtn_Background,
     "BarBtn_Background",
     u"Background ",
     "background",
     &TF_Background::staticMetaObject,
     &MakePage<TF_Background>,
     {false, {true, false, false}}},
    {&TF_Main::BarBtn_GuiThemeSelection,
     "BarBtn_GuiThemeSelection",
     u"GUI Theme ",
     "guitheme",
     &TF_GuiThemeSelection::staticMetaObject,
     &MakeSelectionPage<TF_GuiThemeSelection>,
     {false, {true, true, true}}},
    {&TF_Main::BarBtn_HudBuilder,
     "BarBtn_HudBuilder",
     u"HUD Builder",
     "hudbuilder",
     &TF_HudBuilder::staticMetaObject,
     &MakePage<TF_HudBuilder>,
     {false, {true, true, false}}},
    {&TF_Main::BarBtn_GuiThemeEditor,
     "BarBtn_GuiThemeEditor",
     u"GUI Theme Editor ",
     "guithemeeditor",
     &TF_GuiThemeEditor::staticMetaObject,
     &MakePage<TF_GuiThemeEditor>,
     {false, {true, true, true}}},
    {&TF_Main::BarBtn_MainCommandsAndFonts,
     "BarBtn_MainCommandsAndFonts",
     u"Menu Commands and Fonts ",
     "menucommands",
     &TF_MenuCommandsAndFonts::staticMetaObject,
     &MakePage<TF_MenuCommandsAndFonts>,
     {false, {true, true, true}}},
    {&TF_Main::BarBtn_ChatPositionAndSize,
     "BarBtn_ChatPositionAndSize",
     u"Chat Position and Size ",
     "chat",
     &TF_ChatPositionAndSize::staticMetaObject,
     &MakePage<TF_ChatPositionAndSize>,
     {false, {true, false, false}}},
    {&TF_Main::BarBtn_SpectatorModeEditor,
     "BarBtn_SpectatorModeEditor",
     u"Spectator Mode Editor ",
     "spectator",
     &TF_SpectatorModeEditor::staticMetaObject,
     &MakePage<TF_SpectatorModeEditor>,
     {false, {true, false, false}}},
    {&TF_Main::BarBtn_Scoreboard,
     "BarBtn_Scoreboard",
     u"Scoreboard ",
     "scoreboard",
     &TF_Scoreboard::staticMetaObject,
     &MakePage<TF_Scoreboard>,
     {false, {true, false, false}}},
    {&TF_Main::BarBtn_Tooltips,
     "BarBtn_Tooltips",
     u"Tooltips ",
     "tooltips",
     &TF_Tooltips::staticMetaObject,
     &MakePage<TF_Tooltips>,
     {false, {true, true, false}}},
    {&TF_Main::BarBtn_InstallToGame, "BarBtn_InstallToGame", u"Install To Game ", "install",
     &TF_InstallToGame::staticMetaObject, &MakePage<TF_InstallToGame>, AlwaysOffered},
    {&TF_Main::BarBtn_About, "BarBtn_About", u"About ", "about", &TF_About::staticMetaObject, &MakePage<TF_About>,
     AlwaysOffered},
}};

// The letter each page button underlines (Alt with it opens the page; the
// Editors pages' letters work while the Editors menu is open).
struct TAccessKey {
    QAction* TF_Main::*Button;
    QChar Letter;
};
const std::array<TAccessKey, TF_Main::PageButtonCount> AccessKeys{{
    {&TF_Main::BarBtn_Game, u'G'},
    {&TF_Main::BarBtn_HudSelection, u'H'},
    {&TF_Main::BarBtn_Crosshair, u'C'},
    {&TF_Main::BarBtn_Background, u'B'},
    {&TF_Main::BarBtn_GuiThemeSelection, u'T'},
    {&TF_Main::BarBtn_HudBuilder, u'u'},
    {&TF_Main::BarBtn_GuiThemeEditor, u'd'},
    {&TF_Main::BarBtn_MainCommandsAndFonts, u'M'},
    {&TF_Main::BarBtn_ChatPositionAndSize, u'z'},
    {&TF_Main::BarBtn_SpectatorModeEditor, u'S'},
    {&TF_Main::BarBtn_Scoreboard, u'o'},
    {&TF_Main::BarBtn_Tooltips, u'l'},
    {&TF_Main::BarBtn_InstallToGame, u'I'},
    {&TF_Main::BarBtn_About, u'A'},
}};

// The items of the "Editors " menu, in its order.
constexpr std::array<QAction * TF_Main::*, 7> EditorsMenuItems{&TF_Main::BarBtn_HudBuilder,
                                                               &TF_Main::BarBtn_GuiThemeEditor,
                                                               &TF_Main::BarBtn_MainCommandsAndFonts,
                                                               &TF_Main::BarBtn_ChatPositionAndSize,
                                                               &TF_Main::BarBtn_Scoreboard,
                                                               &TF_Main::BarBtn_SpectatorModeEditor,
                                                               &TF_Main::BarBtn_Tooltips};

// Alt with a letter: the shortcut of a page button.
QKeySequence AltWith(QChar letter)
{
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_A + (letter.toUpper().unicode() - u'A')));
}

bool IsEditorsMenuItem(QAction* TF_Main::*button)
{
    return std::find(EditorsMenuItems.begin(), EditorsMenuItems.end(), button) != EditorsMenuItems.end();
}

// While the Editors menu is open, an item's underlined letter (alone or with
// Alt) opens its page, as in any menu; the items are widgets, which the
// menu's own letter search passes by.
class TMenuLetterKeys : public QObject {
public:
    TMenuLetterKeys(QMenu* menu, std::vector<std::pair<QAction*, QChar>> items)
        : QObject(menu), Menu(menu), Items(std::move(items))
    {
        menu->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != Menu || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((modifiers != Qt::NoModifier && modifiers != Qt::AltModifier) || key->text().size() != 1)
            return false;
        const QChar typed = key->text().front().toLower();
        for (const auto& [item, letter] : Items)
            if (letter.toLower() == typed && item->isEnabled()) {
                Menu->close();
                item->trigger();
                return true;
            }
        return false;
    }

private:
    QMenu* Menu;
    std::vector<std::pair<QAction*, QChar>> Items;
};

// An item of the "Editors " menu: a button as wide as the menu with the
// large glyph, pressed while its page is shown, closing the menu on a click.
class TLargeMenuItem : public QWidgetAction {
public:
    explicit TLargeMenuItem(QObject* parent) : QWidgetAction(parent) {}

protected:
    QWidget* createWidget(QWidget* parent) override
    {
        auto* button = new QToolButton(parent);
        button->setDefaultAction(this);
        button->setIconSize(QSize(MenuGlyphSize, MenuGlyphSize));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (auto* menu = qobject_cast<QMenu*>(parent))
            QObject::connect(button, &QToolButton::clicked, menu, &QMenu::close);
        return button;
    }
};

// The page's scroll area. Each way, a page takes the area's size where its
// own least size fits in it, so it never scrolls that way; where it does
// not fit, it keeps the size it has in the window it was made for (less a
// scroll bar's width), never less than its least size, and scrolls. (Qt's
// own resizing would take a page's preferred height for its wrapped texts
// and scroll a page that fits.)
class TPageArea : public QScrollArea {
public:
    TPageArea(QWidget* parent, QSize designedClient) : QScrollArea(parent), DesignedClient(designedClient)
    {
        setWidgetResizable(false);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }

    void FitPage()
    {
        QWidget* page = widget();
        if (!page)
            return;
        const QSize room = maximumViewportSize();
        const int bar = verticalScrollBar()->sizeHint().width();
        // What the bar takes of the window, as laid out now.
        const QSize chrome = window()->size() - room;
        const QSize designed = DesignedClient - chrome - QSize(bar, 0);
        const QSize own = page->minimumSizeHint().expandedTo(page->minimumSize());
        const int down = room.height() - (own.width() > room.width() ? horizontalScrollBar()->sizeHint().height() : 0);
        const int height = own.height() <= down ? own.height() : std::max(own.height(), designed.height());
        const int across = room.width() - (height > room.height() ? bar : 0);
        const QSize least(own.width() <= across ? own.width() : std::max(own.width(), designed.width()), height);
        QSize size = room.expandedTo(least);
        // A scroll bar one way takes room the other way.
        if (least.height() > room.height())
            size.setWidth(std::max(least.width(), room.width() - bar));
        if (least.width() > room.width())
            size.setHeight(std::max(least.height(), room.height() - horizontalScrollBar()->sizeHint().height()));
        page->resize(size);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        FitPage();
    }

    // A page whose least size changes (another tab, longer texts) is fitted again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            FitPage();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize DesignedClient;
};

} // namespace

TF_Main::TF_Main(TAppData& data, QWidget* owner) : QMainWindow(owner), Data(data)
{
    EnsureShellResources();
    setObjectName("F_Main");
    setWindowTitle(ToQString(ProgramCaption));
    BuildPageBar();

    Pnl_Main = new QWidget(this);
    Pnl_Main->setObjectName("Pnl_Main");
    auto* layout = new QVBoxLayout(Pnl_Main);
    layout->setContentsMargins(0, 0, 0, 0);
    Lbl_Loading = new QLabel(ShellTexts::Loading.toString(), Pnl_Main);
    Lbl_Loading->setObjectName("Lbl_Loading");
    Lbl_Loading->setAlignment(Qt::AlignCenter);
    QFont loadingFont = Lbl_Loading->font();
    loadingFont.setPixelSize(27);
    Lbl_Loading->setFont(loadingFont);
    layout->addWidget(Lbl_Loading);
    // One scroll area for the page: on a screen smaller than the page was
    // laid out for, the page scrolls rather than squeezing its rows.
    Scr_Page = new TPageArea(Pnl_Main, DesignedClientSize);
    Scr_Page->setObjectName("Scr_Page");
    Scr_Page->hide();
    layout->addWidget(Scr_Page);
    setCentralWidget(Pnl_Main);

    HeldKeys = new THeldKeys(*this);
    Timer_TabSwitcher.setSingleShot(true);
    Timer_TabSwitcher.setInterval(TabSwitchDelayMs);
    connect(&Timer_TabSwitcher, &QTimer::timeout, this, &TF_Main::Timer_TabSwitcherTimer);
    connect(&Data.Busy, &TBusyState::busyChanged, this, &TF_Main::ShowBusy);
    connect(&Data.Busy, &TBusyState::busyChanged, this, [this](bool busy) {
        // The install has ended and its result was shown: the quit asked for meanwhile goes ahead.
        if (!busy && std::exchange(QuitAfterWriting, false))
            QMetaObject::invokeMethod(this, &TF_Main::CloseAsAnswered, Qt::QueuedConnection);
    });

    resize(DesignedClientSize);
    FitToScreen(true);
}

TF_Main::~TF_Main()
{
    Timer_TabSwitcher.stop();
    PageForm.reset();
}

// Made where it will show: moving a built page there would style all of it anew.
QWidget* TF_Main::PageParent() const
{
    return Scr_Page->viewport();
}

std::array<QAction*, TF_Main::PageButtonCount> TF_Main::PageButtons() const
{
    std::array<QAction*, PageButtonCount> buttons{};
    for (std::size_t i = 0; i < PageButtonCount; ++i)
        buttons[i] = this->*PageRows[i].Button;
    return buttons;
}

QAction* TF_Main::AddPageButton(const QString& objectName, const QString& caption, const QString& glyph,
                                bool inEditorsMenu)
{
    QAction* button = inEditorsMenu ? new TLargeMenuItem(this) : new QAction(this);
    button->setIcon(ShellIcon(QStringLiteral(":/shell/bar/%1.svg").arg(glyph)));
    button->setText(caption);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setEnabled(false);
    connect(button, &QAction::triggered, this, [this, button] { BarBtn_Click(button); });
    return button;
}

void TF_Main::BuildPageBar()
{
    for (const TPageRow& row : PageRows) {
        const bool inEditorsMenu = IsEditorsMenuItem(row.Button);
        this->*row.Button = AddPageButton(QString::fromUtf8(row.Name), ToQString(row.Caption),
                                          QString::fromUtf8(row.Glyph), inEditorsMenu);
    }

    BarManager_MainBar = new QToolBar(QStringLiteral("MainMenuBar"), this);
    BarManager_MainBar->setObjectName("BarManager_MainBar");
    BarManager_MainBar->setMovable(false);
    BarManager_MainBar->setFloatable(false);
    BarManager_MainBar->setContextMenuPolicy(Qt::PreventContextMenu);
    BarManager_MainBar->toggleViewAction()->setVisible(false);
    BarManager_MainBar->setIconSize(QSize(BarGlyphSize, BarGlyphSize));
    BarManager_MainBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, BarManager_MainBar);

    auto* editors = new QMenu(this);
    editors->setObjectName("Menu_Editors");
    for (QAction* TF_Main::*item : EditorsMenuItems)
        editors->addAction(this->*item);

    BSI_Editors = new QToolButton(BarManager_MainBar);
    BSI_Editors->setObjectName("BSI_Editors");
    // Its letter underlined like every bar button's; the button's own
    // mnemonic would only click it, so Alt+E is a shortcut of the window
    // that opens the menu.
    BSI_Editors->setText(QStringLiteral("&Editors "));
    BSI_Editors->setShortcut(QKeySequence());
    BSI_Editors->setIcon(ShellIcon(QStringLiteral(":/shell/bar/editors.svg")));
    BSI_Editors->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BSI_Editors->setPopupMode(QToolButton::InstantPopup);
    BSI_Editors->setMenu(editors);
    // Like the bar's other buttons, no Tab stop: Alt+E opens it, and a page
    // switch must not leave the focus (and its frame) on it.
    BSI_Editors->setFocusPolicy(Qt::NoFocus);

    BarManager_MainBar->addAction(BarBtn_Game);
    BarManager_MainBar->addSeparator();
    for (QAction* item : {BarBtn_HudSelection, BarBtn_Crosshair, BarBtn_Background, BarBtn_GuiThemeSelection})
        BarManager_MainBar->addAction(item);
    BarManager_MainBar->addSeparator();
    BarManager_MainBar->addWidget(BSI_Editors);
    BarManager_MainBar->addSeparator();
    BarManager_MainBar->addAction(BarBtn_InstallToGame);
    BarManager_MainBar->addSeparator();
    BarManager_MainBar->addAction(BarBtn_About);
    BuildPageKeys(editors);
}

void TF_Main::BuildPageKeys(QMenu* editors)
{
    // The Editors button's letter and those the bar shows are taken; an
    // Editors item's letter works with Alt only where it is free.
    QString barLetters = QStringLiteral("E");
    for (const TAccessKey& key : AccessKeys)
        if (!IsEditorsMenuItem(key.Button))
            barLetters += key.Letter.toUpper();
    std::vector<std::pair<QAction*, QChar>> menuLetters;
    for (const TAccessKey& key : AccessKeys) {
        QAction* button = this->*key.Button;
        button->setIconText(WithAccessKey(button->text(), key.Letter));
        if (!IsEditorsMenuItem(key.Button))
            continue;
        menuLetters.emplace_back(button, key.Letter);
        if (barLetters.contains(key.Letter.toUpper()))
            continue;
        auto* shortcut = new QShortcut(AltWith(key.Letter), this);
        shortcut->setObjectName(QStringLiteral("Key_") + button->objectName());
        connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->trigger();
        });
    }
    new TMenuLetterKeys(editors, std::move(menuLetters));
    auto* openEditors = new QShortcut(AltWith(u'E'), this);
    openEditors->setObjectName("Key_Editors");
    connect(openEditors, &QShortcut::activated, BSI_Editors, &QToolButton::showMenu);
    auto* next = new QShortcut(QKeySequence::NextChild, this);
    connect(next, &QShortcut::activated, this, [this] { SwitchToNeighbourPage(1); });
    auto* previous = new QShortcut(QKeySequence::PreviousChild, this);
    connect(previous, &QShortcut::activated, this, [this] { SwitchToNeighbourPage(-1); });
    // The menu took the pointer: the button would keep its hover look until
    // the pointer next crossed it.
    connect(editors, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, BSI_Editors, [button = BSI_Editors] {
            if (!button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
                button->setAttribute(Qt::WA_UnderMouse, false);
                button->update();
            }
        });
    });
}

// The bar's order: the buttons of the bar with the Editors menu's items in
// its place.
std::vector<QAction*> TF_Main::PagesInBarOrder() const
{
    std::vector<QAction*> order{BarBtn_Game, BarBtn_HudSelection, BarBtn_Crosshair, BarBtn_Background,
                                BarBtn_GuiThemeSelection};
    for (QAction* TF_Main::*item : EditorsMenuItems)
        order.push_back(this->*item);
    order.push_back(BarBtn_InstallToGame);
    order.push_back(BarBtn_About);
    return order;
}

void TF_Main::SwitchToNeighbourPage(int step)
{
    const std::vector<QAction*> order = PagesInBarOrder();
    const auto shown = std::find(order.begin(), order.end(), PageButton);
    if (shown == order.end() || Data.Busy.IsBusy())
        return;
    const auto count = std::ptrdiff_t(order.size());
    std::ptrdiff_t at = shown - order.begin();
    for (std::ptrdiff_t tried = 1; tried < count; ++tried) {
        at = (at + step + count) % count;
        if (order[std::size_t(at)]->isEnabled()) {
            BarBtn_Click(order[std::size_t(at)]);
            return;
        }
    }
}

// The frame is known only once the window manager has drawn it.
QMargins TF_Main::FrameMargins() const
{
    return FrameOrAssumed(frameGeometry(), geometry());
}

void TF_Main::SetLeastSizeFor(const QRect& available)
{
    setMinimumSize(FittedMinimumSize(DesignedClientSize, available, FrameMargins()));
}

void TF_Main::FitToScreen(bool centre)
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    const QRect available = shownOn->availableGeometry();
    const QMargins frame = FrameMargins();
    SetLeastSizeFor(available);
    resize(size().boundedTo(available.marginsRemoved(frame).size()).expandedTo(minimumSize()));
    const QSize frameSize = size().grownBy(frame);
    if (centre || !available.contains(QRect(pos(), frameSize)))
        move(PlacedInside(frameSize, available));
}

void TF_Main::FitPageBar()
{
    const int room = width();
    if (!BarCompact && BarManager_MainBar->sizeHint().width() > room) {
        RoomyBarWidth = BarManager_MainBar->sizeHint().width();
        BarCompact = true;
    } else if (BarCompact && RoomyBarWidth <= room) {
        BarCompact = false;
    } else {
        return;
    }
    const int glyph = BarCompact ? CompactBarGlyphSize : BarGlyphSize;
    BarManager_MainBar->setIconSize(QSize(glyph, glyph));
    BarManager_MainBar->setStyleSheet(BarCompact ? CompactBarLook : QString());
}

void TF_Main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FitPageBar();
}

void TF_Main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (StartUpStarted)
        return;
    StartUpStarted = true;
    FitToScreen(false);
    // On another screen (or at another scaling) the least size is that
    // screen's; the window stays where the player put it.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] {
            if (const QScreen* shownOn = screen())
                SetLeastSizeFor(shownOn->availableGeometry());
        });
    SetBusyMode(true);
    // Runs once the window is on screen, so "Loading..." shows meanwhile.
    QMetaObject::invokeMethod(this, &TF_Main::FormShow, Qt::QueuedConnection);
}

void TF_Main::FormShow()
{
    if (!RunStartUp()) {
        FailStartUp();
        return;
    }
    PressTabButton(BarBtn_Game);
    SetBusyMode(false);
    FocusShownPage();
    // The first page is painted before the fonts load; a click meanwhile is
    // queued behind them.
    QMetaObject::invokeMethod(this, &TF_Main::FinishStartUp, Qt::QueuedConnection);
}

void TF_Main::FinishStartUp()
{
    bool loaded = false;
    try {
        const auto& loadFonts = ShellServices().InitPrivateFonts;
        loaded = !loadFonts || loadFonts(this, Data);
    } catch (...) {
        loaded = false;
    }
    if (!loaded) {
        SetBusyMode(true);
        FailStartUp();
        return;
    }
    SettingsReady = true;
    StartUpFinished = true;
    // By now the window manager has framed the window: fit it with the real frame.
    FitToScreen(false);
}

bool TF_Main::RunStartUp()
{
    try {
        const auto& init = ShellServices().InitApplicationResources;
        if (!init || !init(this, Data))
            return false;
        if (!ApplySkin())
            return false;
        // The skin sets the bar buttons' room.
        FitPageBar();
        ShowPage(CreatePageForm(BarBtn_Game), BarBtn_Game);
        return true;
    } catch (...) {
        // Whatever broke, the user hears why and the program does not hang busy.
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption,
                             ShellTexts::InitErrorPrefix.toString() + ExceptionText(std::current_exception()));
        return false;
    }
}

// The skin must be a file that can be read: a folder of that name or an
// unreadable file would leave the program unskinned without a word.
bool TF_Main::ApplySkin()
{
    switch (ApplySkinFile(Data.DataFolder)) {
    case TSkinLoad::Applied:
        return true;
    case TSkinLoad::NotFound:
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, ShellTexts::SkinNotFound);
        return false;
    case TSkinLoad::Unreadable:
        break;
    }
    Dialogs::ShowWarning(this, Dialogs::ErrorCaption, ShellTexts::SkinUnreadable);
    return false;
}

void TF_Main::FailStartUp()
{
    Dialogs::ShowWarning(this, Dialogs::ErrorCaption, ShellTexts::NotReadyForWork);
    // The window closes locked: the bar no longer follows the busy state.
    disconnect(&Data.Busy, nullptr, this, nullptr);
    Data.Busy.Set(TBusyWith::Nothing);
    ForceClose = true;
    StartUpFinished = true;
    close();
}

void TF_Main::SetBusyMode(bool busy)
{
    Pnl_Main->setEnabled(!busy);
    Data.Busy.Set(busy ? TBusyWith::Work : TBusyWith::Nothing);
    ShowBusy(busy);
}

void TF_Main::ShowBusy(bool busy)
{
    for (QAction* button : {BarBtn_Game, BarBtn_InstallToGame, BarBtn_About})
        button->setEnabled(!busy);
    if (busy) {
        for (const TPageRow& row : PageRows)
            if (!row.Offer.Always)
                (this->*row.Button)->setEnabled(false);
    } else {
        EnableTabsForGame();
    }
}

void TF_Main::EnableTabsForGame()
{
    const TGame game = Data.Settings.Installation.Game;
    for (const TPageRow& row : PageRows)
        if (!row.Offer.Always)
            (this->*row.Button)->setEnabled(row.Offer.Groups.OfferedFor(game));
}

void TF_Main::PressTabButton(QAction* button)
{
    for (QAction* each : PageButtons())
        each->setChecked(each == button);
}

void TF_Main::UpdateCaption(QAction* button)
{
    setWindowTitle(ToQString(ProgramCaption) + QStringLiteral(" - ") + button->text());
}

std::unique_ptr<QWidget> TF_Main::CreatePageForm(QAction* button)
{
    for (const TPageRow& row : PageRows)
        if (this->*row.Button == button)
            return row.Create(*this, Data);
    return PageRows.back().Create(*this, Data);
}

// The new page exists before the old one goes: a page that cannot be built
// leaves everything as it was.
void TF_Main::ShowPage(std::unique_ptr<QWidget> page, QAction* button)
{
    std::unique_ptr<QWidget> old = std::move(PageForm);
    if (old)
        old->close();
    UpdateCaption(button);
    Lbl_Loading->hide();
    Scr_Page->takeWidget();
    Scr_Page->setWidget(page.get());
    Scr_Page->show();
    static_cast<TPageArea*>(Scr_Page)->FitPage();
    // A page opens at its start, wherever the one before stood.
    Scr_Page->horizontalScrollBar()->setValue(0);
    Scr_Page->verticalScrollBar()->setValue(0);
    PageForm = std::move(page);
    PageButton = button;
    old.reset();
    PageForm->show();
    FocusShownPage();
}

// A page opens ready for the keyboard: on the control it chose as it showed,
// else on its first control.
void TF_Main::FocusShownPage()
{
    if (!PageForm || !PageForm->isEnabled())
        return;
    const QWidget* focused = focusWidget();
    if (focused && PageForm->isAncestorOf(focused) && focused->isVisible() && focused->isEnabled())
        return;
    FocusFirstControl(PageForm.get());
}

void TF_Main::BarBtn_Click(QAction* button)
{
    if (!button)
        return;
    if (Data.Busy.IsBusy()) {
        button->setChecked(button == PageButton);
        return;
    }
    PressTabButton(button);
    if (!PageForm)
        return;
    const QMetaObject* pageClass = PageRows.back().PageClass;
    for (const TPageRow& row : PageRows)
        if (this->*row.Button == button)
            pageClass = row.PageClass;
    if (PageForm->metaObject() == pageClass)
        return;
    std::unique_ptr<QWidget> page;
    try {
        page = CreatePageForm(button);
    } catch (...) {
        PressTabButton(PageButton);
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, ExceptionText(std::current_exception()));
        return;
    }
    // A page's close or show handler may throw too; nothing may reach the event loop.
    try {
        ShowPage(std::move(page), button);
    } catch (...) {
        PressTabButton(PageButton);
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, ExceptionText(std::current_exception()));
    }
}

void TF_Main::RequestPageSwitch(TPageSwitchRequest page)
{
    PendingPageRequest = page;
    setEnabled(false);
    HeldKeys->Hold();
    Timer_TabSwitcher.start();
}

void TF_Main::Timer_TabSwitcherTimer()
{
    switch (PendingPageRequest) {
    case PageSwitchRequests::GuiThemeEditor: BarBtn_Click(BarBtn_GuiThemeEditor); break;
    case PageSwitchRequests::HudBuilder: BarBtn_Click(BarBtn_HudBuilder); break;
    default: break;
    }
    PendingPageRequest = PageSwitchRequests::None;
    Timer_TabSwitcher.stop();
    setEnabled(true);
    // The page was shown into the disabled window, which no control could take the focus in.
    FocusShownPage();
    HeldKeys->Release();
}

void TF_Main::closeEvent(QCloseEvent* event)
{
    // Only the install's writing holds the window: a plan or a check that
    // waits on a disk is abandoned with the page. The player who quits while
    // it writes is asked whether to quit once it has ended and its result
    // has been shown; asked again, the last answer holds.
    if (Data.Busy.IsWriting()) {
        event->ignore();
        const bool quit = Dialogs::AskYesNo(this, Dialogs::ConfirmationCaption, ShellTexts::QuitAfterWriting);
        // The install may have ended while the question was open, its result shown after it.
        QuitAfterWriting = quit && Data.Busy.IsWriting();
        if (quit && !QuitAfterWriting)
            QMetaObject::invokeMethod(this, &TF_Main::CloseAsAnswered, Qt::QueuedConnection);
        return;
    }
    if (!ForceClose && !Dialogs::AskYesNo(this, Dialogs::ConfirmationCaption, ShellTexts::QuitQuestion)) {
        event->ignore();
        return;
    }
    try {
        if (PageForm)
            PageForm->close();
    } catch (...) {
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, ExceptionText(std::current_exception()));
    }
    SaveSettingsOnClose();
    event->accept();
}

void TF_Main::CloseAsAnswered()
{
    ForceClose = true;
    close();
}

void TF_Main::SaveSettingsOnClose()
{
    const auto& save = ShellServices().SaveSettings;
    if (!SettingsReady || !save)
        return;
    bool saved = false;
    try {
        saved = save(Data.Settings, Data.DataFolder);
    } catch (...) {
        saved = false;
    }
    if (!saved)
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, ShellTexts::SettingsNotSaved);
}

QString ExceptionText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (*e.what())
            return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return ShellTexts::UnknownError.toString();
}
