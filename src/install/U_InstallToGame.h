#pragma once
// The page that installs the built interface into the game's folder.

#include <QWidget>

class TF_InstallToGame : public QWidget {
    Q_OBJECT
public:
    explicit TF_InstallToGame(QWidget* owner);
};
