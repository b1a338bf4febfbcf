#include "editors/U_ChatPositionAndSize.h"

TF_ChatPositionAndSize::TF_ChatPositionAndSize(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_ChatPositionAndSize");
}
