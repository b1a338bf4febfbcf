#pragma once
// The Half-Life 2: Deathmatch localisation files: the game's own files with
// the tokens our HUD, chat, scoreboard and spectator files name laid over them.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/GameFiles.h"
#include "model/HudEnums.h"
#include "model/Language.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

// The game's language words, in entry order. Vietnamese has no "hl2mp_" file.
inline constexpr std::array<std::string_view, 29> LocalisationLanguages = {
    "brazilian", "bulgarian", "czech",      "danish",    "dutch",     "english",  "finnish", "french",
    "german",    "greek",     "hungarian",  "italian",   "japanese",  "korean",   "koreana", "latam",
    "norwegian", "polish",    "portuguese", "romanian",  "russian",   "schinese", "spanish", "swedish",
    "tchinese",  "thai",      "turkish",    "ukrainian", "vietnamese"};
inline constexpr std::size_t Hl2mpLocalisationCount = 28;
inline constexpr std::uint16_t FirstHl2mpLocalisationEntry = 0;
inline constexpr std::uint16_t FirstValveLocalisationEntry = 28;

// Writes "valve_<language>.txt" for every language, after "hl2mp_<language>.txt"
// for the RezedIdo HUD style (hudStyle), whose HUD names tokens of its own: each the
// game's file of that name with our tokens laid over it. A language whose
// file the game lacks, or has damaged, gets none: a file of our tokens alone
// would hide every text of the game. False at the first file that cannot be
// written; later files are not tried.
bool WriteLocalisationFiles(const TPackSource& packs, THudStyle hudStyle, const std::filesystem::path& folder,
                            const TGameFiles& game, TFileWriter& out);

// The game's files WriteLocalisationFiles may read ("resource/valve_english.txt").
std::vector<std::string> GameLocalisationFiles();

// Whether our "valve_" tokens reach the game: it has the English file, which
// the merge needs and the game falls back to, and reads none of these files
// before ours.
bool OurTokensReachTheGame(const TGameFiles& game);

// The pairs that make labels carry their own text in the language of the
// install where our tokens do not reach the game ("\"#KVX_Chat_Filters\"" to
// "\"Filters\""); none where they do.
TPlaceholderList OwnTokenLabels(const TPackSource& packs, const TGameFiles& game, TLanguage language);

} // namespace NS_KVX
