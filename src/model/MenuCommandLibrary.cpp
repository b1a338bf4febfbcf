/*
 * Builds the read-only menu command library once, from a 34-row catalogue of built-in commands.
 * Presets and groups are lists of 1-based catalogue numbers, and MakeGroups turns each list into
 * copies of catalogue rows under names carrying the language prefix. The single-command list
 * copies every real command twice, once per language, each half headed by two label-only entries.
 * MenuCommandLibrary keeps the result in a function-local static, and DefaultMenuCommands hands
 * out an English copy of the "Popular" preset.
 */
#include "model/MenuCommandLibrary.h"

#include "model/Language.h"
#include "model/SharedConstants.h"

namespace NS_KVX {

namespace {

// The built-in commands; lists below name them by their 1-based number.
// 1 and 2 are the empty rows: always shown, and shown only in a game.
TMenuCommandList MakeCatalogue()
{
    // Row order fixes every number used below: row N is number N, so adding or moving a row shifts
    // all presets and groups and must be matched in CatalogueSize. All rows start in English
    // (IsRussian 0), and the fifth field is OnlyInGame.
    return {
        {0, 0, u"", u"", 0, u""},
        {0, 0, u"", u"", 1, u""},
        {1, 0, u"VOLUME 0.5", u"ГРОМКОСТЬ 0.5", 1, u"engine volume 0.5"},
        {2, 0, u"VOLUME 0.3", u"ГРОМКОСТЬ 0.3", 1, u"engine volume 0.3"},
        {3, 0, u"VOLUME 0.1", u"ГРОМКОСТЬ 0.1", 1, u"engine volume 0.1"},
        {4, 0, u"RESTART SOUND SYSTEM", u"УБРАТЬ ЗАВИСШИЕ ЗВУКИ", 1,
         u"engine snd_surround_speakers 5; snd_surround_speakers 0"},
        {5, 0, u"SET DM MODE", u"ВКЛЮЧИТЬ ПОБОИЩЕ", 1, u"engine say !run dm"},
        {6, 0, u"SET TDM MODE", u"ВКЛЮЧИТЬ КОМАНДНЫЙ БОЙ", 1, u"engine say !run tdm"},
        {7, 0, u"START 3V3", u"НАЧАТЬ 3V3", 1, u"engine say !run 3v3"},
        {8, 0, u"START 2V2", u"НАЧАТЬ 2V2", 1, u"engine say !run 2v2"},
        {9, 0, u"START 1V1", u"НАЧАТЬ 1V1", 1, u"engine say !run 1v1"},
        {14, 0, u"SPECTATORS", u"НАБЛЮДЕНИЕ", 1, u"engine spectate; hud_reloadscheme"},
        {15, 0, u"TEAM REBELS", u"ЗА ПОВСТАНЦЕВ", 1,
         u"engine cl_playermodel models/humans/group03/female_01.mdl; jointeam 3"},
        {16, 0, u"TEAM COMBINE", u"ЗА КОМБАЙНОВ", 1, u"engine cl_playermodel models/police.mdl; jointeam 2"},
        {17, 0, u"MUTE PLAYERS", u"ЗАГЛУШИТЬ ИГРОКОВ", 1, u"OpenPlayerListDialog"},
        {18, 0, u"PLAYERS STEAMID", u"STEAMID ИГРОКОВ", 1, u"engine showconsole; clear; status"},
        {19, 0, u"WATCH DEMOS", u"ПРОСМОТР ЗАПИСЕЙ ИГРЫ", 0, u"engine demoui"},
        {20, 0, u"START NEW DEMO", u"НАЧАТЬ ЗАПИСЬ ИГРЫ", 1, u"engine voice_loopback 1; record pov_demo"},
        {30, 0, u"SUICIDE", u"УБИТЬ СЕБЯ", 1, u"engine kill"},
        {10, 0, u"RTV", u"RTV", 1, u"engine say rtv"},
        {10, 0, u"VOTE", u"ГОЛОСОВАТЬ (VOTE)", 1, u"engine say !vote"},
        {10, 0, u"VOTEMENU", u"ГОЛОСОВАТЬ (VOTEMENU)", 1, u"engine say !votemenu"},
        {31, 0, u"SHOW MOTD", u"ПОКАЗАТЬ MOTD", 1, u"engine say !motd"},
        {31, 0, u"TOGGLE MOTD", u"ПЕРЕКЛЮЧИТЬ MOTD", 1, u"engine toggle cl_disablehtmlmotd 1 0"},
        {12, 0, u"SHOW SERVER MENU", u"ПОКАЗАТЬ МЕНЮ СЕРВЕРА", 1, u"engine say !menu"},
        {11, 0, u"SHOW ADMIN MENU", u"ПОКАЗАТЬ МЕНЮ АДМИНА", 1, u"engine say !admin"},
        {11, 0, u"SHOW SM-ADMIN MENU", u"ПОКАЗАТЬ МЕНЮ SM-АДМИНА", 1, u"engine sm_admin"},
        {21, 0, u"RESUME GAME", u"ПРОДОЛЖИТЬ ИГРУ", 1, u"ResumeGame"},
        {22, 0, u"DISCONNECT", u"ОТКЛЮЧИТЬСЯ", 1, u"Disconnect"},
        {23, 0, u"FIND GAME", u"НАЙТИ ИГРУ", 0, u"OpenServerBrowser"},
        {25, 0, u"CREATE SERVER", u"СОЗДАТЬ СЕРВЕР", 0, u"OpenCreateMultiplayerGameDialog"},
        {26, 0, u"SETTINGS", u"НАСТРОЙКИ", 0, u"OpenOptionsDialog"},
        {27, 0, u"DOWNLOAD FILTER", u"ФИЛЬТР ЗАГРУЗОК", 0,
         u"engine showconsole; toggle cl_downloadfilter all none nosounds mapsonly"},
        {28, 0, u"QUIT", u"ВЫЙТИ ИЗ ИГРЫ", 0, u"Quit"},
    };
}

// Must equal the row count of MakeCatalogue, because AppendSingleCommandHalf indexes the catalogue
// up to this number without a bounds check. The 32 real commands plus the two label entries give
// 34 entries per half, 68 in all.
constexpr std::size_t CatalogueSize = 34;
constexpr std::size_t FirstRealCommand = 3; // after the two empty rows

// One preset or group before expansion: names without their language prefix, and the catalogue
// numbers its entries are copied from.
struct TGroupRow {
    std::u16string_view NameEn;
    std::u16string_view NameRu;
    std::vector<std::size_t> Numbers; // catalogue numbers, top entry first
};

// Built inside the library's first use, never during static initialisation.
std::vector<TGroupRow> FullPresetRows()
{
    // Number 2 is the empty row shown only in a game and 1 is the always-shown one. So "Popular"
    // ({12, 13, 14, 2, 2, 6, ...}) spaces its blocks with in-game blank rows and puts one
    // always-visible blank before QUIT (34); its 18 numbers expand to 18 commands.
    return {
        {u"Default", u"Стандартные", {28, 29, 15, 2, 30, 31, 32, 34}},
        {u"Popular", u"Популярные", {12, 13, 14, 2, 2, 6, 15, 2, 2, 28, 29, 2, 30, 31, 32, 33, 1, 34}},
        {u"Many: Variant 1", u"Много: Вариант 1",
         {3, 4, 5, 6, 2, 7, 8, 9, 10, 11, 2, 12, 13, 14, 2, 15, 16, 2, 28, 29, 2, 30, 31, 32, 33, 17, 18, 1, 34}},
        {u"Many: Variant 2", u"Много: Вариант 2",
         {3,  4,  5,  6,  2,  2,  7,  8,  9,  10, 11, 2,  2,  12, 13, 14, 2,
          2,  15, 16, 2,  2,  28, 29, 2,  30, 31, 32, 33, 17, 18, 1,  34}},
    };
}

std::vector<TGroupRow> GroupRows()
{
    // Each group is one contiguous catalogue block, e.g. {3, 4, 5, 6} expands to the three volume
    // commands and the sound restart.
    return {
        {u"Sound volume", u"Громкость звука", {3, 4, 5, 6}},
        {u"Match servers commands", u"Управление матч-серверами", {7, 8, 9, 10, 11}},
        {u"Switch Team", u"Смена команды", {12, 13, 14}},
        {u"Mute and SteamId", u"Заглушить и SteamId", {15, 16}},
        {u"Demo Read-Write", u"Записи игры", {17, 18}},
        {u"Main (Find game, Quit...", u"Основа (Найти игру, Выйти...)", {28, 29, 30, 31, 32, 33, 34}},
    };
}

// Expands each row in order. catalogue.at throws std::out_of_range for a number of 0 or one above
// the catalogue size, so a bad number fails at first use instead of reading past the end.
std::vector<TMenuCommandGroup> MakeGroups(const std::vector<TGroupRow>& rows, const TMenuCommandList& catalogue)
{
    std::vector<TMenuCommandGroup> groups;
    for (const TGroupRow& row : rows) {
        // emplace_back returns a reference to the new element, which is filled in place and not
        // kept across the next emplace_back, since that may reallocate.
        TMenuCommandGroup& group = groups.emplace_back();
        group.NameEn = std::u16string(EnglishLabelPrefix) + std::u16string(row.NameEn);
        group.NameRu = std::u16string(RussianLabelPrefix) + std::u16string(row.NameRu);
        for (std::size_t number : row.Numbers)
            group.Commands.push_back(catalogue.at(number - 1));
    }
    return groups;
}

// An entry with no icon and no command whose only label is in its half's language.
TMenuCommand LabelOnlyEntry(std::u16string_view label, std::uint8_t isRussian)
{
    TMenuCommand entry;
    entry.IsRussian = isRussian;
    (isRussian ? entry.LabelRu : entry.LabelEn) = label;
    return entry;
}

void AppendSingleCommandHalf(TMenuCommandList& list, const TMenuCommandList& catalogue, std::uint8_t isRussian)
{
    // Rows 3 to 34 follow the two label entries. IsRussian is overwritten on each copy, so the
    // same catalogue row shows its English label in the first half and its Russian one in the
    // second.
    list.push_back(LabelOnlyEntry(isRussian ? EmptyRowLabelRu : EmptyRowLabel, isRussian));
    list.push_back(LabelOnlyEntry(MenuSeparatorLabel, isRussian));
    for (std::size_t number = FirstRealCommand; number <= CatalogueSize; ++number) {
        list.push_back(catalogue[number - 1]);
        list.back().IsRussian = isRussian;
    }
}

TMenuCommandLibrary BuildMenuCommandLibrary()
{
    const TMenuCommandList catalogue = MakeCatalogue();
    TMenuCommandLibrary library;
    library.FullPresets = MakeGroups(FullPresetRows(), catalogue);
    library.Groups = MakeGroups(GroupRows(), catalogue);
    // English half first, Russian second; SingleCommands starts empty, so each call adds 34
    // entries.
    AppendSingleCommandHalf(library.SingleCommands, catalogue, 0);
    AppendSingleCommandHalf(library.SingleCommands, catalogue, 1);
    return library;
}

} // namespace

const TMenuCommandLibrary& MenuCommandLibrary()
{
    // A function-local static is built once, on the first call, and C++11 makes that
    // initialisation thread-safe; every later call returns the same object.
    static const TMenuCommandLibrary library = BuildMenuCommandLibrary();
    return library;
}

TMenuCommandList DefaultMenuCommands()
{
    // Copies the preset's commands, so the caller may edit them without touching the shared
    // library; setting language 0 makes every entry show its English label.
    TMenuCommandList commands = MenuCommandLibrary().FullPresets[MenuDefaultPresetIndex].Commands;
    SetMenuCommandsLanguage(commands, 0);
    return commands;
}

} // namespace NS_KVX
