// The watched shares of the two frames: choices checked against the current sharers, and the
// remote-control grant that brings the controlled participant's share into view.

#include <vector>

#include "controller_sim.h"
#include "features/feature_item_watch_data_view.h"
#include "state/conf_state.h"

namespace {

class WatchDataViewTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        ConfState::GetInstance()->Clear();
        Item().SetMainFrameSelectedUserId(0);
        Item().SetDummyFrameSelectedUserId(0);
    }
    void TearDown() override {
        Item().SetMainFrameSelectedUserId(0);
        Item().SetDummyFrameSelectedUserId(0);
        ConfState::GetInstance()->Clear();
        ControllerSimTest::TearDown();
    }
    static FeatureItemWatchDataView& Item() { return FeatureItemWatchDataView::GetInstance(); }
    static void Sharers(const std::vector<int32_t>& ids) {
        std::vector<ConfState::DataShareInfo> list;
        for (int32_t id : ids) {
            ConfState::DataShareInfo owner;
            owner.shareUserId = id;
            list.push_back(owner);
        }
        ConfState::GetInstance()->SetDataSharingOwnerList(list);
    }
};

TEST_F(WatchDataViewTest, NobodySharingResolvesToNobodyAndKeepsTheChoice) {
    Item().SetMainFrameSelectedUserId(7);
    EXPECT_EQ(Item().GetMainFrameSelectedUserId(), 0);
    EXPECT_EQ(Item().GetDummyFrameSelectedUserId(), 0);
    EXPECT_EQ(Item().StoredMainFrameUserId(), 7);
}

TEST_F(WatchDataViewTest, AChoiceWhoseSharerStoppedFallsBackToTheDefaultShare) {
    Sharers({5, 7});
    Item().SetMainFrameSelectedUserId(7);
    EXPECT_EQ(Item().GetMainFrameSelectedUserId(), 7);
    Sharers({5});
    EXPECT_EQ(Item().GetMainFrameSelectedUserId(), 5);
    EXPECT_EQ(Item().StoredMainFrameUserId(), 0);
}

TEST_F(WatchDataViewTest, TheOwnShareNeedsASecondScreen) {
    Sharers({5});
    Item().SetMainFrameSelectedUserId(-1);
    // No second-screen frame: the own share is not selectable and the default share is shown.
    EXPECT_EQ(Item().GetMainFrameSelectedUserId(), 5);
}

TEST_F(WatchDataViewTest, RemoteControlGrantShowsTheControlledShareOnlyInMultiShareMode) {
    Sharers({5, 7});
    Item().HandleReceiveRemoteControl(7);
    EXPECT_EQ(Item().StoredMainFrameUserId(), 0);

    ConfState::GetInstance()->SetIsMultiShareMode(true);
    Item().HandleReceiveRemoteControl(7);
    EXPECT_EQ(Item().StoredMainFrameUserId(), 7);
    EXPECT_EQ(Item().GetMainFrameSelectedUserId(), 7);
    // A grant for the share already shown changes nothing; another one moves the main frame.
    Item().HandleReceiveRemoteControl(7);
    EXPECT_EQ(Item().StoredMainFrameUserId(), 7);
    Item().HandleReceiveRemoteControl(5);
    EXPECT_EQ(Item().StoredMainFrameUserId(), 5);
}

}  // namespace
