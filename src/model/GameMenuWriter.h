#pragma once
// The text of the game's main-menu resource ("GameMenu.res"): one numbered
// item per command with its label, console command and only-in-game flag.

#include <string>

#include "model/MenuSettings.h"

namespace NS_KVX {

// The whole file as UTF-8 without a byte-order mark, LF line ends and TAB
// indents, ready to be written as it stands. Labels and commands lose what
// GameFileUserText drops, and apostrophes. With icons on and no custom menu
// font, each non-empty label starts with its icon glyph and two spaces.
std::string WriteGameMenuFile(const TMenuSettings& settings);

} // namespace NS_KVX
