/*
 * The scoreboard page of the editor has two tabs. The style tab holds the override switch, the
 * style and language combos and a picture of the effective style. The customization tab holds
 * font, position and colour settings, a colour picker and a live preview. The constructor builds
 * both tabs, fills the fixed lists and only then connects the handlers; the stored settings reach
 * the controls in FormShow, which runs on each non-spontaneous show. Each handler writes one value
 * into Data.Settings or Data.PreviewOptions and repaints what depends on it. Colour editing shares
 * SelectedColorItem (0 is the preview background, 1 and up are the saved colours) and keeps the
 * picker, swatches and spin edits in step.
 */
#include "editors/U_Scoreboard.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include "editors/EditorPageParts.h"
#include "editors/U_ChatPositionAndSize.h"
#include "generators/ThemeIcon.h"
#include "model/AppSettings.h"
#include "model/Language.h"
#include "model/Scoreboard.h"
#include "model/TableLookup.h"
#include "platform/ComboFiller.h"
#include "platform/Images.h"
#include "platform/widgets/ColorPicker.h"
#include "platform/widgets/ToggleSwitch.h"
#include "preview/ScoreboardPreview.h"
#include "ui/AppData.h"
#include "ui/ControlHelpers.h"

using namespace NS_KVX;

namespace {

// Style pictures sit in consecutive resource entries: FillFixedContent loads StyleImages[i] from
// entry StyleImageFirstEntry + i, so entry 32 goes to StyleImages[0].
constexpr std::uint16_t StyleImageFirstEntry = 32;
// Loaded into PreviewBgImage, which the custom preview draws only while the preview type switch is
// on "Image".
constexpr std::uint16_t PreviewBgImageEntry = 40;
// Design size of the style picture; FormResize shows it at exactly this size where the panel has
// room and scales it down keeping this shape otherwise.
constexpr int StylePreviewWidth = 1242;
constexpr int StylePreviewHeight = 304;

// Items 1..6 in order: the six saved colours.
struct TScoreboardColorRow {
    // Object-name stem handed to MakeColorGroup for this colour's controls.
    const char* Name;
    // Caption text shown beside the colour's swatch.
    const char16_t* Caption;
    // Pointer to member that ColorOfItem applies to Data.Settings.Scoreboard.Colors, so every read
    // and write of an item's colour goes through this table.
    TRgbaColor TScoreboardColors::*Field;
};
// Row order is the item numbering: item n uses row n - 1, so reordering rows would change which
// setting each group edits and break the constants below. Every loop over items 1 to below
// ColorItemCount indexes this array at item - 1.
constexpr std::array<TScoreboardColorRow, 6> ScoreboardColorRows = {{
    {"Outline", u"Outline", &TScoreboardColors::Color_Outline},
    {"PlayerLineBg", u"Player's line background", &TScoreboardColors::Color_PlayerLineBg},
    {"GeneralBg", u"General background", &TScoreboardColors::Color_GeneralBg},
    {"Frags", u"Frags", &TScoreboardColors::Color_Frags},
    {"Deaths", u"Deaths", &TScoreboardColors::Color_Deaths},
    {"Ping", u"Ping", &TScoreboardColors::Color_Ping},
}};
// Item number of the outline colour; its group is ColorGroups[0] and is only enabled when
// UpdateScoreboardOutlineControls allows an outline.
constexpr std::uint16_t OutlineItem = 1;
// Background colours are items 2 and 3 (player's line and general background), placed as
// ColorGroups[1] and ColorGroups[2].
constexpr std::uint16_t FirstBackgroundItem = 2;
// Column-name colours run from item 4 up to the last item (Frags, Deaths, Ping);
// UpdateScoreboardStyleControls enables them only for the classic style.
constexpr std::uint16_t FirstColumnNameItem = 4;

// HUD builder style, passed to ScoreboardStyleShortName for the "from HUD" label and to
// EffectiveScoreboardStyle and the preview drawers together with the scoreboard settings.
std::uint16_t HudStyle(const TAppSettings& settings)
{
    return settings.HudBuilder.HudStyle;
}

// Shared by the font, position and colour sections: 10 px side margins and no spacing, so row
// heights alone set the vertical rhythm.
QVBoxLayout* SectionLayout(QWidget* section)
{
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    return layout;
}

// Channel-for-channel copy, alpha included, so the picker shows the stored transparency.
QColor PickerColorOf(const TRgbaColor& color)
{
    return QColor(color.R, color.G, color.B, color.A);
}

// QColor channels are 0..255, so the narrowing to uint8 keeps every value.
TRgbaColor RgbaOf(const QColor& color)
{
    return TRgbaColor{std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()),
                      std::uint8_t(color.alpha())};
}

// Text shown beside the "import from current GUI Theme" button. Custom themes are numbered from 1
// on screen, so a stored index of 0 reads "Custom GUI Theme 1"; otherwise the preset's own name is
// shown. Both indexes go through ClampedIndex against their counts first.
QString CurrentGuiThemeName(const TAppSettings& settings)
{
    const TGuiSettings& gui = settings.GUI;
    if (gui.UseCustomGuiTheme)
        return QStringLiteral("Custom GUI Theme %1")
            .arg(ClampedIndex(gui.CustomGuiThemeIndex, CustomGuiThemeCount) + 1);
    return QString::fromUtf16(
        GuiThemePresetName(std::uint16_t(ClampedIndex(gui.PredefinedGuiThemeIndex, GuiThemePresetCount))));
}

} // namespace

// Order matters: the tabs must exist before FillFixedContent fills their combos, and
// ConnectHandlers runs after the fill so that adding items to empty combos, which changes their
// current index, does not reach the handlers and overwrite settings. The controls still hold no
// stored values until FormShow.
TF_Scoreboard::TF_Scoreboard(QWidget* owner, TAppData& data) : QWidget(owner), Data(data)
{
    setObjectName("F_Scoreboard");
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    PC_Main = new QTabWidget(this);
    PC_Main->setObjectName("PC_Main");
    pageLayout->addWidget(PC_Main);
    BuildStyleTab();
    BuildCustomizationTab();
    FillFixedContent();
    ConnectHandlers();
    PC_Main->setCurrentWidget(Tab_Style);
}

// Top strip with the override switch, style and language combos; below it the style picture, which
// takes the rest of the tab.
void TF_Scoreboard::BuildStyleTab()
{
    Tab_Style = new QWidget(PC_Main);
    Tab_Style->setObjectName("Tab_Style");
    PC_Main->addTab(Tab_Style, style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Scoreboard Style ");
    auto* tabLayout = new QVBoxLayout(Tab_Style);

    auto* settings = new QWidget(Tab_Style);
    settings->setObjectName("Pnl_StyleStg");
    // Fixed strip height keeps the form rows in place; the preview panel added later with stretch
    // 1 gets every pixel the tab gains.
    settings->setFixedHeight(258);
    auto* columns = new QHBoxLayout(settings);
    auto* left = new QWidget(settings);
    left->setObjectName("Pnl_StyleStgLeft");
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 10, 0);
    leftColumn->setSpacing(0);
    // 80 px leaves room for the two-sentence heading to wrap.
    Lbl_StyleOverrideInfo = AddSectionHeading(
        leftColumn, "Lbl_StyleOverrideInfo",
        "The Scoreboard style depends on the selected HUD type, but you can override this style. The \"Classic\" "
        "style without textures supports more customization settings.",
        80);
    Lbl_StyleFromHud = MakeRowLabel(left, "Lbl_StyleFromHud", u"Style from the current HUD type:", 260);
    Lbl_StyleFromHud_Name = MakePageLabel(left, "Lbl_StyleFromHud_Name", "#current_style_from_the_hud_type", true);
    Lbl_StyleFromHud_Name->setAlignment(Qt::AlignCenter);
    Lbl_StyleFromHud_Name->setStyleSheet(QStringLiteral("color: %1;").arg(HighlightQColor().name()));
    AddFormRow(leftColumn, Lbl_StyleFromHud, {Lbl_StyleFromHud_Name}, 48);
    AddSectionLine(leftColumn, "Bvl_StyleOverrideInfo");
    Lbl_StyleOverride = MakeRowLabel(left, "Lbl_StyleOverride", u"Override the style:", 260);
    TS_StyleOverride = MakePageSwitch(left, "TS_StyleOverride");
    AddFormRow(leftColumn, Lbl_StyleOverride, {TS_StyleOverride}, 52);
    Lbl_ScoreboardStyle = MakeRowLabel(left, "Lbl_ScoreboardStyle", u"Scoreboard style:", 260);
    CB_ScoreboardStyle = MakePageCombo(left, "CB_ScoreboardStyle", 320);
    AddFormRow(leftColumn, Lbl_ScoreboardStyle, {CB_ScoreboardStyle}, 48);
    leftColumn->addStretch(1);
    // Gives every row label of the left column the same 260 px width so the controls line up.
    AlignFormLabels(left, 260);
    columns->addWidget(left, 1);

    auto* right = new QFrame(settings);
    right->setObjectName("Pnl_StyleStgRight");
    right->setFrameShape(QFrame::NoFrame);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(10, 0, 0, 0);
    Lbl_KvxLanguage = MakeRowLabel(right, "Lbl_KvxLanguage", u"KVX features language:", 260);
    CB_KvxLanguage = MakePageCombo(right, "CB_KvxLanguage", 320);
    AddFormRow(rightColumn, Lbl_KvxLanguage, {CB_KvxLanguage}, 48);
    rightColumn->addStretch(1);
    columns->addWidget(right, 1);
    tabLayout->addWidget(settings);
    AddSectionLine(tabLayout, "Bvl_Style_Preview");

    Pnl_Style_Preview_Internal = new QWidget(Tab_Style);
    Pnl_Style_Preview_Internal->setObjectName("Pnl_Style_Preview_Internal");
    // Room for the picture's design size in a 1280 x 720 page.
    Pnl_Style_Preview_Internal->setContentsMargins(5, 9, 5, 6);
    // The filter passes this panel's resize events to FormResize, which places Btn_StylePreview
    // inside it by hand.
    Pnl_Style_Preview_Internal->installEventFilter(this);
    tabLayout->addWidget(Pnl_Style_Preview_Internal, 1);
    // The painter chooses the picture from the effective style (override or HUD style) and the
    // installation language; a picture that failed to load is passed as null rather than as an
    // empty pixmap.
    Btn_StylePreview = MakePreviewButton(
        Pnl_Style_Preview_Internal, "Btn_StylePreview", [this](QPainter& painter, const QRect& bounds) {
            const std::uint16_t picture =
                ScoreboardStylePicture(EffectiveScoreboardStyle(Data.Settings.Scoreboard, HudStyle(Data.Settings)),
                                       Data.Settings.Installation.Language);
            const QPixmap& image = StyleImages[picture];
            DrawScoreboardBackground(painter, bounds, image.isNull() ? nullptr : &image);
        });
    // Disabled: on this tab the button only shows the picture and takes no clicks.
    Btn_StylePreview->setEnabled(false);
}

// Left: a 600 px scrolling column of the font, position and colour sections. Right: the picker and
// the live preview, which take the remaining width.
void TF_Scoreboard::BuildCustomizationTab()
{
    Tab_StyleCustomization = new QWidget(PC_Main);
    Tab_StyleCustomization->setObjectName("Tab_StyleCustomization");
    PC_Main->addTab(Tab_StyleCustomization, style()->standardIcon(QStyle::SP_DesktopIcon), "Style Customization ");
    auto* tabLayout = new QHBoxLayout(Tab_StyleCustomization);

    auto* left = new QWidget(Tab_StyleCustomization);
    left->setObjectName("Pnl_StyleCstm_Left");
    left->setFixedWidth(600);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 10);
    SB_StyleCstm = new QScrollArea(left);
    SB_StyleCstm->setObjectName("SB_StyleCstm");
    SB_StyleCstm->setFrameShape(QFrame::NoFrame);
    // No horizontal bar, and with widgetResizable the content width follows the viewport, so only
    // vertical scrolling happens.
    SB_StyleCstm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SB_StyleCstm->setWidgetResizable(true);
    leftLayout->addWidget(SB_StyleCstm);
    auto* content = new QWidget(SB_StyleCstm);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* font = new QWidget(content);
    font->setObjectName("Pnl_FontStyleAndLineHeight");
    QVBoxLayout* fontColumn = SectionLayout(font);
    AddSectionHeading(fontColumn, "Lbl_FontStyleAndLineHeight", "Select font settings and line height:", 48);
    Lbl_FontSize = MakeRowLabel(font, "Lbl_FontSize", u"Font size preset:", 260);
    CB_FontSize = MakePageCombo(font, "CB_FontSize");
    AddFormRow(fontColumn, Lbl_FontSize, {CB_FontSize}, 48);
    Lbl_FontBold = MakeRowLabel(font, "Lbl_FontBold", u"Bold font:", 258);
    TS_FontBold = MakePageSwitch(font, "TS_FontBold");
    AddFormRow(fontColumn, Lbl_FontBold, {TS_FontBold}, 48);
    Lbl_LineHeight = MakeRowLabel(font, "Lbl_LineHeight", u"Line height preset:", 260);
    CB_LineHeight = MakePageCombo(font, "CB_LineHeight");
    AddFormRow(fontColumn, Lbl_LineHeight, {CB_LineHeight}, 48);
    AddSectionLine(fontColumn, "Bvl_FontStyleAndLineHeight");
    stack->addWidget(font);

    auto* position = new QWidget(content);
    position->setObjectName("Pnl_PosAndSize");
    QVBoxLayout* positionColumn = SectionLayout(position);
    AddSectionHeading(positionColumn, "Lbl_PositionAndSizeInfoHdr",
                      "Select one of the Scoreboard \"Position + Size\" presets:", 48);
    // Three fixed notes, each word-wrapped with a 48 px minimum so each line keeps one row height.
    for (const auto& [name, text] :
         {std::pair{"Lbl_PositionAndSizeInfo1",
                    "- The game no longer supports correctly changing the horizontal size of the Scoreboard."},
          std::pair{"Lbl_PositionAndSizeInfo2",
                    "- The game no longer supports automatically increasing the vertical size of the Scoreboard "
                    "depending on the number of players."},
          std::pair{"Lbl_PositionAndSizeInfo3",
                    "- The game now supports only two types of Scoreboard positioning: From the very top and "
                    "centered."}}) {
        // The note texts are UTF-8 literals, hence fromUtf8.
        QLabel* line = MakePageLabel(position, name, QString::fromUtf8(text));
        line->setWordWrap(true);
        line->setMinimumHeight(48);
        positionColumn->addWidget(line);
    }
    Lbl_PosAndSizePreset = MakeRowLabel(position, "Lbl_PosAndSizePreset", u"\"Position + Size\" preset:", 260);
    CB_PosAndSizePreset = MakePageCombo(position, "CB_PosAndSizePreset");
    AddFormRow(positionColumn, Lbl_PosAndSizePreset, {CB_PosAndSizePreset}, 48);
    Lbl_UseCustomPosAndSize = MakeRowLabel(position, "Lbl_UseCustomPosAndSize", u"Use custom values:", 258);
    TS_UseCustomPosAndSize = MakePageSwitch(position, "TS_UseCustomPosAndSize");
    AddFormRow(positionColumn, Lbl_UseCustomPosAndSize, {TS_UseCustomPosAndSize}, 48);
    Lbl_PosAndSize_CopyValuesFromPreset =
        MakeRowLabel(position, "Lbl_PosAndSize_CopyValuesFromPreset", u"Copy values from the preset:", 260);
    Btn_PosAndSize_CopyValuesFromPreset =
        MakeGlyphButton(position, "Btn_PosAndSize_CopyValuesFromPreset", QString(), QStyle::SP_ArrowDown);
    // Starts disabled; UpdateScoreboardCustomPositionControls enables it together with the other
    // custom position controls.
    Btn_PosAndSize_CopyValuesFromPreset->setEnabled(false);
    AddFormRow(positionColumn, Lbl_PosAndSize_CopyValuesFromPreset, {Btn_PosAndSize_CopyValuesFromPreset}, 48);
    Lbl_Centered = MakeRowLabel(position, "Lbl_Centered", u"Centered:", 258);
    TS_Centered = MakePageSwitch(position, "TS_Centered");
    AddFormRow(positionColumn, Lbl_Centered, {TS_Centered}, 48);
    // One row with a slider and a spin edit for the custom height; their range and linking are set
    // later in FillFixedContent.
    const TTrackRow height =
        AddTrackPairRow(positionColumn, "Lbl_Height", u"Height:", 260, "TB_Height", "SE_Height", 20);
    Lbl_Height = height.Label;
    TB_Height = height.Bar;
    SE_Height = height.Edit;
    AddSectionLine(positionColumn, "Bvl_PosAndSize");
    stack->addWidget(position);

    stack->addWidget(BuildColorSection(content));
    stack->addStretch(1);
    // Run over the whole content after all three sections exist, so labels in different sections
    // share one column edge.
    AlignFormLabels(content, 260);
    // Set after the content is complete, so the scroll area sees its final size hint.
    SB_StyleCstm->setWidget(content);
    tabLayout->addWidget(left);
    tabLayout->addWidget(BuildPickerAndPreview(Tab_StyleCustomization), 1);
}

// All colour groups are made first, in item order, and only then placed under their headings: the
// outline group in the outline part, items 2 and 3 under the backgrounds, and items 4 and up under
// the column names.
QWidget* TF_Scoreboard::BuildColorSection(QWidget* parent)
{
    auto* colors = new QWidget(parent);
    colors->setObjectName("Pnl_Colors");
    QVBoxLayout* column = SectionLayout(colors);

    AddSectionHeading(column, "Lbl_ImportColorsFromGuiThemes", "You can import colors from GUI Themes:", 40);
    Lbl_GuiThemePreset = MakeRowLabel(colors, "Lbl_GuiThemePreset", u"GUI Theme preset:", 260);
    CB_GuiThemePreset = MakePageCombo(colors, "CB_GuiThemePreset", 280);
    // 32 px icons show the preview images that FillFixedContent makes for each theme preset.
    CB_GuiThemePreset->setIconSize(QSize(32, 32));
    CB_GuiThemePreset->setMaxVisibleItems(16);
    AddFormRow(column, Lbl_GuiThemePreset, {CB_GuiThemePreset}, 48);
    Lbl_ImportColorsFromGuiTheme =
        MakeRowLabel(colors, "Lbl_ImportColorsFromGuiTheme", u"Import from GUI Theme preset:", 260);
    TS_ImportColorsFromGuiThemeType = MakePageSwitch(colors, "TS_ImportColorsFromGuiThemeType");
    // Unchecked reads "By button", checked reads "On select"; a checked switch is stored as
    // ImportColorsFromGuiThemeType true, which makes choosing a preset import at once.
    TS_ImportColorsFromGuiThemeType->setStateTexts("By button", "On select");
    Btn_ImportColorsFromGuiTheme =
        MakeGlyphButton(colors, "Btn_ImportColorsFromGuiTheme", "Import colors from selected GUI Theme preset",
                        QStyle::SP_DialogOpenButton);
    // Starts disabled; FormShow and the mode switch enable it only in "By button" mode.
    Btn_ImportColorsFromGuiTheme->setEnabled(false);
    AddFormRow(column, Lbl_ImportColorsFromGuiTheme, {TS_ImportColorsFromGuiThemeType, Btn_ImportColorsFromGuiTheme},
               48);
    Lbl_CurrentGuiTheme = MakeRowLabel(colors, "Lbl_CurrentGuiTheme", u"Import from current GUI Theme:", 260);
    Btn_ImportColorsFromCurrentGuiTheme =
        MakeGlyphButton(colors, "Btn_ImportColorsFromCurrentGuiTheme", QString(), QStyle::SP_DialogOpenButton);
    Lbl_CurrentGuiThemeName = MakePageLabel(colors, "Lbl_CurrentGuiThemeName", QString(), true);
    Lbl_CurrentGuiThemeName->setAlignment(Qt::AlignCenter);
    Lbl_CurrentGuiThemeName->setWordWrap(true);
    Lbl_CurrentGuiThemeName->setStyleSheet(QStringLiteral("color: %1;").arg(HighlightQColor().name()));
    AddFormRow(column, Lbl_CurrentGuiTheme, {Btn_ImportColorsFromCurrentGuiTheme, Lbl_CurrentGuiThemeName}, 48);
    Lbl_SetAllColorsToDefault = MakeRowLabel(colors, "Lbl_SetAllColorsToDefault", u"Set all colors to default:", 260);
    Btn_SetAllColorsToDefault =
        MakeGlyphButton(colors, "Btn_SetAllColorsToDefault", QString(), QStyle::SP_BrowserReload);
    AddFormRow(column, Lbl_SetAllColorsToDefault, {Btn_SetAllColorsToDefault}, 48);
    AddSectionLine(column, "Bvl_ImportColorsFromGuiThemes");

    // ColorGroups[item - 1] holds item's controls, the same index rule as ScoreboardColorRows.
    for (std::uint16_t item = 1; item < ColorItemCount; ++item) {
        const TScoreboardColorRow& row = ScoreboardColorRows[item - 1];
        ColorGroups[item - 1] = MakeColorGroup(colors, row.Name, QString::fromUtf16(row.Caption), this);
    }
    Lbl_Outline = AddSectionHeading(
        column, "Lbl_Outline",
        "You can enable outline only for centered Scoreboard. And then only rounded corners are supported.", 64);
    Lbl_UseOutline = MakeRowLabel(colors, "Lbl_UseOutline", u"Use classic outline + rounded corners:", 260);
    TS_UseOutline = MakePageSwitch(colors, "TS_UseOutline");
    AddFormRow(column, Lbl_UseOutline, {TS_UseOutline}, 48);
    // The outline group is placed right after the switch that it depends on.
    column->addWidget(ColorGroups[OutlineItem - 1].Pnl_Color);
    AddSectionLine(column, "Bvl_Outline");

    Lbl_Backgrounds = MakePageLabel(colors, "Lbl_Backgrounds", "Background colors:", true);
    Btn_SetDefaultBgColors =
        MakeGlyphButton(colors, "Btn_SetDefaultBgColors", "Set background colors to default", QStyle::SP_BrowserReload);
    AddPageRow(column, Lbl_Backgrounds, {Btn_SetDefaultBgColors}, 48);
    column->addWidget(ColorGroups[FirstBackgroundItem - 1].Pnl_Color);
    // FirstBackgroundItem is the group of the next item, 3, the general background.
    column->addWidget(ColorGroups[FirstBackgroundItem].Pnl_Color);
    AddSectionLine(column, "Bvl_Backgrounds");

    Lbl_ColNames = MakePageLabel(colors, "Lbl_ColNames", "New column names with KVX icons:", true);
    Btn_SetDefaultColNameColors = MakeGlyphButton(colors, "Btn_SetDefaultColNameColors",
                                                  "Set column names colors to default", QStyle::SP_BrowserReload);
    AddPageRow(column, Lbl_ColNames, {Btn_SetDefaultColNameColors}, 48);
    for (std::uint16_t item = FirstColumnNameItem; item < ColorItemCount; ++item)
        column->addWidget(ColorGroups[item - 1].Pnl_Color);
    return colors;
}

// Picker with the palette button, then a strip with the preview background swatch and the preview
// type switch, then the live preview filling the rest.
QWidget* TF_Scoreboard::BuildPickerAndPreview(QWidget* parent)
{
    auto* right = new QWidget(parent);
    right->setObjectName("Pnl_StyleCstm_Client");
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);

    auto* pickerArea = new QWidget(right);
    pickerArea->setObjectName("Pnl_ColorPicker");
    pickerArea->setFixedHeight(236);
    auto* pickerLayout = new QHBoxLayout(pickerArea);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    Picker = new ColorPicker(pickerArea);
    Picker->setObjectName("ColorPicker");
    pickerLayout->addWidget(Picker, 1);
    // The palette button toggles the picker between its two layouts; see Btn_ChangePaletteClick.
    Btn_ChangePalette = MakeGlyphButton(pickerArea, "Btn_ChangePalette", QString::fromLatin1(ChangePaletteHint),
                                        ChangePaletteIcon());
    pickerLayout->addWidget(Btn_ChangePalette, 0, Qt::AlignBottom);
    column->addWidget(pickerArea);

    auto* controls = new QWidget(right);
    controls->setObjectName("Pnl_StyleCstmControls");
    controls->setFixedHeight(48);
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(10, 4, 12, 4);
    Pnl_Color_PreviewBg = new QWidget(controls);
    Pnl_Color_PreviewBg->setObjectName("Pnl_Color_PreviewBg");
    // The preview background swatch is not a colour group: it has no spin edits and is item 0.
    SetWidthAtLeast(Pnl_Color_PreviewBg, 270);
    auto* itemLayout = new QHBoxLayout(Pnl_Color_PreviewBg);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    Lbl_Color_PreviewBg = MakePageLabel(Pnl_Color_PreviewBg, "Lbl_Color_PreviewBg", "Preview background color:");
    Img_Color_PreviewBg = new TColorSwatch(Pnl_Color_PreviewBg);
    Img_Color_PreviewBg->setObjectName("Img_Color_PreviewBg");
    itemLayout->addWidget(Lbl_Color_PreviewBg, 1);
    itemLayout->addWidget(Img_Color_PreviewBg);
    // Mouse presses on any of these three reach eventFilter, where ColorComponentClick makes item
    // 0 the selected colour.
    for (QWidget* control :
         {Pnl_Color_PreviewBg, static_cast<QWidget*>(Lbl_Color_PreviewBg), static_cast<QWidget*>(Img_Color_PreviewBg)})
        control->installEventFilter(this);
    controlsLayout->addWidget(Pnl_Color_PreviewBg);
    controlsLayout->addSpacing(40);
    TS_PreviewType = MakePageSwitch(controls, "TS_PreviewType");
    TS_PreviewType->setStateTexts("Color", "Image");
    controlsLayout->addWidget(TS_PreviewType);
    controlsLayout->addStretch(1);
    column->addWidget(controls);

    Pnl_StyleCstmPreview = new QWidget(right);
    Pnl_StyleCstmPreview->setObjectName("Pnl_StyleCstmPreview");
    Pnl_StyleCstmPreview->setContentsMargins(10, 0, 10, 0);
    // Resizes of this panel call FormResize, which fits Btn_StyleCustom to it.
    Pnl_StyleCstmPreview->installEventFilter(this);
    column->addWidget(Pnl_StyleCstmPreview, 1);
    Btn_StyleCustom =
        MakePreviewButton(Pnl_StyleCstmPreview, "Btn_StyleCustom", [this](QPainter& painter, const QRect& bounds) {
            // The image is used only when the switch is on "Image" and the picture loaded;
            // otherwise the preview draws on the stored preview background colour.
            const bool picture = Data.PreviewOptions.ScoreboardPreviewType && !PreviewBgImage.isNull();
            DrawScoreboardPreview(painter, bounds, Data.Settings.Scoreboard, HudStyle(Data.Settings),
                                  &Data.Settings.Scoreboard.Color_PreviewBg, picture ? &PreviewBgImage : nullptr);
        });
    Btn_StyleCustom->setToolTip("Click to show big preview");
    // Owned by the button, so it lives as long as the preview. Its two actions run the same
    // handlers as the matching buttons.
    PM_StyleCustomPreview = new QMenu(Btn_StyleCustom);
    PM_StyleCustomPreview->setObjectName("PM_StyleCustomPreview");
    PBtn_SetAllColorsToDefault = PM_StyleCustomPreview->addAction("&Set all colors to default");
    PBtn_ImportColorsFromCurrentGuiTheme = PM_StyleCustomPreview->addAction("&Import colors from the current GUI Theme");
    Btn_StyleCustom->SetMenu(PM_StyleCustomPreview);
    return right;
}

// Loads every style picture, the preview background image and the fixed combo lists. Also sets the
// height range and gives each GUI Theme preset an icon built from its colours.
void TF_Scoreboard::FillFixedContent()
{
    // One picture per StyleImages slot, from consecutive entries starting at StyleImageFirstEntry.
    for (std::uint16_t i = 0; i < StyleImages.size(); ++i)
        LoadImage(Data.Reader, Data.ImgResources, std::uint16_t(StyleImageFirstEntry + i), StyleImages[i]);
    LoadImage(Data.Reader, Data.ImgResources, PreviewBgImageEntry, PreviewBgImage);
    FillImageComboBox(*CB_ScoreboardStyle, ScoreboardStyleCount, ScoreboardStyleName);
    FillImageComboBox(*CB_KvxLanguage, LanguageCount, LanguageName);
    FillImageComboBox(*CB_FontSize, ScoreboardFontSizeCount, ScoreboardFontSizeName);
    FillImageComboBox(*CB_LineHeight, ScoreboardLineHeightCount, ScoreboardLineHeightName);
    FillImageComboBox(*CB_PosAndSizePreset, ScoreboardPositionPresetCount, ScoreboardPositionPresetName);
    // The height slider and spin edit share the custom height range, so both controls can hold any
    // value the height handlers store.
    LinkTrackBarAndSpinEdit(TB_Height, SE_Height, ScoreboardCustomTallMin, ScoreboardCustomTallMax, false);
    // Icons are built in GuiThemePresets order, so icon i matches preset name i in the combo.
    QList<QIcon> themeIcons;
    for (const TGuiThemeColors& theme : GuiThemePresets)
        themeIcons.append(ThemeIconFromSvg(MakeThemeIconSvg(theme)));
    FillImageComboBox(*CB_GuiThemePreset, GuiThemePresetCount, GuiThemePresetName, themeIcons);
}

// Binds each control's change signal to its handler. The three lambdas only shorten the repeated
// connect calls for switches, combos and buttons.
void TF_Scoreboard::ConnectHandlers()
{
    const auto onToggle = [this](ToggleSwitch* toggle, void (TF_Scoreboard::*handler)()) {
        connect(toggle, &ToggleSwitch::toggled, this, handler);
    };
    const auto onCombo = [this](QComboBox* box, void (TF_Scoreboard::*handler)()) {
        connect(box, &QComboBox::currentIndexChanged, this, handler);
    };
    const auto onClick = [this](QPushButton* button, void (TF_Scoreboard::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onToggle(TS_StyleOverride, &TF_Scoreboard::TS_StyleOverridePropertiesChange);
    onCombo(CB_ScoreboardStyle, &TF_Scoreboard::CB_ScoreboardStylePropertiesChange);
    onCombo(CB_KvxLanguage, &TF_Scoreboard::CB_KvxLanguagePropertiesChange);
    onCombo(CB_FontSize, &TF_Scoreboard::CB_FontSizePropertiesChange);
    onToggle(TS_FontBold, &TF_Scoreboard::TS_FontBoldPropertiesChange);
    onCombo(CB_LineHeight, &TF_Scoreboard::CB_LineHeightPropertiesChange);
    onCombo(CB_PosAndSizePreset, &TF_Scoreboard::CB_PosAndSizePresetPropertiesChange);
    onToggle(TS_UseCustomPosAndSize, &TF_Scoreboard::TS_UseCustomPosAndSizePropertiesChange);
    onClick(Btn_PosAndSize_CopyValuesFromPreset, &TF_Scoreboard::Btn_PosAndSize_CopyValuesFromPresetClick);
    onToggle(TS_Centered, &TF_Scoreboard::TS_CenteredPropertiesChange);
    // Slider and spin edit are connected separately: the slider handler mirrors its value into the
    // spin edit, and the spin edit handler goes through ApplyPositionSpinEdit.
    connect(TB_Height, &QSlider::valueChanged, this, &TF_Scoreboard::TB_HeightPropertiesChange);
    connect(SE_Height, &QSpinBox::valueChanged, this, &TF_Scoreboard::SE_HeightPropertiesChange);
    onToggle(TS_UseOutline, &TF_Scoreboard::TS_UseOutlinePropertiesChange);
    onToggle(TS_PreviewType, &TF_Scoreboard::TS_PreviewTypePropertiesChange);

    connect(Picker, &ColorPicker::colorChanged, this, &TF_Scoreboard::ColorPickerColorChanged);
    // Every R, G, B and A spin edit of every colour group gets a lambda that passes the edit
    // itself, which lets SE_ColorPropertiesChange find the colour item it belongs to.
    for (const TColorGroup& group : ColorGroups)
        for (QSpinBox* edit : {group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA})
            connect(edit, &QSpinBox::valueChanged, this, [this, edit] { SE_ColorPropertiesChange(edit); });
    onClick(Btn_ChangePalette, &TF_Scoreboard::Btn_ChangePaletteClick);
    onClick(Btn_SetAllColorsToDefault, &TF_Scoreboard::Btn_SetAllColorsToDefaultClick);
    onClick(Btn_SetDefaultBgColors, &TF_Scoreboard::Btn_SetDefaultBgColorsClick);
    onClick(Btn_SetDefaultColNameColors, &TF_Scoreboard::Btn_SetDefaultColNameColorsClick);
    onCombo(CB_GuiThemePreset, &TF_Scoreboard::CB_GuiThemePresetPropertiesChange);
    onToggle(TS_ImportColorsFromGuiThemeType, &TF_Scoreboard::TS_ImportColorsFromGuiThemeTypePropertiesChange);
    onClick(Btn_ImportColorsFromGuiTheme, &TF_Scoreboard::Btn_ImportColorsFromGuiThemeClick);
    onClick(Btn_ImportColorsFromCurrentGuiTheme, &TF_Scoreboard::Btn_ImportColorsFromCurrentGuiThemeClick);
    // The preview's popup actions reuse the button handlers, so both paths change the same
    // settings.
    connect(PBtn_SetAllColorsToDefault, &QAction::triggered, this, &TF_Scoreboard::Btn_SetAllColorsToDefaultClick);
    connect(PBtn_ImportColorsFromCurrentGuiTheme, &QAction::triggered, this,
            &TF_Scoreboard::Btn_ImportColorsFromCurrentGuiThemeClick);
}

// The flag is ignored. Activating the layout gives the panels their current geometry, which
// FormResize reads later in FormShow.
void TF_Scoreboard::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
}

// Spontaneous shows come from the window system, for example restoring a minimised window. Only
// shows caused by the program reload the controls from the settings.
void TF_Scoreboard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Never consumes an event: every event also goes on to the base filter. Resizes of either preview
// panel recompute both previews.
bool TF_Scoreboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == Pnl_StyleCstmPreview || watched == Pnl_Style_Preview_Internal))
        FormResize();
    // Any filtered press is offered to ColorComponentClick. A widget that belongs to no colour
    // group leaves the selection as it is.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* control = qobject_cast<QWidget*>(watched);
        // A spin edit's text field stands for the spin edit.
        if (qobject_cast<QLineEdit*>(control) && qobject_cast<QSpinBox*>(control->parentWidget()))
            control = control->parentWidget();
        ColorComponentClick(control);
    }
    return QWidget::eventFilter(watched, event);
}

// Loads every control from the current settings, using the silent setters. The order is: layout
// first, so later size reads are current; then the style tab, position, import mode, colours and
// selection; resizing last, after all content is set.
void TF_Scoreboard::FormShow()
{
    ScaleForCurrentDPI(false);
    const TScoreboardSettings& scoreboard = Data.Settings.Scoreboard;
    Lbl_StyleFromHud_Name->setText(QString::fromUtf16(ScoreboardStyleShortName(HudStyle(Data.Settings))));
    SetSwitchSilently(TS_StyleOverride, scoreboard.OverrideStyleFromHud, true);
    SetComboSilently(CB_ScoreboardStyle, ClampedIndex(scoreboard.CustomStyle, ScoreboardStyleCount), true);
    SetComboSilently(CB_KvxLanguage, ClampedIndex(Data.Settings.Installation.Language, LanguageCount), true);
    // With the override off, the style combo and the whole customization tab are disabled, so the
    // HUD style applies unchanged.
    for (QWidget* control : {static_cast<QWidget*>(Lbl_ScoreboardStyle), static_cast<QWidget*>(CB_ScoreboardStyle),
                             Tab_StyleCustomization})
        control->setEnabled(scoreboard.OverrideStyleFromHud);
    Btn_StylePreview->update();

    SetComboSilently(CB_FontSize, ClampedIndex(scoreboard.FontSize, ScoreboardFontSizeCount), true);
    SetSwitchSilently(TS_FontBold, scoreboard.FontBold, true);
    SetComboSilently(CB_LineHeight, ClampedIndex(scoreboard.LineHeight, ScoreboardLineHeightCount), true);
    SetComboSilently(CB_PosAndSizePreset, ClampedIndex(scoreboard.PositionPreset, ScoreboardPositionPresetCount), true);
    SetSwitchSilently(TS_UseCustomPosAndSize, scoreboard.UseCustomPosition, true);
    LoadScoreboardPositionControls();

    // True means "On select"; in that mode the import button is not needed and stays disabled.
    const bool onSelect = Data.PreviewOptions.ImportColorsFromGuiThemeType;
    SetSwitchSilently(TS_ImportColorsFromGuiThemeType, onSelect, true);
    Btn_ImportColorsFromGuiTheme->setEnabled(!onSelect);
    Lbl_CurrentGuiThemeName->setText(CurrentGuiThemeName(Data.Settings));
    // Only the switch is set here; whether it is enabled is decided by
    // UpdateScoreboardOutlineControls through UpdateScoreboardStyleControls below.
    SetSwitchSilently(TS_UseOutline, scoreboard.UseOutline, false);
    LoadScoreboardColorControls();
    SelectScoreboardColorItem();
    UpdateScoreboardStyleControls();
    SetSwitchSilently(TS_PreviewType, Data.PreviewOptions.ScoreboardPreviewType, true);
    FormResize();
}

// Fits the custom preview to its panel, then places the style picture. For a 1000 x 400 room, 1242
// x 304 does not fit, so it scales to 1000 x 244 (1000 * 304 / 1242, rounded down). For a 1400 x
// 500 room it stays 1242 x 304, placed 79 px from the left, centred across and kept at the top.
void TF_Scoreboard::FormResize()
{
    FitPreviewToControl(Pnl_StyleCstmPreview, Btn_StyleCustom, 1);
    // Qt scales for the monitor itself: the picture keeps its design size
    // where it fits, and shrinks, keeping its shape, where the panel is smaller.
    const QSize design(StylePreviewWidth, StylePreviewHeight);
    const QRect room = Pnl_Style_Preview_Internal->contentsRect();
    // Before the first layout the panel can have no area; returning keeps the picture from being
    // scaled to nothing.
    if (room.width() < 1 || room.height() < 1)
        return;
    const QSize size = room.width() >= design.width() && room.height() >= design.height()
                           ? design
                           : design.scaled(room.size(), Qt::KeepAspectRatio);
    Btn_StylePreview->setGeometry(room.left() + (room.width() - size.width()) / 2, room.top(), size.width(),
                                  size.height());
}

// Shows the size record ScoreboardSizeRecord picks for the current settings. It then re-enables
// the custom controls by the stored switch and repaints the preview.
void TF_Scoreboard::LoadScoreboardPositionControls()
{
    const TScoreboardSize& size = ScoreboardSizeRecord(Data.Settings.Scoreboard);
    SetSwitchSilently(TS_Centered, size.Centered, false);
    SetTrackBarAndSpinEditValue(TB_Height, SE_Height, size.Tall, false);
    UpdateScoreboardCustomPositionControls(Data.Settings.Scoreboard.UseCustomPosition);
    RepaintCustomPreview();
}

// Column-name colours are editable only when the override is on and the chosen style is Classic.
// The outline rules are refreshed first because they share the classic condition.
void TF_Scoreboard::UpdateScoreboardStyleControls()
{
    UpdateScoreboardOutlineControls();
    const bool classic = Data.Settings.Scoreboard.OverrideStyleFromHud &&
                         Data.Settings.Scoreboard.CustomStyle == ScoreboardStyles::Classic;
    Lbl_ColNames->setEnabled(classic);
    Btn_SetDefaultColNameColors->setEnabled(classic);
    for (std::uint16_t item = FirstColumnNameItem; item < ColorItemCount; ++item) {
        const TColorGroup& group = ColorGroupOfItem(item);
        group.Lbl_Color->setEnabled(classic);
        group.Img_Color->setEnabled(classic);
        EnableControlGroup(classic, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
    }
}

// The outline also needs a centred or maxed size, so every handler that changes position, height
// or preset calls this again.
void TF_Scoreboard::UpdateScoreboardOutlineControls()
{
    const TScoreboardSettings& scoreboard = Data.Settings.Scoreboard;
    const bool outline = scoreboard.OverrideStyleFromHud && scoreboard.CustomStyle == ScoreboardStyles::Classic &&
                         TScoreboardSize_IsCenteredOrMaxed(ScoreboardSizeRecord(scoreboard));
    const TColorGroup& group = ColorGroupOfItem(OutlineItem);
    for (QWidget* control : {static_cast<QWidget*>(Lbl_Outline), static_cast<QWidget*>(Lbl_UseOutline),
                             static_cast<QWidget*>(TS_UseOutline), static_cast<QWidget*>(group.Lbl_Color),
                             static_cast<QWidget*>(group.Img_Color)})
        control->setEnabled(outline);
    EnableControlGroup(outline, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
}

// The custom position controls depend on both the override and the given switch value, which is
// normally the stored UseCustomPosition.
void TF_Scoreboard::UpdateScoreboardCustomPositionControls(bool useCustom)
{
    const bool enabled = Data.Settings.Scoreboard.OverrideStyleFromHud && useCustom;
    for (QWidget* control :
         std::initializer_list<QWidget*>{Lbl_PosAndSize_CopyValuesFromPreset, Btn_PosAndSize_CopyValuesFromPreset,
                                         Lbl_Centered, TS_Centered, Lbl_Height, TB_Height, SE_Height})
        control->setEnabled(enabled);
}

void TF_Scoreboard::RepaintCustomPreview()
{
    Btn_StyleCustom->update();
}

// The isEnabled guard ignores switch changes while the control is disabled. The enabling below
// repeats the rule used in FormShow.
void TF_Scoreboard::TS_StyleOverridePropertiesChange()
{
    if (!TS_StyleOverride->isEnabled())
        return;
    const bool override = TS_StyleOverride->isChecked();
    Data.Settings.Scoreboard.OverrideStyleFromHud = override;
    for (QWidget* control : {static_cast<QWidget*>(Lbl_ScoreboardStyle), static_cast<QWidget*>(CB_ScoreboardStyle),
                             Tab_StyleCustomization})
        control->setEnabled(override);
    Btn_StylePreview->update();
    UpdateScoreboardStyleControls();
    // The custom-position rule depends on the override too; without this the
    // copy button and the height stayed greyed until another control reloaded them.
    UpdateScoreboardCustomPositionControls(Data.Settings.Scoreboard.UseCustomPosition);
    RepaintCustomPreview();
}

// Writes the style only when ChosenItem returns a value, so an empty or unset selection changes
// nothing. A new style changes which colour groups are editable and both pictures.
void TF_Scoreboard::CB_ScoreboardStylePropertiesChange()
{
    if (const auto style = ChosenItem(*CB_ScoreboardStyle, ScoreboardStyleCount)) {
        Data.Settings.Scoreboard.CustomStyle = *style;
        UpdateScoreboardStyleControls();
        Btn_StylePreview->update();
        RepaintCustomPreview();
    }
}

// The language only changes which style picture is shown.
void TF_Scoreboard::CB_KvxLanguagePropertiesChange()
{
    if (const auto language = ChosenItem(*CB_KvxLanguage, LanguageCount)) {
        Data.Settings.Installation.Language = *language;
        Btn_StylePreview->update();
    }
}

void TF_Scoreboard::CB_FontSizePropertiesChange()
{
    if (const auto size = ChosenItem(*CB_FontSize, ScoreboardFontSizeCount)) {
        Data.Settings.Scoreboard.FontSize = *size;
        RepaintCustomPreview();
    }
}

void TF_Scoreboard::TS_FontBoldPropertiesChange()
{
    if (!TS_FontBold->isEnabled())
        return;
    Data.Settings.Scoreboard.FontBold = TS_FontBold->isChecked();
    RepaintCustomPreview();
}

void TF_Scoreboard::CB_LineHeightPropertiesChange()
{
    if (const auto height = ChosenItem(*CB_LineHeight, ScoreboardLineHeightCount)) {
        Data.Settings.Scoreboard.LineHeight = *height;
        RepaintCustomPreview();
    }
}

// A new preset can change the size record shown and whether an outline is allowed, so both are
// refreshed.
void TF_Scoreboard::CB_PosAndSizePresetPropertiesChange()
{
    if (const auto preset = ChosenItem(*CB_PosAndSizePreset, ScoreboardPositionPresetCount)) {
        Data.Settings.Scoreboard.PositionPreset = *preset;
        UpdateScoreboardOutlineControls();
        LoadScoreboardPositionControls();
    }
}

void TF_Scoreboard::TS_UseCustomPosAndSizePropertiesChange()
{
    if (!TS_UseCustomPosAndSize->isEnabled())
        return;
    Data.Settings.Scoreboard.UseCustomPosition = TS_UseCustomPosAndSize->isChecked();
    UpdateScoreboardOutlineControls();
    LoadScoreboardPositionControls();
}

// Copies the whole preset record into the custom position; the preset index goes through
// ClampedIndex before it selects the record.
void TF_Scoreboard::Btn_PosAndSize_CopyValuesFromPresetClick()
{
    Data.Settings.Scoreboard.CustomPosition =
        ScoreboardSizePresets[ClampedIndex(Data.Settings.Scoreboard.PositionPreset, ScoreboardPositionPresetCount)];
    UpdateScoreboardOutlineControls();
    LoadScoreboardPositionControls();
}

// Writes only the custom record's Centered flag; centring decides whether an outline is allowed.
void TF_Scoreboard::TS_CenteredPropertiesChange()
{
    if (!TS_Centered->isEnabled())
        return;
    Data.Settings.Scoreboard.CustomPosition.Centered = TS_Centered->isChecked();
    UpdateScoreboardOutlineControls();
    RepaintCustomPreview();
}

// Stores the slider's height only when TrackBarValue returns one for the height range, then
// mirrors it into the spin edit.
void TF_Scoreboard::TB_HeightPropertiesChange()
{
    if (const auto value = TrackBarValue(*TB_Height, ScoreboardCustomTallMin, ScoreboardCustomTallMax)) {
        Data.Settings.Scoreboard.CustomPosition.Tall = *value;
        MirrorIntoSpinEdit(SE_Height, *value);
        UpdateScoreboardOutlineControls();
        RepaintCustomPreview();
    }
}

// The guard skips changes while the spin edit is disabled. ApplyPositionSpinEdit is given the
// slider, the spin edit and the Tall field it updates.
void TF_Scoreboard::SE_HeightPropertiesChange()
{
    if (!SE_Height->isEnabled())
        return;
    ApplyPositionSpinEdit(TB_Height, SE_Height, Data.Settings.Scoreboard.CustomPosition.Tall);
    UpdateScoreboardOutlineControls();
    RepaintCustomPreview();
}

void TF_Scoreboard::TS_UseOutlinePropertiesChange()
{
    if (!TS_UseOutline->isEnabled())
        return;
    Data.Settings.Scoreboard.UseOutline = TS_UseOutline->isChecked();
    RepaintCustomPreview();
}

// True is the "Image" state; the preview then uses PreviewBgImage if it loaded.
void TF_Scoreboard::TS_PreviewTypePropertiesChange()
{
    if (!TS_PreviewType->isEnabled())
        return;
    Data.PreviewOptions.ScoreboardPreviewType = TS_PreviewType->isChecked();
    RepaintCustomPreview();
}

// --- colours ---------------------------------------------------------------------------

TRgbaColor& TF_Scoreboard::ColorOfItem(std::uint16_t item)
{
    // Item 0 and any number past the last item map to the preview background, so a stray item
    // number edits that colour. Item 3, for example, uses row 2 and returns
    // Colors.Color_GeneralBg.
    if (item == 0 || item >= ColorItemCount)
        return Data.Settings.Scoreboard.Color_PreviewBg;
    return Data.Settings.Scoreboard.Colors.*(ScoreboardColorRows[item - 1].Field);
}

QLabel* TF_Scoreboard::CaptionOfItem(std::uint16_t item) const
{
    // Same mapping as ColorOfItem: item 0 or out of range gives the preview background caption.
    return item == 0 || item >= ColorItemCount ? Lbl_Color_PreviewBg : ColorGroupOfItem(item).Lbl_Color;
}

TColorSwatch* TF_Scoreboard::SwatchOfItem(std::uint16_t item) const
{
    // Same mapping as ColorOfItem for the swatch.
    return item == 0 || item >= ColorItemCount ? Img_Color_PreviewBg : ColorGroupOfItem(item).Img_Color;
}

// All swatches, item 0 included, show their stored colours, but only items 1 and up have spin
// edits.
void TF_Scoreboard::LoadScoreboardColorControls()
{
    for (std::uint16_t item = 0; item < ColorItemCount; ++item)
        SwatchOfItem(item)->SetColor(ColorOfItem(item));
    // With ColorEditEventsOn off, filling the spin edits does not run SE_ColorPropertiesChange.
    // That handler would select each group in turn and push its colour into the picker.
    ColorEditEventsOn = false;
    for (std::uint16_t item = 1; item < ColorItemCount; ++item) {
        const TColorGroup& group = ColorGroupOfItem(item);
        SetColorSpinEdits(ColorOfItem(item), group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
    }
    ColorEditEventsOn = true;
    RepaintCustomPreview();
}

// Clears the highlight from every item, then marks the selected one and shows its colour in the
// picker. At most one item is highlighted.
void TF_Scoreboard::SelectScoreboardColorItem()
{
    for (std::uint16_t item = 0; item < ColorItemCount; ++item)
        UnhighlightLabelAndEdit(CaptionOfItem(item), SwatchOfItem(item));
    HighlightLabelAndEdit(CaptionOfItem(SelectedColorItem), SwatchOfItem(SelectedColorItem));
    ShowSelectedColorInPicker();
}

// While the picker is disabled, ColorPickerColorChanged returns at once, so showing a stored
// colour does not write it back or touch the spin edits.
void TF_Scoreboard::ShowSelectedColorInPicker()
{
    Picker->setEnabled(false);
    Picker->setColor(PickerColorOf(ColorOfItem(SelectedColorItem)));
    Picker->setEnabled(true);
}

// Maps a pressed widget to its colour item. Preview background widgets give item 0; otherwise the
// first group that contains the widget wins. A widget in no group keeps the current item, and the
// selection is redrawn only when it changes.
void TF_Scoreboard::ColorComponentClick(QWidget* sender)
{
    std::uint16_t item = SelectedColorItem;
    if (sender == Pnl_Color_PreviewBg || sender == Img_Color_PreviewBg || sender == Lbl_Color_PreviewBg) {
        item = 0;
    } else {
        for (std::uint16_t candidate = 1; candidate < ColorItemCount; ++candidate)
            if (IsControlInColorGroup(sender, ColorGroupOfItem(candidate))) {
                item = candidate;
                break;
            }
    }
    if (item != SelectedColorItem) {
        SelectedColorItem = item;
        SelectScoreboardColorItem();
    }
}

// A user change in the picker flows to the swatch, then the spin edits, then the stored colour,
// then the preview. The isEnabled guard skips changes made while ShowSelectedColorInPicker is
// showing a stored colour.
void TF_Scoreboard::ColorPickerColorChanged()
{
    if (!Picker->isEnabled())
        return;
    TRgbaColor color = RgbaOf(Picker->color());
    SwatchOfItem(SelectedColorItem)->SetColor(color);
    // The preview background is stored with alpha 255, so it is always opaque; it has no spin
    // edits to update.
    if (SelectedColorItem == 0 || SelectedColorItem >= ColorItemCount) {
        color.A = 255;
    } else {
        const TColorGroup& group = ColorGroupOfItem(SelectedColorItem);
        // Events are off so the mirrored values do not loop back through SE_ColorPropertiesChange
        // into the picker.
        ColorEditEventsOn = false;
        SetColorSpinEdits(color, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA);
        ColorEditEventsOn = true;
    }
    ColorOfItem(SelectedColorItem) = color;
    RepaintCustomPreview();
}

// Finds the group whose R, G, B or A edit is given; an edit in no group gives 0, the preview
// background item.
std::uint16_t TF_Scoreboard::ScoreboardColorItemOfSpinEdit(const QSpinBox* edit) const
{
    for (std::uint16_t item = 1; item < ColorItemCount; ++item) {
        const TColorGroup& group = ColorGroupOfItem(item);
        if (IsControlOneOf4(edit, group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA))
            return item;
    }
    return 0;
}

// A spin edit change first selects its group if needed; that shows the stored colour in the
// picker. The new values are then sent to the enabled picker, whose colorChanged handler stores
// them and updates the swatch. So a typed value reaches the settings through the picker.
void TF_Scoreboard::SE_ColorPropertiesChange(QSpinBox* sender)
{
    if (!ColorEditEventsOn)
        return;
    if (ScoreboardColorItemOfSpinEdit(sender) != SelectedColorItem) {
        SelectedColorItem = ScoreboardColorItemOfSpinEdit(sender);
        SelectScoreboardColorItem();
    }
    // Item 0 has no spin edits, so there is nothing to read.
    if (SelectedColorItem == 0 || SelectedColorItem >= ColorItemCount)
        return;
    const TColorGroup& group = ColorGroupOfItem(SelectedColorItem);
    // An edit cleared while typing has no value yet; the colour stays as it is until all four hold
    // numbers.
    for (const QSpinBox* edit : {group.SE_ColorR, group.SE_ColorG, group.SE_ColorB, group.SE_ColorA})
        if (edit->cleanText().isEmpty())
            return;
    Picker->setColor(QColor(ReadByteFromEdit(group.SE_ColorR), ReadByteFromEdit(group.SE_ColorG),
                            ReadByteFromEdit(group.SE_ColorB), ReadByteFromEdit(group.SE_ColorA)));
}

// Switches between the two picker layouts; the colour itself is left unchanged.
void TF_Scoreboard::Btn_ChangePaletteClick()
{
    Picker->setStyle(Picker->style() == ColorPicker::Style::GamutAndHueSlider
                         ? ColorPicker::Style::GamutAndLightnessSlider
                         : ColorPicker::Style::GamutAndHueSlider);
}

// Shared ending for every bulk change of the saved colours: swatches and spin edits reload with
// events held off, and the preview is repainted.
void TF_Scoreboard::AfterColorsReplaced()
{
    LoadScoreboardColorControls();
    // The picker shows the selected item's new colour, not the one it had before.
    ShowSelectedColorInPicker();
}

// Resets the saved colours, then reloads every colour control.
void TF_Scoreboard::Btn_SetAllColorsToDefaultClick()
{
    Data.Settings.Scoreboard.Colors.ResetToDefaults();
    AfterColorsReplaced();
}

// Only what ResetBackgrounds changes differs afterwards; the controls reload in full anyway.
void TF_Scoreboard::Btn_SetDefaultBgColorsClick()
{
    Data.Settings.Scoreboard.Colors.ResetBackgrounds();
    AfterColorsReplaced();
}

// Only what ResetTexts changes differs afterwards; the controls reload in full anyway.
void TF_Scoreboard::Btn_SetDefaultColNameColorsClick()
{
    Data.Settings.Scoreboard.Colors.ResetTexts();
    AfterColorsReplaced();
}

// In "By button" mode choosing a preset only changes the combo; the import waits for
// Btn_ImportColorsFromGuiThemeClick.
void TF_Scoreboard::CB_GuiThemePresetPropertiesChange()
{
    if (!Data.PreviewOptions.ImportColorsFromGuiThemeType)
        return;
    if (const auto preset = ChosenItem(*CB_GuiThemePreset, GuiThemePresetCount)) {
        TScoreboardColors_FromGuiTheme(Data.Settings.Scoreboard.Colors, GuiThemePresets[*preset]);
        AfterColorsReplaced();
    }
}

// Stores the import mode and enables the import button only in "By button" mode.
void TF_Scoreboard::TS_ImportColorsFromGuiThemeTypePropertiesChange()
{
    if (!TS_ImportColorsFromGuiThemeType->isEnabled())
        return;
    const bool onSelect = TS_ImportColorsFromGuiThemeType->isChecked();
    Data.PreviewOptions.ImportColorsFromGuiThemeType = onSelect;
    Btn_ImportColorsFromGuiTheme->setEnabled(!onSelect);
}

void TF_Scoreboard::Btn_ImportColorsFromGuiThemeClick()
{
    // Reads the combo directly; an empty combo gives -1, which the range check turns away.
    const int preset = CB_GuiThemePreset->currentIndex();
    if (preset < 0 || preset >= GuiThemePresetCount)
        return;
    TScoreboardColors_FromGuiTheme(Data.Settings.Scoreboard.Colors, GuiThemePresets[preset]);
    AfterColorsReplaced();
}

void TF_Scoreboard::Btn_ImportColorsFromCurrentGuiThemeClick()
{
    // When GetActiveGuiTheme returns no theme, the colours and controls stay as they are.
    if (const TGuiThemeColors* theme = GetActiveGuiTheme(Data.Settings)) {
        TScoreboardColors_FromGuiTheme(Data.Settings.Scoreboard.Colors, *theme);
        AfterColorsReplaced();
    }
}
