#pragma once
// What the health and armor pages share: twelve colours (numbers, panel and
// icon, each in four states), the element's icon and pickup icon, and the
// state the HUD preview shows. The icon and its colours exist only in
// layouts that draw an icon: in the Face View layouts they are disabled and
// cannot be selected.

#include <array>
#include <span>

#include "ui/U_HudBuilderPageBase.h"

// The names and fields that make one icon element page.
struct TIconElementPageKind {
    const char* PageName;
    std::span<const TColorGroupRow, 12> Rows; // numbers 1-4, panel 5-8, icon 9-12 (main, damage, increased, empty/pulse)
    const char* MainColorsName;
    const char16_t* MainColorsCaption;
    const char* PreviewStateName;
    const char16_t* (*PreviewStateNames)(std::uint16_t);
    std::uint16_t NS_KVX::THudSettings::*PreviewState;
    const char* IconColorsName;
    const char16_t* IconColorsCaption;
    const char* IconLabelName;
    const char16_t* IconCaption;
    const char* IconComboName;
    const char* PickUpLabelName;
    const char16_t* PickUpCaption;
    const char* PickUpComboName;
    const char* NoPreviewName;
    std::uint16_t IconCount;
    char16_t (*IconChar)(std::uint16_t);
    std::uint16_t NS_KVX::THudBuilderSettings::*Icon;
    std::uint16_t NS_KVX::THudBuilderSettings::*PickUpIcon;
};

class THudIconElementPage : public TF_HudBuilderPageBase {
    Q_OBJECT
public:
    THudIconElementPage(QWidget* owner, NS_KVX::TAppSettings& settings, const TIconElementPageKind& kind);

    void SetControlsEnabled(bool enabled) override;
    void LoadFromSettings() override;
    // Drops a selected icon colour that the layout no longer shows.
    void HighlightSelectedColor() override;

    void IconPropertiesChange();
    void PickUpIconPropertiesChange();

protected:
    bool IsColorGroupSelectable(std::uint16_t index) const override;

    QLabel* MainColors = nullptr;
    QComboBox* PreviewState = nullptr;
    QLabel* IconColors = nullptr;
    QLabel* IconLabel = nullptr;
    QComboBox* IconCombo = nullptr;
    QLabel* PickUpLabel = nullptr;
    QComboBox* PickUpCombo = nullptr;
    QLabel* NoPreview = nullptr;

private:
    const TIconElementPageKind& Kind;
};
