#pragma once
// The table of interface images (data/images/images.txt): file name, size and
// recipe of every entry of the image pack, in entry order. Header-only and
// standard C++ only, so that the checks of the shipped data read the very
// table the image maker draws from.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace NS_KVX::ImageMaker {

struct TImageEntry {
    std::string File;
    int Width = 0;
    int Height = 0;
    std::string Recipe;
    std::string Variant;
};

// Parses one table line; blank lines and '#' comments give false with an
// empty error, malformed lines false with a message.
inline bool ParseImageTableLine(const std::string& line, TImageEntry& entry, std::string& error)
{
    error.clear();
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#')
        return false;
    std::istringstream fields(line);
    TImageEntry parsed;
    if (!(fields >> parsed.File >> parsed.Width >> parsed.Height >> parsed.Recipe >> parsed.Variant)) {
        error = "expected: file width height recipe variant";
        return false;
    }
    std::string extra;
    if (fields >> extra) {
        error = "unexpected text after the variant: " + extra;
        return false;
    }
    if (parsed.Width <= 0 || parsed.Height <= 0 || parsed.Width > 4096 || parsed.Height > 4096) {
        error = "size out of range";
        return false;
    }
    entry = std::move(parsed);
    return true;
}

// Reads the whole table; false with a message naming the line on any fault.
inline bool ReadImageTable(const std::string& path, std::vector<TImageEntry>& entries, std::string& error)
{
    entries.clear();
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        TImageEntry entry;
        if (ParseImageTableLine(line, entry, error)) {
            entries.push_back(std::move(entry));
        } else if (!error.empty()) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    if (entries.empty()) {
        error = path + ": no images";
        return false;
    }
    return true;
}

} // namespace NS_KVX::ImageMaker
