#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <algorithm>

#include "ElementPageFixture.h"
#include "hudbuilder/DamageAnimation.h"
#include "hudbuilder/U_HudBuilderPage_Damage.h"
#include "platform/widgets/ToggleSwitch.h"

namespace {

using namespace NS_KVX;

TEST(DamageAnimation, AlphaRisesToThePeakAtHalfTimeAndFallsBack)
{
    struct Case {
        float percent;
        std::uint8_t peak;
        std::uint8_t alpha;
    };
    const Case cases[] = {
        {0, 200, 0}, {25, 200, 100}, {50, 200, 200}, {75, 200, 100}, {100, 200, 0},
        {50, 255, 255}, {50, 0, 0}, {120, 200, 0}, // past the end: never below 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(DamageAnimationAlpha(c.percent, c.peak), c.alpha) << c.percent << " " << int(c.peak);
}

// The two effects as the page animates them: the time and colour each reads,
// its preview and the flag its painter is handed.
struct TEffect {
    const char* Name;
    std::uint16_t TDamageSettings::*Time;
    TRgbaColor THudColors::*Color;
    TPaintedButton* TF_HudBuilderPage_Damage::*Preview;
    bool TF_HudBuilderPage_Damage::*Animating;
};

const TEffect Effects[] = {
    {"indicators", &TDamageSettings::DamageIndicatorsAnimTime, &THudColors::Color_DamageIndicators,
     &TF_HudBuilderPage_Damage::Btn_DamageIndicatorsPreview, &TF_HudBuilderPage_Damage::IndicatorsAnimating},
    {"screen fill", &TDamageSettings::ScreenFillAnimTime, &THudColors::Color_DamageScreenFill,
     &TF_HudBuilderPage_Damage::Btn_DamageFillPreview, &TF_HudBuilderPage_Damage::ScreenFillAnimating},
};

class DamageAnimationPage : public ElementPageTest {
public:
    // The Damage page in its animated mode, the effect's time and colour set.
    TF_HudBuilderPage_Damage& AnimatedPage(const TEffect& effect, std::uint16_t timeMs, const TRgbaColor& color)
    {
        Slot().Damage.*effect.Time = timeMs;
        Slot().Colors.*effect.Color = color;
        auto& page = Show<TF_HudBuilderPage_Damage>(&TF_HudBuilder::Tab_Damage);
        if (!page.TS_DmgPreview->isChecked())
            QTest::mouseClick(page.TS_DmgPreview, Qt::LeftButton);
        return page;
    }

    void ExpectIdle(const TF_HudBuilderPage_Damage& page)
    {
        EXPECT_EQ(page.AnimatedAlpha, 0);
        EXPECT_FALSE(page.IndicatorsAnimating);
        EXPECT_FALSE(page.ScreenFillAnimating);
        EXPECT_TRUE(Builder->isEnabled());
        EXPECT_TRUE(page.isEnabled());
        EXPECT_FALSE(Data.Busy.IsBusy());
    }
};

// The alpha at known points of the effect's time, and what the preview paints:
// at half time the fill is the colour itself, before it the colour is faded.
TEST_F(DamageAnimationPage, TheAlphaFollowsTheEffectsTime)
{
    const QColor blue(0, 0, 255);
    for (const TEffect& effect : Effects) {
        SCOPED_TRACE(effect.Name);
        constexpr int Time = 2000;
        TF_HudBuilderPage_Damage& page = AnimatedPage(effect, Time, {0, 0, 255, 255});
        QTest::mouseClick(page.*effect.Preview, Qt::LeftButton);
        ASSERT_TRUE(page.*effect.Animating);
        EXPECT_TRUE(Data.Busy.IsBusy());
        EXPECT_FALSE(Data.Busy.IsWriting());
        EXPECT_FALSE(Builder->isEnabled());

        struct Point {
            int Ms;
            int Alpha;
        };
        for (const Point point : {Point{Time / 4, 127}, Point{Time / 2, 255}, Point{Time * 3 / 4, 127}}) {
            page.Animation.setCurrentTime(point.Ms);
            EXPECT_NEAR(page.AnimatedAlpha, point.Alpha, 1) << point.Ms;
            const int full = Pixels(page.*effect.Preview, blue);
            if (point.Alpha == 255)
                EXPECT_GT(full, 500) << point.Ms;
            else
                EXPECT_EQ(full, 0) << point.Ms;
        }
        page.Animation.setCurrentTime(Time);
        ExpectIdle(page);
        EXPECT_EQ(Pixels(page.*effect.Preview, blue), 0);
    }
}

// On the window's thread the animation plays for its time, shows the colour
// on the way and never past its alpha, and ends idle. Which frames a busy
// machine draws is its own: the frame of a given time is checked above.
TEST_F(DamageAnimationPage, PlaysForItsTimeAndUnlocksTheBuilder)
{
    const TEffect& effect = Effects[1];
    TF_HudBuilderPage_Damage& page = AnimatedPage(effect, 300, {255, 0, 0, 200});
    int peak = 0;
    QObject::connect(&page.Animation, &QVariantAnimation::valueChanged, &page,
                     [&page, &peak] { peak = std::max<int>(peak, page.AnimatedAlpha); });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(page.*effect.Preview, Qt::LeftButton);
    EXPECT_EQ(page.Animation.duration(), 300);
    ASSERT_TRUE(KvxTest::WaitFor([this] { return !Data.Busy.IsBusy(); }, "the animation ended and unlocked the builder"));
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_GT(peak, 0);
    EXPECT_LE(peak, 200);
    ExpectIdle(page);
    EXPECT_TRUE(dialogs->Calls().empty());
}

// Closing the builder halfway through the longest animation ends it at once.
TEST_F(DamageAnimationPage, ClosingTheBuilderMidAnimationIsImmediate)
{
    TF_HudBuilderPage_Damage& page = AnimatedPage(Effects[0], 5000, {255, 0, 0, 200});
    QTest::mouseClick(page.Btn_DamageIndicatorsPreview, Qt::LeftButton);
    QTest::qWait(50);
    ASSERT_TRUE(page.IndicatorsAnimating);
    QElapsedTimer clock;
    clock.start();
    Builder.reset();
    EXPECT_LT(clock.elapsed(), KvxTest::AnimationStopsAtOnce().count());
    EXPECT_FALSE(Data.Busy.IsBusy());
}

} // namespace
