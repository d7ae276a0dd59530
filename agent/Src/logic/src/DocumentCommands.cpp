// Meeting documents, CTD call numbers, smart rooms, device settings and the corporate
// directory.

#include "../callback/CallbackManager.h"
#include "CommandFrame.h"
#include "Message.h"
#include "ParamBuilders.h"
#include "Util.h"
#include "kiv_sdk_agent.h"

namespace kivsdkagent {
namespace {

// Reserved sink; a null record answers 2; a refused send is reported and answered with 0.
CommandSpec ReservedStyleC(const char* fn, const char* description, int cmd, const char* nullText) {
    CommandSpec spec = ReservedReportSpec(fn, description, cmd);
    spec.nullText = nullText;
    spec.spacedBegin = true;
    spec.endText = "end...";
    return spec;
}

}  // namespace

// The flat functions are the library's exports.
#pragma GCC visibility push(default)
extern "C" {

int QueryDocFileList(const KivQueryDocFileListParam* param) {
    return RunSpec(ReservedStyleC("kivsdkagent::QueryDocFileList", "CMD_ID_QUERY_FILE_LISTS", 1103,
                                  "docParam data is nullptr"),
                   param, KIV_REPORT_R(OnQueryDocFileListResult, nullptr, 0), [param](Json::Value& p) {
                       p["serverType"] = param->serverType;
                       p["folder"] = Field(param->folder);
                       p["limit"] = param->limit;
                       p["lastTimeStamp"] = static_cast<Json::Int64>(param->lastTimeStamp);
                       p["queryDocType"] = param->queryDocType;
                   });
}

int DeleteDoc(const KivDeleteDocParam* param) {
    return RunSpec(ReservedStyleC("kivsdkagent::DeleteDoc", "CMD_ID_DELETE_DOCUMENT", 1104, "deleteParam data is nullptr"),
                   param, KIV_REPORT_R(OnDeleteDocumentResult), [param](Json::Value& p) {
                       p["serverType"] = param->serverType;
                       p["docGuid"] = Field(param->docGuid);
                   });
}

int ApplyDocOperateRight(const KivApplyDocOperateRightParam* param) {
    return RunSpec(ReservedStyleC("kivsdkagent::ApplyDocOperateRight", "CMD_ID_APPLY_DOC_OPERATE_RIGHT", 1105,
                                  "applyDocOperParam data is nullptr"),
                   param, KIV_REPORT_R(OnApplyDocOperateRightResult, nullptr), [param](Json::Value& p) {
                       p["appType"] = param->appType;
                       p["confId"] = Field(param->confId);
                       p["requesterIdentity"] = param->requesterIdentity;
                   });
}

int CreateFolder(const KivCreateFolderParam* param) {
    return RunSpec(
        ReservedStyleC("kivsdkagent::CreateFolder", "CMD_ID_CREATE_FOLDER", 1106, "confDcoParam data is nullptr"), param,
        KIV_REPORT_R(OnCreateFolderResult, ""), [param](Json::Value& p) {
            p["confId"] = Field(param->confId);
            p["permissionType"] = param->permissionType;
            p["name"] = Field(param->name);
        });
}

int QueryDocAccessUrl(const KivQueryDocAccessUrlParam* param) {
    return RunSpec(ReservedStyleC("kivsdkagent::QueryDocAccessUrl", "CMD_ID_QUERY_DOC_ACCESS_URL", 1112,
                                  "queryDocAccessUrlParam data is nullptr"),
                   param, KIV_REPORT_R(OnQueryDocAccessUrlResult, nullptr), [param](Json::Value& p) {
                       p["confId"] = Field(param->confId);
                       p["isCollaborator"] = param->isCollaborator;
                       p["folderGuid"] = Field(param->folderGuid);
                       p["permissionType"] = param->permissionType;
                       p["appType"] = param->appType;
                   });
}

int ConfigSmartRoomParam(const KivSmartRoomParam* param) {
    return RunSpec(
        ReservedStyleC("kivsdkagent::ConfigSmartRoomParam", "ConfigSmartRoomParam", 1094, "info data is NULL"), param,
        KIV_REPORT_R(OnConfigSmartRoomParamResult), [param](Json::Value& p) { p["macAddr"] = Field(param->macAddr); });
}

int SetCtdCallNumberInfo(const KivCtdCallNumberInfo* info) {
    return RunSpec(ReservedStyleC("kivsdkagent::SetCtdCallNumberInfo", "SetCtdCallNumberInfo", 1097,
                                  "numberInfo data is NULL"),
                   info, KIV_REPORT_R(OnSetCtdCallNumberInfoResult), [info](Json::Value& p) {
                       p["country"] = Field(info->country);
                       p["callMode"] = info->callMode;
                       p["callBackNumber"] = Field(info->callBackNumber);
                   });
}

int GetCtdCallNumberInfo() {
    return RunSpec(ReservedStyleC("kivsdkagent::GetCtdCallNumberInfo", "GetCtdCallNumberInfo", 1098, nullptr), nullptr,
                   KIV_REPORT_R(OnGetCtdCallNumberInfoResult, nullptr), nullptr);
}

int SetDeviceConfigForConfIncoming(const KivDeviceConfigForConfIncoming* config) {
    CommandSpec spec = ReservedStyleC("kivsdkagent::SetDeviceConfigForConfIncoming", "SetDeviceConfigForConfIncoming",
                                      1100, "SetDeviceConfigForConfIncoming data is nullptr");
    spec.nullReport = true;
    spec.nullReturn = 0;
    spec.beginText = "begin";
    return RunSpec(spec, config, KIV_REPORT_R(OnSetDeviceConfigForConfIncomingResult), [config](Json::Value& p) {
        p["isMicOn"] = config->isMicOn;
        p["isCameraOn"] = config->isCameraOn;
    });
}

int GetDeviceResource() {
    CommandSpec spec = ReservedStyleC("kivsdkagent::GetDeviceResource", "GetDeviceResource", 1110, nullptr);
    spec.quietSinkCheck = true;
    spec.pendingCheck = true;
    spec.beginText = "begin";
    return RunSpec(spec, nullptr, KIV_REPORT_R(OnGetDeviceResourceResult, nullptr), nullptr);
}

int SetCorpDepartmentInfo(const KivCorpDepartmentInfo* list, uint32_t count) {
    constexpr const char* fn = "kivsdkagent::SetCorpDepartmentInfo";
    try {
        if (const int rc = RunChecks(fn, 1115, {Check::Init, Check::Reserved})) return rc;
        if (!list || count == 0) {
            AGENT_LOG_FN(fn, kLogError, "corpDepartmentInfo data or infoCount is NULL");
            return 0;
        }
        AGENT_LOG_FN(fn, kLogInfo, "begin, cmd = %d", 1115);
        Json::Value departments(Json::arrayValue);
        for (uint32_t i = 0; i < count; ++i) {
            const KivCorpDepartmentInfo& d = list[i];
            Json::Value o;
            o["departmentInfo"] = Field(d.departmentInfo);
            o["bindNumber"] = Field(d.bindNumber);
            o["email"] = Field(d.email);
            o["name"] = Field(d.name);
            o["mobile"] = Field(d.mobile);
            o["hideType"] = d.hideType;
            if (d.userNumber && d.userNumberCount > 0) {
                // The list ends at its first empty number.
                Json::Value numbers;
                uint32_t taken = 0;
                for (; taken < d.userNumberCount; ++taken) {
                    const std::string n = Field(d.userNumber[taken].number);
                    if (n.empty()) break;
                    numbers.append(n);
                }
                o["userNumber"] = numbers;
                o["userNumberCount"] = taken;
            }
            departments.append(o);
        }
        Json::Value req = MakeRequest("CMD_ID_SET_CORP_DEPARTMENT_INFO", 1115);
        req["param"]["corpDepartInfoList"] = departments;
        if (CMessage::dealSendMsg(req) != 0) {
            AGENT_LOG_FN(fn, kLogError, "send msg failed");
            if (KivAgentCallbackReserved* cb = CallbackManager::GetCallbackReserved())
                cb->OnSetCorpDepartmentInfoResult(1, kCommonFailure);
        }
        return 0;
    } catch (...) {
        return 1;
    }
}

int QueryContactAvatar(const KivQueryContactAvatarParam* param) {
    constexpr const char* fn = "kivsdkagent::QueryContactAvatar";
    if (param && (param->number[0] == '\0' || param->userUuid[0] == '\0')) {
        if (const int rc = RunChecks(fn, 1116, {Check::Init})) return rc;
        AGENT_LOG_FN(fn, kLogError, "number or userUuid is empty");
        return 2;
    }
    return RunCommand(fn, "QueryContactAvatar", 1116, Sink::None, true, param, Report(),
                      BuildUnder("avatarParam", param, CommandParamBuilders::ConvertKivQueryContactAvatarParamToJson));
}

}  // extern "C"
#pragma GCC visibility pop
}  // namespace kivsdkagent
