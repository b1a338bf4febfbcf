/*
 * Builds and paints a miniature of a GUI colour theme in two steps. GuiThemePreviewLayout turns
 * the control's rectangle into a flat list of fills, texts and frames, each naming the theme
 * colour member it uses. DrawGuiThemePreview then paints that list in order with a given theme.
 * The list's order is its stacking order: each window comes before its contents, and frames come
 * after the fills they edge. GuiThemeCellLayout and DrawGuiThemeCell wrap the miniature into a row
 * with the theme's name on its left.
 */
#include "preview/GuiThemePreview.h"

#include <QPainter>

#include "platform/QtText.h"
#include "preview/DrawingPrimitives.h"
#include "preview/PainterScope.h"
#include "preview/PreviewFonts.h"

namespace NS_KVX {

namespace {

using T = TGuiThemeColors;
using K = TGuiThemeItemKind;

// Every fraction of the control is cut to whole pixels by truncation toward zero. Some sizes are
// truncated twice (a fraction of an already truncated size), so a result can differ from the
// rounded product.
int Trunc(double value)
{
    return int(value);
}

// Appends items to a vector the caller owns, which must outlive the list. Each helper only fixes
// the item's kind and its defaults.
class TItemList {
public:
    explicit TItemList(std::vector<TGuiThemeItem>& items) : Items(items) {}

    void Fill(const QRect& rect, TGuiThemeColorMember color) { Items.push_back({K::Fill, rect, color, {}, false}); }
    void Text(const QRect& rect, TGuiThemeColorMember color, std::u16string_view text, bool buttonFont)
    {
        Items.push_back({K::Text, rect, color, text, buttonFont});
    }
    // Frames carry no colour member. DrawGuiThemeItem picks their colours by kind from the theme's
    // border or focus colours.
    void Frame(K kind, const QRect& rect) { Items.push_back({kind, rect, nullptr, {}, false}); }
    // Disabled things show a TextDisabled2 shadow one pixel right and down under TextDisabled1.
    void DisabledFill(const QRect& rect)
    {
        // The shadow goes first, so the main fill covers all of it except a one-pixel strip on its
        // right and bottom.
        Fill(rect.translated(1, 1), &T::Color_TextDisabled2);
        Fill(rect, &T::Color_TextDisabled1);
    }
    void Window(const QRect& box, TGuiThemeColorMember color, std::u16string_view title, int titleLeft, int right,
                int w, int h)
    {
        Items.push_back({K::Window, box, color, {}, false});
        // The title and close mark scale with the whole control's w and h, not the window's, so
        // all three windows get the same title size. Example: w 800, h 450 and a window top of 22
        // give titleTop 28 and an 11 x 10 mark.
        const int titleTop = Trunc(box.top() + 0.015 * h);
        Text(QRect(Trunc(titleLeft + 0.018 * w), titleTop, Trunc(0.333 * w), Trunc(0.06 * h)), &T::Color_Text, title,
             false);
        Fill(QRect(Trunc(right - 0.018 * w * 1.5), titleTop, Trunc(0.014 * w), Trunc(0.024 * h)), &T::Color_Text);
    }

private:
    std::vector<TGuiThemeItem>& Items;
};

void AddMainMenuLines(TItemList& list, const QRect& b)
{
    // Five bars, each u tall with a u gap, start 60% down; each is 10% of lineWidth shorter than
    // the last, and the second uses the selected colour. Example: 800 x 450 from the origin gives
    // u 13, bars at y 283, 309, 335, 361 and 387, and widths 108 down to 60.
    const int mx = Trunc(b.left() + 0.03 * b.width());
    const int my = Trunc(b.top() + 0.6 * b.height());
    const int lineWidth = Trunc(0.15 * b.width());
    const int u = Trunc(0.1 * Trunc(0.3 * b.height()));
    const int d = Trunc(0.1 * lineWidth);
    for (int i = 1; i <= 5; ++i)
        list.Fill(QRect(mx, my + (2 * i - 1) * u, lineWidth - i * d, u),
                  i == 2 ? &T::Color_TextMainMenuSelected : &T::Color_TextMainMenu);
}

void AddInactiveWindowContents(TItemList& list, const QRect& window)
{
    const int ww = window.width();
    const int wh = window.height();
    const int cx = Trunc(window.left() + 0.1 * ww);
    const int s = Trunc(0.1 * ww);
    const int e = Trunc(0.1 * wh);
    const int c1 = Trunc(window.top() + 0.16 * wh);
    const int c2 = Trunc(c1 + e + 0.05 * wh);
    const int lh = Trunc(0.3 * e);
    const int cy = Trunc(window.top() + 0.52 * wh);
    const int cw = Trunc(0.35 * ww);
    const int c2x = Trunc(cx + cw + 0.1 * ww);
    const int tx = Trunc(cx + 0.1 * cw);
    const int ty = Trunc(cy + 0.4 * e);
    const int tw = Trunc(0.5 * cw);
    const int ly = cy + e + 1;
    const int lx = Trunc(cx + s + 0.1 * ww);
    const int labelWidth = Trunc(0.4 * ww);
    const int tickX = Trunc(cx + 0.25 * s);
    const QSize tick(Trunc(0.4 * s), Trunc(0.4 * e));
    const QSize arrow(Trunc(0.08 * cw), Trunc(0.2 * e));

    const QRect checkBox1(cx, c1, s, e);
    const QRect checkBox2(cx, c2, s, e);
    const QRect comboBox1(cx, cy, cw, e);
    const QRect comboBox2(c2x, cy, cw, e);
    // The drop-down starts one pixel below the first combo box's last row and is three rows tall.
    // Its middle row is highlighted, and that row's text is drawn in the selected colour.
    const QRect dropDown(cx, ly, cw, 3 * e);

    list.Fill(checkBox1, &T::Color_ActionElemBg);
    list.Fill(checkBox2, &T::Color_ActionElemBgDisabled);
    list.Fill(QRect(QPoint(tickX, Trunc(c1 + 0.25 * e)), tick), &T::Color_TextSelected);
    list.Fill(QRect(QPoint(tickX, Trunc(c2 + 0.25 * e)), tick), &T::Color_TextDisabled1);
    list.Fill(QRect(lx, Trunc(c1 + 0.4 * e), labelWidth, lh), &T::Color_Text);
    list.DisabledFill(QRect(lx, Trunc(c2 + 0.4 * e), labelWidth, lh));
    list.Fill(comboBox1, &T::Color_ActionElemBg);
    list.Fill(comboBox2, &T::Color_ActionElemBg);
    list.Fill(QRect(tx, ty, tw, lh), &T::Color_TextSelected);
    list.Fill(QRect(Trunc(c2x + 0.1 * cw), ty, tw, lh), &T::Color_TextDisabled1);
    list.Fill(QRect(QPoint(Trunc(cx + cw - 0.25 * cw + 0.08 * cw), ty), arrow), &T::Color_TextFocused);
    list.DisabledFill(QRect(QPoint(Trunc(c2x + cw - 0.25 * cw + 0.08 * cw), ty), arrow));
    list.Fill(dropDown, &T::Color_ActionElemBg);
    list.Fill(QRect(cx, ly + e, cw, e), &T::Color_ActionElemBgSelected);
    for (int k = 0; k < 3; ++k)
        list.Fill(QRect(tx, Trunc(ly + 0.4 * e + k * e), tw, lh), k == 1 ? &T::Color_TextSelected : &T::Color_Text);

    // Frames are appended after all fills, so no fill covers them.
    for (const QRect& sunken : {checkBox1, checkBox2, comboBox1, comboBox2})
        list.Frame(K::SunkenFrame, sunken);
    list.Frame(K::RaisedFrame, dropDown);
}

void AddActiveWindowContents(TItemList& list, const QRect& window)
{
    const int ww = window.width();
    const int wh = window.height();
    const int px = Trunc(window.left() + 0.1 * ww);
    const int py = Trunc(window.top() + 0.15 * wh);
    const int pw = Trunc(0.8 * ww);
    const int ph = Trunc(0.6 * wh);
    const int s = Trunc(0.1 * ww);
    const int e = Trunc(0.1 * wh);
    // The scroll bar takes the list panel's rightmost s pixels: arrow buttons bh tall at each end,
    // and a thumb running from 2·bh below the top to 2·bh above the bottom.
    const int sx = Trunc(px + pw - s);
    const int bh = Trunc(0.15 * ph);
    const int r = Trunc(0.05 * ph);
    const int m = Trunc(0.1 * pw);
    // The entry row sits 30% of the way down from the panel's bottom to the window's bottom.
    const int ry = Trunc(py + ph + 0.3 * ((window.top() + wh) - (py + ph)));
    const int ew = Trunc(0.5 * ww);
    const int etx = Trunc(px + 0.1 * ew);
    const int ety = Trunc(ry + 0.4 * e);
    const int etw = Trunc(0.4 * ew);
    const int eth = Trunc(0.25 * e);
    const int bx = Trunc(px + ew + 0.1 * ww);
    const int bw = Trunc(0.2 * ww);
    const QSize arrow(Trunc(0.2 * s), Trunc(0.2 * bh));
    const int arrowX = Trunc(sx + 0.4 * s);

    const QRect panel(px, py, pw, ph);
    const QRect buttonUp(sx, py, s, bh);
    const QRect buttonDown(sx, py + ph - bh, s, bh);
    const QRect thumb(sx, py + 2 * bh, s, ph - 4 * bh);
    const QRect entry(px, ry, ew, e);
    // The button starts one pixel above the entry and is one pixel taller, so their bottoms line
    // up.
    const QRect button(bx, ry - 1, bw, e + 1);

    list.Fill(panel, &T::Color_PanelBg);
    list.Fill(QRect(sx, py, s, ph), &T::Color_SliderTrack);
    list.Fill(buttonUp, &T::Color_Btn);
    list.Fill(buttonDown, &T::Color_Btn);
    list.Fill(thumb, &T::Color_Slider);
    list.Fill(QRect(QPoint(arrowX, Trunc(py + 0.4 * bh)), arrow), &T::Color_Text);
    list.Fill(QRect(QPoint(arrowX, Trunc(py + ph - bh + 0.4 * bh)), arrow), &T::Color_Text);
    // The selection band spans r to 10r below the panel top. That covers rows k 0 to 3, which sit
    // at (2k + 2)r and are r tall, so those four rows use the selected text colour.
    list.Fill(QRect(Trunc(px + 0.5 * m), py + r, pw - 3 * m, 9 * r), &T::Color_ActionElemBgSelected);
    for (int k = 0; k < 8; ++k)
        list.Fill(QRect(px + m, py + (2 * k + 2) * r, pw - 4 * m, r),
                  k < 4 ? &T::Color_TextSelected : &T::Color_Text);
    list.Fill(entry, &T::Color_ActionElemBg);
    list.Fill(QRect(etx, ety, etw, eth), &T::Color_TextSelected);
    list.Fill(QRect(etx + etw, Trunc(ry + 0.2 * e), etw, Trunc(0.6 * e)), &T::Color_ActionElemBgSelected);
    list.Fill(QRect(etx + etw, ety, etw, eth), &T::Color_TextFocused);
    list.Fill(button, &T::Color_Btn);
    list.Fill(QRect(Trunc(bx + 0.2 * bw), ety, Trunc(0.6 * bw), eth), &T::Color_Text);

    for (const QRect& raised : {buttonUp, buttonDown, thumb})
        list.Frame(K::RaisedFrame, raised);
    list.Frame(K::SunkenFrame, panel);
    list.Frame(K::SunkenFrame, entry);
    list.Frame(K::RaisedFrame, button);
}

struct TButtonState {
    std::u16string_view Caption;
    TGuiThemeColorMember Face;
    TGuiThemeColorMember CaptionColor; // null: the disabled caption with its shadow
    TGuiThemeItemKind Frame;
};

// Index k is the kth button from the left, and the button code reads exactly four entries.
constexpr TButtonState ButtonStates[] = {
    {u"Button", &T::Color_Btn, &T::Color_Text, K::RaisedFrame},
    {u"Focused", &T::Color_BtnFocused, &T::Color_TextFocused, K::FocusFrame},
    {u"Pressed", &T::Color_BtnPressed, &T::Color_TextSelected, K::SunkenFrame},
    {u"Disabled", &T::Color_Btn, nullptr, K::RaisedFrame},
};

void AddButtonsWindowContents(TItemList& list, const QRect& window)
{
    const int w3 = window.width();
    const int h3 = window.height();
    const double g = 0.04 * w3;
    const int bw3 = Trunc(0.2 * w3);
    const int bh3 = Trunc(0.3 * h3);
    const int by = Trunc(window.top() + 0.6 * h3);

    // Each button starts g after the previous one's right edge, and only g's fraction is
    // truncated. Example: a window 600 wide at x 160 gives g 24, width 120, and lefts 184, 328,
    // 472 and 616.
    QRect buttons[4];
    double left = window.left();
    for (int k = 0; k < 4; ++k) {
        const int x = Trunc(left + g);
        buttons[k] = QRect(x, by, bw3, bh3);
        left = x + bw3;
    }
    // Faces, captions and frames go in three separate passes, so no frame is painted over by a
    // neighbouring button's fill or caption.
    for (int k = 0; k < 4; ++k)
        list.Fill(buttons[k], ButtonStates[k].Face);
    for (int k = 0; k < 4; ++k) {
        const QRect& b = buttons[k];
        const QRect caption(Trunc(b.left() + 0.05 * bw3), Trunc(by + 0.05 * bh3), Trunc(0.9 * bw3), Trunc(0.9 * bh3));
        const TButtonState& state = ButtonStates[k];
        if (state.CaptionColor) {
            list.Text(caption, state.CaptionColor, state.Caption, true);
        } else {
            list.Text(caption.translated(1, 1), &T::Color_TextDisabled2, state.Caption, true);
            list.Text(caption, &T::Color_TextDisabled1, state.Caption, true);
        }
    }
    for (int k = 0; k < 4; ++k)
        list.Frame(ButtonStates[k].Frame, buttons[k]);
}

} // namespace

TGuiThemePreviewLayout GuiThemePreviewLayout(const QRect& bounds)
{
    const int w = bounds.width();
    const int h = bounds.height();
    // The two windows are 37% wide, side by side at 20% and 60% of the width, and the Buttons
    // window spans below both. Example: width 800 gives x1 160, x2 480, ww 296, a 24-pixel gap,
    // and a Buttons window 616 wide.
    const int x1 = Trunc(bounds.left() + 0.2 * w);
    const int x2 = Trunc(bounds.left() + 0.6 * w);
    const int wy = Trunc(bounds.top() + 0.05 * h);
    const int ww = Trunc(0.37 * w);
    const int wh = Trunc(0.6 * h);
    const int y3 = Trunc(bounds.top() + 0.7 * h);
    const int h3 = Trunc(0.25 * h);

    TGuiThemePreviewLayout layout;
    layout.TitleFontSize = float(h * 0.053);
    layout.ButtonFontSize = float(h * 0.05);
    layout.InactiveWindow = QRect(x1, wy, ww, wh);
    layout.ActiveWindow = QRect(x2, wy, ww, wh);
    layout.ButtonsWindow = QRect(x1, y3, x2 + ww - x1, h3);

    TItemList list(layout.Items);
    AddMainMenuLines(list, bounds);
    // The Buttons window gets x2 + ww as its right, so its close mark lines up with the active
    // window's.
    list.Window(layout.InactiveWindow, &T::Color_InactiveWindow, u"Inactive window", x1, x1 + ww, w, h);
    AddInactiveWindowContents(list, layout.InactiveWindow);
    list.Window(layout.ActiveWindow, &T::Color_ActiveWindow, u"Active window", x2, x2 + ww, w, h);
    AddActiveWindowContents(list, layout.ActiveWindow);
    list.Window(layout.ButtonsWindow, &T::Color_ActiveWindow, u"Buttons", x1, x2 + ww, w, h);
    AddButtonsWindowContents(list, layout.ButtonsWindow);
    return layout;
}

TGuiThemeCellLayout GuiThemeCellLayout(const QRect& bounds, float zoom)
{
    const int m = Trunc(zoom * 3.0);
    const int ch = bounds.height() - 2 * m;
    // The preview keeps a 16:9 shape at the cell's inner height.
    const int pw = Trunc(ch * 1.7777777777777777);
    const int cw = bounds.width();
    const int right = bounds.left() + cw;

    TGuiThemeCellLayout layout;
    layout.Box = QRect(bounds.left() + m, bounds.top() + m, cw - 2 * m, ch);
    // The name area starts 3m in and ends where the preview begins. Example: zoom 1 and a 400 x
    // 100 cell from the origin give m 3, a 167 x 94 preview at x 230, and a name area from 9 to
    // 230.
    layout.Name = QRect(bounds.left() + 3 * m, bounds.top() + m, cw - m - pw - 3 * m, ch);
    layout.Preview = QRect(right - m - pw, bounds.top() + m, pw, ch);
    layout.NameFontSize = zoom * 30.0f;
    return layout;
}

// --- drawing ---------------------------------------------------------------------------

namespace {

constexpr int WindowCornerRadius = 8;

void DrawGuiThemeItem(QPainter& painter, const TGuiThemeItem& item, const TGuiThemeColors& theme,
                      const TGuiThemePreviewLayout& layout, bool roundCorners)
{
    const QRect& r = item.Rect;
    switch (item.Kind) {
    case K::Window:
        // Rounded windows also get a BorderDark outline; square ones are a bare fill.
        if (roundCorners)
            DrawRoundedRect(painter, QBrush(ToQColor(theme.*item.Color)), r, RgbaToArgb(theme.Color_BorderDark),
                            WindowCornerRadius);
        else
            painter.fillRect(r, ToQColor(theme.*item.Color));
        break;
    case K::Fill:
        painter.fillRect(r, ToQColor(theme.*item.Color));
        break;
    case K::Text:
        painter.setFont(MakeFontByName(u"Consolas", item.ButtonFont ? layout.ButtonFontSize : layout.TitleFontSize,
                                       FontStyles::Regular));
        painter.setPen(ToQColor(theme.*item.Color));
        painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, ToQString(item.Text));
        break;
    case K::SunkenFrame:
        // DrawBevelFrame puts its light colour on the top and left edges, so sunken frames are
        // dark there and raised ones bright.
        DrawBevelFrame(painter, r, theme.Color_BorderDark, theme.Color_BorderBright);
        break;
    case K::RaisedFrame:
        DrawBevelFrame(painter, r, theme.Color_BorderBright, theme.Color_BorderDark);
        break;
    case K::FocusFrame:
        DrawBevelFrame(painter, r, theme.Color_TextFocused, theme.Color_TextFocused);
        break;
    }
}

} // namespace

void DrawGuiThemePreview(QPainter& painter, const QRect& bounds, const TRgbaColor* background,
                         const TGuiThemeColors* theme, bool roundCorners)
{
    if (theme == nullptr)
        return;
    const TPainterScope scope(painter, bounds);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (background != nullptr)
        painter.fillRect(bounds, ToQColor(*background));

    const TGuiThemePreviewLayout layout = GuiThemePreviewLayout(bounds);
    for (const TGuiThemeItem& item : layout.Items)
        DrawGuiThemeItem(painter, item, *theme, layout, roundCorners);
}

void DrawGuiThemeCell(QPainter& painter, const QRect& bounds, float zoom, std::u16string_view name,
                      const TGuiThemeColors* theme, bool roundCorners)
{
    const TPainterScope scope(painter, bounds);
    const TGuiThemeCellLayout layout = GuiThemeCellLayout(bounds, zoom);
    // The surround takes the painter's current brush. The black box and the name go on before the
    // preview, and the frame goes on last over the box's edge.
    painter.fillRect(bounds, painter.brush());
    painter.fillRect(layout.Box, Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(MakeFontByName(u"Consolas", layout.NameFontSize, FontStyles::Bold));
    painter.setPen(QColor(255, 168, 0));
    painter.drawText(layout.Name, Qt::AlignCenter, ToQString(name));

    static constexpr TRgbaColor Black{0, 0, 0, 255};
    // With a null theme, DrawGuiThemePreview returns before filling its background, so the box
    // stays black with only the name and frame.
    DrawGuiThemePreview(painter, layout.Preview, &Black, theme, roundCorners);
    DrawBevelFrame(painter, layout.Box, FrameLightColor, FrameDarkColor);
}

} // namespace NS_KVX
