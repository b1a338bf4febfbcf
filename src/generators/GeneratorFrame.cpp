/*
 * Implements the shared helpers: looking up and filling template parts, turning a glyph into file
 * text, and lower-casing installed file names and paths.
 */
#include "generators/GeneratorFrame.h"

#include "model/TextConversions.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

std::string GetHudConfigPart(const TPackSource& packs, const std::string& name)
{
    return packs.Parts()[name];
}

std::string FilledHudConfigPart(const TPackSource& packs, const std::string& name, TPartFill fills)
{
    return FillPlaceholders(GetHudConfigPart(packs, name), fills);
}

std::string GlyphText(char16_t glyph)
{
    // For example, 0x41 becomes "A", while 0xE9 becomes a single blank.
    return std::string(1, glyph < 0x80 ? static_cast<char>(glyph) : ' ');
}

std::string InstalledName(std::string_view name)
{
    return ToLowerString(std::string(name));
}

std::filesystem::path GameFilePath(const std::filesystem::path& folder, std::string_view fileName)
{
    return folder / std::filesystem::path(InstalledName(fileName));
}

} // namespace NS_KVX
