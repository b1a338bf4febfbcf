// The main window's least size and place on the free areas of laptop
// screens at their scalings (in Qt's logical pixels, less a 32 px panel),
// with the frames window managers draw.

#include <gtest/gtest.h>

#include "platform/WindowFit.h"
#include "shell/ScreenFit.h"

namespace {

const QSize Designed{1268, 682};
const QMargins Gnome{0, 37, 0, 0};
const QMargins Kde{4, 30, 4, 4};

TEST(WindowPlacement, TheLeastSizeIsTheDesignedOneWhereItFitsElseTheFreeAreaLessTheFrame)
{
    struct Case {
        const char* screen;
        QRect available;
        QMargins frame;
        QSize least;
    };
    const Case cases[] = {
        {"1920x1080 at 150 %", {0, 0, 1280, 699}, Gnome, {1268, 662}},
        {"1366x768 at 125 %", {0, 0, 1093, 589}, Kde, {1085, 555}},
        {"1280x800 at 100 %", {0, 32, 1280, 768}, Kde, Designed},
        {"2560x1440 at 150 %", {0, 0, 1707, 939}, Gnome, Designed},
        {"3200x1800 at 200 %", {0, 16, 1600, 884}, Kde, Designed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittedMinimumSize(Designed, c.available, c.frame), c.least) << c.screen;
}

TEST(WindowPlacement, TheWindowOpensCentredInsideTheFreeAreaAndNeverAboveOrLeftOfIt)
{
    const QRect available{0, 32, 1280, 768};
    const QSize frame = Designed.grownBy(Kde);
    const QRect placed{PlacedInside(frame, available), frame};
    EXPECT_TRUE(available.contains(placed));
    EXPECT_LE(std::abs(placed.center().x() - available.center().x()), 1);
    EXPECT_LE(std::abs(placed.center().y() - available.center().y()), 1);
    // Larger than the area: its title bar and left edge stay on screen.
    EXPECT_EQ(PlacedInside(QSize(1600, 900), available), available.topLeft());
}

// A dialog asked for larger than the free area, or partly outside it: as
// large as the area leaves inside its frame (never below its least size),
// moved inside; one that fits stays as asked.
TEST(WindowPlacement, ADialogFitsTheFreeAreaWithItsFrame)
{
    struct Case {
        const char* name;
        QRect asked;
        QSize least;
        QRect fitted;
    };
    const QRect laptop{0, 0, 1093, 589};
    const Case cases[] = {
        {"fits: stays", {100, 100, 400, 200}, {100, 100}, {100, 100, 400, 200}},
        {"too wide: narrowed and moved in", {-18, 84, 1130, 421}, {1040, 400}, {4, 84, 1085, 421}},
        {"below the bottom: moved up", {300, 400, 500, 300}, {100, 100}, {300, 285, 500, 300}},
        {"least wider than the area: at its left", {-18, 84, 1200, 421}, {1150, 400}, {4, 84, 1150, 421}},
    };
    for (const Case& c : cases) {
        const QRect fitted = FittedInside(c.asked, c.least, laptop, Kde);
        EXPECT_EQ(fitted, c.fitted) << c.name;
        if (c.least.width() <= laptop.width()) {
            EXPECT_TRUE(laptop.contains(fitted.marginsAdded(Kde))) << c.name;
        }
    }
}

} // namespace

namespace {

// A dialog of client size `size` opened over a window framed as `over`:
// centred on it where that lies inside the free area, else moved only as far
// as it must; one too large for the area is made to fit it first.
TEST(WindowPlacement, ADialogOpensCentredOverItsWindowAndMovesOnlyAsFarAsItMust)
{
    struct Case {
        const char* name;
        QRect available;
        QRect over;
        QSize size;
        QSize least;
        QMargins frame;
        QRect placed;
    };
    const QRect laptop{0, 0, 1093, 589};
    const QRect hdPlus{0, 0, 1280, 694};
    const Case cases[] = {
        {"centred over the window", laptop, {0, 0, 1093, 589}, {400, 200}, {100, 100}, Kde, {346, 207, 400, 200}},
        {"centred over a window to one side", hdPlus, {100, 50, 700, 500}, {300, 150}, {100, 100}, Gnome,
         {300, 243, 300, 150}},
        {"a window near the right edge: moved left only", laptop, {700, 100, 600, 400}, {500, 200}, {100, 100}, Kde,
         {589, 213, 500, 200}},
        {"a window above the top: moved down only", hdPlus, {200, -300, 800, 500}, {400, 300}, {100, 100}, Gnome,
         {400, 37, 400, 300}},
        {"taller than the area: as tall as it allows", laptop, {0, 0, 1093, 589}, {400, 900}, {100, 100}, Kde,
         {346, 30, 400, 555}},
        {"least wider than the area: at its left", laptop, {0, 0, 1093, 589}, {1200, 300}, {1150, 100}, Kde,
         {4, 157, 1150, 300}},
    };
    for (const Case& c : cases) {
        const QRect placed = PlacedOver(c.over, c.size, c.least, c.available, c.frame);
        EXPECT_EQ(placed, c.placed) << c.name;
        if (c.least.width() <= c.available.width()) {
            EXPECT_TRUE(c.available.contains(placed.marginsAdded(c.frame))) << c.name;
        }
    }
}

} // namespace
