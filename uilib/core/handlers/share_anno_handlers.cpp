// Annotation, capture, share-audio and render handlers of the sharing receivers, and the
// conference's AR-assist state.

#include <string>

#include "Src/dialogs/msg_box.h"
#include "controller/native_controller.h"
#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "handlers/share_handler_util.h"
#include "infra/log/ui_logger.h"
#include "mainwnd/native_main_wnd.h"
#include "state/conf_state.h"
#include "windows.h"

using KIVSDK::tagSDKERR;

namespace {

constexpr int32_t kInvalidCaptureType = 4;
constexpr tagSDKERR kErrShareRenderFailed = 411000107;
constexpr tagSDKERR kErrAnotherShareAudio = 934000021;
constexpr int32_t kMaxViewRebuilds = 3;

// The sharer left annotation while the user annotates the received share.
void ShowSharerExitAnnotateTip(bool isOpen, int32_t shareOwnerUserId) {
    ConfState* state = ConfState::GetInstance();
    if (!isOpen && state->GetIsRecvDataSharing() && state->HasAnnoToolShareOwner(shareOwnerUserId)) {
        msg_handler::ShowToast("SHARER_EXIT_ANNOTATE");
    }
}

}  // namespace

// ---- Annotation ----

void NativeSdkMsgHandler::HandleDataConfAnnoStatus(int isOpen) {
    LOG_INFO << "isOpenAnnotation"
             << " = " << isOpen;
    ShowSharerExitAnnotateTip(isOpen != 0, ConfState::GetInstance()->GetDefaultViewSharingOwnerInfo().shareUserId);
    LOG_INFO << "dataParam.annostate"
             << " = " << isOpen;
    DataConfStatusInfo info;
    info.annoState.Set(isOpen);
    share_handler::SendDataConfStatus(info);
}

void NativeSdkMsgHandler::HandleAuxAnnoStatusChange(unsigned int shareUserId, int isOpen) {
    LOG_INFO << "shareUserId"
             << " = " << shareUserId << ", "
             << "isOpenAnnotation"
             << " = " << isOpen;
    ShowSharerExitAnnotateTip(isOpen != 0, static_cast<int32_t>(shareUserId));
    DataConfStatusInfo info;
    info.annoState.Set(isOpen);
    info.shareUserId.Set(static_cast<int32_t>(shareUserId));
    share_handler::SendDataConfStatus(info);
}

void NativeSdkMsgHandler::HandleDataConfAnnoAbility(unsigned int ability) {
    LOG_INFO << "HandleDataConfAnnoAbility start";
    if (HWND mainWnd = share_handler::MainWnd()) {
        SendMessageW(mainWnd, WM_NATIVE_SET_DATA_CONF_ANNO, ability, 0);
    }
}

void NativeSdkMsgHandler::HandleStartAnnotationNotify(KIVSDK::tagStartAnnotationResult result,
                                                      KIVSDK::tagStartAnnotationResultRole role) {
    ConfState* state = ConfState::GetInstance();
    if (state->GetIsCollaborateEnabled()) {
        return;
    }
    HandleStartAnnotationResult(result, role,
                                static_cast<unsigned int>(state->GetDefaultViewSharingOwnerInfo().shareUserId));
}

void NativeSdkMsgHandler::HandleStartAnnotationResult(KIVSDK::tagStartAnnotationResult result,
                                                      KIVSDK::tagStartAnnotationResultRole role,
                                                      unsigned int shareOwnerUserId) {
    LOG_INFO << "result = " << result << ", role = " << role << ", shareOwnerUserId = " << shareOwnerUserId;
    if (result == 8) {
        msg_handler::ShowToast("ANNO_ERROR_OTHERS_ARE_MARKING");
        return;
    }
    if (role == 1) {
        if (result == 4 || result == 9) {
            msg_handler::ShowToast("ANNOTATION_FAIL_TIPS1");
        } else if (result == 5) {
            msg_handler::ShowToast("CLIENT_NOT_SUPPORT");
        }
        // Result 3 opens the owner's annotation in the layout mode, which this build does not have.
        return;
    }
    if (role == 0 && result != 0 && result != 2) {
        msg_handler::ShowToast("ANNOTATION_FAIL_TIPS1");
    }
}

void NativeSdkMsgHandler::HandleAuxStartAnnotationNotify(KIVSDK::tagStartAnnotationResult result, unsigned int userId) {
    LOG_INFO << "result = " << result << ", userId = " << userId;
    if (result != 0 && result != 3) {
        ConfState::GetInstance()->PublishState(ConfState::STATEID_AUX_START_ANNOTATION, result);
    }
}

void NativeSdkMsgHandler::HandleIndependentAnnoNotify(KIVSDK::tagIndependentAnnoStatus status,
                                                      const KIVSDK::tagIndependentAnnoInfo& info) {
    // Independent annotation belongs to the frameless UI item, which this build does not have.
    LOG_INFO << "status = " << status << ", errorCode = " << info.errorCode << ", userId = " << info.userId;
}

// ---- The shared screen ----

void NativeSdkMsgHandler::HandleScreenSizeChangedNotify(int width, int height) {
    // The size goes to the share view and its layout mode, which this build does not have.
    LOG_INFO << "width = " << width << ", height = " << height;
}

void NativeSdkMsgHandler::HandleAuxScreenSizeChangedNotify(const KIVSDK::tagAuxSizeInfo& size) {
    LOG_INFO << "shareUserId = " << size.userId;
}

void NativeSdkMsgHandler::HandleShareRenderFailed(tagSDKERR renderError) {
    LOG_INFO << "renderError" << renderError;
    if (renderError != kErrShareRenderFailed) {
        return;
    }
    const int32_t count = ConfState::GetInstance()->IncShareRenderFailCount();
    if (count <= kMaxViewRebuilds) {
        // The view is rebuilt by the layout mode, which this build does not have.
        LOG_INFO << "rebuild data view, count = " << count;
    }
    NativeController::AddActionCounterEvent("ut_data_render_fail_count", std::to_string(count));
}

// ---- Capture method, share audio, key frames ----

void NativeSdkMsgHandler::HandleShareCaptureTypeChangeNotify(KIVSDK::tagShareCaptureType capType) {
    if (capType == kInvalidCaptureType) {
        LOG_ERR << "capType is invalid";
        return;
    }
    ConfState::GetInstance()->PublishShareCaptureTypeChanged(capType);
}

void NativeSdkMsgHandler::HandleShareCaptureTypeNeedSwitchNotify() {
    if (msg_handler::IsBoxOpen(m_shareCaptureFailedBoxHwnd)) {
        return;
    }
    MsgBoxParam param;
    param.message = L"SHARE_CAPTURE_FAILED";
    param.confirmKey = L"TO_SETTINGS";
    param.cancelKey = L"LANG_NATIVE_CONFIRM_CANCEL";
    param.hWndParent = msg_handler::GetFrameWorkMaskHwnd();
    param.hWndOwner = msg_handler::GetMsgBoxParentHwnd();
    msg_handler::ShowAsyncBox(
        m_shareCaptureFailedBoxHwnd, param,
        ToWeakCallback([this](int answer, const MsgBoxParam&) { AnswerShareCaptureTypeSwitch(answer); }));
}

void NativeSdkMsgHandler::AnswerShareCaptureTypeSwitch(int answer) {
    m_shareCaptureFailedBoxHwnd = nullptr;
    if (answer == kMsgBoxConfirm) {
        // The settings window's capture page is not part of this build.
        LOG_INFO << "navigate to normal/sel_sharecapturetype";
    }
}

void NativeSdkMsgHandler::HandleShareClearAndSmoothModeChangeNotify(unsigned int isClearAndSmoothMode) {
    LOG_INFO << "isClearAndSmoothMode = " << isClearAndSmoothMode;
    ConfState::GetInstance()->PublishState(ConfState::STATEID_CLEAR_AND_SMOOTH_MODE_CHANGE);
}

void NativeSdkMsgHandler::HandleShareAudioNotify(tagSDKERR result, KIVSDK::tagShareAudioState state) {
    LOG_INFO << "result = " << result << ", state = " << state;
    if (result == kErrAnotherShareAudio) {
        msg_handler::ShowToast("ANOTHER_PERSON_IS_SHARING_VOICE");
    } else if (result == 0 && state == 1) {
        ErrorTipParam param = msg_handler::MakeToastParam("CONF_HAS_SHARE_AUDIO");
        param.hWndMsg = msg_handler::GetFrameWorkMaskHwnd();
        msg_handler::ShowToast(param);
        return;
    }
    if (state == 2) {
        ConfState::GetInstance()->SetIsShareAudio(0);
    }
}

void NativeSdkMsgHandler::HandleRecvKeyFrameNotify(unsigned int userId) {
    ConfState::GetInstance()->SetShareKeyFrameReceived(static_cast<int32_t>(userId));
}

// ---- AR assist ----

void NativeSdkMsgHandler::OnArAssistStateChanged(KIVSDK::tagArAssistState state) {
    switch (state) {
        case 0:
            ConfState::GetInstance()->SetArAssistAttendee(PARTICIPANT_INFO{});
            return;
        case 1:
            LOG_INFO << "Preparing";
            return;
        case 2:
            // The assisting user's query is not an operation of the core SDK here.
            LOG_INFO << "Assisting";
            return;
        default:
            LOG_ERR << "AR Assist State error! state: [" << state << "]";
            return;
    }
}
