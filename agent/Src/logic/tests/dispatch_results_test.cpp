// Host replies fed through the result dispatch: slot, code, message and record contents.

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <string>
#include <vector>

#include "CallbackManager.h"
#include "RecordFill.h"
#include "dispatch_json.h"
#include "kiv_sdk_agent.h"

namespace {

struct Seen {
    std::string op;
    int code = 0;
    std::string msg;
    std::string text;
    bool hasLogin = false;
    KivLoginResult login{};
    KivLogoutResult logout{};
    bool hasConf = false;
    KivConfInfo conf{};
    bool listNull = true;
    KivHwndListInfo hwnd{};
    std::vector<KivAttendeeInfo> attendees;
};

class Sink : public KivAgentCallback, public KivAgentCallbackReserved {
public:
    std::vector<Seen> calls;
    Seen& Add(const char* op, int code, const char* msg) {
        calls.push_back({});
        calls.back().op = op;
        calls.back().code = code;
        calls.back().msg = msg ? msg : "<null>";
        return calls.back();
    }
    void OnConfigResult(int code, const char* msg) override { Add("OnConfigResult", code, msg); }
    void OnJoinConfByIdResult(int code, const char* msg) override { Add("OnJoinConfByIdResult", code, msg); }
    void OnAcceptConfResult(int code, const char* msg) override { Add("OnAcceptConfResult", code, msg); }
    void OnSetAvatarStyleResult(int code, const char* msg) override { Add("OnSetAvatarStyleResult", code, msg); }
    void OnSetNetworkModeResult(int code, const char* msg) override { Add("OnSetNetworkModeResult", code, msg); }
    void OnRefreshMeetingTokenResult(int code, const char* msg) override {
        Add("OnRefreshMeetingTokenResult", code, msg);
    }
    void OnBreakPairLinkResult(int code, const char* msg) override { Add("OnBreakPairLinkResult", code, msg); }
    void OnSetAvatarResult(int code, const char* msg) override { Add("OnSetAvatarResult", code, msg); }
    void AttendeeList(const char* op, const KivAttendeeInfo* list, unsigned int count) {
        Seen& s = Add(op, 0, "");
        s.listNull = list == nullptr;
        if (list) s.attendees.assign(list, list + count);
    }
    void OnGetAttendeeListResult(const KivAttendeeInfo* list, unsigned int count) override {
        AttendeeList("OnGetAttendeeListResult", list, count);
    }
    void Answer(const char* op, int code, const char* msg, std::string v) { Add(op, code, msg).text = std::move(v); }
    static std::string B(bool b) { return b ? "true" : "false"; }
    void OnGetSelfShareStateResult(int c, const char* m, const KivSelfShareStateInfo* i) override {
        Answer("OnGetSelfShareStateResult", c, m, std::to_string(i->state));
    }
    void OnGetLoginStateResult(int c, const char* m, const KivLoginStateInfo* i) override {
        Answer("OnGetLoginStateResult", c, m, std::to_string(i->loginState));
    }
    void OnGetConfLocalRecordStatusResult(int c, const char* m, const KivLocalRecordStatusInfo* i) override {
        Answer("OnGetConfLocalRecordStatusResult", c, m, std::to_string(i->state));
    }
    void OnGetSelfHasLocalRecordPermissionResult(int c, const char* m, const KivLocalRecordPermissionInfo* i) override {
        Answer("OnGetSelfHasLocalRecordPermissionResult", c, m, B(i->hasPermission));
    }
    void OnGetScreenContentSwapInfoResult(int c, const char* m, const KivScreenContentSwapInfo* i) override {
        Answer("OnGetScreenContentSwapInfoResult", c, m, B(i->isSwapped));
    }
    void OnGetSubtitlePageOpenedResult(int c, const char* m, bool v) override {
        Answer("OnGetSubtitlePageOpenedResult", c, m, B(v));
    }
    void OnOpenWaitingRoomResult(int c, const char* m, bool v) override { Answer("OnOpenWaitingRoomResult", c, m, B(v)); }
    void OnOperateLocalRecordResult(int c, const char* m, int v) override {
        Answer("OnOperateLocalRecordResult", c, m, std::to_string(v));
    }
    void OnGetCpuPerformanceLevelResult(int c, const char* m, const KivCpuLevelResult* i) override {
        Answer("OnGetCpuPerformanceLevelResult", c, m, std::to_string(i->cpuLevel));
    }
    void OnGetKelvoInfoResult(int c, const char* m, const KivKelvoInfoResult* i) override {
        Answer("OnGetKelvoInfoResult", c, m, B(i->isKelvoExternalAccess));
    }
    void OnGetUserSavePathResult(int c, const char* m, const KivUserSavePathInfo* i) override {
        Answer("OnGetUserSavePathResult", c, m, std::to_string(i->pathType) + ":" + i->path);
    }
    void OnGetLoginTokenResult(int c, const char* m, const KivLoginTokenInfo* i) override {
        Answer("OnGetLoginTokenResult", c, m, i->loginToken);
    }
    void OnGetJwtTokenResult(int c, const char* m, const KivJwtTokenInfo* i) override {
        Answer("OnGetJwtTokenResult", c, m, std::to_string(std::strlen(i->jwtToken)));
    }
    void OnGetConfLockedStateResult(int c, const char* m, int v) override {
        Answer("OnGetConfLockedStateResult", c, m, std::to_string(v));
    }
    void OnSubscribeSubtitleResult(int c, const char* m, bool v) override {
        Answer("OnSubscribeSubtitleResult", c, m, B(v));
    }
    void OnGetConfIsSupportSubtitleResult(int c, const char* m, bool v) override {
        Answer("OnGetConfIsSupportSubtitleResult", c, m, B(v));
    }
    void OnGetRenderWindowInfoListResult(int code, const char* msg, const KivHwndListInfo* info) override {
        Add("OnGetRenderWindowInfoListResult", code, msg).hwnd = *info;
    }
    void OnGetAudienceListResult(const KivAttendeeInfo* list, unsigned int count) override {
        AttendeeList("OnGetAudienceListResult", list, count);
    }
    void Login(const char* op, int code, const char* msg, const KivLoginResult* r) {
        Seen& s = Add(op, code, msg);
        s.hasLogin = r != nullptr;
        if (r) s.login = *r;
    }
    void OnLoginResult(int code, const char* msg, const KivLoginResult* r) override {
        Login("OnLoginResult", code, msg, r);
    }
    void OnLoginBySSOResult(int code, const char* msg, const KivLoginResult* r) override {
        Login("OnLoginBySSOResult", code, msg, r);
    }
    void OnLoginByTokenResult(int code, const char* msg, const KivLoginResult* r) override {
        Login("OnLoginByTokenResult", code, msg, r);
    }
    void OnLogoutResult(int code, const char* msg, const KivLogoutResult* r) override {
        Seen& s = Add("OnLogoutResult", code, msg);
        if (r) s.logout = *r;
    }
    void OnGetSSOAuthorizeUrlResult(int code, const char* msg, const char* url) override {
        Add("OnGetSSOAuthorizeUrlResult", code, msg).text = url ? url : "<null>";
    }
    void Conf(const char* op, int code, const char* msg, const KivConfInfo* info) {
        Seen& s = Add(op, code, msg);
        s.hasConf = info != nullptr;
        if (info) s.conf = *info;
    }
    void OnCreateConfResult(int code, const char* msg, const KivConfInfo* info) override {
        Conf("OnCreateConfResult", code, msg, info);
    }
    void OnStartP2pConfResult(int code, const char* msg, const KivConfInfo* info) override {
        Conf("OnStartP2pConfResult", code, msg, info);
    }
    void OnCreateConfForTandelResult(int code, const char* msg, const KivConfInfo* info) override {
        Conf("OnCreateConfForTandelResult", code, msg, info);
    }
};

// One sink for the whole process: the dispatch keeps the first sink it is given.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

class DispatchResults : public ::testing::Test {
protected:
    void SetUp() override {
        CallbackManager::Setup(&TheSink());
        CallbackManager::SetCallbackReserved(&TheSink());
        TheSink().calls.clear();
    }
    std::vector<Seen>& Calls() { return TheSink().calls; }
    void Feed(unsigned cmd, const std::string& json) {
        Json::Value v = Parse(json);
        CallbackManager::Dispatch(cmd, v);
    }
};

std::string Rep(size_t n, char c = 'a') { return std::string(n, c); }

TEST_F(DispatchResults, AcknowledgementReachesItsSlot) {
    Feed(1003, R"({"code":0,"msg":"ok"})");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, "OnConfigResult");
    EXPECT_EQ(Calls()[0].msg, "ok");
}

TEST_F(DispatchResults, TimeOutReplyReachesTheWaitingCommand) {
    Feed(1009, R"({"code":90001,"msg":""})");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, "OnJoinConfByIdResult");
    EXPECT_EQ(Calls()[0].code, 90001);
    EXPECT_EQ(Calls()[0].msg, "");
}

TEST_F(DispatchResults, IdsWithoutHandlerHaveNoEffect) {
    for (unsigned id : {1061u, 1023u, 1091u, 1204u, 0u, 99999u}) Feed(id, R"({"code":0,"msg":"x"})");
    EXPECT_TRUE(Calls().empty());
}

struct AckCase {
    unsigned cmd;
    const char* op;
};
class Acknowledgement : public DispatchResults, public ::testing::WithParamInterface<AckCase> {};

TEST_P(Acknowledgement, CodeAndMessageReachTheSlot) {
    Feed(GetParam().cmd, R"({"code":12,"msg":"why"})");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, GetParam().op);
    EXPECT_EQ(Calls()[0].code, 12);
    EXPECT_EQ(Calls()[0].msg, "why");
}
INSTANTIATE_TEST_SUITE_P(
    Commands, Acknowledgement,
    ::testing::Values(AckCase{1172, "OnAcceptConfResult"}, AckCase{1179, "OnSetAvatarStyleResult"},
                      AckCase{1090, "OnSetNetworkModeResult"}, AckCase{1046, "OnRefreshMeetingTokenResult"},
                      AckCase{1139, "OnBreakPairLinkResult"}, AckCase{1039, "OnSetAvatarResult"}),
    [](const auto& i) { return "cmd" + std::to_string(i.param.cmd); });

TEST_F(DispatchResults, ReservedResultsWaitForNoOne) {
    CallbackManager::SetCallbackReserved(nullptr);
    Feed(1046, R"({"code":0,"msg":""})");
    Feed(1042, R"({"code":0,"msg":""})");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(DispatchResults, AttendeeListResultCarriesRecords) {
    Feed(1071, R"({"code":0,"msg":"","data":[
        {"number":"100","name":42,"aliasCN":7,"isSelf":true,"isCollaborator":1,"userId":9,"role":1},
        {"number":42,"name":"B","orgId":"0123456789012345678901234567890123"}]})");
    Feed(1072, R"({"code":0,"msg":"","data":[{"name":"A","aliasCN":7,"isSelf":true,"isCollaborator":true}]})");
    ASSERT_EQ(Calls().size(), 2u);
    const auto& a = Calls()[0].attendees;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_STREQ(a[0].number, "100");
    EXPECT_STREQ(a[0].name, "42");
    EXPECT_STREQ(a[0].aliasCN, "");
    EXPECT_TRUE(a[0].isSelf);
    EXPECT_TRUE(a[0].isCollaborator);
    EXPECT_EQ(a[0].userId, 9u);
    EXPECT_EQ(a[0].role, 1);
    EXPECT_STREQ(a[1].number, "");
    EXPECT_STREQ(a[1].name, "B");
    EXPECT_STREQ(a[1].orgId, "");
    const auto& b = Calls()[1].attendees;
    ASSERT_EQ(b.size(), 1u);
    EXPECT_STREQ(b[0].aliasCN, "7");
    EXPECT_FALSE(b[0].isSelf);
    EXPECT_FALSE(b[0].isCollaborator);
}

TEST_F(DispatchResults, EmptyAttendeeListsPassNull) {
    for (const char* r : {R"({"code":0,"msg":"","data":[]})", R"({"code":0,"msg":"","data":{"a":1}})",
                          R"({"code":0,"msg":"","data":null})", R"({"code":90001,"msg":""})",
                          R"({"code":0,"msg":"","data":[{"name":[1]}]})"}) {
        SCOPED_TRACE(r);
        Calls().clear();
        Feed(1071, r);
        Feed(1072, r);
        ASSERT_EQ(Calls().size(), 2u);
        for (const Seen& s : Calls()) EXPECT_EQ(s.listNull, s.attendees.empty());
    }
    EXPECT_EQ(Calls()[0].attendees.size(), 1u);
    EXPECT_STREQ(Calls()[0].attendees[0].name, "");
}

TEST_F(DispatchResults, RenderWindowResultReadsTheBigViewFlag) {
    Feed(1073, R"({"code":0,"msg":"","data":{"hwndListLength":300,"hwndInfoList":[
        {"hwndType":2,"renderHandle":-7,"isBigView":true}]}})");
    Feed(1073, R"({"code":90001,"msg":""})");
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].hwnd.hwndListLength, 128);
    EXPECT_EQ(Calls()[0].hwnd.hwndInfoList[0].renderHandle, -7);
    EXPECT_TRUE(Calls()[0].hwnd.hwndInfoList[0].isBigView);
    EXPECT_EQ(Calls()[0].hwnd.hwndInfoList[1].hwndType, 0);
    EXPECT_EQ(Calls()[1].code, 90001);
    EXPECT_EQ(Calls()[1].hwnd.hwndListLength, 0);
}

struct QueryCase {
    unsigned cmd;
    const char* data;
    const char* op;
    const char* answer;
};
class QueryResult : public DispatchResults, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryResult, AnswerReadFromData) {
    Feed(GetParam().cmd, std::string(R"({"code":0,"msg":"m")") + GetParam().data + "}");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, GetParam().op);
    EXPECT_EQ(Calls()[0].code, 0);
    EXPECT_EQ(Calls()[0].text, GetParam().answer);
}
INSTANTIATE_TEST_SUITE_P(
    Commands, QueryResult,
    ::testing::Values(QueryCase{1176, R"(,"data":{"state":2})", "OnGetSelfShareStateResult", "2"},
                      QueryCase{1176, R"(,"data":{"state":"2"})", "OnGetSelfShareStateResult", "0"},
                      QueryCase{1178, R"(,"data":{"loginState":1})", "OnGetLoginStateResult", "1"},
                      QueryCase{1178, "", "OnGetLoginStateResult", "0"},
                      QueryCase{1190, R"(,"data":[1])", "OnGetConfLocalRecordStatusResult", "0"},
                      QueryCase{1191, R"(,"data":{"hasPermission":1})", "OnGetSelfHasLocalRecordPermissionResult",
                                "true"},
                      QueryCase{1181, R"(,"data":{"isSwapped":true})", "OnGetScreenContentSwapInfoResult", "true"},
                      QueryCase{1194, R"(,"data":{"isOpen":true})", "OnGetSubtitlePageOpenedResult", "true"},
                      QueryCase{1194, R"(,"data":{"isOpen":"true"})", "OnGetSubtitlePageOpenedResult", "false"},
                      QueryCase{1185, R"(,"data":{"isOpen":2})", "OnOpenWaitingRoomResult", "true"},
                      QueryCase{1186, R"(,"data":{"type":4})", "OnOperateLocalRecordResult", "4"},
                      QueryCase{1145, R"(,"data":{"state":1})", "OnGetConfLockedStateResult", "1"},
                      QueryCase{1199, R"(,"data":{"isSubscribe":1})", "OnSubscribeSubtitleResult", "true"},
                      QueryCase{1199, R"(,"data":{"isSubscribe":true})", "OnSubscribeSubtitleResult", "false"},
                      QueryCase{1203, R"(,"data":{"isSupport":0})", "OnGetConfIsSupportSubtitleResult", "false"},
                      QueryCase{1146, R"(,"data":{"cpuLevel":3})", "OnGetCpuPerformanceLevelResult", "3"},
                      QueryCase{1129, R"(,"data":{"pathType":1,"path":"/home/u/rec"})", "OnGetUserSavePathResult",
                                "1:/home/u/rec"},
                      QueryCase{1183, R"(,"data":{"loginToken":"tok"})", "OnGetLoginTokenResult", "tok"},
                      QueryCase{1183, R"(,"data":{"loginToken":7})", "OnGetLoginTokenResult", ""},
                      QueryCase{1159, R"(,"data":{"isKelvoExternalAccess":true})", "OnGetKelvoInfoResult", "true"}),
    [](const auto& i) { return "case" + std::to_string(i.index); });

TEST_F(DispatchResults, JwtTokenAtItsFieldBound) {
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{}})");
    v["data"]["jwtToken"] = std::string(2047, 't');
    CallbackManager::Dispatch(1197, v);
    v["data"]["jwtToken"] = std::string(2048, 't');
    CallbackManager::Dispatch(1197, v);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].text, "2047");
    EXPECT_EQ(Calls()[1].text, "0");
}

TEST_F(DispatchResults, LoginFillsTheRecord) {
    Feed(1004, R"({"code":0,"msg":"done","data":{"uuid":"u-1","account":"acc","thirdAccount":"third",
                   "basicCallAbility":2,"corpId":"ignored"}})");
    ASSERT_EQ(Calls().size(), 1u);
    const Seen& s = Calls()[0];
    EXPECT_EQ(s.op, "OnLoginResult");
    ASSERT_TRUE(s.hasLogin);
    EXPECT_STREQ(s.login.uuid, "u-1");
    EXPECT_STREQ(s.login.account, "acc");
    EXPECT_STREQ(s.login.thirdAccount, "third");
    EXPECT_TRUE(s.login.basicCallAbility);
    EXPECT_STREQ(s.login.corpId, "");
}

TEST_F(DispatchResults, LoginAbilityOnlyFromAnInteger) {
    Feed(1004, R"({"code":0,"msg":"","data":{"basicCallAbility":true}})");
    Feed(1004, R"({"code":0,"msg":"","data":{"basicCallAbility":"1"}})");
    Feed(1004, R"({"code":0,"msg":"","data":{"basicCallAbility":0}})");
    ASSERT_EQ(Calls().size(), 3u);
    for (const Seen& s : Calls()) EXPECT_FALSE(s.login.basicCallAbility);
}

// The uuid field holds 255 bytes and its zero.
struct LoginLengthCase {
    size_t uuidLength;
    bool delivered;
};
class LoginUuidLength : public DispatchResults, public ::testing::WithParamInterface<LoginLengthCase> {};

TEST_P(LoginUuidLength, TooLongDropsTheResult) {
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{}})");
    v["data"]["uuid"] = Rep(GetParam().uuidLength);
    CallbackManager::Dispatch(1004, v);
    ASSERT_EQ(Calls().size(), GetParam().delivered ? 1u : 0u);
    if (GetParam().delivered) {
        EXPECT_EQ(std::strlen(Calls()[0].login.uuid), GetParam().uuidLength);
    }
}
INSTANTIATE_TEST_SUITE_P(Bounds, LoginUuidLength,
                         ::testing::Values(LoginLengthCase{0, true}, LoginLengthCase{255, true},
                                           LoginLengthCase{256, false}, LoginLengthCase{5000, false}),
                         [](const auto& i) { return "uuid" + std::to_string(i.param.uuidLength); });

TEST_F(DispatchResults, LoginWithCodeOutsideIntIsDropped) {
    Feed(1004, R"({"code":4294967295,"msg":""})");
    Feed(1079, R"({"code":3000000000,"msg":""})");
    Feed(1005, R"({"code":4294967295,"msg":""})");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(DispatchResults, LoginTimeOutGivesAnEmptyRecord) {
    for (unsigned id : {1004u, 1079u, 1019u}) Feed(id, R"({"code":90001,"msg":""})");
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[0].op, "OnLoginResult");
    EXPECT_EQ(Calls()[1].op, "OnLoginBySSOResult");
    EXPECT_EQ(Calls()[2].op, "OnLoginByTokenResult");
    for (const Seen& s : Calls()) {
        EXPECT_EQ(s.code, 90001);
        ASSERT_TRUE(s.hasLogin);
        EXPECT_STREQ(s.login.uuid, "");
    }
}

// Members of the wrong type or a "data" that is no object read as empty; nothing throws.
TEST_F(DispatchResults, WrongTypesReadAsEmpty) {
    const char* replies[] = {
        R"({"code":0,"msg":"","data":[1,2,3]})",
        R"({"code":0,"msg":"","data":"text"})",
        R"({"code":0,"msg":"","data":{"uuid":5,"account":{"a":1},"thirdAccount":[]}})",
        R"({"code":0,"msg":"","data":null})",
    };
    for (const char* r : replies) {
        SCOPED_TRACE(r);
        Calls().clear();
        for (unsigned id : {1004u, 1005u, 1019u, 1079u, 1078u, 1008u, 1130u, 1042u}) Feed(id, r);
        EXPECT_EQ(Calls().size(), 8u);
        for (const Seen& s : Calls()) {
            EXPECT_STREQ(s.login.uuid, "");
            EXPECT_STREQ(s.logout.account, "");
            EXPECT_STREQ(s.conf.confId, "");
            EXPECT_EQ(s.text, "");
        }
    }
}

TEST_F(DispatchResults, TokenLoginKeepsGoingWhenAFieldDoesNotFit) {
    Json::Value v = Parse(R"({"code":0,"msg":"m","data":{"uuid":"u","account":"a","thirdAccount":"t"}})");
    v["data"]["corpId"] = Rep(64);
    CallbackManager::Dispatch(1019, v);
    v["data"]["corpId"] = Rep(63);
    CallbackManager::Dispatch(1019, v);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_STREQ(Calls()[0].login.corpId, "");
    EXPECT_STREQ(Calls()[0].login.uuid, "u");
    EXPECT_EQ(std::strlen(Calls()[1].login.corpId), 63u);
    EXPECT_FALSE(Calls()[0].login.basicCallAbility);
}

TEST_F(DispatchResults, LogoutFillsTheRecord) {
    Feed(1005, R"({"code":7,"msg":"bye","data":{"uuid":"u","account":"a","thirdAccount":"t"}})");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].code, 7);
    EXPECT_STREQ(Calls()[0].logout.uuid, "u");
    EXPECT_STREQ(Calls()[0].logout.thirdAccount, "t");
    Json::Value v = Parse(R"({"code":0,"msg":"","data":{}})");
    v["data"]["account"] = Rep(128);
    CallbackManager::Dispatch(1005, v);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DispatchResults, SsoAddressReachesTheSinkUnmasked) {
    Feed(1078, R"({"code":0,"msg":"","data":{"url":"https://sso.example/auth?state=abc"}})");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].text, "https://sso.example/auth?state=abc");
}

std::string ConfData(const std::string& extra = "") {
    return R"({"code":0,"msg":"created","data":{"url":"https://m/1","confId":"123456789","confRole":1,
        "chairmanPwd":"c-pwd","generalPwd":"g-pwd","subject":"Weekly","startTime":"2026-01-01 10:00",
        "endTime":"2026-01-01 11:00","scheduserName":"Ann")" +
           extra + "}}";
}

class CreationResult : public DispatchResults, public ::testing::WithParamInterface<std::pair<unsigned, const char*>> {};

TEST_P(CreationResult, FillsTheConferenceRecord) {
    Feed(GetParam().first, ConfData(R"(,"startTimeStamp":1767261600000,"endTimeStamp":1767265200000)"));
    ASSERT_EQ(Calls().size(), 1u);
    const Seen& s = Calls()[0];
    EXPECT_EQ(s.op, GetParam().second);
    EXPECT_EQ(s.msg, "created");
    ASSERT_TRUE(s.hasConf);
    EXPECT_STREQ(s.conf.url, "https://m/1");
    EXPECT_STREQ(s.conf.confId, "123456789");
    EXPECT_EQ(s.conf.confRole, 1u);
    EXPECT_STREQ(s.conf.chairmanPwd, "c-pwd");
    EXPECT_STREQ(s.conf.generalPwd, "g-pwd");
    EXPECT_STREQ(s.conf.subject, "Weekly");
    EXPECT_STREQ(s.conf.startTime, "2026-01-01 10:00");
    EXPECT_STREQ(s.conf.endTime, "2026-01-01 11:00");
    EXPECT_STREQ(s.conf.scheduserName, "Ann");
    // The tandem creation carries no time stamps.
    const bool stamps = GetParam().first != 1042;
    EXPECT_EQ(s.conf.startTimeStamp, stamps ? 1767261600000u : 0u);
    EXPECT_EQ(s.conf.endTimeStamp, stamps ? 1767265200000u : 0u);
    EXPECT_FALSE(s.conf.isCreator);
}
INSTANTIATE_TEST_SUITE_P(Commands, CreationResult,
                         ::testing::Values(std::pair{1008u, "OnCreateConfResult"},
                                           std::pair{1130u, "OnStartP2pConfResult"},
                                           std::pair{1042u, "OnCreateConfForTandelResult"}),
                         [](const auto& i) { return "cmd" + std::to_string(i.param.first); });

TEST_F(DispatchResults, RefusedCreationDataGivesZeros) {
    const char* bad[] = {R"(,"confRole":-1)", R"(,"confRole":"1")", R"(,"subject":7)", R"(,"url":null)"};
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        Calls().clear();
        Json::Value v = Parse(ConfData());
        Json::Value patch = Parse(std::string("{") + (b + 1) + "}");
        for (const auto& k : patch.getMemberNames()) v["data"][k] = patch[k];
        CallbackManager::Dispatch(1008, v);
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_TRUE(Calls()[0].hasConf);
        EXPECT_STREQ(Calls()[0].conf.confId, "");
        EXPECT_STREQ(Calls()[0].conf.chairmanPwd, "");
    }
    Calls().clear();
    Json::Value v = Parse(ConfData());
    v["data"].removeMember("scheduserName");
    CallbackManager::Dispatch(1008, v);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_STREQ(Calls()[0].conf.url, "");
}

struct SubjectCase {
    size_t length;
    bool kept;
};
class CreationSubject : public DispatchResults, public ::testing::WithParamInterface<SubjectCase> {};

TEST_P(CreationSubject, TooLongLeavesOnlyThatFieldEmpty) {
    Json::Value v = Parse(ConfData());
    v["data"]["subject"] = Rep(GetParam().length, 's');
    CallbackManager::Dispatch(1008, v);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(std::strlen(Calls()[0].conf.subject), GetParam().kept ? GetParam().length : 0u);
    EXPECT_STREQ(Calls()[0].conf.confId, "123456789");
}
INSTANTIATE_TEST_SUITE_P(Bounds, CreationSubject,
                         ::testing::Values(SubjectCase{384, true}, SubjectCase{385, false}, SubjectCase{10000, false}),
                         [](const auto& i) { return "subject" + std::to_string(i.param.length); });

TEST_F(DispatchResults, LongConfIdIsNotCopiedPastItsField) {
    Json::Value v = Parse(ConfData());
    v["data"]["confId"] = Rep(16, '9');
    CallbackManager::Dispatch(1008, v);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_STREQ(Calls()[0].conf.confId, "");
    EXPECT_STREQ(Calls()[0].conf.url, "https://m/1");
}

TEST_F(DispatchResults, CreationWithoutDataStillReportsTheCode) {
    Feed(1008, R"({"code":90001,"msg":""})");
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].code, 90001);
    EXPECT_TRUE(Calls()[0].hasConf);
    EXPECT_STREQ(Calls()[0].conf.url, "");
}

TEST(RecordFill, CopyTextBounds) {
    char field[4];
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(agentrec::CopyText(field, "abc"), 0);
    EXPECT_STREQ(field, "abc");
    EXPECT_EQ(agentrec::CopyText(field, "abcd"), agentrec::kCopyTooLong);
    EXPECT_STREQ(field, "");
    EXPECT_EQ(agentrec::CopyText(field, ""), 0);
    EXPECT_STREQ(field, "");
}

}  // namespace
