#include <errno.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "paths_common.h"
#include "win32_folders.h"

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string Home() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) return found->pw_dir;
    return std::string();
}

// An XDG variable counts only when absolute; otherwise the default below the home folder.
std::string XdgOr(const char* var, const char* underHome) {
    std::string v = Env(var);
    if (!v.empty() && v[0] == '/') return v;
    std::string home = Home();
    return home.empty() ? std::string() : home + "/" + underHome;
}

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            std::string part = path.substr(0, pos);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

template <class Char>
bool SpecialFolder(Char* out, int csidl, bool create) {
    if (!out) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    out[0] = 0;
    std::string path = win32::KnownFolder(csidl & ~CSIDL_FLAG_CREATE);
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    if (create || (csidl & CSIDL_FLAG_CREATE)) {
        if (!MakeFolders(path)) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return false;
        }
    }
    if (win32::detail::CopyOrNeeded(path, out, MAX_PATH) >= MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    return true;
}

bool IsSep(char c) { return c == '\\' || c == '/'; }

template <class Char>
BOOL Canonicalize(Char* dst, const Char* src) {
    if (!dst || !src) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string in;
    if constexpr (sizeof(Char) == 1) {
        in = src;
    } else {
        in = win32::WideToUtf8(src);
    }
    std::string out = win32::CanonicalizePath(in);
    if (win32::detail::CopyOrNeeded(out, dst, MAX_PATH) >= MAX_PATH) {
        dst[0] = 0;
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

namespace win32 {

std::string KnownFolder(int csidl) {
    switch (csidl) {
        case CSIDL_APPDATA: return XdgOr("XDG_DATA_HOME", ".local/share");
        case CSIDL_LOCAL_APPDATA: return XdgOr("XDG_CONFIG_HOME", ".config");
        case CSIDL_PERSONAL: return XdgOr("XDG_DOCUMENTS_DIR", "Documents");
        case CSIDL_PROFILE: return Home();
        case CSIDL_COMMON_APPDATA: {
            std::string dirs = Env("XDG_DATA_DIRS");
            std::string first = dirs.substr(0, dirs.find(':'));
            return !first.empty() && first[0] == '/' ? first : std::string("/usr/local/share");
        }
        default: return std::string();
    }
}

std::string CanonicalizePath(std::string_view path) {
    // The separator style of the input is kept.
    char sep = '\\';
    for (char c : path) {
        if (IsSep(c)) {
            sep = c;
            break;
        }
    }
    std::string root;
    size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {  // drive
        root = std::string(path.substr(0, 2));
        i = 2;
    }
    if (i < path.size() && IsSep(path[i])) {
        if (root.empty() && path.size() > 1 && IsSep(path[1])) {  // UNC "\\server"
            root = std::string(2, sep);
            i = 2;
        } else {
            root += sep;
            ++i;
        }
    }
    std::vector<std::string> parts;
    bool trailing = false;
    while (i < path.size()) {
        size_t end = i;
        while (end < path.size() && !IsSep(path[end])) ++end;
        std::string part(path.substr(i, end - i));
        trailing = end < path.size();
        i = end < path.size() ? end + 1 : end;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();  // never climbs above the root
            continue;
        }
        parts.push_back(std::move(part));
    }
    std::string out = root;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += sep;
        out += parts[k];
    }
    if (trailing && !parts.empty()) out += sep;
    if (out.empty()) out = std::string(1, sep);
    return out;
}

}  // namespace win32

BOOL SHGetSpecialFolderPathW(HWND, LPWSTR pszPath, int csidl, BOOL fCreate) {
    return SpecialFolder(pszPath, csidl, fCreate != FALSE) ? TRUE : FALSE;
}

BOOL SHGetSpecialFolderPathA(HWND, LPSTR pszPath, int csidl, BOOL fCreate) {
    return SpecialFolder(pszPath, csidl, fCreate != FALSE) ? TRUE : FALSE;
}

HRESULT SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD, LPWSTR pszPath) {
    if (!pszPath) return E_INVALIDARG;
    return SpecialFolder(pszPath, csidl, false) ? S_OK : E_FAIL;
}

HRESULT SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR pszPath) {
    if (!pszPath) return E_INVALIDARG;
    return SpecialFolder(pszPath, csidl, false) ? S_OK : E_FAIL;
}

static std::string TempFolder() {
    std::string t = Env("TMPDIR");
    if (t.empty() || t[0] != '/') t = "/tmp";
    if (t.back() != '/') t += '/';
    return t;
}

DWORD GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer) {
    return win32::detail::CopyOrNeeded(TempFolder(), lpBuffer, nBufferLength);
}

DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer) {
    return win32::detail::CopyOrNeeded(TempFolder(), lpBuffer, nBufferLength);
}

static bool CurrentFolder(std::string& out) {
    std::vector<char> buf(4096);
    while (!getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE || buf.size() > (1u << 20)) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return false;
        }
        buf.resize(buf.size() * 2);
    }
    out = buf.data();
    return true;
}

DWORD GetCurrentDirectoryW(DWORD nBufferLength, LPWSTR lpBuffer) {
    std::string cwd;
    return CurrentFolder(cwd) ? win32::detail::CopyOrNeeded(cwd, lpBuffer, nBufferLength) : 0;
}

DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
    std::string cwd;
    return CurrentFolder(cwd) ? win32::detail::CopyOrNeeded(cwd, lpBuffer, nBufferLength) : 0;
}

BOOL PathCanonicalizeW(LPWSTR pszBuf, LPCWSTR pszPath) { return Canonicalize(pszBuf, pszPath); }

BOOL PathCanonicalizeA(LPSTR pszBuf, LPCSTR pszPath) { return Canonicalize(pszBuf, pszPath); }
