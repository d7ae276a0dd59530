// The flat C functions against a real host process built on the channel kit: start-up,
// requests as the host receives them, replies, time-outs on the virtual clock, the
// disconnect rule and the result codes of the common frame.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "AgentState.h"
#include "CallbackManager.h"
#include "ChannelCipher.h"
#include "CommandFrame.h"
#include "Message.h"
#include "agent_host_fixture.h"
#include "recording_sinks.h"

namespace kivsdkagent {
std::string HostProgramPath(const std::string& exePath);
std::string HostCommandLine(const std::string& hostPath, const std::string& logPath, unsigned pid, int logLevel);
}  // namespace kivsdkagent

namespace {

namespace fs = std::filesystem;
using agenttest::Parse;
using agenttest::ProcessEnds;
using agenttest::Put;
using kivsdkagent::kCommonFailure;
using kivsdkagent::kParamError;

struct CommandRow {
    const char* name;
    std::function<int()> call;
    const char* op;
    const char* expected;  // the request, as JSON text
};

// The process-long result sink of these tests.
RecordingCallback& ApiSink() {
    static RecordingCallback sink;
    return sink;
}

class AgentApiTest : public agenttest::AgentHostTest {
protected:
    AgentApiTest() : AgentHostTest(ApiSink(), "kiv_agent_api_") {}

    bool Wait(const char* op, SinkCall* out = nullptr, uint64_t stepMs = 5) {
        return cb_.log.WaitFor(op, out, 60, Tick(stepMs));
    }
    int ExitWithClock() { return WithMovingClock([] { return Exit(); }); }

    void StartAgent() {
        SinkCall c;
        ASSERT_NO_FATAL_FAILURE(StartHost(&c));
        initRequest_ = Parse(c.msg);  // the host echoes the request it received
        EXPECT_EQ(c.extra, "test-host 1.0");
    }

    // The request as the host received it (the host echoes it as the reply's message).
    Json::Value Sent(const char* op, int expectCode = 0) {
        SinkCall c;
        EXPECT_TRUE(Wait(op, &c)) << op;
        EXPECT_EQ(c.code, expectCode) << op;
        return Parse(c.msg);
    }

    // Calls each command and checks the request the host received, member by member.
    void ExpectSent(const std::vector<CommandRow>& rows) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            ASSERT_EQ(r.call(), 0);
            const Json::Value got = Sent(r.op);
            const Json::Value want = Parse(r.expected);
            ASSERT_TRUE(want.isObject());
            EXPECT_EQ(got.getMemberNames(), want.getMemberNames()) << got.toStyledString();
            for (const auto& k : want.getMemberNames()) EXPECT_EQ(got[k], want[k]) << k << ": " << got[k].toStyledString();
        }
    }

    Json::Value initRequest_;
};

TEST(AgentStartup, HostPathAndCommandLine) {
    EXPECT_EQ(kivsdkagent::HostProgramPath("/opt/app/"), "/opt/app/KivSdk/KivSdk");
    EXPECT_EQ(kivsdkagent::HostProgramPath("/opt/app/host.exe"), "/opt/app/host.exe");
    EXPECT_EQ(kivsdkagent::HostCommandLine("/opt/app/KivSdk/KivSdk", "/var/log/kiv/", 42, 2),
              "\"/opt/app/KivSdk/KivSdk\" model=UISdk logPath=/var/log/kiv/ Pid=42 logLevel=2");
}

TEST_F(AgentApiTest, InitSendsItsParametersAndCommandsReachTheHost) {
    SetEnableRtc(true);
    info_.siteType = 3;
    info_.logKeepDays = 9;
    info_.isSupportMultiAppLogin = true;
    info_.disableImnbr = true;
    Put(info_.appVersion, "5.1");
    Put(info_.userDataPath, (dir_ / "data/").string());
    StartAgent();
    SetEnableRtc(false);
    const std::string logFolder = (dir_ / "log").string() + "/";
    const Json::Value wantInit = Parse(R"({"description":"Init","cmd":1001,"param":{"appId":"app-under-test",
        "authType":0,"siteType":3,"logPath":")" + logFolder + R"(","userDataPath":")" + std::string(info_.userDataPath) +
        R"(","logKeepDays":9,"enableRtc":true,"preferredCamera":"","isSupportMultiAppLogin":1,
        "workSpacePluginDownloadUrl":"","logLevel":2,"appVersion":"5.1","disableImnbr":true}})");
    EXPECT_EQ(initRequest_, wantInit) << initRequest_.toStyledString();

    KivWaterMarkInfo wm{};
    Put(wm.content, "mark");
    wm.color = 7;
    KivStartShareInfo share{};
    share.shareType = 1;
    share.appShareInfo.appHandle = 0x100000001ull;
    share.operatableUiMonitor = {1, 2, 3};
    KivStartCallInfo call{};
    Put(call.callerName, "me");
    Put(call.calleeInfo.thirdUserId, "u-1");
    call.callType = 1;
    KivConfAttendee att[2]{};
    Put(att[0].name, "A");
    Put(att[0].number, "100");
    Put(att[0].accountId, "acc");
    att[0].type = 1;
    Put(att[1].name, "B");
    att[1].autoInviteType = 4;
    KivCreateConfInfo conf{};
    Put(conf.subject, "Weekly");
    conf.mediaType = 2;
    conf.needPassword = true;
    conf.allowRecord = true;
    conf.concurrentParticipants = 50;
    const std::vector<CommandRow> rows = {
        {"Config", [] { return Config(R"({"a":[1,2]})"); }, "OnConfigResult",
         R"({"description":"Config","cmd":1003,"param":{"a":[1,2]}})"},
        {"Config array", [] { return Config("[]"); }, "OnConfigResult",
         R"({"description":"Config","cmd":1003,"param":[]})"},
        {"CleanConfig", [] { return CleanConfig(); }, "OnCleanConfigResult", R"({"description":"Config","cmd":1017})"},
        {"EnableFeature", [] { return EnableFeature(5, true); }, "OnEnableFeature",
         R"({"description":"EnableFeature","cmd":1022,"param":{"type":5,"isEnable":true}})"},
        {"SetLanguage", [] { return SetLanguage(1); }, "OnSetLanguageResult",
         R"({"description":"SetLanguage","cmd":1007,"param":{"language":1,"languageCode":""}})"},
        {"SetLanguageWithCode", [] { return SetLanguageWithCode(2, "en-US"); }, "OnSetLanguageResult",
         R"({"description":"SetLanguage","cmd":1007,"param":{"language":2,"languageCode":"en-US"}})"},
        {"SetShareScreenPermission", [] { return SetShareScreenPermission(false); },
         "OnSetShareScreenPermissionResult",
         R"({"description":"SetShareScreenPermission","cmd":1114,"param":{"permission":false}})"},
        {"SetWaterMark", [&] { return SetWaterMark(&wm); }, "OnSetWaterMarkInjectInfoResult",
         R"({"description":"SetWaterMarkInjectInfo","cmd":1044,"param":{"content":"mark","color":7}})"},
        {"SetUserSavePath", [] { return SetUserSavePath(1, "/tmp/x"); }, "OnSetUserSavePath",
         R"({"description":"SetFileSavePath","cmd":1051,"param":{"type":1,"path":"/tmp/x"}})"},
        {"GetUserState", [] { return GetUserState(); }, "OnGetUserStateResult",
         R"({"description":"GetUserState","cmd":1053,"param":null})"},
        {"SetShareStrategy", [] { return SetShareStrategy(2); }, "OnSetShareStrategyResult",
         R"({"description":"ShowMeetingWindow","cmd":1058,"param":{"type":2}})"},
        {"SetShareAudio", [] { return SetShareAudio(true); }, "OnSetShareAudioResult",
         R"({"description":"ShowMeetingWindow","cmd":1059,"param":{"isEnable":true}})"},
        {"Logout", [] { return Logout(); }, "OnLogoutResult", R"({"description":"logout","cmd":1005})"},
        {"LeaveConf", [] { return LeaveConf(); }, "OnLeaveConfResult", R"({"description":"LeaveConf","cmd":1011})"},
        {"EndConf", [] { return EndConf(); }, "OnEndConfResult", R"({"description":"EndConf","cmd":1012})"},
        {"StopShare", [] { return StopShare(); }, "OnStopShareResult", R"({"description":"StopShare","cmd":1014})"},
        {"RenameSelf", [] { return RenameSelf("New Name"); }, "OnRenameSelfResult",
         R"({"description":"RenameSelf","cmd":1015,"param":{"name":"New Name"}})"},
        {"StartShare app", [&] { return StartShare(&share); }, "OnStartShareResult",
         R"({"description":"StartShare","cmd":1013,"param":{"shareType":1,"appShareInfo":{"appHandle":4294967297},
             "uiControlMonitor":{"monitor":1,"monitorMode":2,"monitorIndex":3}}})"},
        {"StartCall", [&] { return StartCall(&call); }, "OnStartCallResult",
         R"({"description":"StartCall","cmd":1040,"param":{"callerName":"me","calleeName":"","calleeNumber":"",
             "calleeThirdUserId":"u-1","callType":1}})"},
        {"SetCallIncomingAnswerResult", [] { return SetCallIncomingAnswerResult(1); },
         "OnSetCallIncomingAnswerTypeResult",
         R"({"description":"SetCallIncomingAnswerResult","cmd":1049,"param":{"type":1}})"},
        {"SetConfIncomingAnswerResult", [] { return SetConfIncomingAnswerResult(0); },
         "OnSetConfIncomingAnswerTypeResult",
         R"({"description":"SetConfIncomingAnswerResult","cmd":1050,"param":{"type":0}})"},
        {"AddAttendee", [&] { return AddAttendee(att, 2); }, "OnAddAttendeeResult",
         R"({"description":"AddAttendee","cmd":1010,"param":{"attendees":[
             {"name":"A","aliasCN":"","aliasEN":"","extendedField":"","number":"100","thirdUserId":"",
              "accountId":"acc","userUuid":"","orgId":"","type":1},
             {"name":"B","aliasCN":"","aliasEN":"","extendedField":"","number":"","thirdUserId":"",
              "accountId":"","userUuid":"","orgId":"","type":0}]}})"},
        {"CreateConf", [&] { return CreateConf(&conf, att, 1); }, "OnCreateConfResult",
         R"({"description":"CreateConf","cmd":1008,"param":{"mediaType":2,"needPassword":1,"subject":"Weekly",
             "allowRecord":true,"isAutoRecord":false,"vmrId":"","callInRestrictionType":0,"support_terminal":false,
             "vmrConfIdType":0,"guestPwd":"","isOpenWaitingRoom":false,"concurrentParticipants":50,"confResType":0,
             "defaultSummaryState":0,"autoPublishSummary":false,"autoMuteMode":0,"hardTerminalAutoMuteMode":0,
             "supportMultiShare":false,"supportWatermark":false,"forbiddenScreenShots":false,
             "supportDataGuardAudio":false,"supportDataGuardVideo":false,"applicationsAttribute":"",
             "attendees":[{"name":"A","aliasCN":"","aliasEN":"","extendedField":"","number":"100",
             "thirdUserId":"","orgId":"","type":1,"autoInviteType":0}]}})"},
    };
    ExpectSent(rows);
    EXPECT_EQ(ExitWithClock(), 0);
    started_ = false;
    SinkCall c;
    ASSERT_TRUE(cb_.log.WaitFor("OnExitResult", &c, 1));
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(c.msg, "");
    EXPECT_FALSE(AgentState::GetInstance().IsInited());
    EXPECT_EQ(LeaveConf(), 90004);
}

TEST_F(AgentApiTest, JoinByIdSendsOptAndOpenSpeakerFlag) {
    StartAgent();
    KivJoinConfByIdInfo j{};
    Put(j.confId, "123456");
    Put(j.password, "pw");
    Put(j.name, "Me");
    Put(j.confPrefix, "p");
    j.isCascadingMeeting = true;
    ASSERT_EQ(JoinConfById(&j), 0);
    const Json::Value got = Sent("OnJoinConfByIdResult");
    const Json::Value want = Parse(R"({"description":"JoinConfById","cmd":1009,"opt":0,"param":{"confId":"123456",
        "password":"pw","name":"Me","isOpenSpk":true,"isStopConflictConf":false,"aliasCN":"","aliasEN":"",
        "extendedField":"","corpTrustAppId":"","isCascadingMeeting":true,"confPrefix":"p"}})");
    EXPECT_EQ(got, want) << got.toStyledString();

    KivJoinConfByRandomInfo r{};
    Put(r.confId, "9");
    Put(r.random, "rnd");
    r.isCloseSpk = true;
    ASSERT_EQ(JoinConfByRandom(&r), 0);
    EXPECT_EQ(Sent("OnJoinConfByRandomResult"),
              Parse(R"({"description":"JoinConfByRandom","cmd":1045,"opt":0,"param":{"confId":"9","random":"rnd",
                  "name":"","domain":"","isOpenSpk":false}})"));
}

TEST_F(AgentApiTest, BookingAndRoomCommandsReachTheHost) {
    StartAgent();
    KivAttendeeInfo att[1]{};
    Put(att[0].name, "Ann");
    Put(att[0].email, "a@x");
    att[0].role = 1;
    att[0].type = 2;
    att[0].isMute = true;
    KivBookConfParam book{};
    Put(book.subject, "Plan");
    book.startTime = 1700000000;
    book.duration = 60;
    book.vmrFlag = true;  // sent as set even without a room id
    book.attendees = att;
    book.attendeeCount = 1;
    ASSERT_EQ(BookConf(&book), 0);
    Json::Value got = Sent("OnBookConfResult");
    EXPECT_EQ(got["cmd"].asInt(), 1024);
    EXPECT_EQ(got["param"]["vmrFlag"], true);
    EXPECT_FALSE(got["param"].isMember("customInfo"));
    EXPECT_EQ(got["param"]["startTime"].asInt64(), 1700000000);
    EXPECT_EQ(got["param"]["attendees"],
              Parse(R"([{"name":"Ann","aliasCN":"","aliasEN":"","extendedField":"","number":"","email":"a@x","sms":"",
                  "role":1,"isMute":true,"isAutoInvite":false,"thirdUserId":"","accountId":"","userUuid":"",
                  "orgId":"","type":2}])"));
    EXPECT_EQ(got["param"].size(), 35u) << got["param"].toStyledString();

    book.attendeeCount = 0;  // a list pointer without entries travels as null
    Put(book.customInfo, "ci");
    ASSERT_EQ(BookConf(&book), 0);
    got = Sent("OnBookConfResult");
    EXPECT_TRUE(got["param"].isMember("attendees"));
    EXPECT_TRUE(got["param"]["attendees"].isNull());
    EXPECT_EQ(got["param"]["customInfo"], "ci");
    book.attendees = nullptr;
    book.attendeeCount = 5;
    ASSERT_EQ(BookConf(&book), 0);
    EXPECT_FALSE(Sent("OnBookConfResult")["param"].isMember("attendees"));

    KivEditConfParam edit{};
    Put(edit.confId, "c1");
    edit.isLiveOn = true;
    edit.autoMuteMode = -1;
    ASSERT_EQ(EditConf(&edit), 0);
    const Json::Value e1 = Sent("OnEditConfResult");
    ASSERT_EQ(EidtConf(&edit), 0);
    const Json::Value e2 = Sent("OnEditConfResult");
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(e1["description"], "EidtConf");
    EXPECT_EQ(e1["cmd"].asInt(), 1026);
    EXPECT_EQ(e1["param"]["confId"], "c1");
    EXPECT_EQ(e1["param"]["isLiveOn"], true);
    EXPECT_EQ(e1["param"]["autoMuteMode"].asInt(), -1);
    EXPECT_FALSE(e1["param"].isMember("guestPwd"));

    ASSERT_EQ(CancelConf("c1"), 0);
    EXPECT_EQ(Sent("OnCancelConfResult"), Parse(R"({"description":"CancelConf","cmd":1025,"param":{"confId":"c1"}})"));
    ASSERT_EQ(GetConfDetail("c2"), 0);
    EXPECT_EQ(Sent("OnGetConfDetailResult"),
              Parse(R"({"description":"GetConfDetail","cmd":1028,"param":{"confId":"c2"}})"));
    ASSERT_EQ(GetVmrList(), 0);
    EXPECT_EQ(Sent("OnVmrList"), Parse(R"({"description":"GetVmrList","cmd":1027})"));
    KivChangeVmrInfoParam vmr{};
    Put(vmr.vmrId, "v1");
    Put(vmr.chairPwd, "c");
    vmr.confAllowJoinUser = 2;
    ASSERT_EQ(ChangeVmrInfo(&vmr), 0);
    EXPECT_EQ(Sent("OnChangeVmrInfo"),
              Parse(R"({"description":"ChangeVmrInfo","cmd":1029,"param":{"vmrId":"v1","vmrName":"","chairPwd":"c",
                  "guestPwd":"","allowGuestStartConf":false,"confAllowJoinUser":2,"isOpenWaitingRoom":false}})"));
}

std::string Decrypted(const Json::Value& v) {
    char buf[512];
    if (DecryptFromBase64(GetChannelCipherKey(), v.asString(), buf, sizeof buf) != 0) return "<undecryptable>";
    return buf;
}

TEST_F(AgentApiTest, ProxyCredentialsAndTokensTravelProtected) {
    StartAgent();
    EXPECT_EQ(GetProxy(), 1) << "no reserved sink yet";
    KivInnerHttpProxyInfo inner{};
    Put(inner.server, "10.0.0.8");
    inner.port = 65535;
    Put(inner.account, "proxy-user");
    Put(inner.password, "proxy-pass");
    EXPECT_EQ(SetInnerHttpProxyInfo(&inner), 1);
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);

    ASSERT_EQ(SetInnerHttpProxyInfo(&inner), 0);
    Json::Value got = Sent("OnSetInnerHttpProxyInfoResult");
    const Json::Value& ip = got["param"]["innerHttpProxyInfo"];
    EXPECT_EQ(ip["server"], "10.0.0.8");
    EXPECT_EQ(ip["port"].asInt(), 65535);
    EXPECT_NE(ip["account"], "proxy-user");
    EXPECT_NE(ip["password"], "proxy-pass");
    EXPECT_EQ(Decrypted(ip["account"]), "proxy-user");
    EXPECT_EQ(Decrypted(ip["password"]), "proxy-pass");

    KivProxyInfo proxy{};
    proxy.proxyConfigPolicy = 2;
    Put(proxy.server, "proxy.example.com");
    proxy.port = 8080;
    Put(proxy.account, "pa");
    ASSERT_EQ(SetProxyInfo(&proxy), 0);
    got = Sent("OnSetProxyInfoResult");
    EXPECT_EQ(got["cmd"].asInt(), 1006);
    EXPECT_EQ(got["param"]["port"].asInt(), 8080);
    EXPECT_EQ(Decrypted(got["param"]["account"]), "pa");
    EXPECT_EQ(got["param"]["password"], "") << "an empty password stays empty";

    KivAccountAndTokenAuthInfo tok{};
    Put(tok.account, "bob");
    Put(tok.token, std::string(40, 't'));
    ASSERT_EQ(LoginByToken(&tok), 0);
    got = Sent("OnLoginByTokenResult");
    EXPECT_EQ(Decrypted(got["param"]["token"]), std::string(40, 't'));
    EXPECT_EQ(Decrypted(got["param"]["account"]), "bob");
}

TEST_F(AgentApiTest, WindowDeviceAndDeploymentCommandsReachTheHost) {
    StartAgent();
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    const uint64_t handles[] = {5, 0, 7};
    const uint64_t zero[] = {0};
    KivServerInfo server{};
    Put(server.serverAddr, "meet.example.com");
    server.serverPort = 443;
    KivJoinConfByLinkInfo link{};
    Put(link.siteUrl, "https://s");
    Put(link.random, "r1");
    KivSettingWindowConfig settings{};
    settings.qualityArea_isHide = true;
    KivExternalInvitee inv[2]{};
    Put(inv[0].name, "x");
    inv[1].state = 3;
    KivExternalInviteesInfo invitees{inv, 2};
    KivExternalInviteesInfo noList{nullptr, 3};
    KivVersionInfo ver{};
    ver.serverPort = 9;
    Put(ver.currentVersion, "1.2");
    KivThirdUserInfo third{};
    Put(third.thirdUserInfoKey, "k");
    KivStartPlayAudioFileParam play{};
    play.loopTimes = 2;
    Put(play.filePath, "/a.wav");
    KivDeployInfo deploy{};
    deploy.serverPort = -1;
    KivMeetingCustomInfo custom{};
    Put(custom.customInfo, "ci");
    const std::vector<CommandRow> rows = {
        {"SetTransparentWnd", [&] { return SetTransparentWnd(handles, 3); }, "OnSetTransparentWndResult",
         R"({"description":"SetTransparentWnd","cmd":1021,"param":{"handles":[{"handle":5}]}})"},
        {"SetTransparentWnd zero", [&] { return SetTransparentWnd(zero, 1); }, "OnSetTransparentWndResult",
         R"({"description":"SetTransparentWnd","cmd":1021,"param":{"handles":null}})"},
        {"SetServerAddress", [&] { return SetServerAddress(&server); }, "OnSetServerAddressResult",
         R"({"description":"SetServerAddress","cmd":1018,"param":{"serverAddr":"meet.example.com","serverPort":443}})"},
        {"EnablePair", [] { return EnablePair(true); }, "OnEnablePairResult",
         R"({"description":"EnablePair","cmd":1016,"param":{"isEnable":1}})"},
        {"JoinConfByLink", [&] { return JoinConfByLink(&link); }, "OnJoinConfByLinkResult",
         R"({"description":"JoinConfByLink","cmd":1020,"opt":0,"param":{"siteUrl":"https://s","random":"r1","name":"",
             "aliasCN":"","aliasEN":"","extendedField":"","idPrefix":"","isCloseSpk":false,"confId":"",
             "isOfflineJoin":false}})"},
        {"ShowMeetingWindow", [] { return ShowMeetingWindow(); }, "OnShowMeetingWindowResult",
         R"({"description":"ShowMeetingWindow","cmd":1057,"param":null})"},
        {"AVDeviceCtrl", [] { return AVDeviceCtrl(1, true); }, "OnAVDeviceCtrlResult",
         R"({"description":"AVDeviceCtrl","cmd":1054,"param":{"deviceType":1,"is_open":true}})"},
        {"UpdateExternalInviteesList", [&] { return UpdateExternalInviteesList(&invitees); },
         "OnUpdateExternalInviteesListResult",
         R"({"description":"UpdateExternalInviteesList","cmd":1162,"param":{"list":{"inviteesLength":2,"inviteesList":[
             {"name":"x","aliasCN":"","aliasEN":"","extendedField":"","acountId":"","number":"","userUuid":"",
              "orgId":"","clientDeviceType":0,"attendeeType":0,"state":0},
             {"name":"","aliasCN":"","aliasEN":"","extendedField":"","acountId":"","number":"","userUuid":"",
              "orgId":"","clientDeviceType":0,"attendeeType":0,"state":3}]}}})"},
        {"UpdateExternalInviteesList no list", [&] { return UpdateExternalInviteesList(&noList); },
         "OnUpdateExternalInviteesListResult",
         R"({"description":"UpdateExternalInviteesList","cmd":1162,"param":{"list":{"inviteesLength":3}}})"},
        {"QueryVersionInfo", [&] { return QueryVersionInfo(&ver); }, "OnQueryVersionInfoResult",
         R"({"description":"QueryVersionInfo","cmd":1163,"param":{"versionInfo":{"serverPort":9,"serverUrl":"",
             "userAccount":"","softwareType":"","currentVersion":"1.2","lastestLoginedType":0}}})"},
        {"LoginByThirdUserInfo", [&] { return LoginByThirdUserInfo(&third); }, "OnLoginByThirdUserInfoResult",
         R"({"description":"LoginByThirdUserInfo","cmd":1165,"param":{"thirdUserInfo":{"thirdUserInfoKey":"k"}}})"},
        {"StartPlayAudioFile", [&] { return StartPlayAudioFile(&play); }, "OnStartPlayAudioFileResult",
         R"({"description":"StartPlayAudioFile","cmd":1170,"param":{"audioFileParam":{"loopTimes":2,
             "filePath":"/a.wav"}}})"},
        {"SetDeployInfo", [&] { return SetDeployInfo(&deploy); }, "OnSetDeployInfoResult",
         R"({"description":"SetDeployInfo","cmd":1177,"param":{"deployInfo":{"serverAddr":"","serverPort":-1,
             "deployType":0}}})"},
        {"SwapScreenContent", [] { return SwapScreenContent(); }, "OnSwapScreenContentResult",
         R"({"description":"SwapScreenContent","cmd":1180,"param":null})"},
        {"GetScreenContentSwapInfo", [] { return GetScreenContentSwapInfo(); }, "OnGetScreenContentSwapInfoResult",
         R"({"description":"GetScreenContentSwapInfo","cmd":1181,"param":null})"},
        {"SetMeetingCustomInfo", [&] { return SetMeetingCustomInfo(&custom); }, "OnSetMeetingCustomInfoResult",
         R"({"description":"SetMeetingCustomInfo","cmd":1188,"param":{"meetingCustomInfo":{"customInfo":"ci"}}})"},
        {"GetJwtToken", [] { return GetJwtToken(); }, "OnGetJwtTokenResult",
         R"({"description":"GetJwtToken","cmd":1197,"param":null})"},
        {"GetProxy", [] { return GetProxy(); }, "OnGetProxyResult",
         R"({"description":"GetProxy","cmd":1161,"param":null})"},
    };
    ExpectSent(rows);
    ASSERT_EQ(ConfigSettingWindow(&settings), 0);
    const Json::Value cfg = Sent("OnConfigSettingWindowResult");
    EXPECT_EQ(cfg["param"].size(), 27u);
    EXPECT_EQ(cfg["param"]["qualityArea_isHide"], true);
    EXPECT_EQ(cfg["param"]["normalTab_isHide"], false);

    // Commands without a result operation: accepted, nothing reported.
    KivShowConfToolbarOption show{true};
    KivPrivacyInfo privacy{};
    KivAutoOptimizeExperienceInfo opt{1};
    KivMainVideoViewInfo view{};
    EXPECT_EQ(ShowConfToolbar(&show), 0);
    EXPECT_EQ(SetPrivacyUrl(&privacy), 0);
    EXPECT_EQ(AutoOptimizeExperience(&opt), 0);
    EXPECT_EQ(SetMainVideoViewInfo(&view), 0);
    EXPECT_EQ(StopPlayAudioFile(), 0);

    // Code-style argument errors: 2 without a report.
    const std::function<int()> missing[] = {
        [] { return UpdateExternalInviteesList(nullptr); }, [] { return QueryVersionInfo(nullptr); },
        [] { return SetInnerHttpProxyInfo(nullptr); },     [] { return ShowConfToolbar(nullptr); },
        [] { return SetMainVideoViewInfo(nullptr); },       [] { return StartPlayAudioFile(nullptr); },
    };
    for (const auto& m : missing) EXPECT_EQ(m(), 2);
    // Report-style ones: 0 and code 2.
    EXPECT_EQ(SetTransparentWnd(handles, 0), 0);
    EXPECT_EQ(JoinConfByLink(nullptr), 0);
    EXPECT_EQ(SetProxyInfo(nullptr), 0);
    for (int i = 0; i < 20; ++i) {
        vc_.clock().AdvanceMs(21);
        usleep(2000);
    }
    const auto reports = cb_.log.Take();
    ASSERT_EQ(reports.size(), 3u);
    for (const auto& c : reports) EXPECT_EQ(c.code, 2) << c.op;
}

TEST_F(AgentApiTest, AnonymousEntryCommandsReachTheHost) {
    StartAgent();
    KivAnonymousIdConfInfo byId{};
    Put(byId.confId, "777");
    Put(byId.name, "Guest");
    EXPECT_EQ(AnonymousJoinConfById(&byId), 1) << "no reserved sink yet";
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    KivRequestVerifyCodeOrGetSliderInfo phone{};
    Put(phone.phoneNumber, "13800000000");
    Put(phone.countryCode, "+86");
    KivSliderParam slider{};
    slider.pointX = 120;
    slider.slideTime = 900;
    KivAnonymousJoinConfByVerifyCodeInfo code{};
    Put(code.verifyCode, "1234");
    code.autoRegMode = 1;
    KivAnonymousVerifyLinkConfInfo link{};
    Put(link.siteUrl, "https://s");
    Put(link.random, "rr");
    link.isOfflineJoin = true;
    KivJoinConfByConfDetailParam detail{};
    Put(detail.confId, "888");
    Put(detail.accessCode, "ac");
    detail.isStopConflictConf = true;
    detail.supportTerminal = 1;
    const std::vector<CommandRow> rows = {
        {"RequestVerifyCodeOrGetSlider", [&] { return RequestVerifyCodeOrGetSlider(&phone); },
         "OnRequestVerifyCodeOrGetSliderResult",
         R"({"description":"RequestVerifyCodeOrGetSlider","cmd":1033,"opt":0,"param":{"phoneNumber":"13800000000",
             "countryCode":"+86"}})"},
        {"CheckSliderAndGetVerifyCode", [&] { return CheckSliderAndGetVerifyCode(&slider); },
         "OnCheckSliderAndGetVerifyCodeResult",
         R"({"description":"CheckSliderAndGetVerifyCode","cmd":1032,"opt":0,"param":{"pointX":120,"slideTime":900}})"},
        {"RefreshSlider", [] { return RefreshSlider(); }, "OnRefreshSliderResult",
         R"({"description":"RefreshSlider","cmd":1036,"param":{"type":"RefreshSlider"}})"},
        {"AnonymouseJoinConfByVerifyCode", [&] { return AnonymouseJoinConfByVerifyCode(&code); },
         "OnAnonymousJoinConfByVerifyCodeResult",
         R"({"description":"AnonymouseJoinConfByVerifyCode","cmd":1034,"opt":0,"param":{"verifyCode":"1234",
             "autoRegMode":1}})"},
        {"AnonymousJoinConfById", [&] { return AnonymousJoinConfById(&byId); }, "OnJoinConfByAnonymousIdResult",
         R"({"description":"AnonymousJoinConfById","cmd":1031,"opt":0,"param":{"confId":"777","password":"",
             "name":"Guest"}})"},
        {"AnonymousJoinConfByVerifyLink", [&] { return AnonymousJoinConfByVerifyLink(&link); },
         "OnAnonymousJoinConfByVerifyLinkResult",
         R"({"description":"AnonymousJoinConfByVerifyLink","cmd":1035,"param":{"siteUrl":"https://s","random":"rr",
             "nickName":"","confIdPrefix":"","confId":"","isOfflineJoin":true}})"},
        {"JoinConfByConfDetail", [&] { return JoinConfByConfDetail(&detail); }, "OnJoinConfByConfDetailResult",
         R"({"description":"JoinConfByConfDetail","cmd":1041,"param":{"confId":"888","password":"","accessCode":"ac",
             "confType":0,"isStopConflictConf":true,"supportTerminal":1}})"},
    };
    ExpectSent(rows);
    // Missing arguments: code 2 through the result operation.
    KivAnonymousVerifyLinkConfInfo noRandom{};
    Put(noRandom.siteUrl, "https://s");
    EXPECT_EQ(AnonymousJoinConfByVerifyLink(&noRandom), 0);
    EXPECT_EQ(JoinConfByConfDetail(nullptr), 0);
    EXPECT_EQ(RequestVerifyCodeOrGetSlider(nullptr), 0);
    const auto reports = cb_.log.Take();
    ASSERT_EQ(reports.size(), 3u);
    for (const auto& c : reports) {
        EXPECT_EQ(c.code, 2) << c.op;
        EXPECT_EQ(c.msg, kParamError);
    }
    // A pending meeting entry blocks the anonymous entries but not the verification steps.
    KivJoinConfByIdInfo silent{};
    Put(silent.confId, "silent");
    ASSERT_EQ(JoinConfById(&silent), 0);
    EXPECT_EQ(AnonymousJoinConfById(&byId), 90002);
    EXPECT_EQ(JoinConfByConfDetail(&detail), 90002);
    EXPECT_EQ(RequestVerifyCodeOrGetSlider(&phone), 0);
    EXPECT_TRUE(Wait("OnRequestVerifyCodeOrGetSliderResult"));
}

TEST_F(AgentApiTest, MeetingControlCommandsReachTheHost) {
    StartAgent();
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    KivConfCtrlBtnInfo lock{1, true};
    KivJoinConfByNonceInfo nonce{};
    Put(nonce.nonce, "n0nce");
    Put(nonce.confId, "55");
    KivExtendConfDurationInfo extend{15};
    ExpectSent({
        {"ClickAnnotationBtn", [] { return ClickAnnotationBtn(); }, "OnClickAnnotationBtnResult",
         R"({"description":"ClickAnnotationBtn","cmd":1055,"param":null})"},
        {"ClickConfCtrlBtn", [&] { return ClickConfCtrlBtn(&lock); }, "OnClickConfCtrlBtnResult",
         R"({"description":"ClickConfCtrlBtn","cmd":1056,"param":{"info":{"confCtrlType":1,"isOpen":true}}})"},
        {"SetAutoAccept", [] { return SetAutoAccept(true); }, "OnSetAutoAcceptResult",
         R"({"description":"SetAutoAccept","cmd":1067,"param":{"isOpen":true}})"},
        {"GetConfSettings", [] { return GetConfSettings(5); }, "OnGetConfSettingsResult",
         R"({"description":"GetConfSettings","cmd":1068,"param":{"type":5}})"},
        {"SetConfSettings", [] { return SetConfSettings(2, false); }, "OnSetConfSettingsResult",
         R"({"description":"SetConfSettings","cmd":1069,"param":{"type":2,"is_open":false}})"},
        {"JoinConfByNonce", [&] { return JoinConfByNonce(&nonce); }, "OnJoinConfByNonceResult",
         R"({"description":"joinConfByNonce","cmd":1076,"opt":0,"param":{"nonce":"n0nce","confId":"55",
             "password":"","name":""}})"},
        {"ExtendConfDuration", [&] { return ExtendConfDuration(&extend); }, "OnExtendConfDurationResult",
         R"({"description":"ExtendConfDuration","cmd":1089,"param":{"duration":15}})"},
    });
    EXPECT_EQ(ForceCancelConf("55"), 0);  // no reply handler: nothing reported
    KivJoinConfByNonceInfo noId{};
    Put(noId.nonce, "n");
    EXPECT_EQ(JoinConfByNonce(&noId), 0);
    EXPECT_EQ(ExtendConfDuration(nullptr), 0);
    SinkCall c;
    ASSERT_TRUE(cb_.log.WaitFor("OnJoinConfByNonceResult", &c, 1));
    EXPECT_EQ(c.code, 2);
    ASSERT_TRUE(cb_.log.WaitFor("OnExtendConfDurationResult", &c, 1));
    EXPECT_EQ(c.code, 2);
}

TEST_F(AgentApiTest, PointToPointCallSwitchesFeaturesFirst) {
    StartAgent();
    KivStartP2pConfInfo p2p{};
    Put(p2p.callerInfo.nickName, "Me");
    Put(p2p.calleeInfo.nickName, "You");
    Put(p2p.calleeInfo.uuid, "u-9");
    p2p.calleeInfo.attendeeType = 2;
    p2p.mediaType = 1;
    ASSERT_EQ(StartP2pConf(&p2p), 0);
    // The two feature commands are queued before the call and answered first.
    Json::Value f1 = Sent("OnEnableFeature");
    Json::Value f2 = Sent("OnEnableFeature");
    EXPECT_EQ(f1["param"], Parse(R"({"type":4,"isEnable":true})"));
    EXPECT_EQ(f2["param"], Parse(R"({"type":5,"isEnable":true})"));
    const Json::Value call = Sent("OnStartP2pConfResult");
    EXPECT_EQ(call, Parse(R"({"description":"StartP2pConf","cmd":1130,"param":{"callType":1,"callerName":"Me",
        "callerAliasCN":"","callerAliasEN":"","callerExtendedField":"","calleeName":"You","calleeAliasCN":"",
        "calleeAliasEN":"","calleeExtendedField":"","calleeNumber":"","calleeThirdUserId":"","calleeuuid":"u-9",
        "calleeOrgId":"","calleeType":2,"isGuestJoinConfWithoutPwd":false,"callInRestriction":0,"customInfo":""}})"))
        << call.toStyledString();
    EXPECT_EQ(StartP2pConf(nullptr), 2);

    KivToastInfo toast{};
    Put(toast.content, "hi");
    toast.duration = 3;
    KivAnnoWndInfo wnd{0x123456789ull};
    KivAnnotationSaveConfigInfo save{};
    Put(save.path, "/tmp/a.png");
    ExpectSent({
        {"ShowToast", [&] { return ShowToast(&toast); }, "OnShowToastResult",
         R"({"description":"ShowToast","cmd":1148,"param":{"toastInfo":{"content":"hi","duration":3}}})"},
        {"SetAnnotationWindow", [&] { return SetAnnotationWindow(&wnd); }, "OnSetAnnotationWindowResult",
         R"({"description":"SetAnnotationWindow","cmd":1136,"param":{"annoWndInfo":{"renderHandle":4886718345}}})"},
        {"StartAnnotation", [&] { return StartAnnotation(&wnd); }, "OnStartAnnotationResult",
         R"({"description":"StartAnnotation","cmd":1137,"param":{"annoWndInfo":{"renderHandle":4886718345}}})"},
        {"SaveAnnotation", [&] { return SaveAnnotation(&save); }, "OnSaveAnnotationResult",
         R"({"description":"SaveAnnotation","cmd":1138,"param":{"configInfo":{"path":"/tmp/a.png"}}})"},
    });
    EXPECT_EQ(ShowToast(nullptr), 2);
}

TEST_F(AgentApiTest, CtdCallAndCollaborationMeetingReachTheHost) {
    StartAgent();
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    KivCtdCallParam ctd{};
    Put(ctd.caller.number, "100");
    Put(ctd.callee.name, "Callee");
    ASSERT_EQ(StartCtdCall(&ctd), 0);
    const Json::Value call = Sent("OnStartCtdCallResult");
    EXPECT_EQ(call["opt"].asInt(), 0);
    EXPECT_EQ(call["param"]["caller"]["number"], "100");
    EXPECT_EQ(call["param"]["callee"]["name"], "Callee");
    EXPECT_EQ(call["param"]["callee"].size(), 9u);

    KivTandelConfParam t{};
    Put(t.subject, "Sync");
    t.noPassword = 1;
    t.supportTerminal = 1;
    t.vmrFlag = 1;
    KivTandelAttendeeInfo people[2]{};
    Put(people[0].name, "A");
    people[0].isMute = 1;
    people[1].type = 3;
    ASSERT_EQ(CreateConfForTandel(&t, people, 2), 0);
    Json::Value got = Sent("OnCreateConfForTandelResult");
    const Json::Value& c = got["param"]["CreateConfForTandel"];
    EXPECT_FALSE(got.isMember("opt"));
    EXPECT_EQ(c["noPassword"].asUInt(), 1u) << "flags go out as numbers";
    EXPECT_EQ(c["vmrFlag"].asUInt(), 1u);
    EXPECT_EQ(c["exConfigInfo"], Parse(R"({"supportTerminal":1,"isSendNotify":0,"isSendSms":0,"isGuestFreePwd":0,
        "callInRestriction":0})"));
    ASSERT_EQ(c["attendees"].size(), 2u);
    EXPECT_EQ(c["attendees"][0], Parse(R"({"number":"","name":"A","userUuid":"","accountId":"","role":0,"isMute":1,
        "email":"","sms":"","isHidePhone":0,"isAutoInvite":0,"type":0})"));
    EXPECT_EQ(c["attendees"][1]["type"].asUInt(), 3u);
    ASSERT_EQ(CreateConfForTandel(&t, people, 0), 0);
    got = Sent("OnCreateConfForTandelResult");
    EXPECT_FALSE(got["param"]["CreateConfForTandel"].isMember("attendees"));

    KivTandelConfParam noSubject{};
    EXPECT_EQ(CreateConfForTandel(&noSubject, nullptr, 0), 0);
    SinkCall bad;
    ASSERT_TRUE(cb_.log.WaitFor("OnCreateConfForTandelResult", &bad, 1));
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.extra, "null");
}

TEST_F(AgentApiTest, WindowAndWatchCommandsReachTheHost) {
    StartAgent();
    KivWatchWndInfo watch[1]{};
    watch[0].userId = 7;
    watch[0].renderHandle = 99;
    watch[0].padding = {1, 2, 3, 4};
    KivWatchListInfo list{1, watch};
    KivWatchListInfo empty{0, watch};
    KivCustomButtonInfo button{};
    Put(button.buttonKey, "k");
    button.buttonPos = 2;
    ExpectSent({
        {"GetRenderWindowInfoList", [] { return GetRenderWindowInfoList(); }, "OnGetRenderWindowInfoListResult",
         R"({"description":"GetRenderWindowInfoList","cmd":1073})"},
        {"GetMainWindowInfo", [] { return GetMainWindowInfo(); }, "OnGetMainWindowInfoResult",
         R"({"description":"GetMainWindowInfo","cmd":1149,"param":null})"},
        {"GeneralWatch", [&] { return GeneralWatch(&list); }, "OnGeneralWatchResult",
         R"({"description":"GeneralWatch","cmd":1135,"param":{"watchListInfo":{"watchListSize":1,"watchList":[
             {"userId":7,"renderHandle":99,"wndType":0,"padding":{"left":1,"top":2,"right":3,"bottom":4}}]}}})"},
        {"GeneralWatch empty", [&] { return GeneralWatch(&empty); }, "OnGeneralWatchResult",
         R"({"description":"GeneralWatch","cmd":1135,"param":{"watchListInfo":{"watchListSize":0,"watchList":null}}})"},
        {"UpdateCustomButtonInfo", [&] { return UpdateCustomButtonInfo(&button); }, "OnUpdateCustomButtonInfoResult",
         R"({"description":"UpdateCustomButtonInfo","cmd":1077,"param":{"buttonPos":2,"buttonKey":"k",
             "buttonTitle":"","buttonImg":""}})"},
    });
    EXPECT_EQ(GeneralWatch(nullptr), 2);
    KivCustomButtonInfo noKey{};
    EXPECT_EQ(UpdateCustomButtonInfo(&noKey), 0);
    SinkCall c;
    ASSERT_TRUE(cb_.log.WaitFor("OnUpdateCustomButtonInfoResult", &c, 1));
    EXPECT_EQ(c.code, 2);
    // The list queries are answered by the full handler set; they are accepted here.
    EXPECT_EQ(GetAttendeeList(), 0);
    EXPECT_EQ(GetAudienceList(), 0);
}

TEST_F(AgentApiTest, ProfileCommandsReachTheHostAndTheLogMoves) {
    StartAgent();
    KivShowSettingWindowInfo settings{true, 3};
    KivVoicePromptsInfo prompts{true};
    KivSelfAvatarInfo avatar{};
    Put(avatar.path, "/tmp/me.png");
    KivVoiceprintRecordReadingText texts[1]{};
    Put(texts[0].title, "t");
    Put(texts[0].content, "read me");
    texts[0].language = 1;
    KivVoiceprintRecordWindowConfig voice{texts, 1};
    KivLogPathInfo logPath{};
    Put(logPath.path, (dir_ / "newlog").string());
    const std::string setLogPathRequest = R"({"description":"SetLogPath","cmd":1134,"param":{"logPathInfo":{"path":")" +
                                          (dir_ / "newlog").string() + R"("}}})";
    ExpectSent({
        {"ShowSettingWindow", [&] { return ShowSettingWindow(&settings); }, "OnShowSettingWindowResult",
         R"({"description":"ShowSettingWindow","cmd":1088,"param":{"isShow":true,"defaultPage":3}})"},
        {"DisableVoicePrompts", [&] { return DisableVoicePrompts(&prompts); }, "OnDisableVoicePromptsResult",
         R"({"description":"DisableVoicePrompts","cmd":1109,"param":{"isDisableMutePrompt":true}})"},
        {"UploadSelfAvatar", [&] { return UploadSelfAvatar(&avatar); }, "OnUploadSelfAvatarResult",
         R"({"description":"UploadSelfAvatar","cmd":1117,"param":{"selfAvatarInfo":{"path":"/tmp/me.png"}}})"},
        {"DeleteSelfAvatar", [] { return DeleteSelfAvatar(); }, "OnDeleteSelfAvatarResult",
         R"({"description":"DeleteSelfAvatar","cmd":1132,"param":null})"},
        {"AgreeVoiceprintStatement", [] { return AgreeVoiceprintStatement(true); }, "OnAgreeVoiceprintStatementResult",
         R"({"description":"AgreeVoiceprintStatement","cmd":1125,"param":{"isAgreed":true}})"},
        {"ConfigVoiceprintRecordWindow", [&] { return ConfigVoiceprintRecordWindow(&voice); },
         "OnConfigVoiceprintRecordWindowResult",
         R"({"description":"ConfigVoiceprintRecordWindow","cmd":1127,"param":{"configInfo":{"readingTextListLength":1,
             "readingTextList":[{"title":"t","content":"read me","language":1}]}}})"},
        {"ShowVoiceprintRecordWindow", [] { return ShowVoiceprintRecordWindow(false); },
         "OnShowVoiceprintRecordWindowResult",
         R"({"description":"ShowVoiceprintRecordWindow","cmd":1128,"param":{"isShow":false}})"},
        {"GetUserSavePath", [] { return GetUserSavePath(2); }, "OnGetUserSavePathResult",
         R"({"description":"GetUserSavePath","cmd":1129,"param":{"pathType":2}})"},
        {"SetLogPath", [&] { return SetLogPath(&logPath); }, "OnSetLogPathResult",
         setLogPathRequest.c_str()},
    });
    EXPECT_TRUE(fs::is_directory(dir_ / "newlog"));
    KivSelfAvatarInfo noPath{};
    EXPECT_EQ(UploadSelfAvatar(&noPath), 2);
    EXPECT_EQ(UploadSelfAvatar(nullptr), 2);
    KivLogPathInfo noLog{};
    EXPECT_EQ(SetLogPath(&noLog), 2);
    EXPECT_EQ(ShowSettingWindow(nullptr), 0);
    SinkCall c;
    ASSERT_TRUE(cb_.log.WaitFor("OnShowSettingWindowResult", &c, 1));
    EXPECT_EQ(c.code, 2);
}

TEST_F(AgentApiTest, AccountAndNumberCommandsReachTheHost) {
    StartAgent();
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    KivNumber numbers[2]{};
    Put(numbers[0].number, "111");
    Put(numbers[1].number, "222");
    KivOtherNumberInfo two{numbers, 2, {}, 1};
    Put(two.sipNumber, "sip1");
    KivOtherNumberInfo none{nullptr, 3, {}, 0};
    ExpectSent({
        {"EnableCAVerification", [] { return EnableCAVerification(false); }, "OnEnableCAVerificationResult",
         R"({"description":"EnableCAVerification","cmd":1043,"param":{"isVerify":false}})"},
        {"SetOtherNumber", [&] { return SetOtherNumber(&two); }, "OnSetOtherNumberResult",
         R"({"description":"SetOtherNumber","cmd":1047,"param":{"otherNumbers":{"numberArray":[{"number":"111"},
             {"number":"222"}]},"sipNumber":"sip1","numberCount":2,"hideType":1}})"},
        {"SetOtherNumber none", [&] { return SetOtherNumber(&none); }, "OnSetOtherNumberResult",
         R"({"description":"SetOtherNumber","cmd":1047,"param":{"otherNumbers":null,"sipNumber":"","numberCount":3,
             "hideType":0}})"},
        {"GetConfPstnAccessNumber", [] { return GetConfPstnAccessNumber(); }, "OnGetConfPstnAccessNumberResult",
         R"({"description":"GetConfPstnAccessNumber","cmd":1052,"param":null})"},
        {"RemoveDeviceBinding", [] { return RemoveDeviceBinding(); }, "OnRemoveDeviceBindingResult",
         R"({"description":"RemoveDeviceBinding","cmd":1070,"param":null})"},
    });
    EXPECT_EQ(SetClientType(2), 0);
    EXPECT_EQ(SetCfgClientType("cfg"), 0);
    EXPECT_EQ(SetOtherNumber(nullptr), 0);
    SinkCall c;
    ASSERT_TRUE(cb_.log.WaitFor("OnSetOtherNumberResult", &c, 1));
    EXPECT_EQ(c.code, 2);
}

TEST_F(AgentApiTest, SignatureEntryAndConfigurationCommandsReachTheHost) {
    StartAgent();
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    KivAnonymousSignatureConfInfo sig{};
    Put(sig.confRandom, "rnd");
    Put(sig.appAuthInfo.signature, "sig");
    Put(sig.appAuthInfo.nonce, std::string(32, 'n'));
    sig.appAuthInfo.expireTime = 5;
    KivShareSmoothConfig smooth{4, 2};
    ExpectSent({
        {"AnonymousJoinConfBySignature", [&] { return AnonymousJoinConfBySignature(&sig); },
         "OnAnonymousJoinConfBySignatureResult",
         R"({"description":"AnonymousJoinConfBySignature","cmd":1123,"param":{"confId":"","name":"","aliasCN":"",
             "aliasEN":"","extendedField":"","password":"","confRandom":"rnd","isCloseSpk":false,"appAuthInfo":{
             "corpId":"","userId":"","signature":"sig","nonce":"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn","expireTime":5}}})"},
        {"QueryNonce", [] { return QueryNonce(); }, "OnQueryNonceResult",
         R"({"description":"QueryNonce","cmd":1133,"param":null})"},
        {"OptimizeShareSmooth", [&] { return OptimizeShareSmooth(&smooth); }, "OnOptimizeShareSmoothResult",
         R"({"description":"OptimizeShareSmooth","cmd":1126,"param":{"cfg":{"threadInfo":{"threadNum":4,
             "customThreadType":2}}}})"},
    });
    // The nonce must hold 32 to 64 bytes, and the meeting needs an id or a random code.
    struct Bad {
        const char* name;
        std::function<void(KivAnonymousSignatureConfInfo&)> spoil;
    } bad[] = {
        {"short nonce", [](auto& i) { Put(i.appAuthInfo.nonce, std::string(31, 'n')); }},
        {"no signature", [](auto& i) { Put(i.appAuthInfo.signature, ""); }},
        {"no meeting", [](auto& i) { Put(i.confRandom, ""); }},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        KivAnonymousSignatureConfInfo copy = sig;
        b.spoil(copy);
        EXPECT_EQ(AnonymousJoinConfBySignature(&copy), 0);
        auto calls = cb_.log.Take();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].code, 2);
    }
    KivCustomizeConfig cfg{};
    cfg.toastOption.isHide = true;
    EXPECT_EQ(CustomizeConfig(&cfg), 0);
    EXPECT_EQ(CustomizeConfig(nullptr), 2);
    EXPECT_EQ(ApplyVastorJsonConfigFromDB(), 0);
    EXPECT_EQ(OptimizeShareSmooth(nullptr), 2);
}

TEST_F(AgentApiTest, TrackingAndSurveyCommandsReachTheHost) {
    StartAgent();
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    KivUserTrackParam track{};
    Put(track.eventId, "e1");
    track.maxIntervalMs = 4294967295u;
    KivEventKeyInfo key{};
    Put(key.eventName, "open");
    KivNssSurveyInfo survey{};
    Put(survey.confId, "9");
    ExpectSent({
        {"AddUserTrack", [&] { return AddUserTrack(&track); }, "OnAddUserTrackResult",
         R"({"description":"AddUserTrack","cmd":1120,"param":{"eventId":"e1","arg1":"","arg2":"","arg3":"","args":"",
             "maxIntervalMs":4294967295}})"},
        {"StartEvent", [&] { return StartEvent(&key); }, "OnStartEventResult",
         R"({"description":"StartEvent","cmd":1121,"param":{"eventName":"open"}})"},
        {"FinishEvent", [&] { return FinishEvent(&key, &track); }, "OnFinishEventResult",
         R"({"description":"FinishEvent","cmd":1122,"param":{"eventName":"open","eventId":"e1","arg1":"","arg2":"",
             "arg3":"","args":"","maxIntervalMs":4294967295}})"},
        {"SubmitNssSurvey", [&] { return SubmitNssSurvey(&survey); }, "OnSubmitNssSurveyResult",
         R"({"description":"SubmitNssSurvey","cmd":1142,"param":{"info":{"confId":"9","subName":"","subRemark":""}}})"},
    });
    EXPECT_EQ(FinishEvent(&key, nullptr), 2);
    EXPECT_EQ(FinishEvent(nullptr, &track), 2);
    EXPECT_EQ(AddUserTrack(nullptr), 2);
}

TEST_F(AgentApiTest, HostWideSwitchesReachTheHost) {
    StartAgent();
    KivCpuThresholdInfo cpu{80, 30, 50};
    EXPECT_EQ(SetCpuThreshold(&cpu), 1) << "no reserved sink yet";
    EXPECT_EQ(SetClientMode(1), 1);
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    KivUTEventPublicParam ut{};
    Put(ut.appId, "app");
    Put(ut.osName, "linux");
    ExpectSent({
        {"SetCpuThreshold", [&] { return SetCpuThreshold(&cpu); }, "OnSetCpuThresholdResult",
         R"({"description":"SetCpuThreshold","cmd":1092,"param":{"above":80,"belowSlow":30,"belowQuick":50}})"},
        {"SetEnableCapability", [] { return SetEnableCapability(4, true); }, "OnSetEnableCapabilityResult",
         R"({"description":"SetEnableCapability","cmd":1093,"param":{"type":4,"isEnable":true}})"},
        {"SetSignalProxy", [] { return SetSignalProxy("sig.example.com"); }, "OnSetSignalProxyResult",
         R"({"description":"CMD_ID_SET_SIGNAL_PROXY","cmd":1101,"param":{"domain":"sig.example.com"}})"},
        {"EnableSaveTempRecordFile", [] { return EnableSaveTempRecordFile(false); }, "OnEnableSaveTempRecordFileResult",
         R"({"description":"CMD_ID_ENABLE_SAVE_TEMP_RECORD_FILE","cmd":1107,"param":{"isEnable":false}})"},
        {"ConfigUTEventPublicParam", [&] { return ConfigUTEventPublicParam(&ut); }, "OnConfigUTEventPublicParamResult",
         R"({"description":"ConfigUTEventPublicParam","cmd":1119,"param":{"appId":"app","channelId":"","osName":"linux",
             "version":"","tenantId":""}})"},
    });
    ASSERT_EQ(SetWinBoardAudioOptimize(true), 0);
    EXPECT_EQ(Sent("OnSetWinBoardAudioOptimizeResult"),
              Parse(R"({"description":"SetWinBoardAudioOptimize","cmd":1080,"param":{"isEnable":true}})"));
    EXPECT_EQ(StartPlayFile(1, nullptr), 0);
    SinkCall bad;
    ASSERT_TRUE(cb_.log.WaitFor("OnStartPlayFileResult", &bad, 1));
    EXPECT_EQ(bad.code, 2);
    // Switches without a result operation are accepted and answer nothing.
    EXPECT_EQ(SetIsReasonIncludeCode(true), 0);
    EXPECT_EQ(SetClientMode(2), 0);
    EXPECT_EQ(ConfigDefaultShareFrameRate(true, 3), 0);
    EXPECT_EQ(EnableCrashCollection(), 0);
    EXPECT_EQ(GetDataConfState(nullptr), 90005);
    EXPECT_EQ(SetCpuThreshold(nullptr), 2);
    EXPECT_EQ(SetSignalProxy(nullptr), 2);
    EXPECT_EQ(ConfigUTEventPublicParam(nullptr), 2);
    EXPECT_TRUE(cb_.log.Take().empty());
}

TEST_F(AgentApiTest, UnInitEndsTheLinkAndReportsAtOnce) {
    StartAgent();
    EXPECT_EQ(UnInit(), 1) << "no reserved sink";
    EXPECT_FALSE(AgentState::GetInstance().IsInited());
    AgentState::GetInstance().SetInited(true);
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    const unsigned host = kivsdkagent::RememberedHostPid();
    EXPECT_EQ(WithMovingClock([] { return UnInit(); }), 0);
    started_ = false;
    SinkCall c;
    ASSERT_TRUE(cb_.log.WaitFor("OnUnInitResult", &c, 1));
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(c.msg, "");
    EXPECT_FALSE(AgentState::GetInstance().IsInited());
    EXPECT_EQ(GetLoginState(), 90004);
    EXPECT_TRUE(ProcessEnds(host)) << "the host ends itself on the UnInit command";
}

TEST_F(AgentApiTest, StateQueriesAndMeetingControlsReachTheHost) {
    StartAgent();
    struct Row {
        const char* name;
        std::function<int()> call;
        const char* op;
        const char* param;  // JSON text of "param"
    };
    const Row rows[] = {
        {"GetSelfShareState", [] { return GetSelfShareState(); }, "OnGetSelfShareStateResult", "null"},
        {"GetLoginState", [] { return GetLoginState(); }, "OnGetLoginStateResult", "null"},
        {"GetLoginToken", [] { return GetLoginToken(); }, "OnGetLoginTokenResult", "null"},
        {"GetConfLocalRecordStatus", [] { return GetConfLocalRecordStatus(); }, "OnGetConfLocalRecordStatusResult", "null"},
        {"GetSelfHasLocalRecordPermission", [] { return GetSelfHasLocalRecordPermission(); },
         "OnGetSelfHasLocalRecordPermissionResult", "null"},
        {"GetSubtitlePageOpened", [] { return GetSubtitlePageOpened(); }, "OnGetSubtitlePageOpenedResult", "null"},
        {"GetWaitingRoomOpened", [] { return GetWaitingRoomOpened(); }, "OnGetWaitingRoomOpenedResult", "null"},
        {"GetVirtualBackgroundSettingPageOpened", [] { return GetVirtualBackgroundSettingPageOpened(); },
         "OnGetVirtualBackgroundSettingPageOpenedResult", "null"},
        {"StopAnnotation", [] { return StopAnnotation(); }, "OnStopAnnotationResult", "null"},
        {"OpenVirtualBackgroundSettingPage", [] { return OpenVirtualBackgroundSettingPage(); },
         "OnOpenVirtualBackgroundSettingPageResult", "null"},
        {"RequestLocalRecordPermission", [] { return RequestLocalRecordPermission(); },
         "OnRequestLocalRecordPermissionResult", "null"},
        {"OpenSubtitle", [] { return OpenSubtitle(true); }, "OnOpenSubtitleResult", R"({"isOpen":true})"},
        {"OpenWaitingRoom", [] { return OpenWaitingRoom(false); }, "OnOpenWaitingRoomResult", R"({"isOpen":false})"},
        {"OperateLocalRecord", [] { return OperateLocalRecord(2); }, "OnOperateLocalRecordResult", R"({"type":2})"},
        {"ApplyHostRole", [] { return ApplyHostRole(""); }, "OnApplyHostRoleResult", R"({"password":""})"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(r.call(), 0);
        const Json::Value got = Sent(r.op);
        EXPECT_EQ(got["description"], r.name);
        EXPECT_TRUE(got.isMember("param"));
        EXPECT_EQ(got["param"], Parse(r.param)) << got.toStyledString();
    }
    EXPECT_EQ(ApplyHostRole(nullptr), 2);
}

TEST_F(AgentApiTest, RefusedSendsReportCommonFailureWithTheEchoedValue) {
    StartAgent();
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    // The host vanishes and the channel is stopped: every send is refused from here on.
    ASSERT_EQ(ExitWithClock(), 0);
    started_ = false;
    ASSERT_TRUE(cb_.log.WaitFor("OnExitResult", nullptr, 1));
    AgentState::GetInstance().SetInited(true);  // pretend the agent still counts as initialised
    struct Row {
        const char* name;
        std::function<int()> call;
        int ret;
        const char* op;
        const char* extra;
    };
    const Row rows[] = {
        {"OpenSubtitle", [] { return OpenSubtitle(true); }, 1, "OnOpenSubtitleResult", "1"},
        {"OperateLocalRecord", [] { return OperateLocalRecord(2); }, 1, "OnOperateLocalRecordResult", "2"},
        {"GetWaitingRoomOpened", [] { return GetWaitingRoomOpened(); }, 1, "OnGetWaitingRoomOpenedResult", "0"},
        {"GetLoginToken", [] { return GetLoginToken(); }, 1, "OnGetLoginTokenResult", "null"},
        {"SwapScreenContent", [] { return SwapScreenContent(); }, 1, "OnSwapScreenContentResult", ""},
        {"AVDeviceCtrl", [] { return AVDeviceCtrl(3, false); }, 0, "OnAVDeviceCtrlResult", "3"},
        {"LeaveConf", [] { return LeaveConf(); }, 0, "OnLeaveConfResult", ""},
        {"GetVmrList", [] { return GetVmrList(); }, 0, "OnVmrList", "0"},
    };
    KivAnonymousIdConfInfo byId{};
    Put(byId.confId, "1");
    KivAnonymousVerifyLinkConfInfo link{};
    Put(link.siteUrl, "s");
    Put(link.random, "r");
    // Two entry commands answer a refused send differently.
    EXPECT_EQ(AnonymousJoinConfById(&byId), 0);
    auto entry = cb_.log.Take();
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0].code, 2);
    EXPECT_EQ(entry[0].msg, kParamError);
    EXPECT_EQ(AnonymousJoinConfByVerifyLink(&link), 0);
    entry = cb_.log.Take();
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0].code, 1);
    EXPECT_EQ(entry[0].msg, kCommonFailure);
    const auto expectOneFailure = [this](const Row& r) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.call(), r.ret);
        auto calls = cb_.log.Take();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, r.op);
        EXPECT_EQ(calls[0].code, 1);
        EXPECT_EQ(calls[0].msg, kCommonFailure);
        EXPECT_EQ(calls[0].extra, r.extra);
    };
    for (const auto& r : rows) expectOneFailure(r);
    // Device commands name their device, volume or play handle in the failure report.
    const Row devices[] = {
        {"GetDeviceInfo speaker", [] { return GetDeviceInfo(1); }, 0, "OnGetSpeakerDeviceInfoResult", "0"},
        {"GetDeviceInfo camera", [] { return GetDeviceInfo(2); }, 0, "OnGetCameraDeviceInfoResult", "0"},
        {"GetDeviceVolume", [] { return GetDeviceVolume(0); }, 0, "OnGetDeviceVolumeResult", "0/0"},
        {"StartPlayFile", [] { return StartPlayFile(3, "/x.wav"); }, 0, "OnStartPlayFileResult", "-1"},
        {"SetDeviceIndex", [] { return SetDeviceIndex(0, "mic", 1); }, 0, "OnSetDeviceIndexResult", ""},
        {"SetWinBoardAudioOptimize", [] { return SetWinBoardAudioOptimize(true); }, 0,
         "OnSetWinBoardAudioOptimizeResult", ""},
    };
    for (const auto& r : devices) expectOneFailure(r);
    KivConfCtrlBtnInfo lock{1, true};
    const Row controls[] = {
        {"ClickConfCtrlBtn", [&] { return ClickConfCtrlBtn(&lock); }, 0, "OnClickConfCtrlBtnResult", "1/1"},
        {"GetConfSettings", [] { return GetConfSettings(5); }, 0, "OnGetConfSettingsResult", "5/0"},
    };
    for (const auto& r : controls) expectOneFailure(r);
    const Row lists[] = {
        {"GetAttendeeList", [] { return GetAttendeeList(); }, 0, "OnGetAttendeeListResult", "0"},
        {"GetAudienceList", [] { return GetAudienceList(); }, 0, "OnGetAudienceListResult", "0"},
    };
    for (const auto& r : lists) {  // an empty list, without code or message
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.call(), r.ret);
        auto calls = cb_.log.Take();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, r.op);
        EXPECT_EQ(calls[0].extra, r.extra);
    }
    EXPECT_EQ(GetDeviceInfo(7), 0);  // no list operation for an unknown kind
    EXPECT_TRUE(cb_.log.Take().empty());
    KivShowConfToolbarOption show{true};
    EXPECT_EQ(ShowConfToolbar(&show), 1);  // no result operation at all
    EXPECT_TRUE(cb_.log.Take().empty());
    EXPECT_EQ(CMessage::PendingCount(), 0u);
    AgentState::GetInstance().SetInited(false);
}

TEST_F(AgentApiTest, UnansweredLocalRecordOperationTimesOutAfter30Seconds) {
    StartAgent();
    ASSERT_EQ(OperateLocalRecord(99), 0);  // the test host stays silent for type 99
    SinkCall c;
    ASSERT_TRUE(Wait("OnOperateLocalRecordResult", &c, 100));
    EXPECT_EQ(c.code, 90001);
    EXPECT_EQ(c.msg, "");
    EXPECT_TRUE(CMessage::getPendingRequest(1186).isNull());
    EXPECT_EQ(OperateLocalRecord(1), 0);
    ASSERT_TRUE(Wait("OnOperateLocalRecordResult", &c));
    EXPECT_EQ(c.code, 0);
}

TEST_F(AgentApiTest, LoginEncryptsAccountAndPasswordWithTheHostKey) {
    StartAgent();
    KivLoginInfo li{};
    li.authType = 0;
    Put(li.accountAuthInfo.account, "alice@example.com");
    Put(li.accountAuthInfo.password, "s3cret-pass");
    ASSERT_EQ(Login(&li), 0);
    Json::Value got = Sent("OnLoginResult");
    EXPECT_EQ(got["cmd"].asInt(), 1004);
    EXPECT_EQ(got["param"]["authType"].asUInt(), 0u);
    const Json::Value& a = got["param"]["accountAndPasswordAuthInfo"];
    for (const char* k : {"account", "password"}) {
        const std::string ct = a[k].asString();
        EXPECT_EQ(ct.find("alice"), std::string::npos);
        EXPECT_EQ(ct.find("s3cret"), std::string::npos);
        char buf[256];
        ASSERT_EQ(DecryptFromBase64(GetChannelCipherKey(), ct, buf, sizeof buf), 0);
        EXPECT_EQ(std::string(buf), std::string(k) == "account" ? "alice@example.com" : "s3cret-pass");
    }
    // An empty password travels as an empty text; another auth type carries only the type.
    Put(li.accountAuthInfo.password, "");
    ASSERT_EQ(Login(&li), 0);
    got = Sent("OnLoginResult");
    EXPECT_EQ(got["param"]["accountAndPasswordAuthInfo"]["password"].asString(), "");
    li.authType = 2;
    ASSERT_EQ(Login(&li), 0);
    got = Sent("OnLoginResult");
    EXPECT_EQ(got["param"], Parse(R"({"authType":2})"));
    li.authType = 1;
    Put(li.appIdAuthInfo.corpId, "corp");
    Put(li.appIdAuthInfo.signature, "sig");
    li.appIdAuthInfo.expireTime = 1700000000000LL;
    ASSERT_EQ(Login(&li), 0);
    got = Sent("OnLoginResult");
    EXPECT_EQ(got["param"]["appIdAuthInfo"],
              Parse(R"({"corpId":"corp","thirdUserId":"","expireTime":1700000000000,"signature":"sig","nonce":"",
                  "userName":"","email":"","phoneNumber":"","deptCode":""})"));
}

TEST_F(AgentApiTest, UnansweredJoinTimesOutWith90001AndBlocksOtherEntriesMeanwhile) {
    StartAgent();
    KivJoinConfByIdInfo j{};
    Put(j.confId, "silent");
    ASSERT_EQ(JoinConfById(&j), 0);
    EXPECT_EQ(JoinConfById(&j), 90002);  // the same command
    KivCreateConfInfo conf{};
    Put(conf.subject, "x");
    EXPECT_EQ(CreateConf(&conf, nullptr, 0), 90002);  // another meeting entry
    KivJoinConfByRandomInfo r{};
    Put(r.confId, "1");
    EXPECT_EQ(JoinConfByRandom(&r), 90002);
    EXPECT_EQ(EnableFeature(1, true), 0);  // not an entry
    ASSERT_TRUE(Wait("OnEnableFeature"));
    SinkCall c;
    ASSERT_TRUE(Wait("OnJoinConfByIdResult", &c, 500));
    EXPECT_EQ(c.code, 90001);
    EXPECT_EQ(c.msg, "");
    EXPECT_TRUE(CMessage::getPendingRequest(1009).isNull());
    // Entries are accepted again, and the host is still considered connected.
    EXPECT_EQ(CreateConf(&conf, nullptr, 0), 0);
    ASSERT_TRUE(Wait("OnCreateConfResult", &c));
    EXPECT_EQ(c.code, 0);
    EXPECT_TRUE(AgentState::GetInstance().IsInited());
}

TEST_F(AgentApiTest, VanishedHostIsReportedOnceAsDisconnected) {
    StartAgent();
    ASSERT_EQ(Config(R"({"vanish":true})"), 0);
    ASSERT_TRUE(notify_.log.WaitFor("OnSdkDisconnected", nullptr, 30, Tick()));
    EXPECT_FALSE(AgentState::GetInstance().IsInited());
    EXPECT_EQ(EnableFeature(1, true), 90004);
    for (int i = 0; i < 450; ++i) {
        vc_.clock().AdvanceMs(21);
        usleep(300);
    }
    EXPECT_TRUE(notify_.log.Take().empty()) << "reported again without a new answer";
}

TEST_F(AgentApiTest, ExitFromInsideAResultCallbackDoesNotStallThePump) {
    StartAgent();
    const unsigned firstHost = kivsdkagent::RememberedHostPid();
    std::atomic<int> exitRet{-1};
    cb_.onCall = [&](const SinkCall& c) {
        if (c.op == "OnConfigResult") exitRet = Exit();
    };
    ASSERT_EQ(Config("{}"), 0);
    ASSERT_TRUE(Wait("OnExitResult"));
    // OnExitResult is reported inside Exit, just before it returns on the pump thread.
    for (int i = 0; i < 5000 && exitRet.load() == -1; ++i) usleep(1000);
    EXPECT_EQ(exitRet.load(), 0);
    cb_.onCall = nullptr;
    EXPECT_FALSE(AgentState::GetInstance().IsInited());
    // A new start works and replaces the first host.
    StartAgent();
    EXPECT_NE(kivsdkagent::RememberedHostPid(), firstHost);
    EXPECT_EQ(EnableFeature(3, false), 0);
    ASSERT_TRUE(Wait("OnEnableFeature"));
}

TEST_F(AgentApiTest, SecondInitEndsTheFirstHost) {
    StartAgent();
    const unsigned first = kivsdkagent::RememberedHostPid();
    ASSERT_NE(first, 0u);
    StartAgent();
    EXPECT_NE(kivsdkagent::RememberedHostPid(), first);
    EXPECT_TRUE(ProcessEnds(first)) << "the first host still runs (or was not reaped)";
}

TEST_F(AgentApiTest, InitFailuresAreReportedThroughTheSink) {
    EXPECT_EQ(Init(nullptr), 1);
    KivInitInfo noSink = info_;
    noSink.callback = nullptr;
    EXPECT_EQ(Init(&noSink), 1);

    KivInitInfo noApp = info_;
    Put(noApp.appId, "");
    EXPECT_EQ(Init(&noApp), 0);
    SinkCall c;
    ASSERT_TRUE(cb_.log.WaitFor("OnInitResult", &c, 1));
    EXPECT_EQ(c.code, 2);
    EXPECT_EQ(c.msg, kParamError);

    KivInitInfo missing = info_;
    Put(missing.exePath, (dir_ / "nowhere").string() + "/");
    EXPECT_EQ(Init(&missing), 0);
    ASSERT_TRUE(cb_.log.WaitFor("OnInitResult", &c, 1));
    EXPECT_EQ(c.code, 1);
    EXPECT_EQ(c.msg, kCommonFailure);
    EXPECT_FALSE(AgentState::GetInstance().IsInited());

    // A host that refuses leaves the agent uninitialised.
    KivInitInfo refused = info_;
    Put(refused.appId, "refuse");
    ASSERT_EQ(Init(&refused), 0);
    started_ = true;
    ASSERT_TRUE(Wait("OnInitResult", &c));
    EXPECT_EQ(c.code, 7);
    EXPECT_FALSE(AgentState::GetInstance().IsInited());
}

TEST_F(AgentApiTest, ParameterErrorsAreReportedWithCode2) {
    StartAgent();
    struct Row {
        const char* name;
        std::function<int()> call;
        const char* op;
    };
    KivCreateConfInfo noSubject{};
    KivJoinConfByIdInfo noId{};
    KivJoinConfByRandomInfo noRandomId{};
    Put(noRandomId.random, "r");
    KivStartCallInfo noCallee{};
    Put(noCallee.calleeInfo.name, "n");
    KivConfAttendee one{};
    KivChangeVmrInfoParam noVmr{};
    Put(noVmr.vmrName, "n");
    const Row rows[] = {
        {"Config null", [] { return Config(nullptr); }, "OnConfigResult"},
        {"Config empty", [] { return Config(""); }, "OnConfigResult"},
        {"Config not json", [] { return Config("{not json"); }, "OnConfigResult"},
        {"SetWaterMark", [] { return SetWaterMark(nullptr); }, "OnSetWaterMarkInjectInfoResult"},
        {"SetUserSavePath", [] { return SetUserSavePath(0, ""); }, "OnSetUserSavePath"},
        {"Login", [] { return Login(nullptr); }, "OnLoginResult"},
        {"CreateConf null", [] { return CreateConf(nullptr, nullptr, 0); }, "OnCreateConfResult"},
        {"CreateConf no subject", [&] { return CreateConf(&noSubject, nullptr, 0); }, "OnCreateConfResult"},
        {"JoinConfById", [&] { return JoinConfById(&noId); }, "OnJoinConfByIdResult"},
        {"JoinConfByRandom", [&] { return JoinConfByRandom(&noRandomId); }, "OnJoinConfByRandomResult"},
        {"AddAttendee count 0", [&] { return AddAttendee(&one, 0); }, "OnAddAttendeeResult"},
        {"AddAttendee null", [] { return AddAttendee(nullptr, 2); }, "OnAddAttendeeResult"},
        {"StartShare", [] { return StartShare(nullptr); }, "OnStartShareResult"},
        {"RenameSelf", [] { return RenameSelf(""); }, "OnRenameSelfResult"},
        {"StartCall", [&] { return StartCall(&noCallee); }, "OnStartCallResult"},
        {"BookConf", [] { return BookConf(nullptr); }, "OnBookConfResult"},
        {"EditConf", [] { return EditConf(nullptr); }, "OnEditConfResult"},
        {"ChangeVmrInfo null", [] { return ChangeVmrInfo(nullptr); }, "OnChangeVmrInfo"},
        {"ChangeVmrInfo no id", [&] { return ChangeVmrInfo(&noVmr); }, "OnChangeVmrInfo"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.call(), 0);
        auto calls = cb_.log.Take();  // reported at once, on this thread
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, r.op);
        EXPECT_EQ(calls[0].code, 2);
        EXPECT_EQ(calls[0].msg, kParamError);
        if (calls[0].op == "OnLoginResult" || calls[0].op == "OnCreateConfResult" || calls[0].op == "OnBookConfResult") {
            EXPECT_EQ(calls[0].extra, "null");
        }
    }
    EXPECT_EQ(CMessage::PendingCount(), 0u);
}

TEST(AgentFrame, NoResultSinkGivesCode1) {
    if (CallbackManager::GetCallbackObj()) GTEST_SKIP() << "a sink was installed by an earlier test";
    KivConfAttendee at{};
    EXPECT_EQ(AddAttendee(&at, 1), 1);  // checks the sink before the initialised state
    EXPECT_EQ(Exit(), 1);
    EXPECT_EQ(LeaveConf(), 90004);
}

// Every command before the host's answer to Init: 90004, and nothing is reported.
TEST_F(AgentApiTest, CommandsBeforeInitAnswerReturn90004) {
    KivWaterMarkInfo wm{};
    KivLoginInfo li{};
    KivCreateConfInfo cc{};
    KivJoinConfByIdInfo jid{};
    KivJoinConfByRandomInfo jr{};
    KivStartShareInfo ss{};
    KivStartCallInfo sc{};
    KivConfAttendee at{};
    const std::function<int()> calls[] = {
        [] { return Config("{}"); },           [] { return CleanConfig(); },
        [] { return EnableFeature(1, true); }, [] { return SetLanguage(1); },
        [] { return SetLanguageWithCode(1, "x"); }, [] { return SetShareScreenPermission(true); },
        [&] { return SetWaterMark(&wm); },     [] { return SetUserSavePath(1, "/x"); },
        [] { return GetUserState(); },         [] { return SetShareStrategy(1); },
        [] { return SetShareAudio(true); },    [&] { return Login(&li); },
        [] { return Logout(); },               [&] { return CreateConf(&cc, nullptr, 0); },
        [&] { return JoinConfById(&jid); },    [&] { return JoinConfByRandom(&jr); },
        [] { return LeaveConf(); },            [] { return EndConf(); },
        [&] { return StartShare(&ss); },       [] { return StopShare(); },
        [] { return RenameSelf("n"); },        [&] { return StartCall(&sc); },
        [] { return SetCallIncomingAnswerResult(1); }, [] { return SetConfIncomingAnswerResult(1); },
        [&] { return AddAttendee(&at, 1); },   [] { return CancelConf("1"); },
        [] { return GetConfDetail("1"); },     [] { return GetVmrList(); },
        [] { return BookConf(nullptr); },      [] { return EditConf(nullptr); },
        [] { return ChangeVmrInfo(nullptr); }, [] { return ConfigSettingWindow(nullptr); },
        [] { return SetTransparentWnd(nullptr, 0); }, [] { return SetServerAddress(nullptr); },
        [] { return SetProxyInfo(nullptr); },  [] { return LoginByToken(nullptr); },
        [] { return EnablePair(true); },       [] { return JoinConfByLink(nullptr); },
        [] { return ShowMeetingWindow(); },    [] { return AVDeviceCtrl(1, true); },
        [] { return GetProxy(); },             [] { return UpdateExternalInviteesList(nullptr); },
        [] { return QueryVersionInfo(nullptr); }, [] { return AutoOptimizeExperience(nullptr); },
        [] { return LoginByThirdUserInfo(nullptr); }, [] { return StartPlayAudioFile(nullptr); },
        [] { return StopPlayAudioFile(); },    [] { return SetDeployInfo(nullptr); },
        [] { return SwapScreenContent(); },    [] { return GetScreenContentSwapInfo(); },
        [] { return SetInnerHttpProxyInfo(nullptr); }, [] { return SetMeetingCustomInfo(nullptr); },
        [] { return GetJwtToken(); },          [] { return SetPrivacyUrl(nullptr); },
        [] { return ShowConfToolbar(nullptr); }, [] { return SetMainVideoViewInfo(nullptr); },
        [] { return GetSelfShareState(); },   [] { return GetLoginState(); },
        [] { return GetLoginToken(); },       [] { return GetConfLocalRecordStatus(); },
        [] { return GetSelfHasLocalRecordPermission(); }, [] { return GetSubtitlePageOpened(); },
        [] { return GetWaitingRoomOpened(); }, [] { return GetVirtualBackgroundSettingPageOpened(); },
        [] { return StopAnnotation(); },       [] { return OpenSubtitle(true); },
        [] { return OpenWaitingRoom(true); },  [] { return OpenVirtualBackgroundSettingPage(); },
        [] { return OperateLocalRecord(1); },  [] { return RequestLocalRecordPermission(); },
        [] { return ApplyHostRole(nullptr); }, [] { return RequestVerifyCodeOrGetSlider(nullptr); },
        [] { return CheckSliderAndGetVerifyCode(nullptr); }, [] { return RefreshSlider(); },
        [] { return AnonymouseJoinConfByVerifyCode(nullptr); }, [] { return AnonymousJoinConfById(nullptr); },
        [] { return AnonymousJoinConfByVerifyLink(nullptr); }, [] { return JoinConfByConfDetail(nullptr); },
        [] { return SetCpuThreshold(nullptr); }, [] { return SetEnableCapability(1, true); },
        [] { return SetIsReasonIncludeCode(true); }, [] { return SetSignalProxy(nullptr); },
        [] { return EnableSaveTempRecordFile(true); }, [] { return SetClientMode(1); },
        [] { return ConfigDefaultShareFrameRate(true, 1); }, [] { return EnableCrashCollection(); },
        [] { return ConfigUTEventPublicParam(nullptr); }, [] { return GetDeviceInfo(0); },
        [] { return SetDeviceIndex(0, nullptr, 0); }, [] { return GetDeviceVolume(0); },
        [] { return SetDeviceVolume(0, 1); },  [] { return StartPlayFile(1, nullptr); },
        [] { return StopPlayFile(1); },        [] { return OperateAudioPreview(true); },
        [] { return SetWinBoardAudioOptimize(true); }, [] { return ClickAnnotationBtn(); },
        [] { return ClickConfCtrlBtn(nullptr); }, [] { return SetAutoAccept(true); },
        [] { return GetConfSettings(1); },     [] { return SetConfSettings(1, true); },
        [] { return ForceCancelConf(nullptr); }, [] { return JoinConfByNonce(nullptr); },
        [] { return ExtendConfDuration(nullptr); }, [] { return StartP2pConf(nullptr); },
        [] { return ShowToast(nullptr); },     [] { return SetAnnotationWindow(nullptr); },
        [] { return StartAnnotation(nullptr); }, [] { return SaveAnnotation(nullptr); },
        [] { return StartCtdCall(nullptr); },  [] { return CreateConfForTandel(nullptr, nullptr, 0); },
        [] { return GetAttendeeList(); },      [] { return GetAudienceList(); },
        [] { return GetRenderWindowInfoList(); }, [] { return GetMainWindowInfo(); },
        [] { return GeneralWatch(nullptr); },  [] { return UpdateCustomButtonInfo(nullptr); },
        [] { return ShowSettingWindow(nullptr); }, [] { return DisableVoicePrompts(nullptr); },
        [] { return UploadSelfAvatar(nullptr); }, [] { return DeleteSelfAvatar(); },
        [] { return AgreeVoiceprintStatement(true); }, [] { return ConfigVoiceprintRecordWindow(nullptr); },
        [] { return ShowVoiceprintRecordWindow(true); }, [] { return GetUserSavePath(1); },
        [] { return SetLogPath(nullptr); },    [] { return EnableCAVerification(true); },
        [] { return SetOtherNumber(nullptr); }, [] { return GetConfPstnAccessNumber(); },
        [] { return RemoveDeviceBinding(); },  [] { return SetClientType(1); },
        [] { return SetCfgClientType(nullptr); }, [] { return AnonymousJoinConfBySignature(nullptr); },
        [] { return QueryNonce(); },           [] { return CustomizeConfig(nullptr); },
        [] { return OptimizeShareSmooth(nullptr); }, [] { return ApplyVastorJsonConfigFromDB(); },
        [] { return AddUserTrack(nullptr); },  [] { return StartEvent(nullptr); },
        [] { return FinishEvent(nullptr, nullptr); }, [] { return SubmitNssSurvey(nullptr); },
    };
    // With both sinks installed (some commands check a sink first) but the Init answer not yet in;
    // the initialised check comes before any argument check.
    CallbackManager::Setup(&cb_);
    ASSERT_EQ(SetCallbackAndNotifyObj(&cb_, &notify_), 0);
    for (size_t i = 0; i < std::size(calls); ++i) EXPECT_EQ(calls[i](), 90004) << "call " << i;
    EXPECT_TRUE(cb_.log.Take().empty());
}

}  // namespace
