#include <atomic>

#include "tls_addon.h"
#include "tls_internal.h"

namespace {

// Callers set these before connections run; atomics keep a concurrent message well defined.
std::atomic<uint32_t> g_level{1};
std::atomic<uint32_t> g_types{tls_addon::kType1 | tls_addon::kType2 | tls_addon::kType3};
std::atomic<binlog_fix_len_fn> g_logFn{nullptr};

}  // namespace

namespace tls_addon {

void Log(uint32_t code, uint32_t level, uint32_t type, const char* format, uint32_t v1, uint32_t v2, uint32_t v3,
         uint32_t v4) {
    binlog_fix_len_fn fn = g_logFn.load();
    const uint32_t current = g_level.load();
    if (fn == nullptr || level > current || current == 5 || (g_types.load() & type) == 0) {
        return;
    }
    try {
        fn(code, level, type, format, v1, v2, v3, v4);
    } catch (...) {
        // The caller's log function must not unwind through OpenSSL.
    }
}

}  // namespace tls_addon

using tls_addon::Log;

extern "C" int SSL_BINLOG_reg_callback(const BinlogCallbacks* callbacks) {
    if (callbacks == nullptr) {
        tls_addon::Fail(20001, "Setting binary log callback function failed");
        return 0;
    }
    if (callbacks->binlog_fix_len_fn == nullptr || callbacks->binlog_var_len_fn == nullptr) {
        tls_addon::Fail(20002,
                        "Setting binary log callback function failed due to binlog_fix_len_fn or binlog_var_len_fn is "
                        "null!");
        return 0;
    }
    g_logFn = callbacks->binlog_fix_len_fn;
    return 1;
}

extern "C" int SSL_BINLOG_set_log_level(uint32_t level) {
    if (level > 5) {
        tls_addon::Fail(20003, "Setting Log Level failed due to Invalid input parameter : %lu", level);
        return 0;
    }
    g_level = level;
    Log(20004, tls_addon::kLevelInfo, tls_addon::kType2,
        "Setting Binary Log Level success. The binary log level set is %lu", level);
    return 1;
}

extern "C" uint32_t SSL_BINLOG_get_log_level(void) { return g_level.load(); }

extern "C" int SSL_BINLOG_set_log_type(uint32_t type1, uint32_t type2, uint32_t type3) {
    if (type1 > 1 || type2 > 1 || type3 > 1) {
        tls_addon::Fail(20005, "Setting Log Type failed");
        return 0;
    }
    const uint32_t types =
        (type1 ? tls_addon::kType1 : 0) + (type2 ? tls_addon::kType2 : 0) + (type3 ? tls_addon::kType3 : 0);
    g_types = types;
    Log(20006, tls_addon::kLevelInfo, tls_addon::kType2,
        "Setting Binary Log Type success. The binary log Type set is %d", types);
    return 1;
}

extern "C" int SSL_BINLOG_get_log_type(int32_t* type1, int32_t* type2, int32_t* type3) {
    if (type1 == nullptr || type2 == nullptr || type3 == nullptr) {
        Log(20007, tls_addon::kLevelMinor, tls_addon::kType2, "Get log type failed,NULL pointer provided");
        return 0;
    }
    const uint32_t types = g_types.load();
    *type1 = (types & tls_addon::kType1) ? 1 : 0;
    *type2 = (types & tls_addon::kType2) ? 1 : 0;
    *type3 = (types & tls_addon::kType3) ? 1 : 0;
    return 1;
}
