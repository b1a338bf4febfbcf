#pragma once
// The element pages of the HUD builder whose own controls are still to come:
// each is a page of the base that shows and edits nothing yet, so the
// builder's tabs, picker and preview work on every tab.

#include "hudbuilder/U_HudBuilderPageBase.h"

class TF_HudBuilderPlainPage : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    TF_HudBuilderPlainPage(QWidget* owner, const char* objectName);
    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
};

class TF_HudBuilderPage_Layout : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Layout(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Layout") {}
};
class TF_HudBuilderPage_Fonts : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Fonts(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Fonts") {}
};
class TF_HudBuilderPage_Face : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Face(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Face") {}
};
class TF_HudBuilderPage_Zoom : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Zoom(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Zoom") {}
};
