// Booking, cancelling, the host's controls of the waiting room, renaming, audience and
// broadcasting, breakout help, the speaker switch and the utilities' cipher.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "test_support.h"

namespace coresdk_test {
namespace {

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;

constexpr int kNoPermission = 414100010;
constexpr int kAlreadyInConf = 414100011;

class ConfOpsTest : public SimTest {
protected:
    void SignIn() {
        KIVSDK::tagLoginByAccountParam login{};
        std::snprintf(login.account, sizeof(login.account), "%s", "alice");
        ASSERT_EQ(KivPrivateNativeSDK::GetPrivateLoginApi()->LoginByAccount(&login), 0);
        ASSERT_TRUE(kivsim::WaitIdle(5000));
        log_.Clear();
    }
    static std::string BookedId(const Event& e) { return e.args["info"]["confId"].asString(); }
};

TEST_F(ConfOpsTest, BookedMeetingCanBeJoinedAndCancelled) {
    SignIn();
    KIVSDK::tagBookConfParam book{};
    std::snprintf(book.subject, sizeof(book.subject), "%s", "Planning");
    book.mediaType = KIVSDK::CONF_MEDIA_VIDEO;
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->BookConf(&book), 0);
    ASSERT_TRUE(log_.WaitFor(1));
    Event booked = log_.Events()[0];
    ASSERT_EQ(booked.name, "IKivConfMgrResultCallback.OnBookConfResult");
    EXPECT_EQ(booked.args["result"].asInt(), 0);
    EXPECT_EQ(booked.args["info"]["subject"].asString(), "Planning");
    const std::string confId = BookedId(booked);
    ASSERT_FALSE(confId.empty());

    KIVSDK::tagCancelCycleConfParam cancel{};
    std::snprintf(cancel.confId, sizeof(cancel.confId), "%s", confId.c_str());
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->CancelCycleConf(&cancel), 0);
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->CancelCycleConf(&cancel), KIVSDK::KIVSDK_ERR_CONF_NOT_EXIST);
    auto join = JoinParam(confId.c_str());
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_EQ(log_.Names().back(), "IKivConfMgrResultCallback.OnJoinConfFailed") << "a cancelled meeting is gone";
}

TEST_F(ConfOpsTest, BookingNeedsASignedInUserAndAForwardRecurrence) {
    KIVSDK::tagBookConfParam book{};
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->BookConf(&book), KIVSDK::KIVSDK_ERR_NOT_LOGIN);
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->BookConf(nullptr), KIVSDK::KIVSDK_ERR_PARAM);
    SignIn();
    KIVSDK::tagCycleConfParam cycle{};
    cycle.cycleParam.startTimeStamp = 2000;
    cycle.cycleParam.endTimeStamp = 1000;
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->BookCycleConf(&cycle), KIVSDK::KIVSDK_ERR_PARAM);
    cycle.cycleParam.endTimeStamp = 3000;
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->BookCycleConf(&cycle), 0);
    ASSERT_TRUE(log_.WaitFor(1));
    EXPECT_EQ(log_.Names()[0], "IKivConfMgrResultCallback.OnBookCycleConfResult");
    auto journal = kivsim::Journal();
    Json::Value args;
    for (const auto& e : journal) {
        if (e.op == "BookCycleConf") Json::Reader().parse(e.args, args);
    }
    EXPECT_EQ(args["cycleParam"]["cycleParam"]["endTimeStamp"].asInt(), 3000) << "the recurrence is journaled";
}

TEST_F(ConfOpsTest, JoiningWhileInAMeetingIsRefusedAtOnce) {
    auto join = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    log_.Clear();
    KIVSDK::tagAnonymousJoinConfParam anonymous{};
    std::snprintf(anonymous.confId, sizeof(anonymous.confId), "%s", "987654321");
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfAnonymouslyById(&anonymous), kAlreadyInConf);
    EXPECT_EQ(KivPrivateNativeSDK::GetPrivateConfMgrApi()->JoinConfByVerifyCode("123456", 1), kAlreadyInConf);
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_TRUE(log_.Names().empty());
}

struct HostCase {
    const char* what;
    std::function<int()> call;
    const char* resultCallback;
};

TEST_F(ConfOpsTest, HostControlsAreRefusedToAttendeesAndAnsweredToHosts) {
    const HostCase cases[] = {
        {"admit everyone", [] { return KivNativeSDK::GetConfCtrlApi()->AllowAllWaitingAttendeeEnter(); },
         "IKivConfCtrlResultCallback.OnAllowAllWaitingAttendeeEnterResult"},
        {"allow renaming", [] { return KivNativeSDK::GetConfCtrlApi()->AllowAttendeeRename(1); },
         "IKivConfCtrlResultCallback.OnAllowAttendeeRenameResult"},
        {"let the audience speak", [] { return KivNativeSDK::GetConfCtrlApi()->AllowAudienceSpeak(5001, 1); },
         "IKivConfCtrlResultCallback.OnAllowAudienceSpeakResult"},
        {"broadcast", [] { return KivNativeSDK::GetConfCtrlApi()->BroadcastAttendee(1001, 1); },
         "IKivConfCtrlResultCallback.OnBroadcastAttendeeResult"},
        {"broadcast a share", [] { return KivNativeSDK::GetConfCtrlApi()->BroadcastAuxPic(1001, 1); },
         "IKivConfCtrlResultCallback.OnBroadcastAuxPicResult"},
        {"add a room", [] { return KivNativeSDK::GetConfCtrlApi()->AddBreakoutSubConf("Room"); },
         "IKivConfCtrlResultCallback.OnAddBreakoutSubConfResult"},
    };
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool asHost : {false, true}) {
            kivsim::Reset();
            receivers_.Register();
            KIVSDK::tagAppInfoParamPrivate app{};
            ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
            EXPECT_EQ(c.call(), KIVSDK::KIVSDK_ERR_NOT_IN_CONF);
            if (asHost) {
                KIVSDK::tagCreateConfInfo info{};
                ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->CreateConf(&info), 0);
            } else {
                auto join = JoinParam("987654321");
                ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
            }
            ASSERT_TRUE(kivsim::WaitIdle(5000));
            log_.Clear();
            EXPECT_EQ(c.call(), asHost ? 0 : kNoPermission);
            ASSERT_TRUE(kivsim::WaitIdle(5000));
            auto names = log_.Names();
            if (asHost) {
                ASSERT_EQ(names.size(), 1u);
                EXPECT_EQ(names[0], c.resultCallback);
            } else {
                EXPECT_TRUE(names.empty());
            }
        }
    }
}

TEST_F(ConfOpsTest, HelpRequestsAndAnswersCarryTheirRecords) {
    KIVSDK::tagAskHelpParam ask{};
    ask.isAskHelp = 1;
    std::snprintf(ask.breakoutId, sizeof(ask.breakoutId), "%s", "room-7");
    EXPECT_EQ(KivNativeSDK::GetConfCtrlApi()->AskHelp(&ask), KIVSDK::KIVSDK_ERR_NOT_IN_CONF);
    auto join = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
    ASSERT_TRUE(kivsim::WaitIdle(5000));
    EXPECT_EQ(KivNativeSDK::GetConfCtrlApi()->AskHelp(&ask), 0);
    KIVSDK::tagAnswerHelpParam answer{};
    answer.answer = 5;
    EXPECT_EQ(KivNativeSDK::GetConfCtrlApi()->AnswerHelp(&answer), KIVSDK::KIVSDK_ERR_PARAM);
    answer.answer = 4;
    EXPECT_EQ(KivNativeSDK::GetConfCtrlApi()->AnswerHelp(&answer), 0);
    Json::Value args;
    for (const auto& e : kivsim::Journal()) {
        if (e.op == "AskHelp") Json::Reader().parse(e.args, args);
    }
    EXPECT_EQ(args["askParam"]["isAskHelp"].asUInt(), 1u);
    EXPECT_EQ(args["askParam"]["breakoutId"].asString(), "room-7");
}

TEST_F(ConfOpsTest, SpeakerSwitchMovesTheSpeakerInUse) {
    ASSERT_TRUE(kivsim::LoadScenario(
        R"({"devices": {"speakers": [{"deviceId": 21, "name": "A"}, {"deviceId": 22, "name": "B"}]}})", nullptr));
    EXPECT_EQ(KivNativeSDK::GetDeviceMgrApi()->ModifySpeakerIndex(2), KIVSDK::KIVSDK_ERR_PARAM);
    ASSERT_EQ(KivNativeSDK::GetDeviceMgrApi()->ModifySpeakerIndex(1), 0);
    KIVSDK::KivListImpl<KIVSDK::tagSpkDetailInfo> list;
    ASSERT_EQ(KivNativeSDK::GetDeviceMgrApi()->GetSpeakerDevices(&list), 0);
    ASSERT_EQ(list.GetSize(), 2u);
    KIVSDK::tagSpkDetailInfo second{};
    ASSERT_TRUE(list.GetItem(1, &second));
    EXPECT_EQ(second.isUsing, 1u);
}

TEST_F(ConfOpsTest, CipherGivesBackWhatItKeptAndNeverJournalsTheClearText) {
    auto* utils = KivPrivateNativeSDK::GetPrivateUtilsApi();
    const char* clear = "token-clear-4711";
    char sealed[256];
    std::memset(sealed, 'x', sizeof(sealed));  // the journal must not read it before it is filled
    ASSERT_EQ(utils->EncryptThenBase64Encode(clear, sealed, sizeof(sealed)), 0);
    EXPECT_EQ(std::string(sealed).find("token"), std::string::npos);
    char sealedAgain[256] = {};
    ASSERT_EQ(utils->EncryptThenBase64Encode(clear, sealedAgain, sizeof(sealedAgain)), 0);
    EXPECT_STRNE(sealed, sealedAgain) << "each sealing takes a fresh nonce";

    char opened[64] = {};
    ASSERT_EQ(utils->Base64DecodeThenDecrypt(sealed, opened, sizeof(opened)), 0);
    EXPECT_STREQ(opened, clear);
    char tooSmall[8];
    EXPECT_EQ(utils->Base64DecodeThenDecrypt(sealed, tooSmall, sizeof(tooSmall)), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(tooSmall[0], '\0');

    std::string tampered(sealed);
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_EQ(utils->Base64DecodeThenDecrypt(tampered.c_str(), opened, sizeof(opened)), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(utils->Base64DecodeThenDecrypt("not base64!", opened, sizeof(opened)), KIVSDK::KIVSDK_ERR_PARAM);
    char tiny[4];
    EXPECT_EQ(utils->EncryptThenBase64Encode(clear, tiny, sizeof(tiny)), KIVSDK::KIVSDK_ERR_PARAM);

    for (const auto& e : kivsim::Journal()) {
        EXPECT_EQ(e.args.find("token-clear"), std::string::npos) << e.op;
        EXPECT_EQ(e.args.find("xxxx"), std::string::npos) << "output buffers are not read before the call";
    }
}

}  // namespace
}  // namespace coresdk_test

namespace coresdk_test {
namespace {

TEST_F(ConfOpsTest, BreakoutListsComeFromTheMeetingsScenario) {
    ASSERT_TRUE(kivsim::LoadScenario(R"({"meetings": [{"confId": "987654321", "breakout": {
        "subConfsBefore": [{"breakoutId": "1", "breakoutName": "Room A"}, {"breakoutId": "2", "breakoutName": "Room B"}],
        "attendeesIn": [{"number": "+1", "userAgent": "pc", "subConfId": "2", "askHelpState": 1, "isJoinedSubConf": 1}]
    }}]})",
                                     nullptr));
    auto* state = KivNativeSDK::GetConfStateApi();
    KIVSDK::KivListImpl<KIVSDK::tagBreakoutSubConfInfo> rooms;
    EXPECT_EQ(state->GetSubConfListBeforeBreakoutConf(&rooms), KIVSDK::KIVSDK_ERR_NOT_IN_CONF);
    auto join = JoinParam("987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
    ASSERT_EQ(state->GetSubConfListBeforeBreakoutConf(&rooms), 0);
    ASSERT_EQ(rooms.GetSize(), 2u);
    KIVSDK::tagBreakoutSubConfInfo room{};
    ASSERT_TRUE(rooms.GetItem(1, &room));
    EXPECT_STREQ(room.breakoutId, "2");
    EXPECT_STREQ(room.breakoutName, "Room B");
    KIVSDK::KivListImpl<KIVSDK::tagBreakoutConfAttendeeInfo> present;
    ASSERT_EQ(state->GetAttendeeListInBreakoutConf(&present), 0);
    ASSERT_EQ(present.GetSize(), 1u);
    KIVSDK::tagBreakoutConfAttendeeInfo who{};
    ASSERT_TRUE(present.GetItem(0, &who));
    EXPECT_STREQ(who.userAgent, "pc");
    EXPECT_STREQ(who.subConfId, "2");
    EXPECT_EQ(who.askHelpState, 1);
    KIVSDK::KivListImpl<KIVSDK::tagBreakoutConfAttendeeInfo> none;
    EXPECT_EQ(state->GetAttendeesListBeforeBreakoutConf(&none), 0);
    EXPECT_EQ(none.GetSize(), 0u);
}

}  // namespace
}  // namespace coresdk_test
