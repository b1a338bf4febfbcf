/*
 * Maps icon symbols to their font glyphs and builds the prefixed display text and language of menu
 * commands.
 */
#include "model/MenuCommands.h"

#include <string_view>

#include "model/Language.h"
#include "model/SharedConstants.h"

namespace NS_KVX {

namespace {

// Symbol v is drawn by character v - 1 of this table.
constexpr std::u16string_view MainMenuSymbolGlyphs = u"±«»¬¯°ÆÅÃ¢£¥©®¶æ¡¿ÍÏÉËØøÜÚúüáãå";
// Ties the table to the symbol count, one glyph for each symbol 1..31, so a table of another
// length fails to compile.
static_assert(MainMenuSymbolGlyphs.size() == MainMenuSymbolTypeCount - 1);

} // namespace

char16_t MainMenuSymbolChar(TMainMenuSymbolType symbol)
{
    // Symbol 0 and out-of-range values draw as a space, so callers may pass unchecked Ids.
    if (symbol == 0 || symbol >= MainMenuSymbolTypeCount)
        return u' ';
    return MainMenuSymbolGlyphs[symbol - 1];
}

std::u16string MenuCommandDisplayText(const TMenuCommand& command)
{
    std::u16string text(command.IsRussian != 0 ? RussianLabelPrefix : EnglishLabelPrefix);
    text += command.Label();
    return text;
}

void SetMenuCommandsLanguage(TMenuCommandList& commands, std::uint8_t isRussian)
{
    for (TMenuCommand& command : commands)
        command.IsRussian = isRussian;
}

} // namespace NS_KVX
