/*
 * Builds and runs the spectator mode page, which edits one of two game labels at a time: the
 * player name or the map name. The label is chosen in CB_TextLabel. LabelFont, LabelHidden and
 * LabelOffset return references into Data.Settings.SpectatorMode for that label, so each handler
 * writes its control's value straight into the settings and then asks the preview to repaint.
 * LoadSpectatorLabelControls goes the other way, setting every control silently from the stored
 * values. It runs on each non-spontaneous show, on a label switch and after a reset. The preview
 * button draws directly from the current settings each time it paints.
 */
#include "editors/U_SpectatorModeEditor.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>

#include "editors/EditorPageParts.h"
#include "model/GameFonts.h"
#include "model/Spectator.h"
#include "model/TableLookup.h"
#include "platform/ComboFiller.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/SpectatorPreview.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"
#include "ui/FontNameBox.h"
#include "ui/U_HudBuilderPageBase.h"
#include "ui/U_Tip.h"

using namespace NS_KVX;

namespace {

// Range of the font height slider and spin box, 8 to 72; TB_FontTallPropertiesChange checks the
// slider value against the same bounds before storing it.
constexpr int FontTallMin = 8;
constexpr int FontTallMax = 72;

// Gives a column side margins only, with no vertical spacing. The left panel gets a right margin
// of 10 and the right panel a left margin of 10, so the two columns sit 20 pixels apart plus the
// row layout's own spacing.
QVBoxLayout* Column(QWidget* column, int left, int right)
{
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(left, 0, right, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// Supplies the combo texts for the label list. Any value other than the two labels, for example
// SpecLabelCount itself, yields the error text instead of failing.
const char16_t* TF_SpectatorModeEditor::SpecLabelName(TSpecLabel label)
{
    switch (label) {
    case PlayerNameLabel: return u"Player name";
    case MapNameLabel: return u"Map name / Number of spectators";
    default: return u"Error!";
    }
}

// The order matters here. BuildControls must run first, because every later call uses the control
// pointers it sets. ConnectHandlers runs last, so filling the combos and linking the sliders
// cannot reach any handler yet.
TF_SpectatorModeEditor::TF_SpectatorModeEditor(QWidget* owner, TAppData& data) : QWidget(owner), Data(data)
{
    setObjectName("F_SpectatorModeEditor");
    BuildControls();
    // Both labels' font families are loaded, not only the one shown first, since the preview is
    // given the whole SpectatorMode settings and both sample texts.
    Data.Settings.SpectatorMode.PlayerName.LoadFontFamily(true);
    Data.Settings.SpectatorMode.MapName.LoadFontFamily(true);
    FillImageComboBox(*CB_TextLabel, SpecLabelCount, &SpecLabelName);
    FillImageComboBox(*CB_HorzAlignment, FontHorzAlignmentCount, FontHorzAlignmentName);
    FillImageComboBox(*CB_OutlineType, FontOutlineTypeCount, FontOutlineTypeName);
    FillImageComboBox(*CB_Weight, FontWeightCount, FontWeightName);
    // Each slider is paired with its spin box: font height over 8..72, offset over
    // 0..SpectatorLabelOffsetMax.
    LinkTrackBarAndSpinEdit(TB_FontTall, SE_FontTall, FontTallMin, FontTallMax, false);
    LinkTrackBarAndSpinEdit(TB_TextOffset, SE_TextOffset, 0, SpectatorLabelOffsetMax, false);
    ConnectHandlers();
}

void TF_SpectatorModeEditor::BuildControls()
{
    // The settings panel has a fixed height of 260 and is added without stretch. The preview panel
    // is added with stretch 1, so only the preview grows when the page gets taller.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* settings = new QWidget(this);
    settings->setObjectName("Pnl_Settings");
    settings->setFixedHeight(260);
    auto* columns = new QHBoxLayout(settings);
    columns->setContentsMargins(10, 10, 10, 10);

    auto* left = new QWidget(settings);
    left->setObjectName("Pnl_StgLeft");
    QVBoxLayout* leftColumn = Column(left, 0, 10);
    Lbl_Text = MakeRowLabel(left, "Lbl_Text", u"Editable game label:", 220);
    CB_TextLabel = MakePageCombo(left, "CB_TextLabel", 300);
    Btn_SetDefaults = MakeGlyphButton(left, "Btn_SetDefaults", "Restore default settings for the selected game label",
                                      QStyle::SP_BrowserReload);
    AddFormRow(leftColumn, Lbl_Text, {CB_TextLabel, Btn_SetDefaults}, 48);
    Lbl_Hide = MakeRowLabel(left, "Lbl_Hide", u"Hide this text in game:", 220);
    TS_Hide = MakePageSwitch(left, "TS_Hide");
    AddFormRow(leftColumn, Lbl_Hide, {TS_Hide}, 48);
    Lbl_Antialias = MakeRowLabel(left, "Lbl_Antialias", u"Antialiased text:", 220);
    TS_Antialias = MakePageSwitch(left, "TS_Antialias");
    AddFormRow(leftColumn, Lbl_Antialias, {TS_Antialias}, 48);
    Lbl_ResetSettings = MakeRowLabel(left, "Lbl_ResetSettings", u"Text alignment:", 221);
    CB_HorzAlignment = MakePageCombo(left, "CB_HorzAlignment", 300);
    AddFormRow(leftColumn, Lbl_ResetSettings, {CB_HorzAlignment}, 48);
    Lbl_OutlineType = MakeRowLabel(left, "Lbl_OutlineType", u"Outline type:", 220);
    CB_OutlineType = MakePageCombo(left, "CB_OutlineType", 300);
    AddFormRow(leftColumn, Lbl_OutlineType, {CB_OutlineType}, 48);
    AlignFormLabels(left, 221);
    columns->addWidget(left, 1);

    auto* right = new QWidget(settings);
    right->setObjectName("Pnl_StgRight");
    QVBoxLayout* rightColumn = Column(right, 10, 0);
    Lbl_UseCustomFont = MakeRowLabel(right, "Lbl_UseCustomFont", u"Use custom font (def. is Verdana):", 260);
    TS_UseCustomFont = MakePageSwitch(right, "TS_UseCustomFont");
    Btn_AboutCustomFontForPlayer =
        MakeGlyphButton(right, "Btn_AboutCustomFontForPlayer", "About a custom font for the player's name",
                        QStyle::SP_MessageBoxQuestion);
    AddFormRow(rightColumn, Lbl_UseCustomFont, {TS_UseCustomFont, Btn_AboutCustomFontForPlayer}, 48);
    Lbl_CustomFont = MakeRowLabel(right, "Lbl_CustomFont", u"Select your installed *.ttf font:", 260);
    // The custom font label and list start disabled; LoadSpectatorLabelControls enables them only
    // when the edited label uses a custom font.
    Lbl_CustomFont->setEnabled(false);
    CB_CustomFonts = new QFontComboBox(right);
    CB_CustomFonts->setObjectName("CB_CustomFonts");
    // Only scalable fonts are offered, since the height is set freely from 8 to 72.
    CB_CustomFonts->setFontFilters(QFontComboBox::ScalableFonts);
    CB_CustomFonts->setMaxVisibleItems(12);
    CB_CustomFonts->setEnabled(false);
    AddFormRow(rightColumn, Lbl_CustomFont, {CB_CustomFonts}, 48);
    // AddTrackPairRow creates a label, slider and spin box in one row; the returned triple is
    // unpacked into the members and the variable is reused for the offset row.
    TTrackRow row =
        AddTrackPairRow(rightColumn, "Lbl_CustomFontTall", u"Font height:", 260, "TB_FontTall", "SE_FontTall", 8);
    Lbl_CustomFontTall = row.Label;
    TB_FontTall = row.Bar;
    SE_FontTall = row.Edit;
    row = AddTrackPairRow(rightColumn, "Lbl_Offset", u"Additional offset from the bottom:", 260, "TB_TextOffset",
                          "SE_TextOffset", 10);
    Lbl_Offset = row.Label;
    TB_TextOffset = row.Bar;
    SE_TextOffset = row.Edit;
    Lbl_Weight = MakeRowLabel(right, "Lbl_Weight", u"Font weight (if it has):", 260);
    CB_Weight = MakePageCombo(right, "CB_Weight", 300);
    // As wide as the rows above it.
    CB_Weight->setSizePolicy(QSizePolicy::Expanding, CB_Weight->sizePolicy().verticalPolicy());
    AddFormRow(rightColumn, Lbl_Weight, {CB_Weight}, 48);
    AlignFormLabels(right, 260);
    columns->addWidget(right, 1);
    page->addWidget(settings);

    auto* preview = new QWidget(this);
    preview->setObjectName("Pnl_Preview_Client");
    auto* previewColumn = new QVBoxLayout(preview);
    previewColumn->setContentsMargins(10, 10, 10, 10);
    AddSectionLine(previewColumn, "Bvl_Preview");
    Lbl_AboutPreview = MakePageLabel(preview, "Lbl_AboutPreview",
                                     "The preview will scale depending on the width of the canvas. Maximize the "
                                     "window to see how the labels will look in the game.");
    Lbl_AboutPreview->setFixedHeight(32);
    Lbl_AboutPreview->setEnabled(false);
    previewColumn->addWidget(Lbl_AboutPreview);
    // The painter callback reads the settings at paint time rather than copying them, so a plain
    // update() after each change is enough to show it. The device pixel ratio is passed so the
    // drawing stays sharp on high-DPI screens.
    Btn_Preview = MakePreviewButton(preview, "Btn_Preview", [this](QPainter& painter, const QRect& bounds) {
        DrawSpectatorPreview(painter, bounds, float(devicePixelRatioF()), Data.Settings.SpectatorMode,
                             Data.PreviewOptions, MapNamePreviewText, PlayerNamePreviewText);
    });
    previewColumn->addWidget(Btn_Preview, 1);
    // The menu is parented to the preview button, so Qt deletes it together with the button.
    PM_Preview = new QMenu(Btn_Preview);
    PM_Preview->setObjectName("PM_Preview");
    PBtn_ShowRenderInfo = PM_Preview->addAction("&Show render info");
    PBtn_ShowRenderInfo->setCheckable(true);
    Btn_Preview->SetMenu(PM_Preview);
    page->addWidget(preview, 1);
}

void TF_SpectatorModeEditor::ConnectHandlers()
{
    using T = TF_SpectatorModeEditor;
    connect(CB_TextLabel, &QComboBox::currentIndexChanged, this, &T::CB_TextLabelPropertiesChange);
    connect(Btn_SetDefaults, &QPushButton::clicked, this, &T::Btn_SetDefaultsClick);
    connect(Btn_AboutCustomFontForPlayer, &QPushButton::clicked, this, &T::Btn_AboutCustomFontForPlayerClick);
    connect(TS_Hide, &ToggleSwitch::toggled, this, &T::TS_HidePropertiesChange);
    connect(TS_Antialias, &ToggleSwitch::toggled, this, &T::TS_AntialiasPropertiesChange);
    connect(CB_HorzAlignment, &QComboBox::currentIndexChanged, this, &T::CB_HorzAlignmentPropertiesChange);
    connect(CB_OutlineType, &QComboBox::currentIndexChanged, this, &T::CB_OutlineTypePropertiesChange);
    connect(CB_Weight, &QComboBox::currentIndexChanged, this, &T::CB_WeightPropertiesChange);
    connect(TS_UseCustomFont, &ToggleSwitch::toggled, this, &T::TS_UseCustomFontPropertiesChange);
    // Reacts to the chosen font itself, not to the combo index; the handler reads the family name
    // from currentFont().
    connect(CB_CustomFonts, &QFontComboBox::currentFontChanged, this, &T::CB_CustomFontsPropertiesChange);
    connect(TB_FontTall, &QSlider::valueChanged, this, &T::TB_FontTallPropertiesChange);
    connect(SE_FontTall, &QSpinBox::valueChanged, this, &T::SE_FontTallPropertiesChange);
    connect(TB_TextOffset, &QSlider::valueChanged, this, &T::TB_TextOffsetPropertiesChange);
    connect(SE_TextOffset, &QSpinBox::valueChanged, this, &T::SE_TextOffsetPropertiesChange);
    connect(PBtn_ShowRenderInfo, &QAction::triggered, this, &T::PBtn_ShowRenderInfoClick);
}

// The force flag is ignored; this only re-runs the page layout, and does nothing if no layout is
// set.
void TF_SpectatorModeEditor::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
}

void TF_SpectatorModeEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored, and do not reload anything. A show made by the program itself reloads every
    // control, so changes made to the settings elsewhere appear when the page is opened.
    if (!event->spontaneous()) {
        ScaleForCurrentDPI(false);
        LoadSpectatorLabelControls();
    }
}

bool TF_SpectatorModeEditor::IsPlayerNameEdited() const
{
    // Any index other than PlayerNameLabel, including -1 on an empty combo, counts as the map
    // name.
    return CB_TextLabel->currentIndex() == PlayerNameLabel;
}

THl2FontExt& TF_SpectatorModeEditor::LabelFont() const
{
    // The method is const, but the reference it returns is writable, because Data is a reference
    // member; handlers assign through it.
    return IsPlayerNameEdited() ? Data.Settings.SpectatorMode.PlayerName : Data.Settings.SpectatorMode.MapName;
}

bool& TF_SpectatorModeEditor::LabelHidden() const
{
    return IsPlayerNameEdited() ? Data.Settings.SpectatorMode.PlayerName_Hide
                                : Data.Settings.SpectatorMode.MapName_Hide;
}

std::uint16_t& TF_SpectatorModeEditor::LabelOffset() const
{
    return IsPlayerNameEdited() ? Data.Settings.SpectatorMode.PlayerName_Offset
                                : Data.Settings.SpectatorMode.MapName_Offset;
}

void TF_SpectatorModeEditor::LoadSpectatorLabelControls()
{
    // Every control is set silently, so its change handler does not write the shown value back
    // into the settings while they are being loaded.
    const THl2FontExt& font = LabelFont();
    const bool customFont = font.CustomFont_Use != 0;
    SetSwitchSilently(TS_Hide, LabelHidden(), true);
    SetSwitchSilently(TS_Antialias, font.Antialias != 0, true);
    // ClampedIndex keeps a stored value outside the list, for example from an edited settings
    // file, from choosing an item that does not exist.
    SetComboSilently(CB_HorzAlignment, ClampedIndex(font.HorzAlignment, FontHorzAlignmentCount), true);
    SetComboSilently(CB_OutlineType, ClampedIndex(font.OutlineType, FontOutlineTypeCount), true);
    SetSwitchSilently(TS_UseCustomFont, customFont, true);
    Lbl_CustomFont->setEnabled(customFont);
    // The font list is disabled and its signals are blocked while its name and sample are set.
    // Either guard alone stops CB_CustomFontsPropertiesChange from overwriting the stored name;
    // the list is re-enabled only if the label uses a custom font.
    CB_CustomFonts->setEnabled(false);
    {
        const QSignalBlocker blocker(CB_CustomFonts);
        ShowStoredFontName(*CB_CustomFonts, QString::fromStdU16String(font.CustomFont_Name));
        // The font list previews each font in the text of the label being edited.
        const std::u16string_view sample = IsPlayerNameEdited() ? PlayerNamePreviewText : MapNamePreviewText;
        CB_CustomFonts->setSampleTextForSystem(QFontDatabase::Any,
                                               QString::fromUtf16(sample.data(), qsizetype(sample.size())));
    }
    CB_CustomFonts->setEnabled(customFont);
    SetTrackBarAndSpinEditValue(TB_FontTall, SE_FontTall, font.Tall, true);
    SetTrackBarAndSpinEditValue(TB_TextOffset, SE_TextOffset, LabelOffset(), true);
    SetComboSilently(CB_Weight, ClampedIndex(font.Weight, FontWeightCount), true);
    PBtn_ShowRenderInfo->setChecked(Data.PreviewOptions.ShowRenderInfo);
    Repaint();
}

void TF_SpectatorModeEditor::Repaint()
{
    Btn_Preview->update();
}

void TF_SpectatorModeEditor::CB_TextLabelPropertiesChange()
{
    // ChosenItem gives nothing for an index outside 0..SpecLabelCount-1, for example -1 while the
    // combo is cleared, and then the controls are left unchanged.
    if (ChosenItem(*CB_TextLabel, SpecLabelCount))
        LoadSpectatorLabelControls();
}

void TF_SpectatorModeEditor::Btn_SetDefaultsClick()
{
    // Resets only the label being edited; the other label keeps its settings.
    if (IsPlayerNameEdited())
        Data.Settings.SpectatorMode.ResetPlayerName();
    else
        Data.Settings.SpectatorMode.ResetMapName();
    // The controls are reloaded so they show the defaults just written.
    LoadSpectatorLabelControls();
}

void TF_SpectatorModeEditor::Btn_AboutCustomFontForPlayerClick()
{
    // The tip's title is the button's tooltip, and the tip is 740 by 240.
    ShowTip(this, Btn_AboutCustomFontForPlayer->toolTip().toStdU16String(),
            u"You should use a font with a large number of characters, as players often add such characters to their "
            u"names.",
            740, 240);
}

void TF_SpectatorModeEditor::TS_HidePropertiesChange()
{
    // A toggle arriving while the switch is disabled is ignored and not stored.
    if (!TS_Hide->isEnabled())
        return;
    LabelHidden() = TS_Hide->isChecked();
    Repaint();
}

void TF_SpectatorModeEditor::TS_AntialiasPropertiesChange()
{
    if (!TS_Antialias->isEnabled())
        return;
    LabelFont().Antialias = TS_Antialias->isChecked() ? 1 : 0;
    Repaint();
}

void TF_SpectatorModeEditor::CB_HorzAlignmentPropertiesChange()
{
    // Only a valid item index is stored; an empty result, for example from a cleared combo, leaves
    // the setting unchanged.
    if (const auto alignment = ChosenItem(*CB_HorzAlignment, FontHorzAlignmentCount)) {
        LabelFont().HorzAlignment = *alignment;
        Repaint();
    }
}

void TF_SpectatorModeEditor::CB_OutlineTypePropertiesChange()
{
    if (const auto outline = ChosenItem(*CB_OutlineType, FontOutlineTypeCount)) {
        LabelFont().OutlineType = *outline;
        Repaint();
    }
}

void TF_SpectatorModeEditor::CB_WeightPropertiesChange()
{
    if (const auto weight = ChosenItem(*CB_Weight, FontWeightCount)) {
        LabelFont().Weight = *weight;
        Repaint();
    }
}

void TF_SpectatorModeEditor::TS_UseCustomFontPropertiesChange()
{
    if (!TS_UseCustomFont->isEnabled())
        return;
    const bool used = TS_UseCustomFont->isChecked();
    THl2FontExt& font = LabelFont();
    font.CustomFont_Use = used ? 1 : 0;
    // The font family is reloaded at once, so the next preview paint uses the built-in or the
    // custom font as now chosen.
    font.LoadFontFamily(true);
    Lbl_CustomFont->setEnabled(used);
    CB_CustomFonts->setEnabled(used);
    Repaint();
}

void TF_SpectatorModeEditor::CB_CustomFontsPropertiesChange()
{
    // Disabled during LoadSpectatorLabelControls and whenever custom fonts are off, so only a user
    // choice made in the enabled list is stored.
    if (!CB_CustomFonts->isEnabled())
        return;
    THl2FontExt& font = LabelFont();
    font.CustomFont_Name = CB_CustomFonts->currentFont().family().toStdU16String();
    font.LoadFontFamily(false);
    Repaint();
}

void TF_SpectatorModeEditor::TB_FontTallPropertiesChange()
{
    // Only a value that TrackBarValue accepts within 8..72 is stored. The cast to uint16 cannot
    // lose anything in that range; the spin box is then mirrored to match.
    if (const auto value = TrackBarValue(*TB_FontTall, FontTallMin, FontTallMax)) {
        LabelFont().Tall = std::uint16_t(*value);
        MirrorIntoSpinEdit(SE_FontTall, *value);
        Repaint();
    }
}

void TF_SpectatorModeEditor::SE_FontTallPropertiesChange()
{
    // The spin box value is written through the pointer into the edited label's Tall field and the
    // slider is brought in line; the preview repaints either way.
    SyncTrackBarFromSpinEdit(TB_FontTall, SE_FontTall, &LabelFont().Tall);
    Repaint();
}

void TF_SpectatorModeEditor::TB_TextOffsetPropertiesChange()
{
    if (const auto value = TrackBarValue(*TB_TextOffset, 0, SpectatorLabelOffsetMax)) {
        LabelOffset() = std::uint16_t(*value);
        MirrorIntoSpinEdit(SE_TextOffset, *value);
        Repaint();
    }
}

void TF_SpectatorModeEditor::SE_TextOffsetPropertiesChange()
{
    // The offset reference for the edited label is passed as a pointer, so the spin box value
    // lands in PlayerName_Offset or MapName_Offset as chosen.
    SyncTrackBarFromSpinEdit(TB_TextOffset, SE_TextOffset, &LabelOffset());
    Repaint();
}

void TF_SpectatorModeEditor::PBtn_ShowRenderInfoClick()
{
    // The stored flag is flipped rather than read from the action, and the check mark is then set
    // from it. If ShowRenderInfo was false, one trigger makes it true and checks the item; the
    // next clears both.
    Data.PreviewOptions.ShowRenderInfo = !Data.PreviewOptions.ShowRenderInfo;
    PBtn_ShowRenderInfo->setChecked(Data.PreviewOptions.ShowRenderInfo);
    Repaint();
}
