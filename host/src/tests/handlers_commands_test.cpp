// The single-call commands: what each hands to the UI library, how a refusal of the UI
// library is answered, and the checks of their own that some of them make.
#include <filesystem>

#include "HandlersTestSupport.h"

namespace handlerstest {
namespace {

enum class OnSuccess { kNothing, kPlainSuccess };
enum class OnRefusal { kConverted, kCommon, kNothing };

struct CallCase {
    const char* name;
    int cmd;
    const char* param;
    const char* op;
    OnSuccess success;
    OnRefusal refusal;
};

class SingleCall : public HandlersTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(SingleCall, SuccessIsAnsweredAsTheCommandPromises) {
    const CallCase& c = GetParam();
    Send(c.cmd, Parse(c.param));
    EXPECT_EQ(ui_.journal.Count(c.op), 1u);
    const auto replies = Replies();
    if (c.success == OnSuccess::kNothing) {
        EXPECT_TRUE(replies.empty());
    } else {
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0]["rps"].asInt(), c.cmd);
        EXPECT_EQ(replies[0]["result"]["code"].asInt(), 0);
    }
}

TEST_P(SingleCall, RefusalOfTheLibraryIsAnsweredOnce) {
    const CallCase& c = GetParam();
    ui_.journal.SetResult(c.op, 430400008);
    Send(c.cmd, Parse(c.param));
    const auto replies = Replies();
    if (c.refusal == OnRefusal::kNothing) {
        EXPECT_TRUE(replies.empty());
        return;
    }
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["rps"].asInt(), c.cmd);
    if (c.refusal == OnRefusal::kConverted) {
        EXPECT_EQ(replies[0]["result"]["code"].asInt(), 20010);
        EXPECT_EQ(replies[0]["result"]["msg"].asString(), "Not in conference or in call.:不在会议或呼叫中");
    } else {
        EXPECT_EQ(replies[0]["result"]["code"].asInt(), 1);
        EXPECT_EQ(replies[0]["result"]["msg"].asString(), "Common failure.:失败");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SingleCall,
    ::testing::Values(
        CallCase{"LeaveConf", 1011, "null", "LeaveConference", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"EndConf", 1012, "null", "LeaveConference", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"StopShare", 1014, "null", "StopShare", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"StartShareScreen", 1013, R"({"shareType":0})", "StartShare", OnSuccess::kNothing,
                 OnRefusal::kConverted},
        CallCase{"ClickAVDevice", 1054, R"({"deviceType":0,"is_open":true})", "CilckAVDeviceCtrl", OnSuccess::kNothing,
                 OnRefusal::kCommon},
        CallCase{"ClickConfCtrl", 1056, R"({"info":{"confCtrlType":1,"isOpen":true}})", "ClickConfCtrlBtn",
                 OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"GetConfSettings", 1068, R"({"type":9})", "GetConfSettings", OnSuccess::kNothing,
                 OnRefusal::kConverted},
        CallCase{"SetConfSettings", 1069, R"({"type":1})", "SetConfSettings", OnSuccess::kPlainSuccess,
                 OnRefusal::kConverted},
        CallCase{"ApplyHostRole", 1193, R"({"password":"hostpw"})", "ApplyHostRole", OnSuccess::kNothing,
                 OnRefusal::kConverted},
        CallCase{"SetDeviceVolume", 1063, R"({"deviceType":1,"volume":80})", "SetDeviceVolume",
                 OnSuccess::kPlainSuccess, OnRefusal::kConverted},
        CallCase{"StartPlayFile", 1064, R"({"loopTime":1,"filePath":"/tmp/a.wav"})", "StartPlayFile",
                 OnSuccess::kNothing, OnRefusal::kCommon},
        CallCase{"RemoveDeviceBinding", 1070, "null", "RemoveDeviceBinding", OnSuccess::kNothing, OnRefusal::kCommon},
        CallCase{"SetCpuThreshold", 1092, R"({"above":80})", "SetCpuThreshold", OnSuccess::kPlainSuccess,
                 OnRefusal::kCommon},
        CallCase{"AgreeVoiceprint", 1125, R"({"isAgreed":true})", "AgreeVoiceprintStatement", OnSuccess::kPlainSuccess,
                 OnRefusal::kConverted},
        CallCase{"DestroyWnd", 1091, "null", "DestroyWnd", OnSuccess::kNothing, OnRefusal::kCommon},
        CallCase{"ClearLocalRecord", 1187, "null", "ClearLocalRecordOperateState", OnSuccess::kPlainSuccess,
                 OnRefusal::kCommon},
        CallCase{"OperateLocalRecord", 1186, R"({"type":1})", "OperateLocalRecord", OnSuccess::kNothing,
                 OnRefusal::kConverted},
        CallCase{"OpenSubtitle", 1184, R"({"isOpen":true})", "OpenSubtitle", OnSuccess::kNothing,
                 OnRefusal::kConverted},
        CallCase{"GetWaitingRoomOpened", 1195, "null", "GetWaitingRoomOpened", OnSuccess::kNothing,
                 OnRefusal::kConverted},
        CallCase{"StartProjection", 1156, R"({"startProjectionParam":{"pairCode":"1"}})", "StartProjection",
                 OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"SetMeetingCustomInfo", 1188, R"({"meetingCustomInfo":{"customInfo":"x"}})", "SetMeetingCustomInfo",
                 OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"ClearStartShareState", 1174, "null", "ClearStartShareState", OnSuccess::kPlainSuccess,
                 OnRefusal::kCommon},
        CallCase{"StopRefreshPairVerifyCode", 1143, "null", "StopRefreshPairVerifyCode", OnSuccess::kNothing,
                 OnRefusal::kNothing},
        CallCase{"SetNoiseReduce", 1155, R"({"settings":{"level":2}})", "SetNoiseReduceSettings", OnSuccess::kNothing,
                 OnRefusal::kNothing},
        CallCase{"SetDeployInfo", 1177, R"({"deployInfo":{"serverAddr":"d.example","serverPort":8443,"deployType":0}})",
                 "SetDeployInfo", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"JoinByLink", 1020,
                 R"({"random":"r","siteUrl":"https://s/x","name":"n","aliasCN":"","aliasEN":"","extendedField":"",
                     "idPrefix":"","isCloseSpk":false,"confId":"1","isOfflineJoin":false})",
                 "JoinConfByLink", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"JoinByVerifyLink", 1035,
                 R"({"siteUrl":"https://s/x","random":"r","nickName":"n","confIdPrefix":"","confId":"1",
                     "isOfflineJoin":true})",
                 "JoinConfByVerifyLink", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"GuestJoinById", 1031, R"({"confId":"1","password":"p","name":"n"})", "AnonymousJoinConfById",
                 OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"RequestVerifyCode", 1033, R"({"phoneNumber":"123","countryCode":"+1"})",
                 "RequestVerifyCodeOrGetSlider", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"JoinByVerifyCode", 1034, R"({"verifyCode":"9999","autoRegMode":1})", "AnonymousJoinConfByVerifyCode",
                 OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"JoinByConfDetail", 1041, R"({"confId":"1","password":"","accessCode":"a","confType":1})",
                 "JoinConfByConfDetail", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"JoinByNonce", 1076, R"({"nonce":"nonce-value","confId":"1","password":"pw","name":"n"})",
                 "JoinConfByNonce", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"JoinBySignature", 1123,
                 R"({"confId":"1","password":"","name":"n","aliasCN":"","aliasEN":"","extendedField":"",
                     "confRandom":"r","isCloseSpk":false,"appAuthInfo":{"corpId":"c","userId":"u",
                     "signature":"s","nonce":"x","expireTime":1700000000}})",
                 "AnonymousJoinConf", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"AddUserTrack", 1120, R"({"eventId":"e","arg1":"","arg2":"","arg3":"","args":"","maxIntervalMs":10})",
                 "AddUserTrack", OnSuccess::kPlainSuccess, OnRefusal::kConverted},
        CallCase{"StartEvent", 1121, R"({"eventName":"ev"})", "StartEvent", OnSuccess::kPlainSuccess,
                 OnRefusal::kConverted},
        CallCase{"UploadSelfAvatar", 1117, R"({"selfAvatarInfo":{"path":"/tmp/a.png"}})", "UploadSelfAvatar",
                 OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"DeleteSelfAvatar", 1132, "null", "DeleteSelfAvatar", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"StartCall", 1040, R"({"callType":1,"calleeNumber":"100","calleeName":"b"})", "StartCall",
                 OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"StartP2pConf", 1130,
                 R"({"callType":0,"calleeType":5,"isGuestJoinConfWithoutPwd":true,"callInRestriction":0,
                     "callerName":"a","calleeName":"b","calleeNumber":"100","calleeThirdUserId":"",
                     "calleeuuid":"u","calleeOrgId":"o"})",
                 "StartP2pConf", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"StartCtdCall", 1038,
                 R"({"caller":{"number":"1","name":"a","email":"","sms":"","accountId":"","userUuid":""},
                     "callee":{"number":"2","name":"b","email":"","sms":"","accountId":"","userUuid":""}})",
                 "StartCtdCall", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"CreateForTandel", 1042,
                 R"({"CreateConfForTandel":{"subject":"s","mediaType":1,"noPassword":1,"recordType":0}})",
                 "CreateInstantConfForTandel", OnSuccess::kNothing, OnRefusal::kConverted},
        CallCase{"SetOtherNumber", 1047,
                 R"({"sipNumber":"s","numberCount":2,"otherNumbers":{"numberArray":[{"number":"1"},{"x":2}]}})",
                 "SetOtherNumber", OnSuccess::kPlainSuccess, OnRefusal::kCommon},
        CallCase{"QueryVersionInfo", 1163, R"({"versionInfo":{"serverPort":443}})", "QueryVersionInfo",
                 OnSuccess::kNothing, OnRefusal::kConverted}),
    [](const ::testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

struct EmptyCase {
    const char* name;
    int cmd;
    const char* op;
};

class EmptyParam : public HandlersTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyParam, EmptyObjectIsRefusedBeforeAnyCall) {
    Send(GetParam().cmd, Json::Value(Json::objectValue));
    const Json::Value reply = OnlyReply();
    EXPECT_EQ(reply["rps"].asInt(), GetParam().cmd);
    EXPECT_EQ(reply["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count(GetParam().op), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EmptyParam,
    ::testing::Values(
        EmptyCase{"AddAttendee", 1010, "AddParticipants"}, EmptyCase{"RenameSelf", 1015, "SetDisplayNameInConf"},
        EmptyCase{"ClickConfCtrl", 1056, "ClickConfCtrlBtn"}, EmptyCase{"GetConfSettings", 1068, "GetConfSettings"},
        EmptyCase{"GeneralWatch", 1135, "GeneralWatch"},
        EmptyCase{"ExternalInvitees", 1162, "UpdateExternalInviteesList"},
        EmptyCase{"ApplyHostRole", 1193, "ApplyHostRole"}, EmptyCase{"SetProxyInfo", 1006, "SetProxyInfo"},
        EmptyCase{"SetLanguage", 1007, "SetLanguage"}, EmptyCase{"LoginByToken", 1019, "LoginByMiddleToken"},
        EmptyCase{"QueryDocFileList", 1103, "QueryDocFileLists"}, EmptyCase{"SetLogPath", 1134, "SetLogPath"},
        EmptyCase{"EnablePair", 1016, "EnablePair"}, EmptyCase{"OpenWaitingRoom", 1185, "OpenWaitingRoom"}),
    [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

class Commands : public HandlersTest {};

TEST_F(Commands, AddAttendeeKeepsInvalidElementsAsZeroRecordsInPlace) {
    Send(1010, Parse(R"({"attendees":[
        {"name":"A","aliasCN":"","aliasEN":"","extendedField":"","number":"1","thirdUserId":"t","accountId":"a",
         "userUuid":"u","type":5.0},
        {"name":"B","aliasCN":"","aliasEN":"","extendedField":"","number":"2","thirdUserId":"t","accountId":"a",
         "userUuid":"u","orgId":"o","type":5.0}]})"));
    ASSERT_EQ(ui_.conf.added.size(), 2u);
    EXPECT_TRUE(AllZero(ui_.conf.added[0]));
    EXPECT_EQ(Text(ui_.conf.added[1].name), "B");
    EXPECT_EQ(ui_.conf.added[1].type, 5);
    EXPECT_EQ(Text(ui_.conf.added[1].thirdUserId), "");
    EXPECT_TRUE(Replies().empty());
    Clear();
    Send(1010, Parse(R"({"attendees":[]})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("AddParticipants"), 0u);
}

TEST_F(Commands, ListsLongerThanTheCapSizeNoAllocation) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < 10001; ++i) list.append(Json::Value(Json::objectValue));
    Json::Value p;
    p["attendees"] = list;
    Send(1010, p);
    EXPECT_EQ(ui_.journal.Count("AddParticipants"), 0u);
    EXPECT_TRUE(Replies().empty());
    EXPECT_EQ(ErrorLinesWith("new AddParticipantParam error"), 1u);
    Clear();
    Json::Value create = Parse(R"({"subject":"s","mediaType":0,"needPassword":0,"allowRecord":false,
        "isAutoRecord":false,"vmrId":"","callInRestrictionType":0})");
    create["attendees"] = list;
    Send(1008, create);
    ASSERT_EQ(ui_.journal.Count("CreateInstantConf"), 1u);
    EXPECT_EQ(ui_.conf.create.attendeeCount, 0);
    Clear();
    Json::Value departments;
    departments["corpDepartInfoList"] = list;
    Send(1115, departments);
    EXPECT_EQ(ui_.journal.Count("SetCorpDepartmentInfo"), 0u);
}

TEST_F(Commands, RenameSelfChecksTheNameAndAlwaysAnswersAfterTheCall) {
    Send(1015, Parse(R"({"name":""})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2);
    EXPECT_EQ(OnlyReply()["result"]["msg"].asString(), "Parameter error.:参数错误");
    Clear();
    Send(1015, Parse(R"({"name":5})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    Clear();
    ui_.journal.SetResult("SetDisplayNameInConf", 430400008);
    Send(1015, Parse(R"({"name":"New Name"})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    EXPECT_EQ(ui_.journal.CallsOf("SetDisplayNameInConf")[0].args[0].asString(), "New Name");
}

TEST_F(Commands, TransparentWindowsTakeAtMostFourAndSkipBadEntries) {
    Send(1021, Parse(R"({"handles":[{"handle":1},{"handle":2},{"handle":3},{"handle":4},{"handle":5}]})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2);
    EXPECT_EQ(ui_.journal.Count("SetTransparentWnd"), 0u);
    Clear();
    Send(1021, Parse(R"({"handles":[{"handle":1},{"handle":"2"},7,{"handle":4294967297}]})"));
    const auto calls = ui_.journal.CallsOf("SetTransparentWnd");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[1].asInt(), 2);
    EXPECT_TRUE(Replies().empty());
}

TEST_F(Commands, PairingNeedsASignedInUserOnlyToSwitchOn) {
    Send(1016, Parse(R"({"isEnable":1})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 90003);
    EXPECT_EQ(ui_.journal.Count("EnablePair"), 0u);
    Clear();
    Send(1016, Parse(R"({"isEnable":0})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    Clear();
    SetSignedIn(true);
    Send(1016, Parse(R"({"isEnable":7})"));
    ASSERT_EQ(ui_.journal.CallsOf("EnablePair").size(), 1u);
    EXPECT_TRUE(ui_.journal.CallsOf("EnablePair")[0].args[0].asBool());
    Clear();
    Send(1016, Parse(R"({"isEnable":true})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
}

TEST_F(Commands, UserStateReportsMeetingAndCall) {
    Send(1053, Json::Value());
    const Json::Value reply = OnlyReply();
    EXPECT_EQ(reply["result"]["code"].asInt(), 0);
    EXPECT_EQ(reply["result"]["data"].asInt(), 0);
}

struct LanguageCase {
    const char* param;
    int code;
    int type;
    const char* languageCode;
};

TEST_F(Commands, LanguageMapsOntoTheLibraryTypes) {
    const LanguageCase table[] = {{R"({"language":0})", 0, 0, nullptr},
                                  {R"({"language":1})", 0, 1, nullptr},
                                  {R"({"language":2,"languageCode":"1036"})", 0, 3, "1036"},
                                  {R"({"language":2,"languageCode":""})", 0, 3, ""},
                                  {R"({"language":3})", 2, -1, nullptr},
                                  {R"({"language":-1})", 1, -1, nullptr}};
    for (const auto& row : table) {
        Clear();
        Send(1007, Parse(row.param));
        EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), row.code) << row.param;
        const auto calls = ui_.journal.CallsOf("SetLanguage");
        if (row.type < 0) {
            EXPECT_TRUE(calls.empty()) << row.param;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << row.param;
        EXPECT_EQ(calls[0].args[0].asInt(), row.type);
        if (row.languageCode != nullptr) {
            EXPECT_EQ(calls[0].args[1].asString(), row.languageCode);
        } else {
            EXPECT_TRUE(calls[0].args[1].isNull());
        }
    }
}

TEST_F(Commands, ServerAddressIsKeptWholeAndHandedOnlyWhenItFits) {
    const std::string longAddress(300, 's');
    Json::Value p;
    p["serverAddr"] = longAddress;
    p["serverPort"] = 8443;
    Send(1018, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    EXPECT_EQ(HostValues::Instance().ServerAddress(), longAddress);
    EXPECT_EQ(ErrorLinesWith("secfunc fail"), 1u);
    Clear();
    Send(1004, Parse(R"({"authType":0,"accountAndPasswordAuthInfo":{"account":"","password":""}})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("SetLocalIp"), 1u);
    EXPECT_EQ(ui_.journal.Count("LoginByAccount"), 0u);
    Clear();
    Send(1018, Parse(R"({"serverAddr":"a.example","serverPort":-1})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(HostValues::Instance().ServerAddress(), longAddress);
}

TEST_F(Commands, LoginKindIsKeptEvenWhenTheCommandIsRefused) {
    Send(1004, Parse(R"({"authType":5})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2);
    EXPECT_EQ(HostValues::Instance().LoginKind(), 5u);
    Clear();
    Send(1004, Parse(R"({"authType":"0"})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(HostValues::Instance().LoginKind(), 5u);
}

TEST_F(Commands, AppIdSignInHandsEveryUserDetailToTheLibrary) {
    const std::string appId = "app-7";
    HostValues::Instance().SetApp(&appId, nullptr);
    Send(1004, Parse(R"({"authType":1,"appIdAuthInfo":{"thirdUserId":"u-1","signature":"sig","nonce":"n-42",
        "userName":"Ann","email":"ann@example.com","phoneNumber":"+100","deptCode":"D9","corpId":"corp-3",
        "expireTime":4102444800}})"));
    ASSERT_EQ(ui_.journal.Count("LoginByAppIdPrivate"), 1u);
    EXPECT_TRUE(Replies().empty());
    const Json::Value r = ui_.journal.CallsOf("LoginByAppIdPrivate")[0].args[0];
    EXPECT_EQ(r["appId"].asString(), "app-7");
    EXPECT_EQ(r["userId"].asString(), "u-1");
    EXPECT_EQ(r["expireTime"].asInt64(), 4102444800);
    EXPECT_EQ(r["corpId"].asString(), "corp-3");
    EXPECT_EQ(r["nonce"].asString(), "n-42");
    EXPECT_EQ(r["userName"].asString(), "Ann");
    EXPECT_EQ(r["email"].asString(), "ann@example.com");
    EXPECT_EQ(r["phoneNumber"].asString(), "+100");
    EXPECT_EQ(r["deptCode"].asString(), "D9");
}

TEST_F(Commands, AppIdSignInWithADetailTooWideForItsFieldIsNotHandedOn) {
    struct Case {
        const char* key;
        size_t width;
    };
    const Case cases[] = {{"corpId", 32}, {"nonce", 128},      {"userName", 256},
                          {"email", 256}, {"phoneNumber", 32}, {"deptCode", 32}};
    for (const Case& c : cases) {
        for (const size_t length : {c.width - 1, c.width}) {
            Clear();
            Json::Value p = Parse(R"({"authType":1,"appIdAuthInfo":{"thirdUserId":"u","signature":"s","nonce":"n",
                "userName":"a","email":"e","phoneNumber":"1","deptCode":"d","corpId":"c","expireTime":1}})");
            p["appIdAuthInfo"][c.key] = std::string(length, 'x');
            Send(1004, p);
            if (length < c.width) {
                ASSERT_EQ(ui_.journal.Count("LoginByAppIdPrivate"), 1u) << c.key;
                EXPECT_EQ(ui_.journal.CallsOf("LoginByAppIdPrivate")[0].args[0][c.key].asString(),
                          std::string(length, 'x'))
                    << c.key;
            } else {
                EXPECT_EQ(ui_.journal.Count("LoginByAppIdPrivate"), 0u) << c.key;
                EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1) << c.key;
            }
        }
    }
}

TEST_F(Commands, SingleSignOnHandsTheAuthorisationServerType) {
    Send(1079, Parse(R"({"ssoInfo":{"domain":"corp.example","code":"c0de","authServerType":3}})"));
    ASSERT_EQ(ui_.journal.Count("LoginBySSO"), 1u);
    const Json::Value r = ui_.journal.CallsOf("LoginBySSO")[0].args[0];
    EXPECT_EQ(r["domain"].asString(), "corp.example");
    EXPECT_EQ(r["authServerType"].asUInt(), 3u);
    Clear();
    Send(1079, Parse(R"({"ssoInfo":{"domain":"corp.example","code":"c0de","authServerType":-3}})"));
    EXPECT_EQ(ui_.journal.Count("LoginBySSO"), 0u);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
}

TEST_F(Commands, LogPathReopensTheHostLogInTheNewFolder) {
    char dir[] = "/tmp/kivsdk-logpath-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string folder = std::string(dir) + "/moved";
    Json::Value p;
    p["logPathInfo"]["path"] = folder;
    Send(1134, p);
    const auto paths = h_.log.StartedPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back().rfind(folder + "/", 0), 0u) << paths.back();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    ASSERT_EQ(ui_.journal.CallsOf("SetLogPath").size(), 1u);
    EXPECT_EQ(ui_.journal.CallsOf("SetLogPath")[0].args[0].asString(), folder);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

TEST_F(Commands, JoinSecretsStayOutOfTheLog) {
    Send(1076, Parse(R"({"nonce":"n0nce-secret-value","confId":"1","password":"pa55word","name":"n"})"));
    Send(1031, Parse(R"({"confId":"1","password":"gu3st-pass","name":"n"})"));
    const std::string log = h_.log.AllText();
    for (const char* secret : {"n0nce-secret-value", "pa55word", "gu3st-pass"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
}

TEST_F(Commands, SignatureJoinRefusesAMissingAuthenticationKey) {
    Send(1123, Parse(R"({"confId":"1","password":"","name":"n","aliasCN":"","aliasEN":"","extendedField":"",
        "confRandom":"r","isCloseSpk":false,"appAuthInfo":{"corpId":"c","userId":"u","signature":"s"}})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("AnonymousJoinConf"), 0u);
}

TEST_F(Commands, SignatureJoinHandsAliasesExtensionAndTheApplicationAuthentication) {
    const std::string appId = "app-9";
    HostValues::Instance().SetApp(&appId, nullptr);
    Send(1123, Parse(R"({"confId":"1","password":"","name":"n","aliasCN":"cn","aliasEN":"en","extendedField":"ext",
        "confRandom":"r","isCloseSpk":false,"appAuthInfo":{"corpId":"c","userId":"u","signature":"s",
        "nonce":"nn","expireTime":4102444800}})"));
    ASSERT_EQ(ui_.journal.Count("AnonymousJoinConf"), 1u);
    const auto& g = ui_.conf.guest;
    EXPECT_EQ(Text(g.aliasCN), "cn");
    EXPECT_EQ(Text(g.aliasEN), "en");
    EXPECT_EQ(Text(g.extendedField), "ext");
    EXPECT_EQ(Text(g.authInfo.appId), "app-9");
    EXPECT_EQ(Text(g.authInfo.userId), "u");
    EXPECT_EQ(Text(g.authInfo.corpId), "c");
    EXPECT_EQ(g.authInfo.expireTime, 4102444800);
    EXPECT_EQ(Text(g.authInfo.nonce), "nn");
    EXPECT_EQ(Text(g.authInfo.signature), "s");
}

TEST_F(Commands, LinkJoinsHandTheMeetingId) {
    Send(1020, Parse(R"({"random":"r","siteUrl":"https://m.example/j","name":"n","aliasCN":"","aliasEN":"",
        "extendedField":"","idPrefix":"","isCloseSpk":false,"confId":"445566","isOfflineJoin":false})"));
    ASSERT_EQ(ui_.journal.Count("JoinConfByLink"), 1u);
    EXPECT_EQ(ui_.journal.CallsOf("JoinConfByLink")[0].args[0]["confId"].asString(), "445566");
    Send(1035, Parse(R"({"siteUrl":"https://m.example/j","random":"r","nickName":"n","confIdPrefix":"",
        "confId":"778899","isOfflineJoin":false})"));
    ASSERT_EQ(ui_.journal.Count("JoinConfByVerifyLink"), 1u);
    EXPECT_EQ(ui_.journal.CallsOf("JoinConfByVerifyLink")[0].args[0]["confId"].asString(), "778899");
}

TEST_F(Commands, CpuThresholdHandsAllThreeBoundsWithLenientReads) {
    struct Case {
        const char* param;
        int above;
        int belowSlow;
        int belowQuick;
    };
    const Case cases[] = {{R"({"above":80,"belowSlow":40,"belowQuick":20})", 80, 40, 20},
                          {R"({"above":"80","belowQuick":true})", 0, 0, 1},
                          {R"({"belowQuick":-5.7})", 0, 0, -5}};
    for (const Case& c : cases) {
        Clear();
        Send(1092, Parse(c.param));
        ASSERT_EQ(ui_.journal.Count("SetCpuThreshold"), 1u) << c.param;
        const Json::Value r = ui_.journal.CallsOf("SetCpuThreshold")[0].args[0];
        EXPECT_EQ(r["above"].asInt(), c.above) << c.param;
        EXPECT_EQ(r["belowSlow"].asInt(), c.belowSlow) << c.param;
        EXPECT_EQ(r["belowQuick"].asInt(), c.belowQuick) << c.param;
    }
}

TEST_F(Commands, RawDataEncryptionHandsTheFunctionNamesWithinTheirWidth) {
    Json::Value p = Parse(R"({"enableE2EE":true,"libraryPath":"/opt/e2ee.so","audioEncrtptFuncName":"ae",
        "audioDecrtptFuncName":"ad","videoEncrtptFuncName":"ve","videoDecrtptFuncName":"vd"})");
    Send(1095, p);
    ASSERT_EQ(ui_.journal.Count("SetRawDataExternalConfig"), 1u);
    Json::Value r = ui_.journal.CallsOf("SetRawDataExternalConfig")[0].args[0];
    EXPECT_EQ(r["isEnable"].asUInt(), 1u);
    EXPECT_EQ(r["libraryPath"].asString(), "/opt/e2ee.so");
    EXPECT_EQ(r["audioEncrtptFuncName"].asString(), "ae");
    EXPECT_EQ(r["audioDecrtptFuncName"].asString(), "ad");
    EXPECT_EQ(r["videoEncrtptFuncName"].asString(), "ve");
    EXPECT_EQ(r["videoDecrtptFuncName"].asString(), "vd");
    for (const char* key :
         {"audioEncrtptFuncName", "audioDecrtptFuncName", "videoEncrtptFuncName", "videoDecrtptFuncName"}) {
        for (const size_t length : {size_t{127}, size_t{128}}) {
            Clear();
            Json::Value q = p;
            q[key] = std::string(length, 'f');
            const size_t errorsBefore = ErrorLinesWith("secfunc fail");
            Send(1095, q);
            ASSERT_EQ(ui_.journal.Count("SetRawDataExternalConfig"), 1u) << key;
            r = ui_.journal.CallsOf("SetRawDataExternalConfig")[0].args[0];
            EXPECT_EQ(r[key].asString(), length < 128 ? std::string(length, 'f') : std::string()) << key;
            EXPECT_EQ(ErrorLinesWith("secfunc fail") - errorsBefore, length < 128 ? 0u : 1u) << key;
        }
    }
}

TEST_F(Commands, CallTypeOutsideAudioAndVideoIsAParameterError) {
    Send(1040, Parse(R"({"callType":2})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 2);
    EXPECT_EQ(ui_.journal.Count("StartCall"), 0u);
    Clear();
    Json::Value p = Parse(R"({"callType":1})");
    p["calleeNumber"] = std::string(128, '9');
    Send(1040, p);
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
    EXPECT_EQ(ui_.journal.Count("StartCall"), 0u);
}

TEST_F(Commands, ClickToDialSettingsNeedASignedInUser) {
    Send(1098, Json::Value());
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 90003);
    EXPECT_EQ(ui_.journal.Count("GetCtdCallNumberInfo"), 0u);
    SetSignedIn(true);
    Clear();
    Send(1097, Parse(R"({"country":"cn","callMode":1,"callBackNumber":"123"})"));
    EXPECT_EQ(ui_.journal.Count("SetCtdCallNumberInfo"), 1u);
    EXPECT_TRUE(Replies().empty());
}

TEST_F(Commands, DepartmentNumberCountFromThePeerNeverExceedsTheNumbersGiven) {
    Send(1115, Parse(R"({"corpDepartInfoList":[
        {"departmentInfo":"R&D","bindNumber":"100","email":"e","name":"n","mobile":"m","hideType":1,
         "userNumberCount":1000000000,"userNumber":["1","2"]},
        {"departmentInfo":"Ops","bindNumber":"200","email":"e","name":"n","mobile":"m","hideType":"1",
         "userNumberCount":1,"userNumber":["7","8"]}]})"));
    ASSERT_EQ(ui_.conf.departments.size(), 2u);
    EXPECT_EQ(ui_.conf.departments[0].otherNumbers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Text(ui_.conf.departments[0].deptName), "R&D");
    EXPECT_EQ(ui_.conf.departments[0].numberType, 1);
    EXPECT_EQ(Text(ui_.conf.departments[1].deptName), "");
    EXPECT_EQ(ui_.conf.departments[1].otherNumbers, (std::vector<std::string>{"7"}));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    Clear();
    Send(1115, Parse(R"({"corpDepartInfoList":[]})"));
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 1);
}

TEST_F(Commands, GettersReplyWithData) {
    Send(1178, Json::Value());
    EXPECT_EQ(OnlyReply()["result"]["data"]["loginState"].asInt(), 0);
    Clear();
    Send(1183, Json::Value());
    EXPECT_EQ(OnlyReply()["result"]["data"]["loginToken"].asString(), "");
    Clear();
    Send(1197, Json::Value());
    EXPECT_EQ(OnlyReply()["result"]["code"].asInt(), 0);
    EXPECT_EQ(OnlyReply()["result"]["data"]["jwtToken"].asString(), "");
}

TEST_F(Commands, AttendeeListRepliesWithDataEvenWhenRefused) {
    ui_.journal.SetResult("GetAttendeeList", 430400008);
    Send(1071, Json::Value());
    const Json::Value reply = OnlyReply();
    EXPECT_EQ(reply["result"]["code"].asInt(), 20010);
    EXPECT_TRUE(reply["result"]["data"].isNull());
}

}  // namespace
}  // namespace handlerstest
