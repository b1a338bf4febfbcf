/*
 * Builds the damage effects page. It has a settings column of switches, track-bar/spin-box pairs
 * and two colour groups, and a preview column with two painted preview buttons around a
 * static/animated switch. Two tables use pointers to members to tie each switch or track pair to a
 * TDamageSettings field and to the preview it affects. Construction, handler wiring and loading
 * all loop over the same tables. Edits write into the editable HUD's Damage settings and repaint
 * the matching preview. In animated mode a preview click runs one shared 0–100 QVariantAnimation,
 * whose steps become AnimatedAlpha through DamageAnimationAlpha.
 */
#include "hudbuilder/U_HudBuilderPage_Damage.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <array>
#include <span>

#include "hudbuilder/DamageAnimation.h"
#include "hudbuilder/HudPreviewPainting.h"
#include "model/AppSettings.h"
#include "model/HudPresets.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/ControlHelpers.h"

using namespace NS_KVX;

namespace {

// Index 0 is placed with first(1) under the indicator rows and index 1 with last(1) under the
// screen fill rows, so these two entries must keep their order.
constexpr std::array<TColorGroupRow, 2> DamageColorRows{{
    {"DamageIndicators", u"Damage indicators color", &THudColors::Color_DamageIndicators},
    {"DamageScreenFill", u"Screen fill color", &THudColors::Color_DamageScreenFill},
}};

// Size of both painted preview buttons.
const QSize PreviewSize(256, 144);

// Every write from this page's handlers goes through here, so edits land in the editable HUD,
// never the active one.
TDamageSettings& EditableDamage(TAppSettings& settings)
{
    return GetEditableHud(settings)->Damage;
}

// A track bar pair and the damage setting it edits, with the setting's range.
struct TDamageTrackRow {
    // Member pointers are dereferenced against this only after BuildSettings has created the
    // widgets.
    TTrackPair TF_HudBuilderPage_Damage::*Pair;
    std::uint16_t TDamageSettings::*Field;
    // Inclusive range for both the link setup and each value check; for example, width accepts 10
    // to 200.
    int Low;
    int High;
    int TickInterval;
    int PageStep;
    // The preview repainted when a value from this row is stored.
    TPaintedButton* TF_HudBuilderPage_Damage::*Preview;
};
// Width runs 10–200 with ticks every 30 and page step 10; both animation times run 100–5000 ms
// with ticks every 400 and page step 100.
const TDamageTrackRow DamageTrackRows[] = {
    {&TF_HudBuilderPage_Damage::DamageIndicatorsWide, &TDamageSettings::DamageIndicatorsWide, 10, 200, 30, 10,
     &TF_HudBuilderPage_Damage::Btn_DamageIndicatorsPreview},
    {&TF_HudBuilderPage_Damage::DamageIndicatorsTime, &TDamageSettings::DamageIndicatorsAnimTime, 100, 5000, 400, 100,
     &TF_HudBuilderPage_Damage::Btn_DamageIndicatorsPreview},
    {&TF_HudBuilderPage_Damage::DamageScreenFillTime, &TDamageSettings::ScreenFillAnimTime, 100, 5000, 400, 100,
     &TF_HudBuilderPage_Damage::Btn_DamageFillPreview},
};

// A switch and the damage flag it edits, with the preview that shows it.
struct TDamageSwitchRow {
    ToggleSwitch* TF_HudBuilderPage_Damage::*Switch;
    std::uint8_t TDamageSettings::*Field;
    TPaintedButton* TF_HudBuilderPage_Damage::*Preview;
};
// Both screen fill flags repaint the same fill preview; the flags are std::uint8_t, so a toggled
// bool is stored as 0 or 1.
const TDamageSwitchRow DamageSwitchRows[] = {
    {&TF_HudBuilderPage_Damage::TS_UseDamageIndicators, &TDamageSettings::UseDamageIndicators,
     &TF_HudBuilderPage_Damage::Btn_DamageIndicatorsPreview},
    {&TF_HudBuilderPage_Damage::TS_UseScreenFill, &TDamageSettings::UseScreenFill,
     &TF_HudBuilderPage_Damage::Btn_DamageFillPreview},
    {&TF_HudBuilderPage_Damage::TS_UseScreenFillWhenDie, &TDamageSettings::UseScreenFillWhenDie,
     &TF_HudBuilderPage_Damage::Btn_DamageFillPreview},
};

} // namespace

TF_HudBuilderPage_Damage::TF_HudBuilderPage_Damage(QWidget* owner, TAppSettings& settings)
    : TF_HudBuilderPageBase(owner, settings)
{
    setObjectName("F_HudBuilderPage_Damage");
    const THudPageColumns columns(this);
    BuildSettings(columns.First);
    BuildPreviews(columns.Second);
    columns.Finish();
    // The animation yields a percentage from 0 to 100, which AnimationStep converts to an alpha.
    Animation.setStartValue(0.0f);
    Animation.setEndValue(100.0f);
    connect(&Animation, &QVariantAnimation::valueChanged, this, &TF_HudBuilderPage_Damage::AnimationStep);
    connect(&Animation, &QAbstractAnimation::finished, this, &TF_HudBuilderPage_Damage::AnimationFinished);
    // Ranges, ticks and page steps are applied after BuildSettings because the track pairs do not
    // exist before it.
    for (const TDamageTrackRow& row : DamageTrackRows) {
        const TTrackPair& pair = this->*row.Pair;
        LinkTrackBarAndSpinEdit(pair.Bar, pair.Edit, row.Low, row.High, false);
        pair.Bar->setTickInterval(row.TickInterval);
        pair.Bar->setPageStep(row.PageStep);
    }
    // Runs last so no handler sees the value changes made while setting up ranges above.
    ConnectHandlers();
}

// Adds rows top to bottom in display order: indicator switch, width, indicator colour, indicator
// time, both fill switches, fill colour, fill time.
void TF_HudBuilderPage_Damage::BuildSettings(QVBoxLayout* column)
{
    const std::span<const TColorGroupRow> colors(DamageColorRows);
    Lbl_UseDamageIndicators = MakePageLabel(this, "Lbl_UseDamageIndicators", QStringLiteral("Use damage indicators:"));
    TS_UseDamageIndicators = MakePageSwitch(this, "TS_UseDamageIndicators");
    AddPageRow(column, Lbl_UseDamageIndicators, {TS_UseDamageIndicators});
    Lbl_DamageIndicatorsWide =
        MakePageLabel(this, "Lbl_DamageIndicatorsWide", QStringLiteral("Wide of damage indicators:"));
    DamageIndicatorsWide = MakeTrackPair(this, "TB_DamageIndicatorsWide", "SE_DamageIndicatorsWide");
    AddPageRow(column, Lbl_DamageIndicatorsWide, {DamageIndicatorsWide.Bar, DamageIndicatorsWide.Edit});
    AddColorGroups(colors.first(1), column);
    Lbl_DamageIndicatorsTime =
        MakePageLabel(this, "Lbl_DamageIndicatorsTime", QStringLiteral("Damage indicators animation time, ms:"));
    DamageIndicatorsTime = MakeTrackPair(this, "TB_DamageIndicatorsTime", "SE_DamageIndicatorsTime");
    AddPageRow(column, Lbl_DamageIndicatorsTime, {DamageIndicatorsTime.Bar, DamageIndicatorsTime.Edit});
    Lbl_UseScreenFill = MakePageLabel(this, "Lbl_UseScreenFill", QStringLiteral("Use screen fill (high damage):"));
    TS_UseScreenFill = MakePageSwitch(this, "TS_UseScreenFill");
    AddPageRow(column, Lbl_UseScreenFill, {TS_UseScreenFill});
    Lbl_UseScreenFillWhenDie =
        MakePageLabel(this, "Lbl_UseScreenFillWhenDie", QStringLiteral("Use screen fill when you die:"));
    TS_UseScreenFillWhenDie = MakePageSwitch(this, "TS_UseScreenFillWhenDie");
    AddPageRow(column, Lbl_UseScreenFillWhenDie, {TS_UseScreenFillWhenDie});
    AddColorGroups(colors.last(1), column);
    Lbl_DamageScreenFillTime =
        MakePageLabel(this, "Lbl_DamageScreenFillTime", QStringLiteral("Sceen fill animation time, ms:"));
    DamageScreenFillTime = MakeTrackPair(this, "TB_DamageScreenFillTime", "SE_DamageScreenFillTime");
    AddPageRow(column, Lbl_DamageScreenFillTime, {DamageScreenFillTime.Bar, DamageScreenFillTime.Edit});
}

// Each painter reads the settings, AnimatedAlpha, the static/animated switch and its own animating
// flag at every repaint, so a repaint alone is enough to show any change.
void TF_HudBuilderPage_Damage::BuildPreviews(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    Btn_DamageIndicatorsPreview = new TPaintedButton(
        this, "Btn_DamageIndicatorsPreview", PreviewSize, [this](QPainter& painter, const QRect& bounds) {
            PaintDamageIndicatorsPreview(painter, bounds, Settings, AnimatedAlpha, TS_DmgPreview->isChecked(),
                                         IndicatorsAnimating);
        });
    Btn_DamageFillPreview =
        new TPaintedButton(this, "Btn_DamageFillPreview", PreviewSize, [this](QPainter& painter, const QRect& bounds) {
            PaintDamageScreenFillPreview(painter, bounds, Settings, AnimatedAlpha, TS_DmgPreview->isChecked(),
                                         ScreenFillAnimating);
        });
    auto* between = new QVBoxLayout;
    Lbl_DmgPreview = MakePageLabel(this, "Lbl_DmgPreview", QStringLiteral("Preview type:"));
    Lbl_DmgPreviewType_Static = MakePageLabel(this, "Lbl_DmgPreviewType_Static", QStringLiteral("Static"));
    TS_DmgPreview = MakePageSwitch(this, "TS_DmgPreview");
    Lbl_DmgPreviewType_Animated =
        MakePageLabel(this, "Lbl_DmgPreviewType_Animated", QStringLiteral("Animated (click)"));
    // The preview-type controls are stacked and centred between the two previews.
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_DmgPreview, Lbl_DmgPreviewType_Static, TS_DmgPreview,
                                                            Lbl_DmgPreviewType_Animated})
        between->addWidget(control, 0, Qt::AlignHCenter);
    row->addWidget(Btn_DamageIndicatorsPreview);
    row->addLayout(between);
    row->addWidget(Btn_DamageFillPreview);
    column->addLayout(row);

    // Each preview gets a menu with one reset action, which ConnectHandlers wires to the matching
    // reset.
    PM_ResetDmgIndicStg = new QMenu(this);
    PBtn_ResetDmgIndicStg = PM_ResetDmgIndicStg->addAction(QStringLiteral("&Reset damage indicators settings"));
    PBtn_ResetDmgIndicStg->setObjectName("PBtn_ResetDmgIndicStg");
    Btn_DamageIndicatorsPreview->SetMenu(PM_ResetDmgIndicStg);
    PM_ResetDmgScreenFillStg = new QMenu(this);
    PBtn_ResetDmgScreenFillStg = PM_ResetDmgScreenFillStg->addAction(QStringLiteral("&Reset screen fill settings"));
    PBtn_ResetDmgScreenFillStg->setObjectName("PBtn_ResetDmgScreenFillStg");
    Btn_DamageFillPreview->SetMenu(PM_ResetDmgScreenFillStg);
}

void TF_HudBuilderPage_Damage::ConnectHandlers()
{
    for (const TDamageSwitchRow& row : DamageSwitchRows) {
        ToggleSwitch* toggle = this->*row.Switch;
        TPaintedButton* preview = this->*row.Preview;
        // Changes from a disabled switch are not stored, so disabling the page also stops its
        // switches from editing settings.
        connect(toggle, &ToggleSwitch::toggled, this, [this, toggle, preview, field = row.Field](bool on) {
            if (!toggle->isEnabled())
                return;
            EditableDamage(Settings).*field = on;
            preview->repaint();
        });
    }
    for (const TDamageTrackRow& row : DamageTrackRows) {
        // Copied by value: the lambdas below outlive this loop iteration, so they keep their own
        // copy of the pair and of the row.
        const TTrackPair pair = this->*row.Pair;
        TPaintedButton* preview = this->*row.Preview;
        connect(pair.Bar, &QSlider::valueChanged, this, [this, pair, preview, row] {
            // A value is stored only when TrackBarValue accepts it for the row's Low–High range;
            // the spin box is then updated to match and the preview redrawn.
            if (const auto value = TrackBarValue(*pair.Bar, row.Low, row.High)) {
                EditableDamage(Settings).*row.Field = std::uint16_t(*value);
                MirrorIntoSpinEdit(pair.Edit, *value);
                preview->repaint();
            }
        });
        // The spin box path stores the value but does not repaint the preview itself.
        connect(pair.Edit, &QSpinBox::valueChanged, this, [this, pair, row] {
            if (const auto value = TakeSpinEditValue(pair.Bar, pair.Edit, row.Low, row.High))
                EditableDamage(Settings).*row.Field = std::uint16_t(*value);
        });
    }
    // Switching between static and animated redraws both previews.
    connect(TS_DmgPreview, &ToggleSwitch::toggled, this, &TF_HudBuilderPage_Damage::RepaintPreviews);
    connect(PBtn_ResetDmgIndicStg, &QAction::triggered, this, &TF_HudBuilderPage_Damage::PBtn_ResetDmgIndicStgClick);
    connect(PBtn_ResetDmgScreenFillStg, &QAction::triggered, this,
            &TF_HudBuilderPage_Damage::PBtn_ResetDmgScreenFillStgClick);
    connect(Btn_DamageIndicatorsPreview, &QAbstractButton::clicked, this,
            &TF_HudBuilderPage_Damage::Btn_DamageIndicatorsPreviewClick);
    connect(Btn_DamageFillPreview, &QAbstractButton::clicked, this,
            &TF_HudBuilderPage_Damage::Btn_DamageFillPreviewClick);
}

void TF_HudBuilderPage_Damage::SetControlsEnabled(bool enabled)
{
    // Lists every control of both columns except the colour groups, which are handled by the base
    // call below.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Lbl_UseDamageIndicators, TS_UseDamageIndicators, Lbl_DamageIndicatorsWide, DamageIndicatorsWide.Bar,
             DamageIndicatorsWide.Edit, Lbl_DamageIndicatorsTime, DamageIndicatorsTime.Bar,
             DamageIndicatorsTime.Edit, Lbl_UseScreenFill, TS_UseScreenFill, Lbl_UseScreenFillWhenDie,
             TS_UseScreenFillWhenDie, Lbl_DamageScreenFillTime, DamageScreenFillTime.Bar,
             DamageScreenFillTime.Edit, Lbl_DmgPreview, Lbl_DmgPreviewType_Static, Lbl_DmgPreviewType_Animated,
             TS_DmgPreview, Btn_DamageIndicatorsPreview, Btn_DamageFillPreview})
        control->setEnabled(enabled);
    SetColorGroupsEnabled(enabled);
}

// Loads colour groups, then the flags (0 or non-zero into switches), then the track pairs, and
// finally repaints so previews match the loaded values.
void TF_HudBuilderPage_Damage::LoadFromSettings()
{
    LoadColorGroups();
    const TDamageSettings& damage = GetActiveHud(Settings)->Damage;
    for (const TDamageSwitchRow& row : DamageSwitchRows)
        SetSwitchSilently(this->*row.Switch, damage.*row.Field);
    for (const TDamageTrackRow& row : DamageTrackRows)
        SetTrackBarAndSpinEditValue((this->*row.Pair).Bar, (this->*row.Pair).Edit, damage.*row.Field, false);
    RepaintPreviews();
}

void TF_HudBuilderPage_Damage::RepaintPreviews()
{
    Btn_DamageIndicatorsPreview->repaint();
    Btn_DamageFillPreview->repaint();
}

void TF_HudBuilderPage_Damage::ResetEffect(void (*copy)(THudBuilderSettings& hud, const THudBuilderSettings& preset))
{
    // Resets apply only while a custom HUD is in use; otherwise the click does nothing.
    if (!Settings.HudBuilder.UseCustomHud)
        return;
    // Overwrites only the fields the callback copies from preset 0; all other HUD settings are
    // kept.
    copy(*GetEditableHud(Settings), HudPreset(0));
    // Forces static preview mode so the reset values are shown without an animation.
    TS_DmgPreview->setChecked(false);
    ReloadAfterPageAction();
}

void TF_HudBuilderPage_Damage::PBtn_ResetDmgIndicStgClick()
{
    ResetEffect([](THudBuilderSettings& hud, const THudBuilderSettings& preset) {
        // Restores the indicator switch, width, animation time and indicator colour; screen fill
        // settings are left alone.
        hud.Damage.UseDamageIndicators = preset.Damage.UseDamageIndicators;
        hud.Damage.DamageIndicatorsWide = preset.Damage.DamageIndicatorsWide;
        hud.Damage.DamageIndicatorsAnimTime = preset.Damage.DamageIndicatorsAnimTime;
        hud.Colors.Color_DamageIndicators = preset.Colors.Color_DamageIndicators;
    });
}

void TF_HudBuilderPage_Damage::PBtn_ResetDmgScreenFillStgClick()
{
    ResetEffect([](THudBuilderSettings& hud, const THudBuilderSettings& preset) {
        // Restores both screen fill switches, the fill animation time and the fill colour;
        // indicator settings are left alone.
        hud.Damage.UseScreenFill = preset.Damage.UseScreenFill;
        hud.Damage.UseScreenFillWhenDie = preset.Damage.UseScreenFillWhenDie;
        hud.Damage.ScreenFillAnimTime = preset.Damage.ScreenFillAnimTime;
        hud.Colors.Color_DamageScreenFill = preset.Colors.Color_DamageScreenFill;
    });
}

void TF_HudBuilderPage_Damage::Btn_DamageIndicatorsPreviewClick()
{
    // In static mode a click does nothing here.
    if (TS_DmgPreview->isChecked())
        AnimateDamageIndicators();
}

void TF_HudBuilderPage_Damage::Btn_DamageFillPreviewClick()
{
    if (TS_DmgPreview->isChecked())
        AnimateScreenFill();
}

void TF_HudBuilderPage_Damage::AnimateDamageIndicators()
{
    const THudBuilderSettings& hud = *GetEditableHud(Settings);
    // The animation peaks at the alpha of the indicator colour and lasts as long as the stored
    // indicator animation time.
    Animate(&TF_HudBuilderPage_Damage::IndicatorsAnimating, hud.Damage.DamageIndicatorsAnimTime,
            hud.Colors.Color_DamageIndicators.A);
}

void TF_HudBuilderPage_Damage::AnimateScreenFill()
{
    const THudBuilderSettings& hud = *GetEditableHud(Settings);
    // Same as the indicator case, using the screen fill colour's alpha and the fill animation
    // time.
    Animate(&TF_HudBuilderPage_Damage::ScreenFillAnimating, hud.Damage.ScreenFillAnimTime,
            hud.Colors.Color_DamageScreenFill.A);
}

// One animation at a time: the builder keeps the page locked until it ends.
void TF_HudBuilderPage_Damage::Animate(bool TF_HudBuilderPage_Damage::*animating, std::uint16_t timeMs,
                                       std::uint8_t peakAlpha)
{
    // A zero duration or an animation already running ignores the click, so a second click during
    // a run never restarts it.
    if (timeMs == 0 || Animation.state() != QAbstractAnimation::Stopped)
        return;
    // Remembered so AnimationFinished knows which preview's flag to clear.
    AnimatingFlag = animating;
    PeakAlpha = peakAlpha;
    // Sets the flag for one preview only, so the other preview keeps painting its static state.
    this->*animating = true;
    NotifyPreviewRunning(true);
    // The duration is the stored time in milliseconds; for example, 400 ms takes the percentage
    // from 0 to 100 in 400 ms.
    Animation.setDuration(timeMs);
    Animation.start();
}

void TF_HudBuilderPage_Damage::AnimationStep(const QVariant& percent)
{
    // Converts the current percentage into an alpha up to PeakAlpha; both previews are repainted,
    // and only the one whose flag is set draws the animation.
    AnimatedAlpha = DamageAnimationAlpha(percent.toFloat(), PeakAlpha);
    RepaintPreviews();
}

void TF_HudBuilderPage_Damage::AnimationFinished()
{
    // Resets the alpha first so the final repaint shows no leftover effect.
    AnimatedAlpha = 0;
    // With no recorded flag, only the alpha is reset and the previews repainted.
    if (AnimatingFlag)
        this->*AnimatingFlag = false;
    AnimatingFlag = nullptr;
    RepaintPreviews();
    // Reported after the final repaint, once the previews show their resting state.
    NotifyPreviewRunning(false);
}
