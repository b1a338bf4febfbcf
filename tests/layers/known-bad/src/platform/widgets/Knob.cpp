#include "Knob.h"
