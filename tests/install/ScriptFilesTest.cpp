#include "install/InstallSteps.h"
#include "install/InstallTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class ScriptFiles : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        Settings().HudBuilder.UseCustomHud = 1;
        Settings().HudBuilder.CustomHudIndex = 0;
    }
    THudBuilderSettings& Hud() { return Settings().HudBuilder.CustomVeze[0]; }
};

TEST_F(ScriptFiles, HudTexturesTakeThePickUpIconsAndTheMmodAddition)
{
    Hud().HealthIcon_PickUp = 2;
    Hud().ArmorIcon_PickUp = 99; // past the table: a blank
    Settings().Installation.Game = Games::Hl2Deathmatch;
    ASSERT_TRUE(WriteHudTexturesScript(Target));
    std::string text = ReadFile(Target / "hud_textures.txt");
    EXPECT_NE(text.find("\"item_healthkit\"\n\t\t{\n\t\t\t\"font\"      \"KVX_HUD_Icons\"\n\t\t\t\"character\" \"4\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"item_battery\"\n\t\t{\n\t\t\t\"font\"      \"KVX_HUD_Icons\"\n\t\t\t\"character\" \" \""),
              std::string::npos);
    EXPECT_EQ(text.find("ammo_ar3"), std::string::npos);
    EXPECT_EQ(text.find("###"), std::string::npos);

    Settings().Installation.Game = Games::Hl2Mmod;
    ASSERT_TRUE(WriteHudTexturesScript(Target));
    text = ReadFile(Target / "hud_textures.txt");
    EXPECT_NE(text.find("\"ammo_ar3\""), std::string::npos);
    EXPECT_EQ(text.find("###"), std::string::npos);
}

TEST_F(ScriptFiles, PluginOptionAndModFilesAreCopiedWhole)
{
    ASSERT_TRUE(WritePluginFiles(Target));
    ASSERT_TRUE(WriteMmodOptionFiles(Target));
    ASSERT_TRUE(WriteModScripts(Target));
    EXPECT_EQ(TreeBelow(Target),
              (std::set<std::string>{"plugin.res", "pluginmenu.res", "pluginhud.res", "hl2mmod_gameplay_options.res",
                                     "hl2mmod_video_options.res", "mod_textures.txt", "plugin_animations.txt"}));
    EXPECT_EQ(CheckInstalledTree(Target), "");
}

TEST_F(ScriptFiles, FirstMissingEntryStopsItsStep)
{
    UseFakePacks({{"HudResource.kelmsdata", NumberedEntries("entry ", 69)}});
    EXPECT_FALSE(WriteMmodOptionFiles(Target));
    EXPECT_TRUE(fs::is_empty(Target));
    EXPECT_TRUE(WritePluginFiles(Target));
    EXPECT_EQ(ReadFile(Target / "pluginhud.res"), "entry 68");
}

} // namespace
