// The later flat C functions: recurring meetings, sign-on, interface customisation,
// incoming meetings, subtitles, documents, the corporate directory, pair links, host
// queries, the system proxy and the service's error table. Requests are read back from
// the test host, which echoes each one as its reply's message.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AgentState.h"
#include "CallbackManager.h"
#include "CommandFrame.h"
#include "Message.h"
#include "RemoteErrorInfoStore.h"
#include "Util.h"
#include "agent_host_fixture.h"
#include "recording_sinks.h"
#include "support/env_scope.h"
#include "windows.h"

namespace {

namespace fs = std::filesystem;
using agenttest::Parse;
using agenttest::Put;
using kivsdkagent::kCommonFailure;
using kivsdkagent::kNotSupported;
using kivsdkagent::kParamError;

std::string RecordOf(const void* record) { return record ? "record" : "null"; }

// The result operations of these commands, recorded as the base sink records its own.
class Sink : public RecordingCallback {
public:
    void OnBookCycleConfResult(int c, const char* m, const KivConfDetail* d) override {
        Rec("OnBookCycleConfResult", c, m, RecordOf(d));
    }
    void OnModifyCycleConfResult(int c, const char* m) override { Rec("OnModifyCycleConfResult", c, m); }
    void OnModifySubCycleConfResult(int c, const char* m) override { Rec("OnModifySubCycleConfResult", c, m); }
    void OnCancelCycleConfResult(int c, const char* m) override { Rec("OnCancelCycleConfResult", c, m); }
    void OnCancelSubCycleConfResult(int c, const char* m) override { Rec("OnCancelSubCycleConfResult", c, m); }
    void OnGetSSOAuthorizeUrlResult(int c, const char* m, const char* url) override {
        Rec("OnGetSSOAuthorizeUrlResult", c, m, url ? url : "<null>");
    }
    void OnLoginBySSOResult(int c, const char* m, const KivLoginResult* r) override {
        Rec("OnLoginBySSOResult", c, m, RecordOf(r));
    }
    void OnSetNetworkModeResult(int c, const char* m) override { Rec("OnSetNetworkModeResult", c, m); }
    void OnSetAudioRawDataOutputConfigResult(int c, const char* m) override {
        Rec("OnSetAudioRawDataOutputConfigResult", c, m);
    }
    void OnSetRawDataExternalConfigResult(int c, const char* m) override {
        Rec("OnSetRawDataExternalConfigResult", c, m);
    }
    void OnSetCAVerifyInfoResult(int c, const char* m) override { Rec("OnSetCAVerifyInfoResult", c, m); }
    void OnSetCustomUITextResult(int c, const char* m) override { Rec("OnSetCustomUITextResult", c, m); }
    void OnSetCustomUIImageResult(int c, const char* m) override { Rec("OnSetCustomUIImageResult", c, m); }
    void OnSetAnswerTypeResult(int c, const char* m) override { Rec("OnSetAnswerTypeResult", c, m); }
    void OnAcceptConfResult(int c, const char* m) override { Rec("OnAcceptConfResult", c, m); }
    void OnRejectConfResult(int c, const char* m) override { Rec("OnRejectConfResult", c, m); }
    void OnSetGlobalGuaranteedIpAddressesResult(int c, const char* m) override {
        Rec("OnSetGlobalGuaranteedIpAddressesResult", c, m);
    }
    void OnSetAvatarStyleResult(int c, const char* m) override { Rec("OnSetAvatarStyleResult", c, m); }
    void OnSubscribeSubtitleLanguageResult(int c, const char* m, int type) override {
        Rec("OnSubscribeSubtitleLanguageResult", c, m, std::to_string(type));
    }
    void OnSubscribeSubtitleResult(int c, const char* m, bool on) override {
        Rec("OnSubscribeSubtitleResult", c, m, on ? "1" : "0");
    }
    void OnGetSubtitleSupportLanguageResult(int c, const char* m, const KivTargetLanguageTypeList* l) override {
        Rec("OnGetSubtitleSupportLanguageResult", c, m, RecordOf(l));
    }
    void OnGetConfIsSupportSubtitleResult(int c, const char* m, bool s) override {
        Rec("OnGetConfIsSupportSubtitleResult", c, m, s ? "1" : "0");
    }
    void OnStartProjectionResult(int c, const char* m, const KivStartProjectionResult* r) override {
        Rec("OnStartProjectionResult", c, m, RecordOf(r));
    }
    void OnSetVirtualBackgroundDefaultImagesResult(int c, const char* m) override {
        Rec("OnSetVirtualBackgroundDefaultImagesResult", c, m);
    }
    void OnSetContactInfoResult(int c, const char* m) override { Rec("OnSetContactInfoResult", c, m); }
    void OnPopupWindowResult(int c, const char* m) override { Rec("OnPopupWindowResult", c, m); }
    void OnSetAvatarResult(int c, const char* m) override { Rec("OnSetAvatarResult", c, m); }
    void OnRefreshMeetingTokenResult(int c, const char* m) override { Rec("OnRefreshMeetingTokenResult", c, m); }
    void OnConfigSmartRoomParamResult(int c, const char* m) override { Rec("OnConfigSmartRoomParamResult", c, m); }
    void OnSetCtdCallNumberInfoResult(int c, const char* m) override { Rec("OnSetCtdCallNumberInfoResult", c, m); }
    void OnGetCtdCallNumberInfoResult(int c, const char* m, const KivCtdCallNumberInfo* i) override {
        Rec("OnGetCtdCallNumberInfoResult", c, m, RecordOf(i));
    }
    void OnSetDeviceConfigForConfIncomingResult(int c, const char* m) override {
        Rec("OnSetDeviceConfigForConfIncomingResult", c, m);
    }
    void OnQueryDocFileListResult(int c, const char* m, const KivDocFileInfo* l, int n) override {
        Rec("OnQueryDocFileListResult", c, m, RecordOf(l) + "/" + std::to_string(n));
    }
    void OnDeleteDocumentResult(int c, const char* m) override { Rec("OnDeleteDocumentResult", c, m); }
    void OnApplyDocOperateRightResult(int c, const char* m, const KivApplyDocOperRightResult* r) override {
        Rec("OnApplyDocOperateRightResult", c, m, RecordOf(r));
    }
    void OnCreateFolderResult(int c, const char* m, const char* guid) override {
        Rec("OnCreateFolderResult", c, m, guid ? guid : "<null>");
    }
    void OnGetDeviceResourceResult(int c, const char* m, const KivDeviceResource* r) override {
        Rec("OnGetDeviceResourceResult", c, m, RecordOf(r));
    }
    void OnQueryDocAccessUrlResult(int c, const char* m, const KivQueryDocAccessUrlResult* r) override {
        Rec("OnQueryDocAccessUrlResult", c, m, RecordOf(r));
    }
    void OnSetCorpDepartmentInfoResult(int c, const char* m) override { Rec("OnSetCorpDepartmentInfoResult", c, m); }
    void OnBreakPairLinkResult(int c, const char* m) override { Rec("OnBreakPairLinkResult", c, m); }
    void OnModifyPairLinkModeResult(int c, const char* m) override { Rec("OnModifyPairLinkModeResult", c, m); }
    void OnSendCustomMsgToPairLinkResult(int c, const char* m) override {
        Rec("OnSendCustomMsgToPairLinkResult", c, m);
    }
    void OnGetConfLockedStateResult(int c, const char* m, int state) override {
        Rec("OnGetConfLockedStateResult", c, m, std::to_string(state));
    }
    void OnGetCpuPerformanceLevelResult(int c, const char* m, const KivCpuLevelResult* r) override {
        Rec("OnGetCpuPerformanceLevelResult", c, m, RecordOf(r));
    }
    void OnRequestMediaSeparateLogResult(int c, const char* m) override {
        Rec("OnRequestMediaSeparateLogResult", c, m);
    }
    void OnGetNoiseReduceSettingsResult(int c, const char* m, const KivNoiseReduceSettings* s) override {
        Rec("OnGetNoiseReduceSettingsResult", c, m, s ? "level " + std::to_string(s->level) : "null");
    }
    void OnEndProjectionResult(int c, const char* m) override { Rec("OnEndProjectionResult", c, m); }
    void OnSwitchProjectionToConfResult(int c, const char* m) override { Rec("OnSwitchProjectionToConfResult", c, m); }
    void OnGetKelvoInfoResult(int c, const char* m, const KivKelvoInfoResult* r) override {
        Rec("OnGetKelvoInfoResult", c, m, RecordOf(r));
    }

};

// The sinks outlive every test: the agent keeps their addresses for the whole process.
Sink& TheSink() {
    static Sink sink;
    return sink;
}
RecordingNotify& TheNotify() { return agenttest::ProcessNotify(); }

// Host replies captured by command id, whatever result operation the id has.
class Captured {
public:
    static Captured& Get() {
        static Captured c;
        return c;
    }
    static void Handler(Json::Value& result) {
        const Json::Value request = Parse(result["msg"].asString());
        Captured& c = Get();
        std::lock_guard lk(c.mu_);
        c.requests_[request["cmd"].asInt()].push_back(request);
        c.cv_.notify_all();
    }
    // Waits (real time) for the request of `cmd`; `tick` moves the virtual clock.
    bool Take(int cmd, Json::Value* out, const std::function<void()>& tick) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::unique_lock lk(mu_);
        while (requests_[cmd].empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            lk.unlock();
            tick();
            lk.lock();
            cv_.wait_for(lk, std::chrono::milliseconds(1));
        }
        *out = requests_[cmd].front();
        requests_[cmd].erase(requests_[cmd].begin());
        return true;
    }
    void Clear() {
        std::lock_guard lk(mu_);
        requests_.clear();
    }

private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::map<int, std::vector<Json::Value>> requests_;
};

struct RequestRow {
    const char* name;
    int cmd;
    std::function<int()> call;
    const char* expected;  // the whole request, as JSON text
};

class CommandsApiTest : public agenttest::AgentHostTest {
protected:
    CommandsApiTest() : AgentHostTest(TheSink(), "kiv_agent_cmds_") {}

    void SetUp() override {
        AgentHostTest::SetUp();
        Captured::Get().Clear();
    }

    void TearDown() override {
        AgentHostTest::TearDown();
        // Commands without a built-in handler lose the capturing one again.
        for (unsigned cmd : WithoutBuiltIn()) CallbackManager::Register(cmd, nullptr);
        Captured::Get().Clear();
    }

    // Routes the host's echo of `cmd` to Captured, whatever the command's result operation.
    void Capture(unsigned cmd) {
        if (!CallbackManager::HasHandler(cmd)) WithoutBuiltIn().insert(cmd);
        CallbackManager::Register(cmd, &Captured::Handler);
    }

    void StartAgent(bool withReserved = true) {
        SinkCall c;
        ASSERT_NO_FATAL_FAILURE(StartHost(&c));
        if (withReserved) {
            ASSERT_EQ(SetCallbackAndNotifyObj(&TheSink(), &TheNotify()), 0);
        }
    }

    // The channel is stopped and the agent pretends to be initialised: every send is refused.
    void StopChannelKeepInited() {
        ASSERT_EQ(WithMovingClock([] { return Exit(); }), 0);
        started_ = false;
        ASSERT_TRUE(TheSink().log.WaitFor("OnExitResult", nullptr, 1));
        TheSink().log.Clear();
        AgentState::GetInstance().SetInited(true);
    }

    // Each row's request as the host received it, member by member.
    void ExpectSent(const std::vector<RequestRow>& rows) {
        for (const auto& r : rows) Capture(static_cast<unsigned>(r.cmd));
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            ASSERT_EQ(r.call(), 0);
            Json::Value got;
            ASSERT_TRUE(Captured::Get().Take(r.cmd, &got, Tick()));
            const Json::Value want = Parse(r.expected);
            ASSERT_TRUE(want.isObject()) << r.expected;
            EXPECT_EQ(got.getMemberNames(), want.getMemberNames()) << got.toStyledString();
            for (const auto& k : want.getMemberNames()) {
                EXPECT_EQ(got[k], want[k]) << k << ": " << got[k].toStyledString();
            }
        }
    }


private:
    // Found before any capture replaced them; a removed handler stays a null entry.
    static std::set<unsigned>& WithoutBuiltIn() {
        static std::set<unsigned> cmds;
        return cmds;
    }
};

KivAttendeeBaseInfo Invitee(const char* name, const char* number) {
    KivAttendeeBaseInfo a{};
    Put(a.name, name);
    Put(a.number, number);
    Put(a.extendedField, "0123456789");
    a.role = 1;
    a.type = 2;
    a.isMute = true;
    a.userId = 77;  // result-only fields are not sent
    a.isSelf = true;
    return a;
}

constexpr char kInviteeJson[] =
    R"({"name":"%s","aliasCN":"","aliasEN":"","extendedField":"0123456789","number":"%s","email":"","sms":"",
        "role":1,"isMute":true,"isAutoInvite":false,"thirdUserId":"","accountId":"","userUuid":"","orgId":"","type":2})";

std::string InviteeJson(const std::string& name, const std::string& number) {
    std::string s = kInviteeJson;
    s.replace(s.find("%s"), 2, name);
    s.replace(s.find("%s"), 2, number);
    return s;
}

TEST_F(CommandsApiTest, RecurringMeetingCommandsSendTheirRecords) {
    StartAgent(false);
    KivAttendeeBaseInfo invitees[3] = {Invitee("Alice", "100"), Invitee("Bob", "101"), Invitee("Carol", "102")};
    KivBookCycleConfParam book{};
    KivBookConfParam& b = book.bookConfParam;
    Put(b.subject, "Weekly");
    b.startTime = 1700000000000;
    b.duration = 60;
    b.confType = 2;
    b.supportTerminal = true;
    b.vmrConfIdType = 1;
    Put(b.guestPwd, "g");
    b.confResType = 3;
    b.defaultSummaryState = 1;  // not sent by a series
    b.autoPublishSummary = true;
    b.attendeesExcludeSelf = true;
    b.attendees = invitees;
    b.attendeeCount = 3;
    Put(book.cycleParam.listPoints, "1,3,5");
    book.cycleParam.startDate = -5;
    book.cycleParam.cycleType = 1;
    book.cycleParam.interval = 2;
    book.cycleParam.preRemindDays = 4294967295u;

    KivModifyCycleConfParam modify{};
    KivEditConfParam& e = modify.editConfParam;
    Put(e.confId, "123456789012345");
    Put(e.subject, "Daily");
    Put(e.customInfo, "ci");
    e.isLiveOn = true;
    e.attendeesExcludeSelf = true;  // not sent by a change
    e.attendees = invitees;
    e.attendeeCount = 0;
    modify.cycleParam.endDate = 9;

    KivModifySubCycleConfParam sub{};
    Put(sub.confId, "c1");
    Put(sub.subConfID, "s1");
    sub.confMediaType = 1;
    sub.startTime = 5;
    sub.confLen = 30;
    sub.isAutoRecord = true;
    sub.recordAuthType = 2;
    sub.callInRestriction = -1;
    sub.allowGuestStartConfTime = 7;
    KivCancelCycleConfParam cancel{};
    Put(cancel.confId, "c2");
    cancel.endOnlineConf = true;
    KivCancelSubCycleConfParam cancelSub{};
    Put(cancelSub.confId, "c3");
    Put(cancelSub.subConfID, "s3");

    const std::string settingsCommon =
        R"("startTimeStamp":0,"confType":%T,"isNeedConfPwd":false,"isRecordOn":false,"isAutoRecordOn":false,
           "timeZone":0,"vmrFlag":false,"vmrId":"","callInRestrictionType":0,"isSmsOn":false,"isMailOn":false,
           "isEmailCalendarOn":false,"isOpenWaitingRoom":false,"allowGuestStartConf":false,
           "allowGuestStartConfTime":0,"applicationsAttribute":"","forbiddenScreenShots":false,
           "concurrentParticipants":0,"autoMuteMode":0,"hardTerminalAutoMuteMode":0,"supportMultiShare":false,
           "supportWatermark":false,"supportDataGuardAudio":false,"supportDataGuardVideo":false)";
    auto settings = [&](const char* type) {
        std::string s = settingsCommon;
        s.replace(s.find("%T"), 2, type);
        return s;
    };
    const std::string bookJson =
        R"({"description":"BookCycleConf","cmd":1082,"param":{"subject":"Weekly","startTime":1700000000000,
            "duration":60,"support_terminal":true,"vmrConfIdType":1,"guestPwd":"g","confResType":3,
            "attendeesExcludeSelf":true,)" +
        settings("2") + R"(,"attendees":[)" + InviteeJson("Alice", "100") + "," + InviteeJson("Bob", "101") + "," +
        InviteeJson("Carol", "102") +
        R"(],"cycleParam":{"startDate":-5,"endDate":0,"startTimeStamp":0,"endTimeStamp":0,"cycleType":1,
            "interval":2,"listPoints":"1,3,5","preRemindDays":4294967295}}})";
    const std::string modifyJson =
        R"({"description":"ModifyCycleConf","cmd":1083,"param":{"confId":"123456789012345","subject":"Daily",
            "startTime":0,"duration":0,"support_terminal":false,"vmrConfIdType":0,"isLiveOn":true,"customInfo":"ci",)" +
        settings("0") +
        R"(,"attendees":null,"cycleParam":{"startDate":0,"endDate":9,"startTimeStamp":0,"endTimeStamp":0,
            "cycleType":0,"interval":0,"listPoints":"","preRemindDays":0}}})";
    ExpectSent({
        {"BookCycleConf", 1082, [&] { return BookCycleConf(&book); }, bookJson.c_str()},
        {"ModifyCycleConf", 1083, [&] { return ModifyCycleConf(&modify); }, modifyJson.c_str()},
        {"ModifySubCycleConf", 1084, [&] { return ModifySubCycleConf(&sub); },
         R"({"description":"ModifySubCycleConf","cmd":1084,"param":{"confId":"c1","subConfID":"s1","confMediaType":1,
             "startTime":5,"startTimeStamp":0,"confLen":30,"isAutoRecord":true,"recordAuthType":2,
             "callInRestriction":-1,"allowGuestStartConf":false,"allowGuestStartConfTime":7}})"},
        {"CancelCycleConf", 1085, [&] { return CancelCycleConf(&cancel); },
         R"({"description":"CancelCycleConf","cmd":1085,"param":{"confId":"c2","endOnlineConf":true}})"},
        {"CancelSubCycleConf", 1086, [&] { return CancelSubCycleConf(&cancelSub); },
         R"({"description":"CancelSubCycleConf","cmd":1086,"param":{"confId":"c3","subConfID":"s3",
             "endOnlineConf":false}})"},
    });
    // Without invitees the key is left out.
    b.attendees = nullptr;
    Capture(1082);
    ASSERT_EQ(BookCycleConf(&book), 0);
    Json::Value got;
    ASSERT_TRUE(Captured::Get().Take(1082, &got, Tick()));
    EXPECT_FALSE(got["param"].isMember("attendees"));
    EXPECT_TRUE(got["param"].isMember("cycleParam"));
}

TEST_F(CommandsApiTest, RecurringMeetingCommandRefusesItselfWhilePendingButNotTheOthers) {
    StartAgent(false);
    KivBookCycleConfParam book{};
    KivCancelCycleConfParam cancel{};
    // The reply is read only when the pump runs on the virtual clock, which stands still here.
    ASSERT_EQ(BookCycleConf(&book), 0);
    EXPECT_EQ(BookCycleConf(&book), 90002);
    EXPECT_EQ(CancelCycleConf(&cancel), 0);
    EXPECT_EQ(CancelCycleConf(&cancel), 90002);
    KivCancelSubCycleConfParam sub{};
    EXPECT_EQ(CancelSubCycleConf(&sub), 0);
    EXPECT_EQ(CancelSubCycleConf(&sub), 90002);
    EXPECT_EQ(GetDeviceResource(), 1) << "no reserved sink yet";
    ASSERT_EQ(SetCallbackAndNotifyObj(&TheSink(), &TheNotify()), 0);
    EXPECT_EQ(GetDeviceResource(), 0);
    EXPECT_EQ(GetDeviceResource(), 90002);
    EXPECT_EQ(RefreshMeetingToken(), 0);
    EXPECT_EQ(RefreshMeetingToken(), 90002);
    EXPECT_EQ(LoginBySSO(nullptr), 0);  // a null record is reported, nothing is pending
    KivSSOAuthInfo sso{};
    EXPECT_EQ(LoginBySSO(&sso), 0);
    EXPECT_EQ(LoginBySSO(&sso), 90002);
    // Commands without that check are sent each time.
    EXPECT_EQ(PopupWindow(1, true), 0);
    EXPECT_EQ(PopupWindow(1, true), 0);
    KivNetworkModeInfo net{};
    EXPECT_EQ(SetNetworkMode(&net), 0);
    EXPECT_EQ(SetNetworkMode(&net), 0);
    // Once the replies are read the command goes through again.
    SinkCall c;
    ASSERT_TRUE(TheSink().log.WaitFor("OnBookCycleConfResult", &c, 60, Tick()));
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(Parse(c.msg)["cmd"], 1082);
    ASSERT_TRUE(TheSink().log.WaitFor("OnGetDeviceResourceResult", nullptr, 60, Tick()));
    EXPECT_EQ(BookCycleConf(&book), 0);
    EXPECT_EQ(GetDeviceResource(), 0);
}

TEST_F(CommandsApiTest, SignOnNetworkAndMediaDataCommandsSendTheirRecords) {
    StartAgent();
    KivSSOAuthInfo sso{};
    Put(sso.code, "auth-code");
    Put(sso.domain, "corp.example");
    sso.authServerType = 2;
    KivNetworkModeInfo net{3, -1};
    KivRawDataExternalConfig raw{};
    raw.enableE2EE = true;
    Put(raw.libraryPath, "/opt/e2ee/libcrypt.so");
    Put(raw.audioEncrtptFuncName, "ae");
    Put(raw.audioDecrtptFuncName, "ad");
    Put(raw.videoEncrtptFuncName, "ve");
    Put(raw.videoDecrtptFuncName, "vd");
    ExpectSent({
        {"GetSSOAuthorizeUrl", 1078, [] { return GetSSOAuthorizeUrl("corp.example"); },
         R"({"description":"GetSSOAuthorizeUrl","cmd":1078,"param":{"domain":"corp.example"}})"},
        {"LoginBySSO", 1079, [&] { return LoginBySSO(&sso); },
         R"({"description":"LoginBySSO","cmd":1079,"param":{"ssoInfo":{"domain":"corp.example","code":"auth-code",
             "authServerType":2}}})"},
        {"SetNetworkMode", 1090, [&] { return SetNetworkMode(&net); },
         R"({"description":"SetNetworkMode","cmd":1090,"param":{"accessType":3,"netConnectType":-1}})"},
        {"SetGuaranteedIpAddresses", 1152, [] { return SetGuaranteedIpAddresses("a.example:10.0.0.1"); },
         R"({"description":"SetGuaranteedIpAddresses","cmd":1152,"param":{"guaranteedIpAddresses":"a.example:10.0.0.1"}})"},
        {"SetRawDataExternalConfig", 1095, [&] { return SetRawDataExternalConfig(&raw); },
         R"({"description":"SetRawDataExternalConfig","cmd":1095,"param":{"enableE2EE":true,
             "libraryPath":"/opt/e2ee/libcrypt.so","audioEncrtptFuncName":"ae","audioDecrtptFuncName":"ad",
             "videoEncrtptFuncName":"ve","videoDecrtptFuncName":"vd"}})"},
    });
    // Raw audio output is not offered: reported and answered with 90005, nothing sent.
    TheSink().log.Clear();
    EXPECT_EQ(SetAudioRawDataOutputConfig(true), 90005);
    const auto calls = TheSink().log.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "OnSetAudioRawDataOutputConfigResult");
    EXPECT_EQ(calls[0].code, 90005);
    EXPECT_EQ(calls[0].msg, kNotSupported);
    EXPECT_TRUE(CMessage::getPendingRequest(1074).isNull());
}

TEST_F(CommandsApiTest, CustomisationAndIncomingMeetingCommandsSendBuiltObjects) {
    StartAgent(false);
    KivSceneTextInfo texts[2]{};
    texts[0].languageType = 1;
    Put(texts[0].languageCode, "en");
    Put(texts[0].customText, "Hello");
    texts[1].languageType = 2;
    Put(texts[1].customText, "Hallo");
    KivCustomSceneTextInfo scenes[2]{};
    scenes[0] = {7, 2, texts};
    scenes[1] = {8, 4, nullptr};  // a count without a list: the count alone
    KivCustomSceneTextInfoList textList{2, scenes};
    KivCustomSceneImageInfo image{};
    KivCustomSceneImageInfoList noImages{0, &image};  // a list of none: null
    KivAvatarStyle style{};
    style.nameShowType = 1;
    style.avatarShape = -1;
    KivAutoHideToolBarParam hide{true};
    KivVirtualBackgroundInfo bg{3, nullptr, 2};
    KivCAVerifyInfo ca{};
    ca.verifyMode = 1;
    KivGuaranteedIpAddress addr[1]{};
    Put(addr[0].domain, "a.example");
    Put(addr[0].guaranteedIps, "10.0.0.1;10.0.0.2");
    KivGuaranteedIpAddressesParam addrs{1, addr};
    KivStartProjectionParam proj{};
    Put(proj.pairCode, "PC");
    Put(proj.randomNumber, "42");
    Put(proj.verifyCode, "0000");
    KivAcceptConfParam accept{false};
    const KivAnswerType answer{1};
    ExpectSent({
        {"SetCustomUIText", 1167, [&] { return SetCustomUIText(&textList); },
         R"({"description":"SetCustomUIText","cmd":1167,"param":{"customSceneTextInfoList":{
             "customSceneTextInfoListSize":2,"customSceneTextInfoList":[
             {"scene":7,"sceneTextListSize":2,"sceneTextList":[
                 {"languageType":1,"languageCode":"en","customText":"Hello"},
                 {"languageType":2,"languageCode":"","customText":"Hallo"}]},
             {"scene":8,"sceneTextListSize":4}]}}})"},
        {"SetCustomUIImage", 1169, [&] { return SetCustomUIImage(&noImages); },
         R"({"description":"SetCustomUIImage","cmd":1169,"param":{"customSceneImageInfoList":{
             "customSceneImageInfoListSize":0,"customSceneImageInfoList":null}}})"},
        {"SetAvatarStyle", 1179, [&] { return SetAvatarStyle(&style); },
         R"({"description":"SetAvatarStyle","cmd":1179,"param":{"avatarStyle":{"backgroundColor":"","textColor":"",
             "phoneIconPath":"","boardIconPath":"","nameShowType":1,"avatarShape":-1}}})"},
        {"SetAutoHideToolBar", 1168, [&] { return SetAutoHideToolBar(&hide); },
         R"({"description":"SetAutoHideToolBar","cmd":1168,"param":{"autoHideToolBarParam":{"isAutoHide":true}}})"},
        {"SetVirtualBackgroundDefaultImages", 1144, [&] { return SetVirtualBackgroundDefaultImages(&bg); },
         R"({"description":"SetVirtualBackgroundDefaultImages","cmd":1144,"param":{"defaultImagesInfo":{"mode":3,
             "imageLength":2}}})"},
        {"SetCAVerifyInfo", 1166, [&] { return SetCAVerifyInfo(&ca); },
         R"({"description":"SetCAVerifyInfo","cmd":1166,"param":{"CAVerifyInfo":{"verifyMode":1,"certPath":""}}})"},
        {"SetGlobalGuaranteedIpAddresses", 1175, [&] { return SetGlobalGuaranteedIpAddresses(&addrs); },
         R"({"description":"SetGlobalGuaranteedIpAddresses","cmd":1175,"param":{"guaranteedIpAddressesParam":{
             "addressListSize":1,"addressList":[{"domain":"a.example","guaranteedIps":"10.0.0.1;10.0.0.2"}]}}})"},
        {"StartProjection", 1156, [&] { return StartProjection(&proj); },
         R"({"description":"StartProjection","cmd":1156,"param":{"startProjectionParam":{"pairCode":"PC",
             "randomNumber":"42","verifyCode":"0000"}}})"},
        {"SetAnswerType", 1099, [&] { return SetAnswerType(&answer); },
         R"({"description":"SetAnswerType","cmd":1099,"param":{"type":1}})"},
        {"AcceptConf", 1172, [&] { return AcceptConf(&accept); },
         R"({"description":"AcceptConf","cmd":1172,"param":{"acceptConfParam":{"isAudioAccept":false}}})"},
        {"RejectConf", 1173, [] { return RejectConf(); },
         R"({"description":"RejectConf","cmd":1173,"param":null})"},
    });
}

TEST_F(CommandsApiTest, SubtitleContactAvatarAndTokenCommandsSendTheirValues) {
    StartAgent();
    KivSetContactInfo contact{};
    Put(contact.number, "100");
    KivAvatarInfo avatar{};
    const std::string longId(128, 'u');  // the whole 129-byte field
    Put(avatar.thirdUserId, longId);
    Put(avatar.avatarPath, "/img/a.png");
    ExpectSent({
        {"SubscribeSubtitleLanguage", 1198, [] { return SubscribeSubtitleLanguage(999); },
         R"({"description":"SubscribeSubtitleLanguage","cmd":1198,"param":{"targetLanguageType":999}})"},
        {"SubscribeSubtitle", 1199, [] { return SubscribeSubtitle(true); },
         R"({"description":"SubscribeSubtitle","cmd":1199,"param":{"isSubscribe":true}})"},
        {"GetSubtitleSupportLanguage", 1200, [] { return GetSubtitleSupportLanguage(); },
         R"({"description":"GetSubtitleSupportLanguage","cmd":1200,"param":null})"},
        {"GetConfIsSupportSubtitle", 1203, [] { return GetConfIsSupportSubtitle(); },
         R"({"description":"GetConfIsSupportSubtitle","cmd":1203,"param":null})"},
        {"SetContactInfo", 1030, [&] { return SetContactInfo(&contact); },
         R"({"description":"SetContactInfo","cmd":1030,"param":{"deptName":"","deptL1Name":"","number":"100"}})"},
        {"PopupWindow", 1037, [] { return PopupWindow(4294967295u, false); },
         R"({"description":"PopupWindow","cmd":1037,"param":{"popupWndType":4294967295,"isShow":false}})"},
        {"SetAvatar", 1039, [&] { return SetAvatar(&avatar); },
         (R"({"description":"SetAvatar","cmd":1039,"param":{"number":"","thirdUserId":")" + longId +
          R"(","avatarPath":"/img/a.png"}})")
             .c_str()},
        {"RefreshMeetingToken", 1046, [] { return RefreshMeetingToken(); },
         R"({"description":"RefreshMeetingToken","cmd":1046})"},
    });
}

TEST_F(CommandsApiTest, DocumentDeviceAndDirectoryCommandsSendTheirRecords) {
    StartAgent();
    KivQueryDocFileListParam list{};
    list.serverType = 1;
    Put(list.folder, "root");
    list.limit = 4294967295u;
    list.lastTimeStamp = -1;
    list.queryDocType = 2;
    KivDeleteDocParam del{};
    Put(del.docGuid, "g-1");
    KivApplyDocOperateRightParam apply{4294967295u, {}, -1};
    Put(apply.confId, "123456789012345");
    KivCreateFolderParam folder{};
    Put(folder.name, "Slides");
    folder.permissionType = 3;
    KivQueryDocAccessUrlParam url{};
    const std::string guid(255, 'f');
    Put(url.folderGuid, guid);
    url.appType = 9;
    KivSmartRoomParam room{};
    Put(room.macAddr, "00:11:22:33:44:55");
    KivCtdCallNumberInfo ctd{};
    Put(ctd.country, "CN");
    ctd.callMode = -1;
    KivDeviceConfigForConfIncoming dev{true, false};
    KivNumber numbers[4]{};
    Put(numbers[0].number, "100");
    Put(numbers[1].number, "101");
    Put(numbers[3].number, "103");  // after an empty one: not sent
    KivNumber firstEmpty[3]{};
    Put(firstEmpty[1].number, "201");
    KivCorpDepartmentInfo departments[4]{};
    departments[0].userNumber = numbers;
    departments[0].userNumberCount = 4;
    Put(departments[0].name, "R&D");
    departments[0].hideType = -1;
    departments[1].userNumber = nullptr;
    departments[1].userNumberCount = 2;
    departments[2].userNumber = firstEmpty;
    departments[2].userNumberCount = 3;
    departments[3].userNumber = numbers;
    departments[3].userNumberCount = 0;
    KivQueryContactAvatarParam avatar{};
    Put(avatar.number, "100");
    Put(avatar.userUuid, "uuid-1");
    const std::string empty = R"("departmentInfo":"","bindNumber":"","email":"","mobile":"")";
    const std::string corpJson =
        R"({"description":"CMD_ID_SET_CORP_DEPARTMENT_INFO","cmd":1115,"param":{"corpDepartInfoList":[
            {"name":"R&D","hideType":-1,"userNumber":["100","101"],"userNumberCount":2,)" + empty +
        R"(},{"name":"","hideType":0,)" + empty + R"(},{"name":"","hideType":0,"userNumber":null,"userNumberCount":0,)" +
        empty + R"(},{"name":"","hideType":0,)" + empty + "}]}}";
    const std::string urlJson =
        R"({"description":"CMD_ID_QUERY_DOC_ACCESS_URL","cmd":1112,"param":{"confId":"","isCollaborator":false,
            "folderGuid":")" + guid + R"(","permissionType":0,"appType":9}})";
    ExpectSent({
        {"QueryDocFileList", 1103, [&] { return QueryDocFileList(&list); },
         R"({"description":"CMD_ID_QUERY_FILE_LISTS","cmd":1103,"param":{"serverType":1,"folder":"root",
             "limit":4294967295,"lastTimeStamp":-1,"queryDocType":2}})"},
        {"DeleteDoc", 1104, [&] { return DeleteDoc(&del); },
         R"({"description":"CMD_ID_DELETE_DOCUMENT","cmd":1104,"param":{"serverType":0,"docGuid":"g-1"}})"},
        {"ApplyDocOperateRight", 1105, [&] { return ApplyDocOperateRight(&apply); },
         R"({"description":"CMD_ID_APPLY_DOC_OPERATE_RIGHT","cmd":1105,"param":{"appType":4294967295,
             "confId":"123456789012345","requesterIdentity":-1}})"},
        {"CreateFolder", 1106, [&] { return CreateFolder(&folder); },
         R"({"description":"CMD_ID_CREATE_FOLDER","cmd":1106,"param":{"confId":"","permissionType":3,"name":"Slides"}})"},
        {"QueryDocAccessUrl", 1112, [&] { return QueryDocAccessUrl(&url); }, urlJson.c_str()},
        {"ConfigSmartRoomParam", 1094, [&] { return ConfigSmartRoomParam(&room); },
         R"({"description":"ConfigSmartRoomParam","cmd":1094,"param":{"macAddr":"00:11:22:33:44:55"}})"},
        {"SetCtdCallNumberInfo", 1097, [&] { return SetCtdCallNumberInfo(&ctd); },
         R"({"description":"SetCtdCallNumberInfo","cmd":1097,"param":{"country":"CN","callMode":-1,"callBackNumber":""}})"},
        {"GetCtdCallNumberInfo", 1098, [] { return GetCtdCallNumberInfo(); },
         R"({"description":"GetCtdCallNumberInfo","cmd":1098,"param":null})"},
        {"SetDeviceConfigForConfIncoming", 1100, [&] { return SetDeviceConfigForConfIncoming(&dev); },
         R"({"description":"SetDeviceConfigForConfIncoming","cmd":1100,"param":{"isMicOn":true,"isCameraOn":false}})"},
        {"GetDeviceResource", 1110, [] { return GetDeviceResource(); },
         R"({"description":"GetDeviceResource","cmd":1110,"param":null})"},
        {"SetCorpDepartmentInfo", 1115, [&] { return SetCorpDepartmentInfo(departments, 4); }, corpJson.c_str()},
        {"QueryContactAvatar", 1116, [&] { return QueryContactAvatar(&avatar); },
         R"({"description":"QueryContactAvatar","cmd":1116,"param":{"avatarParam":{"number":"100","userUuid":"uuid-1"}}})"},
    });
}

TEST_F(CommandsApiTest, PairLinkProjectionAndQueryCommandsSendTheirRecords) {
    StartAgent();
    KivPairLinkInfo link{};
    Put(link.userId, "u");
    Put(link.userAgent, "ua");
    Put(link.deviceId, "d");
    Put(link.deviceName, "Board");
    Put(link.userName, "Eve");
    link.pairMode = 2;
    link.isOffline = true;
    KivEndProjectionParam end{-1};
    KivCustomPathInfo path{};
    path.customPathType = 1;
    Put(path.path, "/data/rec");
    KivNoiseReduceSettings noise{3};
    const char* linkJson = R"({"userId":"u","userAgent":"ua","deviceId":"d","userName":"Eve","deviceName":"Board",
                              "pairMode":2,"isOffline":true})";
    const std::string breakJson =
        std::string(R"({"description":"BreakPairLink","cmd":1139,"param":{"pairLinkInfo":)") + linkJson + "}}";
    const std::string modeJson =
        std::string(R"({"description":"ModifyPairLinkMode","cmd":1140,"param":{"pairLinkInfo":)") + linkJson + "}}";
    ExpectSent({
        {"BreakPairLink", 1139, [&] { return BreakPairLink(&link); }, breakJson.c_str()},
        {"ModifyPairLinkMode", 1140, [&] { return ModifyPairLinkMode(&link); }, modeJson.c_str()},
        {"SendCustomMsgToPairLink", 1141, [] { return SendCustomMsgToPairLink(""); },
         R"({"description":"SendCustomMsgToPairLink","cmd":1141,"param":{"customMsg":""}})"},
        {"StopRefreshPairVerifyCode", 1143, [] { return StopRefreshPairVerifyCode(); },
         R"({"description":"StopRefreshPairVerifyCode","cmd":1143,"param":null})"},
        {"EndProjection", 1157, [&] { return EndProjection(&end); },
         R"({"description":"EndProjection","cmd":1157,"param":{"endProjectionParam":{"mode":-1}}})"},
        {"SwitchProjectionToConf", 1158, [] { return SwitchProjectionToConf(); },
         R"({"description":"SwitchProjectionToConf","cmd":1158,"param":null})"},
        {"GetConfLockedState", 1145, [] { return GetConfLockedState(); },
         R"({"description":"GetConfLockedState","cmd":1145,"param":null})"},
        {"GetCpuPerformanceLevel", 1146, [] { return GetCpuPerformanceLevel(); },
         R"({"description":"GetCpuPerformanceLevel","cmd":1146,"param":null})"},
        {"RequestMediaSeparateLog", 1150, [] { return RequestMediaSeparateLog(); },
         R"({"description":"RequestMediaSeparateLog","cmd":1150,"param":null})"},
        {"SetCustomPath", 1151, [&] { return SetCustomPath(&path); },
         R"({"description":"SetCustomPath","cmd":1151,"param":{"customPathInfo":{"customPathType":1,"path":"/data/rec"}}})"},
        {"GetNoiseReduceSettings", 1154, [] { return GetNoiseReduceSettings(); },
         R"({"description":"GetNoiseReduceSettings","cmd":1154,"param":null})"},
        {"SetNoiseReduceSettings", 1155, [&] { return SetNoiseReduceSettings(&noise); },
         R"({"description":"SetNoiseReduceSettings","cmd":1155,"param":{"settings":{"level":3}}})"},
        {"GetKelvoInfo", 1159, [] { return GetKelvoInfo(); },
         R"({"description":"GetKelvoInfo","cmd":1159,"param":null})"},
    });
}

// One zero-filled argument of every command, for the tables that only care about codes.
struct Args {
    Args() {
        Put(contactAvatar.number, "1");
        Put(contactAvatar.userUuid, "u");
    }
    KivBookCycleConfParam book{};
    KivModifyCycleConfParam modify{};
    KivModifySubCycleConfParam sub{};
    KivCancelCycleConfParam cancel{};
    KivCancelSubCycleConfParam cancelSub{};
    KivSSOAuthInfo sso{};
    KivNetworkModeInfo net{};
    KivRawDataExternalConfig raw{};
    KivCustomSceneTextInfoList texts{};
    KivCustomSceneImageInfoList images{};
    KivAvatarStyle style{};
    KivAutoHideToolBarParam hide{};
    KivVirtualBackgroundInfo bg{};
    KivCAVerifyInfo ca{};
    KivGuaranteedIpAddressesParam addrs{};
    KivStartProjectionParam proj{};
    KivAnswerType answer{};
    KivAcceptConfParam accept{};
    KivSetContactInfo contact{};
    KivAvatarInfo avatar{};
    KivQueryDocFileListParam list{};
    KivDeleteDocParam del{};
    KivApplyDocOperateRightParam apply{};
    KivCreateFolderParam folder{};
    KivQueryDocAccessUrlParam url{};
    KivSmartRoomParam room{};
    KivCtdCallNumberInfo ctd{};
    KivDeviceConfigForConfIncoming dev{};
    KivCorpDepartmentInfo dept{};
    KivQueryContactAvatarParam contactAvatar{};
    KivPairLinkInfo link{};
    KivEndProjectionParam end{};
    KivCustomPathInfo path{};
    KivNoiseReduceSettings noise{};
    KivRemoteErrorInfo remote{};
    KivErrorMessageInfo text{};
};

// Every function answers 90004 before the host has accepted Init, and reports nothing.
TEST_F(CommandsApiTest, CommandsBeforeInitAnswerReturn90004) {
    AgentState::GetInstance().SetInited(false);
    Args a;
    const std::function<int()> calls[] = {
        [&] { return BookCycleConf(&a.book); },
        [&] { return ModifyCycleConf(&a.modify); },
        [&] { return ModifySubCycleConf(&a.sub); },
        [&] { return CancelCycleConf(&a.cancel); },
        [&] { return CancelSubCycleConf(&a.cancelSub); },
        [&] { return GetSSOAuthorizeUrl("d"); },
        [&] { return LoginBySSO(&a.sso); },
        [&] { return SetNetworkMode(&a.net); },
        [&] { return SetGuaranteedIpAddresses("a"); },
        [&] { return SetAudioRawDataOutputConfig(true); },
        [&] { return SetCustomUIText(&a.texts); },
        [&] { return SetCustomUIImage(&a.images); },
        [&] { return SetAvatarStyle(&a.style); },
        [&] { return SetAutoHideToolBar(&a.hide); },
        [&] { return SetVirtualBackgroundDefaultImages(&a.bg); },
        [&] { return SetCAVerifyInfo(&a.ca); },
        [&] { return SetGlobalGuaranteedIpAddresses(&a.addrs); },
        [&] { return StartProjection(&a.proj); },
        [&] { return SetAnswerType(&a.answer); },
        [&] { return AcceptConf(&a.accept); },
        [&] { return RejectConf(); },
        [&] { return SubscribeSubtitleLanguage(1); },
        [&] { return SubscribeSubtitle(true); },
        [&] { return GetSubtitleSupportLanguage(); },
        [&] { return GetConfIsSupportSubtitle(); },
        [&] { return SetContactInfo(&a.contact); },
        [&] { return PopupWindow(1, true); },
        [&] { return SetAvatar(&a.avatar); },
        [&] { return RefreshMeetingToken(); },
        [&] { return QueryDocFileList(&a.list); },
        [&] { return DeleteDoc(&a.del); },
        [&] { return ApplyDocOperateRight(&a.apply); },
        [&] { return CreateFolder(&a.folder); },
        [&] { return QueryDocAccessUrl(&a.url); },
        [&] { return ConfigSmartRoomParam(&a.room); },
        [&] { return SetCtdCallNumberInfo(&a.ctd); },
        [&] { return GetCtdCallNumberInfo(); },
        [&] { return SetDeviceConfigForConfIncoming(&a.dev); },
        [&] { return GetDeviceResource(); },
        [&] { return SetCorpDepartmentInfo(&a.dept, 1); },
        [&] { return QueryContactAvatar(&a.contactAvatar); },
        [&] { return BreakPairLink(&a.link); },
        [&] { return ModifyPairLinkMode(&a.link); },
        [&] { return SendCustomMsgToPairLink("m"); },
        [&] { return StopRefreshPairVerifyCode(); },
        [&] { return EndProjection(&a.end); },
        [&] { return SwitchProjectionToConf(); },
        [&] { return GetConfLockedState(); },
        [&] { return GetCpuPerformanceLevel(); },
        [&] { return RequestMediaSeparateLog(); },
        [&] { return SetCustomPath(&a.path); },
        [&] { return GetNoiseReduceSettings(); },
        [&] { return SetNoiseReduceSettings(&a.noise); },
        [&] { return GetKelvoInfo(); },
        [&] { return GetRemoteErrorInfo(1, &a.remote); },
        [&] { return GetErrorMessage(1, &a.text); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) EXPECT_EQ(calls[i](), 90004) << "call " << i;
    EXPECT_TRUE(TheSink().log.Snapshot().empty());
    EXPECT_EQ(CMessage::PendingCount(), 0u);
}

struct ArgRow {
    const char* name;
    std::function<int()> call;
    int ret;
    const char* op;  // the operation that reports the missing argument, or nullptr
};

// Missing arguments: a code, or a report with 2, as each command answers them.
TEST_F(CommandsApiTest, MissingArgumentsAnswerTheirCodes) {
    StartAgent();
    KivQueryContactAvatarParam noUuid{};
    Put(noUuid.number, "100");
    KivQueryContactAvatarParam noNumber{};
    Put(noNumber.userUuid, "u");
    KivCorpDepartmentInfo dept{};
    const ArgRow rows[] = {
        {"BookCycleConf", [] { return BookCycleConf(nullptr); }, 0, "OnBookCycleConfResult"},
        {"ModifyCycleConf", [] { return ModifyCycleConf(nullptr); }, 0, "OnModifyCycleConfResult"},
        {"ModifySubCycleConf", [] { return ModifySubCycleConf(nullptr); }, 0, "OnModifySubCycleConfResult"},
        {"CancelCycleConf", [] { return CancelCycleConf(nullptr); }, 0, "OnCancelCycleConfResult"},
        {"CancelSubCycleConf", [] { return CancelSubCycleConf(nullptr); }, 0, "OnCancelSubCycleConfResult"},
        {"GetSSOAuthorizeUrl", [] { return GetSSOAuthorizeUrl(nullptr); }, 0, "OnGetSSOAuthorizeUrlResult"},
        {"LoginBySSO", [] { return LoginBySSO(nullptr); }, 0, "OnLoginBySSOResult"},
        {"SetNetworkMode", [] { return SetNetworkMode(nullptr); }, 0, "OnSetNetworkModeResult"},
        {"SetGuaranteedIpAddresses", [] { return SetGuaranteedIpAddresses(nullptr); }, 2, nullptr},
        {"SetRawDataExternalConfig", [] { return SetRawDataExternalConfig(nullptr); }, 0,
         "OnSetRawDataExternalConfigResult"},
        {"SetCustomUIText", [] { return SetCustomUIText(nullptr); }, 2, nullptr},
        {"SetCustomUIImage", [] { return SetCustomUIImage(nullptr); }, 2, nullptr},
        {"SetAvatarStyle", [] { return SetAvatarStyle(nullptr); }, 2, nullptr},
        {"SetAutoHideToolBar", [] { return SetAutoHideToolBar(nullptr); }, 2, nullptr},
        {"SetVirtualBackgroundDefaultImages", [] { return SetVirtualBackgroundDefaultImages(nullptr); }, 2, nullptr},
        {"SetCAVerifyInfo", [] { return SetCAVerifyInfo(nullptr); }, 2, nullptr},
        {"SetGlobalGuaranteedIpAddresses", [] { return SetGlobalGuaranteedIpAddresses(nullptr); }, 2, nullptr},
        {"StartProjection", [] { return StartProjection(nullptr); }, 2, nullptr},
        {"SetAnswerType", [] { return SetAnswerType(nullptr); }, 0, "OnSetAnswerTypeResult"},
        {"AcceptConf", [] { return AcceptConf(nullptr); }, 2, nullptr},
        {"SetContactInfo", [] { return SetContactInfo(nullptr); }, 2, "OnSetContactInfoResult"},
        {"SetAvatar", [] { return SetAvatar(nullptr); }, 1, "OnSetAvatarResult"},
        {"QueryDocFileList", [] { return QueryDocFileList(nullptr); }, 2, nullptr},
        {"DeleteDoc", [] { return DeleteDoc(nullptr); }, 2, nullptr},
        {"ApplyDocOperateRight", [] { return ApplyDocOperateRight(nullptr); }, 2, nullptr},
        {"CreateFolder", [] { return CreateFolder(nullptr); }, 2, nullptr},
        {"QueryDocAccessUrl", [] { return QueryDocAccessUrl(nullptr); }, 2, nullptr},
        {"ConfigSmartRoomParam", [] { return ConfigSmartRoomParam(nullptr); }, 2, nullptr},
        {"SetCtdCallNumberInfo", [] { return SetCtdCallNumberInfo(nullptr); }, 2, nullptr},
        {"SetDeviceConfigForConfIncoming", [] { return SetDeviceConfigForConfIncoming(nullptr); }, 0,
         "OnSetDeviceConfigForConfIncomingResult"},
        {"SetCorpDepartmentInfo null", [] { return SetCorpDepartmentInfo(nullptr, 3); }, 0, nullptr},
        {"SetCorpDepartmentInfo none", [&] { return SetCorpDepartmentInfo(&dept, 0); }, 0, nullptr},
        {"QueryContactAvatar null", [] { return QueryContactAvatar(nullptr); }, 2, nullptr},
        {"QueryContactAvatar no uuid", [&] { return QueryContactAvatar(&noUuid); }, 2, nullptr},
        {"QueryContactAvatar no number", [&] { return QueryContactAvatar(&noNumber); }, 2, nullptr},
        {"BreakPairLink", [] { return BreakPairLink(nullptr); }, 2, nullptr},
        {"ModifyPairLinkMode", [] { return ModifyPairLinkMode(nullptr); }, 2, nullptr},
        {"SendCustomMsgToPairLink", [] { return SendCustomMsgToPairLink(nullptr); }, 2, nullptr},
        {"EndProjection", [] { return EndProjection(nullptr); }, 2, nullptr},
        {"SetCustomPath", [] { return SetCustomPath(nullptr); }, 2, nullptr},
        {"SetNoiseReduceSettings", [] { return SetNoiseReduceSettings(nullptr); }, 2, nullptr},
        {"GetRemoteErrorInfo", [] { return GetRemoteErrorInfo(5, nullptr); }, 2, nullptr},
        {"GetErrorMessage", [] { return GetErrorMessage(5, nullptr); }, 2, nullptr},
        {"GetSystemProxy", [] { return GetSystemProxy(nullptr, 10); }, 2, nullptr},
    };
    TheSink().log.Clear();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.call(), r.ret);
        const auto calls = TheSink().log.Take();  // reported at once, on this thread
        if (!r.op) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, r.op);
        EXPECT_EQ(calls[0].code, 2);
        EXPECT_EQ(calls[0].msg, kParamError);
        if (calls[0].op == "OnBookCycleConfResult") {
            EXPECT_EQ(calls[0].extra, "record");
        }
    }
    EXPECT_EQ(CMessage::PendingCount(), 0u);
}

struct SinkRow {
    const char* name;
    std::function<int()> call;
};

// Without the reserved sink its commands answer 1 and send nothing; those that report to
// the main sink or to none still work.
TEST_F(CommandsApiTest, ReservedSinkCommandsNeedTheReservedSink) {
    ASSERT_EQ(CallbackManager::GetCallbackReserved(), nullptr) << "left by an earlier test";
    StartAgent(false);
    Args a;
    const SinkRow rows[] = {
        {"SetContactInfo", [&] { return SetContactInfo(&a.contact); }},
        {"PopupWindow", [] { return PopupWindow(1, true); }},
        {"SetAvatar", [&] { return SetAvatar(&a.avatar); }},
        {"RefreshMeetingToken", [] { return RefreshMeetingToken(); }},
        {"QueryDocFileList", [&] { return QueryDocFileList(&a.list); }},
        {"DeleteDoc", [&] { return DeleteDoc(&a.del); }},
        {"ApplyDocOperateRight", [&] { return ApplyDocOperateRight(&a.apply); }},
        {"CreateFolder", [&] { return CreateFolder(&a.folder); }},
        {"QueryDocAccessUrl", [&] { return QueryDocAccessUrl(&a.url); }},
        {"ConfigSmartRoomParam", [&] { return ConfigSmartRoomParam(&a.room); }},
        {"SetCtdCallNumberInfo", [&] { return SetCtdCallNumberInfo(&a.ctd); }},
        {"GetCtdCallNumberInfo", [] { return GetCtdCallNumberInfo(); }},
        {"SetDeviceConfigForConfIncoming", [&] { return SetDeviceConfigForConfIncoming(&a.dev); }},
        {"GetDeviceResource", [] { return GetDeviceResource(); }},
        {"SetCorpDepartmentInfo", [&] { return SetCorpDepartmentInfo(&a.dept, 1); }},
        {"BreakPairLink", [&] { return BreakPairLink(&a.link); }},
        {"ModifyPairLinkMode", [&] { return ModifyPairLinkMode(&a.link); }},
        {"SendCustomMsgToPairLink", [] { return SendCustomMsgToPairLink("m"); }},
        {"EndProjection", [&] { return EndProjection(&a.end); }},
        {"SwitchProjectionToConf", [] { return SwitchProjectionToConf(); }},
        {"GetConfLockedState", [] { return GetConfLockedState(); }},
        {"GetCpuPerformanceLevel", [] { return GetCpuPerformanceLevel(); }},
        {"RequestMediaSeparateLog", [] { return RequestMediaSeparateLog(); }},
        {"GetNoiseReduceSettings", [] { return GetNoiseReduceSettings(); }},
        {"GetKelvoInfo", [] { return GetKelvoInfo(); }},
    };
    for (const auto& r : rows) EXPECT_EQ(r.call(), 1) << r.name;
    EXPECT_EQ(CMessage::PendingCount(), 0u);
    // Neither sink is needed by these.
    EXPECT_EQ(QueryContactAvatar(&a.contactAvatar), 0);
    EXPECT_EQ(StopRefreshPairVerifyCode(), 0);
    EXPECT_EQ(SetCustomPath(&a.path), 0);
    EXPECT_EQ(SetNoiseReduceSettings(&a.noise), 0);
    EXPECT_EQ(SetGuaranteedIpAddresses("a"), 0);
}

struct RefusedRow {
    const char* name;
    std::function<int()> call;
    int ret;
    const char* op;     // nullptr: nothing is reported
    int code;           // the reported code
    const char* extra;  // the reported value or record ("null", "record", ...)
};

TEST_F(CommandsApiTest, RefusedSendsAreReportedAsEachCommandSays) {
    StartAgent();
    StopChannelKeepInited();
    Args a;
    a.answer.type = 2;
    a.noise.level = 3;
    const RefusedRow rows[] = {
        {"BookCycleConf", [&] { return BookCycleConf(&a.book); }, 0, "OnBookCycleConfResult", 1, "record"},
        {"CancelCycleConf", [&] { return CancelCycleConf(&a.cancel); }, 0, "OnCancelCycleConfResult", 1, ""},
        {"GetSSOAuthorizeUrl", [] { return GetSSOAuthorizeUrl("d"); }, 0, "OnGetSSOAuthorizeUrlResult", 1, ""},
        {"LoginBySSO", [&] { return LoginBySSO(&a.sso); }, 0, "OnLoginBySSOResult", 1, "null"},
        {"SetNetworkMode", [&] { return SetNetworkMode(&a.net); }, 0, "OnSetNetworkModeResult", 1, ""},
        {"SetRawDataExternalConfig", [&] { return SetRawDataExternalConfig(&a.raw); }, 0,
         "OnSetRawDataExternalConfigResult", 1, ""},
        {"SetGuaranteedIpAddresses", [] { return SetGuaranteedIpAddresses("a"); }, 1, nullptr, 0, ""},
        {"SetCustomUIImage", [&] { return SetCustomUIImage(&a.images); }, 1, "OnSetCustomUIImageResult", 1, ""},
        {"SetAutoHideToolBar", [&] { return SetAutoHideToolBar(&a.hide); }, 1, nullptr, 0, ""},
        {"StartProjection", [&] { return StartProjection(&a.proj); }, 1, "OnStartProjectionResult", 1, "null"},
        {"SetAnswerType", [&] { return SetAnswerType(&a.answer); }, 0, "OnSetAnswerTypeResult", 1, ""},
        {"RejectConf", [] { return RejectConf(); }, 1, "OnRejectConfResult", 1, ""},
        {"SubscribeSubtitleLanguage", [] { return SubscribeSubtitleLanguage(4242); }, 1,
         "OnSubscribeSubtitleLanguageResult", 1, "4242"},
        {"SubscribeSubtitle", [] { return SubscribeSubtitle(true); }, 1, "OnSubscribeSubtitleResult", 1, "1"},
        {"GetSubtitleSupportLanguage", [] { return GetSubtitleSupportLanguage(); }, 1,
         "OnGetSubtitleSupportLanguageResult", 1, "null"},
        {"GetConfIsSupportSubtitle", [] { return GetConfIsSupportSubtitle(); }, 1, "OnGetConfIsSupportSubtitleResult",
         1, "0"},
        // These two report a refused send as a parameter error.
        {"SetContactInfo", [&] { return SetContactInfo(&a.contact); }, 0, "OnSetContactInfoResult", 2, ""},
        {"SetAvatar", [&] { return SetAvatar(&a.avatar); }, 0, "OnSetAvatarResult", 2, ""},
        {"PopupWindow", [] { return PopupWindow(1, true); }, 0, "OnPopupWindowResult", 1, ""},
        {"RefreshMeetingToken", [] { return RefreshMeetingToken(); }, 0, "OnRefreshMeetingTokenResult", 1, ""},
        {"QueryDocFileList", [&] { return QueryDocFileList(&a.list); }, 0, "OnQueryDocFileListResult", 1, "null/0"},
        {"CreateFolder", [&] { return CreateFolder(&a.folder); }, 0, "OnCreateFolderResult", 1, ""},
        {"ApplyDocOperateRight", [&] { return ApplyDocOperateRight(&a.apply); }, 0, "OnApplyDocOperateRightResult", 1,
         "null"},
        {"SetDeviceConfigForConfIncoming", [&] { return SetDeviceConfigForConfIncoming(&a.dev); }, 0,
         "OnSetDeviceConfigForConfIncomingResult", 1, ""},
        {"GetDeviceResource", [] { return GetDeviceResource(); }, 0, "OnGetDeviceResourceResult", 1, "null"},
        {"GetCtdCallNumberInfo", [] { return GetCtdCallNumberInfo(); }, 0, "OnGetCtdCallNumberInfoResult", 1, "null"},
        {"SetCorpDepartmentInfo", [&] { return SetCorpDepartmentInfo(&a.dept, 1); }, 0, "OnSetCorpDepartmentInfoResult",
         1, ""},
        {"QueryContactAvatar", [&] { return QueryContactAvatar(&a.contactAvatar); }, 1, nullptr, 0, ""},
        {"StopRefreshPairVerifyCode", [] { return StopRefreshPairVerifyCode(); }, 1, nullptr, 0, ""},
        {"SwitchProjectionToConf", [] { return SwitchProjectionToConf(); }, 1, "OnSwitchProjectionToConfResult", 1,
         ""},
        {"GetConfLockedState", [] { return GetConfLockedState(); }, 1, "OnGetConfLockedStateResult", 1, "0"},
        {"GetCpuPerformanceLevel", [] { return GetCpuPerformanceLevel(); }, 1, "OnGetCpuPerformanceLevelResult", 1,
         "null"},
        {"GetNoiseReduceSettings", [] { return GetNoiseReduceSettings(); }, 1, "OnGetNoiseReduceSettingsResult", 1,
         "level 0"},
        {"GetKelvoInfo", [] { return GetKelvoInfo(); }, 1, "OnGetKelvoInfoResult", 1, "null"},
        {"SetNoiseReduceSettings", [&] { return SetNoiseReduceSettings(&a.noise); }, 1, nullptr, 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.call(), r.ret);
        const auto calls = TheSink().log.Take();
        if (!r.op) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, r.op);
        EXPECT_EQ(calls[0].code, r.code);
        EXPECT_EQ(calls[0].msg, r.code == 2 ? kParamError : kCommonFailure);
        EXPECT_EQ(calls[0].extra, r.extra);
    }
    EXPECT_EQ(CMessage::PendingCount(), 0u);
    AgentState::GetInstance().SetInited(false);
    // The external-library setting does not wait for Init: it still tries to send.
    EXPECT_EQ(SetRawDataExternalConfig(&a.raw), 0);
    const auto late = TheSink().log.Take();
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].code, 1);
}

// What the commands write to the agent log: invitees masked, long texts by length,
// credentials never.
TEST(CommandLog, InviteesAreMaskedAndCredentialsStayOut) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("agentapi_log_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Util::CloseLog();
    Util::StartLog(dir.string() + "/", "kivSdkAgent.txt", 3);
    CallbackManager::Setup(&TheSink());
    AgentState::GetInstance().SetInited(true);  // no channel: every send is refused after its lines
    KivAttendeeBaseInfo invitee = Invitee("Alice", "13812345678");
    Put(invitee.thirdUserId, "third-user");
    KivBookCycleConfParam book{};
    book.bookConfParam.attendees = &invitee;
    book.bookConfParam.attendeeCount = 1;
    EXPECT_EQ(BookCycleConf(&book), 0);
    KivModifyCycleConfParam modify{};
    modify.editConfParam.attendees = &invitee;
    modify.editConfParam.attendeeCount = 1;
    EXPECT_EQ(ModifyCycleConf(&modify), 0);
    KivSSOAuthInfo sso{};
    Put(sso.code, "S3cretCode");
    EXPECT_EQ(LoginBySSO(&sso), 0);
    AgentState::GetInstance().SetInited(false);
    Util::CloseLog();
    std::string all;
    for (const auto& f : fs::directory_iterator(dir)) {
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        all += ss.str();
    }
    fs::remove_all(dir);
    EXPECT_NE(all.find("BookCycleConf attendee, name = A***, aliasCN = , aliasEN = , extendedField = 10, "
                       "number =138***78, thirdUserId =t***er"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("ModifyCycleConf attendee, name = A***ce,"), std::string::npos);
    EXPECT_EQ(all.find("Alice"), std::string::npos);
    EXPECT_EQ(all.find("0123456789"), std::string::npos);
    EXPECT_EQ(all.find("13812345678"), std::string::npos);
    EXPECT_EQ(all.find("S3cret"), std::string::npos);
}

// The service's error table, as the host's event last filled it.
class ErrorTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        AgentState::GetInstance().SetInited(true);  // no host: the lookups never wait for one
        RemoteErrorInfoStore::GetInstance().ReplaceErrorMessages(
            {{7, "Meeting is locked"}, {8, std::string(511, 'x')}, {9, std::string(512, 'y')}, {10, "no style"}});
        RemoteErrorInfoStore::GetInstance().ReplaceErrorTipStyles({{7, 2}, {8, 1}, {9, 3}, {10, 0}, {11, 4}});
    }
    void TearDown() override {
        RemoteErrorInfoStore::GetInstance().ReplaceErrorMessages({});
        RemoteErrorInfoStore::GetInstance().ReplaceErrorTipStyles({});
        AgentState::GetInstance().SetInited(false);
    }
};

TEST_F(ErrorTableTest, RemoteErrorInfoAnswersShowTypeAndTextThatFit) {
    struct Row {
        int code;
        int ret;
        int showType;  // -1: left untouched
        std::string text;
    } rows[] = {
        {7, 0, 2, "Meeting is locked"},
        {8, 0, 1, std::string(511, 'x')},  // the longest text the field holds
        {9, 1, 3, ""},                     // one byte too long: empty text, show type written
        {10, 1, -1, "untouched"},          // a show type of 0 counts as none
        {11, 1, -1, "untouched"},          // a style without a text
        {12, 1, -1, "untouched"},          // never received
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        KivRemoteErrorInfo out{};
        out.errorShowType = -1;
        Put(out.errorMessage, "untouched");
        EXPECT_EQ(GetRemoteErrorInfo(r.code, &out), r.ret);
        EXPECT_EQ(out.errorShowType, r.showType);
        EXPECT_EQ(std::string(out.errorMessage), r.text);
    }
}

TEST_F(ErrorTableTest, ErrorMessageCopiesTheTextOrLeavesTheBufferEmpty) {
    struct Row {
        int code;
        int ret;
        std::string text;
    } rows[] = {
        {7, 0, "Meeting is locked"}, {10, 0, "no style"}, {8, 0, std::string(511, 'x')}, {9, 1, ""}, {12, 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        KivErrorMessageInfo out{};
        Put(out.errorMessage, "old");
        EXPECT_EQ(GetErrorMessage(r.code, &out), r.ret);  // the refused count request changes nothing
        EXPECT_EQ(std::string(out.errorMessage), r.text);
    }
}

// The user's proxy settings in the registry stand-in under a private config folder.
class SystemProxyTest : public ::testing::Test {
protected:
    void SetUp() override { env_.Set("XDG_CONFIG_HOME", env_.dir()); }
    static void SetValue(const wchar_t* name, DWORD type, const void* data, DWORD bytes) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings",
                                  name, type, data, bytes),
                  ERROR_SUCCESS);
    }
    EnvScope env_;
};

TEST_F(SystemProxyTest, ReadsTheEnabledProxyOrAnswersEmptyOrFailure) {
    char buf[32];
    Put(buf, "old");
    EXPECT_EQ(GetSystemProxy(buf, sizeof buf), 1) << "no settings key yet";
    EXPECT_STREQ(buf, "old");

    const DWORD off = 0;
    SetValue(L"ProxyEnable", REG_DWORD, &off, sizeof off);
    EXPECT_EQ(GetSystemProxy(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");

    const DWORD on = 1;
    SetValue(L"ProxyEnable", REG_DWORD, &on, sizeof on);
    EXPECT_EQ(GetSystemProxy(buf, sizeof buf), 1) << "enabled without a server";

    const wchar_t server[] = L"proxy.example:3128";
    SetValue(L"ProxyServer", REG_SZ, server, sizeof server);
    EXPECT_EQ(GetSystemProxy(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "proxy.example:3128");
    char exact[19];  // the text and its terminator exactly
    EXPECT_EQ(GetSystemProxy(exact, sizeof exact), 0);
    EXPECT_STREQ(exact, "proxy.example:3128");
    char small[18];
    Put(small, "old");
    EXPECT_EQ(GetSystemProxy(small, sizeof small), 0) << "too long for the buffer: empty";
    EXPECT_STREQ(small, "");
    EXPECT_EQ(GetSystemProxy(buf, 0), 2);
}

}  // namespace
