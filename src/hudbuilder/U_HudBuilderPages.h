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
class TF_HudBuilderPage_Health : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Health(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Health") {}
};
class TF_HudBuilderPage_Armor : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Armor(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Armor") {}
};
class TF_HudBuilderPage_Face : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Face(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Face") {}
};
class TF_HudBuilderPage_AuxPower : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_AuxPower(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_AuxPower") {}
};
class TF_HudBuilderPage_Ammo : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Ammo(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Ammo") {}
};
class TF_HudBuilderPage_WeaponSlots : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_WeaponSlots(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_WeaponSlots") {}
};
class TF_HudBuilderPage_Zoom : public TF_HudBuilderPlainPage {
public:
    explicit TF_HudBuilderPage_Zoom(QWidget* owner) : TF_HudBuilderPlainPage(owner, "F_HudBuilderPage_Zoom") {}
};
