#include "callbacks/video_info_notify_callbacks.h"

#include "callbacks/receiver_util.h"
#include "handlers/native_sdk_msg_handler.h"
#include "infra/log/ui_logger.h"

namespace KIVSDK {

namespace {

// Action types of the per-user cell changes; within one receiver a newer change of one kind for
// one user replaces the one still waiting.
constexpr int kActionVideoName = 9;
constexpr int kActionVideoMute = 10;
constexpr int kActionVideoHandup = 11;
constexpr int kActionVideoStreamType = 12;
constexpr int kActionVideoMaxSpeaker = 13;
constexpr int kActionVideoLoading = 14;
constexpr int kActionVideoNetQuality = 15;
constexpr int kActionUncoalesced = 0;

}  // namespace

// The three receivers differ only in the cell kind they bind first; the bodies live in the macro so
// that each log line carries its own class's name.
#define KIV_VIDEO_POST(action, userId, member, ...)                                \
    if (!PostBound(*this, action, userId, &NativeSdkMsgHandler::member, kCellKind, \
                   userId __VA_OPT__(, ) __VA_ARGS__)) {                           \
        LOG_WARN << "new UICallback error!";                                       \
    }

#define KIV_VIDEO_INFO_RECEIVERS(Class, kind)                                                              \
    namespace {                                                                                            \
    constexpr NativeSdkMsgHandler::VideoCellInfoNotifyType kCellKind##Class = NativeSdkMsgHandler::kind;   \
    }                                                                                                      \
    void Class::OnVideoNameChanged(unsigned int userId, const char* /*name*/) {                            \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        LOG_INFO << "start";                                                                               \
        KIV_VIDEO_POST(kActionVideoName, userId, HandleVideoNameChanged)                                   \
    }                                                                                                      \
    void Class::OnVideoIsMuteChanged(unsigned int userId, unsigned int isMute, tagAudioState audioState) { \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        LOG_INFO << "start";                                                                               \
        KIV_VIDEO_POST(kActionVideoMute, userId, HandleVideoIsMuteChanged, isMute, audioState)             \
    }                                                                                                      \
    void Class::OnVideoIsHandupChanged(unsigned int userId, unsigned int isHandup) {                       \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        LOG_INFO << "start";                                                                               \
        KIV_VIDEO_POST(kActionVideoHandup, userId, HandleVideoIsHandupChanged, isHandup)                   \
    }                                                                                                      \
    void Class::OnVideoIsMaxSpeakerChanged(unsigned int userId) {                                          \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        KIV_VIDEO_POST(kActionVideoMaxSpeaker, userId, HandleVideoIsMaxSpeakerChanged)                     \
    }                                                                                                      \
    void Class::OnVideoIsLoadingChanged(unsigned int userId, unsigned int isLoading) {                     \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        LOG_INFO << "start";                                                                               \
        KIV_VIDEO_POST(kActionVideoLoading, userId, HandleVideoIsLoadingChanged, isLoading)                \
    }                                                                                                      \
    void Class::OnVideoStreamTypeChanged(unsigned int userId, StreamType streamType) {                     \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        KIV_VIDEO_POST(kActionVideoStreamType, userId, HandleVideoStreamTypeChanged, streamType)           \
    }                                                                                                      \
    void Class::OnVideoNetQualityChanged(unsigned int userId, unsigned int quality) {                      \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        KIV_VIDEO_POST(kActionVideoNetQuality, userId, HandleVideoNetQualityChanged, quality)              \
    }                                                                                                      \
    void Class::OnVideoPriorityChanged(unsigned int userId, unsigned int priority) {                       \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        KIV_VIDEO_POST(kActionUncoalesced, userId, HandleVideoPriorityChanged, priority)                   \
    }                                                                                                      \
    void Class::OnVideoCallStatusChanged(unsigned int userId, tagTelCallStatusType callStatus) {           \
        constexpr auto kCellKind = kCellKind##Class;                                                       \
        KIV_VIDEO_POST(kActionUncoalesced, userId, HandleVideoCallStatusChanged, callStatus)               \
    }

KIV_VIDEO_INFO_RECEIVERS(LocalVideoInfoNotifyCallback, VIDEO_CELL_INFO_LOCAL)
KIV_VIDEO_INFO_RECEIVERS(NormalVideoInfoNotifyCallback, VIDEO_CELL_INFO_NORMAL)
KIV_VIDEO_INFO_RECEIVERS(SpecialVideoInfoNotifyCallback, VIDEO_CELL_INFO_SPECIAL)

#undef KIV_VIDEO_INFO_RECEIVERS
#undef KIV_VIDEO_POST

}  // namespace KIVSDK
