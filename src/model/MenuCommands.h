#pragma once
// One entry of the game's main menu, its icon symbol and its display text.

#include <cstdint>
#include <string>
#include <vector>

namespace NS_KVX {

// The icon in front of a command's label: 0 none, 1..31 a glyph of the menu icon font.
using TMainMenuSymbolType = std::uint16_t;
inline constexpr std::uint16_t MainMenuSymbolTypeCount = 32;

// The glyph that draws the symbol in the menu fonts; a space for 0 and past 31.
char16_t MainMenuSymbolChar(TMainMenuSymbolType symbol);

// Longest texts a command may hold, in UTF-16 units.
inline constexpr std::size_t MenuCommandLabelMaxLength = 50;
inline constexpr std::size_t MenuCommandTextMaxLength = 500;

struct TMenuCommand {
    TMainMenuSymbolType Id = 0;
    std::uint8_t IsRussian = 0; // non-zero: shown and written with LabelRu
    std::u16string LabelEn;
    std::u16string LabelRu;
    std::uint8_t OnlyInGame = 0; // the game shows the entry only while a game runs
    std::u16string Command;      // a game menu action, or "engine " + console commands

    TMenuCommand() = default;
    TMenuCommand(TMainMenuSymbolType id, std::uint8_t isRussian, std::u16string labelEn, std::u16string labelRu,
                 std::uint8_t onlyInGame, std::u16string command)
        : Id(id), IsRussian(isRussian), LabelEn(std::move(labelEn)), LabelRu(std::move(labelRu)),
          OnlyInGame(onlyInGame), Command(std::move(command))
    {
    }

    // The label the game shows: Russian for any non-zero IsRussian.
    const std::u16string& Label() const { return IsRussian != 0 ? LabelRu : LabelEn; }

    friend bool operator==(const TMenuCommand&, const TMenuCommand&) = default;
};

using TMenuCommandList = std::vector<TMenuCommand>;

// "[RU] " + LabelRu or "[EN] " + LabelEn, as the command lists show it.
std::u16string MenuCommandDisplayText(const TMenuCommand& command);

void SetMenuCommandsLanguage(TMenuCommandList& commands, std::uint8_t isRussian);

} // namespace NS_KVX
