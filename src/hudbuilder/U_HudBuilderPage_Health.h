#pragma once
// The health page: the twelve health colours, the health and health pickup
// icons, and the state in which the HUD preview shows the health panel.

#include "hudbuilder/HudIconElementPage.h"

class TF_HudBuilderPage_Health : public THudIconElementPage {
    Q_OBJECT
public:
    TF_HudBuilderPage_Health(QWidget* owner, NS_KVX::TAppSettings& settings);

    QLabel*& Lbl_MainHealthColors = MainColors;
    QComboBox*& CB_HealthPreviewState = PreviewState;
    QLabel*& Lbl_HealthIconColors = IconColors;
    QLabel*& Lbl_HealthIcon = IconLabel;
    QComboBox*& CB_HealthIcon = IconCombo;
    QLabel*& Lbl_HealthPickUpIcon = PickUpLabel;
    QComboBox*& CB_HealthIcon_PickUp = PickUpCombo;
    QLabel*& Lbl_HealthPickUpIcon_NoPreview = NoPreview;
};
