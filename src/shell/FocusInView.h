#pragma once
// The keyboard's place is always in sight: whenever the focus moves (a page
// opening, Tab, an accelerator, a dialog closing) and whenever a grid's
// current cell moves, every scroll area round it (the page area and a
// page's own scroll panels) scrolls just far enough to show it, and a grid
// scrolls to its current cell. A click does not scroll: what the pointer is
// on stays under it.

class QApplication;

// Installs the one filter on the application (once; later calls do nothing).
void InstallFocusInView(QApplication& app);
