/*
 * Builds the GameMenu resource text by walking the menu commands in order and appending one block
 * per command. Blocks are numbered from 1, and each holds a label, command and OnlyInGame line.
 */
#include "model/GameMenuWriter.h"

#include <algorithm>

#include "model/TextUtf8.h"

namespace NS_KVX {

namespace {

// What no game-file value may hold is dropped, never escaped; the menu drops
// apostrophes too.
std::string CleanValue(std::u16string text)
{
    std::erase(text, u'\'');
    return GameFileUserText(text);
}

std::string ItemLabel(const TMenuCommand& command, bool withIcon)
{
    const std::string label = CleanValue(command.Label());
    // The icon is added only after cleaning, so a label that cleans to empty stays empty and gets
    // no glyph.
    if (!withIcon || label.empty())
        return label;
    return Utf16ToUtf8(std::u16string{MainMenuSymbolChar(command.Id), u' ', u' '}) + label;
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
    // Checks the flag alone, not IsCustomFontUsed, so a custom menu font switched on with no face
    // name still turns the icons off.
    const bool withIcons = settings.UseIcons != 0 && settings.MenuFont.CustomFont_Use == 0;

    std::string out = "\"GameMenu\"\n{\n";
    std::size_t number = 0;
    for (const TMenuCommand& command : settings.Commands) {
        out += "\t\"" + std::to_string(++number) + "\"\n\t{\n";
        AppendValueLine(out, "label", ItemLabel(command, withIcons));
        AppendValueLine(out, "command", CleanValue(command.Command));
        AppendValueLine(out, "OnlyInGame", std::to_string(command.OnlyInGame));
        out += "\t}\n";
    }
    out += "}\n";
    return out;
}

} // namespace NS_KVX
