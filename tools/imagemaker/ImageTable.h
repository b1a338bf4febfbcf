#pragma once
// The table of interface images (data/images/images.txt): file name, size and
// recipe of every entry of the image pack, in entry order. Header-only and
// standard C++ only, so that the checks of the shipped data read the very
// table the image maker draws from.

#include "../common/TableFile.h"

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
    if (TableFile::IsSkipped(line))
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
    return TableFile::Read(path, ParseImageTableLine, entries, error);
}

} // namespace NS_KVX::ImageMaker
