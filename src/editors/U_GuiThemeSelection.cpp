#include "editors/U_GuiThemeSelection.h"

#include <utility>

TF_GuiThemeSelection::TF_GuiThemeSelection(QWidget* owner, std::function<void()> pageRequested)
    : QWidget(owner), PageRequested(std::move(pageRequested))
{
    setObjectName("F_GuiThemeSelection");
}
