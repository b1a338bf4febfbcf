#pragma once
// The HUD selection page: built-in presets, the user's HUD builds and textured styles.

#include <QWidget>
#include <functional>

class TF_HudSelection : public QWidget {
    Q_OBJECT
public:
    // pageRequested: called after the page has stored a page request in AppData.
    TF_HudSelection(QWidget* owner, std::function<void()> pageRequested);

private:
    std::function<void()> PageRequested;
};
