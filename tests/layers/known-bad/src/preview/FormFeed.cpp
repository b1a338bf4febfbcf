#include "install/InstallPlan.h"
// A form feed before the "#".
