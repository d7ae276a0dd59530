#pragma once
// Process and thread identity.
#include "windef.h"

WIN32_EXPORT DWORD GetCurrentThreadId(void);
WIN32_EXPORT DWORD GetCurrentProcessId(void);
