#include "model/GameMenuWriter.h"

#include <algorithm>

#include "model/TextUtf8.h"

namespace NS_KVX {

namespace {

// Quotes would end the value early and control characters would break the
// line structure; both are dropped, never escaped.
std::u16string CleanValue(std::u16string text)
{
    std::erase_if(text, [](char16_t c) { return c == u'"' || c == u'\'' || c < u' '; });
    return text;
}

std::u16string ItemLabel(const TMenuCommand& command, bool withIcon)
{
    std::u16string label = CleanValue(command.Label());
    if (withIcon && !label.empty())
        label.insert(0, std::u16string{MainMenuSymbolChar(command.Id), u' ', u' '});
    return label;
}

void AppendValueLine(std::string& out, const char* key, const std::string& value)
{
    out += "\t\t\"";
    out += key;
    out += "\" \"";
    out += value;
    out += "\"\n";
}

} // namespace

std::string WriteGameMenuFile(const TMenuSettings& settings)
{
    const bool withIcons = settings.UseIcons != 0 && settings.MenuFont.CustomFont_Use == 0;

    std::string out = "\"GameMenu\"\n{\n";
    std::size_t number = 0;
    for (const TMenuCommand& command : settings.Commands) {
        out += "\t\"" + std::to_string(++number) + "\"\n\t{\n";
        AppendValueLine(out, "label", Utf16ToUtf8(ItemLabel(command, withIcons)));
        AppendValueLine(out, "command", Utf16ToUtf8(CleanValue(command.Command)));
        AppendValueLine(out, "OnlyInGame", std::to_string(command.OnlyInGame));
        out += "\t}\n";
    }
    out += "}\n";
    return out;
}

} // namespace NS_KVX
