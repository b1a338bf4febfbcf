#pragma once
// The GUI theme editor page: every colour of the user's own theme.

#include <QWidget>

class TF_GuiThemeEditor : public QWidget {
    Q_OBJECT
public:
    explicit TF_GuiThemeEditor(QWidget* owner);
};
