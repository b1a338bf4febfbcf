/*
 * Builds and runs the HUD builder's layout page: a layout box, a resolution box and five switches,
 * each writing to the build from GetEditableHud and then calling NotifySettingsChanged.
 * LoadFromSettings pushes the active build into the controls with the silent setters and then
 * calls UpdateLayoutOptions. That method enables the suit power switches and the resolution box
 * only as far as the active THudLayout allows. The switch handlers ignore a disabled switch, so
 * values shown on locked controls are never written back. Picking a layout also resets the icon
 * and numbers heights that layout forces.
 */
#include "hudbuilder/U_HudBuilderPage_Layout.h"

#include <QVBoxLayout>

#include "model/AppSettings.h"
#include "model/HudLayouts.h"
#include "platform/ComboFiller.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/HudPageControls.h"

using namespace NS_KVX;

namespace {

// UpdateLayoutOptions picks this hint when the layout's AmmoIconsXByResolution is set and the next
// one otherwise.
const QString ResolutionNeededHint = QStringLiteral(
    "This layout requires to select here your in-game screen resolution for the correct placement of Ammo Icons:");
const QString UniversalPlacementHint =
    QStringLiteral("This layout has a universal placement of Ammo Icons for all in-game screen resolutions:");

// The icon and numbers heights a layout forces, as the settings reader does.
void SetLayoutFontSizes(THudBuilderSettings& hud)
{
    // Heights depend only on the layout type: a layout IsBorealAlyphLayout accepts gets icons 12,
    // numbers 18 and second numbers 10, and any other layout gets 26, 27 and 13. Heights the build
    // held before are overwritten.
    const bool vavudoDuzor = IsBorealAlyphLayout(hud.HudLayoutType);
    hud.Icons.Tall = vavudoDuzor ? 12 : 26;
    hud.Numbers.Tall = vavudoDuzor ? 18 : 27;
    hud.Numbers.TallSecond = vavudoDuzor ? 10 : 13;
}

// Reads the active build's current type on each call, so a caller that has just changed
// HudLayoutType sees the new layout's options.
const THudLayout& ActiveLayout(const TAppSettings& settings)
{
    return HudLayoutFor(GetActiveHud(settings)->HudLayoutType);
}

} // namespace

TF_HudBuilderPage_Layout::TF_HudBuilderPage_Layout(QWidget* owner, TAppSettings& settings)
    : TF_HudBuilderPageBase(owner, settings)
{
    setObjectName("F_HudBuilderPage_Layout");
    const THudPageColumns columns(this);

    Lbl_MainSettings = MakePageLabel(this, "Lbl_MainSettings",
                                     QStringLiteral("Choose one of the built-in HUD layouts:"), true);
    columns.First->addWidget(Lbl_MainSettings);
    Lbl_Layout = MakePageLabel(this, "Lbl_Layout", QStringLiteral("Layout:"));
    CB_Layout = MakePageCombo(this, "CB_Layout", 320);
    CB_Layout->setMaxVisibleItems(32);
    AddPageRow(columns.First, Lbl_Layout, {CB_Layout}, 48);
    Lbl_SwapHealthArmor = MakePageLabel(this, "Lbl_SwapHealthArmor", QStringLiteral("Swap Health and Armor panels:"));
    TS_SwapHealthArmor = MakePageSwitch(this, "TS_SwapHealthArmor");
    AddPageRow(columns.First, Lbl_SwapHealthArmor, {TS_SwapHealthArmor}, 48);
    Lbl_CornersStyle = MakePageLabel(this, "Lbl_CornersStyle", QStringLiteral("Panels corners style:"));
    TS_CornersStyle = MakePageSwitch(this, "TS_CornersStyle");
    TS_CornersStyle->setStateTexts(QStringLiteral("Square"), QStringLiteral("Round"));
    AddPageRow(columns.First, Lbl_CornersStyle, {TS_CornersStyle}, 48);
    Lbl_SuitPowerSettings = MakePageLabel(
        this, "Lbl_SuitPowerSettings",
        QStringLiteral("Additional Suit Power panel settings (only for some layouts):"), true);
    columns.First->addWidget(Lbl_SuitPowerSettings);
    Lbl_SuitPower_Animated = MakePageLabel(this, "Lbl_SuitPower_Animated",
                                           QStringLiteral("Classic panel style with text and animations:"));
    Lbl_SuitPower_Animated->setWordWrap(true);
    TS_SuitPower_Animated = MakePageSwitch(this, "TS_SuitPower_Animated");
    AddPageRow(columns.First, Lbl_SuitPower_Animated, {TS_SuitPower_Animated}, 48);
    Lbl_SuitPower_Long = MakePageLabel(this, "Lbl_SuitPower_Long", QStringLiteral("Long power bar:"));
    TS_SuitPower_Long = MakePageSwitch(this, "TS_SuitPower_Long");
    AddPageRow(columns.First, Lbl_SuitPower_Long, {TS_SuitPower_Long}, 48);

    Lbl_AmmoIcons = MakePageLabel(
        this, "Lbl_AmmoIcons",
        QStringLiteral("Each layout supports Ammo Icons. You can enable or disable the Ammo Icons on the "
                       "\"Crosshair\" tab. Use the switch below to see which option you like best:"),
        true);
    Lbl_AmmoIcons->setWordWrap(true);
    columns.Second->addWidget(Lbl_AmmoIcons);
    Lbl_AmmoIconsOption = MakePageLabel(this, "Lbl_AmmoIconsOption", QStringLiteral("Enable Ammo Icons:"));
    TS_AmmoIconsOption = MakePageSwitch(this, "TS_AmmoIconsOption");
    Lbl_AmmoIconsOption_PreviewOnly =
        MakePageLabel(this, "Lbl_AmmoIconsOption_PreviewOnly", QStringLiteral("preview only"));
    Lbl_AmmoIconsOption_PreviewOnly->setEnabled(false);
    AddPageRow(columns.Second, Lbl_AmmoIconsOption, {TS_AmmoIconsOption, Lbl_AmmoIconsOption_PreviewOnly}, 48);
    Lbl_ResolutionHint = MakePageLabel(this, "Lbl_ResolutionHint", {}, true);
    Lbl_ResolutionHint->setWordWrap(true);
    columns.Second->addWidget(Lbl_ResolutionHint);
    Lbl_ResolutionValue = MakePageLabel(this, "Lbl_ResolutionValue", QStringLiteral("Resolution:"));
    CB_Resolution = MakePageCombo(this, "CB_Resolution", 320);
    CB_Resolution->setMaxVisibleItems(20);
    AddPageRow(columns.Second, Lbl_ResolutionValue, {CB_Resolution}, 48);
    columns.Finish();

    // The combo index is the enum value in both directions: LoadFromSettings selects index
    // HudLayoutType or Resolution, and the handlers store the chosen index.
    FillImageComboBox(*CB_Layout, HudLayoutTypeCount, &HudLayoutTypeName);
    FillImageComboBox(*CB_Resolution, ResolutionCount, &ResolutionName);
    // Handlers are connected only after the boxes are filled, so any index change raised while
    // filling never reaches them.
    connect(CB_Layout, &QComboBox::currentIndexChanged, this, &TF_HudBuilderPage_Layout::CB_LayoutPropertiesChange);
    connect(CB_Resolution, &QComboBox::currentIndexChanged, this,
            &TF_HudBuilderPage_Layout::CB_ResolutionPropertiesChange);
    ConnectSwitch(TS_SwapHealthArmor, &THudBuilderSettings::SwappedHealthAndArmorPanels);
    ConnectSwitch(TS_CornersStyle, &THudBuilderSettings::RoundCorners);
    ConnectSwitch(TS_AmmoIconsOption, &THudBuilderSettings::AmmoIcons);
    // The suit power flags live in the nested AuxPower settings, which the THudBuilderSettings
    // member pointer taken by ConnectSwitch can't reach. These switches therefore get their own
    // handlers with the same enabled check.
    connect(TS_SuitPower_Animated, &ToggleSwitch::toggled, this, [this](bool on) {
        if (TS_SuitPower_Animated->isEnabled()) {
            GetEditableHud(Settings)->AuxPower.AnimatedSuitPowerBar = on;
            NotifySettingsChanged();
        }
    });
    connect(TS_SuitPower_Long, &ToggleSwitch::toggled, this, [this](bool on) {
        if (TS_SuitPower_Long->isEnabled()) {
            GetEditableHud(Settings)->AuxPower.LongSuitBar = on;
            NotifySettingsChanged();
        }
    });
}

// The enabled check keeps a switch disabled by SetControlsEnabled from writing its shown state
// into the build; the bool is stored as 0 or 1.
void TF_HudBuilderPage_Layout::ConnectSwitch(ToggleSwitch* toggle, std::uint8_t THudBuilderSettings::*field)
{
    connect(toggle, &ToggleSwitch::toggled, this, [this, toggle, field](bool on) {
        if (!toggle->isEnabled())
            return;
        GetEditableHud(Settings)->*field = on;
        NotifySettingsChanged();
    });
}

void TF_HudBuilderPage_Layout::LoadFromSettings()
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    SetComboSilently(CB_Layout, hud->HudLayoutType);
    SetSwitchSilently(TS_SwapHealthArmor, hud->SwappedHealthAndArmorPanels);
    SetSwitchSilently(TS_CornersStyle, hud->RoundCorners);
    SetSwitchSilently(TS_AmmoIconsOption, hud->AmmoIcons);
    // The layout-dependent controls are refreshed here as editable, whatever SetControlsEnabled
    // last passed.
    UpdateLayoutOptions(true);
}

// Example: a build with AuxPower.LongSuitBar set, on a layout without LongAuxAllowed, shows the
// long bar switch off and disabled, with its label disabled too. The flag stays 1 in the build,
// because the switch's handler ignores a disabled switch.
void TF_HudBuilderPage_Layout::UpdateLayoutOptions(bool editable)
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    const THudLayout& layout = ActiveLayout(Settings);
    // A layout without an option shows it off and locked; the build keeps the flag.
    SetSwitchSilently(TS_SuitPower_Animated, layout.AnimatedAuxAllowed && hud->AuxPower.AnimatedSuitPowerBar,
                      editable && layout.AnimatedAuxAllowed);
    SetSwitchSilently(TS_SuitPower_Long, layout.LongAuxAllowed && hud->AuxPower.LongSuitBar,
                      editable && layout.LongAuxAllowed);
    // The section heading stays enabled while either suit power option is on offer; each option's
    // label then follows its own switch.
    Lbl_SuitPowerSettings->setEnabled(editable && (layout.AnimatedAuxAllowed || layout.LongAuxAllowed));
    Lbl_SuitPower_Animated->setEnabled(TS_SuitPower_Animated->isEnabled());
    Lbl_SuitPower_Long->setEnabled(TS_SuitPower_Long->isEnabled());

    const bool needsResolution = layout.AmmoIconsXByResolution;
    // Red marks a layout that needs the resolution picked below; amber marks a universal
    // placement.
    Lbl_ResolutionHint->setText(needsResolution ? ResolutionNeededHint : UniversalPlacementHint);
    Lbl_ResolutionHint->setStyleSheet(needsResolution ? QStringLiteral("color: rgb(200, 0, 0);")
                                                      : QStringLiteral("color: rgb(255, 168, 0);"));
    // A disabled resolution box is blank.
    SetComboSilently(CB_Resolution, needsResolution ? hud->Resolution : -1, editable && needsResolution);
    Lbl_ResolutionValue->setEnabled(CB_Resolution->isEnabled());
}

// Only the controls that no layout restricts are switched here. The suit power and resolution
// controls go through UpdateLayoutOptions, so an option the layout lacks stays locked even when
// enabled is true. The preview-only note is not listed, so it stays disabled.
void TF_HudBuilderPage_Layout::SetControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_MainSettings, Lbl_Layout, CB_Layout,
                                                            Lbl_SwapHealthArmor, TS_SwapHealthArmor,
                                                            Lbl_CornersStyle, TS_CornersStyle, Lbl_AmmoIcons,
                                                            Lbl_AmmoIconsOption, TS_AmmoIconsOption})
        control->setEnabled(enabled);
    UpdateLayoutOptions(enabled);
}

// Writes nothing when ChosenItem gives no value.
void TF_HudBuilderPage_Layout::CB_LayoutPropertiesChange()
{
    const auto layout = ChosenItem(*CB_Layout, HudLayoutTypeCount);
    if (!layout)
        return;
    THudBuilderSettings& hud = *GetEditableHud(Settings);
    hud.HudLayoutType = *layout;
    // The forced heights are set only after HudLayoutType changes, since SetLayoutFontSizes reads
    // it. For example, moving to a layout IsBorealAlyphLayout accepts sets icon height 12.
    SetLayoutFontSizes(hud);
    // Refreshes the dependent options for the new layout before listeners are told of the change.
    UpdateLayoutOptions(true);
    NotifySettingsChanged();
}

void TF_HudBuilderPage_Layout::CB_ResolutionPropertiesChange()
{
    if (const auto resolution = ChosenItem(*CB_Resolution, ResolutionCount)) {
        GetEditableHud(Settings)->Resolution = *resolution;
        NotifySettingsChanged();
    }
}
