#include "Src/dialogs/msg_box.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "windows.h"

namespace {

struct OpenBox {
    MsgBoxParam param;
    MsgBoxAnswer answer;
};

std::mutex g_mutex;
std::map<HWND, OpenBox> g_boxes;
std::vector<HWND> g_order;

void Forget(HWND box) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_boxes.erase(box);
    g_order.erase(std::remove(g_order.begin(), g_order.end(), box), g_order.end());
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
