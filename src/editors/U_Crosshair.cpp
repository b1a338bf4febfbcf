#include "editors/U_Crosshair.h"

TF_Crosshair::TF_Crosshair(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_Crosshair");
}
