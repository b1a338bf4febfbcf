// The shell's pictures as the bar, the game tiles and the folder button show
// them: at the size asked, sharp at the screen's scale, greyed where their
// control is disabled, and in their own picture where one is given for a mode.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "ui/ShellResources.h"

namespace {

// The share of the picture's pixels that show colour (not grey).
double ColouredShare(const QImage& image)
{
    int coloured = 0;
    int shown = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 128)
                continue;
            ++shown;
            if (pixel.saturation() > 60)
                ++coloured;
        }
    return shown == 0 ? 0.0 : double(coloured) / shown;
}

TEST(ShellPictures, DrawAtTheSizeAskedKeepingTheirShape)
{
    struct Case {
        const char* path;
        QSize asked;
        QSize drawn;
    };
    const Case cases[] = {
        {":/shell/bar/hud.svg", {32, 32}, {32, 32}},
        {":/shell/bar/hud.svg", {24, 24}, {24, 24}},
        // The game pictures are 398 x 224: a square asks for the width.
        {":/shell/games/game0.svg", {398, 224}, {398, 224}},
        {":/shell/games/game0.svg", {199, 199}, {199, 112}},
    };
    for (const Case& c : cases) {
        const QIcon picture = ShellIcon(QString::fromLatin1(c.path));
        ASSERT_FALSE(picture.isNull()) << c.path;
        const QPixmap drawn = picture.pixmap(c.asked, 1.0);
        EXPECT_EQ(drawn.size(), c.drawn) << c.path;
        EXPECT_GT(ColouredShare(drawn.toImage()), 0.0) << c.path;
    }
}

TEST(ShellPictures, AreDrawnSharpAtTheScreensScale)
{
    const QPixmap drawn = ShellIcon(QStringLiteral(":/shell/bar/hud.svg")).pixmap(QSize(32, 32), 1.5);
    EXPECT_EQ(drawn.size(), QSize(48, 48));
    EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), 1.5);
}

TEST(ShellPictures, AreGreyedForADisabledControlAndTakeAModesOwnPicture)
{
    const QIcon glyph = ShellIcon(QStringLiteral(":/shell/bar/hud.svg"));
    const QImage normal = glyph.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage();
    const QImage disabled = glyph.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    EXPECT_GT(ColouredShare(normal), 0.05);
    EXPECT_LT(ColouredShare(disabled), ColouredShare(normal) / 2);

    QIcon folder = ShellIcon(QStringLiteral(":/shell/folder.svg"));
    folder.addFile(QStringLiteral(":/shell/folder_hot.svg"), QSize(), QIcon::Active);
    const QImage hot = ShellIcon(QStringLiteral(":/shell/folder_hot.svg")).pixmap(QSize(32, 32), 1.0).toImage();
    EXPECT_EQ(folder.pixmap(QSize(32, 32), 1.0, QIcon::Active).toImage(), hot);
    EXPECT_NE(folder.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage(), hot);
}

// Painted into a rectangle the picture fills it as its shape allows, centred,
// and nothing of a drawing that reaches past its frame shows outside it.
TEST(ShellPictures, PaintCentredInTheRectangleAndNothingOutside)
{
    for (const char* path : {":/shell/games/game0.svg", ":/shell/games/game2.svg", ":/shell/games/game3.svg"}) {
        QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            ShellIcon(QString::fromLatin1(path)).paint(&painter, canvas.rect());
        }
        // 200 x 112 in the middle: the rows above and below stay empty.
        for (int x = 0; x < canvas.width(); x += 10) {
            EXPECT_EQ(qAlpha(canvas.pixel(x, 40)), 0) << path << " " << x;
            EXPECT_EQ(qAlpha(canvas.pixel(x, 160)), 0) << path << " " << x;
        }
        EXPECT_EQ(qAlpha(canvas.pixel(100, 100)), 255) << path;
    }
}

} // namespace
