// Meeting cancel (2162) and the virtual meeting room list and change (2158, 2120).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "include/KivUISdkRecords.h"
#include "mainwnd_conf_fixture.h"

namespace {

using KivSdkUi::ChangeVmrInfoParam;

// The host's immediate answers to a room change.
class VmrHost : public RecordingHost {
public:
    void OnChangeVmrInfoResult(uint32_t result, const std::string&) override {
        std::lock_guard<std::mutex> lock(m_vmrMutex);
        m_vmrResults.push_back(result);
    }
    std::vector<uint32_t> VmrResults() {
        std::lock_guard<std::mutex> lock(m_vmrMutex);
        return m_vmrResults;
    }

private:
    std::mutex m_vmrMutex;
    std::vector<uint32_t> m_vmrResults;
};

class MainWndVmrTest : public MainWndConfTest {
protected:
    void SetUp() override {
        MainWndConfTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_vmrHost);
    }
    static ChangeVmrInfoParam Change() {
        ChangeVmrInfoParam param{};
        std::strncpy(param.vmrId, "987654321", sizeof param.vmrId - 1);
        std::strncpy(param.vmrName, "Team room", sizeof param.vmrName - 1);
        std::strncpy(param.chairPwd, "chair-secret", sizeof param.chairPwd - 1);
        std::strncpy(param.guestPwd, "guest-secret", sizeof param.guestPwd - 1);
        param.allowGuestStartConf = 1;
        param.confAllowJoinUser = 2;
        param.isOpenWaitingRoom = 1;
        return param;
    }
    VmrHost m_vmrHost;
};

struct CancelCase {
    const char* name;
    const char* confId;
    LPARAM force;
    const char* sentId;
};

class MainWndCancelTest : public MainWndVmrTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(MainWndCancelTest, CancelsWithTheIdAndForceFlagAndFreesTheId) {
    const CancelCase& c = GetParam();
    const size_t releasedBefore = ReleasedRequests().size();
    auto* id = c.confId != nullptr ? new std::string(c.confId) : nullptr;
    EXPECT_EQ(Send(WM_NATIVE_CK_DEL_CONF_REQ, reinterpret_cast<WPARAM>(id), c.force), 0);
    const Json::Value record = LastRecord("IKivConfMgr.CancelConf", "cancelParam");
    EXPECT_EQ(record["confId"].asString(), c.sentId);
    EXPECT_EQ(record["isForceCancel"].asUInt(), c.force != 0 ? 1u : 0u);
    EXPECT_EQ(ReleasedRequests().size() - releasedBefore, c.confId != nullptr ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Requests, MainWndCancelTest,
                         ::testing::Values(CancelCase{"Plain", "123456789", 0, "123456789"},
                                           CancelCase{"Forced", "123456789", 1, "123456789"},
                                           // A 16-character id does not fit its field: nothing copied.
                                           CancelCase{"TooLong", "1234567890123456", 0, ""},
                                           CancelCase{"Missing", nullptr, 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWndVmrTest, CancelFailureIsOnlyTheResult) {
    Load(R"({"operations": {"IKivConfMgr.CancelConf": {"result": 111072001}}})");
    EXPECT_EQ(Send(WM_NATIVE_CK_DEL_CONF_REQ, reinterpret_cast<WPARAM>(new std::string("1")), 0), 111072001);
    EXPECT_TRUE(m_vmrHost.Reports().empty());
}

TEST_F(MainWndVmrTest, VmrListAsksTheCoreSdkAndReturnsItsResult) {
    EXPECT_EQ(Send(WM_NATIVE_CK_GET_VMR_LIST, 0, 0), 0);
    EXPECT_EQ(CountOf("IKivConfMgr.QueryVmrInfo"), 1u);
    Load(R"({"operations": {"IKivConfMgr.QueryVmrInfo": {"result": 414100002}}})");
    EXPECT_EQ(Send(WM_NATIVE_CK_GET_VMR_LIST, 0, 0), 414100002);
    EXPECT_TRUE(m_vmrHost.Reports().empty());
}

TEST_F(MainWndVmrTest, VmrChangeCarriesTheRoomAndKeepsPasswordsOutOfTheJournal) {
    const ChangeVmrInfoParam param = Change();
    EXPECT_EQ(Send(WM_NATIVE_CHANGE_VMR_INFO, reinterpret_cast<WPARAM>(&param), 0), 0);
    const Json::Value record = LastRecord("IKivConfMgr.ModifyVmrInfo", "vmrParam");
    EXPECT_EQ(record["vmrId"].asString(), "987654321");
    EXPECT_EQ(record["vmrName"].asString(), "Team room");
    EXPECT_EQ(record["allowGuestStartConf"].asUInt(), 1u);
    EXPECT_EQ(record["confAllowJoinUser"].asInt(), 2);
    EXPECT_EQ(record["isOpenWaitingRoom"].asUInt(), 1u);
    EXPECT_EQ(Json::FastWriter().write(record).find("secret"), std::string::npos);
    EXPECT_TRUE(m_vmrHost.VmrResults().empty());
    // The sender keeps its request.
    EXPECT_STREQ(param.chairPwd, "chair-secret");
}

TEST_F(MainWndVmrTest, VmrChangeFailureIsReportedAtOnce) {
    Load(R"({"operations": {"IKivConfMgr.ModifyVmrInfo": {"result": 111071004}}})");
    const ChangeVmrInfoParam param = Change();
    EXPECT_EQ(Send(WM_NATIVE_CHANGE_VMR_INFO, reinterpret_cast<WPARAM>(&param), 0), 111071004);
    EXPECT_EQ(m_vmrHost.VmrResults(), (std::vector<uint32_t>{111071004u}));
}

TEST_F(MainWndVmrTest, MissingVmrChangeCallsNothing) {
    EXPECT_EQ(Send(WM_NATIVE_CHANGE_VMR_INFO, 0, 0), 1);
    EXPECT_EQ(CountOf("IKivConfMgr.ModifyVmrInfo"), 0u);
}

}  // namespace
