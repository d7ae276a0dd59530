// The other process of the WM_COPYDATA tests.
//
//   serve <class> <title> [stall]   message-only window; prints "READY <hwnd>" and pumps.
//                                   Each transfer is answered with its length and echoed back
//                                   to the sender's window (wParam) with the same dwData.
//                                   dwData 0xDEAD ends the process normally. With "stall"
//                                   it never pumps after READY.
//   send <class> <title> <bytes> [uid]
//                                   finds the window and sends <bytes> bytes, optionally
//                                   after switching its effective user; prints
//                                   "SENT <ok> <result> <error>".

#include <sys/fsuid.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "windows.h"

namespace {

constexpr UINT kEcho = WM_APP + 1;
constexpr ULONG_PTR kExitCode = 0xDEAD;

struct Pending {
    HWND to = nullptr;
    ULONG_PTR dwData = 0;
    std::vector<char> data;
};
std::vector<Pending> g_pending;

LRESULT CALLBACK ServeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COPYDATA) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        if (cds->dwData == kExitCode) {
            PostQuitMessage(0);
            return 1;
        }
        Pending p;
        p.to = reinterpret_cast<HWND>(wp);
        p.dwData = cds->dwData;
        p.data.assign(static_cast<const char*>(cds->lpData), static_cast<const char*>(cds->lpData) + cds->cbData);
        g_pending.push_back(std::move(p));
        PostMessageA(hwnd, kEcho, 0, 0);
        return static_cast<LRESULT>(cds->cbData);
    }
    if (msg == kEcho) {
        auto pending = std::move(g_pending);
        g_pending.clear();
        for (auto& p : pending) {
            COPYDATASTRUCT out{p.dwData, static_cast<DWORD>(p.data.size()), p.data.data()};
            DWORD_PTR r = 0;
            SendMessageTimeoutA(p.to, WM_COPYDATA, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&out),
                                SMTO_BLOCK | SMTO_ABORTIFHUNG, 5000, &r);
        }
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

int Serve(const char* cls, const char* title, bool stall) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ServeProc;
    wc.lpszClassName = cls;
    RegisterClassExA(&wc);
    HWND hwnd = CreateWindowExA(0, cls, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!hwnd) return 2;
    std::printf("READY %lu\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hwnd)));
    std::fflush(stdout);
    if (stall) {
        for (;;) ::pause();
    }
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
    DestroyWindow(hwnd);
    return 0;
}

int Send(const char* cls, const char* title, size_t bytes, const char* uid) {
    if (uid) {
        // Another user's identity for the socket credentials, while file access stays
        // ours so that the connection attempt reaches the receiver's own check.
        const uid_t u = static_cast<uid_t>(std::strtoul(uid, nullptr, 10));
        if (::setresuid(0, u, 0) != 0) return 3;
        ::setfsuid(0);
    }
    HWND target = FindWindowA(cls, title);
    std::vector<char> data(bytes, 'x');
    COPYDATASTRUCT cds{7, static_cast<DWORD>(bytes), data.data()};
    DWORD_PTR r = 0;
    LRESULT ok = target ? SendMessageTimeoutA(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_BLOCK,
                                              3000, &r)
                        : 0;
    std::printf("SENT %d %lu %u\n", ok ? 1 : 0, static_cast<unsigned long>(r),
                static_cast<unsigned>(ok ? 0 : target ? GetLastError() : ERROR_INVALID_WINDOW_HANDLE));
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "serve") == 0)
        return Serve(argv[2], argv[3], argc >= 5 && std::strcmp(argv[4], "stall") == 0);
    if (argc >= 5 && std::strcmp(argv[1], "send") == 0)
        return Send(argv[2], argv[3], std::strtoul(argv[4], nullptr, 10), argc >= 6 ? argv[5] : nullptr);
    std::fprintf(stderr, "usage: serve <class> <title> [stall] | send <class> <title> <bytes> [uid]\n");
    return 1;
}
