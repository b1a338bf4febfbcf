#pragma once
// The font boxes show exactly the font name that is stored: the installed
// family of that name, nothing when no name is stored, and a name this
// computer does not have as itself, marked as missing, so that nothing the
// player sees differs from what the game files will name.

class QFontComboBox;
class QString;

// Shows the stored name in the box without raising its change signals.
void ShowStoredFontName(QFontComboBox& box, const QString& name);
// True when the box shows a stored name that is not installed.
bool ShowsMissingFont(const QFontComboBox& box);
