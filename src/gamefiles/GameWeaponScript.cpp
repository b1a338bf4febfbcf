#include "gamefiles/GameWeaponScript.h"

#include <algorithm>

namespace NS_KVX {

std::optional<std::string> ReadGameWeaponScript(const TGameFiles& game, std::string_view stem,
                                                const std::optional<TIceKey>& key)
{
    const std::string name(stem);
    if (!key)
        return game.Read(name + ".txt", TSearchPathId::Game);
    if (std::optional<std::string> plain = game.Read(name + ".txt", TSearchPathId::Mod))
        return plain;
    const std::optional<std::string> enciphered = game.Read(name + ".ctx", TSearchPathId::Mod);
    if (!enciphered)
        return std::nullopt;
    std::string text = TThinIce(*key).DecryptBytes(*enciphered);
    // The game reads the deciphered buffer as a C string.
    text.resize(std::min(text.find('\0'), text.size()));
    return text;
}

} // namespace NS_KVX
