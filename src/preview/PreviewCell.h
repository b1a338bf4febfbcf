#pragma once
// A grid cell as the cell painters see it. The grid's delegate fills it in
// from its style option and the model index, and sets the painter's brush to
// the cell's background, which the painters fill the cell with first.

#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QRect>
#include <QString>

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

// Where a glyph's line box starts so that the glyph stands centred in area,
// measured as the icon cells measure it (whole pixels, halves truncated).
inline QPoint CentredGlyphOrigin(const QRect& area, const QFont& font, const QString& glyph)
{
    const QFontMetricsF metrics(font);
    const int width = int(metrics.horizontalAdvance(glyph));
    const int height = int(metrics.height());
    return QPoint(area.left() + area.width() / 2 - width / 2, area.top() + area.height() / 2 - height / 2);
}

} // namespace NS_KVX
