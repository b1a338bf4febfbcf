#pragma once
// The crosshair page: the crosshairs and their settings.

#include <QWidget>

class TF_Crosshair : public QWidget {
    Q_OBJECT
public:
    explicit TF_Crosshair(QWidget* owner);
};
