#include "generators/LocalisationFiles.h"

#include <algorithm>
#include <string>

#include "gamefiles/GameFileMerge.h"
#include "generators/GeneratorFrame.h"

namespace NS_KVX {

namespace {

constexpr std::string_view GameLocalisationFolder = "resource/";

bool MergeLocalisationFiles(const TPackSource& packs, const std::filesystem::path& folder, const TGameFiles& game,
                            std::string_view prefix, std::uint16_t firstEntry, std::size_t count, TFileWriter& out)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = std::string(prefix) + std::string(LocalisationLanguages[i]) + ".txt";
        const auto entry = static_cast<std::uint16_t>(firstEntry + i);
        const std::string ours =
            ReadPackedEntryWithReplacements(packs, entry, PackedFileName<TResourceDirFileIndex>(), {});
        if (ours.empty() ||
            WriteMergedGameFile(game, std::string(GameLocalisationFolder) + name, TMergeKind::Localisation, ours, false,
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
    if (hudStyle == HudStyles::RezedIdo &&
        !MergeLocalisationFiles(packs, folder, game, "hl2mp_", FirstHl2mpLocalisationEntry, Hl2mpLocalisationCount,
                                out))
        return false;
    return MergeLocalisationFiles(packs, folder, game, "valve_", FirstValveLocalisationEntry,
                                  LocalisationLanguages.size(), out);
}

bool OurTokensReachTheGame(const TGameFiles& game)
{
    const std::string folder(GameLocalisationFolder);
    const std::optional<std::string> english = game.Read(folder + "valve_english.txt");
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
    const auto entry = static_cast<std::uint16_t>(FirstValveLocalisationEntry + (word - LocalisationLanguages.begin()));
    const std::optional<TKeyValuesList> tokens =
        LocalisationTokens(ReadPackedEntryWithReplacements(packs, entry, PackedFileName<TResourceDirFileIndex>(), {}));
    if (tokens)
        for (const TKeyValuesEntry& token : *tokens)
            labels.emplace_back("\"#" + token.Key + "\"", "\"" + token.Value + "\"");
    return labels;
}

} // namespace NS_KVX
