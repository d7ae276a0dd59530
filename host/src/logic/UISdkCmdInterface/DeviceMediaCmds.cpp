// Incoming calls and meetings, devices and audio, media processing and documents.
#include <list>

#include "../../HostPorts.h"
#include "../StructConvertLiteUtil.h"
#include "../UISdk/UISdkCmdInterface.h"
#include "../UISdk/UISdkResponse.h"
#include "../UTEvent.h"
#include "CmdFrame.h"
#include "INativeConfService.h"
#include "IUISdkLogin.h"

using namespace cmdframe;

namespace {

INativeConfService* Conf() { return host::UiConf(); }

// A command whose only refusal answer is (id, 1, text of 1, r).
void AnswerCommon(int cmdId, const char* function, const char* line, int ret) {
    if (ret == 0) return;
    HOST_LOG_INFO(function, line, ret);
    Reply(cmdId, 1, 1, ret);
}

// A value read with the JSON library's boolean conversion; other kinds are refused.
bool ConvertibleToBool(const Json::Value& v) { return v.isNull() || v.isBool() || v.isNumeric(); }

}  // namespace

// ---- incoming calls and meetings

int UISdkCmdInterface::AcceptConf(const Json::Value& param) {
    return CallAndAnswerWithParam(1172, "UISdkCmdInterface::AcceptConf", param, [&](INativeConfService& c) {
        KIV_SDK_NAMESPACE::AcceptConfParam record{};
        StructConvertLiteUtil::ConvertJsonToKivAcceptConfParam(param["acceptConfParam"], record);
        return c.AcceptConf(&record);
    });
}

int UISdkCmdInterface::RejectConf(const Json::Value&) {
    return CallAndAnswer(1173, "UISdkCmdInterface::RejectConf", [](INativeConfService& c) { return c.RejectConf(); });
}

namespace {

int IncomingAnswer(int cmdId, const char* function, const char* errorLine, int answerType, const Json::Value& param) {
    return Guarded(cmdId, function, [&]() -> int {
        UTEvent::ReportCmd(cmdId);
        HOST_LOG_INFO(function, "%s begin", function + sizeof("UISdkCmdInterface::") - 1);
        if (IsEmpty(param)) return RefuseEmpty(cmdId, function);
        if (!Has(param, "type", IsUInt)) return RefuseParam(cmdId, function, errorLine);
        if (INativeConfService* conf = Conf()) {
            conf->SetIncomingAnswerResult(answerType, static_cast<int>(param["type"].asUInt()));
        }
        HOST_LOG_INFO(function, "%s end.", function + sizeof("UISdkCmdInterface::") - 1);
        return 0;
    });
}

}  // namespace

int UISdkCmdInterface::SetCallIncomingAnswerResult(const Json::Value& param) {
    return IncomingAnswer(1049, "UISdkCmdInterface::SetCallIncomingAnswerResult",
                          "SetCallIncomingAnswerResult param error", 0, param);
}

int UISdkCmdInterface::SetConfIncomingAnswerResult(const Json::Value& param) {
    return IncomingAnswer(1050, "UISdkCmdInterface::SetConfIncomingAnswerResult",
                          "SetConfIncomingAnswerResult param error", 1, param);
}

int UISdkCmdInterface::SetAutoAccept(const Json::Value& param) {
    return Guarded(1067, "UISdkCmdInterface::SetAutoAccept", [&]() -> int {
        UTEvent::ReportCmd(1067);
        CMD_LOG_INFO("SetAutoAccept", "begin");
        if (IsEmpty(param)) return RefuseEmpty(1067, "UISdkCmdInterface::SetAutoAccept");
        if (!Has(param, "isOpen", IsBool)) return RefuseParam(1067, "UISdkCmdInterface::SetAutoAccept");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetAutoAccept(param["isOpen"].asBool()) : 1;
        CMD_LOG_INFO("SetAutoAccept", "SetAutoAccept, ret = %d ", ret);
        ReplyResult(1067, ret);
        CMD_LOG_INFO("SetAutoAccept", "end");
        return 0;
    });
}

int UISdkCmdInterface::SetAnswerType(const Json::Value& param) {
    return Guarded(1099, "UISdkCmdInterface::SetAnswerType", [&]() -> int {
        UTEvent::ReportCmd(1099);
        CMD_LOG_INFO("SetAnswerType", "start");
        if (IsEmpty(param)) return RefuseEmpty(1099, "UISdkCmdInterface::SetAnswerType");
        const int type = PublicUtil::GetJsonInt(param["type"], 0);
        if (INativeConfService* conf = Conf()) conf->SetAnswerType(&type);
        CMD_LOG_INFO("SetAnswerType", "end");
        return 0;
    });
}

int UISdkCmdInterface::SetDeviceConfigForConfIncoming(const Json::Value& param) {
    return Guarded(1100, "UISdkCmdInterface::SetDeviceConfigForConfIncoming", [&]() -> int {
        UTEvent::ReportCmd(1100);
        CMD_LOG_INFO("SetDeviceConfigForConfIncoming", "start");
        if (IsEmpty(param)) return RefuseEmpty(1100, "UISdkCmdInterface::SetDeviceConfigForConfIncoming");
        KIV_SDK_NAMESPACE::ConfIncomingDeviceConfig record{};
        record.isMicOn = PublicUtil::GetJsonBool(param["isMicOn"], false) ? 1 : 0;
        record.isCameraOn = PublicUtil::GetJsonBool(param["isCameraOn"], false) ? 1 : 0;
        if (INativeConfService* conf = Conf()) conf->SetDeviceConfigForConfIncoming(&record);
        CMD_LOG_INFO("SetDeviceConfigForConfIncoming", "end");
        return 0;
    });
}

// ---- devices and audio

int UISdkCmdInterface::GetDeviceInfo(const Json::Value& param) {
    return Guarded(1060, "UISdkCmdInterface::GetDeviceInfo", [&]() -> int {
        UTEvent::ReportCmd(1060);
        if (IsEmpty(param)) return RefuseEmpty(1060, "UISdkCmdInterface::GetDeviceInfo");
        if (!Has(param, "deviceType", IsUInt)) return RefuseParam(1060, "UISdkCmdInterface::GetDeviceInfo");
        CMD_LOG_INFO("GetDeviceInfo", "input from users");
        if (INativeConfService* conf = Conf()) conf->GetMediaDevice(static_cast<int>(param["deviceType"].asUInt()));
        return 0;
    });
}

int UISdkCmdInterface::SetDeviceIndex(const Json::Value& param) {
    return Guarded(1061, "UISdkCmdInterface::SetDeviceIndex", [&]() -> int {
        UTEvent::ReportCmd(1061);
        if (IsEmpty(param)) return RefuseEmpty(1061, "UISdkCmdInterface::SetDeviceIndex");
        if (!Has(param, "deviceType", IsUInt) || !Has(param, "deviceName", IsString) ||
            !Has(param, "deviceIndex", IsUInt)) {
            return RefuseParam(1061, "UISdkCmdInterface::SetDeviceIndex");
        }
        CMD_LOG_INFO("SetDeviceIndex", "input from users");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetMediaDevice(static_cast<int>(param["deviceType"].asUInt()),
                                                               param["deviceName"].asCString(),
                                                               static_cast<int>(param["deviceIndex"].asUInt()))
                                        : 1;
        CMD_LOG_INFO("SetDeviceIndex", "SetMediaDevice ret = %d ", ret);
        ReplyResult(1061, ret);
        return 0;
    });
}

int UISdkCmdInterface::GetDeviceVolume(const Json::Value& param) {
    return Guarded(1062, "UISdkCmdInterface::GetDeviceVolume", [&]() -> int {
        UTEvent::ReportCmd(1062);
        if (IsEmpty(param)) return RefuseEmpty(1062, "UISdkCmdInterface::GetDeviceVolume");
        if (!Has(param, "deviceType", IsUInt)) return RefuseParam(1062, "UISdkCmdInterface::GetDeviceVolume");
        CMD_LOG_INFO("GetDeviceVolume", "input from users");
        if (INativeConfService* conf = Conf()) conf->GetDeviceVolume(static_cast<int>(param["deviceType"].asUInt()));
        return 0;
    });
}

int UISdkCmdInterface::SetDeviceVolume(const Json::Value& param) {
    return Guarded(1063, "UISdkCmdInterface::SetDeviceVolume", [&]() -> int {
        UTEvent::ReportCmd(1063);
        if (IsEmpty(param)) return RefuseEmpty(1063, "UISdkCmdInterface::SetDeviceVolume");
        if (!Has(param, "deviceType", IsUInt) || !Has(param, "volume", IsUInt)) {
            return RefuseParam(1063, "UISdkCmdInterface::SetDeviceVolume");
        }
        CMD_LOG_INFO("SetDeviceVolume", "input from users");
        KIV_SDK_NAMESPACE::DeviceVolumeParam record{};
        record.deviceType = static_cast<int32_t>(param["deviceType"].asUInt());
        record.volume = static_cast<int32_t>(param["volume"].asUInt());
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetDeviceVolume(&record) : 1;
        CMD_LOG_INFO("SetDeviceVolume", "SetDeviceVolume ret = %d ", ret);
        ReplyResult(1063, ret);
        return 0;
    });
}

int UISdkCmdInterface::StartPlayFile(const Json::Value& param) {
    return Guarded(1064, "UISdkCmdInterface::StartPlayFile", [&]() -> int {
        UTEvent::ReportCmd(1064);
        if (IsEmpty(param)) return RefuseEmpty(1064, "UISdkCmdInterface::StartPlayFile");
        if (!Has(param, "loopTime", IsUInt) || !Has(param, "filePath", IsString)) {
            return RefuseParam(1064, "UISdkCmdInterface::StartPlayFile");
        }
        CMD_LOG_INFO("StartPlayFile", "input from users");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->StartPlayFile(static_cast<int>(param["loopTime"].asUInt()),
                                                              param["filePath"].asCString())
                                        : 1;
        AnswerCommon(1064, "UISdkCmdInterface::StartPlayFile", "failed, ret = %d ", ret);
        return 0;
    });
}

int UISdkCmdInterface::StopPlayFile(const Json::Value& param) {
    return Guarded(1065, "UISdkCmdInterface::StopPlayFile", [&]() -> int {
        UTEvent::ReportCmd(1065);
        if (IsEmpty(param)) return RefuseEmpty(1065, "UISdkCmdInterface::StopPlayFile");
        if (!Has(param, "playHandle", IsInt)) return RefuseParam(1065, "UISdkCmdInterface::StopPlayFile");
        CMD_LOG_INFO("StopPlayFile", "input from users");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->StopPlayFile(param["playHandle"].asInt()) : 1;
        CMD_LOG_INFO("StopPlayFile", "StopPlayFile ret = %d ", ret);
        ReplyResult(1065, ret);
        return 0;
    });
}

int UISdkCmdInterface::OperateAudioPreview(const Json::Value& param) {
    return Guarded(1066, "UISdkCmdInterface::OperateAudioPreview", [&]() -> int {
        UTEvent::ReportCmd(1066);
        if (IsEmpty(param)) return RefuseEmpty(1066, "UISdkCmdInterface::OperateAudioPreview");
        if (!Has(param, "isStop", IsBool)) return RefuseParam(1066, "UISdkCmdInterface::OperateAudioPreview");
        CMD_LOG_INFO("OperateAudioPreview", "input from users");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->OperateAudioPreview(param["isStop"].asBool()) : 1;
        CMD_LOG_INFO("OperateAudioPreview", "OperateAudioPreview ret = %d ", ret);
        ReplyResult(1066, ret);
        return 0;
    });
}

int UISdkCmdInterface::RemoveDeviceBinding(const Json::Value&) {
    return Guarded(1070, "UISdkCmdInterface::RemoveDeviceBinding", [&]() -> int {
        UTEvent::ReportCmd(1070);
        CMD_LOG_INFO("RemoveDeviceBinding", "input from users");
        IUISdkLogin* login = host::UiLogin();
        const int ret = login != nullptr ? login->RemoveDeviceBinding() : 1;
        AnswerCommon(1070, "UISdkCmdInterface::RemoveDeviceBinding", "RemoveDeviceBinding failed, ret=%d ", ret);
        return 0;
    });
}

int UISdkCmdInterface::GetDeviceResource(const Json::Value&) {
    return Guarded(1110, "UISdkCmdInterface::GetDeviceResource", [&]() -> int {
        UTEvent::ReportCmd(1110);
        CMD_LOG_INFO("GetDeviceResource", "input from users");
        if (IUISdkLogin* login = host::UiLogin()) login->GetDeviceResource();
        return 0;
    });
}

int UISdkCmdInterface::StartPlayAudioFile(const Json::Value& param) {
    return Guarded(1170, "UISdkCmdInterface::StartPlayAudioFile", [&]() -> int {
        UTEvent::ReportCmd(1170);
        if (IsEmpty(param)) return RefuseEmpty(1170, "UISdkCmdInterface::StartPlayAudioFile");
        CMD_LOG_INFO("StartPlayAudioFile", "input from users");
        KIV_SDK_NAMESPACE::PlayAudioFileParam record{};
        StructConvertLiteUtil::ConvertJsonToKivPlayAudioFileParam(param["audioFileParam"], record);
        INativeConfService* conf = Conf();
        AnswerRefusal(1170, "UISdkCmdInterface::StartPlayAudioFile",
                      conf != nullptr ? conf->StartPlayAudioFile(&record) : 1);
        return 0;
    });
}

int UISdkCmdInterface::StopPlayAudioFile(const Json::Value&) {
    return Guarded(1171, "UISdkCmdInterface::StopPlayAudioFile", [&]() -> int {
        UTEvent::ReportCmd(1171);
        CMD_LOG_INFO("StopPlayAudioFile", "input from users");
        if (INativeConfService* conf = Conf()) conf->StopPlayAudioFile();
        UTEvent::ReportCmdResult(1171, 0);
        return 0;
    });
}

// ---- media processing, raw data and performance

int UISdkCmdInterface::SetAudioRawDataOutputConfig(const Json::Value& param) {
    return Guarded(1074, "UISdkCmdInterface::SetAudioRawDataOutputConfig", [&]() -> int {
        UTEvent::ReportCmd(1074);
        CMD_LOG_INFO("SetAudioRawDataOutputConfig", "sdk SetAudioRawDataOutputConfig begin");
        if (!Has(param, "isOpen", IsBool)) return RefuseParam(1074, "UISdkCmdInterface::SetAudioRawDataOutputConfig");
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetAudioRawDataOutputConfig(param["isOpen"].asBool()) : 1;
        if (ret == 0) {
            ReplyOk(1074);
        } else {
            AnswerCommon(1074, "UISdkCmdInterface::SetAudioRawDataOutputConfig",
                         "SetAudioRawDataOutputConfig failed, ret=%d ", ret);
        }
        CMD_LOG_INFO("SetAudioRawDataOutputConfig", "sdk SetAudioRawDataOutputConfig end");
        return 0;
    });
}

int UISdkCmdInterface::SetRawDataExternalConfig(const Json::Value& param) {
    return Guarded(1095, "UISdkCmdInterface::SetRawDataExternalConfig", [&]() -> int {
        UTEvent::AddUTEventWithoutTime("SetRawDataExternalConfig", 0, Json::Value());
        CMD_LOG_INFO("SetRawDataExternalConfig", "SetRawDataExternalConfig begin");
        if (IsEmpty(param)) return RefuseEmpty(1095, "UISdkCmdInterface::SetRawDataExternalConfig");
        const char* names[] = {"libraryPath", "audioEncrtptFuncName", "audioDecrtptFuncName", "videoEncrtptFuncName",
                               "videoDecrtptFuncName"};
        bool valid = Has(param, "enableE2EE", IsBool);
        for (const char* key : names) valid = valid && Has(param, key, IsString);
        if (!valid) {
            return RefuseParam(1095, "UISdkCmdInterface::SetRawDataExternalConfig",
                               "SetRawDataExternalConfig param error");
        }
        KIV_SDK_NAMESPACE::RawDataExternalConfig record{};
        record.isEnable = param["enableE2EE"].asBool() ? 1 : 0;
        int failures = Copy(record.key, param["libraryPath"].asString());
        failures += Copy(record.audioEncrtptFuncName, param["audioEncrtptFuncName"].asString());
        failures += Copy(record.audioDecrtptFuncName, param["audioDecrtptFuncName"].asString());
        failures += Copy(record.videoEncrtptFuncName, param["videoEncrtptFuncName"].asString());
        failures += Copy(record.videoDecrtptFuncName, param["videoDecrtptFuncName"].asString());
        if (failures != 0) CMD_LOG_ERROR("SetRawDataExternalConfig", "secfunc fail, ret : %d", failures);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetRawDataExternalConfig(&record) : 1;
        if (ret == 0) {
            UISdkResponse::sendCallback(1095, 0, "SetRawDataExternalConfig success", 0);
            CMD_LOG_INFO("SetRawDataExternalConfig", "SetRawDataExternalConfig ends withs result = %d", ret);
        } else {
            CMD_LOG_INFO("SetRawDataExternalConfig", "SetRawDataExternalConfig failed, ret=%d ", ret);
            Reply(1095, 1, 1, 1);
        }
        return 0;
    });
}

int UISdkCmdInterface::SetWinBoardAudioOptimize(const Json::Value& param) {
    return Guarded(1080, "UISdkCmdInterface::SetWinBoardAudioOptimize", [&]() -> int {
        UTEvent::ReportCmd(1080);
        if (!Has(param, "isEnable", IsBool)) return RefuseParam(1080, "UISdkCmdInterface::SetWinBoardAudioOptimize");
        CMD_LOG_INFO("SetWinBoardAudioOptimize", "input from users");
        if (INativeConfService* conf = Conf()) conf->SetWinBoardAudioOptimize(param["isEnable"].asBool());
        return 0;
    });
}

int UISdkCmdInterface::GetNoiseReduceSettings(const Json::Value&) {
    return CallAndAnswer(1154, "UISdkCmdInterface::GetNoiseReduceSettings",
                         [](INativeConfService& c) { return c.GetNoiseReduceSettings(); });
}

int UISdkCmdInterface::SetNoiseReduceSettings(const Json::Value& param) {
    return Guarded(1155, "UISdkCmdInterface::SetNoiseReduceSettings", [&]() -> int {
        UTEvent::ReportCmd(1155);
        if (IsEmpty(param)) return RefuseEmpty(1155, "UISdkCmdInterface::SetNoiseReduceSettings");
        CMD_LOG_INFO("SetNoiseReduceSettings", "input from users");
        tagKivNoiseReduceSettings record{};
        StructConvertLiteUtil::ConvertJsonToKivNoiseReduceSettings(param["settings"], record);
        if (INativeConfService* conf = Conf()) conf->SetNoiseReduceSettings(&record);
        return 0;
    });
}

int UISdkCmdInterface::DisableVoicePrompts(const Json::Value& param) {
    return Guarded(1109, "UISdkCmdInterface::DisableVoicePrompts", [&]() -> int {
        UTEvent::ReportCmd(1109);
        CMD_LOG_INFO("DisableVoicePrompts", "start");
        if (IsEmpty(param)) return RefuseEmpty(1109, "UISdkCmdInterface::DisableVoicePrompts");
        if (!ConvertibleToBool(param["isDisableMutePrompt"])) {
            return RefuseParam(1109, "UISdkCmdInterface::DisableVoicePrompts");
        }
        const int disable = param["isDisableMutePrompt"].asBool() ? 1 : 0;
        if (INativeConfService* conf = Conf()) conf->DisableVoicePrompts(&disable);
        ReplyOk(1109);
        CMD_LOG_INFO("DisableVoicePrompts", "end");
        return 0;
    });
}

int UISdkCmdInterface::AgreeVoiceprintStatement(const Json::Value& param) {
    return Guarded(1125, "UISdkCmdInterface::AgreeVoiceprintStatement", [&]() -> int {
        UTEvent::ReportCmd(1125);
        if (IsEmpty(param)) return RefuseEmpty(1125, "UISdkCmdInterface::AgreeVoiceprintStatement");
        CMD_LOG_INFO("AgreeVoiceprintStatement", "input from users");
        if (!Has(param, "isAgreed", IsBool)) {
            return RefuseParam(1125, "UISdkCmdInterface::AgreeVoiceprintStatement",
                               "sdk AgreeVoiceprintStatement param error");
        }
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->AgreeVoiceprintStatement(param["isAgreed"].asBool() ? 1 : 0) : 1;
        if (AnswerRefusal(1125, "UISdkCmdInterface::AgreeVoiceprintStatement", ret) == 0) ReplyOk(1125);
        return 0;
    });
}

int UISdkCmdInterface::ConfigVoiceprintRecordWindow(const Json::Value& param) {
    return CallAndAnswerWithParam(
        1127, "UISdkCmdInterface::ConfigVoiceprintRecordWindow", param, [&](INativeConfService& c) {
            KIV_SDK_NAMESPACE::VoiceprintStatementList record;
            StructConvertLiteUtil::ConvertJsonToKivVoiceprintStatementList(param["configInfo"], record);
            return c.ConfigVoiceprintRecordWindow(&record);
        });
}

int UISdkCmdInterface::ShowVoiceprintRecordWindow(const Json::Value& param) {
    return Guarded(1128, "UISdkCmdInterface::ShowVoiceprintRecordWindow", [&]() -> int {
        UTEvent::ReportCmd(1128);
        if (IsEmpty(param)) return RefuseEmpty(1128, "UISdkCmdInterface::ShowVoiceprintRecordWindow");
        if (!Has(param, "isShow", IsBool)) {
            return RefuseParam(1128, "UISdkCmdInterface::ShowVoiceprintRecordWindow",
                               "sdk ShowVoiceprintRecordWindow param error");
        }
        CMD_LOG_INFO("ShowVoiceprintRecordWindow", "input from users");
        INativeConfService* conf = Conf();
        AnswerRefusal(1128, "UISdkCmdInterface::ShowVoiceprintRecordWindow",
                      conf != nullptr ? conf->ShowVoiceprintRecordWindow(param["isShow"].asBool() ? 1 : 0) : 1);
        return 0;
    });
}

int UISdkCmdInterface::SetCpuThreshold(const Json::Value& param) {
    return Guarded(1092, "UISdkCmdInterface::SetCpuThreshold", [&]() -> int {
        UTEvent::ReportCmd(1092);
        if (IsEmpty(param)) return RefuseEmpty(1092, "UISdkCmdInterface::SetCpuThreshold");
        CMD_LOG_INFO("SetCpuThreshold", "input from users");
        KIV_SDK_NAMESPACE::CpuThresholdParam record{};
        record.above = PublicUtil::GetJsonInt(param["above"], 0);
        record.belowSlow = PublicUtil::GetJsonInt(param["belowSlow"], 0);
        record.belowQuick = PublicUtil::GetJsonInt(param["belowQuick"], 0);
        INativeConfService* conf = Conf();
        const int ret = conf != nullptr ? conf->SetCpuThreshold(&record) : 1;
        if (ret == 0) {
            ReplyOk(1092);
        } else {
            AnswerCommon(1092, "UISdkCmdInterface::SetCpuThreshold", "failed, ret=%d ", ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::GetCpuPerformanceLevel(const Json::Value&) {
    return CallAndAnswer(1146, "UISdkCmdInterface::GetCpuPerformanceLevel",
                         [](INativeConfService& c) { return c.GetCpuPerformanceLevel(); });
}

int UISdkCmdInterface::AutoOptimizeExperience(const Json::Value& param) {
    return Guarded(1164, "UISdkCmdInterface::AutoOptimizeExperience", [&]() -> int {
        if (IsEmpty(param)) return RefuseEmpty(1164, "UISdkCmdInterface::AutoOptimizeExperience");
        CMD_LOG_INFO("AutoOptimizeExperience", "input from users");
        const int type = StructConvertLiteUtil::ConvertJsonToKivOptimizeExperienceType(param["info"]);
        if (INativeConfService* conf = Conf()) conf->AutoOptimizeExperience(&type);
        Json::Value event;
        event["param1"] = UTEvent::CompactJson(param);
        UTEvent::AddUTEventWithoutTime("AutoOptimizeExperience", 0, event);
        return 0;
    });
}

int UISdkCmdInterface::ConfigSmartRoomParam(const Json::Value& param) {
    return Guarded(1094, "UISdkCmdInterface::ConfigSmartRoomParam", [&]() -> int {
        UTEvent::ReportCmd(1094);
        if (!Has(param, "macAddr", IsString)) return RefuseParam(1094, "UISdkCmdInterface::ConfigSmartRoomParam");
        CMD_LOG_INFO("ConfigSmartRoomParam", "input from users");
        KivHostSdk::tagSmartRoomParam record{};
        const int copyRet = Copy(record.macAddress, param["macAddr"].asString());
        if (copyRet != 0) CMD_LOG_ERROR("ConfigSmartRoomParam", "secure function fail, ret : %d", copyRet);
        IUISdkLogin* login = host::UiLogin();
        const int ret = login != nullptr ? login->ConfigSmartRoomParam(record) : 1;
        if (ret == 0) {
            ReplyOk(1094);
        } else {
            AnswerCommon(1094, "UISdkCmdInterface::ConfigSmartRoomParam", "failed, ret=%d ", ret);
        }
        return 0;
    });
}

int UISdkCmdInterface::SetVirtualBackgroundDefaultImages(const Json::Value& param) {
    return CallAndAnswerWithParam(
        1144, "UISdkCmdInterface::SetVirtualBackgroundDefaultImages", param, [&](INativeConfService& c) {
            KIV_SDK_NAMESPACE::VirtualBackgroundImageList record;
            StructConvertLiteUtil::ConvertJsonToKivVirtualBackgroundImageList(param["defaultImagesInfo"], record);
            return c.SetVirtualBackgroundDefaultImages(&record);
        });
}

int UISdkCmdInterface::OpenVirtualBackgroundSettingPage(const Json::Value&) {
    return CallAndAnswer(1189, "UISdkCmdInterface::OpenVirtualBackgroundSettingPage",
                         [](INativeConfService& c) { return c.OpenVirtualBackgroundSettingPage(); });
}

int UISdkCmdInterface::GetVirtualBackgroundSettingPageOpened(const Json::Value&) {
    return CallAndAnswer(1196, "UISdkCmdInterface::GetVirtualBackgroundSettingPageOpened",
                         [](INativeConfService& c) { return c.GetVirtualBackgroundSettingPageOpened(); });
}

// ---- documents

namespace {

int DocCall(int cmdId, const char* function, const Json::Value& param,
            const std::function<int(INativeConfService&, int&)>& call) {
    return Guarded(cmdId, function, [&]() -> int {
        UTEvent::ReportCmd(cmdId);
        if (IsEmpty(param)) return RefuseEmpty(cmdId, function);
        HOST_LOG_INFO(function, "input from users");
        int failures = 0;
        INativeConfService* conf = Conf();
        if (conf != nullptr) call(*conf, failures);
        if (failures != 0) HOST_LOG_ERROR(function, "strcpy fail, ret : %d", failures);
        return 0;
    });
}

}  // namespace

int UISdkCmdInterface::QueryDocFileLists(const Json::Value& param) {
    return DocCall(1103, "UISdkCmdInterface::QueryDocFileLists", param, [&](INativeConfService& c, int& failures) {
        KIV_SDK_NAMESPACE::DocFileListQuery record{};
        record.serverType = PublicUtil::GetJsonInt(param["serverType"], 0);
        record.folder = Fit(param["folder"].asString(), 256, failures);
        record.limit = PublicUtil::GetJsonInt(param["limit"], 0);
        record.lastTimeStamp = PublicUtil::GetJsonInt64(param["lastTimeStamp"], 0);
        record.queryDocType = PublicUtil::GetJsonInt(param["queryDocType"], 0);
        return c.QueryDocFileLists(&record);
    });
}

int UISdkCmdInterface::DeleteDocument(const Json::Value& param) {
    return DocCall(1104, "UISdkCmdInterface::DeleteDocument", param, [&](INativeConfService& c, int& failures) {
        KIV_SDK_NAMESPACE::DocDeleteParam record{};
        record.serverType = PublicUtil::GetJsonInt(param["serverType"], 0);
        record.docGuid = Fit(param["docGuid"].asString(), 256, failures);
        return c.DeleteDocument(&record);
    });
}

int UISdkCmdInterface::ApplyDocOperateRight(const Json::Value& param) {
    return DocCall(1105, "UISdkCmdInterface::ApplyDocOperateRight", param, [&](INativeConfService& c, int& failures) {
        KIV_SDK_NAMESPACE::DocOperateRightParam record{};
        record.appType = PublicUtil::GetJsonInt(param["appType"], 0);
        record.confId = Fit(param["confId"].asString(), 16, failures);
        record.requesterIdentity = std::to_string(PublicUtil::GetJsonInt(param["requesterIdentity"], 0));
        return c.ApplyDocOperateRight(&record);
    });
}

int UISdkCmdInterface::CreateFolder(const Json::Value& param) {
    return DocCall(1106, "UISdkCmdInterface::CreateFolder", param, [&](INativeConfService& c, int& failures) {
        KIV_SDK_NAMESPACE::CreateFolderParam record{};
        record.confId = Fit(param["confId"].asString(), 16, failures);
        record.permissionType = PublicUtil::GetJsonInt(param["permissionType"], 0);
        record.name = Fit(param["name"].asString(), 256, failures);
        return c.CreateFolder(&record);
    });
}

int UISdkCmdInterface::QueryDocAccessUrl(const Json::Value& param) {
    return DocCall(1112, "UISdkCmdInterface::QueryDocAccessUrl", param, [&](INativeConfService& c, int& failures) {
        KIV_SDK_NAMESPACE::DocAccessUrlParam record{};
        record.confId = Fit(param["confId"].asString(), 16, failures);
        record.isCollaborator = PublicUtil::GetJsonBool(param["isCollaborator"], false) ? 1 : 0;
        record.folderGuid = Fit(param["folderGuid"].asString(), 256, failures);
        record.permissionType = PublicUtil::GetJsonInt(param["permissionType"], 0);
        record.appType = PublicUtil::GetJsonInt(param["appType"], 0);
        return c.QueryDocAccessUrl(&record);
    });
}
