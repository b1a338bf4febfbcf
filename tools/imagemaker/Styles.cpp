// Pictures of the program's HUD styles: the classic style of the HUD builder
// and the three textured styles, each shown as a game screen (menu, GUI
// window and HUD) and as the scoreboard it brings, in English and Russian.

#include "Pictures.h"
#include "Scene.h"
#include "StylePanels.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace NS_KVX::ImageMaker {

namespace {

// Builds a layout for a style background. The ceiling reuses the wall surface. Only the corridor
// view gets ceiling light strips and a texture scale of 0.6 (1.0 otherwise). For example, the
// energy theme's corridor gets CeilingLights true and TextureScale 0.6.
TSceneLayout StyleScene(TView view, TSurface floor, TSurface walls, TSky sky, TSkyline skyline, float horizon,
                      TRgb light, TRgb fog, float fogDensity, std::uint32_t seed)
{
    TSceneLayout s;
    s.View = view;
    s.Floor = floor;
    s.Walls = walls;
    s.Ceiling = walls;
    s.Sky = sky;
    s.Skyline = skyline;
    s.Horizon = horizon;
    s.Light = light;
    s.Fog = fog;
    s.FogDensity = fogDensity;
    s.CeilingLights = view == TView::Corridor;
    s.TextureScale = view == TView::Corridor ? 0.6f : 1.0f;
    s.Seed = seed;
    return s;
}

} // namespace

const std::array<TStyleTheme, 4>& StyleThemes()
{
    // A function-local static, built once on first call, so the returned reference and pointers
    // into it stay valid for the rest of the program. Order matters: DrawScoreboard takes index 0,
    // the Flat "classic" entry, as the base panel of every other style. Each theme's seed (71 to
    // 74) differs, so each background differs.
    static const std::array<TStyleTheme, 4> themes = {{
        {"classic", TPanelLook::Flat, Rgb(255, 180, 0), Rgb(255, 180, 0), Rgb(0, 0, 0),
         StyleScene(TView::Outdoor, TSurface::Concrete, TSurface::Concrete, TSky::Dusk, TSkyline::City, 0.52f,
                    Rgb(210, 196, 200), Rgb(70, 64, 78), 0.035f, 71)},
        {"rezedido", TPanelLook::Textured, Rgb(255, 180, 0), Rgb(255, 140, 0), Rgb(96, 84, 70),
         StyleScene(TView::Outdoor, TSurface::Asphalt, TSurface::Concrete, TSky::Sunset, TSkyline::City, 0.62f,
                    Rgb(255, 196, 150), Rgb(110, 64, 60), 0.03f, 72)},
        {"energy", TPanelLook::Energy, Rgb(225, 230, 250), Rgb(90, 170, 255), Rgb(60, 90, 140),
         StyleScene(TView::Corridor, TSurface::Grate, TSurface::Panels, TSky::Night, TSkyline::None, 0.5f,
                    Rgb(150, 200, 255), Rgb(6, 10, 22), 0.06f, 73)},
        {"davizoviriro", TPanelLook::Glass, Rgb(255, 235, 225), Rgb(255, 206, 184), Rgb(0, 0, 0),
         StyleScene(TView::Outdoor, TSurface::Water, TSurface::Concrete, TSky::Sunset, TSkyline::Hills, 0.58f,
                    Rgb(255, 210, 190), Rgb(150, 96, 100), 0.02f, 74)},
    }};
    return themes;
}

const TStyleTheme* FindStyleTheme(const std::string& key)
{
    // Linear search over the four themes by exact key. An unknown or empty key returns nullptr,
    // which both picture functions turn into a null QImage.
    for (const TStyleTheme& theme : StyleThemes())
        if (theme.Key == key)
            return &theme;
    return nullptr;
}

QFont UiFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Hinting is off, so glyphs keep their unsnapped outlines at every pixel size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Worn brushed metal with scratches: the panel face of the textured look.
QImage BrushedMetal(QSize size, const TStyleTheme& theme)
{
    // The seed is offset by 1000 from the background's seed, so the metal pattern follows the
    // theme's seed but is not the same noise field as its scene.
    const TNoise noise(theme.Background.Seed + 1000);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The y axis is scaled about 87 times faster than x (0.35 versus 0.004), so the noise
            // changes quickly down the panel and slowly across it, giving horizontal brush
            // streaks.
            const float brushed = noise.Fbm(x * 0.004f, y * 0.35f, 3);
            const float wear = noise.Fbm(x * 0.012f + 40.0f, y * 0.012f, 4);
            // Both Fbm sums are normalised to 0..1, so the brightness factor spans 0.45 ± 0.15 ±
            // 0.15, that is 0.3..0.9 of the tint. With the rezedido tint red of 96, red lands
            // between about 29 and 86.
            const TRgb c = theme.TextureTint * (0.45f + 0.3f * brushed + 0.3f * (wear - 0.5f));
            line[x] = ToQColor(c).rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One scratch per 900 pixels of area, by integer division. A 300 x 90 panel gets 30 scratches;
    // a panel under 900 pixels gets none.
    const int count = size.width() * size.height() / 900;
    for (int i = 0; i < count; ++i) {
        // Hash(i, k) with a different k per property gives each scratch independent position,
        // angle, length and alpha. All of them repeat exactly for the same seed.
        const float x = noise.Hash(i, 1) * size.width(), y = noise.Hash(i, 2) * size.height();
        // Angles run from -0.5 to 0.1 radians, so most scratches rise to the right, since Qt's y
        // grows downward. Lengths span 6..32 pixels and alphas 20..69.
        const float angle = -0.5f + noise.Hash(i, 3) * 0.6f;
        const float length = 6.0f + noise.Hash(i, 4) * 26.0f;
        p.setPen(QPen(QColor(235, 220, 200, 20 + int(noise.Hash(i, 5) * 50)), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + std::cos(angle) * length, y + std::sin(angle) * length));
    }
    return image;
}

// A panel of the style: the same drawing for HUD panels, menu highlights,
// GUI windows and scoreboards, so each style reads as one family.
void DrawStylePanel(QPainter& p, const QImage& backdrop, const QRectF& r, const TStyleTheme& theme, qreal radius)
{
    QPainterPath shape;
    shape.addRoundedRect(r, radius, radius);
    // The shadow is the same shape offset by (3, 4) at alpha 70. The body drawn over it hides all
    // but the offset rim, except where the body is translucent. save/restore keeps the clip,
    // brush, pen and render hint from reaching the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shape.translated(3, 4));

    switch (theme.Look) {
    case TPanelLook::Flat:
        p.setBrush(QColor(0, 0, 0, 190));
        p.drawPath(shape);
        break;
    case TPanelLook::Textured: {
        p.setClipPath(shape);
        // The texture is one pixel larger each way because toSize rounds. A width of 100.4 becomes
        // 100, and the extra pixel covers the remaining strip under the clip.
        p.drawImage(r.topLeft(), BrushedMetal(r.size().toSize() + QSize(1, 1), theme));
        QLinearGradient shade(r.topLeft(), r.bottomLeft());
        shade.setColorAt(0, QColor(255, 255, 255, 30));
        shade.setColorAt(1, QColor(0, 0, 0, 120));
        p.setBrush(shade);
        p.drawPath(shape);
        // Clipping is turned off before the 2 px outline so the stroke is not cut in half along
        // the path.
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 200), 2));
        p.drawPath(shape);
        p.setPen(QPen(ToQColor(theme.Accent), 3));
        // The accent bar runs along the top edge, from one radius in from the left to 35% of the
        // width.
        p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.left() + r.width() * 0.35, r.top() + 1.5));
        break;
    }
    case TPanelLook::Energy: {
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(14, 30, 60, 215));
        fill.setColorAt(1, QColor(4, 10, 26, 230));
        p.setBrush(fill);
        p.drawPath(shape);
        p.setBrush(Qt::NoBrush);
        // Four strokes go from widest to narrowest: i = 4 is 10 px at alpha 0.09, down to i = 1 at
        // 2.5 px and alpha 0.36. The overlaps stack, so the glow is brightest at the edge and
        // fades outward.
        for (int i = 4; i >= 1; --i) {
            p.setPen(QPen(ToQColor(theme.Glow, 0.09f * (5 - i)), i * 2.5));
            p.drawPath(shape);
        }
        p.setPen(QPen(ToQColor(theme.Accent, 0.9f), 1.2));
        p.drawPath(shape);
        break;
    }
    case TPanelLook::Glass: {
        // Frosted glass: the scene behind, blurred by a down-and-up scale.
        const QRect area = r.toAlignedRect().intersected(backdrop.rect());
        if (!area.isEmpty()) {
            const QImage behind = backdrop.copy(area);
            // Scaling down by 12 and back up blurs the scene. A 240 x 60 area goes to 20 x 5 and
            // back. The max(1, …) keeps sizes under 12 px from scaling to zero.
            const QImage frosted = behind.scaled(std::max(1, area.width() / 12), std::max(1, area.height() / 12),
                                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.setClipPath(shape);
            // The frosted image is drawn at area.topLeft, where the copy was taken, so its pixels
            // sit over the scene they came from.
            p.drawImage(area.topLeft(), frosted);
            p.setClipping(false);
        }
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, QColor(255, 255, 255, 56));
        fill.setColorAt(0.12, QColor(120, 90, 96, 70));
        fill.setColorAt(1, QColor(30, 16, 24, 130));
        p.setBrush(fill);
        p.drawPath(shape);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 130), 1.2));
        p.drawPath(shape);
        break;
    }
    }
    p.restore();
}

void DrawShadowedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font, QColor colour)
{
    // The font and pen are set on the caller's painter and left there. The shadow is drawn first,
    // offset by 1.5 px at alpha 150, so the text lands on top of it.
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(r.translated(1.5, 1.5), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

namespace {

QImage SceneImage(const TStyleTheme& theme, QSize size)
{
    // Passing fullHeight equal to height with yOffset 0 renders the whole view in one piece. The
    // premultiplied format is the one QPainter draws into fastest.
    return RenderScene(theme.Background, size.width(), size.height(), size.height(), 0)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// ---- the game screen of a style ----

void DrawMainMenu(QPainter& p, const QImage& scene, const TStyleTheme& theme, QSizeF s)
{
    // The gradient runs only over the left half. Beyond x = width/2 it pads with its end colour,
    // which is transparent, so fillRect darkens just the area behind the menu.
    QLinearGradient shade(0, 0, s.width() * 0.5, 0);
    shade.setColorAt(0, QColor(0, 0, 0, 150));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), shade);

    static const std::array<const char*, 5> items = {"RESUME GAME", "FIND SERVERS", "CREATE SERVER", "OPTIONS", "QUIT"};
    const qreal x = s.width() * 0.05, step = s.height() * 0.075;
    qreal y = s.height() * 0.3;
    // Rows start at 30% of the height and step by 7.5%. At 720 px high, the step is 54 and rows
    // fall at 216, 270, and so on, with text at int(54 × 0.42) = 22 px.
    for (std::size_t i = 0; i < items.size(); ++i, y += step) {
        const QRectF row(x, y, s.width() * 0.3, step * 0.8);
        // Only the second item is drawn hovered. Its panel reaches 12 px further left so the text
        // is not flush with the panel edge. The panel comes before the text so the text is drawn
        // over it.
        const bool hovered = i == 1;
        if (hovered)
            DrawStylePanel(p, scene, row.adjusted(-12, 0, 0, 0), theme, 4);
        DrawShadowedText(p, row, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(items[i]),
                 UiFont(int(step * 0.42)), ToQColor(theme.Accent, hovered ? 1.0f : 0.82f));
    }
}

void DrawGuiWindow(QPainter& p, const QImage& scene, const TStyleTheme& theme, QSizeF s)
{
    // The window fills 50% to 94% of the width and 20% to 70% of the height, clear of the menu's
    // left column.
    const QRectF win(s.width() * 0.5, s.height() * 0.2, s.width() * 0.44, s.height() * 0.5);
    DrawStylePanel(p, scene, win, theme, 8);
    const QColor accent = ToQColor(theme.Accent);
    const qreal pad = win.width() * 0.05;
    DrawShadowedText(p, QRectF(win.left() + pad, win.top() + pad * 0.6, win.width(), 34), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("OPTIONS"), UiFont(22), accent);

    static const std::array<const char*, 3> tabs = {"Video", "Audio", "Keyboard"};
    qreal tx = win.left() + pad;
    // Tabs sit 44 px below the title's top, which is 34 px tall, leaving a 10 px gap.
    const qreal ty = win.top() + pad * 0.6 + 44;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const QRectF tab(tx, ty, win.width() * 0.22, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? ToQColor(theme.Glow, 0.35f) : QColor(255, 255, 255, 18));
        p.drawRoundedRect(tab, 4, 4);
        DrawShadowedText(p, tab, Qt::AlignCenter, QString::fromLatin1(tabs[i]), UiFont(15, i == 0),
                 ToQColor(theme.Accent, i == 0 ? 1.0f : 0.7f));
        tx += tab.width() + 8;
    }

    static const std::array<std::pair<const char*, float>, 3> sliders = {
        {{"Brightness", 0.62f}, {"Field of view", 0.45f}, {"Mouse sensitivity", 0.3f}}};
    qreal sy = ty + 56;
    for (const auto& [label, value] : sliders) {
        DrawShadowedText(p, QRectF(win.left() + pad, sy - 12, win.width() * 0.4, 24), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromLatin1(label), UiFont(14, false), ToQColor(theme.Accent, 0.85f));
        const QRectF track(win.left() + win.width() * 0.45, sy - 3, win.width() * 0.48, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(track, 3, 3);
        p.setBrush(ToQColor(theme.Glow, 0.85f));
        // The filled part and the knob both use value as a fraction of the track. Brightness at
        // 0.62 fills 62% of the track and centres the knob at that point.
        p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * value, track.height()), 3, 3);
        p.setBrush(accent);
        p.drawEllipse(QPointF(track.left() + track.width() * value, sy), 8, 8);
        sy += 40;
    }

    static const std::array<const char*, 2> buttons = {"OK", "Cancel"};
    // The two 110 px buttons with a 10 px gap (bx += 120) span 230 px. Starting at right − pad −
    // 230 puts the last button's right edge at right − pad.
    qreal bx = win.right() - pad - 2 * 110 - 10;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const QRectF button(bx, win.bottom() - pad - 34, 110, 34);
        p.setPen(QPen(ToQColor(theme.Accent, 0.6f), 1));
        p.setBrush(i == 0 ? ToQColor(theme.Glow, 0.4f) : QColor(255, 255, 255, 16));
        p.drawRoundedRect(button, 5, 5);
        DrawShadowedText(p, button, Qt::AlignCenter, QString::fromLatin1(buttons[i]), UiFont(15), accent);
        bx += 120;
    }
}

void DrawHudPanel(QPainter& p, const QImage& scene, const TStyleTheme& theme, const QRectF& r, const char* caption,
                  const QString& number, const QString& second)
{
    // The caption sits bottom-left and the number large from 44% of the width. The optional second
    // value is small at top-right. Every font size scales with the panel height, and an empty
    // second value is skipped.
    DrawStylePanel(p, scene, r, theme, 6);
    const QColor accent = ToQColor(theme.Accent);
    DrawShadowedText(p, QRectF(r.left() + 12, r.top(), r.width() * 0.4, r.height() - 8), Qt::AlignLeft | Qt::AlignBottom,
             QString::fromLatin1(caption), UiFont(int(r.height() * 0.2)), accent);
    DrawShadowedText(p, QRectF(r.left() + r.width() * 0.44, r.top(), r.width() * 0.5, r.height()),
             Qt::AlignLeft | Qt::AlignVCenter, number, UiFont(int(r.height() * 0.62)), accent);
    if (!second.isEmpty())
        DrawShadowedText(p, QRectF(r.left(), r.top() + 6, r.width() - 12, r.height()), Qt::AlignRight | Qt::AlignTop,
                 second, UiFont(int(r.height() * 0.3)), accent);
}

void DrawHud(QPainter& p, const QImage& scene, const TStyleTheme& theme, QSizeF s)
{
    // All three panels share a top at 86% of the height and are 11% tall, so they end at 97%.
    const qreal h = s.height() * 0.11, y = s.height() * 0.86;
    DrawHudPanel(p, scene, theme, QRectF(s.width() * 0.03, y, s.width() * 0.16, h), "HEALTH", QStringLiteral("100"),
                 {});
    DrawHudPanel(p, scene, theme, QRectF(s.width() * 0.2, y, s.width() * 0.16, h), "SUIT", QStringLiteral("75"), {});
    DrawHudPanel(p, scene, theme, QRectF(s.width() * 0.77, y, s.width() * 0.2, h), "AMMO", QStringLiteral("30"),
                 QStringLiteral("90"));
}

// ---- scoreboards ----

struct TScoreRow {
    const char* Name;
    int Frags, Deaths, Ping;
};

struct TScoreboardTexts {
    QString Title, Info, Player, Frags, Deaths, Ping;
};

TScoreboardTexts ScoreboardTexts(bool russian)
{
    // Only the labels change with language; the map name and player counts are the same in both.
    if (russian)
        return {QStringLiteral("KVX Бой насмерть"), QStringLiteral("Карта: dm_kvx_yard     Игроков: 5 / 16"),
                QStringLiteral("ИГРОК"), QStringLiteral("ФРАГИ"), QStringLiteral("СМЕРТИ"), QStringLiteral("ПИНГ")};
    return {QStringLiteral("KVX Deathmatch"), QStringLiteral("Map: dm_kvx_yard     Players: 5 / 16"),
            QStringLiteral("PLAYER"), QStringLiteral("FRAGS"), QStringLiteral("DEATHS"), QStringLiteral("PING")};
}

void DrawScoreboard(QPainter& p, const QImage& scene, const TStyleTheme& theme, QSizeF s, bool russian)
{
    const TScoreboardTexts texts = ScoreboardTexts(russian);
    const QRectF board(14, 10, s.width() - 28, s.height() - 20);
    const QColor accent = ToQColor(theme.Accent);
    // The Flat look gets a single dark panel with a faint red rim.
    if (theme.Look == TPanelLook::Flat) {
        DrawStylePanel(p, scene, board, theme, 10);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(180, 0, 0, 110), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(board, 10, 10);
    } else {
        // Other looks draw a base from theme index 0 (Flat, a dark translucent fill), then a faint
        // glow tint. Their own style panel is drawn only as the 70 px header band.
        DrawStylePanel(p, scene, board, StyleThemes()[0], 10);
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(theme.Glow, 0.07f));
        p.drawRoundedRect(board, 10, 10);
        DrawStylePanel(p, scene, QRectF(board.left(), board.top(), board.width(), 70), theme, 10);
    }

    DrawShadowedText(p, QRectF(board.left() + 26, board.top() + 6, board.width() * 0.5, 44), Qt::AlignLeft | Qt::AlignVCenter,
             texts.Title, UiFont(26), accent);
    p.fillRect(QRectF(board.left() + 26, board.top() + 52, board.width() * 0.3, 4), ToQColor(theme.Glow));
    DrawShadowedText(p, QRectF(board.left(), board.top() + 6, board.width() - 26, 44), Qt::AlignRight | Qt::AlignVCenter,
             texts.Info, UiFont(16, false), ToQColor(theme.Accent, 0.85f));

    // Column boxes are 120 px wide, right-aligned and fixed from the board's right edge. Their
    // right ends fall at right − 320, right − 170 and right − 20.
    const std::array<qreal, 3> columns = {board.right() - 440, board.right() - 290, board.right() - 140};
    const std::array<QColor, 3> headColours = {QColor(213, 180, 42), QColor(220, 48, 36), QColor(221, 221, 221)};
    const std::array<QString, 3> heads = {texts.Frags, texts.Deaths, texts.Ping};
    const qreal headY = board.top() + 78;
    DrawShadowedText(p, QRectF(board.left() + 40, headY, 300, 26), Qt::AlignLeft | Qt::AlignVCenter, texts.Player,
             UiFont(15), ToQColor(theme.Accent, 0.8f));
    for (std::size_t i = 0; i < columns.size(); ++i)
        DrawShadowedText(p, QRectF(columns[i], headY, 120, 26), Qt::AlignRight | Qt::AlignVCenter, heads[i], UiFont(15),
                 headColours[i]);

    static const std::array<TScoreRow, 5> rows = {{{"Nomad", 24, 7, 38}, {"Vortex", 19, 11, 52},
                                                   {"Kelm", 17, 9, 24}, {"Rook", 12, 14, 71},
                                                   {"Striker", 8, 16, 45}}};
    qreal y = headY + 32;
    // Rows advance 31 px while their boxes are 28 px tall, leaving a 3 px gap between highlight
    // bars.
    constexpr qreal rowHeight = 31;
    for (std::size_t r = 0; r < rows.size(); ++r, y += rowHeight) {
        const QRectF line(board.left() + 20, y, board.width() - 40, rowHeight - 3);
        // Row index 2 ("Kelm") is highlighted and set in bold.
        if (r == 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme.Look == TPanelLook::Flat ? QColor(144, 32, 16, 128) : ToQColor(theme.Glow, 0.28f));
            p.drawRoundedRect(line, 4, 4);
        }
        const QColor text = ToQColor(theme.Accent, r == 2 ? 1.0f : 0.88f);
        DrawShadowedText(p, QRectF(board.left() + 40, y, 400, rowHeight - 3), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromLatin1(rows[r].Name), UiFont(17, r == 2), text);
        const std::array<int, 3> values = {rows[r].Frags, rows[r].Deaths, rows[r].Ping};
        for (std::size_t i = 0; i < columns.size(); ++i)
            DrawShadowedText(p, QRectF(columns[i], y, 120, rowHeight - 3), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(values[i]), UiFont(17, false), text);
    }
}

} // namespace

QImage DrawStylePicture(const std::string& variant, QSize size)
{
    const TStyleTheme* theme = FindStyleTheme(variant);
    // An unknown variant, or the Flat classic style, returns a null image, so only the three
    // textured styles get a game-screen picture here.
    if (theme == nullptr || theme->Look == TPanelLook::Flat)
        return {};
    QImage image = SceneImage(*theme, size);
    // The untouched scene is copied before any drawing. Glass panels then frost the clean scene,
    // not the menu, window or HUD panels drawn before them.
    const QImage scene = image.copy();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawMainMenu(p, scene, *theme, size);
    DrawGuiWindow(p, scene, *theme, size);
    DrawHud(p, scene, *theme, size);
    // Painting is ended before conversion, since the painter is still drawing on this image.
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// Variants are "<style>-<language>", language "en" or "ru".
QImage DrawScoreboardPicture(const std::string& variant, QSize size)
{
    // The split is at the last dash: "davizoviriro-ru" gives style "davizoviriro" and language
    // "ru". A variant with no dash returns a null image.
    const auto dash = variant.rfind('-');
    if (dash == std::string::npos)
        return {};
    const std::string language = variant.substr(dash + 1);
    const TStyleTheme* theme = FindStyleTheme(variant.substr(0, dash));
    if (theme == nullptr || (language != "en" && language != "ru"))
        return {};
    // The scene behind, soft and dimmed as the game's world behind its scoreboard.
    QImage image = SceneImage(*theme, size / 4).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        // The dimming painter lives in its own scope, so it ends before the copy is taken and
        // before the second painter opens on the same image.
        QPainter dim(&image);
        dim.fillRect(image.rect(), QColor(0, 0, 0, 90));
    }
    // This copy includes the dimming, so glass panels frost the dimmed world.
    const QImage scene = image.copy();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawScoreboard(p, scene, *theme, size, language == "ru");
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace NS_KVX::ImageMaker
