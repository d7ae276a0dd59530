#include "win32_process.h"

#include <sys/syscall.h>
#include <unistd.h>

DWORD GetCurrentThreadId(void) { return static_cast<DWORD>(::gettid()); }

DWORD GetCurrentProcessId(void) { return static_cast<DWORD>(::getpid()); }
