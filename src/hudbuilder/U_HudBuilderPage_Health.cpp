/*
 * Describes the HUD builder's health page as data and passes it to the THudIconElementPage
 * constructor. The twelve colour rows each tie a control name and caption to a THudColors member.
 * HealthPage adds the label and combo box names and captions, the preview-state name function with
 * its THudSettings field, the icon count and character function, and the two THudBuilderSettings
 * icon fields.
 */
#include "hudbuilder/U_HudBuilderPage_Health.h"

#include "model/HudEnums.h"

using namespace NS_KVX;

namespace {

constexpr std::array<TColorGroupRow, 12> HealthColorRows{{
    {"Health", u"Numbers", &THudColors::Color_Health},
    {"HealthIncr", u"Numbers when increased", &THudColors::Color_HealthIncr},
    {"HealthDmg", u"Numbers when damage taken", &THudColors::Color_HealthDmg},
    {"HealthPulse", u"Numbers when health is pulsing", &THudColors::Color_HealthPulse},
    {"HealthPanel", u"Panel", &THudColors::Color_HealthPanel},
    {"HealthPanelIncr", u"Panel when increased", &THudColors::Color_HealthPanelIncr},
    {"HealthPanelDmg", u"Panel when damage taken", &THudColors::Color_HealthPanelDmg},
    {"HealthPanelPulse", u"Panel when health is pulsing", &THudColors::Color_HealthPanelPulse},
    {"HealthIcon", u"Icon", &THudColors::Color_HealthIcon},
    {"HealthIconDmg", u"Icon when damage taken", &THudColors::Color_HealthIconDmg},
    {"HealthIconIncr", u"Icon when increased", &THudColors::Color_HealthIconIncr},
    {"HealthIconPulse", u"Icon when health is pulsing", &THudColors::Color_HealthIconPulse},
}};

// The values are taken by position, so entries of the same type, such as the name and caption
// strings, compile in any order; each must sit where TIconElementPageKind expects it.
const TIconElementPageKind HealthPage{
    "F_HudBuilderPage_Health",
    HealthColorRows,
    "Lbl_MainHealthColors",
    u"Main health colors:",
    "CB_HealthPreviewState",
    &HealthPreviewStateName,
    &THudSettings::HealthPreviewState,
    "Lbl_HealthIconColors",
    u"Health icon colors:",
    "Lbl_HealthIcon",
    u"Health icon:",
    "CB_HealthIcon",
    "Lbl_HealthPickUpIcon",
    u"Health pickup icon:",
    "CB_HealthIcon_PickUp",
    "Lbl_HealthPickUpIcon_NoPreview",
    HudHealthIconCount,
    &HudHealthIconChar,
    &THudBuilderSettings::HealthIcon,
    &THudBuilderSettings::HealthIcon_PickUp,
};

} // namespace

TF_HudBuilderPage_Health::TF_HudBuilderPage_Health(QWidget* owner, TAppSettings& settings)
    : THudIconElementPage(owner, settings, HealthPage)
{
}
