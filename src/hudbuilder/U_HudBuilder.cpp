#include "hudbuilder/U_HudBuilder.h"

TF_HudBuilder::TF_HudBuilder(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_HudBuilder");
}
