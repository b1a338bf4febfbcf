#pragma once
// The HUD builder page: every element of the user's HUD build with a live preview.

#include <QWidget>

class TF_HudBuilder : public QWidget {
    Q_OBJECT
public:
    explicit TF_HudBuilder(QWidget* owner);
};
