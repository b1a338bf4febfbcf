#include "installpage/U_InstallToGame.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QStringList>
#include <QVBoxLayout>
#include <filesystem>

#include "install/InstallGameFolders.h"
#include "installpage/InstallPageParts.h"
#include "installpage/InstallPageTexts.h"
#include "install/InstallTargets.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "steam/SteamAppManifests.h"
#include "steam/SteamLibraries.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/PathField.h"
#include "ui/ShellServices.h"

using namespace NS_KVX;

namespace {

constexpr std::uint16_t HotGlyphImage = 2;
constexpr std::uint16_t NormalGlyphImage = 3;
constexpr int RowHeight = 48;
constexpr int HeaderWidth = 120;
constexpr int FolderGlyphSize = 32;
constexpr int TopPanelHeight = 270;
constexpr int TopPanelMargin = 10;
// The tips' width and their gap from the folder rows where the page has the
// room it was made for. On a narrower page the tips wrap onto more lines,
// down to the least width at which they still fit the panel's height, and
// the gap gives way down to the part the tips column keeps as its margin.
constexpr int TipsWidth = 400;
constexpr int TipsGap = 30;
constexpr int TipsLeastGap = 10;

const QString CustomFolderTip1 = QStringLiteral("The install creates the \"custom\" folder if it is missing.");
const QString CustomFolderTip2 = QStringLiteral(
    "Make sure that the \"custom\" folder doesn't contain any other non-KVX VEZe, otherwise the new KVX-HUD won't "
    "work correctly.");
const QString ClassicTip1 = QStringLiteral("Classic Half-Life 2 games aren't using \"custom\" folder now.");
const QString ClassicTip2 = QStringLiteral(
    "The files will be unpacked and overwritten to the \"hl2_complete\" folder. If you want to delete the KVX HUD, "
    "you will have to restore the game files via Steam.");

// In the path field while the page looks for the folder to show.
const QString LookingForFolderText = QStringLiteral("Checking…");

const QString PathErrorText =
    QStringLiteral("An unknown error has occurred while processing the selected path. Try again.");

bool IsFolder(const QString& text)
{
    std::error_code error;
    return !text.isEmpty() && std::filesystem::is_directory(ToFilePath(text), error);
}

// The folder itself or the nearest of its parents that is there: the game's
// "custom" folder may not be made yet, and Qt's dialog would then offer its
// name with the Choose button disabled.
QString NearestFolder(QString folder)
{
    while (!IsFolder(folder)) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return folder;
        folder = parent;
    }
    return folder;
}

// The game's folder in the first Steam library of this machine that has it,
// or an empty text.
QString FolderFoundInSteam(TGame game, const std::vector<std::filesystem::path>& libraries)
{
    const auto found = FindGameInstallFolder(game, libraries);
    return found ? PathText(*found) : QString();
}

QString FolderFoundInSteam(TGame game, const std::filesystem::path& home)
{
    return FolderFoundInSteam(game, SteamLibraries(home));
}

// The folder counts as gone when neither it nor its game's folder is there:
// a "custom" folder not made yet is not a moved game.
TInstallRun::TFolderShown FollowMovedGame(const std::u16string& folder, TGame game, const std::filesystem::path& home)
{
    const QString saved = QString::fromStdU16String(folder);
    if (folder.empty() || IsFolder(saved) || IsFolder(ToQString(InstallFolderOf(folder, game).GameFolder.u16string())))
        return {folder, false, {}};
    const QString found = FolderFoundInSteam(game, home);
    if (found.isEmpty() || found == saved)
        return {folder, false, {}};
    return {found.toStdU16String(), true, {}};
}

// The folder as the install takes it, and the line that says where the
// install goes when that is elsewhere than the folder given.
TInstallRun::TFolderShown AsTheInstallTakesIt(TInstallRun::TFolderShown shown, TGame game)
{
    if (shown.Folder.empty())
        return shown;
    const TInstallFolder folder = InstallFolderOf(shown.Folder, game);
    shown.Folder = folder.Chosen;
    shown.Redirected = FolderRedirectText(folder);
    return shown;
}

// Away from the window's thread, as it may wait on the disk: the saved
// folder, or the game's folder in Steam where none is saved or the saved one
// is another game's.
TInstallRun::TFolderShown FolderToShow(const std::u16string& saved, TGame game, const std::filesystem::path& home)
{
    if (saved.empty() || IsAnotherGamesFolder(saved, game))
        if (const QString found = FolderFoundInSteam(game, home); !found.isEmpty())
            return AsTheInstallTakesIt(FollowMovedGame(found.toStdU16String(), game, home), game);
    return AsTheInstallTakesIt(FollowMovedGame(saved, game, home), game);
}

// The folder the folder dialog opens in: the stored one, else the game's
// folder in the first Steam library that has it, else that library's games
// when there is one.
QString FolderDialogStart(const QString& stored, TGame game)
{
    if (IsFolder(stored))
        return stored;
    const std::vector<std::filesystem::path> libraries = SteamLibraries(HomeFolder());
    if (const QString found = FolderFoundInSteam(game, libraries); !found.isEmpty())
        return NearestFolder(found);
    const QString games = libraries.empty() ? QString() : PathText(libraries.front() / "steamapps/common");
    return IsFolder(games) ? games : QDir::homePath();
}

QLabel* RowHeader(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    SetWidthAtLeast(label, HeaderWidth);
    return label;
}

QLabel* GreyedLabel(const QString& name, QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setEnabled(false);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    return label;
}

void SetHighlighted(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, HighlightQColor());
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(HighlightQColor().name()));
}

QWidget* Row(const QString& name, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    row->setFixedHeight(RowHeight);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return row;
}

// The tips beside the folder rows, which narrow no further than their
// wrapped texts still fit the column's height.
class TTipsColumn : public QWidget {
public:
    TTipsColumn(int room, QWidget* parent) : QWidget(parent), Room(room) {}

    QSize minimumSizeHint() const override
    {
        QSize least = QWidget::minimumSizeHint();
        least.setWidth(LeastWidthForHeight(*this, Room, least.width(), maximumWidth()));
        return least;
    }

private:
    int Room;
};

constexpr int InstallButtonWidth = 640;
constexpr int FullGlyph = 256;
constexpr int LeastGlyph = FullGlyph / 2;
// Between the glyph and the caption, and around both.
constexpr int CaptionGap = 8;
constexpr int GlyphMargin = 10;

} // namespace

int TInstallButton::HeightFor(int glyph) const
{
    return glyph + CaptionGap + QFontMetrics(font()).height() + 2 * GlyphMargin;
}

QSize TInstallButton::sizeHint() const
{
    return {InstallButtonWidth, HeightFor(FullGlyph)};
}

QSize TInstallButton::minimumSizeHint() const
{
    return {InstallButtonWidth, HeightFor(LeastGlyph)};
}

int TInstallButton::GlyphRoom() const
{
    return std::clamp(height() - HeightFor(0), LeastGlyph, FullGlyph);
}

int TInstallButton::GlyphExtent() const
{
    const int room = GlyphRoom();
    return isDown() ? room * 15 / 16 : room;
}

QColor TInstallButton::CaptionColor() const
{
    if (!isEnabled())
        return palette().color(QPalette::Disabled, QPalette::ButtonText);
    if (hasFocus() || underMouse() || isDown())
        return HighlightQColor();
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void TInstallButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const QFontMetrics metrics(font());
    const int room = GlyphRoom();
    const int extent = GlyphExtent();
    const int captionHeight = metrics.height();
    const int top = (height() - room - captionHeight - CaptionGap) / 2;
    if (!Glyph.isNull()) {
        const QRect glyphRect((width() - extent) / 2, top + (room - extent) / 2, extent, extent);
        painter.drawPixmap(glyphRect, Glyph);
    }
    painter.setFont(font());
    painter.setPen(CaptionColor());
    painter.drawText(QRect(0, top + room + CaptionGap, width(), captionHeight), Qt::AlignCenter, text());
}

TF_InstallToGame::TF_InstallToGame(QWidget* owner, TAppData& data) : QWidget(owner), Data(data)
{
    setObjectName("F_InstallToGame");
    QFont pageFont = font();
    pageFont.setFamily(QStringLiteral("Tahoma"));
    setFont(pageFont);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(BuildTopPanel());
    main->addWidget(BuildClientPanel(), 1);

    Run = new TInstallRun(this, Data);
    connect(Run, &TInstallRun::StageChanged, this, &TF_InstallToGame::ShowStage);
    connect(Run, &TInstallRun::ProgressChanged, PB_Install, &QProgressBar::setValue);
    connect(Run, &TInstallRun::GameCheckUnfinished, this,
            [this](TReadBound bound) { ShowCheckLine(GameCheckEndedText(bound)); });
    connect(Run, &TInstallRun::WorkNotStarted, this, [this](TUnstartedWork work, TNotBegun why) {
        if (work == TUnstartedWork::GameCheck)
            ShowCheckLine(WorkNotStartedText(work, why));
        else
            ShowMessageLine(WorkNotStartedText(work, why));
    });
    // What the check could not tell, an install has made out of date.
    connect(Run, &TInstallRun::InstallEnded, this, [this] {
        if (CheckLineShown)
            ShowFirstTip();
    });
    connect(Run, &TInstallRun::FolderFound, this, &TF_InstallToGame::ShowFolderFound);

    HotGlyph = ShellServices().LoadImage(Data, HotGlyphImage);
    NormalGlyph = ShellServices().LoadImage(Data, NormalGlyphImage);
    ShowGameTexts();
    PB_Install->hide();
    // Folder and game names may hold anything, markup too: shown as written.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

QWidget* TF_InstallToGame::BuildTopPanel()
{
    auto* top = new QWidget(this);
    top->setObjectName("Pnl_Main_Top");
    top->setFixedHeight(TopPanelHeight);
    auto* layout = new QHBoxLayout(top);
    layout->setContentsMargins(TopPanelMargin, TopPanelMargin, TopPanelMargin, TopPanelMargin);
    layout->setSpacing(0);
    layout->addWidget(BuildGameAndPathPanel(), 1);
    layout->addSpacerItem(new QSpacerItem(TipsGap - TipsLeastGap, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    layout->addWidget(BuildTipsPanel());
    return top;
}

QWidget* TF_InstallToGame::BuildGameAndPathPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_GameAndPath");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget* game = Row("Pnl_Game", panel);
    Lbl_SelectedGameHdr = RowHeader(QStringLiteral("Selected game:"), game);
    Lbl_SelectedGame = new QLabel(QStringLiteral("game name"), game);
    Lbl_SelectedGame->setObjectName("Lbl_SelectedGame");
    QFont bold = Lbl_SelectedGame->font();
    bold.setBold(true);
    Lbl_SelectedGame->setFont(bold);
    game->layout()->addWidget(Lbl_SelectedGameHdr);
    game->layout()->addWidget(Lbl_SelectedGame);
    column->addWidget(game);

    QWidget* example = Row("Pnl_PathExample", panel);
    Lbl_PathExampleHdr = RowHeader(QStringLiteral("Path example:"), example);
    Lbl_PathExamplePart1 = new QLabel(QStringLiteral("~/.local/share/Steam/steamapps/"), example);
    Lbl_PathExamplePart2 = new QLabel(example);
    Lbl_PathExamplePart3 = new QLabel(QString::fromStdU16String(std::u16string(CustomFolderTail)), example);
    auto* exampleLayout = static_cast<QHBoxLayout*>(example->layout());
    for (QLabel* label : {Lbl_PathExampleHdr, Lbl_PathExamplePart1, Lbl_PathExamplePart2, Lbl_PathExamplePart3})
        exampleLayout->addWidget(label);
    exampleLayout->addStretch(1);
    column->addWidget(example);

    QWidget* path = Row("Pnl_Path", panel);
    path->layout()->setContentsMargins(0, 4, 0, 4);
    Lbl_Path = RowHeader(QStringLiteral("Selected path:"), path);
    TE_Path = new TPathField(path);
    TE_Path->setObjectName("TE_Path");
    Btn_ChoosePath = new QToolButton(path);
    Btn_ChoosePath->setObjectName("Btn_ChoosePath");
    Btn_ChoosePath->setFixedSize(40, 40);
    Btn_ChoosePath->setToolTip(QStringLiteral("Choose path"));
    Btn_ChoosePath->setIcon(FolderGlyph(FolderGlyphSize));
    Btn_ChoosePath->setIconSize(QSize(FolderGlyphSize, FolderGlyphSize));
    Btn_ChoosePath->setAutoRaise(true);
    // The skin's tool-button padding would shrink the glyph to a third.
    Btn_ChoosePath->setStyleSheet(QStringLiteral("QToolButton { padding: 2px; }"));
    auto* pathLayout = static_cast<QHBoxLayout*>(path->layout());
    pathLayout->addWidget(Lbl_Path);
    pathLayout->addWidget(TE_Path, 1);
    pathLayout->addSpacing(20);
    pathLayout->addWidget(Btn_ChoosePath);
    column->addWidget(path);
    connect(Btn_ChoosePath, &QToolButton::clicked, this, &TF_InstallToGame::Btn_ChoosePathClick);

    for (auto [name, label] : {std::pair{"Pnl_MainTip1", &Lbl_MainTip1}, std::pair{"Pnl_MainTip2", &Lbl_MainTip2}}) {
        QWidget* row = Row(QString::fromLatin1(name), panel);
        row->layout()->setContentsMargins(HeaderWidth, 0, 0, 0);
        *label = GreyedLabel(QString::fromLatin1(name).replace("Pnl_", "Lbl_"), row, Qt::AlignLeft | Qt::AlignVCenter);
        row->layout()->addWidget(*label);
        column->addWidget(row);
    }
    column->addStretch(1);
    return panel;
}

QWidget* TF_InstallToGame::BuildTipsPanel()
{
    auto* panel = new TTipsColumn(TopPanelHeight - 2 * TopPanelMargin, this);
    panel->setObjectName("Pnl_Tips");
    panel->setMaximumWidth(TipsLeastGap + TipsWidth);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(TipsLeastGap, 8, 0, 8);
    auto* bevel = new QFrame(panel);
    bevel->setObjectName("Bvl_Tips");
    bevel->setFrameShape(QFrame::VLine);
    layout->addWidget(bevel);

    auto* tips = new QWidget(panel);
    tips->setObjectName("Pnl_Tips_Client");
    auto* column = new QVBoxLayout(tips);
    column->setContentsMargins(10, 10, 0, 0);
    Lbl_Tip1 = GreyedLabel("Lbl_Tip1", tips, Qt::AlignCenter);
    Lbl_Tip1->setText(QStringLiteral(
        "Tip 1: To disable the brackets around the crosshair, enter \"hud_quickinfo 0\" in the game console."));
    Lbl_Tip2 = GreyedLabel("Lbl_Tip2", tips, Qt::AlignCenter);
    Lbl_Tip2->setText(QStringLiteral("Tip 2: Enter \"hud_fastswitch 0\" in the game console to enable weapon slots "
                                     "or \"hud_fastswitch 1\" to disable it."));
    Lbl_Tip3 = GreyedLabel("Lbl_Tip3", tips, Qt::AlignCenter);
    Lbl_Tip3->setText(QStringLiteral(
        "Tip 3: When playing HL2DM, use the bind-command <bind \"F5\" \"spectate; hud_reloadscheme\"> to enter the "
        "spectator mode with reloaded HUD (or re-reload HUD if it didn't work). This will disable unnecessary HUD "
        "elements in the spectator mode (1 HP flickering HL2DM bug)."));
    column->addWidget(Lbl_Tip1);
    column->addWidget(Lbl_Tip2, 1);
    column->addWidget(Lbl_Tip3);
    layout->addWidget(tips, 1);
    return panel;
}

QWidget* TF_InstallToGame::BuildClientPanel()
{
    auto* client = new QWidget(this);
    client->setObjectName("Pnl_Main_Client");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(0);

    Btn_InstallToGame = new TInstallButton(QStringLiteral("Install To Game"), client);
    Btn_InstallToGame->setObjectName("Btn_InstallToGame");
    QFont bold = Btn_InstallToGame->font();
    bold.setBold(true);
    Btn_InstallToGame->setFont(bold);
    // As tall as its glyph whole where the screen has room; shorter on a
    // laptop's, so that the page fits without scrolling.
    Btn_InstallToGame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    Btn_InstallToGame->setEnabled(false);
    Btn_InstallToGame->installEventFilter(this);
    connect(Btn_InstallToGame, &QPushButton::clicked, this, &TF_InstallToGame::Btn_InstallToGameClick);
    column->addStretch(1);
    column->addWidget(Btn_InstallToGame, 0, Qt::AlignCenter);
    column->addStretch(1);

    auto* progress = new QWidget(client);
    progress->setObjectName("Pnl_Progress");
    progress->setFixedHeight(30);
    auto* bar = new QHBoxLayout(progress);
    bar->setContentsMargins(0, 0, 0, 0);
    PB_Install = MakeReadableProgressBar(progress);
    PB_Install->setObjectName("PB_Install");
    PB_Install->setRange(0, 100);
    PB_Install->setFocusPolicy(Qt::NoFocus);
    PB_Install->setStyleSheet(QStringLiteral("QProgressBar { font-weight: bold; text-align: center; }"
                                             "QProgressBar::chunk { background-color: rgb(40, 211, 0); }"));
    bar->addWidget(PB_Install);
    column->addWidget(progress);
    return client;
}

void TF_InstallToGame::ShowGameTexts()
{
    const TGame game = Data.Settings.Installation.Game;
    SetHighlighted(Lbl_SelectedGame);
    Lbl_SelectedGame->setText(QString::fromUtf16(GameName(game)));
    SetHighlighted(Lbl_PathExamplePart2);
    Lbl_PathExamplePart2->setText(game < GameCount ? QString::fromStdU16String(std::u16string(ExampleGameFolder(game)))
                                                   : QStringLiteral("game folder"));
    const bool classic = InstallsIntoOwnFolder(game);
    ShowFirstTip();
    Lbl_MainTip2->setText(classic ? ClassicTip2 : CustomFolderTip2);
    QFont tail = Lbl_PathExamplePart3->font();
    tail.setStrikeOut(classic);
    Lbl_PathExamplePart3->setFont(tail);
    Lbl_PathExamplePart3->setEnabled(!classic);
}

void TF_InstallToGame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TF_InstallToGame::FormShow()
{
    Btn_InstallToGame->Glyph = NormalGlyph;
    Btn_InstallToGame->update();
    TE_Path->clear();
    Run->Open([saved = Data.Settings.Installation.UnpackPath, game = Data.Settings.Installation.Game,
               home = HomeFolder()] { return FolderToShow(saved, game, home); });
    TE_Path->setPlaceholderText(Run->IsOpening() ? LookingForFolderText : QString());
    UpdateInstallButton();
    FocusInstallOrPath();
}

// What the player must read takes the first tip's row in the page's own
// text colour, not a tip's grey.
void TF_InstallToGame::ShowMessageLine(const QString& text)
{
    Lbl_MainTip1->setText(text);
    Lbl_MainTip1->setEnabled(true);
    CheckLineShown = false;
}

void TF_InstallToGame::ShowCheckLine(const QString& text)
{
    ShowMessageLine(text);
    CheckLineShown = true;
}

void TF_InstallToGame::ShowFirstTip()
{
    Lbl_MainTip1->setEnabled(false);
    Lbl_MainTip1->setText(InstallsIntoOwnFolder(Data.Settings.Installation.Game) ? ClassicTip1 : CustomFolderTip1);
    CheckLineShown = false;
}

// The page opens ready for Return: on the install button once a folder is
// shown, else on the folder button (the path field only shows the folder),
// until the player moves the focus.
void TF_InstallToGame::FocusInstallOrPath()
{
    const QWidget* focused = window()->focusWidget();
    if (focused && focused != TE_Path && focused != Btn_ChoosePath && isAncestorOf(focused))
        return;
    const bool ready = Btn_InstallToGame->isEnabled() && !TE_Path->text().isEmpty();
    (ready ? static_cast<QWidget*>(Btn_InstallToGame) : Btn_ChoosePath)->setFocus(Qt::TabFocusReason);
}

void TF_InstallToGame::ShowFolderFound(const QString& folder, bool moved, const QString& redirected)
{
    TE_Path->setPlaceholderText(QString());
    TE_Path->setText(folder);
    const QString line = moved ? GameFolderMovedText(folder) : QString();
    if (!line.isEmpty() || !redirected.isEmpty())
        ShowMessageLine(QStringList({line, redirected}).join(QLatin1Char(' ')).trimmed());
    UpdateInstallButton();
    FocusInstallOrPath();
}

// Enabled once the folder to show is known: a click without a folder says what to do.
void TF_InstallToGame::UpdateInstallButton()
{
    Btn_InstallToGame->setEnabled(!Run->IsOpening());
}

void TF_InstallToGame::Btn_ChoosePathClick()
{
    const TInstallationSettings& installation = Data.Settings.Installation;
    QString chosen = Dialogs::GetExistingFolder(
        this, QStringLiteral("Choose path"),
        FolderDialogStart(QString::fromStdU16String(Run->Folder()), installation.Game));
    if (chosen.size() >= 3) {
        TE_Path->clear();
        if (IsFolder(chosen)) {
            // The folder the dialog has just listed: at hand, not on a disk
            // that stopped answering.
            const TInstallFolder folder = InstallFolderOf(chosen.toStdU16String(), installation.Game);
            Data.Settings.Installation.UnpackPath = folder.Chosen;
            Run->SetFolder(folder.Chosen);
            TE_Path->setPlaceholderText(QString());
            TE_Path->setText(QString::fromStdU16String(folder.Chosen));
            ShowGameTexts();
            // Not a tip but where the install goes instead: in the page's own text.
            if (const QString redirected = FolderRedirectText(folder); !redirected.isEmpty())
                ShowMessageLine(redirected);
        } else {
            Dialogs::ShowWarning(this, Dialogs::ErrorCaption, PathErrorText);
        }
        UpdateInstallButton();
    }
}

void TF_InstallToGame::Btn_InstallToGameClick()
{
    Run->Start();
}

void TF_InstallToGame::ShowStage(TInstallRun::TStage stage)
{
    const bool locked = stage == TInstallRun::TStage::Planning || stage == TInstallRun::TStage::Installing;
    if (locked) {
        const bool checking = stage == TInstallRun::TStage::Planning;
        PB_Install->setRange(0, checking ? 0 : 100);
        PB_Install->setFormat(checking ? CheckingFolderText() : QStringLiteral("%p%"));
        PB_Install->setValue(0);
    }
    setEnabled(!locked);
    PB_Install->setVisible(locked);
    // The check disabled the page, and Qt moved the focus away: it comes back
    // to the button that started the install, for its question and its end.
    if (!locked)
        Btn_InstallToGame->setFocus(Qt::OtherFocusReason);
}

bool TF_InstallToGame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Btn_InstallToGame) {
        switch (event->type()) {
        case QEvent::Enter: Btn_InstallToGameMouseEnter(); break;
        case QEvent::Leave: Btn_InstallToGameMouseLeave(); break;
        case QEvent::FocusIn: Btn_InstallToGameEnter(); break;
        case QEvent::FocusOut: Btn_InstallToGameExit(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TF_InstallToGame::Btn_InstallToGameMouseEnter()
{
    Btn_InstallToGame->Glyph = HotGlyph;
    Btn_InstallToGame->update();
}

void TF_InstallToGame::Btn_InstallToGameMouseLeave()
{
    Btn_InstallToGame->Glyph = NormalGlyph;
    Btn_InstallToGame->update();
}

void TF_InstallToGame::Btn_InstallToGameEnter()
{
    Btn_InstallToGameMouseEnter();
}

void TF_InstallToGame::Btn_InstallToGameExit()
{
    Btn_InstallToGameMouseLeave();
}
