// The end of a meeting from the core SDK's notification, through the event handler and the hidden
// main window, to the plug-in host and the host.

#include <mutex>
#include <vector>

#include "receiver_fixture.h"
#include "uisdk/dv_js_notify.h"

namespace {

std::mutex g_mutex;
std::vector<std::pair<int32_t, Json::Value>> g_notifications;

void Record(int32_t id, const Json::Value& param) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_notifications.emplace_back(id, param);
}

class ConfEndRoadTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_notifications.clear();
        }
        dv_js_notify::SetActiveNotifyFunction(&Record);
    }
    void TearDown() override {
        dv_js_notify::SetActiveNotifyFunction(nullptr);
        ReceiverTest::TearDown();
        // Later tests find the controller without a main window, as the process starts.
        NativeController::SetMainHwnd(nullptr);
    }
    static std::vector<std::pair<int32_t, Json::Value>> Notifications() {
        std::lock_guard<std::mutex> lock(g_mutex);
        return g_notifications;
    }
};

TEST_F(ConfEndRoadTest, MeetingClosedByAnotherHostReachesThePluginHostAndTheHost) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfEndedNotify",
              "args": [414100043, "closed", {"confId": "246810", "isCloseByOther": 1, "otherHost": "Li Na"}]})");
    DrainUi();  // the main window's end message, posted by the handler

    const auto notifications = Notifications();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].first, DVJsNotify::kNotifyIsInConf);
    EXPECT_EQ(notifications[0].second["end_conf_reason"].asUInt(), 510000841u);
    EXPECT_EQ(notifications[0].second["chairName"].asString(), "Li Na");
    const std::vector<HostReport> reports = m_host.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "ended");
    EXPECT_EQ(reports[0].code, 414100043u);
    EXPECT_EQ(reports[0].confId, "246810");
}

TEST_F(ConfEndRoadTest, RoomConflictCarriesTheConflictingMeeting) {
    Raise(R"({"callback": "IKivConfMgrNotifyCallback.OnConfEndedNotify",
              "args": [111071106, "", {"confId": "246811", "conflictConfId": "135790",
                                        "conflictConfOwnerName": "Bo", "isConflictConfOwner": 1}]})");
    DrainUi();

    const auto notifications = Notifications();
    ASSERT_EQ(notifications.size(), 2u);
    EXPECT_EQ(notifications[1].first, DVJsNotify::kNotifyVmrConflict);
    EXPECT_EQ(notifications[1].second["confId"].asString(), "246811");
    EXPECT_EQ(notifications[1].second["conflictConfId"].asString(), "135790");
    EXPECT_EQ(notifications[1].second["conflictConfOwnerName"].asString(), "Bo");
    EXPECT_EQ(notifications[1].second["isConflictConfOwner"].asUInt(), 1u);
}

}  // namespace
