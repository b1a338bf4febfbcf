// The Fonts tab of the main menu page: the menu, GUI and console fonts and
// their preview.
#include "editors/U_MenuCommandsAndFonts.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>

#include "editors/EditorPageParts.h"
#include "editors/U_MenuCommandsAndFonts_Parts.h"
#include "platform/ComboFiller.h"
#include "platform/QtText.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/MenuFontPreview.h"
#include "ui/ControlHelpers.h"
#include "ui/FontNameBox.h"
#include "ui/U_HudBuilderPageBase.h"

using namespace NS_KVX;
using namespace MenuPageParts;

namespace {

// One entry of the preview-type combo: the caption shown, the preview mode stored in the item's
// data, and whether FillFontPreviewTypes lists the row only when IsHl2Deathmatch(Settings) holds.
struct TPreviewTypeRow {
    const char16_t* Caption;
    TFontPreviewMode Mode;
    bool Hl2DeathmatchOnly;
};
// Row order here sets the combo's item order. Without the deathmatch-only row the combo has three
// items, so "Game GUI text" sits at index 1 rather than 2. That shift is why the mode is stored
// per item instead of being derived from the index.
constexpr std::array<TPreviewTypeRow, 4> PreviewTypes{{
    {u"Menu font symbols", TFontPreviewMode::MenuFont, false},
    {u"Menu commands", TFontPreviewMode::MenuCommands, true},
    {u"Game GUI text", TFontPreviewMode::GuiText, false},
    {u"Game console text", TFontPreviewMode::ConsoleText, false},
}};
// Item-data role that holds int(TFontPreviewMode) for each preview-type item;
// Btn_FontPreviewCustomDraw reads the mode back through it. Qt::UserRole itself carries the item's
// position, set through addItem's userData.
constexpr int PreviewModeRole = Qt::UserRole + 1;

// Minimum width of grid column 0, which holds the captions in BuildFontSettings. Column 1 takes
// all the stretch.
constexpr int LabelColumnWidth = 180;

// A widget that only paints, through the page.
class TPaintBox final : public QWidget {
public:
    // The widget takes no keyboard focus. WA_OpaquePaintEvent tells Qt not to clear the background
    // before painting, so the callback has to cover the whole rect itself.
    TPaintBox(std::function<void(QPainter&)> paint, QWidget* parent) : QWidget(parent), Paint(std::move(paint))
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // The event's region is ignored: every paint calls the callback with a painter on this widget,
    // and that painter lives only for this call.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Paint(painter);
    }

private:
    std::function<void(QPainter&)> Paint;
};

// Builds a font picker that lists only scalable fonts and starts disabled. FontsFormShow and
// StoreCustomFontUse enable it only while the matching "use custom font" switch is on.
QFontComboBox* MakeFontCombo(QWidget* parent, const char* name)
{
    auto* combo = new QFontComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setFontFilters(QFontComboBox::ScalableFonts);
    combo->setMaxVisibleItems(12);
    // A wide popup lets long family names and their sample text show without clipping.
    combo->view()->setMinimumWidth(800);
    // The sample text drawn for fonts of any writing system mixes digits, Latin letters, symbols
    // and Cyrillic letters, so missing glyphs show up in the list. The style sheet colours the
    // combo's text with HighlightQColor.
    combo->setSampleTextForSystem(QFontDatabase::Any, QStringLiteral("012 ABC #$% АБС"));
    combo->setStyleSheet(QStringLiteral("QFontComboBox { color: %1; }").arg(HighlightQColor().name()));
    combo->setEnabled(false);
    return combo;
}

} // namespace

// Lays out the tab as two panels: a 526-pixel-wide scrolling settings column on the left and a
// preview panel on the right. Only the preview panel gets stretch factor 1, so it absorbs any
// extra width.
void TF_MenuCommandsAndFonts::BuildFontsTab()
{
    Tab_Font = new QWidget(PC_MainMenu);
    Tab_Font->setObjectName("Tab_Font");
    PC_MainMenu->addTab(Tab_Font, QStringLiteral("Fonts "));
    auto* layout = new QHBoxLayout(Tab_Font);
    Pnl_FontsSettings = new QWidget(Tab_Font);
    Pnl_FontsSettings->setObjectName("Pnl_FontsSettings");
    Pnl_FontsSettings->setFixedWidth(526);
    auto* settingsLayout = new QVBoxLayout(Pnl_FontsSettings);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    SB_FontsSettings = new QScrollArea(Pnl_FontsSettings);
    SB_FontsSettings->setObjectName("SB_FontsSettings");
    SB_FontsSettings->setFrameShape(QFrame::NoFrame);
    // With the horizontal bar off and a resizable widget, the content is sized to the viewport
    // width, so the grid has to fit inside the fixed panel width.
    SB_FontsSettings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SB_FontsSettings->setWidgetResizable(true);
    auto* content = new QWidget(SB_FontsSettings);
    content->setObjectName("Pnl_FontsSettings_Content");
    BuildFontSettings(content);
    SB_FontsSettings->setWidget(content);
    settingsLayout->addWidget(SB_FontsSettings);
    layout->addWidget(Pnl_FontsSettings);

    Pnl_Font_Preview = new QWidget(Tab_Font);
    Pnl_Font_Preview->setObjectName("Pnl_Font_Preview");
    auto* previewLayout = new QVBoxLayout(Pnl_Font_Preview);
    auto* typeRow = new QHBoxLayout();
    // The leading stretch pushes the "Preview type:" caption and its combo to the right edge.
    typeRow->addStretch(1);
    Lbl_FontPreviewType = MakeNamedLabel(Pnl_Font_Preview, "Lbl_FontPreviewType", u"Preview type:");
    CB_FontPreviewType = MakeCombo(Pnl_Font_Preview, "CB_FontPreviewType", 16);
    CB_FontPreviewType->setMinimumWidth(240);
    typeRow->addWidget(Lbl_FontPreviewType);
    typeRow->addWidget(CB_FontPreviewType);
    previewLayout->addLayout(typeRow);
    // Painting is delegated to Btn_FontPreviewCustomDraw through a lambda that captures this. Any
    // change that calls RepaintPreview ends up in that method.
    Btn_FontPreview =
        new TPaintBox([this](QPainter& painter) { Btn_FontPreviewCustomDraw(painter); }, Pnl_Font_Preview);
    Btn_FontPreview->setObjectName("Btn_FontPreview");
    Btn_FontPreview->setMinimumSize(363, 304);
    // Stretch factor 1 lets the preview take all remaining height, and it never shrinks below 363
    // by 304.
    previewLayout->addWidget(Btn_FontPreview, 1);
    layout->addWidget(Pnl_Font_Preview, 1);
    // A change of preview type stores nothing; the chosen mode is read again at paint time.
    connect(CB_FontPreviewType, &QComboBox::currentIndexChanged, this,
            &TF_MenuCommandsAndFonts::CB_FontPreviewTypePropertiesChange);
}

// Fills the scroll content with a two-column grid in three sections: menu-command font, GUI font
// and console font. The shared row counter advances with each addText or addRow call, so call
// order is row order. Signal connections are made only after every control exists.
void TF_MenuCommandsAndFonts::BuildFontSettings(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setColumnMinimumWidth(0, LabelColumnWidth);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Places a caption label across both columns on its own row and stores it in the given member.
    const auto addText = [&](QLabel*& label, const char* name, QStringView text) {
        label = MakeNamedLabel(content, name, text, true);
        grid->addWidget(label, row++, 0, 1, 2);
    };
    // Puts the label in column 0. Without an extra widget the control fills column 1; with one,
    // the control gets stretch 1 and the extra sits beside it in a nested row. Either way the
    // counter advances by exactly one.
    const auto addRow = [&](QLabel* label, QWidget* control, QWidget* extra = nullptr) {
        grid->addWidget(label, row, 0);
        if (!extra) {
            grid->addWidget(control, row++, 1);
            return;
        }
        auto* pair = new QHBoxLayout();
        pair->addWidget(control, 1);
        pair->addWidget(extra);
        grid->addLayout(pair, row++, 1);
    };
    const auto caption = [&](const char* name, QStringView text) { return MakeNamedLabel(content, name, text); };
    // Creates a disabled "no preview" note, stores it in the member and returns it for use as a
    // row's extra widget. The scanlines handlers call StoreFlag with repaint false.
    const auto noPreview = [&](QLabel*& label, const char* name) {
        label = MakeNamedLabel(content, name, u"no preview");
        label->setEnabled(false);
        return label;
    };
    // Builds the height slider (ticks every 10, drawn above) and a 59-pixel spin box without arrow
    // buttons. Both are passed back through references so the caller's members get set.
    const auto tallPair = [&](QSlider*& bar, const char* barName, QSpinBox*& spin, const char* spinName) {
        bar = new QSlider(Qt::Horizontal, content);
        bar->setObjectName(QLatin1String(barName));
        bar->setTickInterval(10);
        bar->setTickPosition(QSlider::TicksAbove);
        spin = new QSpinBox(content);
        spin->setObjectName(QLatin1String(spinName));
        spin->setFixedWidth(59);
        spin->setAlignment(Qt::AlignCenter);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        RestrictToNumericInput(spin, false);
    };

    addText(Lbl_CmdBuiltInFonts, "Lbl_CmdBuiltInFonts",
            u"You can choose one of the KVX built-in fonts for the main menu commands. All of them support EN and RU "
            u"Unicode characters and KVX Icons:");
    Lbl_CmdBuiltInFont = caption("Lbl_CmdBuiltInFont", u"KVX menu font:");
    CB_CmdBuiltInFont = MakeCombo(content, "CB_CmdBuiltInFont", 16);
    addRow(Lbl_CmdBuiltInFont, CB_CmdBuiltInFont);

    addText(Lbl_CmdCustomFonts, "Lbl_CmdCustomFonts",
            u"You can choose your custom installed \"*.ttf\" font, but you need to be sure that it supports the "
            u"characters you need. KVX icons will be disabled:");
    Lbl_CmdCustomFont_Use = caption("Lbl_CmdCustomFont_Use", u"Use custom menu font:");
    TS_CmdCustomFont_Use = MakeNamedSwitch(content, "TS_CmdCustomFont_Use", false);
    addRow(Lbl_CmdCustomFont_Use, TS_CmdCustomFont_Use);
    Lbl_CmdCustomFont = caption("Lbl_CmdCustomFont", u"Custom menu font:");
    // Starts disabled to match the disabled font combo beside it. FontsFormShow and
    // StoreCustomFontUse toggle both together.
    Lbl_CmdCustomFont->setEnabled(false);
    CB_CmdCustomFont = MakeFontCombo(content, "CB_CmdCustomFont");
    addRow(Lbl_CmdCustomFont, CB_CmdCustomFont);
    TS_CmdFontSettings_Antialias = MakeNamedSwitch(content, "TS_CmdFontSettings_Antialias", true);
    addRow(caption("Lbl_CmdFontSettings_Antialias", u"Antialiased text:"), TS_CmdFontSettings_Antialias);
    TS_CmdFontSettings_Scanlines = MakeNamedSwitch(content, "TS_CmdFontSettings_Scanlines", false);
    addRow(caption("Lbl_CmdFontSettings_Scanlines", u"Use Scanlines effect:"), TS_CmdFontSettings_Scanlines,
           noPreview(Lbl_CmdFontSettings_Scanlines_NoPreview, "Lbl_CmdFontSettings_Scanlines_NoPreview"));
    CB_CmdFontSettings_OutlineType = MakeCombo(content, "CB_CmdFontSettings_OutlineType", 25);
    addRow(caption("Lbl_CmdFontSettings_OutlineType", u"Outline type:"), CB_CmdFontSettings_OutlineType);
    tallPair(TB_CmdFontSettings_Tall, "TB_CmdFontSettings_Tall", SE_CmdFontSettings_Tall, "SE_CmdFontSettings_Tall");
    addRow(caption("Lbl_CmdFontSettings_Tall", u"Font height (def. 16):"), TB_CmdFontSettings_Tall,
           SE_CmdFontSettings_Tall);
    CB_CmdFontSettings_Weight = MakeCombo(content, "CB_CmdFontSettings_Weight", 25);
    addRow(caption("Lbl_CmdFontSettings_Weight", u"Font weight (def. 0):"), CB_CmdFontSettings_Weight);

    addText(Lbl_GuiFontName, "Lbl_GuiFontName",
            u"You can choose your custom installed \"*.ttf\" font for the various default GUI fonts:");
    Lbl_GuiCustomFont_Use = caption("Lbl_GuiCustomFont_Use", u"Use custom GUI font:");
    TS_GuiCustomFont_Use = MakeNamedSwitch(content, "TS_GuiCustomFont_Use", false);
    // The GUI section has no height or weight rows. Its "use" row carries this disabled
    // default-font note as the extra widget.
    Lbl_GuiFont_Default = MakeNamedLabel(content, "Lbl_GuiFont_Default", u"default is \"GorDIN\" (built-in)");
    Lbl_GuiFont_Default->setEnabled(false);
    addRow(Lbl_GuiCustomFont_Use, TS_GuiCustomFont_Use, Lbl_GuiFont_Default);
    Lbl_GuiCustomFont = caption("Lbl_GuiCustomFont", u"Custom GUI font:");
    Lbl_GuiCustomFont->setEnabled(false);
    CB_GuiCustomFont = MakeFontCombo(content, "CB_GuiCustomFont");
    addRow(Lbl_GuiCustomFont, CB_GuiCustomFont);
    TS_GuiFontSettings_Antialias = MakeNamedSwitch(content, "TS_GuiFontSettings_Antialias", true);
    addRow(caption("Lbl_GuiFontSettings_Antialias", u"Antialiased text:"), TS_GuiFontSettings_Antialias);
    TS_GuiFontSettings_Scanlines = MakeNamedSwitch(content, "TS_GuiFontSettings_Scanlines", false);
    addRow(caption("Lbl_GuiFontSettings_Scanlines", u"Use Scanlines effect:"), TS_GuiFontSettings_Scanlines,
           noPreview(Lbl_GuiFontSettings_Scanlines_NoPreview, "Lbl_GuiFontSettings_Scanlines_NoPreview"));
    CB_GuiFontSettings_OutlineType = MakeCombo(content, "CB_GuiFontSettings_OutlineType", 25);
    addRow(caption("Lbl_GuiFontSettings_OutlineType", u"Outline type:"), CB_GuiFontSettings_OutlineType);

    addText(Lbl_ConsoleFontSettings, "Lbl_ConsoleFontSettings", u"You can customize the font for the game console:");
    TS_ConsoleFontSettings_Antialias = MakeNamedSwitch(content, "TS_ConsoleFontSettings_Antialias", true);
    addRow(caption("Lbl_ConsoleFontSettings_Antialias", u"Antialiased text:"), TS_ConsoleFontSettings_Antialias);
    TS_ConsoleFontSettings_Scanlines = MakeNamedSwitch(content, "TS_ConsoleFontSettings_Scanlines", false);
    addRow(caption("Lbl_ConsoleFontSettings_Scanlines", u"Use Scanlines effect:"), TS_ConsoleFontSettings_Scanlines,
           noPreview(Lbl_ConsoleFontSettings_Scanlines_NoPreview, "Lbl_ConsoleFontSettings_Scanlines_NoPreview"));
    CB_ConsoleFontSettings_OutlineType = MakeCombo(content, "CB_ConsoleFontSettings_OutlineType", 25);
    addRow(caption("Lbl_ConsoleFontSettings_OutlineType", u"Outline type:"), CB_ConsoleFontSettings_OutlineType);
    tallPair(TB_ConsoleFontSettings_Tall, "TB_ConsoleFontSettings_Tall", SE_ConsoleFontSettings_Tall,
             "SE_ConsoleFontSettings_Tall");
    addRow(caption("Lbl_ConsoleFontSettings_Tall", u"Font height (def. 24):"), TB_ConsoleFontSettings_Tall,
           SE_ConsoleFontSettings_Tall);
    CB_ConsoleFontSettings_Weight = MakeCombo(content, "CB_ConsoleFontSettings_Weight", 25);
    addRow(caption("Lbl_ConsoleFontSettings_Weight", u"Font weight (def. 500):"), CB_ConsoleFontSettings_Weight);
    // The stretch on the empty row after the last one keeps all rows packed at the top.
    grid->setRowStretch(row, 1);

    using T = TF_MenuCommandsAndFonts;
    // Each switch is paired with a handler that takes no arguments. Qt's connect accepts slots
    // with fewer parameters than the signal, so the toggled state is read inside the handler
    // instead.
    const std::pair<ToggleSwitch*, void (T::*)()> toggles[] = {
        {TS_CmdCustomFont_Use, &T::TS_CmdCustomFont_UsePropertiesChange},
        {TS_CmdFontSettings_Antialias, &T::TS_CmdFontSettings_AntialiasPropertiesChange},
        {TS_CmdFontSettings_Scanlines, &T::TS_CmdFontSettings_ScanlinesPropertiesChange},
        {TS_GuiCustomFont_Use, &T::TS_GuiCustomFont_UsePropertiesChange},
        {TS_GuiFontSettings_Antialias, &T::TS_GuiFontSettings_AntialiasPropertiesChange},
        {TS_GuiFontSettings_Scanlines, &T::TS_GuiFontSettings_ScanlinesPropertiesChange},
        {TS_ConsoleFontSettings_Antialias, &T::TS_ConsoleFontSettings_AntialiasPropertiesChange},
        {TS_ConsoleFontSettings_Scanlines, &T::TS_ConsoleFontSettings_ScanlinesPropertiesChange},
    };
    for (const auto& [toggle, handler] : toggles)
        connect(toggle, &ToggleSwitch::toggled, this, handler);
    // The two custom font combos are left out here and connected through currentFontChanged below.
    const std::pair<QComboBox*, void (T::*)()> combos[] = {
        {CB_CmdBuiltInFont, &T::CB_CmdBuiltInFontPropertiesChange},
        {CB_CmdFontSettings_OutlineType, &T::CB_CmdFontSettings_OutlineTypePropertiesChange},
        {CB_CmdFontSettings_Weight, &T::CB_CmdFontSettings_WeightPropertiesChange},
        {CB_GuiFontSettings_OutlineType, &T::CB_GuiFontSettings_OutlineTypePropertiesChange},
        {CB_ConsoleFontSettings_OutlineType, &T::CB_ConsoleFontSettings_OutlineTypePropertiesChange},
        {CB_ConsoleFontSettings_Weight, &T::CB_ConsoleFontSettings_WeightPropertiesChange},
    };
    for (const auto& [combo, handler] : combos)
        connect(combo, &QComboBox::currentIndexChanged, this, handler);
    connect(CB_CmdCustomFont, &QFontComboBox::currentFontChanged, this, &T::CB_CmdCustomFontPropertiesChange);
    connect(CB_GuiCustomFont, &QFontComboBox::currentFontChanged, this, &T::CB_GuiCustomFontPropertiesChange);
    // Slider and spin box are both wired. StoreTrackBar updates the spin box through SetSilently,
    // and StoreSpinEdit goes through SyncTrackBarFromSpinEdit.
    connect(TB_CmdFontSettings_Tall, &QSlider::valueChanged, this, &T::TB_CmdFontSettings_TallPropertiesChange);
    connect(SE_CmdFontSettings_Tall, &QSpinBox::valueChanged, this, &T::SE_CmdFontSettings_TallPropertiesChange);
    connect(TB_ConsoleFontSettings_Tall, &QSlider::valueChanged, this, &T::TB_ConsoleFontSettings_TallPropertiesChange);
    connect(SE_ConsoleFontSettings_Tall, &QSpinBox::valueChanged, this,
            &T::SE_ConsoleFontSettings_TallPropertiesChange);
}

// --- filling at construction ----------------------------------------------------------------

void TF_MenuCommandsAndFonts::FillFontPreviewTypes()
{
    // The combo is disabled during the rebuild and re-enabled at the end. Its index is reset to -1
    // before clear().
    QComboBox& box = *CB_FontPreviewType;
    box.setEnabled(false);
    box.setCurrentIndex(-1);
    box.clear();
    for (const TPreviewTypeRow& row : PreviewTypes) {
        // The deathmatch-only row is skipped unless IsHl2Deathmatch(Settings) holds. The other
        // three rows are always added, so count is at least 3 after the loop.
        if (row.Hl2DeathmatchOnly && !IsHl2Deathmatch(Settings))
            continue;
        // count() before insertion equals the new item's index. For example, the first added item
        // gets user data 0.
        box.addItem(ToQString(row.Caption), box.count());
        // count() - 1 addresses the item just added and tags it with its mode under
        // PreviewModeRole.
        box.setItemData(box.count() - 1, int(row.Mode), PreviewModeRole);
    }
    // Selecting the first item emits currentIndexChanged, which triggers a repaint through
    // CB_FontPreviewTypePropertiesChange.
    if (box.count() > 0)
        box.setCurrentIndex(0);
    box.setEnabled(true);
}

void TF_MenuCommandsAndFonts::FillFontCombos()
{
    // The same count constants passed here bound the accepted indexes in StoreComboIndex, so a
    // combo index maps straight to the stored setting value.
    FillImageComboBox(*CB_CmdBuiltInFont, KvxMenuFontCount, &KvxMenuFontName);
    for (QComboBox* box :
         {CB_CmdFontSettings_OutlineType, CB_GuiFontSettings_OutlineType, CB_ConsoleFontSettings_OutlineType})
        FillImageComboBox(*box, FontOutlineTypeCount, &FontOutlineTypeName);
    for (QComboBox* box : {CB_CmdFontSettings_Weight, CB_ConsoleFontSettings_Weight})
        FillImageComboBox(*box, FontWeightCount, &FontWeightName);
}

// --- showing -------------------------------------------------------------------------------

void TF_MenuCommandsAndFonts::FontsFormShow()
{
    // Copies the stored menu settings into the controls. Each value goes through SetSilently, and
    // the slider/spin pairs go through SetTrackBarAndSpinEditValue.
    const TMenuSettings& menu = Menu(Settings);
    SetSilently(CB_CmdBuiltInFont, true, [&](QComboBox& c) { c.setCurrentIndex(int(menu.KvxMenuFont)); });
    const auto showCustomFont = [](const THl2FontExt& font, ToggleSwitch* use, QLabel* label, QFontComboBox* combo) {
        // Any nonzero CustomFont_Use counts as on.
        const bool used = font.CustomFont_Use != 0;
        SetSilently(use, true, [&](ToggleSwitch& t) { t.setChecked(used); });
        label->setEnabled(used);
        // The font combo's call passes used where the others pass true, in step with the label's
        // enabled state set just above.
        SetSilently(combo, used, [&](QFontComboBox& c) { ShowStoredFontName(c, ToQString(font.CustomFont_Name)); });
    };
    const auto showFlags = [](const THl2Font& font, ToggleSwitch* antialias, ToggleSwitch* scanlines,
                              QComboBox* outline) {
        SetSilently(antialias, true, [&](ToggleSwitch& t) { t.setChecked(font.Antialias != 0); });
        SetSilently(scanlines, true, [&](ToggleSwitch& t) { t.setChecked(font.Scanlines != 0); });
        SetSilently(outline, true, [&](QComboBox& c) { c.setCurrentIndex(int(font.OutlineType)); });
    };
    const auto showWeight = [](const THl2Font& font, QComboBox* weight) {
        SetSilently(weight, true, [&](QComboBox& c) { c.setCurrentIndex(int(font.Weight)); });
    };
    showCustomFont(menu.MenuFont, TS_CmdCustomFont_Use, Lbl_CmdCustomFont, CB_CmdCustomFont);
    showFlags(menu.MenuFont, TS_CmdFontSettings_Antialias, TS_CmdFontSettings_Scanlines,
              CB_CmdFontSettings_OutlineType);
    showWeight(menu.MenuFont, CB_CmdFontSettings_Weight);
    // The GUI group gets a custom-font row and flags but no weight. The console font below gets
    // flags and weight but no custom font, matching the rows built in BuildFontSettings.
    showCustomFont(menu.DefaultFontsGroup, TS_GuiCustomFont_Use, Lbl_GuiCustomFont, CB_GuiCustomFont);
    showFlags(menu.DefaultFontsGroup, TS_GuiFontSettings_Antialias, TS_GuiFontSettings_Scanlines,
              CB_GuiFontSettings_OutlineType);
    showFlags(menu.ConsoleFont, TS_ConsoleFontSettings_Antialias, TS_ConsoleFontSettings_Scanlines,
              CB_ConsoleFontSettings_OutlineType);
    showWeight(menu.ConsoleFont, CB_ConsoleFontSettings_Weight);
    // Menu font and console font heights fill both the slider and the spin box of their pairs.
    SetTrackBarAndSpinEditValue(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, menu.MenuFont.Tall, true);
    SetTrackBarAndSpinEditValue(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, menu.ConsoleFont.Tall, true);
}

// --- the Fonts tab's handlers --------------------------------------------------------------------

void TF_MenuCommandsAndFonts::RepaintPreview()
{
    // update() only schedules a paint, so several setting changes in one event cycle can lead to a
    // single redraw.
    Btn_FontPreview->update();
}

// Stores a switch as 1 or 0. The write is skipped while the switch is disabled. Callers pass
// repaint false for the scanlines switches, which have no preview.
void TF_MenuCommandsAndFonts::StoreFlag(const ToggleSwitch* control, std::uint8_t& field, bool repaint)
{
    if (!control->isEnabled())
        return;
    field = control->isChecked() ? 1 : 0;
    if (repaint)
        RepaintPreview();
}

// Stores the combo index only when it is valid for the setting. With count 3, index 3 or the -1
// produced by clear() leaves the field unchanged and no repaint happens.
void TF_MenuCommandsAndFonts::StoreComboIndex(const QComboBox* control, std::uint16_t& field, std::uint16_t count)
{
    const int index = control->currentIndex();
    if (!control->isEnabled() || index < 0 || index >= count)
        return;
    field = std::uint16_t(index);
    RepaintPreview();
}

// The slider value is clamped at 0 before the 16-bit cast, so -5 would be stored as 0. The spin
// box is then set to the slider's own value.
void TF_MenuCommandsAndFonts::StoreTrackBar(QSlider* trackBar, QSpinBox* spinEdit, std::uint16_t& field)
{
    if (!trackBar->isEnabled())
        return;
    field = std::uint16_t(std::max(trackBar->value(), 0));
    SetSilently(spinEdit, true, [&](QSpinBox& spin) { spin.setValue(trackBar->value()); });
    RepaintPreview();
}

// The field is passed by pointer to SyncTrackBarFromSpinEdit, which is given both controls and the
// field. This method only guards on the spin box being enabled and repaints.
void TF_MenuCommandsAndFonts::StoreSpinEdit(QSlider* trackBar, QSpinBox* spinEdit, std::uint16_t& field)
{
    if (!spinEdit->isEnabled())
        return;
    SyncTrackBarFromSpinEdit(trackBar, spinEdit, &field);
    RepaintPreview();
}

// Switching custom-font use stores 1 or 0, enables or disables the caption and font combo
// together, then reloads the font family. LoadFontFamily gets true here and false in
// StoreCustomFontName.
void TF_MenuCommandsAndFonts::StoreCustomFontUse(const ToggleSwitch* control, QLabel* label, QFontComboBox* combo,
                                                 THl2FontExt& font)
{
    if (!control->isEnabled())
        return;
    const bool used = control->isChecked();
    font.CustomFont_Use = used ? 1 : 0;
    label->setEnabled(used);
    combo->setEnabled(used);
    font.LoadFontFamily(true);
    RepaintPreview();
}

// Runs only while the combo is enabled, that is, while its use switch is on. It stores the
// selected family name and reloads it before repainting.
void TF_MenuCommandsAndFonts::StoreCustomFontName(const QFontComboBox* combo, THl2FontExt& font)
{
    if (!combo->isEnabled())
        return;
    font.CustomFont_Name = ToU16String(combo->currentFont().family());
    font.LoadFontFamily(false);
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::CB_CmdBuiltInFontPropertiesChange()
{
    // Stores the built-in menu font choice, bounded by KvxMenuFontCount.
    StoreComboIndex(CB_CmdBuiltInFont, Menu(Settings).KvxMenuFont, KvxMenuFontCount);
}

void TF_MenuCommandsAndFonts::TS_CmdCustomFont_UsePropertiesChange()
{
    // The menu-command custom font lives in MenuFont.
    StoreCustomFontUse(TS_CmdCustomFont_Use, Lbl_CmdCustomFont, CB_CmdCustomFont, Menu(Settings).MenuFont);
}

void TF_MenuCommandsAndFonts::CB_CmdCustomFontPropertiesChange()
{
    StoreCustomFontName(CB_CmdCustomFont, Menu(Settings).MenuFont);
}

void TF_MenuCommandsAndFonts::TS_CmdFontSettings_AntialiasPropertiesChange()
{
    StoreFlag(TS_CmdFontSettings_Antialias, Menu(Settings).MenuFont.Antialias, true);
}

// Passes repaint false, matching the "no preview" note on this row.
void TF_MenuCommandsAndFonts::TS_CmdFontSettings_ScanlinesPropertiesChange()
{
    StoreFlag(TS_CmdFontSettings_Scanlines, Menu(Settings).MenuFont.Scanlines, false);
}

void TF_MenuCommandsAndFonts::CB_CmdFontSettings_OutlineTypePropertiesChange()
{
    StoreComboIndex(CB_CmdFontSettings_OutlineType, Menu(Settings).MenuFont.OutlineType, FontOutlineTypeCount);
}

void TF_MenuCommandsAndFonts::TB_CmdFontSettings_TallPropertiesChange()
{
    StoreTrackBar(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, Menu(Settings).MenuFont.Tall);
}

void TF_MenuCommandsAndFonts::SE_CmdFontSettings_TallPropertiesChange()
{
    StoreSpinEdit(TB_CmdFontSettings_Tall, SE_CmdFontSettings_Tall, Menu(Settings).MenuFont.Tall);
}

void TF_MenuCommandsAndFonts::CB_CmdFontSettings_WeightPropertiesChange()
{
    StoreComboIndex(CB_CmdFontSettings_Weight, Menu(Settings).MenuFont.Weight, FontWeightCount);
}

void TF_MenuCommandsAndFonts::TS_GuiCustomFont_UsePropertiesChange()
{
    // The GUI font settings live in DefaultFontsGroup.
    StoreCustomFontUse(TS_GuiCustomFont_Use, Lbl_GuiCustomFont, CB_GuiCustomFont, Menu(Settings).DefaultFontsGroup);
}

void TF_MenuCommandsAndFonts::CB_GuiCustomFontPropertiesChange()
{
    StoreCustomFontName(CB_GuiCustomFont, Menu(Settings).DefaultFontsGroup);
}

void TF_MenuCommandsAndFonts::TS_GuiFontSettings_AntialiasPropertiesChange()
{
    StoreFlag(TS_GuiFontSettings_Antialias, Menu(Settings).DefaultFontsGroup.Antialias, true);
}

void TF_MenuCommandsAndFonts::TS_GuiFontSettings_ScanlinesPropertiesChange()
{
    StoreFlag(TS_GuiFontSettings_Scanlines, Menu(Settings).DefaultFontsGroup.Scanlines, false);
}

void TF_MenuCommandsAndFonts::CB_GuiFontSettings_OutlineTypePropertiesChange()
{
    StoreComboIndex(CB_GuiFontSettings_OutlineType, Menu(Settings).DefaultFontsGroup.OutlineType, FontOutlineTypeCount);
}

void TF_MenuCommandsAndFonts::TS_ConsoleFontSettings_AntialiasPropertiesChange()
{
    StoreFlag(TS_ConsoleFontSettings_Antialias, Menu(Settings).ConsoleFont.Antialias, true);
}

void TF_MenuCommandsAndFonts::TS_ConsoleFontSettings_ScanlinesPropertiesChange()
{
    StoreFlag(TS_ConsoleFontSettings_Scanlines, Menu(Settings).ConsoleFont.Scanlines, false);
}

void TF_MenuCommandsAndFonts::CB_ConsoleFontSettings_OutlineTypePropertiesChange()
{
    StoreComboIndex(CB_ConsoleFontSettings_OutlineType, Menu(Settings).ConsoleFont.OutlineType, FontOutlineTypeCount);
}

void TF_MenuCommandsAndFonts::TB_ConsoleFontSettings_TallPropertiesChange()
{
    // The console height slider and spin box write into ConsoleFont.Tall, which is shown as "def.
    // 24".
    StoreTrackBar(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, Menu(Settings).ConsoleFont.Tall);
}

void TF_MenuCommandsAndFonts::SE_ConsoleFontSettings_TallPropertiesChange()
{
    StoreSpinEdit(TB_ConsoleFontSettings_Tall, SE_ConsoleFontSettings_Tall, Menu(Settings).ConsoleFont.Tall);
}

void TF_MenuCommandsAndFonts::CB_ConsoleFontSettings_WeightPropertiesChange()
{
    StoreComboIndex(CB_ConsoleFontSettings_Weight, Menu(Settings).ConsoleFont.Weight, FontWeightCount);
}

void TF_MenuCommandsAndFonts::CB_FontPreviewTypePropertiesChange()
{
    // Only repaints, since the preview mode is read from the combo inside
    // Btn_FontPreviewCustomDraw.
    RepaintPreview();
}

void TF_MenuCommandsAndFonts::Btn_FontPreviewCustomDraw(QPainter& painter) const
{
    // With no current item, for example right after clear(), the data is invalid and the preview
    // falls back to the menu-font mode.
    const QVariant mode = CB_FontPreviewType->currentData(PreviewModeRole);
    const auto chosen = mode.isValid() ? TFontPreviewMode(mode.toInt()) : TFontPreviewMode::MenuFont;
    // Exactly one of the four flags is true, matching the chosen mode. DrawFontAlphabetPreview
    // receives the widget's full rect and the whole menu settings block.
    DrawFontAlphabetPreview(painter, Btn_FontPreview->rect(), Menu(Settings), chosen == TFontPreviewMode::GuiText,
                            chosen == TFontPreviewMode::ConsoleText, chosen == TFontPreviewMode::MenuFont,
                            chosen == TFontPreviewMode::MenuCommands);
}
