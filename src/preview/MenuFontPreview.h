#pragma once
// The menu commands and fonts page's painters: the icon cell of the command
// grid, and the font preview showing sample lines in the game's menu, GUI or
// console font, or the command list as the main menu will show it.

#include <QRect>

#include <string>
#include <vector>

#include "model/MenuSettings.h"
#include "preview/PreviewCell.h"

class QPainter;

namespace NS_KVX {

// The eight lines every font sample shows: letters of both alphabets, digits, symbols.
std::vector<std::u16string> FontSampleLines();

// The commands as the main menu shows them: the label of the command's
// language without quotes or apostrophes, after its symbol when icons are on
// and the built-in menu font (which holds the symbols) is used.
std::vector<std::u16string> MenuCommandLines(const TMenuSettings& menu);

enum class TFontPreviewMode { MenuFont, MenuCommands, GuiText, ConsoleText };
// The page's choice as flags, first match wins; anything else is the menu-font sample.
TFontPreviewMode FontPreviewMode(bool guiText, bool consoleText, bool menuCommands);

// The face each mode draws with: the user's loaded face, else the built-in one.
std::u16string GuiTextFace(const TMenuSettings& menu);
std::u16string MenuTextFace(const TMenuSettings& menu);

// value is the cell's symbol type; one outside 1..31 draws nothing visible.
void DrawMenuCommandIconCell(QPainter& painter, const TPreviewCell& cell, float zoom);
// The fonts and commands of menu; menuSymbols is accepted for the page's
// four-flag shape, it is implied by the other three being clear.
void DrawFontAlphabetPreview(QPainter& painter, const QRect& bounds, const TMenuSettings& menu, bool guiText,
                             bool consoleText, bool menuSymbols, bool menuCommands);

} // namespace NS_KVX
