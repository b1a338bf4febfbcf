#include "packdata/HudConfigParts.h"

#include <vector>

namespace NS_KVX {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Lines between CR LF pairs; a final CR LF makes no empty last line.
std::vector<std::string_view> SplitCrLfLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::string_view::size_type start = 0;
    for (auto end = text.find(LineEnd); end != std::string_view::npos; end = text.find(LineEnd, start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + LineEnd.size();
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// A marker alone on its line is an ordinary line: it names nothing.
bool IsMarkerLine(std::string_view line, std::string_view marker)
{
    return line.size() > marker.size() && line.starts_with(marker);
}

// Fills `parts` from a parts text; false at the first format error, the
// parts read before it kept.
bool ReadParts(std::string_view text, std::unordered_map<std::string, std::string>& parts)
{
    std::string_view openName;
    std::string body;
    for (const std::string_view line : SplitCrLfLines(text)) {
        if (IsMarkerLine(line, PartBeginMarker)) {
            if (!openName.empty())
                return false; // parts do not nest
            openName = line.substr(PartBeginMarker.size());
        } else if (IsMarkerLine(line, PartEndMarker)) {
            // The end line must repeat the open name; anything after it is free.
            if (openName.empty() || body.size() < LineEnd.size() ||
                !line.substr(PartEndMarker.size()).starts_with(openName))
                return false;
            body.resize(body.size() - LineEnd.size());
            parts.emplace(std::string(openName), std::move(body));
            openName = {};
            body.clear();
        } else if (!openName.empty()) {
            body.append(line);
            body.append(LineEnd);
        }
    }
    return true;
}

} // namespace

const std::string& THudConfigParts::operator[](const std::string& name) const
{
    static const std::string NoPart;
    if (!Parts)
        return NoPart;
    const auto found = Parts->find(name);
    return found == Parts->end() ? NoPart : found->second;
}

bool THudConfigParts::Contains(const std::string& name) const
{
    return Parts && Parts->contains(name);
}

bool THudConfigParts::LoadFromText(std::string_view text)
{
    TParts parts;
    const bool read = ReadParts(text, parts);
    Parts = std::make_shared<const TParts>(std::move(parts));
    return read && !Parts->empty();
}

bool LoadHudConfigParts(const TPackedFileReader& reader, const std::filesystem::path& dataFolder,
                        THudConfigParts& parts)
{
    const TByteBuffer entry = reader.ReadEntryFromFile(dataFolder / HudConfigPartsPackName, 0);
    if (entry.Empty())
        return false;
    const std::string_view text(reinterpret_cast<const char*>(entry.Data.get()), entry.Size);
    return parts.LoadFromText(text);
}

} // namespace NS_KVX
