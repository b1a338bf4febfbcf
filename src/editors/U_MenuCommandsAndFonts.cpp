#include "editors/U_MenuCommandsAndFonts.h"

TF_MenuCommandsAndFonts::TF_MenuCommandsAndFonts(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_MenuCommandsAndFonts");
}
