#pragma once
// The wheel belongs to the page, not to the control under the pointer: a
// combo, spin box or slider takes wheel turns only while it has keyboard
// focus; otherwise the turn scrolls the scroll area that holds it. One filter
// on the application covers every window, so no setting changes by accident
// while a column is scrolled.

#include <QObject>

class QApplication;

class TWheelFocusFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the one filter on the application (once; later calls do nothing).
void InstallWheelFocusFilter(QApplication& app);
