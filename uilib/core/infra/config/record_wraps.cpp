#include "infra/config/record_wraps.h"

#include <string>

#include "infra/log/ui_logger.h"
#include "safebnd.h"

// Each wrapper is handed on as its record.
static_assert(sizeof(CorpConfigParamWrap) == sizeof(KIVSDK::tagCorpConfigParam));
static_assert(sizeof(CustomMultiPicInfoWrap) == sizeof(KIVSDK::tagCustomMultiPictureInfo));
static_assert(sizeof(QueryVersionInfoResultWrap) == sizeof(KIVSDK::tagQueryVersionInfoResult));

namespace record_wrap {

namespace {

void Write(int level, const char* wrapper, const char* function, int line, const char* text, const int* code) noexcept {
    try {
        UILogger* logger = UILogger::GetInstance();
        if (!logger->IsModuleRegistered(UILogger::kModuleMain)) {
            return;
        }
        LogStream stream = level == 0   ? logger->Error(UILogger::kModuleMain)
                           : level == 1 ? logger->Warning(UILogger::kModuleMain)
                                        : logger->Info(UILogger::kModuleMain);
        stream << "{" << wrapper << "::" << function << "[" << line << "]} " << text;
        if (code != nullptr) {
            stream << *code;
        }
    } catch (...) {
        // A line that cannot be written is dropped.
    }
}

}  // namespace

void Log(int level, const char* wrapper, const char* function, int line, const char* text) noexcept {
    Write(level, wrapper, function, line, text, nullptr);
}

void Log(int level, const char* wrapper, const char* function, int line, const char* text, int code) noexcept {
    Write(level, wrapper, function, line, text, &code);
}

int CopyBytes(void* dest, const void* src, size_t size) noexcept { return memcpy_s(dest, size, src, size); }

void ZeroBytes(void* dest, size_t size) noexcept { memset_s(dest, size, 0, size); }

}  // namespace record_wrap
