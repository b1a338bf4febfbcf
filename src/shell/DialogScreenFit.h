#pragma once
// Every dialog opens centred over the window it belongs to (over the
// screen's free area when it belongs to none), then moves only as far as it
// must to lie wholly inside that free area, frame and buttons included: one
// larger than the area is made as small as the area allows (its layout
// reflows), a message box taller than it is widened and, where that is not
// enough, scrolls its text. A dialog the program placed itself keeps its
// place, moved inside the area. Laptop screens at 125 % leave about
// 1093 x 614 logical pixels.

class QApplication;

// Installs the one filter on the application (once; later calls do nothing).
void InstallDialogScreenFit(QApplication& app);
