#include <cstdarg>

#include "LogUno.h"
#include "infra/log/ui_logger.h"

namespace {

int OutputLine(int handle, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = LogUno_Outputf(handle, "", level, "", "", 0, format, args);
    va_end(args);
    return result;
}

// The product's files: LogUno writes them on its own writer thread.
class LogUnoBackend : public UILogBackend {
public:
    uintptr_t StartLog(const std::string& path, int maxSizeKb, int backups, int printLevel) override {
        char buffer[256] = {0};
        if (path.size() >= sizeof buffer) {
            return 0;
        }
        path.copy(buffer, path.size());
        const _LogStartInfo info{buffer, maxSizeKb, backups, printLevel};
        const int handle = LogUno_StartLogWithCompress(&info, nullptr);
        return handle > 0 ? static_cast<uintptr_t>(handle) : 0;
    }
    void Output(uintptr_t handle, int level, const std::string& piece) override {
        OutputLine(static_cast<int>(handle), level, "%s", piece.c_str());
    }
    void OutputDirect(uintptr_t handle, const std::string& text) override {
        LogUno_OutputDirect(static_cast<int>(handle), text.c_str());
    }
    void CloseLog(uintptr_t handle) override { LogUno_CloseLog(static_cast<int>(handle)); }
};

}  // namespace

std::shared_ptr<UILogBackend> UILogger::DefaultBackend() {
    static const std::shared_ptr<UILogBackend> backend = std::make_shared<LogUnoBackend>();
    return backend;
}
