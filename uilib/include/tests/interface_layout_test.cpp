// The host and the UI library bind these interfaces by position; these checks pin the
// slot of operations whose position the two sides rely on.
#include <gtest/gtest.h>

#include <cstddef>

#include "NativeSdk.h"

namespace {

// Slot index of a virtual member function under the Itanium ABI (g++ on Linux): the
// member pointer holds 1 + the byte offset into the vtable.
template <typename F>
size_t SlotOf(F f) {
    static_assert(sizeof(F) == 2 * sizeof(ptrdiff_t));
    ptrdiff_t raw[2];
    __builtin_memcpy(raw, &f, sizeof(raw));
    // Slot 0 is the destructor, which takes two vtable entries in this ABI.
    return static_cast<size_t>((raw[0] - 1) / static_cast<ptrdiff_t>(sizeof(void*))) - 1;
}

struct SlotCase {
    const char* name;
    size_t actual;
    size_t expected;
};

TEST(InterfaceLayout, MeetingServiceCallbackSlots) {
    const SlotCase cases[] = {
        {"OnClickInjectBtn", SlotOf(&INativeConfServiceCallback::OnClickInjectBtn), 1},
        {"OnJoinConfResult", SlotOf(&INativeConfServiceCallback::OnJoinConfResult), 6},
        {"OnMonitorShareRemoteControlNotify", SlotOf(&INativeConfServiceCallback::OnMonitorShareRemoteControlNotify),
         10},
        {"OnConfListNotifyForTandel", SlotOf(&INativeConfServiceCallback::OnConfListNotifyForTandel), 36},
        {"OnAudioFrameNotify", SlotOf(&INativeConfServiceCallback::OnAudioFrameNotify), 65},
        {"OnApplicationNotify", SlotOf(&INativeConfServiceCallback::OnApplicationNotify), 85},
        {"OnContactAvatarChanged", SlotOf(&INativeConfServiceCallback::OnContactAvatarChanged), 87},
        {"OnCreateConfFinishedNotify", SlotOf(&INativeConfServiceCallback::OnCreateConfFinishedNotify), 185},
        {"OnPerfAlertNotify", SlotOf(&INativeConfServiceCallback::OnPerfAlertNotify), 194},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(InterfaceLayout, LoginSlots) {
    const SlotCase cases[] = {
        {"SetUISdkLoginCallback", SlotOf(&IUISdkLogin::SetUISdkLoginCallback), 1},
        {"SetLocalIp", SlotOf(&IUISdkLogin::SetLocalIp), 13},
        {"SwitchToForeground", SlotOf(&IUISdkLogin::SwitchToForeground), 22},
        {"AddUserTrack", SlotOf(&IUISdkLogin::AddUserTrack), 35},
        {"StartEvent", SlotOf(&IUISdkLogin::StartEvent), 36},
        {"FinishEvent", SlotOf(&IUISdkLogin::FinishEvent), 37},
        {"SubmitNssSurvey", SlotOf(&IUISdkLogin::SubmitNssSurvey), 46},
        {"LoginPrivateResult", SlotOf(&IUISdkLoginCallback::LoginPrivateResult), 1},
        {"RemoveDeviceBindingResult", SlotOf(&IUISdkLoginCallback::RemoveDeviceBindingResult), 30},
        {"OnSubmitNssSurveyResult", SlotOf(&IUISdkLoginCallback::OnSubmitNssSurveyResult), 33},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(InterfaceLayout, MeetingServiceAndConfigsSlots) {
    const SlotCase cases[] = {
        {"SetNativeConfServiceCallback", SlotOf(&INativeConfService::SetNativeConfServiceCallback), 1},
        {"JoinConf", SlotOf(&INativeConfService::JoinConf), 6},
        {"LeaveConference", SlotOf(&INativeConfService::LeaveConference), 10},
        {"SetIsReasonIncludeCode", SlotOf(&INativeConfService::SetIsReasonIncludeCode), 97},
        {"AutoOptimizeExperience", SlotOf(&INativeConfService::AutoOptimizeExperience), 154},
        {"SetMainVideoViewInfo", SlotOf(&INativeConfService::SetMainVideoViewInfo), 191},
        {"SetAppName", SlotOf(&IUISdkConfigs::SetAppName), 1},
        {"UpdateCustomButtonInfo", SlotOf(&IUISdkConfigs::UpdateCustomButtonInfo), 69},
        {"SetIsSupportMultiSpeakerMode", SlotOf(&IUISdkConfigs::SetIsSupportMultiSpeakerMode), 110},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(InterfaceLayout, FixedRecordOffsets) {
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AttendeeBaseInfo, isAutoInvite), 1008u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AttendeeBaseInfo, aliasCN), 1272u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AttendeeBaseInfo, extendedField), 2040u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AttendeeBaseInfo, orgId), 4096u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfParam, isStopConflictConf), 3408u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, aliasCN), 272u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, aliasEN), 528u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, isCamOn), 784u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, corpTrustAppId), 796u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, extendedField), 1308u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, authInfo), 3568u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, authInfo.expireTime), 3952u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, authInfo.signature), 4088u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, isOpenSpk), 792u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, password), 3372u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, confRandom), 3440u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::AnonymousJoinConfParam, isAnonymousById), 4352u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByLinkParam, isOpenSpk), 792u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByLinkParam, nickName), 3372u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByLinkParam, isVerifyLink), 4144u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByLinkParam, siteUrl), 16u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByRandomParam, isCamOn), 784u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByRandomParam, isMicOn), 788u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByRandomParam, isOpenSpk), 792u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByRandomParam, domain), 3768u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByRandomParam, random), 3636u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByRandomParam, isLoginedJoin), 3764u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByNonceParam, isOpenSpk), 792u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::JoinConfByNonceParam, joinType), 3700u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::P2PConfParam, callerAliasCN), 899u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::P2PConfParam, callerExtendedField), 1411u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::P2PConfParam, calleeNumber), 3496u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::P2PConfParam, calleeThirdUserId), 4137u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::P2PConfParam, calleeType), 6956u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::P2PConfParam, callType), 6992u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::P2PConfParam, customInfo), 7012u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::BookConfParam, startTime), 2048u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::BookConfParam, startTimeStamp), 2056u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::BookConfParam, confLen), 2064u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::EditConfParam, confId), 2048u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::EditConfParam, startTime), 2064u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::EditConfParam, startTimeStamp), 2072u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::EditConfParam, confLen), 2080u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::CycleConfParam, startTimeStamp), 16u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::CycleConfParam, endTimeStamp), 24u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::CycleConfParam, cycleType), 32u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::CycleConfParam, listPoints), 40u);
    EXPECT_EQ(offsetof(KIV_SDK_NAMESPACE::CycleConfParam, preRemindDays), 168u);
    EXPECT_EQ(offsetof(tagCtdCallNumberInfo, callBackNumber), 260u);
    EXPECT_EQ(offsetof(UTEventInfo, args), 784u);
    EXPECT_EQ(offsetof(UTEventInfo, maxIntervalMs), 8976u);
}

}  // namespace
