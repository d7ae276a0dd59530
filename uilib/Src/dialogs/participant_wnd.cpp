#include "Src/dialogs/participant_wnd.h"

#include "infra/async/async_manager.h"
#include "infra/config/app_config.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "windows.h"

namespace {
const wchar_t kParticipantClass[] = L"ParticipantWnd";
const wchar_t kPanelName[] = L"Participant";
// The first size of the panel.
constexpr int kPanelWidth = 300;
constexpr int kPanelHeight = 636;
}  // namespace

void ParticipantContainer::ShowNotInConf() {
    LOG_INFO << "start";
    if (ConfState::GetInstance()->GetConfIsInBreakoutConf() || AppConfig::IsHideOfflineParticipantsList()) {
        return;
    }
    m_notInConfRequested = true;
    m_listType = kListNotInConf;
}

ParticipantWnd::ParticipantWnd() {
    // Made now, so that CreateWnd from another thread only copies it.
    GetWeakFlag();
}

ParticipantWnd* ParticipantWnd::GetInstance() {
    static ParticipantWnd panel;
    return &panel;
}

void ParticipantWnd::CreateWnd(HWND hWndParent, bool isIndependent) {
    LOG_INFO << "hWndParent = " << static_cast<const void*>(hWndParent) << ", isIndependent = " << isIndependent;
    const BOOL posted = AsyncManager::GetInstance()->PostTask(
        ToWeakCallback([this, hWndParent, isIndependent] { CreateWndImpl(hWndParent, isIndependent); }));
    if (!posted) {
        LOG_ERR << "post CreateWndImpl failed";
    }
}

void ParticipantWnd::CreateWndImpl(HWND hWndParent, bool isIndependent) {
    const ConfState* state = ConfState::GetInstance();
    if (state->GetConfInfo().isAudience != 0) {
        LOG_INFO << "role: audience.";
        return;
    }
    if (hWndParent == nullptr || !::IsWindow(hWndParent)) {
        LOG_INFO << "Not in conf";
        return;
    }
    const bool attach = !isIndependent;
    HWND parent = hWndParent;
    if (!attach && state->GetIsSendData()) {
        parent = GetDesktopWindow();
    }
    if (IsWindow() && m_isAttached != attach) {
        LOG_INFO << "Recreate window Participant";
        DestroyWnd();
    }
    m_isAttached = attach;
    if (!CreateWindowIfAbsent(parent)) {
        return;
    }
    // The frame lays out no side area here, so an attached panel is shown by itself as well.
    ShowWindow(m_hWnd, SW_SHOW);
}

bool ParticipantWnd::CreateWindowIfAbsent(HWND parent) {
    if (IsWindow()) {
        return true;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &ParticipantWnd::WndProc;
    wc.lpszClassName = kParticipantClass;
    RegisterClassExW(&wc);  // registered already by an earlier panel window of this process
    // The desktop owns a top-level window.
    HWND owner = parent == GetDesktopWindow() ? nullptr : parent;
    m_hWnd = CreateWindowExW(WS_EX_TOOLWINDOW, kParticipantClass, kPanelName, WS_POPUP, 0, 0, kPanelWidth, kPanelHeight,
                             owner, nullptr, nullptr, nullptr);
    if (m_hWnd == nullptr) {
        LOG_ERR << "create participant window failed";
        m_isAttached = false;
        return false;
    }
    m_parent = parent;
    InitWindow();
    return true;
}

void ParticipantWnd::InitWindow() {
    m_container = std::make_unique<ParticipantContainer>();
    if (m_notInConfRequested) {
        m_container->ShowNotInConf();
        m_notInConfRequested = false;
    }
    LOG_INFO << "STRT";
}

LRESULT CALLBACK ParticipantWnd::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        ParticipantWnd* panel = GetInstance();
        if (panel->m_hWnd == hwnd) {
            panel->OnFinalMessage();
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void ParticipantWnd::OnFinalMessage() {
    LOG_INFO << "start";
    m_container.reset();
    m_hWnd = nullptr;
    m_parent = nullptr;
    m_isAttached = false;
}

void ParticipantWnd::DestroyWnd() {
    if (IsWindow()) {
        DestroyWindow(m_hWnd);
    }
    m_notInConfRequested = false;
}

void ParticipantWnd::ShowNotInConf() {
    m_notInConfRequested = true;
    if (m_container) {
        m_container->ShowNotInConf();
        m_notInConfRequested = false;
    }
}

bool ParticipantWnd::IsWindow() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }

bool ParticipantWnd::IsWindowVisible() const { return IsWindow() && ::IsWindowVisible(m_hWnd); }
