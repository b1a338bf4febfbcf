/*
 * Defines the armor page purely as data: twelve colour rows plus a TIconElementPageKind
 * descriptor. THudIconElementPage builds and drives every widget from that descriptor, and the
 * constructor adds nothing of its own.
 */
#include "hudbuilder/U_HudBuilderPage_Armor.h"

#include "model/HudEnums.h"

using namespace NS_KVX;

namespace {

// Numbers and panel rows list states as incr, dmg, empty; the icon rows list dmg before incr.
constexpr std::array<TColorGroupRow, 12> ArmorColorRows{{
    {"Armor", u"Numbers", &THudColors::Color_Armor},
    {"ArmorIncr", u"Numbers when increased", &THudColors::Color_ArmorIncr},
    {"ArmorDmg", u"Numbers when damage taken", &THudColors::Color_ArmorDmg},
    {"ArmorEmpty", u"Numbers when armor is empty", &THudColors::Color_ArmorEmpty},
    {"ArmorPanel", u"Panel", &THudColors::Color_ArmorPanel},
    {"ArmorPanelIncr", u"Panel when increased", &THudColors::Color_ArmorPanelIncr},
    {"ArmorPanelDmg", u"Panel when damage taken", &THudColors::Color_ArmorPanelDmg},
    {"ArmorPanelEmpty", u"Panel when armor is empty", &THudColors::Color_ArmorPanelEmpty},
    {"ArmorIcon", u"Icon", &THudColors::Color_ArmorIcon},
    {"ArmorIconDmg", u"Icon when damage taken", &THudColors::Color_ArmorIconDmg},
    {"ArmorIconIncr", u"Icon when increased", &THudColors::Color_ArmorIconIncr},
    {"ArmorIconEmpty", u"Icon when armor is empty", &THudColors::Color_ArmorIconEmpty},
}};

// Initialised by position, so entries must follow TIconElementPageKind's field order: object names
// and captions, the preview-state name function and setting, the icon count and character
// function, then the icon and pickup-icon settings.
const TIconElementPageKind ArmorPage{
    "F_HudBuilderPage_Armor",
    ArmorColorRows,
    "Lbl_MainArmorColors",
    u"Main armor colors:",
    "CB_ArmorPreviewState",
    &ArmorPreviewStateName,
    &THudSettings::ArmorPreviewState,
    "Lbl_ArmorIconColors",
    u"Armor icon colors:",
    "Lbl_ArmorIcon",
    u"Armor icon:",
    "CB_ArmorIcon",
    "Lbl_ArmorPickUpIcon",
    u"Armor pickup icon:",
    "CB_ArmorIcon_PickUp",
    "Lbl_ArmorPickUpIcon_NoPreview",
    HudArmorIconCount,
    &HudArmorIconChar,
    &THudBuilderSettings::ArmorIcon,
    &THudBuilderSettings::ArmorIcon_PickUp,
};

} // namespace

TF_HudBuilderPage_Armor::TF_HudBuilderPage_Armor(QWidget* owner, TAppSettings& settings)
    : THudIconElementPage(owner, settings, ArmorPage)
{
}
