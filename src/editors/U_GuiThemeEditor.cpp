#include "editors/U_GuiThemeEditor.h"

TF_GuiThemeEditor::TF_GuiThemeEditor(QWidget* owner) : QWidget(owner)
{
    setObjectName("F_GuiThemeEditor");
}
