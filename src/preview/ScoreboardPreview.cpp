/*
 * Lays out and paints the scoreboard preview. ScoreboardPreviewLayout scales the game's virtual
 * units by the control width, then places the body, the header band, the accent bar, three column
 * headers and the rows that fit. ScoreboardPreviewColors chooses the fills from the scoreboard's
 * colour set and the effective style. DrawScoreboardPreview recomputes both on every paint. It
 * draws the backdrop, then the body, header and rows in that order inside a clipped painter scope.
 */
#include "preview/ScoreboardPreview.h"

#include <QPainter>
#include <QPixmap>

#include "preview/DrawingPrimitives.h"
#include "preview/PainterScope.h"

namespace NS_KVX {

namespace {

// The same test decides both whether the header band is drawn and whether the column headers use
// the default colours.
bool HasTexturedHeader(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle)
{
    return EffectiveScoreboardStyle(scoreboard, hudStyle) != ScoreboardStyles::Classic;
}

void AddRows(TScoreboardPreviewLayout& layout, const TScoreboardSettings& scoreboard, int top)
{
    const float s = layout.Scale;
    const int x0 = layout.Body.left();
    const int sbW = layout.Body.width();
    const int sbH = layout.Body.height();
    // Rows are inset once from the body edge, and names are inset twice.
    const int inset = int(4 * s);
    const int rowWidth = sbW - 2 * inset;
    const int rowX = x0 + inset;
    const int nameX = x0 + 2 * inset;

    // Rows start 40 units below the top and leave one inset at the bottom. For example, at s 1
    // with a body 300 tall, room is 256, so a 20-pixel row height gives 12 rows.
    const int room = int(float(sbH) - (40 * s + float(inset)));
    const int rowHeight = int(s * float(ScoreboardLineHeightValue(scoreboard.LineHeight)));
    // Too narrow a control or an unknown line height gives rows of no height: none fit.
    if (rowHeight <= 0 || room <= 0)
        return;
    const int rowCount = room / rowHeight;
    // The bar is half the font's tall value, scaled, plus one unscaled pixel when bold. For
    // example, at s 1 a tall of 14 gives 7, or 8 when bold.
    const int barHeight = int(s * float(ScoreboardFontTall(scoreboard.FontSize) / 2) + (scoreboard.FontBold ? 1 : 0));
    // The bar is centred vertically in its row; a bar taller than the row gives a negative inset.
    const int barInset = (rowHeight - barHeight) / 2;
    // Name bars take 40% of the row width, and value bars take 2%.
    const int nameWidth = int(0.4 * rowWidth);
    const int valueWidth = int(0.02 * rowWidth);

    int y = int(40 * s + float(top));
    for (int i = 0; i < rowCount; ++i, y += rowHeight) {
        TScoreboardRowLayout row;
        row.Row = QRect(rowX, y, rowWidth, rowHeight);
        // Only the third row is the player line, so fewer than three rows means no highlight.
        row.PlayerLine = i == 2;
        row.NameBar = QRect(nameX, y + barInset, nameWidth, barHeight);
        for (std::size_t c = 0; c < row.ValueBars.size(); ++c) {
            const QRect& column = layout.ColumnHeaders[c];
            // Each value bar sits flush with the right edge of its column header, which is why the
            // column headers must be laid out before AddRows runs.
            row.ValueBars[c] = QRect(column.left() + column.width() - valueWidth, y + barInset, valueWidth, barHeight);
        }
        layout.Rows.push_back(row);
    }
}

} // namespace

TScoreboardPreviewLayout ScoreboardPreviewLayout(const QRect& bounds, const TScoreboardSettings& scoreboard,
                                                 std::uint16_t hudStyle)
{
    const int w = bounds.width();
    const int h = bounds.height();
    const TScoreboardSize& size = ScoreboardSizeRecord(scoreboard);

    TScoreboardPreviewLayout layout;
    // The scoreboard body comes out at about 0.5625 of the control width, for example about 360
    // pixels for a 640-pixel control.
    const float s = float(w) * 0.5625f / float(VirtualScreenHeight);
    layout.Scale = s;
    const int sbW = int(float(VirtualScreenHeight) * s);
    const int sbH = int(s * float(std::uint32_t(size.Tall)));
    // A centred size record places the body in the vertical middle; any other record places it at
    // the top.
    const int top = bounds.top() + (size.Centered ? h / 2 - sbH / 2 : 0);
    const int x0 = bounds.left() + w / 2 - sbW / 2;
    layout.Body = QRect(x0, top, sbW, sbH);

    layout.Outlined = ClassicScoreboardOutlineCenteredOrMaxed(scoreboard, hudStyle);
    // The outlined body starts 2 units lower and is 2 units shorter than the plain body.
    layout.OutlinedBody = QRect(x0, int(float(top) + 2 * s), sbW, int(float(sbH) - 2 * s));
    // The corner radius is 1.5% of the control height, not of the body height.
    layout.CornerRadius = int(h * 0.015);

    const int margin = int(5 * s);
    const int headerHeight = int(10 * s);
    layout.HeaderBand = HasTexturedHeader(scoreboard, hudStyle);
    layout.Header = QRect(x0, top, sbW, headerHeight + 2 * margin);
    layout.AccentBar = QRect(x0 + margin, top + margin, int(0.5 * sbW), headerHeight);

    // Columns are 10% of the body width, with a gap of a quarter column between them, and are
    // placed right to left. For example, a body 360 wide gives a width of 36, a step of 45, and
    // columns at x0 + 225, 270 and 315.
    const int columnWidth = int(0.1 * sbW);
    const int step = columnWidth + int(0.25 * columnWidth);
    for (int c = 2, x = x0 + sbW - step; c >= 0; --c, x -= step)
        layout.ColumnHeaders[c] = QRect(x, top + margin, columnWidth, headerHeight);

    AddRows(layout, scoreboard, top);
    return layout;
}

TScoreboardPreviewColors ScoreboardPreviewColors(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle)
{
    const TScoreboardColors& colors = ScoreboardColors(scoreboard);
    TScoreboardPreviewColors result;
    result.Body = colors.Color_GeneralBg;
    result.Outline = colors.Color_Outline;
    result.PlayerLine = colors.Color_PlayerLineBg;
    result.Accent = ScoreboardStyleAccentColor(scoreboard, hudStyle);
    // A textured header ignores the user's column colours and takes the defaults.
    if (HasTexturedHeader(scoreboard, hudStyle))
        result.ColumnHeaders = {DefaultScoreboardColors.Color_Frags, DefaultScoreboardColors.Color_Deaths,
                                DefaultScoreboardColors.Color_Ping};
    else
        result.ColumnHeaders = {colors.Color_Frags, colors.Color_Deaths, colors.Color_Ping};
    return result;
}

// --- drawing ---------------------------------------------------------------------------

namespace {

void DrawScoreboardBody(QPainter& painter, const TScoreboardPreviewLayout& layout,
                        const TScoreboardPreviewColors& colors)
{
    const QBrush body(ToQColor(colors.Body));
    if (layout.Outlined)
        DrawRoundedRect(painter, body, layout.OutlinedBody, RgbaToArgb(colors.Outline), layout.CornerRadius);
    else
        painter.fillRect(layout.Body, body);
}

void DrawScoreboardHeader(QPainter& painter, const TScoreboardPreviewLayout& layout,
                          const TScoreboardPreviewColors& colors)
{
    if (layout.HeaderBand)
        painter.fillRect(layout.Header, ToQColor(ScoreboardHeaderBandColor));
    painter.fillRect(layout.AccentBar, ToQColor(colors.Accent));
    for (std::size_t c = 0; c < layout.ColumnHeaders.size(); ++c)
        painter.fillRect(layout.ColumnHeaders[c], ToQColor(colors.ColumnHeaders[c]));
}

void DrawScoreboardRows(QPainter& painter, const TScoreboardPreviewLayout& layout,
                        const TScoreboardPreviewColors& colors)
{
    const QColor bar = ToQColor(ScoreboardBarColor);
    for (const TScoreboardRowLayout& row : layout.Rows) {
        // The player-line fill goes first so that the bars are painted on top of it.
        if (row.PlayerLine)
            painter.fillRect(row.Row, ToQColor(colors.PlayerLine));
        painter.fillRect(row.NameBar, bar);
        for (const QRect& value : row.ValueBars)
            painter.fillRect(value, bar);
    }
}

} // namespace

void DrawScoreboardBackground(QPainter& painter, const QRect& bounds, const QPixmap* picture)
{
    // With no usable picture, nothing is drawn at all, not even the frame.
    if (picture == nullptr || picture->isNull())
        return;
    const TPainterScope scope(painter, bounds);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(bounds, *picture);
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkColor);
}

void DrawScoreboardPreview(QPainter& painter, const QRect& bounds, const TScoreboardSettings& scoreboard,
                           std::uint16_t hudStyle, const TRgbaColor* previewBg, const QPixmap* backdrop)
{
    const TScoreboardPreviewLayout layout = ScoreboardPreviewLayout(bounds, scoreboard, hudStyle);
    const TScoreboardPreviewColors colors = ScoreboardPreviewColors(scoreboard, hudStyle);

    const TPainterScope scope(painter, bounds);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A backdrop takes precedence over the background colour. With neither, the bounds keep
    // whatever was painted beneath them.
    if (backdrop != nullptr && !backdrop->isNull())
        painter.drawPixmap(bounds, *backdrop);
    else if (previewBg != nullptr)
        painter.fillRect(bounds, ToQColor(*previewBg));
    DrawScoreboardBody(painter, layout, colors);
    // Antialiasing stays on only for the body's rounded outline; the header and row rectangles are
    // drawn with hard pixel edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawScoreboardHeader(painter, layout, colors);
    DrawScoreboardRows(painter, layout, colors);
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkColor);
}

} // namespace NS_KVX
