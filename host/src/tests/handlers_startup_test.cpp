// Init and UnInit with the settings file beside the host, and the answer of one join
// result to every pending entry command.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "HandlersTestSupport.h"
#include "logic/UISdk/UISdkCmdInterface.h"
#include "logic/appInfo.h"
#include "logic/interfaceUtil/ConfServIni.h"

namespace handlerstest {
namespace {

class Startup : public HandlersTest {
protected:
    void SetUp() override {
        HandlersTest::SetUp();
        char dir[] = "/tmp/kivsdk-ini-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        HandlersTest::TearDown();
    }
    void WriteIni(const std::string& text) {
        std::ofstream(dir_ + "/conf_serv.ini", std::ios::binary) << text;
        HostValues::Instance().SetSettingsFolder(dir_);
    }
    Json::Value InitReply(const Json::Value& param) {
        Clear();
        Send(1001, param);
        return OnlyReply();
    }
    std::string dir_;
};

const char* kFullIni =
    "[servers]\n"
    "default = d.example\n"
    "asia=\"asia.example\"\n"
    "chain=chain.example\n"
    "[domains]\n"
    "a.example=1\n"
    "  plainline  \n"
    "\n"
    "b.example = 2\n"
    "[defaultDomain]\n"
    "default=dd.example\n"
    "[supportServers]\n"
    "DEFAULT=s1.example;s2.example\n"
    "[newGuideServers]\n"
    "default=guide.example\n";

TEST_F(Startup, SettingsFileFeedsProfilesDomainsAndServers) {
    WriteIni(kFullIni);
    const Json::Value reply = InitReply(Json::Value());
    EXPECT_EQ(reply["result"]["code"].asInt(), 0);
    EXPECT_EQ(HostValues::Instance().ServerAddress(), "chain.example");
    EXPECT_EQ(HostValues::Instance().ServerPort(), 443u);
    EXPECT_EQ(HostValues::Instance().GetProfiles().asia, "asia.example");
    const std::vector<std::string> domains = {"a.example=1", "plainline", "b.example = 2"};
    EXPECT_EQ(ui_.conf.domains, domains);
    ASSERT_EQ(ui_.journal.CallsOf("SetDefaultDomain").size(), 1u);
    EXPECT_EQ(ui_.journal.CallsOf("SetDefaultDomain")[0].args[0].asString(), "dd.example");
    EXPECT_EQ(ui_.journal.CallsOf("SetSupportServers")[0].args[0].asString(), "s1.example;s2.example");
    EXPECT_EQ(ui_.journal.CallsOf("SetNewGuideServers")[0].args[0].asString(), "guide.example");
    EXPECT_EQ(ui_.journal.Count("SetIsInternational"), 0u);
}

TEST_F(Startup, MissingFileEmptiesEverythingWithWarningsAndInitStillSucceeds) {
    const Json::Value reply = InitReply(Json::Value());
    EXPECT_EQ(reply["result"]["code"].asInt(), 0);
    EXPECT_EQ(HostValues::Instance().ServerAddress(), "");
    EXPECT_TRUE(ui_.conf.domains.empty());
    EXPECT_EQ(ui_.journal.CallsOf("SetDefaultDomain")[0].args[0].asString(), "");
    size_t warnings = 0;
    for (const auto& line : h_.log.Lines()) {
        if (line.level == 1 && line.text.find("fail") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 6u);  // three profiles, default domain, support and guide servers
}

TEST_F(Startup, DomainsSectionWithoutEqualsSignsKeepsWholeLinesInOrder) {
    WriteIni("[domains]\nfirst\nsecond line\nthird\n[other]\nx=1\n");
    InitReply(Json::Value());
    const std::vector<std::string> domains = {"first", "second line", "third"};
    EXPECT_EQ(ui_.conf.domains, domains);
}

TEST_F(Startup, DomainsSectionLongerThanItsBufferKeepsTheLinesThatFit) {
    std::string text = "[domains]\n";
    for (int i = 0; i < 300; ++i) text += "domain" + std::to_string(i) + ".example\n";
    WriteIni(text);
    InitReply(Json::Value());
    ASSERT_FALSE(ui_.conf.domains.empty());
    EXPECT_LT(ui_.conf.domains.size(), 300u);
    size_t used = 1;
    for (const auto& d : ui_.conf.domains) used += d.size() + 1;
    EXPECT_LE(used, 4096u);
    EXPECT_EQ(ui_.conf.domains.front(), "domain0.example");
}

TEST_F(Startup, ProfileValueIsCutToItsBuffer) {
    const ConfServIni ini = [&] {
        WriteIni("[servers]\nchain=" + std::string(300, 'c') + "\n");
        return ConfServIni::Load(dir_ + "/conf_serv.ini");
    }();
    bool found = false;
    EXPECT_EQ(ini.GetString("SERVERS", "Chain", 256, &found), std::string(255, 'c'));
    EXPECT_TRUE(found);
    EXPECT_EQ(ini.GetString("servers", "asia", 256, &found), "");
    EXPECT_FALSE(found);
}

struct SiteCase {
    const char* name;
    const char* param;
    bool asia;
};

class StartupSite : public Startup, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(StartupSite, OnlyTheIntegerOneChoosesTheAsiaProfile) {
    WriteIni(kFullIni);
    InitReply(Parse(GetParam().param));
    EXPECT_EQ(HostValues::Instance().ServerAddress(), GetParam().asia ? "asia.example" : "chain.example");
    EXPECT_EQ(ui_.journal.Count("SetIsInternational"), GetParam().asia ? 1u : 0u);
    const auto logins = ui_.journal.CallsOf("SetLoginServerAddress");
    ASSERT_EQ(logins.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, StartupSite,
                         ::testing::Values(SiteCase{"One", R"({"siteType":1})", true},
                                           SiteCase{"OnePointZero", R"({"siteType":1.0})", true},
                                           SiteCase{"Text", R"({"siteType":"1"})", false},
                                           SiteCase{"Two", R"({"siteType":2})", false},
                                           SiteCase{"True", R"({"siteType":true})", false},
                                           SiteCase{"Missing", R"({"appId":"app"})", false}),
                         [](const ::testing::TestParamInfo<SiteCase>& info) { return std::string(info.param.name); });

TEST_F(Startup, LogLevelMapsOntoTheLibraryLevels) {
    const std::pair<uint32_t, uint32_t> table[] = {{0, 2}, {1, 1}, {2, 0}, {3, 2}, {7, 2}};
    for (const auto& [in, out] : table) EXPECT_EQ(InterfaceUtil::ConvertLogLevel(in), out) << in;
    InitReply(Parse(R"({"logLevel":"3"})"));
    EXPECT_EQ(HostValues::Instance().LogLevel(), 0u);
    InitReply(Parse(R"({"logLevel":2})"));
    EXPECT_EQ(HostValues::Instance().LogLevel(), 2u);
}

// Log level, camera, multi-application login, log keep days, RTC and IM switches reach
// the two start records.
TEST_F(Startup, StartRecordsCarryTheStartSwitches) {
    struct Case {
        const char* param;
        uint32_t hostLevel;
        int32_t libraryLevel;
        const char* camera;
        int32_t multiApp;
        uint32_t keepDays;
        int32_t rtc;
        int32_t noIm;
    };
    const Case cases[] = {
        {R"({"logLevel":1,"preferredCamera":"Cam A","isSupportMultiAppLogin":5,"logKeepDays":30,"enableRtc":true,
            "disableImnbr":true})",
         1, 1, "Cam A", 1, 30, 1, 1},
        {R"({"logLevel":2,"isSupportMultiAppLogin":0,"logKeepDays":-1,"enableRtc":false})", 2, 0, "", 0, 0, 0, 0},
        {R"({"isSupportMultiAppLogin":"1","logKeepDays":"7","enableRtc":1,"disableImnbr":"true"})", 0, 2, "", 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        InitReply(Parse(c.param));
        EXPECT_EQ(ui_.conf.winUi.logLevel, c.hostLevel) << c.param;
        EXPECT_EQ(ui_.conf.winUi.preferredCamera, c.camera) << c.param;
        EXPECT_EQ(ui_.conf.logic.logLevel, c.libraryLevel) << c.param;
        EXPECT_EQ(ui_.conf.logic.isSupportMultiAppLogin, c.multiApp) << c.param;
        EXPECT_EQ(ui_.conf.logic.logKeepDays, c.keepDays) << c.param;
        EXPECT_EQ(ui_.conf.logic.enableRtc, c.rtc) << c.param;
        EXPECT_EQ(ui_.conf.logic.disableImnbr, c.noIm) << c.param;
    }
}

TEST_F(Startup, FoldersEndInTheSeparator) {
    Json::Value param;
    param["logPath"] = dir_ + "/logs";
    param["userDataPath"] = dir_ + "/data/";
    InitReply(param);
    EXPECT_EQ(ui_.conf.winUi.logPath, dir_ + "/logs/");
    EXPECT_EQ(ui_.conf.logic.userDataPath, dir_ + "/data/");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/data"));
    InitReply(Parse(R"({"logPath":""})"));
    EXPECT_EQ(ui_.conf.winUi.logPath, "/");
}

TEST_F(Startup, RefusedCallbackAnswersWaitTimeoutAndStops) {
    ui_.journal.SetResult("SetNativeConfServiceCallback", 5);
    const Json::Value reply = InitReply(Json::Value());
    EXPECT_EQ(reply["result"]["code"].asInt(), 90001);
    EXPECT_EQ(reply["result"]["msg"].asString(), "Wait callback timeout.:等待回调超时");
    EXPECT_EQ(ui_.journal.Count("InitConfLogic"), 0u);
    EXPECT_EQ(ui_.journal.Count("SetUISdkLoginCallback"), 0u);
}

TEST_F(Startup, RefusedConferenceLogicAnswersCommonFailureWithoutKey) {
    ui_.journal.SetResult("InitConfLogic", 9);
    const Json::Value reply = InitReply(Json::Value());
    EXPECT_EQ(reply["result"]["code"].asInt(), 1);
    EXPECT_FALSE(reply["result"].isMember("data"));
    EXPECT_EQ(ui_.journal.Count("EnableCrashCollection"), 0u);
    EXPECT_EQ(ui_.journal.Count("SetLoginServerAddress"), 0u);
}

TEST_F(Startup, VerificationStaysOnUntilACommandTurnsItOff) {
    Send(1009, Parse(R"({"confId":"1","password":"","name":"n","aliasCN":"","aliasEN":"","extendedField":"",
        "corpTrustAppId":"","isOpenSpk":true,"isStopConflictConf":false,"isCascadingMeeting":false,"confPrefix":""})"));
    ASSERT_EQ(ui_.conf.verifyModes.size(), 1u);
    EXPECT_EQ(ui_.conf.verifyModes.back(), 1);
    Send(1043, Parse(R"({"isVerify":false})"));
    EXPECT_EQ(ui_.conf.verifyModes.back(), 0);
    EXPECT_EQ(AppInfo::GetVerifyMode(), 0);
    Clear();
    Send(1005, Json::Value());
    Send(1078, Parse(R"({"domain":"sso.example"})"));
    EXPECT_EQ(ui_.conf.verifyModes.back(), 0);
    ui_.journal.SetResult("SetCAVerifyInfo", 3);
    Send(1166, Parse(R"({"CAVerifyInfo":{"verifyMode":1,"certPath":"/etc/ca.pem"}})"));
    EXPECT_EQ(AppInfo::GetVerifyMode(), 1);
    EXPECT_EQ(Replies().back()["rps"].asInt(), 1166);
    AppInfo::SetVerifyMode(0);
}

TEST_F(Startup, InitEmptiesALoginTokenKeptFromAnEarlierSignIn) {
    KivHostSdk::tagLoginPrivateStateInfo info{};
    info.loginState = 2;
    std::strcpy(info.usgToken, "earlier-token-value");
    UISdkLoginCallback::Instance().LoginStateInfoChanged(info);
    ASSERT_FALSE(HostLoginState::Instance().ProtectedLoginToken().empty());
    InitReply(Json::Value());
    EXPECT_TRUE(HostLoginState::Instance().ProtectedLoginToken().empty());
    EXPECT_NE(h_.log.AllText().find("login token has value, len"), std::string::npos);
    EXPECT_EQ(h_.log.AllText().find("earlier-token-value"), std::string::npos);
}

TEST_F(Startup, UnInitReleasesAndKeepsRunningUnlessAskedToExit) {
    Send(1118, Parse(R"({"isExitThread":"true"})"));
    const std::vector<std::string> expected = {"LeaveConference", "ReleaseConfLogic", "ClearCallbackAndNotify"};
    EXPECT_EQ(Ops(), expected);
    EXPECT_TRUE(Replies().empty());
    EXPECT_EQ(h_.sleep.nowMs(), 1000u);
}

TEST_F(Startup, OneJoinResultAnswersEveryPendingEntryCommand) {
    InitReply(Json::Value());
    ASSERT_NE(ui_.conf.callback(), nullptr);
    Clear();
    Send(1009, Parse(R"({"confId":"1","password":"","name":"n","aliasCN":"","aliasEN":"","extendedField":"",
        "corpTrustAppId":"","isOpenSpk":true,"isStopConflictConf":false,"isCascadingMeeting":false,"confPrefix":""})"));
    Send(1045, Parse(R"({"confId":"1","random":"r","name":"n","domain":"d","isOpenSpk":true})"));
    EXPECT_TRUE(Replies().empty());
    ui_.conf.callback()->OnJoinConfResult("1", 0, "", 0);
    std::vector<int> ids;
    for (const auto& r : Replies()) {
        ids.push_back(r["rps"].asInt());
        EXPECT_EQ(r["result"]["code"].asInt(), 0);
    }
    std::sort(ids.begin(), ids.end());
    const std::vector<int> expected = {1008, 1009, 1020, 1031, 1034, 1035, 1041, 1042, 1045, 1076, 1123, 1130};
    EXPECT_EQ(ids, expected);
}

}  // namespace
}  // namespace handlerstest
