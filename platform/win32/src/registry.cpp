#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "kernel.h"
#include "paths_common.h"
#include "win32_errors.h"
#include "win32_folders.h"
#include "win32_registry.h"
#include "win32_sysinfo.h"
#include "win32_text.h"

using namespace win32::detail;

namespace {

constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | 0x00010000u /*DELETE*/ |
                                0x00040000u /*WRITE_DAC*/ | 0x00080000u /*WRITE_OWNER*/;

struct Value {
    std::string name;  // as given
    DWORD type = REG_NONE;
    std::string data;  // strings as UTF-8, terminators kept
};

struct Key {
    std::string name;                     // full path as given, "HKCU\Software\..."
    std::map<std::string, Value> values;  // by lower-case name
};

using Store = std::map<std::string, Key>;  // by lower-case full path

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Escape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c > 0x20 && c < 0x7F && c != '%') {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out.empty() ? "%" : out;  // a lone "%" stands for the empty text
}

std::string Unescape(const std::string& s) {
    if (s == "%") return std::string();
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string Hex(const std::string& data) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : data) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

std::string Unhex(const std::string& s) {
    std::string out;
    if (s == "-") return out;
    for (size_t i = 0; i + 1 < s.size(); i += 2) out += static_cast<char>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16));
    return out;
}

bool IsStringType(DWORD t) { return t == REG_SZ || t == REG_EXPAND_SZ || t == REG_MULTI_SZ; }

// ---- the user's store, shared with other processes through a lock file

std::string StoreFolder() {
    std::string base = win32::KnownFolder(CSIDL_LOCAL_APPDATA);
    return base.empty() ? std::string() : base + "/kiv-win32";
}

bool EnsureFolder(const std::string& path) {
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            if (mkdir(path.substr(0, pos).c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

Store Load(const std::string& file) {
    Store store;
    std::ifstream in(file);
    std::string line;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string tag;
        ls >> tag;
        if (tag == "K") {
            std::string path;
            ls >> path;
            path = Unescape(path);
            current = &store[Lower(path)];
            current->name = path;
        } else if (tag == "V" && current) {
            std::string name, hex;
            DWORD type = 0;
            ls >> name >> type >> hex;
            Value v{Unescape(name), type, Unhex(hex)};
            current->values[Lower(v.name)] = v;
        }
    }
    return store;
}

bool Save(const std::string& file, const Store& store) {
    const std::string temp = file + ".tmp";
    {
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        close(fd);
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& [lower, key] : store) {
            out << "K " << Escape(key.name) << "\n";
            for (const auto& [vl, v] : key.values) out << "V " << Escape(v.name) << " " << v.type << " " << Hex(v.data) << "\n";
        }
        if (!out.flush()) return false;
    }
    return rename(temp.c_str(), file.c_str()) == 0;
}

// Runs `fn(store)` on the user's store under a process-wide and a file lock; saves when
// fn returns true in `changed`.
std::mutex& StoreMutex() {
    static std::mutex mu;
    return mu;
}

template <class Fn>
LSTATUS WithUserStore(Fn fn) {
    std::lock_guard<std::mutex> g(StoreMutex());
    const std::string folder = StoreFolder();
    if (folder.empty() || !EnsureFolder(folder)) return ERROR_ACCESS_DENIED;
    int lock = open((folder + "/registry.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return static_cast<LSTATUS>(ErrorFromErrno(errno));
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    const std::string file = folder + "/registry";
    Store store = Load(file);
    bool changed = false;
    LSTATUS rc = fn(store, changed);
    if (rc == ERROR_SUCCESS && changed && !Save(file, store)) rc = ERROR_ACCESS_DENIED;
    close(lock);
    return rc;
}

bool IsMachinePath(const std::string& path) { return Lower(path.substr(0, 4)) == "hklm"; }

// ---- this machine's read-only values

// Adds `path` and every missing ancestor as keys (existing ones keep their spelling).
Key& AddKey(Store& s, const std::string& path) {
    for (size_t pos = path.find('\\'); pos != std::string::npos; pos = path.find('\\', pos + 1)) {
        Key& parent = s[Lower(path.substr(0, pos))];
        if (parent.name.empty()) parent.name = path.substr(0, pos);
    }
    Key& k = s[Lower(path)];
    if (k.name.empty()) k.name = path;
    return k;
}

void PutDword(Key& k, const char* name, DWORD v) {
    k.values[Lower(name)] = Value{name, REG_DWORD, std::string(reinterpret_cast<const char*>(&v), 4)};
}

void PutText(Key& k, const char* name, const std::string& v) {
    k.values[Lower(name)] = Value{name, REG_SZ, v + std::string(1, '\0')};
}

// One key per logical processor with its name and clock, from /proc/cpuinfo.
void AddProcessors(Store& s) {
    std::ifstream in("/proc/cpuinfo");
    std::string line, name;
    int index = -1;
    double mhz = 0;
    auto flush = [&] {
        if (index < 0) return;
        Key& k = AddKey(s, "HKLM\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\" + std::to_string(index));
        PutText(k, "ProcessorNameString", name);
        if (mhz > 0) PutDword(k, "~MHz", static_cast<DWORD>(mhz + 0.5));
    };
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, colon);
        key.erase(key.find_last_not_of(" \t") + 1);
        std::string value = colon + 1 < line.size() ? line.substr(colon + 1) : std::string();
        value.erase(0, value.find_first_not_of(' '));
        if (key == "processor") {
            flush();
            index = std::atoi(value.c_str());
            name.clear();
            mhz = 0;
        } else if (key == "model name") {
            name = value;
        } else if (key == "cpu MHz") {
            mhz = std::atof(value.c_str());
        }
    }
    flush();
}

const Store& MachineStore() {
    static const Store store = [] {
        Store s;
        DWORD major = 0, minor = 0, build = 0;
        RtlGetNtVersionNumbers(&major, &minor, &build);
        build &= 0xFFFF;
        Key& k = AddKey(s, "HKLM\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
        PutDword(k, "CurrentMajorVersionNumber", major);
        PutDword(k, "CurrentMinorVersionNumber", minor);
        PutText(k, "CurrentBuildNumber", std::to_string(build));
        PutText(k, "CurrentBuild", std::to_string(build));
        // The kernel's release revision ("6.1.0-18-amd64": 18) plays the update build.
        utsname u{};
        if (uname(&u) == 0) {
            const char* dash = std::strchr(u.release, '-');
            if (dash && dash[1] >= '0' && dash[1] <= '9') PutDword(k, "UBR", static_cast<DWORD>(std::strtoul(dash + 1, nullptr, 10)));
            PutText(k, "ProductName", std::string(u.sysname) + " " + u.release);
        }
        AddProcessors(s);
        return s;
    }();
    return store;
}

// Runs `read(store)` on the store that holds `path`.
template <class Read>
LSTATUS ReadStore(const std::string& path, Read read) {
    if (IsMachinePath(path)) {
        read(MachineStore());
        return ERROR_SUCCESS;
    }
    return WithUserStore([&](Store& store, bool&) -> LSTATUS {
        read(static_cast<const Store&>(store));
        return ERROR_SUCCESS;
    });
}

// ---- keys

class KeyObj : public KernelObject {
public:
    KeyObj(std::string path, REGSAM access) : KernelObject(ObjType::RegistryKey), path(std::move(path)), access(access) {}
    bool Waitable() const override { return false; }
    bool Signaled(DWORD) const override { return false; }
    const std::string path;  // "HKCU\..." as given
    const REGSAM access;
};


// The full path and access behind a key handle.
bool Resolve(HKEY h, std::string& path, REGSAM& access) {
    static const HKEY predefined[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
    static const char* roots[] = {"HKCR", "HKCU", "HKLM", "HKU"};
    for (size_t i = 0; i < 4; ++i) {
        if (h != predefined[i]) continue;
        path = roots[i];
        access = h == HKEY_LOCAL_MACHINE ? KEY_READ : KEY_ALL_ACCESS;
        return true;
    }
    auto key = Lookup<KeyObj>(h, ObjType::RegistryKey);
    if (!key) return false;
    path = key->path;
    access = key->access;
    return true;
}

std::string Join(const std::string& parent, const std::string& sub) {
    std::string out = parent;
    size_t i = 0;
    while (i < sub.size()) {
        size_t end = sub.find('\\', i);
        if (end == std::string::npos) end = sub.size();
        if (end > i) out += "\\" + sub.substr(i, end - i);
        i = end + 1;
    }
    return out;
}

LSTATUS OpenOrCreate(HKEY parent, const std::string& sub, REGSAM sam, bool create, PHKEY result, LPDWORD disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::string base;
    REGSAM parentAccess = 0;
    if (!Resolve(parent, base, parentAccess)) return ERROR_INVALID_HANDLE;
    const std::string path = Join(base, sub);
    const REGSAM wanted = sam & ~(KEY_WOW64_32KEY | KEY_WOW64_64KEY);
    if (IsMachinePath(path)) {
        if (wanted & kWriteRights) return ERROR_ACCESS_DENIED;
        if (!MachineStore().count(Lower(path))) return ERROR_FILE_NOT_FOUND;
        if (disposition) *disposition = REG_OPENED_EXISTING_KEY;
    } else {
        bool created = false;
        LSTATUS rc = WithUserStore([&](Store& store, bool& changed) -> LSTATUS {
            if (store.count(Lower(path))) return ERROR_SUCCESS;
            if (path.find('\\') == std::string::npos) return ERROR_SUCCESS;  // a root always exists
            if (!create) return ERROR_FILE_NOT_FOUND;
            if (!(parentAccess & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
            AddKey(store, path);
            changed = created = true;
            return ERROR_SUCCESS;
        });
        if (rc != ERROR_SUCCESS) return rc;
        if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    }
    *result = static_cast<HKEY>(InsertHandle(std::make_shared<KeyObj>(path, wanted)));
    return ERROR_SUCCESS;
}

LSTATUS Query(HKEY h, const std::string& name, LPDWORD type, LPBYTE data, LPDWORD cbData, bool wide) {
    if (data && !cbData) return ERROR_INVALID_PARAMETER;
    std::string path;
    REGSAM access = 0;
    if (!Resolve(h, path, access)) return ERROR_INVALID_HANDLE;
    if (!(access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    Value found;
    bool ok = false;
    auto pick = [&](const Store& store) {
        auto k = store.find(Lower(path));
        if (k == store.end()) return;
        auto v = k->second.values.find(Lower(name));
        if (v == k->second.values.end()) return;
        found = v->second;
        ok = true;
    };
    if (LSTATUS rc = ReadStore(path, pick); rc != ERROR_SUCCESS) return rc;
    if (!ok) return ERROR_FILE_NOT_FOUND;
    std::string bytes = found.data;
    if (wide && IsStringType(found.type)) {
        std::wstring w = win32::Utf8ToWide(found.data);
        bytes.assign(reinterpret_cast<const char*>(w.data()), w.size() * sizeof(wchar_t));
    }
    if (type) *type = found.type;
    if (!cbData) return ERROR_SUCCESS;
    const DWORD needed = static_cast<DWORD>(bytes.size());
    if (data && *cbData < needed) {
        *cbData = needed;
        return ERROR_MORE_DATA;
    }
    if (data) std::memcpy(data, bytes.data(), bytes.size());
    *cbData = needed;
    return ERROR_SUCCESS;
}

LSTATUS Set(HKEY h, const std::string& name, DWORD type, const BYTE* data, DWORD cb, bool wide) {
    if (!data && cb) return ERROR_INVALID_PARAMETER;
    std::string path;
    REGSAM access = 0;
    if (!Resolve(h, path, access)) return ERROR_INVALID_HANDLE;
    if (!(access & KEY_SET_VALUE) || IsMachinePath(path)) return ERROR_ACCESS_DENIED;
    std::string bytes(reinterpret_cast<const char*>(data), cb);
    if (wide && IsStringType(type)) {
        std::wstring w(reinterpret_cast<const wchar_t*>(data), cb / sizeof(wchar_t));
        bytes = win32::WideToUtf8(w);
    }
    return WithUserStore([&](Store& store, bool& changed) -> LSTATUS {
        auto k = store.find(Lower(path));
        if (k == store.end()) {
            if (path.find('\\') != std::string::npos) return ERROR_FILE_NOT_FOUND;  // deleted meanwhile
            k = store.emplace(Lower(path), Key{path, {}}).first;
        }
        k->second.values[Lower(name)] = Value{name, type, bytes};
        changed = true;
        return ERROR_SUCCESS;
    });
}

std::string Narrow(LPCWSTR w) { return w ? win32::WideToUtf8(w) : std::string(); }
std::string Narrow(LPCSTR a) { return a ? std::string(a) : std::string(); }

}  // namespace

LSTATUS RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
    return OpenOrCreate(hKey, Narrow(lpSubKey), samDesired, false, phkResult, nullptr);
}

LSTATUS RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
    return OpenOrCreate(hKey, Narrow(lpSubKey), samDesired, false, phkResult, nullptr);
}

LSTATUS RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, LPWSTR, DWORD, REGSAM samDesired, LPSECURITY_ATTRIBUTES,
                        PHKEY phkResult, LPDWORD lpdwDisposition) {
    if (!lpSubKey) return ERROR_INVALID_PARAMETER;
    return OpenOrCreate(hKey, Narrow(lpSubKey), samDesired, true, phkResult, lpdwDisposition);
}

LSTATUS RegCreateKeyW(HKEY hKey, LPCWSTR lpSubKey, PHKEY phkResult) {
    return OpenOrCreate(hKey, Narrow(lpSubKey), KEY_ALL_ACCESS, true, phkResult, nullptr);
}

LSTATUS RegSetKeyValueW(HKEY hKey, LPCWSTR lpSubKey, LPCWSTR lpValueName, DWORD dwType, LPCVOID lpData, DWORD cbData) {
    HKEY key = hKey;
    if (lpSubKey && *lpSubKey) {
        LSTATUS rc = OpenOrCreate(hKey, Narrow(lpSubKey), KEY_SET_VALUE, true, &key, nullptr);
        if (rc != ERROR_SUCCESS) return rc;
    }
    LSTATUS rc = Set(key, Narrow(lpValueName), dwType, static_cast<const BYTE*>(lpData), cbData, true);
    if (key != hKey) RegCloseKey(key);
    return rc;
}

LSTATUS RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
    return Query(hKey, Narrow(lpValueName), lpType, lpData, lpcbData, true);
}

LSTATUS RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
    return Query(hKey, Narrow(lpValueName), lpType, lpData, lpcbData, false);
}

LSTATUS RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
    return Set(hKey, Narrow(lpValueName), dwType, lpData, cbData, true);
}

LSTATUS RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
    return Set(hKey, Narrow(lpValueName), dwType, lpData, cbData, false);
}

LSTATUS RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
    std::string path;
    REGSAM access = 0;
    if (!Resolve(hKey, path, access)) return ERROR_INVALID_HANDLE;
    if (!(access & KEY_SET_VALUE) || IsMachinePath(path)) return ERROR_ACCESS_DENIED;
    const std::string name = Lower(Narrow(lpValueName));
    return WithUserStore([&](Store& store, bool& changed) -> LSTATUS {
        auto k = store.find(Lower(path));
        if (k == store.end() || !k->second.values.erase(name)) return ERROR_FILE_NOT_FOUND;
        changed = true;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegCloseKey(HKEY hKey) {
    std::string path;
    REGSAM access = 0;
    if (!Resolve(hKey, path, access)) return ERROR_INVALID_HANDLE;
    if (path.find('\\') == std::string::npos && !LookupHandle(hKey)) return ERROR_SUCCESS;  // predefined
    return RemoveHandle(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

template <class Char>
static LSTATUS EnumKey(HKEY hKey, DWORD index, Char* name, LPDWORD cchName) {
    if (!name || !cchName) return ERROR_INVALID_PARAMETER;
    std::string path;
    REGSAM access = 0;
    if (!Resolve(hKey, path, access)) return ERROR_INVALID_HANDLE;
    if (!(access & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
    const std::string prefix = Lower(path) + "\\";
    std::vector<std::string> children;  // in the store's (case-insensitive) order
    auto collect = [&](const Store& store) {
        for (auto it = store.lower_bound(prefix); it != store.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
            if (it->first.find('\\', prefix.size()) == std::string::npos) children.push_back(it->second.name.substr(prefix.size()));
        }
    };
    if (LSTATUS rc = ReadStore(path, collect); rc != ERROR_SUCCESS) return rc;
    if (index >= children.size()) return ERROR_NO_MORE_ITEMS;
    const std::basic_string<Char> text = AsChars<Char>(children[index]);
    if (text.size() + 1 > *cchName) return ERROR_MORE_DATA;
    std::copy(text.c_str(), text.c_str() + text.size() + 1, name);
    *cchName = static_cast<DWORD>(text.size());
    return ERROR_SUCCESS;
}

LSTATUS RegEnumKeyExW(HKEY hKey, DWORD dwIndex, LPWSTR lpName, LPDWORD lpcchName, LPDWORD, LPWSTR, LPDWORD,
                      LPFILETIME) {
    return EnumKey(hKey, dwIndex, lpName, lpcchName);
}

LSTATUS RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD, LPSTR, LPDWORD, LPFILETIME) {
    return EnumKey(hKey, dwIndex, lpName, lpcchName);
}
