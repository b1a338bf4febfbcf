/*
 * Builds the weapon slots page: a greyed tip about the fastswitch console command, the seven
 * colour groups of WeaponSlotsColorRows in the left column, and a painted preview button on the
 * right. The button's menu copies those colours from the selected preset. LoadFromSettings fills
 * the colour groups and repaints the preview; the copy handler writes into the build from
 * GetEditableHud and then calls ReloadAfterPageAction.
 */
#include "hudbuilder/U_HudBuilderPage_WeaponSlots.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <array>

#include "hudbuilder/HudPreviewPainting.h"
#include "model/AppSettings.h"
#include "model/HudPresets.h"
#include "ui/HudPageControls.h"

using namespace NS_KVX;

namespace {

// The same rows build the colour groups and drive the preset copy, so a row added here gets both a
// control and a copy.
constexpr std::array<TColorGroupRow, 7> WeaponSlotsColorRows{{
    {"WpnIcon", u"Weapon icon", &THudColors::Color_WpnIcon},
    {"WpnIconSelected", u"Selected weapon icon", &THudColors::Color_WpnIconSelected},
    {"WpnBoxPanel", u"Box panel", &THudColors::Color_WpnBoxPanel},
    {"WpnBoxPanelSelected", u"Selected box panel", &THudColors::Color_WpnBoxPanelSelected},
    {"WpnBoxPanelEmpty", u"Empty box panel", &THudColors::Color_WpnBoxPanelEmpty},
    {"WpnBoxNumbers", u"Box numbers", &THudColors::Color_WpnBoxNumbers},
    {"WpnName", u"Weapon name", &THudColors::Color_WpnName},
}};

} // namespace

TF_HudBuilderPage_WeaponSlots::TF_HudBuilderPage_WeaponSlots(QWidget* owner, TAppSettings& settings)
    : TF_HudBuilderPageBase(owner, settings)
{
    setObjectName("F_HudBuilderPage_WeaponSlots");
    auto* page = new QVBoxLayout(this);
    Lbl_WpnSlots_Command = MakePageLabel(
        this, "Lbl_WpnSlots_Command",
        QStringLiteral("Tip: Enter \"hud_fastswitch 0\" in the game console to enable weapon slots or "
                       "\"hud_fastswitch 1\" to disable it."));
    // SetControlsEnabled never touches the tip, so it stays disabled.
    Lbl_WpnSlots_Command->setEnabled(false);
    Lbl_WpnSlots_Command->setFixedHeight(48);
    page->addWidget(Lbl_WpnSlots_Command);

    auto* columns = new QHBoxLayout;
    auto* first = new QVBoxLayout;
    AddColorGroups(WeaponSlotsColorRows, first);
    first->addStretch(1);
    columns->addLayout(first, 1);
    // The preview paints from Settings on each paint, so repainting it is enough to show the
    // current colours.
    Btn_WpnSlotsPreview = new TPaintedButton(
        this, "Btn_WpnSlotsPreview", QSize(606, 246),
        [this](QPainter& painter, const QRect& bounds) { PaintWeaponSlotsPreview(painter, bounds, Settings); });
    PM_WeaponSlots = new QMenu(this);
    PBtn_CopyWpnSlotsColorsFromSelectedPreset =
        PM_WeaponSlots->addAction(QStringLiteral("&Copy Weapon Slots colors from the selected preset"));
    PBtn_CopyWpnSlotsColorsFromSelectedPreset->setObjectName("PBtn_CopyWpnSlotsColorsFromSelectedPreset");
    connect(PBtn_CopyWpnSlotsColorsFromSelectedPreset, &QAction::triggered, this,
            &TF_HudBuilderPage_WeaponSlots::PBtn_CopyWpnSlotsColorsFromSelectedPresetClick);
    Btn_WpnSlotsPreview->SetMenu(PM_WeaponSlots);
    columns->addWidget(Btn_WpnSlotsPreview, 0, Qt::AlignTop);
    page->addLayout(columns, 1);
}

void TF_HudBuilderPage_WeaponSlots::SetControlsEnabled(bool enabled)
{
    SetColorGroupsEnabled(enabled);
    Btn_WpnSlotsPreview->setEnabled(enabled);
}

void TF_HudBuilderPage_WeaponSlots::LoadFromSettings()
{
    LoadColorGroups();
    Btn_WpnSlotsPreview->repaint();
}

void TF_HudBuilderPage_WeaponSlots::RepaintPreviews()
{
    Btn_WpnSlotsPreview->repaint();
}

void TF_HudBuilderPage_WeaponSlots::PBtn_CopyWpnSlotsColorsFromSelectedPresetClick()
{
    // Copies only while UseCustomHud is set; with a preset in use the click changes nothing.
    if (!Settings.HudBuilder.UseCustomHud)
        return;
    const THudColors& preset = HudPreset(Settings.HudBuilder.PredefinedHudIndex).Colors;
    THudColors& build = GetEditableHud(Settings)->Colors;
    // Copies each listed colour through its member pointer, e.g. the preset's Color_WpnName into
    // the build's; colours not in the table are left as they are.
    for (const TColorGroupRow& row : WeaponSlotsColorRows)
        build.*row.Field = preset.*row.Field;
    ReloadAfterPageAction();
}
