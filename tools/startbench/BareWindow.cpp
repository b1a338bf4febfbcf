// The yardstick of the start-up benchmark: a plain Qt main window of the
// program's size and font, which exits once it is first painted.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

#include "shell/BenchmarkExit.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setPixelSize(16);
    QApplication::setFont(font);
    QMainWindow window;
    window.addToolBar(QStringLiteral("Bar"))->addAction(QStringLiteral("Game"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.resize(1268, 682);
    window.show();
    BenchmarkExit::Install(window, [] { return true; });
    return app.exec();
}
