#pragma once
// The table of game textures (data/textures/textures.txt): every texture of
// the texture packs, in entry order, with its size, format and drawing.
// Header-only and standard C++ only, so that the checks of the shipped data
// read the very table the texture maker draws from.

#include "../common/TableFile.h"

#include <sstream>
#include <string>
#include <vector>

namespace NS_KVX::TextureMaker {

enum class TTextureFormat { Dxt1, Dxt5 };

struct TTextureSize {
    int Width = 0;
    int Height = 0;
};

struct TTextureEntry {
    std::string Pack;      // pack name without ".kelmsdata"
    std::string File;      // name of the .vtf (and .vmt) in the build tree, without extension
    std::string Material;  // "$basetexture" of the material written before the texture, or empty for none
    TTextureSize Size;     // stored size, powers of two
    TTextureSize Shown;    // proportions the game shows it in; the drawing is made for these
    TTextureFormat Format = TTextureFormat::Dxt1;
    bool Mipmaps = false;
    std::string Recipe;
    std::string Variant;
};

inline bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

inline bool ParseTextureSize(const std::string& text, TTextureSize& size)
{
    const auto x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size())
        return false;
    try {
        std::size_t used = 0;
        size.Width = std::stoi(text.substr(0, x), &used);
        if (used != x)
            return false;
        size.Height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    return size.Width > 0 && size.Height > 0 && size.Width <= 4096 && size.Height <= 4096;
}

// Parses one table line; blank lines and '#' comments give false with an
// empty error, malformed lines false with a message.
inline bool ParseTextureTableLine(const std::string& line, TTextureEntry& entry, std::string& error)
{
    error.clear();
    if (TableFile::IsSkipped(line))
        return false;
    std::istringstream fields(line);
    std::string size, shown, format, mips;
    TTextureEntry parsed;
    if (!(fields >> parsed.Pack >> parsed.File >> parsed.Material >> size >> shown >> format >> mips >>
          parsed.Recipe >> parsed.Variant)) {
        error = "expected: pack file material size shown format mips recipe variant";
        return false;
    }
    std::string extra;
    if (fields >> extra) {
        error = "unexpected text after the variant: " + extra;
        return false;
    }
    if (parsed.Material == "-")
        parsed.Material.clear();
    if (!ParseTextureSize(size, parsed.Size) || !IsPowerOfTwo(parsed.Size.Width) ||
        !IsPowerOfTwo(parsed.Size.Height) || parsed.Size.Width < 4 || parsed.Size.Height < 4) {
        error = "size must be WxH, powers of two from 4 to 4096: " + size;
        return false;
    }
    if (!ParseTextureSize(shown, parsed.Shown)) {
        error = "shown must be WxH: " + shown;
        return false;
    }
    if (format != "dxt1" && format != "dxt5") {
        error = "format must be dxt1 or dxt5: " + format;
        return false;
    }
    parsed.Format = format == "dxt1" ? TTextureFormat::Dxt1 : TTextureFormat::Dxt5;
    if (mips != "mip" && mips != "nomip") {
        error = "mips must be mip or nomip: " + mips;
        return false;
    }
    parsed.Mipmaps = mips == "mip";
    entry = std::move(parsed);
    return true;
}

// Reads the whole table; false with a message naming the line on any fault.
inline bool ReadTextureTable(const std::string& path, std::vector<TTextureEntry>& entries, std::string& error)
{
    return TableFile::Read(path, ParseTextureTableLine, entries, error);
}

// The pack entries of a texture, in order: its material (when it has one),
// then the texture itself.
inline std::vector<std::string> EntryFiles(const TTextureEntry& entry)
{
    std::vector<std::string> files;
    if (!entry.Material.empty())
        files.push_back(entry.File + ".vmt");
    files.push_back(entry.File + ".vtf");
    return files;
}

} // namespace NS_KVX::TextureMaker
