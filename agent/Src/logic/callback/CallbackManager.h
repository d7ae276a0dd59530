#pragma once
// Routes each host reply ("rps" id, "result" object) to its result handler, which calls
// the application's result sink. Runs on the channel's pump thread.

#include <json/json.h>

#include <atomic>
#include <map>

class KivAgentCallback;
class KivAgentCallbackReserved;

class CallbackManager {
public:
    using Handler = void (*)(Json::Value& result);

    // Installs the main result sink and fills the handler table; null changes nothing.
    static void Setup(KivAgentCallback* callback);
    static void Dispatch(unsigned int cmd, Json::Value& result);
    static KivAgentCallback* GetCallbackObj();
    static void SetCallbackReserved(KivAgentCallbackReserved* callback);
    static KivAgentCallbackReserved* GetCallbackReserved();
    // Adds handlers beside the built-in ones (used by the handler sets of other files).
    static void Register(unsigned int cmd, Handler handler);
    static bool HasHandler(unsigned int cmd);

    static void OnInitResult(Json::Value& result);
    static void OnExitResult(Json::Value& result);
    static void OnUnInitResult(Json::Value& result);
    static void OnLoginResult(Json::Value& result);
    static void OnLoginBySSOResult(Json::Value& result);
    static void OnLogoutResult(Json::Value& result);
    static void OnLoginByTokenResult(Json::Value& result);
    static void OnGetSSOAuthorizeUrlResult(Json::Value& result);
    static void OnCreateConfResult(Json::Value& result);
    static void OnStartP2pConfResult(Json::Value& result);
    static void OnCreateConfForTandelResult(Json::Value& result);
    static void OnGetAttendeeListResult(Json::Value& result);
    static void OnGetAudienceListResult(Json::Value& result);
    static void OnGetRenderWindowInfoListResult(Json::Value& result);
    static void OnGetUserSavePathResult(Json::Value& result);
    static void OnGetLoginTokenResult(Json::Value& result);
    static void OnGetJwtTokenResult(Json::Value& result);
    static void OnGetCpuPerformanceLevelResult(Json::Value& result);
    static void OnGetNoiseReduceSettingsResult(Json::Value& result);
    static void OnGetKelvoInfoResult(Json::Value& result);
    static void OnGetSelfShareStateResult(Json::Value& result);
    static void OnGetLoginStateResult(Json::Value& result);
    static void OnGetConfLocalRecordStatusResult(Json::Value& result);
    static void OnGetSelfHasLocalRecordPermissionResult(Json::Value& result);
    static void OnGetSubtitlePageOpenedResult(Json::Value& result);
    static void OnGetWaitingRoomOpenedResult(Json::Value& result);
    static void OnGetVirtualBackgroundSettingPageOpenedResult(Json::Value& result);
    static void OnOpenSubtitleResult(Json::Value& result);
    static void OnOpenWaitingRoomResult(Json::Value& result);
    static void OnOperateLocalRecordResult(Json::Value& result);
    static void OnGetScreenContentSwapInfoResult(Json::Value& result);
    static void OnGetConfLockedStateResult(Json::Value& result);
    static void OnSubscribeSubtitleLanguageResult(Json::Value& result);
    static void OnSubscribeSubtitleResult(Json::Value& result);
    static void OnGetConfIsSupportSubtitleResult(Json::Value& result);
    static void OnGetUserStateResult(Json::Value& result);
    static void OnBookConfResult(Json::Value& result);
    static void OnConfDetail(Json::Value& result);
    static void OnVmrList(Json::Value& result);
    static void OnAVDeviceCtrlResult(Json::Value& result);
    static void OnGetProxyResult(Json::Value& result);
    static void OnQueryVersionInfoResult(Json::Value& result);
    static void OnRequestVerifyCodeOrGetSliderResult(Json::Value& result);
    static void OnRefreshSliderResult(Json::Value& result);
    static void OnClickConfCtrlBtnResult(Json::Value& result);
    static void OnGetConfSettingsResult(Json::Value& result);
    static void OnGetMainWindowInfoResult(Json::Value& result);
    static void OnGetConfPstnAccessNumberResult(Json::Value& result);
    static void OnQueryNonceResult(Json::Value& result);
    static void OnGetDeviceInfoResult(Json::Value& result);
    static void OnGetDeviceVolumeResult(Json::Value& result);
    static void OnStartPlayFileResult(Json::Value& result);
    static void OnBookCycleConfResult(Json::Value& result);
    static void OnModifyCycleConfResult(Json::Value& result);
    static void OnModifySubCycleConfResult(Json::Value& result);
    static void OnCancelCycleConfResult(Json::Value& result);
    static void OnCancelSubCycleConfResult(Json::Value& result);
    static void OnGetCtdCallNumberInfoResult(Json::Value& result);
    static void OnQueryDocFileListsResult(Json::Value& result);
    static void OnDeleteDocumentResult(Json::Value& result);
    static void OnApplyDocOperateRightResult(Json::Value& result);
    static void OnCreateFolderResult(Json::Value& result);
    static void OnGetDeviceResourceResult(Json::Value& result);
    static void OnQueryDocAccessUrlResult(Json::Value& result);
    static void OnStartProjectionResult(Json::Value& result);
    static void OnGetSubtitleSupportLanguageResult(Json::Value& result);
    // True when a creation reply's "data" has every member it must have, with its type.
    static bool CheckConfInfoData(const Json::Value& data);

    // "code" as int and "msg" as UTF-8 text (converted from the ANSI code page when needed).
    static void ReadCodeAndMsg(const Json::Value& result, int& code, std::string& msg);
};

// Validity of a UTF-8 text judged on its first 20 bytes.
bool IsUtf8Text(const std::string& text);
std::string AnsiToUTF8(const std::string& text);
// The text itself when IsUtf8Text holds, else converted from the ANSI code page.
std::string ToUtf8Text(std::string text);
