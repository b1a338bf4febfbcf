#pragma once
// Export and import of a single HUD build, the same in the HUD builder and
// on the HUD selection page: the file dialog, the file and the error message.
// Files are interchangeable between the two places.

#include <QString>

class QWidget;

namespace NS_KVX {
struct THudBuilderSettings;
}

inline constexpr char16_t HudBuildSection[] = u"HudBuilder_CustomHud";

// Asks for a file and writes the build into it; a failure shows its
// message. suggestedName: the file name the dialog offers (may be empty).
void ExportHudBuild(QWidget* parent, const NS_KVX::THudBuilderSettings& hud, const QString& suggestedName = {});
// Asks for a file and reads it into the build, which changes only when the
// whole file was read; a failure shows its message. True when a file was
// chosen (whatever the outcome).
bool ImportHudBuild(QWidget* parent, NS_KVX::THudBuilderSettings& hud);

// The chosen path with the filter's ".ini" added when the name has no
// extension; empty stays empty.
QString WithIniSuffix(const QString& path);
