#include "hudbuilder/U_HudBuilder.h"
