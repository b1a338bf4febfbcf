#pragma once
#include"files/AngledFolder.hpp"
