#pragma once
// Generators of game files that this build does not have yet. Each fails its
// install step, so an install without the file never reports success.

#include <filesystem>

#include "install/WeaponScriptLists.h"

namespace NS_KVX {

inline bool MissingGenerator_WriteChatScoreboardSpectatorRes(const std::filesystem::path&) { return false; }
inline bool MissingGenerator_WriteClientScheme(const std::filesystem::path&) { return false; }
inline bool MissingGenerator_WriteLocalisationFiles(const std::filesystem::path&) { return false; }
inline bool MissingGenerator_GenerateHudAnimations(const std::filesystem::path&) { return false; }
inline bool MissingGenerator_GenerateHudLayout(const std::filesystem::path&) { return false; }

inline void MissingGenerator_GenerateWeaponScripts(const TWeaponScriptLists&, bool& failed) { failed = true; }

} // namespace NS_KVX
