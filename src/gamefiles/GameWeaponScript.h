#pragma once
// The game's own weapon script, read as the game's weapon loader reads it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "gamefiles/GameFiles.h"
#include "gamefiles/IceCipher.h"

namespace NS_KVX {

// The text of "<stem>.txt" ("scripts/weapon_ar2") as the game loads it. A
// client with a key reads the "mod" search paths only: the ".txt" when there
// is one, else "<stem>.ctx" deciphered with Thin-ICE. A client without one
// reads the ".txt" through the "game" search paths. Nothing when the game has
// no such script.
std::optional<std::string> ReadGameWeaponScript(const TGameFiles& game, std::string_view stem,
                                                const std::optional<TIceKey>& key);

// The same, telling a script the game has but that cannot be read from one
// it has not.
TGameFileBytes ReadGameWeaponScriptFile(const TGameFiles& game, std::string_view stem,
                                        const std::optional<TIceKey>& key);

// The files a read of that script may look up: "<stem>.txt", then "<stem>.ctx".
std::array<std::string, 2> GameWeaponScriptFiles(std::string_view stem);

} // namespace NS_KVX
