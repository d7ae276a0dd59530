#include "win32_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <cwchar>
#include <climits>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "kernel.h"
#include "psapi.h"
#include "win32_errors.h"
#include "win32_text.h"

using namespace win32::detail;

extern char** environ;

namespace {

int PidfdOpen(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

int PidfdSendSignal(int pidfd, int sig) {
    return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd, sig, nullptr, 0));
}

class ProcessObj : public KernelObject {
public:
    ProcessObj(int pidfd, pid_t pid, bool child) : KernelObject(ObjType::Process), pidfd(pidfd), pid(pid), child(child) {}
    ~ProcessObj() override { close(pidfd); }
    bool Signaled(DWORD) const override { return exited; }

    const int pidfd;
    const pid_t pid;
    const bool child;
    // Guarded by the dispatcher lock.
    bool exited = false;
    DWORD exitCode = STILL_ACTIVE;
    bool terminateRequested = false;
    UINT terminateCode = 0;
};

// Watches every process we hold through its pidfd, reaps our children as they end (so no
// zombie is left) and marks the objects signaled. It owns a reference to each watched
// process until it ends, so closing the last handle does not stop the reaping.
class Watcher {
public:
    Watcher() {
        EnsureCoreAlive();
        epoll_ = epoll_create1(EPOLL_CLOEXEC);
        wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = wake_;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
        thread_ = std::thread([this] { Run(); });
    }
    ~Watcher() {
        stop_ = true;
        uint64_t one = 1;
        ssize_t n = write(wake_, &one, sizeof one);
        (void)n;
        thread_.join();
        close(epoll_);
        close(wake_);
    }

    bool Watch(const std::shared_ptr<ProcessObj>& p) {
        std::lock_guard<std::mutex> g(mu_);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = p->pidfd;
        if (epoll_ctl(epoll_, EPOLL_CTL_ADD, p->pidfd, &ev) != 0) return false;
        watched_[p->pidfd] = p;
        if (p->child) children_[p->pid] = p;
        return true;
    }

    // Our child with that id that has not been reaped yet.
    std::shared_ptr<ProcessObj> Child(pid_t pid) {
        std::lock_guard<std::mutex> g(mu_);
        auto it = children_.find(pid);
        return it == children_.end() ? nullptr : it->second;
    }

private:
    void Run() {
        epoll_event events[16];
        while (!stop_) {
            int n = epoll_wait(epoll_, events, 16, -1);
            for (int i = 0; i < n; ++i) {
                if (events[i].data.fd != wake_) Ended(events[i].data.fd);
            }
        }
    }

    void Ended(int pidfd) {
        std::shared_ptr<ProcessObj> p;
        {
            std::lock_guard<std::mutex> g(mu_);
            auto it = watched_.find(pidfd);
            if (it == watched_.end()) return;
            p = it->second;
            epoll_ctl(epoll_, EPOLL_CTL_DEL, pidfd, nullptr);
            watched_.erase(it);
            if (p->child) children_.erase(p->pid);
        }
        DWORD code = 0;
        bool killed = false;
        int signal = 0;
        if (p->child) {
            siginfo_t info{};
            while (waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(pidfd), &info, WEXITED) != 0 &&
                   errno == EINTR) {
            }
            if (info.si_code == CLD_EXITED) {
                code = static_cast<DWORD>(info.si_status);
            } else {
                killed = true;
                signal = info.si_status;
            }
        }
        auto& d = Dispatch();
        std::lock_guard<std::mutex> g(d.mu);
        if (killed) code = p->terminateRequested && signal == SIGKILL ? p->terminateCode : 128u + signal;
        p->exitCode = code;
        p->exited = true;
        d.cv.notify_all();
    }

    int epoll_ = -1;
    int wake_ = -1;
    std::atomic<bool> stop_{false};
    std::mutex mu_;
    std::map<int, std::shared_ptr<ProcessObj>> watched_;
    std::map<pid_t, std::shared_ptr<ProcessObj>> children_;
    std::thread thread_;
};

Watcher& Processes() {
    static Watcher watcher;
    return watcher;
}

// A pipe end or a standard stream.
class FdObj : public KernelObject {
public:
    FdObj(int fd, bool owned) : KernelObject(ObjType::Pipe), fd(fd), owned_(owned) {}
    ~FdObj() override {
        if (owned_) close(fd);
    }
    bool Waitable() const override { return false; }
    bool Signaled(DWORD) const override { return false; }
    const int fd;

private:
    const bool owned_;
};

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// "A=B\0C=D\0\0", narrow or wide.
std::vector<std::string> EnvironmentBlock(LPVOID block, bool wide) {
    std::vector<std::string> out;
    if (wide) {
        for (auto* p = static_cast<const wchar_t*>(block); *p; p += std::wcslen(p) + 1) out.push_back(win32::WideToUtf8(p));
    } else {
        for (auto* p = static_cast<const char*>(block); *p; p += std::strlen(p) + 1) out.emplace_back(p);
    }
    return out;
}

std::vector<char*> Pointers(std::vector<std::string>& v) {
    std::vector<char*> out;
    for (auto& s : v) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

int StdFd(HANDLE h) {
    auto object = LookupHandle(h);
    if (!object || object->type != ObjType::Pipe) return -1;
    return std::static_pointer_cast<FdObj>(object)->fd;
}

}  // namespace

namespace win32 {

std::vector<std::wstring> SplitCommandLine(std::wstring_view s) {
    std::vector<std::wstring> args;
    size_t i = 0;
    const size_t n = s.size();
    // The program name: up to the closing quote or the first blank, backslashes literal.
    std::wstring first;
    if (i < n && s[i] == L'"') {
        for (++i; i < n && s[i] != L'"'; ++i) first += s[i];
        if (i < n) ++i;
    } else {
        for (; i < n && !IsBlank(s[i]); ++i) first += s[i];
    }
    args.push_back(first);
    for (;;) {
        while (i < n && IsBlank(s[i])) ++i;
        if (i >= n) break;
        std::wstring arg;
        bool quoted = false;
        while (i < n && (quoted || !IsBlank(s[i]))) {
            size_t slashes = 0;
            while (i < n && s[i] == L'\\') {
                ++slashes;
                ++i;
            }
            if (i < n && s[i] == L'"') {
                arg.append(slashes / 2, L'\\');
                if (slashes % 2 == 1) {
                    arg += L'"';
                    ++i;
                } else if (quoted && i + 1 < n && s[i + 1] == L'"') {
                    arg += L'"';  // "" inside quotes is a literal quote
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg.append(slashes, L'\\');
                if (i < n && (quoted || !IsBlank(s[i]))) arg += s[i++];
            }
        }
        args.push_back(std::move(arg));
    }
    return args;
}

}  // namespace win32

DWORD GetCurrentThreadId(void) { return static_cast<DWORD>(::gettid()); }

DWORD GetCurrentProcessId(void) { return static_cast<DWORD>(::getpid()); }

HANDLE GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)); }

namespace win32::detail {

BOOL Spawn(const SpawnRequest& request, LPPROCESS_INFORMATION out) {
    std::vector<std::string> argv = request.argv;
    std::vector<std::string> env = request.env;
    if (request.inheritEnv) {
        env.clear();
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
    }
    auto argvp = Pointers(argv);
    auto envp = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (request.newGroup) {
        flags |= POSIX_SPAWN_SETPGROUP;
        posix_spawnattr_setpgroup(&attr, 0);
    }
    posix_spawnattr_setflags(&attr, flags);

    std::vector<int> copies;  // closed again once the child has its own
    const STARTUPINFOW* si = request.startup;
    if (si && (si->dwFlags & STARTF_USESTDHANDLES)) {
        const HANDLE given[3] = {si->hStdInput, si->hStdOutput, si->hStdError};
        for (int target = 0; target < 3; ++target) {
            int fd = StdFd(given[target]);
            if (fd < 0) {
                posix_spawn_file_actions_addopen(&actions, target, "/dev/null", target == 0 ? O_RDONLY : O_WRONLY, 0);
            } else if (fd == target) {
                // dup2 onto itself would keep close-on-exec; a fresh duplicate clears it.
                int copy = fcntl(fd, F_DUPFD_CLOEXEC, 3);
                if (copy >= 0) {
                    copies.push_back(copy);
                    posix_spawn_file_actions_adddup2(&actions, copy, target);
                }
            } else {
                posix_spawn_file_actions_adddup2(&actions, fd, target);
            }
        }
    }
    // Nothing but the standard streams crosses into the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!request.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, request.cwd.c_str());

    pid_t pid = 0;
    const char* program = request.program.c_str();
    int rc = request.search ? posix_spawnp(&pid, program, &actions, &attr, argvp.data(), envp.data())
                            : posix_spawn(&pid, program, &actions, &attr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    for (int copy : copies) close(copy);
    if (rc != 0) {
        SetLastError(ErrorFromErrno(rc));
        return FALSE;
    }
    // Until we reap it, the child's id cannot be reused, so this pidfd is the child's.
    int pidfd = PidfdOpen(pid);
    if (pidfd < 0) {
        int err = errno;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        SetLastError(ErrorFromErrno(err));
        return FALSE;
    }
    auto process = std::make_shared<ProcessObj>(pidfd, pid, true);
    if (!Processes().Watch(process)) {
        PidfdSendSignal(pidfd, SIGKILL);
        waitpid(pid, nullptr, 0);
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
        return FALSE;
    }
    out->hProcess = InsertHandle(process);
    out->hThread = InsertHandle(process);
    out->dwProcessId = static_cast<DWORD>(pid);
    out->dwThreadId = static_cast<DWORD>(pid);
    return TRUE;
}

}  // namespace win32::detail

BOOL CreateProcessW(LPCWSTR lpApplicationName, LPWSTR lpCommandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                    BOOL, DWORD dwCreationFlags, LPVOID lpEnvironment, LPCWSTR lpCurrentDirectory,
                    LPSTARTUPINFOW lpStartupInfo, LPPROCESS_INFORMATION lpProcessInformation) {
    if ((!lpApplicationName && !lpCommandLine) || !lpStartupInfo || !lpProcessInformation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SpawnRequest request;
    std::vector<std::wstring> words = win32::SplitCommandLine(lpCommandLine ? lpCommandLine : lpApplicationName);
    request.program = win32::WideToUtf8(lpApplicationName ? std::wstring(lpApplicationName) : words[0]);
    if (request.program.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    for (auto& w : words) request.argv.push_back(win32::WideToUtf8(w));
    if (lpEnvironment) {
        request.inheritEnv = false;
        request.env = EnvironmentBlock(lpEnvironment, (dwCreationFlags & CREATE_UNICODE_ENVIRONMENT) != 0);
    }
    if (lpCurrentDirectory) request.cwd = win32::WideToUtf8(lpCurrentDirectory);
    request.search = !lpApplicationName && request.program.find('/') == std::string::npos;
    request.newGroup = (dwCreationFlags & CREATE_NEW_PROCESS_GROUP) != 0;
    request.startup = lpStartupInfo;
    return Spawn(request, lpProcessInformation);
}

HANDLE OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
    const pid_t pid = static_cast<pid_t>(dwProcessId);
    if (pid <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (auto child = Processes().Child(pid)) return InsertHandle(child);
    int pidfd = PidfdOpen(pid);
    if (pidfd < 0) {
        SetLastError(errno == ESRCH ? ERROR_INVALID_PARAMETER : ErrorFromErrno(errno));
        return nullptr;
    }
    // Not one we started: the kernel lets only the parent collect its exit status.
    auto process = std::make_shared<ProcessObj>(pidfd, pid, false);
    if (!Processes().Watch(process)) {
        SetLastError(ERROR_NO_SYSTEM_RESOURCES);
        return nullptr;
    }
    return InsertHandle(process);
}

BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode) {
    if (hProcess == GetCurrentProcess()) _exit(static_cast<int>(uExitCode));
    auto p = Lookup<ProcessObj>(hProcess, ObjType::Process);
    if (!p) return FALSE;
    {
        std::lock_guard<std::mutex> g(Dispatch().mu);
        if (p->exited) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        p->terminateRequested = true;
        p->terminateCode = uExitCode;
    }
    if (PidfdSendSignal(p->pidfd, SIGKILL) != 0) {
        // ESRCH: it ended meanwhile; the signal can never reach another process.
        SetLastError(errno == ESRCH ? ERROR_ACCESS_DENIED : ErrorFromErrno(errno));
        std::lock_guard<std::mutex> g(Dispatch().mu);
        p->terminateRequested = false;
        return FALSE;
    }
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode) {
    if (!lpExitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (hProcess == GetCurrentProcess()) {
        *lpExitCode = STILL_ACTIVE;
        return TRUE;
    }
    auto p = Lookup<ProcessObj>(hProcess, ObjType::Process);
    if (!p) return FALSE;
    std::lock_guard<std::mutex> g(Dispatch().mu);
    *lpExitCode = p->exitCode;
    return TRUE;
}

DWORD GetProcessId(HANDLE Process) {
    if (Process == GetCurrentProcess()) return GetCurrentProcessId();
    auto p = Lookup<ProcessObj>(Process, ObjType::Process);
    return p ? static_cast<DWORD>(p->pid) : 0;
}

BOOL QueryFullProcessImageNameW(HANDLE hProcess, DWORD, LPWSTR lpExeName, LPDWORD lpdwSize) {
    if (!lpExeName || !lpdwSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    pid_t pid = getpid();
    int pidfd = -1;
    std::shared_ptr<ProcessObj> p;
    if (hProcess != GetCurrentProcess()) {
        p = Lookup<ProcessObj>(hProcess, ObjType::Process);
        if (!p) return FALSE;
        pid = p->pid;
        pidfd = p->pidfd;
    }
    char buf[PATH_MAX];
    ssize_t n = readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), buf, sizeof buf - 1);
    // Alive after the read means the id still named this process during it.
    pollfd pfd{pidfd, POLLIN, 0};
    if (n <= 0 || (pidfd >= 0 && poll(&pfd, 1, 0) != 0)) {
        SetLastError(n <= 0 ? ErrorFromErrno(errno) : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const std::wstring path = win32::Utf8ToWide(std::string(buf, static_cast<size_t>(n)));
    if (path.size() + 1 > *lpdwSize) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::wmemcpy(lpExeName, path.c_str(), path.size() + 1);
    *lpdwSize = static_cast<DWORD>(path.size());
    return TRUE;
}

BOOL CreatePipe(PHANDLE hReadPipe, PHANDLE hWritePipe, LPSECURITY_ATTRIBUTES, DWORD) {
    if (!hReadPipe || !hWritePipe) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    *hReadPipe = InsertHandle(std::make_shared<FdObj>(fds[0], true));
    *hWritePipe = InsertHandle(std::make_shared<FdObj>(fds[1], true));
    return TRUE;
}

HANDLE GetStdHandle(DWORD nStdHandle) {
    static const HANDLE handles[3] = {InsertHandle(std::make_shared<FdObj>(0, false)),
                                      InsertHandle(std::make_shared<FdObj>(1, false)),
                                      InsertHandle(std::make_shared<FdObj>(2, false))};
    switch (nStdHandle) {
        case STD_INPUT_HANDLE: return handles[0];
        case STD_OUTPUT_HANDLE: return handles[1];
        case STD_ERROR_HANDLE: return handles[2];
        default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
    }
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped) {
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
    if (lpOverlapped || (!lpBuffer && nNumberOfBytesToRead)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto f = Lookup<FdObj>(hFile, ObjType::Pipe);
    if (!f) return FALSE;
    ssize_t n;
    do {
        n = read(f->fd, lpBuffer, nNumberOfBytesToRead);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        SetLastError(ErrorFromErrno(errno));
        return FALSE;
    }
    if (n == 0 && nNumberOfBytesToRead > 0) {
        SetLastError(ERROR_BROKEN_PIPE);
        return FALSE;
    }
    if (lpNumberOfBytesRead) *lpNumberOfBytesRead = static_cast<DWORD>(n);
    return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped) {
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
    if (lpOverlapped || (!lpBuffer && nNumberOfBytesToWrite)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto f = Lookup<FdObj>(hFile, ObjType::Pipe);
    if (!f) return FALSE;
    // A reader that went away must give an error, not end this process with SIGPIPE.
    sigset_t pipeOnly, old;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
    const auto* p = static_cast<const char*>(lpBuffer);
    size_t done = 0;
    int err = 0;
    while (done < nNumberOfBytesToWrite) {
        ssize_t n = write(f->fd, p + done, nNumberOfBytesToWrite - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (err == EPIPE) {
        timespec zero{};
        sigtimedwait(&pipeOnly, nullptr, &zero);  // drop the SIGPIPE raised for this thread
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = static_cast<DWORD>(done);
    if (err) {
        SetLastError(err == EPIPE ? ERROR_NO_DATA : ErrorFromErrno(err));
        return FALSE;
    }
    return TRUE;
}

namespace {

// The live process behind a handle: its id, and a pidfd to confirm it outlived a read
// (-1 for the calling process).
bool LiveProcess(HANDLE h, pid_t& pid, int& pidfd, std::shared_ptr<ProcessObj>& keep) {
    if (h == GetCurrentProcess()) {
        pid = getpid();
        pidfd = -1;
        return true;
    }
    keep = Lookup<ProcessObj>(h, ObjType::Process);
    if (!keep) return false;
    pid = keep->pid;
    pidfd = keep->pidfd;
    return true;
}

bool StillAlive(int pidfd) {
    if (pidfd < 0) return true;
    pollfd pfd{pidfd, POLLIN, 0};
    return poll(&pfd, 1, 0) == 0;
}

}  // namespace

BOOL GetProcessTimes(HANDLE hProcess, LPFILETIME lpCreationTime, LPFILETIME lpExitTime, LPFILETIME lpKernelTime,
                     LPFILETIME lpUserTime) {
    pid_t pid = 0;
    int pidfd = -1;
    std::shared_ptr<ProcessObj> keep;
    if (!LiveProcess(hProcess, pid, pidfd, keep)) return FALSE;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos || !StillAlive(pidfd)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Fields after the name, numbered as in proc(5): state 3, utime 14, stime 15, starttime 22.
    std::istringstream fields(line.substr(close + 2));
    std::vector<std::string> f{"", "", ""};  // fields 0 to 2 are not used
    std::string word;
    while (fields >> word) f.push_back(word);
    if (f.size() < 23) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const uint64_t unit = HundredNsPerClockTick();
    auto number = [&](size_t field) { return std::strtoull(f[field].c_str(), nullptr, 10); };
    const unsigned long long user = number(14) * unit;
    const unsigned long long kernel = number(15) * unit;
    const unsigned long long startTicks = number(22);
    // Start time is in ticks since boot; boot time is now minus the uptime.
    timespec real{}, boot{};
    clock_gettime(CLOCK_REALTIME, &real);
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const long double bootUnix = static_cast<long double>(real.tv_sec) + real.tv_nsec / 1e9L -
                                 (static_cast<long double>(boot.tv_sec) + boot.tv_nsec / 1e9L);
    const long double startUnix = bootUnix + static_cast<long double>(startTicks * unit) / 1e7L;
    StoreFileTime(lpCreationTime, static_cast<uint64_t>(startUnix * 1e7L) + 116444736000000000ull);
    StoreFileTime(lpExitTime, 0);
    StoreFileTime(lpKernelTime, kernel);
    StoreFileTime(lpUserTime, user);
    return TRUE;
}

BOOL K32GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS counters, DWORD cb) {
    if (!counters || cb < sizeof(PROCESS_MEMORY_COUNTERS)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    pid_t pid = 0;
    int pidfd = -1;
    std::shared_ptr<ProcessObj> keep;
    if (!LiveProcess(Process, pid, pidfd, keep)) return FALSE;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::map<std::string, SIZE_T> kb;
    std::string key;
    while (in >> key) {
        SIZE_T value = 0;
        if (key.size() > 2 && key.compare(0, 2, "Vm") == 0 && in >> value) kb[key] = value * 1024;
        std::string rest;
        std::getline(in, rest);
    }
    if (kb.empty() || !StillAlive(pidfd)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *counters = PROCESS_MEMORY_COUNTERS{};
    counters->cb = sizeof(PROCESS_MEMORY_COUNTERS);
    counters->WorkingSetSize = kb["VmRSS:"];
    counters->PeakWorkingSetSize = kb["VmHWM:"];
    counters->PagefileUsage = kb["VmData:"] + kb["VmStk:"];
    counters->PeakPagefileUsage = kb["VmPeak:"];
    return TRUE;
}

BOOL GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS ppsmemCounters, DWORD cb) {
    return K32GetProcessMemoryInfo(Process, ppsmemCounters, cb);
}
