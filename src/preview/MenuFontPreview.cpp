/*
 * Builds the sample lines and face names for the menu-font page and paints its two previews.
 * FontPreviewMode turns the page's flags into one of four samples, and the face helpers pick a
 * user face or a built-in resource. DrawFontAlphabetPreview reads the main-menu settings from
 * AppData, fills a grey field, draws the chosen lines in orange or console grey, and frames the
 * result. DrawMenuCommandIconCell draws a single menu symbol centred in a grid cell.
 */
#include "preview/MenuFontPreview.h"

#include <QPainter>

#include <algorithm>

#include "packdata/AppData.h"
#include "platform/PrivateFonts.h"
#include "preview/DrawingPrimitives.h"
#include "preview/GameText.h"
#include "preview/PainterScope.h"
#include "preview/PreviewFonts.h"

namespace NS_KVX {

std::vector<std::u16string> FontSampleLines()
{
    return {
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        u"abcdefghijklmnopqrstuvwxyz",
        u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
        u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
        u"0123456789",
        u"()[]{}|\\_.,:;!?`~^",
        u"+-*/=<>",
        u"&@#$%",
    };
}

std::vector<std::u16string> MenuCommandLines(const TMenuSettings& menu)
{
    // Symbols are added only when both conditions hold; for example, UseIcons 1 with
    // CustomFont_Use 1 gives plain labels.
    const bool withSymbols = menu.UseIcons != 0 && menu.MenuFont.CustomFont_Use == 0;
    std::vector<std::u16string> lines;
    lines.reserve(menu.Commands.size());
    for (const TMenuCommand& command : menu.Commands) {
        // The language is chosen per command, so one list can mix Russian and English labels.
        std::u16string label = command.IsRussian ? command.LabelRu : command.LabelEn;
        // Both kinds of quote are removed, so a label Say "hi" becomes Say hi.
        std::erase(label, u'"');
        std::erase(label, u'\'');
        // An empty label gets no symbol, but it still produces an indented line below, so the list
        // keeps exactly one line per command.
        if (withSymbols && !label.empty())
            label = std::u16string(1, MainMenuSymbolChar(command.Id)) + u"  " + label;
        lines.push_back(u"    " + label);
    }
    return lines;
}

TFontPreviewMode FontPreviewMode(bool guiText, bool consoleText, bool menuCommands)
{
    if (guiText)
        return TFontPreviewMode::GuiText;
    if (consoleText)
        return TFontPreviewMode::ConsoleText;
    return menuCommands ? TFontPreviewMode::MenuCommands : TFontPreviewMode::MenuFont;
}

std::u16string GuiTextFace(const TMenuSettings& menu)
{
    if (menu.DefaultFontsGroup.HasFontFamily())
        return menu.DefaultFontsGroup.CustomFont_Name;
    return std::u16string(GuiFontResource);
}

std::u16string MenuTextFace(const TMenuSettings& menu)
{
    if (menu.MenuFont.HasFontFamily())
        return menu.MenuFont.CustomFont_Name;
    // A stored font past the table takes the last one.
    return KvxMenuFontResource(std::min<TKvxMenuFont>(menu.KvxMenuFont, KvxMenuFontCount - 1));
}

// --- drawing ---------------------------------------------------------------------------

namespace {

constexpr TRgbaColor Orange{255, 168, 0, 255};
constexpr TRgbaColor ConsoleGrey{192, 192, 192, 255};
constexpr TRgbaColor PreviewGrey{64, 64, 64, 255};

} // namespace

// The painter's brush is the cell background that the delegate set, so the fill paints the row
// colour before the glyph is drawn.
void DrawMenuCommandIconCell(QPainter& painter, const TPreviewCell& cell, float zoom)
{
    const TPainterScope scope(painter, cell.ClientBounds);
    painter.fillRect(cell.ClientBounds, painter.brush());
    // Only the low 16 bits of the cell value are used as the symbol type.
    const QString glyph(QChar(MainMenuSymbolChar(TMainMenuSymbolType(cell.Value & 0xFFFF))));
    // The glyph is 40 pixels at zoom 1 and scales with the grid zoom.
    const QFont font = MakeFontByName(MenuIconsFontResource, zoom * 40.0f, FontStyles::Regular);
    DrawOutlinedPathText(painter, CentredGlyphOrigin(cell.EditBounds, font, glyph), font, FontOutlines::Outline,
                         glyph.toStdU16String(), RgbaToArgb(Orange));
}

void DrawFontAlphabetPreview(QPainter& painter, const QRect& bounds, bool guiText, bool consoleText,
                             bool /*menuSymbols*/, bool menuCommands)
{
    const TMenuSettings& menu = AppData.Settings.MainMenu;
    const TPainterScope scope(painter, bounds);
    painter.fillRect(bounds, ToQColor(PreviewGrey));
    // Each mode passes DrawGdiTextLines its own settings group, size factor, face, lines and
    // colour.
    switch (FontPreviewMode(guiText, consoleText, menuCommands)) {
    case TFontPreviewMode::GuiText:
        DrawGdiTextLines(painter, bounds, menu.DefaultFontsGroup, 2.5f, GuiTextFace(menu), FontSampleLines(),
                         RgbaToArgb(Orange));
        break;
    case TFontPreviewMode::ConsoleText:
        // The console face is fixed by name and is not taken from the user's settings.
        DrawGdiTextLines(painter, bounds, menu.ConsoleFont, 1.35f, u"Consolas", FontSampleLines(),
                         RgbaToArgb(ConsoleGrey));
        break;
    case TFontPreviewMode::MenuCommands:
        DrawGdiTextLines(painter, bounds, menu.MenuFont, 3.0f, MenuTextFace(menu), MenuCommandLines(menu),
                         RgbaToArgb(Orange));
        break;
    case TFontPreviewMode::MenuFont:
        DrawGdiTextLines(painter, bounds, menu.MenuFont, 3.0f, MenuTextFace(menu), FontSampleLines(),
                         RgbaToArgb(Orange));
        break;
    }
    // The frame is drawn last so that no text line covers it.
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkHotColor);
}

} // namespace NS_KVX
