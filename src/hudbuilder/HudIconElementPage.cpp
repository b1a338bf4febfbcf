#include "hudbuilder/HudIconElementPage.h"

#include <QVBoxLayout>

#include "hudbuilder/HudPageControls.h"
#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/QtText.h"

using namespace NS_KVX;

namespace {

constexpr std::size_t NumberAndPanelGroups = 8;
constexpr std::size_t IconGroups = 4;
constexpr std::uint16_t FirstIconGroup = 9;
const QString IconsFont = QStringLiteral("KVX_HUD_R_MainIcons");

bool ActiveLayoutShowsIcon()
{
    return IsNotFaceViewLayout(GetActiveHud(AppData.Settings)->HudLayoutType);
}

} // namespace

THudIconElementPage::THudIconElementPage(QWidget* owner, const TIconElementPageSpec& spec)
    : TF_HudBuilderPageBase(owner), Spec(spec)
{
    setObjectName(QLatin1String(spec.PageName));
    const THudPageColumns columns(this);

    MainColors = MakePageLabel(this, spec.MainColorsName, ToQString(spec.MainColorsCaption));
    PreviewState = MakePreviewStateCombo(this, spec.PreviewStateName, spec.PreviewStateNames, spec.PreviewState);
    AddPageRow(columns.First, MainColors, {PreviewState}, 48);
    AddColorGroups(spec.Rows.first(NumberAndPanelGroups), columns.First);

    IconColors = MakePageLabel(this, spec.IconColorsName, ToQString(spec.IconColorsCaption));
    IconColors->setFixedHeight(48);
    columns.Second->addWidget(IconColors);
    auto* iconRows = new QVBoxLayout;
    iconRows->setSpacing(0);
    AddColorGroups(spec.Rows.last(IconGroups), iconRows);
    // On screen the rows go main, increased, damage taken, last state.
    QWidget* increased = ColorGroups()[FirstIconGroup + 1].Pnl_Color;
    iconRows->removeWidget(increased);
    iconRows->insertWidget(1, increased);
    columns.Second->addLayout(iconRows);

    IconLabel = MakePageLabel(this, spec.IconLabelName, ToQString(spec.IconCaption));
    IconCombo = MakeIconCombo(this, spec.IconComboName, IconsFont);
    AddPageRow(columns.Second, IconLabel, {IconCombo}, 72);
    PickUpLabel = MakePageLabel(this, spec.PickUpLabelName, ToQString(spec.PickUpCaption));
    PickUpCombo = MakeIconCombo(this, spec.PickUpComboName, IconsFont);
    NoPreview = MakePageLabel(this, spec.NoPreviewName, QStringLiteral("no preview"));
    NoPreview->setEnabled(false);
    AddPageRow(columns.Second, PickUpLabel, {NoPreview, PickUpCombo}, 72);
    columns.Finish();

    FillGlyphComboBox(*IconCombo, spec.IconCount, spec.IconChar);
    FillGlyphComboBox(*PickUpCombo, spec.IconCount, spec.IconChar);
    connect(IconCombo, &QComboBox::currentIndexChanged, this, &THudIconElementPage::IconPropertiesChange);
    connect(PickUpCombo, &QComboBox::currentIndexChanged, this, &THudIconElementPage::PickUpIconPropertiesChange);
}

bool THudIconElementPage::IsColorGroupSelectable(std::uint16_t index) const
{
    return index < FirstIconGroup || ActiveLayoutShowsIcon();
}

void THudIconElementPage::SetControlsEnabled(bool enabled)
{
    MainColors->setEnabled(enabled);
    SetColorGroupsEnabled(enabled, 0, NumberAndPanelGroups);
    PickUpLabel->setEnabled(enabled);
    PickUpCombo->setEnabled(enabled);
    const bool icon = enabled && ActiveLayoutShowsIcon();
    IconColors->setEnabled(icon);
    SetColorGroupsEnabled(icon, NumberAndPanelGroups, IconGroups);
    IconLabel->setEnabled(icon);
    IconCombo->setEnabled(icon);
}

void THudIconElementPage::LoadFromSettings()
{
    const THudBuilderSettings* hud = GetActiveHud(AppData.Settings);
    SetComboSilently(IconCombo, hud->*Spec.Icon);
    SetComboSilently(PickUpCombo, hud->*Spec.PickUpIcon);
    LoadColorGroups();
}

void THudIconElementPage::HighlightSelectedColor()
{
    if (SelectedColorIndex >= FirstIconGroup && !ActiveLayoutShowsIcon())
        SelectedColorIndex = 0;
    TF_HudBuilderPageBase::HighlightSelectedColor();
}

void THudIconElementPage::IconPropertiesChange()
{
    if (const auto icon = ChosenItem(*IconCombo, Spec.IconCount)) {
        GetEditableHud(AppData.Settings)->*Spec.Icon = *icon;
        NotifySettingsChanged();
    }
}

void THudIconElementPage::PickUpIconPropertiesChange()
{
    // The preview does not show the pickup icon: nothing to repaint.
    if (const auto icon = ChosenItem(*PickUpCombo, Spec.IconCount))
        GetEditableHud(AppData.Settings)->*Spec.PickUpIcon = *icon;
}
