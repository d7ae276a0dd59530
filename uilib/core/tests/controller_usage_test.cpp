// Usage-tracking events: the fixed record as it reaches the core SDK, the common arguments and
// the events that are recorded only past their thresholds.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "controller/controller_hooks.h"
#include "controller/native_controller.h"
#include "controller_sim.h"
#include "infra/util/system_info.h"
#include "state/conf_state.h"
#include "support/temp_dir.h"
#include "util/tools.h"
#include "win32_sysinfo.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr int kRefused = 411000002;

class ControllerUsageTest : public ControllerSimTest {
protected:
    void SetUp() override {
        ControllerSimTest::SetUp();
        NativeControllerHooks hooks;
        hooks.utRole = [] { return 3; };
        controller_hooks::Set(hooks);
        ConfState::GetInstance()->SetIsWebinar(true);
    }
    void TearDown() override {
        controller_hooks::Set({});
        ConfState::GetInstance()->SetIsWebinar(false);
        ConfState::GetInstance()->SetIsBreakoutSubConf(false);
        NativeController::ResetConfIncomingCall();
        ControllerSimTest::TearDown();
    }
    // The records handed to the core SDK, with their argument text parsed.
    struct Track {
        Json::Value record;
        Json::Value args;
        std::string argsText;
    };
    static std::vector<Track> Tracks() {
        std::vector<Track> out;
        for (const Json::Value& call : ArgsOf("IKivPrivateUtils.AddUserTrack")) {
            Track t;
            t.record = call["track"];
            t.argsText = t.record["args"].asString();
            Json::Reader().parse(t.argsText, t.args);
            out.push_back(t);
        }
        return out;
    }
};

TEST_F(ControllerUsageTest, UserClickCarriesTheObjectAndTheCommonArguments) {
    ConfIncomingCall call;
    std::snprintf(call.info.confId, sizeof(call.info.confId), "%s", "555666777");
    NativeController::SetConfIncomingCall(call);
    Json::Value args(Json::objectValue);
    args["status"] = 1;
    EXPECT_EQ(NativeController::AddUserClickUtEventWithArgs("MainWindow: BreakoutConfAttendees", "ask_help", args), 0);
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].record["eventId"].asString(), "2");
    EXPECT_EQ(tracks[0].record["arg1"].asString(), "ut_event_common_user_click");
    EXPECT_EQ(tracks[0].record["arg2"].asString(), "MainWindow: BreakoutConfAttendees");
    EXPECT_EQ(tracks[0].record["arg3"].asString(), "ask_help");
    EXPECT_FALSE(tracks[0].record.isMember("maxIntervalMs"));
    EXPECT_EQ(tracks[0].args["status"].asInt(), 1);
    EXPECT_TRUE(tracks[0].args["is_webinar"].isBool());
    EXPECT_TRUE(tracks[0].args["is_webinar"].asBool());
    EXPECT_EQ(tracks[0].args["role"].asInt(), 3);
    EXPECT_EQ(tracks[0].args["confId"].asString(), "555666777") << "the incoming call's id comes first";
    EXPECT_FALSE(tracks[0].args.isMember("subConfID"));
    EXPECT_EQ(tracks[0].argsText.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(tracks[0].argsText.find(' '), std::string::npos) << "no indentation";
}

TEST_F(ControllerUsageTest, InABreakoutRoomTheMainMeetingIdIsAdded) {
    ConfState::GetInstance()->SetIsBreakoutSubConf(true);
    NativeController::AddUserClickUtEvent("c", "n");
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_TRUE(tracks[0].args.isMember("subConfID"));
}

TEST_F(ControllerUsageTest, CommonArgumentsTakeOnlyAnObjectOrNothing) {
    Json::Value given(Json::objectValue);
    given["k"] = "v";
    const Json::Value all = NativeController::AddCommonUtArgs(given);
    EXPECT_EQ(given.size(), 1u) << "the given object is not changed";
    EXPECT_EQ(all["k"].asString(), "v");
    EXPECT_TRUE(NativeController::AddCommonUtArgs(Json::Value()).isMember("role"));
    for (const Json::Value& wrong : {Json::Value(5), Json::Value("text"), Json::Value(Json::arrayValue)}) {
        try {
            NativeController::AddCommonUtArgs(wrong);
            ADD_FAILURE() << "accepted " << wrong.toStyledString();
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "args's type must be Object");
        }
    }
    EXPECT_EQ(NativeController::AddCustomUtEvent("k", "", "", Json::Value(Json::arrayValue)), kRefused);
    EXPECT_EQ(CountOf("IKivPrivateUtils.AddUserTrack"), 0u);
}

struct WriterCase {
    const char* what;
    std::function<int()> call;
    const char* eventId;
    const char* arg1;
    const char* arg2;
    const char* refusal;  // the error line when a text does not fit
};

TEST_F(ControllerUsageTest, EachWriterFillsItsKindAndKeyAndRefusesTextsThatDoNotFit) {
    const std::string tooLong(256, 'x');
    const WriterCase cases[] = {
        {"action counter", [] { return NativeController::AddActionCounterUtEvent("act", "t", Json::Value()); }, "9",
         "ut_event_action_counter", "act", "AddActionCounterUtEvent invalid param"},
        {"custom", [] { return NativeController::AddCustomUtEvent("key", "t1", "t2", Json::Value()); }, "2", "key",
         "t1", "AddCustomUtEvent invalid param"},
        {"custom as the SDK's", [] { return NativeController::AddCustomUtEventSameWithSdk("key", "t1", "t2", {}); },
         "1", "key", "t1", "AddCustomUtEvent invalid param"},
        {"display", [] { return NativeController::AddDisplayUtEvent("t1", "t2", Json::Value()); }, "2",
         "ut_event_feature_current_status", "t1", "AddCustomUtEvent invalid param"},
        {"click", [] { return NativeController::AddUserClickUtEvent("cat", "name", Json::Value()); }, "2",
         "ut_event_common_user_click", "cat", "AddUserClickUtEvent invalid param"},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.what);
        kivsim::Reset();
        EXPECT_EQ(c.call(), 0);
        auto tracks = Tracks();
        ASSERT_EQ(tracks.size(), 1u);
        EXPECT_EQ(tracks[0].record["eventId"].asString(), c.eventId);
        EXPECT_EQ(tracks[0].record["arg1"].asString(), c.arg1);
        EXPECT_EQ(tracks[0].record["arg2"].asString(), c.arg2);
    }
    kivsim::Reset();
    EXPECT_EQ(NativeController::AddActionCounterUtEvent(tooLong, "", Json::Value()), kRefused);
    EXPECT_EQ(NativeController::AddCustomUtEvent("k", "", tooLong, Json::Value()), kRefused);
    EXPECT_EQ(NativeController::AddUserClickUtEvent(tooLong, "n", Json::Value()), kRefused);
    Json::Value big(Json::objectValue);
    big["blob"] = std::string(8190, 'b');
    EXPECT_EQ(NativeController::AddUserClickUtEvent("c", "n", big), kRefused) << "args text of 8192 or more";
    EXPECT_EQ(CountOf("IKivPrivateUtils.AddUserTrack"), 0u);
    EXPECT_EQ(LogLines("AddActionCounterUtEvent invalid param").size(), 1u);
    EXPECT_EQ(LogLines("AddCustomUtEvent invalid param").size(), 1u);
    EXPECT_EQ(LogLines("AddUserClickUtEvent invalid param").size(), 2u);
}

TEST_F(ControllerUsageTest, ThresholdEventsStartAtFifty) {
    EXPECT_EQ(NativeController::AddThresholdUtEvent(49, "CreatePreviewWndTimeSpent", "join_conf_time_span"), 0);
    EXPECT_EQ(CountOf("IKivPrivateUtils.AddUserTrack"), 0u);
    EXPECT_EQ(NativeController::AddThresholdUtEvent(50, "CreatePreviewWndTimeSpent", "join_conf_time_span"), 0);
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].record["arg1"].asString(), "ut_event_error_analyze");
    EXPECT_EQ(tracks[0].record["arg2"].asString(), "join_conf_time_span");
    EXPECT_FALSE(tracks[0].record.isMember("arg3"));
    EXPECT_EQ(tracks[0].args["type"].asString(), "CreatePreviewWndTimeSpent");
    EXPECT_EQ(tracks[0].args["count"].asInt64(), 50);
}

TEST_F(ControllerUsageTest, LeaveFailureAndAudioErrorsOnlyForTheirCodes) {
    NativeController::AddLeaveConfFailUtEvent(411000034, 7);
    NativeController::AddAudioSystemErrUtEvent(0, 1);
    EXPECT_EQ(CountOf("IKivPrivateUtils.AddUserTrack"), 0u);
    NativeController::AddLeaveConfFailUtEvent(411000035, 7);
    NativeController::AddAudioSystemErrUtEvent(8224, 1);
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].record["eventId"].asString(), "9");
    EXPECT_EQ(tracks[0].record["arg2"].asString(), "ut_event_leave_conf_fail");
    EXPECT_EQ(tracks[0].args["customArg1"].asInt(), 411000035);
    EXPECT_EQ(tracks[0].args["customArg2"].asInt(), 7);
    EXPECT_TRUE(tracks[0].args.isMember("confId"));
    EXPECT_TRUE(tracks[0].args.isMember("subConfID")) << "the action counter always names both ids";
    EXPECT_EQ(tracks[1].record["arg1"].asString(), "ut_event_audio_system_err");
    EXPECT_TRUE(tracks[1].args["ErrCode"].isUInt());
    EXPECT_EQ(tracks[1].args["ErrCode"].asUInt(), 8224u);
    EXPECT_EQ(tracks[1].args["AudioDevice"].asUInt(), 1u);
}

TEST_F(ControllerUsageTest, ActionCounterEventDescribesTheMeeting) {
    NativeController::AddActionCounterEvent("close_camera_device_unplugged", "");
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].record["arg2"].asString(), "close_camera_device_unplugged");
    EXPECT_TRUE(tracks[0].args["type"].asBool());
    EXPECT_EQ(tracks[0].args["customArg1"].asInt(), 3);
    EXPECT_TRUE(tracks[0].args.isMember("customArg2"));
    EXPECT_FALSE(tracks[0].args.isMember("customArg3"));
}

TEST_F(ControllerUsageTest, ToolkitClicksAreRecordedEvenWhenTheirArgumentsDoNotParse) {
    NativeController::AutoUserWndClickUTCallback("Toolbar", "mute", "");
    NativeController::AutoUserWndClickUTCallback("Toolbar", "share", R"({"from": "menu"})");
    NativeController::AutoUserWndClickUTCallback("Toolbar", "bad", "{not json");
    NativeController::AutoUserWndClickUTCallback("Toolbar", "number", "5");  // not an object: refused, not thrown
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].args.size(), 3u) << "only the common arguments";
    EXPECT_EQ(tracks[1].args["from"].asString(), "menu");
    EXPECT_EQ(tracks[2].record["arg3"].asString(), "bad");
    EXPECT_EQ(LogLines("Auto click ut error when parse args: ").size(), 1u);
}


// The power status: one mains supply and one battery in a folder laid out as the system's.
class ControllerPowerTest : public ControllerUsageTest {
protected:
    void SetUp() override {
        ControllerUsageTest::SetUp();
        SetSupplies(true, 80);
        win32::SetPowerSupplyRoot(m_dir.path().string());
        CTools::SetFactsSource([](const std::string& name) { return "fact:" + name; });
        System::Facts facts;
        facts.coreCount = 8;
        facts.baseSpeedMhz = 2400;
        facts.maxSpeedMhz = 4200;
        facts.processorName = "Test CPU";
        System::GetInstance()->SetFactsForTest(&facts);
    }
    void TearDown() override {
        win32::SetPowerSupplyRoot("");
        CTools::SetFactsSource(nullptr);
        System::GetInstance()->SetFactsForTest(nullptr);
        ControllerUsageTest::TearDown();
    }
    void SetSupplies(bool mainsOnline, int capacity) {
        const std::filesystem::path& root = m_dir.path();
        std::filesystem::create_directories(root / "AC");
        std::filesystem::create_directories(root / "BAT0");
        std::ofstream(root / "AC" / "type") << "Mains\n";
        std::ofstream(root / "AC" / "online") << (mainsOnline ? "1\n" : "0\n");
        std::ofstream(root / "BAT0" / "type") << "Battery\n";
        std::ofstream(root / "BAT0" / "capacity") << capacity << "\n";
    }
    TempDir m_dir;
};

TEST_F(ControllerPowerTest, StatusIsRecordedWhenForcedOrChangedWithTheMachineFacts) {
    EXPECT_EQ(NativeController::AddSystemPowerStatusUTEvent(true), 0);
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].record["arg1"].asString(), "ut_event_system_power_status");
    EXPECT_EQ(tracks[0].record["arg2"].asString(), "fact:SystemFamily");
    EXPECT_EQ(tracks[0].record["arg3"].asString(), "fact:SystemSku");
    EXPECT_EQ(tracks[0].args["ACLineStatus"].asInt(), 1);
    EXPECT_EQ(tracks[0].args["BatteryFlag"].asInt(), 1);
    EXPECT_EQ(tracks[0].args["BIOSReleaseDate"].asString(), "fact:BiosDate");
    EXPECT_EQ(tracks[0].args["BIOSVersion"].asString(), "fact:BiosVersion");
    EXPECT_EQ(tracks[0].args["CPUBaseSpeed"].asInt(), 2400);
    EXPECT_EQ(tracks[0].args["CPUMaxSpeed"].asInt(), 4200);
    EXPECT_EQ(tracks[0].args["ProcesserName"].asString(), "Test CPU 8core");
    EXPECT_FALSE(LogLines("ACLineState: 1; BatteryFlag: 1").empty());

    // Unchanged: nothing more unless forced.
    EXPECT_EQ(NativeController::AddSystemPowerStatusUTEvent(false), 0);
    EXPECT_EQ(Tracks().size(), 1u);
    SetSupplies(false, 80);
    NativeController::AddSystemPowerStatusUTEvent(false);
    ASSERT_EQ(Tracks().size(), 2u);
    EXPECT_EQ(Tracks()[1].args["ACLineStatus"].asInt(), 0);
    NativeController::AddSystemPowerStatusUTEvent(true);
    EXPECT_EQ(Tracks().size(), 3u);
}

TEST_F(ControllerPowerTest, ARepeatedPowerModeIsRecordedOnce) {
    NativeController::OnPowerModeChange(7);
    NativeController::OnPowerModeChange(7);
    auto tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].args["PowerMode"].asInt(), 7);
    EXPECT_EQ(LogLines("mode = 7").size(), 1u);
}

}  // namespace
