// The waiting room as the user who waits sees it: its chat groups and its managers.

#include <list>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/lang/pinyin.h"
#include "infra/log/ui_logger.h"
#include "state/conf_state.h"
#include "util/tools.h"

using native_controller_detail::NameOf;

namespace {

// Role numbers of the core SDK.
constexpr uint32_t kRoleHost = 1;
constexpr uint32_t kRoleCoHost = 3;

PARTICIPANT_INFO ToManager(const KIVSDK::tagWaitingRoomManagerInfo& record) {
    PARTICIPANT_INFO info;
    info.number = NameOf(record.number);
    info.name = NameOf(record.name);
    info.aliasCN = NameOf(record.aliasCN);
    info.aliasEN = NameOf(record.aliasEN);
    info.userUuid = NameOf(record.userUuid);
    info.accountId = NameOf(record.accountId);
    const std::string searchable = UTF8ToGBK(AttendeeInfo::GetLocalName(info));
    info.nameFullPinyin = ToFullPinyin(searchable);
    info.nameHeadPinyin = ToPinyinInitials(searchable);
    info.role = static_cast<int32_t>(record.role);
    info.isChairman = record.role == kRoleHost;
    info.isCoHost = record.role == kRoleCoHost;
    info.userId = record.userId;
    info.isSelf = record.isSelf != 0;
    info.isAnonymous = record.isAnonymous != 0;
    info.isMute = record.isMute != 0;
    return info;
}

}  // namespace

void NativeSdkMsgHandler::HandleUpdateWaitingRoomInfo(const KIVSDK::tagWaitingRoomDynamicInfo& info) {
    const std::string imGroupId = NameOf(info.waitingRoomIMGroupId);
    const std::string cimGroupId = NameOf(info.cimGroupId);
    LOG_INFO << "waitingRoomIMGroupId = " << imGroupId << ", cimGroupId = " << cimGroupId
             << ", imType = " << info.imType;
    ConfState* state = ConfState::GetInstance();
    state->SetWaitingRoomChatGroupId(imGroupId);
    state->SetConfIMType(static_cast<int32_t>(info.imType));
    if (info.imType == 1) {
        state->SetWaitingRoomCIMGroupId(cimGroupId);
    }
}

void NativeSdkMsgHandler::HandleWaitingRoomInfoUpdate(KIVSDK::tagWaitingRoomInfo& info) {
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsInWaitingRoom()) {
        LOG_ERR << "not in waiting room, no deal";
        return;
    }
    const std::string imGroupId = NameOf(info.waitingRoomIMGroupId);
    const std::string cimGroupId = NameOf(info.cimGroupId);
    LOG_INFO << "confId = " << NameOf(info.confId) << ",confSubject = " << CTools::SafePrint(NameOf(info.confSubject))
             << ",orgID = " << CTools::SafePrint(NameOf(info.orgID)) << ",waitingRoomIMGroupId = " << imGroupId
             << ",cimGroupId = " << cimGroupId << ",imType = " << info.imType
             << ",joinState = " << state->GetJoinStatus();
    ConfState::ConfInfo confInfo = state->GetConfInfo();
    confInfo.SetorgId(NameOf(info.orgID));
    state->SetConfInfo(confInfo);
    state->SetWaitingRoomChatGroupId(imGroupId);
    state->SetConfIMType(static_cast<int32_t>(info.imType));
    state->SetWaitingRoomCIMGroupId(cimGroupId);
}

void NativeSdkMsgHandler::HandleWaitingRoomManagerListChange(
    const std::list<KIVSDK::tagWaitingRoomManagerInfo>& managerList) {
    ConfState* state = ConfState::GetInstance();
    if (!state->GetIsInWaitingRoom()) {
        LOG_INFO << "not in waiting room, return";
        return;
    }
    std::vector<PARTICIPANT_INFO>& managers = state->GetWaitingRoomManagerList();
    managers.clear();
    for (const KIVSDK::tagWaitingRoomManagerInfo& record : managerList) {
        managers.push_back(ToManager(record));
    }
    LOG_INFO << "managerList.size() = " << managerList.size() << ", tempManagerList.size() = " << managers.size();
    state->PublishState(ConfState::STATEID_WAITING_ROOM_MANAGER_CHANGE);
}
