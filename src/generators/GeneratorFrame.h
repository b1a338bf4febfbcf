#pragma once
// What every writer of a game file shares: the named template parts and how a
// copy of one is filled, the text of a section the HUD does not have, and
// where a generated file goes and under which name.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "packdata/PackSource.h"

namespace NS_KVX {

// In the game's scripts a line that starts with "//" is a comment.
inline constexpr std::string_view NotUsedInThisHud = "// Not used in this HUD";

// A copy of the template part of that name; empty when the parts hold none
// (a missing part leaves its section empty, it is no error).
std::string GetHudConfigPart(const TPackSource& packs, const std::string& name);

// (part placeholder, value) pairs of one part.
using TPartFill = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A copy of the part with its own placeholders filled in one pass. A part
// goes into its template as a value, which is never searched again: the part's
// placeholders are filled here or not at all.
std::string FilledHudConfigPart(const TPackSource& packs, const std::string& name, TPartFill fills);

// One glyph of a HUD or crosshair font as a one-character game-file text; a
// glyph outside ASCII, which no font table holds, becomes a blank.
std::string GlyphText(char16_t glyph);

// The name the game finds an installed file under. The game on Linux looks
// the files below its custom folder up in lower case and skips names with
// capitals, so every file the install writes and every name one installed file
// gives another (fonts, materials, textures, images) is made here.
std::string InstalledName(std::string_view name);

// The folder joined with the installed name of a file (or of a relative path);
// the folder itself, the player's own, is kept as it is.
std::filesystem::path GameFilePath(const std::filesystem::path& folder, std::string_view fileName);

} // namespace NS_KVX
