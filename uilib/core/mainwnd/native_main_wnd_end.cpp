// Handlers that finish a meeting or a call: the end of a meeting (with its optional prompt) and
// of a two-party call, the host's leave or end request, the forced close of meeting and call, and
// the gateway address the plug-in host asks for.

#include <cstring>
#include <ctime>
#include <map>

#include "Src/dialogs/msg_box.h"
#include "Src/dialogs/online_call_wnd.h"
#include "controller/native_controller.h"
#include "features/feature_item_audio_voiceprint.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/config/app_config.h"
#include "infra/errors/error_msg.h"
#include "infra/lang/lang_manager.h"
#include "infra/log/ui_logger.h"
#include "infra/util/sensitive_word_filter.h"
#include "mainwnd/confend_call_end_info.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "safebnd.h"
#include "state/conf_state.h"
#include "uisdk/dv_js_notify.h"
#include "util/tools.h"
#include "windows.h"

using native_controller_detail::NameOf;

namespace {
constexpr int kLeaveReason = 7;
constexpr int32_t kEndedByAutoReject = 414100048;
constexpr UINT kMsgShowDataControl = 2052;
// Told to the plug-in host instead of the code when another host closed the meeting.
constexpr uint32_t kEndHangupWithoutToast = 510000841;
// "Meeting is holding.": the room holds another meeting.
constexpr int32_t kEndVmrConflict = 111071106;
constexpr int32_t kCallStateEnded = 3;
constexpr size_t kPeerNameChars = 255;
constexpr size_t kPeerNumberChars = 127;
constexpr size_t kStartTimeChars = 31;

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
    // Shared with the prompt's button, which may run after this handler returned. The record holds
    // a meeting password: zeroed when it goes.
    std::shared_ptr<KIVSDK::tagConfEndInfo> info(reinterpret_cast<KIVSDK::tagConfEndInfo*>(lParam),
                                                 native_main_wnd_detail::ClearingDeleter<KIVSDK::tagConfEndInfo>());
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
    if (showPrompt) {
        auto weak = GetWeakFlag();
        std::function<void()> onButton = [this, weak, code, info] {
            if (!weak.expired()) {
                HandleConfEndedNotify(code, info);
            }
        };
        m_confEndedPromptBox = m_showConfEndedPrompt ? m_showConfEndedPrompt(key, text, std::move(onButton))
                                                     : ShowConfEndedPrompt(key, text, std::move(onButton));
        return 0;
    }
    HandleConfEndedNotify(code, std::move(info));
    return 0;
}

HWND NativeMainWnd::ShowConfEndedPrompt(const std::string& key, const std::string& text,
                                        std::function<void()> onButton) {
    MsgBoxParam param;
    param.titleKey = L"SHORTCUT_PROMPT";
    param.message = UTF8ToWString(key.empty() ? text : key);
    param.confirmKey = L"BTN_CANCLE_I_SEE";
    param.cancelKey.clear();
    param.hWndParent = msg_handler::GetFrameWorkMaskHwnd();
    param.hWndOwner = msg_handler::GetMsgBoxParentHwnd();
    // Any answer is the box's one button; a box closed from outside answers nothing.
    return ShowMsgBox(param, [onButton = std::move(onButton)](int, const MsgBoxParam&) { onButton(); });
}

namespace {

// The room-conflict record of an end with 111071106, from the end record (empty without one).
KIVSDK::tagJoinConfFailedInfo VmrConflictRecord(const KIVSDK::tagConfEndInfo* info) {
    KIVSDK::tagJoinConfFailedInfo record{};
    if (info == nullptr) {
        return record;
    }
    const int failed = strcpy_s(record.confId, sizeof record.confId, NameOf(info->confId).c_str()) +
                       strcpy_s(record.confPwd, sizeof record.confPwd, NameOf(info->confPwd).c_str()) +
                       strcpy_s(record.accessNumber, sizeof record.accessNumber, NameOf(info->accessNumber).c_str());
    if (failed != 0) {
        LOG_ERR << "secure function return error.";
    }
    record.mediaType = info->mediaType;
    record.isOpenCam = info->isOpenCam;
    record.isOpenMic = info->isOpenMic;
    record.confServerType = info->confServerType;
    std::memcpy(record.conflictConfId, info->conflictConfId, sizeof record.conflictConfId);
    std::memcpy(record.conflictConfSubject, info->conflictConfSubject, sizeof record.conflictConfSubject);
    std::memcpy(record.conflictConfOwnerName, info->conflictConfOwnerName, sizeof record.conflictConfOwnerName);
    record.isConflictConfOwner = info->isConflictConfOwner;
    return record;
}

}  // namespace

void NativeMainWnd::HandleConfEndedNotify(int32_t code, std::shared_ptr<KIVSDK::tagConfEndInfo> info) {
    OnLineCallWnd::GetInstance()->DestroyWnd();
    NativeController::StopRing();
    if (SensitiveWordFilter* filter = SensitiveWordFilter::GetInstance()) {
        filter->Clear();
    }
    // A participant outside a projection sees its own end reasons as an ordinary end.
    FeatureItemContainer::GetInstance()->GetProjectionConf().DealConfEnded(code);

    const std::string confId = info ? NameOf(info->confId) : std::string();
    const bool isP2PConf = info && info->isP2PConf != 0;
    if (info) {
        const std::string otherHost = NameOf(info->otherHost);
        LOG_INFO << "isCloseByOther: " << info->isCloseByOther << ", otherHost: " << CTools::SafePrint(otherHost)
                 << ", reason: " << NameOf(info->reason) << ", confId: " << confId << ", isP2PConf: " << isP2PConf;
        if (info->isCloseByOther != 0) {
            DVJsNotify::NotifyIsInConf(false, kEndHangupWithoutToast, 0, "", "", "", otherHost);
        } else {
            DVJsNotify::NotifyIsInConf(false, static_cast<uint32_t>(code), 0, "", "", "", "");
        }
    } else {
        DVJsNotify::NotifyIsInConf(false, static_cast<uint32_t>(code), 0, "", "", "", "");
    }

    if (code == kEndVmrConflict) {
        native_main_wnd_detail::SecretRequest<KIVSDK::tagJoinConfFailedInfo> record(
            new KIVSDK::tagJoinConfFailedInfo(VmrConflictRecord(info.get())));
        DVJsNotify::NotifyVmrConflict(code, *record);
        NativeController::NotifyJoinVmrConfConflictInfo(*record);
    }

    // Run nested, before the chat and the host hear of the end.
    SendMessageW(m_hWnd, kMsgShowDataControl, 0, 0);
    SendMessageW(m_hWnd, WM_NATIVE_UNINIT_VIDEO_FRAME, 0, 0);
    NativeController::NotifyConfEndedToChat();
    NativeController::NotifyConfEndedToHost(code, isP2PConf, confId);
    FeatureItemWatchDataView& watch = FeatureItemContainer::GetInstance()->GetWatchDataView();
    watch.SetMainFrameSelectedUserId(0);
    watch.SetDummyFrameSelectedUserId(0);
}

namespace {

// At most `chars` bytes of `text`, not ending inside a UTF-8 sequence.
std::string Utf8Prefix(const std::string& text, size_t chars) {
    if (text.size() <= chars) {
        return text;
    }
    size_t end = chars;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

// The local date and time of a start in seconds since 1970, empty when it cannot be converted.
std::string LocalTimeText(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    char text[kStartTimeChars + 1] = {};
    if (localtime_r(&time, &local) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) {
        LOG_ERR << "Invalid time: " << seconds;
        return std::string();
    }
    return text;
}

// The host's record of the ended call, on top of the meeting state's record of the current call.
tagCallRecordInfo CallRecordOf(const tagCallEndInfo& info) {
    tagCallRecordInfo record = ConfState::GetInstance()->GetCallRecordInfo();
    record.callType = static_cast<uint32_t>(info.callType);
    const tagCallEndParty& other = OtherParty(info);
    const int failed =
        strcpy_s(record.peerName, sizeof record.peerName, Utf8Prefix(other.displayName, kPeerNameChars).c_str()) +
        strcpy_s(record.peerNumber, sizeof record.peerNumber, Utf8Prefix(other.number, kPeerNumberChars).c_str());
    if (failed != 0) {
        LOG_ERR << "strcpy_s failed.";
    }
    record.startTime = LocalTimeText(info.startTime);
    record.reason = static_cast<uint32_t>(info.reasonCode);
    record.isCallOut = info.isCallOut;
    record.isCallSuccess = info.isCallSuccess;
    return record;
}

}  // namespace

LRESULT NativeMainWnd::OnCallEndedNotify(WPARAM wParam) {
    LOG_INFO << "start";
    const auto info = native_main_wnd_detail::TakeRequest<tagCallEndInfo>(wParam);
    if (!info) {
        LOG_ERR << "callEndInfo is nullptr";
        return 1;
    }
    if (m_confEndedPromptBox != nullptr && IsWindow(m_confEndedPromptBox) && info->isCallOut == 0 &&
        info->isAutoReject != 0) {
        LOG_INFO << "is auto reject ,so return ";
        return 0;
    }
    OnLineCallWnd::GetInstance()->DestroyWnd();
    NativeController::StopRing();
    DVJsNotify::NotifyCallEndedNotify(*info);

    const tagCallRecordInfo record = CallRecordOf(*info);
    if (INativeConfServiceCallback* host = NativeController::GetNativeConfServiceCbk()) {
        host->OnCallRecordInfoNotify(record);
        host->OnCallStateNotify(static_cast<tagKivCallState>(kCallStateEnded), record);
    }
    ConfState* state = ConfState::GetInstance();
    if (state->GetIsCtd()) {
        state->SetIsCtd(false);
    }
    if (m_confFrameWorkWnd.IsWindowLive()) {
        m_confFrameWorkWnd.DestroyAllWnd();
    }
    return 0;
}

LRESULT NativeMainWnd::OnGetSbcUrl() { return NativeController::GetSbcUrl(); }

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
