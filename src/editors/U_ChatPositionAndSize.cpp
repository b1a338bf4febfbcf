/*
 * Page that places the chat: a position preset, or custom anchored coordinates and a size, shown
 * on a painted preview. The settings column scrolls and has a fixed width; the preview panel fills
 * the rest, and its resize events refit the preview button. Each non-spontaneous show loads the
 * combos and switches silently, then LoadChatPositionControls fills the anchor and coordinate
 * controls and sets whether they are enabled. Every user edit writes straight into
 * Data.Settings.Chat, or into Data.PreviewOptions for the scoreboard, and then repaints the
 * preview. Each track bar and its spin edit mirror one another, and both write the same field.
 */
#include "editors/U_ChatPositionAndSize.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>

#include "editors/EditorPageParts.h"
#include "model/AnchoredPosition.h"
#include "model/Chat.h"
#include "model/TableLookup.h"
#include "platform/ComboFiller.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/ChatPreview.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"

using namespace NS_KVX;

namespace {

// Positions may be negative, from -1000 to 1000, because they are offsets from an anchor.
constexpr int PositionMin = -1000;
constexpr int PositionMax = 1000;
// A width or height runs from 100 up to the full virtual screen size.
constexpr int WidthMin = 100;
constexpr int WidthMax = VirtualScreenWidth;
constexpr int HeightMin = 100;
constexpr int HeightMax = VirtualScreenHeight;

// A reference is returned, so that assigning to the result updates the stored setting.
TAspectRatio& StoredAspectRatio(TAppSettings& settings)
{
    return settings.Installation.AspectRatio;
}

} // namespace

void ApplyPositionSpinEdit(QSlider* trackBar, QSpinBox* spinEdit, std::int32_t& target)
{
    // The target is written only when TakeSpinEditValue yields a value; otherwise the stored field
    // keeps its old value.
    if (const std::optional<int> value =
            TakeSpinEditValue(trackBar, spinEdit, spinEdit->minimum(), spinEdit->maximum()))
        target = *value;
}

TF_ChatPositionAndSize::TF_ChatPositionAndSize(QWidget* owner, TAppData& data) : QWidget(owner), Data(data)
{
    setObjectName("F_ChatPositionAndSize");
    BuildControls();
    FillImageComboBox(*CB_AspectRatio, AspectRatioCount, AspectRatioName);
    FillImageComboBox(*CB_PositionPreset, ChatPositionPresetCount, ChatPositionPresetName);
    // Each anchor combo gets exactly three entries, the same count that ClampedIndex and
    // ChosenItem use below.
    FillImageComboBox(*CB_HorzAnchor, 3, Hl2PosAnchorHorzName);
    FillImageComboBox(*CB_VertAnchor, 3, Hl2PosAnchorVertName);
    // The track bar and spin edit pairs get their ranges here, so the limits above also bound what
    // the handlers can store.
    LinkTrackBarAndSpinEdit(TB_HorzPosition, SE_HorzPosition, PositionMin, PositionMax, false);
    LinkTrackBarAndSpinEdit(TB_VertPosition, SE_VertPosition, PositionMin, PositionMax, false);
    LinkTrackBarAndSpinEdit(TB_Width, SE_Width, WidthMin, WidthMax, false);
    LinkTrackBarAndSpinEdit(TB_Height, SE_Height, HeightMin, HeightMax, false);
}

void TF_ChatPositionAndSize::BuildControls()
{
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    Pnl_Main = new QWidget(this);
    Pnl_Main->setObjectName("Pnl_Main");
    pageLayout->addWidget(Pnl_Main);
    auto* mainLayout = new QHBoxLayout(Pnl_Main);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    Pnl_Settings = new QWidget(Pnl_Main);
    Pnl_Settings->setObjectName("Pnl_Settings");
    // The settings column is 593 pixels wide; the preview panel takes all the rest through its
    // stretch of 1.
    Pnl_Settings->setFixedWidth(593);
    auto* settingsLayout = new QVBoxLayout(Pnl_Settings);
    settingsLayout->setContentsMargins(0, 0, 0, 10);
    SB_Settings = new QScrollArea(Pnl_Settings);
    SB_Settings->setObjectName("SB_Settings");
    SB_Settings->setFrameShape(QFrame::NoFrame);
    // With no horizontal scroll bar and a resizable content widget, the column scrolls only
    // vertically and its rows follow its width.
    SB_Settings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SB_Settings->setWidgetResizable(true);
    settingsLayout->addWidget(SB_Settings);
    auto* content = new QWidget(SB_Settings);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 0, 10, 0);
    column->setSpacing(0);

    Lbl_AspectRatio_Hdr = AddSectionHeading(
        column, "Lbl_AspectRatio_Hdr",
        "You have to choose your aspect ratio to correctly adjust the Chat position and size in the game:", 64);
    Lbl_AspectRatio = MakeRowLabel(content, "Lbl_AspectRatio", u"Game aspect ratio:", 230);
    CB_AspectRatio = MakePageCombo(content, "CB_AspectRatio");
    AddFormRow(column, Lbl_AspectRatio, {CB_AspectRatio}, 48);
    AddSectionLine(column, "Bvl_AspectRatio");

    Lbl_Scoreboard_Main = AddSectionHeading(
        column, "Lbl_Scoreboard_Main",
        "The scoreboard doesn't depend on the number of players and has a fixed size. You can turn it on for the "
        "preview to see overlapping the Chat on it:",
        80);
    Lbl_Scoreboard = MakeRowLabel(content, "Lbl_Scoreboard", u"Display the Scoreboard:", 230);
    TS_Scoreboard = MakePageSwitch(content, "TS_Scoreboard");
    AddFormRow(column, Lbl_Scoreboard, {TS_Scoreboard}, 48);
    AddSectionLine(column, "Bvl_Scoreboard");

    Lbl_Position_Hdr = AddSectionHeading(column, "Lbl_Position_Hdr", "Adjust the Chat position and size:", 48);
    Lbl_PositionPreset = MakeRowLabel(content, "Lbl_PositionPreset", u"Position and size preset:", 230);
    CB_PositionPreset = MakePageCombo(content, "CB_PositionPreset");
    AddFormRow(column, Lbl_PositionPreset, {CB_PositionPreset}, 48);
    Lbl_UseCustomPosition = MakeRowLabel(content, "Lbl_UseCustomPosition", u"Use custom values:", 230);
    TS_UseCustomPosition = MakePageSwitch(content, "TS_UseCustomPosition");
    AddFormRow(column, Lbl_UseCustomPosition, {TS_UseCustomPosition}, 48);
    Lbl_CopyValuesFromPreset = MakeRowLabel(content, "Lbl_CopyValuesFromPreset", u"Copy values from the preset:", 230);
    Btn_CopyValuesFromPreset = MakeGlyphButton(content, "Btn_CopyValuesFromPreset", QString(), QStyle::SP_ArrowDown);
    // The copy button starts disabled; SetCustomControlsEnabled enables it only while custom
    // values are on.
    Btn_CopyValuesFromPreset->setEnabled(false);
    AddFormRow(column, Lbl_CopyValuesFromPreset, {Btn_CopyValuesFromPreset}, 48);
    Lbl_HorzAnchor = MakeRowLabel(content, "Lbl_HorzAnchor", u"Horizontal position anchor:", 230);
    CB_HorzAnchor = MakePageCombo(content, "CB_HorzAnchor");
    AddFormRow(column, Lbl_HorzAnchor, {CB_HorzAnchor}, 48);
    Lbl_VertAnchor = MakeRowLabel(content, "Lbl_VertAnchor", u"Vertical position anchor:", 230);
    CB_VertAnchor = MakePageCombo(content, "CB_VertAnchor");
    AddFormRow(column, Lbl_VertAnchor, {CB_VertAnchor}, 48);

    // The lambda captures the column by reference and hands each created widget back through the
    // reference parameters, into the page's members.
    const auto addPair = [&](const char* labelName, const char16_t* caption, const char* barName, const char* editName,
                             bool allowMinus, int tick, QLabel*& label, QSlider*& bar, QSpinBox*& edit) {
        const TTrackRow row = AddTrackPairRow(column, labelName, caption, 230, barName, editName, tick, allowMinus);
        label = row.Label;
        bar = row.Bar;
        edit = row.Edit;
    };
    // Position rows allow negative values and put ticks every 100; size rows take no minus and put
    // ticks every 20.
    addPair("Lbl_HorzPosition", u"Horizontal position (X):", "TB_HorzPosition", "SE_HorzPosition", true, 100,
            Lbl_HorzPosition, TB_HorzPosition, SE_HorzPosition);
    addPair("Lbl_VertPosition", u"Vertical position (Y):", "TB_VertPosition", "SE_VertPosition", true, 100,
            Lbl_VertPosition, TB_VertPosition, SE_VertPosition);
    addPair("Lbl_Width", u"Width:", "TB_Width", "SE_Width", false, 20, Lbl_Width, TB_Width, SE_Width);
    addPair("Lbl_Height", u"Height:", "TB_Height", "SE_Height", false, 20, Lbl_Height, TB_Height, SE_Height);
    column->addStretch(1);
    AlignFormLabels(content, 230);
    // The content is placed in the scroll area only once its layout is complete and its labels are
    // aligned.
    SB_Settings->setWidget(content);
    mainLayout->addWidget(Pnl_Settings);

    Pnl_Preview = new QWidget(Pnl_Main);
    Pnl_Preview->setObjectName("Pnl_Preview");
    Pnl_Preview->setContentsMargins(10, 10, 10, 10);
    // The page watches the preview panel for resize events, because the panel has no layout to
    // resize the button for it.
    Pnl_Preview->installEventFilter(this);
    mainLayout->addWidget(Pnl_Preview, 1);
    // The preview draws directly from Data every time it paints, so a plain update is enough after
    // any change to the settings.
    Btn_Preview = MakePreviewButton(Pnl_Preview, "Btn_Preview", [this](QPainter& painter, const QRect& bounds) {
        DrawChatAndScoreboardPreview(painter, bounds, float(devicePixelRatioF()), Data.Settings, Data.PreviewOptions);
    });
    Btn_Preview->setEnabled(false);

    connect(CB_AspectRatio, &QComboBox::currentIndexChanged, this,
            &TF_ChatPositionAndSize::CB_AspectRatioPropertiesChange);
    connect(TS_Scoreboard, &ToggleSwitch::toggled, this, &TF_ChatPositionAndSize::TS_ScoreboardPropertiesChange);
    connect(CB_PositionPreset, &QComboBox::currentIndexChanged, this,
            &TF_ChatPositionAndSize::CB_PositionPresetPropertiesChange);
    connect(TS_UseCustomPosition, &ToggleSwitch::toggled, this,
            &TF_ChatPositionAndSize::TS_UseCustomPositionPropertiesChange);
    connect(Btn_CopyValuesFromPreset, &QPushButton::clicked, this,
            &TF_ChatPositionAndSize::Btn_CopyValuesFromPresetClick);
    connect(CB_HorzAnchor, &QComboBox::currentIndexChanged, this,
            &TF_ChatPositionAndSize::CB_HorzAnchorPropertiesChange);
    connect(CB_VertAnchor, &QComboBox::currentIndexChanged, this,
            &TF_ChatPositionAndSize::CB_VertAnchorPropertiesChange);
    connect(TB_HorzPosition, &QSlider::valueChanged, this, &TF_ChatPositionAndSize::TB_HorzPositionPropertiesChange);
    connect(TB_VertPosition, &QSlider::valueChanged, this, &TF_ChatPositionAndSize::TB_VertPositionPropertiesChange);
    connect(TB_Width, &QSlider::valueChanged, this, &TF_ChatPositionAndSize::TB_WidthPropertiesChange);
    connect(TB_Height, &QSlider::valueChanged, this, &TF_ChatPositionAndSize::TB_HeightPropertiesChange);
    connect(SE_HorzPosition, &QSpinBox::valueChanged, this, &TF_ChatPositionAndSize::SE_HorzPositionPropertiesChange);
    connect(SE_VertPosition, &QSpinBox::valueChanged, this, &TF_ChatPositionAndSize::SE_VertPositionPropertiesChange);
    connect(SE_Width, &QSpinBox::valueChanged, this, &TF_ChatPositionAndSize::SE_WidthPropertiesChange);
    connect(SE_Height, &QSpinBox::valueChanged, this, &TF_ChatPositionAndSize::SE_HeightPropertiesChange);
}

void TF_ChatPositionAndSize::ScaleForCurrentDPI(bool)
{
    // Qt scales by itself; only the layout needs to catch up.
    if (layout())
        layout()->activate();
}

void TF_ChatPositionAndSize::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TF_ChatPositionAndSize::eventFilter(QObject* watched, QEvent* event)
{
    // The preview is refitted on each resize of its panel. The base filter's result is returned,
    // so the event is not consumed.
    if (watched == Pnl_Preview && event->type() == QEvent::Resize)
        FormResize();
    return QWidget::eventFilter(watched, event);
}

void TF_ChatPositionAndSize::FormShow()
{
    ScaleForCurrentDPI(false);
    // Order matters: LoadChatPositionControls reads the preset and UseCustomPosition, so they are
    // set first. FormResize reads the aspect ratio, so it runs last.
    SetComboSilently(CB_AspectRatio, ClampedIndex(StoredAspectRatio(Data.Settings), AspectRatioCount), true);
    // The scoreboard switch comes from PreviewOptions, not from Settings; it only changes what the
    // preview shows.
    SetSwitchSilently(TS_Scoreboard, Data.PreviewOptions.ChatShowScoreboard, true);
    SetComboSilently(CB_PositionPreset, ClampedIndex(Data.Settings.Chat.PositionPreset, ChatPositionPresetCount), true);
    SetSwitchSilently(TS_UseCustomPosition, Data.Settings.Chat.UseCustomPosition, true);
    LoadChatPositionControls();
    FormResize();
}

void TF_ChatPositionAndSize::FormResize()
{
    FitPreviewToControl(Pnl_Preview, Btn_Preview, StoredAspectRatio(Data.Settings));
}

void TF_ChatPositionAndSize::LoadChatPositionControls()
{
    // The controls show the rectangle that ChatPositionRect gives for the current chat settings.
    const TChatPositionRect& rect = ChatPositionRect(Data.Settings.Chat);
    // Anchors are clamped to the three combo entries and written silently, so their handlers store
    // nothing while loading. SetCustomControlsEnabled then sets whether they can be used.
    SetComboSilently(CB_HorzAnchor, ClampedIndex(rect.X.Anchor, 3), false);
    SetComboSilently(CB_VertAnchor, ClampedIndex(rect.Y.Anchor, 3), false);
    SetTrackBarAndSpinEditValue(TB_HorzPosition, SE_HorzPosition, rect.X.Value, false);
    SetTrackBarAndSpinEditValue(TB_VertPosition, SE_VertPosition, rect.Y.Value, false);
    SetTrackBarAndSpinEditValue(TB_Width, SE_Width, rect.Wide, false);
    SetTrackBarAndSpinEditValue(TB_Height, SE_Height, rect.Tall, false);
    SetCustomControlsEnabled(Data.Settings.Chat.UseCustomPosition);
    Repaint();
}

void TF_ChatPositionAndSize::SetCustomControlsEnabled(bool enabled)
{
    // All 18 custom-value widgets are switched together. The preset combo and the custom switch
    // are not in the list, so they always stay usable.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Lbl_CopyValuesFromPreset, Btn_CopyValuesFromPreset, Lbl_HorzAnchor, CB_HorzAnchor, Lbl_VertAnchor,
             CB_VertAnchor, Lbl_HorzPosition, TB_HorzPosition, SE_HorzPosition, Lbl_VertPosition, TB_VertPosition,
             SE_VertPosition, Lbl_Width, TB_Width, SE_Width, Lbl_Height, TB_Height, SE_Height})
        control->setEnabled(enabled);
}

void TF_ChatPositionAndSize::Repaint()
{
    // update only schedules a repaint, so several changes in a row paint once.
    Btn_Preview->update();
}

void TF_ChatPositionAndSize::CB_AspectRatioPropertiesChange()
{
    if (const auto ratio = ChosenItem(*CB_AspectRatio, AspectRatioCount)) {
        // A new ratio changes the preview's proportions, so the preview is refitted before it
        // repaints.
        StoredAspectRatio(Data.Settings) = *ratio;
        FormResize();
        Repaint();
    }
}

void TF_ChatPositionAndSize::TS_ScoreboardPropertiesChange()
{
    // A disabled switch means the change came from a silent write by code, so nothing is stored.
    if (!TS_Scoreboard->isEnabled())
        return;
    Data.PreviewOptions.ChatShowScoreboard = TS_Scoreboard->isChecked();
    Repaint();
}

void TF_ChatPositionAndSize::CB_PositionPresetPropertiesChange()
{
    if (const auto preset = ChosenItem(*CB_PositionPreset, ChatPositionPresetCount)) {
        Data.Settings.Chat.PositionPreset = *preset;
        // A new preset changes the rectangle, so every coordinate control is reloaded.
        LoadChatPositionControls();
    }
}

void TF_ChatPositionAndSize::TS_UseCustomPositionPropertiesChange()
{
    // A disabled switch means the change came from a silent write by code, so nothing is stored.
    if (!TS_UseCustomPosition->isEnabled())
        return;
    Data.Settings.Chat.UseCustomPosition = TS_UseCustomPosition->isChecked();
    // A reload also enables or disables the custom controls to match the new state.
    LoadChatPositionControls();
}

void TF_ChatPositionAndSize::Btn_CopyValuesFromPresetClick()
{
    // The whole preset rectangle, anchors included, replaces the custom one. The preset index is
    // clamped, so a bad stored value still picks a real preset.
    Data.Settings.Chat.CustomPosition =
        ChatPositionPresets[ClampedIndex(Data.Settings.Chat.PositionPreset, ChatPositionPresetCount)];
    LoadChatPositionControls();
}

void TF_ChatPositionAndSize::CB_HorzAnchorPropertiesChange()
{
    // Anchors are written only into CustomPosition; the presets are never changed by this page.
    if (const auto anchor = ChosenItem(*CB_HorzAnchor, 3)) {
        Data.Settings.Chat.CustomPosition.X.Anchor = *anchor;
        Repaint();
    }
}

void TF_ChatPositionAndSize::CB_VertAnchorPropertiesChange()
{
    if (const auto anchor = ChosenItem(*CB_VertAnchor, 3)) {
        Data.Settings.Chat.CustomPosition.Y.Anchor = *anchor;
        Repaint();
    }
}

void TF_ChatPositionAndSize::TrackBarChanged(QSlider* trackBar, QSpinBox* spinEdit, std::int32_t& target)
{
    // The target is written only when TrackBarValue yields a value. The spin edit is then updated
    // to mirror it, and the preview repaints.
    if (const auto value = TrackBarValue(*trackBar, trackBar->minimum(), trackBar->maximum())) {
        target = *value;
        MirrorIntoSpinEdit(spinEdit, *value);
        Repaint();
    }
}

void TF_ChatPositionAndSize::TB_HorzPositionPropertiesChange()
{
    // The horizontal bar writes the custom X offset, the field its spin edit also writes.
    TrackBarChanged(TB_HorzPosition, SE_HorzPosition, Data.Settings.Chat.CustomPosition.X.Value);
}

void TF_ChatPositionAndSize::TB_VertPositionPropertiesChange()
{
    TrackBarChanged(TB_VertPosition, SE_VertPosition, Data.Settings.Chat.CustomPosition.Y.Value);
}

void TF_ChatPositionAndSize::TB_WidthPropertiesChange()
{
    TrackBarChanged(TB_Width, SE_Width, Data.Settings.Chat.CustomPosition.Wide);
}

void TF_ChatPositionAndSize::TB_HeightPropertiesChange()
{
    TrackBarChanged(TB_Height, SE_Height, Data.Settings.Chat.CustomPosition.Tall);
}

void TF_ChatPositionAndSize::SE_HorzPositionPropertiesChange()
{
    // The preview repaints even when no value was taken from the spin edit.
    ApplyPositionSpinEdit(TB_HorzPosition, SE_HorzPosition, Data.Settings.Chat.CustomPosition.X.Value);
    Repaint();
}

void TF_ChatPositionAndSize::SE_VertPositionPropertiesChange()
{
    ApplyPositionSpinEdit(TB_VertPosition, SE_VertPosition, Data.Settings.Chat.CustomPosition.Y.Value);
    Repaint();
}

void TF_ChatPositionAndSize::SE_WidthPropertiesChange()
{
    ApplyPositionSpinEdit(TB_Width, SE_Width, Data.Settings.Chat.CustomPosition.Wide);
    Repaint();
}

void TF_ChatPositionAndSize::SE_HeightPropertiesChange()
{
    ApplyPositionSpinEdit(TB_Height, SE_Height, Data.Settings.Chat.CustomPosition.Tall);
    Repaint();
}
