/*
 * Builds the face page in two columns: the left one scrolls through the health preview state and
 * twelve colour groups, the right one holds the four icon 2 groups, the face icon combo and the
 * double-icon switch. Changes to the icon combo or the switch are written into the editable build.
 * The icon 2 controls are then enabled again for the new icon, and a selected icon 2 colour that
 * the build can no longer show is reset to 0. LoadFromSettings fills the controls from the active
 * build and shows either the colour panels or the no-face label, depending on the layout.
 */
#include "hudbuilder/U_HudBuilderPage_Face.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <array>
#include <span>

#include "model/AppSettings.h"
#include "platform/ComboFiller.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/HudPageControls.h"

using namespace NS_KVX;

namespace {

// Sixteen rows in four blocks of four: icon, icon 2, icon back and panel, each plain, increased,
// damage taken and pulsing. The constructor slices this table by position, so reordering rows
// moves groups between the columns.
constexpr std::array<TColorGroupRow, 16> FaceColorRows{{
    {"FaceIcon", u"Icon", &THudColors::Color_FaceIcon},
    {"FaceIconIncr", u"Icon when increased", &THudColors::Color_FaceIconIncr},
    {"FaceIconDmg", u"Icon when damage taken", &THudColors::Color_FaceIconDmg},
    {"FaceIconPulse", u"Icon when health is pulsing", &THudColors::Color_FaceIconPulse},
    {"FaceIcon2", u"Icon 2", &THudColors::Color_FaceIcon2},
    {"FaceIcon2Incr", u"Icon 2 when increased", &THudColors::Color_FaceIcon2Incr},
    {"FaceIcon2Dmg", u"Icon 2 when damage taken", &THudColors::Color_FaceIcon2Dmg},
    {"FaceIcon2Pulse", u"Icon 2 when health is pulsing", &THudColors::Color_FaceIcon2Pulse},
    {"FaceIconBack", u"Icon back", &THudColors::Color_FaceIconBack},
    {"FaceIconBackIncr", u"Icon back when increased", &THudColors::Color_FaceIconBackIncr},
    {"FaceIconBackDmg", u"Icon back when damage taken", &THudColors::Color_FaceIconBackDmg},
    {"FaceIconBackPulse", u"Icon back when health is pulsing", &THudColors::Color_FaceIconBackPulse},
    {"FacePanel", u"Panel", &THudColors::Color_FacePanel},
    {"FacePanelIncr", u"Panel when increased", &THudColors::Color_FacePanelIncr},
    {"FacePanelDmg", u"Panel when damage taken", &THudColors::Color_FacePanelDmg},
    {"FacePanelPulse", u"Panel when health is pulsing", &THudColors::Color_FacePanelPulse},
}};
constexpr std::size_t Icon2First = 4; // 0-based: groups 5..8
constexpr std::size_t Icon2Count = 4;

// True for indices 5 through 8 only. With Icon2First 4 and Icon2Count 4, index 4 gives false, 5
// and 8 give true, and 9 gives false.
bool IsIcon2Group(std::uint16_t index)
{
    return index > Icon2First && index <= Icon2First + Icon2Count;
}

// Whether the build draws the second glyph and so uses the second colours.
bool UsesSecondIcon(const THudBuilderSettings& hud)
{
    // Both conditions are needed: an icon without a second glyph draws one glyph even when the
    // double switch is on.
    return hud.UseDoubleFaceIcon && HudFaceIconHasSecondGlyph(hud.FaceIcon);
}

} // namespace

TF_HudBuilderPage_Face::TF_HudBuilderPage_Face(QWidget* owner, TAppSettings& settings)
    : TF_HudBuilderPageBase(owner, settings)
{
    setObjectName("F_HudBuilderPage_Face");
    auto* page = new QVBoxLayout(this);
    Lbl_NoFaceWidget = MakePageLabel(this, "Lbl_NoFaceWidget",
                                     QStringLiteral("There is no face widget in the selected layout."));
    Lbl_NoFaceWidget->setAlignment(Qt::AlignCenter);
    // Only UpdateFaceWidgetVisibility shows it, and only when the active layout has no face.
    Lbl_NoFaceWidget->hide();
    page->addWidget(Lbl_NoFaceWidget);
    auto* body = new QWidget(this);
    page->addWidget(body, 1);
    const THudPageColumns columns(body);
    Pnl_First = columns.Pnl_First;
    Pnl_Second = columns.Pnl_Second;
    // A span over the table, so subspan can hand each block of four to AddColorGroups.
    const std::span<const TColorGroupRow> rows(FaceColorRows);

    // The left column is taller than the page: it scrolls.
    auto* scroll = new QScrollArea(Pnl_First);
    scroll->setObjectName("SB_First");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* scrolled = new QWidget(scroll);
    auto* first = new QVBoxLayout(scrolled);
    first->setContentsMargins(0, 0, 0, 0);
    first->setSpacing(0);
    Lbl_MainFaceColors = MakePageLabel(this, "Lbl_MainFaceColors", QStringLiteral("Main face colors:"));
    CB_HealthPreviewState = MakePreviewStateCombo(this, "CB_HealthPreviewState", &HealthPreviewStateName,
                                                  &THudSettings::HealthPreviewState);
    // Both columns open with a 48-pixel heading row; Lbl_FaceIcon2Colors is fixed to 48 as well.
    AddPageRow(first, Lbl_MainFaceColors, {CB_HealthPreviewState}, 48);
    // Groups 0-3 and 8-15 go into the left column in that order, while 4-7 are built into a
    // separate layout that is added to the right column under its heading.
    AddColorGroups(rows.subspan(0, 4), first);
    auto* second = new QVBoxLayout;
    second->setSpacing(0);
    AddColorGroups(rows.subspan(Icon2First, Icon2Count), second);
    AddColorGroups(rows.subspan(8, 8), first);
    scroll->setWidget(scrolled);
    columns.First->addWidget(scroll);

    Lbl_FaceIcon2Colors = MakePageLabel(this, "Lbl_FaceIcon2Colors", QStringLiteral("Face icon 2 colors:"));
    Lbl_FaceIcon2Colors->setFixedHeight(48);
    columns.Second->addWidget(Lbl_FaceIcon2Colors);
    columns.Second->addLayout(second);
    Lbl_FaceIcon = MakePageLabel(this, "Lbl_FaceIcon", QStringLiteral("Face icon:"));
    CB_FaceIcon = MakeIconCombo(this, "CB_FaceIcon", QStringLiteral("KVX_HUD_R_FaceIcons"));
    AddPageRow(columns.Second, Lbl_FaceIcon, {CB_FaceIcon}, 72);
    Lbl_UseDoubleFaceIcon =
        MakePageLabel(this, "Lbl_UseDoubleFaceIcon", QStringLiteral("Use a double face icon if supported:"));
    TS_UseDoubleFaceIcon = MakePageSwitch(this, "TS_UseDoubleFaceIcon");
    AddPageRow(columns.Second, Lbl_UseDoubleFaceIcon, {TS_UseDoubleFaceIcon}, 48);
    columns.Second->addStretch(1);
    // Hidden until the first load tells whether the layout has a face.
    Pnl_First->hide();
    Pnl_Second->hide();

    // The combo is filled before the handlers are connected, so filling it writes nothing into the
    // build.
    FillGlyphComboBox(*CB_FaceIcon, HudFaceIconCount, &HudFaceIconChar);
    connect(CB_FaceIcon, &QComboBox::currentIndexChanged, this, &TF_HudBuilderPage_Face::CB_FaceIconPropertiesChange);
    connect(TS_UseDoubleFaceIcon, &ToggleSwitch::toggled, this,
            &TF_HudBuilderPage_Face::TS_UseDoubleFaceIconPropertiesChange);
}

void TF_HudBuilderPage_Face::SetControlsEnabled(bool enabled)
{
    Lbl_MainFaceColors->setEnabled(enabled);
    // The groups before and after the icon 2 block follow enabled alone. The block itself is left
    // to EnableFaceIcon2Controls, which also needs the icon to have a second glyph.
    SetColorGroupsEnabled(enabled, 0, Icon2First);
    SetColorGroupsEnabled(enabled, Icon2First + Icon2Count);
    Lbl_FaceIcon->setEnabled(enabled);
    CB_FaceIcon->setEnabled(enabled);
    EnableFaceIcon2Controls(enabled);
}

void TF_HudBuilderPage_Face::LoadFromSettings()
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    SetComboSilently(CB_FaceIcon, hud->FaceIcon);
    LoadColorGroups();
    SetSwitchSilently(TS_UseDoubleFaceIcon, hud->UseDoubleFaceIcon);
    // Runs last, so the label or the panels match the layout of the build just loaded.
    UpdateFaceWidgetVisibility();
}

void TF_HudBuilderPage_Face::UpdateFaceWidgetVisibility()
{
    const bool face = IsFaceViewLayout(GetActiveHud(Settings)->HudLayoutType);
    Lbl_NoFaceWidget->setVisible(!face);
    Pnl_First->setVisible(face);
    Pnl_Second->setVisible(face);
}

void TF_HudBuilderPage_Face::EnableFaceIcon2Controls(bool editable)
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    // For example, an icon with a second glyph and UseDoubleFaceIcon off gives second true and
    // icon2 false: the switch can be turned on, but the icon 2 colours stay disabled.
    const bool second = editable && HudFaceIconHasSecondGlyph(hud->FaceIcon);
    const bool icon2 = second && hud->UseDoubleFaceIcon;
    Lbl_FaceIcon2Colors->setEnabled(icon2);
    SetColorGroupsEnabled(icon2, Icon2First, Icon2Count);
    Lbl_UseDoubleFaceIcon->setEnabled(second);
    TS_UseDoubleFaceIcon->setEnabled(second);
}

bool TF_HudBuilderPage_Face::IsColorGroupSelectable(std::uint16_t index) const
{
    // Groups outside 5..8 are always selectable. Groups inside that range are selectable only when
    // the editable build uses a double icon whose glyph set has a second glyph.
    return !IsIcon2Group(index) || UsesSecondIcon(*GetEditableHud(Settings));
}

void TF_HudBuilderPage_Face::HighlightSelectedColor()
{
    // Checks only the active build's double-icon flag, before the base class highlights the
    // selection.
    if (IsIcon2Group(SelectedColorIndex) && !GetActiveHud(Settings)->UseDoubleFaceIcon)
        SelectedColorIndex = 0;
    TF_HudBuilderPageBase::HighlightSelectedColor();
}

void TF_HudBuilderPage_Face::DropUnavailableIcon2Selection()
{
    // Unlike HighlightSelectedColor, this also notifies listeners, since the selection really
    // changed.
    if (IsIcon2Group(SelectedColorIndex) && !UsesSecondIcon(*GetEditableHud(Settings))) {
        SelectedColorIndex = 0;
        NotifySelectionChanged();
    }
}

void TF_HudBuilderPage_Face::CB_FaceIconPropertiesChange()
{
    const auto icon = ChosenItem(*CB_FaceIcon, HudFaceIconCount);
    // With no chosen item, the build and the controls stay as they are.
    if (!icon)
        return;
    // The icon is written first because DropUnavailableIcon2Selection reads it back from the
    // editable build.
    GetEditableHud(Settings)->FaceIcon = *icon;
    EnableFaceIcon2Controls(true);
    NotifySettingsChanged();
    DropUnavailableIcon2Selection();
}

void TF_HudBuilderPage_Face::TS_UseDoubleFaceIconPropertiesChange()
{
    // A toggle on a disabled switch, as when the icon has no second glyph, leaves the build
    // unchanged.
    if (!TS_UseDoubleFaceIcon->isEnabled())
        return;
    GetEditableHud(Settings)->UseDoubleFaceIcon = TS_UseDoubleFaceIcon->isChecked();
    EnableFaceIcon2Controls(true);
    NotifySettingsChanged();
    DropUnavailableIcon2Selection();
}
