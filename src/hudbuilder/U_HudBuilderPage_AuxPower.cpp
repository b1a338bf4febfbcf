/*
 * Builds the aux power page. The first column holds the eight suit power colour rows under a
 * caption with a preview-state combo. The second column holds the suit power bar style combo, a
 * flashlight heading, a locked flashlight row, the flashlight panel colour group and the
 * flashlight power bar style combo. The locked row has a swatch with no editor, and its colour
 * comes from GetFlashlightIconColor on every load. Each bar style combo writes its choice into the
 * editable HUD's AuxPower settings and then notifies listeners.
 */
#include "hudbuilder/U_HudBuilderPage_AuxPower.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <span>

#include "model/AppSettings.h"
#include "platform/ComboFiller.h"
#include "platform/QtText.h"
#include "ui/HudPageControls.h"
#include "ui/U_Tip.h"

using namespace NS_KVX;

namespace {

// Rows 0–7 are the suit power bar and its panel; row 8, the flashlight panel, is split off and
// placed under the locked flashlight row.
constexpr std::array<TColorGroupRow, 9> AuxPowerColorRows{{
    {"Power100", u"Power when 100 %", &THudColors::Color_Power100},
    {"PowerDecr100", u"Power when decreased from 100 %", &THudColors::Color_PowerDecr100},
    {"PowerDecr25", u"Power when decreased from 25 %", &THudColors::Color_PowerDecr25},
    {"PowerIncr25", u"Power when increased from 25 %", &THudColors::Color_PowerIncr25},
    {"PowerPanel100", u"Panel when 100 %", &THudColors::Color_PowerPanel100},
    {"PowerPanelDecr100", u"Panel when decreased from 100 %", &THudColors::Color_PowerPanelDecr100},
    {"PowerPanelDecr25", u"Panel when decreased from 25 %", &THudColors::Color_PowerPanelDecr25},
    {"PowerPanelIncr25", u"Panel when increased from 25 %", &THudColors::Color_PowerPanelIncr25},
    {"FlashlightPanel", u"Flashlight panel", &THudColors::Color_FlashlightPanel},
}};

// Text of the tip shown by the flashlight info button.
constexpr char16_t FlashlightTip[] =
    u"The color of the flashlight image and its power are set the same as the ammo icons (single crosshair mode) "
    u"or crosshairs (multiple crosshairs mode).\nThis is limited by the engine.";

} // namespace

TF_HudBuilderPage_AuxPower::TF_HudBuilderPage_AuxPower(QWidget* owner, TAppSettings& settings)
    : TF_HudBuilderPageBase(owner, settings)
{
    setObjectName("F_HudBuilderPage_AuxPower");
    const THudPageColumns columns(this);
    const std::span<const TColorGroupRow> rows(AuxPowerColorRows);

    Lbl_SuitPowerColors = MakePageLabel(this, "Lbl_SuitPowerColors", QStringLiteral("Suit power colors:"));
    CB_SuitPowerPreviewState = MakePreviewStateCombo(this, "CB_SuitPowerPreviewState", &SuitPowerPreviewStateName,
                                                     &THudSettings::SuitPowerPreviewState);
    AddPageRow(columns.First, Lbl_SuitPowerColors, {CB_SuitPowerPreviewState}, 48);
    AddColorGroups(rows.subspan(0, 8), columns.First);

    Lbl_SuitPowerBarStyle = MakePageLabel(this, "Lbl_SuitPowerBarStyle", QStringLiteral("Suit power bar style:"));
    CB_SuitPowerBarStyle = MakePageCombo(this, "CB_SuitPowerBarStyle");
    // Fills BarStyleCount entries, each named by SuitPowerBarStyleName; ChosenItem later checks
    // the selection against the same count.
    FillImageComboBox(*CB_SuitPowerBarStyle, BarStyleCount, &SuitPowerBarStyleName);
    AddPageRow(columns.Second, Lbl_SuitPowerBarStyle, {CB_SuitPowerBarStyle}, 48);
    Lbl_Flashlight = MakePageLabel(this, "Lbl_Flashlight", QStringLiteral("Flashlight (singleplayer only):"), true);
    columns.Second->addWidget(Lbl_Flashlight);

    // The locked row: a swatch and a caption that never react to clicks.
    Pnl_Color_Flashlight = new QFrame(this);
    Pnl_Color_Flashlight->setObjectName("Pnl_Color_Flashlight");
    auto* locked = new QHBoxLayout(Pnl_Color_Flashlight);
    // The locked row is a hand-built frame rather than a colour group, so its margins are set
    // here.
    locked->setContentsMargins(2, 2, 2, 2);
    Img_Color_Flashlight = new TColorSwatch(Pnl_Color_Flashlight);
    Img_Color_Flashlight->setObjectName("Img_Color_Flashlight");
    Lbl_Color_Flashlight = MakePageLabel(Pnl_Color_Flashlight, "Lbl_Color_Flashlight",
                                         QStringLiteral("Flashlight icon and its power"));
    // Both captions start disabled and are not in SetControlsEnabled's list, so they stay greyed
    // out.
    Lbl_Color_Flashlight->setEnabled(false);
    Lbl_Color_Flashlight_Info =
        MakePageLabel(Pnl_Color_Flashlight, "Lbl_Color_Flashlight_Info", QStringLiteral("the color is locked"));
    Lbl_Color_Flashlight_Info->setEnabled(false);
    Btn_Color_Flashlight_Info = new QToolButton(Pnl_Color_Flashlight);
    Btn_Color_Flashlight_Info->setObjectName("Btn_Color_Flashlight_Info");
    Btn_Color_Flashlight_Info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Btn_Color_Flashlight_Info->setToolTip(QStringLiteral("About the color of the flashlight image and its power"));
    connect(Btn_Color_Flashlight_Info, &QToolButton::clicked, this,
            &TF_HudBuilderPage_AuxPower::Btn_Color_Flashlight_InfoClick);
    locked->addWidget(Img_Color_Flashlight);
    // Stretch factor 1 lets the caption take the spare width, pushing the info label and button to
    // the right edge.
    locked->addWidget(Lbl_Color_Flashlight, 1);
    locked->addWidget(Lbl_Color_Flashlight_Info);
    locked->addWidget(Btn_Color_Flashlight_Info);
    columns.Second->addWidget(Pnl_Color_Flashlight);
    // The flashlight panel colour group goes directly under the locked row so the two flashlight
    // colours sit together.
    AddColorGroups(rows.subspan(8, 1), columns.Second);

    Lbl_FlashlightPowerBarStyle =
        MakePageLabel(this, "Lbl_FlashlightPowerBarStyle", QStringLiteral("Flashlight power bar style:"));
    CB_FlashlightPowerBarStyle = MakePageCombo(this, "CB_FlashlightPowerBarStyle");
    FillImageComboBox(*CB_FlashlightPowerBarStyle, BarStyleCount, &FlashlightPowerBarStyleName);
    AddPageRow(columns.Second, Lbl_FlashlightPowerBarStyle, {CB_FlashlightPowerBarStyle}, 48);
    columns.Finish();

    // Connected only after both combos are filled, so the index changes made while filling never
    // reach the handlers or write settings.
    connect(CB_SuitPowerBarStyle, &QComboBox::currentIndexChanged, this,
            &TF_HudBuilderPage_AuxPower::CB_SuitPowerBarStylePropertiesChange);
    connect(CB_FlashlightPowerBarStyle, &QComboBox::currentIndexChanged, this,
            &TF_HudBuilderPage_AuxPower::CB_FlashlightPowerBarStylePropertiesChange);
}

// The locked flashlight row is not listed here, so it keeps the state set in the constructor
// whatever is passed.
void TF_HudBuilderPage_AuxPower::SetControlsEnabled(bool enabled)
{
    SetColorGroupsEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_SuitPowerBarStyle, CB_SuitPowerBarStyle,
                                                            Lbl_Flashlight, Lbl_FlashlightPowerBarStyle,
                                                            CB_FlashlightPowerBarStyle})
        control->setEnabled(enabled);
}

void TF_HudBuilderPage_AuxPower::LoadFromSettings()
{
    // Reads from the active HUD, while the change handlers write through GetEditableHud.
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    SetComboSilently(CB_SuitPowerBarStyle, hud->AuxPower.SuitPowerBarStyle);
    SetComboSilently(CB_FlashlightPowerBarStyle, hud->AuxPower.FlashlightPowerBarStyle);
    // The swatch has no editor of its own, so it must be refreshed on each load to follow the
    // settings it is derived from.
    Img_Color_Flashlight->SetColor(GetFlashlightIconColor(Settings, *hud));
    LoadColorGroups();
}

// Writes and notifies only when ChosenItem yields a value for this combo and BarStyleCount;
// otherwise the settings stay as they were.
void TF_HudBuilderPage_AuxPower::CB_SuitPowerBarStylePropertiesChange()
{
    if (const auto style = ChosenItem(*CB_SuitPowerBarStyle, BarStyleCount)) {
        GetEditableHud(Settings)->AuxPower.SuitPowerBarStyle = *style;
        NotifySettingsChanged();
    }
}

void TF_HudBuilderPage_AuxPower::CB_FlashlightPowerBarStylePropertiesChange()
{
    // Same pattern as the suit power handler, for the flashlight bar style.
    if (const auto style = ChosenItem(*CB_FlashlightPowerBarStyle, BarStyleCount)) {
        GetEditableHud(Settings)->AuxPower.FlashlightPowerBarStyle = *style;
        NotifySettingsChanged();
    }
}

void TF_HudBuilderPage_AuxPower::Btn_Color_Flashlight_InfoClick()
{
    // The tip's title is the button's tooltip text.
    ShowTip(this, ToU16String(Btn_Color_Flashlight_Info->toolTip()), FlashlightTip, 740, 280);
}
