// Recording, subtitle and annotation notifications of the conference control.
#include <chrono>
#include <cstring>
#include <string>

#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/ctrlntf_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "windows.h"

namespace {

// The core SDK and the host carry a subtitle line in the same fields.
static_assert(sizeof(KIVSDK::tagRealTimeSubtitle) == sizeof(KivHostSdk::tagRealTimeSubtitle));
static_assert(offsetof(KIVSDK::tagRealTimeSubtitle, connectionTime) ==
              offsetof(KivHostSdk::tagRealTimeSubtitle, connectionTime));
static_assert(offsetof(KIVSDK::tagRealTimeSubtitle, tag) == offsetof(KivHostSdk::tagRealTimeSubtitle, tag));
static_assert(sizeof(KIVSDK::tagSubtitleRecordInfo) == sizeof(KivHostSdk::tagSubtitleRecordInfo));
static_assert(offsetof(KIVSDK::tagSubtitleRecordInfo, timeStamp) ==
              offsetof(KivHostSdk::tagSubtitleRecordInfo, timeStamp));

template <typename To, typename From>
To SameLayoutCopy(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to{};
    std::memcpy(&to, &from, sizeof(to));
    return to;
}

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The one- or two-button tip of a local-recording stop; no answer acts.
void ShowTipMsgBox(const std::wstring& title, const std::wstring& content, const std::wstring& button,
                   bool singleButton) {
    ShowMsgBox(singleButton ? ctrlntf::FrameBox(title, content, button, L"", 1)
                            : ctrlntf::FrameBox(title, content, button, L"LANG_NATIVE_CONFIRM_CANCEL"),
               nullptr);
}

}  // namespace

void NativeSdkMsgHandler::HandleSelfLocalRecordStateNotify(const KIVSDK::tagLocalRecordPathInfo& info) {
    LOG_INFO << "state = " << info.state;
    ConfState* state = ConfState::GetInstance();
    // The UI's recording state and the state the host is told differ: the core SDK's 0 is a
    // recording that started.
    int32_t reported = 1;
    switch (info.state) {
        case 0:
            state->SetLocalRecordTime(NowSeconds());
            state->SetSelfLocalRecordState(1);
            reported = 0;
            break;
        case 1:
            state->SetSelfLocalRecordState(0);
            reported = 1;
            break;
        case 2:
            state->SetSelfLocalRecordState(2);
            reported = 2;
            break;
        case 3:
            state->SetSelfLocalRecordState(1);
            reported = 3;
            break;
        default:
            break;
    }
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        tagKivLocalRecordStateInfo report{};
        report.status = reported;
        report.localRecordPath = native_controller_detail::NameOf(info.path);
        report.startTime = state->GetLocalRecordTime();
        host->OnSelfLocalRecordStateNotify(report);
    }
    state->SetSelfLocalRecordInfo(reported);
}

void NativeSdkMsgHandler::HandleStopLocalRecordReasonNotify(KIVSDK::tagStopLocalRecordReason reason) {
    const int value = static_cast<int>(reason);
    LOG_INFO << "reason = " << value;
    switch (value) {
        case 4:
            ShowTipMsgBox(L"SHORTCUT_PROMPT", L"RECORD_SAVE_ADDRESS_ERROR", L"LANG_NATIVE_CONFIRM_YES", false);
            break;
        case 5:
            ShowTipMsgBox(L"SHORTCUT_PROMPT", L"RECORD_START_FAIL", L"LANG_NATIVE_OK_CONTENT", true);
            break;
        case 6:
            ShowTipMsgBox(L"SHORTCUT_PROMPT", L"INSUFFICIENT_MEMORY_RECORD", L"LANG_NATIVE_OK_CONTENT", true);
            break;
        case 8:
            ShowTipMsgBox(L"SHORTCUT_PROMPT", L"RECORD_PROCESS_ERROR", L"LANG_NATIVE_OK_CONTENT", true);
            break;
        default:
            // 1 (end with the frame) and 2, 3, 7 (the end tip window) belong to the recording
            // manager, which this build does not have.
            break;
    }
    ConfState::GetInstance()->PublishState(ConfState::STATEID_STOP_LOCAL_RECORD_REASON, value);
}

void NativeSdkMsgHandler::HandleLocalRecordingError(KIVSDK::tagLocalRecordingErrorType error) {
    LOG_INFO << "error = " << static_cast<int>(error);
    if (static_cast<int>(error) != 1) {
        return;
    }
    const HWND frame = msg_handler::GetFrameWorkHwnd();
    if (frame != nullptr) {
        PostMessageW(frame, 2393, 0, 0);
    }
}

void NativeSdkMsgHandler::HandleNotifyRecordOnEndConf(const KIVSDK::tagRecordNotifyWhenConfEndInfo& info) {
    // The plug-in notification of the recording tip has no plug-in channel in this build.
    LOG_INFO << "isCreator = " << info.values[3];
}

void NativeSdkMsgHandler::HandleLocalRecordPermissionRequestNotify(const KIVSDK::tagRecordRequestParam& param) {
    LOG_INFO << "userId = " << param.userId;
}

void NativeSdkMsgHandler::HandleStartCloudRecordRequestNotify(const KIVSDK::tagRecordRequestParam& param) {
    LOG_INFO << "userId = " << param.userId;
}

void NativeSdkMsgHandler::HandleAnswerLocalRecordPermissionRequestNotify(const KIVSDK::tagAnswerParam& param) {
    LOG_INFO << "userId = " << param.userId << ", answerType = " << param.answerType;
}

void NativeSdkMsgHandler::HandleAnswerStartCloudRecordRequestNotify(const KIVSDK::tagAnswerParam& param) {
    LOG_INFO << "userId = " << param.userId << ", answerType = " << param.answerType;
}

void NativeSdkMsgHandler::HandleSubtitleRecordNotify(const KIVSDK::tagSubtitleRecordInfo& info) {
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsUiSdkSubscribeSubtitleNotify()) {
        return;
    }
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnSubtitleRecordNotify(SameLayoutCopy<KivHostSdk::tagSubtitleRecordInfo>(info));
    }
}

void NativeSdkMsgHandler::HandleRealTimeSubtitleInfoNotify(const KIVSDK::tagRealTimeSubtitle& info) {
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsUiSdkSubscribeSubtitleNotify()) {
        return;
    }
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        host->OnRealTimeSubtitleInfoNotify(SameLayoutCopy<KivHostSdk::tagRealTimeSubtitle>(info));
    }
}

void NativeSdkMsgHandler::HandleRecvRequestAnnotationNotify() {
    if (ConfState::GetInstance()->GetIsSendData()) {
        msg_handler::ShowToast("ANNOTATION_PARTICIPANT_INITIATING");
    }
}
