#pragma once
#include <install/InstallPlan.h>
