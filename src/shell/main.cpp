// The program: builds the built-in tables, creates the one main window and
// runs until it closes. Every error that escapes is shown before the end.

#include <QApplication>
#include <exception>

#include "model/AppSettings.h"
#include "platform/Dialogs.h"
#include "shell/StartUpLook.h"
#include "shell/U_Main.h"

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
    PrepareApplication(app);
    try {
        if (error)
            std::rethrow_exception(error);
        TF_Main window;
        window.show();
        app.exec();
    } catch (...) {
        Dialogs::ShowWarning(nullptr, Dialogs::ErrorCaption, ExceptionText(std::current_exception()));
    }
    return 0;
}
