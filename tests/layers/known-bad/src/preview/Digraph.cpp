%:include "install/InstallPlan.h"
// "%:" is the digraph of "#".
