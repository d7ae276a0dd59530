#include "Src/dialogs/msg_box.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "win32_time.h"
#include "windows.h"

namespace {

struct OpenBox {
    MsgBoxParam param;
    MsgBoxAnswer answer;
};

struct KeyRecord {
    HWND hwnd = nullptr;           // null once the box closed
    uint64_t reshowAfterMs = 0;    // on the layer's clock
};

std::mutex g_mutex;
std::map<HWND, OpenBox> g_boxes;
std::vector<HWND> g_order;
std::map<std::wstring, KeyRecord> g_keys;
constexpr size_t kKeyRecordsPurgeAt = 100;

// Under g_mutex: the box's key, if any, now holds back boxes only for its reshow interval (unless
// the key was forgotten and a newer box holds it).
void ReleaseKey(const MsgBoxParam& param, HWND box) {
    if (param.key.empty()) {
        return;
    }
    const auto it = g_keys.find(param.key);
    if (it != g_keys.end() && it->second.hwnd == box) {
        it->second.hwnd = nullptr;
        it->second.reshowAfterMs = GetTickCount64() + static_cast<uint64_t>(std::max(param.reshowInterval, 0)) * 1000;
    }
}

void Forget(HWND box) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_boxes.find(box);
    if (it != g_boxes.end()) {
        ReleaseKey(it->second.param, box);
        g_boxes.erase(it);
    }
    g_order.erase(std::remove(g_order.begin(), g_order.end(), box), g_order.end());
}

// Under g_mutex: whether a box with this key may show now; the open one when it is held back.
bool KeyAllows(const std::wstring& key, HWND& open) {
    if (key.empty()) {
        return true;
    }
    const auto it = g_keys.find(key);
    if (it == g_keys.end()) {
        return true;
    }
    open = it->second.hwnd;
    return open == nullptr && GetTickCount64() > it->second.reshowAfterMs;
}

// Under g_mutex: closed records whose interval has passed go once the table grows large.
void PurgeKeys() {
    if (g_keys.size() < kKeyRecordsPurgeAt) {
        return;
    }
    const uint64_t now = GetTickCount64();
    for (auto it = g_keys.begin(); it != g_keys.end();) {
        it = it->second.hwnd == nullptr && it->second.reshowAfterMs < now ? g_keys.erase(it) : std::next(it);
    }
}

// Runs the box's handler of a meeting-state change outside the lock (it may close the box).
void OnConfStateChanged(HWND box, int32_t stateId) {
    std::function<void(int32_t)> handler;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const auto it = g_boxes.find(box);
        if (it == g_boxes.end()) {
            return;
        }
        const auto found = it->second.param.stateHandlers.find(stateId);
        if (found == it->second.param.stateHandlers.end()) {
            return;
        }
        handler = found->second;
    }
    if (handler) {
        handler(stateId);
    }
}

LRESULT CALLBACK MsgBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kMsgBoxCloseMessage) {
        Forget(hwnd);
        DestroyWindow(hwnd);
        return 0;
    }
    if (message == WM_CONFSTATE_CHANGED) {
        OnConfStateChanged(hwnd, static_cast<int32_t>(wParam));
        return 0;
    }
    if (message == WM_DESTROY) {
        ConfState::GetInstance()->UnSubscribe(hwnd);
        Forget(hwnd);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

HWND ShowMsgBox(const MsgBoxParam& param, MsgBoxAnswer answer) {
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        HWND open = nullptr;
        if (!KeyAllows(param.key, open)) {
            lock.unlock();
            if (param.bringExistingToTop && open != nullptr && IsWindow(open)) {
                BringWindowToTop(open);
            }
            return nullptr;
        }
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = MsgBoxProc;
    wc.lpszClassName = L"MsgBoxImpl";
    RegisterClassExW(&wc);  // registered already by an earlier box of this process
    HWND box = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (box == nullptr) {
        LOG_ERR << "create message box failed";
        return nullptr;
    }
    std::vector<int32_t> watched;
    for (const auto& entry : param.stateHandlers) {
        watched.push_back(entry.first);
    }
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_boxes[box] = OpenBox{param, std::move(answer)};
        g_order.push_back(box);
        if (!param.key.empty()) {
            g_keys[param.key] = KeyRecord{box, 0};
        }
        PurgeKeys();
    }
    if (!watched.empty()) {
        ConfState::GetInstance()->Subscribe(box, watched);
    }
    return box;
}

void SendCloseWndMsg(HWND hwnd) {
    if (hwnd != nullptr && IsWindow(hwnd)) {
        SendMessageW(hwnd, kMsgBoxCloseMessage, 0, 0);
    }
}

std::vector<std::pair<HWND, MsgBoxParam>> OpenMsgBoxes() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::pair<HWND, MsgBoxParam>> open;
    for (HWND box : g_order) {
        open.emplace_back(box, g_boxes[box].param);
    }
    return open;
}

bool AnswerMsgBox(HWND box, int button, bool checked) {
    OpenBox taken;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_boxes.find(box);
        if (it == g_boxes.end()) {
            return false;
        }
        taken = std::move(it->second);
        ReleaseKey(taken.param, box);
        g_boxes.erase(it);
        g_order.erase(std::remove(g_order.begin(), g_order.end(), box), g_order.end());
    }
    taken.param.isChecked = checked;
    if (taken.answer) {
        taken.answer(button, taken.param);
    }
    if (IsWindow(box)) {
        DestroyWindow(box);
    }
    return true;
}

void ForgetMsgBoxKeys(const std::vector<std::wstring>& keys) {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const std::wstring& key : keys) {
        g_keys.erase(key);
    }
}
