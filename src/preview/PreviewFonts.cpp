/*
 * Turns face names into Qt fonts. Both font makers go through PreviewFontFamily, so a missing face
 * falls back the same way everywhere.
 */
#include "preview/PreviewFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "platform/PrivateFonts.h"
#include "platform/QtText.h"

namespace NS_KVX {
namespace {

// Metrics are read at a size large enough that hinting does not bend them.
constexpr int ReferencePixelSize = 256;

// Zero or a negative weight means the face's normal weight; any other value is clamped to
// 100..900, so 50 becomes 100 and 1200 becomes 900.
QFont::Weight QtWeight(int weight)
{
    if (weight <= 0)
        return QFont::Normal;
    return QFont::Weight(std::clamp(weight, 100, 900));
}

} // namespace

QString PreviewFontFamily(std::u16string_view faceName)
{
    const QString family = ResolveFontFamily(faceName);
    // An empty or unknown resolved family gives the fallback face.
    if (!family.isEmpty() && QFontDatabase::hasFamily(family))
        return family;
    return ToQString(FallbackFaceName);
}

TGameFont MakeGameFont(std::u16string_view faceName, int cellHeight, int weight, bool antialias)
{
    if (cellHeight <= 0)
        return std::nullopt;
    QFont font(PreviewFontFamily(faceName));
    font.setWeight(QtWeight(weight));
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    font.setPixelSize(ReferencePixelSize);
    const QFontMetricsF metrics(font);
    // Example: for cellHeight 20, if ascent plus descent is 320 at 256 px, the em size is 20 * 256
    // / 320 = 16. A face that reports no cell uses cellHeight as its em size.
    const qreal cell = metrics.ascent() + metrics.descent();
    const qreal em = cell > 0 ? cellHeight * ReferencePixelSize / cell : cellHeight;
    font.setPixelSize(std::max(1, int(std::lround(em))));
    return font;
}

QFont MakeFontByName(std::u16string_view faceName, float emSize, int style)
{
    QFont font(PreviewFontFamily(faceName));
    font.setPixelSize(std::max(1, int(std::lround(emSize))));
    font.setBold((style & FontStyles::Bold) != 0);
    font.setItalic((style & FontStyles::Italic) != 0);
    return font;
}

} // namespace NS_KVX
