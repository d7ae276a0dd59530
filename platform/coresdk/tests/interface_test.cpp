// Shape of the callback interfaces: how many callbacks each has and how many have no default
// body. The receivers of the UI library and kiv_safebnd_audio depend on both.
#include <gtest/gtest.h>

#include <string>

#include "kiv_sdk.h"

namespace {

struct Shape {
    const char* name;
    int callbacks;
    int pure;
};

#define COUNT_ONE(iface, op, body, params, args) +1
#define COUNT_PURE(iface, op, body, params, args) +(std::string(#body) == "PURE" ? 1 : 0)
#define SHAPE(iface) {#iface, 0 KIVSDK_CALLBACKS_##iface(COUNT_ONE), 0 KIVSDK_CALLBACKS_##iface(COUNT_PURE)},

const Shape kShapes[] = {KIVSDK_CALLBACK_INTERFACES(SHAPE)};

struct Expected {
    const char* name;
    int callbacks;
    int pure;
};

// The callback interfaces as the receivers and the audio shim know them.
const Expected kExpected[] = {
    {"IKivConfCtrlNotifyCallback", 38, 9},
    {"IKivConfCtrlResultCallback", 77, 43},
    {"IKivConfDeviceNotifyCallback", 46, 17},
    {"IKivConfMgrNotifyCallback", 18, 12},
    {"IKivConfMgrResultCallback", 18, 11},
    {"IKivConfShareNotifyCallback", 5, 0},
    {"IKivConfShareResultCallback", 1, 0},
    {"IKivConfStateNotifyCallback", 120, 56},
    {"IKivConfUsgNotifyCallback", 1, 0},
    {"IKivHTTPNotifyCallback", 2, 0},
    {"IKivLoginNotifyCallback", 10, 8},
    {"IKivLoginResultCallback", 12, 11},
    {"IKivPrivateConfArAssistNotifyCallback", 2, 2},
    {"IKivPrivateConfArAssistResultCallback", 1, 1},
    {"IKivPrivateConfCtrlNotifyCallback", 8, 0},
    {"IKivPrivateConfCtrlResultCallback", 5, 2},
    {"IKivPrivateConfDeviceNotifyCallback", 2, 0},
    {"IKivPrivateConfMgrNotifyCallback", 12, 6},
    {"IKivPrivateConfMgrResultCallback", 21, 14},
    {"IKivPrivateConfShareNotifyCallback", 38, 16},
    {"IKivPrivateConfShareResultCallback", 1, 0},
    {"IKivPrivateConfStateNotifyCallback", 7, 1},
    {"IKivPrivateE2EENotifyCallback", 4, 0},
    {"IKivPrivateJsonCallback", 1, 1},
    {"IKivPrivateLoginNotifyCallback", 16, 6},
    {"IKivPrivateLoginResultCallback", 46, 16},
    {"IKivPrivateUtilsNotifyCallback", 2, 1},
    {"IKivPrivateUtilsResultCallback", 5, 2},
    {"IKivVideoInfoNotifyCallback", 9, 7},
};

TEST(CoreSdkInterfaces, EveryCallbackInterfaceHasItsKnownShape) {
    ASSERT_EQ(std::size(kShapes), std::size(kExpected));
    for (const Expected& e : kExpected) {
        const Shape* found = nullptr;
        for (const Shape& s : kShapes) {
            if (std::string(s.name) == e.name) found = &s;
        }
        ASSERT_NE(found, nullptr) << e.name;
        EXPECT_EQ(found->callbacks, e.callbacks) << e.name;
        EXPECT_EQ(found->pure, e.pure) << e.name;
    }
}

// A receiver that overrides nothing still links and runs: the default bodies do nothing.
TEST(CoreSdkInterfaces, DefaultBodiesDoNothingAndReturn) {
    struct Receiver : KIVSDK::IKivConfShareNotifyCallback {};
    Receiver r;
    KIVSDK::IKivConfShareNotifyCallback& base = r;
    base.OnSharingStoppedNotify(3);
    KIVSDK::tagAttendeeInfo info{};
    base.OnSharingUserInfoChanged(info);

    struct Audio : KIVSDK::IKivPrivateSafebndAudioMgr {};
    Audio a;
    EXPECT_EQ(static_cast<KIVSDK::IKivPrivateSafebndAudioMgr&>(a).SetAudioRawDataOutputConfig(7u), 0);
}

}  // namespace
