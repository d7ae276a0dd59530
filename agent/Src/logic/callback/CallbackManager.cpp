#include "CallbackManager.h"

#include <cstring>
#include <mutex>
#include <type_traits>

#include "../src/AgentState.h"
#include "../src/ChannelCipher.h"
#include "../src/Util.h"
#include "RecordFill.h"
#include "kiv_sdk_agent.h"
#include "win32_text.h"

using namespace kivsdkagent;

namespace {
std::atomic<KivAgentCallback*> g_callback{nullptr};
std::atomic<KivAgentCallbackReserved*> g_reserved{nullptr};

// Filled under the lock by application threads; read by the pump thread under it too, but
// never while a handler runs.
std::mutex g_tableLock;
std::map<unsigned int, CallbackManager::Handler>& Table() {
    static std::map<unsigned int, CallbackManager::Handler> table;
    return table;
}

// How an acknowledgement handler opens its log and tests its sink.
enum class Open {
    Param,       // "callback result param = %s", the whole reply, first
    CodeMsg,     // "callback code = %d,msg = %s", message as received
    NamedCode,   // "<name> callback result code = %d"; code read only when it fits
    Code,        // "callback code = %d ", after the UTF-8 step
    NamedParam,  // "<name> callback result param = %s", and a closing line
};
enum class Test {
    Main,           // the dispatch runs no handler without the main sink
    Silent,         // no reserved sink: no call, no line
    LoggedNull,     // no reserved sink: "cbkApiObjReserved is NULL"
    LoggedNullptr,  // no reserved sink: "cbkApiObjReserved is nullptr"
    AtEntry,        // no reserved sink: nothing at all, not even the opening line
};

// An acknowledgement: code and message handed to one operation of the main or the reserved
// sink; `name` starts the named lines, `closing` (when set) names the "<closing> end" line.
template <class Sink>
void Ack(const char* fn, Json::Value& result, void (Sink::*op)(int, const char*), Open open, Test test,
         const char* name, const char* closing) {
    Sink* sink = nullptr;
    if constexpr (std::is_same_v<Sink, KivAgentCallback>) sink = g_callback.load();
    else sink = g_reserved.load();
    if (test == Test::AtEntry && !sink) return;
    if (open == Open::Param) AGENT_LOG_FN(fn, kLogInfo, "callback result param = %s", result.toStyledString().c_str());
    if (open == Open::NamedParam)
        AGENT_LOG_FN(fn, kLogInfo, "%s callback result param = %s", name, result.toStyledString().c_str());
    int code = 0;
    std::string msg;
    if (open == Open::NamedCode) {
        int32_t c = 0;
        code = agentrec::Int32Member(result, "code", c) ? c : 0;
        msg = agentrec::Text(result, "msg");
        AGENT_LOG_FN(fn, kLogInfo, "%s callback result code = %d", name, code);
        msg = ToUtf8Text(std::move(msg));
    } else {
        CallbackManager::ReadCodeAndMsg(result, code, msg);
        if (open == Open::CodeMsg)
            AGENT_LOG_FN(fn, kLogInfo, "callback code = %d,msg = %s", code, agentrec::Text(result, "msg").c_str());
        if (open == Open::Code) AGENT_LOG_FN(fn, kLogInfo, "callback code = %d ", code);
    }
    if (sink) (sink->*op)(code, msg.c_str());
    else if (test == Test::LoggedNull) AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is NULL");
    else if (test == Test::LoggedNullptr) AGENT_LOG_FN(fn, kLogError, "cbkApiObjReserved is nullptr");
    if (closing) AGENT_LOG_FN(fn, kLogInfo, "%s end", closing);
}

#define KIV_ACK(Name, Sink, ...)                                                                   \
    void Name(Json::Value& result) { Ack("CallbackManager::" #Name, result, &Sink::Name, __VA_ARGS__); }

KIV_ACK(OnConfigResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnCleanConfigResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnEnableFeature, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetLanguageResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetShareScreenPermissionResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetWaterMarkInjectInfoResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetUserSavePath, KivAgentCallback, Open::CodeMsg, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetShareStrategyResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetShareAudioResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnJoinConfByIdResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnJoinConfByRandomResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnAddAttendeeResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnLeaveConfResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnEndConfResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnStartShareResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnStopShareResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnRenameSelfResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnStartCallResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetCallIncomingAnswerTypeResult, KivAgentCallback, Open::CodeMsg, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetConfIncomingAnswerTypeResult, KivAgentCallback, Open::CodeMsg, Test::Main, nullptr, nullptr)
KIV_ACK(OnCancelConfResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnEditConfResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnChangeVmrInfo, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetProxyInfoResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetServerAddressResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnEnablePairResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnJoinConfByLinkResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetTransparentWndResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnShowMeetingWindowResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnConfigSettingWindowResult, KivAgentCallback, Open::NamedCode, Test::Main, "OnConfigSettingWindowResult", nullptr)
KIV_ACK(OnUpdateExternalInviteesListResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnLoginByThirdUserInfoResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnStartPlayAudioFileResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSetDeployInfoResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSwapScreenContentResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSetInnerHttpProxyInfoResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSetMeetingCustomInfoResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnStopAnnotationResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnOpenVirtualBackgroundSettingPageResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnRequestLocalRecordPermissionResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnApplyHostRoleResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnCheckSliderAndGetVerifyCodeResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnCheckSliderAndGetVerifyCodeResult", "OnCheckSliderAndGetVerifyCodeResult")
KIV_ACK(OnAnonymousJoinConfByVerifyCodeResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnAnonymousJoinConfByVerifyCodeResult", "OnAnonymousJoinConfByVerifyCodeResult")
KIV_ACK(OnJoinConfByAnonymousIdResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnJoinConfByAnonymousIdResult", "OnJoinConfByAnonymousIdResult")
KIV_ACK(OnAnonymousJoinConfByVerifyLinkResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnAnonymousJoinConfByVerifyLinkResult", "OnAnonymousJoinConfByVerifyLinkResult")
KIV_ACK(OnJoinConfByConfDetailResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetCpuThresholdResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetEnableCapabilityResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetSignalProxyResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnEnableSaveTempRecordFileResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnConfigUTEventPublicParamResult, KivAgentCallbackReserved, Open::Param, Test::AtEntry, nullptr, nullptr)
KIV_ACK(OnSetWinBoardAudioOptimizeResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnClickAnnotationBtnResult, KivAgentCallbackReserved, Open::CodeMsg, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetAutoAcceptResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSetConfSettingsResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnJoinConfByNonceResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnExtendConfDurationResult, KivAgentCallbackReserved, Open::Param, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnShowToastResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetAnnotationWindowResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnStartAnnotationResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSaveAnnotationResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnStartCtdCallResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnStartCtdConfResult", "OnStartCtdCallResult")
KIV_ACK(OnGeneralWatchResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnUpdateCustomButtonInfoResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnShowSettingWindowResult, KivAgentCallback, Open::NamedCode, Test::Main, "OnShowSettingWindowResult", "OnShowSettingWindowResult")
KIV_ACK(OnDisableVoicePromptsResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnUploadSelfAvatarResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnDeleteSelfAvatarResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnAgreeVoiceprintStatementResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnConfigVoiceprintRecordWindowResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnShowVoiceprintRecordWindowResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetLogPathResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnEnableCAVerificationResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetOtherNumberResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnSetOtherNumberResult", "OnSetOtherNumberResult")
KIV_ACK(OnRemoveDeviceBindingResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnAnonymousJoinConfBySignatureResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnOptimizeShareSmoothResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnAddUserTrackResult, KivAgentCallbackReserved, Open::Param, Test::AtEntry, nullptr, nullptr)
KIV_ACK(OnStartEventResult, KivAgentCallbackReserved, Open::Param, Test::AtEntry, nullptr, nullptr)
KIV_ACK(OnFinishEventResult, KivAgentCallbackReserved, Open::Param, Test::AtEntry, nullptr, nullptr)
KIV_ACK(OnSubmitNssSurveyResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSetNetworkModeResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetRawDataExternalConfigResult, KivAgentCallback, Open::NamedCode, Test::Main, "OnSetRawDataExternalConfigResult", "OnSetRawDataExternalConfigResult")
KIV_ACK(OnSetAnswerTypeResult, KivAgentCallback, Open::Param, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetVirtualBackgroundDefaultImagesResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetCAVerifyInfoResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetCustomUITextResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetCustomUIImageResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnAcceptConfResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnRejectConfResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetGlobalGuaranteedIpAddressesResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetAvatarStyleResult, KivAgentCallback, Open::Code, Test::Main, nullptr, nullptr)
KIV_ACK(OnSetContactInfoResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnSetContactInfoResult", "OnSetContactInfoResult")
KIV_ACK(OnPopupWindowResult, KivAgentCallbackReserved, Open::NamedParam, Test::LoggedNull, "OnPopupWindowManagerResult", "OnPopupWindowManagerResult")
KIV_ACK(OnSetAvatarResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnRefreshMeetingTokenResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnConfigSmartRoomParamResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetCtdCallNumberInfoResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetDeviceConfigForConfIncomingResult, KivAgentCallbackReserved, Open::Param, Test::Silent, nullptr, nullptr)
KIV_ACK(OnSetCorpDepartmentInfoResult, KivAgentCallbackReserved, Open::Param, Test::AtEntry, nullptr, nullptr)
KIV_ACK(OnBreakPairLinkResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnModifyPairLinkModeResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSendCustomMsgToPairLinkResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnRequestMediaSeparateLogResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnEndProjectionResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)
KIV_ACK(OnSwitchProjectionToConfResult, KivAgentCallbackReserved, Open::Code, Test::LoggedNullptr, nullptr, nullptr)

void FillTable() {
    auto& t = Table();
    t[1001] = &CallbackManager::OnInitResult;
    t[1146] = &CallbackManager::OnGetCpuPerformanceLevelResult;
    t[1154] = &CallbackManager::OnGetNoiseReduceSettingsResult;
    t[1159] = &CallbackManager::OnGetKelvoInfoResult;
    t[1145] = &CallbackManager::OnGetConfLockedStateResult;
    t[1198] = &CallbackManager::OnSubscribeSubtitleLanguageResult;
    t[1199] = &CallbackManager::OnSubscribeSubtitleResult;
    t[1203] = &CallbackManager::OnGetConfIsSupportSubtitleResult;
    t[1071] = &CallbackManager::OnGetAttendeeListResult;
    t[1072] = &CallbackManager::OnGetAudienceListResult;
    t[1118] = &CallbackManager::OnUnInitResult;
    t[1078] = &CallbackManager::OnGetSSOAuthorizeUrlResult;
    t[1079] = &CallbackManager::OnLoginBySSOResult;
    t[1002] = &CallbackManager::OnExitResult;
    t[1003] = &OnConfigResult;
    t[1004] = &CallbackManager::OnLoginResult;
    t[1005] = &CallbackManager::OnLogoutResult;
    t[1008] = &CallbackManager::OnCreateConfResult;
    t[1053] = &CallbackManager::OnGetUserStateResult;
    t[1006] = &OnSetProxyInfoResult;
    t[1120] = &OnAddUserTrackResult;
    t[1121] = &OnStartEventResult;
    t[1122] = &OnFinishEventResult;
    t[1142] = &OnSubmitNssSurveyResult;
    t[1123] = &OnAnonymousJoinConfBySignatureResult;
    t[1133] = &CallbackManager::OnQueryNonceResult;
    t[1126] = &OnOptimizeShareSmoothResult;
    t[1043] = &OnEnableCAVerificationResult;
    t[1047] = &OnSetOtherNumberResult;
    t[1052] = &CallbackManager::OnGetConfPstnAccessNumberResult;
    t[1070] = &OnRemoveDeviceBindingResult;
    t[1088] = &OnShowSettingWindowResult;
    t[1109] = &OnDisableVoicePromptsResult;
    t[1117] = &OnUploadSelfAvatarResult;
    t[1132] = &OnDeleteSelfAvatarResult;
    t[1125] = &OnAgreeVoiceprintStatementResult;
    t[1127] = &OnConfigVoiceprintRecordWindowResult;
    t[1128] = &OnShowVoiceprintRecordWindowResult;
    t[1129] = &CallbackManager::OnGetUserSavePathResult;
    t[1134] = &OnSetLogPathResult;
    t[1073] = &CallbackManager::OnGetRenderWindowInfoListResult;
    t[1149] = &CallbackManager::OnGetMainWindowInfoResult;
    t[1135] = &OnGeneralWatchResult;
    t[1077] = &OnUpdateCustomButtonInfoResult;
    t[1038] = &OnStartCtdCallResult;
    t[1042] = &CallbackManager::OnCreateConfForTandelResult;
    t[1130] = &CallbackManager::OnStartP2pConfResult;
    t[1148] = &OnShowToastResult;
    t[1136] = &OnSetAnnotationWindowResult;
    t[1137] = &OnStartAnnotationResult;
    t[1138] = &OnSaveAnnotationResult;
    t[1055] = &OnClickAnnotationBtnResult;
    t[1056] = &CallbackManager::OnClickConfCtrlBtnResult;
    t[1067] = &OnSetAutoAcceptResult;
    t[1068] = &CallbackManager::OnGetConfSettingsResult;
    t[1069] = &OnSetConfSettingsResult;
    t[1076] = &OnJoinConfByNonceResult;
    t[1089] = &OnExtendConfDurationResult;
    t[1080] = &OnSetWinBoardAudioOptimizeResult;
    t[1092] = &OnSetCpuThresholdResult;
    t[1093] = &OnSetEnableCapabilityResult;
    t[1101] = &OnSetSignalProxyResult;
    t[1107] = &OnEnableSaveTempRecordFileResult;
    t[1119] = &OnConfigUTEventPublicParamResult;
    t[1033] = &CallbackManager::OnRequestVerifyCodeOrGetSliderResult;
    t[1032] = &OnCheckSliderAndGetVerifyCodeResult;
    t[1036] = &CallbackManager::OnRefreshSliderResult;
    t[1034] = &OnAnonymousJoinConfByVerifyCodeResult;
    t[1031] = &OnJoinConfByAnonymousIdResult;
    t[1035] = &OnAnonymousJoinConfByVerifyLinkResult;
    t[1041] = &OnJoinConfByConfDetailResult;
    t[1176] = &CallbackManager::OnGetSelfShareStateResult;
    t[1178] = &CallbackManager::OnGetLoginStateResult;
    t[1183] = &CallbackManager::OnGetLoginTokenResult;
    t[1190] = &CallbackManager::OnGetConfLocalRecordStatusResult;
    t[1191] = &CallbackManager::OnGetSelfHasLocalRecordPermissionResult;
    t[1194] = &CallbackManager::OnGetSubtitlePageOpenedResult;
    t[1195] = &CallbackManager::OnGetWaitingRoomOpenedResult;
    t[1196] = &CallbackManager::OnGetVirtualBackgroundSettingPageOpenedResult;
    t[1160] = &OnStopAnnotationResult;
    t[1184] = &CallbackManager::OnOpenSubtitleResult;
    t[1185] = &CallbackManager::OnOpenWaitingRoomResult;
    t[1189] = &OnOpenVirtualBackgroundSettingPageResult;
    t[1186] = &CallbackManager::OnOperateLocalRecordResult;
    t[1192] = &OnRequestLocalRecordPermissionResult;
    t[1193] = &OnApplyHostRoleResult;
    t[1018] = &OnSetServerAddressResult;
    t[1019] = &CallbackManager::OnLoginByTokenResult;
    t[1016] = &OnEnablePairResult;
    t[1020] = &OnJoinConfByLinkResult;
    t[1021] = &OnSetTransparentWndResult;
    t[1057] = &OnShowMeetingWindowResult;
    t[1054] = &CallbackManager::OnAVDeviceCtrlResult;
    t[1087] = &OnConfigSettingWindowResult;
    t[1161] = &CallbackManager::OnGetProxyResult;
    t[1162] = &OnUpdateExternalInviteesListResult;
    t[1163] = &CallbackManager::OnQueryVersionInfoResult;
    t[1165] = &OnLoginByThirdUserInfoResult;
    t[1170] = &OnStartPlayAudioFileResult;
    t[1177] = &OnSetDeployInfoResult;
    t[1180] = &OnSwapScreenContentResult;
    t[1181] = &CallbackManager::OnGetScreenContentSwapInfoResult;
    t[1182] = &OnSetInnerHttpProxyInfoResult;
    t[1188] = &OnSetMeetingCustomInfoResult;
    t[1197] = &CallbackManager::OnGetJwtTokenResult;
    t[1024] = &CallbackManager::OnBookConfResult;
    t[1025] = &OnCancelConfResult;
    t[1026] = &OnEditConfResult;
    t[1027] = &CallbackManager::OnVmrList;
    t[1028] = &CallbackManager::OnConfDetail;
    t[1029] = &OnChangeVmrInfo;
    t[1017] = &OnCleanConfigResult;
    t[1022] = &OnEnableFeature;
    t[1007] = &OnSetLanguageResult;
    t[1114] = &OnSetShareScreenPermissionResult;
    t[1044] = &OnSetWaterMarkInjectInfoResult;
    t[1051] = &OnSetUserSavePath;
    t[1058] = &OnSetShareStrategyResult;
    t[1059] = &OnSetShareAudioResult;
    t[1009] = &OnJoinConfByIdResult;
    t[1045] = &OnJoinConfByRandomResult;
    t[1010] = &OnAddAttendeeResult;
    t[1011] = &OnLeaveConfResult;
    t[1012] = &OnEndConfResult;
    t[1013] = &OnStartShareResult;
    t[1014] = &OnStopShareResult;
    t[1015] = &OnRenameSelfResult;
    t[1040] = &OnStartCallResult;
    t[1049] = &OnSetCallIncomingAnswerTypeResult;
    t[1050] = &OnSetConfIncomingAnswerTypeResult;
    t[1090] = &OnSetNetworkModeResult;
    t[1095] = &OnSetRawDataExternalConfigResult;
    t[1099] = &OnSetAnswerTypeResult;
    t[1144] = &OnSetVirtualBackgroundDefaultImagesResult;
    t[1166] = &OnSetCAVerifyInfoResult;
    t[1167] = &OnSetCustomUITextResult;
    t[1169] = &OnSetCustomUIImageResult;
    t[1172] = &OnAcceptConfResult;
    t[1173] = &OnRejectConfResult;
    t[1175] = &OnSetGlobalGuaranteedIpAddressesResult;
    t[1179] = &OnSetAvatarStyleResult;
    t[1030] = &OnSetContactInfoResult;
    t[1037] = &OnPopupWindowResult;
    t[1039] = &OnSetAvatarResult;
    t[1046] = &OnRefreshMeetingTokenResult;
    t[1094] = &OnConfigSmartRoomParamResult;
    t[1097] = &OnSetCtdCallNumberInfoResult;
    t[1100] = &OnSetDeviceConfigForConfIncomingResult;
    t[1115] = &OnSetCorpDepartmentInfoResult;
    t[1139] = &OnBreakPairLinkResult;
    t[1140] = &OnModifyPairLinkModeResult;
    t[1141] = &OnSendCustomMsgToPairLinkResult;
    t[1150] = &OnRequestMediaSeparateLogResult;
    t[1157] = &OnEndProjectionResult;
    t[1158] = &OnSwitchProjectionToConfResult;
    t[1060] = &CallbackManager::OnGetDeviceInfoResult;
    t[1062] = &CallbackManager::OnGetDeviceVolumeResult;
    t[1064] = &CallbackManager::OnStartPlayFileResult;
    t[1082] = &CallbackManager::OnBookCycleConfResult;
    t[1083] = &CallbackManager::OnModifyCycleConfResult;
    t[1084] = &CallbackManager::OnModifySubCycleConfResult;
    t[1085] = &CallbackManager::OnCancelCycleConfResult;
    t[1086] = &CallbackManager::OnCancelSubCycleConfResult;
    t[1098] = &CallbackManager::OnGetCtdCallNumberInfoResult;
    t[1103] = &CallbackManager::OnQueryDocFileListsResult;
    t[1104] = &CallbackManager::OnDeleteDocumentResult;
    t[1105] = &CallbackManager::OnApplyDocOperateRightResult;
    t[1106] = &CallbackManager::OnCreateFolderResult;
    t[1110] = &CallbackManager::OnGetDeviceResourceResult;
    t[1112] = &CallbackManager::OnQueryDocAccessUrlResult;
    t[1156] = &CallbackManager::OnStartProjectionResult;
    t[1200] = &CallbackManager::OnGetSubtitleSupportLanguageResult;
}
}  // namespace

bool IsUtf8Text(const std::string& text) {
    const size_t n = std::min<size_t>(text.size(), 20);
    size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t more = 0;
        if (c < 0x80) more = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2) more = 1;
        else if ((c & 0xF0) == 0xE0) more = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) more = 3;
        else return false;
        // A sequence cut by the 20-byte window still counts as valid.
        for (size_t k = 1; k <= more && i + k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

std::string AnsiToUTF8(const std::string& text) {
    if (text.empty() || text.size() > INT32_MAX) return text;
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0) return text;
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return Util::UnicodeToUTF8(wide);
}

std::string ToUtf8Text(std::string text) {
    if (!IsUtf8Text(text)) text = AnsiToUTF8(text);
    return text;
}

void CallbackManager::ReadCodeAndMsg(const Json::Value& result, int& code, std::string& msg) {
    const Json::Value& c = result["code"];
    code = c.isInt() ? c.asInt() : (c.isUInt() ? static_cast<int>(c.asUInt()) : 0);
    const Json::Value& m = result["msg"];
    msg = ToUtf8Text(m.isString() ? m.asString() : std::string());
}

void CallbackManager::Setup(KivAgentCallback* callback) {
    if (!callback) return;
    g_callback.store(callback);
    std::lock_guard lk(g_tableLock);
    FillTable();
}

void CallbackManager::Register(unsigned int cmd, Handler handler) {
    std::lock_guard lk(g_tableLock);
    Table()[cmd] = handler;
}

bool CallbackManager::HasHandler(unsigned int cmd) {
    std::lock_guard lk(g_tableLock);
    return Table().count(cmd) != 0;
}

void CallbackManager::Dispatch(unsigned int cmd, Json::Value& result) {
    Handler handler = nullptr;
    {
        std::lock_guard lk(g_tableLock);
        const auto it = Table().find(cmd);
        if (it != Table().end()) handler = it->second;
    }
    if (!handler || !g_callback.load()) return;
    try {
        handler(result);
    } catch (const std::exception& e) {
        AGENT_LOG_FN("CallbackManager::Dispatch", kLogError, "handler of cmd %u failed: %s", cmd, e.what());
    } catch (...) {
        AGENT_LOG_FN("CallbackManager::Dispatch", kLogError, "handler of cmd %u failed", cmd);
    }
}

KivAgentCallback* CallbackManager::GetCallbackObj() { return g_callback.load(); }
void CallbackManager::SetCallbackReserved(KivAgentCallbackReserved* callback) { g_reserved.store(callback); }
KivAgentCallbackReserved* CallbackManager::GetCallbackReserved() { return g_reserved.load(); }

void CallbackManager::OnInitResult(Json::Value& result) {
    const char* fn = "CallbackManager::OnInitResult";
    int code = 0;
    std::string msg;
    ReadCodeAndMsg(result, code, msg);
    AGENT_LOG_FN(fn, kLogInfo, "callback code = %d, msg = %s", code, agentrec::Text(result, "msg").c_str());
    char version[128] = {};
    const Json::Value& data = agentrec::Member(result, "data");
    const Json::Value& v = agentrec::Member(data, "version");
    if (v.isString()) {
        AGENT_LOG_FN(fn, kLogInfo, "version = %s", v.asCString());
        const std::string text = ToUtf8Text(v.asString());
        // A version too long for its field is cut to it rather than dropped: the
        // application shows it, and the agent's tests hold it to the first 127 bytes.
        if (agentrec::CopyText(version, text) != 0) {
            AGENT_LOG_FN(fn, kLogError, "secure func return err : %d", agentrec::kCopyTooLong);
            std::memcpy(version, text.data(), sizeof version - 1);
        }
    }
    const Json::Value& key = agentrec::Member(data, "randomKey");
    const Json::Value& iv = agentrec::Member(data, "randomIV");
    if (key.isString() && iv.isString()) {
        // The key texts are secrets: their copies are cleared once the cipher holds them.
        std::string keyText = key.asString();
        std::string ivText = iv.asString();
        if (!SetCipherKeyFromBase64(GetChannelCipherKey(), keyText)) AGENT_LOG_FN(fn, kLogError, "Decode randomKey fail");
        if (!SetCipherIvFromBase64(GetChannelCipherKey(), ivText)) AGENT_LOG_FN(fn, kLogError, "Decode randomIV fail");
        agentrec::Wipe(keyText.data(), keyText.size());
        agentrec::Wipe(ivText.data(), ivText.size());
    } else {
        AGENT_LOG_FN(fn, kLogError, "randomKey or randomIV param error");
    }
    if (code == 0) AgentState::GetInstance().SetInited(true);
    if (KivAgentCallback* cb = g_callback.load()) cb->OnInitResult(code, msg.c_str(), version);
}

void CallbackManager::OnExitResult(Json::Value& result) {
    // Exit reports itself; the host's late answer is only logged.
    AGENT_LOG_FN("CallbackManager::OnExitResult", kLogInfo, "callback result param = %s",
                 result.toStyledString().c_str());
    int32_t code = 0;
    agentrec::Int32Member(result, "code", code);
    AGENT_LOG_FN("CallbackManager::OnExitResult", kLogInfo, "ret = %d", code);
}
