// Writes the client scheme, the HUD layout and the icon scripts for every HUD
// style in Deathmatch and in the single-player games, and holds them against
// the tables of what the game's client code asks for (tests/install/contract):
// every icon name it looks up is defined, every glyph an icon or a panel draws
// is in the font file the scheme loads for it, the server-menu and hint fonts
// and colours and the dialog borders are in the scheme, the locator is placed
// and the hint display has room for a line. game_names_check.py reads the
// files with python3-vdf and the fonts with fontTools.

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "GeneratorTestSupport.h"
#include "HudFilesTestSupport.h"
#include "generators/ClientScheme.h"
#include "generators/HudLayoutFile.h"
#include "install/InstallFiles.h"
#include "install/InstallSteps.h"
#include "model/HudLayouts.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

struct TGameClient {
    TGame Game;
    const char* Client; // the client code the game runs, as the tables name it
};

constexpr std::array<TGameClient, 4> GameClients{{{Games::Hl2Deathmatch, "hl2mp"},
                                                  {Games::Hl2Classic, "episodic"},
                                                  {Games::Hl2Update, "episodic"},
                                                  {Games::Hl2Mmod, "episodic"}}};

const fs::path ContractDir = fs::path(KVX_SOURCE_DIR) / "tests" / "install" / "contract";
const fs::path GameFontsDir = fs::path(KVX_DATA_DIR) / ".." / "gen" / "fonts" / "Fonts";

} // namespace

class GameClientNames : public GeneratorTest {};

TEST_F(GameClientNames, EveryStyleDefinesWhatTheClientAsksFor)
{
    std::vector<fs::path> arguments{fs::path(KVX_SOURCE_DIR) / "tests/generators/game_names_check.py", ContractDir,
                                    GameFontsDir};
    std::size_t index = 0;
    for (const TGameClient& game : GameClients) {
        for (THudStyle style = 0; style < HudStyleCount; ++style, ++index) {
            Settings() = TAppSettings();
            Settings().Installation.Game = game.Game;
            Settings().HudBuilder.HudStyle = style;
            Settings().HudBuilder.UseCustomHud = 1;
            Settings().HudBuilder.GetCustomHud().HudLayoutType =
                static_cast<THudLayoutType>((index * 5) % HudLayoutTypeCount);
            Settings().HudBuilder.TooltipsStyle = static_cast<TTooltipsStyle>(index % TooltipsStyleCount);
            const fs::path root = Output / ("case" + std::to_string(index));
            fs::create_directories(root / "resource");
            fs::create_directories(root / "scripts");
            SCOPED_TRACE(root.string());
            ASSERT_TRUE(WriteClientScheme(Packs(), Settings(), root / "resource", Files));
            ASSERT_TRUE(GenerateHudLayout(Packs(), Settings(), root / "scripts", Files));
            TInstallContext context;
            TDirectFileWriter out(context);
            ASSERT_TRUE(WriteHudTexturesScript(Packs(), Settings(), root / "scripts", out));
            if (game.Game == Games::Hl2Deathmatch) {
                ASSERT_TRUE(WriteModScripts(Packs(), root / "scripts", out));
            }
            arguments.push_back(std::string(game.Client) + ":" + root.string());
        }
    }
    // The checker runs as a script of its own, its path first among the arguments.
    std::string output;
    const int status =
        RunPython("import runpy, sys; sys.argv = sys.argv[1:]; runpy.run_path(sys.argv[0], run_name=\"__main__\")",
                  arguments, output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("checked " + std::to_string(index)), std::string::npos) << output;
}

TEST_F(GameClientNames, TheHintBoxFollowsTheTooltipsStyle)
{
    struct TRow {
        TTooltipsStyle Style;
        const char* Background;
    };
    for (const TRow& row :
         {TRow{TooltipsStyles::FullyVisible, "Color_TipBg"}, TRow{TooltipsStyles::WithoutBackground, "Color_Blank"},
          TRow{TooltipsStyles::FullyInvisible, "Color_Blank"}}) {
        Settings().HudBuilder.TooltipsStyle = row.Style;
        EXPECT_EQ(ValueOf(ClientSchemePlaceholders(Packs(), Settings()), "###REPLACE_ME__HINT_MESSAGE_BG###"),
                  row.Background)
            << row.Style;
    }
}

TEST_F(GameClientNames, ServerMenusAndWeaponSelectionTakeTheBuildsSelectionColours)
{
    Settings().HudBuilder.HudStyle = HudStyles::HudBuilder;
    Settings().HudBuilder.UseCustomHud = 1;
    THudColors& colors = Settings().HudBuilder.GetCustomHud().Colors;
    colors.Color_WpnName = {1, 2, 3, 4};
    colors.Color_WpnBoxPanel = {5, 6, 7, 8};
    colors.Color_WpnBoxPanelEmpty = {9, 10, 11, 12};
    const std::string lines =
        ValueOf(ClientSchemePlaceholders(Packs(), Settings()), "###REPLACE_ME__HUD_PANEL_COLORS###");
    for (const char* line : {"\t\t\"MenuColor\"                       \"1 2 3 4\"\n",
                             "\t\t\"ItemColor\"                       \"1 2 3 4\"\n",
                             "\t\t\"SelectionTextFg\"                 \"1 2 3 4\"\n",
                             "\t\t\"MenuBoxBg\"                       \"5 6 7 8\"\n",
                             "\t\t\"SelectionEmptyBoxBg\"             \"9 10 11 12\"\n"})
        EXPECT_NE(lines.find(line), std::string::npos) << line << lines;
}
