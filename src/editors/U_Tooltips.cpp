#include "editors/U_Tooltips.h"

TF_Tooltips::TF_Tooltips(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_Tooltips");
}
