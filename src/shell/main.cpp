#include <QApplication>
#include <QMainWindow>

#include "model/ProgramTexts.h"
#include "platform/QtText.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(ToQString(NS_KVX::ProgramCaption));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
