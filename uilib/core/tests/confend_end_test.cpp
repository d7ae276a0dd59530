// The end of a meeting and of a two-party call as the plug-in host and the host see it: what is
// told, in which order, and what is torn down first; and the gateway address the plug-in host asks
// for.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "Src/dialogs/msg_box.h"
#include "Src/dialogs/online_call_wnd.h"
#include "features/feature_item_projection_conf.h"
#include "features/feature_item_watch_data_view.h"
#include "handlers/native_sdk_msg_handler.h"
#include "mainwnd/confend_call_end_info.h"
#include "mainwnd_conf_fixture.h"
#include "uisdk/dv_js_notify.h"

namespace {

// One thing the plug-in host or the host was told, in the order it happened.
struct Event {
    Event() = default;
    explicit Event(std::string k, int64_t v = 0, Json::Value p = Json::Value())
        : kind(std::move(k)), value(v), param(std::move(p)) {}
    std::string kind;  // "notify", "ended", "vmr", "incoming", "record", "state"
    int64_t value = 0;
    Json::Value param;
    tagCallRecordInfo record{};
    bool frameLive = false;
};

std::mutex g_eventsMutex;
std::vector<Event> g_events;

void AddEvent(Event event) {
    std::lock_guard<std::mutex> lock(g_eventsMutex);
    g_events.push_back(std::move(event));
}

void RecordNotify(int32_t id, const Json::Value& param) { AddEvent(Event("notify", id, param)); }

class EndHost : public NullConfServiceCallback {
public:
    std::function<bool()> frameLive;
    void OnConfEndedNotify(uint32_t endReason, tagKivUISdkConfEndInfo& info) override {
        Event event{"ended", endReason};
        event.param["confId"] = info.confId;
        event.frameLive = frameLive && frameLive();
        AddEvent(event);
    }
    void OnJoinVmrConfConflictInfoNotify(const KivHostSdk::tagJoinConfFailedInfo& info) override {
        Event event{"vmr", info.mediaType};
        event.param["confId"] = info.confId;
        event.param["accessNumber"] = info.accessNumber;
        event.param["conflictConfSubject"] = info.conflictConfSubject;
        AddEvent(event);
    }
    void OnConfIncoming(const tagConfIncomingInfo& info) override { AddEvent(Event("incoming", info.state)); }
    void OnCallRecordInfoNotify(const tagCallRecordInfo& record) override {
        Event event{"record"};
        event.record = record;
        AddEvent(event);
    }
    void OnCallStateNotify(tagKivCallState state, const tagCallRecordInfo& record) override {
        Event event{"state", state};
        event.record = record;
        AddEvent(event);
    }
};

class ConfEndTest : public MainWndConfTest {
protected:
    void SetUp() override {
        MainWndConfTest::SetUp();
        ClearEvents();
        // The window's creation made the (empty) registered function the active one.
        dv_js_notify::SetActiveNotifyFunction(&RecordNotify);
        m_endHost.frameLive = [this] { return m_wnd->GetConfFrameWorkWnd().IsWindowLive(); };
        NativeController::SetNativeConfServiceCbk(&m_endHost);
    }
    void TearDown() override {
        OnUi([] {
            for (const auto& [box, param] : OpenMsgBoxes()) {
                SendCloseWndMsg(box);
            }
            OnLineCallWnd* call = OnLineCallWnd::GetInstance();
            if (call->GetHWND() != nullptr) {
                call->DestroyWnd();
            }
            FeatureItemWatchDataView::GetInstance().SetMainFrameSelectedUserId(0);
            FeatureItemProjectionConf::GetInstance().ResetProjectionRole();
            ConfState::GetInstance()->Clear();
        });
        NativeController::ResetConfIncomingCall();
        dv_js_notify::SetActiveNotifyFunction(nullptr);
        dv_js_notify::RegisterNotifyFunction(nullptr);
        dv_js_notify::SetExportSink(nullptr);
        AppConfig::SetConfEndShowTips(false);
        MainWndConfTest::TearDown();
    }

    void OnUi(const std::function<void()>& task) { AsyncManager::GetInstance()->SendTask(task); }
    // Waits until the UI thread has run everything posted to it before this call.
    void DrainUi() {
        std::promise<void> done;
        auto future = done.get_future();
        ASSERT_TRUE(AsyncManager::GetInstance()->PostTask([&done] { done.set_value(); }));
        ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    static KIVSDK::tagConfEndInfo* EndInfo(const char* confId) {
        auto* info = new KIVSDK::tagConfEndInfo{};
        std::strncpy(info->confId, confId, sizeof info->confId - 1);
        return info;
    }
    void End(int32_t code, KIVSDK::tagConfEndInfo* info) {
        EXPECT_EQ(Send(NativeMainWnd::kMsgConfEndedNotify, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(info)),
                  0);
    }

    static void ClearEvents() {
        std::lock_guard<std::mutex> lock(g_eventsMutex);
        g_events.clear();
    }
    static std::vector<Event> Events() {
        std::lock_guard<std::mutex> lock(g_eventsMutex);
        return g_events;
    }
    static std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const Event& e : Events()) {
            kinds.push_back(e.kind == "notify" ? "notify " + std::to_string(e.value) : e.kind);
        }
        return kinds;
    }
    static Event First(const std::string& kind, int64_t value = -1) {
        for (const Event& e : Events()) {
            if (e.kind == kind && (value < 0 || e.value == value)) {
                return e;
            }
        }
        ADD_FAILURE() << "no " << kind << " " << value;
        return {};
    }

    EndHost m_endHost;
};

// ---- The end of a meeting ----

TEST_F(ConfEndTest, ClosedByAnotherHostTellsThePluginHostWhoAndTearsDownBeforeTheHostHears) {
    StartMeetingAsHost();
    OnUi([] { FeatureItemWatchDataView::GetInstance().SetMainFrameSelectedUserId(42); });
    ClearEvents();
    KIVSDK::tagConfEndInfo* info = EndInfo("900000001");
    info->isCloseByOther = 1;
    std::strncpy(info->otherHost, "Zhang Wei", sizeof info->otherHost - 1);
    End(0, info);

    EXPECT_EQ(Kinds(), (std::vector<std::string>{"notify 146", "ended"}));
    const Json::Value inConf = First("notify", DVJsNotify::kNotifyIsInConf).param;
    EXPECT_FALSE(inConf["is_inconf"].asBool());
    EXPECT_EQ(inConf["end_conf_reason"].asUInt(), 510000841u);
    EXPECT_EQ(inConf["chairName"].asString(), "Zhang Wei");
    EXPECT_EQ(inConf["conf_id"].asString(), "");
    EXPECT_EQ(inConf["conf_handle"].asUInt(), 0u);
    const Event ended = First("ended");
    EXPECT_EQ(ended.value, 0);  // the host hears the code that ended the meeting
    EXPECT_EQ(ended.param["confId"].asString(), "900000001");
    EXPECT_FALSE(ended.frameLive);
    int32_t selected = -1;
    OnUi([&] { selected = FeatureItemWatchDataView::GetInstance().StoredMainFrameUserId(); });
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(m_log.backend().Find("otherHost: Zhang Wei").size(), 0u);  // the name is masked in the log
}

TEST_F(ConfEndTest, RoomConflictReachesThePluginHostAndTheHostWithoutAPromptAndTheRecordIsWiped) {
    KIVSDK::tagConfEndInfo* info = EndInfo("900000002");
    std::strncpy(info->confPwd, "pw-4711-secret", sizeof info->confPwd - 1);
    std::strncpy(info->accessNumber, "+86 10 1234", sizeof info->accessNumber - 1);
    std::strncpy(info->conflictConfSubject, "Weekly review", sizeof info->conflictConfSubject - 1);
    info->mediaType = KIVSDK::CONF_MEDIA_VIDEO;
    info->isOpenMic = 1;
    End(111071106, info);

    EXPECT_EQ(Kinds(), (std::vector<std::string>{"notify 146", "notify 180", "vmr", "ended"}));
    const Json::Value conflict = First("notify", DVJsNotify::kNotifyVmrConflict).param;
    EXPECT_EQ(conflict["reason_code"].asInt(), 111071106);
    EXPECT_EQ(conflict["confId"].asString(), "900000002");
    EXPECT_EQ(conflict["confPwd"].asString(), "pw-4711-secret");
    EXPECT_EQ(conflict["confAccessNum"].asString(), "+86 10 1234");
    EXPECT_EQ(conflict["isVideoConf"].asUInt(), 1u);
    EXPECT_EQ(conflict["advanceSet"]["is_open_mic"].asUInt(), 1u);
    EXPECT_EQ(conflict["advanceSet"]["is_open_cam"].asUInt(), 0u);
    EXPECT_TRUE(conflict["advanceSet"]["is_open_spk"].asBool());
    EXPECT_EQ(conflict["conflictConfSubject"].asString(), "Weekly review");
    const Event vmr = First("vmr");
    EXPECT_EQ(vmr.param["confId"].asString(), "900000002");
    EXPECT_EQ(vmr.param["accessNumber"].asString(), "+86 10 1234");
    EXPECT_EQ(First("ended").value, 111071106);
    EXPECT_EQ(m_log.backend().Find("pw-4711-secret").size(), 0u);
    const auto released = ReleasedRequests();
    ASSERT_FALSE(released.empty());
    EXPECT_TRUE(released.back().zeroed);
}

TEST_F(ConfEndTest, ARingingInvitationIsReportedOnceMoreAsEndedAndForgotten) {
    ConfIncomingCall call;
    call.info.state = 1;
    call.info.confHandle = 7;
    NativeController::SetConfIncomingCall(call);
    OnUi([] { OnLineCallWnd::GetInstance()->CreateWnd(); });
    End(0, EndInfo("900000003"));

    EXPECT_EQ(Kinds(), (std::vector<std::string>{"notify 146", "ended", "incoming"}));
    EXPECT_EQ(First("incoming").value, 4);
    EXPECT_EQ(NativeController::GetConfIncomingCall().info.confHandle, 0u);
    HWND prompt = reinterpret_cast<HWND>(1);
    OnUi([&] { prompt = OnLineCallWnd::GetInstance()->GetHWND(); });
    EXPECT_EQ(prompt, nullptr);

    // An answered invitation is not reported again.
    call.info.state = 2;
    NativeController::SetConfIncomingCall(call);
    End(0, EndInfo("900000003"));
    EXPECT_EQ(Kinds().size(), 5u);
}

TEST_F(ConfEndTest, WithoutEndRecordThePluginHostAndTheHostGetTheCodeAlone) {
    End(414100044, nullptr);
    const Json::Value inConf = First("notify", DVJsNotify::kNotifyIsInConf).param;
    EXPECT_EQ(inConf["end_conf_reason"].asUInt(), 414100044u);
    EXPECT_EQ(inConf["chairName"].asString(), "");
    EXPECT_EQ(First("ended").param["confId"].asString(), "");
}

struct ProjectionCase {
    const char* name;
    int32_t role;
    int32_t code;
    int32_t reported;
};

void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class ProjectionEndTest : public ConfEndTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(ProjectionEndTest, ProjectionReasonsOfAUserWithoutRoleReadAsEndedByTheHost) {
    const ProjectionCase& c = GetParam();
    OnUi([&] { FeatureItemProjectionConf::GetInstance().SetProjectionRole(c.role); });
    End(c.code, EndInfo("900000004"));
    EXPECT_EQ(First("ended").value, c.reported);
    int32_t role = -1;
    OnUi([&] { role = FeatureItemProjectionConf::GetInstance().GetProjectionRole(); });
    EXPECT_EQ(role, 0);
}

INSTANTIATE_TEST_SUITE_P(Roles, ProjectionEndTest,
                         ::testing::Values(ProjectionCase{"NoRole", 0, 414100084, 414100074},
                                           ProjectionCase{"Sender", 1, 414100084, 414100084},
                                           ProjectionCase{"NoRoleOtherCode", 0, 414100044, 414100044}));

// ---- The end of a two-party call ----

tagCallEndInfo* CallEnd(uint32_t isCallOut) {
    auto* info = new tagCallEndInfo{};
    info->callId = 31;
    info->caller = {"8001", "Caller Li", "li@corp"};
    info->callee = {"8002", "Callee Wang", "wang@corp"};
    info->startTime = 1700000000;
    info->callType = 1;
    info->isCallOut = isCallOut;
    info->isCallSuccess = 1;
    info->reasonCode = 3;
    return info;
}

// The local time text of a start, as the date program writes it.
std::string DateText(int64_t seconds) {
    const std::string command = "date -d @" + std::to_string(seconds) + " '+%Y-%m-%d %H:%M:%S'";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[64] = {};
        if (fgets(line, sizeof line, pipe) != nullptr) {
            text = line;
        }
        pclose(pipe);
    }
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

struct SideCase {
    const char* name;
    uint32_t isCallOut;
    const char* displayName;
    const char* number;
    const char* account;
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class CallSideTest : public ConfEndTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(CallSideTest, TheOtherPartyIsReportedToThePluginHostAndTheHost) {
    const SideCase& c = GetParam();
    OnUi([] {
        tagCallRecordInfo current{};
        current.callId = 31;
        ConfState::GetInstance()->SetCallRecordInfo(current);
    });
    EXPECT_EQ(Send(WM_NATIVE_CALL_ENDED_NOTIFY, reinterpret_cast<WPARAM>(CallEnd(c.isCallOut)), 0), 0);

    EXPECT_EQ(Kinds(), (std::vector<std::string>{"notify 143", "record", "state"}));
    const Json::Value ended = First("notify", DVJsNotify::kNotifyCallEnded).param;
    EXPECT_EQ(ended["display_name"].asString(), c.displayName);
    EXPECT_EQ(ended["tel_num"].asString(), c.number);
    EXPECT_EQ(ended["account"].asString(), c.account);
    EXPECT_EQ(ended["caller_num"].asString(), "8001");
    EXPECT_EQ(ended["callee_num"].asString(), "8002");
    EXPECT_EQ(ended["start_time"].asInt64(), 1700000000);
    EXPECT_EQ(ended["is_call_out"].asUInt(), c.isCallOut);
    EXPECT_EQ(ended["reason_code"].asInt(), 3);

    const tagCallRecordInfo record = First("record").record;
    EXPECT_STREQ(record.peerName, c.displayName);
    EXPECT_STREQ(record.peerNumber, c.number);
    EXPECT_EQ(record.callId, 31u);  // kept from the meeting state's record
    EXPECT_EQ(record.callType, 1u);
    EXPECT_EQ(record.isCallOut, c.isCallOut);
    EXPECT_EQ(record.isCallSuccess, 1u);
    EXPECT_EQ(record.reason, 3u);
    EXPECT_EQ(record.startTime, DateText(1700000000));
    const Event state = First("state");
    EXPECT_EQ(state.value, 3);
    EXPECT_STREQ(state.record.peerName, c.displayName);
}

INSTANTIATE_TEST_SUITE_P(Sides, CallSideTest,
                         ::testing::Values(SideCase{"Outgoing", 1, "Callee Wang", "8002", "wang@corp"},
                                           SideCase{"Incoming", 0, "Caller Li", "8001", "li@corp"}));

TEST_F(ConfEndTest, LongNamesAndNumbersAreCutToTheRecordsLimits) {
    tagCallEndInfo* info = CallEnd(1);
    info->callee.displayName.clear();
    for (int i = 0; i < 150; ++i) {
        info->callee.displayName += "\xC3\xA9";  // two bytes each: 300 bytes
    }
    info->callee.number = std::string(200, '7');
    EXPECT_EQ(Send(WM_NATIVE_CALL_ENDED_NOTIFY, reinterpret_cast<WPARAM>(info), 0), 0);
    const tagCallRecordInfo record = First("record").record;
    // Cut at 255 bytes, back to the last whole character.
    EXPECT_EQ(std::strlen(record.peerName), 254u);
    EXPECT_EQ(std::string(record.peerNumber), std::string(127, '7'));
}

TEST_F(ConfEndTest, AnAutomaticallyRejectedIncomingCallIsIgnoredWhileAnEndPromptIsOpen) {
    AppConfig::SetConfEndShowTips(true);
    End(111071075, EndInfo("900000005"));  // the default prompt box stays open
    HWND box = nullptr;
    OnUi([&] { box = m_wnd->GetConfEndedPromptBox(); });
    ASSERT_NE(box, nullptr);
    const size_t before = Events().size();

    tagCallEndInfo* rejected = CallEnd(0);
    rejected->isAutoReject = 1;
    EXPECT_EQ(Send(WM_NATIVE_CALL_ENDED_NOTIFY, reinterpret_cast<WPARAM>(rejected), 0), 0);
    EXPECT_EQ(Events().size(), before);

    // An outgoing call with the flag is still reported.
    tagCallEndInfo* outgoing = CallEnd(1);
    outgoing->isAutoReject = 1;
    EXPECT_EQ(Send(WM_NATIVE_CALL_ENDED_NOTIFY, reinterpret_cast<WPARAM>(outgoing), 0), 0);
    EXPECT_EQ(Events().size(), before + 3);

    // The box's button runs the meeting's clean-up.
    bool answered = false;
    OnUi([&] { answered = AnswerMsgBox(box, kMsgBoxConfirm); });
    EXPECT_TRUE(answered);
    EXPECT_EQ(First("ended").value, 111071075);
}

TEST_F(ConfEndTest, CallEndClearsTheClickToDialFlagAndTearsTheFrameDown) {
    StartMeetingAsHost();
    OnUi([] { ConfState::GetInstance()->SetIsCtd(true); });
    ClearEvents();
    EXPECT_EQ(Send(WM_NATIVE_CALL_ENDED_NOTIFY, reinterpret_cast<WPARAM>(CallEnd(1)), 0), 0);
    bool ctd = true;
    OnUi([&] { ctd = ConfState::GetInstance()->GetIsCtd(); });
    EXPECT_FALSE(ctd);
    EXPECT_FALSE(FrameLive());
    EXPECT_EQ(Send(WM_NATIVE_CALL_ENDED_NOTIFY, 0, 0), 1);
}

TEST_F(ConfEndTest, TheEventHandlerPostsACopyOfTheCallRecord) {
    std::unique_ptr<tagCallEndInfo> info(CallEnd(1));
    OnUi([&] { NativeController::GetInstance()->m_sdkMsgHandler.HandleCallEnded(*info); });
    info.reset();  // the window works on its own copy
    DrainUi();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"notify 143", "record", "state"}));
}

// ---- The gateway address ----

TEST_F(ConfEndTest, GatewayAddressReachesThePluginHostInTheChannelsEnvelope) {
    Load(R"({"network": {"svnUrl": "https://sbc.example.net:5061/gw"}})");
    std::string exported;
    dv_js_notify::SetExportSink([&exported](const char* data, size_t size) { exported.assign(data, size); });
    dv_js_notify::RegisterNotifyFunction(&NotifyUICallback);
    dv_js_notify::ActivateRegisteredNotifyFunction();

    EXPECT_EQ(Send(WM_NATIVE_GET_SBC_URL, 0, 0), 0);
    EXPECT_EQ(CountOf("IKivPrivateNetwork.GetSvnUrl"), 1u);
    ASSERT_FALSE(exported.empty());
    EXPECT_EQ(exported.back(), '\n');

    // Node reads the text as the plug-in host would.
    const std::string path = ::testing::TempDir() + "confend_envelope.json";
    std::ofstream(path) << exported;
    const std::string command =
        "node -e 'const e = JSON.parse(require(\"fs\").readFileSync(process.argv[1], \"utf8\"));"
        " console.log(Object.keys(e).join(\",\") + \"|\" + e.notify + \"|\" + e.description + \"|\" + "
        "e.param.sbc_url)' " +
        path;
    std::string line;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256] = {};
        if (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            line = buffer;
        }
        pclose(pipe);
    }
    std::remove(path.c_str());
    EXPECT_EQ(line, "category,description,notify,param|178|notify_get_sbc_url|https://sbc.example.net:5061/gw\n");
}

struct EnvelopeCase {
    int32_t id;
    const char* description;
};

class EnvelopeTest : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeTest, DescriptionComesFromTheNameTable) {
    const Json::Value param;  // null
    Json::Value envelope;
    ASSERT_TRUE(Json::Reader().parse(BuildNotifyEnvelope(GetParam().id, param), envelope));
    EXPECT_EQ(envelope["category"].asString(), "nativewnd");
    EXPECT_EQ(envelope["notify"].asInt(), GetParam().id);
    EXPECT_EQ(envelope["description"].asString(), GetParam().description);
    EXPECT_TRUE(envelope["param"].isNull());
}

INSTANTIATE_TEST_SUITE_P(Ids, EnvelopeTest,
                         ::testing::Values(EnvelopeCase{4, "notify_data_start_share"},
                                           EnvelopeCase{501, "unkown notify"}, EnvelopeCase{0, ""},
                                           EnvelopeCase{100, ""}, EnvelopeCase{146, "notify_conf_status_change"}));

TEST(EnvelopeText, NonAsciiTextTravelsEscaped) {
    Json::Value param;
    param["chairName"] = "\xE5\xBC\xA0";  // one Chinese character
    const std::string text = BuildNotifyEnvelope(146, param);
    EXPECT_NE(text.find("\\u5f20"), std::string::npos) << text;
}

TEST(EnvelopeText, WithoutTheChannelsServiceNothingIsQueued) {
    ScopedRecordingLog log{3};
    dv_js_notify::SetExportSink(nullptr);
    NotifyUICallback(178, Json::Value());
    EXPECT_EQ(log.backend().Find("g_pNativeWndService is null").size(), 1u);
}

}  // namespace
