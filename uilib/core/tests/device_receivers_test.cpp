// Device and video-cell notifications of the core SDK: copied on the SDK's thread, posted to the UI
// thread (video-cell changes coalesced per user, kind and receiver) and applied there to the
// meeting state, the subscribed windows and the host.

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "confstate_windows.h"
#include "Src/dialogs/msg_box.h"
#include "receiver_fixture.h"
#include "support/null_conf_service_callback.h"
#include "util/tools.h"

namespace {

struct DeviceReport {
    std::string kind;
    int64_t a = 0;
    int64_t b = 0;
    std::string text;
};

// The host's side: the device, stream-type, network and event reports it is given.
class DeviceHost : public NullConfServiceCallback {
public:
    void OnAVDeviceCtrlStateChangedNotify(KivHostSdk::tagDeviceType deviceType, bool isOpen) override {
        Add({"device", deviceType, isOpen ? 1 : 0, ""});
    }
    void OnVideoStreamTypeChanged(const tagKivVideoStreamTypeInfo& info) override {
        Add({"streamType", info.userId, info.streamType, ""});
    }
    void OnPerfAlertNotify(const tagKivPerfAlertInfo& info) override {
        Add({"perfAlert", info.type, info.hasAlert ? 1 : 0, ""});
    }
    void OnConfEventInfoNotify(const std::string& info) override { Add({"event", 0, 0, info}); }
    void OnPoorNetworkQualityInfoNotify(const tagKivPoorNetWorkQualityInfo& info) override {
        Add({"poorNetwork", info.videoStatus.packetLoss, info.shareStatus.status, info.nickName + "/" + info.number});
    }
    void OnStartPlayAudioFileResult(uint32_t result, const std::string& reason) override {
        Add({"startPlay", result, 0, reason});
    }
    void OnMicLevelChange(uint32_t level) override { Add({"micLevel", level, 0, ""}); }
    void OnAudioFrameNotify(const KivHostSdk::tagAudioFrame& frame) override {
        const bool onSdkThread = GetCurrentThreadId() != NativeMainWndManager::GetInstance()->UiThreadId();
        Add({"audioFrame", frame.iSamples * frame.iChannels, onSdkThread ? 1 : 0, ""});
    }

    std::vector<DeviceReport> Reports(const std::string& kind) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<DeviceReport> found;
        std::copy_if(m_reports.begin(), m_reports.end(), std::back_inserter(found),
                     [&](const DeviceReport& r) { return r.kind == kind; });
        return found;
    }

private:
    void Add(DeviceReport report) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(std::move(report));
    }
    std::mutex m_mutex;
    std::vector<DeviceReport> m_reports;
};

class DeviceReceiverTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        RunOnUi([this] { NativeController::SetNativeConfServiceCbk(&m_deviceHost); });
        CTools::ClearShownToasts();
        confstate_test::Log().clear();
        m_window = confstate_test::MakeRecordingWindow();
        ASSERT_NE(m_window, nullptr);
        RunOnUi([this] {
            ConfState::GetInstance()->Subscribe(
                m_window, {ConfState::STATEID_MIC_STATE_CHANGE, ConfState::STATEID_CAMERA_STATE_CHANGE,
                           ConfState::STATEID_SIGNAL_LEVEL_CHANGE, ConfState::STATEID_SPEAKER_STATE_CHANGE,
                           ConfState::STATEID_MIC_DEVICE_ERROR_CHANGE, ConfState::STATEID_CAMERA_DEVICE_ERROR_CHANGE,
                           ConfState::STATEID_CLICK_MIC_BTN, ConfState::STATEID_DEVICE_LIST_CHANGE,
                           ConfState::STATEID_DEVICE_VOLUME_CHANGE, ConfState::STATEID_DEVICE_VOLUME_234_CHANGE,
                           ConfState::STATEID_FIRST_VIDEO_FRAME, ConfState::STATEID_SYS_MIC_MUTE_CHANGE});
        });
    }
    void TearDown() override {
        RunOnUi([this] { ConfState::GetInstance()->UnSubscribe(m_window); });
        DestroyWindow(m_window);
        confstate_test::Pump();
        ReceiverTest::TearDown();
    }

    // (id, value) of the states the window received since the last call.
    std::vector<std::pair<int32_t, intptr_t>> Published() {
        confstate_test::Pump();
        std::vector<std::pair<int32_t, intptr_t>> got;
        for (const confstate_test::Received& r : confstate_test::Log()) {
            got.emplace_back(r.id, r.value);
        }
        confstate_test::Log().clear();
        return got;
    }

    // Entry lines of one handler, in the order it ran.
    std::vector<std::string> HandlerLines(const std::string& handler) {
        return LogLines("{NativeSdkMsgHandler::" + handler + "[");
    }

    static std::vector<std::string> ToastKeys() {
        std::vector<std::string> keys;
        for (const ErrorTipParam& param : CTools::ShownToasts()) {
            keys.push_back(param.textKey);
        }
        return keys;
    }

    // Holds the UI thread until released, so that several callbacks wait for it together.
    static std::promise<void> BlockUi() {
        std::promise<void> release;
        auto gate = std::make_shared<std::shared_future<void>>(release.get_future().share());
        AsyncManager::GetInstance()->PostTask([gate] { gate->wait(); });
        return release;
    }

    // Raises every callback at once while the UI thread is held, then lets it run.
    void RaiseTogether(const std::vector<std::string>& callbacks) {
        std::promise<void> release = BlockUi();
        for (const std::string& json : callbacks) {
            std::string error;
            ASSERT_TRUE(kivsim::ScheduleCallback(json, &error)) << error;
        }
        ASSERT_EQ(kivsim::Advance(0), callbacks.size());
        release.set_value();
        DrainUi();
    }

    DeviceHost m_deviceHost;
    HWND m_window = nullptr;
};

// `op` names an operation of the public device interface, or "Interface.Operation".
std::string DeviceCallback(const std::string& op, const std::string& args) {
    const std::string name = op.find('.') == std::string::npos ? "IKivConfDeviceNotifyCallback." + op : op;
    return R"({"callback": ")" + name + R"(", "args": [)" + args + "]}";
}

std::string VideoCallback(const std::string& target, const std::string& op, const std::string& args) {
    return R"({"callback": "IKivVideoInfoNotifyCallback.)" + op + R"(", "target": ")" + target + R"(", "args": [)" +
           args + "]}";
}

// ---- Device lists ----

struct ListCase {
    const char* name;
    const char* op;
    const char* list;
    const char* line;  // the handler's entry line
    intptr_t deviceType;
};

class DeviceListTest : public DeviceReceiverTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(DeviceListTest, ListIsCopiedAndTheChangeIsPublishedForItsDeviceType) {
    const ListCase& c = GetParam();
    Raise(DeviceCallback(c.op, c.list));
    EXPECT_EQ(LogLines(c.line).size(), 1u) << c.line;
    EXPECT_EQ(Published(),
              (std::vector<std::pair<int32_t, intptr_t>>{{ConfState::STATEID_DEVICE_LIST_CHANGE, c.deviceType}}));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DeviceListTest,
    ::testing::Values(
        ListCase{"NullCameraList", "OnCameraDevicesChanged", "null", "cameraDeviceList len = 0", 2},
        ListCase{"EmptyCameraList", "OnCameraDevicesChanged", R"({"count": 0, "items": []})",
                 "cameraDeviceList len = 0", 2},
        ListCase{"CountWithoutArray", "OnCameraDevicesChanged", R"({"count": 3, "items": null})",
                 "cameraDeviceList len = 0", 2},
        ListCase{"TwoCameras", "OnCameraDevicesChanged",
                 R"({"count": 2, "items": [{"index": 0, "deviceName": "Front"}, {"index": 1, "deviceName": "Back"}]})",
                 "cameraDeviceList len = 2", 2},
        ListCase{"TwoSpeakers", "OnSpeakerDevicesChanged",
                 R"({"count": 2, "items": [{"index": 0, "deviceName": "A"}, {"index": 1, "deviceName": "B"}]})",
                 "speakerDeviceList len = 2", 1},
        ListCase{"EmptyMicList", "OnMicDevicesChanged", R"({"count": 0, "items": []})", "micDeviceList len = 0", 0}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// ---- Records the SDK may pass as null ----

struct NullCase {
    const char* name;
    const char* op;
    const char* warning;
};

class DeviceNullRecordTest : public DeviceReceiverTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(DeviceNullRecordTest, NullRecordIsLoggedAndNothingReachesTheUiThread) {
    const NullCase& c = GetParam();
    Raise(DeviceCallback(c.op, "null"));
    EXPECT_EQ(LogLines(c.warning).size(), 1u);
    EXPECT_TRUE(LogLines("{NativeSdkMsgHandler::").empty());
    EXPECT_TRUE(Published().empty());
    EXPECT_TRUE(m_deviceHost.Reports("poorNetwork").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Records, DeviceNullRecordTest,
    ::testing::Values(NullCase{"PoorNetwork", "OnPoorNetworkQualityInfoNotify", "poorNetWorkInfo == nullptr"},
                      NullCase{"CameraStartError", "OnCameraStartErrorNotifyEx", "invalid param"},
                      NullCase{"AudioSysError", "OnAudioDeviceSysApiErrorNotify", "audioErrorNotifyInfo is nullptr"},
                      NullCase{"DeviceVolume", "OnDeviceVolumeChanged", "recv DeviceVolumeChanged nullptr"},
                      NullCase{"PluginVersion", "IKivPrivateConfDeviceNotifyCallback.OnVxWorkspacePluginVersionChanged",
                               "recv VxWorkspacePluginVersionChanged nullptr"}),
    [](const ::testing::TestParamInfo<NullCase>& info) { return std::string(info.param.name); });

TEST_F(DeviceReceiverTest, NullVoiceprintRecordAndNullTextStillReachTheirHandlers) {
    Raise(DeviceCallback("OnVoiceprintRecordNotify", "null"));
    EXPECT_EQ(HandlerLines("HandleVoiceprintRecordNotify").size(), 1u);
    // An empty quality report records no usage event.
    Raise(DeviceCallback("OnPnrDamageVqmNotify", "null"));
    Raise(DeviceCallback("OnAudioRouteChanged", "3"));
    EXPECT_EQ(LogLines("recv nativesdk conf audioRouteType = 3").size(), 1u);
    EXPECT_EQ(LogLines("{NativeSdkMsgHandler::").size(), 1u);
}

TEST_F(DeviceReceiverTest, PoorNetworkRecordIsCopiedWholeForTheHost) {
    Raise(DeviceCallback("OnPoorNetworkQualityInfoNotify",
                         R"({"userId": 9, "nickName": "Ann", "number": "601", "videoStatus": [30, 200, 12, 1],)"
                         R"( "shareStatus": [0, 0, 0, 4294967295]})"));
    EXPECT_EQ(LogLines("OnPoorNetworkQualityInfoNotify. userid: 9").size(), 1u);
    const auto reports = m_deviceHost.Reports("poorNetwork");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Ann/601");
    EXPECT_EQ(reports[0].a, 30);
    EXPECT_EQ(reports[0].b, -1);
}

TEST_F(DeviceReceiverTest, MicrophonesChangingTooOftenOpenAOneButtonNotice) {
    Raise(DeviceCallback("OnMicDevicesSizeQuickChange", ""));
    std::vector<std::pair<HWND, MsgBoxParam>> boxes;
    RunOnUi([&boxes] { boxes = OpenMsgBoxes(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].second.message, L"AUDIO_DEVICE_FREQUENT_CHANGE");
    EXPECT_EQ(boxes[0].second.confirmKey, L"LANG_NATIVE_OK_CONTENT");
    EXPECT_TRUE(boxes[0].second.cancelKey.empty());
    EXPECT_EQ(boxes[0].second.boxKind, 1);
    RunOnUi([&boxes] { SendCloseWndMsg(boxes[0].first); });
}

// ---- Device states and the host ----

TEST_F(DeviceReceiverTest, AudioFramesGoToTheHostAtOnceOnTheSdkThreadAndOnlyWhenItListens) {
    RunOnUi([] { NativeController::SetNativeConfServiceCbk(nullptr); });
    Raise(DeviceCallback("OnAudioFrameNotify", R"({"iSamples": 480, "iChannels": 2})"));
    RunOnUi([this] { NativeController::SetNativeConfServiceCbk(&m_deviceHost); });
    Raise(DeviceCallback("OnAudioFrameNotify", "null"));
    EXPECT_TRUE(m_deviceHost.Reports("audioFrame").empty());
    Raise(DeviceCallback("OnAudioFrameNotify", R"({"iSamples": 480, "iChannels": 2})"));
    const auto frames = m_deviceHost.Reports("audioFrame");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].a, 960);
    EXPECT_EQ(frames[0].b, 1);
    EXPECT_TRUE(LogLines("OnAudioFrameNotify").empty());
}

TEST_F(DeviceReceiverTest, DeviceSwitchesUpdateTheStateAndTellTheHost) {
    Raise(DeviceCallback("OnCameraStateChanged", "1"));
    Raise(DeviceCallback("OnMicStateChanged", "5"));
    Raise(DeviceCallback("OnSpeakStateChanged", "0"));
    Raise(DeviceCallback("OnCameraStateChanged", "0"));
    const auto reports = m_deviceHost.Reports("device");
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(std::make_pair(reports[0].a, reports[0].b), std::make_pair(int64_t{2}, int64_t{1}));
    EXPECT_EQ(std::make_pair(reports[1].a, reports[1].b), std::make_pair(int64_t{0}, int64_t{1}));
    EXPECT_EQ(std::make_pair(reports[2].a, reports[2].b), std::make_pair(int64_t{1}, int64_t{0}));
    EXPECT_EQ(std::make_pair(reports[3].a, reports[3].b), std::make_pair(int64_t{2}, int64_t{0}));
    const auto published = Published();
    EXPECT_EQ(std::count(published.begin(), published.end(),
                         std::make_pair(int32_t{ConfState::STATEID_CAMERA_STATE_CHANGE}, intptr_t{0})),
              2);
    EXPECT_EQ(ConfState::GetInstance()->GetCameraStatus(), 0);
}

TEST_F(DeviceReceiverTest, SystemMicrophoneMuteIsPublishedWithItsOwnStateOnlyWhenMuted) {
    Raise(DeviceCallback("OnSysMicIsMutedNotify", "1"));
    EXPECT_EQ(Published(), (std::vector<std::pair<int32_t, intptr_t>>{{ConfState::STATEID_MIC_DEVICE_ERROR_CHANGE, 0},
                                                                      {ConfState::STATEID_SYS_MIC_MUTE_CHANGE, 0}}));
    Raise(DeviceCallback("OnSysMicIsMutedNotify", "0"));
    EXPECT_EQ(Published(),
              (std::vector<std::pair<int32_t, intptr_t>>{{ConfState::STATEID_MIC_DEVICE_ERROR_CHANGE, 0}}));
}

TEST_F(DeviceReceiverTest, MicrophoneLevelsArriveInOrderAndAreLoggedToTheFrequentLogOnly) {
    for (int level = 1; level <= 10; ++level) {
        Raise(DeviceCallback("OnMicInputLevelNotify", std::to_string(level)));
    }
    const auto reports = m_deviceHost.Reports("micLevel");
    ASSERT_EQ(reports.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(reports[i].a, i + 1);
    }
    const auto levelLines = [this](const std::string& file) {
        const auto lines = m_log.backend().Lines(file);
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("mic input level = ") != std::string::npos; });
    };
    EXPECT_EQ(levelLines("kiv_doredazer_frequent.txt"), 10);
    EXPECT_EQ(levelLines("kiv_doredazer.txt"), 0);
}

struct VolumeCase {
    const char* name;
    const char* record;
    std::vector<std::pair<int32_t, intptr_t>> published;
};

class DeviceVolumeTest : public DeviceReceiverTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(DeviceVolumeTest, ShownVolumeIsPublishedForItsDevice) {
    Raise(DeviceCallback("OnDeviceVolumeChanged", GetParam().record));
    EXPECT_EQ(Published(), GetParam().published);
}

INSTANTIATE_TEST_SUITE_P(Volumes, DeviceVolumeTest,
                         ::testing::Values(VolumeCase{"MutedSpeakerShowsZero",
                                                      R"({"iAudioDevice": 1, "volume": 70, "muted": 1})",
                                                      {{ConfState::STATEID_DEVICE_VOLUME_234_CHANGE, 0}}},
                                           VolumeCase{"Microphone",
                                                      R"({"iAudioDevice": 0, "volume": 70})",
                                                      {{ConfState::STATEID_DEVICE_VOLUME_CHANGE, 70}}},
                                           VolumeCase{"OtherDevice", R"({"iAudioDevice": 2, "volume": 70})", {}}),
                         [](const ::testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.name); });

TEST_F(DeviceReceiverTest, AudioSystemErrorsAreStoredIgnoredOrTippedOnlyInAConference) {
    Raise(DeviceCallback("OnAudioDeviceSysApiErrorNotify", R"({"ErrCode": 8209, "device": 0})"));
    Raise(DeviceCallback("OnAudioDeviceSysApiErrorNotify", R"({"ErrCode": 8230, "device": 0})"));
    EXPECT_TRUE(Published().empty());
    EXPECT_TRUE(ToastKeys().empty());  // not in a conference
    Raise(DeviceCallback("OnAudioDeviceSysApiErrorNotify", R"({"ErrCode": 8301, "device": 0})"));
    EXPECT_EQ(Published(),
              (std::vector<std::pair<int32_t, intptr_t>>{{ConfState::STATEID_MIC_DEVICE_ERROR_CHANGE, 0}}));
    EXPECT_EQ(ConfState::GetInstance()->GetMicErr(), 8301);
}

TEST_F(DeviceReceiverTest, CameraStartErrorOfTheCameraInUseClosesItStoresTheCodeAndTips) {
    RunOnUi([] {
        ConfState::GetInstance()->SetCameraDevice({"cam-1", "Front Cam"});
        ConfState::GetInstance()->SetCameraOn(1);
    });
    Published();
    Raise(DeviceCallback("OnCameraStartErrorNotifyEx", R"({"cameraStartErrorType": 1, "deviceName": "front cam"})"));
    EXPECT_EQ(ConfState::GetInstance()->GetCameraStatus(), 0);
    EXPECT_EQ(ConfState::GetInstance()->GetCameraDeviceErr("front cam"), 8233);
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"LANG_NATIVE_CAMERA_STARTUP_EXCEPTION"});

    // Another camera: its code only.
    RunOnUi([] { ConfState::GetInstance()->SetCameraOn(1); });
    Raise(DeviceCallback("OnCameraStartErrorNotifyEx", R"({"cameraStartErrorType": 4, "deviceName": "USB"})"));
    EXPECT_EQ(ConfState::GetInstance()->GetCameraStatus(), 1);
    EXPECT_EQ(ConfState::GetInstance()->GetCameraDeviceErr("USB"), 8235);
    EXPECT_EQ(ToastKeys().size(), 1u);

    // Type 0 clears the code and leaves the camera as it is.
    Raise(DeviceCallback("OnCameraStartErrorNotifyEx", R"({"cameraStartErrorType": 0, "deviceName": "front cam"})"));
    EXPECT_EQ(ConfState::GetInstance()->GetCameraDeviceErr("front cam"), 0);
    EXPECT_EQ(ConfState::GetInstance()->GetCameraStatus(), 1);
}

TEST_F(DeviceReceiverTest, LowBandwidthClosesOnlyAnOpenCameraAndReopensOnlyWhatItClosed) {
    RunOnUi([] { ConfState::GetInstance()->SetCameraOn(0); });
    Raise(DeviceCallback("OnNetJitterTMMBRNotify", "1"));
    Raise(DeviceCallback("OnNetJitterTMMBRNotify", "2"));
    EXPECT_EQ(LogLines("camera has been opened or active closed").size(), 1u);
    EXPECT_FALSE(ConfState::GetInstance()->GetIsCameraClosedByLowBW());

    // The handler's camera switch schedules the SDK's camera report; the UI thread is held so that
    // it waits for the next Advance.
    RunOnUi([] { ConfState::GetInstance()->SetCameraOn(1); });
    RaiseTogether({DeviceCallback("OnNetJitterTMMBRNotify", "1")});
    EXPECT_TRUE(ConfState::GetInstance()->GetIsCameraClosedByLowBW());
    kivsim::Advance(0);
    DrainUi();
    EXPECT_EQ(ConfState::GetInstance()->GetCameraStatus(), 0);
    RaiseTogether({DeviceCallback("OnNetJitterTMMBRNotify", "2")});
    EXPECT_FALSE(ConfState::GetInstance()->GetIsCameraClosedByLowBW());
    kivsim::Advance(0);
    DrainUi();
    EXPECT_EQ(ConfState::GetInstance()->GetCameraStatus(), 1);

    std::vector<unsigned int> opens;
    for (const kivsim::JournalEntry& e : kivsim::Journal()) {
        Json::Value args;
        if (e.kind == "call" && e.op == "OpenCamera" && Json::Reader().parse(e.args, args)) {
            opens.push_back(args["isOpen"].asUInt());
        }
    }
    EXPECT_EQ(opens, (std::vector<unsigned int>{0, 1}));
}

TEST_F(DeviceReceiverTest, AudioStartPlayResultReachesTheHostWithoutTheSdkText) {
    Raise(DeviceCallback("OnAudioStartPlayResult", R"(90000001, "secret reason")"));
    const auto reports = m_deviceHost.Reports("startPlay");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].a, 90000001);
    EXPECT_EQ(reports[0].text, "");
}

TEST_F(DeviceReceiverTest, HowlingIsReportedToTheHostAsAConferenceEvent) {
    Raise(DeviceCallback("OnDevicesHowlStatusNotify", "1"));
    const auto reports = m_deviceHost.Reports("event");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, R"({"event":"howl_detected","status":1})");
}

// ---- Video cells ----

TEST_F(DeviceReceiverTest, ChangesOfOneUserAndKindCoalesceToTheNewestOthersAllRun) {
    RaiseTogether({VideoCallback("normal", "OnVideoIsMuteChanged", "7, 0, 1"),
                   VideoCallback("normal", "OnVideoIsMuteChanged", "7, 1, 2"),
                   VideoCallback("normal", "OnVideoIsMuteChanged", "7, 1, 3"),
                   VideoCallback("normal", "OnVideoIsMuteChanged", "8, 1, 1"),
                   VideoCallback("special", "OnVideoIsMuteChanged", "7, 0, 0"),
                   VideoCallback("normal", "OnVideoIsHandupChanged", "7, 1")});
    const auto mutes = HandlerLines("HandleVideoIsMuteChanged");
    ASSERT_EQ(mutes.size(), 3u);
    EXPECT_NE(mutes[0].find("notifyType = 1, userId = 7, isMute = 1, audioState = 3"), std::string::npos);
    EXPECT_NE(mutes[1].find("notifyType = 1, userId = 8"), std::string::npos);
    EXPECT_NE(mutes[2].find("notifyType = 2, userId = 7, isMute = 0"), std::string::npos);
    EXPECT_EQ(HandlerLines("HandleVideoIsHandupChanged").size(), 1u);
    EXPECT_EQ(LogLines("KIVSDK::NormalVideoInfoNotifyCallback::OnVideoIsMuteChanged[").size(), 4u);
    EXPECT_EQ(LogLines("] already in processing").size(), 2u);
}

TEST_F(DeviceReceiverTest, PriorityAndCallStatusChangesAreNeverCoalesced) {
    RaiseTogether({VideoCallback("local", "OnVideoPriorityChanged", "7, 1"),
                   VideoCallback("local", "OnVideoPriorityChanged", "7, 2"),
                   VideoCallback("local", "OnVideoCallStatusChanged", "7, 1"),
                   VideoCallback("local", "OnVideoCallStatusChanged", "7, 2")});
    const auto priorities = HandlerLines("HandleVideoPriorityChanged");
    ASSERT_EQ(priorities.size(), 2u);
    EXPECT_NE(priorities[0].find("notifyType = 0, userId = 7, priority = 1"), std::string::npos);
    EXPECT_NE(priorities[1].find("priority = 2"), std::string::npos);
    EXPECT_EQ(HandlerLines("HandleVideoCallStatusChanged").size(), 2u);
}

TEST_F(DeviceReceiverTest, NameAndMaxSpeakerCarryTheCellKindAndUserOnly) {
    Raise(VideoCallback("local", "OnVideoNameChanged", R"(5, "Bob")"));
    Raise(VideoCallback("special", "OnVideoIsMaxSpeakerChanged", "6"));
    EXPECT_EQ(LogLines("KIVSDK::LocalVideoInfoNotifyCallback::OnVideoNameChanged[").size(), 1u);
    EXPECT_TRUE(LogLines("KIVSDK::SpecialVideoInfoNotifyCallback::OnVideoIsMaxSpeakerChanged[").empty());
    ASSERT_EQ(HandlerLines("HandleVideoNameChanged").size(), 1u);
    EXPECT_NE(HandlerLines("HandleVideoNameChanged")[0].find("notifyType = 0, userId = 5"), std::string::npos);
    ASSERT_EQ(HandlerLines("HandleVideoIsMaxSpeakerChanged").size(), 1u);
    EXPECT_NE(HandlerLines("HandleVideoIsMaxSpeakerChanged")[0].find("notifyType = 2, userId = 6"), std::string::npos);
}

TEST_F(DeviceReceiverTest, OwnCellNetworkQualityWarnsAndTellsTheHostOtherCellsOnlyStore) {
    Raise(VideoCallback("normal", "OnVideoNetQualityChanged", "9, 1"));
    Raise(VideoCallback("normal", "OnVideoNetQualityChanged", "0, 1"));
    EXPECT_EQ(ConfState::GetInstance()->GetMemberVideoNetQuality(9), 1);
    EXPECT_TRUE(m_deviceHost.Reports("perfAlert").empty());
    EXPECT_TRUE(ToastKeys().empty());

    Raise(VideoCallback("local", "OnVideoNetQualityChanged", "3, 1"));
    Raise(VideoCallback("local", "OnVideoNetQualityChanged", "3, 4"));
    const auto alerts = m_deviceHost.Reports("perfAlert");
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(std::make_pair(alerts[0].a, alerts[0].b), std::make_pair(int64_t{2}, int64_t{1}));
    EXPECT_EQ(std::make_pair(alerts[1].a, alerts[1].b), std::make_pair(int64_t{2}, int64_t{0}));
    const auto toasts = CTools::ShownToasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].textKey, "LOCAL_POOR_NETWORK");
    EXPECT_EQ(toasts[0].delayTime, 10000);
    EXPECT_EQ(Published(), (std::vector<std::pair<int32_t, intptr_t>>{{ConfState::STATEID_SIGNAL_LEVEL_CHANGE, 0},
                                                                      {ConfState::STATEID_SIGNAL_LEVEL_CHANGE, 0}}));
}

TEST_F(DeviceReceiverTest, StreamTypeReachesTheHostWithoutALayout) {
    Raise(VideoCallback("special", "OnVideoStreamTypeChanged", "12, 2"));
    const auto reports = m_deviceHost.Reports("streamType");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::make_pair(reports[0].a, reports[0].b), std::make_pair(int64_t{12}, int64_t{2}));
}

}  // namespace
