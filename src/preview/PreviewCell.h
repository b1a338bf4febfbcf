#pragma once
// A grid cell as the cell painters see it. The grid's delegate fills it in
// from its style option and the model index, and sets the painter's brush to
// the cell's background, which the painters fill the cell with first.

#include <QPalette>
#include <QRect>

namespace NS_KVX {

struct TPreviewCell {
    QRect ClientBounds;
    // Where the cell's editor would stand; the icon cells centre their glyph in it.
    QRect EditBounds;
    // Odd records take the alternate row colour.
    int RecordIndex = 0;
    // Row colours (Base, AlternateBase) and text colours (Text, and disabled Text).
    QPalette Palette;
    // The cell's value as an integer (the icon cells' symbol).
    int Value = 0;

    QColor RowColor() const { return Palette.color(RecordIndex % 2 ? QPalette::AlternateBase : QPalette::Base); }
};

} // namespace NS_KVX
