#pragma once
// The built-in, read-only catalogue from which the user composes the game's
// main menu: complete menus, themed groups and every single command.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/MenuCommands.h"

namespace NS_KVX {

// A named list of commands, top entry first.
struct TMenuCommandGroup {
    TMenuCommandList Commands;
    std::u16string NameRu; // "[RU] " + Russian name
    std::u16string NameEn; // "[EN] " + English name
};

struct TMenuCommandLibrary {
    std::vector<TMenuCommandGroup> FullPresets; // complete menus that replace the user's menu
    std::vector<TMenuCommandGroup> Groups;      // blocks appended to the user's menu
    // Every command once in English, then once in Russian; each half opens
    // with its empty-row entry and its separator.
    TMenuCommandList SingleCommands;
};

inline constexpr std::size_t MenuFullPresetCount = 4;
inline constexpr std::size_t MenuCommandGroupCount = 6;
inline constexpr std::size_t MenuSingleCommandCount = 68;
inline constexpr std::size_t MenuDefaultPresetIndex = 1; // "Popular"

inline constexpr std::u16string_view MenuSeparatorLabel = u"===============";

// Built on first use; never changes afterwards.
const TMenuCommandLibrary& MenuCommandLibrary();

// The menu a user starts with: a copy of "Popular", every entry in English.
TMenuCommandList DefaultMenuCommands();

} // namespace NS_KVX
