#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/TileStrip.h"

namespace {

class TileStripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        strip.setTileSize({100, 50});
        strip.setSpacing(10, 20);
        for (int i = 0; i < 7; ++i) {
            QPixmap picture(100, 50);
            picture.fill(Qt::darkGray);
            strip.addTile(picture, QString("Game %1").arg(i));
        }
        strip.resize(1000, 80); // 7 tiles need 20 + 7 * 100 + 6 * 10 + 20 = 800
        strip.show();
        strip.setCurrentIndex(2);
        strip.setCheckedIndex(2);
    }

    void Press(Qt::MouseButton button, const QPoint& pos) { QTest::mouseClick(&strip, button, {}, pos); }

    QList<int> Activations() const
    {
        QList<int> list;
        for (const QList<QVariant>& call : activated)
            list << call[0].toInt();
        return list;
    }

    TileStrip strip;
    QSignalSpy activated{&strip, &TileStrip::activated};
};

} // namespace

TEST_F(TileStripTest, ALeftClickChecksTheClickedTileEvenWhenItIsCheckedAlready)
{
    Press(Qt::LeftButton, strip.tileRect(5).center());
    Press(Qt::LeftButton, strip.tileRect(5).center());
    EXPECT_EQ(strip.currentIndex(), 5);
    EXPECT_EQ(strip.checkedIndex(), 5);
    EXPECT_EQ(Activations(), (QList<int>{5, 5}));
}

TEST_F(TileStripTest, OtherPressesReactivateTheCurrentTile)
{
    Press(Qt::RightButton, strip.tileRect(5).center());
    Press(Qt::LeftButton, QPoint(strip.tileRect(0).left() - 5, 2)); // beside every tile
    EXPECT_EQ(strip.currentIndex(), 2);
    EXPECT_EQ(strip.checkedIndex(), 2);
    EXPECT_EQ(Activations(), (QList<int>{2, 2}));
}

TEST_F(TileStripTest, ArrowKeysMoveTheCurrentTileAndSpaceOrEnterCheckIt)
{
    strip.setFocus();
    QTest::keyClick(&strip, Qt::Key_Right);
    QTest::keyClick(&strip, Qt::Key_Right);
    EXPECT_EQ(strip.currentIndex(), 4);
    EXPECT_EQ(strip.checkedIndex(), 2);
    EXPECT_TRUE(activated.isEmpty());

    QTest::keyClick(&strip, Qt::Key_Space);
    EXPECT_EQ(strip.checkedIndex(), 4);
    QTest::keyClick(&strip, Qt::Key_Home);
    QTest::keyClick(&strip, Qt::Key_Left); // no wrap to the last tile
    QTest::keyClick(&strip, Qt::Key_Return);
    EXPECT_EQ(strip.checkedIndex(), 0);
    EXPECT_EQ(Activations(), (QList<int>{4, 0}));
}

TEST_F(TileStripTest, TilesThatFitAreCentred)
{
    EXPECT_EQ(strip.tileRect(0).left(), (1000 - 800) / 2 + 20);
    EXPECT_EQ(strip.tileRect(0).top(), (80 - 50) / 2);
    EXPECT_FALSE(strip.canScrollLeft());
    EXPECT_FALSE(strip.canScrollRight());
}

TEST_F(TileStripTest, ANarrowStripScrollsByItsButtonsAndKeepsTheCurrentTileInView)
{
    strip.resize(300, 80);
    EXPECT_TRUE(strip.canScrollRight());
    const int before = strip.tileRect(0).left();
    Press(Qt::LeftButton, QPoint(strip.width() - 5, 40)); // the right scroll button
    EXPECT_LT(strip.tileRect(0).left(), before);
    EXPECT_TRUE(activated.isEmpty());

    strip.setFocus();
    QTest::keyClick(&strip, Qt::Key_End);
    EXPECT_EQ(strip.currentIndex(), 6);
    EXPECT_TRUE(strip.rect().contains(strip.tileRect(6)));
    EXPECT_FALSE(strip.canScrollRight());
}

// Keys that reach the first or last tile show the strip's end, with no
// arrow button left there, though the indent is wider than the button;
// likewise a strip that had its current tile scrolled in while it was small.
TEST_F(TileStripTest, TheFirstAndLastTilesShowTheStripsEnds)
{
    strip.setSpacing(10, 40);
    strip.resize(300, 80);
    strip.setFocus();
    QTest::keyClick(&strip, Qt::Key_End);
    EXPECT_FALSE(strip.canScrollRight());
    EXPECT_EQ(strip.tileRect(6).right(), strip.width() - 1 - 40);
    QTest::keyClick(&strip, Qt::Key_Home);
    EXPECT_FALSE(strip.canScrollLeft());
    EXPECT_EQ(strip.tileRect(0).left(), 40);

    TileStrip fresh;
    fresh.setTileSize({100, 50});
    fresh.setSpacing(10, 40);
    for (int i = 0; i < 7; ++i)
        fresh.addTile(QIcon(), QString("Game %1").arg(i));
    fresh.resize(100, 80);
    fresh.show();
    fresh.setCurrentIndex(0);
    fresh.resize(400, 80);
    EXPECT_FALSE(fresh.canScrollLeft());
    EXPECT_EQ(fresh.tileRect(0).left(), 40);
}

// A tile scrolled under the left scroll button leaves the button's band
// plain: neither its picture nor its caption shows through.
TEST_F(TileStripTest, ATileScrolledUnderAScrollButtonDoesNotShowThrough)
{
    strip.resize(300, 80);
    // Half a tile at a time, until a tile straddles the left button's band.
    const auto straddling = [this] {
        for (int i = 0; i < strip.count(); ++i)
            if (strip.tileRect(i).left() < 1 && strip.tileRect(i).right() > 1)
                return true;
        return false;
    };
    for (int step = 0; step < 8 && !(strip.canScrollLeft() && straddling()); ++step) {
        QWheelEvent wheel(QPointF(150, 40), QPointF(150, 40), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&strip, &wheel);
    }
    ASSERT_TRUE(strip.canScrollLeft() && straddling());
    const QImage image = strip.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(image.pixelColor(1, y), image.pixelColor(1, 0)) << y;
}

TEST_F(TileStripTest, TheCurrentTileWearsAFrameInTheHighlightColour)
{
    const QImage image = strip.grab().toImage();
    const QRect current = strip.tileRect(2);
    const QRect other = strip.tileRect(3);
    EXPECT_EQ(image.pixelColor(current.left() - 1, current.center().y()), QColor(255, 168, 0));
    EXPECT_NE(image.pixelColor(other.left() - 1, other.center().y()), QColor(255, 168, 0));
}

TEST_F(TileStripTest, AGridTallerThanTheStripScrollsByItsBarAndHasNoneWhenItFits)
{
    const auto* bar = strip.findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    strip.setGridRows(4, 10); // 2 columns fit 260 px: 4 rows need 2 * 10 + 4 * 50 + 3 * 10 = 250
    strip.resize(260, 300);
    EXPECT_FALSE(bar->isVisible());

    strip.resize(260, 120);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().right(), strip.width() - 1);
    // By whole rows of 60 px, to the last row whole at the bottom.
    EXPECT_EQ(bar->maximum(), 120);
    const int top = strip.tileRect(0).top() + bar->value();
    const_cast<QScrollBar*>(bar)->setValue(60);
    EXPECT_EQ(strip.tileRect(0).top(), top - 60);

    // Keys that move the current tile out of view move the bar with it.
    strip.setFocus();
    QTest::keyClick(&strip, Qt::Key_End);
    EXPECT_TRUE(strip.rect().contains(strip.tileRect(6)));
    EXPECT_EQ(strip.tileRect(0).top(), top - bar->value());
    EXPECT_GT(bar->value(), 60);
}

// A grid asks for the width of its preferred rows, but lays out only the
// columns its width holds, one at least: no tile reaches past its edges.
TEST_F(TileStripTest, AGridNeverLaysOutWiderThanItself)
{
    strip.setGridRows(2, 10); // 7 tiles in 2 rows want 4 columns: 2 * 20 + 4 * 100 + 3 * 10 = 470
    EXPECT_EQ(strip.sizeHint().width(), 470);
    EXPECT_EQ(strip.minimumSizeHint().width(), 140);
    struct TCase {
        int Width;
        int Columns;
    };
    for (const TCase& width : {TCase{470, 4}, TCase{469, 3}, TCase{260, 2}, TCase{140, 1}, TCase{100, 1}}) {
        strip.resize(width.Width, 200);
        EXPECT_EQ(strip.gridColumns(), width.Columns) << width.Width;
        if (width.Width < strip.minimumSizeHint().width())
            continue;
        for (int tile = 0; tile < strip.count(); ++tile) {
            const QRect at = strip.tileRect(tile);
            EXPECT_TRUE(at.left() >= 0 && at.right() < strip.width())
                << "tile " << tile << " at x " << at.left() << ".." << at.right() << " in " << width.Width;
        }
    }
}

// A grid scrolls by whole rows, and only as far as the current tile needs:
// the top row never shows cut.
TEST_F(TileStripTest, AGridScrollsByWholeRowsOnlyAsFarAsTheCurrentTileNeeds)
{
    strip.setGridRows(4, 10); // 2 columns of 4 rows, 60 px apart from 10 px down
    strip.resize(260, 125);   // shows the first two rows whole, with their frames
    strip.setCurrentIndex(0);
    strip.setFocus();
    const auto rowTop = [this] { return strip.tileRect(0).top(); };
    struct TStep {
        Qt::Key Key;
        int Current;
        int FirstRowTop;
    };
    const TStep steps[] = {
        {Qt::Key_Down, 2, 10},                           // in view already
        {Qt::Key_Down, 4, -50}, {Qt::Key_Down, 6, -110}, // one row each
        {Qt::Key_Up, 4, -110},  {Qt::Key_Up, 2, -50},    {Qt::Key_Up, 0, 10},
    };
    for (const TStep& step : steps) {
        QTest::keyClick(&strip, step.Key);
        EXPECT_EQ(strip.currentIndex(), step.Current);
        EXPECT_EQ(rowTop(), step.FirstRowTop) << "at tile " << step.Current;
    }
    QWheelEvent down(QPointF(50, 50), strip.mapToGlobal(QPointF(50, 50)), {}, {0, -120}, Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&strip, &down);
    EXPECT_EQ(rowTop(), -50);
}
