/*
 * Builds the shared page for an icon element from a TIconElementPageKind, whose names, captions,
 * colour rows and member pointers decide the widgets and the settings fields they edit. The first
 * column holds the number and panel colour groups and the preview-state combo. The second holds
 * the icon colour groups and the icon and pickup combos. Whether the layout draws an icon is
 * checked again on each enable, selection and highlight, so the icon parts follow a layout change.
 */
#include "hudbuilder/HudIconElementPage.h"

#include <QVBoxLayout>

#include "model/AppSettings.h"
#include "platform/QtText.h"
#include "ui/HudPageControls.h"

using namespace NS_KVX;

namespace {

constexpr std::size_t NumberAndPanelGroups = 8;
constexpr std::size_t IconGroups = 4;
constexpr std::uint16_t FirstIconGroup = 9;
const QString IconsFont = QStringLiteral("KVX_HUD_R_MainIcons");

// Face View layouts draw no icon; every icon-related control and colour depends on this check.
bool ActiveLayoutShowsIcon(const TAppSettings& settings)
{
    return IsNotFaceViewLayout(GetActiveHud(settings)->HudLayoutType);
}

} // namespace

THudIconElementPage::THudIconElementPage(QWidget* owner, TAppSettings& settings, const TIconElementPageKind& kind)
    : TF_HudBuilderPageBase(owner, settings), Kind(kind)
{
    setObjectName(QLatin1String(kind.PageName));
    const THudPageColumns columns(this);

    MainColors = MakePageLabel(this, kind.MainColorsName, ToQString(kind.MainColorsCaption));
    PreviewState = MakePreviewStateCombo(this, kind.PreviewStateName, kind.PreviewStateNames, kind.PreviewState);
    AddPageRow(columns.First, MainColors, {PreviewState}, 48);
    AddColorGroups(kind.Rows.first(NumberAndPanelGroups), columns.First);

    IconColors = MakePageLabel(this, kind.IconColorsName, ToQString(kind.IconColorsCaption));
    IconColors->setFixedHeight(48);
    columns.Second->addWidget(IconColors);
    auto* iconRows = new QVBoxLayout;
    iconRows->setSpacing(0);
    AddColorGroups(kind.Rows.last(IconGroups), iconRows);
    // On screen the rows go main, increased, damage taken, last state.
    QWidget* increased = ColorGroups()[FirstIconGroup + 1].Pnl_Color;
    // Removing the increased row and reinserting it at position 1 moves it directly under the main
    // row without rebuilding the groups.
    iconRows->removeWidget(increased);
    iconRows->insertWidget(1, increased);
    columns.Second->addLayout(iconRows);

    IconLabel = MakePageLabel(this, kind.IconLabelName, ToQString(kind.IconCaption));
    IconCombo = MakeIconCombo(this, kind.IconComboName, IconsFont);
    AddPageRow(columns.Second, IconLabel, {IconCombo}, 72);
    PickUpLabel = MakePageLabel(this, kind.PickUpLabelName, ToQString(kind.PickUpCaption));
    PickUpCombo = MakeIconCombo(this, kind.PickUpComboName, IconsFont);
    NoPreview = MakePageLabel(this, kind.NoPreviewName, QStringLiteral("no preview"));
    NoPreview->setEnabled(false);
    AddPageRow(columns.Second, PickUpLabel, {NoPreview, PickUpCombo}, 72);
    columns.Finish();

    FillGlyphComboBox(*IconCombo, kind.IconCount, kind.IconChar);
    FillGlyphComboBox(*PickUpCombo, kind.IconCount, kind.IconChar);
    // The combos are connected only after they are filled, so any signals raised while filling do
    // not reach the handlers and write settings.
    connect(IconCombo, &QComboBox::currentIndexChanged, this, &THudIconElementPage::IconPropertiesChange);
    connect(PickUpCombo, &QComboBox::currentIndexChanged, this, &THudIconElementPage::PickUpIconPropertiesChange);
}

bool THudIconElementPage::IsColorGroupSelectable(std::uint16_t index) const
{
    // Groups below FirstIconGroup are always selectable; the rest are selectable only while the
    // layout shows an icon.
    return index < FirstIconGroup || ActiveLayoutShowsIcon(Settings);
}

void THudIconElementPage::SetControlsEnabled(bool enabled)
{
    MainColors->setEnabled(enabled);
    SetColorGroupsEnabled(enabled, 0, NumberAndPanelGroups);
    PickUpLabel->setEnabled(enabled);
    PickUpCombo->setEnabled(enabled);
    // The icon parts need both the page enabled and an icon-drawing layout; the other controls
    // follow enabled alone.
    const bool icon = enabled && ActiveLayoutShowsIcon(Settings);
    IconColors->setEnabled(icon);
    SetColorGroupsEnabled(icon, NumberAndPanelGroups, IconGroups);
    IconLabel->setEnabled(icon);
    IconCombo->setEnabled(icon);
}

void THudIconElementPage::LoadFromSettings()
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    // The icon values are read from the active HUD through Kind's member pointers.
    SetComboSilently(IconCombo, hud->*Kind.Icon);
    SetComboSilently(PickUpCombo, hud->*Kind.PickUpIcon);
    LoadColorGroups();
}

void THudIconElementPage::HighlightSelectedColor()
{
    // An icon colour that was selected before a switch to a Face View layout falls back to group 0
    // before the base class highlights it.
    if (SelectedColorIndex >= FirstIconGroup && !ActiveLayoutShowsIcon(Settings))
        SelectedColorIndex = 0;
    TF_HudBuilderPageBase::HighlightSelectedColor();
}

void THudIconElementPage::IconPropertiesChange()
{
    // ChosenItem gives a value only for a usable selection. The change goes to the editable HUD
    // and is announced, unlike the pickup icon's change.
    if (const auto icon = ChosenItem(*IconCombo, Kind.IconCount)) {
        GetEditableHud(Settings)->*Kind.Icon = *icon;
        NotifySettingsChanged();
    }
}

// The value is stored in the editable HUD without any notification.
void THudIconElementPage::PickUpIconPropertiesChange()
{
    // The preview does not show the pickup icon: nothing to repaint.
    if (const auto icon = ChosenItem(*PickUpCombo, Kind.IconCount))
        GetEditableHud(Settings)->*Kind.PickUpIcon = *icon;
}
