// Helpers that handlers of several kinds share: the own department, the share state told to the
// host in collaboration mode, the layouts that allow the local network tip, notices, and the
// panels and boxes whose windows are not built yet.

#include <cstring>
#include <list>
#include <string>
#include <utility>

#include "Src/dialogs/participant_wnd.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "win32_ui.h"
#include "windows.h"

namespace {
template <size_t N>
std::string TextOf(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// The layout number of the meeting frame, false without a frame object.
bool CurrentLayout(int32_t& layout) {
    ConfFrameWorkWnd* frame = msg_handler::GetConfFrameWorkWnd();
    if (frame == nullptr) {
        return false;
    }
    layout = frame->GetLayOut();
    return true;
}
}  // namespace

void msg_handler::UpdateWhiteBoardSharingList(const std::vector<ConfState::WhiteBoardShareInfo>& list) {
    ConfState::GetInstance()->SetWhiteBoardSharingOwnerList(list);
}

void NativeSdkMsgHandler::UpdateSelfDepartmentInfo() {
    ConfState* state = ConfState::GetInstance();
    const std::map<std::string, std::string> departments = state->GetDepartInfoMap();
    if (state->GetSelfIsAnonymous()) {
        return;
    }
    const uint32_t selfUserId = static_cast<uint32_t>(state->GetSelfUserId());
    PARTICIPANT_INFO self;
    if (selfUserId != 0) {
        NativeController::GetAttendeeInfoByUserId(selfUserId, self);
    }
    if (departments.count(self.number) != 0) {
        return;
    }
    if (selfUserId == 0) {
        return;
    }
    state->SetDepartInfo("", self.number);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnQueryCorpDepartmentInfoNotify({{self.accountId, self.number}});
    }
}

void NativeSdkMsgHandler::ShowParticipantWndIfHidden() {
    // The host's hide and side-window settings are not kept by this build, so only an open
    // panel keeps it from opening.
    ParticipantWnd* panel = ParticipantWnd::GetInstance();
    if (panel->IsWindow() || panel->IsWindowVisible()) {
        return;
    }
    panel->CreateWnd(msg_handler::GetFrameWorkMaskHwnd(), ConfState::GetInstance()->GetIsSendData());
}

void NativeSdkMsgHandler::ShowNoticeMsgBox(const std::wstring& contentKey, const std::wstring& identityText,
                                           int32_t displayKind) {
    LOG_INFO << "displayKind = " << displayKind << ", identity empty = " << identityText.empty();
    msg_handler::ShowNoticeBox(contentKey, displayKind);
}

void NativeSdkMsgHandler::NotifyMultiShareRecvState() {
    const ConfState* state = ConfState::GetInstance();
    if (m_nativeConfServiceCbk == nullptr || !state->GetIsCollaborateEnabled()) {
        return;
    }
    if (state->GetSharingList().empty()) {
        m_nativeConfServiceCbk->OnRecvShareStateNotify(0, "", "");
        return;
    }
    const ConfState::DataShareInfo owner = state->GetDefaultViewSharingOwnerInfo();
    m_nativeConfServiceCbk->OnRecvShareStateNotify(1, TextOf(owner.ownerName), TextOf(owner.ownerAccount));
}

bool NativeSdkMsgHandler::IsLocalNetworkTipAllowed() {
    int32_t layout = 0;
    if (!CurrentLayout(layout)) {
        return false;
    }
    switch (layout) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 5:
        case 10:
        case 12: {
            const ConfState* state = ConfState::GetInstance();
            return state->GetIsRecvDataSharing() && state->GetWatchingUserId() == 0;
        }
        default:
            return false;
    }
}

void NativeSdkMsgHandler::ShowNoDeviceErrorDialogs() {
    // The no-device error items and their boxes are not part of this build; nothing to show.
}
