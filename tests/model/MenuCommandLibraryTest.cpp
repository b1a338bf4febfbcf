/*
 * Pins down the built-in menu command library by comparing each full preset and group, row by row,
 * against a catalogue of expected commands. The single-command list, the default menu and the
 * language switch are checked against the same catalogue. Catalogue entries are numbered from 1,
 * expected lists name their rows by that number, and CatalogueCommand turns a number into the
 * command the library must hold. CountOf checks how often the two kinds of empty row recur. The
 * last test expects the library's lists to stay unchanged after a copy of them is edited.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/MenuCommandLibrary.h"

using namespace NS_KVX;

namespace {

// The built-in commands by their catalogue number (1-based): Id, OnlyInGame,
// English label, Russian label, command text.
struct TExpectedCommand {
    // Not unique: several entries share an Id (10, 11, 31), and both empty rows use 0, so Id alone
    // does not tell commands apart.
    std::uint16_t Id;
    // Entries 1 and 2 differ only in this flag, which gives the two kinds of empty row the tests
    // count separately.
    std::uint8_t OnlyInGame;
    std::u16string LabelEn;
    std::u16string LabelRu;
    std::u16string Command;
};

// Entry number n sits at index n - 1, so 12 is SPECTATORS and 34 is QUIT. Inserting or reordering
// entries shifts every number used in the tables below.
const std::vector<TExpectedCommand> Catalogue = {
    {0, 0, u"", u"", u""},
    {0, 1, u"", u"", u""},
    {1, 1, u"VOLUME 0.5", u"ГРОМКОСТЬ 0.5", u"engine volume 0.5"},
    {2, 1, u"VOLUME 0.3", u"ГРОМКОСТЬ 0.3", u"engine volume 0.3"},
    {3, 1, u"VOLUME 0.1", u"ГРОМКОСТЬ 0.1", u"engine volume 0.1"},
    {4, 1, u"RESTART SOUND SYSTEM", u"УБРАТЬ ЗАВИСШИЕ ЗВУКИ", u"engine snd_surround_speakers 5; snd_surround_speakers 0"},
    {5, 1, u"SET DM MODE", u"ВКЛЮЧИТЬ ПОБОИЩЕ", u"engine say !run dm"},
    {6, 1, u"SET TDM MODE", u"ВКЛЮЧИТЬ КОМАНДНЫЙ БОЙ", u"engine say !run tdm"},
    {7, 1, u"START 3V3", u"НАЧАТЬ 3V3", u"engine say !run 3v3"},
    {8, 1, u"START 2V2", u"НАЧАТЬ 2V2", u"engine say !run 2v2"},
    {9, 1, u"START 1V1", u"НАЧАТЬ 1V1", u"engine say !run 1v1"},
    {14, 1, u"SPECTATORS", u"НАБЛЮДЕНИЕ", u"engine spectate; hud_reloadscheme"},
    {15, 1, u"TEAM REBELS", u"ЗА ПОВСТАНЦЕВ", u"engine cl_playermodel models/humans/group03/female_01.mdl; jointeam 3"},
    {16, 1, u"TEAM COMBINE", u"ЗА КОМБАЙНОВ", u"engine cl_playermodel models/police.mdl; jointeam 2"},
    {17, 1, u"MUTE PLAYERS", u"ЗАГЛУШИТЬ ИГРОКОВ", u"OpenPlayerListDialog"},
    {18, 1, u"PLAYERS STEAMID", u"STEAMID ИГРОКОВ", u"engine showconsole; clear; status"},
    {19, 0, u"WATCH DEMOS", u"ПРОСМОТР ЗАПИСЕЙ ИГРЫ", u"engine demoui"},
    {20, 1, u"START NEW DEMO", u"НАЧАТЬ ЗАПИСЬ ИГРЫ", u"engine voice_loopback 1; record pov_demo"},
    {30, 1, u"SUICIDE", u"УБИТЬ СЕБЯ", u"engine kill"},
    {10, 1, u"RTV", u"RTV", u"engine say rtv"},
    {10, 1, u"VOTE", u"ГОЛОСОВАТЬ (VOTE)", u"engine say !vote"},
    {10, 1, u"VOTEMENU", u"ГОЛОСОВАТЬ (VOTEMENU)", u"engine say !votemenu"},
    {31, 1, u"SHOW MOTD", u"ПОКАЗАТЬ MOTD", u"engine say !motd"},
    {31, 1, u"TOGGLE MOTD", u"ПЕРЕКЛЮЧИТЬ MOTD", u"engine toggle cl_disablehtmlmotd 1 0"},
    {12, 1, u"SHOW SERVER MENU", u"ПОКАЗАТЬ МЕНЮ СЕРВЕРА", u"engine say !menu"},
    {11, 1, u"SHOW ADMIN MENU", u"ПОКАЗАТЬ МЕНЮ АДМИНА", u"engine say !admin"},
    {11, 1, u"SHOW SM-ADMIN MENU", u"ПОКАЗАТЬ МЕНЮ SM-АДМИНА", u"engine sm_admin"},
    {21, 1, u"RESUME GAME", u"ПРОДОЛЖИТЬ ИГРУ", u"ResumeGame"},
    {22, 1, u"DISCONNECT", u"ОТКЛЮЧИТЬСЯ", u"Disconnect"},
    {23, 0, u"FIND GAME", u"НАЙТИ ИГРУ", u"OpenServerBrowser"},
    {25, 0, u"CREATE SERVER", u"СОЗДАТЬ СЕРВЕР", u"OpenCreateMultiplayerGameDialog"},
    {26, 0, u"SETTINGS", u"НАСТРОЙКИ", u"OpenOptionsDialog"},
    {27, 0, u"DOWNLOAD FILTER", u"ФИЛЬТР ЗАГРУЗОК", u"engine showconsole; toggle cl_downloadfilter all none nosounds mapsonly"},
    {28, 0, u"QUIT", u"ВЫЙТИ ИЗ ИГРЫ", u"Quit"},
};

// Names are given without the language prefix the library adds; Numbers holds one catalogue number
// per row.
struct TExpectedGroup {
    std::u16string NameEn;
    std::u16string NameRu;
    std::size_t Rows;
    std::vector<std::size_t> Numbers;
};

// In library order, so index 1 is Popular, which DefaultMenuCommands must equal. Number 2 marks an
// in-game empty row and 1 an always-shown one, and every preset ends with 34, QUIT.
const std::vector<TExpectedGroup> ExpectedFullPresets = {
    {u"Default", u"Стандартные", 8, {28, 29, 15, 2, 30, 31, 32, 34}},
    {u"Popular", u"Популярные", 18, {12, 13, 14, 2, 2, 6, 15, 2, 2, 28, 29, 2, 30, 31, 32, 33, 1, 34}},
    {u"Many: Variant 1", u"Много: Вариант 1", 29, {3, 4, 5, 6, 2, 7, 8, 9, 10, 11, 2, 12, 13, 14, 2, 15, 16, 2, 28, 29, 2, 30, 31, 32, 33, 17, 18, 1, 34}},
    {u"Many: Variant 2", u"Много: Вариант 2", 33, {3, 4, 5, 6, 2, 2, 7, 8, 9, 10, 11, 2, 2, 12, 13, 14, 2, 2, 15, 16, 2, 2, 28, 29, 2, 30, 31, 32, 33, 17, 18, 1, 34}},
};

// Groups contain no empty rows and none of catalogue numbers 19 to 27.
const std::vector<TExpectedGroup> ExpectedGroups = {
    {u"Sound volume", u"Громкость звука", 4, {3, 4, 5, 6}},
    {u"Match servers commands", u"Управление матч-серверами", 5, {7, 8, 9, 10, 11}},
    {u"Switch Team", u"Смена команды", 3, {12, 13, 14}},
    {u"Mute and SteamId", u"Заглушить и SteamId", 2, {15, 16}},
    {u"Demo Read-Write", u"Записи игры", 2, {17, 18}},
    {u"Main (Find game, Quit...", u"Основа (Найти игру, Выйти...)", 7, {28, 29, 30, 31, 32, 33, 34}},
};

// number 0 wraps to the largest size_t, and numbers past 34 overrun the table, so at() throws for
// both. isRussian only sets the language flag; both labels come from the catalogue either way.
TMenuCommand CatalogueCommand(std::size_t number, std::uint8_t isRussian = 0)
{
    const TExpectedCommand& e = Catalogue.at(number - 1);
    return TMenuCommand(e.Id, isRussian, e.LabelEn, e.LabelRu, e.OnlyInGame, e.Command);
}

// Names must carry the "[EN] " and "[RU] " prefixes, and rows are compared with English catalogue
// commands. The second ASSERT checks the expected table itself, so a Rows value that disagrees
// with its Numbers list stops the test instead of indexing past Numbers.
void ExpectGroups(const std::vector<TMenuCommandGroup>& actual, const std::vector<TExpectedGroup>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t g = 0; g < expected.size(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(actual[g].NameEn, u"[EN] " + expected[g].NameEn);
        EXPECT_EQ(actual[g].NameRu, u"[RU] " + expected[g].NameRu);
        ASSERT_EQ(actual[g].Commands.size(), expected[g].Rows);
        ASSERT_EQ(expected[g].Numbers.size(), expected[g].Rows);
        for (std::size_t row = 0; row < expected[g].Rows; ++row)
            EXPECT_EQ(actual[g].Commands[row], CatalogueCommand(expected[g].Numbers[row])) << "row " << row;
    }
}

// Counts entries that compare equal to command; the two empty-row kinds can only be told apart by
// OnlyInGame.
std::size_t CountOf(const TMenuCommandList& list, const TMenuCommand& command)
{
    return std::size_t(std::count(list.begin(), list.end(), command));
}

} // namespace

TEST(MenuCommandLibrary, FullPresetsHoldTheirCommandsInMenuOrder)
{
    ExpectGroups(MenuCommandLibrary().FullPresets, ExpectedFullPresets);
}

TEST(MenuCommandLibrary, GroupsHoldTheirCommandsInMenuOrder)
{
    ExpectGroups(MenuCommandLibrary().Groups, ExpectedGroups);
}

// Every catalogue command is held twice: English copies at positions 2 to 33 and Russian copies at
// 36 to 67, with position p holding catalogue number p + 1 (p = 2 gives VOLUME 0.5). The empty row
// and separator at 0-1 and 34-35 carry their own text in one label only, unlike catalogue entries
// 1 and 2.
TEST(MenuCommandLibrary, SingleCommandsHoldEveryCommandInBothLanguages)
{
    const TMenuCommandList& single = MenuCommandLibrary().SingleCommands;
    ASSERT_EQ(single.size(), MenuSingleCommandCount);

    EXPECT_EQ(single[0], TMenuCommand(0, 0, u"Empty Row", u"", 0, u""));
    EXPECT_EQ(single[1], TMenuCommand(0, 0, u"===============", u"", 0, u""));
    EXPECT_EQ(single[34], TMenuCommand(0, 1, u"", u"Пустая строка", 0, u""));
    EXPECT_EQ(single[35], TMenuCommand(0, 1, u"", u"===============", 0, u""));
    for (std::size_t p = 2; p < 34; ++p) {
        EXPECT_EQ(single[p], CatalogueCommand(p + 1, 0)) << p;
        EXPECT_EQ(single[p + 34], CatalogueCommand(p + 1, 1)) << p;
    }
}

TEST(MenuCommandLibrary, EmptyRowsRecurAsSeparateCopies)
{
    const TMenuCommand inGameEmptyRow = CatalogueCommand(2);
    const TMenuCommand alwaysEmptyRow = CatalogueCommand(1);
    // One value per preset in library order: Default has one in-game empty row and no always-shown
    // one; Popular has five and one, as its number list holds 2 five times and 1 once.
    const std::vector<std::size_t> inGameCounts = {1, 5, 5, 9};
    const std::vector<std::size_t> alwaysCounts = {0, 1, 1, 1};
    const auto& presets = MenuCommandLibrary().FullPresets;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(CountOf(presets[i].Commands, inGameEmptyRow), inGameCounts[i]) << i;
        EXPECT_EQ(CountOf(presets[i].Commands, alwaysEmptyRow), alwaysCounts[i]) << i;
        EXPECT_EQ(presets[i].Commands.back().LabelEn, u"QUIT");
        EXPECT_LT(presets[i].Commands.size(), 50u) << "a preset must fit the page's row limit";
    }
    // Groups hold no empty rows of either kind.
    for (const TMenuCommandGroup& group : MenuCommandLibrary().Groups) {
        EXPECT_EQ(CountOf(group.Commands, inGameEmptyRow), 0u);
        EXPECT_EQ(CountOf(group.Commands, alwaysEmptyRow), 0u);
    }
}

TEST(MenuCommandLibrary, NineCommandsReachAMenuOnlyOneByOne)
{
    std::set<std::u16string> inPresetsOrGroups;
    for (const auto* groups : {&MenuCommandLibrary().FullPresets, &MenuCommandLibrary().Groups})
        for (const TMenuCommandGroup& group : *groups)
            for (const TMenuCommand& command : group.Commands)
                inPresetsOrGroups.insert(command.LabelEn);
    // Numbers 19 to 27 run from SUICIDE to SHOW SM-ADMIN MENU. The match is by English label, so a
    // row with that label fails the test even if its other fields differ.
    for (std::size_t number = 19; number <= 27; ++number)
        EXPECT_EQ(inPresetsOrGroups.count(Catalogue[number - 1].LabelEn), 0u) << number;
}

TEST(MenuCommandLibrary, EveryBuiltInListIsEnglish)
{
    for (const auto* groups : {&MenuCommandLibrary().FullPresets, &MenuCommandLibrary().Groups})
        for (const TMenuCommandGroup& group : *groups)
            for (const TMenuCommand& command : group.Commands)
                EXPECT_EQ(command.IsRussian, 0);
}

TEST(MenuCommandLibrary, DefaultMenuIsAnEnglishCopyOfPopular)
{
    // Popular has 18 rows and starts with catalogue number 12, SPECTATORS.
    const TMenuCommandList defaults = DefaultMenuCommands();
    EXPECT_EQ(defaults, MenuCommandLibrary().FullPresets[1].Commands);
    ASSERT_EQ(defaults.size(), 18u);
    EXPECT_EQ(defaults.front().LabelEn, u"SPECTATORS");
}

TEST(MenuCommandLibrary, ChoosingALanguageChangesTheCopyNotTheLibrary)
{
    // The menu joins a preset copy with the Sound volume group's rows. After switching it to
    // Russian, the library's first rows must still read IsRussian 0, so only the argument list may
    // change.
    TMenuCommandList menu = DefaultMenuCommands();
    const TMenuCommandList& group = MenuCommandLibrary().Groups[0].Commands;
    menu.insert(menu.end(), group.begin(), group.end());
    SetMenuCommandsLanguage(menu, 1);

    EXPECT_TRUE(std::all_of(menu.begin(), menu.end(), [](const TMenuCommand& c) { return c.IsRussian == 1; }));
    EXPECT_EQ(MenuCommandLibrary().Groups[0].Commands[0].IsRussian, 0);
    EXPECT_EQ(MenuCommandLibrary().FullPresets[1].Commands[0].IsRussian, 0);
}
