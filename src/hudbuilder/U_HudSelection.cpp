#include "hudbuilder/U_HudSelection.h"

#include <utility>

TF_HudSelection::TF_HudSelection(QWidget* owner, std::function<void()> pageRequested)
    : QWidget(owner), PageRequested(std::move(pageRequested))
{
    setObjectName("F_HudSelection");
}
