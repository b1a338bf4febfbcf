/*
 * Builds and runs the modal crosshair-element dialog declared in the header. The constructor makes
 * three columns: the switches and height, the colour picker, and the preview with Apply and
 * Cancel. FormShow then loads every control from the working copy EditedElement each time the
 * dialog is shown by code. Each handler writes one field of that copy and repaints the preview.
 * The mode flags, together with the Transparency and Outline flags, decide which switch rows are
 * usable. Every handler returns while its control is disabled, and only Btn_OkClick copies the
 * edited element to the target.
 */
#include "editors/U_CrosshairSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "platform/ComboFiller.h"
#include "platform/PrivateFonts.h"
#include "platform/widgets/ColorPicker.h"
#include "preview/CrosshairPreview.h"
#include "ui/ColorGroupControls.h"
#include "ui/ControlHelpers.h"
#include "ui/U_HudBuilderPageBase.h"

using namespace NS_KVX;

namespace {

// Texts of the outline-antialias hint: this one in single mode, the next one otherwise; the
// constructor picks between them.
constexpr QStringView RecommendedHint = u"recom. for this crosshair";
constexpr QStringView OnlySingleHint = u"only for single crosshairs";
// Pixel size of the symbol font used for the crosshair combo box.
constexpr int SymbolFontHeight = 40;
// Fixed height of each switch row panel built by BuildSwitchRows.
constexpr int SwitchRowHeight = 48;
// Least width of each switch row's caption, so switches after shorter captions start at the same
// place.
constexpr int CaptionWidth = 154;
// Each column keeps this much from the dialog's edges and from its neighbours.
constexpr int DialogMargin = 10;
// Side of the square palette button under the picker.
constexpr int PaletteButtonSide = 40;
// The picker and preview columns' widths, and the least they give up to on a
// small screen (the settings column keeps its width: its rows are its texts').
constexpr int SettingsColumnWidth = 480;
constexpr int PickerColumnWidth = 311;
constexpr int PickerColumnLeast = 250;
constexpr int PreviewColumnWidth = 339;
constexpr int PreviewColumnLeast = 310;

// A column's layout: the dialog's margin at its sides and bottom; the dialog
// gives the top.
QVBoxLayout* MakeColumnLayout(QWidget* column)
{
    // The layout is installed on the column widget, so column->layout() returns it later;
    // BuildSwitchRows relies on that.
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(DialogMargin, 0, DialogMargin, DialogMargin);
    return layout;
}

// A greyed, centred hint label whose size is kept while hidden, so showing or hiding it in
// UpdateRecommendationLabels does not move the caption or switch in its row.
QLabel* MakeHint(QWidget* parent, const char* name, QStringView text)
{
    QLabel* hint = MakeNamedLabel(parent, name, text.toString());
    hint->setEnabled(false); // drawn greyed
    hint->setAlignment(Qt::AlignCenter);
    QSizePolicy policy = hint->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    hint->setSizePolicy(policy);
    return hint;
}

// Builds an opaque QColor from the element's RGB colour, which has no alpha, matching the picker
// whose alpha is hidden.
QColor ToQColor(const TRgbColor& color)
{
    return QColor(color.R, color.G, color.B);
}

// A row that the mode or another flag makes unusable shows its switch off,
// disabled with its caption; the stored flag is kept.
void ShowSwitchRow(ToggleSwitch* toggle, QLabel* caption, bool usable, bool value)
{
    // The caption ends enabled exactly when the row is usable, and the switch shows checked only
    // when usable and the flag are both true: with usable false and value true, it shows off while
    // the copy still holds true.
    caption->setEnabled(false);
    SetSilently(toggle, usable, [&](ToggleSwitch& t) { t.setChecked(usable && value); });
    caption->setEnabled(usable);
}

} // namespace

// With a null element, the copy starts from a default TCrosshairElement and Apply writes nowhere.
// A hit marker passes both single and multi as false.
TF_CrosshairSettings::TF_CrosshairSettings(QWidget* owner, const TCrosshairPreviewBackgrounds* backgrounds,
                                           int backgroundIndex, TCrosshairElement* element, bool single, bool multi)
    : QDialog(owner), MultiMode(multi), SingleMode(single), TargetElement(element),
      EditedElement(element ? *element : TCrosshairElement{}), PreviewBackgroundIndex(backgroundIndex),
      Backgrounds(backgrounds)
{
    setObjectName("F_CrosshairSettings");
    setWindowTitle(QStringLiteral("Crosshair Settings"));
    setModal(true);
    // The top margin comes from this layout and the side and bottom margins from each column's own
    // layout, so spacing between columns is zero here.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, DialogMargin, 0, 0);
    layout->setSpacing(0);
    BuildSettingsColumn();
    BuildPickerColumn();
    BuildPreviewColumn();
    layout->addWidget(Pnl_Settings);
    layout->addWidget(Pnl_ColorPicker);
    layout->addWidget(Pnl_Preview);
    // Starts at the three columns' full widths added, 480 + 311 + 339 = 1130 pixels; the picker
    // and preview columns shrink toward their least widths when the window is narrower.
    resize(SettingsColumnWidth + PickerColumnWidth + PreviewColumnWidth, 421);

    // The crosshair symbols are characters of the font named by CrosshairsFontResource, sized to
    // SymbolFontHeight pixels.
    QFont symbolFont(ResolveFontFamily(CrosshairsFontResource));
    symbolFont.setPixelSize(SymbolFontHeight);
    CB_Crosshair->setFont(symbolFont);
    FillCrosshairComboBox();
    // Slider and spin box share the range CrosshairTallMin..CrosshairTallMax.
    LinkTrackBarAndSpinEdit(TB_Tall, SE_Tall, CrosshairTallMin, CrosshairTallMax, false);
    // The row table builds this hint with an empty text; it is filled here because its wording
    // depends on the mode.
    Lbl_OutlineAntialias_Recom->setText((SingleMode ? RecommendedHint : OnlySingleHint).toString());
}

// --- building ------------------------------------------------------------------------------

void TF_CrosshairSettings::BuildSettingsColumn()
{
    Pnl_Settings = new QWidget(this);
    Pnl_Settings->setObjectName("Pnl_Settings");
    Pnl_Settings->setFixedWidth(SettingsColumnWidth);
    auto* column = MakeColumnLayout(Pnl_Settings);

    Lbl_Crosshair = MakeNamedLabel(Pnl_Settings, "Lbl_Crosshair", QStringLiteral("Crosshair:"));
    column->addWidget(Lbl_Crosshair);
    auto* symbolRow = new QHBoxLayout();
    CB_Crosshair = new QComboBox(Pnl_Settings);
    CB_Crosshair->setObjectName("CB_Crosshair");
    CB_Crosshair->setFixedWidth(144);
    CB_Crosshair->setMaxVisibleItems(10);
    // The symbol glyphs are drawn in the highlight colour.
    CB_Crosshair->setStyleSheet(QStringLiteral("QComboBox { color: %1; }").arg(HighlightQColor().name()));
    Img_Color = new TColorSwatch(Pnl_Settings);
    Img_Color->setObjectName("Img_Color");
    symbolRow->addWidget(CB_Crosshair);
    symbolRow->addSpacing(40);
    symbolRow->addWidget(Img_Color);
    symbolRow->addStretch(1);
    column->addLayout(symbolRow);

    auto* tallCaptions = new QHBoxLayout();
    Lbl_Tall = MakeNamedLabel(Pnl_Settings, "Lbl_Tall", QStringLiteral("Font height:"));
    Lbl_Tall_Recom = MakeHint(Pnl_Settings, "Lbl_Tall_Recom", u"one-pixel tickness crosshair, recom. height is 40");
    tallCaptions->addWidget(Lbl_Tall);
    tallCaptions->addWidget(Lbl_Tall_Recom, 1);
    column->addLayout(tallCaptions);
    auto* tallRow = new QHBoxLayout();
    TB_Tall = new QSlider(Qt::Horizontal, Pnl_Settings);
    TB_Tall->setObjectName("TB_Tall");
    TB_Tall->setTickInterval(4);
    TB_Tall->setTickPosition(QSlider::TicksBelow);
    SE_Tall = new QSpinBox(Pnl_Settings);
    SE_Tall->setObjectName("SE_Tall");
    SE_Tall->setFixedWidth(59);
    SE_Tall->setAlignment(Qt::AlignCenter);
    // No arrow buttons and numeric-only input: the height is typed or set with the slider.
    SE_Tall->setButtonSymbols(QAbstractSpinBox::NoButtons);
    RestrictToNumericInput(SE_Tall, false);
    tallRow->addWidget(TB_Tall, 1);
    tallRow->addWidget(SE_Tall);
    column->addLayout(tallRow);

    // The switch rows go under the height row; BuildSwitchRows reaches this column's layout
    // through Pnl_Settings.
    BuildSwitchRows(Pnl_Settings);
    column->addStretch(1);

    connect(CB_Crosshair, &QComboBox::currentIndexChanged, this, &TF_CrosshairSettings::CB_CrosshairPropertiesChange);
    connect(TB_Tall, &QSlider::valueChanged, this, &TF_CrosshairSettings::TB_TallPropertiesChange);
    connect(SE_Tall, &QSpinBox::valueChanged, this, &TF_CrosshairSettings::SE_TallPropertiesChange);
}

void TF_CrosshairSettings::BuildSwitchRows(QWidget* parent)
{
    // One row's object names, caption, the members it fills, its handler and its optional hint, so
    // that one loop builds all five rows.
    struct TSwitchRow {
        const char* LabelName;
        const char16_t* Caption;
        QLabel** Label;
        const char* SwitchName;
        ToggleSwitch** Switch;
        void (TF_CrosshairSettings::*Handler)();
        const char* HintName; // null: the row has no hint
        const char16_t* HintText;
        QLabel** Hint;
    };
    // Rows appear on screen in this order; Transparency is the only row without a hint and ends in
    // a stretch instead.
    const TSwitchRow rows[] = {
        {"Lbl_Outline", u"Black outline:", &Lbl_Outline, "TS_Outline", &TS_Outline,
         &TF_CrosshairSettings::TS_OutlinePropertiesChange, "Lbl_Outline_Recom", u"recom. for this crosshair",
         &Lbl_Outline_Recom},
        {"Lbl_OutlineAntialias", u"Outline Antialiasing:", &Lbl_OutlineAntialias, "TS_OutlineAntialias",
         &TS_OutlineAntialias, &TF_CrosshairSettings::TS_OutlineAntialiasPropertiesChange,
         "Lbl_OutlineAntialias_Recom", u"", &Lbl_OutlineAntialias_Recom},
        {"Lbl_Antialias", u"Antialiasing:", &Lbl_Antialias, "TS_Antialias", &TS_Antialias,
         &TF_CrosshairSettings::TS_AntialiasPropertiesChange, "Lbl_Antialias_Recom", u"recom. for this crosshair",
         &Lbl_Antialias_Recom},
        {"Lbl_Transparency", u"Transparency:", &Lbl_Transparency, "TS_Transparency", &TS_Transparency,
         &TF_CrosshairSettings::TS_TransparencyPropertiesChange, nullptr, nullptr, nullptr},
        {"Lbl_Scanlines", u"Scanlines:", &Lbl_Scanlines, "TS_Scanlines", &TS_Scanlines,
         &TF_CrosshairSettings::TS_ScanlinesPropertiesChange, "Lbl_Scanlines_NoPreview", u"no preview",
         &Lbl_Scanlines_NoPreview},
    };
    // The static_cast assumes parent's layout is the QVBoxLayout made by MakeColumnLayout;
    // BuildSettingsColumn creates it before calling this.
    auto* column = static_cast<QVBoxLayout*>(parent->layout());
    for (const TSwitchRow& row : rows) {
        auto* panel = new QWidget(parent);
        panel->setFixedHeight(SwitchRowHeight);
        auto* line = new QHBoxLayout(panel);
        line->setContentsMargins(0, 0, 0, 0);
        // Each created widget is stored through the row's pointer into its named member, which the
        // handlers and Update methods read.
        QLabel* label = *row.Label = MakeNamedLabel(panel, row.LabelName, QString::fromUtf16(row.Caption));
        SetWidthAtLeast(label, CaptionWidth);
        // Switches start unchecked; FormShow sets their real state.
        ToggleSwitch* toggle = *row.Switch = MakeNamedSwitch(panel, row.SwitchName, false);
        line->addWidget(label);
        line->addWidget(toggle);
        if (row.HintName)
            line->addWidget(*row.Hint = MakeHint(panel, row.HintName, QStringView(row.HintText)), 1);
        else
            line->addStretch(1);
        column->addWidget(panel);
        // Each switch's toggled reaches its handler, which stores the flag only while the switch
        // is enabled (see StoreFlag).
        connect(toggle, &ToggleSwitch::toggled, this, row.Handler);
    }
}

void TF_CrosshairSettings::BuildPickerColumn()
{
    Pnl_ColorPicker = new QWidget(this);
    Pnl_ColorPicker->setObjectName("Pnl_ColorPicker");
    // The picker column stretches between 250 and 311 pixels.
    Pnl_ColorPicker->setMinimumWidth(PickerColumnLeast);
    Pnl_ColorPicker->setMaximumWidth(PickerColumnWidth);
    auto* column = MakeColumnLayout(Pnl_ColorPicker);
    ColorPicker = new ::ColorPicker(Pnl_ColorPicker);
    ColorPicker->setObjectName("ColorPicker");
    // Alpha is hidden because the element's colour is RGB only.
    ColorPicker->setAlphaVisible(false);
    ColorPicker->setStyle(::ColorPicker::Style::GamutAndHueSlider);
    column->addWidget(ColorPicker, 1);
    Btn_ChangePalette = new QToolButton(Pnl_ColorPicker);
    Btn_ChangePalette->setObjectName("Btn_ChangePalette");
    Btn_ChangePalette->setFixedSize(PaletteButtonSide, PaletteButtonSide);
    Btn_ChangePalette->setIcon(ChangePaletteIcon());
    Btn_ChangePalette->setIconSize(QSize(24, 24));
    Btn_ChangePalette->setToolTip(QString::fromLatin1(ChangePaletteHint));
    // Below the picker, under its slider, so that it hides no part of either.
    column->addWidget(Btn_ChangePalette, 0, Qt::AlignRight);
    connect(ColorPicker, &::ColorPicker::colorChanged, this, &TF_CrosshairSettings::ColorPickerColorChanged);
    connect(Btn_ChangePalette, &QToolButton::clicked, this, &TF_CrosshairSettings::Btn_ChangePaletteClick);
}

void TF_CrosshairSettings::BuildPreviewColumn()
{
    Pnl_Preview = new QWidget(this);
    Pnl_Preview->setObjectName("Pnl_Preview");
    Pnl_Preview->setMinimumWidth(PreviewColumnLeast);
    Pnl_Preview->setMaximumWidth(PreviewColumnWidth);
    auto* column = MakeColumnLayout(Pnl_Preview);
    auto* bar = new QHBoxLayout();
    Lbl_PreviewBg = MakeNamedLabel(Pnl_Preview, "Lbl_PreviewBg", QStringLiteral("Preview:"));
    TB_PreviewBg = new QSlider(Qt::Horizontal, Pnl_Preview);
    TB_PreviewBg->setObjectName("TB_PreviewBg");
    // One slider step per preview background, from 0 to the count minus one.
    TB_PreviewBg->setRange(0, int(TCrosshairPreviewBackgrounds().size()) - 1);
    TB_PreviewBg->setPageStep(1);
    TB_PreviewBg->setTickPosition(QSlider::TicksAbove);
    // Set before the handler is connected, so this leaves PreviewBackgroundIndex alone; FormShow
    // later sets the slider to the stored index.
    TB_PreviewBg->setValue(1);
    bar->addWidget(Lbl_PreviewBg);
    bar->addWidget(TB_PreviewBg, 1);
    column->addLayout(bar);
    // The paint box calls Btn_PreviewCustomDraw on each paint, so the preview always draws the
    // current EditedElement.
    Btn_Preview = new TCrosshairPaintBox(
        "Btn_Preview", [this](QPainter& painter, const QRect& bounds) { Btn_PreviewCustomDraw(painter, bounds); },
        Pnl_Preview);
    column->addWidget(Btn_Preview, 1);
    auto* buttons = new QHBoxLayout();
    Btn_Cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"),
                                 Pnl_Preview);
    Btn_Cancel->setObjectName("Btn_Cancel");
    Btn_Ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Apply"), Pnl_Preview);
    Btn_Ok->setObjectName("Btn_Ok");
    for (QPushButton* button : {Btn_Cancel, Btn_Ok})
        button->setFixedSize(140, 40);
    // Return applies, wherever the focus is but on Cancel; Escape cancels.
    Btn_Ok->setDefault(true);
    buttons->addWidget(Btn_Cancel);
    buttons->addStretch(1);
    buttons->addWidget(Btn_Ok);
    column->addSpacing(98);
    column->addLayout(buttons);
    connect(TB_PreviewBg, &QSlider::valueChanged, this, &TF_CrosshairSettings::TB_PreviewBgPropertiesChange);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TF_CrosshairSettings::Btn_CancelClick);
    connect(Btn_Ok, &QPushButton::clicked, this, &TF_CrosshairSettings::Btn_OkClick);
}

void TF_CrosshairSettings::FillCrosshairComboBox()
{
    // Each symbol's character as a text of its own, for the box's items.
    static const auto texts = [] {
        // Each entry is one display character followed by a terminator, so data() gives a
        // null-terminated one-character text.
        std::array<std::array<char16_t, 2>, CrosshairSymbolCount> all{};
        for (std::uint16_t symbol = 0; symbol < CrosshairSymbolCount; ++symbol)
            all[symbol] = {CrosshairSymbolDisplayChar(symbol), u'\0'};
        return all;
    }();
    // The callback hands out pointers into the static array, which stay valid after this function
    // returns.
    FillImageComboBox(*CB_Crosshair, CrosshairSymbolCount, [](std::uint16_t symbol) { return texts[symbol].data(); });
    // Centre each glyph in its list row.
    for (int i = 0; i < CB_Crosshair->count(); ++i)
        CB_Crosshair->setItemData(i, int(Qt::AlignCenter), Qt::TextAlignmentRole);
}

// --- showing -------------------------------------------------------------------------------

void TF_CrosshairSettings::showEvent(QShowEvent* event)
{
    // Only a non-spontaneous show, one caused by the program's show() or exec(), reloads the
    // controls; a show from the window system, such as a restore, keeps the user's edits.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Transparency is set before UpdateOutlineRow, and UpdateOutlineRow refreshes outline antialiasing
// after setting TS_Outline's enabled state, because each row's usability reads the one before it.
void TF_CrosshairSettings::FormShow()
{
    // Combo items are in symbol order from 0, so the symbol value is its item index.
    SetSilently(CB_Crosshair, true, [&](QComboBox& c) { c.setCurrentIndex(int(EditedElement.Symbol)); });
    ShowColor();
    SetSilently(ColorPicker, true, [&](::ColorPicker& p) { p.setColor(ToQColor(EditedElement.Color)); });
    SetTrackBarAndSpinEditValue(TB_Tall, SE_Tall, EditedElement.Tall, true);
    SetSilently(TS_Antialias, true, [&](ToggleSwitch& t) { t.setChecked(EditedElement.Antialias); });
    SetSilently(TS_Transparency, true, [&](ToggleSwitch& t) { t.setChecked(EditedElement.Transparency); });
    UpdateOutlineRow();
    UpdateScanlinesRow();
    UpdateRecommendationLabels();
    // The slider is brought to the stored background index; its handler ignores the change while
    // the slider is disabled.
    SetSilently(TB_PreviewBg, true, [&](QSlider& s) { s.setValue(PreviewBackgroundIndex); });
}

void TF_CrosshairSettings::UpdateOutlineRow()
{
    // Outline is usable only without transparency.
    ShowSwitchRow(TS_Outline, Lbl_Outline, !EditedElement.Transparency, EditedElement.Outline);
    // Outline antialiasing reads TS_Outline's enabled state just set above, so it is refreshed
    // afterwards.
    UpdateOutlineAntialiasRow();
}

void TF_CrosshairSettings::UpdateOutlineAntialiasRow()
{
    // Example: in single mode with transparency off and outline on, the row is usable; turning
    // transparency on disables TS_Outline, so this row is disabled too, though Outline stays true.
    const bool usable = SingleMode && TS_Outline->isEnabled() && EditedElement.Outline;
    ShowSwitchRow(TS_OutlineAntialias, Lbl_OutlineAntialias, usable, EditedElement.OutlineAntialias);
}

void TF_CrosshairSettings::UpdateScanlinesRow()
{
    // Disabled only for a weapon's crosshair without transparency: single layers and hit markers
    // always keep scanlines usable, multi mode only with transparency on.
    const bool usable = !(MultiMode && !EditedElement.Transparency);
    ShowSwitchRow(TS_Scanlines, Lbl_Scanlines, usable, EditedElement.Scanlines);
}

void TF_CrosshairSettings::UpdateRecommendationLabels()
{
    // The hints follow the chosen symbol's flags.
    const TCrosshairSymbolFlags flags = CrosshairSymbolFlags(EditedElement.Symbol);
    Lbl_Tall_Recom->setVisible(flags.OnePixelThick);
    Lbl_Outline_Recom->setVisible(flags.OutlineRecommended);
    Lbl_Antialias_Recom->setVisible(flags.AntialiasRecommended);
    // Outside single mode, this hint is left showing its "only for single crosshairs" text.
    if (SingleMode)
        Lbl_OutlineAntialias_Recom->setVisible(flags.AntialiasRecommended);
}

void TF_CrosshairSettings::ShowColor()
{
    // The swatch gets full alpha, since the element's colour has none.
    Img_Color->SetColor({EditedElement.Color.R, EditedElement.Color.G, EditedElement.Color.B, 255});
}

void TF_CrosshairSettings::RepaintPreview()
{
    // repaint() paints at once instead of queueing, so the preview follows each change
    // immediately.
    Btn_Preview->repaint();
}

// --- handlers ------------------------------------------------------------------------------

void TF_CrosshairSettings::CB_CrosshairPropertiesChange()
{
    // Every handler returns while its control is disabled, so a value put into a disabled control
    // is never stored in the copy.
    if (!CB_Crosshair->isEnabled())
        return;
    const int index = CB_Crosshair->currentIndex();
    // An index of -1 (an empty box) or one past the symbols keeps the old symbol; the hints and
    // preview still refresh.
    if (index >= 0 && index < int(CrosshairSymbolCount))
        EditedElement.Symbol = TCrosshairSymbol(index);
    UpdateRecommendationLabels();
    RepaintPreview();
}

void TF_CrosshairSettings::TB_TallPropertiesChange()
{
    if (!TB_Tall->isEnabled())
        return;
    // Clamped to the height range before the cast to 16 bits.
    EditedElement.Tall = std::uint16_t(std::clamp<int>(TB_Tall->value(), CrosshairTallMin, CrosshairTallMax));
    SetSilently(SE_Tall, true, [&](QSpinBox& s) { s.setValue(EditedElement.Tall); });
    RepaintPreview();
}

void TF_CrosshairSettings::SE_TallPropertiesChange()
{
    if (!SE_Tall->isEnabled())
        return;
    // SyncTrackBarFromSpinEdit is given the field's address for the typed height; Btn_OkClick
    // clamps it again on Apply.
    SyncTrackBarFromSpinEdit(TB_Tall, SE_Tall, &EditedElement.Tall);
    RepaintPreview();
}

bool TF_CrosshairSettings::StoreFlag(const ToggleSwitch* control, bool& flag)
{
    // A false result tells the caller to skip its follow-up row updates and repaint.
    if (!control->isEnabled())
        return false;
    flag = control->isChecked();
    return true;
}

void TF_CrosshairSettings::TS_OutlinePropertiesChange()
{
    if (!StoreFlag(TS_Outline, EditedElement.Outline))
        return;
    // Outline antialiasing is usable only with outline on, so its row follows this flag.
    UpdateOutlineAntialiasRow();
    RepaintPreview();
}

void TF_CrosshairSettings::TS_OutlineAntialiasPropertiesChange()
{
    if (StoreFlag(TS_OutlineAntialias, EditedElement.OutlineAntialias))
        RepaintPreview();
}

void TF_CrosshairSettings::TS_AntialiasPropertiesChange()
{
    if (StoreFlag(TS_Antialias, EditedElement.Antialias))
        RepaintPreview();
}

void TF_CrosshairSettings::TS_TransparencyPropertiesChange()
{
    if (!StoreFlag(TS_Transparency, EditedElement.Transparency))
        return;
    // Transparency decides whether outline, and through it outline antialiasing, is usable, and in
    // multi mode whether scanlines are.
    UpdateOutlineRow();
    UpdateScanlinesRow();
    RepaintPreview();
}

void TF_CrosshairSettings::TS_ScanlinesPropertiesChange()
{
    if (StoreFlag(TS_Scanlines, EditedElement.Scanlines))
        RepaintPreview();
}

void TF_CrosshairSettings::ColorPickerColorChanged()
{
    if (!ColorPicker->isEnabled())
        return;
    // Only RGB is taken; this picker hides alpha.
    const QColor color = ColorPicker->color();
    EditedElement.Color = TRgbColor{std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
    ShowColor();
    RepaintPreview();
    ColorPicker->update();
}

void TF_CrosshairSettings::TB_PreviewBgPropertiesChange()
{
    if (!TB_PreviewBg->isEnabled())
        return;
    // Only the index is kept; the picture is looked up in Backgrounds at paint time.
    PreviewBackgroundIndex = TB_PreviewBg->value();
    RepaintPreview();
}

void TF_CrosshairSettings::Btn_ChangePaletteClick()
{
    // Toggles between the two styles; any other style switches to the hue slider.
    ColorPicker->setStyle(ColorPicker->style() == ::ColorPicker::Style::GamutAndHueSlider
                              ? ::ColorPicker::Style::GamutAndLightnessSlider
                              : ::ColorPicker::Style::GamutAndHueSlider);
}

void TF_CrosshairSettings::Btn_PreviewCustomDraw(QPainter& painter, const QRect& bounds) const
{
    // Draws the working copy, not the target, on the background picked from the borrowed pictures
    // by the stored index.
    DrawCrosshairElementBox(painter, bounds, EditedElement,
                            CrosshairPreviewBackground(Backgrounds, PreviewBackgroundIndex));
}

void TF_CrosshairSettings::Btn_CancelClick()
{
    // Leaves the target untouched; the copy goes with the dialog.
    reject();
}

void TF_CrosshairSettings::Btn_OkClick()
{
    // The height stays in the range the game's fonts are made for, however it was typed.
    EditedElement.Tall = std::clamp(EditedElement.Tall, CrosshairTallMin, CrosshairTallMax);
    // With a null target, Apply only closes the dialog.
    if (TargetElement)
        *TargetElement = EditedElement;
    accept();
}
