// In-meeting operations of the host and the breakout rooms: the waiting room, renaming rights,
// the audience's voice, broadcasting, breakout rooms and their help requests, document rights
// and the end of a pairing.
#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "state/conf_state.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;
using native_controller_detail::MaskLong;
using native_controller_detail::NameOf;

HWND NativeController::m_askHelpCheckDialogHwnd = nullptr;

namespace {
constexpr int kAnswerAccept = 4;
constexpr int kAnswerReject = 3;
constexpr const char* kBreakoutClickCategory = "MainWindow: BreakoutConfAttendees";
// Meeting states that end an open ask-for-help box: the breakout state and the host role.
constexpr int32_t kStateBreakoutConfState = 159;
constexpr int32_t kStateSelfChairmanChange = 7;

// Copies a breakout id bounded by its field; a longer id is cut and logged.
template <size_t N>
void CopyBreakoutId(char (&field)[N], const std::string& id) {
    if (id.size() >= N) {
        LOG_ERR << "strcpy_s error";
    }
    const size_t n = std::min(id.size(), N - 1);
    std::memcpy(field, id.data(), n);
    field[n] = '\0';
}

void CloseAskHelpBox() {
    HWND box = NativeController::m_askHelpCheckDialogHwnd;
    NativeController::m_askHelpCheckDialogHwnd = nullptr;
    const NativeControllerHooks hooks = controller_hooks::Get();
    if (box != nullptr && hooks.closeWindow) {
        hooks.closeWindow(box);
    }
}
}  // namespace

void NativeController::AllowAllWaitingEnter() {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AllowAllWaitingAttendeeEnter);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->AllowAllWaitingAttendeeEnter "
             << ", ret = " << result;
}

int NativeController::AllowAttendeeRename(bool allow) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AllowAttendeeRename, allow ? 1u : 0u);
    LOG_INFO << "ui2sdk "
             << "GetConfCtrlApi()->AllowAttendeeRename "
             << ", isAllow = " << allow << ", ret = " << result;
    return result;
}

int NativeController::AllowAudienceSpeak(uint32_t userId, uint32_t allow) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AllowAudienceSpeak, userId, allow);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->AllowAudienceSpeak "
             << ", userId = " << userId << ", isAllow = " << allow;
    return result;
}

int NativeController::BroadcastAttendee(uint32_t userId, uint32_t broadcast) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, BroadcastAttendee, userId, broadcast);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->BroadcastAttendee "
             << ", userId = " << MaskLong(std::to_string(userId)) << ", isBroadcast = " << broadcast
             << ", ret = " << result;
    return result;
}

int NativeController::BroadcastShare(uint32_t userId, uint32_t broadcast) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, BroadcastAuxPic, userId, broadcast);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->BroadcastAuxPic "
             << ", userId = " << MaskLong(std::to_string(userId)) << ", isBroadcastShare = " << broadcast
             << ", ret = " << result;
    return result;
}

void NativeController::AddBreakoutSubConf(const char* subConfName) {
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AddBreakoutSubConf, subConfName);
    LOG_INFO << " ui2sdk GetConfCtrlApi()->AddBreakoutSubConf, ret = " << result;
}

void NativeController::JoinBreakoutSubConf(const std::string& breakoutId) {
    ConfState* state = ConfState::GetInstance();
    KIVSDK::tagJoinBreakoutConfParam param{};
    param.isCameraOn = state->GetCameraStatus() == 1 ? 1 : 0;
    param.micState = state->GetMicOn();
    param.speakerState = state->GetSpeakingState();
    CopyBreakoutId(param.breakoutId, breakoutId);
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, JoinBreakoutConfById, &param);
    LOG_INFO << " ui2sdk GetConfCtrlApi()->JoinBreakoutConfById, breakoutId = " << breakoutId << ", ret = " << result;
    if (result == 0) {
        state->PublishJoinBreakoutConf(1);
    }
}

void NativeController::AskHelp(const std::string& breakoutId, bool ask) {
    KIVSDK::tagAskHelpParam param{};
    param.isAskHelp = ask ? 1 : 0;
    CopyBreakoutId(param.breakoutId, breakoutId);
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AskHelp, &param);
    LOG_INFO << " ui2sdk GetConfCtrlApi()->AskHelp breakoutId = " << breakoutId << ", isAskHelp = " << ask
             << ", ret = " << result;
}

void NativeController::AskHelp() {
    PARTICIPANT_INFO self;
    GetAttendeeInfoByUserId(static_cast<uint32_t>(ConfState::GetInstance()->GetSelfUserId()), self);
    const bool isAskForHelp = self.askHelpState == 1;
    LOG_INFO << "isAskForHelp = " << isAskForHelp;
    Json::Value args(Json::objectValue);
    args["status"] = isAskForHelp ? 0 : 1;
    AddUserClickUtEventWithArgs(kBreakoutClickCategory, "ask_help", args);
    if (isAskForHelp) {
        AskHelp(ConfState::GetInstance()->GetconfId(), false);
        return;
    }
    CloseAskHelpBox();
    const NativeControllerHooks hooks = controller_hooks::Get();
    if (!hooks.showMsgBox) {
        return;
    }
    ControllerMsgBox box;
    box.titleKey = "BREAKOUTROOMS_ASK_FOR_HELP";
    box.contentKey = "BREAKOUTROOMS_ASK_HOST_TO_JOIN";
    box.confirmKey = "BREAKOUTROOMS_INVITE_HOST";
    box.cancelKey = "LANG_NATIVE_CONFIRM_CANCEL";
    box.name = "BreakoutConfAskHelpCheckDialog";
    box.owner = hooks.frameOverlayWindow ? hooks.frameOverlayWindow() : nullptr;
    box.closingStates = {kStateBreakoutConfState, kStateSelfChairmanChange};
    box.onState = [](int32_t state) {
        if (m_askHelpCheckDialogHwnd == nullptr) {
            return;
        }
        if (state == kStateBreakoutConfState && ConfState::GetInstance()->GetIsBreakoutConfStarted()) {
            return;
        }
        LOG_INFO << "EndAsynMsgBox m_askHelpCheckDialogHwnd";
        CloseAskHelpBox();
    };
    box.onResult = [](int button) {
        m_askHelpCheckDialogHwnd = nullptr;
        if (button == 1) {
            AskHelp(ConfState::GetInstance()->GetconfId(), true);
        }
    };
    m_askHelpCheckDialogHwnd = hooks.showMsgBox(box);
}

void NativeController::AnswerHelp(const std::string& breakoutId, bool accept) {
    KIVSDK::tagAnswerHelpParam param{};
    param.answer = accept ? kAnswerAccept : kAnswerReject;
    CopyBreakoutId(param.breakoutId, breakoutId);
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, AnswerHelp, &param);
    LOG_INFO << " ui2sdk GetConfCtrlApi()->AnswerHelp breakoutId = " << breakoutId << ", isAccept = " << accept
             << ", ret = " << result;
    AddUserClickUtEvent(kBreakoutClickCategory, accept ? "accept_request" : "reject_request");
}

void NativeController::ApplyDocOperateRight(const KIVSDK::tagApplyDocOperRightParam* param) {
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, ApplyDocOperateRight, param);
    if (param != nullptr) {
        LOG_KEYINFO << " ui2sdk start "
                    << "GetConfMgrApi()->ApplyDocOperateRight "
                    << ", appType = " << param->appType << ", confId = " << NameOf(param->confId)
                    << ", requesterIdentity = " << param->requesterIdentity << ", ret = " << result;
    }
    INativeConfServiceCallback* host = GetNativeConfServiceCbk();
    if (result != 0 && host != nullptr) {
        host->OnApplyDocOperateRightResult(static_cast<uint32_t>(result), "", KivHostSdk::tagApplyDocOperRightResult{});
    }
}

int NativeController::CancelPair(uint64_t pairId, int32_t reason) {
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, CancelPair,
                                     static_cast<unsigned long long>(pairId), reason);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->CancelPair "
             << ", pairId = " << pairId << ", reason = " << reason;
    return result;
}
