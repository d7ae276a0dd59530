// Customising the meeting UI: features and capabilities, watermark, custom buttons,
// the settings window, interaction options, texts and images.
#include "../../HostPorts.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "INativeConfService.h"
#include "IUISdkConfigs.h"

using namespace cmdframe;

namespace {

INativeConfService* Conf() { return host::UiConf(); }

int FeatureOf(uint32_t type) {
    if (type <= 19) return static_cast<int>(type);
    if (type <= 23) return static_cast<int>(type) + 1;
    return 25;
}

int CapabilityOf(uint32_t type) { return type <= 14 ? static_cast<int>(type) : 15; }

int Switch(int cmdId, const char* function, const Json::Value& param, int (*map)(uint32_t),
           int (INativeConfService::*op)(int, bool)) {
    return Guarded(cmdId, function, [&]() -> int {
        UTEvent::ReportCmd(cmdId);
        HOST_LOG_INFO(function, "input from users");
        if (IsEmpty(param)) return RefuseEmpty(cmdId, function);
        if (!Has(param, "type", IsUInt) || !Has(param, "isEnable", IsBool)) return RefuseParam(cmdId, function);
        if (INativeConfService* conf = Conf()) (conf->*op)(map(param["type"].asUInt()), param["isEnable"].asBool());
        ReplyOk(cmdId);
        return 0;
    });
}

}  // namespace

int UISdkCmdInterface::enableFeature(const Json::Value& param) {
    return Switch(1022, "UISdkCmdInterface::enableFeature", param, &FeatureOf, &INativeConfService::EnableFeature);
}

int UISdkCmdInterface::SetEnableCapability(const Json::Value& param) {
    return Switch(1093, "UISdkCmdInterface::SetEnableCapability", param, &CapabilityOf,
                  &INativeConfService::EnableCapability);
}

int UISdkCmdInterface::SetWaterMarkInjectInfo(const Json::Value& param) {
    return Guarded(1044, "UISdkCmdInterface::SetWaterMarkInjectInfo", [&]() -> int {
        UTEvent::ReportCmd(1044);
        if (IsEmpty(param)) return RefuseEmpty(1044, "UISdkCmdInterface::SetWaterMarkInjectInfo");
        if (!Has(param, "content", IsString) || !Has(param, "color", IsUInt)) {
            return RefuseParam(1044, "UISdkCmdInterface::SetWaterMarkInjectInfo", "param is error");
        }
        // The watermark text is held to 64 bytes, whatever room the record has.
        constexpr size_t kContentWidth = 64;
        KIV_SDK_NAMESPACE::WaterMarkInjectInfo record{};
        const std::string content = param["content"].asString();
        const int ret = content.size() < kContentWidth ? Copy(record.content, content) : 162;
        if (ret != 0) CMD_LOG_ERROR("SetWaterMarkInjectInfo", "strcpy_s fail. ret = %d", ret);
        record.color = static_cast<int32_t>(param["color"].asUInt());
        CMD_LOG_INFO("SetWaterMarkInjectInfo", "Start SetWaterMarkInjectInfo");
        if (INativeConfService* conf = Conf()) conf->SetWaterMarkInjectInfo(&record);
        return 0;
    });
}

int UISdkCmdInterface::UpdateCustomButtonInfo(const Json::Value& param) {
    return Guarded(1077, "UISdkCmdInterface::UpdateCustomButtonInfo", [&]() -> int {
        UTEvent::ReportCmd(1077);
        CMD_LOG_INFO("UpdateCustomButtonInfo", "begin");
        if (IsEmpty(param)) return RefuseEmpty(1077, "UISdkCmdInterface::UpdateCustomButtonInfo");
        if (!Has(param, "buttonPos", IsUInt) || !Has(param, "buttonKey", IsString) ||
            !Has(param, "buttonTitle", IsString) || !Has(param, "buttonImg", IsString)) {
            return RefuseParam(1077, "UISdkCmdInterface::UpdateCustomButtonInfo");
        }
        CustomButtonUpdateInfo record{};
        record.buttonPos = static_cast<int32_t>(param["buttonPos"].asUInt());
        int failures = Copy(record.buttonKey, param["buttonKey"].asString());
        failures += Copy(record.buttonTitle, param["buttonTitle"].asString());
        failures += Copy(record.buttonImg, param["buttonImg"].asString());
        if (failures != 0) {
            CMD_LOG_ERROR("UpdateCustomButtonInfo", "secfunc fail, ret : %d", failures);
            Reply(1077, 1, 1, 1);
            return 1;
        }
        if (IUISdkConfigs* configs = host::UiConfigs()) configs->UpdateCustomButtonInfo(&record);
        ReplyOk(1077);
        CMD_LOG_INFO("UpdateCustomButtonInfo", "end");
        return 0;
    });
}

int UISdkCmdInterface::ConfigSettingWindow(const Json::Value& param) {
    return Guarded(1087, "UISdkCmdInterface::ConfigSettingWindow", [&]() -> int {
        UTEvent::ReportCmd(1087);
        CMD_LOG_INFO("ConfigSettingWindow", "input from users");
        if (IsEmpty(param)) return RefuseEmpty(1087, "UISdkCmdInterface::ConfigSettingWindow");
        SettingWindowConfig record{};
        auto flag = [&](const char* key) -> uint8_t { return PublicUtil::GetJsonBool(param[key], false) ? 1 : 0; };
        record.normalTab_isHide = flag("normalTab_isHide");
        record.callOrConfArea_isHide = flag("callOrConfArea_isHide");
        record.chatNotifyArea_isHide = flag("chatNotifyArea_isHide");
        record.shareArea_isHide = flag("shareArea_isHide");
        record.videoTab_isHide = flag("videoTab_isHide");
        record.cameraArea_isHide = flag("cameraArea_isHide");
        record.videoViewArea_isHide = flag("videoViewArea_isHide");
        record.audioTab_isHide = flag("audioTab_isHide");
        record.micArea_isHide = flag("micArea_isHide");
        record.spkArea_isHide = flag("spkArea_isHide");
        record.advancedArea_isHide = flag("advancedArea_isHide");
        record.screenTab_isHide = flag("screenTab_isHide");
        record.dualScreenArea_isHide = flag("dualScreenArea_isHide");
        record.displayTopologyArea_isHide = flag("displayTopologyArea_isHide");
        record.swapContentArea_isHide = flag("swapContentArea_isHide");
        record.subtitleTab_isHide = flag("subtitleTab_isHide");
        record.subtitleSettingArea_isHide = flag("subtitleSettingArea_isHide");
        record.translateSettingArea_isHide = flag("translateSettingArea_isHide");
        record.recordTab_isHide = flag("recordTab_isHide");
        record.localRecordArea_isHide = flag("localRecordArea_isHide");
        record.virtualBackgroudTab_isHide = flag("virtualBackgroudTab_isHide");
        record.virtualBackgroudArea_isHide = flag("virtualBackgroudArea_isHide");
        record.hotkeyTab_isHide = flag("hotkeyTab_isHide");
        record.hotkeyArea_isHide = flag("hotkeyArea_isHide");
        record.qualityTab_isHide = flag("qualityTab_isHide");
        record.qualityArea_isHide = flag("qualityArea_isHide");
        if (IUISdkConfigs* configs = host::UiConfigs()) configs->ConfigSettingWindow(record);
        ReplyOk(1087);
        return 0;
    });
}

int UISdkCmdInterface::ShowSettingWindow(const Json::Value& param) {
    return Guarded(1088, "UISdkCmdInterface::ShowSettingWindow", [&]() -> int {
        UTEvent::ReportCmd(1088);
        CMD_LOG_INFO("ShowSettingWindow", "input from users");
        if (IsEmpty(param)) return RefuseEmpty(1088, "UISdkCmdInterface::ShowSettingWindow");
        KIV_SDK_NAMESPACE::SettingWindowRequest record{};
        record.isShow = PublicUtil::GetJsonBool(param["isShow"], false);
        record.defaultPage = PublicUtil::GetJsonInt(param["defaultPage"], 0);
        if (INativeConfService* conf = Conf()) conf->ShowSettingWindow(&record);
        ReplyOk(1088);
        return 0;
    });
}

int UISdkCmdInterface::CustomizeConfig(const Json::Value& param) {
    return Guarded(1124, "UISdkCmdInterface::CustomizeConfig", [&]() -> int {
        UTEvent::ReportCmd(1124);
        if (IsEmpty(param)) return RefuseEmpty(1124, "UISdkCmdInterface::CustomizeConfig");
        CMD_LOG_INFO("CustomizeConfig", "input from users");
        KIV_SDK_NAMESPACE::CustomizeConfigInfo record{};
        StructConvertLiteUtil::ConvertJsonToKivCustomizeConfig(param["cfg"], record);
        if (INativeConfService* conf = Conf()) conf->CustomizeConfig(&record);
        return 0;
    });
}

int UISdkCmdInterface::SetCustomUIText(const Json::Value& param) {
    return CallAndAnswerWithParam(1167, "UISdkCmdInterface::SetCustomUIText", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::CustomUITextInfo record;
        StructConvertLiteUtil::ConvertJsonToKivCustomUITextInfo(param["customSceneTextInfoList"], record);
        return c.SetCustomUIText(&record);
    });
}

int UISdkCmdInterface::SetCustomUIImage(const Json::Value& param) {
    return CallAndAnswerWithParam(1169, "UISdkCmdInterface::SetCustomUIImage", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::CustomUIImageInfo record;
        StructConvertLiteUtil::ConvertJsonToKivCustomUIImageInfo(param["customSceneImageInfoList"], record);
        return c.SetCustomUIImage(&record);
    });
}
