#pragma once
// The scoreboard page.

#include <QWidget>

class TF_Scoreboard : public QWidget {
    Q_OBJECT
public:
    explicit TF_Scoreboard(QWidget* owner);
};
