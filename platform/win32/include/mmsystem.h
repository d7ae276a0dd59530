#pragma once
// The multimedia timer functions live with the other time functions.
#include "win32_time.h"
