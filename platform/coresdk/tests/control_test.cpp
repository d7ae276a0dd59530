// Conference control in the simulated meeting: who may do what, and what the service reports.
#include <cstdio>
#include <functional>

#include "test_support.h"

namespace coresdk_test {
namespace {

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;

constexpr unsigned kOther = 2002;  // "Ben Guest" of the default scenario

class ControlTest : public SimTest {
protected:
    // Joins the default meeting as an attendee, or creates one as its host.
    void Enter(bool asHost) {
        if (asHost) {
            KIVSDK::tagCreateConfInfo info{};
            std::snprintf(info.subject, sizeof(info.subject), "%s", "Control");
            ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->CreateConf(&info), 0);
        } else {
            auto param = JoinParam("987654321");
            ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&param), 0);
        }
        ASSERT_TRUE(kivsim::WaitIdle(5000));
        log_.Clear();
    }
    static KIVSDK::tagRenameParam RenameOf(unsigned userId, const char* name) {
        KIVSDK::tagRenameParam p{};
        p.userId = userId;
        std::snprintf(p.name, sizeof(p.name), "%s", name);
        return p;
    }
};

struct ControlCase {
    const char* what;
    bool asHost;
    std::function<int()> call;
    int code;                            // 0, or "refused" (-1) for any non-zero code
    std::vector<std::string> callbacks;  // in order, when accepted
};

TEST_F(ControlTest, HostOnlyControlsAreRefusedToAttendeesAndReportedToHosts) {
    const ControlCase cases[] = {
        {"attendee raises own hand",
         false,
         [] { return KivNativeSDK::GetConfCtrlApi()->AttendeeHandsup(1001, 1); },
         0,
         {"IKivConfCtrlResultCallback.OnAttendeeHandsupResult", "IKivConfStateNotifyCallback.OnSelfHandupChanged",
          "IKivConfStateNotifyCallback.OnAttendeeListChanged"}},
        {"attendee raises another's hand",
         false,
         [] { return KivNativeSDK::GetConfCtrlApi()->AttendeeHandsup(kOther, 1); },
         -1,
         {}},
        {"attendee locks", false, [] { return KivNativeSDK::GetConfCtrlApi()->LockConf(1); }, -1, {}},
        {"host locks",
         true,
         [] { return KivNativeSDK::GetConfCtrlApi()->LockConf(1); },
         0,
         {"IKivConfCtrlResultCallback.OnLockConfResult", "IKivConfStateNotifyCallback.OnConfIsLockedChanged"}},
        {"attendee pauses", false, [] { return KivNativeSDK::GetConfCtrlApi()->PauseConf(1); }, -1, {}},
        {"host pauses",
         true,
         [] { return KivNativeSDK::GetConfCtrlApi()->PauseConf(1); },
         0,
         {"IKivConfCtrlResultCallback.OnPauseConfResult", "IKivConfStateNotifyCallback.OnConfIsPausedChanged"}},
        {"attendee removes another",
         false,
         [] { return KivNativeSDK::GetConfCtrlApi()->RemoveAttendee(kOther); },
         -1,
         {}},
        {"attendee mutes all", false, [] { return KivNativeSDK::GetConfCtrlApi()->MuteAllAttendee(1, 0); }, -1, {}},
        {"host mutes all",
         true,
         [] { return KivNativeSDK::GetConfCtrlApi()->MuteAllAttendee(1, 0); },
         0,
         {"IKivConfCtrlResultCallback.OnMuteAllAttendeeResult", "IKivConfStateNotifyCallback.OnConfIsAllMutedChanged",
          "IKivConfStateNotifyCallback.OnConfIsAllowUnmuteChanged",
          "IKivConfStateNotifyCallback.OnAttendeeListChanged"}},
        {"attendee renames self",
         false,
         [] {
             auto p = RenameOf(1001, "New Me");
             return KivNativeSDK::GetConfCtrlApi()->Rename(&p);
         },
         0,
         {"IKivConfCtrlResultCallback.OnRenameResult", "IKivConfStateNotifyCallback.OnSelfNameChanged",
          "IKivConfStateNotifyCallback.OnAttendeeListChanged"}},
        {"attendee renames another",
         false,
         [] {
             auto p = RenameOf(kOther, "Not Ben");
             return KivNativeSDK::GetConfCtrlApi()->Rename(&p);
         },
         -1,
         {}},
        {"rename to nothing",
         false,
         [] {
             auto p = RenameOf(1001, "");
             return KivNativeSDK::GetConfCtrlApi()->Rename(&p);
         },
         -1,
         {}},
        {"rename without record", false, [] { return KivNativeSDK::GetConfCtrlApi()->Rename(nullptr); }, -1, {}},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.what);
        kivsim::Reset();
        receivers_.Register();
        KIVSDK::tagAppInfoParamPrivate app{};
        ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
        Enter(c.asHost);
        int code = c.call();
        if (c.code == 0) {
            EXPECT_EQ(code, 0);
        } else {
            EXPECT_NE(code, 0);
        }
        ASSERT_TRUE(kivsim::WaitIdle(5000));
        EXPECT_EQ(log_.Names(), c.callbacks);
    }
}

TEST_F(ControlTest, RemovedAttendeeLeavesTheListAndTheCount) {
    ASSERT_TRUE(kivsim::LoadScenario(R"({"self": {"userId": 1001, "name": "Me"},
        "meetings": [{"confId": "987654321", "subject": "s", "selfRole": 1,
                      "attendees": [{"userId": 2002, "name": "Ben"}, {"userId": 2003, "name": "Cleo"}]}]})",
                                     nullptr));
    KIVSDK::tagAppInfoParamPrivate app{};
    ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
    ASSERT_NO_FATAL_FAILURE(Enter(false));
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetSelfRole(), KIVSDK::CONF_ROLE_HOST);

    ASSERT_EQ(KivNativeSDK::GetConfCtrlApi()->RemoveAttendee(2002), 0);
    ASSERT_TRUE(log_.WaitFor(3));
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    auto events = log_.Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "IKivConfCtrlResultCallback.OnRemoveAttendeeResult");
    const Json::Value& items = events[1].args["attendeeList"]["items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]["userId"].asUInt(), 2003u);
    EXPECT_EQ(events[2].args["sizeInfo"]["attendeeSize"].asUInt(), 2u);
    KIVSDK::tagAttendeeInfo gone{};
    EXPECT_EQ(KivNativeSDK::GetConfStateApi()->GetAttendeeByUserId(2002, &gone), KIVSDK::KIVSDK_ERR_NOT_FOUND);
    EXPECT_EQ(KivNativeSDK::GetConfCtrlApi()->RemoveAttendee(2002), KIVSDK::KIVSDK_ERR_NOT_FOUND);
}

}  // namespace
}  // namespace coresdk_test

namespace coresdk_test {
namespace {

using KIVSDK::KivPrivateNativeSDK;

struct WayIn {
    const char* what;
    std::function<int()> call;
    int code;
    const char* firstCallback;  // nullptr: nothing raised
};

TEST_F(SimTest, OtherWaysIntoAMeeting) {
    const char* scenario = R"({"meetings": [{"confId": "987654321", "subject": "s", "randomCode": "rc-secret-77",
                                             "confHandle": 77, "attendees": [{"userId": 2001, "name": "Ada"}]}]})";
    const WayIn cases[] = {
        {"link with meeting id",
         [] {
             KIVSDK::tagJoinConfByLinkParam p{};
             std::snprintf(p.confId, sizeof(p.confId), "%s", "987654321");
             return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByLink(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"link with its code only",
         [] {
             KIVSDK::tagJoinConfByLinkParam p{};
             std::snprintf(p.random, sizeof(p.random), "%s", "rc-secret-77");
             return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByLink(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"code",
         [] {
             KIVSDK::tagJoinConfByRandomParam p{};
             std::snprintf(p.confPwdMapVal, sizeof(p.confPwdMapVal), "%s", "rc-secret-77");
             return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByRandom(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"unknown code",
         [] {
             KIVSDK::tagJoinConfByRandomParam p{};
             std::snprintf(p.confPwdMapVal, sizeof(p.confPwdMapVal), "%s", "nope");
             return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByRandom(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfFailed"},
        {"nonce",
         [] {
             KIVSDK::tagJoinConfByNonceParam p{};
             std::snprintf(p.confId, sizeof(p.confId), "%s", "987654321");
             std::snprintf(p.nonce, sizeof(p.nonce), "%s", "nonce-secret-5");
             return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByNonce(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"nonce missing",
         [] {
             KIVSDK::tagJoinConfByNonceParam p{};
             std::snprintf(p.confId, sizeof(p.confId), "%s", "987654321");
             return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByNonce(&p);
         },
         KIVSDK::KIVSDK_ERR_PARAM, nullptr},
        {"direct",
         [] {
             KIVSDK::tagEnterConfParam p{};
             std::snprintf(p.confId, sizeof(p.confId), "%s", "987654321");
             p.isOpenMic = 1;
             return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfDirect(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"direct without record", [] { return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfDirect(nullptr); },
         KIVSDK::KIVSDK_ERR_PARAM, nullptr},
        {"anonymously by id",
         [] {
             KIVSDK::tagAnonymousJoinConfParam p{};
             std::snprintf(p.confId, sizeof(p.confId), "%s", "987654321");
             std::snprintf(p.nickName, sizeof(p.nickName), "%s", "Guest");
             return KivNativeSDK::GetConfMgrApi()->JoinConfAnonymouslyById(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"anonymously by code",
         [] {
             KIVSDK::tagAnonymousJoinConfParam p{};
             std::snprintf(p.confRandom, sizeof(p.confRandom), "%s", "rc-secret-77");
             return KivNativeSDK::GetConfMgrApi()->JoinConfAnonymouslyById(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"anonymously without id or code",
         [] {
             KIVSDK::tagAnonymousJoinConfParam p{};
             return KivNativeSDK::GetConfMgrApi()->JoinConfAnonymouslyById(&p);
         },
         KIVSDK::KIVSDK_ERR_PARAM, nullptr},
        {"answering the incoming call",
         [] {
             KIVSDK::tagAcceptConfParam p{};
             p.confHandle = 77;
             p.isOpenSpk = 1;
             return KivNativeSDK::GetConfMgrApi()->AcceptConf(&p);
         },
         0, "IKivConfMgrResultCallback.OnJoinConfSuccess"},
        {"answering a call that is not there",
         [] {
             KIVSDK::tagAcceptConfParam p{};
             p.confHandle = 78;
             return KivNativeSDK::GetConfMgrApi()->AcceptConf(&p);
         },
         KIVSDK::KIVSDK_ERR_CONF_NOT_EXIST, nullptr},
        {"verification code",
         [] { return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByVerifyCode("vc-secret-1", 0); }, 0,
         nullptr},
        {"verification code missing",
         [] { return KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByVerifyCode("", 0); },
         KIVSDK::KIVSDK_ERR_PARAM, nullptr},
    };
    for (const WayIn& c : cases) {
        SCOPED_TRACE(c.what);
        kivsim::Reset();
        receivers_.Register();
        ASSERT_TRUE(kivsim::LoadScenario(scenario, nullptr));
        KIVSDK::tagAppInfoParamPrivate app{};
        ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
        log_.Clear();
        EXPECT_EQ(c.call(), c.code);
        ASSERT_TRUE(kivsim::WaitIdle(5000));
        auto names = log_.Names();
        if (c.firstCallback == nullptr) {
            EXPECT_TRUE(names.empty());
        } else {
            ASSERT_FALSE(names.empty());
            EXPECT_EQ(names[0], c.firstCallback);
        }
        for (const kivsim::JournalEntry& e : kivsim::Journal()) {
            EXPECT_EQ(e.args.find("secret"), std::string::npos) << "codes and nonces stay out of the journal";
        }
    }
}

}  // namespace
}  // namespace coresdk_test
