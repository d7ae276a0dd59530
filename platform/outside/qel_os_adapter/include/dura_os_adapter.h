#pragma once
// The maker's OS adapter: flat C functions through which the libraries reach text, file,
// directory, memory, error and clock facilities of the platform.
//
// Paths and file modes are NUL-terminated UTF-8 texts of at most 1024 wide units (counted the
// way the Windows build reserves them); backslashes count as separators. DURA_Open takes the
// Windows runtime's open flags (DURA_O_*); access modes, seek origins and permission bits have
// the same values there and in <unistd.h>, <stdio.h> and <sys/stat.h>.

#include <stdint.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
#define DURA_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define DURA_EXPORT __attribute__((visibility("default")))
#endif

#define DURA_PATH_MAX_UNITS 1024

/* ---- code pages and strings -------------------------------------------------------------- */

// Returned texts are new blocks owned by the caller, released with QEL_StrMemFree.
// Locale text is the process's narrow character set, UTF-8 on this platform.
DURA_EXPORT char16_t* QEL_LocaleToUnicodeW(const char* text);
DURA_EXPORT char16_t* QEL_Utf8ToUnicodeW(const char* text);
DURA_EXPORT char* QEL_UnicodeToLocale(const char16_t* text);
DURA_EXPORT char* QEL_UnicodeToUtf8(const char16_t* text);
DURA_EXPORT char* QEL_LocaleToUtf8(const char* text);
DURA_EXPORT char* QEL_Utf8ToLocale(const char* text);
DURA_EXPORT void* QEL_Utf8ToUnicodeA(const char* text);
DURA_EXPORT void QEL_StrMemFree(void* block);
DURA_EXPORT int32_t QEL_Utf8Check(char* buffer, int32_t capacity);

DURA_EXPORT int32_t DURA_CharToLower(int32_t ch);
DURA_EXPORT int32_t DURA_CharToUpper(int32_t ch);
DURA_EXPORT char* DURA_FloatToStr(float value, char* out);  // out holds at least 11 bytes
DURA_EXPORT char* DURA_IntToStr(int32_t value, char* out);  // out holds at least 11 bytes
DURA_EXPORT char* DURA_StrChr(const char* text, int32_t ch);
DURA_EXPORT char* DURA_StrrChr(const char* text, int32_t ch);
DURA_EXPORT int32_t DURA_StrCmp(const char* a, const char* b);
DURA_EXPORT int32_t DURA_StrNCmp(const char* a, const char* b, uint32_t count);
DURA_EXPORT int32_t DURA_StriCmp(const char* a, const char* b);
DURA_EXPORT int32_t DURA_StriNCmp(const char* a, const char* b, uint32_t count);
DURA_EXPORT char* DURA_StrStr(const char* text, const char* pattern);
DURA_EXPORT char* DURA_StrDup(const char* text);
DURA_EXPORT uint64_t DURA_StrLen(const char* text);
// The list ends at the first null or empty text; release the result with DURA_MemFreeD.
DURA_EXPORT char* DURA_StrConcat(const char* first, ...);
DURA_EXPORT int32_t DURA_StrToInt(const char* text);
DURA_EXPORT float DURA_StrToFloat(const char* text);
DURA_EXPORT int32_t DURA_StrToInt32(const char* text, int32_t* out);  // 0 success, 1 failure
DURA_EXPORT int32_t DURA_Strtol(const char* text, char** end, int32_t base);
DURA_EXPORT uint32_t DURA_Strtoul(const char* text, char** end, int32_t base);
DURA_EXPORT char* DURA_StrToLower(char* text);
DURA_EXPORT char* DURA_StrToUper(char* text);
DURA_EXPORT char* DURA_StrTok_S(char* text, const char* delimiters, char** context);
DURA_EXPORT int32_t DURA_Ultostr(char* out, uint32_t size, int32_t value, int32_t base);

/* ---- files and directories --------------------------------------------------------------- */

typedef struct DURA_STAT {
    uint64_t st_dev;
    uint64_t st_ino;
    uint32_t st_mode;  // type mask 0xF000, directory 0x4000
    int32_t st_nlink;
    int32_t st_uid;
    int32_t st_gid;
    int64_t st_size;
#ifdef st_atime
    // <sys/stat.h> turns st_atime into st_atim.tv_sec; these members keep st.st_atime working.
    struct {
        int32_t tv_sec;
    } st_atim, st_mtim, st_ctim;
#else
    int32_t st_atime;
    int32_t st_mtime;
    int32_t st_ctime;
#endif
} DURA_STAT;

typedef struct DURA_FILE_ATTR {
    uint32_t attributes;  // 0x01 read-only, 0x10 directory, 0x20 archive (regular file)
    uint64_t size;
    uint64_t lastAccessTime;  // 100-ns units since 1601
    uint64_t lastWriteTime;
    uint64_t creationTime;
} DURA_FILE_ATTR;

#define DURA_FILE_ATTRIBUTE_READONLY 0x01u
#define DURA_FILE_ATTRIBUTE_DIRECTORY 0x10u
#define DURA_FILE_ATTRIBUTE_ARCHIVE 0x20u

typedef struct DURA_DIRENT {
    char* d_name;
} DURA_DIRENT;

typedef struct DURA_DIR DURA_DIR;

// Open flags as the Windows runtime numbers them.
#define DURA_O_RDONLY 0x0000
#define DURA_O_WRONLY 0x0001
#define DURA_O_RDWR 0x0002
#define DURA_O_APPEND 0x0008
#define DURA_O_CREAT 0x0100
#define DURA_O_TRUNC 0x0200
#define DURA_O_EXCL 0x0400
#define DURA_O_TEXT 0x4000
#define DURA_O_BINARY 0x8000

DURA_EXPORT int32_t DURA_Access(const char* path, int32_t mode);
DURA_EXPORT int32_t DURA_ChDir(const char* path);
DURA_EXPORT int32_t DURA_MkDir(const char* path, int32_t mode);
DURA_EXPORT int32_t DURA_RmDir(const char* path);
DURA_EXPORT int32_t DURA_Remove(const char* path);
DURA_EXPORT int32_t DURA_Rename(const char* oldPath, const char* newPath);  // fails when newPath exists
DURA_EXPORT int32_t DURA_Creat(const char* path, int32_t mode);
DURA_EXPORT int32_t DURA_Open(const char* path, int32_t flags, uint32_t mode);
DURA_EXPORT FILE* DURA_Fopen(const char* path, const char* mode);
DURA_EXPORT FILE* DURA_Fopen_w(const char16_t* path, const char16_t* mode);
DURA_EXPORT int32_t DURA_CopyFile(const char* source, const char* target);  // overwrites target
DURA_EXPORT int32_t DURA_Stat(const char* path, DURA_STAT* st);
DURA_EXPORT int32_t DURA_GetFileAttributes(const char* path, DURA_FILE_ATTR* attr);
DURA_EXPORT int32_t DURA_GetFileSize(const char* path, int32_t* size);
DURA_EXPORT int32_t DURA_IsDir(const char* path);
DURA_EXPORT int32_t DURA_IsFileEmpty(const char* path);
DURA_EXPORT int32_t DURA_IsFileExist(const char* path);
DURA_EXPORT char* DURA_GetCwd(char* buffer, int32_t size);
DURA_EXPORT int32_t DURA_RelPath(const char* path, char* buffer, int32_t size);
// Mode 0 leaves the permissions as they are; otherwise the owner-write bit (0200) decides
// between read-write and read-only, as the Windows runtime's _chmod does.
DURA_EXPORT int32_t DURA_Chmod(const char* path, int32_t mode);

DURA_EXPORT int32_t DURA_Fclose(FILE* stream);
DURA_EXPORT int32_t DURA_Fflush(FILE* stream);
DURA_EXPORT int32_t DURA_Feof(FILE* stream);
DURA_EXPORT int32_t DURA_Ferror(FILE* stream);
DURA_EXPORT int32_t DURA_Fileno(FILE* stream);
DURA_EXPORT int32_t DURA_Fgetc(FILE* stream);
DURA_EXPORT int32_t DURA_Fputc(int32_t ch, FILE* stream);
DURA_EXPORT char* DURA_Fgets(char* buffer, int32_t size, FILE* stream);
DURA_EXPORT int32_t DURA_Fputs(const char* text, FILE* stream);
DURA_EXPORT uint32_t DURA_Fread(void* buffer, uint32_t size, uint32_t count, FILE* stream);
DURA_EXPORT uint32_t DURA_Fwrite(const void* data, uint32_t size, uint32_t count, FILE* stream);
DURA_EXPORT int32_t DURA_Fseek(FILE* stream, int32_t offset, int32_t origin);
DURA_EXPORT int32_t DURA_Ftell(FILE* stream);
DURA_EXPORT int32_t DURA_Fgetpos(FILE* stream, fpos_t* pos);
DURA_EXPORT int32_t DURA_Fsetpos(FILE* stream, const fpos_t* pos);
DURA_EXPORT void DURA_Rewind(FILE* stream);
DURA_EXPORT void DURA_Clearerr(FILE* stream);
DURA_EXPORT int32_t DURA_Fprintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
DURA_EXPORT int32_t DURA_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
DURA_EXPORT FILE* DURA_TmpFile(void);

DURA_EXPORT int32_t DURA_Read(int32_t fd, void* buffer, int32_t size);
DURA_EXPORT int32_t DURA_Write(int32_t fd, const void* data, int32_t size);
DURA_EXPORT int32_t DURA_Close(int32_t fd);
DURA_EXPORT int32_t DURA_LSeek(int32_t fd, int32_t offset, int32_t origin);
DURA_EXPORT int32_t DURA_Ftruncate(int32_t fd, int32_t size);
DURA_EXPORT int32_t DURA_FStat(int32_t fd, DURA_STAT* st);
DURA_EXPORT int32_t DURA_Fcntl(int32_t fd, int32_t cmd, ...);
DURA_EXPORT int32_t DURA_Ioctl(int32_t handle, uint32_t code, void* in, uint32_t inSize, void* out, uint32_t outSize,
                               uint32_t* returned);
DURA_EXPORT int32_t DURA_CloseHandle(intptr_t handle);

DURA_EXPORT DURA_DIR* DURA_OpenDir(const char* path);
DURA_EXPORT DURA_DIRENT* DURA_ReadDir(DURA_DIR* dir);
DURA_EXPORT int32_t DURA_ReadDir_S(DURA_DIR* dir, DURA_DIRENT* ignored, DURA_DIRENT** entry);
DURA_EXPORT int32_t DURA_CloseDir(DURA_DIR* dir);
typedef int (*DURA_DirFilter)(const DURA_DIRENT* entry);
typedef int (*DURA_DirCompare)(const DURA_DIRENT** a, const DURA_DIRENT** b);
DURA_EXPORT int32_t DURA_ScanDir(const char* path, DURA_DIRENT*** list, DURA_DirFilter filter, DURA_DirCompare compare);
DURA_EXPORT void DURA_DestoryNameList(DURA_DIRENT** list, uint32_t count);
DURA_EXPORT int DURA_Alphasort(const DURA_DIRENT** a, const DURA_DIRENT** b);
DURA_EXPORT int DURA_Versionsort(const DURA_DIRENT** a, const DURA_DIRENT** b);
DURA_EXPORT void DURA_RewindDir(DURA_DIR* dir);
DURA_EXPORT void DURA_SeekDir(DURA_DIR* dir, long position);
DURA_EXPORT int32_t DURA_TellDir(DURA_DIR* dir);
DURA_EXPORT int32_t DURA_DirFd(DURA_DIR* dir);
DURA_EXPORT int32_t DURA_MkDir_P(const char* path, int32_t mode);

/* UTF-8 primitives kept beside the file functions. */
DURA_EXPORT uint32_t utf8_wide_length(const char* text);
DURA_EXPORT uint32_t wide_utf8_length(const char16_t* text);
DURA_EXPORT char* utf8_encode_char(uint32_t codePoint, char* out);
DURA_EXPORT uint32_t utf8_decode_char(const char* text, uint32_t* codePoint);

/* ---- memory, errors and operation history ------------------------------------------------ */

typedef struct DURA_OPERATE_REC {
    int32_t operate;  // 0 empty slot, 1 "CreateTm", 2 "DeleteTm"
    int32_t time;     // units of 10 ms
    int32_t tid;
    char tname[32];
    uint32_t param1;
    uint32_t param2;
} DURA_OPERATE_REC;

#define DURA_OPERATE_HISTORY_SLOTS 512

// The plain forms pass the caller's source position.
#define DURA_MemMalloc(size) DURA_MemMallocD((size), __LINE__, __FILE__)
#define DURA_MemMallocSetNull(size) DURA_MemMallocS((size), 0, __LINE__, __FILE__)
#define DURA_MemFree(block) DURA_MemFreeD((block), __LINE__, __FILE__)

DURA_EXPORT void* DURA_MemMallocD(uint32_t size, int32_t line, const char* file);
DURA_EXPORT void* DURA_MemMallocS(uint32_t size, int32_t fill, int32_t line, const char* file);
DURA_EXPORT void DURA_MemFreeD(void* block, int32_t line, const char* file);
DURA_EXPORT void DURA_MemFreeSetNullD(void** block, int32_t line, const char* file);
DURA_EXPORT void* DURA_MemAlignD(uint32_t alignment, uint32_t size, int32_t line, const char* file);
DURA_EXPORT int32_t DURA_MemCmp(const void* a, const void* b, uint32_t count);
DURA_EXPORT int32_t DURA_GetLastErr(void);
DURA_EXPORT void DURA_SetLastErr(int32_t error);
DURA_EXPORT int32_t DURA_GetLastSocketErr(void);
DURA_EXPORT const char* DURA_StrError(int32_t error);
DURA_EXPORT int32_t DURA_StrError_S(char* buffer, uint32_t size, int32_t error);
DURA_EXPORT int32_t DURA_InitOperateHistory(void);
DURA_EXPORT int32_t DURA_AddOperateRec(const DURA_OPERATE_REC* record);
DURA_EXPORT void DURA_DumpOperateHistory(char* buffer, uint32_t size);

/* ---- clocks and machine facts ------------------------------------------------------------ */

typedef struct DURA_TIMEVAL {
    int64_t tv_sec;
    int64_t tv_usec;
} DURA_TIMEVAL;

// Properties of the display adapter; three NUL-terminated texts at fixed offsets (0, 256, 768).
typedef struct GpuInfo {
    char gpuName[256];
    char driverVersion[512];
    char status[32];
} GpuInfo;

// Wall-clock time since 1970; the time-zone argument is ignored. 0, or -1 for a null record.
DURA_EXPORT int32_t DURA_GetTimeOfDay(DURA_TIMEVAL* tv, void* timeZone);
// Breaks seconds since 1970 down into local time. 0, or 22 (EINVAL) for a null argument or a
// time that cannot be broken down.
DURA_EXPORT int32_t DURA_LocalTime_S(const time_t* seconds, struct tm* result);
// A steady count of milliseconds since the system started.
DURA_EXPORT uint64_t DURA_GetSysRunTimeEx(void);
// The Windows build number; 0 on a platform that has none.
DURA_EXPORT uint32_t DURA_GetWindowsOsBuildNum(void);
// Fills the record from the first display adapter found; 0, or -1 when none is found (texts
// left empty) or the record is null.
DURA_EXPORT int32_t DURA_GetWindowsGPUInfo(GpuInfo* info);
// Non-zero in a 64-bit program.
DURA_EXPORT int32_t DURA_Is64BitProgram(void);

/* ---- threads, locks, semaphores, timers, clocks ------------------------------------------ */

typedef uint64_t DURA_THREAD_T;  // 0: no thread

// Storage the caller owns (72 and 32 bytes, zero-filled before init).
typedef struct DURA_MUTEX_T {
    uint64_t opaque[9];
} DURA_MUTEX_T;

typedef struct DURA_SEM_T {
    uint64_t opaque[4];
} DURA_SEM_T;

typedef void* (*DURA_ThreadEntry)(void* argument);
typedef void (*DURA_TimerCallback)(void* argument);
typedef struct DURA_REL_TIMER DURA_REL_TIMER;

#define DURA_TIMER_PERIODIC 0
#define DURA_TIMER_ONCE 1

// Wall-clock milliseconds since 1970; never goes backwards within the process.
DURA_EXPORT uint64_t DURA_GetSystemTime(void);
DURA_EXPORT uint64_t DURA_GetSysTimeUs(void);
DURA_EXPORT int64_t DURA_GetSysTimeSec(void);
DURA_EXPORT void DURA_SleepMs(uint32_t milliseconds);
DURA_EXPORT void DURA_Sleep(uint32_t milliseconds);
// A random value from the kernel's strong source.
DURA_EXPORT uint32_t DURA_Random(void);

// 0 when the thread runs entry(argument); the error number of the platform otherwise.
DURA_EXPORT int32_t DURA_PthreadCreate(DURA_THREAD_T* handle, const void* attributes, DURA_ThreadEntry entry,
                                       void* argument);
DURA_EXPORT int32_t DURA_PthreadJoin(DURA_THREAD_T handle);
// Names the calling thread (cut to 15 bytes).
DURA_EXPORT int32_t DURA_PthreadSetName(const char* name);

DURA_EXPORT int32_t DURA_MutexInit(DURA_MUTEX_T* mutex, const void* attributes);
DURA_EXPORT int32_t DURA_MutexInitRecursive(DURA_MUTEX_T* mutex, const void* attributes);
DURA_EXPORT int32_t DURA_MutexLock(DURA_MUTEX_T* mutex);
DURA_EXPORT int32_t DURA_MutexUnLock(DURA_MUTEX_T* mutex);
DURA_EXPORT int32_t DURA_MutexDestroy(DURA_MUTEX_T* mutex);

DURA_EXPORT int32_t DURA_SemInit(DURA_SEM_T* semaphore, int32_t shared, uint32_t value);
DURA_EXPORT int32_t DURA_SemPost(DURA_SEM_T* semaphore);
DURA_EXPORT int32_t DURA_SemWait(DURA_SEM_T* semaphore);
// 0 when taken, -1 with errno ETIMEDOUT when the time passed first.
DURA_EXPORT int32_t DURA_SemWaitTimeOut(DURA_SEM_T* semaphore, uint32_t milliseconds);
DURA_EXPORT int32_t DURA_SemDestroy(DURA_SEM_T* semaphore);

// Relative timers. Callbacks run on the adapter's timer thread: DURA_TIMER_PERIODIC every
// period until stopped, DURA_TIMER_ONCE once after the delay. Functions return 0, or -1 for an
// unknown handle.
DURA_EXPORT DURA_REL_TIMER* DURA_CreateRelTimerM(DURA_TimerCallback callback, int32_t mode, const char* name);
DURA_EXPORT int32_t DURA_StartRelTimer(DURA_REL_TIMER* timer, uint32_t milliseconds, void* argument);
// Disarms; a callback already running may still finish.
DURA_EXPORT int32_t DURA_StopRelTimer(DURA_REL_TIMER* timer);
// Disarms and waits for a running callback (unless called from that callback): afterwards the
// callback is not running and will not be called again.
DURA_EXPORT int32_t DURA_StopRelTimer_Safe(DURA_REL_TIMER* timer);
DURA_EXPORT int32_t DURA_FreeRelTimer(DURA_REL_TIMER* timer);
// Non-zero while the timer is armed.
DURA_EXPORT int32_t DURA_IsRelTimerStarted(DURA_REL_TIMER* timer);

// Test seam: replaces the timers' millisecond clock (null restores the steady clock). While a
// replacement is set the timer thread stays idle and DURA_TimerRunDue runs the due callbacks on
// the caller's thread; it returns how many it ran.
DURA_EXPORT void DURA_TimerSetTestClock(uint64_t (*nowMs)(void));
DURA_EXPORT int32_t DURA_TimerRunDue(void);

/* ---- sockets and addresses --------------------------------------------------------------- */
// Families, types, levels, options and poll flags take Winsock's numbers; descriptors are the
// platform's. Socket addresses are the platform's sockaddr forms (a family of 23 is also read as
// IPv6).

#define DURA_AF_INET 2
#define DURA_AF_INET6 23
#define DURA_SOCK_STREAM 1
#define DURA_SOCK_DGRAM 2
#define DURA_SOCK_RAW 3
#define DURA_SOL_SOCKET 0xFFFF
#define DURA_SO_REUSEADDR 0x0004
#define DURA_SO_KEEPALIVE 0x0008
#define DURA_SO_BROADCAST 0x0020
#define DURA_SO_LINGER 0x0080
#define DURA_SO_SNDBUF 0x1001
#define DURA_SO_RCVBUF 0x1002
#define DURA_SO_SNDTIMEO 0x1005
#define DURA_SO_RCVTIMEO 0x1006
#define DURA_SO_ERROR 0x1007
#define DURA_SO_TYPE 0x1008
#define DURA_IPPROTO_IP 0
#define DURA_IP_TOS 3
#define DURA_IP_TTL 4
#define DURA_IPPROTO_TCP 6
#define DURA_TCP_NODELAY 1
#define DURA_IPPROTO_IPV6 41
#define DURA_IPV6_V6ONLY 27
#define DURA_FIONBIO 0x8004667Eu
#define DURA_FIONREAD 0x4004667Fu
#define DURA_POLLRDNORM 0x0100
#define DURA_POLLRDBAND 0x0200
#define DURA_POLLIN (DURA_POLLRDNORM | DURA_POLLRDBAND)
#define DURA_POLLPRI 0x0400
#define DURA_POLLWRNORM 0x0010
#define DURA_POLLOUT DURA_POLLWRNORM
#define DURA_POLLERR 0x0001
#define DURA_POLLHUP 0x0002
#define DURA_POLLNVAL 0x0004
// Would-block and not-connected as Winsock reports them.
#define DURA_WSAEWOULDBLOCK 10035
#define DURA_WSAEINPROGRESS 10036
#define DURA_WSAENOTCONN 10057

typedef struct DURA_POLLFD {
    int32_t fd;  // -1: skipped
    int16_t events;
    int16_t revents;
} DURA_POLLFD;

// The common library's 20-byte address record.
#ifndef QEL_HOST_RECORD_DEFINED
#define QEL_HOST_RECORD_DEFINED
typedef struct tagRAVOVI_S_HOST {
    uint32_t ulType;         // 0 IPv4, 1 IPv6
    unsigned char addr[16];  // an IPv4 address in the first 4 bytes, network order
} tagRAVOVI_S_HOST;
#endif

struct sockaddr;
struct sockaddr_in;
struct sockaddr_in6;

DURA_EXPORT int32_t DURA_InitSocket(void);
// -1 on failure.
DURA_EXPORT int32_t DURA_Socket(int32_t family, int32_t type, int32_t protocol);
DURA_EXPORT int32_t DURA_CloseSocket(int32_t fd);
DURA_EXPORT int32_t DURA_Bind(int32_t fd, const struct sockaddr* address, int32_t length);
DURA_EXPORT int32_t DURA_Connect(int32_t fd, const struct sockaddr* address, int32_t length);
// Bytes moved, 0 when the peer closed, -1 on failure. Sending never raises SIGPIPE.
DURA_EXPORT int32_t DURA_Send(int32_t fd, const void* data, int32_t length, int32_t flags);
DURA_EXPORT int32_t DURA_Recv(int32_t fd, void* buffer, int32_t length, int32_t flags);
DURA_EXPORT int32_t DURA_Sendto(int32_t fd, const void* data, int32_t length, int32_t flags, const struct sockaddr* to,
                                int32_t toLength);
DURA_EXPORT int32_t DURA_Recvfrom(int32_t fd, void* buffer, int32_t length, int32_t flags, struct sockaddr* from,
                                  int32_t* fromLength);
// DURA_FIONBIO (*argument non-zero: non-blocking) and DURA_FIONREAD (bytes waiting into *argument).
DURA_EXPORT int32_t DURA_IoctlSocket(int32_t fd, uint32_t command, uint32_t* argument);
// A 4-byte DURA_SO_LINGER value is Winsock's {u16 on, u16 seconds}; 4-byte time-outs are in ms.
DURA_EXPORT int32_t DURA_SetSockOpt(int32_t fd, int32_t level, int32_t option, const void* value, int32_t length);
DURA_EXPORT int32_t DURA_GetSockOpt(int32_t fd, int32_t level, int32_t option, void* value, int32_t* length);
DURA_EXPORT int32_t DURA_GetSockName(int32_t fd, struct sockaddr* address, int32_t* length);
// Ready entries, 0 after the time-out, negative on failure.
DURA_EXPORT int32_t DURA_Poll(DURA_POLLFD* entries, uint32_t count, int32_t milliseconds);

// Non-zero when the text is an IPv4 or IPv6 literal (stored into the record).
DURA_EXPORT int32_t DURA_Inet_PtonEx(const char* text, tagRAVOVI_S_HOST* host);
// Non-zero with the address text; 0 for an all-zero record or a buffer too small.
DURA_EXPORT int32_t DURA_Inet_NtopEx(const tagRAVOVI_S_HOST* host, char* buffer, uint32_t size);
// Fills the family's socket address (port in host order) and *length; returns it, or null.
DURA_EXPORT struct sockaddr* DURA_Build_SockAddrInfo(const tagRAVOVI_S_HOST* host, struct sockaddr_in* v4,
                                                     struct sockaddr_in6* v6, int32_t* length, uint16_t port);
// inet_pton / inet_ntop with Winsock's family numbers (2, 23; the platform's are taken too).
DURA_EXPORT int32_t DURA_Inet_Pton(int32_t family, const char* text, void* address);
DURA_EXPORT const char* DURA_Inet_Ntop(int32_t family, const void* address, char* buffer, uint32_t size);
// IPv4 text to a network-order address; 0xFFFFFFFF when it is none.
DURA_EXPORT uint32_t DURA_InetAddr(const char* text);
// Network-order IPv4 address to text in the caller's buffer (at least 16 bytes).
DURA_EXPORT char* DURA_InetNtoa(uint32_t address, char* buffer, uint32_t size);
// 1 for a host name, 0 for an IP literal (or an empty text).
DURA_EXPORT int32_t DURA_IsDomain(const char* text);
DURA_EXPORT int32_t DURA_IsIpv6(const char* text);

/* ---- message queues ---------------------------------------------------------------------- */
// First in, first out queues of byte entries, shared by the threads of the process.

#define QEL_QUEUE_OK 0
#define QEL_QUEUE_CREATE_BAD_ARG 0x20050001  // null name or id, depth or entry size 0
#define QEL_QUEUE_CREATE_NO_MEMORY 0x20050003
#define QEL_QUEUE_DELETE_UNKNOWN 0x20050004
#define QEL_QUEUE_READ_UNKNOWN 0x20050014  // read failures: 0x20050014 to 0x20050018
#define QEL_QUEUE_READ_BAD_ARG 0x20050015
#define QEL_QUEUE_READ_TOO_SMALL 0x20050016  // the entry stays queued
#define QEL_QUEUE_READ_DELETED 0x20050017    // deleted while the reader waited
#define QEL_QUEUE_READ_EMPTY 0x20050018      // nothing came within the wait
#define QEL_QUEUE_WRITE_UNKNOWN 0x20050028   // write failures: 0x20050028 and the 62 above
#define QEL_QUEUE_WRITE_BAD_ARG 0x20050029
#define QEL_QUEUE_WRITE_TOO_LONG 0x2005002A
#define QEL_QUEUE_WRITE_FULL 0x2005002B  // still full when the wait ended
#define QEL_QUEUE_WRITE_NO_MEMORY 0x2005002C

// depth: most entries held; maxLength: longest entry in bytes. flags are not used.
DURA_EXPORT int32_t QEL_QueueCreate(const char* name, uint32_t depth, uint32_t* id, uint32_t flags, uint32_t maxLength);
// Waits up to waitMs for room; the queue keeps its own copy.
DURA_EXPORT int32_t QEL_QueueWrite(uint32_t id, const void* data, uint32_t length, uint32_t waitMs);
// Waits up to waitMs for an entry; the entry's length, or a read failure code.
DURA_EXPORT int32_t QEL_QueueRead(uint32_t id, uint32_t waitMs, void* buffer, uint32_t size);
// Entries waiting; 0 for an unknown queue.
DURA_EXPORT uint32_t QEL_QueueGetMsgNum(uint32_t id);
DURA_EXPORT int32_t QEL_QueueDelete(uint32_t id);

/* ---- process and machine load ------------------------------------------------------------ */

typedef struct DURA_MEMORY_INFO {
    uint64_t ullTotalPhys;        // +0: physical memory, bytes
    uint64_t ullPrivateWS;        // +8: this process's private resident bytes
    uint64_t ullPrivateUsage;     // +16: this process's private committed bytes
    uint64_t ullAvailPhys;        // +24: physical memory available, bytes
    uint32_t uiMemoryUsageRatio;  // +32: percent of physical memory in use
    uint32_t reserved;
} DURA_MEMORY_INFO;

// Percent of all processors busy since the previous call (since start-up on the first).
DURA_EXPORT uint32_t DURA_GetSystemCpuUsage(void);
DURA_EXPORT int32_t DURA_InitGetCurrentCpuSpeed(void);
DURA_EXPORT int32_t DURA_UnInitGetCurrentCpuSpeed(void);
// Current clock of the first processor in GHz; 0, or -1 when it cannot be read.
DURA_EXPORT int32_t DURA_GetCurrentCpuSpeed(float* ghz);
// 0, or -1 for a null record or unreadable figures.
DURA_EXPORT int32_t DURA_MemoryInfo(DURA_MEMORY_INFO* info);
DURA_EXPORT uint32_t DURA_GetThreadCount(void);
// Open descriptors of this process.
DURA_EXPORT uint32_t DURA_GetCurrProcessHandleCount(void);
