/*
 * Reads through the reader and records each read: files found once per path and search path id,
 * with the first read kept; paths the game has nowhere; unreadable files once per path in the
 * order asked; and the places past our bounds, once each.
 */
#include "gamefiles/GameFileRecorder.h"

#include <algorithm>

namespace NS_KVX {

TGameFileBytes TGameFileRecorder::ReadFile(std::string_view path, TSearchPathId id) const
{
    TGameFileLookup lookup = Reader.Look(path, id);
    if (!lookup.Found) {
        std::vector<std::string>& unreadables = Record.Unreadables;
        // A miss is noted only when no place held the file unreadable.
        if (!lookup.Unreadable) {
            Record.Misses.insert({std::string(path), id});
        } else {
            TUnreadableGameFile unreadable = Reader.UnreadableOf(path, lookup);
            // Every path, id and addon asked is kept, while the file list keeps only a path's
            // first unreadable read.
            Record.UnreadablesAsked.insert({std::string(path), id, unreadable.Addon});
            if (std::find(unreadables.begin(), unreadables.end(), path) == unreadables.end()) {
                unreadables.emplace_back(path);
                Record.UnreadableFiles.push_back(std::move(unreadable));
            }
        }
        std::vector<std::filesystem::path>& bounds = Record.PastOurBounds;
        if (!lookup.PastOurBoundAt.empty() &&
            std::find(bounds.begin(), bounds.end(), lookup.PastOurBoundAt) == bounds.end())
            bounds.push_back(lookup.PastOurBoundAt);
        return {std::nullopt, lookup.Unreadable};
    }
    const auto key = std::pair(std::string(path), id);
    // A later read of the same path and id keeps the first record.
    if (!Record.Reads.contains(key))
        Record.Reads.emplace(key, Reader.ReadOf(path, id, *lookup.Found));
    return {std::move(lookup.Found->Bytes), false};
}

std::vector<TGameFileRead> TGameFileRecorder::ReadsMade() const
{
    std::vector<TGameFileRead> reads;
    for (const auto& [key, read] : Record.Reads)
        reads.push_back(read);
    return reads;
}

} // namespace NS_KVX
