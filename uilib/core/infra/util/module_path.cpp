#include "infra/util/module_path.h"

#include <dlfcn.h>

#include "win32_text.h"

std::wstring CurrentModuleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&CurrentModuleFolder), &info) == 0 || info.dli_fname == nullptr) {
        return std::wstring();
    }
    const std::wstring path = win32::Utf8ToWide(info.dli_fname);
    const size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(0, slash);
}
