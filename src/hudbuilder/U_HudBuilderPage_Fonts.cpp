/*
 * Builds the fonts page in two columns and wires each control to a field of the editable build.
 * Three tables pair the switches, enumeration combos and height pairs with their build fields
 * through member pointers and accessor functions. ConnectHandlers and LoadFromSettings walk those
 * same tables, so one row serves both reading and writing. Every edit goes through Editable and is
 * followed by NotifySettingsChanged. The X and Y correction controls edit the pair chosen by
 * SelectedCorrectionType. The custom-font controls are enabled only while the build's
 * CustomFont_Use flag is set.
 */
#include "hudbuilder/U_HudBuilderPage_Fonts.h"

#include <QFontComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/AppSettings.h"
#include "model/HudBuild.h"
#include "platform/ComboFiller.h"
#include "platform/QtText.h"
#include "platform/widgets/ToggleSwitch.h"
#include "ui/ControlHelpers.h"
#include "ui/FontNameBox.h"

using namespace NS_KVX;

namespace {

// Heights are limited to 8..42 and corrections to -32..32. The same bounds are passed to
// LinkTrackBarAndSpinEdit, TrackBarValue and TakeSpinEditValue.
constexpr int MinNumbersTall = 8;
constexpr int MaxNumbersTall = 42;
constexpr int MinCorrection = -32;
constexpr int MaxCorrection = 32;

// Every write on this page goes to the build returned by GetEditableHud.
THudBuilderSettings& Editable(TAppSettings& settings)
{
    return *GetEditableHud(settings);
}

// The switches of the page and the flag of the build each one edits.
struct TFontSwitchRow {
    // A member pointer, so the table can exist before any page does and is resolved for each
    // instance with this->*.
    ToggleSwitch* TF_HudBuilderPage_Fonts::*Switch;
    // Returns a reference, so one accessor serves both reading in LoadFromSettings and writing in
    // the toggle handler; the captureless lambdas below convert to this function pointer.
    std::uint8_t& (*Flag)(THudBuilderSettings&);
};
// Adding a row here both connects the switch and loads it, since ConnectHandlers and
// LoadFromSettings walk this table.
const TFontSwitchRow FontSwitchRows[] = {
    {&TF_HudBuilderPage_Fonts::TS_HudIcons_Antialias, [](THudBuilderSettings& h) -> std::uint8_t& {
         return h.Icons.Antialias;
     }},
    {&TF_HudBuilderPage_Fonts::TS_Numbers_Antialias, [](THudBuilderSettings& h) -> std::uint8_t& {
         return h.Numbers.Antialias;
     }},
    {&TF_HudBuilderPage_Fonts::TS_Numbers_Blur, [](THudBuilderSettings& h) -> std::uint8_t& { return h.UseBlur; }},
    {&TF_HudBuilderPage_Fonts::TS_Numbers_Scanlines, [](THudBuilderSettings& h) -> std::uint8_t& {
         return h.UseScanlines;
     }},
};

// The enumeration combo boxes and the value of the build each one edits.
struct TFontComboRow {
    QComboBox* TF_HudBuilderPage_Fonts::*Box;
    // Passed to ChosenItem as the number of valid items.
    std::uint16_t Count;
    std::uint16_t& (*Value)(THudBuilderSettings&);
};
const TFontComboRow FontComboRows[] = {
    {&TF_HudBuilderPage_Fonts::CB_HudIcons_OutlineType, FontOutlineTypeCount,
     [](THudBuilderSettings& h) -> std::uint16_t& { return h.Icons.OutlineType; }},
    {&TF_HudBuilderPage_Fonts::CB_Numbers_Font, KvxNumbersFontCount,
     [](THudBuilderSettings& h) -> std::uint16_t& { return h.KvxNumbersFont; }},
    {&TF_HudBuilderPage_Fonts::CB_Numbers_OutlineType, FontOutlineTypeCount,
     [](THudBuilderSettings& h) -> std::uint16_t& { return h.Numbers.OutlineType; }},
};

// The two numbers heights.
struct TFontHeightRow {
    TTrackPair TF_HudBuilderPage_Fonts::*Pair;
    // The build's field, reached with .* or ->* on a build.
    std::uint16_t THudBuilderSettings::*Field;
};
const TFontHeightRow FontHeightRows[] = {
    {&TF_HudBuilderPage_Fonts::CustomFont_MainNumbersTall, &THudBuilderSettings::CustomFontMainNumbersTall},
    {&TF_HudBuilderPage_Fonts::CustomFont_SmallNumbersTall, &THudBuilderSettings::CustomFontSmallNumbersTall},
};

// A disabled label placed beside the blur and scanlines switches. A new one is made for each row,
// because one widget can sit in only one place.
QLabel* NoPreviewLabel(QWidget* parent)
{
    QLabel* label = MakePageLabel(parent, "Lbl_NoPreview", QStringLiteral("no preview"));
    label->setEnabled(false);
    return label;
}

} // namespace

TF_HudBuilderPage_Fonts::TF_HudBuilderPage_Fonts(QWidget* owner, TAppSettings& settings)
    : TF_HudBuilderPageBase(owner, settings)
{
    setObjectName("F_HudBuilderPage_Fonts");
    const THudPageColumns columns(this);
    BuildIconsAndNumbers(columns.First);
    BuildCustomFont(columns.Second);
    columns.Finish();

    // The combos are filled before ConnectHandlers runs, so filling them writes nothing into the
    // build.
    FillImageComboBox(*CB_HudIcons_OutlineType, FontOutlineTypeCount, &FontOutlineTypeName);
    FillImageComboBox(*CB_Numbers_OutlineType, FontOutlineTypeCount, &FontOutlineTypeName);
    FillImageComboBox(*CB_Numbers_Font, KvxNumbersFontCount, &KvxNumbersFontName);
    FillImageComboBox(*CB_CustomFont_Correction_Numbers, HudNumbersPositionCorrectionTypeCount,
                      &HudNumbersPositionCorrectionTypeName);
    for (const TFontHeightRow& row : FontHeightRows) {
        const TTrackPair& pair = this->*row.Pair;
        LinkTrackBarAndSpinEdit(pair.Bar, pair.Edit, MinNumbersTall, MaxNumbersTall, false);
        // Over the 8..42 range, ticks fall every 10 steps.
        pair.Bar->setTickInterval(10);
    }
    // The initializer list holds copies of the two pairs; the copies carry the same widget
    // pointers.
    for (const TTrackPair& pair : {CustomFont_Correction_X, CustomFont_Correction_Y}) {
        LinkTrackBarAndSpinEdit(pair.Bar, pair.Edit, MinCorrection, MaxCorrection, false);
        // Over -32..32, a tick and a page step every 4 give 17 ticks, from -32 to 32.
        pair.Bar->setTickInterval(4);
        pair.Bar->setPageStep(4);
    }
    // Must run last: the handlers capture the widget pointers that the two build methods have just
    // set.
    ConnectHandlers();
}

void TF_HudBuilderPage_Fonts::BuildIconsAndNumbers(QVBoxLayout* column)
{
    Lbl_HudIcons_OutlineType =
        MakePageLabel(this, "Lbl_HudIcons_OutlineType", QStringLiteral("Health and armor icons outline type:"));
    CB_HudIcons_OutlineType = MakePageCombo(this, "CB_HudIcons_OutlineType");
    AddPageRow(column, Lbl_HudIcons_OutlineType, {CB_HudIcons_OutlineType});
    Lbl_HudIcons_Antialias =
        MakePageLabel(this, "Lbl_HudIcons_Antialias", QStringLiteral("Antialiased health and armor icons:"));
    TS_HudIcons_Antialias = MakePageSwitch(this, "TS_HudIcons_Antialias");
    AddPageRow(column, Lbl_HudIcons_Antialias, {TS_HudIcons_Antialias});
    Lbl_Numbers_Font = MakePageLabel(this, "Lbl_Numbers_Font", QStringLiteral("Numbers KVX built-in font:"));
    CB_Numbers_Font = MakePageCombo(this, "CB_Numbers_Font");
    CB_Numbers_Font->setMaxVisibleItems(16);
    AddPageRow(column, Lbl_Numbers_Font, {CB_Numbers_Font});
    Lbl_Numbers_OutlineType = MakePageLabel(this, "Lbl_Numbers_OutlineType", QStringLiteral("Numbers outline type:"));
    CB_Numbers_OutlineType = MakePageCombo(this, "CB_Numbers_OutlineType");
    AddPageRow(column, Lbl_Numbers_OutlineType, {CB_Numbers_OutlineType});
    Lbl_Numbers_Antialias = MakePageLabel(this, "Lbl_Numbers_Antialias", QStringLiteral("Antialiased numbers:"));
    TS_Numbers_Antialias = MakePageSwitch(this, "TS_Numbers_Antialias");
    AddPageRow(column, Lbl_Numbers_Antialias, {TS_Numbers_Antialias});
    Lbl_Numbers_Blur = MakePageLabel(this, "Lbl_Numbers_Blur", QStringLiteral("Use Blur effect on numbers events:"));
    TS_Numbers_Blur = MakePageSwitch(this, "TS_Numbers_Blur");
    AddPageRow(column, Lbl_Numbers_Blur, {NoPreviewLabel(this), TS_Numbers_Blur});
    Lbl_Numbers_Scanlines =
        MakePageLabel(this, "Lbl_Numbers_Scanlines", QStringLiteral("Use Scanlines effect on Blur:"));
    TS_Numbers_Scanlines = MakePageSwitch(this, "TS_Numbers_Scanlines");
    AddPageRow(column, Lbl_Numbers_Scanlines, {NoPreviewLabel(this), TS_Numbers_Scanlines});
}

void TF_HudBuilderPage_Fonts::BuildCustomFont(QVBoxLayout* column)
{
    Lbl_CustomFont_Use = MakePageLabel(this, "Lbl_CustomFont_Use", QStringLiteral("Use custom numbers font:"));
    TS_CustomFont_Use = MakePageSwitch(this, "TS_CustomFont_Use");
    AddPageRow(column, Lbl_CustomFont_Use, {TS_CustomFont_Use});
    Lbl_CustomFont = MakePageLabel(this, "Lbl_CustomFont", QStringLiteral("Select your installed *.ttf font:"));
    CB_CustomFont = new QFontComboBox(this);
    CB_CustomFont->setObjectName("CB_CustomFont");
    // Only scalable fonts are listed.
    CB_CustomFont->setFontFilters(QFontComboBox::ScalableFonts);
    CB_CustomFont->setMaxVisibleItems(12);
    CB_CustomFont->setFixedWidth(320);
    AddPageRow(column, Lbl_CustomFont, {CB_CustomFont});
    Lbl_CustomFont_MainNumbersTall = MakePageLabel(this, "Lbl_CustomFont_MainNumbersTall",
                                                   QStringLiteral("Main numbers height (def. 27, 18):"));
    CustomFont_MainNumbersTall =
        MakeTrackPair(this, "TB_CustomFont_MainNumbersTall", "SE_CustomFont_MainNumbersTall");
    AddPageRow(column, Lbl_CustomFont_MainNumbersTall,
               {CustomFont_MainNumbersTall.Bar, CustomFont_MainNumbersTall.Edit});
    Lbl_CustomFont_SmallNumbersTall = MakePageLabel(this, "Lbl_CustomFont_SmallNumbersTall",
                                                    QStringLiteral("Small numbers height (def. 13, 10):"));
    CustomFont_SmallNumbersTall =
        MakeTrackPair(this, "TB_CustomFont_SmallNumbersTall", "SE_CustomFont_SmallNumbersTall");
    AddPageRow(column, Lbl_CustomFont_SmallNumbersTall,
               {CustomFont_SmallNumbersTall.Bar, CustomFont_SmallNumbersTall.Edit});

    Lbl_CustomFont_Correction_Numbers =
        MakePageLabel(this, "Lbl_CustomFont_Correction_Numbers", QStringLiteral("Corrected numbers:"));
    Btn_ResetAllCorrections = new QPushButton(QStringLiteral("Reset All"), this);
    Btn_ResetAllCorrections->setObjectName("Btn_ResetAllCorrections");
    CB_CustomFont_Correction_Numbers = MakePageCombo(this, "CB_CustomFont_Correction_Numbers", 320);
    AddPageRow(column, Lbl_CustomFont_Correction_Numbers,
               {Btn_ResetAllCorrections, CB_CustomFont_Correction_Numbers});
    Lbl_CustomFont_Correction_X =
        MakePageLabel(this, "Lbl_CustomFont_Correction_X", QStringLiteral("Horizontal correction:"));
    CustomFont_Correction_X =
        MakeTrackPair(this, "TB_CustomFont_Correction_X", "SE_CustomFont_Correction_X", true);
    AddPageRow(column, Lbl_CustomFont_Correction_X, {CustomFont_Correction_X.Bar, CustomFont_Correction_X.Edit});
    Lbl_CustomFont_Correction_Y =
        MakePageLabel(this, "Lbl_CustomFont_Correction_Y", QStringLiteral("Vertical correction:"));
    CustomFont_Correction_Y = MakeTrackPair(this, "TB_CustomFont_Correction_Y", "SE_CustomFont_Correction_Y", true);
    AddPageRow(column, Lbl_CustomFont_Correction_Y, {CustomFont_Correction_Y.Bar, CustomFont_Correction_Y.Edit});
}

void TF_HudBuilderPage_Fonts::ConnectHandlers()
{
    for (const TFontSwitchRow& row : FontSwitchRows) {
        ToggleSwitch* toggle = this->*row.Switch;
        // The lambda keeps only the accessor, not the row. A toggle on a disabled switch writes
        // nothing.
        connect(toggle, &ToggleSwitch::toggled, this, [this, toggle, flag = row.Flag](bool on) {
            if (!toggle->isEnabled())
                return;
            // on is stored as 0 or 1 through the reference the accessor returns.
            flag(Editable(Settings)) = on;
            NotifySettingsChanged();
        });
    }
    for (const TFontComboRow& row : FontComboRows) {
        QComboBox* box = this->*row.Box;
        // row is captured by value, so the handler does not depend on the loop variable.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, row] {
            if (const auto item = ChosenItem(*box, row.Count)) {
                row.Value(Editable(Settings)) = *item;
                NotifySettingsChanged();
            }
        });
    }
    for (const TFontHeightRow& row : FontHeightRows) {
        // A copy of the pair, captured by value; its Bar and Edit pointers are those set in
        // BuildCustomFont.
        const TTrackPair pair = this->*row.Pair;
        connect(pair.Bar, &QSlider::valueChanged, this, [this, pair, field = row.Field] {
            // The bar side writes the field and copies the value into the spin edit. The spin edit
            // side goes through TakeSpinEditValue with both widgets. Either way, the same field of
            // the row gets the height.
            if (const auto value = TrackBarValue(*pair.Bar, MinNumbersTall, MaxNumbersTall)) {
                Editable(Settings).*field = std::uint16_t(*value);
                MirrorIntoSpinEdit(pair.Edit, *value);
                NotifySettingsChanged();
            }
        });
        connect(pair.Edit, &QSpinBox::valueChanged, this, [this, pair, field = row.Field] {
            if (const auto value = TakeSpinEditValue(pair.Bar, pair.Edit, MinNumbersTall, MaxNumbersTall)) {
                Editable(Settings).*field = std::uint16_t(*value);
                NotifySettingsChanged();
            }
        });
    }
    // The correction pairs write the X or Y of the selected pair.
    for (const bool horizontal : {true, false}) {
        const TTrackPair pair = horizontal ? CustomFont_Correction_X : CustomFont_Correction_Y;
        // store looks up the pair using SelectedCorrectionType at each call, not when connected.
        // After another number is chosen in the combo, the same handlers therefore write that
        // number's corrections.
        const auto store = [this, horizontal](int value) {
            const TCorrectionPairRef corrections =
                NumbersCorrectionPair(Editable(Settings).NumbersCorrections, SelectedCorrectionType);
            (horizontal ? corrections.X : corrections.Y) = std::int16_t(value);
            NotifySettingsChanged();
        };
        // These lambdas need no this: everything they use is in pair and store.
        connect(pair.Bar, &QSlider::valueChanged, this, [pair, store] {
            if (const auto value = TrackBarValue(*pair.Bar, MinCorrection, MaxCorrection)) {
                MirrorIntoSpinEdit(pair.Edit, *value);
                store(*value);
            }
        });
        connect(pair.Edit, &QSpinBox::valueChanged, this, [pair, store] {
            if (const auto value = TakeSpinEditValue(pair.Bar, pair.Edit, MinCorrection, MaxCorrection))
                store(*value);
        });
    }
    connect(TS_CustomFont_Use, &ToggleSwitch::toggled, this, &TF_HudBuilderPage_Fonts::TS_CustomFont_UsePropertiesChange);
    connect(CB_CustomFont, &QFontComboBox::currentFontChanged, this,
            &TF_HudBuilderPage_Fonts::CB_CustomFontPropertiesChange);
    connect(Btn_ResetAllCorrections, &QPushButton::clicked, this,
            &TF_HudBuilderPage_Fonts::Btn_ResetAllCorrectionsClick);
    connect(CB_CustomFont_Correction_Numbers, &QComboBox::currentIndexChanged, this,
            &TF_HudBuilderPage_Fonts::CB_CustomFont_Correction_NumbersPropertiesChange);
}

std::vector<QWidget*> TF_HudBuilderPage_Fonts::CustomFontControls() const
{
    // Seventeen widgets. TS_CustomFont_Use is not among them, so the switch that turns the font on
    // stays usable while the font is off.
    return {Lbl_CustomFont,
            CB_CustomFont,
            Lbl_CustomFont_MainNumbersTall,
            CustomFont_MainNumbersTall.Bar,
            CustomFont_MainNumbersTall.Edit,
            Lbl_CustomFont_SmallNumbersTall,
            CustomFont_SmallNumbersTall.Bar,
            CustomFont_SmallNumbersTall.Edit,
            Lbl_CustomFont_Correction_Numbers,
            Btn_ResetAllCorrections,
            CB_CustomFont_Correction_Numbers,
            Lbl_CustomFont_Correction_X,
            CustomFont_Correction_X.Bar,
            CustomFont_Correction_X.Edit,
            Lbl_CustomFont_Correction_Y,
            CustomFont_Correction_Y.Bar,
            CustomFont_Correction_Y.Edit};
}

void TF_HudBuilderPage_Fonts::SetControlsEnabled(bool enabled)
{
    const THudBuilderSettings* hud = GetActiveHud(Settings);
    // The Face View layouts draw no health or armor icon.
    const bool icons = enabled && IsNotFaceViewLayout(hud->HudLayoutType);
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_HudIcons_OutlineType, CB_HudIcons_OutlineType,
                                                            Lbl_HudIcons_Antialias, TS_HudIcons_Antialias})
        control->setEnabled(icons);
    for (QWidget* control : std::initializer_list<QWidget*>{
             Lbl_Numbers_Font, CB_Numbers_Font, Lbl_Numbers_OutlineType, CB_Numbers_OutlineType,
             Lbl_Numbers_Antialias, TS_Numbers_Antialias, Lbl_Numbers_Blur, TS_Numbers_Blur, Lbl_Numbers_Scanlines,
             TS_Numbers_Scanlines, Lbl_CustomFont_Use, TS_CustomFont_Use})
        control->setEnabled(enabled);
    const bool custom = enabled && hud->Numbers.CustomFont_Use;
    for (QWidget* control : CustomFontControls())
        control->setEnabled(custom);
}

void TF_HudBuilderPage_Fonts::LoadFromSettings()
{
    // A copy, so the rows' accessors never touch a built-in preset.
    THudBuilderSettings shown = *GetActiveHud(Settings);
    // hud points at the same copy, so every read below sees one set of values.
    const THudBuilderSettings* hud = &shown;
    for (const TFontComboRow& row : FontComboRows)
        SetComboSilently(this->*row.Box, row.Value(shown));
    for (const TFontSwitchRow& row : FontSwitchRows)
        SetSwitchSilently(this->*row.Switch, row.Flag(shown));
    SetSwitchSilently(TS_CustomFont_Use, hud->Numbers.CustomFont_Use);
    // Disabled before the name is shown, because CB_CustomFontPropertiesChange returns on a
    // disabled box. In the shown code, only SetControlsEnabled and the custom font switch handler
    // enable it again.
    CB_CustomFont->setEnabled(false);
    {
        // The blocker also keeps currentFontChanged from firing, until the end of this block.
        const QSignalBlocker blocker(CB_CustomFont);
        ShowStoredFontName(*CB_CustomFont, ToQString(hud->Numbers.CustomFont_Name));
    }
    // The preview draws the user's font from its family; presets keep theirs.
    if (Settings.HudBuilder.UseCustomHud)
        Editable(Settings).Numbers.LoadFontFamily(true);
    for (const TFontHeightRow& row : FontHeightRows)
        SetTrackBarAndSpinEditValue((this->*row.Pair).Bar, (this->*row.Pair).Edit, hud->*row.Field, false);
    // false is passed on to SetTrackBarAndSpinEditValue for both correction pairs.
    ShowSelectedCorrections(false);
}

void TF_HudBuilderPage_Fonts::ShowSelectedCorrections(bool enabled)
{
    // Zero for both unless a custom build is in use.
    std::int16_t x = 0;
    std::int16_t y = 0;
    // A preset shows no corrections.
    if (Settings.HudBuilder.UseCustomHud) {
        const TCorrectionPairRef pair =
            NumbersCorrectionPair(Editable(Settings).NumbersCorrections, SelectedCorrectionType);
        x = pair.X;
        y = pair.Y;
    }
    SetTrackBarAndSpinEditValue(CustomFont_Correction_X.Bar, CustomFont_Correction_X.Edit, x, enabled);
    SetTrackBarAndSpinEditValue(CustomFont_Correction_Y.Bar, CustomFont_Correction_Y.Edit, y, enabled);
}

void TF_HudBuilderPage_Fonts::TS_CustomFont_UsePropertiesChange()
{
    if (!TS_CustomFont_Use->isEnabled())
        return;
    THudBuilderSettings& hud = Editable(Settings);
    // The custom-font controls follow the new flag alone; the enabled argument that
    // SetControlsEnabled also checks plays no part here.
    hud.Numbers.CustomFont_Use = TS_CustomFont_Use->isChecked();
    for (QWidget* control : CustomFontControls())
        control->setEnabled(hud.Numbers.CustomFont_Use);
    // The font family is reloaded after the flag changes, with true as in LoadFromSettings; the
    // font box handler passes false instead.
    hud.Numbers.LoadFontFamily(true);
    NotifySettingsChanged();
}

void TF_HudBuilderPage_Fonts::CB_CustomFontPropertiesChange()
{
    if (!CB_CustomFont->isEnabled())
        return;
    THudBuilderSettings& hud = Editable(Settings);
    // The chosen font's family is stored as a UTF-16 string, then loaded with false.
    hud.Numbers.CustomFont_Name = ToU16String(CB_CustomFont->currentFont().family());
    hud.Numbers.LoadFontFamily(false);
    NotifySettingsChanged();
}

void TF_HudBuilderPage_Fonts::Btn_ResetAllCorrectionsClick()
{
    // Resets the corrections of every number type, shows the selected number's new values with the
    // controls enabled, and only then notifies.
    ResetNumbersCorrections(Editable(Settings).NumbersCorrections);
    ShowSelectedCorrections(true);
    NotifySettingsChanged();
}

void TF_HudBuilderPage_Fonts::CB_CustomFont_Correction_NumbersPropertiesChange()
{
    // Only the selection and the shown values change. The build is untouched, so
    // NotifySettingsChanged is not called.
    if (const auto type = ChosenItem(*CB_CustomFont_Correction_Numbers, HudNumbersPositionCorrectionTypeCount)) {
        SelectedCorrectionType = *type;
        ShowSelectedCorrections(true);
    }
}
