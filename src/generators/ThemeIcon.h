#pragma once
// The picture a GUI theme is shown by in lists: four squares in four of its colours.

#include <string>

#include "model/GuiTheme.h"

namespace NS_KVX {

// SVG text of a 512 x 512 picture: action background and its selected form
// above, main-menu text and its selected form below; alpha is ignored.
std::string MakeThemeIconSvg(const TGuiThemeColors& theme);

} // namespace NS_KVX
