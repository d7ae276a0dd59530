// Pairing switched on and off through the hidden main window: the pairing code's pair server of the
// core SDK and the pair-link service with its fixed pair and list reports.

#include <dirent.h>

#include <string>
#include <vector>

#include "mainwnd_request_fixture.h"
#include "util/pair_code.h"
#include "util/pair_service.h"
#include "support/recorded.h"

namespace {

class PairListHost : public NullConfServiceCallback {
public:
    void OnPairLinkListNotify(const tagKivPairLinkListInfo& info) override {
        m_lists.Add({info.pairLinks.begin(), info.pairLinks.end()});
    }
    std::vector<std::vector<tagKivPairLinkInfo>> Lists() { return m_lists.Items(); }

private:
    Recorded<std::vector<tagKivPairLinkInfo>> m_lists;
};

size_t EntriesOf(const char* folder) {
    size_t count = 0;
    if (DIR* dir = opendir(folder)) {
        while (readdir(dir) != nullptr) {
            ++count;
        }
        closedir(dir);
    }
    return count;
}

class PairAvatarPairTest : public MainWndRequestTest {
protected:
    void SetUp() override {
        MainWndRequestTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_pairHost);
    }
    void TearDown() override {
        // Pairing is process-wide: a failed test must not leave it on for the next one.
        Send(WM_NATIVE_ENABLE_PAIR, 0);
        MainWndRequestTest::TearDown();
    }

    bool CodeExists() {
        bool exists = false;
        OnUi([&] { exists = PairCode::GetInst() != nullptr; });
        return exists;
    }
    bool ServiceExists() {
        bool exists = false;
        OnUi([&] { exists = PairService::GetInst() != nullptr; });
        return exists;
    }
    // The bind-list events of the pair link, as their parameter objects.
    static std::vector<Json::Value> BindInfoEvents() {
        std::vector<Json::Value> events;
        for (const auto& args : ArgsOf("IKivPrivateUtils.AddUserTrack")) {
            const Json::Value& track = args["track"];
            if (track["arg2"].asString() == "ut_event_common_controller_report_bind_info") {
                EXPECT_EQ(track["arg1"].asString(), "ut_event_pair_controller");
                Json::Value params;
                Json::Reader().parse(track["args"].asString(), params);
                events.push_back(params);
            }
        }
        return events;
    }
    static std::vector<std::string> StoredFixedPairs() {
        std::vector<std::string> values;
        for (const auto& args : ArgsOf("IKivPrivateUtils.SingleAddConfigCache")) {
            if (args["cache"]["key"].asString() == PairService::kFixedPairKey) {
                values.push_back(args["cache"]["value"].asString());
            }
        }
        return values;
    }

    PairListHost m_pairHost;
};

TEST_F(PairAvatarPairTest, EnableOpensThePairServerAndReportsTheEmptyList) {
    EXPECT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);
    EXPECT_TRUE(CodeExists());
    EXPECT_TRUE(ServiceExists());

    const auto init = ArgsOf("IKivPrivateConfMgr.InitPairServer");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["mode"].asInt(), 0);
    EXPECT_EQ(init[0]["maxNum"].asInt(), 1) << "one screen at a time";
    EXPECT_EQ(init[0]["option"].asInt(), 0);

    // No fixed pair stored: the empty list still reaches the service, the host and the cache.
    const auto reports = ArgsOf("IKivPrivateLogin.ReportPairLink");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["bindList"]["count"].asUInt(), 0u);
    ASSERT_EQ(m_pairHost.Lists().size(), 1u);
    EXPECT_TRUE(m_pairHost.Lists()[0].empty());
    const auto events = BindInfoEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["bindCount"].asUInt(), 0u);
    EXPECT_EQ(StoredFixedPairs(), std::vector<std::string>{""}) << "no fixed client: the empty text, not {}";
    EXPECT_EQ(LogLines("no fixed info in DB").size(), 1u);

    // A second enable keeps what exists.
    EXPECT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.InitPairServer"), 1u);
    EXPECT_EQ(CountOf("IKivPrivateLogin.ReportPairLink"), 1u);
}

TEST_F(PairAvatarPairTest, DisableAndEnableAgainLeaveNoThreadOrDescriptorBehind) {
    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);
    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 0), 0);
    EXPECT_FALSE(CodeExists());
    EXPECT_FALSE(ServiceExists());
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.UninitPairServer"), 1u);

    // A whole second round changes nothing in the process: pairing owns no thread and no socket.
    OnUi([] {});
    const size_t threads = EntriesOf("/proc/self/task");
    const size_t descriptors = EntriesOf("/proc/self/fd");
    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);
    EXPECT_TRUE(CodeExists());
    EXPECT_TRUE(ServiceExists());
    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 0), 0);
    OnUi([] {});
    EXPECT_EQ(EntriesOf("/proc/self/task"), threads);
    EXPECT_EQ(EntriesOf("/proc/self/fd"), descriptors);
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.InitPairServer"), 2u);
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.UninitPairServer"), 2u);
}

TEST_F(PairAvatarPairTest, DisableCancelsTheListedScreensPairAfterClosingTheServer) {
    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);
    OnUi([] { PairCode::GetInst()->AddClient(PairCodeClient{77, "Board", "10.0.0.9"}); });
    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 0), 0);
    const auto calls = CallNames();
    const auto uninit = std::find(calls.begin(), calls.end(), "IKivPrivateConfMgr.UninitPairServer");
    ASSERT_NE(uninit, calls.end());
    EXPECT_NE(std::find(uninit, calls.end(), "IKivPrivateConfMgr.CancelPair"), calls.end());
    const auto cancels = ArgsOf("IKivPrivateConfMgr.CancelPair");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0]["pairId"].asUInt64(), 77u);
    EXPECT_EQ(cancels[0]["reason"].asInt(), 1);
    EXPECT_TRUE(LogLines("Board").empty()) << "device names are masked";
}

TEST_F(PairAvatarPairTest, AFailedPairServerStartAnswersOneAndLeavesTheService) {
    Load(R"({"operations": {"IKivPrivateConfMgr.InitPairServer": {"result": 414100001}}})");
    EXPECT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 1);
    EXPECT_FALSE(CodeExists()) << "the pairing code is dropped when its server does not open";
    EXPECT_TRUE(ServiceExists());
    EXPECT_EQ(LogLines("InitPairServer failed, ret=414100001").size(), 1u);

    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 0), 0);
    EXPECT_FALSE(ServiceExists());
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.UninitPairServer"), 0u) << "no server was opened";

    // The server opens again once the core SDK allows it.
    Load("{}");
    EXPECT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);
    EXPECT_TRUE(CodeExists());
}

TEST_F(PairAvatarPairTest, OffWithoutOnStillRunsBothDestroyOperations) {
    EXPECT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 0), 0);
    EXPECT_FALSE(CodeExists());
    EXPECT_FALSE(ServiceExists());
    EXPECT_EQ(LogLines("PairService::DestroyInst").size(), 1u);
    EXPECT_TRUE(CallNames().empty()) << "nothing was open, so nothing is closed in the core SDK";
}

TEST_F(PairAvatarPairTest, AStoredFixedPairComesBackOfflineAndIsStoredAgain) {
    const std::string fixed =
        R"({"deviceId":"dev-123456","deviceName":"Room 4","userAgent":"panel","userId":"u1","userName":"Ann"})";
    Json::Value scenario;
    scenario["configCache"][PairService::kFixedPairKey] = fixed;
    Load(Json::FastWriter().write(scenario));
    ASSERT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);

    const auto lists = m_pairHost.Lists();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 1u);
    const tagKivPairLinkInfo& link = lists[0][0];
    EXPECT_EQ(link.userId, "u1");
    EXPECT_EQ(link.deviceId, "dev-123456");
    EXPECT_EQ(link.userAgent, "panel");
    EXPECT_EQ(link.deviceName, "Room 4");
    EXPECT_EQ(link.userName, "Ann");
    EXPECT_EQ(link.pairMode, 2);
    EXPECT_TRUE(link.isOffline);

    const auto reports = ArgsOf("IKivPrivateLogin.ReportPairLink");
    ASSERT_EQ(reports.size(), 1u);
    const Json::Value& bind = reports[0]["bindList"];
    EXPECT_EQ(bind["count"].asUInt(), 1u);
    EXPECT_EQ(bind["bindInfos"][0]["userId"].asString(), "u1");
    EXPECT_EQ(bind["bindInfos"][0]["deviceId"].asString(), "dev-123456");
    EXPECT_EQ(bind["bindInfos"][0]["pairMode"].asInt(), 2);

    const auto events = BindInfoEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["bindCount"].asUInt(), 1u);
    EXPECT_EQ(events[0]["bindList"][0]["deviceId"].asString(), "dev***56");
    EXPECT_TRUE(events[0]["bindList"][0]["isOffline"].asBool());
    EXPECT_FALSE(events[0]["bindList"][0].isMember("deviceName")) << "names stay out of tracking";

    EXPECT_EQ(StoredFixedPairs(), std::vector<std::string>{fixed});
}

TEST_F(PairAvatarPairTest, AnUnreadableFixedPairIsLoggedAndNothingIsReported) {
    Load(R"({"configCache": {"FixedPairInfo": "{not json"}})");
    EXPECT_EQ(Send(WM_NATIVE_ENABLE_PAIR, 1), 0);
    EXPECT_TRUE(ServiceExists());
    EXPECT_EQ(LogLines("string to json fail").size(), 1u);
    EXPECT_EQ(CountOf("IKivPrivateLogin.ReportPairLink"), 0u);
    EXPECT_TRUE(m_pairHost.Lists().empty());
    EXPECT_TRUE(StoredFixedPairs().empty()) << "the stored text is kept as it was";
}

}  // namespace
