#pragma once
// Small parts the editor pages share beyond the HUD builder's page controls:
// section headings, glyph buttons, resizable painted previews, and the clamp
// that keeps a stored index inside the table it picks from.

#include <QString>
#include <cstdint>

#include "hudbuilder/HudPageControls.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QStyle;

// A stored index past its table (a hand-edited or foreign Config.ini) picks
// the table's last row instead of reading past it.
int ClampedIndex(int stored, int count);

// A bold, word-wrapped heading of a settings section.
QLabel* AddSectionHeading(QBoxLayout* column, const char* name, const QString& caption, int height);
// A 4-pixel horizontal line that closes a section.
void AddSectionLine(QBoxLayout* column, const char* name);

// A 40 x 40 button that shows only its glyph.
QPushButton* MakeGlyphButton(QWidget* parent, const char* name, const QString& hint, int standardIcon);

// A painted preview that its page sizes and places itself.
TPaintedButton* MakePreviewButton(QWidget* parent, const char* name, TPaintedButton::TPaint paint);
