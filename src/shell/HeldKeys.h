#pragma once
// The keys typed while the main window waits, disabled, for a page switch:
// held back from the page that goes and handed, in their order, to the
// control the new page opens on, so no key of a quick typist is lost.

#include <QObject>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

class THeldKeys final : public QObject {
public:
    explicit THeldKeys(QWidget& window);
    ~THeldKeys() override;

    // Holds every key typed into the window from now on.
    void Hold();
    // Stops holding and sends the held keys to the window's focused control.
    void Release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    bool Holding = false;
    std::vector<std::unique_ptr<QKeyEvent>> Held;
};
