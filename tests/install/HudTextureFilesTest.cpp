/*
 * Checks the step that writes HUD textures into a vgui folder and a thumbnails folder, chosen by
 * the HUD style, the scoreboard style, the zoom vignette and the language. SetUp makes both
 * folders, UseStylePacks picks the packs, each test changes settings, then calls WriteHudTextures
 * once and reads back which pack entry landed in which file and which progress values it wrote.
 * Each fake pack entry reads as its prefix and index, such as "energy 37", so a file's text names
 * the entry it came from.
 */
#include "install/InstallSteps.h"
#include "install/InstallTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class HudTextureFiles : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        // Every test starts from the user's custom HUD build at index 0, and changes that build
        // through CustomVeze[0].
        Settings().HudBuilder.UseCustomHud = 1;
        Settings().HudBuilder.CustomHudIndex = 0;
        Vgui = Target / "vgui";
        Thumbnails = Target / "thumbnails";
        // Both folders exist before the step runs, so a tree of only "vgui/" and "thumbnails/"
        // means the step wrote no file.
        fs::create_directories(Vgui);
        fs::create_directories(Thumbnails);
    }

    // With false, the DavizovIriro pack is left out, for the test of a missing style pack. A
    // pack's entry count bounds the indexes a test can expect: 85 entries give "davizoviriro 0" to
    // "davizoviriro 84".
    void UseStylePacks(bool withDavizovIriro = true)
    {
        std::vector<std::pair<std::string, std::vector<std::string>>> packs{
            {"HudTextures.kelmsdata", NumberedEntries("zoom ", 2)},
            {"RezedIdoHudTextures.kelmsdata", NumberedEntries("rezedido ", 41)},
            {"EnergyHudTextures.kelmsdata", NumberedEntries("energy ", 41)}};
        if (withDavizovIriro)
            packs.push_back({"DavizovIriroHudTextures.kelmsdata", NumberedEntries("davizoviriro ", 85)});
        UseFakePacks(packs);
    }

    fs::path Vgui;
    fs::path Thumbnails;
};

TEST_F(HudTextureFiles, BuilderHudWithVignetteAndFollowingScoreboardWritesNothing)
{
    UseStylePacks();
    // With the vignette on and the scoreboard following the HUD, no file is written and the only
    // progress value is the step's end, 25.
    Settings().HudBuilder.CustomVeze[0].Zoom.UseZoomVignette = 1;
    EXPECT_TRUE(WriteHudTextures(Packs(), Settings(), Vgui, Thumbnails, Out(), Context()));
    EXPECT_EQ(TreeBelow(Target), (std::set<std::string>{"vgui/", "thumbnails/"}));
    EXPECT_EQ(ProgressWritten(), (std::vector<float>{25}));
}

TEST_F(HudTextureFiles, ZoomAndAnOverriddenScoreboardHeaderInRussian)
{
    UseStylePacks();
    Settings().HudBuilder.CustomVeze[0].Zoom.UseZoomVignette = 0;
    Settings().Scoreboard.OverrideStyleFromHud = true;
    Settings().Scoreboard.CustomStyle = ScoreboardStyles::DavizovIriro;
    Settings().Installation.Language = Languages::Russian;
    ASSERT_TRUE(WriteHudTextures(Packs(), Settings(), Vgui, Thumbnails, Out(), Context()));
    // With the vignette off, zoom.vmt and zoom.vtf take entries 0 and 1 of the HudTextures pack.
    EXPECT_EQ(ReadFile(Vgui / "zoom.vmt"), "zoom 0");
    EXPECT_EQ(ReadFile(Vgui / "zoom.vtf"), "zoom 1");
    // The overridden scoreboard in Russian takes entries 80, 81, 82 and 84 of the DavizovIriro
    // pack. Exactly these four files are written.
    EXPECT_EQ(ReadFile(Thumbnails / "davizoviriro_scoreboardheader.vmt"), "davizoviriro 82");
    EXPECT_EQ(ReadFile(Thumbnails / "davizoviriro_scoreboardheader.vtf"), "davizoviriro 84");
    EXPECT_EQ(ReadFile(Thumbnails / "davizoviriro_scoreboardheaderglass.vmt"), "davizoviriro 80");
    EXPECT_EQ(ReadFile(Thumbnails / "davizoviriro_scoreboardheaderglass.vtf"), "davizoviriro 81");
    EXPECT_EQ(TreeBelow(Thumbnails).size(), 4u);
}

TEST_F(HudTextureFiles, TexturedStyleWritesItsPanelsThenTheScoreboardsHeader)
{
    UseStylePacks();
    Settings().HudBuilder.HudStyle = HudStyles::Energy;
    Settings().Scoreboard.OverrideStyleFromHud = true;
    Settings().Scoreboard.CustomStyle = ScoreboardStyles::RezedIdo;
    Settings().Installation.Language = Languages::English;
    ASSERT_TRUE(WriteHudTextures(Packs(), Settings(), Vgui, Thumbnails, Out(), Context()));
    EXPECT_EQ(ReadFile(Thumbnails / "energy_healthplatform.vmt"), "energy 0");
    EXPECT_EQ(ReadFile(Thumbnails / "energy_ammosecpickup.vtf"), "energy 37");
    EXPECT_EQ(ReadFile(Thumbnails / "rezedido_scoreboardheader.vmt"), "rezedido 38");
    EXPECT_EQ(ReadFile(Thumbnails / "rezedido_scoreboardheader.vtf"), "rezedido 39");
    // 19 Energy panels as vmt and vtf pairs, entries 0 to 37, plus the two RezedIdo header files
    // make 40. Progress climbs from 15 to 25 in steps of 10/19: written[18] is 15 + 18 × 10/19 ≈
    // 24.47, and the 20th value is 25.
    EXPECT_EQ(TreeBelow(Thumbnails).size(), 40u);
    const std::vector<float> written = ProgressWritten();
    ASSERT_EQ(written.size(), 20u);
    EXPECT_FLOAT_EQ(written.front(), 15);
    EXPECT_NEAR(written[18], 24.47f, 0.01f);
    EXPECT_EQ(written.back(), 25);
}

TEST_F(HudTextureFiles, MissingStylePackStopsAtItsFirstPanel)
{
    UseStylePacks(false);
    Settings().HudBuilder.HudStyle = HudStyles::DavizovIriro;
    EXPECT_FALSE(WriteHudTextures(Packs(), Settings(), Vgui, Thumbnails, Out(), Context()));
    // No panel file is written. Progress still runs from 15 to 25 in steps of 10/40 = 0.25 over 41
    // values: written[1] is 15.25 and written[39] is 24.75.
    EXPECT_TRUE(fs::is_empty(Thumbnails));
    const std::vector<float> written = ProgressWritten();
    ASSERT_EQ(written.size(), 41u);
    EXPECT_FLOAT_EQ(written[1], 15.25f);
    EXPECT_FLOAT_EQ(written[39], 24.75f);
    EXPECT_EQ(written.back(), 25);
}

} // namespace
