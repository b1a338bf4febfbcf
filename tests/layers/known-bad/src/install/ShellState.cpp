#include "ui/AppData.h"
