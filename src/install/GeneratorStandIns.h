#pragma once
// Generators of game files that this build does not have yet. Each fails its
// install step, so an install without the file never reports success.

#include <filesystem>

namespace NS_KVX {

inline bool MissingGenerator_GenerateHudAnimations(const std::filesystem::path&) { return false; }
inline bool MissingGenerator_GenerateHudLayout(const std::filesystem::path&) { return false; }

} // namespace NS_KVX
