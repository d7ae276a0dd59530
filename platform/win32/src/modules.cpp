#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "paths_common.h"
#include "win32_module.h"

namespace {

struct Loaded {
    uintptr_t base;
    std::string path;  // "" for the program
};

int CollectOne(dl_phdr_info* info, size_t, void* data) {
    auto* out = static_cast<std::vector<Loaded>*>(data);
    uintptr_t lowest = UINTPTR_MAX;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        if (info->dlpi_phdr[i].p_type == PT_LOAD) lowest = std::min<uintptr_t>(lowest, info->dlpi_phdr[i].p_vaddr);
    }
    if (lowest == UINTPTR_MAX) return 0;
    out->push_back({info->dlpi_addr + lowest, info->dlpi_name ? info->dlpi_name : ""});
    return 0;
}

std::vector<Loaded> LoadedObjects() {
    std::vector<Loaded> out;
    dl_iterate_phdr(CollectOne, &out);
    return out;
}

std::string ProgramPath() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::string AbsolutePath(const std::string& p) {
    char buf[PATH_MAX];
    return realpath(p.c_str(), buf) ? std::string(buf) : p;
}

// File name of the module loaded at `base`; false when nothing is loaded there.
bool ModulePath(uintptr_t base, std::string& path) {
    auto objects = LoadedObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i].base != base) continue;
        path = (i == 0 || objects[i].path.empty()) ? ProgramPath() : AbsolutePath(objects[i].path);
        return true;
    }
    return false;
}

HMODULE BaseOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fbase) return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string BaseName(const std::string& p) {
    size_t slash = p.find_last_of("/\\");
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// This layer's library plays the system modules whose functions it provides.
bool IsSystemModule(const std::string& name) {
    std::string n = Lower(BaseName(name));
    if (EndsWith(n, ".dll")) n.resize(n.size() - 4);
    return n == "ntdll" || n == "kernel32";
}

HMODULE FindByName(const std::string& name) {
    if (IsSystemModule(name)) return BaseOf(reinterpret_cast<const void*>(&GetModuleHandleA));
    std::string want = Lower(BaseName(name));
    std::string stem = EndsWith(want, ".dll") ? want.substr(0, want.size() - 4) : want;
    auto objects = LoadedObjects();
    for (size_t i = 1; i < objects.size(); ++i) {
        std::string have = Lower(BaseName(objects[i].path));
        if (have == want || have == "lib" + stem + ".so" || have == stem + ".so") {
            return reinterpret_cast<HMODULE>(objects[i].base);
        }
    }
    return nullptr;
}

// dlopen handles of the libraries loaded through LoadLibrary, by module base.
struct Libraries {
    std::mutex mu;
    std::multimap<uintptr_t, void*> handles;
};
Libraries& Libs() {
    static Libraries libs;
    return libs;
}

void* OpenLibrary(const std::string& name, int flags) {
    void* h = dlopen(name.c_str(), flags);
    if (h) return h;
    std::string lower = Lower(name);
    if (!EndsWith(lower, ".dll")) return nullptr;
    size_t slash = name.find_last_of("/\\");
    std::string dir = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    std::string stem = name.substr(dir.size(), name.size() - dir.size() - 4);
    for (auto& c : dir) if (c == '\\') c = '/';
    h = dlopen((dir + "lib" + stem + ".so").c_str(), flags);
    if (!h) h = dlopen((dir + stem + ".so").c_str(), flags);
    return h;
}

HMODULE Load(const std::string& name) {
    if (name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (IsSystemModule(name)) return FindByName(name);
    void* h = OpenLibrary(name, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    link_map* map = nullptr;
    HMODULE base = nullptr;
    if (dlinfo(h, RTLD_DI_LINKMAP, &map) == 0 && map) {
        for (auto& o : LoadedObjects()) {
            if (o.path == map->l_name) base = reinterpret_cast<HMODULE>(o.base);
        }
    }
    if (!base) {
        dlclose(h);
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    auto& libs = Libs();
    std::lock_guard<std::mutex> g(libs.mu);
    libs.handles.emplace(reinterpret_cast<uintptr_t>(base), h);
    return base;
}

template <class Char>
DWORD FileNameOf(HMODULE h, Char* buffer, DWORD size) {
    std::string path;
    if (!h) {
        path = ProgramPath();
    } else if (!ModulePath(reinterpret_cast<uintptr_t>(h), path)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    return win32::detail::CopyTruncating(path, buffer, size);
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
    return FileNameOf(hModule, lpFilename, nSize);
}

DWORD GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
    return FileNameOf(hModule, lpFilename, nSize);
}

HMODULE GetModuleHandleA(LPCSTR lpModuleName) {
    if (!lpModuleName) return reinterpret_cast<HMODULE>(LoadedObjects().front().base);
    HMODULE h = FindByName(lpModuleName);
    if (!h) SetLastError(ERROR_MOD_NOT_FOUND);
    return h;
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName) {
    if (!lpModuleName) return GetModuleHandleA(nullptr);
    return GetModuleHandleA(win32::WideToUtf8(lpModuleName).c_str());
}

BOOL GetModuleHandleExW(DWORD dwFlags, LPCWSTR lpModuleName, HMODULE* phModule) {
    if (!phModule) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *phModule = (dwFlags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) ? BaseOf(lpModuleName)
                                                                   : GetModuleHandleW(lpModuleName);
    if (!*phModule) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

HMODULE LoadLibraryW(LPCWSTR lpLibFileName) {
    return Load(lpLibFileName ? win32::WideToUtf8(lpLibFileName) : std::string());
}

HMODULE LoadLibraryA(LPCSTR lpLibFileName) { return Load(lpLibFileName ? lpLibFileName : ""); }

BOOL FreeLibrary(HMODULE hLibModule) {
    void* h = nullptr;
    {
        auto& libs = Libs();
        std::lock_guard<std::mutex> g(libs.mu);
        auto it = libs.handles.find(reinterpret_cast<uintptr_t>(hLibModule));
        if (it != libs.handles.end()) {
            h = it->second;
            libs.handles.erase(it);
        }
    }
    if (h) {
        dlclose(h);
        return TRUE;
    }
    // Modules not loaded through LoadLibrary (the layer itself, the program) stay.
    std::string path;
    if (hLibModule && ModulePath(reinterpret_cast<uintptr_t>(hLibModule), path)) return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    std::string path;
    if (!lpProcName || !hModule || !ModulePath(reinterpret_cast<uintptr_t>(hModule), path)) {
        SetLastError(hModule ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const bool program = hModule == GetModuleHandleA(nullptr);
    void* h = program ? dlopen(nullptr, RTLD_NOW) : dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!h) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* sym = dlsym(h, lpProcName);
    // The symbol must live in this module, not in one it depends on.
    if (sym && BaseOf(sym) != hModule) sym = nullptr;
    dlclose(h);
    if (!sym) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(sym);
}

SIZE_T VirtualQuery(LPCVOID lpAddress, PMEMORY_BASIC_INFORMATION lpBuffer, SIZE_T dwLength) {
    if (!lpBuffer || dwLength < sizeof(MEMORY_BASIC_INFORMATION)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    HMODULE base = BaseOf(lpAddress);
    if (!base) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    *lpBuffer = MEMORY_BASIC_INFORMATION{};
    lpBuffer->BaseAddress = reinterpret_cast<PVOID>(reinterpret_cast<uintptr_t>(lpAddress) & ~(page - 1));
    lpBuffer->AllocationBase = base;
    lpBuffer->AllocationProtect = PAGE_EXECUTE_READ;
    lpBuffer->RegionSize = page;
    lpBuffer->State = MEM_COMMIT;
    lpBuffer->Protect = PAGE_EXECUTE_READ;
    lpBuffer->Type = MEM_IMAGE;
    return sizeof(MEMORY_BASIC_INFORMATION);
}
