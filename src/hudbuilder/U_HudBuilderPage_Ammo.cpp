/*
 * Builds the ammo colour page from one table of fifteen colour rows, cut by position into three
 * groups. The primary group is rows 0–7 in the first column. The secondary group is rows 8–13 and
 * the ammo icons row (index 14) follows it, both in the second column. The base class's
 * AddColorGroups creates the editors, and ColorGroups() is indexed with the same table positions
 * to reach the icons group's alpha spin box. That alpha is held at 255 in four places: it is
 * disabled at construction and after every SetControlsEnabled, overwritten on load, and forced in
 * AdjustComponentValue.
 */
#include "hudbuilder/U_HudBuilderPage_Ammo.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <span>

#include "model/HudEnums.h"
#include "platform/QtText.h"
#include "ui/HudPageControls.h"
#include "ui/U_Tip.h"

using namespace NS_KVX;

namespace {

// Row order is load-bearing: the constructor slices this table by position, and AmmoIconsGroup
// indexes both this table and ColorGroups().
constexpr std::array<TColorGroupRow, 15> AmmoColorRows{{
    {"Ammo", u"Numbers", &THudColors::Color_Ammo},
    {"AmmoIncr", u"Numbers when increased", &THudColors::Color_AmmoIncr},
    {"AmmoDecr", u"Numbers when decreased", &THudColors::Color_AmmoDecr},
    {"AmmoEmpty", u"Numbers when empty", &THudColors::Color_AmmoEmpty},
    {"AmmoPanel", u"Panel", &THudColors::Color_AmmoPanel},
    {"AmmoPanelIncr", u"Panel when increased", &THudColors::Color_AmmoPanelIncr},
    {"AmmoPanelDecr", u"Panel when decreased", &THudColors::Color_AmmoPanelDecr},
    {"AmmoPanelEmpty", u"Panel when empty", &THudColors::Color_AmmoPanelEmpty},
    {"AmmoSecIncr", u"Numbers when increased", &THudColors::Color_AmmoSecIncr},
    {"AmmoSecDecr", u"Numbers when decreased", &THudColors::Color_AmmoSecDecr},
    {"AmmoSecEmpty", u"Numbers when empty", &THudColors::Color_AmmoSecEmpty},
    {"AmmoSecPanelIncr", u"Panel when increased", &THudColors::Color_AmmoSecPanelIncr},
    {"AmmoSecPanelDecr", u"Panel when decreased", &THudColors::Color_AmmoSecPanelDecr},
    {"AmmoSecPanelEmpty", u"Panel when empty", &THudColors::Color_AmmoSecPanelEmpty},
    {"AmmoIcons", u"Ammo Icons and Pickups", &THudColors::Color_AmmoIcons},
}};
// Position of the AmmoIcons row, the last one; if rows are added or reordered, this index and the
// subspan bounds below must move with it.
constexpr std::size_t AmmoIconsGroup = 14;
// The game draws the ammo icons opaque whatever the alpha says.
constexpr std::uint8_t AmmoIconsAlpha = 255;

constexpr char16_t AmmoIconsTip[] =
    u"For more information, see the \"Crosshair\" -> \"Ammo Icons simulation\".\n\nSummary:\n"
    u"- Single crosshair mode: color of the pickups = color of the ammo icons.\n"
    u"- Multiple crosshairs mode: color of the pickups = color of the crosshairs.";

} // namespace

// Widgets must be built in this order, because each AddColorGroups call appends groups whose
// indices AmmoIconsAlphaEdit later depends on.
TF_HudBuilderPage_Ammo::TF_HudBuilderPage_Ammo(QWidget* owner, TAppSettings& settings)
    : TF_HudBuilderPageBase(owner, settings)
{
    setObjectName("F_HudBuilderPage_Ammo");
    const THudPageColumns columns(this);
    const std::span<const TColorGroupRow> rows(AmmoColorRows);

    Lbl_MainAmmoColors = MakePageLabel(this, "Lbl_MainAmmoColors", QStringLiteral("Main ammo colors:"));
    CB_AmmoPreviewState =
        MakePreviewStateCombo(this, "CB_AmmoPreviewState", &AmmoPreviewStateName, &THudSettings::AmmoPreviewState);
    AddPageRow(columns.First, Lbl_MainAmmoColors, {CB_AmmoPreviewState}, 48);
    // Rows 0–7: Ammo through AmmoPanelEmpty, numbers and panel in four states each.
    AddColorGroups(rows.subspan(0, 8), columns.First);

    Lbl_AmmoSecColors = MakePageLabel(this, "Lbl_AmmoSecColors", QStringLiteral("Secondary (alt) ammo colors:"));
    CB_AmmoSecPreviewState = MakePreviewStateCombo(this, "CB_AmmoSecPreviewState", &AmmoSecPreviewStateName,
                                                   &THudSettings::AmmoSecPreviewState);
    AddPageRow(columns.Second, Lbl_AmmoSecColors, {CB_AmmoSecPreviewState}, 48);
    // Rows 8–13: AmmoSecIncr through AmmoSecPanelEmpty; the table has no plain secondary numbers
    // or panel colour, so this group holds six rows, not eight.
    AddColorGroups(rows.subspan(8, 6), columns.Second);

    Lbl_AmmoIconsColors = MakePageLabel(
        this, "Lbl_AmmoIconsColors",
        QStringLiteral("Ammo icons (if used) and pickups color (alpha is locked by the game):"));
    Btn_AboutAmmoIconsColor = new QToolButton(this);
    Btn_AboutAmmoIconsColor->setObjectName("Btn_AboutAmmoIconsColor");
    Btn_AboutAmmoIconsColor->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Btn_AboutAmmoIconsColor->setToolTip(QStringLiteral("About ammo icons and it's color"));
    connect(Btn_AboutAmmoIconsColor, &QToolButton::clicked, this,
            &TF_HudBuilderPage_Ammo::Btn_AboutAmmoIconsColorClick);
    AddPageRow(columns.Second, Lbl_AmmoIconsColors, {Btn_AboutAmmoIconsColor}, 40);
    // Only after this call does ColorGroups() hold entry 14, so the alpha tweaks below must come
    // after it.
    AddColorGroups(rows.subspan(AmmoIconsGroup, 1), columns.Second);
    AmmoIconsAlphaEdit()->setEnabled(false);
    AmmoIconsAlphaEdit()->setFocusPolicy(Qt::NoFocus);
    // Called once every row has been added to both columns.
    columns.Finish();
}

QSpinBox* TF_HudBuilderPage_Ammo::AmmoIconsAlphaEdit() const
{
    // Assumes ColorGroups() lists groups in the order the constructor added them, which makes
    // group 14 the AmmoIcons row.
    return ColorGroups()[AmmoIconsGroup].SE_ColorA;
}

void TF_HudBuilderPage_Ammo::SetControlsEnabled(bool enabled)
{
    SetColorGroupsEnabled(enabled);
    // Must run after SetColorGroupsEnabled, which would otherwise leave the locked alpha edit
    // enabled along with the rest.
    AmmoIconsAlphaEdit()->setEnabled(false);
}

void TF_HudBuilderPage_Ammo::LoadFromSettings()
{
    LoadColorGroups();
    // Runs after LoadColorGroups so any stored alpha for the icons colour is replaced by 255 in
    // the editor.
    AmmoIconsAlphaEdit()->setValue(AmmoIconsAlpha);
}

void TF_HudBuilderPage_Ammo::AdjustComponentValue(QSpinBox* edit, std::uint8_t& value)
{
    // Only the icons alpha edit is affected; for any other edit the value passes through
    // unchanged.
    if (edit == AmmoIconsAlphaEdit())
        value = AmmoIconsAlpha;
}

void TF_HudBuilderPage_Ammo::Btn_AboutAmmoIconsColorClick()
{
    // The tip's title is the button's own tooltip text, so changing one changes the other.
    ShowTip(this, ToU16String(Btn_AboutAmmoIconsColor->toolTip()), AmmoIconsTip, 740, 320);
}
