/*
 * Merges the pack's localisation texts into the game's own files, and tells whether those merged
 * tokens will be seen. For each language of a kind, the pack entry at the kind's first entry plus
 * the language index is read and merged with the game's file of the same name.
 * GameLocalisationFiles lists the paths those merges read. When OurTokensReachTheGame is false,
 * OwnTokenLabels puts the text straight into labels instead.
 */
#include "generators/LocalisationFiles.h"

#include <algorithm>
#include <string>

#include "gamefiles/GameFileMerge.h"
#include "generators/GeneratorFrame.h"

namespace NS_KVX {

namespace {

constexpr std::string_view GameLocalisationFolder = "resource/";

// One kind of the game's localisation files, a file per language, and where ours lie in the pack.
struct TLocalisationKind {
    std::string_view Prefix;
    std::uint16_t FirstEntry;
    // How many languages, counted from the start of LocalisationLanguages, this kind has files
    // for. 28 for hl2mp_ leaves out the last word, vietnamese, and valve_ takes all 29.
    std::size_t Count;

    std::string FileName(std::size_t language) const
    {
        return std::string(Prefix) + std::string(LocalisationLanguages[language]) + ".txt";
    }
    // As the game's file is looked up.
    std::string GamePath(std::size_t language) const
    {
        return std::string(GameLocalisationFolder) + FileName(language);
    }
};

constexpr TLocalisationKind Hl2mpTexts{"hl2mp_", FirstHl2mpLocalisationEntry, Hl2mpLocalisationCount};
constexpr TLocalisationKind ValveTexts{"valve_", FirstValveLocalisationEntry, LocalisationLanguages.size()};

bool MergeLocalisationFiles(const TPackSource& packs, const std::filesystem::path& folder, const TGameFiles& game,
                            const TLocalisationKind& kind, TFileWriter& out)
{
    for (std::size_t i = 0; i < kind.Count; ++i) {
        const std::string name = kind.FileName(i);
        // Pack entries follow language order from the kind's first entry: valve_english is 28 + 5
        // = 33, and hl2mp_english is 0 + 5 = 5.
        const auto entry = static_cast<std::uint16_t>(kind.FirstEntry + i);
        const std::string ours =
            ReadPackedEntryWithReplacements(packs, entry, PackedFileName<TResourceDirFileIndex>(), {});
        // An empty pack entry or a Failed merge ends the whole run with false; any other merge
        // result goes on to the next language.
        if (ours.empty() || WriteMergedGameFile(game, kind.GamePath(i), TMergeKind::Localisation, ours, false,
                                                GameFilePath(folder, name), out) == TMergeResult::Failed)
            return false;
    }
    return true;
}

std::string_view LanguageWord(TLanguage language)
{
    return language == Languages::Russian ? "russian" : "english";
}

} // namespace

bool WriteLocalisationFiles(const TPackSource& packs, THudStyle hudStyle, const std::filesystem::path& folder,
                            const TGameFiles& game, TFileWriter& out)
{
    // The hl2mp_ files are written only for RezedIdo, and before the valve_ files; a failure here
    // means no valve_ file is tried.
    if (hudStyle == HudStyles::RezedIdo && !MergeLocalisationFiles(packs, folder, game, Hl2mpTexts, out))
        return false;
    return MergeLocalisationFiles(packs, folder, game, ValveTexts, out);
}

std::vector<std::string> GameLocalisationFiles()
{
    std::vector<std::string> paths;
    // Gives 28 hl2mp_ paths, then 29 valve_ paths, in the same order the merges read them.
    for (const TLocalisationKind& kind : {Hl2mpTexts, ValveTexts})
        for (std::size_t i = 0; i < kind.Count; ++i)
            paths.push_back(kind.GamePath(i));
    return paths;
}

bool OurTokensReachTheGame(const TGameFiles& game)
{
    const std::string folder(GameLocalisationFolder);
    const std::optional<std::string> english = game.Read(folder + "valve_english.txt");
    // The English file must exist and parse into tokens; if it does not, no other file is checked.
    if (!english || !LocalisationTokens(*english))
        return false;
    // An addon the game reads first (a HUD shipped as "aaa_hud.vpk") hides ours.
    return std::none_of(LocalisationLanguages.begin(), LocalisationLanguages.end(), [&](std::string_view word) {
        return game.FoundBeforeOurs(folder + "valve_" + std::string(word) + ".txt");
    });
}

TPlaceholderList OwnTokenLabels(const TPackSource& packs, const TGameFiles& game, TLanguage language)
{
    TPlaceholderList labels;
    if (OurTokensReachTheGame(game))
        return labels;
    const auto word = std::find(LocalisationLanguages.begin(), LocalisationLanguages.end(), LanguageWord(language));
    // Only Russian finds its own texts: "russian" is index 20, entry 48. Every other language
    // looks up "english", index 5, entry 33.
    const auto entry = static_cast<std::uint16_t>(FirstValveLocalisationEntry + (word - LocalisationLanguages.begin()));
    const std::optional<TKeyValuesList> tokens =
        LocalisationTokens(ReadPackedEntryWithReplacements(packs, entry, PackedFileName<TResourceDirFileIndex>(), {}));
    if (tokens)
        for (const TKeyValuesEntry& token : *tokens)
            labels.emplace_back("\"#" + token.Key + "\"", "\"" + token.Value + "\"");
    return labels;
}

} // namespace NS_KVX
