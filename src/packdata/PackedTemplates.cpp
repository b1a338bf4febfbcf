#include "packdata/PackedTemplates.h"

#include <limits>

#include "model/HexAndFiles.h"
#include "packdata/AppData.h"

namespace NS_KVX {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value)
{
    if (placeholder.empty())
        return;
    std::string::size_type found = text.find(placeholder);
    if (found == std::string::npos)
        return;
    std::string result;
    result.reserve(text.size());
    std::string::size_type copiedUpTo = 0;
    while (found != std::string::npos) {
        result.append(text, copiedUpTo, found - copiedUpTo);
        result.append(value);
        copiedUpTo = found + placeholder.size();
        found = text.find(placeholder, copiedUpTo);
    }
    result.append(text, copiedUpTo);
    text = std::move(result);
}

std::string ReadPackedEntryWithReplacements(std::uint16_t index, std::string_view packFileName,
                                            const TPlaceholderList& placeholders)
{
    const TByteBuffer entry = AppData.Reader.ReadEntryFromFile(AppData.DataFolder / packFileName, index);
    if (entry.Empty())
        return {};
    std::string text(reinterpret_cast<const char*>(entry.Data.get()), entry.Size);
    for (const auto& [placeholder, value] : placeholders)
        ReplaceAll(text, placeholder, value);
    return text;
}

bool ReadPackedEntryText(std::uint16_t index, std::string& output, std::string_view packFileName,
                         const TPlaceholderList& placeholders)
{
    output = ReadPackedEntryWithReplacements(index, packFileName, placeholders);
    return !output.empty();
}

bool WritePackedEntry(std::uint16_t index, std::string_view packFileName, const std::filesystem::path& target,
                      const TPlaceholderList& placeholders)
{
    const std::string text = ReadPackedEntryWithReplacements(index, packFileName, placeholders);
    // A filled template can outgrow what one write takes.
    if (text.empty() || text.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    return WriteBytesToFile(target, text.data(), static_cast<std::uint32_t>(text.size()));
}

} // namespace NS_KVX
