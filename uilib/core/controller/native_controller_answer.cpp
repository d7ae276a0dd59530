// Answering an incoming meeting or call, joining without signing in, and the verification code
// of such joins.
#include <mutex>

#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "controller/sdk_call.h"
#include "include/INativeConfServiceCallback.h"
#include "infra/config/app_config.h"
#include "mainwnd/frame_start_info.h"
#include "state/conf_state.h"
#include "winuser.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;
using native_controller_detail::MaskFirst;
using native_controller_detail::MaskMiddle;
using native_controller_detail::NameOf;

namespace {
// Makes the hidden main window open the preview window from the initial media state.
constexpr UINT WM_NATIVE_OPEN_PREVIEW = 2184;
// "Already exist conf or call."
constexpr int kErrAlreadyInConf = 430400009;

std::mutex g_incomingMutex;
ConfIncomingCall g_incoming;

// A user setting of the configuration cache: true only for "1"; the starting value stays when
// the cache cannot be read.
bool ReadSwitch(const char* key, bool startValue) {
    std::string text = startValue ? "1" : "0";
    NativeController::QueryOtherInDataBase(key, text);
    return text == "1";
}

// A cloud-desktop client whose video configuration keeps the camera off.
bool CameraForcedOff(const NativeControllerHooks& hooks) {
    return hooks.isOstrelClient && hooks.isOstrelClient() && !AppConfig::GetOstrelVideoConfig().isCamOn;
}

void ReportJoinFailure(const std::string& confId, int result) {
    INativeConfServiceCallback* host = NativeController::GetNativeConfServiceCbk();
    if (result != 0 && host != nullptr) {
        host->OnJoinConfResult(confId, static_cast<uint32_t>(result), "",
                               ConfState::GetInstance()->GetIsP2pConf() ? 1u : 0u);
    }
}

// A join while a meeting runs would fail in the core SDK, and the data reset after a failed
// anonymous join would then drop the running meeting's data: refused before the SDK is asked.
bool RefuseWhileInConf(const std::string& confId) {
    if (!NativeController::GetIsInConf()) {
        return false;
    }
    LOG_ERR << "IsInConf = 1, join refused";
    ReportJoinFailure(confId, kErrAlreadyInConf);
    return true;
}

// Steps shared by both anonymous joins, up to and including the system microphone.
int StartAnonymousJoin(KIVSDK::tagAnonymousJoinConfParam* param) {
    ConfState::GetInstance()->PublishJoinOrCreateConf(JOIN_CONF_ANONYMOUS);
    const NativeControllerHooks hooks = controller_hooks::Get();
    if (CameraForcedOff(hooks)) {
        param->isCamOn = 0;
    }
    if (hooks.setProjectionRole) {
        hooks.setProjectionRole(0);
    }
    if (param->nickName[0] == '\0') {
        const std::string name = NativeController::GetDisplayName();
        if (name.size() >= sizeof(param->nickName)) {
            LOG_ERR << "strcpy_s error";
        } else {
            std::memcpy(param->nickName, name.c_str(), name.size() + 1);
        }
    }
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, JoinConfAnonymouslyById, param);
    NativeController::OpenSystemMic(param->isOpenMic != 0);
    return result;
}
}  // namespace

ConfIncomingCall NativeController::GetConfIncomingCall() {
    std::lock_guard<std::mutex> lock(g_incomingMutex);
    return g_incoming;
}

void NativeController::SetConfIncomingCall(const ConfIncomingCall& call) {
    std::lock_guard<std::mutex> lock(g_incomingMutex);
    g_incoming = call;
}

void NativeController::ResetConfIncomingCall() { SetConfIncomingCall(ConfIncomingCall{}); }

int NativeController::AcceptConf() {
    const ConfIncomingCall call = GetConfIncomingCall();
    const tagConfIncomingInfo& info = call.info;
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        tagConfIncomingInfo answered = info;
        answered.state = 2;
        host->OnConfIncoming(answered);
        ResetConfIncomingCall();
    }

    const bool isVideoConf = info.confMediaType == 1;
    FrameStartInfo media;
    media.isConf = 1;
    media.isVideo = isVideoConf ? 1 : 0;
    media.immediatelyConfStartMode = call.mediaValue;
    join_conf_state::SetFrameStartInfo(media);
    if (HWND mainHwnd = GetMainHwnd()) {
        PostMessageW(mainHwnd, WM_NATIVE_OPEN_PREVIEW, 0, 0);
    } else {
        LOG_ERR << "m_mainHwnd is NULL";
    }

    KIVSDK::tagAcceptConfParam param{};
    param.confHandle = info.confHandle;
    param.isOpenSpk = 1;
    param.isVideoConf = isVideoConf ? 1 : 0;
    bool micOn = true;
    bool camOn = false;
    if (info.isP2PConf) {
        camOn = info.isVideo && info.isAudioAccept == 0;
    } else {
        micOn = ReadSwitch("isOpenMic", micOn);
        camOn = ReadSwitch("isOpenCam", camOn);
    }
    const NativeControllerHooks hooks = controller_hooks::Get();
    if (!info.isP2PConf && hooks.autoAcceptInfo) {
        const AutoAcceptInfo autoAccept = hooks.autoAcceptInfo();
        if (autoAccept.isConfigured) {
            micOn = autoAccept.isMicOpen;
            camOn = autoAccept.isCamOpen;
        }
    }
    if (CameraForcedOff(hooks)) {
        camOn = false;
    }
    param.isOpenMic = micOn ? 1 : 0;
    param.isOpenCam = camOn ? 1 : 0;

    ConfState::GetInstance()->PublishJoinOrCreateConf(JOIN_CONF_ACCEPT_INCOMING);
    join_conf_state::SetPendingJoin(JOIN_CONF_ACCEPT_INCOMING, "");
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, AcceptConf, &param);
    OpenSystemMic(micOn);
    LOG_KEYINFO << " ui2sdk "
                << "GetConfMgrApi()->AcceptConf "
                << ", confHandle = " << info.confHandle << ", isVideo = " << info.isVideo
                << ", isAudioAccept = " << info.isAudioAccept << ", confMediaType = " << info.confMediaType
                << ", isOpenCam = " << param.isOpenCam << ", isOpenMic = " << param.isOpenMic << ", ret = " << result;
    return result;
}

int NativeController::RejectConf() {
    const ConfIncomingCall call = GetConfIncomingCall();
    if (INativeConfServiceCallback* host = GetNativeConfServiceCbk()) {
        tagConfIncomingInfo rejected = call.info;
        rejected.state = 3;
        host->OnConfIncoming(rejected);
        ResetConfIncomingCall();
    }
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, RejectConf, call.info.confHandle);
    LOG_INFO << " ui2sdk "
             << "GetConfMgrApi()->RejectConf "
             << ", confHandle = " << call.info.confHandle << ", ret = " << result;
    return result;
}

void NativeController::AnonymousJoinConf(KIVSDK::tagAnonymousJoinConfParam* param) {
    if (param == nullptr) {
        // The request layer always passes its copy; nothing to join without one.
        LOG_ERR << "createConfInfo is null";
        return;
    }
    if (RefuseWhileInConf(NameOf(param->confId))) {
        return;
    }
    const int result = StartAnonymousJoin(param);
    if (result != 0) {
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfCtrlApi, ResetConfData);
    }
    LOG_KEYINFO << " ui2sdk start "
                << "GetConfMgrApi()->JoinConfAnonymously "
                << ", confId = " << NameOf(param->confId) << ", isCamOn = " << param->isCamOn
                << ", isOpenMic = " << param->isOpenMic << ", isOpenSpk = " << param->isOpenSpk
                << ", nickName = " << MaskFirst(NameOf(param->nickName))
                << ", aliasCN = " << MaskFirst(NameOf(param->aliasCN))
                << ", aliasEN = " << MaskFirst(NameOf(param->aliasEN))
                << ", extendedField = " << NameOf(param->extendedField).size()
                << ", corpTrustAppId = " << MaskMiddle(NameOf(param->corpTrustAppId))
                << ", confRandom = " << MaskFirst(NameOf(param->confRandom)) << ", ret = " << result;
    ReportJoinFailure(NameOf(param->confId), result);
}

int NativeController::CheckAnonymousJoinConf(KIVSDK::tagAnonymousJoinConfParam* param) {
    LOG_INFO << "start";
    if (param == nullptr) {
        LOG_ERR << "createConfInfo is null";
        return -1;
    }
    if (RefuseWhileInConf(NameOf(param->confId))) {
        return kErrAlreadyInConf;
    }
    const int result = StartAnonymousJoin(param);
    LOG_KEYINFO << " ui2sdk start "
                << "GetConfMgrApi()->JoinConfAnonymously "
                << ", confId = " << NameOf(param->confId) << ", isCamOn = " << param->isCamOn
                << ", isOpenMic = " << param->isOpenMic << ", isOpenSpk = " << param->isOpenSpk
                << ", nickName = " << MaskFirst(NameOf(param->nickName)) << ", ret = " << result;
    ReportJoinFailure(NameOf(param->confId), result);
    return result;
}

int NativeController::AnonymouseJoinConfByVerifyCode(const std::string& verifyCode, int32_t autoRegMode) {
    LOG_INFO << "start";
    if (RefuseWhileInConf("")) {
        return kErrAlreadyInConf;
    }
    const int result =
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, JoinConfByVerifyCode, verifyCode.c_str(), autoRegMode);
    LOG_KEYINFO << " ui2sdk start "
                << "GetConfMgrApi()->JoinConfByVerifyCode "
                << " autoRegMode = " << autoRegMode << " ret = " << result;
    ReportJoinFailure("", result);
    return result;
}

int NativeController::CheckSliderAndRequestVerifyCode(int32_t pointX, int32_t slideTime) {
    LOG_INFO << "start";
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, RequestVerifycode, pointX, slideTime);
    LOG_INFO << "pointX"
             << " = " << pointX << ", "
             << "slideTime"
             << " = " << slideTime;
    INativeConfServiceCallback* host = GetNativeConfServiceCbk();
    if (result != 0 && host != nullptr) {
        host->OnCheckSliderAndGetVerifyCodeResult(static_cast<uint32_t>(result), "");
    }
    return result;
}
