#include "editors/U_SpectatorModeEditor.h"

TF_SpectatorModeEditor::TF_SpectatorModeEditor(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_SpectatorModeEditor");
}
