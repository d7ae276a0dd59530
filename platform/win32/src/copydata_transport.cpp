// WM_COPYDATA between processes: a private runtime folder with one SOCK_SEQPACKET socket
// and one name entry per published window, a receiver thread that hands each transfer
// to the window's owner thread as a sent message, and pooled sender connections.
//
// Wire: the sender writes one packet of at most 64 KiB holding the header and the start of
// the data, then the rest in packets of at most 64 KiB;
// the receiver answers with one reply packet carrying the window procedure's result.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "win32_process.h"
#include "window_internal.h"

namespace win32::wnd {
namespace {

constexpr uint32_t kRequestMagic = 0x3144574B;  // "KWD1"
constexpr uint32_t kReplyMagic = 0x3252574B;    // "KWR2"
constexpr size_t kChunk = 64 * 1024;
constexpr size_t kMaxNameEntry = 64 * 1024;
constexpr size_t kPoolPerTarget = 4;
constexpr char kEntryTag[] = "KIVW1";

struct RequestHeader {
    uint32_t magic;
    uint32_t target;  // receiver's own handle
    uint32_t sender;  // sender's own handle (wParam), 0 when none
    uint32_t flags;
    uint64_t dwData;
    uint32_t cbData;
    uint32_t reserved;
};
static_assert(sizeof(RequestHeader) == 32);

enum : uint32_t { kReplyDelivered = 0, kReplyNoWindow = 1, kReplyHung = 2 };

struct ReplyPacket {
    uint32_t magic;
    uint32_t status;
    int64_t result;
};
static_assert(sizeof(ReplyPacket) == 16);

std::string EntryBase(const std::string& dir, DWORD pid, uint32_t hwnd) {
    return dir + "/" + std::to_string(pid) + "-" + std::to_string(hwnd);
}

bool ProcessAlive(DWORD pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

void RemoveEntry(const std::string& dir, DWORD pid, uint32_t hwnd) {
    const std::string base = EntryBase(dir, pid, hwnd);
    ::unlink((base + ".name").c_str());
    ::unlink((base + ".sock").c_str());
}

// "<pid>-<hwnd>.<ext>" -> pid, hwnd.
bool ParseEntryName(const char* name, const char* ext, DWORD* pid, uint32_t* hwnd) {
    char* end = nullptr;
    errno = 0;
    unsigned long p = std::strtoul(name, &end, 10);
    if (errno || end == name || *end != '-' || p == 0 || p > 0x7FFFFFFF) return false;
    const char* h = end + 1;
    unsigned long w = std::strtoul(h, &end, 10);
    if (errno || end == h || w == 0 || w > 0x7FFFFFFF || std::strcmp(end, ext) != 0) return false;
    *pid = static_cast<DWORD>(p);
    *hwnd = static_cast<uint32_t>(w);
    return true;
}

template <class Fn>
void ForEachEntry(const std::string& dir, const char* ext, Fn fn) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        DWORD pid;
        uint32_t hwnd;
        if (ParseEntryName(e->d_name, ext, &pid, &hwnd)) fn(pid, hwnd);
    }
    ::closedir(d);
}

void RemoveStaleEntries(const std::string& dir) {
    const DWORD self = GetCurrentProcessId();
    std::vector<std::pair<DWORD, uint32_t>> stale;
    auto check = [&](DWORD pid, uint32_t hwnd) {
        if (pid == self || !ProcessAlive(pid)) stale.emplace_back(pid, hwnd);
    };
    ForEachEntry(dir, ".name", check);
    ForEachEntry(dir, ".sock", check);
    for (auto& [pid, hwnd] : stale) RemoveEntry(dir, pid, hwnd);
}

std::string ChooseRuntimeDir() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (xdg && xdg[0] == '/' && ::stat(xdg, &st) == 0 && S_ISDIR(st.st_mode)) return std::string(xdg) + "/kiv-win32";
    return "/tmp/kiv-win32-" + std::to_string(::geteuid());
}

bool FitsSocketPath(const std::string& dir) {
    // "<dir>/<pid>-<hwnd>.sock" with ten digits each.
    return dir.size() + 1 + 10 + 1 + 10 + 5 < sizeof(sockaddr_un{}.sun_path);
}

bool MakeAddress(const std::string& path, sockaddr_un* addr) {
    if (path.size() >= sizeof(addr->sun_path)) return false;
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    std::memcpy(addr->sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool WriteWhole(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
        ssize_t n = ::write(fd, s.data() + off, s.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        off += static_cast<size_t>(n);
    }
    return true;
}

bool ReadEntry(const std::string& path, ForeignWindow* out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    std::string buf;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
              static_cast<size_t>(st.st_size) <= kMaxNameEntry;
    if (ok) {
        buf.resize(static_cast<size_t>(st.st_size));
        size_t off = 0;
        while (off < buf.size()) {
            ssize_t n = ::read(fd, buf.data() + off, buf.size() - off);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            off += static_cast<size_t>(n);
        }
        buf.resize(off);
    }
    ::close(fd);
    if (!ok) return false;
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t i = 0; i < buf.size(); ++i) {
        if (buf[i] == '\0') {
            fields.push_back(buf.substr(start, i - start));
            start = i + 1;
        }
    }
    if (fields.size() != 5 || fields[0] != kEntryTag) return false;
    out->tid = static_cast<DWORD>(std::strtoul(fields[1].c_str(), nullptr, 10));
    out->messageOnly = fields[2] == "1";
    out->cls = fields[3];
    out->title = fields[4];
    return true;
}

// ---- receiver ----

struct Connection {
    explicit Connection(int f) : fd(f) {}
    ~Connection() { ::close(fd); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const int fd;
    uint32_t hwnd = 0;     // window whose socket accepted it
    DWORD peerPid = 0;     // kernel-verified
    bool haveHeader = false;
    RequestHeader header{};
    std::vector<uint8_t> first;  // buffer for the packet that opens a transfer
    std::vector<uint8_t> data;
    size_t got = 0;
    std::atomic<bool> busy{false};  // a transfer is with the owner thread
};

void SendReply(int fd, uint32_t status, LRESULT result) {
    ReplyPacket rep{kReplyMagic, status, static_cast<int64_t>(result)};
    while (::send(fd, &rep, sizeof rep, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno == EINTR) {
    }
}

class Receiver {
public:
    void AddListener(int fd, uint32_t hwnd) {
        Start();
        {
            std::lock_guard lk(mu_);
            commands_.push_back({fd, hwnd});
        }
        Wake();
    }

    void RemoveListener(uint32_t hwnd) {
        {
            std::lock_guard lk(mu_);
            if (!started_) return;
            commands_.push_back({-1, hwnd});
        }
        Wake();
    }

private:
    struct Command {
        int fd;  // -1: remove the window's listener
        uint32_t hwnd;
    };

    void Start() {
        std::lock_guard lk(mu_);
        if (started_) return;
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
        wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.fd = wake_;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
        // Lives as long as the process; parked in epoll_wait when idle.
        std::thread([this] { Run(); }).detach();
        started_ = true;
    }

    void Wake() {
        uint64_t one = 1;
        while (::write(wake_, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }

    void Run() {
        epoll_event events[64];
        for (;;) {
            int n = ::epoll_wait(epoll_, events, 64, -1);
            if (n < 0) continue;
            for (int i = 0; i < n; ++i) {
                const int fd = events[i].data.fd;
                if (fd == wake_) {
                    uint64_t v;
                    while (::read(wake_, &v, sizeof v) > 0) {
                    }
                    ApplyCommands();
                } else if (listeners_.count(fd)) {
                    Accept(fd, listeners_[fd]);
                } else if (auto it = conns_.find(fd); it != conns_.end()) {
                    auto conn = it->second;
                    if (!ReadPacket(conn)) Drop(fd);
                }
            }
        }
    }

    void ApplyCommands() {
        std::vector<Command> cmds;
        {
            std::lock_guard lk(mu_);
            cmds.swap(commands_);
        }
        for (auto& c : cmds) {
            if (c.fd >= 0) {
                epoll_event ev{};
                ev.events = EPOLLIN;
                ev.data.fd = c.fd;
                ::epoll_ctl(epoll_, EPOLL_CTL_ADD, c.fd, &ev);
                listeners_[c.fd] = c.hwnd;
                continue;
            }
            for (auto it = listeners_.begin(); it != listeners_.end();) {
                if (it->second == c.hwnd) {
                    ::close(it->first);
                    it = listeners_.erase(it);
                } else {
                    ++it;
                }
            }
            std::vector<int> doomed;
            for (auto& [fd, conn] : conns_)
                if (conn->hwnd == c.hwnd) doomed.push_back(fd);
            for (int fd : doomed) Drop(fd);
        }
    }

    void Accept(int lfd, uint32_t hwnd) {
        for (;;) {
            int fd = ::accept4(lfd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) return;
            ucred cred{};
            socklen_t len = sizeof cred;
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != ::geteuid() ||
                cred.pid <= 0) {
                ::close(fd);  // another user's process never reaches a window
                continue;
            }
            auto conn = std::make_shared<Connection>(fd);
            conn->hwnd = hwnd;
            conn->peerPid = static_cast<DWORD>(cred.pid);
            epoll_event ev{};
            ev.events = EPOLLIN | EPOLLRDHUP;
            ev.data.fd = fd;
            ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
            conns_[fd] = std::move(conn);
        }
    }

    void Drop(int fd) {
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
        conns_.erase(fd);  // a transfer still with its owner keeps the socket open for the reply
    }

    // One packet; false when the connection must go.
    bool ReadPacket(const std::shared_ptr<Connection>& c) {
        if (!c->haveHeader) {
            // The first packet: the header, then the start of the data.
            if (c->first.empty()) c->first.resize(kChunk);
            ssize_t n = ::recv(c->fd, c->first.data(), c->first.size(), MSG_TRUNC | MSG_DONTWAIT);
            if (n < 0) return errno == EAGAIN || errno == EINTR;
            if (n < static_cast<ssize_t>(sizeof(RequestHeader)) || static_cast<size_t>(n) > c->first.size() ||
                c->busy.load())
                return false;
            RequestHeader h;
            std::memcpy(&h, c->first.data(), sizeof h);
            const size_t initial = static_cast<size_t>(n) - sizeof h;
            if (h.magic != kRequestMagic || h.cbData > kMaxCopyDataBytes || initial > h.cbData) return false;
            c->header = h;
            c->haveHeader = true;
            c->data.assign(c->first.begin() + sizeof h, c->first.begin() + static_cast<ptrdiff_t>(n));
            c->data.resize(h.cbData);
            c->got = initial;
        } else {
            const size_t want = std::min(kChunk, c->data.size() - c->got);
            ssize_t n = ::recv(c->fd, c->data.data() + c->got, want, MSG_TRUNC | MSG_DONTWAIT);
            if (n < 0) return errno == EAGAIN || errno == EINTR;
            if (n == 0 || static_cast<size_t>(n) > want) return false;
            c->got += static_cast<size_t>(n);
        }
        if (c->got < c->data.size()) return true;
        c->haveHeader = false;
        if (c->header.target != c->hwnd) {
            SendReply(c->fd, kReplyNoWindow, 0);
            return true;
        }
        c->busy = true;
        std::shared_ptr<Connection> keep = c;
        DeliverForeignCopyData(c->hwnd, c->peerPid, c->header.sender, static_cast<ULONG_PTR>(c->header.dwData),
                               std::move(c->data), c->header.flags, [keep](TransferStatus st, LRESULT r) {
                                   keep->busy = false;
                                   SendReply(keep->fd,
                                             st == TransferStatus::Delivered ? kReplyDelivered
                                             : st == TransferStatus::Hung    ? kReplyHung
                                                                             : kReplyNoWindow,
                                             r);
                               });
        c->data.clear();
        return true;
    }

    std::mutex mu_;
    bool started_ = false;
    int epoll_ = -1;
    int wake_ = -1;
    std::vector<Command> commands_;
    // Touched only by the receiver thread.
    std::map<int, uint32_t> listeners_;
    std::map<int, std::shared_ptr<Connection>> conns_;
};

// ---- process-wide state ----

struct Transport {
    std::once_flag dirOnce;
    std::string dir;
    Receiver receiver;
    std::mutex mu;
    std::set<uint32_t> published;
    std::map<std::string, std::vector<int>> pool;
};

Transport& T() {
    static Immortal<Transport> t;
    return t.get();
}

void CleanupAtExit() {
    auto& t = T();
    if (!t.mu.try_lock()) return;
    for (uint32_t hwnd : t.published) RemoveEntry(t.dir, GetCurrentProcessId(), hwnd);
    t.published.clear();
    t.mu.unlock();
}

int TakePooled(const std::string& path) {
    auto& t = T();
    std::lock_guard lk(t.mu);
    auto it = t.pool.find(path);
    if (it == t.pool.end() || it->second.empty()) return -1;
    int fd = it->second.back();
    it->second.pop_back();
    return fd;
}

void ReturnPooled(const std::string& path, int fd) {
    auto& t = T();
    {
        std::lock_guard lk(t.mu);
        auto& v = t.pool[path];
        if (v.size() < kPoolPerTarget) {
            v.push_back(fd);
            return;
        }
    }
    ::close(fd);
}

void DropPool(const std::string& path) {
    auto& t = T();
    std::vector<int> fds;
    {
        std::lock_guard lk(t.mu);
        auto it = t.pool.find(path);
        if (it == t.pool.end()) return;
        fds.swap(it->second);
        t.pool.erase(it);
    }
    for (int fd : fds) ::close(fd);
}

int64_t Remaining(int64_t deadline) { return deadline < 0 ? -1 : std::max<int64_t>(deadline - RealNowMs(), 0); }

// Waits for `events` on fd; while waiting without SMTO_BLOCK the thread keeps serving
// messages sent to its own windows, so two windows sending to each other cannot deadlock.
// Returns 1 ready, 0 deadline passed, -1 error.
int WaitFd(int fd, short events, int64_t deadline, bool serveOwnQueue) {
    for (;;) {
        int64_t left = Remaining(deadline);
        if (deadline >= 0 && left == 0) return 0;
        int slice = serveOwnQueue ? 10 : (left < 0 ? -1 : static_cast<int>(std::min<int64_t>(left, 1 << 30)));
        if (serveOwnQueue && left >= 0) slice = static_cast<int>(std::min<int64_t>(left, 10));
        pollfd p{fd, events, 0};
        int n = ::poll(&p, 1, slice);
        if (n < 0 && errno != EINTR) return -1;
        if (n > 0) return 1;
        if (serveOwnQueue) ProcessPendingSent();
    }
}

bool SendPacket(int fd, const void* buf, size_t len, int64_t deadline, bool serve, bool* timedOut) {
    for (;;) {
        ssize_t n = ::send(fd, buf, len, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n == static_cast<ssize_t>(len)) return true;
        if (n >= 0) return false;
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return false;
        int w = WaitFd(fd, POLLOUT, deadline, serve);
        if (w == 0) *timedOut = true;
        if (w != 1) return false;
    }
}

int Connect(const std::string& path) {
    sockaddr_un addr;
    if (!MakeAddress(path, &addr)) return -1;
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    while (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool PrepareRuntimeDir(const std::string& path) {
    if (path.empty()) return false;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

const std::string& RuntimeDir() {
    auto& t = T();
    std::call_once(t.dirOnce, [&t] {
        std::string dir = ChooseRuntimeDir();
        if (FitsSocketPath(dir) && PrepareRuntimeDir(dir)) {
            t.dir = dir;
            RemoveStaleEntries(dir);
        }
    });
    return t.dir;
}

bool Publish(uint32_t hwnd, DWORD tid, bool messageOnly, const std::string& cls, const std::string& title) {
    const std::string& dir = RuntimeDir();
    if (dir.empty()) return false;
    const std::string base = EntryBase(dir, GetCurrentProcessId(), hwnd);
    sockaddr_un addr;
    if (!MakeAddress(base + ".sock", &addr)) return false;
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    ::unlink(addr.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return false;
    }
    const std::string tmp = base + ".tmp";
    std::string entry = std::string(kEntryTag) + '\0' + std::to_string(tid) + '\0' + (messageOnly ? "1" : "0") + '\0' +
                        cls + '\0' + title + '\0';
    int ef = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = ef >= 0 && WriteWhole(ef, entry);
    if (ef >= 0) ::close(ef);
    ok = ok && ::rename(tmp.c_str(), (base + ".name").c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        ::unlink(addr.sun_path);
        ::close(fd);
        return false;
    }
    auto& t = T();
    {
        std::lock_guard lk(t.mu);
        if (t.published.empty()) {
            static std::once_flag atexitOnce;
            std::call_once(atexitOnce, [] { std::atexit(CleanupAtExit); });
        }
        t.published.insert(hwnd);
    }
    t.receiver.AddListener(fd, hwnd);
    return true;
}

void Unpublish(uint32_t hwnd) {
    auto& t = T();
    {
        std::lock_guard lk(t.mu);
        if (!t.published.erase(hwnd)) return;
    }
    RemoveEntry(t.dir, GetCurrentProcessId(), hwnd);
    t.receiver.RemoveListener(hwnd);
}

std::vector<ForeignWindow> ScanForeignWindows() {
    std::vector<ForeignWindow> out;
    const std::string& dir = RuntimeDir();
    if (dir.empty()) return out;
    const DWORD self = GetCurrentProcessId();
    std::vector<std::pair<DWORD, uint32_t>> stale;
    ForEachEntry(dir, ".name", [&](DWORD pid, uint32_t hwnd) {
        if (pid == self) return;
        if (!ProcessAlive(pid)) {
            stale.emplace_back(pid, hwnd);
            return;
        }
        ForeignWindow fw;
        fw.pid = pid;
        fw.hwnd = hwnd;
        if (ReadEntry(EntryBase(dir, pid, hwnd) + ".name", &fw)) out.push_back(std::move(fw));
    });
    for (auto& [pid, hwnd] : stale) RemoveEntry(dir, pid, hwnd);
    return out;
}

bool ForeignWindowAlive(const ForeignWindow& w) {
    const std::string& dir = RuntimeDir();
    if (dir.empty() || !ProcessAlive(w.pid)) return false;
    struct stat st {};
    return ::lstat((EntryBase(dir, w.pid, w.hwnd) + ".sock").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

TransferStatus SendForeignCopyData(const ForeignWindow& target, uint32_t senderHwnd, const COPYDATASTRUCT& cds,
                                   UINT flags, UINT timeoutMs, LRESULT* result) {
    const std::string& dir = RuntimeDir();
    if (dir.empty()) return TransferStatus::NoWindow;
    if (cds.cbData > kMaxCopyDataBytes) return TransferStatus::Failed;
    const std::string path = EntryBase(dir, target.pid, target.hwnd) + ".sock";
    const int64_t deadline = timeoutMs == INFINITE ? -1 : RealNowMs() + timeoutMs;
    const bool serve = !(flags & SMTO_BLOCK);

    RequestHeader h{};
    h.magic = kRequestMagic;
    h.target = target.hwnd;
    h.sender = senderHwnd;
    h.flags = flags;
    h.dwData = static_cast<uint64_t>(cds.dwData);
    h.cbData = cds.cbData;
    // Small transfers travel as one packet.
    const auto* bytes = static_cast<const uint8_t*>(cds.lpData);
    const size_t inFirst = std::min<size_t>(cds.cbData, kChunk - sizeof h);
    std::vector<uint8_t> opening(sizeof h + inFirst);
    std::memcpy(opening.data(), &h, sizeof h);
    if (inFirst) std::memcpy(opening.data() + sizeof h, bytes, inFirst);

    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = attempt == 0 ? TakePooled(path) : -1;
        const bool pooled = fd >= 0;
        if (!pooled) {
            fd = Connect(path);
            if (fd < 0) {
                const int err = errno;
                if (err == ECONNREFUSED || err == ENOENT) {
                    DropPool(path);
                    // Nobody listens: the owner died or its pid now belongs to someone else.
                    if (err == ECONNREFUSED || !ProcessAlive(target.pid)) RemoveEntry(dir, target.pid, target.hwnd);
                }
                return TransferStatus::NoWindow;
            }
        }
        bool timedOut = false;
        if (!SendPacket(fd, opening.data(), opening.size(), deadline, serve, &timedOut)) {
            ::close(fd);
            if (timedOut) return TransferStatus::TimedOut;
            if (pooled) continue;  // the receiver let an idle connection go: try a fresh one
            return TransferStatus::NoWindow;
        }
        bool sent = true;
        for (size_t off = inFirst; off < cds.cbData && sent; off += kChunk) {
            sent = SendPacket(fd, bytes + off, std::min<size_t>(kChunk, cds.cbData - off), deadline, serve, &timedOut);
        }
        if (!sent) {
            ::close(fd);
            return timedOut ? TransferStatus::TimedOut : TransferStatus::NoWindow;
        }
        int w = WaitFd(fd, POLLIN, deadline, serve);
        if (w != 1) {
            ::close(fd);  // a late reply must not be read as the answer to the next transfer
            return w == 0 ? TransferStatus::TimedOut : TransferStatus::Failed;
        }
        ReplyPacket rep{};
        ssize_t n;
        do {
            n = ::recv(fd, &rep, sizeof rep, MSG_TRUNC);
        } while (n < 0 && errno == EINTR);
        if (n != static_cast<ssize_t>(sizeof rep) || rep.magic != kReplyMagic) {
            ::close(fd);
            return TransferStatus::NoWindow;
        }
        ReturnPooled(path, fd);
        switch (rep.status) {
            case kReplyDelivered:
                *result = static_cast<LRESULT>(rep.result);
                return TransferStatus::Delivered;
            case kReplyHung:
                return TransferStatus::Hung;
            default:
                return TransferStatus::NoWindow;
        }
    }
    return TransferStatus::NoWindow;
}

}  // namespace win32::wnd
