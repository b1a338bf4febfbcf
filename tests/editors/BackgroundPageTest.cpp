// The menu background page: eleven tiles choose the background, darker
// pictures and the animation, and the tiles follow the aspect ratio.

#include <QComboBox>
#include <QDir>
#include <array>
#include <cmath>
#include <vector>
#include <QLabel>

#include "EditorPageTestSupport.h"
#include "editors/MenuBackgroundTiles.h"
#include "editors/U_Background.h"
#include "model/MenuSettings.h"
#include "platform/widgets/TileStrip.h"

namespace {

using namespace NS_KVX;
using BackgroundPage = EditorPageFixture<TF_Background>;

// Shorthand for the main-menu part of the settings, which each test seeds before Open and reads
// back after acting on the page.
TMenuSettings& Menu(TAppSettings& settings)
{
    return settings.MainMenu;
}

QColor TileCentre(TF_Background& page, int tile)
{
    // Grabs the whole strip and samples the pixel at the tile's centre, so the tile must lie in
    // the strip's visible area; the darker-pictures test seeds the stored background for that
    // reason.
    return page.TC_Backgrounds->grab().toImage().pixelColor(page.TC_Backgrounds->tileRect(tile).center());
}

void PressTile(TF_Background& page, int tile)
{
    // Clicks the tile's centre with no modifiers, the same path a user takes to choose a tile.
    QTest::mouseClick(page.TC_Backgrounds, Qt::LeftButton, {}, page.TC_Backgrounds->tileRect(tile).center());
}

TEST_F(BackgroundPage, OpensOnTheStoredBackgroundWithItsTick)
{
    TF_Background& page = Open();
    // The default settings store background 8 at 16:9. Only the chosen tile's caption carries the
    // U+2714 tick before its name, as tile 2's plain caption shows, and at 16:9 a tile is 320 ×
    // 180.
    EXPECT_EQ(page.TC_Backgrounds->count(), 11);
    EXPECT_EQ(page.TC_Backgrounds->currentIndex(), 8);
    EXPECT_EQ(page.TC_Backgrounds->caption(8), QString::fromUtf16(u"\u2714 PadLambda"));
    EXPECT_EQ(page.TC_Backgrounds->caption(2), "RezedIdo");
    EXPECT_EQ(page.CB_AspectRatio->currentText(), "16:9");
    EXPECT_EQ(page.TC_Backgrounds->tileSize(), QSize(320, 180));
    EXPECT_TRUE(page.TS_BackgroundAnimation->isChecked());
    EXPECT_FALSE(page.TS_DarkerImages->isChecked());
    // The darker switch is enabled because background 8 is not tile 0, the only tile that disables
    // it in these tests.
    EXPECT_TRUE(page.TS_DarkerImages->isEnabled());
    EXPECT_EQ(Menu(Settings()).Background, 8);
}

TEST_F(BackgroundPage, TilesAreChosenByPressSpaceOrEnter)
{
    TF_Background& page = Open();
    // A mouse press chooses and stores at once, and the tick moves from tile 8 to tile 2.
    PressTile(page, 2);
    EXPECT_EQ(Menu(Settings()).Background, 2);
    EXPECT_EQ(page.TC_Backgrounds->caption(2), QString::fromUtf16(u"\u2714 RezedIdo"));
    EXPECT_EQ(page.TC_Backgrounds->caption(8), "PadLambda");

    page.TC_Backgrounds->setFocus();
    // Right moves only the keyboard focus, from tile 2 to tile 3; the stored choice stays 2 until
    // Space or Return, and an unrelated letter key is ignored.
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Right);
    EXPECT_EQ(Menu(Settings()).Background, 2) << "moving the focus chooses nothing";
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_A);
    EXPECT_EQ(Menu(Settings()).Background, 2);
    // Space chooses the focused tile 3; Left then Return takes the focus back to tile 2 and
    // chooses it.
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Space);
    EXPECT_EQ(Menu(Settings()).Background, 3);
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Left);
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Return);
    EXPECT_EQ(Menu(Settings()).Background, 2);
}

TEST_F(BackgroundPage, TheGamesOwnBackgroundHasNoDarkerPictures)
{
    Menu(Settings()).Background = 1; // tiles 0 and 1 in view
    TF_Background& page = Open();
    const QColor normalTile0 = TileCentre(page, 0);
    const QColor normalTile1 = TileCentre(page, 1);
    // Turning darker pictures on stores 1 and dims tile 1, while tile 0 keeps its exact pixel.
    Click(page.TS_DarkerImages);
    EXPECT_EQ(Menu(Settings()).DarkerImages, 1);
    EXPECT_EQ(TileCentre(page, 0), normalTile0);
    EXPECT_LT(TileCentre(page, 1).lightness(), normalTile1.lightness());

    // Choosing tile 0 disables the switch and both its labels but leaves it checked and the stored
    // value at 1, so the setting is kept for when another tile is chosen.
    PressTile(page, 0);
    EXPECT_EQ(Menu(Settings()).Background, 0);
    EXPECT_FALSE(page.TS_DarkerImages->isEnabled());
    EXPECT_FALSE(page.Lbl_DarkerImages->isEnabled());
    EXPECT_FALSE(page.Lbl_Background_DarkerImages->isEnabled());
    EXPECT_TRUE(page.TS_DarkerImages->isChecked());
    EXPECT_EQ(Menu(Settings()).DarkerImages, 1);

    // A fresh page opened on background 0 shows the same checked but disabled switch and still
    // draws tile 1 darker; choosing tile 1 enables the switch again.
    TF_Background& again = Open();
    EXPECT_TRUE(again.TS_DarkerImages->isChecked());
    EXPECT_FALSE(again.TS_DarkerImages->isEnabled());
    EXPECT_LT(TileCentre(again, 1).lightness(), normalTile1.lightness());
    PressTile(again, 1);
    EXPECT_TRUE(again.TS_DarkerImages->isEnabled());
}

TEST_F(BackgroundPage, TilesTakeTheProportionsOfTheAspectRatio)
{
    TF_Background& page = Open();
    // The aspect ratio is stored in the installation settings, not the menu settings. Tile height
    // stays 180 at index 0 and 2 while width follows the ratio: 240/180 = 4/3 and 288/180 = 16/10.
    // At index 3 the tile is 315 × 135, where 315/135 = 21/9.
    Choose(page.CB_AspectRatio, 3);
    EXPECT_EQ(Settings().Installation.AspectRatio, 3);
    EXPECT_EQ(page.TC_Backgrounds->tileSize(), QSize(315, 135));
    Choose(page.CB_AspectRatio, 0);
    EXPECT_EQ(page.TC_Backgrounds->tileSize(), QSize(240, 180));
    Choose(page.CB_AspectRatio, 2);
    EXPECT_EQ(page.TC_Backgrounds->tileSize(), QSize(288, 180));
}

TEST_F(BackgroundPage, TheChoicesSurviveARestart)
{
    TF_Background& page = Open();
    // The tile, both switches and the ratio are all changed before Restart, and each must come
    // back: tile 4 with its tick, darker on, animation off, and index 2 shown as 16:10.
    PressTile(page, 4);
    Click(page.TS_DarkerImages);
    Click(page.TS_BackgroundAnimation);
    Choose(page.CB_AspectRatio, 2);
    TF_Background& again = Restart();
    EXPECT_EQ(again.TC_Backgrounds->currentIndex(), 4);
    EXPECT_EQ(again.TC_Backgrounds->caption(4), QString::fromUtf16(u"\u2714 DavizovIriro"));
    EXPECT_TRUE(again.TS_DarkerImages->isChecked());
    EXPECT_FALSE(again.TS_BackgroundAnimation->isChecked());
    EXPECT_EQ(again.CB_AspectRatio->currentText(), "16:10");
}

TEST_F(BackgroundPage, StoredValuesPastTheirTablesAreClamped)
{
    // Out-of-range stored values are clamped to the last entry of each table: 99 becomes tile 10,
    // the last of eleven, and 12 becomes ratio index 3, whose 315 × 135 tiles show that the
    // clamped ratio also sets the tile size.
    Menu(Settings()).Background = 99;
    Settings().Installation.AspectRatio = 12;
    TF_Background& page = Open();
    EXPECT_EQ(page.TC_Backgrounds->currentIndex(), 10);
    EXPECT_EQ(page.CB_AspectRatio->currentIndex(), 3);
    EXPECT_EQ(page.TC_Backgrounds->tileSize(), QSize(315, 135));
}

} // namespace

namespace {

// The mean colour of a picture, premultiplied as the reference pictures of
// the texture maker hold it.
std::array<double, 3> MeanColour(const QImage& picture)
{
    // RGBA8888 fixes the byte order at R, G, B, A, so bytes 0 to 2 of each pixel are the colour
    // channels whatever the source format. Alpha is never read, so premultiplied values are
    // averaged as stored.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    std::array<double, 3> sum{};
    for (int y = 0; y < rgba.height(); ++y)
        for (int x = 0; x < rgba.width(); ++x) {
            const uchar* px = rgba.constScanLine(y) + 4 * x;
            for (int c = 0; c < 3; ++c)
                sum[std::size_t(c)] += px[c];
        }
    // Each channel sum is divided by the pixel count, giving a mean on the 0–255 scale; a picture
    // with no pixels gives 0/0 here.
    for (double& value : sum)
        value /= double(rgba.width() * rgba.height());
    return sum;
}

// The mean colour of the 16:9 texture the install writes for a background,
// with the second layer over it where there is one, from the block means the
// texture maker keeps of every texture it writes.
std::array<double, 3> InstalledMeanColour(int background, const char* tone)
{
    const QDir references(QStringLiteral(KVX_DATA_DIR "../gen/textures/reference/MainMenuBackgrounds"));
    // Files are matched by a two-digit, zero-padded number and the tone: background 4 with "dark"
    // matches 04_*_16x9_dark.png.
    const QString prefix = QStringLiteral("%1_").arg(background, 2, 10, QLatin1Char('0'));
    const QString suffix = QStringLiteral("_16x9_%1.png").arg(QLatin1String(tone));
    QImage base, layer;
    // A match whose name contains _layer_ is the second layer, any other is the base; when several
    // files match the same role, the last one listed wins.
    for (const QString& name : references.entryList({prefix + "*" + suffix}))
        (name.contains(QStringLiteral("_layer_")) ? layer : base) = QImage(references.filePath(name));
    // EXPECT rather than ASSERT, so a missing base is reported with its background and tone and
    // the function still returns a mean.
    EXPECT_FALSE(base.isNull()) << background << tone;
    std::array<double, 3> mean = MeanColour(base);
    // The layer's premultiplied mean is added to the base's mean scaled by the mean uncovered
    // share, 1 − alpha/255. A layer opaque on half its pixels and clear elsewhere gives
    // cover/count = 0.5, so half the base's mean shows through. The base enters only as its mean,
    // not pixel by pixel.
    if (!layer.isNull()) {
        const QImage rgba = layer.convertToFormat(QImage::Format_RGBA8888);
        std::array<double, 3> over{};
        const std::array<double, 3> below = mean;
        double cover = 0;
        for (int y = 0; y < rgba.height(); ++y)
            for (int x = 0; x < rgba.width(); ++x) {
                const uchar* px = rgba.constScanLine(y) + 4 * x;
                for (int c = 0; c < 3; ++c)
                    over[std::size_t(c)] += px[c];
                cover += px[3] / 255.0;
            }
        const double count = double(rgba.width() * rgba.height());
        for (std::size_t c = 0; c < 3; ++c)
            mean[c] = over[c] / count + below[c] * (1 - cover / count);
    }
    return mean;
}

TEST_F(BackgroundPage, TilesShowTheBackgroundsTheInstallWritesInAGrid)
{
    TF_Background& page = Open();
    // The same checks run twice: first with normal pictures, then, after one click turns darker
    // pictures on, against the dark references.
    for (bool darker : {false, true}) {
        if (darker)
            Click(page.TS_DarkerImages);
        std::vector<std::array<double, 3>> installed;
        // Backgrounds start at 1, so tile 0 is left out and entry background − 1 holds each
        // background's installed mean.
        for (int background = 1; background < MenuThemePresetCount; ++background)
            installed.push_back(InstalledMeanColour(background, darker ? "dark" : "normal"));
        // Sum of absolute channel differences on the 0–255 scale.
        const auto distance = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
            return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        };
        for (int background = 1; background < MenuThemePresetCount; ++background) {
            // Each tile picture is built directly for its preset and tone rather than grabbed from
            // the page, and it must be 320 × 180 before its mean is compared.
            const QImage tile = MenuBackgroundTilePicture(TMenuThemePreset(background), darker).toImage();
            ASSERT_EQ(tile.size(), QSize(320, 180)) << background;
            const auto shown = MeanColour(tile);
            const auto& own = installed[std::size_t(background - 1)];
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(shown[c], own[c], 10.0) << "background " << background << " darker " << darker;
            // Nearer its own background than any other.
            for (const auto& other : installed) {
                // Comparing by address skips only the tile's own entry, even if two backgrounds
                // had equal means.
                if (&other != &own) {
                    EXPECT_LT(distance(shown, own), distance(shown, other)) << "background " << background;
                }
            }
        }
    }
    // Eleven tiles of 320 x 180 in two columns, at most six rows, left to right.

    const TileStrip& tiles = *page.TC_Backgrounds;
    // QRect's right() and bottom() are inclusive, so +1 gives the first pixel past a tile and 12
    // is the gap. Tile 1 sits beside tile 0, tile 2 starts the second row, and tile 10 is in row
    // 5, column 0, level with tile 0's left edge.
    EXPECT_EQ(tiles.gridColumns(), 2);
    EXPECT_EQ(tiles.tileRect(1).top(), tiles.tileRect(0).top());
    EXPECT_EQ(tiles.tileRect(1).left(), tiles.tileRect(0).right() + 1 + 12);
    EXPECT_EQ(tiles.tileRect(2).top(), tiles.tileRect(0).bottom() + 1 + 12);
    EXPECT_EQ(tiles.tileRect(10).left(), tiles.tileRect(0).left());
}

} // namespace
