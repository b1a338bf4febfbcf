#include "../../tests/install/SystemFaults.h"
