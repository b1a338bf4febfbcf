// kvx_installdriver <data folder> <custom folder> <look 0|1> [--no-pauses]
//
// Installs the Half-Life 2: Deathmatch interface into <custom folder>/kvx
// through the install page itself, as the player's click does, every
// question answered Yes. Look 0 and look 1 are two interfaces that differ in
// most files. Waits, as the player does, until the page shows its folder and
// has checked the game's files, then clicks. Prints "installing" when the
// click is made and, at the end, the page's questions (after "? ") and
// messages in their order, one a line (a line break inside one as "\n");
// exits 0 when the install succeeded, 1 when it failed or the page never
// became ready.
// kill_install.py kills it at random moments in between; install_on_ntfs.py
// runs it on an NTFS disk.

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "installpage/InstallPageTexts.h"
#include "installpage/U_InstallToGame.h"
#include "packdata/HudConfigParts.h"
#include "platform/Dialogs.h"
#include "ui/AppData.h"

using namespace NS_KVX;
namespace fs = std::filesystem;

namespace {

// A slow disk may take a while; a page that is not ready by then never will be.
constexpr qint64 MaxWaitForThePageMs = 60000;

// Answers every question Yes and remembers the questions and messages.
class TYesDialogs final : public Dialogs::TDialogBackend {
public:
    QStringList Shown;
    bool Succeeded = false;
    void ShowMessage(QWidget*, Dialogs::TDialogKind, QStringView caption, QStringView text) override
    {
        Succeeded = Succeeded || caption == Dialogs::SuccessCaption || caption == InstalledWithWarningCaption;
        Shown << text.toString();
    }
    bool AskYesNo(QWidget*, QStringView, QStringView text, Dialogs::TDefaultAnswer, Dialogs::TQuestionIcon) override
    {
        Shown << QStringLiteral("? ") + text.toString();
        return true;
    }
    Dialogs::TAnswer AskYesNoCancel(QWidget*, QStringView, QStringView text, Dialogs::TDefaultAnswer,
                                    Dialogs::TQuestionIcon) override
    {
        Shown << QStringLiteral("? ") + text.toString();
        return Dialogs::TAnswer::Yes;
    }
    QString PickFile(QWidget*, Dialogs::TDialogKind, QStringView, const Dialogs::TFileDialogOptions&) override
    {
        return {};
    }
    QString PickFolder(QWidget*, QStringView, const QString&) override { return {}; }
};

void UseLook(TAppSettings& settings, int look)
{
    settings.Installation.Game = Games::Hl2Deathmatch;
    settings.HudBuilder.HudStyle = look == 0 ? HudStyles::RezedIdo : HudStyles::Energy;
    settings.MainMenu.Background = look == 0 ? 3 : 6;
    settings.Installation.Language = look == 0 ? Languages::English : Languages::Russian;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || argc > 5 || (argc == 5 && std::strcmp(argv[4], "--no-pauses") != 0)) {
        std::fprintf(stderr, "usage: %s <data folder> <custom folder> <look 0|1> [--no-pauses]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InitGlobalDefaults();
    QApplication app(argc, argv);
    TAppData data;
    data.DataFolder = fs::absolute(argv[1]) / "";
    if (!data.Reader.LoadZlib() || !LoadHudConfigParts(data.Reader, data.DataFolder, data.Parts)) {
        std::fprintf(stderr, "cannot read the packs of %s\n", argv[1]);
        return 1;
    }
    UseLook(data.Settings, std::atoi(argv[3]));
    data.Settings.Installation.UnpackPath = fs::absolute(argv[2]).u16string();

    TYesDialogs dialogs;
    Dialogs::SetBackend(&dialogs);
    TF_InstallToGame page(nullptr, data);
    page.Run->Testing.InstallHooks.Testing.Pauses = argc != 5;
    page.show();

    // The page finds its folder and checks the game away from the window's
    // thread; its button takes a click once that is done.
    const auto ready = [&page] {
        return !page.Run->IsCheckingGame() && !page.Run->IsRunning() && page.Btn_InstallToGame->isEnabled();
    };
    QElapsedTimer waiting;
    waiting.start();
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (clicked) {
            if (!page.Run->IsRunning())
                app.quit();
            return;
        }
        if (!ready()) {
            if (waiting.elapsed() > MaxWaitForThePageMs) {
                dialogs.Shown << QStringLiteral("the page never became ready to install");
                app.quit();
            }
            return;
        }
        std::printf("installing\n");
        std::fflush(stdout);
        page.Btn_InstallToGame->click();
        clicked = true;
    });
    poll.start(20);
    app.exec();
    Dialogs::SetBackend(nullptr);
    for (const QString& message : dialogs.Shown)
        std::printf("%s\n", QString(message).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
    return dialogs.Succeeded ? 0 : 1;
}
