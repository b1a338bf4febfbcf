#pragma once
// The shell's own drawings (logo, bar glyphs, game pictures), compiled in.

#include <QIcon>
#include <QPixmap>
#include <QString>

// The library is static: its resources register only when referenced.
void EnsureShellResources();

// A picture of the resources (":/shell/..."), drawn at the given size.
QPixmap ShellPicture(const QString& path, const QSize& size);
// An icon of the picture for normal and high-density screens.
QIcon ShellIcon(const QString& path, const QSize& size);
