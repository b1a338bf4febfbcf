#include "install/U_InstallToGame.h"

TF_InstallToGame::TF_InstallToGame(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_InstallToGame");
}
