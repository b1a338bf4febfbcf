#pragma once
// A click on a tool button that Tab stops at gives it the focus, as a click
// on a push button does, in every window that is not a dialog: a dialog the
// button opens hands the focus back to it, so Space opens the dialog again,
// and a key pressed after it never reaches the control clicked before.

class QApplication;

// Installs the one filter on the application (once; later calls do nothing).
void InstallButtonClickFocus(QApplication& app);
