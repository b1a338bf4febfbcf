#include "widgets/Knob.h"
#include "Knob.h"
