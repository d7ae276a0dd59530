// WM_COPYDATA between this process and a peer program.

#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../src/window_internal.h"
#include "support/peer_process.h"
#include "windows.h"

namespace {

const char* kPeer = "platform_win32_copydata_peer";

std::string Unique(const char* what) { return std::string(what) + "-" + std::to_string(::getpid()); }

// What our receiving window saw.
struct Received {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::string> texts;
    std::vector<ULONG_PTR> dwData;
    std::vector<DWORD> senders;
    std::vector<HWND> wparams;
    DWORD expectedPid = 0;  // 0: accept every sender
    int refused = 0;
};
Received g_rx;

LRESULT CALLBACK RxProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COPYDATA) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        std::lock_guard lk(g_rx.mu);
        const DWORD sender = GetCopyDataSenderProcessId();
        g_rx.senders.push_back(sender);
        if (g_rx.expectedPid && sender != g_rx.expectedPid) {
            ++g_rx.refused;
            g_rx.cv.notify_all();
            return 0;
        }
        g_rx.texts.emplace_back(static_cast<const char*>(cds->lpData), cds->cbData);
        g_rx.dwData.push_back(cds->dwData);
        g_rx.wparams.push_back(reinterpret_cast<HWND>(wp));
        g_rx.cv.notify_all();
        return 1;
    }
    return DefWindowProcA(h, m, wp, lp);
}

// A window of this process that receives on its own thread.
class Receiver {
public:
    Receiver() {
        static const bool registered = [] {
            WNDCLASSEXA wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = RxProc;
            wc.lpszClassName = "WinCopyDataRx";
            return RegisterClassExA(&wc) != 0;
        }();
        EXPECT_TRUE(registered);
        {
            std::lock_guard lk(g_rx.mu);
            g_rx.texts.clear();
            g_rx.dwData.clear();
            g_rx.senders.clear();
            g_rx.wparams.clear();
            g_rx.expectedPid = 0;
            g_rx.refused = 0;
        }
        std::promise<HWND> made;
        thread_ = std::thread([&made, this] {
            tid_ = GetCurrentThreadId();
            made.set_value(CreateWindowExA(0, "WinCopyDataRx", Unique("rx").c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE,
                                           nullptr, nullptr, nullptr));
            MSG m;
            while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
        });
        hwnd_ = made.get_future().get();
    }
    ~Receiver() {
        PostThreadMessageA(tid_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND hwnd() const { return hwnd_; }

    // Waits (real time) until `n` transfers arrived or were refused.
    bool WaitFor(size_t n) {
        std::unique_lock lk(g_rx.mu);
        return g_rx.cv.wait_for(lk, std::chrono::seconds(10), [n] { return g_rx.senders.size() >= n; });
    }

private:
    std::thread thread_;
    std::atomic<DWORD> tid_{0};
    HWND hwnd_ = nullptr;
};

HWND StartServer(PeerProcess& peer, const std::string& cls, const std::string& title, bool stall = false) {
    std::vector<std::string> args{"serve", cls, title};
    if (stall) args.push_back("stall");
    if (!peer.Start(kPeer, args)) return nullptr;
    if (peer.ReadLine().rfind("READY ", 0) != 0) return nullptr;
    return FindWindowExA(HWND_MESSAGE, nullptr, cls.c_str(), title.c_str());
}

LRESULT SendBytes(HWND to, HWND from, const std::string& text, ULONG_PTR dwData, UINT timeout, DWORD_PTR* r) {
    COPYDATASTRUCT cds{dwData, static_cast<DWORD>(text.size()), const_cast<char*>(text.data())};
    return SendMessageTimeoutA(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from), reinterpret_cast<LPARAM>(&cds),
                               SMTO_BLOCK | SMTO_ABORTIFHUNG, timeout, r);
}

class CopyDataExchange : public ::testing::TestWithParam<size_t> {};

TEST_P(CopyDataExchange, RoundTripBetweenProcesses) {
    Receiver rx;
    PeerProcess peer;
    const std::string cls = Unique("WinPeerClass");
    HWND remote = StartServer(peer, cls, "echo");
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(IsWindow(remote));
    DWORD pid = 0;
    GetWindowThreadProcessId(remote, &pid);
    EXPECT_EQ(pid, static_cast<DWORD>(peer.pid()));

    std::string text(GetParam(), '\0');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
    DWORD_PTR r = 0;
    ASSERT_NE(SendBytes(remote, rx.hwnd(), text, 0x55AA, 3000, &r), 0) << GetLastError();
    EXPECT_EQ(r, text.size());
    ASSERT_TRUE(rx.WaitFor(1));
    std::lock_guard lk(g_rx.mu);
    ASSERT_EQ(g_rx.texts.size(), 1u);
    EXPECT_EQ(g_rx.texts[0], text);
    EXPECT_EQ(g_rx.dwData[0], 0x55AAu);
    EXPECT_EQ(g_rx.senders[0], static_cast<DWORD>(peer.pid()));
    EXPECT_EQ(g_rx.wparams[0], remote);  // the peer's handle maps back to the same proxy
}

INSTANTIATE_TEST_SUITE_P(Sizes, CopyDataExchange, ::testing::Values(0, 1, 1023, 1024, 1034, 65503, 65504, 65505, 65536, 200000));

TEST(CopyDataErrors, TimeoutWhenThePeerDoesNotPumpThenInvalidAfterItDies) {
    PeerProcess peer;
    const std::string cls = Unique("WinStallClass");
    HWND remote = StartServer(peer, cls, "stall", true);
    ASSERT_NE(remote, nullptr);
    DWORD_PTR r = 0;
    EXPECT_EQ(SendBytes(remote, nullptr, "hello", 0, 200, &r), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TIMEOUT));
    const pid_t deadPid = peer.pid();
    peer.Kill();
    peer.Wait();
    EXPECT_FALSE(IsWindow(remote));
    EXPECT_EQ(SendBytes(remote, nullptr, "hello", 0, 200, &r), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    // The dead process's entries are cleaned up by the next lookup.
    EXPECT_EQ(FindWindowA(cls.c_str(), "stall"), nullptr);
    const std::string& dir = win32::wnd::RuntimeDir();
    ASSERT_FALSE(dir.empty());
    const std::string prefix = std::to_string(deadPid) + "-";
    DIR* d = ::opendir(dir.c_str());
    ASSERT_NE(d, nullptr);
    while (dirent* e = ::readdir(d)) EXPECT_NE(std::string(e->d_name).rfind(prefix, 0), 0u) << e->d_name;
    ::closedir(d);
}

TEST(CopyDataErrors, InvalidAfterThePeerExitsNormally) {
    PeerProcess peer;
    const std::string cls = Unique("WinExitClass");
    HWND remote = StartServer(peer, cls, "exit");
    ASSERT_NE(remote, nullptr);
    DWORD_PTR r = 0;
    EXPECT_NE(SendBytes(remote, nullptr, "bye", 0xDEAD, 3000, &r), 0);
    EXPECT_EQ(peer.Wait(), 0);
    EXPECT_FALSE(IsWindow(remote));
    EXPECT_EQ(SendBytes(remote, nullptr, "again", 0, 3000, &r), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(FindWindowA(cls.c_str(), "exit"), nullptr);
}

TEST(CopyDataErrors, OversizedBlockIsRefusedBeforeSending) {
    PeerProcess peer;
    HWND remote = StartServer(peer, Unique("WinBigClass"), "big");
    ASSERT_NE(remote, nullptr);
    COPYDATASTRUCT cds{0, win32::wnd::kMaxCopyDataBytes + 1, nullptr};
    std::vector<char> big(cds.cbData);
    cds.lpData = big.data();
    DWORD_PTR r = 0;
    EXPECT_EQ(SendMessageTimeoutA(remote, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK, 3000, &r), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // Only WM_COPYDATA crosses processes.
    EXPECT_EQ(SendMessageTimeoutA(remote, WM_USER, 0, 0, SMTO_BLOCK, 3000, &r), 0);
    EXPECT_FALSE(PostMessageA(remote, WM_USER, 0, 0));
}

TEST(CopyDataSenders, WindowSeesTheKernelVerifiedSenderAndRefusesOthers) {
    Receiver rx;
    PeerProcess expected;
    ASSERT_TRUE(expected.Start(kPeer, {"send", "WinCopyDataRx", Unique("rx"), "10"}));
    const pid_t expectedPid = expected.pid();
    {
        std::lock_guard lk(g_rx.mu);
        g_rx.expectedPid = static_cast<DWORD>(expectedPid);
    }
    EXPECT_EQ(expected.ReadLine(), "SENT 1 1 0");
    PeerProcess stranger;
    ASSERT_TRUE(stranger.Start(kPeer, {"send", "WinCopyDataRx", Unique("rx"), "10"}));
    EXPECT_EQ(stranger.ReadLine(), "SENT 1 0 0");  // delivered, refused by the window
    std::lock_guard lk(g_rx.mu);
    EXPECT_EQ(g_rx.texts.size(), 1u);
    EXPECT_EQ(g_rx.refused, 1);
    ASSERT_EQ(g_rx.senders.size(), 2u);
    EXPECT_EQ(g_rx.senders[0], static_cast<DWORD>(expectedPid));
    EXPECT_EQ(g_rx.senders[1], static_cast<DWORD>(stranger.pid()));
}

TEST(CopyDataSenders, AnotherUserNeverReachesTheWindow) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Receiver rx;
    PeerProcess other;
    ASSERT_TRUE(other.Start(kPeer, {"send", "WinCopyDataRx", Unique("rx"), "10", "65534"}));
    const std::string line = other.ReadLine();
    EXPECT_EQ(line.rfind("SENT 0 ", 0), 0u) << line;
    other.Wait();  // its exit code is of no interest (a leak checker cannot run as that user)
    std::lock_guard lk(g_rx.mu);
    EXPECT_TRUE(g_rx.senders.empty());
}

TEST(CopyDataSenders, MalformedHeaderDropsOnlyThatConnection) {
    Receiver rx;
    const std::string path = win32::wnd::RuntimeDir() + "/" + std::to_string(::getpid()) + "-" +
                             std::to_string(reinterpret_cast<uintptr_t>(rx.hwnd())) + ".sock";
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // A header that claims 4 GiB of data.
    uint32_t header[8] = {0x3144574B, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(rx.hwnd())), 0, 0, 0, 0,
                          0xFFFFFFFFu, 0};
    ASSERT_EQ(::send(fd, header, sizeof header, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof header));
    char buf[16];
    EXPECT_EQ(::recv(fd, buf, sizeof buf, 0), 0);  // closed without an answer
    ::close(fd);
    // A header whose packet carries more data than it announces.
    fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    std::vector<uint32_t> packet(std::begin(header), std::end(header));
    packet[6] = 4;  // cbData 4, followed by 8 bytes
    packet.push_back(0);
    packet.push_back(0);
    ASSERT_EQ(::send(fd, packet.data(), packet.size() * 4, MSG_NOSIGNAL), static_cast<ssize_t>(packet.size() * 4));
    EXPECT_EQ(::recv(fd, buf, sizeof buf, 0), 0);
    ::close(fd);
    // The window still works for a proper sender.
    PeerProcess peer;
    ASSERT_TRUE(peer.Start(kPeer, {"send", "WinCopyDataRx", Unique("rx"), "3"}));
    EXPECT_EQ(peer.ReadLine(), "SENT 1 1 0");
}

}  // namespace
