#include "preview/MenuFontPreview.h"

#include <algorithm>

#include "packdata/gui/PrivateFonts.h"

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
    const bool withSymbols = menu.UseIcons != 0 && menu.MenuFont.CustomFont_Use == 0;
    std::vector<std::u16string> lines;
    lines.reserve(menu.Commands.size());
    for (const TMenuCommand& command : menu.Commands) {
        std::u16string label = command.IsRussian ? command.LabelRu : command.LabelEn;
        std::erase(label, u'"');
        std::erase(label, u'\'');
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
    return KvxMenuFontResource(menu.KvxMenuFont);
}

} // namespace NS_KVX
