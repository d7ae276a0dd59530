// Basic types of the core meeting SDK: result codes, enumerations and the list template.
#pragma once

#include <cstdint>

namespace KIVSDK {

// Result of every acting operation: 0 is success, anything else an error code.
typedef int tagSDKERR;

constexpr tagSDKERR KIVSDK_SUCCESS = 0;
constexpr tagSDKERR KIVSDK_ERR_GENERAL = 414100001;
constexpr tagSDKERR KIVSDK_ERR_PARAM = 414100002;
constexpr tagSDKERR KIVSDK_ERR_TIMEOUT = 414100003;
constexpr tagSDKERR KIVSDK_ERR_NOT_INIT = 414100004;
constexpr tagSDKERR KIVSDK_ERR_NOT_LOGIN = 414100005;
constexpr tagSDKERR KIVSDK_ERR_CONF_NOT_EXIST = 414100006;
constexpr tagSDKERR KIVSDK_ERR_NOT_IN_CONF = 414100007;
constexpr tagSDKERR KIVSDK_ERR_NOT_FOUND = 414100008;

// Enumerations travel as 32-bit values; their numbering is the SDK's.
#define KIVSDK_ENUMERATIONS(X)                                                                                         \
    X(AnnotationPermission)                                                                                            \
    X(AskHelpStateType) X(BreakoutConfStatus) X(ChatPermission) X(ControlBreakoutType) X(OnlyOpenCameraShowState)      \
        X(StreamType) X(tagAlgoAbility) X(tagArAssistState) X(tagAudioState) X(tagBgTypeErr) X(tagCPUAutoCtrlResult)   \
            X(tagCPUTooHighType) X(tagCameraStartErrorType) X(tagCloudLiveStatus) X(tagCloudLiveType)                  \
                X(tagCloudRecordType) X(tagConfAllowJoinUserType) X(tagConfLiveType) X(tagConfMediaFlowMode)           \
                    X(tagConfShareMode) X(tagDataConfNotifyMessageType) X(tagDeviceStatus)                             \
                        X(tagForbiddenScreenShotsEnableType) X(tagHowlStatus) X(tagIndependentAnnoStatus) X(           \
                            tagIntelligentAssistantState) X(tagInterruptSharePermission) X(tagJoinStatusType)          \
                            X(tagKickoutReason) X(tagLeaveConfMode) X(tagLocalRecordingErrorType) X(tagLoginCorpType)  \
                                X(tagLowNetWorkType) X(tagMultiShareType) X(tagNonceType) X(tagQuestionAnswerMode)     \
                                    X(tagSetLanguageChannelType) X(tagShareAudioState) X(tagShareCaptureState)         \
                                        X(tagShareCaptureType) X(tagShareConnectStatus) X(tagShareReconnectState)      \
                                            X(tagShareType) X(tagShareWatchingStatus) X(tagSharingCodecType)           \
                                                X(tagSharingStopReason) X(tagSimultaneousInterpretType)                \
                                                    X(tagStartAnnotationResult) X(tagStartAnnotationResultRole)        \
                                                        X(tagStopLocalRecordReason) X(tagSummaryState)                 \
                                                            X(tagTMMBRMsgType) X(tagTelCallStatusType)                 \
                                                                X(tagUserCorpInfoNotifyType) X(tagWaterMarkEnableType) \
                                                                    X(tagWinClientType) X(tagConfRole)                 \
                                                                        X(tagConfMediaType) X(tagDeviceType)

#define KIVSDK_DECLARE_ENUM(name) typedef int name;
KIVSDK_ENUMERATIONS(KIVSDK_DECLARE_ENUM)
#undef KIVSDK_DECLARE_ENUM

// Conference roles and media types as the simulated service reports them.
constexpr tagConfRole CONF_ROLE_ATTENDEE = 0;
constexpr tagConfRole CONF_ROLE_HOST = 1;
constexpr tagConfRole CONF_ROLE_COHOST = 2;
constexpr tagConfMediaType CONF_MEDIA_AUDIO = 0;
constexpr tagConfMediaType CONF_MEDIA_VIDEO = 1;
constexpr tagDeviceType DEVICE_TYPE_MIC = 0;
constexpr tagDeviceType DEVICE_TYPE_SPEAKER = 1;
constexpr tagDeviceType DEVICE_TYPE_CAMERA = 2;

// The list through which the SDK hands variable-length results to its caller. The caller owns
// the list; the SDK fills it during the call with PushBack. The implementation, KivListImpl,
// and the definition of CreateList come from the caller's side.
template <class T>
class KivList {
public:
    virtual ~KivList() = default;
    virtual unsigned int GetSize() = 0;
    virtual bool GetItem(unsigned int index, T* item) = 0;
    virtual void PushBack(const T& item) = 0;
    virtual void Clear() = 0;

    static KivList* CreateList();
};

}  // namespace KIVSDK
