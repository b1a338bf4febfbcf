#pragma once
// What the start-up sets on the application before any window exists: the
// interface font and the wheel rule. The program, the GUI tests and the
// screenshot tool call this one function, so they all see the same window.

class QApplication;

void PrepareApplication(QApplication& app);
