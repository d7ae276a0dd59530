// Handlers that finish a meeting: the host's leave or end request and the forced close of
// meeting and call.

#include <map>

#include "controller/native_controller.h"
#include "infra/config/app_config.h"
#include "infra/errors/error_msg.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "infra/util/sensitive_word_filter.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "state/conf_state.h"
#include "windows.h"

namespace {
constexpr int kLeaveReason = 7;
constexpr int32_t kEndedByAutoReject = 414100048;
constexpr UINT kMsgShowDataControl = 2052;

// Codes whose end is explained in a prompt before anything is torn down, with the prompt's text.
const std::map<int32_t, const char*>& PromptKeys() {
    static const std::map<int32_t, const char*> keys = {
        {111071073, "CONF_NOT_ALLOW_ANONYMOUS"},
        {111071074, "CONF_ONLY_ALLOW_IN_COMPANY"},
        {111071075, "CONF_ONLY_ALLOW_INVITED"},
        {111071077, "ONLY_AUTHORIZED_USERS_CAN_JOIN_THIS_MEETING"},
        {111072101, "NOTIFY_JOIN_FAILED_MAX_PARTICIPANT"},
        {111072504, "PARTICIPANT_REACH_MAX_NUM"},
        {111076003, "CONFERENCE_MEMBER_RESOURCE_HAS_BEEN_RUN_OUT"},
        {111111007, "SERVICE_ERROR_JOIN_FAILED"},
        {411000108, "SERVICE_ERROR_JOIN_FAILED"},
        {112051014, "AUDIENCE_CAPACITY_REACHED"},
        {411000100, "SEP_31"},
        {414100003, "SEP_31"},
        {414100061, "JOINBEFOREHOST_WAIT_TIMEOUT"},
        {414100062, "JOINBEFOREHOST_MEETING_CANCELLED"},
        {414100063, "JOINBEFOREHOST_NETWORK_EXCEPTION"},
    };
    return keys;
}
}  // namespace

LRESULT NativeMainWnd::OnConfEndedNotify(WPARAM wParam, LPARAM lParam) {
    const auto code = static_cast<int32_t>(wParam);
    LOG_INFO << "start";
    LOG_INFO << "result " << code;
    // Shared with the prompt's button, which may run after this handler returned.
    std::shared_ptr<KIVSDK::tagConfEndInfo> info(reinterpret_cast<KIVSDK::tagConfEndInfo*>(lParam),
                                                 native_main_wnd_detail::RequestDeleter<KIVSDK::tagConfEndInfo>());
    if (m_confEndedPromptBox != nullptr && IsWindow(m_confEndedPromptBox) && code == kEndedByAutoReject) {
        LOG_INFO << "is auto reject ,so return ";
        return 0;
    }
    std::string key;
    std::string text;
    const auto prompt = PromptKeys().find(code);
    if (prompt != PromptKeys().end()) {
        key = prompt->second;
        text = LangManager::GetLangString(key);
    } else if (AppConfig::IsConfEndShowTips()) {
        // The error table's text first, else the end-reason key's.
        text = ErrorMsg::GetInstance()->GetErrorMsg(code);
        if (text.empty() && !EndReasonKey(code).empty()) {
            key = EndReasonKey(code);
            text = LangManager::GetLangString(key);
        }
    }
    const bool showPrompt = prompt != PromptKeys().end() || !text.empty();
    if (showPrompt && m_showConfEndedPrompt) {
        auto weak = GetWeakFlag();
        m_confEndedPromptBox = m_showConfEndedPrompt(key, text, [this, weak, code, info] {
            if (!weak.expired()) {
                HandleConfEndedNotify(code, info);
            }
        });
        return 0;
    }
    HandleConfEndedNotify(code, std::move(info));
    return 0;
}

void NativeMainWnd::HandleConfEndedNotify(int32_t code, std::shared_ptr<KIVSDK::tagConfEndInfo> info) {
    if (SensitiveWordFilter* filter = SensitiveWordFilter::GetInstance()) {
        filter->Clear();
    }
    const std::string confId = info ? native_controller_detail::NameOf(info->confId) : std::string();
    const bool isP2PConf = info && ConfState::GetInstance()->GetIsP2pConf();
    if (info) {
        LOG_INFO << "confId: " << confId << ", isP2PConf: " << isP2PConf << ", endReason: " << info->endReason;
    }
    SendMessageW(m_hWnd, kMsgShowDataControl, 0, 0);
    SendMessageW(m_hWnd, WM_NATIVE_UNINIT_VIDEO_FRAME, 0, 0);
    NativeController::NotifyConfEndedToHost(code, isP2PConf, confId);
}

LRESULT NativeMainWnd::OnLeaveMeeting(WPARAM wParam) {
    LOG_INFO << "start";
    const bool isEnd = wParam != 0;
    if (!m_confFrameWorkWnd.IsWindowLive()) {
        LOG_ERR << "frameInter is NULL";
        return 1;
    }
    if (ConfState::GetInstance()->IsChairMan()) {
        LOG_INFO << "Is chairman";
        m_confFrameWorkWnd.LeaveEndConf(isEnd, 0);
    } else {
        LOG_INFO << "Is not chairman";
        m_confFrameWorkWnd.LeaveEndConf(false, 0);
    }
    LOG_INFO << "end";
    // The host hears the end flag it asked for, whatever the role allowed.
    NativeController::NotifyLeaveConfResult(0, isEnd, kLeaveReason, ConfState::GetInstance()->GetconfId());
    return 0;
}

LRESULT NativeMainWnd::OnCloseConfAndCall() {
    if (m_confFrameWorkWnd.IsWindowLive()) {
        LOG_INFO << "start";
        m_confFrameWorkWnd.ForceQuitConfAndCall(0);
    }
    return 0;
}
