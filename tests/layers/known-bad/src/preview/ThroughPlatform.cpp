// packdata/ only through platform/, which may include it: no fault.
#include "platform/widgets/Knob.h"
