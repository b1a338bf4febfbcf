#pragma once
// Shared pieces of the preview tests: the program's private fonts loaded once
// from the data folder the build made, a canvas to paint on, and pixel probes.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdlib>
#include <functional>

#include "common/PackFolder.h"
#include "platform/PrivateFonts.h"

namespace KvxTest {

// Installs every private font of the built font pack, as the start-up does.
inline void LoadBuiltPrivateFonts()
{
    static const bool loaded = [] {
        using namespace NS_KVX;
        const TPackFolder packs(KVX_DATA_DIR);
        bool all = true;
        const TFontResourceNames names = MakeFontResourceNames();
        for (const std::u16string& name : names)
            all = LoadPrivateFont(packs.Packs(), names, name) && all;
        return all;
    }();
    ASSERT_TRUE(loaded);
}

inline QImage Canvas(int width, int height, QColor fill = Qt::white)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Paints on image with a painter made for the call.
inline void PaintOn(QImage& image, const std::function<void(QPainter&)>& paint)
{
    QPainter painter(&image);
    paint(painter);
}

inline bool Near(QColor actual, QColor expected, int tolerance = 2)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

inline QColor PixelAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The smallest rectangle holding every pixel that matches, empty when none does.
inline QRect InkBounds(const QImage& image, const std::function<bool(QColor)>& matches, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (matches(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline std::function<bool(QColor)> IsColor(QColor expected, int tolerance = 2)
{
    return [expected, tolerance](QColor c) { return Near(c, expected, tolerance); };
}

inline bool IsDark(QColor c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

} // namespace KvxTest
