/*
 * Sets the application font to 16 pixels, keeping its family, and installs the wheel-focus filter.
 */
#include "shell/StartUpLook.h"

#include <QApplication>
#include <QFont>

#include "platform/WheelFocusFilter.h"

void PrepareApplication(QApplication& app)
{
    QFont font = QApplication::font();
    font.setPixelSize(16);
    QApplication::setFont(font);
    InstallWheelFocusFilter(app);
}
