#include "NotifyManager.h"

#include <atomic>
#include <map>
#include <mutex>

#include "../src/Util.h"
#include "kiv_sdk_agent.h"

using namespace kivsdkagent;

namespace {
std::atomic<KivAgentNotify*> g_notify{nullptr};
std::atomic<KivAgentNotifyReserved*> g_reserved{nullptr};
std::mutex g_tableLock;
std::map<unsigned int, NotifyManager::Handler>& Table() {
    static std::map<unsigned int, NotifyManager::Handler> table;
    return table;
}
}  // namespace

void NotifyManager::Setup(KivAgentNotify* notify) {
    if (!notify) return;
    g_notify.store(notify);
    std::lock_guard lk(g_tableLock);
    auto& t = Table();
    t[1] = &NotifyManager::OnKickedOut;
    t[4] = &NotifyManager::OnConfInfo;
    t[5] = &NotifyManager::OnConfState;
    t[11] = &NotifyManager::OnSdkDisconnected;
    t[12] = &NotifyManager::OnConfIncoming;
    t[36] = &NotifyManager::OnJoinVmrConfConflictInfoNotify;
    t[70] = &NotifyManager::OnWaitingListChanged;
    t[77] = &NotifyManager::OnAttendeeListChanged;
    t[63] = &NotifyManager::OnErrorMsgListChange;
    t[53] = &NotifyManager::OnSpeakerListChanged;
    t[73] = &NotifyManager::OnAddAttendeeNotify;
    t[76] = &NotifyManager::OnDoubleClickParticipantListItemNotify;
    t[67] = &NotifyManager::OnOperateExternalAttendeeNotify;
    t[72] = &NotifyManager::OnCallAllExternalAttendeesNotify;
    t[28] = &NotifyManager::OnAnnotationStateUpdataNotify;
    t[29] = &NotifyManager::OnMicInputLevelChange;
    t[30] = &NotifyManager::OnSpeakerOutputLevelChange;
    t[31] = &NotifyManager::OnAVDeviceCtrlStateChange;
    t[32] = &NotifyManager::OnMicLevelChange;
    t[33] = &NotifyManager::OnAttendeeCountChange;
    t[34] = &NotifyManager::OnRenderWindowInfoList;
    t[35] = &NotifyManager::OnAudioFrameNotify;
    t[43] = &NotifyManager::OnConfIsShareLockedChanged;
    t[48] = &NotifyManager::OnShowVoiceprintStatement;
    t[58] = &NotifyManager::OnVideoAttendeeListChanged;
    t[81] = &NotifyManager::OnSubtitleStateChanged;
    t[82] = &NotifyManager::OnWaitingRoomStateChanged;
    t[86] = &NotifyManager::OnConfForbiddenScreenShotsEnableChanged;
    t[89] = &NotifyManager::OnToolBarDidAppearNotify;
    t[90] = &NotifyManager::OnToolBarDidDisappearNotify;
    t[91] = &NotifyManager::OnNetworkProxyErrorNotify;
    t[19] = &NotifyManager::OnMeetingConfig;
    t[38] = &NotifyManager::OnExtendConfNotify;
    t[40] = &NotifyManager::OnApplicationNotify;
    t[44] = &NotifyManager::OnServerDomainStrategyNotify;
    t[50] = &NotifyManager::OnConfEventInfoNotify;
    t[52] = &NotifyManager::OnAppCfgChanged;
    t[57] = &NotifyManager::OnRecvMsgFromPairLinkNotify;
    t[60] = &NotifyManager::OnPairLinkSuccessNotify;
    t[75] = &NotifyManager::OnMultiShareTypeChanged;
    t[87] = &NotifyManager::OnThreadBlockedNotify;
    t[2] = &NotifyManager::OnShareState;
    t[3] = &NotifyManager::OnRecvShareState;
    t[6] = &NotifyManager::OnRemoteControlState;
    t[7] = &NotifyManager::OnBeRemoteControledState;
    t[8] = &NotifyManager::OnClickInjectBtn;
    t[37] = &NotifyManager::OnClickReservedInjectBtn;
    t[9] = &NotifyManager::OnRefreshPairCode;
    t[10] = &NotifyManager::OnCorpConfig;
    t[39] = &NotifyManager::OnUserCorpInfoNotify;
    t[61] = &NotifyManager::OnP2PConfRecordNotify;
    t[14] = &NotifyManager::OnCallState;
    t[15] = &NotifyManager::OnCallInfo;
    t[16] = &NotifyManager::OnQueryOtherNumber;
    t[17] = &NotifyManager::OnQueryAvatar;
    t[21] = &NotifyManager::OnCallIncoming;
    t[22] = &NotifyManager::OnCallRecordInfo;
    t[23] = &NotifyManager::OnRefreshLoginResult;
    t[24] = &NotifyManager::OnShowExternalConfInfoWnd;
    t[25] = &NotifyManager::OnDestoryExternalConfInfoWnd;
    t[26] = &NotifyManager::OnQueryContactAvatar;
    t[27] = &NotifyManager::OnAuthenticateExpired;
    t[41] = &NotifyManager::OnQueryCorpDepartmentInfo;
    t[42] = &NotifyManager::OnContactAvatarChanged;
    t[45] = &NotifyManager::OnAudioQualityNotify;
    t[46] = &NotifyManager::OnProxyAccountInfoChanged;
    t[49] = &NotifyManager::OnPoorNetworkQualityInfoNotify;
    t[51] = &NotifyManager::OnScanInfoForJoinConfNotify;
    t[54] = &NotifyManager::OnVideoStreamTypeChanged;
    t[55] = &NotifyManager::OnPairVerifyCodeNotify;
    t[56] = &NotifyManager::OnPairLinkListNotify;
    t[59] = &NotifyManager::OnAnnotationStateChanged;
    t[62] = &NotifyManager::OnShareVmrInfoNotify;
    t[64] = &NotifyManager::OnRequestMediaSeparateLogNotify;
    t[66] = &NotifyManager::OnAbnormalLeaveMeetingNotify;
    t[68] = &NotifyManager::OnComplainNotify;
    t[74] = &NotifyManager::OnSelfLocalRecordStateNotify;
    t[78] = &NotifyManager::OnShareAudioStateChanged;
    t[79] = &NotifyManager::OnRealTimeSubtitleInfoNotify;
    t[80] = &NotifyManager::OnSubtitleRecordNotify;
    t[83] = &NotifyManager::OnStartLocalRecordOperationInterruptNotify;
    t[88] = &NotifyManager::OnSelfAnnotationStateChanged;
    t[92] = &NotifyManager::OnQueryMainVideoViewInfoNotify;
    t[93] = &NotifyManager::OnPerfAlertNotify;
    t[13] = &NotifyManager::OnConfList;
    t[20] = &NotifyManager::OnConfListForTandel;
    t[47] = &NotifyManager::OnConfEndedNotify;
    t[65] = &NotifyManager::OnProxyInfoChange;
    t[69] = &NotifyManager::OnMeetingInfoChanged;
    t[71] = &NotifyManager::OnUserSavePathChanged;
    t[84] = &NotifyManager::OnCreateConfFinishedNotify;
    t[85] = &NotifyManager::OnLoginStateChangeNotify;
}

void NotifyManager::Register(unsigned int nty, Handler handler) {
    std::lock_guard lk(g_tableLock);
    Table()[nty] = handler;
}

void NotifyManager::Dispatch(unsigned int nty, Json::Value& param) {
    Handler handler = nullptr;
    {
        std::lock_guard lk(g_tableLock);
        const auto it = Table().find(nty);
        if (it != Table().end()) handler = it->second;
    }
    if (!handler || !g_notify.load()) return;
    try {
        handler(param);
    } catch (const std::exception& e) {
        AGENT_LOG_FN("NotifyManager::Dispatch", kLogError, "handler of nty %u failed: %s", nty, e.what());
    } catch (...) {
        AGENT_LOG_FN("NotifyManager::Dispatch", kLogError, "handler of nty %u failed", nty);
    }
}

KivAgentNotify* NotifyManager::GetNotifyObj() { return g_notify.load(); }
void NotifyManager::SetNotifyReserved(KivAgentNotifyReserved* notify) { g_reserved.store(notify); }
KivAgentNotifyReserved* NotifyManager::GetNotifyReserved() { return g_reserved.load(); }

void NotifyManager::OnSdkDisconnected(Json::Value& /*param*/) {
    AGENT_LOG_FN("NotifyManager::OnSdkDisconnected", kLogInfo, "OnSdkDisconnected");
    if (KivAgentNotify* n = g_notify.load()) n->OnSdkDisconnected();
}
