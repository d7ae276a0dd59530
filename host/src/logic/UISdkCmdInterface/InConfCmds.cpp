// Commands for the running meeting: participants, leaving and ending, renaming, device
// and control buttons, meeting settings, attendee lists, watching and host role.
#include "../../HostPorts.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"

using namespace cmdframe;

namespace {

constexpr uint32_t kAppIdLogin = 1;
constexpr int kNoSettingKind = 7;

INativeConfService* Conf() { return host::UiConf(); }

bool ValidParticipant(const Json::Value& item) {
    for (const char* key :
         {"name", "aliasCN", "aliasEN", "extendedField", "number", "thirdUserId", "accountId", "userUuid", "orgId"}) {
        if (!Has(item, key, IsString)) return false;
    }
    return Has(item, "type", IsInt);
}

void FillParticipant(const Json::Value& item, KIV_SDK_NAMESPACE::AttendeeBaseInfo& rec, bool appIdLogin) {
    int failures = Copy(rec.name, item["name"].asString());
    failures += Copy(rec.aliasCN, item["aliasCN"].asString());
    failures += Copy(rec.aliasEN, item["aliasEN"].asString());
    failures += Copy(rec.extendedField, item["extendedField"].asString());
    failures += Copy(rec.number, item["number"].asString());
    failures += Copy(rec.accountId, item["accountId"].asString());
    failures += Copy(rec.userUuid, item["userUuid"].asString());
    failures += Copy(rec.orgId, item["orgId"].asString());
    rec.type = item["type"].asInt();
    CMD_LOG_INFO("addParticipants",
                 "input from users, name = %s, aliasCN = %s, aliasEN = %s, extendedField = %s, number = %s, "
                 "accountId = %s, type = %d, orgId = %s",
                 PublicUtil::MaskString(item["name"].asString(), false, true).c_str(),
                 PublicUtil::MaskString(item["aliasCN"].asString(), false, true).c_str(),
                 PublicUtil::MaskString(item["aliasEN"].asString(), false, true).c_str(),
                 PublicUtil::MaskString(item["extendedField"].asString()).c_str(),
                 PublicUtil::MaskString(item["number"].asString(), true).c_str(),
                 PublicUtil::MaskString(item["accountId"].asString()).c_str(), rec.type,
                 PublicUtil::MaskString(item["orgId"].asString()).c_str());
    if (appIdLogin) {
        failures += Copy(rec.thirdUserId, item["thirdUserId"].asString());
        CMD_LOG_INFO("addParticipants", "thirdUserId = %s",
                     PublicUtil::MaskString(item["thirdUserId"].asString()).c_str());
    }
    if (failures != 0) CMD_LOG_ERROR("addParticipants", "strcpy fail, ret : %d", failures);
}

int ReplyList(int cmdId, int (INativeConfService::*getter)(Json::Value*)) {
    Json::Value list;
    INativeConfService* conf = Conf();
    const int ret = conf != nullptr ? (conf->*getter)(&list) : 1;
    UISdkResponse::sendCallback(cmdId, ConvertErrorCode(ret), ret == 0 ? std::string() : BuildResultMsg(ret), list,
                                ret);
    return ret;
}

int TransformConfSettings(uint32_t type) {
    const int kind = type <= 6 ? static_cast<int>(type) : kNoSettingKind;
    CMD_LOG_INFO("TransformConfSettings", "TransformConfSettings, type = %u, realType = %d", type, kind);
    return kind;
}

}  // namespace

int UISdkCmdInterface::addParticipants(const Json::Value& param) {
    return Guarded(1010, "UISdkCmdInterface::addParticipants", [&]() -> int {
        UTEvent::ReportCmd(1010);
        if (IsEmpty(param)) return RefuseEmpty(1010, "UISdkCmdInterface::addParticipants");
        if (!Has(param, "attendees", IsArray) || param["attendees"].empty()) {
            return RefuseParam(1010, "UISdkCmdInterface::addParticipants", "param is error");
        }
        const Json::Value& list = param["attendees"];
        const Json::ArrayIndex n = list.size();
        CMD_LOG_INFO("addParticipants", "input from users, participantCount = %d", static_cast<int>(n));
        std::unique_ptr<KIV_SDK_NAMESPACE::AttendeeBaseInfo[]> records =
            NewRecords<KIV_SDK_NAMESPACE::AttendeeBaseInfo>(n);
        if (!records) {
            CMD_LOG_ERROR("addParticipants", "new AddParticipantParam error");
            return 1;
        }
        const bool appIdLogin = HostValues::Instance().LoginKind() == kAppIdLogin;
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            // An element of the wrong shape stays an all-zero record in its place.
            if (ValidParticipant(list[i])) FillParticipant(list[i], records[i], appIdLogin);
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->AddParticipants(records.get(), n) : 1;
        records.reset();
        if (ret != 0) {
            CMD_LOG_INFO("addParticipants", "failed, ret = %d", ret);
            ReplyRefused(1010, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::leaveMeeting(const Json::Value&) {
    return Guarded(1011, "UISdkCmdInterface::leaveMeeting", [&]() -> int {
        UTEvent::ReportCmd(1011);
        CMD_LOG_INFO("leaveMeeting", "input from users");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->LeaveConference(0, 0) : 1;
        CMD_LOG_INFO("leaveMeeting", "leaveMeeting ret = %d", ret);
        if (ret != 0) ReplyRefused(1011, ret);
        return 0;
    });
}

int UISdkCmdInterface::endConf(const Json::Value&) {
    return Guarded(1012, "UISdkCmdInterface::endConf", [&]() -> int {
        UTEvent::ReportCmd(1012);
        CMD_LOG_INFO("endConf", "input from users");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->LeaveConference(1, 0) : 1;
        CMD_LOG_INFO("endConf", "endConf ret = %d", ret);
        if (ret != 0) ReplyRefused(1012, ret);
        return 0;
    });
}

int UISdkCmdInterface::SetDisplayName(const Json::Value& param) {
    return Guarded(1015, "UISdkCmdInterface::SetDisplayName", [&]() -> int {
        UTEvent::ReportCmd(1015);
        if (IsEmpty(param)) return RefuseEmpty(1015, "UISdkCmdInterface::SetDisplayName");
        if (!Has(param, "name", IsString))
            return RefuseParam(1015, "UISdkCmdInterface::SetDisplayName", "param is error");
        const std::string name = param["name"].asString();
        CMD_LOG_INFO("SetDisplayName", "input from users, name = %s",
                     PublicUtil::MaskString(name, false, true).c_str());
        if (name.empty()) {
            CMD_LOG_INFO("SetDisplayName", "param name is empty");
            Reply(1015, 2, 2, 2);
            return 2;
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetDisplayNameInConf(name.c_str()) : 1;
        CMD_LOG_INFO("SetDisplayName", "SetDisplayNameInConf, ret = %d", ret);
        UISdkResponse::sendCallback(1015, 0, std::string(), ret);
        return 0;
    });
}

int UISdkCmdInterface::GetUserState(const Json::Value&) {
    return Guarded(1053, "UISdkCmdInterface::GetUserState", [&]() -> int {
        UTEvent::ReportCmd(1053);
        CMD_LOG_INFO("GetUserState", "sdk GetUserState begin");
        int state = 0;
        if (INativeConfService* conf = Conf()) {
            bool inConf = false;
            bool inCall = false;
            conf->IsInConf(&inConf);
            conf->IsInCall(&inCall);
            if (inConf) state = 1;
            if (inCall) state = 2;
        }
        UISdkResponse::sendCallback(1053, 0, std::string(), Json::Value(state), 0);
        CMD_LOG_INFO("GetUserState", "sdk GetUserState end");
        return 0;
    });
}

int UISdkCmdInterface::ClickAVDeviceCtrl(const Json::Value& param) {
    return Guarded(1054, "UISdkCmdInterface::ClickAVDeviceCtrl", [&]() -> int {
        UTEvent::ReportCmdWithArgs(1054, param);
        CMD_LOG_INFO("ClickAVDeviceCtrl", "sdk ClickAVDeviceCtrl begin");
        if (!Has(param, "deviceType", IsUInt) || !Has(param, "is_open", IsBool)) {
            return RefuseParam(1054, "UISdkCmdInterface::ClickAVDeviceCtrl");
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->CilckAVDeviceCtrl(static_cast<int>(param["deviceType"].asUInt()),
                                                                  param["is_open"].asBool())
                                        : 1;
        if (ret != 0) {
            CMD_LOG_INFO("ClickAVDeviceCtrl", "ClickAVDeviceCtrl failed, ret=%d ", ret);
            Reply(1054, 1, 1, ret);
            return 0;
        }
        CMD_LOG_INFO("ClickAVDeviceCtrl", "sdk ClickAVDeviceCtrl end");
        return 0;
    });
}

int UISdkCmdInterface::ClickConfCtrlBtn(const Json::Value& param) {
    return Guarded(1056, "UISdkCmdInterface::ClickConfCtrlBtn", [&]() -> int {
        UTEvent::ReportCmd(1056);
        if (IsEmpty(param)) return RefuseEmpty(1056, "UISdkCmdInterface::ClickConfCtrlBtn");
        const Json::Value& info = param["info"];
        if (!info.isNull() && !info.isObject()) return RefuseParam(1056, "UISdkCmdInterface::ClickConfCtrlBtn");
        CMD_LOG_INFO("ClickConfCtrlBtn", "input from users");
        tagKivConfCtrlInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivConfCtrlInfo(info, record);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->ClickConfCtrlBtn(&record) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("ClickConfCtrlBtn", "failed, result = %d ", ret);
            UISdkResponse::sendCallback(1056, ConvertErrorCode(ret), BuildResultMsg(ret), param, ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::GetConfSettings(const Json::Value& param) {
    return Guarded(1068, "UISdkCmdInterface::GetConfSettings", [&]() -> int {
        UTEvent::ReportCmd(1068);
        CMD_LOG_INFO("GetConfSettings", "begin");
        if (IsEmpty(param)) return RefuseEmpty(1068, "UISdkCmdInterface::GetConfSettings");
        if (!Has(param, "type", IsUInt)) return RefuseParam(1068, "UISdkCmdInterface::GetConfSettings");
        const int kind = TransformConfSettings(param["type"].asUInt());
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->GetConfSettings(kind) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("GetConfSettings", "failed, ret = %d ", ret);
            ReplyRefused(1068, ret);
            return 0;
        }
        CMD_LOG_INFO("GetConfSettings", "end");
        return 0;
    });
}

int UISdkCmdInterface::SetConfSettings(const Json::Value& param) {
    return Guarded(1069, "UISdkCmdInterface::SetConfSettings", [&]() -> int {
        UTEvent::ReportCmd(1069);
        CMD_LOG_INFO("SetConfSettings", "begin");
        if (IsEmpty(param)) return RefuseEmpty(1069, "UISdkCmdInterface::SetConfSettings");
        if (!Has(param, "type", IsUInt)) return RefuseParam(1069, "UISdkCmdInterface::SetConfSettings");
        const int kind = TransformConfSettings(param["type"].asUInt());
        const bool isOpen = param["is_open"].asBool();
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetConfSettings(kind, isOpen) : 1;
        CMD_LOG_INFO("SetConfSettings", "SetConfSettings, ret = %d ", ret);
        ReplyResult(1069, ret);
        CMD_LOG_INFO("SetConfSettings", "end");
        return 0;
    });
}

int UISdkCmdInterface::GetAttendeeList(const Json::Value&) {
    return Guarded(1071, "UISdkCmdInterface::GetAttendeeList", [&]() -> int {
        ReplyList(1071, &INativeConfService::GetAttendeeList);
        return 0;
    });
}

int UISdkCmdInterface::GetAudienceList(const Json::Value&) {
    return Guarded(1072, "UISdkCmdInterface::GetAudienceList", [&]() -> int {
        const int ret = ReplyList(1072, &INativeConfService::GetAudienceList);
        CMD_LOG_INFO("GetAudienceList", "GetAudienceList, ret=%d ", ret);
        CMD_LOG_INFO("GetAudienceList", "sdk GetAudienceList end");
        return 0;
    });
}

int UISdkCmdInterface::GeneralWatch(const Json::Value& param) {
    return Guarded(1135, "UISdkCmdInterface::GeneralWatch", [&]() -> int {
        UTEvent::ReportCmd(1135);
        if (IsEmpty(param)) return RefuseEmpty(1135, "UISdkCmdInterface::GeneralWatch");
        const Json::Value& info = param["watchListInfo"];
        if (!info.isNull() && !info.isObject()) return RefuseParam(1135, "UISdkCmdInterface::GeneralWatch");
        if (info["watchList"].isArray()) {
            for (const Json::Value& item : info["watchList"]) {
                if (!item.isObject()) return RefuseParam(1135, "UISdkCmdInterface::GeneralWatch");
                if (!item["padding"].isNull() && !item["padding"].isObject()) {
                    return RefuseParam(1135, "UISdkCmdInterface::GeneralWatch");
                }
            }
        }
        CMD_LOG_INFO("GeneralWatch", "input from users");
        KIV_SDK_NAMESPACE::WatchList list;
        StructConvertLiteUtil::ConvertJsonToKivWatchList(info, list);
        INativeConfService* conf = Conf();
        AnswerRefusal(1135, "UISdkCmdInterface::GeneralWatch", conf != nullptr ? conf->GeneralWatch(&list) : 1);
        return 0;
    });
}

int UISdkCmdInterface::GetConfLockedState(const Json::Value&) {
    return Guarded(1145, "UISdkCmdInterface::GetConfLockedState", [&]() -> int {
        UTEvent::ReportCmd(1145);
        CMD_LOG_INFO("GetConfLockedState", "input from users");
        INativeConfService* conf = Conf();
        AnswerRefusal(1145, "UISdkCmdInterface::GetConfLockedState", conf != nullptr ? conf->GetConfLockedState() : 1);
        return 0;
    });
}

int UISdkCmdInterface::UpdateExternalInviteesList(const Json::Value& param) {
    return Guarded(1162, "UISdkCmdInterface::UpdateExternalInviteesList", [&]() -> int {
        UTEvent::ReportCmd(1162);
        if (IsEmpty(param)) return RefuseEmpty(1162, "UISdkCmdInterface::UpdateExternalInviteesList");
        const Json::Value& in = param["list"];
        if (!in.isNull() && !in.isObject()) return RefuseParam(1162, "UISdkCmdInterface::UpdateExternalInviteesList");
        if (in["inviteesList"].isArray()) {
            for (const Json::Value& item : in["inviteesList"]) {
                if (!item.isObject()) return RefuseParam(1162, "UISdkCmdInterface::UpdateExternalInviteesList");
            }
        }
        CMD_LOG_INFO("UpdateExternalInviteesList", "input from users");
        KIV_SDK_NAMESPACE::ExternalInviteeList list;
        StructConvertLiteUtil::ConvertJsonToKivExternalInviteeList(in, list);
        INativeConfService* conf = Conf();
        AnswerRefusal(1162, "UISdkCmdInterface::UpdateExternalInviteesList",
                      conf != nullptr ? conf->UpdateExternalInviteesList(&list) : 1);
        return 0;
    });
}

int UISdkCmdInterface::ApplyHostRole(const Json::Value& param) {
    return Guarded(1193, "UISdkCmdInterface::ApplyHostRole", [&]() -> int {
        UTEvent::ReportCmd(1193);
        if (IsEmpty(param)) return RefuseEmpty(1193, "UISdkCmdInterface::ApplyHostRole");
        const Json::Value& value = param["password"];
        if (value.isArray() || value.isObject()) return RefuseParam(1193, "UISdkCmdInterface::ApplyHostRole");
        CMD_LOG_INFO("ApplyHostRole", "input from users");
        std::string password = value.asString();
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->ApplyHostRole(password.c_str()) : 1;
        WipeString(password);
        AnswerRefusal(1193, "UISdkCmdInterface::ApplyHostRole", ret);
        return 0;
    });
}
