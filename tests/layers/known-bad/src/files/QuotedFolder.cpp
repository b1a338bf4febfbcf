// Allowed: itself, the folder below it, system headers, a header beside it.
#include <string>
#include <sys/stat.h>
#include "files/QuotedFolder.h"
#include "model/Games.h"
#include "AngledFolder.hpp"

// Not allowed: the install core, named from src.
#include "install/InstallPlan.h"
