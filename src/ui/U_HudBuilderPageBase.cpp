/*
 * Implements the shared behaviour of the HUD builder's pages: colour groups built from a row
 * table, a selection kept as a 1-based group index where 0 stands for the preview background
 * colour, and notices passed to the builder through the installed callbacks. A press on any group
 * control goes through eventFilter to ColorComponent_Click, which selects that group. An edit in a
 * group's spin box goes to ColorSpinEditChanged, which selects the group if needed, writes the
 * colour, refreshes the swatch and tells the builder. Loading reads the active build, while edits
 * write to the editable build. Reloads block the spin boxes' signals so that loading does not echo
 * back as edits.
 */
#include "ui/U_HudBuilderPageBase.h"

#include <QEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/AppSettings.h"
#include "platform/ComboFiller.h"
#include "platform/QtText.h"
#include "ui/ControlHelpers.h"
#include "ui/HudPageControls.h"

using namespace NS_KVX;

TF_HudBuilderPageBase::TF_HudBuilderPageBase(QWidget* owner, TAppSettings& settings)
    : QWidget(owner), Settings(settings)
{
}

TF_HudBuilderPageBase::~TF_HudBuilderPageBase() = default;

void TF_HudBuilderPageBase::ClearColorSelection()
{
    // Index 0 means no group, so GetSelectedColor falls back to the preview background colour.
    SelectedColorIndex = 0;
}

TRgbaColor* TF_HudBuilderPageBase::GetSelectedColor()
{
    // The index is 1-based. With 3 groups, index 3 maps to Groups[2], and index 0 or 4 falls back
    // to the background colour.
    if (SelectedColorIndex == 0 || SelectedColorIndex > Groups.size())
        return &Settings.HudBuilder.PreviewBackgroundColor;
    // The member pointer of the group's row picks the colour inside the editable build, while
    // LoadColorGroups reads the active build.
    return &(GetEditableHud(Settings)->Colors.*(Groups[SelectedColorIndex - 1].Row->Field));
}

TColorControls TF_HudBuilderPageBase::GetSelectedColorControls()
{
    // The all-null result is what makes ColorSpinEditChanged return early for a sender outside
    // every group.
    if (SelectedColorIndex == 0 || SelectedColorIndex > Groups.size())
        return {};
    const TColorGroup& group = Groups[SelectedColorIndex - 1];
    return {group.Img_Color, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA};
}

void TF_HudBuilderPageBase::HighlightSelectedColor()
{
    if (Groups.empty())
        return;
    // Every group is unhighlighted first so that a previous selection loses its highlight, and
    // index 0 leaves none highlighted.
    for (const TColorGroup& group : Groups)
        UnhighlightLabelAndEdit(group.Lbl_Color, group.Img_Color);
    if (SelectedColorIndex > 0 && SelectedColorIndex <= Groups.size()) {
        const TColorGroup& group = Groups[SelectedColorIndex - 1];
        HighlightLabelAndEdit(group.Lbl_Color, group.Img_Color);
    }
    update();
}

// A no-op by default, so the picker's value passes unchanged unless a page overrides this.
void TF_HudBuilderPageBase::AdjustComponentValue(QSpinBox*, std::uint8_t&) {}

void TF_HudBuilderPageBase::RepaintPreviews() {}

void TF_HudBuilderPageBase::SelectColorByComponent(QWidget* control)
{
    if (Groups.empty())
        return;
    // Reset first, so a control found in no group leaves nothing selected. No selection notice is
    // sent from here.
    SelectedColorIndex = 0;
    for (std::size_t i = 0; i < Groups.size(); ++i) {
        const TColorGroup& group = Groups[i];
        if (IsControlOneOf4(control, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA)) {
            // Stored 1-based, so Groups[0] becomes index 1.
            SelectedColorIndex = std::uint16_t(i + 1);
            break;
        }
    }
    HighlightSelectedColor();
}

void TF_HudBuilderPageBase::ReloadFromSettings()
{
    // The blockers live until this method returns, so values LoadFromSettings puts into the colour
    // spin edits do not reach ColorSpinEditChanged and get written back. Other controls are not
    // blocked.
    std::vector<QSignalBlocker> blockers;
    for (const TColorGroup& group : Groups)
        for (QSpinBox* edit : {group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA})
            blockers.emplace_back(edit);
    LoadFromSettings();
}

void TF_HudBuilderPageBase::ReloadAfterPageAction()
{
    ReloadFromSettings();
    // Reapplies the page's current enabled state to its controls after the reload.
    SetControlsEnabled(isEnabled());
    HighlightSelectedColor();
}

void TF_HudBuilderPageBase::SetColorComponents(const TRgbaColor& rgba, QSpinBox* r, QSpinBox* g, QSpinBox* b,
                                               QSpinBox* a)
{
    SetColorSpinEdits(rgba, r, g, b, a);
    // Each of the four edits is repainted after its value is set.
    for (QSpinBox* edit : {r, g, b, a})
        edit->update();
}

void TF_HudBuilderPageBase::ColorSpinEditChanged(QSpinBox* sender)
{
    TColorControls c = GetSelectedColorControls();
    // An edit in a group other than the selected one first selects that group, so the new value
    // lands on its own colour and not on the previous selection's.
    if (!IsControlOneOf4(sender, c.EditR, c.EditG, c.EditB, c.EditA)) {
        SelectColorByComponent(sender);
        c = GetSelectedColorControls();
    }
    // A sender that belongs to no group leaves all controls null, and nothing is written.
    if (!c.EditR || !c.EditG || !c.EditB || !c.EditA)
        return;
    // If any edit is empty, for example while the user is retyping it, no partial colour is
    // written.
    for (const QSpinBox* edit : {c.EditR, c.EditG, c.EditB, c.EditA})
        if (edit->cleanText().isEmpty())
            return;
    // The colour is stored in the settings first; the builder, the swatch and the settings notice
    // then all see the new value.
    TRgbaColor* p = GetSelectedColor();
    *p = {ReadByteFromEdit(c.EditR), ReadByteFromEdit(c.EditG), ReadByteFromEdit(c.EditB), ReadByteFromEdit(c.EditA)};
    if (Callbacks.OnColorChanged)
        Callbacks.OnColorChanged(Owner, *p);
    if (c.Swatch)
        c.Swatch->SetColor(*p);
    NotifySettingsChanged();
}

// The builder installs the callbacks before it shows a page; a page without
// them (a test's, or one being torn down) simply tells no one.
void TF_HudBuilderPageBase::NotifySelectionChanged()
{
    if (Callbacks.OnSelectionChanged)
        Callbacks.OnSelectionChanged(Owner);
}

void TF_HudBuilderPageBase::NotifySettingsChanged()
{
    if (Callbacks.OnSettingsChanged)
        Callbacks.OnSettingsChanged(Owner);
}

void TF_HudBuilderPageBase::NotifyPreviewRunning(bool running)
{
    if (Callbacks.OnPreviewRunning)
        Callbacks.OnPreviewRunning(Owner, running);
}

// Owner is passed back as the first argument of every callback.
void TF_HudBuilderPageBase::SetupCallbacks(TF_HudBuilder* owner, THudBuilderPageCallbacks callbacks)
{
    Owner = owner;
    Callbacks = std::move(callbacks);
}

void TF_HudBuilderPageBase::SetControlDisabled(QWidget* control, bool disabled)
{
    // A null control is ignored.
    if (control)
        control->setEnabled(!disabled);
}

void TF_HudBuilderPageBase::ScaleForCurrentDPI(bool)
{
    // Activating the layout recomputes the page's geometry. The force flag is unused here.
    if (layout())
        layout()->activate();
}

void TF_HudBuilderPageBase::FormShow()
{
    ScaleForCurrentDPI(false);
    // Each show sets every recorded combo back to its field in Settings.HudBuilder, so a value
    // changed while the page was hidden is shown.
    for (const TPreviewStateCombo& combo : PreviewStateCombos)
        SetComboSilently(combo.Box, Settings.HudBuilder.*combo.Field, true);
}

void TF_HudBuilderPageBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shows that come from the window system are spontaneous and skip FormShow; only shows the
    // program makes run it.
    if (!event->spontaneous())
        FormShow();
}

QComboBox* TF_HudBuilderPageBase::MakePreviewStateCombo(QWidget* parent, const char* name,
                                                        const char16_t* (*names)(std::uint16_t),
                                                        std::uint16_t THudSettings::*field)
{
    QComboBox* box = MakePageCombo(parent, name);
    FillImageComboBox(*box, PreviewStateCount, names);
    // When ChosenItem yields no state, nothing is written and the builder is not told.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, field] {
        if (const auto state = ChosenItem(*box, PreviewStateCount)) {
            Settings.HudBuilder.*field = *state;
            NotifySettingsChanged();
        }
    });
    // Recorded so that FormShow can resync this box on each later show.
    PreviewStateCombos.push_back({box, field});
    return box;
}

TColorGroup MakeColorGroup(QWidget* parent, const char* name, const QString& caption, QObject* clickFilter)
{
    TColorGroup group;
    // Only the control part is assigned, so Row stays null until the caller sets it.
    static_cast<TColorGroupControls&>(group) = MakeColorGroupControls(parent, QLatin1String(name), caption);
    WatchColorGroupClicks(group, clickFilter);
    return group;
}

void TF_HudBuilderPageBase::AddColorGroups(std::span<const TColorGroupRow> rows, QVBoxLayout* layout)
{
    for (const TColorGroupRow& row : rows) {
        TColorGroup group = MakeColorGroup(this, row.Name, ToQString(row.Caption), this);
        // Row points into the caller's table, so that table must outlive the page.
        group.Row = &row;
        for (QSpinBox* edit : {group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA})
            connect(edit, &QSpinBox::valueChanged, this, [this, edit] { ColorSpinEditChanged(edit); });
        layout->addWidget(group.Pnl_Color);
        Groups.push_back(group);
    }
}

void TF_HudBuilderPageBase::LoadColorGroups()
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    for (const TColorGroup& group : Groups) {
        const TRgbaColor& color = hud->Colors.*(group.Row->Field);
        SetColorSpinEdits(color, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
        group.Img_Color->SetColor(color);
    }
}

void TF_HudBuilderPageBase::SetColorGroupsEnabled(bool enabled, std::size_t first, std::size_t count)
{
    // Clamps the range without overflowing first + count. With 5 groups, first 2 and count 2, end
    // is 4; with the default SIZE_MAX, end is 5. If first is at or past end, nothing changes.
    const std::size_t end = count > Groups.size() ? Groups.size() : std::min(Groups.size(), first + count);
    for (std::size_t i = first; i < end; ++i) {
        const TColorGroup& group = Groups[i];
        group.Lbl_Color->setEnabled(enabled);
        EnableControlGroup(enabled, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
    }
}

bool TF_HudBuilderPageBase::IsColorGroupSelectable(std::uint16_t) const
{
    return true;
}

void TF_HudBuilderPageBase::ColorComponent_Click(QWidget* sender)
{
    // Clicks select nothing unless a custom HUD is in use.
    if (!Settings.HudBuilder.UseCustomHud)
        return;
    for (std::size_t i = 0; i < Groups.size(); ++i) {
        const auto index = std::uint16_t(i + 1);
        // A click on a group the page marks unselectable changes nothing.
        if (!IsControlInColorGroup(sender, Groups[i]) || !IsColorGroupSelectable(index))
            continue;
        // A notice goes out only on a change, so clicking the selected group again stays silent.
        if (index != SelectedColorIndex) {
            SelectedColorIndex = index;
            NotifySelectionChanged();
        }
        return;
    }
}

bool TF_HudBuilderPageBase::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses are acted on, and the event is still passed on, not consumed.
    if (event->type() == QEvent::MouseButtonPress)
        ColorComponent_Click(ColorGroupControlOf(watched));
    return QWidget::eventFilter(watched, event);
}

void SyncTrackBarFromSpinEdit(QSlider* bar, QSpinBox* edit, std::uint16_t* field)
{
    // Limits the range to what fits a u16. A bar of -10..70000 gives 0..65535.
    const int low = std::max(bar->minimum(), 0);
    const int high = std::clamp(bar->maximum(), low, 0xFFFF);
    // The field is left untouched when no value is taken.
    if (const std::optional<int> value = TakeSpinEditValue(bar, edit, low, high))
        *field = std::uint16_t(*value);
}
