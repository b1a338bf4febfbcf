#pragma once
// Saving and loading one GUI theme, the same on the theme selection page and
// in the theme editor: the file dialog, the file and the error message.
// A theme is saved as an .ini file (loadable again) or as the ".txt" text of
// its colour block for the game's scheme files.

#include <QIcon>
#include <QString>
#include <filesystem>

class QWidget;

namespace NS_KVX {
struct TGuiThemeColors;
}

inline constexpr char16_t GuiThemeSection[] = u"GUI_CustomGuiTheme";

// Writes the theme by the name's extension: exactly ".txt" the colour block,
// anything else the .ini export, which refuses every extension but ".ini".
// The file is replaced whole or not at all.
bool SaveGuiThemeAs(const NS_KVX::TGuiThemeColors& theme, const std::filesystem::path& path);

// Asks for a file and saves the theme into it; a failure shows its message.
void ExportGuiTheme(QWidget* parent, const NS_KVX::TGuiThemeColors& theme);
// Asks for an .ini file and reads it into the theme, which changes only when
// the file holds a theme; a failure shows its message. True when it changed.
bool ImportGuiTheme(QWidget* parent, NS_KVX::TGuiThemeColors& theme);

// The theme's icon for the lists: four squares in four of its colours.
QIcon GuiThemeIcon(const NS_KVX::TGuiThemeColors& theme);
// "Custom GUI Theme 1" .. "Custom GUI Theme 8" for slots 0..7.
QString CustomGuiThemeName(int slot);
