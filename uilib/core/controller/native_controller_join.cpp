// Creating and joining meetings: the few members of the core SDK's records that the UI owns,
// the begin-join notice, the timed call and the immediate failure report to the host.

#include <cstring>

#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "include/INativeConfServiceCallback.h"
#include "controller/sdk_call.h"
#include "infra/config/app_config.h"
#include "mainwnd/frame_start_info.h"
#include "state/conf_state.h"
#include "winuser.h"

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;
using native_controller_detail::MaskDefault;
using native_controller_detail::MaskFirst;
using native_controller_detail::MaskMiddle;
using native_controller_detail::NameOf;

std::atomic<INativeConfServiceCallback*> NativeController::s_confServiceCbk{nullptr};

namespace {

constexpr UINT kMsgCreateFrameWnd = 2184;
constexpr int kCreateNullRecord = 411000001;

// The thin-client camera rule and the projection role, before the core SDK is asked.
void ApplyJoinRules(uint32_t& camera, int32_t projectionRole) {
    const NativeControllerHooks hooks = controller_hooks::Get();
    if (hooks.isOstrelClient && hooks.isOstrelClient() && !AppConfig::GetOstrelVideoConfig().isCamOn) {
        camera = 0;
    }
    if (hooks.setProjectionRole) {
        hooks.setProjectionRole(projectionRole);
    }
}

// Fills an empty name field with the display name; a name that does not fit is logged and the
// join goes on with the field as it was.
template <size_t N>
void FillDefaultName(char (&field)[N]) {
    if (field[0] != '\0') {
        return;
    }
    const std::string name = NativeController::GetDisplayName();
    if (name.size() >= N) {
        LOG_ERR << "strcpy_s error";
        return;
    }
    std::memcpy(field, name.c_str(), name.size() + 1);
}

void NotifyBeginJoinConf(int32_t kind) { ConfState::GetInstance()->PublishJoinOrCreateConf(kind); }

void ReportJoinFailure(const char (&confId)[16], int code) {
    INativeConfServiceCallback* cbk = NativeController::GetNativeConfServiceCbk();
    if (code != 0 && cbk != nullptr) {
        cbk->OnJoinConfResult(NameOf(confId), static_cast<uint32_t>(code), "",
                              ConfState::GetInstance()->GetIsP2pConf());
    }
}

}  // namespace

void NativeController::SetNativeConfServiceCbk(INativeConfServiceCallback* callback) {
    s_confServiceCbk.store(callback);
    // The event handler keeps its own copy for the reports of its handlers.
    GetInstance()->m_sdkMsgHandler.SetNativeConfServiceCbk(callback);
}

INativeConfServiceCallback* NativeController::GetNativeConfServiceCbk() { return s_confServiceCbk.load(); }

bool NativeController::GetIsInConf() { return CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, IsInConf) != 0; }

std::string NativeController::GetDisplayName() {
    // The login name joins this fallback once the login state keeps it.
    return AppConfig::GetSelfName();
}

void NativeController::OpenSystemMic(bool open) {
    if (!open) {
        return;
    }
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, OpenSystemMic, 1u);
    LOG_INFO << " ui2sdk "
             << "GetDeviceMgrApi()->OpenSystemMic "
             << ", result = " << result;
}

void NativeController::SetSelfNameInConf(const std::string& name) {
    KIVSDK::tagRenameParam record{};
    record.userId = static_cast<uint32_t>(ConfState::GetInstance()->GetSelfUserId());
    if (name.size() >= sizeof(record.name)) {
        LOG_ERR << "strcpy_s error";
        return;
    }
    std::memcpy(record.name, name.c_str(), name.size() + 1);
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfCtrlApi, Rename, &record);
    // Kept even when the service refused the rename: the next join uses it.
    AppConfig::SetSelfName(name);
    LOG_INFO << " ui2sdk "
             << "GetConfCtrlApi()->Rename "
             << ", showName = " << MaskFirst(name) << ", result = " << result;
}

int NativeController::CreateConf(KIVSDK::tagCreateConfInfo* confInfo) {
    INativeConfServiceCallback* cbk = GetNativeConfServiceCbk();
    if (confInfo == nullptr) {
        LOG_ERR << "createConfInfo is null";
        if (cbk != nullptr) {
            cbk->OnCreateConfResult(kCreateNullRecord, "", KivHostSdk::tagCreateConfResult{});
        }
        return -1;
    }
    NotifyBeginJoinConf(JOIN_CONF_CREATE);
    ApplyJoinRules(confInfo->isCamOpen, 0);
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, CreateConf, confInfo);
    OpenSystemMic(confInfo->isMicOpen != 0);
    LOG_KEYINFO << "ui2sdk start GetConfMgrApi()->CreateConf"
                << ", subject = " << MaskDefault(NameOf(confInfo->subject)) << ", mediaType = " << confInfo->mediaType
                << ", language = " << confInfo->language << ", numOfAttendee = " << confInfo->numOfAttendee
                << ", timeZone = " << confInfo->timeZone << ", recordType = " << confInfo->recordType
                << ", vmrFlag = " << confInfo->vmrFlag << ", vmrId = " << NameOf(confInfo->vmrId)
                << ", vmrIdType = " << confInfo->vmrIdType << ", isSendEmail = " << confInfo->isSendEmail
                << ", isSendSms = " << confInfo->isSendSms << ", callInRestriction = " << confInfo->callInRestriction
                << ", isCamOpen = " << confInfo->isCamOpen << ", isMicOpen = " << confInfo->isMicOpen
                << ", isSpkOpen = " << confInfo->isSpkOpen << ", isAutoRecord = " << confInfo->isAutoRecord
                << ", confLen = " << confInfo->confLen
                << ", concurrentParticipants = " << confInfo->concurrentParticipants
                << ", confResType = " << confInfo->confResType << ", supportSummary = " << confInfo->supportSummary
                << ", defaultSummaryState = " << confInfo->defaultSummaryState
                << ", supportMultiShare = " << confInfo->supportMultiShare
                << ", supportWaterMark = " << confInfo->supportWaterMark
                << ", forbiddenScreenShots = " << confInfo->forbiddenScreenShots
                << ", autoPublishSummary = " << confInfo->autoPublishSummary
                << ", supportDataGuardAudio = " << confInfo->supportDataGuardAudio
                << ", supportDataGuardVideo = " << confInfo->supportDataGuardVideo << ", ret = " << result;
    if (result != 0 && cbk != nullptr) {
        cbk->OnCreateConfResult(static_cast<uint32_t>(result), "", KivHostSdk::tagCreateConfResult{});
    }
    return result;
}

int NativeController::JoinConfByConfId(KIVSDK::tagJoinConfByIdParam* joinParam) {
    LOG_INFO << "start";
    NotifyBeginJoinConf(JOIN_CONF_BY_ID);
    ApplyJoinRules(joinParam->isOpenCam, static_cast<int32_t>(joinParam->projectionRole));
    FillDefaultName(joinParam->nickName);
    const int result = CTRL_SDK_CALL(KivNativeSDK, GetConfMgrApi, JoinConfById, joinParam);
    OpenSystemMic(joinParam->isOpenMic != 0);
    if (result != 0) {
        // The core SDK keeps half a meeting after a refused join; the next join must not find it.
        CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfCtrlApi, ResetConfData);
    }
    LOG_KEYINFO << " ui2sdk start "
                << "GetConfMgrApi()->JoinConfById "
                << ", confid = " << NameOf(joinParam->confId)
                << ", nickname = " << MaskFirst(NameOf(joinParam->nickName))
                << ", aliasCN = " << MaskFirst(NameOf(joinParam->aliasCN))
                << ", aliasEN = " << MaskFirst(NameOf(joinParam->aliasEN))
                << ", extendedField = " << NameOf(joinParam->extendedField).size()
                << ", corpTrustAppId = " << MaskMiddle(NameOf(joinParam->corpTrustAppId))
                << ", isOpenCam = " << joinParam->isOpenCam << ", isOpenMic = " << joinParam->isOpenMic
                << ", isCascadingMeeting = " << joinParam->isCascadingMeeting << ", result = " << result;
    return result;
}

void NativeController::JoinConfByLink(KIVSDK::tagJoinConfByLinkParam* joinParam) {
    NotifyBeginJoinConf(JOIN_CONF_BY_LINK_LOGGED_IN);
    ApplyJoinRules(joinParam->isCamOn, 0);
    FillDefaultName(joinParam->nickName);
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, JoinConfByLink, joinParam);
    OpenSystemMic(joinParam->isMicOn != 0);
    LOG_KEYINFO << " ui2sdk start "
                << "GetConfMgrApi()->JoinConfByLink "
                << ", siteUrl = " << NameOf(joinParam->siteUrl) << ", random = " << NameOf(joinParam->random).size()
                << ", isCamOn = " << joinParam->isCamOn << ", isMicOn = " << joinParam->isMicOn
                << ", isSpkOn = " << joinParam->isSpkOn << ", confIdPrefix = " << NameOf(joinParam->confIdPrefix)
                << ", nickName = " << MaskFirst(NameOf(joinParam->nickName))
                << ", aliasCN = " << MaskFirst(NameOf(joinParam->aliasCN))
                << ", aliasEN = " << MaskFirst(NameOf(joinParam->aliasEN))
                << ", extendedField = " << NameOf(joinParam->extendedField).size() << ", ret = " << result;
    ReportJoinFailure(joinParam->confId, result);
}

void NativeController::JoinConfByRandom(KIVSDK::tagJoinConfByRandomParam* joinParam) {
    NotifyBeginJoinConf(JOIN_CONF_BY_RANDOM);
    ApplyJoinRules(joinParam->isCamOn, 0);
    FillDefaultName(joinParam->nickName);
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, JoinConfByRandom, joinParam);
    OpenSystemMic(joinParam->isMicOn != 0);
    LOG_KEYINFO << " ui2sdk start "
                << "GetPrivateConfMgrApi()->JoinConfByRandom"
                << ", siteUrl = " << NameOf(joinParam->siteUrl)
                << ", confPwdMapVal = " << NameOf(joinParam->confPwdMapVal).size()
                << ", isCamOn = " << joinParam->isCamOn << ", isMicOn = " << joinParam->isMicOn
                << ", nickName = " << MaskFirst(NameOf(joinParam->nickName)) << ", ret = " << result;
    INativeConfServiceCallback* cbk = GetNativeConfServiceCbk();
    if (result != 0 && cbk != nullptr) {
        cbk->OnJoinConfByRandomResult(static_cast<uint32_t>(result), "");
    }
}

void NativeController::NonceJoinConfByLink(KIVSDK::tagJoinConfByNonceParam* joinParam) {
    NotifyBeginJoinConf(JOIN_CONF_BY_NONCE);
    ApplyJoinRules(joinParam->isCamOn, 0);
    FillDefaultName(joinParam->nickName);
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, JoinConfByNonce, joinParam);
    OpenSystemMic(joinParam->isMicOn != 0);
    LOG_KEYINFO << " ui2sdk start "
                << "GetConfMgrApi()->JoinConfByNonce "
                << ", nonce = " << MaskDefault(NameOf(joinParam->nonce)) << ", isCamOn = " << joinParam->isCamOn
                << ", isMicOn = " << joinParam->isMicOn << ", nickName = " << MaskFirst(NameOf(joinParam->nickName))
                << ", ret = " << result;
    ReportJoinFailure(joinParam->confId, result);
}

int NativeController::OneKeyJoinConf(KIVSDK::tagEnterConfParam* enterParam) {
    if (enterParam == nullptr) {
        LOG_ERR << "enterConfParam is null";
        INativeConfServiceCallback* cbk = GetNativeConfServiceCbk();
        if (cbk != nullptr) {
            cbk->OnJoinConfResult("", static_cast<uint32_t>(-1), "", ConfState::GetInstance()->GetIsP2pConf());
        }
        return -1;
    }
    NotifyBeginJoinConf(JOIN_CONF_ONE_KEY);
    ApplyJoinRules(enterParam->isOpenCam, 0);
    const int result = CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateConfMgrApi, JoinConfDirect, enterParam);
    OpenSystemMic(enterParam->isOpenMic != 0);
    LOG_INFO << " ui2sdk start "
             << "JoinConfDirect "
             << ", confId = " << NameOf(enterParam->confId) << ", isVideoConf = " << enterParam->isVideoConf
             << ", isOpenCam = " << enterParam->isOpenCam << ", isOpenMic = " << enterParam->isOpenMic
             << ", inviteMode = " << enterParam->inviteMode << ", stopConflictConf = " << enterParam->stopConflictConf;
    join_conf_state::SetFrameStartIsVideo(enterParam->isVideoConf != 0);
    if (result != 0) {
        ReportJoinFailure(enterParam->confId, result);
        return result;
    }
    HWND mainHwnd = GetMainHwnd();
    if (mainHwnd != nullptr) {
        PostMessageW(mainHwnd, kMsgCreateFrameWnd, 0, 0);
    } else {
        LOG_ERR << "m_mainHwnd is NULL";
    }
    return 0;
}
