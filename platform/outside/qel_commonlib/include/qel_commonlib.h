#pragma once
// The maker's common library: per-module log files, strong random bytes, timing probes with a
// block-task watchdog, and Base64.

#include <stdint.h>

#ifdef __cplusplus
#define QEL_COMMON_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define QEL_COMMON_EXPORT __attribute__((visibility("default")))
#endif

/* ---- log sink ---------------------------------------------------------------------------- */

// Levels: 0 error, 1 warning, 2 information, 3 debug. A line is written when its level is not
// above the module's level.
#define QEL_LOG_ERROR 0
#define QEL_LOG_WARNING 1
#define QEL_LOG_INFO 2
#define QEL_LOG_DEBUG 3

// Results of the log functions (callers may ignore them).
#define QEL_LOG_OK 0
#define QEL_LOG_FILTERED 1     // level above the module's level
#define QEL_LOG_NOT_OPEN (-1)  // no such module open
#define QEL_LOG_BAD_ARG (-2)   // null or empty module, path or format
#define QEL_LOG_IO_ERROR (-3)  // the file could not be opened or written

// Opens a module's log file (appending). size is the file's limit in KiB (0: no limit); when a
// line would take the file past it, the file moves to "<path>.1", older ones shift up to
// "<path>.<count>" and the oldest is deleted (count 0 keeps no backups). Reopening an open module
// replaces its settings. Paths may use backslashes as separators.
QEL_COMMON_EXPORT int32_t InitLog(const char* module, const char* path, uint32_t size, uint32_t count, int32_t level);
QEL_COMMON_EXPORT int32_t UnInitLog(const char* module);
// Moves an open module to a new file; the old file stays where it is.
QEL_COMMON_EXPORT int32_t UpdateLogPath(const char* module, const char* path);
QEL_COMMON_EXPORT int32_t UpdateLogLevel(const char* module, int32_t level);
// Writes one line "<date time.ms> [<E|W|I|D>] [<thread>] <function> (<file>:<line>) <text>" to the
// module's file; module, function and file are printed as texts, never read as formats. Safe
// from any thread: each line is written whole.
QEL_COMMON_EXPORT int32_t DoLog(const char* module, int32_t level, const void* reserved, const char* function,
                                const char* file, int32_t line, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

/* ---- random bytes ------------------------------------------------------------------------ */

#define QEL_CPYPT_OK 0
#define QEL_CPYPT_BAD_ARG 1        // null buffer with a non-zero length
#define QEL_CPYPT_SOURCE_FAILED 2  // the kernel's random source did not deliver

// Fills the buffer with bytes from the kernel's cryptographically strong source; no weaker
// fallback.
QEL_COMMON_EXPORT int32_t QEL_CPYPT_RealRandom(void* buffer, uint32_t length);

/* ---- timing probes ----------------------------------------------------------------------- */

#define QEL_TIME_TAKEN_KINDS 16

// The timing record handed to a kind's report function (2328 bytes).
typedef struct TimeTakenDotData {
    uint32_t blockedNotify;  // +0: 1 when a block task expired (the watched thread seems stuck)
    uint32_t blockedCount;   // +4: expiries of this block task since it was first armed
    uint32_t kind;           // +8
    uint32_t line;           // +12: source line given at the start (0 for block tasks)
    uint32_t elapsedMs;      // +16: measured duration, or the armed time-out of a block task
    char text[2048];         // +20: the text given at the start (the step name for sub-steps)
    char name[256];          // +2068: key or name of the measurement or block task
    uint32_t reserved;       // +2324
} TimeTakenDotData;

typedef void (*TimeTakenDotDataCallback)(const TimeTakenDotData* record);

// Registers the report function of a kind (0 to 15); null removes it. Returns 0, or -1 for a kind
// out of range.
QEL_COMMON_EXPORT int32_t TimeTakenSetDotDataCallback(int32_t kind, TimeTakenDotDataCallback callback);
// Starts measuring the step named key on the calling thread; the same key started again on the
// same thread restarts it.
QEL_COMMON_EXPORT int32_t TimeTakenStart(int32_t kind, const char* key, int32_t line, const char* text);
QEL_COMMON_EXPORT int32_t TimeTakenStartEx(int32_t kind, const char* name, int32_t line, const char* text,
                                           uint32_t reserved1, uint32_t reserved2);
// Ends the calling thread's measurement of key and reports it; -1 when none was started.
QEL_COMMON_EXPORT int32_t TimeTakenFinish(int32_t kind, const char* key);
// Sub-steps of a named phase; reported with the phase as name and the step as text.
QEL_COMMON_EXPORT int32_t TimeTakenStartSub(int32_t kind, const char* name, const char* step);
QEL_COMMON_EXPORT int32_t TimeTakenFinishSub(int32_t kind, const char* name, const char* step);

// Arms (or re-arms) a block task: unless DeleteBlockTask comes within timeoutMs, the kind's report
// function receives a record with blockedNotify 1, on the library's watchdog thread.
QEL_COMMON_EXPORT int32_t AddBlockTask(int32_t kind, const char* name, uint64_t timeoutMs);
QEL_COMMON_EXPORT int32_t DeleteBlockTask(int32_t kind, const char* name);

// Test seam: replaces the millisecond clock of the timing probes (null restores the steady
// clock). While a replacement is set the watchdog thread stays idle and QEL_TimeTakenCheckBlockTasks
// reports expired block tasks on the caller's thread; it returns how many it reported.
QEL_COMMON_EXPORT void QEL_TimeTakenSetClock(uint64_t (*nowMs)(void));
QEL_COMMON_EXPORT int32_t QEL_TimeTakenCheckBlockTasks(void);

/* ---- Base64 (RFC 4648, standard alphabet) ------------------------------------------------- */

// Encodes length bytes into a new NUL-terminated text; 0 on success, -1 on failure (*out null).
QEL_COMMON_EXPORT int32_t RIR_BASE64Encode(const unsigned char* data, uint32_t length, char** out);
// Decodes length characters (padding optional) into new bytes; the byte count, 0 for an empty
// text, -1 for a text that is not Base64 (*out null unless bytes were produced).
QEL_COMMON_EXPORT int32_t RIR_BASE64Decode(const char* text, uint32_t length, unsigned char** out);
// Releases a result of either function; takes the address of the pointer and clears it.
QEL_COMMON_EXPORT void RIR_BASE64Free(void* addressOfPointer);

/* ---- ciphers and keyed digests ------------------------------------------------------------ */

#define QEL_CRYPT_OK 0
#define QEL_CRYPT_BAD_ARG 1      // null pointer, or a key or IV of the wrong length
#define QEL_CRYPT_UNSUPPORTED 2  // unknown cipher or mode
#define QEL_CRYPT_NO_ROOM 3      // the output does not fit the capacity
#define QEL_CRYPT_FAILED 4       // the cipher refused the data (for example bad padding)

#define QEL_CIPHER_AES256_CBC 0  // QEL_CPYPT_Encrypt/Decrypt: 32-byte key, 16-byte IV, PKCS#7 padding
#define QEL_CIPHER_AES128 1      // _openssl_Ex: 16-byte key and IV
#define QEL_CIPHER_SM4 2         // _openssl_Ex: 16-byte key and IV
#define QEL_CIPHER_MODE_CTR 2    // _openssl_Ex: counter mode, output as long as the input

// Block size in bytes of a cipher (16 for the three above), 0 for an unknown cipher.
QEL_COMMON_EXPORT int32_t QEL_CRYPT_GetblockSize(int32_t cipher);
// *outputLength receives the bytes written; capacity is the output's room.
QEL_COMMON_EXPORT int32_t QEL_CPYPT_Encrypt(int32_t cipher, const unsigned char* key, uint32_t keyLength,
                                            const unsigned char* iv, uint32_t ivLength, const unsigned char* input,
                                            uint32_t inputLength, unsigned char* output, uint32_t* outputLength,
                                            uint32_t capacity);
QEL_COMMON_EXPORT int32_t QEL_CPYPT_Decrypt(int32_t cipher, const unsigned char* key, uint32_t keyLength,
                                            const unsigned char* iv, uint32_t ivLength, const unsigned char* input,
                                            uint32_t inputLength, unsigned char* output, uint32_t* outputLength,
                                            uint32_t capacity);
QEL_COMMON_EXPORT int32_t QEL_CPYPT_Encrypt_openssl_Ex(int32_t cipher, int32_t reserved, int32_t mode,
                                                       const unsigned char* key, uint32_t keyLength,
                                                       const unsigned char* iv, uint32_t ivLength,
                                                       const unsigned char* input, uint32_t inputLength,
                                                       unsigned char* output, uint32_t* outputLength,
                                                       uint32_t capacity);
QEL_COMMON_EXPORT int32_t QEL_CPYPT_Decrypt_openssl_Ex(int32_t cipher, int32_t reserved, int32_t mode,
                                                       const unsigned char* key, uint32_t keyLength,
                                                       const unsigned char* iv, uint32_t ivLength,
                                                       const unsigned char* input, uint32_t inputLength,
                                                       unsigned char* output, uint32_t* outputLength,
                                                       uint32_t capacity);

// HMAC (RFC 2104). digestLength / *digestLength give the room: at least 20 (SHA-1) or 32
// (SHA-256, SM3); the out-length forms receive the digest's length.
QEL_COMMON_EXPORT int32_t QEL_CRYPT_HMAC_SHA1(const unsigned char* key, uint32_t keyLength, const unsigned char* data,
                                              uint32_t length, unsigned char* digest, uint32_t digestLength);
QEL_COMMON_EXPORT int32_t QEL_CRYPT_hmac_sha256(const unsigned char* key, uint32_t keyLength, const unsigned char* data,
                                                uint32_t length, unsigned char* digest, uint32_t* digestLength,
                                                int32_t reserved);
QEL_COMMON_EXPORT int32_t QEL_CRYPT_HMAC_SM3(const unsigned char* key, uint32_t keyLength, const unsigned char* data,
                                             uint32_t length, unsigned char* digest, uint32_t* digestLength);

/* ---- text helpers ------------------------------------------------------------------------- */

// Writes a masked copy of text for logging into out (size bytes, always terminated, cut when
// longer). Every kind masks the same way: texts of up to 4 characters become all '*'; longer
// ones keep their first and last quarter (at most 3 characters each) with '*' between, so the
// length stays visible. 0, or -1 for a null text or output or a size of 0.
QEL_COMMON_EXPORT int32_t FilterWord(const char* text, int32_t kind, char* out, uint32_t size);
// 1 when item equals an entry of the list (entries separated by ',', ';', '|' or white space;
// letters compared without case), else 0.
QEL_COMMON_EXPORT int32_t IsInBlackList(const char* list, const char* item);

/* ---- address record ----------------------------------------------------------------------- */

#ifndef QEL_HOST_RECORD_DEFINED
#define QEL_HOST_RECORD_DEFINED
typedef struct tagRAVOVI_S_HOST {
    uint32_t ulType;         // 0 IPv4, 1 IPv6
    unsigned char addr[16];  // an IPv4 address in the first 4 bytes, network order
} tagRAVOVI_S_HOST;
#endif

// The record of an IPv4 or IPv6 literal; any other text gives an IPv4 record with address 0.
QEL_COMMON_EXPORT tagRAVOVI_S_HOST get_addr_ip(const char* text);

/* ---- HTTP proxy --------------------------------------------------------------------------- */

#define QEL_PROXY_OK 0
#define QEL_PROXY_BAD_ARG 1         // null or unusable socket, target or record
#define QEL_PROXY_NOT_CONFIGURED 2  // no proxy server and port set
#define QEL_PROXY_IO_FAILED 3       // connecting, sending or reading failed or took too long
#define QEL_PROXY_REFUSED 4         // the proxy answered with a status other than 2xx or 407
#define QEL_PROXY_AUTH_FAILED 16    // the proxy asked for (other) credentials: 407

// Sets the process's HTTP proxy; all empty and 0 clear it. Texts are copied.
QEL_COMMON_EXPORT int32_t qel_http_set_proxy(const char* user, const char* password, const char* server, uint32_t port);
// 1 when a proxy server and port are set.
QEL_COMMON_EXPORT int32_t qel_is_proxy_configed(void);
QEL_COMMON_EXPORT int32_t qel_is_use_proxy(void);
// The proxy server's address (a literal, or the first answer of the name lookup); 0, or -1 with
// an all-zero record.
QEL_COMMON_EXPORT int32_t qel_get_proxy_addr(tagRAVOVI_S_HOST* out);
QEL_COMMON_EXPORT uint16_t qel_get_proxy_port(void);
// The server and user texts, or null when empty; valid until the calling thread's next call.
QEL_COMMON_EXPORT const char* qel_get_proxy_domain(void);
QEL_COMMON_EXPORT const char* qel_get_proxy_name(void);
// Copies the password; 0, or -1 when the buffer is null or too small.
QEL_COMMON_EXPORT int32_t qel_get_proxy_pwd(char* buffer, uint32_t size);
// The local address the application chose; 0, or -1 for a text that is no address literal.
QEL_COMMON_EXPORT int32_t qel_set_local_addr_str(const char* text);
QEL_COMMON_EXPORT int32_t qel_get_local_addr(tagRAVOVI_S_HOST* out);
// Non-zero for a public address: not private, loopback, link-local, shared, multicast or
// reserved. The IPv4 form reads the address (network order), or the text when the address is 0.
QEL_COMMON_EXPORT int32_t qel_is_public_ipv4(uint32_t address, const char* text);
QEL_COMMON_EXPORT int32_t qel_is_public_ip(const char* text);

QEL_COMMON_EXPORT int32_t qel_http_tunnel_init(void);
QEL_COMMON_EXPORT int32_t qel_http_tunnel_uninit(void);
// On a socket connected to the proxy: asks for a tunnel to target:port (HTTP CONNECT, with Basic
// credentials when a user is set); QEL_PROXY_OK when the tunnel stands. The target must be a
// host name or address without spaces or control characters.
QEL_COMMON_EXPORT int32_t qel_http_proxy_connect_ex(int32_t reserved, int32_t fd, const char* target, uint16_t port);
typedef void (*QelProxyConnectDone)(int32_t fd, int32_t result);
// The same on a library thread; done runs once there with the result. 0 when started.
QEL_COMMON_EXPORT int32_t qel_http_proxy_connect_asyn(int32_t fd, const char* target, uint16_t port,
                                                      QelProxyConnectDone done);
// Connects the TCP socket to the configured proxy and opens the tunnel to server:port; *isDomain
// (when given) becomes 1 when server is a host name. QEL_PROXY_OK when the socket now tunnels.
QEL_COMMON_EXPORT int32_t qel_tcp_over_http_proxy(int32_t fd, const char* server, uint16_t port, const char* domain,
                                                  int32_t* isDomain);

/* ---- zip archives ------------------------------------------------------------------------- */

#define QEL_ZIP_OK 0
#define QEL_ZIP_BAD_ARG 0x30000001
#define QEL_ZIP_OPEN_FAILED 0x30000002  // the archive cannot be created
#define QEL_ZIP_READ_FAILED 0x30000003  // a file to add cannot be read
#define QEL_ZIP_WRITE_FAILED 0x30000004
#define QEL_ZIP_CLOSE_FAILED 0x30000005

typedef struct QEL_ZIP QEL_ZIP;

// Creates a new archive (replacing a file of that name); mode is not used.
QEL_COMMON_EXPORT int32_t zip_open(const char* archivePath, int32_t mode, QEL_ZIP** archive);
// Adds the file under its own name, inside folder when folder is not empty; level is the deflate
// level 0-9, or -1 for the default.
QEL_COMMON_EXPORT int32_t zip_add(QEL_ZIP* archive, const char* filePath, const char* folder, int32_t level);
// Writes the directory and releases the archive, also when that fails.
QEL_COMMON_EXPORT int32_t zip_close(QEL_ZIP* archive);
