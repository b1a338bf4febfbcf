#include "install/InstallPlan.h"
// A vertical tab after the "#".
