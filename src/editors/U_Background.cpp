#include "editors/U_Background.h"

TF_Background::TF_Background(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_Background");
}
