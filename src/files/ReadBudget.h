#pragma once
// How much one piece of reading may still do: bytes read or parsed, time
// taken, and whether anybody still waits for it. Readers look at it inside
// every walk that may grow with what a game holds, so that no game, however
// large, holds the work past its bounds.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "files/ReadSources.h"

namespace NS_KVX {

// The bound that ended a piece of work; None while it holds. Entries: a list
// named more entries than are read, so what lies past them is not known.
enum class TReadBound : std::uint8_t { None, Bytes, Time, Abandoned, Entries };

// The clock a budget's time is read on: the steady clock unless a test moves one on.
using TReadClock = std::function<std::chrono::steady_clock::time_point()>;

// What bytes counted are: a file's own bytes, the directories of archives
// parsed, or the memory of what a walk keeps (the entries it listed, the
// places and archive entries it holds). A bound of bytes passed is told by
// the kind that passed it.
enum class TReadCost : std::uint8_t { Files, ArchiveDirectories, Memory };

// A seam for tests: the bytes every budget that names it counted, by kind,
// so that a test counts the work of several pieces of reading together.
struct TReadTally {
    std::array<std::atomic<std::uint64_t>, 3> Bytes{};

    std::uint64_t Of(TReadCost cost) const { return Bytes[std::size_t(cost)].load(); }
};

class TReadBudget {
public:
    // `abandoned`, when given, says whether nobody waits for the reading any
    // more; it is asked from the reading's thread at each look.
    TReadBudget(std::uint64_t maxBytes, std::chrono::milliseconds maxTime, std::function<bool()> abandoned = {},
                TReadClock clock = {});

    // Counts bytes about to be read or parsed; false, and nothing counted,
    // when they would pass the bound.
    bool Spend(std::uint64_t bytes, TReadCost cost = TReadCost::Files);
    // Counts bytes already read; false once past the bound.
    bool Count(std::uint64_t bytes, TReadCost cost = TReadCost::Files);
    // False once a bound is passed; the first bound passed is kept.
    bool Holds();
    TReadBound Passed() const { return Bound; }
    // The kind of bytes that passed a bound of bytes.
    TReadCost PassedBy() const { return Cost; }
    std::uint64_t BytesCounted() const { return Bytes; }

    // While set, the readers that count toward it note there what they read
    // from (see TReadSources); `sources` outlives that.
    void NoteSourcesIn(TReadSources* sources) { Sources = sources; }
    // Notes a source, when a reading keeps them; what it holds counts as memory.
    void Note(const std::filesystem::path& path, TSourceUse use = TSourceUse::Contents)
    {
        if (Sources && Spend(TReadSources::MemoryOf(path), TReadCost::Memory))
            Sources->Note(path, use);
    }
    // Every byte counted from now is added there too; `tally` outlives the budget.
    void TallyIn(TReadTally* tally) { Tally = tally; }

private:
    bool Stop(TReadBound bound);
    void AddToTally(std::uint64_t bytes, TReadCost cost);

    std::chrono::steady_clock::time_point Now() const;

    std::uint64_t MaxBytes;
    TReadClock Clock;
    std::chrono::steady_clock::time_point Deadline;
    std::function<bool()> Abandoned;
    std::uint64_t Bytes = 0;
    TReadBound Bound = TReadBound::None;
    TReadCost Cost = TReadCost::Files;
    TReadSources* Sources = nullptr;
    TReadTally* Tally = nullptr;
};

} // namespace NS_KVX
