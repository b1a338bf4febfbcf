#pragma once
// Reading one HUD build from its ini section: a user slot of "Config.ini" or
// the section of a HUD export file. Every key has a default and a range, so
// a bad value never fails the read; three font sizes are not read at all but
// follow from the layout type.

#include <filesystem>
#include <string_view>

#include "files/IniFile.h"
#include "model/HudBuild.h"

namespace NS_KVX {

// Fills every field of hud from the section (a missing section gives a build
// of defaults). False when a read failed in a way no key's fallback covers;
// the fields read before it keep their new values. Never throws.
bool ReadHudBuilderSettings(const TIniFile& ini, std::u16string_view section, THudBuilderSettings& hud) noexcept;

// True for a build whose colours are those a missing section gives (every
// colour opaque black, the two damage colours opaque red): a user slot never
// saved, which holds no HUD of the player's.
bool IsUnsavedHudBuild(const THudBuilderSettings& hud);

// The import of one build from a file of the user's choice: a name ending in
// exactly ".ini", an existing file that holds the section. Reads into a copy,
// so hud changes only when the whole read succeeded. Never throws.
bool LoadHudFromFile(THudBuilderSettings& hud, const std::filesystem::path& path, std::u16string_view section);

} // namespace NS_KVX
