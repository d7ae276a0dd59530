#pragma once
#include "windef.h"

// The calling thread's last error, as Win32 keeps it.
WIN32_EXPORT DWORD GetLastError(void);
WIN32_EXPORT void SetLastError(DWORD dwErrCode);
