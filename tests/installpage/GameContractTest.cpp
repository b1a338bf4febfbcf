// Installs through the install page into a fake Steam library whose game
// folder holds a gameinfo.txt and a VPK of the game's stock files, for every
// game, every HUD style and a spread of presets and options, and holds each
// installed tree against the game contract (check_game_contract.py, with
// python3-vdf and fontTools).

#include <QTest>
#include <QTimer>

#include <cctype>
#include <iostream>

#include "install/InstallTargets.h"
#include "install/InstallTestSupport.h"
#include "installpage/InstallPageTestSupport.h"
#include "installpage/U_InstallToGame.h"
#include "common/FakeDialogs.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const std::string TestsFolder = KVX_SOURCE_DIR "tests/install/";
const std::string ContractFolder = TestsFolder + "contract";
const std::string WaiverFile = TestsFolder + "contract-waivers.tsv";

// What the fake game offers the install: everything, no gameinfo.txt, or an archive cut short.
enum class TGameState { Intact, NoGameinfo, DamagedArchive };

const char* StateName(TGameState state)
{
    switch (state) {
    case TGameState::Intact: return "intact";
    case TGameState::NoGameinfo: return "no-gameinfo";
    case TGameState::DamagedArchive: return "damaged-archive";
    }
    return "";
}

struct TContractCase {
    const char* Name;
    TGame Game;
    THudStyle Style;
    THudBuilderPreset Preset;
    TGameState State;
    void (*Options)(TAppSettings&);
};

void NoOptions(TAppSettings&) {}

void RussianTexturedMenuAndCrosshairs(TAppSettings& s)
{
    s.Installation.Language = Languages::Russian;
    s.MainMenu.Background = 3;
    s.Crosshair.DifferentCrosshairs = true;
}

void OverriddenScoreboardAndRoundCorners(TAppSettings& s)
{
    s.Scoreboard.OverrideStyleFromHud = true;
    s.Scoreboard.CustomStyle = ScoreboardStyles::DavizovIriro;
    s.GUI.RoundCorners = true;
}

void DarkAnimatedMenuWide(TAppSettings& s)
{
    s.MainMenu.Background = 4;
    s.MainMenu.DarkerImages = 1;
    s.MainMenu.Animation = 1;
    s.Installation.AspectRatio = 3;
}

void PlayersOwnInterfaceFont(TAppSettings& s)
{
    s.MainMenu.DefaultFontsGroup.CustomFont_Use = 1;
    s.MainMenu.DefaultFontsGroup.CustomFont_Name = u"Tahoma";
    s.Crosshair.DifferentCrosshairs = true;
}

void Russian(TAppSettings& s)
{
    s.Installation.Language = Languages::Russian;
}

// Game 0 with default settings first, as a player's first install is.
const TContractCase Cases[] = {
    {"deathmatch, defaults", Games::Hl2Deathmatch, HudStyles::HudBuilder, HudBuilderPresets::Freeman20,
     TGameState::Intact, NoOptions},
    {"deathmatch, RezedIdo", Games::Hl2Deathmatch, HudStyles::RezedIdo, 0, TGameState::Intact,
     RussianTexturedMenuAndCrosshairs},
    {"deathmatch, Energy", Games::Hl2Deathmatch, HudStyles::Energy, 0, TGameState::Intact,
     OverriddenScoreboardAndRoundCorners},
    {"deathmatch, DavizovIriro", Games::Hl2Deathmatch, HudStyles::DavizovIriro, 0, TGameState::Intact,
     DarkAnimatedMenuWide},
    {"deathmatch, CleanWhite", Games::Hl2Deathmatch, HudStyles::HudBuilder, 32, TGameState::Intact,
     PlayersOwnInterfaceFont},
    {"classic, preset 14", Games::Hl2Classic, HudStyles::HudBuilder, 14, TGameState::Intact, NoOptions},
    {"RTX, DavizovIriro", Games::Hl2Rtx, HudStyles::DavizovIriro, 0, TGameState::Intact, Russian},
    {"update, Energy", Games::Hl2Update, HudStyles::Energy, 0, TGameState::Intact, PlayersOwnInterfaceFont},
    {"MMOD, RezedIdo", Games::Hl2Mmod, HudStyles::RezedIdo, 0, TGameState::Intact, NoOptions},
    {"MMOD, preset 38", Games::Hl2Mmod, HudStyles::HudBuilder, 38, TGameState::Intact, Russian},
    {"Portal", Games::Portal, HudStyles::HudBuilder, 0, TGameState::Intact, NoOptions},
    {"Portal RTX", Games::PortalRtx, HudStyles::DavizovIriro, 27, TGameState::Intact, Russian},
    // Without a readable game: nothing may rest on files the install could not merge.
    {"deathmatch, no gameinfo.txt", Games::Hl2Deathmatch, HudStyles::HudBuilder, HudBuilderPresets::Freeman20,
     TGameState::NoGameinfo, NoOptions},
    {"update, damaged archive", Games::Hl2Update, HudStyles::RezedIdo, 0, TGameState::DamagedArchive, Russian},
};

// gtest names a failing case by this.
void PrintTo(const TContractCase& c, std::ostream* out)
{
    *out << c.Name;
}

struct TRun {
    int Status;
    std::string Output;
};

// Runs a script of this folder with Debian's python (python3-vdf, fontTools).
TRun RunPython(const fs::path& scratch, const std::string& script, const std::vector<std::string>& arguments)
{
    std::string command = "/usr/bin/python3 -B '" + TestsFolder + script + "'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    const fs::path output = scratch / "python.out";
    command += " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    TRun run{status, ReadFile(output)};
    fs::remove(output);
    return run;
}

class GameContract : public ShellInstallTest, public ::testing::WithParamInterface<TContractCase> {
protected:
    Dialogs::TFakeDialogsScope Dialogs;

    void TearDown() override
    {
        EXPECT_EQ(Dialogs->Unexpected(), "") << "dialogs the test did not expect";
        ShellInstallTest::TearDown();
    }

    // Installs the case through the page into a fake library of its own; the installed tree.
    fs::path Install(const TContractCase& c)
    {
        const fs::path folder = MakeFakeGame(Scratch / "Steam/steamapps", c.Game, StateName(c.State));

        Settings().Installation.Game = c.Game;
        Settings().Installation.UnpackPath = folder.u16string();
        Settings().HudBuilder.HudStyle = c.Style;
        Settings().HudBuilder.PredefinedHudIndex = c.Preset;
        c.Options(Settings());

        // The classic games ask before writing beside the game's files; no fake game's "custom" holds
        // anything the install must ask about.
        if (c.Game == Games::Hl2Classic)
            Dialogs->QueueYes();
        // Without the game's files the install asks before it leaves their parts out, and says so after.
        const bool gameReadable = c.State == TGameState::Intact;
        if (!gameReadable)
            Dialogs->QueueYes();
        TF_InstallToGame page(nullptr, Data);
        page.Run->Testing.InstallHooks = Hooks;
        page.show();
        WaitForTheFolderShown(page);
        page.Btn_InstallToGame->click();
        EXPECT_TRUE(WaitFor([&page] { return !page.Run->IsRunning(); }, "the install ended"));
        const auto& calls = Dialogs->Calls();
        const QString result = gameReadable ? QStringLiteral("All files successfully unpacked.")
                                            : QStringLiteral("The files were unpacked without ");
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                                [&result](const Dialogs::TDialogCall& call) { return call.Text.startsWith(result); }))
            << Dialogs->LastCall().Text.toStdString();
        return InstallTargetFolder(folder.u16string(), c.Game);
    }
};

TEST_P(GameContract, InstalledTreeGivesTheClientWhatItAsksFor)
{
    const TContractCase& c = GetParam();
    const fs::path root = Install(c);
    const TRun checked =
        RunPython(Scratch.Path, "check_game_contract.py",
                  {ContractFolder, root.string(), std::to_string(c.Game), StateName(c.State), WaiverFile});
    // The figures per table, for the log.
    std::cout << "== " << c.Name << " (game " << c.Game << ", " << StateName(c.State) << ")\n" << checked.Output;
    EXPECT_EQ(checked.Status, 0) << checked.Output;
    // KVX_CONTRACT_TREES=<folder> keeps the trees for a look.
    if (const char* keep = std::getenv("KVX_CONTRACT_TREES")) {
        const fs::path copy =
            fs::path(keep) / fs::path(::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(copy);
        fs::copy(root, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

// The checker itself: faults put into a good tree are each reported as an
// unmet row, and the waivers do not hide them.
TEST_F(GameContract, CheckerReportsWhatTheGameWouldMiss)
{
    const fs::path root = Install(Cases[0]);
    const auto replace = [&root](const char* file, const std::string& from, const std::string& to) {
        std::string text = ReadFile(root / file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        WriteFile(root / file, text.replace(at, from.size(), to));
    };
    fs::rename(root / "resource/fonts/kvx_hud_squadicons.ttf", root / "resource/fonts/KVX_HUD_SquadIcons.ttf");
    replace("scripts/hudlayout.res", "\tHudHealth\n", "\tHudHealthGone\n");
    replace("scripts/hudanimations.txt", "event HudTakeDamageLeft\n", "event HudTakeDamageGone\n");
    replace("scripts/weapon_pistol.txt", "\"Weapon_Pistol.Single\"", "\"Decoy.FromCustom\"");

    const TRun checked =
        RunPython(Scratch.Path, "check_game_contract.py", {ContractFolder, root.string(), "0", "intact", WaiverFile});
    EXPECT_NE(checked.Status, 0);
    for (const char* row : {"UNMET\tlower-case paths\tresource/fonts/KVX_HUD_SquadIcons.ttf\t",
                            "UNMET\thud-elements\thl2mp:HudHealth\tno block in scripts/hudlayout.res",
                            "UNMET\tevents\thl2mp:HudTakeDamageLeft\t",
                            "UNMET\tweapon-script-keys\tweapon_pistol/SoundData/single_shot\t",
                            "UNMET\tno custom source\tscripts/weapon_pistol.txt\t"})
        EXPECT_NE(checked.Output.find(row), std::string::npos) << row << "\n" << checked.Output;
}

INSTANTIATE_TEST_SUITE_P(EveryGameStyleAndASpreadOfOptions, GameContract, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TContractCase>& info) {
                             std::string name;
                             for (const char* p = info.param.Name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

} // namespace
