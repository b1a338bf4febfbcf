#include "../install/InstallPlan.h"
