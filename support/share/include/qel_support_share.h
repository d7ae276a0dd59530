#pragma once

// Whether this machine is on the service's black list for magnifier-based screen capture.

#include <stdint.h>

#if defined(_WIN32)
#define QEL_SUPPORT_SHARE_API __declspec(dllexport)
#else
#define QEL_SUPPORT_SHARE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// 1 when an entry of the list in setting 112 matches the machine, else 0 (also with no list).
QEL_SUPPORT_SHARE_API int32_t DURA_IsInServerMagBlackList(void);

#ifdef __cplusplus
}
#endif
