#include "model/Games.h"
#include "platform/widgets/Knob.h"
#include "install/InstallPlan.h"
// Knob.h has read Pack.h already: this include of it is still preview's own.
#include "packdata/Pack.h"
