#pragma once
// Expected values written as '|'-separated text rows, the way they are
// tabulated by hand, so a test reads like the table it checks.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/Colors.h"

namespace kvx_test {

using TTextRow = std::vector<std::string>;

inline std::string Trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// One row per non-empty line; a leading and a trailing '|' are ignored.
inline std::vector<TTextRow> ParseTextTable(std::string_view text)
{
    std::vector<TTextRow> rows;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::string body = Trimmed(line);
        if (body.empty())
            continue;
        if (body.front() == '|')
            body.erase(0, 1);
        if (!body.empty() && body.back() == '|')
            body.pop_back();
        TTextRow row;
        std::istringstream cells(body);
        std::string cell;
        while (std::getline(cells, cell, '|'))
            row.push_back(Trimmed(cell));
        rows.push_back(row);
    }
    return rows;
}

// "a / b" or "a, b" into its two parts.
inline std::pair<std::string, std::string> SplitPair(const std::string& cell, char separator)
{
    const auto at = cell.find(separator);
    return {Trimmed(cell.substr(0, at)), at == std::string::npos ? std::string() : Trimmed(cell.substr(at + 1))};
}

// "RRGGBBAA".
inline NS_KVX::TRgbaColor ColorFromHexText(const std::string& text)
{
    return NS_KVX::ColorFromTableWord(static_cast<std::uint32_t>(std::stoul(text, nullptr, 16)));
}

inline std::string HexText(const NS_KVX::TRgbaColor& c)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (const std::uint8_t byte : {c.R, c.G, c.B, c.A}) {
        s += digits[byte >> 4];
        s += digits[byte & 15];
    }
    return s;
}

} // namespace kvx_test
