// Device and media requests of the hidden main window over the simulated core SDK.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "infra/config/app_config.h"
#include "win32_ui.h"
#include "mainwnd_request_fixture.h"

namespace {

using MainWndDeviceTest = MainWndRequestTest;

TEST_F(MainWndDeviceTest, DeviceListsAreFilledForTheCallerOrQueriedWithoutOne) {
    struct Case {
        UINT message;
        const char* op;
        const char* logName;
        size_t count;  // in the default scenario
    };
    const Case cases[] = {
        {WM_NATIVE_GET_MIC_DEVICE, "IKivDeviceMgr.GetMicDevices", "GetMicDevice , deviceNum = 2", 2},
        {WM_NATIVE_GET_SPK_DEVICE, "IKivDeviceMgr.GetSpeakerDevices", "GetSpkDevice , deviceNum = 1", 1},
        {WM_NATIVE_GET_CAMERA_DEVICE, "IKivDeviceMgr.GetCameraDevices", "GetCameraDevice , deviceNum = 1", 1},
    };
    std::vector<KIVSDK::tagMicDetailInfo> mics;
    std::vector<KIVSDK::tagSpkDetailInfo> speakers;
    std::vector<KIVSDK::tagCameraDetailInfo> cameras;
    const WPARAM lists[] = {reinterpret_cast<WPARAM>(&mics), reinterpret_cast<WPARAM>(&speakers),
                            reinterpret_cast<WPARAM>(&cameras)};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].op);
        EXPECT_EQ(Send(cases[i].message, lists[i]), 0);
        EXPECT_EQ(Send(cases[i].message, 0), 0);  // without a list the query still runs
        EXPECT_EQ(CountOf(cases[i].op), 2u);
        EXPECT_EQ(LogLines(cases[i].logName).size(), 2u);
    }
    EXPECT_EQ(mics.size(), 2u);
    EXPECT_EQ(speakers.size(), 1u);
    EXPECT_EQ(cameras.size(), 1u);
}

TEST_F(MainWndDeviceTest, VolumeQueryReturnsTheVolumeAndReportsTheResultEvenOnFailure) {
    Load(R"({"operations": {"IKivPrivateDeviceMgr.GetDeviceVolume": {"result": 414100001}}})");
    EXPECT_EQ(Send(WM_NATIVE_GET_DEVICE_VOLUME, kDeviceKindSpeaker), 0);
    ASSERT_EQ(m_host.Reports().size(), 1u);
    EXPECT_EQ(m_host.Reports()[0], "volume 414100001 1 0");
    ASSERT_EQ(CountOf("IKivPrivateDeviceMgr.GetDeviceVolume"), 1u);
    EXPECT_EQ(ArgsOf("IKivPrivateDeviceMgr.GetDeviceVolume")[0]["deviceType"].asInt(), 1);
}

TEST_F(MainWndDeviceTest, SetVolumeReturnsTheCoreResultWithoutAHostAnswer) {
    Load(R"({"operations": {"IKivPrivateDeviceMgr.SetDeviceVolume": {"result": 7}}})");
    EXPECT_EQ(Send(WM_NATIVE_SET_DEVICE_VOLUME, kDeviceKindMic, 55), 7);
    const auto args = ArgsOf("IKivPrivateDeviceMgr.SetDeviceVolume");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["volume"].asUInt(), 55u);
    EXPECT_TRUE(m_host.Reports().empty());
}

struct SwitchCase {
    const char* name;
    int32_t type;
    int32_t on;
    bool inConf;
    bool inWaitingRoom;
    std::vector<std::pair<int32_t, intptr_t>> states;
    std::vector<std::string> reports;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class MainWndSwitchTest : public MainWndRequestTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MainWndSwitchTest, SwitchRequestPublishesTheClickOrReportsTheRefusal) {
    const SwitchCase& c = GetParam();
    Load(R"({"operations": {"IKivConfState.GetIsAllowOpenCamera": {"result": 1}}})");
    SetInConf(c.inConf);
    OnUi([&] { ConfState::GetInstance()->SetIsInWaitingRoom(c.inWaitingRoom); });
    WatchStates(
        {ConfState::STATEID_CLICK_MIC_BTN, ConfState::STATEID_CLICK_SPEAKER_BTN, ConfState::STATEID_CLICK_CAMERA_BTN});
    EXPECT_EQ(Send(WM_NATIVE_AV_DEVICE_CTRL, static_cast<WPARAM>(c.type), c.on), 0);
    EXPECT_EQ(States(c.states.size()), c.states);
    EXPECT_EQ(m_host.Reports(), c.reports);
    OnUi([] { ConfState::GetInstance()->SetIsInWaitingRoom(false); });
}

INSTANTIATE_TEST_SUITE_P(
    Devices, MainWndSwitchTest,
    ::testing::Values(
        SwitchCase{"MicOnInMeeting", 0, 1, true, false, {{119, 1}}, {}},
        SwitchCase{"MicOutsideMeeting", 0, 1, false, false, {}, {"avctrl 600000007 0 "}},
        SwitchCase{"SpeakerOffInMeeting", 1, 0, true, false, {{120, 0}}, {}},
        SwitchCase{
            "SpeakerOutsideMeeting",
            1,
            1,
            false,
            false,
            {},
            {"avctrl 1 1 is not in conf or call, or not support speaker.:不在会议或者呼叫中，或者不允许操作扬声器"}},
        SwitchCase{
            "SpeakerInWaitingRoom",
            1,
            1,
            true,
            true,
            {},
            {"avctrl 1 1 is not in conf or call, or not support speaker.:不在会议或者呼叫中，或者不允许操作扬声器"}},
        SwitchCase{"CameraOnInMeeting", 2, 1, true, false, {{121, 1}}, {}},
        SwitchCase{"UnknownDevice", 5, 1, true, false, {}, {}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(MainWndDeviceTest, CameraRefusedByTheMeetingIsReportedNotPublished) {
    SetInConf(true);  // the simulated meeting does not allow cameras unless scripted
    WatchStates({ConfState::STATEID_CLICK_CAMERA_BTN});
    Send(WM_NATIVE_AV_DEVICE_CTRL, kDeviceKindCamera, 1);
    EXPECT_TRUE(States().empty());
    EXPECT_EQ(m_host.Reports(), std::vector<std::string>{"avctrl 600000012 2 "});
}

TEST_F(MainWndDeviceTest, UnknownDeviceTypeIsLogged) {
    Send(WM_NATIVE_AV_DEVICE_CTRL, 3, 1);
    EXPECT_EQ(LogLines("invalid deviceType").size(), 1u);
}

TEST_F(MainWndDeviceTest, AudioPreviewFollowsTheStopFlag) {
    EXPECT_EQ(Send(WM_NATIVE_OPERATE_AUDIO_PREVIEW, 0), 0);
    EXPECT_TRUE(AppConfig::IsAudioPreviewRunning());
    EXPECT_EQ(Send(WM_NATIVE_OPERATE_AUDIO_PREVIEW, 1), 0);
    EXPECT_FALSE(AppConfig::IsAudioPreviewRunning());
    const auto calls = CallNames();
    EXPECT_EQ(CountOf("IKivPrivateDeviceMgr.OpenAudioPreview"), 1u);
    EXPECT_EQ(CountOf("IKivPrivateDeviceMgr.StopAudioPreview"), 1u);
}

TEST_F(MainWndDeviceTest, PlayFileAnswersTwoAndReportsTheCoreResult) {
    EXPECT_EQ(Send(WM_NATIVE_START_PLAY_FILE, reinterpret_cast<WPARAM>(new std::string("/tmp/ring.wav")), 3), 2);
    EXPECT_TRUE(AppConfig::IsPlayFileRunning());
    const auto args = ArgsOf("IKivDeviceMgr.StartPlayFile");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["loopCount"].asInt(), 3);
    EXPECT_EQ(args[0]["filePath"].asString(), "/tmp/ring.wav");
    EXPECT_EQ(m_host.Reports(), std::vector<std::string>{"playfile 0"});

    EXPECT_EQ(Send(WM_NATIVE_STOP_PLAY_FILE), 0);
    EXPECT_FALSE(AppConfig::IsPlayFileRunning());
    EXPECT_EQ(CountOf("IKivDeviceMgr.StopPlayFile"), 1u);
}

TEST_F(MainWndDeviceTest, PlayFileWithoutPathAnswersMinusOne) {
    EXPECT_EQ(Send(WM_NATIVE_START_PLAY_FILE, 0, 1), -1);
    EXPECT_EQ(m_host.Reports(), std::vector<std::string>{"playfile -1"});
    EXPECT_EQ(LogLines("filePath is nullptr").size(), 1u);
    EXPECT_EQ(CountOf("IKivDeviceMgr.StartPlayFile"), 0u);
}

TEST_F(MainWndDeviceTest, HostFileIsRefusedWhileTheRingPlays) {
    OnUi([] { EXPECT_EQ(NativeController::StartPlayFile(0, "ring.wav", 1), 0); });
    EXPECT_EQ(Send(WM_NATIVE_START_PLAY_FILE, reinterpret_cast<WPARAM>(new std::string("a.wav")), 1), 2);
    EXPECT_EQ(m_host.Reports(), std::vector<std::string>{"playfile -1"});
    EXPECT_EQ(CountOf("IKivDeviceMgr.StartPlayFile"), 1u);  // only the ring reached the core SDK
    OnUi([] { NativeController::StopPlayFile(1); });
}

TEST_F(MainWndDeviceTest, RawAudioOutputGoesToTheMediaLayer) {
    Load(R"({"operations": {"kiv_media.kiv_media_set_audio_rawdata_output_config": {"result": 9}}})");
    EXPECT_EQ(Send(WM_NATIVE_SET_AUDIO_RAW_DATA_OUTPUT_CONFIG, 1), 9);
    const auto args = ArgsOf("kiv_media.kiv_media_set_audio_rawdata_output_config");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0]["config"].asUInt(), 1u);
}

TEST_F(MainWndDeviceTest, CreateVideoFrameTellsThePluginAndFreesTheRecord) {
    win32::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true, 96},
                        {RECT{1920, 0, 3840, 1080}, RECT{1920, 0, 3840, 1040}, false, 96}});
    EXPECT_EQ(Send(WM_NATIVE_CREATE_VIDEO_FRAME, reinterpret_cast<WPARAM>(new FrameStartInfo())), 0);
    win32::SetMonitors({});
    const auto notes = Notifications();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], "113 {\"hwnd\":0}");
    EXPECT_EQ(notes[1], "131 {\"monitor_num\":2}");
}

struct PreviewCase {
    const char* name;
    uint8_t isConf;
    uint8_t isVideo;
    uint8_t isP2P;
    bool bindsCell;
};

void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class MainWndPreviewTest : public MainWndRequestTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(MainWndPreviewTest, PreviewCreatesTheFrameAndBindsTheLocalCellOnlyForVideoCalls) {
    const PreviewCase& c = GetParam();
    OnUi([] { NativeController::SetVideoWindow(0, nullptr); });
    FrameStartInfo info;
    info.isConf = c.isConf;
    info.isVideo = c.isVideo;
    info.isP2PConf = c.isP2P;
    info.cellKind = 6;
    bool live = false;
    std::vector<NativeVideoWindow> bound;
    OnUi([&] {
        m_wnd->CreatePreviewWnd(info);
        live = m_wnd->GetConfFrameWorkWnd().IsWindowLive();
        bound = NativeController::GetVideoWindows();
    });
    EXPECT_TRUE(live);
    if (c.bindsCell) {
        ASSERT_EQ(bound.size(), 1u);
        EXPECT_EQ(bound[0].winType, 6);
        EXPECT_NE(bound[0].hwnd, nullptr);
        OnUi([&] { EXPECT_TRUE(IsWindow(bound[0].hwnd)); });
    } else {
        EXPECT_TRUE(bound.empty());
    }
    OnUi([&] { m_wnd->GetConfFrameWorkWnd().DestroyAllWnd(); });
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MainWndPreviewTest,
    ::testing::Values(PreviewCase{"VideoCall", 0, 1, 0, true}, PreviewCase{"AudioCall", 0, 0, 0, false},
                      PreviewCase{"VideoMeeting", 1, 1, 0, false}, PreviewCase{"VideoP2PMeeting", 1, 1, 1, true}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST_F(MainWndDeviceTest, JoinDeviceStateFollowsTheStoredChoices) {
    struct Case {
        const char* cache;
        int32_t mic;
        int32_t cam;
    };
    const Case cases[] = {
        {R"({})", 1, 0},
        {R"({"isOpenMic": "0", "isOpenCam": "1"})", 0, 1},
        {R"({"isOpenMic": "1", "isOpenCam": "0"})", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cache);
        Load(std::string(R"({"configCache": )") + c.cache + "}");
        JoinDeviceState state;
        OnUi([&] { NativeMainWnd::LoadJoinDeviceState(state); });
        EXPECT_EQ(state.isMicOn, c.mic);
        EXPECT_EQ(state.isSpkOn, 1);
        EXPECT_EQ(state.isCamOn, c.cam);
    }
}

}  // namespace
