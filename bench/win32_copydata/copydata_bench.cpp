// WM_COPYDATA round trip to another process (SendMessageTimeoutA) beside a raw
// SOCK_SEQPACKET socketpair ping-pong between two processes, same payloads, same run.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "windows.h"

extern char** environ;

namespace {

constexpr char kClass[] = "KivBenchCopyData";

// ---- the receiving process ----

LRESULT CALLBACK ServeProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COPYDATA) return static_cast<LRESULT>(reinterpret_cast<const COPYDATASTRUCT*>(lp)->cbData);
    return DefWindowProcA(h, m, wp, lp);
}

int Serve(const char* title) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ServeProc;
    wc.lpszClassName = kClass;
    RegisterClassExA(&wc);
    if (!CreateWindowExA(0, kClass, title, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) return 2;
    std::printf("READY\n");
    std::fflush(stdout);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}

// ---- reference: a forked echo over a socketpair ----

int g_pairFd = -1;
pid_t g_pairChild = -1;

void StartPairEcho() {
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) != 0) return;
    g_pairChild = ::fork();
    if (g_pairChild == 0) {
        ::close(sv[0]);
        std::vector<char> buf(1 << 17);
        for (;;) {
            ssize_t n = ::recv(sv[1], buf.data(), buf.size(), 0);
            if (n <= 0) ::_exit(0);
            int64_t reply[2] = {0, n};  // status and result, as the real reply carries
            if (::send(sv[1], reply, sizeof reply, MSG_NOSIGNAL) < 0) ::_exit(0);
        }
    }
    ::close(sv[1]);
    g_pairFd = sv[0];
}

void BM_SocketpairPingPong(benchmark::State& state) {
    std::vector<char> data(static_cast<size_t>(state.range(0)), 'x');
    int64_t reply[2];
    for (auto _ : state) {
        if (::send(g_pairFd, data.data(), data.size(), MSG_NOSIGNAL) < 0 ||
            ::recv(g_pairFd, reply, sizeof reply, 0) != sizeof reply) {
            state.SkipWithError("echo process gone");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// ---- ours ----

HWND g_target = nullptr;

void BM_SendMessageTimeoutCopyData(benchmark::State& state) {
    std::vector<char> data(static_cast<size_t>(state.range(0)), 'x');
    COPYDATASTRUCT cds{1, static_cast<DWORD>(data.size()), data.data()};
    for (auto _ : state) {
        DWORD_PTR r = 0;
        if (!SendMessageTimeoutA(g_target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                 SMTO_BLOCK | SMTO_ABORTIFHUNG, 3000, &r) ||
            r != data.size()) {
            state.SkipWithError("transfer failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// 1034 bytes: the channel's largest piece.
BENCHMARK(BM_SocketpairPingPong)->Arg(16)->Arg(1034)->Arg(60000);
BENCHMARK(BM_SendMessageTimeoutCopyData)->Arg(16)->Arg(1034)->Arg(60000);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--serve") == 0) return Serve(argv[2]);

    StartPairEcho();  // before any thread exists

    const std::string title = "bench-" + std::to_string(::getpid());
    int out[2];
    if (::pipe(out) != 0) return 1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    std::string self = "/proc/self/exe", flag = "--serve", t = title;
    char* args[] = {self.data(), flag.data(), t.data(), nullptr};
    pid_t server = -1;
    if (posix_spawn(&server, "/proc/self/exe", &fa, nullptr, args, environ) != 0) return 1;
    ::close(out[1]);
    char line[16] = {};
    if (::read(out[0], line, sizeof line - 1) <= 0) return 1;
    g_target = FindWindowA(kClass, title.c_str());
    if (!g_target) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    ::close(g_pairFd);
    ::waitpid(g_pairChild, nullptr, 0);
    return 0;
}
