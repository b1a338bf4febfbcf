  #  include "../../install/InstallPlan.h"
