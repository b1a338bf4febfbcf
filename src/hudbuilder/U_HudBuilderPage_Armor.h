#pragma once
// The armor page: the twelve armor colours, the armor and armor pickup
// icons, and the state in which the HUD preview shows the armor panel.

#include "hudbuilder/HudIconElementPage.h"

class TF_HudBuilderPage_Armor : public THudIconElementPage {
    Q_OBJECT
public:
    TF_HudBuilderPage_Armor(QWidget* owner, NS_KVX::TAppSettings& settings);

    QLabel*& Lbl_MainArmorColors = MainColors;
    QComboBox*& CB_ArmorPreviewState = PreviewState;
    QLabel*& Lbl_ArmorIconColors = IconColors;
    QLabel*& Lbl_ArmorIcon = IconLabel;
    QComboBox*& CB_ArmorIcon = IconCombo;
    QLabel*& Lbl_ArmorPickUpIcon = PickUpLabel;
    QComboBox*& CB_ArmorIcon_PickUp = PickUpCombo;
    QLabel*& Lbl_ArmorPickUpIcon_NoPreview = NoPreview;
};
