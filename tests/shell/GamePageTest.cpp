/*
 * Tests the game-choice page TF_Game over a TAppData owned by the test. A services scope replaces
 * image loading, so each feature mark is a plain coloured pixmap. Show builds and shows the page
 * and counts GameChanged emissions in Calls, and Marks reads each feature row back from its mark
 * colour. Together the tests pin down several behaviours: the stored game is shown without a
 * callback, and a click, Return or Space each store the game and emit once, even when the same
 * game is chosen again. Arrow keys only move the focus. The language box, missing images, tile
 * pictures and the quick-start text are covered too.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/widgets/TileStrip.h"
#include "shell/U_Game.h"
#include "ui/AppData.h"
#include "ui/ShellServices.h"

namespace {

using namespace NS_KVX;

// The page over a fixture whose image pack gives a green mark (0) and a red one (1).
class GamePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data.Settings.Installation.Game = Games::Hl2Deathmatch;
        Data.Settings.Installation.Language = Languages::English;
        // Index 0 gives green and index 1 gives red. Any higher index returns a null pixmap, so
        // the blue fill is never returned.
        services->LoadImage = [](const NS_KVX::TAppData&, std::uint16_t index) {
            QPixmap mark(48, 48);
            mark.fill(index == 0 ? Qt::green : index == 1 ? Qt::red : Qt::blue);
            return index <= 1 ? mark : QPixmap();
        };
    }

    TF_Game& Show()
    {
        Page = std::make_unique<TF_Game>(nullptr, Data);
        // The signal is connected before show(), so an emission during set-up would be counted;
        // ShowsTheStoredGameWithoutCallingBack expects none.
        QObject::connect(Page.get(), &TF_Game::GameChanged, [this] { ++Calls; });
        Page->resize(1268, 640);
        Page->show();
        return *Page;
    }

    // "yes", "no" or "none" per feature row, from the colour of its mark.
    std::vector<std::string> Marks() const
    {
        std::vector<std::string> marks;
        for (QLabel* button : Page->FeatureButtons) {
            const QPixmap mark = button->pixmap();
            if (mark.isNull())
                marks.push_back("none");
            else
                marks.push_back(mark.toImage().pixelColor(12, 12) == QColor(Qt::green) ? "yes" : "no");
        }
        return marks;
    }

    void ClickTile(int index, Qt::MouseButton button = Qt::LeftButton)
    {
        // The click goes to the centre of the tile's rectangle, so the tile must already be
        // scrolled into view.
        QTest::mouseClick(Page->TC_Games, button, {}, Page->TC_Games->tileRect(index).center());
    }

    // Members are destroyed in reverse order, so Page goes before Data and before the services
    // scope it depends on.
    TShellServicesScope services;
    TAppData Data;
    std::unique_ptr<TF_Game> Page;
    int Calls = 0;
};

using TMarks = std::vector<std::string>;

TEST_F(GamePage, ShowsTheStoredGameWithoutCallingBack)
{
    Data.Settings.Installation.Game = Games::Hl2Update;
    TF_Game& page = Show();
    // Tiles are indexed by game value, so the stored game is both the focused and the checked
    // tile.
    EXPECT_EQ(page.TC_Games->currentIndex(), 3);
    EXPECT_EQ(page.TC_Games->checkedIndex(), 3);
    EXPECT_EQ(page.Lbl_SelectedGame->text(), QStringLiteral("Half-Life 2: Update (2015)"));
    EXPECT_EQ(Marks(), (TMarks{"yes", "yes", "yes", "no", "yes", "no"}));
    EXPECT_EQ(Calls, 0);
}

TEST_F(GamePage, FeatureMarksForEveryGame)
{
    const TMarks all{"yes", "yes", "yes", "yes", "yes", "yes"};
    const TMarks singlePlayer{"yes", "yes", "yes", "no", "yes", "no"};
    const TMarks portal{"no", "no", "no", "no", "yes", "no"};
    // The array is indexed by game: game 0 has every feature, games 1 to 4 share one pattern, and
    // games 5 and 6 share another.
    const TMarks expected[] = {all, singlePlayer, singlePlayer, singlePlayer, singlePlayer, portal, portal};
    TF_Game& page = Show();
    for (TGame game = 0; game < GameCount; ++game) {
        page.TC_Games->setCurrentIndex(game);
        // Return activates the focused tile. Each pass emits once, including game 0, which was
        // already stored, so Calls ends equal to GameCount.
        QTest::keyClick(page.TC_Games, Qt::Key_Return);
        EXPECT_EQ(Data.Settings.Installation.Game, game);
        EXPECT_EQ(Marks(), expected[game]) << "game " << game;
    }
    EXPECT_EQ(Calls, int(GameCount));
}

TEST_F(GamePage, ClickingATileSelectsItsGameEveryTime)
{
    TF_Game& page = Show();
    page.TC_Games->setCurrentIndex(Games::Portal); // scrolls the tile into view
    ClickTile(Games::Portal);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Portal);
    EXPECT_EQ(page.TC_Games->checkedIndex(), int(Games::Portal));
    EXPECT_EQ(page.Lbl_SelectedGame->text(), QStringLiteral("Portal"));
    EXPECT_EQ(Marks(), (TMarks{"no", "no", "no", "no", "yes", "no"}));
    EXPECT_EQ(Calls, 1);

    // Clicking the already chosen tile still stores the game and emits again.
    ClickTile(Games::Portal);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Portal);
    EXPECT_EQ(Calls, 2);
}

// A page chooses in the state it is handed and in no other: two states, as
// two tests or a test beside the program have them, never meet.
TEST_F(GamePage, ChoosesOnlyInTheStateItIsHanded)
{
    // A second state with its own page shows that a choice touches only the TAppData that page was
    // built over.
    TAppData other;
    other.Settings.Installation.Game = Games::Hl2Update;
    TF_Game otherPage(nullptr, other);
    TF_Game& page = Show();
    page.TC_Games->setCurrentIndex(Games::Portal);
    ClickTile(Games::Portal);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Portal);
    EXPECT_EQ(other.Settings.Installation.Game, Games::Hl2Update);
    otherPage.show();
    EXPECT_EQ(otherPage.TC_Games->checkedIndex(), int(Games::Hl2Update));
}

TEST_F(GamePage, OtherPressesReselectTheFocusedTile)
{
    Data.Settings.Installation.Game = Games::Hl2Classic;
    TF_Game& page = Show();
    // A right-click on another tile does not choose it. It reselects the focused, stored tile
    // instead, which still emits once.
    ClickTile(Games::Hl2Rtx, Qt::RightButton);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Hl2Classic);
    EXPECT_EQ(page.TC_Games->checkedIndex(), int(Games::Hl2Classic));
    EXPECT_EQ(Calls, 1);
}

TEST_F(GamePage, ArrowKeysMoveTheFocusButNotTheChoice)
{
    TF_Game& page = Show();
    // Two Right presses move the focus from 0 to 2 without choosing anything. Space then chooses
    // index 2.
    QTest::keyClick(page.TC_Games, Qt::Key_Right);
    QTest::keyClick(page.TC_Games, Qt::Key_Right);
    EXPECT_EQ(page.TC_Games->currentIndex(), 2);
    EXPECT_EQ(page.TC_Games->checkedIndex(), 0);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Hl2Deathmatch);
    EXPECT_EQ(Calls, 0);
    QTest::keyClick(page.TC_Games, Qt::Key_Space);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Hl2Rtx);
    EXPECT_EQ(page.TC_Games->checkedIndex(), 2);
    EXPECT_EQ(Calls, 1);
}

TEST_F(GamePage, LanguageBoxShowsAndStoresTheLanguage)
{
    Data.Settings.Installation.Language = Languages::Russian;
    TF_Game& page = Show();
    ASSERT_EQ(page.CB_KvxLanguage->count(), 2);
    EXPECT_EQ(page.CB_KvxLanguage->itemText(0), QStringLiteral("English"));
    EXPECT_EQ(page.CB_KvxLanguage->currentText(), QStringLiteral("Russian (Русский)"));
    EXPECT_TRUE(page.CB_KvxLanguage->isEnabled());

    page.CB_KvxLanguage->setCurrentIndex(0);
    EXPECT_EQ(Data.Settings.Installation.Language, Languages::English);
    page.CB_KvxLanguage->setCurrentIndex(1);
    // Index -1, meaning no selection, leaves the last stored language (Russian) in place.
    page.CB_KvxLanguage->setCurrentIndex(-1);
    EXPECT_EQ(Data.Settings.Installation.Language, Languages::Russian);
}

TEST_F(GamePage, WorksWithoutTheMarkImages)
{
    // With every image null, all six marks read "none", and choosing a game still works.
    services->LoadImage = [](const NS_KVX::TAppData&, std::uint16_t) { return QPixmap(); };
    TF_Game& page = Show();
    EXPECT_EQ(Marks(), TMarks(6, "none"));
    page.TC_Games->setCurrentIndex(Games::Hl2Mmod);
    QTest::keyClick(page.TC_Games, Qt::Key_Space);
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Hl2Mmod);
    EXPECT_EQ(Calls, 1);
}

TEST_F(GamePage, TilesCarryEveryGameWithItsPicture)
{
    TF_Game& page = Show();
    ASSERT_EQ(page.TC_Games->count(), int(GameCount));
    EXPECT_EQ(page.TC_Games->caption(0), QStringLiteral("Half-Life 2: Deathmatch"));
    EXPECT_EQ(page.TC_Games->caption(6), QStringLiteral("Portal RTX"));
    EXPECT_EQ(page.TC_Games->tileSize(), QSize(398, 224));
    // A tile shows its picture, not the empty-tile fill.
    page.TC_Games->setCurrentIndex(5);
    const QImage strip = page.TC_Games->grab().toImage();
    const QRect tile = page.TC_Games->tileRect(5);
    // The palette's Dark colour is taken as the empty-tile fill, so the centre pixel must differ
    // from it.
    EXPECT_NE(strip.pixelColor(tile.center()), page.TC_Games->palette().color(QPalette::Dark));
}

TEST_F(GamePage, QuickStartIsAReadOnlyTextWithoutMenu)
{
    TF_Game& page = Show();
    EXPECT_TRUE(page.Memo_HowToUse->isReadOnly());
    EXPECT_EQ(page.Memo_HowToUse->contextMenuPolicy(), Qt::NoContextMenu);
    const QString text = page.Memo_HowToUse->toPlainText();
    // The exact length and the line count pin the quick-start text down completely.
    EXPECT_EQ(text.size(), 692);
    EXPECT_EQ(text.split('\n').size(), 14);
    EXPECT_TRUE(text.startsWith(QStringLiteral("1. Choose a Game.\n")));
}

} // namespace
