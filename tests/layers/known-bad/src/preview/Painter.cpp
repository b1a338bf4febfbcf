#include "model/Games.h"
#include "platform/widgets/Knob.h"
#include "install/InstallPlan.h"
