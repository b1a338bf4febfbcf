// kvx_screenshots <output folder> [data folder]
//
// Starts the program as the player does (its start-up, skin and font) on the
// offscreen platform and writes a PNG of every page, every tab of a page and
// the dialogs at 1280 x 720 and 1600 x 900 into <output folder>/<w>x<h>/.
// The data folder defaults to the build's. The settings are read from the
// data folder but never saved; message boxes are pictured and answered No
// (Cancel where they have one).

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <functional>
#include <utility>

#include "editors/U_Crosshair.h"
#include "editors/U_GuiThemeEditor.h"
#include "editors/U_MenuCommandsAndFonts.h"
#include "editors/U_SpectatorModeEditor.h"
#include "installpage/InstallPageTexts.h"
#include "installpage/U_InstallToGame.h"
#include "model/Games.h"
#include "platform/Dialogs.h"
#include "shell/InterfaceLook.h"
#include "shell/U_Main.h"
#include "ui/AppData.h"
#include "ui/PaintedGrid.h"
#include "ui/SelectionPage.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;

namespace {

const QSize WindowSizes[] = {{1280, 720}, {1600, 900}};

QDir Output;
int Written = 0;

// Lets layouts, timers and repaints settle.
void Settle(int milliseconds = 150)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

QString FileName(QString name)
{
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    return name.left(80) + QStringLiteral(".png");
}

void Save(QWidget& widget, const QString& name)
{
    Settle();
    const QString path = Output.filePath(FileName(name));
    if (widget.grab().save(path, "PNG")) {
        ++Written;
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

// Pictures message boxes as the program shows them, and answers No.
class TPicturedDialogs final : public Dialogs::TDialogBackend {
public:
    QString NextName = QStringLiteral("message");

    void ShowMessage(QWidget* parent, Dialogs::TDialogKind kind, QStringView caption, QStringView text) override
    {
        Picture(Dialogs::MakeMessageBox(parent, kind, caption, text));
    }
    bool AskYesNo(QWidget* parent, QStringView caption, QStringView text, Dialogs::TDefaultAnswer defaultAnswer,
                  Dialogs::TQuestionIcon icon) override
    {
        Picture(Dialogs::MakeMessageBox(parent, Dialogs::TDialogKind::YesNo, caption, text, defaultAnswer, icon));
        return false;
    }
    Dialogs::TAnswer AskYesNoCancel(QWidget* parent, QStringView caption, QStringView text,
                                    Dialogs::TDefaultAnswer defaultAnswer, Dialogs::TQuestionIcon icon) override
    {
        Picture(Dialogs::MakeMessageBox(parent, Dialogs::TDialogKind::YesNoCancel, caption, text, defaultAnswer, icon));
        return Dialogs::TAnswer::Cancel;
    }
    // Pictured, then cancelled.
    QString PickFile(QWidget* parent, Dialogs::TDialogKind kind, QStringView caption,
                     const Dialogs::TFileDialogOptions& options) override
    {
        Picture(Dialogs::MakeFileDialog(parent, kind, caption, options));
        return {};
    }
    // The folder the next folder dialog answers with; none: cancelled.
    QString NextFolder;

    QString PickFolder(QWidget* parent, QStringView caption, const QString& folder) override
    {
        Picture(Dialogs::MakeFolderDialog(parent, caption, folder));
        return std::exchange(NextFolder, QString());
    }

private:
    // Shown modal as the program shows it, in the detail view the columns
    // widen it for, and pictured once it has taken its size.
    void Picture(std::unique_ptr<QFileDialog> dialog)
    {
        dialog->setViewMode(QFileDialog::Detail);
        dialog->open();
        Save(*dialog, QStringLiteral("dialog_") + NextName);
        dialog->close();
    }

    void Picture(std::unique_ptr<QMessageBox> box)
    {
        box->show();
        Save(*box, QStringLiteral("dialog_") + NextName);
        box->close();
    }
};

TPicturedDialogs PicturedDialogs;

// Opens a modal dialog with open(), pictures it and closes it again.
void SaveModal(const QString& name, const std::function<void()>& open)
{
    auto* poll = new QTimer;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, [poll, name, &clock] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            Save(*modal, QStringLiteral("dialog_") + name);
            modal->close();
        } else if (clock.elapsed() > 5000) {
            poll->stop();
            std::fprintf(stderr, "no dialog for %s\n", qPrintable(name));
        }
    });
    poll->start(50);
    open();
    delete poll;
}

// Every tab of every tab control in root, each picture of the whole window.
void SaveTabs(QWidget& window, QWidget& root, const QString& prefix)
{
    for (QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // The first tab shown is in the page's own picture.
            if (i == first || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            const QString name = prefix + QStringLiteral("_tab%1_").arg(i) + tabs->tabText(i).trimmed();
            Save(window, name);
        }
        tabs->setCurrentIndex(first);
        Settle();
    }
}

void SavePages(TF_Main& window)
{
    int number = 0;
    for (QAction* button : window.PageButtons()) {
        ++number;
        if (!button->isEnabled())
            continue;
        window.BarBtn_Click(button);
        Settle(300);
        const QString name = QStringLiteral("%1_%2").arg(number, 2, 10, QLatin1Char('0')).arg(button->text().trimmed());
        Save(window, name);
        if (QWidget* page = window.Page())
            SaveTabs(window, *page, name);
    }
}

template <typename TPage> TPage* OpenPage(TF_Main& window, QAction* button)
{
    window.BarBtn_Click(button);
    Settle(300);
    return qobject_cast<TPage*>(window.Page());
}

// The install page with its path field focused, the game's own folder
// chosen, the folder being checked and the install under way.
void SaveInstallPageStates(TF_Main& window, TF_InstallToGame& install)
{
    QTemporaryDir scratch;
    const QString game = scratch.path() + QStringLiteral("/SteamLibrary/steamapps/common/Half-Life 2 Deathmatch/hl2mp");
    if (QDir().mkpath(game)) {
        QFile info(game + QStringLiteral("/gameinfo.txt"));
        if (info.open(QIODevice::WriteOnly))
            info.close();
        PicturedDialogs.NextName = QStringLiteral("choose_game_folder");
        PicturedDialogs.NextFolder = game;
        install.Btn_ChoosePath->click();
    }
    window.activateWindow();
    Settle();
    install.TE_Path->setFocus(Qt::TabFocusReason);
    Save(window, QStringLiteral("install_game_folder_path_focused"));
    install.setEnabled(false);
    install.PB_Install->setRange(0, 0);
    install.PB_Install->setFormat(CheckingFolderText());
    install.PB_Install->show();
    Save(window, QStringLiteral("install_checking"));
    install.PB_Install->setRange(0, 100);
    install.PB_Install->setFormat(QStringLiteral("%p%"));
    install.PB_Install->setValue(48);
    Save(window, QStringLiteral("install_progress_48"));
    install.PB_Install->hide();
    install.setEnabled(true);
}

// A selection page as the keyboard leaves it: its grid focused on a row,
// the row menu opened by the Menu key, and the row's large preview.
void SaveSelectionByKeyboard(TF_Main& window, QAction* button, const QString& name)
{
    auto* page = OpenPage<TF_SelectionPage>(window, button);
    if (!page)
        return;
    auto* grid = page->findChild<TPaintedGridView*>(QStringLiteral("GTV_Presets"));
    if (!grid)
        return;
    // The focus shows in the active window only.
    window.activateWindow();
    Settle();
    grid->setFocus(Qt::TabFocusReason);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &down);
    Save(window, name + QStringLiteral("_grid_focused"));
    const QPoint row = grid->CurrentRowRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, row, grid->viewport()->mapToGlobal(row));
    QCoreApplication::sendEvent(grid, &menuKey);
    if (QMenu* menu = page->PM_Presets; menu->isVisible()) {
        Save(*menu, QStringLiteral("menu_") + name + QStringLiteral("_presets"));
        menu->close();
    }
    for (QAction* save : page->findChildren<QAction*>(QRegularExpression(QStringLiteral("^PBtn_UserBuilds_Export")))) {
        PicturedDialogs.NextName = name + QStringLiteral("_save_file");
        save->trigger();
    }
    page->PBtn_Presets_ShowBigPreview->trigger();
    if (auto* preview = page->findChild<TF_BigPreview*>()) {
        Save(*preview, QStringLiteral("dialog_") + name + QStringLiteral("_row_big_preview"));
        preview->close();
    }
}

void SaveDialogs(TF_Main& window, TAppSettings& settings)
{
    PicturedDialogs.NextName = QStringLiteral("quit_question");
    window.close();

    if (auto* install = OpenPage<TF_InstallToGame>(window, window.BarBtn_InstallToGame)) {
        // The page finds the folder it shows away from the window.
        while (install->Run->IsOpening())
            Settle(50);
        const std::u16string stored = settings.Installation.UnpackPath;
        const std::u16string shown = install->Run->Folder();
        install->Run->SetFolder(u"");
        PicturedDialogs.NextName = QStringLiteral("install_without_folder");
        install->Btn_InstallToGame->click();
        install->Run->SetFolder(QDir::tempPath().toStdU16String());
        PicturedDialogs.NextName = QStringLiteral("install_wrong_folder");
        install->Btn_InstallToGame->click();
        // The folder is checked away from the window; the question follows.
        while (install->Run->IsRunning())
            Settle(50);
        install->Run->SetFolder(shown);
        PicturedDialogs.NextName = QStringLiteral("choose_path");
        install->Btn_ChoosePath->click();
        SaveInstallPageStates(window, *install);
        // The install and the choice above set the folder; the pictures after these
        // start from the one stored.
        settings.Installation.UnpackPath = stored;
    }
    SaveSelectionByKeyboard(window, window.BarBtn_HudSelection, QStringLiteral("hud"));
    SaveSelectionByKeyboard(window, window.BarBtn_GuiThemeSelection, QStringLiteral("gui_theme"));
    if (auto* crosshair = OpenPage<TF_Crosshair>(window, window.BarBtn_Crosshair)) {
        SaveModal(QStringLiteral("crosshair_element"),
                  [crosshair] { crosshair->GTV_SingleCrosshair_Col_EditPropertiesButtonClick(0); });
        PicturedDialogs.NextName = QStringLiteral("crosshair_save_file");
        crosshair->PBtn_ExportClick();
        PicturedDialogs.NextName = QStringLiteral("crosshair_load_file");
        crosshair->PBtn_ImportClick();
    }
    if (auto* menu = OpenPage<TF_MenuCommandsAndFonts>(window, window.BarBtn_MainCommandsAndFonts)) {
        PicturedDialogs.NextName = QStringLiteral("menu_commands_save_file");
        menu->Btn_CmdBuilderTable_SaveClick();
        PicturedDialogs.NextName = QStringLiteral("menu_commands_load_file");
        menu->Btn_CmdBuilderTable_LoadClick();
    }
    if (auto* spectator = OpenPage<TF_SpectatorModeEditor>(window, window.BarBtn_SpectatorModeEditor))
        SaveModal(QStringLiteral("tip"), [spectator] { spectator->Btn_AboutCustomFontForPlayer->click(); });
    if (auto* theme = OpenPage<TF_GuiThemeEditor>(window, window.BarBtn_GuiThemeEditor)) {
        PicturedDialogs.NextName = QStringLiteral("gui_theme_load_file");
        theme->Btn_GuiTheme_LoadClick();
        theme->Btn_GuiPreviewClick();
        Settle(300);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &window && top->isVisible() && top->windowTitle() == QStringLiteral("GUI Theme")) {
                Save(*top, QStringLiteral("dialog_gui_theme_big_preview"));
                top->close();
            }
    }
    // The Editors menu, open.
    OpenPage<QWidget>(window, window.BarBtn_Game);
    QToolButton* editors = window.BSI_Editors;
    editors->menu()->popup(editors->mapToGlobal(editors->rect().bottomLeft()));
    // The item the arrow keys reach, highlighted.
    Settle();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(editors->menu(), &down);
}

// The screen the pictures are taken on: a full-HD one, as most players
// have. The offscreen platform's own is 800 x 600, on which the dialogs
// would open smaller than the player sees them.
std::filesystem::path WriteScreenConfig()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::temp_directory_path(error) /
                                       ("kvx_screenshots_screen_" + std::to_string(QCoreApplication::applicationPid()) +
                                        ".json");
    std::ofstream out(path);
    out << R"({"screens": [{"name": "fullhd", "x": 0, "y": 0, "width": 1920, "height": 1080, )"
        << R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})" << '\n';
    out.close();
    return !error && out ? path : std::filesystem::path();
}

bool WaitForStartUp(TF_Main& window)
{
    QElapsedTimer clock;
    clock.start();
    while (!window.StartUpDone() && clock.elapsed() < 60000)
        Settle(50);
    return window.StartUpDone() && window.Page();
}

} // namespace

int main(int argc, char* argv[])
{
    std::filesystem::path screen;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        screen = WriteScreenConfig();
        const std::string platform = screen.empty() ? "offscreen" : "offscreen:configfile=" + screen.string();
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    }
    QApplication app(argc, argv);
    if (!screen.empty())
        std::filesystem::remove(screen);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: kvx_screenshots <output folder> [data folder]\n");
        return 2;
    }
    const QString outputRoot = QDir(args[1]).absolutePath();
    if (!QDir::setCurrent(args.size() == 3 ? args[2] : QStringLiteral(KVX_DATA_DIR))) {
        std::fprintf(stderr, "no data folder\n");
        return 1;
    }
    PrepareApplication(app, std::filesystem::current_path());
    Dialogs::SetBackend(&PicturedDialogs);

    TAppData data;
    auto window = std::make_unique<TF_Main>(data);
    window->show();
    if (!WaitForStartUp(*window)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    // Every page: the game that offers them all.
    data.Settings.Installation.Game = Games::Hl2Deathmatch;
    window->EnableTabsForGame();
    for (const QSize& size : WindowSizes) {
        Output = QDir(outputRoot + QStringLiteral("/%1x%2").arg(size.width()).arg(size.height()));
        if (!Output.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(Output.path()));
            return 1;
        }
        window->setMinimumSize(size);
        window->resize(size);
        Settle(300);
        SavePages(*window);
        SaveDialogs(*window, data.Settings);
        if (QMenu* menu = window->BSI_Editors->menu(); menu && menu->isVisible()) {
            Save(*menu, QStringLiteral("menu_editors"));
            menu->close();
        }
    }
    // Destroyed without a close: nothing is asked and nothing saved.
    window.reset();
    std::printf("%d pictures\n", Written);
    return Written > 0 ? 0 : 1;
}
