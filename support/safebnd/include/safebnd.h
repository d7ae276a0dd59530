// Bounds-checking memory, string and formatted-output functions.
// Every function takes the capacity of its destination, never writes past it and reports
// failures with the codes below; on the failures that could leave a half-written result the
// destination is reset (see each function).
#pragma once

#include <stdarg.h>
#include <stddef.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SAFEBND_EOK 0
#define SAFEBND_EINVAL 22               /* destination pointer null */
#define SAFEBND_ERANGE 34               /* capacity 0 or above the limit */
#define SAFEBND_EINVAL_AND_RESET 150    /* source null, or no terminator in the destination */
#define SAFEBND_ERANGE_AND_RESET 162    /* result does not fit, or count above the limit */
#define SAFEBND_EOVERLAP_AND_RESET 182  /* source and destination overlap */

#define SAFEBND_STRING_MAX_LEN 0x7fffffffUL
#define SAFEBND_WCHAR_MAX_LEN 0x3fffffffUL
#define SAFEBND_VERSION_NUMBER 0x504

int memcpy_s(void* dest, size_t destMax, const void* src, size_t count);
int memmove_s(void* dest, size_t destMax, const void* src, size_t count);
int memset_s(void* dest, size_t destMax, int c, size_t count);
int wmemcpy_s(wchar_t* dest, size_t destMax, const wchar_t* src, size_t count);

int strcpy_s(char* dest, size_t destMax, const char* src);
int strncpy_s(char* dest, size_t destMax, const char* src, size_t count);
int strcat_s(char* dest, size_t destMax, const char* src);
int strncat_s(char* dest, size_t destMax, const char* src, size_t count);

int wcscpy_s(wchar_t* dest, size_t destMax, const wchar_t* src);
int wcsncpy_s(wchar_t* dest, size_t destMax, const wchar_t* src, size_t count);
int wcscat_s(wchar_t* dest, size_t destMax, const wchar_t* src);
int wcsncat_s(wchar_t* dest, size_t destMax, const wchar_t* src, size_t count);

char* strtok_s(char* strToken, const char* strDelimit, char** context);

void safebnd_get_version(char* verStr, int verStrLen, unsigned short* verNumber);

/* Formatted output: characters written (terminator not counted) or -1. */
int vsprintf_s(char* dest, size_t destMax, const char* format, va_list argList);
int sprintf_s(char* dest, size_t destMax, const char* format, ...) __attribute__((format(printf, 3, 4)));
/* count: the most characters to write, or (size_t)-1 to truncate to fit. */
int vsnprintf_s(char* dest, size_t destMax, size_t count, const char* format, va_list argList);
int snprintf_s(char* dest, size_t destMax, size_t count, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
/* The shared formatter: characters written, -1 for a bad format, -2 when the text did not fit. */
int safebnd_vsnprintf_impl(char* dest, size_t destMax, const char* format, va_list argList);

/* Wide forms: capacities in wide characters; '%s' and '%c' take wide text, '%S' and '%C' narrow. */
int vswprintf_s(wchar_t* dest, size_t destMax, const wchar_t* format, va_list argList);
int swprintf_s(wchar_t* dest, size_t destMax, const wchar_t* format, ...);

/* Bounded scan: fields assigned, or -1 when the input ends before the first conversion.
   '%s' and '%c' take a buffer followed by its capacity (unsigned int). */
int vsscanf_s(const char* buffer, const char* format, va_list argList);
int sscanf_s(const char* buffer, const char* format, ...);

#ifdef __cplusplus
}
#endif
