/*
 * Paints the fixed-size comparison picture of the three tooltip styles, stacked top to bottom as
 * horizontal bands. Each band gets a scene gradient, the style's name in capitals in its left
 * half, and, unless the style is the invisible one, two sample key hints in its right half. The
 * hints sit on a translucent panel only for the fully visible style. The helpers share one
 * painter, and each of them sets the font and pen it needs.
 */
#include "editors/TooltipsComparisonPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "model/HudEnums.h"

using namespace NS_KVX;

namespace {

const QColor NameColor(255, 168, 0);
const QColor HintText(120, 170, 255);
const QColor HintPanel(0, 0, 0, 150);

void DrawScene(QPainter& painter, const QRect& band, int index)
{
    QLinearGradient sky(band.topLeft(), band.bottomLeft());
    // The top colour's red part grows with the band index, 70, 90 and 110, so neighbouring bands
    // can be told apart.
    sky.setColorAt(0, QColor(70 + 20 * index, 80, 96));
    sky.setColorAt(0.65, QColor(40, 44, 52));
    sky.setColorAt(1, QColor(58, 50, 40));
    painter.fillRect(band, sky);
    // The bottom quarter of the band is filled as ground over the gradient.
    painter.fillRect(QRect(band.left(), band.bottom() - band.height() / 4, band.width(), band.height() / 4),
                     QColor(48, 42, 34));
}

void DrawStyleName(QPainter& painter, const QRect& band, TTooltipsStyle style)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(NameColor);
    // The name is confined to the left half, less a 16-pixel margin, and wraps if it is too long
    // for it.
    const QRect area(band.left() + 16, band.top(), band.width() / 2 - 16, band.height());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     QString::fromUtf16(TooltipsStyleName(style)).toUpper());
}

void DrawHint(QPainter& painter, const QRect& band, bool withPanel)
{
    // The panel lies in the right half and is centred vertically, 68 pixels high. At width 678, it
    // starts at x 349 and is 313 pixels wide.
    const QRect panel(band.left() + band.width() / 2 + 10, band.top() + band.height() / 2 - 34, band.width() / 2 - 26,
                      68);
    if (withPanel) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(HintPanel);
        painter.drawRoundedRect(panel, 6, 6);
    }
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(HintText);
    const std::array<std::pair<const char*, const char*>, 2> rows = {
        {{"MOUSE1", "FIRE ONE BARREL"}, {"MOUSE2", "FIRE BOTH BARRELS"}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows are 26 pixels apart, starting 8 pixels below the panel's top. The action text
        // starts 80 pixels right of the key name.
        const QRect line(panel.left() + 10, panel.top() + 8 + int(i) * 26, panel.width() - 20, 24);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(rows[i].first));
        painter.drawText(line.adjusted(80, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromLatin1(rows[i].second));
    }
}

} // namespace

QPixmap TooltipsComparisonPicture()
{
    QPixmap picture(TooltipsComparisonSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // At height 549, each band is 183 pixels. The last band takes whatever remains, so a height
    // not divisible by three leaves no blank strip.
    const int bandHeight = TooltipsComparisonSize.height() / 3;
    for (TTooltipsStyle style = 0; style < 3; ++style) {
        const int top = style * bandHeight;
        const int height = style == 2 ? TooltipsComparisonSize.height() - top : bandHeight;
        const QRect band(0, top, TooltipsComparisonSize.width(), height);
        DrawScene(painter, band, style);
        DrawStyleName(painter, band, style);
        if (style != TooltipsStyles::FullyInvisible)
            DrawHint(painter, band, style == TooltipsStyles::FullyVisible);
    }
    return picture;
}
