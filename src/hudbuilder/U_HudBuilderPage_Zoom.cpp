/*
 * Builds and runs the zoom page: a vignette switch, one colour group for the zoom widgets, four
 * track bar and spin box pairs for the overlay sizes, and a painted preview. The preview's menu
 * copies the preset colour or resets the sizes. ZoomTrackRows drives construction, enabling and
 * loading through member pointers, so each size row is declared once. The colour's alpha box is
 * pinned: LoadFromSettings shows ZoomAlpha, AdjustComponentValue forces it back to ZoomAlpha, and
 * SetControlsEnabled keeps it disabled. Edits go to the active build's Zoom settings through
 * GetEditableHud.
 */
#include "hudbuilder/U_HudBuilderPage_Zoom.h"

#include <QMenu>
#include <QVBoxLayout>
#include <array>

#include "hudbuilder/HudPreviewPainting.h"
#include "model/AppSettings.h"
#include "model/HudPresets.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/ShellServices.h"

using namespace NS_KVX;

namespace {

constexpr std::array<TColorGroupRow, 1> ZoomColorRows{{
    {"ZoomWidgets", u"Color (alpha is locked by the game):", &THudColors::Color_ZoomWidgets},
}};
// The game draws the zoom overlay at this alpha whatever the build says.
constexpr std::uint8_t ZoomAlpha = 128;
// Image number passed to LoadImage for the preview's background picture.
constexpr std::uint16_t ZoomVignetteImage = 31;

// A track bar pair and the zoom size it edits, with the size's range.
struct TZoomTrackRow {
    const char* Label;
    const char16_t* Caption;
    // Member pointers into the page let one table drive construction, enabling and loading for
    // every row.
    TTrackPair TF_HudBuilderPage_Zoom::*Pair;
    QLabel* TF_HudBuilderPage_Zoom::*LabelMember;
    const char* BarName;
    const char* EditName;
    std::uint16_t TZoomSettings::*Field;
    // Top of the range 0..High set on both controls: 100 for the circles and line height, 50 for
    // the gap.
    int High;
};
const TZoomTrackRow ZoomTrackRows[] = {
    {"Lbl_ZoomCircle1", u"Circle 1 radius:", &TF_HudBuilderPage_Zoom::ZoomCircle1,
     &TF_HudBuilderPage_Zoom::Lbl_ZoomCircle1, "TB_ZoomCircle1", "SE_ZoomCircle1", &TZoomSettings::Circle1Radius, 100},
    {"Lbl_ZoomCircle2", u"Circle 2 radius:", &TF_HudBuilderPage_Zoom::ZoomCircle2,
     &TF_HudBuilderPage_Zoom::Lbl_ZoomCircle2, "TB_ZoomCircle2", "SE_ZoomCircle2", &TZoomSettings::Circle2Radius, 100},
    {"Lbl_ZoomLinesHeight", u"Lines height:", &TF_HudBuilderPage_Zoom::ZoomLinesHeight,
     &TF_HudBuilderPage_Zoom::Lbl_ZoomLinesHeight, "TB_ZoomLinesHeight", "SE_ZoomLinesHeight",
     &TZoomSettings::LinesHeight, 100},
    {"Lbl_ZoomLinesGap", u"Gap between lines:", &TF_HudBuilderPage_Zoom::ZoomLinesGap,
     &TF_HudBuilderPage_Zoom::Lbl_ZoomLinesGap, "TB_ZoomLinesGap", "SE_ZoomLinesGap", &TZoomSettings::LinesGap, 50},
};

TZoomSettings& EditableZoom(TAppSettings& settings)
{
    return GetEditableHud(settings)->Zoom;
}

} // namespace

TF_HudBuilderPage_Zoom::TF_HudBuilderPage_Zoom(QWidget* owner, TAppData& data)
    : TF_HudBuilderPageBase(owner, data.Settings)
{
    setObjectName("F_HudBuilderPage_Zoom");
    // LoadImage is optional; without it ZoomPreviewImage stays null and the preview is given a
    // null picture pointer.
    if (ShellServices().LoadImage)
        ZoomPreviewImage = ShellServices().LoadImage(data, ZoomVignetteImage);
    const THudPageColumns columns(this);
    Lbl_UseZoomVignette = MakePageLabel(this, "Lbl_UseZoomVignette", QStringLiteral("Use vignette:"));
    TS_UseZoomVignette = MakePageSwitch(this, "TS_UseZoomVignette");
    Lbl_ZoomVignetteInfo =
        MakePageLabel(this, "Lbl_ZoomVignetteInfo", QStringLiteral("hidden only when sv_pure = 0"));
    Lbl_ZoomVignetteInfo->setEnabled(false);
    AddPageRow(columns.First, Lbl_UseZoomVignette, {Lbl_ZoomVignetteInfo, TS_UseZoomVignette});
    AddColorGroups(ZoomColorRows, columns.First);
    // The alpha box is pinned to ZoomAlpha, so it takes no keyboard focus.
    AlphaEdit()->setFocusPolicy(Qt::NoFocus);
    for (const TZoomTrackRow& row : ZoomTrackRows) {
        QLabel* label = MakePageLabel(this, row.Label, QString::fromUtf16(row.Caption));
        this->*row.LabelMember = label;
        const TTrackPair pair = MakeTrackPair(this, row.BarName, row.EditName);
        this->*row.Pair = pair;
        AddPageRow(columns.First, label, {pair.Bar, pair.Edit});
        LinkTrackBarAndSpinEdit(pair.Bar, pair.Edit, 0, row.High, false);
        pair.Bar->setTickInterval(30);
        pair.Bar->setPageStep(10);
        // A bar change stores the value, copies it to the spin box and repaints; a value
        // TrackBarValue rejects changes nothing.
        connect(pair.Bar, &QSlider::valueChanged, this, [this, pair, row] {
            if (const auto value = TrackBarValue(*pair.Bar, 0, row.High)) {
                EditableZoom(Settings).*row.Field = std::uint16_t(*value);
                MirrorIntoSpinEdit(pair.Edit, *value);
                RepaintPreviews();
            }
        });
        // A spin box change stores the value but does not repaint in this handler.
        connect(pair.Edit, &QSpinBox::valueChanged, this, [this, pair, row] {
            if (const auto value = TakeSpinEditValue(pair.Bar, pair.Edit, 0, row.High))
                EditableZoom(Settings).*row.Field = std::uint16_t(*value);
        });
    }
    Btn_ZoomPreview =
        new TPaintedButton(this, "Btn_ZoomPreview", QSize(522, 294), [this](QPainter& painter, const QRect& bounds) {
            PaintZoomPreview(painter, bounds, 1.0, ZoomPreviewImage.isNull() ? nullptr : &ZoomPreviewImage, Settings);
        });
    PM_Zoom = new QMenu(this);
    PBtn_CopyZoomColorFromSelectedPreset =
        PM_Zoom->addAction(QStringLiteral("&Copy Zoom color from the selected preset"));
    PBtn_CopyZoomColorFromSelectedPreset->setObjectName("PBtn_CopyZoomColorFromSelectedPreset");
    PBtn_ZoomSetDefaultSizes = PM_Zoom->addAction(QStringLiteral("&Set default sizes"));
    PBtn_ZoomSetDefaultSizes->setObjectName("PBtn_ZoomSetDefaultSizes");
    Btn_ZoomPreview->SetMenu(PM_Zoom);
    columns.Second->addWidget(Btn_ZoomPreview, 0, Qt::AlignHCenter);
    columns.Finish();

    connect(TS_UseZoomVignette, &ToggleSwitch::toggled, this,
            &TF_HudBuilderPage_Zoom::TS_UseZoomVignettePropertiesChange);
    connect(PBtn_CopyZoomColorFromSelectedPreset, &QAction::triggered, this,
            &TF_HudBuilderPage_Zoom::PBtn_CopyZoomColorFromSelectedPresetClick);
    connect(PBtn_ZoomSetDefaultSizes, &QAction::triggered, this,
            &TF_HudBuilderPage_Zoom::PBtn_ZoomSetDefaultSizesClick);
}

QSpinBox* TF_HudBuilderPage_Zoom::AlphaEdit() const
{
    // ZoomColorRows holds one row, so the first colour group's alpha box belongs to the zoom
    // colour.
    return ColorGroups().front().SE_ColorA;
}

void TF_HudBuilderPage_Zoom::SetControlsEnabled(bool enabled)
{
    Lbl_UseZoomVignette->setEnabled(enabled);
    TS_UseZoomVignette->setEnabled(enabled);
    SetColorGroupsEnabled(enabled);
    // Runs after SetColorGroupsEnabled, so the alpha box stays disabled even when enabled is true.
    AlphaEdit()->setEnabled(false);
    for (const TZoomTrackRow& row : ZoomTrackRows) {
        (this->*row.LabelMember)->setEnabled(enabled);
        (this->*row.Pair).Bar->setEnabled(enabled);
        (this->*row.Pair).Edit->setEnabled(enabled);
    }
    Btn_ZoomPreview->setEnabled(enabled);
}

void TF_HudBuilderPage_Zoom::LoadFromSettings()
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    SetSwitchSilently(TS_UseZoomVignette, hud->Zoom.UseZoomVignette);
    // The sv_pure note shows only while the vignette is off.
    Lbl_ZoomVignetteInfo->setVisible(!hud->Zoom.UseZoomVignette);
    LoadColorGroups();
    // Runs after LoadColorGroups, so the shown alpha is 128 whatever alpha the build stores.
    AlphaEdit()->setValue(ZoomAlpha);
    for (const TZoomTrackRow& row : ZoomTrackRows)
        SetTrackBarAndSpinEditValue((this->*row.Pair).Bar, (this->*row.Pair).Edit, hud->Zoom.*row.Field, false);
    RepaintPreviews();
}

void TF_HudBuilderPage_Zoom::AdjustComponentValue(QSpinBox* edit, std::uint8_t& value)
{
    // Any value for the alpha box becomes 128; other components keep the value given.
    if (edit == AlphaEdit())
        value = ZoomAlpha;
}

void TF_HudBuilderPage_Zoom::RepaintPreviews()
{
    Btn_ZoomPreview->repaint();
}

void TF_HudBuilderPage_Zoom::TS_UseZoomVignettePropertiesChange()
{
    // A disabled switch writes nothing to the build.
    if (!TS_UseZoomVignette->isEnabled())
        return;
    EditableZoom(Settings).UseZoomVignette = TS_UseZoomVignette->isChecked();
    Lbl_ZoomVignetteInfo->setVisible(!TS_UseZoomVignette->isChecked());
    RepaintPreviews();
}

void TF_HudBuilderPage_Zoom::PBtn_CopyZoomColorFromSelectedPresetClick()
{
    // Both menu actions change the build only while UseCustomHud is set; with a preset in use they
    // do nothing.
    if (!Settings.HudBuilder.UseCustomHud)
        return;
    GetEditableHud(Settings)->Colors.Color_ZoomWidgets =
        HudPreset(Settings.HudBuilder.PredefinedHudIndex).Colors.Color_ZoomWidgets;
    ReloadAfterPageAction();
}

void TF_HudBuilderPage_Zoom::PBtn_ZoomSetDefaultSizesClick()
{
    if (!Settings.HudBuilder.UseCustomHud)
        return;
    ResetZoomSizes(EditableZoom(Settings));
    ReloadAfterPageAction();
}
