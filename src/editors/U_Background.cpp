/*
 * Page for choosing the main menu background and the options used when it is unpacked. The
 * constructor builds the controls and fills the aspect ratio combo and a first set of tiles. Each
 * non-spontaneous show reloads every control from the settings through silent writes. The handlers
 * then write the user's choices back into Settings: the background and options go to MainMenu, and
 * the aspect ratio goes to Installation. A change of the darker-pictures switch or of the chosen
 * tile rebuilds all tiles.
 */
#include "editors/U_Background.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QShowEvent>
#include <array>

#include "editors/EditorPageParts.h"
#include "editors/MenuBackgroundTiles.h"
#include "model/AppSettings.h"
#include "model/Games.h"
#include "model/MenuSettings.h"
#include "model/TableLookup.h"
#include "platform/ComboFiller.h"
#include "platform/widgets/TileStrip.h"
#include "platform/widgets/ToggleSwitch.h"

using namespace NS_KVX;

namespace {

// Tile size (at 96 DPI) by aspect ratio: the picture in the game's proportions.
constexpr std::array<QSize, AspectRatioCount> TileSizes = {{{240, 180}, {320, 180}, {288, 180}, {315, 135}}};
// This prefix marks the caption of the focused tile, the one holding the chosen background.
const QString TickPrefix = QStringLiteral("\u2714 ");

int StoredBackground(TAppSettings& settings)
{
    // The stored value is clamped into the preset table, so an out-of-range value from a settings
    // file still names a real tile.
    return ClampedIndex(settings.MainMenu.Background, MenuThemePresetCount);
}

} // namespace

TF_Background::TF_Background(QWidget* owner, TAppSettings& settings) : QWidget(owner), Settings(settings)
{
    setObjectName("F_Background");
    BuildControls();
    FillImageComboBox(*CB_AspectRatio, AspectRatioCount, AspectRatioName);
    // These tiles are provisional; FormShow rebuilds them from the stored background before the
    // page is seen.
    FillBackgroundTiles(0);
}

void TF_Background::BuildControls()
{
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* settings = new QWidget(this);
    settings->setObjectName("Pnl_Background_Settings");
    // The settings column has a fixed width of 502 pixels; the tile strip to its right takes all
    // the remaining width.
    settings->setFixedWidth(502);
    auto* column = new QVBoxLayout(settings);
    column->setContentsMargins(10, 0, 0, 0);
    column->setSpacing(0);

    Lbl_Background_AspectRatio = AddSectionHeading(
        column, "Lbl_Background_AspectRatio",
        "You have to choose your aspect ratio to unpack the image in the appropriate proportions:", 64);
    Lbl_AspectRatio = MakeRowLabel(settings, "Lbl_AspectRatio", u"Game aspect ratio:", 230);
    CB_AspectRatio = MakePageCombo(settings, "CB_AspectRatio");
    AddFormRow(column, Lbl_AspectRatio, {CB_AspectRatio}, 48);
    AddSectionLine(column, "Bvl_Background_AspectRatio");

    Lbl_Background_DarkerImages =
        AddSectionHeading(column, "Lbl_Background_DarkerImages",
                          "If you use the maximum gamma in the game settings (1.6), then use darker images:", 64);
    Lbl_DarkerImages = MakeRowLabel(settings, "Lbl_DarkerImages", u"Use darker images:", 230);
    TS_DarkerImages = MakePageSwitch(settings, "TS_DarkerImages");
    AddFormRow(column, Lbl_DarkerImages, {TS_DarkerImages}, 48);
    AddSectionLine(column, "Bvl_Background_DarkerImages");

    Lbl_BackgroundAnimation = MakeRowLabel(settings, "Lbl_BackgroundAnimation", u"Slightly animate image:", 230);
    TS_BackgroundAnimation = MakePageSwitch(settings, "TS_BackgroundAnimation");
    // This default is set before the handlers are connected, so it stores nothing. FormShow later
    // replaces it with the stored value.
    TS_BackgroundAnimation->setChecked(true);
    Lbl_BackgroundAnimation_NoPreview = MakePageLabel(settings, "Lbl_BackgroundAnimation_NoPreview", "no preview");
    Lbl_BackgroundAnimation_NoPreview->setAlignment(Qt::AlignCenter);
    // The "no preview" note is disabled so that it shows greyed out beside the switch.
    Lbl_BackgroundAnimation_NoPreview->setEnabled(false);
    AddFormRow(column, Lbl_BackgroundAnimation, {TS_BackgroundAnimation, Lbl_BackgroundAnimation_NoPreview}, 58);
    column->addStretch(1);
    // Labels are aligned only after the last row exists, because the function collects every
    // tagged label under settings.
    AlignFormLabels(settings, 230);
    page->addWidget(settings);

    auto* tiles = new QFrame(this);
    tiles->setObjectName("Pnl_Background_Tiles");
    tiles->setFrameShape(QFrame::NoFrame);
    auto* tilesLayout = new QVBoxLayout(tiles);
    tilesLayout->setContentsMargins(10, 0, 2, 0);
    TC_Backgrounds = new TileStrip(tiles);
    TC_Backgrounds->setObjectName("TC_Backgrounds");
    TC_Backgrounds->setSpacing(12, 30);
    TC_Backgrounds->setGridRows(6, 10);
    TC_Backgrounds->setTextColor(Qt::yellow);
    QFont captionFont = TC_Backgrounds->font();
    captionFont.setPointSize(9);
    TC_Backgrounds->setFont(captionFont);
    tilesLayout->addWidget(TC_Backgrounds, 1);
    page->addWidget(tiles, 1);

    // The connections are made last, so that no setup step above reaches a handler.
    connect(TC_Backgrounds, &TileStrip::activated, this, &TF_Background::SelectBackgroundTile);
    connect(CB_AspectRatio, &QComboBox::currentIndexChanged, this, &TF_Background::CB_AspectRatioPropertiesChange);
    connect(TS_DarkerImages, &ToggleSwitch::toggled, this, &TF_Background::TS_DarkerImagesPropertiesChange);
    connect(TS_BackgroundAnimation, &ToggleSwitch::toggled, this,
            &TF_Background::TS_BackgroundAnimationPropertiesChange);
}

void TF_Background::ScaleForCurrentDPI(bool)
{
    if (layout())
        layout()->activate();
}

void TF_Background::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events, such as a window being restored from minimised, do not reload the
    // controls. Only a show made by the program does.
    if (!event->spontaneous())
        FormShow();
}

void TF_Background::FormShow()
{
    ScaleForCurrentDPI(false);
    // The combo is written silently, then the tile size follows the stored ratio. The darker
    // switch is set before the tiles are built, because FillBackgroundTiles reads its state.
    SetComboSilently(CB_AspectRatio, ClampedIndex(Settings.Installation.AspectRatio, AspectRatioCount), true);
    SetTileSizeFromAspectRatio();
    SetSwitchSilently(TS_DarkerImages, Settings.MainMenu.DarkerImages != 0, false);
    // Whether the darker switch is enabled depends on the stored background, not on what the
    // silent write left it as.
    UpdateDarkerImagesEnabled();
    FillBackgroundTiles(StoredBackground(Settings));
    SetSwitchSilently(TS_BackgroundAnimation, Settings.MainMenu.Animation != 0, true);
}

void TF_Background::FillBackgroundTiles(int focused)
{
    // The strip holds pictures and captions together, so a caption or picture
    // change rebuilds its tiles; its signals stay quiet meanwhile.
    const bool darker = TS_DarkerImages->isChecked();
    const QSignalBlocker blocker(TC_Backgrounds);
    TC_Backgrounds->clear();
    for (TMenuThemePreset background = 0; background < MenuThemePresetCount; ++background) {
        // The focused tile is given the stored background's name. After a tile is picked,
        // SelectBackgroundTile has already stored that index, so both refer to the same
        // background.
        const QString caption =
            int(background) == focused
                ? TickPrefix + QString::fromUtf16(MenuThemePresetName(TMenuThemePreset(StoredBackground(Settings))))
                : QString::fromUtf16(MenuThemePresetName(background));
        TC_Backgrounds->addTile(MenuBackgroundTilePicture(background, darker), caption);
    }
    TC_Backgrounds->setCurrentIndex(focused);
}

void TF_Background::UpdateBackgroundTileCaptions()
{
    FillBackgroundTiles(TC_Backgrounds->currentIndex());
}

void TF_Background::SetTileSizeFromAspectRatio()
{
    // The clamped ratio indexes TileSizes; for example, ratio 1 gives 320 x 180 tiles.
    const int ratio = ClampedIndex(Settings.Installation.AspectRatio, AspectRatioCount);
    TC_Backgrounds->setTileSize(TileSizes[std::size_t(ratio)]);
}

void TF_Background::UpdateDarkerImagesEnabled()
{
    // Background 0 is the game's own menu, which has no darker variant, so the switch and its
    // labels are disabled for it. The raw stored value is tested here, not the clamped one.
    const bool enabled = Settings.MainMenu.Background != 0;
    TS_DarkerImages->setEnabled(enabled);
    Lbl_Background_DarkerImages->setEnabled(enabled);
    Lbl_DarkerImages->setEnabled(enabled);
}

void TF_Background::SelectBackgroundTile()
{
    const int focused = TC_Backgrounds->currentIndex();
    // A current index of -1, meaning no tile, or one beyond the table stores nothing.
    if (focused < 0 || focused >= MenuThemePresetCount)
        return;
    Settings.MainMenu.Background = TMenuThemePreset(focused);
    // The tiles are rebuilt so that the tick moves to the newly chosen tile.
    UpdateBackgroundTileCaptions();
    UpdateDarkerImagesEnabled();
}

void TF_Background::CB_AspectRatioPropertiesChange()
{
    // ChosenItem yields a value only for an index inside the table, so an empty or out-of-range
    // combo leaves the settings unchanged.
    if (const auto ratio = ChosenItem(*CB_AspectRatio, AspectRatioCount)) {
        Settings.Installation.AspectRatio = *ratio;
        SetTileSizeFromAspectRatio();
    }
}

void TF_Background::TS_DarkerImagesPropertiesChange()
{
    // A disabled switch means the change came from a silent write by code, so it is not stored.
    if (!TS_DarkerImages->isEnabled())
        return;
    Settings.MainMenu.DarkerImages = TS_DarkerImages->isChecked() ? 1 : 0;
    // The tiles are rebuilt with the other picture set, keeping the current tile focused.
    FillBackgroundTiles(TC_Backgrounds->currentIndex());
}

void TF_Background::TS_BackgroundAnimationPropertiesChange()
{
    if (!TS_BackgroundAnimation->isEnabled())
        return;
    Settings.MainMenu.Animation = TS_BackgroundAnimation->isChecked() ? 1 : 0;
}
