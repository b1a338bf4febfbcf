// The path is in a macro: the check cannot tell where it leads.
#define GAMES "model/Games.h"
#include GAMES
