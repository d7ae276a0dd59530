#include <dirent.h>
#include <limits.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "kernel.h"
#include "paths_common.h"
#include "tlhelp32.h"
#include "win32_process.h"

using namespace win32::detail;

namespace {

struct ProcessInfo {
    DWORD pid;
    DWORD parent;
    DWORD threads;
    std::string exe;
};

struct ModuleInfo {
    uintptr_t base;
    uintptr_t size;
    std::string path;
};

class SnapshotObj : public KernelObject {
public:
    SnapshotObj() : KernelObject(ObjType::Snapshot) {}
    bool Waitable() const override { return false; }
    bool Signaled(DWORD) const override { return false; }
    std::vector<ProcessInfo> processes;
    std::vector<ModuleInfo> modules;
    std::mutex mu;  // guards the two cursors
    size_t nextProcess = 0;
    size_t nextModule = 0;
};

std::string BaseName(const std::string& p) {
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string ExeName(const std::string& dir) {
    char buf[PATH_MAX];
    ssize_t n = readlink((dir + "/exe").c_str(), buf, sizeof buf - 1);
    if (n > 0) {
        std::string target(buf, static_cast<size_t>(n));
        const std::string deleted = " (deleted)";
        if (target.size() > deleted.size() && target.compare(target.size() - deleted.size(), deleted.size(), deleted) == 0)
            target.resize(target.size() - deleted.size());
        return BaseName(target);
    }
    // Another user's process: the first word of its command line, else its short name.
    std::ifstream cmd(dir + "/cmdline");
    std::string first;
    if (std::getline(cmd, first, '\0') && !first.empty()) return BaseName(first);
    std::ifstream comm(dir + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

bool ReadProcess(DWORD pid, ProcessInfo& info) {
    const std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream stat(dir + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The short name may hold blanks and parentheses: the fields follow the last ')'.
    size_t close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(line.substr(close + 1));
    std::string state;
    long field = 0;
    long parent = 0, threads = 0;
    rest >> state >> parent;
    for (int i = 5; i < 20 && rest >> field; ++i) {
    }
    rest >> threads;
    info.pid = pid;
    info.parent = static_cast<DWORD>(parent);
    info.threads = static_cast<DWORD>(threads);
    info.exe = ExeName(dir);
    return true;
}

int CollectModule(dl_phdr_info* info, size_t, void* data) {
    auto* out = static_cast<std::vector<ModuleInfo>*>(data);
    uintptr_t low = UINTPTR_MAX, high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD) continue;
        low = std::min<uintptr_t>(low, ph.p_vaddr);
        high = std::max<uintptr_t>(high, ph.p_vaddr + ph.p_memsz);
    }
    if (low == UINTPTR_MAX) return 0;
    out->push_back({info->dlpi_addr + low, high - low, info->dlpi_name ? info->dlpi_name : ""});
    return 0;
}

template <class Entry>
BOOL NextProcess(HANDLE h, Entry* e, bool first) {
    auto snap = Lookup<SnapshotObj>(h, ObjType::Snapshot);
    if (!snap) return FALSE;
    if (!e || e->dwSize < sizeof(Entry)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(snap->mu);
    if (first) snap->nextProcess = 0;
    if (snap->nextProcess >= snap->processes.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    const ProcessInfo& p = snap->processes[snap->nextProcess++];
    const DWORD size = e->dwSize;
    std::memset(e, 0, sizeof(Entry));
    e->dwSize = size;
    e->th32ProcessID = p.pid;
    e->th32ParentProcessID = p.parent;
    e->cntThreads = p.threads;
    e->pcPriClassBase = 8;
    CopyTruncating(p.exe, e->szExeFile, MAX_PATH);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL NextModule(HANDLE h, LPMODULEENTRY32W e, bool first) {
    auto snap = Lookup<SnapshotObj>(h, ObjType::Snapshot);
    if (!snap) return FALSE;
    if (!e || e->dwSize < sizeof(MODULEENTRY32W)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(snap->mu);
    if (first) snap->nextModule = 0;
    if (snap->nextModule >= snap->modules.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    const ModuleInfo& m = snap->modules[snap->nextModule++];
    const DWORD size = e->dwSize;
    std::memset(e, 0, sizeof *e);
    e->dwSize = size;
    e->th32ModuleID = 1;
    e->th32ProcessID = GetCurrentProcessId();
    e->GlblcntUsage = e->ProccntUsage = 0xFFFF;
    e->modBaseAddr = reinterpret_cast<BYTE*>(m.base);
    e->modBaseSize = static_cast<DWORD>(std::min<uintptr_t>(m.size, 0xFFFFFFFFu));
    e->hModule = reinterpret_cast<HMODULE>(m.base);
    CopyTruncating(BaseName(m.path), e->szModule, MAX_MODULE_NAME32 + 1);
    CopyTruncating(m.path, e->szExePath, MAX_PATH);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

}  // namespace

HANDLE CreateToolhelp32Snapshot(DWORD dwFlags, DWORD th32ProcessID) {
    auto snap = std::make_shared<SnapshotObj>();
    if (dwFlags & TH32CS_SNAPPROCESS) {
        if (DIR* d = opendir("/proc")) {
            while (dirent* ent = readdir(d)) {
                char* end = nullptr;
                unsigned long pid = std::strtoul(ent->d_name, &end, 10);
                ProcessInfo info;
                if (pid > 0 && end && *end == '\0' && ReadProcess(static_cast<DWORD>(pid), info))
                    snap->processes.push_back(std::move(info));
            }
            closedir(d);
        }
        std::sort(snap->processes.begin(), snap->processes.end(),
                  [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
    }
    if (dwFlags & (TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32)) {
        if (th32ProcessID != 0 && th32ProcessID != GetCurrentProcessId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
        dl_iterate_phdr(CollectModule, &snap->modules);
        char exe[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (!snap->modules.empty() && n > 0) snap->modules[0].path.assign(exe, static_cast<size_t>(n));
        // The kernel's virtual object has no file.
        std::erase_if(snap->modules, [](const ModuleInfo& m) { return m.path.empty() || m.path[0] != '/'; });
    }
    return InsertHandle(snap);
}

BOOL Process32FirstW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe) { return NextProcess(hSnapshot, lppe, true); }
BOOL Process32NextW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe) { return NextProcess(hSnapshot, lppe, false); }
BOOL Process32First(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) { return NextProcess(hSnapshot, lppe, true); }
BOOL Process32Next(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) { return NextProcess(hSnapshot, lppe, false); }
BOOL Module32FirstW(HANDLE hSnapshot, LPMODULEENTRY32W lpme) { return NextModule(hSnapshot, lpme, true); }
BOOL Module32NextW(HANDLE hSnapshot, LPMODULEENTRY32W lpme) { return NextModule(hSnapshot, lpme, false); }
