#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "HostDoubles.h"
#include "SinkTestUtil.h"
#include "logic/UISdk/UISdkResponse.h"
#include "logic/callback/winUIEventCallback.h"

namespace {

using kivtest::J;
using kivtest::Put;

class MeetingSink : public ::testing::Test {
protected:
    void SetUp() override {
        SetReasonIncludeCode(false);
        sink_.ResetMeetingStateForTest();
    }
    std::vector<Json::Value> Sent() { return h_.channel.SentJson(); }
    // The "rps" or "nty" ids of everything sent, in order.
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& m : Sent()) ids.push_back(m.isMember("rps") ? m["rps"].asInt() : -m["nty"].asInt());
        return ids;
    }
    kivtest::HostHarness h_;
    WinUIEventCallback sink_;
};

TEST_F(MeetingSink, CreateThenJoinAnswersTheEntryCommandsWithTheCreation) {
    KivHostSdk::tagCreateConfResult created{};
    Put(created.confId, "12345");
    Put(created.joinUrl, "https://x/j/12345");
    Put(created.chairmanPwd, "9876");
    created.startTimeStamp = 1700000000000ull;
    sink_.OnCreateConfResult(0, "ok", created);
    EXPECT_TRUE(Sent().empty());
    sink_.OnJoinConfResult("12345", 0, "ok", 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 13u);
    const std::vector<int> expected = {1008, 1009, 1020, 1045, 1035, 1041, 1042, 1031, 1034, 1076, 1123, 1130, -5};
    EXPECT_EQ(Ids(), expected);
    for (int i : {0, 6, 11}) {
        EXPECT_EQ(sent[i]["result"]["data"]["confId"].asString(), "12345");
        EXPECT_EQ(sent[i]["result"]["data"]["chairmanPwd"].asString(), "9876");
        EXPECT_EQ(sent[i]["result"]["data"]["startTimeStamp"].asUInt64(), 1700000000000ull);
    }
    EXPECT_FALSE(sent[1]["result"].isMember("data"));
    EXPECT_EQ(sent[12]["param"], J(R"({"state":1,"reason":0,"isP2PConf":0})"));
    EXPECT_EQ(h_.log.AllText().find("9876"), std::string::npos);
    EXPECT_EQ(h_.log.AllText().find("https://x/j/12345"), std::string::npos);
    // A second join finds the creation emptied and the meeting already announced.
    h_.channel.ClearSent();
    sink_.OnJoinConfResult("12345", 0, "ok", 0);
    const auto again = Sent();
    ASSERT_EQ(again.size(), 12u);
    EXPECT_TRUE(again[0]["result"]["data"].isObject());
    EXPECT_TRUE(again[0]["result"]["data"].empty());
}

TEST_F(MeetingSink, JoinWithoutAnyCreationCarriesNullData) {
    sink_.OnJoinConfResult("1", 0, "ok", 1);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 13u);
    EXPECT_TRUE(sent[0]["result"].isMember("data"));
    EXPECT_TRUE(sent[0]["result"]["data"].isNull());
    EXPECT_EQ(sent[12]["param"]["isP2PConf"].asInt(), 1);
}

TEST_F(MeetingSink, FailedCreationAnswersAtOnce) {
    KivHostSdk::tagCreateConfResult created{};
    sink_.OnCreateConfResult(111070009, "bad", created);
    EXPECT_EQ(Ids(), (std::vector<int>{1008, 1042, 1130}));
    EXPECT_EQ(Sent()[0]["result"]["code"].asInt(), 20001);
}

struct JoinFailureCase {
    const char* name;
    uint32_t result;
    int inConfBefore;       // 1: a successful join first
    std::vector<int> tail;  // events after the twelve replies (negative ids)
    int inConfAfter;
};

class JoinFailure : public MeetingSink, public ::testing::WithParamInterface<JoinFailureCase> {};

TEST_P(JoinFailure, MeetingStateFollowsTheConvertedCode) {
    const auto& c = GetParam();
    if (c.inConfBefore == 1) sink_.OnJoinConfResult("1", 0, "", 0);
    h_.channel.ClearSent();
    sink_.OnJoinConfResult("1", c.result, "text", 0);
    auto ids = Ids();
    ASSERT_GE(ids.size(), 12u);
    EXPECT_EQ(std::vector<int>(ids.begin() + 12, ids.end()), c.tail);
    EXPECT_EQ(sink_.isInConf(), c.inConfAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, JoinFailure,
                         ::testing::Values(JoinFailureCase{"AlreadyInMeeting", 430400009, 1, {}, 1},
                                           JoinFailureCase{"AlreadyInMeetingOutside", 430400009, 0, {}, 0},
                                           JoinFailureCase{"NotInMeeting", 5, 0, {}, 0},
                                           JoinFailureCase{"DroppedWhileIn", 5, 1, {-5}, 0},
                                           JoinFailureCase{"EndedWhileIn", 111071072, 1, {-5}, 0}),
                         [](const ::testing::TestParamInfo<JoinFailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MeetingSink, JoinFailureTextAndReasons) {
    sink_.OnJoinConfResult("1", 0, "", 0);
    h_.channel.ClearSent();
    sink_.OnJoinConfResult("1", 111072006, "x", 0);  // converts to 20013
    auto sent = Sent();
    EXPECT_EQ(sent[12]["param"]["reason"].asInt(), 1);
    h_.channel.ClearSent();
    sink_.OnJoinConfResult("1", 111070010, "ui text", 0);
    sent = Sent();
    EXPECT_EQ(sent[0]["result"]["msg"].asString(),
              "Insufficient permissions to view this meeting.: 权限不足,无法查看会议");
}

struct LeaveCase {
    const char* name;
    uint32_t isEndConf;
    uint32_t leaveReason;
    int expectedReason;
};

class Leave : public MeetingSink, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leave, ReasonOfTheMeetingStateEvent) {
    sink_.OnJoinConfResult("1", 0, "", 0);
    h_.channel.ClearSent();
    sink_.OnLeaveConferenceResult(0, GetParam().isEndConf, GetParam().leaveReason, "1", 0);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 15u);
    EXPECT_EQ(sent[0]["nty"].asInt(), 5);
    EXPECT_EQ(sent[0]["param"]["reason"].asInt(), GetParam().expectedReason);
    EXPECT_EQ(sent[13]["rps"].asInt(), 1011);
    EXPECT_EQ(sent[14]["rps"].asInt(), 1012);
    EXPECT_EQ(sent[14]["result"]["msg"].asString(), "Success.:成功");
}

INSTANTIATE_TEST_SUITE_P(Table, Leave,
                         ::testing::Values(LeaveCase{"EndMeeting", 1, 0, 1}, LeaveCase{"EndButReason7", 1, 7, 0},
                                           LeaveCase{"Reason8", 0, 8, 4}, LeaveCase{"Reason9", 0, 9, 3},
                                           LeaveCase{"Plain", 0, 2, 0}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(MeetingSink, LeaveOutsideAMeetingStillAnswersEverything) {
    sink_.OnLeaveConferenceResult(430100008, 0, 0, "1", 0);  // converts to 90012
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 14u);
    EXPECT_EQ(sent[0]["result"]["code"].asInt(), 90012);
    EXPECT_EQ(sent[0]["result"]["msg"].asString(), "");
    EXPECT_EQ(sent[12]["result"]["code"].asInt(), 90012);
}

TEST_F(MeetingSink, MeetingEndCancelsPendingInMeetingCommands) {
    tagKivUISdkConfEndInfo end{1, "777"};
    sink_.OnConfEndedNotify(115022001, end);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_EQ(sent[0]["param"], J(R"({"state":0,"reason":5,"isP2PConf":1})"));
    const int expected[] = {1010, 1013, 1014, 1015, 1021, 1023, 1055, 1056, 1059, 1071, 1072, 1073, 1074, 1114};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(sent[i + 1]["rps"].asInt(), expected[i]);
        EXPECT_EQ(sent[i + 1]["result"]["code"].asInt(), 20013);
        EXPECT_EQ(sent[i + 1]["result"]["msg"].asString(), "");
    }
    EXPECT_EQ(sent[15]["param"],
              J(R"({"confEndInfo":{"reason":5,"originalReason":115022001,"isP2PConf":true,"confId":"777"}})"));
}

TEST_F(MeetingSink, MeetingInformationTimesAsTexts) {
    auto info = std::make_unique<KivHostSdk::tagMeetingInfo>();
    *info = KivHostSdk::tagMeetingInfo{};
    info->baseInfo.startTime = 42;
    info->baseInfo.endTime = -5;
    Put(info->baseInfo.hostPwd, "secret-host-pwd");
    tagKivConfAdditionsInfo additions{1};
    sink_.OnConfStateInfoUpdate(*info, additions);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["nty"].asInt(), 4);
    EXPECT_EQ(sent[0]["param"]["startTime"].asString(), "42");
    EXPECT_EQ(sent[0]["param"]["endTime"].asString(), "-5");
    EXPECT_EQ(sent[0]["param"]["isOtherCorpConf"].asInt(), 1);
    EXPECT_EQ(sent[0]["param"]["chairmanPwd"].asString(), "secret-host-pwd");
    EXPECT_EQ(h_.log.AllText().find("secret-host-pwd"), std::string::npos);
}

// ---------------------------------------------------------------- injected buttons

TEST_F(MeetingSink, InjectButtonsChooseOneMember) {
    auto add = new tagAddParticipantParam{};
    Put(add->name, "Alice");
    Put(add->number, "1234567");
    add->left = -3;
    add->width = 40;
    add->windowHandle = 77;
    sink_.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(10), add, "");
    sink_.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(1), nullptr, "");
    sink_.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(6), new tagCustomBtnInjectInfo{1, 2, 3, 4, 5}, "");
    sink_.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(6), nullptr, "menu-a");
    sink_.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(12), new tagCallAllBtnInjectInfo{{}, 9}, "");
    sink_.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(4), new tagBtnInjectInfo{1, 2, 3, 4, 5}, "");
    sink_.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(0), new tagInviteBtnInjectInfo{1, 8}, "");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0]["param"]["attendee"]["name"].asString(), "Alice");
    EXPECT_EQ(sent[0]["param"]["attendee"]["posInfo"], J(R"({"left":-3,"top":0,"width":40,"height":0})"));
    EXPECT_EQ(sent[0]["param"]["attendee"]["windowHandle"].asInt(), 77);
    EXPECT_EQ(sent[1]["param"], J(R"({"btn":1,"btnInfo":null})"));
    EXPECT_EQ(sent[2]["param"],
              J(R"({"btn":6,"btnInfo":{"posInfo":{"left":1,"top":2,"width":3,"height":4},"windowHandle":5}})"));
    EXPECT_EQ(sent[3]["param"], J(R"({"btn":6,"customMenu":{"id":"menu-a"}})"));
    EXPECT_EQ(sent[4]["param"], J(R"({"btn":12,"callInfo":{"attendeeList":null,"windowHandle":9}})"));
    EXPECT_EQ(sent[5]["param"]["btnInfo"]["windowHandle"].asInt(), 5);
    EXPECT_EQ(sent[6]["param"], J(R"({"btn":0,"inviteInfo":{"isInviteWndOnTop":true,"windowHandle":8}})"));
    EXPECT_EQ(h_.log.AllText().find("1234567"), std::string::npos);
    EXPECT_NE(h_.log.AllText().find("123***67"), std::string::npos);
}

TEST_F(MeetingSink, ReservedButtons) {
    sink_.OnClickReservedInjectBtn(static_cast<tagReservedInjectBtn>(2), new LanguageInfo{7}, "k");
    sink_.OnClickReservedInjectBtn(static_cast<tagReservedInjectBtn>(2), new LanguageInfo{0}, "k");
    sink_.OnClickReservedInjectBtn(static_cast<tagReservedInjectBtn>(3), new tagCustomInputInjectInfo{"v"}, "k");
    sink_.OnClickReservedInjectBtn(static_cast<tagReservedInjectBtn>(1), new CTDInfo{true, "d", "c", "b"}, "");
    sink_.OnClickReservedInjectBtn(static_cast<tagReservedInjectBtn>(5), nullptr, "k");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0]["param"], J(R"({"btn":2,"id":"k","data":{"language":1}})"));
    EXPECT_EQ(sent[1]["param"], J(R"({"btn":2,"id":"k","data":{"language":0}})"));
    EXPECT_EQ(sent[2]["param"], J(R"({"btn":3,"id":"k","data":{"value":"v"}})"));
    EXPECT_EQ(
        sent[3]["param"],
        J(R"({"btn":1,"id":"","data":{"isOpen":true,"defaultNumber":"d","callbackNumber":"b","customNumber":"c"}})"));
    EXPECT_EQ(sent[4]["param"], J(R"({"btn":5,"id":"k"})"));
}

// ---------------------------------------------------------------- slot table

struct SlotCase {
    const char* name;
    std::function<void(WinUIEventCallback&)> raise;
    const char* expected;  // the one message sent, or "" for none
};

class SinkSlots : public MeetingSink, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SinkSlots, SendsExactlyTheExpectedMessage) {
    GetParam().raise(sink_);
    const auto sent = Sent();
    if (std::string(GetParam().expected).empty()) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], J(GetParam().expected)) << sent[0].toStyledString();
}

tagKivHwndInfo TwoWindows() {
    tagKivHwndInfo info{};
    info.hwndInfoList[0] = {11, 1, true};
    info.hwndInfoList[1] = {12, 2, false};
    info.hwndListLength = 2;
    return info;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SinkSlots,
    ::testing::Values(
        SlotCase{"StartShareConverted", [](auto& s) { s.OnStartShareResult(430400015, "t"); },
                 R"({"rps":1013,"result":{"code":20005,"msg":"t"}})"},
        SlotCase{"VmrListFailureAsReceived", [](auto& s) { s.OnVmrListResult(5, "t", {}, {}); },
                 R"({"rps":1027,"result":{"code":5,"msg":"t","data":{"result":5}}})"},
        SlotCase{"RemoteControlType2SendsNothing",
                 [](auto& s) {
                     s.OnMonitorShareRemoteControlNotify(0, "", tagKivRemoteControlStatus{2, {}, {}, 1, 0});
                 },
                 ""},
        SlotCase{"RemoteControlType1",
                 [](auto& s) {
                     s.OnMonitorShareRemoteControlNotify(0, "", tagKivRemoteControlStatus{1, "55", "n", 3, 0});
                 },
                 R"({"nty":6,"param":{"state":3,"name":"n","number":"55"}})"},
        SlotCase{
            "ShareMonitor",
            [](auto& s) {
                s.OnShareStateNotify(tagKivShareStateInfo{1, "a", "b", 0, 0, 3, 2, 0});
            },
            R"({"nty":2,"param":{"state":1,"name":"a","number":"b","stopShareReason":0,"shareType":0,"monitor":2,"monitorIndex":2}})"},
        SlotCase{
            "ShareWindow",
            [](auto& s) {
                s.OnShareStateNotify(tagKivShareStateInfo{1, "a", "b", 1, 99, 1, 0, 4});
            },
            R"({"nty":2,"param":{"state":1,"name":"a","number":"b","stopShareReason":4,"shareType":1,"shareHwnd":99}})"},
        SlotCase{"ShareOtherKind",
                 [](auto& s) {
                     s.OnShareStateNotify(tagKivShareStateInfo{0, "", "", 5, 0, 0, 0, 0});
                 },
                 R"({"nty":2,"param":{"state":0,"name":"","number":"","stopShareReason":0}})"},
        SlotCase{
            "CallStateMapped",
            [](auto& s) {
                s.OnCallStateNotify(static_cast<tagKivCallState>(4), tagCallRecordInfo{0, 7, {}, {}, "", 0, 0, 0, 0});
            },
            R"({"nty":14,"param":{"state":1,"callId":7}})"},
        SlotCase{"CallStateOutOfRange",
                 [](auto& s) { s.OnCallStateNotify(static_cast<tagKivCallState>(5), tagCallRecordInfo{}); }, ""},
        SlotCase{
            "CallInfoEmptyEnd",
            [](auto& s) {
                s.OnCallInfoNotify(tagCallRecordInfo{1, 2, "n", "p", "s", 1, 0, 0, 0});
            },
            R"({"nty":15,"param":{"callType":1,"peerNum":"n","peerName":"p","startTime":"s","endTime":"","isCallOut":1,"callId":2}})"},
        SlotCase{"EmptyConfList", [](auto& s) { s.OnConfListNotify({}); },
                 R"({"nty":13,"param":{"result":0,"update_type":0,"conf_count":0,"conf_list_info":null}})"},
        SlotCase{"SliderFailureTwoReplies", [](auto& s) { s.OnCheckSliderAndGetVerifyCodeResult(7, "t"); },
                 R"({"rps":1032,"result":{"code":7,"msg":"t"}})"},
        SlotCase{"AccessNumberAsPlainString",
                 [](auto& s) { s.OnGetConfPstnAccessNumberResultNotify(0, "t", "+86 10"); },
                 R"({"rps":1052,"result":{"code":0,"msg":"t","data":"+86 10"}})"},
        SlotCase{"DeviceTypeAsPlainInt",
                 [](auto& s) { s.OnAVDeviceCtrlResultNotify(0, "t", KivHostSdk::DEVICE_TYPE_SPK); },
                 R"({"rps":1054,"result":{"code":0,"msg":"t","data":1}})"},
        SlotCase{"IncomingCallAnswer", [](auto& s) { s.OnSetIncomingAnswerResultNotify(0, KIV_INCOMING_CALL); },
                 R"({"rps":1049,"result":{"code":0,"msg":"Success.:成功"}})"},
        SlotCase{"IncomingConfAnswer",
                 [](auto& s) { s.OnSetIncomingAnswerResultNotify(0, static_cast<tagKIVIncomingType>(2)); },
                 R"({"rps":1050,"result":{"code":0,"msg":"Success.:成功"}})"},
        SlotCase{
            "EmptyMicList", [](auto& s) { s.OnMicDeviceInfoNotify({}); },
            R"({"rps":1060,"result":{"code":0,"msg":"","data":{"result":0,"device_type":0,"device_num":0,"array":null}}})"},
        SlotCase{
            "CameraListHasOrientation",
            [](auto& s) {
                s.OnCameraDeviceInfoNotify({KivHostSdk::tagCameraDetailInfo{9, 1, "cam", 90, 1}});
            },
            R"({"rps":1060,"result":{"code":0,"msg":"","data":{"result":0,"device_type":2,"device_num":1,"array":[{"index":1,"name":"cam","device_index_id":9,"camera_orient":90,"is_using":1}]}}})"},
        SlotCase{"VolumeOnFailure",
                 [](auto& s) { s.OnGetDeviceVolumeResultNotify(412200002, KivHostSdk::DEVICE_TYPE_MIC, 30); },
                 R"({"rps":1062,"result":{"code":2,"msg":"","data":{"device_type":0,"volume":30}}})"},
        SlotCase{"MicLevelNeverSent", [](auto& s) { s.OnMicLevelChange(3); }, ""},
        SlotCase{"RenderListFailure", [](auto& s) { s.OnGetRenderWindowInfoListResult(3, "t", TwoWindows()); },
                 R"({"rps":1073,"result":{"code":3,"msg":"t","data":null}})"},
        SlotCase{
            "RenderListEvent", [](auto& s) { s.OnRenderWindowInfoList(TwoWindows()); },
            R"({"nty":34,"param":{"hwndListLength":2,"hwndInfoList":[{"renderHandle":11,"hwndType":1},{"renderHandle":12,"hwndType":2}]}})"},
        SlotCase{
            "AudioFrameWithoutBuffer",
            [](auto& s) {
                s.OnAudioFrameNotify(KivHostSdk::tagAudioFrame{1, 2, 3, 4, 5, nullptr, 6, 7});
            },
            R"({"nty":35,"param":{"AudioFrameData":{"eFrameType":1,"iSamples":2,"iSamplesPerSec":3,"iBytesPerSample":4,"iChannels":5,"uiDataLen":6,"uiBufferLen":7}}})"},
        SlotCase{
            "VmrConflict",
            [](auto& s) {
                KivHostSdk::tagJoinConfFailedInfo info{};
                info.mediaType = 5;
                s.OnJoinVmrConfConflictInfoNotify(info);
            },
            R"({"nty":36,"param":{"conflictConfId":"","conflictConfSubject":"","conflictConfOwnerName":"","isConflictConfOwner":0,"confId":"","confPwd":"","accessNumber":"","mediaType":1,"supportTerminal":true}})"},
        SlotCase{"ModifyCycleFailureKeepsResult", [](auto& s) { s.OnModifyCycleConfResult(9, "t"); },
                 R"({"rps":1083,"result":{"code":9,"msg":"t","data":{"result":9}}})"},
        SlotCase{"AnswerTypeCarriesReason", [](auto& s) { s.OnSetAnswerTypeResult(9, "why"); },
                 R"({"rps":1099,"result":{"code":9,"msg":"why","data":{"result":9,"reasonDesc":"why"}}})"},
        SlotCase{"EmptyDocList", [](auto& s) { s.OnQueryDocFileListsResult(0, "t", {}); },
                 R"({"rps":1103,"result":{"code":0,"msg":"t","data":{"docFileList":null}}})"},
        SlotCase{"ApplicationTextUnparsed", [](auto& s) { s.OnApplicationNotify("{not json"); },
                 R"({"nty":40,"param":{"applicationJsonInfo":"{not json"}})"},
        SlotCase{"UploadSelfAvatar", [](auto& s) { s.OnUploadSelfAvatarResult(5, "x"); },
                 R"({"rps":1117,"result":{"code":5,"msg":"x"}})"},
        SlotCase{"UserSavePathFailure",
                 [](auto& s) {
                     s.OnGetUserSavePathResult(3, "t", tagKivUserSavePathInfo{1, "/p"});
                 },
                 R"({"rps":1129,"result":{"code":3,"msg":"t","data":null}})"},
        SlotCase{"UserSavePathSuccess",
                 [](auto& s) {
                     s.OnGetUserSavePathResult(0, "t", tagKivUserSavePathInfo{1, "/p"});
                 },
                 R"({"rps":1129,"result":{"code":0,"msg":"t","data":{"pathType":1,"path":"/p"}}})"},
        SlotCase{"LockedStateOnFailure",
                 [](auto& s) { s.OnGetConfLockedStateResult(2, "t", static_cast<tagKivLockedState>(1)); },
                 R"({"rps":1145,"result":{"code":2,"msg":"t","data":{"state":1}}})"},
        SlotCase{"ProjectionDataWhateverTheResult",
                 [](auto& s) { s.OnStartProjectionResult(4, "t", tagKivStartProjectionResult{"r1"}); },
                 R"({"rps":1156,"result":{"code":4,"msg":"t","data":{"randomNumber":"r1"}}})"},
        SlotCase{"SpeakerListNeverSent", [](auto& s) { s.OnSpeakerListChanged(tagKivSpeakerList{}); }, ""},
        SlotCase{"ClearCallbackLogsOnly", [](auto& s) { s.OnClearCallbackAndNotifyResult(0, ""); }, ""},
        SlotCase{"NoArgumentEventHasNullParam", [](auto& s) { s.OnVideoAttendeeListChanged(); },
                 R"({"nty":58,"param":null})"},
        SlotCase{
            "ErrorListAtTopLevel",
            [](auto& s) {
                s.OnErrorMsgListChange(tagKivErrorMsgListInfo{{{2, "b"}, {1, "a"}}, {}});
            },
            R"({"nty":63,"param":{"errorMsgList":[{"first":1,"second":"a"},{"first":2,"second":"b"}],"errorTipStyleList":null}})"},
        SlotCase{"MediaLogUnderRet",
                 [](auto& s) {
                     s.OnRequestMediaSeparateLogNotify(tagKivErrorResult{3, "d"});
                 },
                 R"({"nty":64,"param":{"ret":{"result":3,"reasonDesc":"d"}}})"},
        SlotCase{"EmptyWaitingList", [](auto& s) { s.OnWaitingListChanged({}); },
                 R"({"nty":70,"param":{"numOfAttendee":0,"attendees":null}})"},
        SlotCase{"OpenSubtitleFlagOnFailure", [](auto& s) { s.OnOpenSubtitleResult(6, "t", 1); },
                 R"({"rps":1184,"result":{"code":6,"msg":"t","data":{"isOpen":1}}})"},
        SlotCase{"SupportSubtitle", [](auto& s) { s.OnGetConfIsSupportSubtitleResult(0, "t", 1); },
                 R"({"rps":1203,"result":{"code":0,"msg":"t","data":{"isSupport":1}}})"},
        SlotCase{
            "CreateFinished",
            [](auto& s) {
                KivHostSdk::tagCreateConfResult r{};
                Put(r.confId, "c1");
                s.OnCreateConfFinishedNotify(0, "", r);
            },
            R"({"nty":84,"param":{"ret":0,"reason":"","createConfResult":{"url":"","confId":"c1","confRole":0,"hostPwd":"","guestPwd":"","subject":"","startTime":"","endTime":"","startTimeStamp":0,"endTimeStamp":0,"schedulerName":""}}})"},
        SlotCase{"PerfAlert",
                 [](auto& s) {
                     s.OnPerfAlertNotify(tagKivPerfAlertInfo{2, true});
                 },
                 R"({"nty":93,"param":{"info":{"type":2,"hasAlert":true}}})"},
        SlotCase{"StartCallSuccess", [](auto& s) { s.OnStartCallResult(0, "t"); },
                 R"({"rps":1040,"result":{"code":0,"msg":"t"}})"}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST_F(MeetingSink, RenderListCountBeyondTheArrayIsBounded) {
    tagKivHwndInfo info = TwoWindows();
    info.hwndListLength = 500;
    sink_.OnRenderWindowInfoList(info);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["param"]["hwndInfoList"].size(), 128u);
}

TEST_F(MeetingSink, RequestVerifyCodeRepliesToBothCommands) {
    KivHostSdk::tagGetSliderResultInfo slider{};
    Put(slider.shadowImageName, "s.png");
    slider.pointY = 40;
    sink_.OnRequestVerifyCodeOrGetSliderResult(7, "t", true, slider);
    EXPECT_EQ(Ids(), (std::vector<int>{1033, 1036}));
    h_.channel.ClearSent();
    sink_.OnRequestVerifyCodeOrGetSliderResult(0, "t", true, slider);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["result"]["data"]["pointY"].asInt(), 40);
    h_.channel.ClearSent();
    sink_.OnRequestVerifyCodeOrGetSliderResult(0, "t", false, slider);
    EXPECT_EQ(Ids(), (std::vector<int>{1033}));
}

TEST_F(MeetingSink, IncomingCallThenCallState) {
    KivHostSdk::tagCallInComingInfo info{};
    info.callType = 1;
    sink_.OnCallIncomingNotify(info);
    EXPECT_EQ(Ids(), (std::vector<int>{-21, -14}));
    EXPECT_EQ(Sent()[1]["param"], J(R"({"state":0,"reason":0,"callId":0})"));
}

struct EndReasonCase {
    uint32_t reason, success, callOut, selfHangUp, expected;
};

TEST(CallEndReason, Table) {
    const EndReasonCase cases[] = {{1, 1, 1, 1, 8}, {0, 1, 1, 1, 1}, {0, 1, 0, 0, 1}, {0, 1, 1, 0, 2},
                                   {0, 0, 1, 1, 3}, {0, 0, 0, 1, 4}, {3, 0, 0, 0, 8}};
    for (const auto& c : cases) {
        tagCallRecordInfo record{};
        record.reason = c.reason;
        record.isCallSuccess = c.success;
        record.isCallOut = c.callOut;
        record.isSelfHangUp = c.selfHangUp;
        EXPECT_EQ(WinUIEventCallback::convertEndCallReasonCode(&record), c.expected);
    }
    EXPECT_EQ(WinUIEventCallback::convertEndCallReasonCode(nullptr), 0u);
}

TEST_F(MeetingSink, BookingAndDetailData) {
    auto detail = std::make_unique<KivHostSdk::tagConfDetail>();
    *detail = KivHostSdk::tagConfDetail{};
    detail->recordType = 3;
    detail->confServerType = 0;
    std::list<KivHostSdk::tagAttendeeBaseInfo> none;
    sink_.OnBookConfResult(0, "t", none, *detail);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    const Json::Value& info = sent[0]["result"]["data"]["get_conf_info_result"];
    EXPECT_EQ(info["num_of_addendee"].asInt(), 0);
    EXPECT_TRUE(info["attendee"].isNull());
    EXPECT_EQ(info["conf_list_info"]["is_record"].asInt(), 1);
    EXPECT_FALSE(info["conf_list_info"].isMember("is_live"));
    EXPECT_TRUE(info["conf_list_info"]["support_terminal"].asBool());
    EXPECT_EQ(sent[1]["rps"].asInt(), 1038);
    h_.channel.ClearSent();
    std::vector<KivHostSdk::tagSubCycleConfParam> subs;
    detail->recordType = 1;
    detail->confServerType = 2;
    sink_.OnConfDetailResult(0, "t", none, *detail, subs);
    sent = Sent();
    const Json::Value& conf = sent[0]["result"]["data"]["get_conf_info_result"]["conf_list_info"];
    EXPECT_EQ(conf["is_record"].asInt(), 0);
    EXPECT_EQ(conf["is_live"].asInt(), 1);
    EXPECT_FALSE(conf["support_terminal"].asBool());
    EXPECT_TRUE(conf.isMember("cycleParam"));
    EXPECT_FALSE(conf.isMember("subConfParam"));
    h_.channel.ClearSent();
    sink_.OnBookConfResult(111070009, "t", none, *detail);
    EXPECT_EQ(Sent()[0]["result"]["data"], J(R"({"result":20001})"));
}

}  // namespace
