// Camera choice, device switching by index and the microphone/speaker pair, against the
// simulated core SDK's device lists and configuration cache.
#include <cstdio>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "infra/config/app_config.h"
#include "controller_sim.h"

namespace {

using KIVSDK::tagCameraDetailInfo;

tagCameraDetailInfo Camera(uint32_t index, uint32_t deviceId, const std::string& name) {
    tagCameraDetailInfo camera{};
    camera.index = index;
    camera.deviceId = deviceId;
    std::snprintf(camera.deviceName, sizeof(camera.deviceName), "%s", name.c_str());
    return camera;
}

class DeviceChoiceTest : public ControllerSimTest {
protected:
    void TearDown() override {
        NativeController::SetPreferredCameraSource(nullptr);
        for (int kind = 0; kind <= 2; ++kind) {
            AppConfig::SetRecommendDevice({}, kind, true);
            AppConfig::SetRecommendDevice({}, kind, false);
        }
        ControllerSimTest::TearDown();
    }
};

TEST_F(DeviceChoiceTest, PreferredModelIsFoundWhateverItsCase) {
    const std::vector<tagCameraDetailInfo> list = {Camera(0, 40, "Integrated Camera"),
                                                   Camera(1, 41, "LOGITECH BRIO 4K Stream")};
    int32_t value = -1;
    std::string name;
    NativeController::ChooseBetterCamera(list, value, name);
    EXPECT_EQ(value, 41);  // the deviceId
    EXPECT_EQ(name, "LOGITECH BRIO 4K Stream");
}

TEST_F(DeviceChoiceTest, FavoriteCameraWinsOverPreferredModel) {
    NativeController::SingleAddConfigCache("UserFavoriteCamera", "0||Integrated");
    const std::vector<tagCameraDetailInfo> list = {Camera(0, 40, "Integrated Camera"), Camera(1, 41, "Logitech BRIO")};
    int32_t value = -1;
    std::string name;
    NativeController::ChooseBetterCamera(list, value, name);
    EXPECT_EQ(value, 0);  // the favourite's index
    EXPECT_EQ(name, "Integrated Camera");
}

TEST_F(DeviceChoiceTest, HostPreferredListReplacesTheBuiltInOne) {
    NativeController::SetPreferredCameraSource([] { return std::string("Room Kit|Desk Cam"); });
    const std::vector<tagCameraDetailInfo> list = {Camera(0, 40, "Logitech BRIO"), Camera(1, 41, "desk cam 2")};
    int32_t value = -1;
    std::string name;
    NativeController::ChooseBetterCamera(list, value, name);
    EXPECT_EQ(value, 41);
}

TEST_F(DeviceChoiceTest, NoMatchLeavesTheOutputsEmpty) {
    const std::vector<tagCameraDetailInfo> list = {Camera(0, 40, "Integrated Camera")};
    int32_t value = -1;
    std::string name;
    NativeController::ChooseBetterCamera(list, value, name);
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(name.empty());
}

TEST_F(DeviceChoiceTest, ChoosingByIndexSwitchesAndStoresTheName) {
    Load(R"({"devices": {"cameras": [{"deviceId": 31, "name": "Front"}, {"deviceId": 32, "name": "Document Cam"}],
                         "mics": [{"deviceId": 11, "name": "Built-in"}, {"deviceId": 12, "name": "Headset"}]}})");
    EXPECT_EQ(NativeController::ChooseDeviceIndex(2, 1), 0);
    auto switched = ArgsOf("IKivDeviceMgr.ModifyCameraIndex");
    ASSERT_EQ(switched.size(), 1u);
    EXPECT_EQ(switched[0]["index"].asUInt(), 1u);
    std::string stored;
    EXPECT_EQ(NativeController::QueryOtherInDataBase("2", stored), 0);
    EXPECT_EQ(stored, "Document Cam");

    EXPECT_EQ(NativeController::ChooseDeviceIndex(0, 1), 0);
    EXPECT_EQ(NativeController::QueryOtherInDataBase("0", stored), 0);
    EXPECT_EQ(stored, "Headset");
}

TEST_F(DeviceChoiceTest, ChoosingAnIndexNotListedStoresNothing) {
    EXPECT_EQ(NativeController::ChooseDeviceIndex(0, 9), 0);
    EXPECT_EQ(CountOf("IKivPrivateUtils.SingleAddConfigCache"), 0u);
    EXPECT_EQ(NativeController::ChooseDeviceIndex(5, 0), 0);
    EXPECT_EQ(CountOf("IKivPrivateUtils.SingleAddConfigCache"), 0u);
}

TEST_F(DeviceChoiceTest, PairSwitchesOnlyTheKindWithoutAFavorite) {
    Load(R"({"devices": {"mics": [{"deviceId": 11, "name": "Built-in"}, {"deviceId": 12, "name": "Dock Mic"}],
                         "speakers": [{"deviceId": 21, "name": "Speakers"}]},
             "configCache": {"UserFavoriteSpeaker": "0||Speakers"}})");
    NativeController::ChooseMicAndSpeakerBelongToSameDevice("Dock Mic", 12, "Dock Speaker", 22);
    auto mic = ArgsOf("IKivDeviceMgr.ModifyMicrophoneIndex");
    ASSERT_EQ(mic.size(), 1u);
    EXPECT_EQ(mic[0]["index"].asUInt(), 1u);
    const std::vector<std::string> expected = {
        "IKivDeviceMgr.GetMicDevices",
        "IKivDeviceMgr.GetSpeakerDevices",
        "IKivPrivateUtils.QueryConfigCacheByKey",  // no favourite microphone
        "IKivDeviceMgr.GetMicDevices",
        "IKivDeviceMgr.ModifyMicrophoneIndex",
        "IKivPrivateUtils.QueryConfigCacheByKey",  // the favourite speaker is present: left alone
    };
    EXPECT_EQ(CallNames(), expected);
}

TEST_F(DeviceChoiceTest, SwitchNeedsBothNameAndId) {
    Load(R"({"devices": {"mics": [{"deviceId": 11, "name": "Built-in"}, {"deviceId": 12, "name": "Dock Mic"}]}})");
    EXPECT_EQ(NativeController::ModifyDevice(0, "Dock Mic", 11, false), KIVSDK::KIVSDK_ERR_NOT_FOUND);
    EXPECT_EQ(CountOf("IKivDeviceMgr.ModifyMicrophoneIndex"), 0u);
    EXPECT_EQ(NativeController::ModifyDevice(0, "Dock Mic (2- USB)", 12, false), 0);
    EXPECT_EQ(CountOf("IKivDeviceMgr.ModifyMicrophoneIndex"), 1u);
    EXPECT_EQ(CountOf("IKivPrivateUtils.SingleAddConfigCache"), 0u);
}

TEST_F(DeviceChoiceTest, SavedSwitchBecomesTheFavorite) {
    Load(R"({"devices": {"mics": [{"deviceId": 11, "name": "Built-in"}, {"deviceId": 12, "name": "Dock Mic"}]}})");
    EXPECT_EQ(NativeController::ModifyDevice(0, "Dock Mic", 12, true), 0);
    std::string favorite;
    NativeController::QueryOtherInDataBase("UserFavoriteMic", favorite);
    EXPECT_EQ(favorite, "1||Dock Mic");
}

}  // namespace
