// Results of creating, joining and answering a meeting.
#include <cstring>
#include <string>

#include "controller/native_controller.h"
#include "handlers/mgrresult_host_records.h"
#include "handlers/msg_handler_core.h"
#include "include/INativeConfServiceCallback.h"
#include "mainwnd/native_main_wnd.h"
#include "safebnd.h"
#include "state/conf_state.h"
#include "uisdk/dv_js_notify.h"
#include "util/tools.h"
#include "windows.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;
using native_controller_detail::NameOf;

namespace {
// Hidden main window: create the preview and meeting frame windows (sent, so they exist when the
// join is handled further).
constexpr UINT kMsgCreatePreviewWnd = 2184;
// Hidden main window: hide the data-control and frame windows.
constexpr UINT kMsgShowDataControl = 2052;

// Join failures that mean the request timed out or the media did not come up.
bool IsRejoinFailure(KIVSDK::tagSDKERR result) {
    return result == 411000116 || result == kSdkErrTimeout || result == 932010021;
}
// Milliseconds since the epoch on the system's (replaceable) wall clock.
int64_t CurrentTimeMs() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const uint64_t ticks = (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr uint64_t kEpochTicks = 116444736000000000ULL;  // 1601 to 1970 in 100 ns
    return static_cast<int64_t>((ticks - kEpochTicks) / 10000);
}

// A conflict on the personal meeting room.
bool IsVmrConflict(KIVSDK::tagSDKERR result) { return result == 111071005 || result == 111071106; }

// The meeting frame object while its window exists.
ConfFrameWorkWnd* RegisteredFrame() {
    ConfFrameWorkWnd* frame = msg_handler::GetConfFrameWorkWnd();
    return frame != nullptr && frame->GetHWND() != nullptr ? frame : nullptr;
}
}  // namespace

void NativeSdkMsgHandler::HandleCreateConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                 const KIVSDK::tagCreateConfResult& created) {
    const KivHostSdk::tagCreateConfResult hostCreated = mgrresult::ToHostCreated(created);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnCreateConfFinishedNotify(static_cast<uint32_t>(result), reasonDesc, hostCreated);
    }
    if (result != 0) {
        LOG_INFO << "HandleCreateConfResult fail result = " << result << ",reasonDesc = " << reasonDesc;
        ConfState::GetInstance()->SetBusyFlag(0);
        if (ConfFrameWorkWnd* frame = RegisteredFrame()) {
            frame->DestroyAllWnd();
        }
    } else {
        LOG_INFO << "HandleCreateConfResult suc confId = " << NameOf(created.confId);
    }
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnCreateConfResult(static_cast<uint32_t>(result), reasonDesc, hostCreated);
    }
}

void NativeSdkMsgHandler::SetServerTimeDifference(uint64_t serverCurrentTime) {
    const int64_t timeDiff = static_cast<int64_t>(serverCurrentTime) - CurrentTimeMs();
    ConfState::GetInstance()->SetServerTimeDifference(timeDiff);
    LOG_INFO << "timeDiff = " << timeDiff;
}

void NativeSdkMsgHandler::HandleJoinConfSuccess(const KIVSDK::tagJoinConfResultInfo& info) {
    const KIVSDK::tagMeetingInfo& meeting = info.meetingInfo;
    LOG_INFO << "confId = " << NameOf(meeting.confId);
    LOG_INFO << "mediaType =" << meeting.mediaType << ", joinStatus = " << info.joinStatus;
    SetServerTimeDifference(meeting.serverCurrentTime);
    const HWND main = NativeController::GetMainHwnd();
    if (main != nullptr) {
        SendMessageW(main, kMsgCreatePreviewWnd, 0, 0);
    } else {
        LOG_ERR << "m_mainHwnd is NULL";
    }
    HandleUpdateConfInfo(meeting, false);
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnJoinConfResult(NameOf(meeting.confId), 0, "",
                                                 ConfState::GetInstance()->GetIsP2pConf() ? 1u : 0u);
    }
}

void NativeSdkMsgHandler::HandleJoinConfFail(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                             const KIVSDK::tagJoinConfFailedInfo& info) {
    ConfState* state = ConfState::GetInstance();
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc
             << ", joinConfFailedInfo.confId = " << NameOf(info.confId);
    if (state->GetBreakoutJoinState() != 0) {
        // A move between breakout rooms failed: the main meeting goes on untouched.
        msg_handler::ShowToast("BREAKOUTROOMS_JOIN_FAILED");
        state->PublishJoinBreakoutConf(0);
        ShowParticipantWndIfHidden();
        LOG_INFO << "join breakout conf or return main conf fail, return";
        return;
    }
    KIVSDK::tagJoinConfFailedInfo failed = info;
    if (failed.confId[0] == '\0') {
        const std::string known = state->GetCurConfId();
        if (!known.empty() && strcpy_s(failed.confId, sizeof(failed.confId), known.c_str()) != 0) {
            LOG_ERR << "strcpy_s error";
        }
    }
    if (IsRejoinFailure(result)) {
        msg_handler::ShowToast("LANG_NATIVE_RECONNECT_REJOIN");
        LOG_INFO << "START_JOIN_CONF_TIMEOUT";
    }
    if (IsVmrConflict(result)) {
        DVJsNotify::NotifyVmrConflict(static_cast<int32_t>(result), failed);
        if (m_nativeConfServiceCbk != nullptr) {
            m_nativeConfServiceCbk->OnJoinVmrConfConflictInfoNotify(mgrresult::ToHostJoinFailed(failed));
        }
    }
    const int status = CTRL_SDK_CALL(KivNativeSDK, GetConfStateApi, GetJoinStatus);
    LOG_INFO << "status = " << status;
    const HWND main = NativeController::GetMainHwnd();
    if (main != nullptr && IsWindow(main)) {
        PostMessageW(main, kMsgShowDataControl, 0, 0);
        PostMessageW(main, WM_NATIVE_UNINIT_VIDEO_FRAME, 0, 0);
    }
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnJoinConfResult(NameOf(failed.confId), static_cast<uint32_t>(result), reasonDesc,
                                                 state->GetIsP2pConf() ? 1u : 0u);
    }
    if (const int ret = memset_s(&failed, sizeof(failed), 0, sizeof(failed)); ret != 0) {
        LOG_ERR << "memset_s failed! ret: " << ret;
    }
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfCtrlApi, ResetConfData);
}

void NativeSdkMsgHandler::HandleAcceptConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc,
                                                 uint32_t /*value*/) {
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnAcceptConfResult(static_cast<uint32_t>(result), reasonDesc);
    }
}

void NativeSdkMsgHandler::HandleRejectConfResult(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "result = " << result << ", reasonDesc = " << reasonDesc;
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnRejectConfResult(static_cast<uint32_t>(result), reasonDesc);
    }
}
