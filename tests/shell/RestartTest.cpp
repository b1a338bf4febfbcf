// The game choice through the real settings save and load.

#include "ShellTestSupport.h"

#include "platform/widgets/TileStrip.h"
#include "settings/SettingsLoad.h"
#include "shell/U_Game.h"

using namespace NS_KVX;

using Restart = ShellFixture;

// Clears game selection, restarts, checks choice.
TEST_F(Restart, TheGameChoiceSurvivesARestart)
{
    // Swaps the fixture's stub start-up for one that really reads the settings from the data
    // folder, and uses the real save, so the choice goes to disk and back.
    services->InitApplicationResources = [this](QWidget*, TAppData& data) {
        data.DataFolder = DataFolder();
        return LoadSettings(data.Settings, data.DataFolder);
    };
    services->SaveSettings = TShellServices::Defaults().SaveSettings;

    TF_Main& first = Start();
    auto* page = qobject_cast<TF_Game*>(first.Page());
    ASSERT_NE(page, nullptr);
    // Moves to Portal and presses Space to check it, as a user would.
    page->TC_Games->setCurrentIndex(Games::Portal);
    QTest::keyClick(page->TC_Games, Qt::Key_Space);
    // Answers the close prompt; a second recorded dialog would be a save error.
    dialogs->QueueYes();
    ASSERT_TRUE(first.close());
    EXPECT_EQ(dialogs->Calls().size(), 1u) << "no save error";

    // Puts another game into memory, so the second window can show Portal only by reading it back
    // from the saved file.
    Data.Settings.Installation.Game = Games::Hl2Deathmatch;
    TF_Main& second = Start();
    EXPECT_EQ(Data.Settings.Installation.Game, Games::Portal);
    page = qobject_cast<TF_Game*>(second.Page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TC_Games->checkedIndex(), int(Games::Portal));
    // With Portal chosen, HUD selection is disabled and GUI theme selection stays enabled.
    EXPECT_FALSE(second.BarBtn_HudSelection->isEnabled());
    EXPECT_TRUE(second.BarBtn_GuiThemeSelection->isEnabled());
}
