#pragma once
// Two pictures of the install page that the skin alone cannot give.

#include <QIcon>

class QProgressBar;
class QWidget;

// The open-folder glyph of the folder button: grey, orange while the pointer
// is over the button.
QIcon FolderGlyph(int size);

// A progress bar whose percentage stays readable: dark where it lies on the
// filled part, the skin's text colour where it lies on the empty part.
// Without a range (busy) it shows its format as it stands, always readable.
QProgressBar* MakeReadableProgressBar(QWidget* parent);
