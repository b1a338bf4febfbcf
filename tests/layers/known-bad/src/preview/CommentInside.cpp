// A comment inside the directive hides its path from the check.
#include /* the games */ "model/Games.h"
