/*
 * Builds the GUI Theme page and edits the application's theme settings in place through the held
 * TAppSettings reference. The left column holds the preset, corner style, custom-theme switch and
 * slot, and an R, G, B, A row per theme colour. The right column holds a picker, the preview
 * background swatch, save and load, and a live preview. SelectedColorItem names the colour being
 * edited: 0 is the preview background and 1 to 20 are the rows. ColorEditEventsOn and the picker's
 * disabled state block feedback between picker and spin edits, and each change repaints the
 * previews.
 */
#include "editors/U_GuiThemeEditor.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/GuiThemeFiles.h"
#include "model/AppSettings.h"
#include "platform/ComboFiller.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/ControlHelpers.h"
#include "ui/HudPageControls.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;

namespace {

// Fixed width of the scrolling settings column.
constexpr int SettingsWidth = 650;
// Height of the preset, switch, slot and copy rows, and of the control bar above the preview.
constexpr int SettingsRowHeight = 48;
// Height of each colour row.
constexpr int ColorRowHeight = 36;
// Fixed height of the picker strip at the top of the right column.
constexpr int PickerHeight = 236;
// Side of the square glyph buttons.
constexpr int GlyphButtonSize = 40;
constexpr TAspectRatio PreviewAspectRatio = 1; // 16:9

// Row captions of items 1..20, in record order.
constexpr std::array<const char16_t*, GuiThemeColorCount> ColorCaptions{
    u"Bright borders",
    u"Dark borders",
    u"Active window background",
    u"Inactive window background",
    u"Panel background",
    u"Button background",
    u"Focused button background",
    u"Pressed button background",
    u"Slider",
    u"Slider track",
    u"Action elements background",
    u"Selected action elements background",
    u"Disabled action elements background",
    u"Text",
    u"Focused text",
    u"Selected text",
    u"Disabled text 1",
    u"Disabled text 2",
    u"Main menu text",
    u"Main menu selected text",
};

// The <X> of a row's control names: the field's key without "Color_".
QString RowName(std::size_t index)
{
    // mid(6) drops the six characters of "Color_", so a key "Color_Abc" gives "Abc"; a key without
    // that prefix would still lose its first six characters.
    return QString::fromUtf16(GuiThemeColorFields[index].Key.data(), qsizetype(GuiThemeColorFields[index].Key.size()))
        .mid(6);
}

// A square tool button showing only a 24-pixel icon, with the hint as its tooltip.
QToolButton* MakeGlyphButton(QWidget* parent, const char* name, const QIcon& glyph, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(glyph);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(GlyphButtonSize, GlyphButtonSize);
    button->setToolTip(hint);
    return button;
}

// Same, taking the icon from the parent's style.
QToolButton* MakeGlyphButton(QWidget* parent, const char* name, QStyle::StandardPixmap glyph, const QString& hint)
{
    return MakeGlyphButton(parent, name, parent->style()->standardIcon(glyph), hint);
}

// The live preview: a button that paints the theme in use and never takes the focus.
class TGuiPreviewButton final : public QAbstractButton {
public:
    // Keeps a reference to the settings and reads them at each paint, so it shows the current
    // theme; the settings must outlive the button.
    TGuiPreviewButton(QWidget* parent, const TAppSettings& settings) : QAbstractButton(parent), Settings(settings)
    {
        setObjectName("Btn_GuiPreview");
        setFocusPolicy(Qt::NoFocus);
        setToolTip(QStringLiteral("Click to show big preview"));
        // With an opaque paint event, Qt does not erase the background before paintEvent.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Draws nothing when the shell services give no preview painter; otherwise the painter
        // receives the preview background, the active theme and all settings.
        if (const auto& draw = ShellServices().DrawGuiThemePreview)
            draw(painter, rect(), &Settings.GUI.Color_PreviewBg, GetActiveGuiTheme(Settings), Settings);
    }

private:
    const TAppSettings& Settings;
};

// Keeps alpha, since theme colours carry one.
QColor ToPickerColor(const TRgbaColor& color)
{
    return QColor(color.R, color.G, color.B, color.A);
}

} // namespace

// Builds the settings column inside a scroll area, then the client column, then fills the combos;
// the combos' handlers are already connected by then.
TF_GuiThemeEditor::TF_GuiThemeEditor(QWidget* owner, TAppSettings& settings) : QWidget(owner), Settings(settings)
{
    setObjectName("F_GuiThemeEditor");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Pnl_Main = new QWidget(this);
    Pnl_Main->setObjectName("Pnl_Main");
    layout->addWidget(Pnl_Main);
    auto* columns = new QHBoxLayout(Pnl_Main);

    Pnl_GuiTheme_Settings = new QWidget(Pnl_Main);
    Pnl_GuiTheme_Settings->setObjectName("Pnl_GuiTheme_Settings");
    Pnl_GuiTheme_Settings->setFixedWidth(SettingsWidth);
    auto* settingsLayout = new QVBoxLayout(Pnl_GuiTheme_Settings);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    // Scrolls vertically only; the bands take the scroll area's width.
    SB_GuiTheme_Custom = new QScrollArea(Pnl_GuiTheme_Settings);
    SB_GuiTheme_Custom->setObjectName("SB_GuiTheme_Custom");
    SB_GuiTheme_Custom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SB_GuiTheme_Custom->setWidgetResizable(true);
    SB_GuiTheme_Custom->setFrameShape(QFrame::NoFrame);
    settingsLayout->addWidget(SB_GuiTheme_Custom);
    auto* bands = new QWidget(SB_GuiTheme_Custom);
    auto* bandsLayout = new QVBoxLayout(bands);
    bandsLayout->setContentsMargins(10, 0, 10, 10);
    bandsLayout->setSpacing(0);
    // The bands stack in this order; each Build method adds its panel to the bands' layout.
    BuildPresetsBand(bands);
    BuildCustomBand(bands);
    BuildColorRows(bands);
    bandsLayout->addStretch(1);
    SB_GuiTheme_Custom->setWidget(bands);
    columns->addWidget(Pnl_GuiTheme_Settings);

    BuildClient(Pnl_Main);
    columns->addWidget(Pnl_GuiTheme_Client, 1);
    FillCombos();
}

TF_GuiThemeEditor::~TF_GuiThemeEditor() = default;

void TF_GuiThemeEditor::BuildPresetsBand(QWidget* parent)
{
    Pnl_GuiThemePresets = new QWidget(parent);
    Pnl_GuiThemePresets->setObjectName("Pnl_GuiThemePresets");
    auto* band = new QVBoxLayout(Pnl_GuiThemePresets);
    band->setContentsMargins(0, 0, 0, 0);
    Lbl_GuiTheme_Presets = MakePageLabel(Pnl_GuiThemePresets, "Lbl_GuiTheme_Presets",
                                         QStringLiteral("You can use the built-in GUI Theme presets:"), true);
    band->addWidget(Lbl_GuiTheme_Presets);
    Lbl_GuiThemePreset =
        MakePageLabel(Pnl_GuiThemePresets, "Lbl_GuiThemePreset", QStringLiteral("GUI Theme preset:"));
    CB_GuiThemePreset = MakePageCombo(Pnl_GuiThemePresets, "CB_GuiThemePreset", 300);
    CB_GuiThemePreset->setMaxVisibleItems(16);
    AddPageRow(band, Lbl_GuiThemePreset, {CB_GuiThemePreset}, SettingsRowHeight)->setObjectName("Pnl_GuiThemePreset");
    Lbl_GuiThemeCornersStyle = MakePageLabel(Pnl_GuiThemePresets, "Lbl_GuiThemeCornersStyle",
                                             QStringLiteral("Windows and panels corners style:"));
    TS_GuiThemeCornersStyle = MakePageSwitch(Pnl_GuiThemePresets, "TS_GuiThemeCornersStyle");
    AddPageRow(band, Lbl_GuiThemeCornersStyle, {TS_GuiThemeCornersStyle}, SettingsRowHeight)
        ->setObjectName("Pnl_GuiThemeCornersStyle");
    auto* line = new QFrame(Pnl_GuiThemePresets);
    line->setObjectName("Bvl_GuiTheme_Presets");
    line->setFrameShape(QFrame::HLine);
    band->addWidget(line);
    parent->layout()->addWidget(Pnl_GuiThemePresets);

    connect(CB_GuiThemePreset, &QComboBox::currentIndexChanged, this,
            &TF_GuiThemeEditor::CB_GuiThemePresetPropertiesChange);
    connect(TS_GuiThemeCornersStyle, &ToggleSwitch::toggled, this,
            &TF_GuiThemeEditor::TS_GuiThemeCornersStylePropertiesChange);
}

void TF_GuiThemeEditor::BuildCustomBand(QWidget* parent)
{
    Pnl_GuiThemeCustom = new QWidget(parent);
    Pnl_GuiThemeCustom->setObjectName("Pnl_GuiThemeCustom");
    auto* band = new QVBoxLayout(Pnl_GuiThemeCustom);
    band->setContentsMargins(0, 0, 0, 0);
    Lbl_GuiThemeCustom = MakePageLabel(Pnl_GuiThemeCustom, "Lbl_GuiThemeCustom",
                                       QStringLiteral("You can create your own GUI Theme:"), true);
    Lbl_GuiThemeCustom->setWordWrap(true);
    band->addWidget(Lbl_GuiThemeCustom);
    Lbl_UseCustomGuiTheme =
        MakePageLabel(Pnl_GuiThemeCustom, "Lbl_UseCustomGuiTheme", QStringLiteral("Use custom GUI Theme:"));
    TS_UseCustomGuiTheme = MakePageSwitch(Pnl_GuiThemeCustom, "TS_UseCustomGuiTheme");
    AddPageRow(band, Lbl_UseCustomGuiTheme, {TS_UseCustomGuiTheme}, SettingsRowHeight)
        ->setObjectName("Pnl_UseCustomGuiTheme");
    Lbl_CustomGuiThemeSlot =
        MakePageLabel(Pnl_GuiThemeCustom, "Lbl_CustomGuiThemeSlot", QStringLiteral("Custom GUI Theme slot:"));
    CB_GuiThemeCustom = MakePageCombo(Pnl_GuiThemeCustom, "CB_GuiThemeCustom", 300);
    CB_GuiThemeCustom->setMaxVisibleItems(16);
    AddPageRow(band, Lbl_CustomGuiThemeSlot, {CB_GuiThemeCustom}, SettingsRowHeight)
        ->setObjectName("Pnl_CustomGuiThemeSlot");
    Lbl_CopyColorsFromPreset =
        MakePageLabel(Pnl_GuiThemeCustom, "Lbl_CopyColorsFromPreset", QStringLiteral("Copy colors from the preset:"));
    Btn_GuiTheme_CopyColorsFromPreset =
        MakeGlyphButton(Pnl_GuiThemeCustom, "Btn_GuiTheme_CopyColorsFromPreset", QStyle::SP_ArrowDown, {});
    // Stays disabled until ApplyGuiThemeToEditor turns on the custom-theme controls.
    Btn_GuiTheme_CopyColorsFromPreset->setEnabled(false);
    AddPageRow(band, Lbl_CopyColorsFromPreset, {Btn_GuiTheme_CopyColorsFromPreset}, SettingsRowHeight)
        ->setObjectName("Pnl_CopyColorsFromPreset");
    auto* line = new QFrame(Pnl_GuiThemeCustom);
    line->setObjectName("Bvl_GuiThemeCustom");
    line->setFrameShape(QFrame::HLine);
    band->addWidget(line);
    parent->layout()->addWidget(Pnl_GuiThemeCustom);

    connect(TS_UseCustomGuiTheme, &ToggleSwitch::toggled, this,
            &TF_GuiThemeEditor::TS_UseCustomGuiThemePropertiesChange);
    connect(CB_GuiThemeCustom, &QComboBox::currentIndexChanged, this,
            &TF_GuiThemeEditor::CB_GuiThemeCustomPropertiesChange);
    connect(Btn_GuiTheme_CopyColorsFromPreset, &QToolButton::clicked, this,
            &TF_GuiThemeEditor::Btn_GuiTheme_CopyColorsFromPresetClick);
}

void TF_GuiThemeEditor::BuildColorRows(QWidget* parent)
{
    Pnl_GuiThemeCustom_Colors = new QWidget(parent);
    Pnl_GuiThemeCustom_Colors->setObjectName("Pnl_GuiThemeCustom_Colors");
    auto* rows = new QVBoxLayout(Pnl_GuiThemeCustom_Colors);
    rows->setContentsMargins(0, 10, 0, 0);
    rows->setSpacing(0);
    // One row per theme colour: row i shows GuiThemeColorFields[i] under ColorCaptions[i].
    for (std::size_t i = 0; i < ColorRows.size(); ++i) {
        TColorGroupControls& row = ColorRows[i];
        row = MakeColorGroupControls(Pnl_GuiThemeCustom_Colors, RowName(i),
                                     QString::fromUtf16(ColorCaptions[i]));
        row.Pnl_Color->layout()->setContentsMargins(10, 2, 10, 2);
        row.Pnl_Color->setFixedHeight(ColorRowHeight);
        WatchColorGroupClicks(row, this);
        for (QSpinBox* edit : {row.SE_ColorR, row.SE_ColorG, row.SE_ColorB, row.SE_ColorA}) {
            RestrictToNumericInput(edit, false);
            // Each spin edit passes itself, so the handler can find its row and select it.
            connect(edit, &QSpinBox::valueChanged, this, [this, edit] { SE_ColorPropertiesChange(edit); });
        }
        rows->addWidget(row.Pnl_Color);
    }
    parent->layout()->addWidget(Pnl_GuiThemeCustom_Colors);
}

void TF_GuiThemeEditor::BuildClient(QWidget* parent)
{
    Pnl_GuiTheme_Client = new QWidget(parent);
    Pnl_GuiTheme_Client->setObjectName("Pnl_GuiTheme_Client");
    auto* client = new QVBoxLayout(Pnl_GuiTheme_Client);
    client->setContentsMargins(0, 0, 0, 0);

    Pnl_ColorPicker = new QWidget(Pnl_GuiTheme_Client);
    Pnl_ColorPicker->setObjectName("Pnl_ColorPicker");
    Pnl_ColorPicker->setFixedHeight(PickerHeight);
    auto* pickerRow = new QHBoxLayout(Pnl_ColorPicker);
    pickerRow->setContentsMargins(0, 0, 0, 0);
    ColorPicker = new ::ColorPicker(Pnl_ColorPicker);
    ColorPicker->setObjectName("ColorPicker");
    Btn_ChangePalette =
        MakeGlyphButton(Pnl_ColorPicker, "Btn_ChangePalette", ChangePaletteIcon(), QString::fromLatin1(ChangePaletteHint));
    pickerRow->addWidget(ColorPicker, 1);
    // Placed at the bottom right, beside the picker.
    pickerRow->addWidget(Btn_ChangePalette, 0, Qt::AlignRight | Qt::AlignBottom);
    client->addWidget(Pnl_ColorPicker);

    Pnl_GuiThemeControls = new QWidget(Pnl_GuiTheme_Client);
    Pnl_GuiThemeControls->setObjectName("Pnl_GuiThemeControls");
    Pnl_GuiThemeControls->setFixedHeight(SettingsRowHeight);
    auto* controls = new QHBoxLayout(Pnl_GuiThemeControls);
    controls->setContentsMargins(0, 0, 0, 0);
    Pnl_Color_PreviewBg = new QWidget(Pnl_GuiThemeControls);
    Pnl_Color_PreviewBg->setObjectName("Pnl_Color_PreviewBg");
    auto* previewBg = new QHBoxLayout(Pnl_Color_PreviewBg);
    previewBg->setContentsMargins(10, 0, 0, 0);
    Lbl_Color_PreviewBg = MakePageLabel(Pnl_Color_PreviewBg, "Lbl_Color_PreviewBg",
                                        QStringLiteral("Preview background color:"));
    Img_Color_PreviewBg = new TColorSwatch(Pnl_Color_PreviewBg);
    Img_Color_PreviewBg->setObjectName("Img_Color_PreviewBg");
    previewBg->addWidget(Lbl_Color_PreviewBg);
    previewBg->addWidget(Img_Color_PreviewBg);
    // Clicks on the preview-background panel, its caption or its swatch reach eventFilter, which
    // selects item 0.
    for (QWidget* control : {Pnl_Color_PreviewBg, static_cast<QWidget*>(Lbl_Color_PreviewBg),
                             static_cast<QWidget*>(Img_Color_PreviewBg)})
        control->installEventFilter(this);
    Btn_GuiTheme_Save = MakeGlyphButton(Pnl_GuiThemeControls, "Btn_GuiTheme_Save", QStyle::SP_DialogSaveButton,
                                        QStringLiteral("Save current colors configuration as file"));
    Btn_GuiTheme_Load = MakeGlyphButton(Pnl_GuiThemeControls, "Btn_GuiTheme_Load", QStyle::SP_DialogOpenButton,
                                        QStringLiteral("Load colors configuration from file"));
    // Save and load act on the custom theme, so they stay disabled until custom mode enables them.
    Btn_GuiTheme_Save->setEnabled(false);
    Btn_GuiTheme_Load->setEnabled(false);
    controls->addWidget(Pnl_Color_PreviewBg);
    controls->addStretch(1);
    controls->addWidget(Btn_GuiTheme_Save);
    controls->addWidget(Btn_GuiTheme_Load);
    client->addWidget(Pnl_GuiThemeControls);

    Pnl_GuiThemePreview = new QWidget(Pnl_GuiTheme_Client);
    Pnl_GuiThemePreview->setObjectName("Pnl_GuiThemePreview");
    Pnl_GuiThemePreview->setContentsMargins(10, 0, 10, 0);
    // Resizes of this panel reach eventFilter, which refits the preview button.
    Pnl_GuiThemePreview->installEventFilter(this);
    // The button is a child without a layout; FormResize places it inside the panel at
    // PreviewAspectRatio.
    Btn_GuiPreview = new TGuiPreviewButton(Pnl_GuiThemePreview, Settings);
    client->addWidget(Pnl_GuiThemePreview, 1);

    connect(ColorPicker, &ColorPicker::colorChanged, this, &TF_GuiThemeEditor::ColorPickerColorChanged);
    connect(Btn_ChangePalette, &QToolButton::clicked, this, &TF_GuiThemeEditor::Btn_ChangePaletteClick);
    connect(Btn_GuiTheme_Save, &QToolButton::clicked, this, &TF_GuiThemeEditor::Btn_GuiTheme_SaveClick);
    connect(Btn_GuiTheme_Load, &QToolButton::clicked, this, &TF_GuiThemeEditor::Btn_GuiTheme_LoadClick);
    // The cast selects QAbstractButton::clicked, since Btn_GuiPreview is held as a QWidget.
    connect(static_cast<TGuiPreviewButton*>(Btn_GuiPreview), &QAbstractButton::clicked, this,
            &TF_GuiThemeEditor::Btn_GuiPreviewClick);
}

void TF_GuiThemeEditor::FillCombos()
{
    // One icon per preset, in preset order, as the combo's item images.
    QList<QIcon> presetIcons;
    for (const TGuiThemeColors& preset : GuiThemePresets)
        presetIcons.append(GuiThemeIcon(preset));
    FillImageComboBox(*CB_GuiThemePreset, GuiThemePresetCount, GuiThemePresetName, presetIcons);

    // Enabled later by the mode: only the custom theme has slots to choose.
    CB_GuiThemeCustom->setEnabled(false);
    CB_GuiThemeCustom->clear();
    // Each slot item carries its slot number as data and an icon made from that slot's stored
    // colours.
    for (int slot = 0; slot < CustomGuiThemeCount; ++slot)
        CB_GuiThemeCustom->addItem(GuiThemeIcon(Settings.GUI.CustomGuiThemes[std::size_t(slot)]),
                                   CustomGuiThemeName(slot), slot);
    CB_GuiThemeCustom->setCurrentIndex(0);
}

// The flag is unused; activating the layout updates child geometry before FormResize measures the
// preview panel.
void TF_GuiThemeEditor::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
}

void TF_GuiThemeEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show made by the program reloads the controls from Settings; a window-system show
    // keeps them as they are.
    if (!event->spontaneous())
        FormShow();
}

void TF_GuiThemeEditor::FormShow()
{
    ScaleForCurrentDPI(false);
    const TGuiSettings& gui = Settings.GUI;
    SetComboSilently(CB_GuiThemePreset, gui.PredefinedGuiThemeIndex, true);
    SetSwitchSilently(TS_GuiThemeCornersStyle, gui.RoundCorners, true);
    SetSwitchSilently(TS_UseCustomGuiTheme, gui.UseCustomGuiTheme, true);
    // The slot combo is left disabled; ApplyGuiThemeToEditor then enables it if the custom theme
    // is in use.
    SetComboSilently(CB_GuiThemeCustom, gui.CustomGuiThemeIndex, false);
    // Refresh loads the colours first; Apply then sets enabled states, the highlight and the
    // picker; FormResize fits the preview last.
    RefreshGuiThemeEditor();
    ApplyGuiThemeToEditor();
    FormResize();
}

void TF_GuiThemeEditor::closeEvent(QCloseEvent* event)
{
    // The big preview is closed and destroyed when the page closes.
    if (BigPreview) {
        BigPreview->close();
        BigPreview.reset();
    }
    QWidget::closeEvent(event);
}

TRgbaColor& TF_GuiThemeEditor::ColorOfItem(TGuiThemeColors& theme, std::uint16_t item)
{
    // Item 0, or any item above the 20 rows, maps to the preview background, which lives in the
    // settings rather than in the theme. Otherwise item n is field n-1: item 3 is
    // GuiThemeColorFields[2].
    if (item == 0 || item > ColorItemCount)
        return Settings.GUI.Color_PreviewBg;
    return theme.*GuiThemeColorFields[item - 1].Member;
}

void TF_GuiThemeEditor::RefreshGuiThemeEditor()
{
    const TGuiThemeColors* theme = GetActiveGuiTheme(Settings);
    Img_Color_PreviewBg->SetColor(Settings.GUI.Color_PreviewBg);
    // Spin edit handlers return while this is false, so loading values neither selects a row nor
    // moves the picker.
    ColorEditEventsOn = false;
    for (std::size_t i = 0; i < ColorRows.size(); ++i) {
        const TColorGroupControls& row = ColorRows[i];
        const TRgbaColor& color = theme->*GuiThemeColorFields[i].Member;
        row.Img_Color->SetColor(color);
        SetColorSpinEdits(color, row.SE_ColorR, row.SE_ColorG, row.SE_ColorB, row.SE_ColorA);
    }
    ColorEditEventsOn = true;
    RepaintPreviews();
}

void TF_GuiThemeEditor::ApplyGuiThemeToEditor()
{
    const bool on = Settings.GUI.UseCustomGuiTheme;
    // The slot, copy, save and load controls and every colour row follow the custom-theme switch;
    // the picker is not touched here and stays usable for the preview background.
    for (QWidget* control : {static_cast<QWidget*>(CB_GuiThemeCustom),
                             static_cast<QWidget*>(Btn_GuiTheme_CopyColorsFromPreset),
                             static_cast<QWidget*>(Btn_GuiTheme_Save), static_cast<QWidget*>(Btn_GuiTheme_Load)})
        control->setEnabled(on);
    for (const TColorGroupControls& row : ColorRows) {
        row.Lbl_Color->setEnabled(on);
        EnableControlGroup(on, row.SE_ColorR, row.SE_ColorG, row.SE_ColorB, row.SE_ColorA);
    }

    // All highlights are cleared, then only the selected item's label and swatch are highlighted;
    // SelectedColorItem must be 0..20 here because it indexes ColorRows.
    UnhighlightLabelAndEdit(Lbl_Color_PreviewBg, Img_Color_PreviewBg);
    for (const TColorGroupControls& row : ColorRows)
        UnhighlightLabelAndEdit(row.Lbl_Color, row.Img_Color);
    if (SelectedColorItem == 0)
        HighlightLabelAndEdit(Lbl_Color_PreviewBg, Img_Color_PreviewBg);
    else
        HighlightLabelAndEdit(ColorRows[SelectedColorItem - 1].Lbl_Color, ColorRows[SelectedColorItem - 1].Img_Color);
    ShowSelectedColorInPicker();
}

// The picker shows the stored colour of the selection without storing anything.
void TF_GuiThemeEditor::ShowSelectedColorInPicker()
{
    // The picker is disabled during setColor, so ColorPickerColorChanged returns at its guard.
    ColorPicker->setEnabled(false);
    ColorPicker->setColor(ToPickerColor(ColorOfItem(*Settings.GUI.GetEditableCustomTheme(), SelectedColorItem)));
    ColorPicker->setEnabled(true);
}

void TF_GuiThemeEditor::UpdateCustomSlotIcon()
{
    const TGuiSettings& gui = Settings.GUI;
    // Skips a slot index past the combo's items.
    if (gui.CustomGuiThemeIndex < CB_GuiThemeCustom->count())
        CB_GuiThemeCustom->setItemIcon(gui.CustomGuiThemeIndex, GuiThemeIcon(*gui.GetCustomTheme()));
}

void TF_GuiThemeEditor::RepaintPreviews()
{
    // update() queues a repaint of the small preview; the big preview is handed the active theme
    // again.
    Btn_GuiPreview->update();
    if (BigPreview)
        SetBigPreviewGuiTheme(BigPreview.get(), GetActiveGuiTheme(Settings));
}

TColorGroupControls TF_GuiThemeEditor::GetSelectedColorControls() const
{
    // For the preview background, only the swatch is filled in; callers use the spin edits only
    // for items 1 to 20.
    if (SelectedColorItem == 0 || SelectedColorItem > ColorItemCount) {
        TColorGroupControls previewBg;
        previewBg.Img_Color = Img_Color_PreviewBg;
        return previewBg;
    }
    return ColorRows[SelectedColorItem - 1];
}

std::uint16_t TF_GuiThemeEditor::GuiThemeColorItemOfSpinEdit(const QWidget* control) const
{
    // Returns the 1-based item of the row that owns the edit, or 0 when no row does.
    for (std::size_t i = 0; i < ColorRows.size(); ++i)
        if (IsColorGroupSpinEdit(control, ColorRows[i]))
            return std::uint16_t(i + 1);
    return 0;
}

void TF_GuiThemeEditor::ColorComponentClick(QWidget* sender)
{
    // The selection changes only while the custom theme is in use.
    if (!Settings.GUI.UseCustomGuiTheme || !sender)
        return;
    // A click on a watched control outside every group keeps the current selection.
    std::uint16_t item = SelectedColorItem;
    if (IsControlOneOf4(sender, Pnl_Color_PreviewBg, Lbl_Color_PreviewBg, Img_Color_PreviewBg, nullptr)) {
        item = 0;
    } else {
        for (std::size_t i = 0; i < ColorRows.size(); ++i) {
            if (IsControlInColorGroup(sender, ColorRows[i])) {
                item = std::uint16_t(i + 1);
                break;
            }
        }
    }
    // The editor is redrawn only when the selection moves.
    if (item != SelectedColorItem) {
        SelectedColorItem = item;
        ApplyGuiThemeToEditor();
    }
}

void TF_GuiThemeEditor::ColorPickerColorChanged()
{
    if (!ColorPicker->isEnabled())
        return;
    const QColor picked = ColorPicker->color();
    const TColorGroupControls controls = GetSelectedColorControls();
    if (SelectedColorItem == 0) {
        // The preview background is stored opaque whatever the picker's alpha.
        Settings.GUI.Color_PreviewBg = {std::uint8_t(picked.red()), std::uint8_t(picked.green()),
                                        std::uint8_t(picked.blue()), 255};
    } else {
        const TRgbaColor color{std::uint8_t(picked.red()), std::uint8_t(picked.green()), std::uint8_t(picked.blue()),
                               std::uint8_t(picked.alpha())};
        // The spin edits are set with their events off, so SE_ColorPropertiesChange does not push
        // the same colour back into the picker.
        ColorEditEventsOn = false;
        SetColorSpinEdits(color, controls.SE_ColorR, controls.SE_ColorG, controls.SE_ColorB, controls.SE_ColorA);
        ColorEditEventsOn = true;
        // Written into the editable custom theme, whichever theme is active.
        ColorOfItem(*Settings.GUI.GetEditableCustomTheme(), SelectedColorItem) = color;
    }
    // The swatch shows the stored value read back; for item 0 this is the preview background.
    controls.Img_Color->SetColor(ColorOfItem(*Settings.GUI.GetEditableCustomTheme(), SelectedColorItem));
    RepaintPreviews();
}

void TF_GuiThemeEditor::SE_ColorPropertiesChange(QSpinBox* sender)
{
    if (!ColorEditEventsOn)
        return;
    // Typing into another row selects that row first.
    if (!IsColorGroupSpinEdit(sender, GetSelectedColorControls())) {
        SelectedColorItem = GuiThemeColorItemOfSpinEdit(sender);
        ApplyGuiThemeToEditor();
    }
    const TColorGroupControls c = GetSelectedColorControls();
    // Item 0 has no spin edits.
    if (SelectedColorItem == 0)
        return;
    // Any empty field, for example while a value is being retyped, leaves the picker unchanged.
    for (const QSpinBox* edit : {c.SE_ColorR, c.SE_ColorG, c.SE_ColorB, c.SE_ColorA})
        if (edit->cleanText().isEmpty())
            return;
    // This handler stores nothing itself; the colour goes to the picker, and storing is left to
    // ColorPickerColorChanged.
    ColorPicker->setColor(
        QColor(ReadByteFromEdit(c.SE_ColorR), ReadByteFromEdit(c.SE_ColorG), ReadByteFromEdit(c.SE_ColorB),
               ReadByteFromEdit(c.SE_ColorA)));
}

void TF_GuiThemeEditor::Btn_ChangePaletteClick()
{
    // Toggles between the hue and lightness slider styles; any other style switches to the hue
    // slider.
    ColorPicker->setStyle(ColorPicker->style() == ColorPicker::Style::GamutAndHueSlider
                              ? ColorPicker::Style::GamutAndLightnessSlider
                              : ColorPicker::Style::GamutAndHueSlider);
}

void TF_GuiThemeEditor::CB_GuiThemePresetPropertiesChange()
{
    // When ChosenItem yields no preset, nothing changes.
    if (const auto preset = ChosenItem(*CB_GuiThemePreset, GuiThemePresetCount)) {
        Settings.GUI.PredefinedGuiThemeIndex = *preset;
        RefreshGuiThemeEditor();
    }
}

void TF_GuiThemeEditor::TS_GuiThemeCornersStylePropertiesChange()
{
    // Ignored while the switch is disabled.
    if (!TS_GuiThemeCornersStyle->isEnabled())
        return;
    Settings.GUI.RoundCorners = TS_GuiThemeCornersStyle->isChecked();
    RepaintPreviews();
}

void TF_GuiThemeEditor::TS_UseCustomGuiThemePropertiesChange()
{
    if (!TS_UseCustomGuiTheme->isEnabled())
        return;
    Settings.GUI.UseCustomGuiTheme = TS_UseCustomGuiTheme->isChecked();
    // Turning custom on refreshes the slot's icon; turning it off moves the selection to the
    // preview background, the only item the picker can edit without a custom theme.
    if (Settings.GUI.UseCustomGuiTheme)
        UpdateCustomSlotIcon();
    else
        SelectedColorItem = 0;
    RefreshGuiThemeEditor();
    ApplyGuiThemeToEditor();
}

void TF_GuiThemeEditor::CB_GuiThemeCustomPropertiesChange()
{
    if (const auto slot = ChosenItem(*CB_GuiThemeCustom, CustomGuiThemeCount)) {
        Settings.GUI.CustomGuiThemeIndex = *slot;
        UpdateCustomSlotIcon();
        RefreshGuiThemeEditor();
        // The picker is reloaded because the same item now names another slot's colour.
        ShowSelectedColorInPicker();
    }
}

void TF_GuiThemeEditor::Btn_GuiTheme_CopyColorsFromPresetClick()
{
    // The preset index is clamped to the last preset, so an out-of-range stored index copies the
    // last one; the whole editable custom theme is overwritten.
    TGuiSettings& gui = Settings.GUI;
    *gui.GetEditableCustomTheme() = GuiThemePresets[std::min<std::size_t>(gui.PredefinedGuiThemeIndex,
                                                                          GuiThemePresetCount - 1)];
    UpdateCustomSlotIcon();
    RefreshGuiThemeEditor();
    ShowSelectedColorInPicker();
}

void TF_GuiThemeEditor::Btn_GuiTheme_SaveClick()
{
    ExportGuiTheme(this, *Settings.GUI.GetEditableCustomTheme());
}

void TF_GuiThemeEditor::Btn_GuiTheme_LoadClick()
{
    // The controls reload only when the import reports success.
    if (ImportGuiTheme(this, *Settings.GUI.GetEditableCustomTheme())) {
        RefreshGuiThemeEditor();
        ShowSelectedColorInPicker();
    }
}

void TF_GuiThemeEditor::Btn_GuiPreviewClick()
{
    // Any open big preview is closed first, and assigning the new one destroys the old.
    if (BigPreview)
        BigPreview->close();
    std::unique_ptr<TF_BigPreview> next(ShowGuiThemeBigPreview(this, Settings, GetActiveGuiTheme(Settings)));
    BigPreview = std::move(next);
    BigPreview->setWindowTitle(QStringLiteral("GUI Theme"));
    BigPreview->show();
}

void TF_GuiThemeEditor::FormResize()
{
    // Fits the preview button into its panel at PreviewAspectRatio.
    FitPreviewToControl(Pnl_GuiThemePreview, Btn_GuiPreview, PreviewAspectRatio);
}

bool TF_GuiThemeEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse press on a watched control tries to select its colour item through the control
    // ColorGroupControlOf maps it to.
    if (event->type() == QEvent::MouseButtonPress)
        ColorComponentClick(ColorGroupControlOf(watched));
    else if (event->type() == QEvent::Resize && watched == Pnl_GuiThemePreview)
        FormResize();
    // The event is never consumed, so the watched controls still receive it.
    return QWidget::eventFilter(watched, event);
}
