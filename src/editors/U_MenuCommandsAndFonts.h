#pragma once
// The page of the main menu's commands and fonts.

#include <QWidget>

class TF_MenuCommandsAndFonts : public QWidget {
    Q_OBJECT
public:
    explicit TF_MenuCommandsAndFonts(QWidget* owner);
};
