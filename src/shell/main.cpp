// The program: builds the built-in tables, creates the program's state and
// the one main window that works on it, and runs until it closes. Every
// error that escapes is shown before the end.

#include <QApplication>
#include <exception>
#include <filesystem>
#include <system_error>

#include "model/AppSettings.h"
#include "platform/Dialogs.h"
#include "shell/BenchmarkExit.h"
#include "shell/InterfaceLook.h"
#include "shell/U_Main.h"
#include "ui/AppData.h"

namespace {

// Opens every page the selected game offers, each painted once, as the
// benchmark's measure of memory after a full tour.
void VisitEveryPage(TF_Main& window)
{
    for (QAction* button : window.PageButtons()) {
        if (!button->isEnabled())
            continue;
        window.BarBtn_Click(button);
        window.repaint();
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The tables come first; a failure is shown once a box can be.
    std::exception_ptr error;
    try {
        NS_KVX::InitGlobalDefaults();
    } catch (...) {
        error = std::current_exception();
    }

    QApplication app(argc, argv);
    // The data folder is the current directory; the start-up names its faults.
    std::error_code noFolder;
    const std::filesystem::path dataFolder = std::filesystem::current_path(noFolder);
    PrepareApplication(app, dataFolder);
    // Before the window exists, so it is styled once and shows "Loading..."
    // in its skin; the start-up checks the skin again and names its faults.
    ApplySkinFile(dataFolder);
    try {
        if (error)
            std::rethrow_exception(error);
        // After the application: its busy state is a QObject. It outlives the window.
        NS_KVX::TAppData data;
        TF_Main window(data);
        window.show();
        BenchmarkExit::Install(window, [&window] { return window.FirstPageShown(); },
                               [&window] { VisitEveryPage(window); });
        app.exec();
    } catch (...) {
        Dialogs::ShowWarning(nullptr, Dialogs::ErrorCaption, ExceptionText(std::current_exception()));
    }
    return 0;
}
