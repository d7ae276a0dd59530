#include "channel_support.h"

#include <unistd.h>

#include <future>

namespace {

std::mutex g_transferMu;
std::vector<Transfer> g_transfers;

LRESULT CALLBACK FakePeerProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COPYDATA) {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        std::lock_guard lk(g_transferMu);
        g_transfers.push_back({cds->dwData, cds->cbData, std::string(static_cast<const char*>(cds->lpData), cds->cbData)});
        return 1;
    }
    return DefWindowProcA(h, m, wp, lp);
}

constexpr UINT kSendRequest = WM_APP + 7;

struct SendRequest {
    HWND to;
    COPYDATASTRUCT cds;
    bool ok = false;
};

}  // namespace

ChannelEvents& Events() {
    static ChannelEvents e;
    return e;
}

void ChannelEvents::Clear() {
    std::lock_guard lk(mu);
    texts.clear();
    ticks = 0;
    disconnectTicks.clear();
    logs.clear();
    blockEmpty = false;
}

bool ChannelEvents::WaitForTexts(size_t n, int seconds) {
    std::unique_lock lk(mu);
    return cv.wait_for(lk, std::chrono::seconds(seconds), [&] { return texts.size() >= n; });
}

bool ChannelEvents::HasLog(const std::string& needle) {
    std::lock_guard lk(mu);
    for (auto& l : logs)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

void RecvCallback(const char* data) {
    auto& e = Events();
    std::unique_lock lk(e.mu);
    std::string text = data;
    if (text.empty()) {
        ++e.ticks;
        e.cv.notify_all();
        e.cv.wait(lk, [&] { return !e.blockEmpty; });
        return;
    }
    if (text == "KIV_NOTIFY_ID_SDK_DISCONNECTED") e.disconnectTicks.push_back(e.ticks);
    e.texts.push_back(std::move(text));
    e.cv.notify_all();
}

void LogCallback(const char* line) {
    auto& e = Events();
    std::lock_guard lk(e.mu);
    e.logs.emplace_back(line);
}

std::string HostSuffix() {
    static int n = 0;
    return std::to_string(2000000000 - ::getpid() * 8 - (n++ % 8));
}

std::string OwnName(const std::string& suffix) { return "KivProxyUISdkClientWnd" + suffix; }
std::string PeerName(const std::string& suffix) { return "KivProxyUISdkServerWnd" + suffix; }

bool WaitForWindow(const std::string& name, bool present, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if ((FindWindowA(name.c_str(), name.c_str()) != nullptr) == present) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool WaitForOwnWindow(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Events().HasLog("CMessageTask::CreateMsgWind creatWind success")) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

FakePeer::FakePeer(const std::string& name) {
    {
        std::lock_guard lk(g_transferMu);
        g_transfers.clear();
    }
    std::promise<std::pair<HWND, DWORD>> made;
    thread_ = std::thread([&made, name] {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = FakePeerProc;
        wc.lpszClassName = name.c_str();
        RegisterClassExA(&wc);
        HWND h = CreateWindowExA(0, name.c_str(), name.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                 nullptr);
        made.set_value({h, GetCurrentThreadId()});
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0) > 0) {
            if (m.message == kSendRequest) {
                auto* req = reinterpret_cast<SendRequest*>(m.lParam);
                DWORD_PTR r = 0;
                req->ok = SendMessageTimeoutA(req->to, WM_COPYDATA, reinterpret_cast<WPARAM>(h),
                                              reinterpret_cast<LPARAM>(&req->cds), SMTO_BLOCK, 3000, &r) != 0;
                reinterpret_cast<std::promise<void>*>(m.wParam)->set_value();
                continue;
            }
            DispatchMessageA(&m);
        }
        DestroyWindow(h);
    });
    auto [h, tid] = made.get_future().get();
    hwnd_ = h;
    tid_ = tid;
}

FakePeer::~FakePeer() {
    PostThreadMessageA(tid_, WM_QUIT, 0, 0);
    thread_.join();
}

std::vector<Transfer> FakePeer::Take() {
    std::lock_guard lk(g_transferMu);
    auto v = std::move(g_transfers);
    g_transfers.clear();
    return v;
}

bool FakePeer::SendTo(HWND to, ULONG_PTR dwData, const std::string& bytesWithZero) {
    SendRequest req{to, {dwData, static_cast<DWORD>(bytesWithZero.size()), const_cast<char*>(bytesWithZero.data())}};
    std::promise<void> done;
    auto f = done.get_future();
    PostThreadMessageA(tid_, kSendRequest, reinterpret_cast<WPARAM>(&done), reinterpret_cast<LPARAM>(&req));
    f.wait();
    return req.ok;
}
