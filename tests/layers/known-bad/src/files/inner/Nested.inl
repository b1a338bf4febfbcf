  #  include "../../install/Missing.h"
