#include <QApplication>
#include <QMainWindow>

#include "model/AppSettings.h"
#include "model/ProgramTexts.h"
#include "platform/QtText.h"
#include "shell/U_About.h"

int main(int argc, char* argv[])
{
    // The built-in tables exist before anything reads a settings record.
    NS_KVX::InitGlobalDefaults();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(ToQString(NS_KVX::ProgramCaption));
    window.setCentralWidget(new TF_About(&window));
    window.resize(1280, 720);
    window.show();
    return app.exec();
}
