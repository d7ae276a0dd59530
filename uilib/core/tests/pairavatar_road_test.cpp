// The host's pairing switch and set-avatar request on their road: the manager on the host's
// thread, the library's UI thread and its hidden main window.

#include <string>

#include "features/feature_item_avatar.h"
#include "receiver_fixture.h"
#include "util/pair_code.h"
#include "util/pair_service.h"

namespace {

class PairAvatarRoadTest : public ReceiverTest {
protected:
    void TearDown() override {
        NativeMainWndManager::GetInstance()->EnablePair(false);
        ReceiverTest::TearDown();
    }
    static bool PairingOn() {
        bool on = false;
        RunOnUi([&] { on = PairCode::GetInst() != nullptr && PairService::GetInst() != nullptr; });
        return on;
    }
};

TEST_F(PairAvatarRoadTest, TheHostSwitchesPairingOnAndOff) {
    NativeMainWndManager* manager = NativeMainWndManager::GetInstance();
    ASSERT_EQ(manager->EnablePair(true), 0);
    DrainUi();
    EXPECT_TRUE(PairingOn());
    EXPECT_EQ(LogLines("isEnable = 1").size(), 1u);

    ASSERT_EQ(manager->EnablePair(false), 0);
    DrainUi();
    bool gone = false;
    RunOnUi([&] { gone = PairCode::GetInst() == nullptr && PairService::GetInst() == nullptr; });
    EXPECT_TRUE(gone);
}

TEST_F(PairAvatarRoadTest, TheHostsPictureReachesTheMeetingStore) {
    ASSERT_EQ(NativeMainWndManager::GetInstance()->SetAvatar(NativeAvatarInfo{"", "pa-road-3", "/pictures/road.png"}),
              0);
    DrainUi();
    ConfState::AvatarInfo record;
    RunOnUi([&] { record = ConfState::GetInstance()->GetAvatarInfo("", "pa-road-3"); });
    EXPECT_EQ(record.externalPath, "/pictures/road.png");
    EXPECT_EQ(avatar_record::ThirdUserId(record), "pa-road-3");
}

}  // namespace
