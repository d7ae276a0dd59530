// Windows and views, local recording, paths and logs, pairing and projection, subtitles
// and the waiting room, and the remaining single-call commands.
#include <vector>

#include "../../HostPorts.h"
#include "../../KIVLite.h"
#include "../HostLog.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "../callback/loginEventCallback.h"
#include "CmdFrame.h"
#include "HostValues.h"
#include "INativeConfService.h"
#include "IUISdkLogin.h"

using namespace cmdframe;

namespace {

constexpr size_t kMaxTransparentHandles = 4;

INativeConfService* Conf() { return host::UiConf(); }

// Answers a refusal with data: the request's whole parameters.
void AnswerRefusalEcho(int cmdId, const char* function, int ret, const Json::Value& param) {
    if (ret == 0) return;
    HOST_LOG_INFO(function, "failed, result = %d ", ret);
    UISdkResponse::sendCallback(cmdId, ConvertErrorCode(ret), BuildResultMsg(ret), param, ret);
}

}  // namespace

// ---- windows and views

int UISdkCmdInterface::setTransparentWnd(const Json::Value& param) {
    return Guarded(1021, "UISdkCmdInterface::setTransparentWnd", [&]() -> int {
        UTEvent::ReportCmd(1021);
        if (IsEmpty(param)) return RefuseEmpty(1021, "UISdkCmdInterface::setTransparentWnd");
        if (!Has(param, "handles", IsArray)) return RefuseParam(1021, "UISdkCmdInterface::setTransparentWnd");
        const Json::Value& list = param["handles"];
        if (list.size() > kMaxTransparentHandles) {
            CMD_LOG_INFO("setTransparentWnd", "handle list size over than MAX_NUM = four");
            Reply(1021, 2, 2, 2);
            return 2;
        }
        CMD_LOG_INFO("setTransparentWnd", "input from users, handles size = %d", static_cast<int>(list.size()));
        std::vector<KivWndHandle> handles;
        for (const Json::Value& item : list) {
            if (item.isObject() && item["handle"].isNumeric() && item["handle"].isInt64()) {
                const auto handle = static_cast<KivWndHandle>(item["handle"].asInt64() & 0xFFFFFFFF);
                handles.push_back(handle);
                CMD_LOG_INFO("setTransparentWnd", "input from users, handle = %d", static_cast<int>(handle));
            } else {
                CMD_LOG_INFO("setTransparentWnd", "handle error, handle=%s", item.toStyledString().c_str());
            }
        }
        if (INativeConfService* conf = Conf()) {
            conf->SetTransparentWnd(handles.empty() ? nullptr : handles.data(), static_cast<int>(handles.size()));
        }
        return 0;
    });
}

int UISdkCmdInterface::popupWindow(const Json::Value& param) {
    return Guarded(1037, "UISdkCmdInterface::popupWindow", [&]() -> int {
        UTEvent::ReportCmd(1037);
        CMD_LOG_INFO("popupWindow", "sdk popupWindow begin");
        if (IsEmpty(param)) return RefuseEmpty(1037, "UISdkCmdInterface::popupWindow");
        if (!Has(param, "popupWndType", IsUInt) || !Has(param, "isShow", IsBool)) {
            return RefuseParam(1037, "UISdkCmdInterface::popupWindow", "sdk popupWindow param error");
        }
        if (INativeConfService* conf = Conf()) {
            conf->PopupWindow(static_cast<int>(param["popupWndType"].asUInt()), param["isShow"].asBool());
        }
        ReplyOk(1037);
        CMD_LOG_INFO("popupWindow", "sdk popupWindow ends");
        return 0;
    });
}

int UISdkCmdInterface::ShowMeetingWindow(const Json::Value&) {
    return Guarded(1057, "UISdkCmdInterface::ShowMeetingWindow", [&]() -> int {
        UTEvent::ReportCmd(1057);
        CMD_LOG_INFO("ShowMeetingWindow", "sdk ShowMeetingWindow begin");
        if (INativeConfService* conf = Conf()) conf->ShowMeetingWindow();
        ReplyOk(1057);
        CMD_LOG_INFO("ShowMeetingWindow", "sdk ShowMeetingWindow end");
        return 0;
    });
}

int UISdkCmdInterface::GetRenderWindowInfoList(const Json::Value&) {
    return Guarded(1073, "UISdkCmdInterface::GetRenderWindowInfoList", [&]() -> int {
        UTEvent::ReportCmd(1073);
        CMD_LOG_INFO("GetRenderWindowInfoList", "input from users");
        if (INativeConfService* conf = Conf()) conf->GetRenderWindowInfoList();
        return 0;
    });
}

int UISdkCmdInterface::DestroyWnd(const Json::Value&) {
    return Guarded(1091, "UISdkCmdInterface::DestroyWnd", [&]() -> int {
        UTEvent::ReportCmd(1091);
        CMD_LOG_INFO("DestroyWnd", "start");
        CMD_LOG_INFO("DestroyWnd", "cmd: %d timeout and destroy window.", 1091);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->DestroyWnd() : 1;
        if (ret != 0) {
            CMD_LOG_INFO("DestroyWnd", "failed, ret = %d ", ret);
            Reply(1091, 1, 1, ret);
        }
        CMD_LOG_INFO("DestroyWnd", "end");
        return 0;
    });
}

int UISdkCmdInterface::ShowToast(const Json::Value& param) {
    return CallAndAnswerWithParam(1148, "UISdkCmdInterface::ShowToast", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::ToastInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivToastInfo(param["toastInfo"], record);
        return c.ShowToast(&record);
    });
}

int UISdkCmdInterface::GetMainWindowInfo(const Json::Value&) {
    return CallAndAnswer(1149, "UISdkCmdInterface::GetMainWindowInfo",
                         [](INativeConfService& c) { return c.GetMainWindowInfo(); });
}

int UISdkCmdInterface::SetAutoHideToolBar(const Json::Value& param) {
    return Guarded(1168, "UISdkCmdInterface::SetAutoHideToolBar", [&]() -> int {
        UTEvent::ReportCmd(1168);
        if (IsEmpty(param)) return RefuseEmpty(1168, "UISdkCmdInterface::SetAutoHideToolBar");
        CMD_LOG_INFO("SetAutoHideToolBar", "input from users");
        const bool isAutoHide = StructConvertLiteUtil::ConvertJsonToKivAutoHideToolBar(param["autoHideToolBarParam"]);
        if (INativeConfService* conf = Conf()) conf->SetAutoHideToolBar(&isAutoHide);
        UTEvent::ReportCmdResult(1168, 0);
        return 0;
    });
}

int UISdkCmdInterface::ShowConfToolbar(const Json::Value& param) {
    return Guarded(1202, "UISdkCmdInterface::ShowConfToolbar", [&]() -> int {
        UTEvent::ReportCmd(1202);
        if (IsEmpty(param)) return RefuseEmpty(1202, "UISdkCmdInterface::ShowConfToolbar");
        CMD_LOG_INFO("ShowConfToolbar", "input from users");
        const bool show = StructConvertLiteUtil::ConvertJsonToKivShowConfToolbar(param["option"]);
        if (INativeConfService* conf = Conf()) conf->ShowConfToolbar(&show);
        UTEvent::ReportCmdResult(1202, 0);
        return 0;
    });
}

int UISdkCmdInterface::SetMainVideoViewInfo(const Json::Value& param) {
    return Guarded(1204, "UISdkCmdInterface::SetMainVideoViewInfo", [&]() -> int {
        UTEvent::ReportCmd(1204);
        if (IsEmpty(param)) return RefuseEmpty(1204, "UISdkCmdInterface::SetMainVideoViewInfo");
        CMD_LOG_INFO("SetMainVideoViewInfo", "input from users");
        KIV_SDK_NAMESPACE::MainVideoViewInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivMainVideoViewInfo(param["mainVideoViewInfo"], record);
        if (INativeConfService* conf = Conf()) conf->SetMainVideoViewInfo(&record);
        UTEvent::ReportCmdResult(1204, 0);
        return 0;
    });
}

// ---- local recording

int UISdkCmdInterface::EnableSaveTempRecordFile(const Json::Value& param) {
    return Guarded(1107, "UISdkCmdInterface::EnableSaveTempRecordFile", [&]() -> int {
        UTEvent::ReportCmd(1107);
        CMD_LOG_INFO("EnableSaveTempRecordFile", "start");
        if (IsEmpty(param)) return RefuseEmpty(1107, "UISdkCmdInterface::EnableSaveTempRecordFile");
        const Json::Value& value = param["isEnable"];
        if (!value.isNull() && !value.isBool() && !value.isNumeric()) {
            return RefuseParam(1107, "UISdkCmdInterface::EnableSaveTempRecordFile");
        }
        if (INativeConfService* conf = Conf()) conf->EnableSaveTempRecordFile(value.asBool());
        ReplyOk(1107);
        CMD_LOG_INFO("EnableSaveTempRecordFile", "end");
        return 0;
    });
}

int UISdkCmdInterface::OperateLocalRecord(const Json::Value& param) {
    return Guarded(1186, "UISdkCmdInterface::OperateLocalRecord", [&]() -> int {
        UTEvent::ReportCmd(1186);
        if (IsEmpty(param)) return RefuseEmpty(1186, "UISdkCmdInterface::OperateLocalRecord");
        CMD_LOG_INFO("OperateLocalRecord", "input from users");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->OperateLocalRecord(PublicUtil::GetJsonInt(param["type"], 0)) : 1;
        AnswerRefusalEcho(1186, "UISdkCmdInterface::OperateLocalRecord", ret, param);
        return 0;
    });
}

int UISdkCmdInterface::ClearLocalRecordOperateState(const Json::Value&) {
    return Guarded(1187, "UISdkCmdInterface::ClearLocalRecordOperateState", [&]() -> int {
        UTEvent::ReportCmd(1187);
        CMD_LOG_INFO("ClearLocalRecordOperateState", "local record operate interface timeout");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->ClearLocalRecordOperateState() : 1;
        if (ret != 0) {
            CMD_LOG_INFO("ClearLocalRecordOperateState", "failed, ret = %d ", ret);
            Reply(1187, 1, 1, ret);
        } else {
            ReplyOk(1187);
        }
        return 0;
    });
}

int UISdkCmdInterface::GetConfLocalRecordStatus(const Json::Value&) {
    return CallAndAnswer(1190, "UISdkCmdInterface::GetConfLocalRecordStatus",
                         [](INativeConfService& c) { return c.GetConfLocalRecordStatus(); });
}

int UISdkCmdInterface::GetSelfHasLocalRecordPermission(const Json::Value&) {
    return CallAndAnswer(1191, "UISdkCmdInterface::GetSelfHasLocalRecordPermission",
                         [](INativeConfService& c) { return c.GetSelfHasLocalRecordPermission(); });
}

int UISdkCmdInterface::RequestLocalRecordPermission(const Json::Value&) {
    return CallAndAnswer(1192, "UISdkCmdInterface::RequestLocalRecordPermission",
                         [](INativeConfService& c) { return c.RequestLocalRecordPermission(); });
}

// ---- paths, logs and crash collection

int UISdkCmdInterface::SetLogPath(const Json::Value& param) {
    return Guarded(1134, "UISdkCmdInterface::SetLogPath", [&]() -> int {
        UTEvent::ReportCmd(1134);
        if (IsEmpty(param)) return RefuseEmpty(1134, "UISdkCmdInterface::SetLogPath");
        CMD_LOG_INFO("SetLogPath", "input from users");
        const Json::Value& info = param["logPathInfo"];
        if (!info.isNull() && !info.isObject()) return RefuseParam(1134, "UISdkCmdInterface::SetLogPath");
        const std::string path = StructConvertLiteUtil::ConvertJsonToKivLogPath(info);
        CMD_LOG_INFO("SetLogPath", "logPath = %s", PublicUtil::MaskUserPath(path).c_str());
        std::string folder = path;
        if (!folder.empty() && folder.back() != kHostPathSeparator) folder.push_back(kHostPathSeparator);
        PublicUtil::CreateDirectories(folder);
        HostLog::Close();
        HostLog::Open(folder, kivlite::LogFileName(),
                      kivlite::LogLevelToPrintLevel(static_cast<int>(HostValues::Instance().LogLevel())));
        INativeConfService* conf = Conf();
        AnswerRefusal(1134, "UISdkCmdInterface::SetLogPath", conf != nullptr ? conf->SetLogPath(path.c_str()) : 1);
        return 0;
    });
}

int UISdkCmdInterface::SetUserSavePath(const Json::Value& param) {
    return Guarded(1051, "UISdkCmdInterface::SetUserSavePath", [&]() -> int {
        UTEvent::ReportCmd(1051);
        if (!Has(param, "path", IsString) || !Has(param, "type", IsUInt)) {
            return RefuseParam(1051, "UISdkCmdInterface::SetUserSavePath");
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr
                            ? conf->SetSavePath(static_cast<int>(param["type"].asUInt()), param["path"].asCString())
                            : 1;
        ReplyResult(1051, ret);
        return 0;
    });
}

int UISdkCmdInterface::GetUserSavePath(const Json::Value& param) {
    return CallAndAnswerWithParam(1129, "UISdkCmdInterface::GetUserSavePath", param, [&](INativeConfService& c) {
        const int pathType = Has(param, "pathType", IsInt) ? param["pathType"].asInt() : 1;
        return c.GetUserSavePath(pathType);
    });
}

int UISdkCmdInterface::SetCustomPath(const Json::Value& param) {
    return Guarded(1151, "UISdkCmdInterface::SetCustomPath", [&]() -> int {
        UTEvent::ReportCmd(1151);
        if (IsEmpty(param)) return RefuseEmpty(1151, "UISdkCmdInterface::SetCustomPath");
        CMD_LOG_INFO("SetCustomPath", "input from users");
        KIV_SDK_NAMESPACE::CustomPathInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivCustomPathInfo(param["customPathInfo"], record);
        if (INativeConfService* conf = Conf()) conf->SetCustomPath(&record);
        return 0;
    });
}

int UISdkCmdInterface::EnableCrashCollection(const Json::Value&) {
    return Guarded(1113, "UISdkCmdInterface::EnableCrashCollection", [&]() -> int {
        UTEvent::ReportCmd(1113);
        CMD_LOG_INFO("EnableCrashCollection", "start");
        if (INativeConfService* conf = Conf()) conf->EnableCrashCollection();
        CMD_LOG_INFO("EnableCrashCollection", "end");
        return 0;
    });
}

int UISdkCmdInterface::RequestMediaSeparateLog(const Json::Value&) {
    return CallAndAnswer(1150, "UISdkCmdInterface::RequestMediaSeparateLog",
                         [](INativeConfService& c) { return c.RequestMediaSeparateLog(); });
}

// ---- pairing and projection

int UISdkCmdInterface::enablePair(const Json::Value& param) {
    return Guarded(1016, "UISdkCmdInterface::enablePair", [&]() -> int {
        UTEvent::ReportCmd(1016);
        if (IsEmpty(param)) return RefuseEmpty(1016, "UISdkCmdInterface::enablePair");
        if (!Has(param, "isEnable", IsUInt)) {
            return RefuseParam(1016, "UISdkCmdInterface::enablePair", "param isEnable is error");
        }
        const bool enable = param["isEnable"].asUInt() != 0;
        if (enable && !HostLoginState::Instance().IsLoggedIn()) {
            CMD_LOG_INFO("enablePair", "enablePair is no login");
            Reply(1016, 90003, 90003, 90003);
            return 1;
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->EnablePair(enable) : 1;
        ReplyResult(1016, ret);
        return 0;
    });
}

int UISdkCmdInterface::BreakPairLink(const Json::Value& param) {
    return CallAndAnswerWithParam(1139, "UISdkCmdInterface::BreakPairLink", param, [&](INativeConfService& c) {
        tagKivPairLinkInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivPairLinkInfo(param["pairLinkInfo"], record);
        return c.BreakPairLink(&record);
    });
}

int UISdkCmdInterface::ModifyPairLinkMode(const Json::Value& param) {
    return CallAndAnswerWithParam(1140, "UISdkCmdInterface::ModifyPairLinkMode", param, [&](INativeConfService& c) {
        tagKivPairLinkInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivPairLinkInfo(param["pairLinkInfo"], record);
        return c.ModifyPairLinkMode(&record);
    });
}

int UISdkCmdInterface::SendCustomMsgToPairLink(const Json::Value& param) {
    return CallAndAnswerWithParam(1141, "UISdkCmdInterface::SendCustomMsgToPairLink", param,
                                  [&](INativeConfService& c) {
                                      const std::string msg = PublicUtil::GetJsonString(param["customMsg"]);
                                      return c.SendCustomMsgToPairLink(msg.c_str());
                                  });
}

int UISdkCmdInterface::StopRefreshPairVerifyCode(const Json::Value&) {
    return Guarded(1143, "UISdkCmdInterface::StopRefreshPairVerifyCode", [&]() -> int {
        CMD_LOG_INFO("StopRefreshPairVerifyCode", "input from users");
        UTEvent::ReportCmd(1143);
        if (INativeConfService* conf = Conf()) conf->StopRefreshPairVerifyCode();
        return 0;
    });
}

int UISdkCmdInterface::StartProjection(const Json::Value& param) {
    return CallAndAnswerWithParam(1156, "UISdkCmdInterface::StartProjection", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::StartProjectionParam record{};
        StructConvertLiteUtil::ConvertJsonToKivStartProjectionParam(param["startProjectionParam"], record);
        return c.StartProjection(&record);
    });
}

int UISdkCmdInterface::EndProjection(const Json::Value& param) {
    return CallAndAnswerWithParam(1157, "UISdkCmdInterface::EndProjection", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::EndProjectionParam record{};
        StructConvertLiteUtil::ConvertJsonToKivEndProjectionParam(param["endProjectionParam"], record);
        return c.EndProjection(&record.mode);
    });
}

int UISdkCmdInterface::SwitchProjectionToConf(const Json::Value&) {
    return CallAndAnswer(1158, "UISdkCmdInterface::SwitchProjectionToConf",
                         [](INativeConfService& c) { return c.SwitchProjectionToConf(); });
}

// ---- subtitles and the waiting room

int UISdkCmdInterface::OpenSubtitle(const Json::Value& param) {
    return Guarded(1184, "UISdkCmdInterface::OpenSubtitle", [&]() -> int {
        UTEvent::ReportCmd(1184);
        if (IsEmpty(param)) return RefuseEmpty(1184, "UISdkCmdInterface::OpenSubtitle");
        CMD_LOG_INFO("OpenSubtitle", "input from users");
        INativeConfService* conf = Conf();
        const int isOpen = PublicUtil::GetJsonBool(param["isOpen"], false) ? 1 : 0;
        AnswerRefusalEcho(1184, "UISdkCmdInterface::OpenSubtitle", conf != nullptr ? conf->OpenSubtitle(isOpen) : 1,
                          param);
        return 0;
    });
}

int UISdkCmdInterface::OpenWaitingRoom(const Json::Value& param) {
    return Guarded(1185, "UISdkCmdInterface::OpenWaitingRoom", [&]() -> int {
        UTEvent::ReportCmd(1185);
        if (IsEmpty(param)) return RefuseEmpty(1185, "UISdkCmdInterface::OpenWaitingRoom");
        CMD_LOG_INFO("OpenWaitingRoom", "input from users");
        INativeConfService* conf = Conf();
        const int isOpen = PublicUtil::GetJsonBool(param["isOpen"], false) ? 1 : 0;
        AnswerRefusalEcho(1185, "UISdkCmdInterface::OpenWaitingRoom",
                          conf != nullptr ? conf->OpenWaitingRoom(isOpen) : 1, param);
        return 0;
    });
}

int UISdkCmdInterface::GetSubtitlePageOpened(const Json::Value&) {
    return CallAndAnswer(1194, "UISdkCmdInterface::GetSubtitlePageOpened",
                         [](INativeConfService& c) { return c.GetSubtitlePageOpened(); });
}

int UISdkCmdInterface::GetWaitingRoomOpened(const Json::Value&) {
    return CallAndAnswer(1195, "UISdkCmdInterface::GetWaitingRoomOpened",
                         [](INativeConfService& c) { return c.GetWaitingRoomOpened(); });
}

int UISdkCmdInterface::SubscribeSubtitleLanguage(const Json::Value& param) {
    return CallAndAnswerWithParam(
        1198, "UISdkCmdInterface::SubscribeSubtitleLanguage", param, [&](INativeConfService& c) {
            return c.SubscribeSubtitleLanguage(PublicUtil::GetJsonInt(param["targetLanguageType"], 0));
        });
}

int UISdkCmdInterface::SubscribeSubtitle(const Json::Value& param) {
    return CallAndAnswerWithParam(1199, "UISdkCmdInterface::SubscribeSubtitle", param, [&](INativeConfService& c) {
        return c.SubscribeSubtitle(PublicUtil::GetJsonBool(param["isSubscribe"], false) ? 1 : 0);
    });
}

int UISdkCmdInterface::GetSubtitleSupportLanguage(const Json::Value&) {
    return CallAndAnswer(1200, "UISdkCmdInterface::GetSubtitleSupportLanguage",
                         [](INativeConfService& c) { return c.GetSubtitleSupportLanguage(); });
}

int UISdkCmdInterface::GetConfIsSupportSubtitle(const Json::Value&) {
    return CallAndAnswer(1203, "UISdkCmdInterface::GetConfIsSupportSubtitle",
                         [](INativeConfService& c) { return c.GetConfIsSupportSubtitle(); });
}

// ---- the rest

int UISdkCmdInterface::SubmitNssSurvey(const Json::Value& param) {
    return Guarded(1142, "UISdkCmdInterface::SubmitNssSurvey", [&]() -> int {
        UTEvent::ReportCmd(1142);
        if (IsEmpty(param)) return RefuseEmpty(1142, "UISdkCmdInterface::SubmitNssSurvey");
        CMD_LOG_INFO("SubmitNssSurvey", "input from users");
        tagKivNssSurveyInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivNssSurveyInfo(param["info"], record);
        IUISdkLogin* login = host::UiLogin();
        AnswerRefusal(1142, "UISdkCmdInterface::SubmitNssSurvey",
                      login != nullptr ? login->SubmitNssSurvey(record) : 1);
        return 0;
    });
}

int UISdkCmdInterface::ApplyVastorJsonConfigFromDB(const Json::Value&) {
    return Guarded(1131, "UISdkCmdInterface::ApplyVastorJsonConfigFromDB", [&]() -> int {
        UTEvent::ReportCmd(1131);
        CMD_LOG_INFO("ApplyVastorJsonConfigFromDB", "input from users");
        if (INativeConfService* conf = Conf()) conf->ApplyVastorJsonConfigFromDB();
        return 0;
    });
}

int UISdkCmdInterface::GetKelvoInfo(const Json::Value&) {
    return Guarded(1159, "UISdkCmdInterface::GetKelvoInfo", [&]() -> int {
        CMD_LOG_INFO("GetKelvoInfo", "input from users");
        INativeConfService* conf = Conf();
        AnswerRefusal(1159, "UISdkCmdInterface::GetKelvoInfo", conf != nullptr ? conf->GetKelvoInfo() : 1);
        return 0;
    });
}

int UISdkCmdInterface::SetPrivacyUrl(const Json::Value& param) {
    return Guarded(1201, "UISdkCmdInterface::SetPrivacyUrl", [&]() -> int {
        UTEvent::ReportCmd(1201);
        if (IsEmpty(param)) return RefuseEmpty(1201, "UISdkCmdInterface::SetPrivacyUrl");
        CMD_LOG_INFO("SetPrivacyUrl", "input from users");
        const std::string url = StructConvertLiteUtil::ConvertJsonToKivPrivacyUrl(param["privacyInfo"]);
        if (INativeConfService* conf = Conf()) conf->SetPrivacyUrl(url.c_str());
        UTEvent::ReportCmdResult(1201, 0);
        return 0;
    });
}

int UISdkCmdInterface::SetMeetingCustomInfo(const Json::Value& param) {
    return CallAndAnswerWithParam(1188, "UISdkCmdInterface::SetMeetingCustomInfo", param, [&](INativeConfService& c) {
        const std::string info = StructConvertLiteUtil::ConvertJsonToKivMeetingCustomInfo(param["meetingCustomInfo"]);
        return c.SetMeetingCustomInfo(info.c_str());
    });
}

int UISdkCmdInterface::GetErrorMessage(const Json::Value& param) {
    return Guarded(1147, "UISdkCmdInterface::GetErrorMessage", [&]() -> int {
        UTEvent::ReportCmd(1147);
        UTEvent::AddUTEventWithoutTime("GetErrorMessage", 0, param);
        return 0;
    });
}
