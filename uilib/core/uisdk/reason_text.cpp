#include "uisdk/reason_text.h"

#include <atomic>

#include "infra/errors/error_code_text.h"

namespace {
std::atomic<bool> g_reasonIncludeCode{false};

std::string WithCode(std::string text, uint32_t code) {
    return text + "[ORGError:" + std::to_string(code) + ":ORGError]";
}
}  // namespace

void SetIsReasonIncludeCode(bool include) { g_reasonIncludeCode.store(include); }

bool GetIsReasonIncludeCode() { return g_reasonIncludeCode.load(); }

std::string GetErrorDescWithCode(uint32_t code, const std::string& reason) {
    const bool include = g_reasonIncludeCode.load();
    if (!reason.empty()) {
        if (include && code != 0 && reason.find("[ORGError:") == std::string::npos) {
            return WithCode(reason, code);
        }
        return reason;
    }
    std::string text = GetErrorCodeText(static_cast<int>(code));
    return include ? WithCode(std::move(text), code) : text;
}
