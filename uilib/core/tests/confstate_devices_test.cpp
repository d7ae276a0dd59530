// Own devices and the webinar audience: what the setters store and announce.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "confstate_windows.h"

namespace confstate_test {
namespace {

using S = ConfState;

class DeviceTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        WindowForAllIds();
    }
    void AllowUnmute(int allow) {
        ConfStateServices services;
        services.getIsAllowUnmute = [allow] { return allow; };
        store->SetServices(services);
    }
};

struct MicCase {
    int32_t supportAS;
    int allowUnmute;
    size_t publications;  // after SetMicOn(0) twice
};

class MicOnTest : public DeviceTest, public ::testing::WithParamInterface<MicCase> {};

TEST_P(MicOnTest, RepublishesOnlyWhenUnmuteIsLockedForAnAsClient) {
    AllowUnmute(GetParam().allowUnmute);
    store->SetIsSupportAS(GetParam().supportAS);
    store->SetMicOn(0);
    store->SetMicOn(0);
    EXPECT_EQ(store->GetMicOn(), 0);
    EXPECT_EQ(Got().size(), GetParam().publications);
}

INSTANTIATE_TEST_SUITE_P(Devices, MicOnTest,
                         ::testing::Values(MicCase{1, 0, 2}, MicCase{0, 0, 1}, MicCase{1, 1, 1}, MicCase{0, 1, 1}));

TEST_F(DeviceTest, CameraStatusIsAnnouncedOnEveryCall) {
    store->SetCameraOn(1);
    store->SetCameraOn(1);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{1, 0}, {1, 0}}));
}

TEST_F(DeviceTest, AudioErrorsByDeviceType) {
    store->SetCameraDevice({"cam-7", "Front"});
    store->SetAudioSysErr(0, 12);
    store->SetAudioSysErr(1, 13);
    store->SetAudioSysErr(1, 13);
    store->SetAudioSysErr(2, 14);
    store->SetAudioSysErr(3, 15);
    const auto got = Got();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], (std::pair<int32_t, intptr_t>{49, 0}));
    EXPECT_EQ(got[1], (std::pair<int32_t, intptr_t>{50, 0}));
    EXPECT_EQ(got[2], (std::pair<int32_t, intptr_t>{50, 0}));
    EXPECT_EQ(got[3].first, 90);
    EXPECT_EQ(*reinterpret_cast<const std::string*>(got[3].second), "cam-7") << "the value leads to the device id";
    EXPECT_EQ(store->GetMicErr(), 12);
    EXPECT_EQ(store->GetSpkErr(), 13);
    EXPECT_EQ(store->GetCameraDeviceErr("cam-7"), 14);
    EXPECT_EQ(store->GetCameraDeviceErr("other"), 0);
}

TEST_F(DeviceTest, CameraErrorAddressStaysValidAcrossLaterEntries) {
    store->SetCameraDeviceErr("a", 1);
    for (int i = 0; i < 50; ++i) store->SetCameraDeviceErr("cam" + std::to_string(i), i);
    store->SetCameraDeviceErr("a", 0);
    const auto got = Got();
    EXPECT_EQ(*reinterpret_cast<const std::string*>(got.front().second), "a");
    EXPECT_EQ(got.front().second, got.back().second);
    EXPECT_EQ(store->GetCameraDeviceErr("a"), 0);
}

TEST_F(DeviceTest, MicMuteOfOtherDevicesDoesNothing) {
    store->SetAudioSysMicMute(1, 1);
    store->SetAudioSysMicMute(0, 1);
    store->SetAudioHasNoDeviceErr(2);
    store->SetAudioHasNoDeviceErr(7);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{49, 0}, {90, 0}}));
}

TEST_F(DeviceTest, ButtonClicksCarryTheRequestedState) {
    store->SetClickMicBtn(true);
    store->SetClickSpeakerBtn(false);
    store->SetClickCameraBtn(true);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{119, 1}, {120, 0}, {121, 1}}));
}

TEST_F(DeviceTest, HowlingClosesTheTipAndSpeakerStateOnChange) {
    EXPECT_TRUE(store->GetIsHowlingTipEnabled());
    store->SetMicOffByHowling();
    EXPECT_FALSE(store->GetIsHowlingTipEnabled());
    store->SetSpeakingState(1);  // the default
    store->SetSpeakingState(0);
    store->SetIsShareAudio(1);
    store->SetIsShareAudio(1);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{141, 0}, {24, 0}, {208, 0}}));
}

struct WatchCase {
    bool allowJoin;
    bool paused;
    int32_t status;
};

class WatchStatusTest : public DeviceTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchStatusTest, StatusFromTheTwoFlags) {
    store->SetAudienceWatchStatus(GetParam().allowJoin, GetParam().paused);
    store->SetAudienceWatchStatus(GetParam().allowJoin, GetParam().paused);
    store->SetLiveAudienceWatchStatus(GetParam().allowJoin, GetParam().paused);
    EXPECT_EQ(store->GetAudienceWatchStatus(), GetParam().status);
    EXPECT_EQ(store->GetLiveWatchStatus(), GetParam().status);
    const size_t expected = GetParam().status == 0 ? 0u : 2u;  // the stored status starts at 0
    EXPECT_EQ(Got().size(), expected);
}

INSTANTIATE_TEST_SUITE_P(Webinar, WatchStatusTest,
                         ::testing::Values(WatchCase{false, false, 0}, WatchCase{false, true, 0},
                                           WatchCase{true, false, 1}, WatchCase{true, true, 2}));

TEST_F(DeviceTest, LeavingTheLiveAudienceIsADowngradeThatStays) {
    EXPECT_FALSE(store->GetLiveWebinarInfo().isValid);
    store->SetLiveWebinarInfo({1, "rtmp://v", "rtmp://a", "token-123456"});
    EXPECT_TRUE(store->GetLiveWebinarInfo().isValid);
    EXPECT_FALSE(store->GetWebinarIsDownGrade());
    store->SetLiveWebinarInfo({0, "", "", ""});
    EXPECT_TRUE(store->GetWebinarIsDownGrade());
    store->SetLiveWebinarInfo({1, "", "", ""});
    EXPECT_TRUE(store->GetWebinarIsDownGrade());
    EXPECT_TRUE(Got().empty());
}

TEST_F(DeviceTest, LiveShareAnnouncedWhenSharingOrSharerChanges) {
    store->SetLiveWebinarShareInfo({0, 0, "x"});     // same as the fresh record
    store->SetLiveWebinarShareInfo({1, 5, "Ann"});   // sharing starts
    store->SetLiveWebinarShareInfo({1, 5, "Anne"});  // only the name
    store->SetLiveWebinarShareInfo({1, 6, "Bob"});   // another sharer
    EXPECT_EQ(Got().size(), 2u);
    EXPECT_EQ(store->GetLiveWebinarShareInfo().shareName, "Bob");
}

TEST_F(DeviceTest, AudienceCounters) {
    store->SetIsShowAudienceSize(true);
    store->SetActualAudienceSize(10);
    store->SetActualAudienceSize(10);
    store->SetMultipliedAudienceSize(30);
    store->SetIsActiveWebinar(true);
    EXPECT_EQ(Got(), (std::vector<std::pair<int32_t, intptr_t>>{{91, 0}, {92, 0}, {92, 0}, {109, 0}}));
    EXPECT_EQ(store->GetMultipliedAudienceSize(), 30);
}

class ProxyTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        ConfStateServices services;
        services.setDatabase = [this](const std::string& key, const std::string& value) {
            writes.push_back(key + "=" + value);
            return failWrites ? 1 : 0;
        };
        services.setDatabaseInt = [this](const std::string& key, int value) {
            writes.push_back(key + "=" + std::to_string(value));
            return 0;
        };
        services.notifyOnProxyInfoChange = [this](const S::ProxyInfo& info) { applied.push_back(info.address); };
        store->SetServices(services);
    }
    static S::ProxyInfo Settings() {
        S::ProxyInfo info;
        info.address = "proxy.example";
        info.port = "0";
        info.account = "user";
        info.passwordCipherText = "c1pher";
        info.passwordIv = "iv";
        info.passwordKey = "key";
        info.policy = 2;
        info.serverAddress = "meet.example";
        info.serverPort = "8443";
        info.defaultSrvAddress = "default.example";
        info.sbcAddress = "sbc.example";
        return info;
    }
    std::vector<std::string> writes;
    std::vector<std::string> applied;
    bool failWrites = false;
};

TEST_F(ProxyTest, ChangedSettingsAreSavedUnderTheirKeysAndApplied) {
    store->SetProxyInfo(Settings(), false);
    EXPECT_EQ(writes,
              (std::vector<std::string>{"ProxyUserName=user", "ProxyCipherText=c1pher", "ProxyKey=key", "ProxyIV=iv",
                                        "ProxyAddress=proxy.example", "ProxyPort=", "ProxyConfigPolicy=2"}));
    EXPECT_EQ(applied, std::vector<std::string>{"proxy.example"});
    EXPECT_EQ(store->GetProxyInfo().port, "") << "port 0 is kept as no port";
    EXPECT_TRUE(Got().empty()) << "proxy settings are not announced to windows";
}

TEST_F(ProxyTest, UnchangedSettingsOnlyTakeOverTheServerAddresses) {
    store->SetProxyInfo(Settings(), false);
    writes.clear();
    applied.clear();
    S::ProxyInfo same = Settings();
    same.port = "";  // "0" and empty are the same port
    same.serverAddress = "other.example";
    same.sbcAddress = "sbc2.example";
    store->SetProxyInfo(same, false);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(store->GetProxyInfo().serverAddress, "other.example");
    EXPECT_EQ(store->GetProxyInfo().sbcAddress, "sbc2.example");
    store->SetProxyInfo(same, true);
    EXPECT_EQ(applied.size(), 1u) << "notify applies even without a change";
}

TEST_F(ProxyTest, FailedCacheWriteKeepsTheNewSettingsInMemory) {
    failWrites = true;
    store->SetProxyInfo(Settings(), false);
    EXPECT_EQ(store->GetProxyInfo().address, "proxy.example");
    EXPECT_EQ(applied.size(), 1u);
}

TEST_F(ProxyTest, SettingsSurviveTheEndOfAMeeting) {
    store->SetProxyInfo(Settings(), false);
    store->Clear();
    EXPECT_EQ(store->GetProxyInfo().address, "proxy.example");
    EXPECT_EQ(S::ProxyInfo{}.port, "443");
    EXPECT_EQ(S::ProxyInfo{}.policy, 1);
}

}  // namespace
}  // namespace confstate_test
