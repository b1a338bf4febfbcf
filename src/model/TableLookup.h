#pragma once
// The one rule for every lookup by a stored value: a value past the table
// never reads outside it but gives the caller's fallback ("Error!" for names).

#include <algorithm>
#include <array>
#include <cstddef>

namespace NS_KVX {

inline constexpr const char16_t* ErrorName = u"Error!";

template <typename T, std::size_t N>
constexpr T ValueOr(const std::array<T, N>& table, std::size_t index, T fallback)
{
    return index < N ? table[index] : fallback;
}

template <std::size_t N>
constexpr const char16_t* NameOrError(const std::array<const char16_t*, N>& names, std::size_t index)
{
    return ValueOr(names, index, ErrorName);
}

// A stored index past its table (a hand-edited or foreign Config.ini) picks
// the table's last row instead of reading past it, a negative one the first.
constexpr int ClampedIndex(int stored, int count)
{
    return std::clamp(stored, 0, std::max(count - 1, 0));
}

} // namespace NS_KVX
