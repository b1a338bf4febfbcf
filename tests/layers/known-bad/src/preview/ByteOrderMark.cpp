#include "install/InstallPlan.h"
// A byte-order mark before the first line.
