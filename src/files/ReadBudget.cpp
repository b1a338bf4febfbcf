/*
 * Holds the work of one reading to a byte cap, a deadline and an abandonment check. Spend refuses
 * bytes before counting them, while Count counts first and judges after. Both go through Holds,
 * and Stop latches the first bound passed, so every later check fails.
 */
#include "files/ReadBudget.h"

#include <utility>

namespace NS_KVX {

// Deadline calls Now(), which reads Clock; this works because Clock is declared, and so set,
// before Deadline.
TReadBudget::TReadBudget(std::uint64_t maxBytes, std::chrono::milliseconds maxTime, std::function<bool()> abandoned,
                         TReadClock clock)
    : MaxBytes(maxBytes), Clock(std::move(clock)), Deadline(Now() + maxTime), Abandoned(std::move(abandoned))
{
}

std::chrono::steady_clock::time_point TReadBudget::Now() const
{
    return Clock ? Clock() : std::chrono::steady_clock::now();
}

// Always returns false so callers can return it directly.
bool TReadBudget::Stop(TReadBound bound)
{
    if (Bound == TReadBound::None)
        Bound = bound;
    return false;
}

void TReadBudget::AddToTally(std::uint64_t bytes, TReadCost cost)
{
    if (Tally)
        Tally->Bytes[std::size_t(cost)] += bytes;
}

bool TReadBudget::Holds()
{
    if (Bound != TReadBound::None)
        return false;
    if (Abandoned && Abandoned())
        return Stop(TReadBound::Abandoned);
    if (Now() > Deadline)
        return Stop(TReadBound::Time);
    return true;
}

bool TReadBudget::Spend(std::uint64_t bytes, TReadCost cost)
{
    if (!Holds())
        return false;
    // Comparing against the room left avoids overflowing Bytes + bytes. For example, a cap of 100
    // with 90 counted refuses 20, since 20 > 10.
    if (bytes > MaxBytes - Bytes) {
        Cost = cost;
        return Stop(TReadBound::Bytes);
    }
    Bytes += bytes;
    AddToTally(bytes, cost);
    return true;
}

// Bytes are added even after a bound has passed; only the first passing kind is recorded as Cost.
bool TReadBudget::Count(std::uint64_t bytes, TReadCost cost)
{
    Bytes += bytes;
    AddToTally(bytes, cost);
    if (Bytes > MaxBytes) {
        if (Bound == TReadBound::None)
            Cost = cost;
        return Stop(TReadBound::Bytes);
    }
    return Holds();
}

} // namespace NS_KVX
