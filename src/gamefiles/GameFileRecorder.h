#pragma once
// The game's files as an install reads them, every read recorded: what ours
// was merged with, what the game has nowhere and what it has but could not
// be read. The install's marker keeps the record, and the later check holds
// the game against it.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamefiles/GameFileReader.h"
#include "gamefiles/GameFiles.h"

namespace NS_KVX {

// A file a read asked for that the game does not have, or has but cannot read.
struct TGameFileAsked {
    std::string Path;
    TSearchPathId Id = TSearchPathId::Game;
    // The addon that lists an unreadable file; empty for the game's own and
    // for a file not found.
    std::string Addon{};

    auto operator<=>(const TGameFileAsked&) const = default;
};

class TGameFileRecorder final : public TGameFiles {
public:
    // Reads through `reader`, which must outlive it.
    explicit TGameFileRecorder(const TGameFileReader& reader) : Reader(reader) {}
    explicit TGameFileRecorder(const TGameFileReader&&) = delete;

    using TGameFiles::ReadFile;
    TGameFileBytes ReadFile(std::string_view path, TSearchPathId id) const override;
    bool FoundBeforeOurs(std::string_view path) const override { return Reader.FoundBeforeOurs(path); }

    // Every file a read found, once: what was asked, where it was found and
    // the SHA-256 of its bytes.
    std::vector<TGameFileRead> ReadsMade() const;
    // The files a read asked for that the game has nowhere, once each.
    std::vector<TGameFileAsked> MissesMade() const { return {Record.Misses.begin(), Record.Misses.end()}; }
    // The paths asked whose file the game has but a read could not read, in order.
    const std::vector<std::string>& UnreadableReads() const { return Record.Unreadables; }
    // The same, each with where it lies.
    const std::vector<TUnreadableGameFile>& UnreadableFiles() const { return Record.UnreadableFiles; }
    // The same as asked, each with its search path and addon once, for the marker.
    std::vector<TGameFileAsked> UnreadablesAsked() const
    {
        return {Record.UnreadablesAsked.begin(), Record.UnreadablesAsked.end()};
    }
    // Of the places that held them, those past a bound of ours, not the game's, once each.
    const std::vector<std::filesystem::path>& PlacesPastOurBounds() const { return Record.PastOurBounds; }

private:
    struct TRecord {
        std::map<std::pair<std::string, TSearchPathId>, TGameFileRead> Reads;
        std::set<TGameFileAsked> Misses;
        std::vector<std::string> Unreadables;
        std::vector<TUnreadableGameFile> UnreadableFiles;
        std::set<TGameFileAsked> UnreadablesAsked;
        std::vector<std::filesystem::path> PastOurBounds;
    };

    const TGameFileReader& Reader;
    // The writers read through a const TGameFiles: recording what they read
    // is what this object is for.
    mutable TRecord Record;
};

} // namespace NS_KVX
