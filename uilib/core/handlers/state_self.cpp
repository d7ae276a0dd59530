// Changes of the local user's own state in the meeting: hand, name, role, permissions, sharing.

#include <string>

#include "controller/native_controller.h"
#include "Src/dialogs/msg_box.h"
#include "handlers/msg_handler_core.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "util/tools.h"

namespace {

ConfState& Store() { return *ConfState::GetInstance(); }

constexpr int kRoleHost = 1;
constexpr int kRoleAudience = 2;
constexpr int kRoleCoHost = 3;

}  // namespace

void NativeSdkMsgHandler::HandleSelfHandupChanged(int isHandup) {
    LOG_INFO << "isHandup" << " = " << isHandup;
    Store().PublishSelfHandupChanged();
}

void NativeSdkMsgHandler::HandleSelfNameChanged(const KIVSDK::tagSelfName& selfName) {
    LOG_INFO << "name" << " = " << CTools::SafePrint(native_controller_detail::NameOf(selfName.name));
    Store().PublishState(ConfState::STATEID_SELF_NAME_CHANGE, 0);
}

void NativeSdkMsgHandler::OnSelfRoleChanged(int confRole) { LOG_INFO << "confRole" << " = " << confRole; }

void NativeSdkMsgHandler::HandleSelfRoleChanged(int confRole) {
    LOG_INFO << "confRole" << " = " << confRole;
    ConfState& store = Store();
    const bool isHost = confRole == kRoleHost;
    const bool isCoHost = confRole == kRoleCoHost;
    const bool wasCoHost = store.GetIsCoHost();
    const bool wasHost = store.GetOldSelfRole() == kRoleHost;
    std::string toastKey;
    if (wasCoHost != isCoHost) {
        toastKey = isCoHost ? "LANG_NATIVE_SET_CO_HOST_TIPS_SELF" : "LANG_NATIVE_RESCIND_CO_HOST_TIPS_SELF";
    }
    if (wasHost != isHost && isHost) {
        toastKey = "LANG_NATIVE_TIPS_BECOME_HOST";
    }
    if (!toastKey.empty()) {
        msg_handler::ShowToast(toastKey);
    }

    ConfState::ConfInfo info = store.GetConfInfo();
    info.ClearChangeFlags();
    info.SetisChairman(isHost ? 1 : 0);
    info.SetisAudience(confRole == kRoleAudience ? 1 : 0);
    store.SetConfInfo(info);
    store.SetIsCoHost(isCoHost);
    store.SetOldSelfRole(confRole);

    if (confRole == kRoleAudience) {
        // An audience member cannot share or unmute: their invitations close without an answer.
        if (msg_handler::IsBoxOpen(m_hwndInviteShareDialog)) {
            SendCloseWndMsg(m_hwndInviteShareDialog);
        }
        if (msg_handler::IsBoxOpen(m_hwndInviteOpenMicDialog)) {
            SendCloseWndMsg(m_hwndInviteOpenMicDialog);
        }
    }
}

void NativeSdkMsgHandler::HandleNotifyRecordPermission(int hasPermission) {
    LOG_INFO << "hasPermission" << " = " << hasPermission;
    // The cloud-record permission.
    Store().SetHasRecordPermission(hasPermission);
}

void NativeSdkMsgHandler::HandleSelfHasLocalRecordPermissionChanged(unsigned int hasRecordPermission,
                                                                    unsigned int isHostRightChange) {
    LOG_INFO << "hasRecordPermission" << " = " << hasRecordPermission;
    Store().PublishLocalRecordPermissionChanged(static_cast<intptr_t>(isHostRightChange));
}

void NativeSdkMsgHandler::HandleSelfShareStateChanged(int isShare) {
    LOG_INFO << "isShare" << " = " << isShare;
    Store().PublishSelfShareStateChanged();
}

void NativeSdkMsgHandler::HandleSelfIsInviteShareChanged(int isInviteShare) {
    LOG_INFO << "isInviteShare" << " = " << isInviteShare;
    ConfState& store = Store();
    HWND selectWnd = store.GetShareSelectHwnd();
    if (selectWnd != nullptr && IsWindow(selectWnd)) {
        DestroyWindow(selectWnd);
    }
    store.PublishSelfInviteShareChanged();
}

void NativeSdkMsgHandler::HandleSelfShareModeChanged(int shareMode) {
    LOG_INFO << "shareMode" << " = " << shareMode;
    Store().PublishSelfShareModeChanged();
}

void NativeSdkMsgHandler::HandleSelfAskHelpStatusChanged(int askHelpType) {
    LOG_INFO << "askHelpType" << " = " << askHelpType;
    Store().SetSelfAskHelpStatus(askHelpType);
}

void NativeSdkMsgHandler::HandleSelfHasRetrieveHostPermissionChanged(unsigned int hasPermission) {
    LOG_INFO << "hasRetrieveHostPermission" << " = " << hasPermission;
    Store().PublishState(ConfState::STATEID_RETRIEVE_HOST_PERMISSION_CHANGE, 0);
}

void NativeSdkMsgHandler::HandleSelfAllowSpeakChanged(int isAllowSpeak) {
    LOG_INFO << "isAllowSpeak" << " = " << isAllowSpeak;
    ConfState& store = Store();
    if (store.GetConfInfo().isAudience == 0 || !store.GetIsWebinar()) {
        return;
    }
    if (isAllowSpeak == 0) {
        msg_handler::ShowToast("LANG_NATIVE_BAN_AUDIENCE_SPEAK");
    }
    store.PublishSelfAllowSpeakChanged();
}

void NativeSdkMsgHandler::HandleSelfCanSwitchToAudienceChanged(int canSwitchAudience) {
    LOG_INFO << "canSwithAudience = " << canSwitchAudience;
}

void NativeSdkMsgHandler::HandleSelfConstantInfoChanged(const KIVSDK::tagSelfConstantInfo& info) {
    ConfState::SelfConstantInfo constant;
    constant.userId = static_cast<int32_t>(info.values[0]);
    Store().SetSelfConstantInfo(constant);
}
