// The UI library binds to the SDK by virtual-table position. These tests call every slot by its
// position in the table, with the row's signature, and check which operation ran.
#include <cstdint>
#include <cstring>

#include "slot_receivers.h"

namespace coresdk_test {
namespace {

#define CORESDK_TEST_COMMA(...) __VA_OPT__(, ) __VA_ARGS__

template <class I>
void* SlotAddress(I* object, std::size_t slot) {
    void** table = nullptr;
    std::memcpy(&table, static_cast<void*>(object), sizeof(table));
    return table[slot];
}

// Calls a slot as a caller compiled against the table would: object first, then the arguments,
// all zero.
template <class R, class I, class... P>
R CallSlot(R (*)(I*, P...), I* object, std::size_t slot) {
    using Fn = R (*)(I*, P...);
    Fn fn = reinterpret_cast<Fn>(SlotAddress(object, slot));
    return fn(object, std::decay_t<P>{}...);
}

#define CORESDK_TEST_CALLBACK_ROW(iface, op, body, params, args)                     \
    {                                                                                \
        void (*signature)(KIVSDK::iface * self CORESDK_TEST_COMMA params) = nullptr; \
        log.Clear();                                                                 \
        CallSlot(signature, receiver.get(), slot);                                   \
        auto names = log.Names();                                                    \
        ASSERT_EQ(names.size(), 1u) << #iface " slot " << slot;                      \
        EXPECT_EQ(names[0], #iface "." #op) << "slot " << slot;                      \
        ++slot;                                                                      \
    }

#define CORESDK_TEST_CALLBACK_INTERFACE(iface)              \
    TEST(CallbackSlotOrder, iface) {                        \
        EventLog log;                                       \
        auto receiver = Make##iface(log);                   \
        std::size_t slot = 0;                               \
        KIVSDK_CALLBACKS_##iface(CORESDK_TEST_CALLBACK_ROW) \
    }
KIVSDK_CALLBACK_INTERFACES(CORESDK_TEST_CALLBACK_INTERFACE)

// Operations: each slot of the object a getter returns is called with zero arguments, and the
// journal tells which operation the simulator ran.
#define CORESDK_TEST_OP_ROW(IFACE, OP, RESULT, PARAMS, ARGS)                           \
    {                                                                                  \
        using namespace KIVSDK;                                                        \
        RESULT (*signature)(KIVSDK::IFACE * self CORESDK_TEST_COMMA PARAMS) = nullptr; \
        std::size_t before = kivsim::Journal().size();                                 \
        CallSlot(signature, api, slot);                                                \
        auto journal = kivsim::Journal();                                              \
        ASSERT_GT(journal.size(), before) << #IFACE " slot " << slot;                  \
        EXPECT_EQ(journal[before].iface, #IFACE) << "slot " << slot;                   \
        EXPECT_EQ(journal[before].op, #OP) << "slot " << slot;                         \
        ++slot;                                                                        \
    }

#define CORESDK_TEST_OP_INTERFACE(cls, iface, getter)            \
    TEST(OperationSlotOrder, iface) {                            \
        kivsim::Reset();                                         \
        kivsim::SetMode(kivsim::Mode::Manual);                   \
        KIVSDK::iface* api = KIVSDK::cls::getter();              \
        std::size_t slot = 0;                                    \
        KIVSDK_OPS_##iface(CORESDK_TEST_OP_ROW) kivsim::Reset(); \
    }
#define CORESDK_TEST_PUBLIC_OPS(iface, getter) CORESDK_TEST_OP_INTERFACE(KivNativeSDK, iface, getter)
#define CORESDK_TEST_PRIVATE_OPS(iface, getter) CORESDK_TEST_OP_INTERFACE(KivPrivateNativeSDK, iface, getter)
KIVSDK_PUBLIC_INTERFACES(CORESDK_TEST_PUBLIC_OPS)
KIVSDK_PRIVATE_INTERFACES(CORESDK_TEST_PRIVATE_OPS)

}  // namespace
}  // namespace coresdk_test

namespace coresdk_test {
namespace {

// Positions the receivers of the UI library were written against; a row moved in the table
// moves the operation away from the slot such a receiver fills.
struct Anchor {
    const char* name;  // "Interface.Operation"
    std::size_t slot;
};

#define CORESDK_TEST_SLOT_OF(IFACE, OP, BODY, PARAMS, ARGS) \
    if (name == #IFACE "." #OP) return slot;                \
    ++slot;
#define CORESDK_TEST_FIND_IN(IFACE) \
    slot = 0;                       \
    KIVSDK_CALLBACKS_##IFACE(CORESDK_TEST_SLOT_OF)

std::size_t SlotOf(const std::string& name) {
    std::size_t slot = 0;
    KIVSDK_CALLBACK_INTERFACES(CORESDK_TEST_FIND_IN)
    return static_cast<std::size_t>(-1);
}

const Anchor kAnchors[] = {
    {"IKivConfStateNotifyCallback.OnMeetingInfoChanged", 0},
    {"IKivConfStateNotifyCallback.OnConfIsPausedChanged", 26},
    {"IKivConfStateNotifyCallback.OnConfVmrMaxDurationChanged", 28},
    {"IKivConfStateNotifyCallback.OnAttendeeListChanged", 40},
    {"IKivConfStateNotifyCallback.OnRefuseOpenCameraNotify", 60},
    {"IKivConfStateNotifyCallback.OnConfIsAllowRenameChanged", 62},
    {"IKivConfStateNotifyCallback.OnConfSupportWaitingRoomChanged", 65},
    {"IKivConfStateNotifyCallback.OnResourceUsageStateChanged", 118},
    {"IKivPrivateConfStateNotifyCallback.OnChipEncryptInconsistentNotify", 6},
    {"IKivConfCtrlResultCallback.OnSwitchRoleByHostResult", 11},
    {"IKivConfCtrlResultCallback.OnLeaveConfResult", 37},
    {"IKivConfCtrlResultCallback.OnAllowAttendeeOpenCameraResult", 42},
    {"IKivConfCtrlResultCallback.OnCallSecondaryDialingResult", 76},
    {"IKivPrivateConfCtrlResultCallback.OnSetChatPermissionResult", 2},
    {"IKivConfCtrlNotifyCallback.OnSelfLocalRecordStateNotify", 9},
    {"IKivConfCtrlNotifyCallback.OnAnswerInviteIntelligentAssistantRequestNotify", 37},
    {"IKivConfMgrNotifyCallback.OnConfConnectedNotify", 0},
    {"IKivConfMgrNotifyCallback.OnReJoinConfSuccessNotify", 8},
    {"IKivConfMgrResultCallback.OnJoinConfSuccess", 9},
    {"IKivConfMgrResultCallback.OnStartProjectionFailed", 17},
    {"IKivPrivateConfMgrResultCallback.OnJoinConfSuccess", 3},
    {"IKivPrivateConfMgrNotifyCallback.OnAbnormalLeaveMeetingNotify", 11},
    {"IKivConfDeviceNotifyCallback.OnCameraStartErrorNotifyEx", 22},
    {"IKivConfDeviceNotifyCallback.OnNetworkProxyErrorNotify", 45},
    {"IKivPrivateConfShareNotifyCallback.OnRecvDataShareFailedNotify", 9},
    {"IKivPrivateConfShareNotifyCallback.OnJoinConfShareNotify", 15},
    {"IKivPrivateConfShareNotifyCallback.OnRecvKeyFrameNotify", 37},
    {"IKivVideoInfoNotifyCallback.OnVideoIsMaxSpeakerChanged", 3},
    {"IKivVideoInfoNotifyCallback.OnVideoCallStatusChanged", 8},
    {"IKivLoginResultCallback.OnCompressAndUploadFileResult", 11},
    {"IKivLoginNotifyCallback.OnDeprecatedSDKCheckNotify", 9},
    {"IKivPrivateUtilsResultCallback.OnQueryAuditTaskResult", 4},
    {"IKivPrivateUtilsNotifyCallback.OnThreadBlockedNotify", 1},
};

TEST(CallbackSlotOrder, KnownOperationsSitInTheirSlots) {
    for (const Anchor& a : kAnchors) EXPECT_EQ(SlotOf(a.name), a.slot) << a.name;
}

}  // namespace
}  // namespace coresdk_test
