#include "UISdkMsgAgent.h"

#include <json/reader.h>

#include <memory>
#include <mutex>

#include "../../HostPorts.h"
#include "../HostLog.h"
#include "UISdkCmdInterface.h"

namespace {

struct NamedCmd {
    uint32_t id;
    const char* name;
};

struct Registration {
    uint32_t id;
    CmdHandler handler;
};

const NamedCmd kCmdNames[] = {
    {1001, "Init"},
    {1002, "Exit"},
    {1003, "Config"},
    {1004, "Login"},
    {1005, "Logout"},
    {1006, "SetProxyInfo"},
    {1007, "SetLanguage"},
    {1008, "CreateConf"},
    {1009, "JoinConfById"},
    {1010, "AddAttendee"},
    {1011, "LeaveConf"},
    {1012, "EndConf"},
    {1013, "StartShare"},
    {1014, "StopShare"},
    {1015, "RenameSelf"},
    {1016, "EnablePair"},
    {1017, "CleanConfig"},
    {1018, "setServerAddress"},
    {1019, "LoginByToken"},
    {1020, "JoinConfByLink"},
    {1021, "SetTransparentWnd"},
    {1024, "BookConf"},
    {1025, "CancelConf"},
    {1026, "EditConf"},
    {1027, "GetVmrList"},
    {1028, "GetConfDetail"},
    {1029, "ChangeVmrInfo"},
    {1030, "SetContactInfo"},
    {1031, "AnonymousJoinConfById"},
    {1032, "CheckSliderAndGetVerifyCode"},
    {1033, "RequestVerifyCodeOrGetSlider"},
    {1034, "AnonymouseJoinConfByVerifyCode"},
    {1035, "AnonymousJoinConfByVerifyLink"},
    {1036, "RefreshSlider"},
    {1037, "PopupWindow"},
    {1038, "StartCtdCall"},
    {1040, "StartCall"},
    {1041, "JoinConfByConfDetail"},
    {1042, "CreateConfForTandel"},
    {1043, "EnableCAVerification"},
    {1044, "SetWaterMark"},
    {1045, "JoinConfByRandom"},
    {1046, "RefreshMeetingToken"},
    {1047, "SetOtherNumber"},
    {1048, "UploadAvatar"},
    {1049, "SetCallIncomingAnswerResult"},
    {1050, "SetConfIncomingAnswerResult"},
    {1051, "SetUserSavePath"},
    {1052, "GetConfPstnAccessNumber"},
    {1053, "GetUserState"},
    {1054, "CilckAVDeviceCtrl"},
    {1055, "CilckAnnotionBtn"},
    {1056, "ClickConfCtrlBtn"},
    {1057, "ShowMeetingWindow"},
    {1058, "SetShareStrategy"},
    {1059, "SetShareAudio"},
    {1067, "SetAutoAccept"},
    {1069, "SetConfSettings"},
    {1070, "RemoveDeviceBinding"},
    {1071, "GetAttendeeList"},
    {1072, "GetAudienceList"},
    {1073, "GetRenderWindowInfoList"},
    {1074, "SetAudioRawDataOutputConfig"},
    {1075, "ForceCancelConf"},
    {1076, "JoinConfByNonce"},
    {1078, "GetSSOAuthorizeUrl"},
    {1079, "LoginBySSO"},
    {1080, "SetWinBoardAudioOptimize"},
    {1081, "SetClientType"},
    {1082, "BookCycleConf"},
    {1083, "ModifyCycleConf"},
    {1084, "ModifySubCycleConf"},
    {1085, "CancelCycleConf"},
    {1086, "CancelSubCycleConf"},
    {1089, "ExtendConfDuration"},
    {1090, "SetNetworkMode"},
    {1092, "SetCpuThreshold"},
    {1093, "SetEnableCapability"},
    {1094, "ConfigSmartRoomParam"},
    {1096, "SetIsReasonIncludeCode"},
    {1097, "SetCtdCallNumberInfo"},
    {1098, "GetCtdCallNumberInfo"},
    {1099, "SetAnswerType"},
    {1100, "SetDeviceConfigForConfIncoming"},
    {1101, "SetSignalProxy"},
    {1102, "SetCfgClientType"},
    {1103, "QueryDocFileList"},
    {1104, "DeleteDoc"},
    {1105, "ApplyDocOperateRight"},
    {1106, "CreateFolder"},
    {1107, "EnableSaveTempRecordFile"},
    {1108, "SetClientMode"},
    {1110, "GetDeviceResource"},
    {1112, "QueryDocAccessUrl"},
    {1115, "SetCorpDepartmentInfo"},
    {1118, "UnInit"},
    {1119, "ConfigUTEventPublicParam"},
    {1120, "AddUserTrack"},
    {1121, "StartEvent"},
    {1122, "FinishEvent"},
    {1123, "AnonymousJoinConfBySignature"},
    {1130, "StartP2pConf"},
    {1132, "DeleteSelfAvatar"},
    {1135, "GeneralWatch"},
    {1144, "SetVirtualBackgroundDefaultImages"},
    {1145, "GetConfLockedState"},
    {1147, "GetErrorMessage"},
    {1148, "ShowToast"},
    {1149, "GetMainWindowInfo"},
    {1150, "RequestMediaSeparateLog"},
    {1151, "SetCustomPath"},
    {1152, "SetGuaranteedIpAddresses"},
    {1153, "GetRemoteErrorInfo"},
    {1154, "GetNoiseReduceSettings"},
    {1155, "SetNoiseReduceSettings"},
    {1156, "StartProjection"},
    {1157, "EndProjection"},
    {1158, "SwitchProjectionToConf"},
    {1159, "GetKelvoInfo"},
    {1160, "StopAnnotation"},
    {1161, "GetProxy"},
    {1162, "UpdateExternalInviteesList"},
    {1163, "QueryVersionInfo"},
    {1164, "AutoOptimizeExperience"},
    {1165, "LoginByThirdUserInfo"},
    {1166, "SetCAVerifyInfo"},
    {1167, "SetCustomUIText"},
    {1168, "SetAutoHideToolBar"},
    {1169, "SetCustomUIImage"},
    {1170, "StartPlayAudioFile"},
    {1171, "StopPlayAudioFile"},
    {1172, "AcceptConf"},
    {1173, "RejectConf"},
    {1175, "SetGlobalGuaranteedIpAddresses"},
    {1176, "GetSelfShareState"},
    {1177, "SetDeployInfo"},
    {1178, "GetLoginState"},
    {1179, "SetAvatarStyle"},
    {1180, "SwapScreenContent"},
    {1181, "GetScreenContentSwapInfo"},
    {1182, "SetInnerHttpProxyInfo"},
    {1183, "GetLoginToken"},
    {1184, "OpenSubtitle"},
    {1185, "OpenWaitingRoom"},
    {1186, "OperateLocalRecord"},
    {1188, "SetMeetingCustomInfo"},
    {1189, "OpenVirtualBackgroundSettingPage"},
    {1190, "GetConfLocalRecordStatus"},
    {1191, "GetSelfHasLocalRecordPermission"},
    {1192, "RequestLocalRecordPermission"},
    {1193, "ApplyHostRole"},
    {1194, "GetSubtitlePageOpened"},
    {1195, "GetWaitingRoomOpened"},
    {1196, "GetVirtualBackgroundSettingPageOpened"},
    {1197, "GetJwtToken"},
    {1198, "SubscribeSubtitleLanguage"},
    {1199, "SubscribeSubtitle"},
    {1200, "GetSubtitleSupportLanguage"},
    {1201, "SetPrivacyUrl"},
    {1202, "ShowConfToolbar"},
    {1203, "GetConfIsSupportSubtitle"},
    {1204, "SetMainVideoViewInfo"},
};

// 203 registrations for 202 ids: 1142 is bound twice to the same handler.
const Registration kRegistrations[] = {
    {1001, &UISdkCmdInterface::init},
    {1002, &UISdkCmdInterface::exit},
    {1003, &UISdkCmdInterface::config},
    {1004, &UISdkCmdInterface::login},
    {1005, &UISdkCmdInterface::logout},
    {1006, &UISdkCmdInterface::setProxyInfo},
    {1007, &UISdkCmdInterface::setLanguageCode},
    {1008, &UISdkCmdInterface::createMeeting},
    {1009, &UISdkCmdInterface::joinMeetingById},
    {1010, &UISdkCmdInterface::addParticipants},
    {1011, &UISdkCmdInterface::leaveMeeting},
    {1012, &UISdkCmdInterface::endConf},
    {1013, &UISdkCmdInterface::startShare},
    {1014, &UISdkCmdInterface::stopShare},
    {1015, &UISdkCmdInterface::SetDisplayName},
    {1016, &UISdkCmdInterface::enablePair},
    {1017, &UISdkCmdInterface::cleanConfig},
    {1018, &UISdkCmdInterface::setServerAddress},
    {1019, &UISdkCmdInterface::loginByToken},
    {1020, &UISdkCmdInterface::joinConfByLink},
    {1021, &UISdkCmdInterface::setTransparentWnd},
    {1022, &UISdkCmdInterface::enableFeature},
    {1024, &UISdkCmdInterface::BookConf},
    {1025, &UISdkCmdInterface::CancelConf},
    {1026, &UISdkCmdInterface::EditConf},
    {1027, &UISdkCmdInterface::GetVmrList},
    {1028, &UISdkCmdInterface::GetConfDetail},
    {1029, &UISdkCmdInterface::ChangeVmrInfo},
    {1030, &UISdkCmdInterface::setContactInfo},
    {1031, &UISdkCmdInterface::anonymousJoinConfById},
    {1032, &UISdkCmdInterface::checkSliderAndGetVerifyCode},
    {1033, &UISdkCmdInterface::requestVerifyCodeOrGetSlider},
    {1034, &UISdkCmdInterface::anonymousJoinConfByVerifyCode},
    {1035, &UISdkCmdInterface::joinConfByVerifyLink},
    {1036, &UISdkCmdInterface::refreshSlider},
    {1037, &UISdkCmdInterface::popupWindow},
    {1038, &UISdkCmdInterface::startCtdConf},
    {1039, &UISdkCmdInterface::SetAvatar},
    {1040, &UISdkCmdInterface::StartCall},
    {1041, &UISdkCmdInterface::JoinConfByConfDetail},
    {1042, &UISdkCmdInterface::createMeetingForTandel},
    {1043, &UISdkCmdInterface::EnableCAVerification},
    {1044, &UISdkCmdInterface::SetWaterMarkInjectInfo},
    {1045, &UISdkCmdInterface::joinMeetingByRandom},
    {1046, &UISdkCmdInterface::RefreshMeetingToken},
    {1047, &UISdkCmdInterface::setOtherNumberInfo},
    {1048, &UISdkCmdInterface::UploadAvatar},
    {1049, &UISdkCmdInterface::SetCallIncomingAnswerResult},
    {1050, &UISdkCmdInterface::SetConfIncomingAnswerResult},
    {1051, &UISdkCmdInterface::SetUserSavePath},
    {1052, &UISdkCmdInterface::GetConfPstnAccessNumber},
    {1053, &UISdkCmdInterface::GetUserState},
    {1054, &UISdkCmdInterface::ClickAVDeviceCtrl},
    {1055, &UISdkCmdInterface::CilckAnnotionBtn},
    {1056, &UISdkCmdInterface::ClickConfCtrlBtn},
    {1057, &UISdkCmdInterface::ShowMeetingWindow},
    {1058, &UISdkCmdInterface::SetShareStrategy},
    {1059, &UISdkCmdInterface::SetShareAudio},
    {1060, &UISdkCmdInterface::GetDeviceInfo},
    {1061, &UISdkCmdInterface::SetDeviceIndex},
    {1062, &UISdkCmdInterface::GetDeviceVolume},
    {1063, &UISdkCmdInterface::SetDeviceVolume},
    {1064, &UISdkCmdInterface::StartPlayFile},
    {1065, &UISdkCmdInterface::StopPlayFile},
    {1066, &UISdkCmdInterface::OperateAudioPreview},
    {1067, &UISdkCmdInterface::SetAutoAccept},
    {1068, &UISdkCmdInterface::GetConfSettings},
    {1069, &UISdkCmdInterface::SetConfSettings},
    {1070, &UISdkCmdInterface::RemoveDeviceBinding},
    {1071, &UISdkCmdInterface::GetAttendeeList},
    {1072, &UISdkCmdInterface::GetAudienceList},
    {1073, &UISdkCmdInterface::GetRenderWindowInfoList},
    {1074, &UISdkCmdInterface::SetAudioRawDataOutputConfig},
    {1075, &UISdkCmdInterface::ForceCancelConf},
    {1076, &UISdkCmdInterface::JoinMeetingByNonce},
    {1077, &UISdkCmdInterface::UpdateCustomButtonInfo},
    {1078, &UISdkCmdInterface::GetSSOAuthorizeUrl},
    {1079, &UISdkCmdInterface::LoginSSO},
    {1080, &UISdkCmdInterface::SetWinBoardAudioOptimize},
    {1081, &UISdkCmdInterface::SetClientType},
    {1082, &UISdkCmdInterface::BookCycleConf},
    {1083, &UISdkCmdInterface::ModifyCycleConf},
    {1084, &UISdkCmdInterface::ModifySubCycleConf},
    {1085, &UISdkCmdInterface::CancelCycleConf},
    {1086, &UISdkCmdInterface::CancelSubCycleConf},
    {1087, &UISdkCmdInterface::ConfigSettingWindow},
    {1088, &UISdkCmdInterface::ShowSettingWindow},
    {1089, &UISdkCmdInterface::ExtendConfDuration},
    {1090, &UISdkCmdInterface::SetNetworkMode},
    {1091, &UISdkCmdInterface::DestroyWnd},
    {1092, &UISdkCmdInterface::SetCpuThreshold},
    {1093, &UISdkCmdInterface::SetEnableCapability},
    {1094, &UISdkCmdInterface::ConfigSmartRoomParam},
    {1095, &UISdkCmdInterface::SetRawDataExternalConfig},
    {1096, &UISdkCmdInterface::SetIsReasonIncludeCode},
    {1097, &UISdkCmdInterface::SetCtdCallNumberInfo},
    {1098, &UISdkCmdInterface::GetCtdCallNumberInfo},
    {1099, &UISdkCmdInterface::SetAnswerType},
    {1100, &UISdkCmdInterface::SetDeviceConfigForConfIncoming},
    {1101, &UISdkCmdInterface::SetSignalProxy},
    {1102, &UISdkCmdInterface::SetCfgClientType},
    {1103, &UISdkCmdInterface::QueryDocFileLists},
    {1104, &UISdkCmdInterface::DeleteDocument},
    {1105, &UISdkCmdInterface::ApplyDocOperateRight},
    {1106, &UISdkCmdInterface::CreateFolder},
    {1107, &UISdkCmdInterface::EnableSaveTempRecordFile},
    {1108, &UISdkCmdInterface::SetClientMode},
    {1109, &UISdkCmdInterface::DisableVoicePrompts},
    {1110, &UISdkCmdInterface::GetDeviceResource},
    {1111, &UISdkCmdInterface::ConfigDefaultShareFrameRate},
    {1112, &UISdkCmdInterface::QueryDocAccessUrl},
    {1113, &UISdkCmdInterface::EnableCrashCollection},
    {1114, &UISdkCmdInterface::SetShareScreenPermission},
    {1115, &UISdkCmdInterface::SetCorpDepartmentInfo},
    {1116, &UISdkCmdInterface::QueryContactAvatar},
    {1117, &UISdkCmdInterface::UploadSelfAvatar},
    {1118, &UISdkCmdInterface::UnInit},
    {1119, &UISdkCmdInterface::ConfigUTEventPublicParam},
    {1120, &UISdkCmdInterface::AddUserTrack},
    {1121, &UISdkCmdInterface::StartEvent},
    {1122, &UISdkCmdInterface::FinishEvent},
    {1123, &UISdkCmdInterface::AnonymousJoinConfBySignature},
    {1124, &UISdkCmdInterface::CustomizeConfig},
    {1125, &UISdkCmdInterface::AgreeVoiceprintStatement},
    {1126, &UISdkCmdInterface::OptimizeShareSmooth},
    {1127, &UISdkCmdInterface::ConfigVoiceprintRecordWindow},
    {1128, &UISdkCmdInterface::ShowVoiceprintRecordWindow},
    {1129, &UISdkCmdInterface::GetUserSavePath},
    {1130, &UISdkCmdInterface::StartP2pConf},
    {1131, &UISdkCmdInterface::ApplyVastorJsonConfigFromDB},
    {1132, &UISdkCmdInterface::DeleteSelfAvatar},
    {1133, &UISdkCmdInterface::QueryNonce},
    {1134, &UISdkCmdInterface::SetLogPath},
    {1135, &UISdkCmdInterface::GeneralWatch},
    {1136, &UISdkCmdInterface::SetAnnotationWindow},
    {1137, &UISdkCmdInterface::StartAnnotation},
    {1138, &UISdkCmdInterface::SaveAnnotation},
    {1139, &UISdkCmdInterface::BreakPairLink},
    {1140, &UISdkCmdInterface::ModifyPairLinkMode},
    {1141, &UISdkCmdInterface::SendCustomMsgToPairLink},
    {1142, &UISdkCmdInterface::SubmitNssSurvey},
    {1143, &UISdkCmdInterface::StopRefreshPairVerifyCode},
    {1144, &UISdkCmdInterface::SetVirtualBackgroundDefaultImages},
    {1145, &UISdkCmdInterface::GetConfLockedState},
    {1146, &UISdkCmdInterface::GetCpuPerformanceLevel},
    {1147, &UISdkCmdInterface::GetErrorMessage},
    {1148, &UISdkCmdInterface::ShowToast},
    {1149, &UISdkCmdInterface::GetMainWindowInfo},
    {1150, &UISdkCmdInterface::RequestMediaSeparateLog},
    {1151, &UISdkCmdInterface::SetCustomPath},
    {1152, &UISdkCmdInterface::SetGuaranteedIpAddresses},
    {1154, &UISdkCmdInterface::GetNoiseReduceSettings},
    {1155, &UISdkCmdInterface::SetNoiseReduceSettings},
    {1156, &UISdkCmdInterface::StartProjection},
    {1157, &UISdkCmdInterface::EndProjection},
    {1158, &UISdkCmdInterface::SwitchProjectionToConf},
    {1159, &UISdkCmdInterface::GetKelvoInfo},
    {1160, &UISdkCmdInterface::StopAnnotation},
    {1161, &UISdkCmdInterface::GetProxy},
    {1162, &UISdkCmdInterface::UpdateExternalInviteesList},
    {1163, &UISdkCmdInterface::QueryVersionInfo},
    {1164, &UISdkCmdInterface::AutoOptimizeExperience},
    {1165, &UISdkCmdInterface::LoginByThirdUserInfo},
    {1166, &UISdkCmdInterface::SetCAVerifyInfo},
    {1167, &UISdkCmdInterface::SetCustomUIText},
    {1168, &UISdkCmdInterface::SetAutoHideToolBar},
    {1169, &UISdkCmdInterface::SetCustomUIImage},
    {1170, &UISdkCmdInterface::StartPlayAudioFile},
    {1171, &UISdkCmdInterface::StopPlayAudioFile},
    {1172, &UISdkCmdInterface::AcceptConf},
    {1173, &UISdkCmdInterface::RejectConf},
    {1174, &UISdkCmdInterface::ClearStartShareState},
    {1175, &UISdkCmdInterface::SetGlobalGuaranteedIpAddresses},
    {1176, &UISdkCmdInterface::GetSelfShareState},
    {1177, &UISdkCmdInterface::SetDeployInfo},
    {1178, &UISdkCmdInterface::GetLoginState},
    {1179, &UISdkCmdInterface::SetAvatarStyle},
    {1180, &UISdkCmdInterface::SwapScreenContent},
    {1181, &UISdkCmdInterface::GetScreenContentSwapInfo},
    {1182, &UISdkCmdInterface::SetInnerHttpProxyInfo},
    {1183, &UISdkCmdInterface::GetLoginToken},
    {1184, &UISdkCmdInterface::OpenSubtitle},
    {1185, &UISdkCmdInterface::OpenWaitingRoom},
    {1186, &UISdkCmdInterface::OperateLocalRecord},
    {1187, &UISdkCmdInterface::ClearLocalRecordOperateState},
    {1188, &UISdkCmdInterface::SetMeetingCustomInfo},
    {1189, &UISdkCmdInterface::OpenVirtualBackgroundSettingPage},
    {1190, &UISdkCmdInterface::GetConfLocalRecordStatus},
    {1191, &UISdkCmdInterface::GetSelfHasLocalRecordPermission},
    {1192, &UISdkCmdInterface::RequestLocalRecordPermission},
    {1193, &UISdkCmdInterface::ApplyHostRole},
    {1194, &UISdkCmdInterface::GetSubtitlePageOpened},
    {1195, &UISdkCmdInterface::GetWaitingRoomOpened},
    {1196, &UISdkCmdInterface::GetVirtualBackgroundSettingPageOpened},
    {1197, &UISdkCmdInterface::GetJwtToken},
    {1198, &UISdkCmdInterface::SubscribeSubtitleLanguage},
    {1199, &UISdkCmdInterface::SubscribeSubtitle},
    {1200, &UISdkCmdInterface::GetSubtitleSupportLanguage},
    {1201, &UISdkCmdInterface::SetPrivacyUrl},
    {1202, &UISdkCmdInterface::ShowConfToolbar},
    {1203, &UISdkCmdInterface::GetConfIsSupportSubtitle},
    {1204, &UISdkCmdInterface::SetMainVideoViewInfo},
    {1142, &UISdkCmdInterface::SubmitNssSurvey},
};

std::map<uint32_t, CmdHandler> g_cmdHandlerMap;
std::once_flag g_registerOnce;
size_t g_registrationCount = 0;

const std::map<uint32_t, std::string>& BuildNameMap() {
    static const std::map<uint32_t, std::string> names = [] {
        std::map<uint32_t, std::string> m;
        for (const auto& entry : kCmdNames) m.emplace(entry.id, entry.name);
        return m;
    }();
    return names;
}

constexpr uint32_t kFirstCmdId = 1001;
constexpr uint32_t kLastCmdId = 1204;

}  // namespace

const std::map<uint32_t, std::string>& UISdkMsgAgent::CmdNameMap() { return BuildNameMap(); }

std::string UISdkMsgAgent::CmdName(uint32_t cmdId) {
    const auto& names = BuildNameMap();
    auto it = names.find(cmdId);
    return it == names.end() ? std::string() : it->second;
}

void UISdkMsgAgent::RegisterHandlers() {
    std::call_once(g_registerOnce, [] {
        for (const auto& reg : kRegistrations) {
            g_cmdHandlerMap[reg.id] = reg.handler;
            ++g_registrationCount;
        }
    });
}

size_t UISdkMsgAgent::RegistrationCount() { return g_registrationCount; }

int UISdkMsgAgent::Start(const std::string& agentPid) {
    RegisterHandlers();
    host::ChannelPort& channel = host::Channel();
    // Only the agent that started us may talk to us.
    channel.SetPeerPid(agentPid);
    const int ret = channel.Start(&UISdkMsgAgent::OnRecvMsg, &UISdkMsgAgent::logOutput, agentPid.c_str());
    HOST_LOG_INFO("UISdkMsgAgent::Start", "Start ret = %d", ret);
    return ret;
}

int UISdkMsgAgent::Stop() {
    const int ret = host::Channel().Stop();
    HOST_LOG_INFO("UISdkMsgAgent::Stop", "Stop ret = %d", ret);
    return ret;
}

int UISdkMsgAgent::Response(const std::string& text) {
    const int ret = host::Channel().Send(text.c_str());
    HOST_LOG_INFO("UISdkMsgAgent::Response", "Response ret = %d", ret);
    return ret;
}

int UISdkMsgAgent::Notify(const std::string& text) {
    const int ret = host::Channel().Send(text.c_str());
    HOST_LOG_INFO("UISdkMsgAgent::Notify", "Notify ret = %d", ret);
    return ret;
}

void UISdkMsgAgent::logOutput(const char* text) {
    if (text == nullptr) return;
    HOST_LOG_INFO("UISdkMsgAgent::logOutput", "%s", text);
}

bool UISdkMsgAgent::IsValidCmd(const Json::Value& request, uint32_t& cmdId) {
    if (!request.isObject() || request.empty() || !request.isMember("cmd")) return false;
    const Json::Value& cmd = request["cmd"];
    // isUInt also accepts a real with a zero fraction, such as 1001.0.
    if (!cmd.isNumeric() || !cmd.isUInt()) return false;
    const uint32_t id = cmd.asUInt();
    if (id < kFirstCmdId || id > kLastCmdId) return false;
    cmdId = id;
    return true;
}

CmdHandler UISdkMsgAgent::FindHandler(uint32_t cmdId) {
    auto it = g_cmdHandlerMap.find(cmdId);
    return it == g_cmdHandlerMap.end() ? nullptr : it->second;
}

void UISdkMsgAgent::OnRecvMsg(const char* text) {
    if (text == nullptr || text[0] == '\0') return;
    try {
        const std::string message(text);
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value request;
        std::string errors;
        if (!reader->parse(message.data(), message.data() + message.size(), &request, &errors) || !errors.empty()) {
            return;
        }
        uint32_t cmdId = 0;
        if (!IsValidCmd(request, cmdId)) return;
        Json::Value param;
        if (request.isMember("param") && request["param"].isObject()) param = request["param"];
        CmdHandler handler = FindHandler(cmdId);
        if (handler == nullptr) return;
        handler(param);
    } catch (const std::exception& e) {
        // Nothing may escape into the channel's pump thread.
        HOST_LOG_ERROR("UISdkMsgAgent::OnRecvMsg", "request dropped: %s", e.what());
    } catch (...) {
        HOST_LOG_ERROR("UISdkMsgAgent::OnRecvMsg", "request dropped");
    }
}
