#pragma once
#include "packdata/Pack.h"
