#pragma once
// A mock-up of the game's user interface in the colours of one GUI theme:
// an inactive window with check boxes, combo boxes and a drop-down list, an
// active window with a scrolled list, a text entry and a button, a window
// with the four button states, and the main-menu lines. The layout is a fixed
// set of fractions of the bounds.

#include <QRect>

#include <string_view>
#include <vector>

#include "model/GuiTheme.h"

class QPainter;

namespace NS_KVX {

using TGuiThemeColorMember = TRgbaColor TGuiThemeColors::*;

enum class TGuiThemeItemKind {
    Window,      // a window's body: a plain fill, or rounded with a BorderDark outline
    Fill,
    Text,
    SunkenFrame, // BorderDark at the top and left, BorderBright at the bottom and right
    RaisedFrame, // the reverse
    FocusFrame,  // TextFocused on all four sides
};

struct TGuiThemeItem {
    TGuiThemeItemKind Kind = TGuiThemeItemKind::Fill;
    QRect Rect;
    // Windows, fills and texts; frames take their colours from their kind.
    TGuiThemeColorMember Color = nullptr;
    // Text items: the string, drawn in the button font or else the title font.
    std::u16string_view Text;
    bool ButtonFont = false;
};

struct TGuiThemePreviewLayout {
    float TitleFontSize = 0; // pixels
    float ButtonFontSize = 0;
    QRect InactiveWindow;
    QRect ActiveWindow;
    QRect ButtonsWindow;
    std::vector<TGuiThemeItem> Items; // in drawing order, after the background
};

TGuiThemePreviewLayout GuiThemePreviewLayout(const QRect& bounds);

// One row of the theme chooser: the name beside a 16:9 preview flush with
// the cell's right inner edge.
struct TGuiThemeCellLayout {
    QRect Box;     // black, framed
    QRect Name;    // the name is centred in it
    QRect Preview;
    float NameFontSize = 0;
};
TGuiThemeCellLayout GuiThemeCellLayout(const QRect& bounds, float zoom);

// background: the colour behind the mock-up. The windows are rounded when
// roundCorners is set (the GUI settings' choice).
void DrawGuiThemePreview(QPainter& painter, const QRect& bounds, const TRgbaColor* background,
                         const TGuiThemeColors* theme, bool roundCorners);
// The chooser's cell background is the painter's current brush; the preview
// in it rounds its windows when roundCorners is set.
void DrawGuiThemeCell(QPainter& painter, const QRect& bounds, float zoom, std::u16string_view name,
                      const TGuiThemeColors* theme, bool roundCorners);

} // namespace NS_KVX
