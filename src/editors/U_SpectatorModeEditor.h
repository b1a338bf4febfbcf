#pragma once
// The spectator mode page: the spectator labels and their fonts.

#include <QWidget>

class TF_SpectatorModeEditor : public QWidget {
    Q_OBJECT
public:
    explicit TF_SpectatorModeEditor(QWidget* owner);
};
