// Beside the file first: the widgets folder of platform/, not a folder of src.
#include "widgets/Knob.h"
