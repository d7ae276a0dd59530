#include "infra/errors/error_code_text.h"

#include "win32_text.h"

namespace {

const std::map<int32_t, std::u16string>& BuildMap() {
    // Built on first use from constant data, so no thread can see it half filled.
    static const std::map<int32_t, std::u16string> map = [] {
        std::map<int32_t, std::u16string> m;
        for (size_t i = 0; i < error_code_text_detail::kErrorCodeEntryCount; ++i) {
            const auto& entry = error_code_text_detail::kErrorCodeEntries[i];
            m.emplace(entry.code, entry.text);
        }
        return m;
    }();
    return map;
}

}  // namespace

const std::map<int32_t, std::u16string>& ErrorCodeTextMap() { return BuildMap(); }

std::string GetErrorCodeText(int code) {
    const auto& map = BuildMap();
    auto it = map.lower_bound(code);
    if (it != map.end() && it->first == code) {
        return win32::Utf16ToUtf8(it->second);
    }
    return win32::Utf16ToUtf8(u"Common failure.:失败");
}
