/*
 * Finds the weapon script text a client loads. With no key it reads "<stem>.txt" through the game
 * search paths. With a key it reads that file through the mod paths, else "<stem>.ctx" from them,
 * deciphered and cut at its first zero byte. ReadGameWeaponScript keeps only the text of
 * ReadGameWeaponScriptFile's result.
 */
#include "gamefiles/GameWeaponScript.h"

#include <algorithm>

namespace NS_KVX {

TGameFileBytes ReadGameWeaponScriptFile(const TGameFiles& game, std::string_view stem,
                                        const std::optional<TIceKey>& key)
{
    const auto [plainFile, encipheredFile] = GameWeaponScriptFiles(stem);
    if (!key)
        return game.ReadFile(plainFile, TSearchPathId::Game);
    const TGameFileBytes plain = game.ReadFile(plainFile, TSearchPathId::Mod);
    if (plain.Bytes)
        return plain;
    const TGameFileBytes enciphered = game.ReadFile(encipheredFile, TSearchPathId::Mod);
    // Unreadable is set when either lookup reported it, so a script that cannot be read is told
    // apart from one that is absent.
    if (!enciphered.Bytes)
        return {std::nullopt, plain.Unreadable || enciphered.Unreadable};
    std::string text = TThinIce(*key).DecryptBytes(*enciphered.Bytes);
    // The game reads the deciphered buffer as a C string.
    text.resize(std::min(text.find('\0'), text.size()));
    return {std::move(text), false};
}

std::array<std::string, 2> GameWeaponScriptFiles(std::string_view stem)
{
    const std::string name(stem);
    return {name + ".txt", name + ".ctx"};
}

std::optional<std::string> ReadGameWeaponScript(const TGameFiles& game, std::string_view stem,
                                                const std::optional<TIceKey>& key)
{
    return ReadGameWeaponScriptFile(game, stem, key).Bytes;
}

} // namespace NS_KVX
