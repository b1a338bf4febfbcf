/*
 * Gives each placeholder page its object name and no-op control and load hooks, so it shows and
 * edits nothing.
 */
#include "hudbuilder/U_HudBuilderPages.h"

TF_HudBuilderPlainPage::TF_HudBuilderPlainPage(QWidget* owner, const char* objectName) : TF_HudBuilderPageBase(owner)
{
    setObjectName(QLatin1String(objectName));
}

void TF_HudBuilderPlainPage::SetControlsEnabled(bool) {}

void TF_HudBuilderPlainPage::LoadFromSettings() {}
