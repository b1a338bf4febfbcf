// The menu background page: eleven tiles choose the background, darker
// pictures and the animation, and the tiles follow the aspect ratio.

#include <QComboBox>
#include <QLabel>

#include "EditorPageTestSupport.h"
#include "editors/U_Background.h"
#include "model/MenuSettings.h"
#include "platform/widgets/TileStrip.h"

namespace {

using namespace NS_KVX;
using BackgroundPage = EditorPageFixture<TF_Background>;

TMenuSettings& Menu()
{
    return AppData.Settings.MainMenu;
}

QColor TileCentre(TF_Background& page, int tile)
{
    return page.TC_Backgrounds->grab().toImage().pixelColor(page.TC_Backgrounds->tileRect(tile).center());
}

void PressTile(TF_Background& page, int tile)
{
    QTest::mouseClick(page.TC_Backgrounds, Qt::LeftButton, {}, page.TC_Backgrounds->tileRect(tile).center());
}

TEST_F(BackgroundPage, OpensOnTheStoredBackgroundWithItsTick)
{
    TF_Background& page = Open();
    EXPECT_EQ(page.TC_Backgrounds->count(), 11);
    EXPECT_EQ(page.TC_Backgrounds->currentIndex(), 8);
    EXPECT_EQ(page.TC_Backgrounds->caption(8), QString::fromUtf16(u"\u2714 PadLambda"));
    EXPECT_EQ(page.TC_Backgrounds->caption(2), "RezedIdo");
    EXPECT_EQ(page.CB_AspectRatio->currentText(), "16:9");
    EXPECT_EQ(page.TC_Backgrounds->tileSize(), QSize(320, 180));
    EXPECT_TRUE(page.TS_BackgroundAnimation->isChecked());
    EXPECT_FALSE(page.TS_DarkerImages->isChecked());
    EXPECT_TRUE(page.TS_DarkerImages->isEnabled());
    EXPECT_EQ(Menu().Background, 8);
}

TEST_F(BackgroundPage, TilesAreChosenByPressSpaceOrEnter)
{
    TF_Background& page = Open();
    PressTile(page, 2);
    EXPECT_EQ(Menu().Background, 2);
    EXPECT_EQ(page.TC_Backgrounds->caption(2), QString::fromUtf16(u"\u2714 RezedIdo"));
    EXPECT_EQ(page.TC_Backgrounds->caption(8), "PadLambda");

    page.TC_Backgrounds->setFocus();
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Right);
    EXPECT_EQ(Menu().Background, 2) << "moving the focus chooses nothing";
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_A);
    EXPECT_EQ(Menu().Background, 2);
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Space);
    EXPECT_EQ(Menu().Background, 3);
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Left);
    QTest::keyClick(page.TC_Backgrounds, Qt::Key_Return);
    EXPECT_EQ(Menu().Background, 2);
}

TEST_F(BackgroundPage, TheGamesOwnBackgroundHasNoDarkerPictures)
{
    Menu().Background = 1; // tiles 0 and 1 in view
    TF_Background& page = Open();
    const QColor normalTile0 = TileCentre(page, 0);
    const QColor normalTile1 = TileCentre(page, 1);
    Click(page.TS_DarkerImages);
    EXPECT_EQ(Menu().DarkerImages, 1);
    EXPECT_EQ(TileCentre(page, 0), normalTile0);
    EXPECT_LT(TileCentre(page, 1).lightness(), normalTile1.lightness());

    PressTile(page, 0);
    EXPECT_EQ(Menu().Background, 0);
    EXPECT_FALSE(page.TS_DarkerImages->isEnabled());
    EXPECT_FALSE(page.Lbl_DarkerImages->isEnabled());
    EXPECT_FALSE(page.Lbl_Background_DarkerImages->isEnabled());
    EXPECT_TRUE(page.TS_DarkerImages->isChecked());
    EXPECT_EQ(Menu().DarkerImages, 1);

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
    Menu().Background = 99;
    Settings().Installation.AspectRatio = 12;
    TF_Background& page = Open();
    EXPECT_EQ(page.TC_Backgrounds->currentIndex(), 10);
    EXPECT_EQ(page.CB_AspectRatio->currentIndex(), 3);
    EXPECT_EQ(page.TC_Backgrounds->tileSize(), QSize(315, 135));
}

} // namespace
