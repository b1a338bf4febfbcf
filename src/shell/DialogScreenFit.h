#pragma once
// Every dialog opens wholly inside the screen it opens on, frame and buttons
// included: one larger than the screen's free area is made as small as the
// area allows (its layout reflows) and moved inside it. Laptop screens at
// 125 % leave about 1093 x 614 logical pixels.

class QApplication;

// Installs the one filter on the application (once; later calls do nothing).
void InstallDialogScreenFit(QApplication& app);
