#pragma once
// The GUI theme selection page: built-in themes and the user's own.

#include <QWidget>
#include <functional>

class TF_GuiThemeSelection : public QWidget {
    Q_OBJECT
public:
    // pageRequested: called after the page has stored a page request in AppData.
    TF_GuiThemeSelection(QWidget* owner, std::function<void()> pageRequested);

private:
    std::function<void()> PageRequested;
};
