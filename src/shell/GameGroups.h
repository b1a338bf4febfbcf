#pragma once
// What a page or feature needs of the game: the program offers each one to
// whole groups of games, never to single games.

#include "model/Games.h"

struct TGameGroups {
    bool Deathmatch = false;
    bool SinglePlayerHl2 = false;
    bool Portal = false;

    // False for a game outside every group.
    bool OfferedFor(NS_KVX::TGame game) const
    {
        if (game == NS_KVX::Games::Hl2Deathmatch)
            return Deathmatch;
        if (NS_KVX::IsHl2SinglePlayerGame(game))
            return SinglePlayerHl2;
        if (NS_KVX::IsPortalGame(game))
            return Portal;
        return false;
    }
};
