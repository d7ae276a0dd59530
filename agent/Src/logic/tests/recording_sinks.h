#pragma once
// Result and notify sinks that record what reaches them, for the agent's tests.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "kiv_sdk_agent.h"

struct SinkCall {
    std::string op;
    int code = 0;
    std::string msg;
    std::string extra;  // version text of Init; "null" when a record pointer was null
};

class CallLog {
public:
    void Add(SinkCall c);
    std::vector<SinkCall> Take();
    std::vector<SinkCall> Snapshot();
    // Waits (real time) for a call of `op`; `tick` runs between checks (for a virtual clock).
    bool WaitFor(const std::string& op, SinkCall* out, int seconds = 10, const std::function<void()>& tick = {});
    void Clear();

private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::vector<SinkCall> calls_;
};

class RecordingCallback : public KivAgentCallback, public KivAgentCallbackReserved {
public:
    CallLog log;
    std::function<void(const SinkCall&)> onCall;  // runs inside the sink, on the caller's thread

    void Rec(const char* op, int code, const char* msg, std::string extra = {});

    void OnInitResult(int code, const char* msg, const char* version) override { Rec("OnInitResult", code, msg, version); }
    void OnExitResult(int code, const char* msg) override { Rec("OnExitResult", code, msg); }
    void OnConfigResult(int code, const char* msg) override { Rec("OnConfigResult", code, msg); }
    void OnCleanConfigResult(int code, const char* msg) override { Rec("OnCleanConfigResult", code, msg); }
    void OnEnableFeature(int code, const char* msg) override { Rec("OnEnableFeature", code, msg); }
    void OnSetLanguageResult(int code, const char* msg) override { Rec("OnSetLanguageResult", code, msg); }
    void OnSetShareScreenPermissionResult(int code, const char* msg) override {
        Rec("OnSetShareScreenPermissionResult", code, msg);
    }
    void OnRenameSelfResult(int code, const char* msg) override { Rec("OnRenameSelfResult", code, msg); }
    void OnLoginResult(int code, const char* msg, const KivLoginResult* r) override {
        Rec("OnLoginResult", code, msg, r ? "record" : "null");
    }
    void OnLogoutResult(int code, const char* msg, const KivLogoutResult* r) override {
        Rec("OnLogoutResult", code, msg, r ? "record" : "null");
    }
    void OnCreateConfResult(int code, const char* msg, const KivConfInfo* r) override {
        Rec("OnCreateConfResult", code, msg, r ? "record" : "null");
    }
    void OnJoinConfByIdResult(int code, const char* msg) override { Rec("OnJoinConfByIdResult", code, msg); }
    void OnJoinConfByRandomResult(int code, const char* msg) override { Rec("OnJoinConfByRandomResult", code, msg); }
    void OnAddAttendeeResult(int code, const char* msg) override { Rec("OnAddAttendeeResult", code, msg); }
    void OnLeaveConfResult(int code, const char* msg) override { Rec("OnLeaveConfResult", code, msg); }
    void OnEndConfResult(int code, const char* msg) override { Rec("OnEndConfResult", code, msg); }
    void OnStartShareResult(int code, const char* msg) override { Rec("OnStartShareResult", code, msg); }
    void OnStopShareResult(int code, const char* msg) override { Rec("OnStopShareResult", code, msg); }
    void OnSetWaterMarkInjectInfoResult(int code, const char* msg) override {
        Rec("OnSetWaterMarkInjectInfoResult", code, msg);
    }
    void OnStartCallResult(int code, const char* msg) override { Rec("OnStartCallResult", code, msg); }
    void OnSetCallIncomingAnswerTypeResult(int code, const char* msg) override {
        Rec("OnSetCallIncomingAnswerTypeResult", code, msg);
    }
    void OnSetConfIncomingAnswerTypeResult(int code, const char* msg) override {
        Rec("OnSetConfIncomingAnswerTypeResult", code, msg);
    }
    void OnSetUserSavePath(int code, const char* msg) override { Rec("OnSetUserSavePath", code, msg); }
    void OnGetUserStateResult(int code, const char* msg, int state) override {
        Rec("OnGetUserStateResult", code, msg, std::to_string(state));
    }
    void OnSetShareStrategyResult(int code, const char* msg) override { Rec("OnSetShareStrategyResult", code, msg); }
    void OnSetShareAudioResult(int code, const char* msg) override { Rec("OnSetShareAudioResult", code, msg); }
    void OnUnInitResult(int code, const char* msg) override { Rec("OnUnInitResult", code, msg); }
    void OnBookConfResult(int code, const char* msg, const KivConfDetail* r) override {
        Rec("OnBookConfResult", code, msg, r ? "record" : "null");
    }
    void OnEditConfResult(int code, const char* msg) override { Rec("OnEditConfResult", code, msg); }
    void OnCancelConfResult(int code, const char* msg) override { Rec("OnCancelConfResult", code, msg); }
    void OnGetConfDetailResult(int code, const char* msg, const KivConfDetail* r) override {
        Rec("OnGetConfDetailResult", code, msg, r ? "record" : "null");
    }
    void OnVmrList(int code, const char* msg, const KivVmrInfo* list, int count) override {
        Rec("OnVmrList", code, msg, list ? "record" : std::to_string(count));
    }
    void OnChangeVmrInfo(int code, const char* msg) override { Rec("OnChangeVmrInfo", code, msg); }
#define KIV_REC(Op) \
    void Op(int code, const char* msg) override { Rec(#Op, code, msg); }
#define KIV_REC_PTR(Op, T) \
    void Op(int code, const char* msg, const T* r) override { Rec(#Op, code, msg, r ? "record" : "null"); }
    KIV_REC(OnSetProxyInfoResult)
    KIV_REC(OnSetServerAddressResult)
    KIV_REC_PTR(OnLoginByTokenResult, KivLoginResult)
    KIV_REC(OnEnablePairResult)
    KIV_REC(OnJoinConfByLinkResult)
    KIV_REC(OnSetTransparentWndResult)
    KIV_REC(OnShowMeetingWindowResult)
    KIV_REC(OnConfigSettingWindowResult)
    void OnAVDeviceCtrlResult(int code, const char* msg, int type) override {
        Rec("OnAVDeviceCtrlResult", code, msg, std::to_string(type));
    }
    KIV_REC_PTR(OnGetProxyResult, KivProxyInfo)
    KIV_REC(OnUpdateExternalInviteesListResult)
    KIV_REC_PTR(OnQueryVersionInfoResult, KivQueryVersionInfoResult)
    KIV_REC(OnLoginByThirdUserInfoResult)
    KIV_REC(OnStartPlayAudioFileResult)
    KIV_REC(OnSetDeployInfoResult)
    KIV_REC(OnSwapScreenContentResult)
    KIV_REC_PTR(OnGetScreenContentSwapInfoResult, KivScreenContentSwapInfo)
    KIV_REC(OnSetInnerHttpProxyInfoResult)
    KIV_REC(OnSetMeetingCustomInfoResult)
    KIV_REC_PTR(OnGetJwtTokenResult, KivJwtTokenInfo)
    KIV_REC_PTR(OnGetSelfShareStateResult, KivSelfShareStateInfo)
    KIV_REC_PTR(OnGetLoginStateResult, KivLoginStateInfo)
    KIV_REC_PTR(OnGetLoginTokenResult, KivLoginTokenInfo)
    KIV_REC_PTR(OnGetConfLocalRecordStatusResult, KivLocalRecordStatusInfo)
    KIV_REC_PTR(OnGetSelfHasLocalRecordPermissionResult, KivLocalRecordPermissionInfo)
    KIV_REC(OnStopAnnotationResult)
    KIV_REC(OnOpenVirtualBackgroundSettingPageResult)
    KIV_REC(OnRequestLocalRecordPermissionResult)
    KIV_REC(OnApplyHostRoleResult)
    KIV_REC_PTR(OnRequestVerifyCodeOrGetSliderResult, KivSliderParam)
    KIV_REC(OnCheckSliderAndGetVerifyCodeResult)
    KIV_REC_PTR(OnRefreshSliderResult, KivSliderParam)
    KIV_REC(OnAnonymousJoinConfByVerifyCodeResult)
    KIV_REC(OnJoinConfByAnonymousIdResult)
    KIV_REC(OnAnonymousJoinConfByVerifyLinkResult)
    KIV_REC(OnJoinConfByConfDetailResult)
    KIV_REC(OnSetCpuThresholdResult)
    KIV_REC(OnSetEnableCapabilityResult)
    KIV_REC(OnSetSignalProxyResult)
    KIV_REC(OnEnableSaveTempRecordFileResult)
    KIV_REC(OnConfigUTEventPublicParamResult)
    KIV_REC(OnSetWinBoardAudioOptimizeResult)
    KIV_REC(OnSetDeviceIndexResult)
    KIV_REC(OnSetDeviceVolumeResult)
    KIV_REC(OnStopPlayFileResult)
    KIV_REC(OnOperateAudioPreviewResult)
    void OnGetMicDeviceInfoResult(int code, const char* msg, const KivDeviceInfo* l, int n) override {
        Rec("OnGetMicDeviceInfoResult", code, msg, l ? "list" : std::to_string(n));
    }
    void OnGetSpeakerDeviceInfoResult(int code, const char* msg, const KivDeviceInfo* l, int n) override {
        Rec("OnGetSpeakerDeviceInfoResult", code, msg, l ? "list" : std::to_string(n));
    }
    void OnGetCameraDeviceInfoResult(int code, const char* msg, const KivDeviceInfo* l, int n) override {
        Rec("OnGetCameraDeviceInfoResult", code, msg, l ? "list" : std::to_string(n));
    }
    void OnGetDeviceVolumeResult(int code, const char* msg, int type, int volume) override {
        Rec("OnGetDeviceVolumeResult", code, msg, std::to_string(type) + "/" + std::to_string(volume));
    }
    void OnStartPlayFileResult(int code, const char* msg, int handle) override {
        Rec("OnStartPlayFileResult", code, msg, std::to_string(handle));
    }
    KIV_REC(OnClickAnnotationBtnResult)
    void OnClickConfCtrlBtnResult(int code, const char* msg, const KivConfCtrlInfo* r) override {
        Rec("OnClickConfCtrlBtnResult", code, msg,
            r ? std::to_string(r->confCtrlType) + "/" + std::to_string(r->isOpen) : "null");
    }
    KIV_REC(OnSetAutoAcceptResult)
    void OnGetConfSettingsResult(int code, const char* msg, int type, bool isOpen) override {
        Rec("OnGetConfSettingsResult", code, msg, std::to_string(type) + "/" + std::to_string(isOpen));
    }
    KIV_REC(OnSetConfSettingsResult)
    KIV_REC(OnForceCancelConfResult)
    KIV_REC(OnJoinConfByNonceResult)
    KIV_REC(OnExtendConfDurationResult)
    KIV_REC_PTR(OnStartP2pConfResult, KivConfInfo)
    KIV_REC(OnShowToastResult)
    KIV_REC(OnSetAnnotationWindowResult)
    KIV_REC(OnStartAnnotationResult)
    KIV_REC(OnSaveAnnotationResult)
    KIV_REC(OnStartCtdCallResult)
    KIV_REC_PTR(OnCreateConfForTandelResult, KivConfInfo)
    KIV_REC_PTR(OnGetRenderWindowInfoListResult, KivHwndListInfo)
    KIV_REC_PTR(OnGetMainWindowInfoResult, KivMainWindowInfo)
    KIV_REC(OnGeneralWatchResult)
    KIV_REC(OnUpdateCustomButtonInfoResult)
    void OnGetAttendeeListResult(const KivAttendeeInfo* l, unsigned n) override {
        Rec("OnGetAttendeeListResult", 0, "", l ? "list" : std::to_string(n));
    }
    void OnGetAudienceListResult(const KivAttendeeInfo* l, unsigned n) override {
        Rec("OnGetAudienceListResult", 0, "", l ? "list" : std::to_string(n));
    }
    KIV_REC(OnShowSettingWindowResult)
    KIV_REC(OnDisableVoicePromptsResult)
    KIV_REC(OnUploadSelfAvatarResult)
    KIV_REC(OnDeleteSelfAvatarResult)
    KIV_REC(OnAgreeVoiceprintStatementResult)
    KIV_REC(OnConfigVoiceprintRecordWindowResult)
    KIV_REC(OnShowVoiceprintRecordWindowResult)
    KIV_REC_PTR(OnGetUserSavePathResult, KivUserSavePathInfo)
    KIV_REC(OnSetLogPathResult)
    KIV_REC(OnEnableCAVerificationResult)
    KIV_REC(OnSetOtherNumberResult)
    void OnGetConfPstnAccessNumberResult(int code, const char* msg, const char* number) override {
        Rec("OnGetConfPstnAccessNumberResult", code, msg, number ? number : "<null>");
    }
    KIV_REC(OnRemoveDeviceBindingResult)
    KIV_REC(OnSetClientTypeResult)
    KIV_REC(OnSetCfgClientTypeResult)
    KIV_REC(OnAnonymousJoinConfBySignatureResult)
    KIV_REC_PTR(OnQueryNonceResult, KivQueryNonceResult)
    KIV_REC(OnOptimizeShareSmoothResult)
    KIV_REC(OnAddUserTrackResult)
    KIV_REC(OnStartEventResult)
    KIV_REC(OnFinishEventResult)
    KIV_REC(OnSubmitNssSurveyResult)
#define KIV_REC_VAL(Op, T) \
    void Op(int code, const char* msg, T v) override { Rec(#Op, code, msg, std::to_string(v)); }
    KIV_REC_VAL(OnGetSubtitlePageOpenedResult, bool)
    KIV_REC_VAL(OnGetWaitingRoomOpenedResult, bool)
    KIV_REC_VAL(OnGetVirtualBackgroundSettingPageOpenedResult, bool)
    KIV_REC_VAL(OnOpenSubtitleResult, bool)
    KIV_REC_VAL(OnOpenWaitingRoomResult, bool)
    KIV_REC_VAL(OnOperateLocalRecordResult, int)
#undef KIV_REC_VAL
#undef KIV_REC
#undef KIV_REC_PTR
};

class RecordingNotify : public KivAgentNotify, public KivAgentNotifyReserved {
public:
    CallLog log;
    void OnSdkDisconnected() override { log.Add({"OnSdkDisconnected", 0, "", ""}); }
};
