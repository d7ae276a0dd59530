// Device choice rules: favourites from the configuration cache, recommendation keywords,
// same-device pairing and Hands-Free endpoints, over tables of device lists.
#include <cstdio>
#include <string>
#include <vector>

#include "controller/native_controller.h"
#include "infra/config/app_config.h"
#include "controller_sim.h"

namespace {

using KIVSDK::tagCameraDetailInfo;
using KIVSDK::tagMicDetailInfo;

tagMicDetailInfo Mic(uint32_t index, const std::string& name, uint32_t deviceId = 0, uint32_t pyx = 0) {
    tagMicDetailInfo mic{};
    mic.index = index;
    mic.deviceId = deviceId != 0 ? deviceId : 100 + index;
    std::snprintf(mic.deviceName, sizeof(mic.deviceName), "%s", name.c_str());
    mic.pyxDeviceType = pyx;
    return mic;
}

class DeviceRulesTest : public ControllerSimTest {
protected:
    void TearDown() override {
        for (int kind = 0; kind <= 2; ++kind) {
            AppConfig::SetRecommendDevice({}, kind, true);
            AppConfig::SetRecommendDevice({}, kind, false);
        }
        ControllerSimTest::TearDown();
    }
    static void Keywords(std::vector<std::string> recommended, std::vector<std::string> notRecommended) {
        for (int kind = 0; kind <= 2; ++kind) {
            AppConfig::SetRecommendDevice(recommended, kind, true);
            AppConfig::SetRecommendDevice(notRecommended, kind, false);
        }
    }
};

struct ContainsCase {
    const char* name;
    const char* keyword;
    bool found;
};

TEST(DeviceKeywordTest, ContainmentFoldsOnlyAsciiLetters) {
    const ContainsCase cases[] = {
        {"Logitech BRIO 4K", "logitech brio", true},
        {"headset mic", "HEADSET", true},
        {"any", "", true},
        {"", "x", false},
        {"USB Audio", "usb audio device", false},
        {"Mikrofon \xC3\x84", "\xC3\xA4", false},  // non-ASCII letters are compared as they are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NativeController::ContainsKeyword(c.name, c.keyword), c.found) << c.name << " / " << c.keyword;
    }
}

struct FavoriteCase {
    const char* label;
    const char* favorite;  // nullptr: no value stored
    int32_t index;         // passed in
    const char* name;      // passed in
    int kind;
    bool found;
    int32_t outIndex;
    const char* outName;
};

class CheckUsingDeviceTest : public DeviceRulesTest, public ::testing::WithParamInterface<FavoriteCase> {};

TEST_P(CheckUsingDeviceTest, FindsTheSoughtDevice) {
    const FavoriteCase& c = GetParam();
    if (c.favorite != nullptr) {
        NativeController::SingleAddConfigCache(c.kind == 1 ? "UserFavoriteSpeaker" : "UserFavoriteMic", c.favorite);
    }
    const std::vector<tagMicDetailInfo> list = {Mic(0, "Default: Speakers (Realtek)"), Mic(1, "Realtek Microphone"),
                                                Mic(2, "USB Headset"), Mic(3, "Jabra Speak 510")};
    int32_t index = c.index;
    std::string name = c.name;
    EXPECT_EQ(NativeController::CheckUsingDevice(list, index, name, c.kind), c.found);
    EXPECT_EQ(index, c.outIndex);
    EXPECT_EQ(name, c.outName);
}

INSTANTIATE_TEST_SUITE_P(
    Favorites, CheckUsingDeviceTest,
    ::testing::Values(
        FavoriteCase{"IndexAndNameAnyCase", "3||jabra speak", -1, "", 0, true, 3, "Jabra Speak 510"},
        FavoriteCase{"DeviceMovedToAnotherIndex", "1||jabra speak", -1, "", 0, true, 3, "Jabra Speak 510"},
        FavoriteCase{"DefaultEntryMatchesFirstDefault", "2||default:Headset", -1, "", 1, true, 0,
                     "Default: Speakers (Realtek)"},
        FavoriteCase{"NoSeparatorKeepsPassedPair", "3||", -1, "", 0, true, 0, "Default: Speakers (Realtek)"},
        FavoriteCase{"NoFavoriteStored", nullptr, -1, "", 0, false, -1, ""},
        FavoriteCase{"FavoriteGone", "5||Webcam C920", -1, "", 0, false, -1, ""},
        FavoriteCase{"UnknownKindWithoutIndex", "3||jabra", -1, "", 7, false, -1, ""},
        FavoriteCase{"GivenDeviceSkipsTheCache", "3||jabra", 2, "usb headset", 0, true, 2, "USB Headset"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DeviceRulesTest, EmptyListFindsNothing) {
    NativeController::SingleAddConfigCache("UserFavoriteMic", "0||mic");
    int32_t index = -1;
    std::string name;
    EXPECT_FALSE(NativeController::CheckUsingDevice(std::vector<tagMicDetailInfo>(), index, name, 0));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(name.empty());
}

TEST_F(DeviceRulesTest, LastNormalDeviceSkipsKeywordsFromTheEnd) {
    Keywords({"jabra"}, {"virtual"});
    const std::vector<tagMicDetailInfo> list = {Mic(0, "Realtek Mic", 50), Mic(1, "USB Mic", 51),
                                                Mic(2, "Jabra Speak", 52), Mic(3, "Virtual Cable", 53)};
    int32_t index = -1;
    std::string name;
    NativeController::ChooseLastNormalDevice(list, index, name, 0);
    EXPECT_EQ(index, 51);  // the deviceId, not the index
    EXPECT_EQ(name, "USB Mic");

    const std::vector<tagMicDetailInfo> onlyKeywords = {Mic(0, "Jabra"), Mic(1, "VIRTUAL")};
    index = -1;
    name.clear();
    NativeController::ChooseLastNormalDevice(onlyKeywords, index, name, 0);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(name.empty());
}

struct PairCase {
    const char* label;
    const char* targetContainer;
    uint32_t targetLocation;
    uint32_t targetPyx;
    const char* otherContainer;
    uint32_t otherLocation;
    uint32_t otherPyx;
    bool paired;
};

template <class T>
T Sorted(const char* name, uint32_t index, const char* container, uint32_t location, uint32_t pyx) {
    T device;
    std::snprintf(device.deviceName, sizeof(device.deviceName), "%s", name);
    device.index = index;
    device.szContainedID = container;
    device.locationInfo = location;
    device.pyxDeviceType = pyx;
    return device;
}

class SameDeviceTest : public DeviceRulesTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(SameDeviceTest, PairsOnlyByContainerOrLocation) {
    const PairCase& c = GetParam();
    const auto target = Sorted<SortedMicDevice>("Target Mic", 4, c.targetContainer, c.targetLocation, c.targetPyx);
    const auto unrelated = Sorted<SortedSpkDevice>("Unrelated", 0, "{other}", 0, 0);
    const auto partner = Sorted<SortedSpkDevice>("Partner Speaker", 6, c.otherContainer, c.otherLocation, c.otherPyx);
    int32_t index = -1;
    std::string name;
    EXPECT_EQ(NativeController::IsFindBelongToSameDevice(target, std::vector<SortedSpkDevice>{unrelated, partner},
                                                         index, name),
              c.paired);
    EXPECT_EQ(index, c.paired ? 6 : -1);
    EXPECT_EQ(name, c.paired ? "Partner Speaker" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SameDeviceTest,
    ::testing::Values(PairCase{"SameContainer", "{abc}", 0, 0, "{abc}", 0, 0, true},
                      PairCase{"ContainerIsExact", "{abc}", 0, 0, "{ABC}", 0, 0, false},
                      PairCase{"BuiltInNeverPairs", kBuiltInContainerId, 0, 0, kBuiltInContainerId, 0, 0, false},
                      PairCase{"BuiltInPairsByLocation", kBuiltInContainerId, 9, 1, kBuiltInContainerId, 9, 2, true},
                      PairCase{"LocationNeedsDeviceType", kBuiltInContainerId, 9, 1, "", 9, 0, false},
                      PairCase{"TargetWithoutAnyIdentity", "", 9, 0, "", 9, 1, false},
                      PairCase{"DifferentLocation", "", 9, 1, "", 8, 1, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DeviceRulesTest, HandsFreeByNameBeforeDeviceType) {
    const std::vector<tagMicDetailInfo> list = {Mic(0, "Realtek"), Mic(1, "BT Stereo", 0, 3),
                                                Mic(2, "Headset Hands-Free AG Audio")};
    int32_t index = -1;
    std::string name;
    EXPECT_TRUE(NativeController::FindHandsFreeDevice(list, index, name));
    EXPECT_EQ(index, 2);

    const std::vector<tagMicDetailInfo> byType = {Mic(0, "hands-free lower case"), Mic(1, "BT", 0, 3)};
    EXPECT_TRUE(NativeController::FindHandsFreeDevice(byType, index, name));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(name, "BT");

    index = -1;
    name.clear();
    EXPECT_FALSE(NativeController::FindHandsFreeDevice(std::vector<tagMicDetailInfo>{Mic(0, "Realtek")}, index, name));
    EXPECT_EQ(index, -1);
}

TEST_F(DeviceRulesTest, RecommendationWithoutKeywordsReadsNoList) {
    Keywords({}, {});
    std::vector<SortedMicDevice> sorted(1);
    int32_t index = -1;
    std::string name;
    NativeController::ChooseRecommendDevice(sorted, index, name, 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(CountOf("IKivDeviceMgr.GetSpeakerDevices"), 0u);
    EXPECT_EQ(CountOf("IKivDeviceMgr.GetMicDevices"), 0u);
    EXPECT_FALSE(LogLines("no recommend device, deviceType = 0").empty());
}

TEST_F(DeviceRulesTest, RecommendedCameraNeedsNoPartner) {
    Load(R"({"devices": {"cameras": [{"deviceId": 31, "name": "Integrated Webcam"},
                                      {"deviceId": 32, "name": "Conference Cam Pro"}]}})");
    Keywords({"conference cam"}, {});
    std::vector<SortedCameraDevice> sorted;
    NativeController::GetSortCameraDevice(sorted);
    ASSERT_EQ(sorted.size(), 2u);
    int32_t index = -1;
    std::string name;
    NativeController::ChooseRecommendDevice(sorted, index, name, 2);
    EXPECT_EQ(index, 32);
    EXPECT_EQ(name, "Conference Cam Pro");
}

TEST_F(DeviceRulesTest, RecommendedMicWithoutPartnerIsNotChosen) {
    Load(R"({"devices": {"mics": [{"deviceId": 11, "name": "Jabra Mic"}],
                         "speakers": [{"deviceId": 21, "name": "Jabra Speaker"}]}})");
    Keywords({"jabra"}, {});
    std::vector<SortedMicDevice> sorted;
    NativeController::GetSortMicDevice(sorted);
    int32_t index = -1;
    std::string name;
    NativeController::ChooseRecommendDevice(sorted, index, name, 0);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(CountOf("IKivDeviceMgr.ModifyMicrophoneIndex"), 0u);
}

TEST_F(DeviceRulesTest, SortedListPutsTheDeviceInUseThenRecommendedFirst) {
    // The simulator marks the first device as in use.
    Load(R"({"devices": {"mics": [{"deviceId": 1, "name": "In Use Virtual"}, {"deviceId": 2, "name": "Plain A"},
                                  {"deviceId": 3, "name": "Virtual Cable"}, {"deviceId": 4, "name": "Jabra"},
                                  {"deviceId": 5, "name": "Plain B"}]}})");
    Keywords({"jabra"}, {"virtual"});
    std::vector<SortedMicDevice> sorted;
    EXPECT_EQ(NativeController::GetSortMicDevice(sorted), 0);
    std::vector<uint32_t> ids;
    for (const auto& d : sorted) {
        ids.push_back(d.deviceId);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 4, 2, 5, 3}));
    EXPECT_EQ(sorted[0].chooseType, kChooseNotRecommended);
    EXPECT_EQ(sorted[1].chooseType, kChooseRecommended);
    EXPECT_EQ(sorted[2].chooseType, kChooseNormal);
}

}  // namespace
