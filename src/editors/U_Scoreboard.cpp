#include "editors/U_Scoreboard.h"

TF_Scoreboard::TF_Scoreboard(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_Scoreboard");
}
