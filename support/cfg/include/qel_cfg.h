#pragma once

// Process-wide settings store: integer id -> opaque byte value, with change callbacks.
// Every library of the process shares one instance; nothing touches disk.

#include <stdint.h>

#if defined(_WIN32)
#define QEL_CFG_API __declspec(dllexport)
#else
#define QEL_CFG_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Called on the writing thread after the store's lock is released; the result is ignored.
typedef int32_t (*QelCfgCallback)(int32_t id, const void* data, uint32_t length);

QEL_CFG_API int32_t QelSetGlobalCfg(int32_t id, const void* data, uint32_t length);
QEL_CFG_API int32_t QelSetGlobalInt32Cfg(int32_t id, uint32_t value);
// *length: in the buffer's capacity, out the value's length.
QEL_CFG_API int32_t QelGetGlobalCfgAndBufLen(int32_t id, void* buffer, uint32_t* length);
QEL_CFG_API int32_t QelGetGlobalCfg(int32_t id, void* buffer, uint32_t length);
QEL_CFG_API int32_t QelGetGlobalInt32CfgWithDefVal(int32_t id, int32_t defaultValue);
QEL_CFG_API int32_t QelGlobalCfgAddCallback(int32_t id, QelCfgCallback callback);
QEL_CFG_API int32_t QelRunGlobalCfgCallback(int32_t id, const void* data, uint32_t length);

#ifdef __cplusplus
}
#endif
