// A meeting's life as the core SDK's management notifications report it: connected, ended, an
// incoming meeting or call and its error, and the list of scheduled meetings.

#include <cstring>
#include <list>
#include <memory>
#include <new>
#include <string>

#include "callbacks/conf_mgr_notify_callback.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/mgrresult_host_records.h"
#include "handlers/native_sdk_msg_handler.h"
#include "handlers/state_host_records.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/confend_call_end_info.h"
#include "mainwnd/native_main_wnd.h"
#include "safebnd.h"
#include "state/conf_state.h"
#include "util/tools.h"
#include "windows.h"

using native_controller_detail::NameOf;

namespace {

// The results of an incoming meeting that mean no media stream came.
constexpr int32_t kErrNoStream = 411000017;
// The layout mode of the frame checks the dual screen on this message.
constexpr UINT kMsgCheckDualScreen = 2224;

// A text field of the core SDK into a 16-byte host field; false (and the field left empty) when
// it does not fit with its terminator.
template <size_t D, size_t S>
bool CopyId(char (&dst)[D], const char (&src)[S]) {
    return strcpy_s(dst, D, NameOf(src).c_str()) == 0;
}

// The host's record of a ringing meeting or call.
tagConfIncomingInfo ToHostIncoming(const KIVSDK::tagConfIncomingInfo& info) {
    tagConfIncomingInfo out{};
    out.state = 1;
    out.isP2PConf = info.isP2P != 0;
    out.isVideo = out.isP2PConf ? info.p2pMediaType == 1 : info.confMediaType == 1;
    if (!CopyId(out.confId, info.confId)) {
        LOG_ERR << "strcpy_s error";
    }
    // The host's record has no room id; its limit is checked all the same.
    char vmrConfId[16] = {};
    if (!CopyId(vmrConfId, info.vmrConfId)) {
        LOG_ERR << "strcpy_s error";
    }
    out.thirdUserId = NameOf(info.thirdUserId);
    out.invitorName = NameOf(info.invitorName);
    out.invitorAliasCN = NameOf(info.invitorAliasCN);
    out.invitorAliasEN = NameOf(info.invitorAliasEN);
    out.invitorExtendedField = NameOf(info.invitorExtendedField);
    out.invitorOrgId = NameOf(info.invitorOrgId);
    out.schedulerName = NameOf(info.schedulerName);
    out.schedulerAliasCN = NameOf(info.schedulerAliasCN);
    out.schedulerAliasEN = NameOf(info.schedulerAliasEN);
    out.schedulerExtendedField = NameOf(info.schedulerExtendedField);
    out.confHandle = info.confHandle;
    out.confMediaType = static_cast<int32_t>(info.confMediaType);
    return out;
}

}  // namespace

void NativeSdkMsgHandler::HandleConfConnectedNotify(KIVSDK::tagConfConnectedInfo& info) {
    ConfState* state = ConfState::GetInstance();
    state->PublishJoinBreakoutConf(0);
    state->SetIsConfConnected(true);
    const bool isInConf = state->IsInConf();
    LOG_INFO << "start, isInConf: " << isInConf << " confServerType" << info.confServerType
             << ",CONFSTATE().GetConfIsSupportWatchFuzzResolution() = " << state->GetConfIsSupportWatchFuzzResolution();
    if (!isInConf) {
        return;
    }
    if (!state->GetIsP2PMode()) {
        KIVSDK::tagUserSettingInfo settings{};
        settings.hasDualMonitorParam = 1;
        const auto services = state->GetServices();
        settings.enableDualMonitor = services->getIsDualScreenShare && services->getIsDualScreenShare() ? 1u : 0u;
        settings.monitorNumber = static_cast<uint32_t>(CTools::GetMonitorCount());
        NativeController::SetUserSettingInfo(settings);
    }

    ConfState::ConfInfo confInfo = state->GetConfInfo();
    confInfo.ClearChangeFlags();
    confInfo.SetconfSubject(NameOf(info.subject));
    const std::string vmrConfId = NameOf(info.vmrConfId);
    confInfo.SetconfId(vmrConfId.empty() ? NameOf(info.confId) : vmrConfId);
    state->SetConfInfo(confInfo);
    state->PublishState(ConfState::STATEID_VIDEO_MEMBER_COUNT_CHANGE);
    state->SetIsP2PConnected(false);

    const bool isVideo = info.mediaType == 1;
    LOG_INFO << "isVideo : " << isVideo;
    const HWND frame = msg_handler::GetFrameWorkHwnd();
    if (frame == nullptr) {
        LOG_ERR << "pFrame is null";
        return;
    }
    if (isVideo) {
        PostMessageW(frame, kMsgCheckDualScreen, 0, 0);
    }
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnJoinConfResult(confInfo.GetconfId(), 0, "", state->GetIsP2pConf() ? 1u : 0u);
    }
    state->SetIsInWaitingRoom(false);
    state->SetIsShowToolDocker(true, true);
    state->SetIsShowTopToolDocker(true);
    ShowNoDeviceErrorDialogs();
    NativeController::AddSystemPowerStatusUTEvent(true);
}

void NativeSdkMsgHandler::HandleConfEnded(KIVSDK::tagSDKERR result, const std::string& /*reasonDesc*/,
                                          KIVSDK::tagConfEndInfo& info) {
    LOG_INFO << "HandleConfEnded result: " << result;
    if (msg_handler::GetFrameWorkHwnd() == nullptr) {
        ConfState::GetInstance()->Clear();
    }
    const HWND mainHwnd = NativeController::GetMainHwnd();
    if (mainHwnd == nullptr || !IsWindow(mainHwnd)) {
        return;
    }
    // The main window's handler owns the copy from here on and frees it.
    auto* copy = new (std::nothrow) KIVSDK::tagConfEndInfo(info);
    if (copy == nullptr) {
        return;
    }
    if (!PostMessageW(mainHwnd, NativeMainWnd::kMsgConfEndedNotify, static_cast<WPARAM>(result),
                      reinterpret_cast<LPARAM>(copy))) {
        LOG_ERR << "post conf ended fail";
        delete copy;
    }
}

void NativeSdkMsgHandler::HandleCallEnded(const tagCallEndInfo& info) {
    LOG_INFO << "callId = " << info.callId << ", isCallOut = " << info.isCallOut;
    const HWND mainHwnd = NativeController::GetMainHwnd();
    if (mainHwnd == nullptr || !IsWindow(mainHwnd)) {
        return;
    }
    // The main window's handler owns the copy from here on and frees it.
    auto copy = std::make_unique<tagCallEndInfo>(info);
    if (PostMessageW(mainHwnd, WM_NATIVE_CALL_ENDED_NOTIFY, reinterpret_cast<WPARAM>(copy.get()), 0)) {
        copy.release();
    } else {
        LOG_ERR << "post call ended fail";
    }
}

void NativeSdkMsgHandler::HandleConfIncoming(KIVSDK::tagConfIncomingInfo& info) {
    LOG_INFO << "start, HandleConfIncoming confId = " << NameOf(info.confId)
             << ", vmrConfId = " << NameOf(info.vmrConfId);
    ConfIncomingCall call;
    call.info = ToHostIncoming(info);
    call.mediaValue = info.mediaValue;
    NativeController::SetConfIncomingCall(call);
    if (msg_handler::GetFrameWorkHwnd() != nullptr) {
        LOG_INFO << "frame wnd is exists,so reject";
        NativeController::HandleIncomingConfAnswer(false);
        return;
    }
    if (m_nativeConfServiceCbk != nullptr) {
        m_nativeConfServiceCbk->OnConfIncoming(call.info);
    }
}

void NativeSdkMsgHandler::HandleConfIncomingErrorNotify(KIVSDK::tagSDKERR result, const std::string& reasonDesc) {
    LOG_INFO << "HandleConfIncomingErrorNotify result = " << result << ",reasonDesc = " << reasonDesc;
    if (result == kSdkErrTimeout || result == kErrNoStream) {
        HandleJoinConfByIdNotifyResult(result, 1);
    }
}

void NativeSdkMsgHandler::HandleJoinConfByIdNotifyResult(int32_t result, int32_t role) {
    LOG_INFO << "result = " << result << ", role = " << role;
    if (result == kSdkErrTimeout || result == kErrNoStream) {
        // The plug-in channel that tells the plug-in host of a missing stream is not part of
        // this library yet.
        LOG_INFO << "no stream result";
    }
}

void NativeSdkMsgHandler::HandleConfListChange(std::list<KIVSDK::tagConfListItem>& confList) {
    if (m_nativeConfServiceCbk != nullptr) {
        std::list<KivHostSdk::tagConfListItem> hostList;
        for (const KIVSDK::tagConfListItem& item : confList) {
            hostList.push_back(mgrresult::ToHostConfListItem(item));
        }
        m_nativeConfServiceCbk->OnConfListNotify(hostList);
        m_nativeConfServiceCbk->OnConfListNotifyForTandel(hostList);
    }
    KIVSDK::ConfMgrNotifyCallback::ReleaseConfList(confList);
}
