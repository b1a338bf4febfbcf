#pragma once
// Line tables of the build-time makers (the image and texture tables): one
// entry a line in entry order, blank lines and '#' comments skipped.
// Header-only and standard C++ only, for the makers and the data checks alike.

#include <fstream>
#include <string>
#include <vector>

namespace NS_KVX::TableFile {

// True for a blank line or a '#' comment.
inline bool IsSkipped(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Reads every entry with parseLine(line, entry, error), which gives false
// with an empty error for a skipped line. False with a message naming the
// line on any fault, or when the table has no entry.
template <typename TEntry, typename TParseLine>
bool Read(const std::string& path, TParseLine parseLine, std::vector<TEntry>& entries, std::string& error)
{
    entries.clear();
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        TEntry entry;
        if (parseLine(line, entry, error)) {
            entries.push_back(std::move(entry));
        } else if (!error.empty()) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    if (entries.empty()) {
        error = path + ": no entries";
        return false;
    }
    return true;
}

} // namespace NS_KVX::TableFile
