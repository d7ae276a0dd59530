// Managing booked meetings and rooms: cancelling, details, room changes, single
// occurrences of a series and extending the running meeting.
#include "../../HostPorts.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "INativeConfService.h"

using namespace cmdframe;

namespace {

INativeConfService* Conf() { return host::UiConf(); }

int WithConfId(int cmdId, const char* function, const Json::Value& param,
               const std::function<void(INativeConfService&, const char*)>& call) {
    return Guarded(cmdId, function, [&]() -> int {
        UTEvent::ReportCmd(cmdId);
        if (IsEmpty(param)) return RefuseEmpty(cmdId, function);
        if (!Has(param, "confId", IsString)) return RefuseParam(cmdId, function, "param is error");
        const std::string confId = param["confId"].asString();
        HOST_LOG_INFO(function, "input from users, confId = %s", confId.c_str());
        if (INativeConfService* conf = Conf()) call(*conf, confId.c_str());
        return 0;
    });
}

template <size_t N>
int CopyLenient(char (&field)[N], const Json::Value& value) {
    return PublicUtil::GetJsonStringToBuffer(field, N, value);
}

}  // namespace

int UISdkCmdInterface::CancelConf(const Json::Value& param) {
    return WithConfId(1025, "UISdkCmdInterface::CancelConf", param,
                      [](INativeConfService& c, const char* id) { c.CancelConf(id, 0); });
}

int UISdkCmdInterface::ForceCancelConf(const Json::Value& param) {
    return WithConfId(1075, "UISdkCmdInterface::ForceCancelConf", param,
                      [](INativeConfService& c, const char* id) { c.CancelConf(id, 1); });
}

int UISdkCmdInterface::GetConfDetail(const Json::Value& param) {
    return WithConfId(1028, "UISdkCmdInterface::GetConfDetail", param,
                      [](INativeConfService& c, const char* id) { c.GetConfDetail(id); });
}

int UISdkCmdInterface::GetVmrList(const Json::Value&) {
    return Guarded(1027, "UISdkCmdInterface::GetVmrList", [&]() -> int {
        UTEvent::ReportCmd(1027);
        CMD_LOG_INFO("GetVmrList", "input from users");
        if (INativeConfService* conf = Conf()) conf->GetVmrList();
        return 0;
    });
}

int UISdkCmdInterface::ChangeVmrInfo(const Json::Value& param) {
    return Guarded(1029, "UISdkCmdInterface::ChangeVmrInfo", [&]() -> int {
        UTEvent::ReportCmd(1029);
        for (const char* key : {"vmrId", "vmrName", "chairPwd", "guestPwd"}) {
            if (!Has(param, key, IsString)) {
                return RefuseParam(1029, "UISdkCmdInterface::ChangeVmrInfo",
                                   "vmrid/vmrname/chairpwd/guestpwd param is error");
            }
        }
        KIV_SDK_NAMESPACE::ChangeVmrInfoParam record{};
        int failures = Copy(record.vmrId, param["vmrId"].asString());
        failures += Copy(record.vmrName, param["vmrName"].asString());
        failures += Copy(record.chairPwd, param["chairPwd"].asString());
        failures += Copy(record.guestPwd, param["guestPwd"].asString());
        record.allowGuestStartConf = PublicUtil::GetJsonBool(param["allowGuestStartConf"], false) ? 1 : 0;
        record.confAllowJoinUser = PublicUtil::GetJsonInt(param["confAllowJoinUser"], 0);
        record.isOpenWaitingRoom = PublicUtil::GetJsonBool(param["isOpenWaitingRoom"], false) ? 1 : 0;
        if (failures != 0) CMD_LOG_ERROR("ChangeVmrInfo", "strcpy fail, ret : %d", failures);
        if (INativeConfService* conf = Conf()) conf->ChangeVmrInfo(&record);
        const int wiped = Wipe(&record, sizeof(record));
        if (wiped != 0) CMD_LOG_ERROR("ChangeVmrInfo", "memset_s failed! ret: %d", wiped);
        return 0;
    });
}

int UISdkCmdInterface::ModifySubCycleConf(const Json::Value& param) {
    return CallAndAnswerWithParam(1084, "UISdkCmdInterface::ModifySubCycleConf", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::ModifySubCycleConfParam record{};
        CopyLenient(record.confId, param["confId"]);
        CopyLenient(record.subConfId, param["subConfID"]);
        record.startTime = PublicUtil::GetJsonInt64(param["startTime"], 0);
        record.duration = PublicUtil::GetJsonInt(param["confLen"], 0);
        record.isAutoRecord = PublicUtil::GetJsonBool(param["isAutoRecord"], false) ? 1 : 0;
        record.callInRestriction = PublicUtil::GetJsonInt(param["callInRestriction"], 0);
        record.allowGuestStartConf = PublicUtil::GetJsonBool(param["allowGuestStartConf"], false) ? 1 : 0;
        record.allowGuestStartConfTime = PublicUtil::GetJsonInt(param["allowGuestStartConfTime"], 0);
        return c.ModifySubCycleConf(&record);
    });
}

int UISdkCmdInterface::CancelCycleConf(const Json::Value& param) {
    return CallAndAnswerWithParam(1085, "UISdkCmdInterface::CancelCycleConf", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::CancelCycleConfParam record{};
        CopyLenient(record.confId, param["confId"]);
        record.endOnlineConf = PublicUtil::GetJsonBool(param["endOnlineConf"], false) ? 1 : 0;
        return c.CancelCycleConf(&record);
    });
}

int UISdkCmdInterface::CancelSubCycleConf(const Json::Value& param) {
    return CallAndAnswerWithParam(1086, "UISdkCmdInterface::CancelSubCycleConf", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::CancelSubCycleConfParam record{};
        CopyLenient(record.confId, param["confId"]);
        CopyLenient(record.subConfId, param["subConfID"]);
        record.endOnlineConf = PublicUtil::GetJsonBool(param["endOnlineConf"], false) ? 1 : 0;
        return c.CancelSubCycleConf(&record);
    });
}

int UISdkCmdInterface::ExtendConfDuration(const Json::Value& param) {
    return Guarded(1089, "UISdkCmdInterface::ExtendConfDuration", [&]() -> int {
        UTEvent::ReportCmd(1089);
        CMD_LOG_INFO("ExtendConfDuration", "start");
        if (!Has(param, "duration", IsUInt)) return RefuseParam(1089, "UISdkCmdInterface::ExtendConfDuration");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->ExtendConfDuration(static_cast<int>(param["duration"].asUInt())) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("ExtendConfDuration", "failed, ret = %d ", ret);
            ReplyRefused(1089, ret);
            return 0;
        }
        CMD_LOG_INFO("ExtendConfDuration", "end");
        return 0;
    });
}
