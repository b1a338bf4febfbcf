#pragma once
// The shell's own drawings (logo, bar glyphs, game pictures), compiled in.

#include <QIcon>
#include <QString>

// The library is static: its resources register only when referenced.
void EnsureShellResources();

// A picture of the resources (":/shell/..."). It is drawn only when first
// shown, at the size shown: drawing every glyph and game picture up front
// was most of the start-up's time.
QIcon ShellIcon(const QString& path);
