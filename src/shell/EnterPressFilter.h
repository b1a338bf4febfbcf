#pragma once
// Enter presses the focused push or tool button, as Space does, in every
// window that is not a dialog (a dialog keeps Qt's own rule: Enter presses
// its default button). Players of GNOME and KDE press Enter.

class QApplication;

// Installs the one filter on the application (once; later calls do nothing).
void InstallEnterPressFilter(QApplication& app);
