// Sharing and annotation commands.
#include "../../HostPorts.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "INativeConfService.h"

using namespace cmdframe;

namespace {

void ReadMonitor(const Json::Value& in, KIV_SDK_NAMESPACE::MonitorParam& out) {
    if (!in.isObject()) return;
    if (IsUInt(in["monitor"])) out.monitorType = static_cast<int32_t>(in["monitor"].asUInt());
    if (IsUInt(in["monitorMode"])) out.monitorMode = static_cast<int32_t>(in["monitorMode"].asUInt());
    if (IsUInt(in["monitorIndex"])) out.monitorIndex = static_cast<int32_t>(in["monitorIndex"].asUInt());
}

bool IsUInt64(const Json::Value& v) { return v.isNumeric() && v.isUInt64(); }

// 0 when the record is complete, 1 when the parameters are refused.
int AssembShareParams(KIV_SDK_NAMESPACE::ShareParam& record, const Json::Value& param) {
    const int shareType = param["shareType"].asInt();
    HOST_LOG_INFO("InterfaceUtil::AssembShareParams", "input from users, shareType = %d", shareType);
    ReadMonitor(param["uiControlMonitor"], record.uiControlMonitor);
    switch (shareType) {
        case 0:
            record.shareType = 0;
            ReadMonitor(param["monitorShareInfo"], record.shareMonitor);
            return 0;
        case 1: {
            const Json::Value& app = param["appShareInfo"];
            if (!app.isObject() || !IsUInt64(app["appHandle"])) {
                HOST_LOG_INFO("InterfaceUtil::AssembShareParams", "startShare appShareInfo param is error");
                return 1;
            }
            const uint64_t handle = app["appHandle"].asUInt64();
            HOST_LOG_INFO("InterfaceUtil::AssembShareParams", "input from users, appHandle = %llu",
                          static_cast<unsigned long long>(handle));
            record.shareType = 1;
            record.shareHwnd = static_cast<KivWndHandle>(handle & 0xFFFFFFFFu);
            return 0;
        }
        case 2:
        case 3:
            record.shareType = shareType;
            return 0;
        default:
            HOST_LOG_INFO("InterfaceUtil::AssembShareParams", "startShare shareType is invalid");
            return 1;
    }
}

}  // namespace

int UISdkCmdInterface::startShare(const Json::Value& param) {
    return Guarded(1013, "UISdkCmdInterface::startShare", [&]() -> int {
        UTEvent::ReportCmd(1013);
        if (IsEmpty(param) || !Has(param, "shareType", IsUInt)) {
            return RefuseParam(1013, "UISdkCmdInterface::startShare", "startShare param is empty");
        }
        KIV_SDK_NAMESPACE::ShareParam record{};
        if (AssembShareParams(record, param) != 0) {
            Reply(1013, 1, 1, 1);
            return 1;
        }
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->StartShare(&record) : 1;
        if (ret != 0) ReplyRefused(1013, ret);
        CMD_LOG_INFO("startShare", "startShare ret = %d", ret);
        return 0;
    });
}

int UISdkCmdInterface::stopShare(const Json::Value&) {
    return Guarded(1014, "UISdkCmdInterface::stopShare", [&]() -> int {
        UTEvent::ReportCmd(1014);
        CMD_LOG_INFO("stopShare", "input from users");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->StopShare() : 1;
        CMD_LOG_INFO("stopShare", "stopShare ret = %d", ret);
        if (ret != 0) ReplyRefused(1014, ret);
        return 0;
    });
}

int UISdkCmdInterface::CilckAnnotionBtn(const Json::Value&) {
    return Guarded(1055, "UISdkCmdInterface::CilckAnnotionBtn", [&]() -> int {
        UTEvent::ReportCmd(1055);
        CMD_LOG_INFO("CilckAnnotionBtn", "sdk CilckAnnotionBtn begin");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->CilckAnnotionBtn() : 1;
        if (ret != 0) {
            CMD_LOG_INFO("CilckAnnotionBtn", "CilckAnnotionBtn failed, ret=%d ", ret);
            ReplyRefused(1055, ret);
            return 0;
        }
        CMD_LOG_INFO("CilckAnnotionBtn", "sdk CilckAnnotionBtn end");
        return 0;
    });
}

int UISdkCmdInterface::SetShareStrategy(const Json::Value& param) {
    return Guarded(1058, "UISdkCmdInterface::SetShareStrategy", [&]() -> int {
        UTEvent::ReportCmd(1058);
        CMD_LOG_INFO("SetShareStrategy", "sdk SetShareStrategy begin");
        if (!Has(param, "type", IsInt)) return RefuseParam(1058, "UISdkCmdInterface::SetShareStrategy");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->SdkSetShareStrategy(param["type"].asInt()) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("SetShareStrategy", "SetShareStrategy failed, ret=%d ", ret);
            ReplyRefused(1058, ret);
        }
        CMD_LOG_INFO("SetShareStrategy", "sdk SetShareStrategy end");
        return 0;
    });
}

int UISdkCmdInterface::SetShareAudio(const Json::Value& param) {
    return Guarded(1059, "UISdkCmdInterface::SetShareAudio", [&]() -> int {
        UTEvent::ReportCmd(1059);
        CMD_LOG_INFO("SetShareAudio", "sdk SetShareAudio begin");
        if (!Has(param, "isEnable", IsBool)) return RefuseParam(1059, "UISdkCmdInterface::SetShareAudio");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->SdkSetShareAudio(param["isEnable"].asBool() ? 1 : 0) : 1;
        if (ret != 0) {
            CMD_LOG_INFO("SetShareAudio", "SetShareAudio failed, ret=%d ", ret);
            ReplyRefused(1059, ret);
        }
        CMD_LOG_INFO("SetShareAudio", "sdk SetShareAudio end");
        return 0;
    });
}

int UISdkCmdInterface::ConfigDefaultShareFrameRate(const Json::Value& param) {
    return Guarded(1111, "UISdkCmdInterface::ConfigDefaultShareFrameRate", [&]() -> int {
        UTEvent::ReportCmd(1111);
        CMD_LOG_INFO("ConfigDefaultShareFrameRate", "input from users");
        if (!Has(param, "enabled", IsBool)) return RefuseParam(1111, "UISdkCmdInterface::ConfigDefaultShareFrameRate");
        if (!Has(param, "frameRateType", IsUInt)) {
            return RefuseParam(1111, "UISdkCmdInterface::ConfigDefaultShareFrameRate");
        }
        const bool enabled = PublicUtil::GetJsonBool(param["enabled"], false);
        const int frameRateType = PublicUtil::GetJsonInt(param["frameRateType"], 0);
        if (INativeConfService* conf = host::UiConf()) conf->SdkConfigDefaultShareFrameRate(enabled, frameRateType);
        ReplyOk(1111);
        return 0;
    });
}

int UISdkCmdInterface::SetShareScreenPermission(const Json::Value& param) {
    return Guarded(1114, "UISdkCmdInterface::SetShareScreenPermission", [&]() -> int {
        UTEvent::ReportCmd(1114);
        if (IsEmpty(param)) return RefuseEmpty(1114, "UISdkCmdInterface::SetShareScreenPermission");
        if (!Has(param, "permission", IsBool)) {
            return RefuseParam(1114, "UISdkCmdInterface::SetShareScreenPermission", "param is error");
        }
        const bool permission = param["permission"].asBool();
        CMD_LOG_INFO("SetShareScreenPermission", "input from users, permission = %d", permission ? 1 : 0);
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->SetShareScreenPermission(permission ? 1 : 0) : 1;
        CMD_LOG_INFO("SetShareScreenPermission", "SetShareScreenPermission ret = %d", ret);
        UISdkResponse::sendCallback(1114, 0, std::string(), ret);
        return 0;
    });
}

int UISdkCmdInterface::OptimizeShareSmooth(const Json::Value& param) {
    return CallAndAnswerWithParam(1126, "UISdkCmdInterface::OptimizeShareSmooth", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::ShareSmoothParam record{};
        StructConvertLiteUtil::ConvertJsonToKivShareSmoothParam(param["cfg"], record);
        return c.OptimizeShareSmooth(&record);
    });
}

namespace {

int AnnotationWindowCall(int cmdId, const char* function, const Json::Value& param,
                         int (INativeConfService::*op)(const KivWndHandle*)) {
    return CallAndAnswerWithParam(cmdId, function, param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::AnnotationWindow window{};
        StructConvertLiteUtil::ConvertJsonToKivAnnotationWindow(param["annoWndInfo"], window);
        return (c.*op)(&window.renderHandle);
    });
}

}  // namespace

int UISdkCmdInterface::SetAnnotationWindow(const Json::Value& param) {
    return AnnotationWindowCall(1136, "UISdkCmdInterface::SetAnnotationWindow", param,
                                &INativeConfService::SetAnnotationWindow);
}

int UISdkCmdInterface::StartAnnotation(const Json::Value& param) {
    return AnnotationWindowCall(1137, "UISdkCmdInterface::StartAnnotation", param,
                                &INativeConfService::StartAnnotation);
}

int UISdkCmdInterface::SaveAnnotation(const Json::Value& param) {
    return CallAndAnswerWithParam(1138, "UISdkCmdInterface::SaveAnnotation", param, [&](INativeConfService& c) {
        const std::string path = StructConvertLiteUtil::ConvertJsonToKivAnnotationSavePath(param["configInfo"]);
        return c.SaveAnnotation(path.c_str());
    });
}

int UISdkCmdInterface::StopAnnotation(const Json::Value&) {
    return CallAndAnswer(1160, "UISdkCmdInterface::StopAnnotation",
                         [](INativeConfService& c) { return c.StopAnnotation(); });
}

int UISdkCmdInterface::ClearStartShareState(const Json::Value&) {
    return Guarded(1174, "UISdkCmdInterface::ClearStartShareState", [&]() -> int {
        UTEvent::ReportCmd(1174);
        CMD_LOG_INFO("ClearStartShareState", "startshare interface timeout");
        INativeConfService* conf = host::UiConf();
        const int ret = conf != nullptr ? conf->ClearStartShareState() : 1;
        if (ret != 0) {
            CMD_LOG_INFO("ClearStartShareState", "failed, ret = %d ", ret);
            Reply(1174, 1, 1, ret);
        } else {
            ReplyOk(1174);
        }
        return 0;
    });
}

int UISdkCmdInterface::GetSelfShareState(const Json::Value&) {
    return CallAndAnswer(1176, "UISdkCmdInterface::GetSelfShareState",
                         [](INativeConfService& c) { return c.GetSelfShareState(); });
}

int UISdkCmdInterface::SwapScreenContent(const Json::Value&) {
    return CallAndAnswer(1180, "UISdkCmdInterface::SwapScreenContent",
                         [](INativeConfService& c) { return c.SwapScreenContent(); });
}

int UISdkCmdInterface::GetScreenContentSwapInfo(const Json::Value&) {
    return CallAndAnswer(1181, "UISdkCmdInterface::GetScreenContentSwapInfo",
                         [](INativeConfService& c) { return c.GetScreenContentSwapInfo(); });
}
