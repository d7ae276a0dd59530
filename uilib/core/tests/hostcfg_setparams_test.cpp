// The plug-in channel's UI configuration set and custom menu, from the host's thread through the
// manager and the hidden main window into the meeting state.

#include <mutex>
#include <string>
#include <vector>

#include "include/KivUISdkRecords.h"
#include "mainwnd/native_main_wnd.h"
#include "receiver_fixture.h"

namespace {

std::mutex g_publishedMutex;
std::vector<int32_t> g_published;

LRESULT CALLBACK RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONFSTATE_CHANGED) {
        std::lock_guard<std::mutex> lock(g_publishedMutex);
        g_published.push_back(static_cast<int32_t>(wParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Every state the options publish.
const std::vector<int32_t> kOptionStates = {2, 10, 11, 17, 21, 22, 23, 25, 26, 28, 29, 32};

class HostCfgTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        RunOnUi([this] {
            WNDCLASSEXW wc{};
            wc.cbSize = sizeof wc;
            wc.lpfnWndProc = RecorderProc;
            wc.lpszClassName = L"HostCfgStateRecorder";
            RegisterClassExW(&wc);
            m_recorder =
                CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
            ConfState::GetInstance()->Subscribe(m_recorder, kOptionStates);
        });
        TakePublished();
    }

    void TearDown() override {
        RunOnUi([this] {
            ConfState::GetInstance()->UnSubscribe(m_recorder);
            DestroyWindow(m_recorder);
            ConfState::GetInstance()->SetCustomMenuParam({});
        });
        ReceiverTest::TearDown();
    }

    // Hands the record over on this (host) thread; returns once the window has applied it and
    // its publications have arrived.
    static void SetParams(const NATIVE_S_PARAMS& params) {
        NativeMainWndManager::GetInstance()->SetParams(&params);
        DrainUi();
        DrainUi();
    }

    static std::vector<int32_t> TakePublished() {
        std::lock_guard<std::mutex> lock(g_publishedMutex);
        std::vector<int32_t> published;
        published.swap(g_published);
        return published;
    }

    static std::string StoredDualScreen() {
        std::string value;
        RunOnUi([&value] { NativeController::QueryOtherInDataBase("IsDualScreenShare", value); });
        return value;
    }

    HWND m_recorder = nullptr;
};

// One option: `set` gives it a value other than its default, with the given set field.
struct OptionCase {
    const char* name;
    void (*set)(NATIVE_S_PARAMS&, int32_t isSet);
    int32_t stateId;
    void (*prepare)(ConfState&);  // may be null
};

// clang-format off
const OptionCase kOptions[] = {
    {"signal level", [](NATIVE_S_PARAMS& p, int32_t s) { p.stSignal = {s, 3}; }, 2, nullptr},
    {"free user", [](NATIVE_S_PARAMS& p, int32_t s) { p.stFreeUser = {s, 1}; }, 23, nullptr},
    {"close adding", [](NATIVE_S_PARAMS& p, int32_t s) { p.stCloseMeetAddPeopleState = {s, 0}; }, 11, nullptr},
    {"reset invite", [](NATIVE_S_PARAMS& p, int32_t s) { p.stResetInviteState = {s}; }, 10,
     [](ConfState& state) { state.SetInviteState(4); }},
    {"meeting supported", [](NATIVE_S_PARAMS& p, int32_t s) { p.stUseMeeting = {s, false}; }, 17, nullptr},
    {"record permission", [](NATIVE_S_PARAMS& p, int32_t s) { p.stRecordPriviledge = {s, true}; }, 21, nullptr},
    {"share permission", [](NATIVE_S_PARAMS& p, int32_t s) { p.stSharePriviledge = {s, 0}; }, 26, nullptr},
    {"cloud record", [](NATIVE_S_PARAMS& p, int32_t s) { p.stCloudRecord = {s, 2}; }, 22, nullptr},
    {"svc meeting", [](NATIVE_S_PARAMS& p, int32_t s) { p.stSvcConf = {s, true}; }, 25, nullptr},
    {"share quality", [](NATIVE_S_PARAMS& p, int32_t s) { p.stShareQuality = {s, 2}; }, 29, nullptr},
    {"view option", [](NATIVE_S_PARAMS& p, int32_t s) { p.stViewOption = {s, 0}; }, 28, nullptr},
    {"audio tip", [](NATIVE_S_PARAMS& p, int32_t s) { p.stAudioConfTip = {s}; p.audioConfTip = "dial 123"; }, 32,
     nullptr},
};
// clang-format on

TEST_F(HostCfgTest, EachOptionIsAppliedOnlyWhenSetAndPublishedOnlyOnChange) {
    for (const OptionCase& option : kOptions) {
        SCOPED_TRACE(option.name);
        if (option.prepare != nullptr) {
            RunOnUi([&option] { option.prepare(*ConfState::GetInstance()); });
            DrainUi();
            TakePublished();
        }
        NATIVE_S_PARAMS params;
        option.set(params, 0);
        SetParams(params);
        EXPECT_TRUE(TakePublished().empty());

        option.set(params, 1);
        SetParams(params);
        EXPECT_EQ(TakePublished(), std::vector<int32_t>{option.stateId});
        SetParams(params);
        EXPECT_TRUE(TakePublished().empty());
    }
    RunOnUi([] {
        ConfState* state = ConfState::GetInstance();
        EXPECT_EQ(state->GetSignalLevel(), 3);
        EXPECT_EQ(state->GetInviteState(), 0);
        EXPECT_EQ(state->GetHasRecordPermission(), 1);
        EXPECT_EQ(state->GetCloudRecordState(), 2);
        EXPECT_EQ(state->GetAudioConfTip(), "dial 123");
    });
}

TEST_F(HostCfgTest, AllOptionsAreAppliedInTheirOrder) {
    RunOnUi([] { ConfState::GetInstance()->SetInviteState(4); });
    DrainUi();
    TakePublished();
    NATIVE_S_PARAMS params;
    for (const OptionCase& option : kOptions) {
        option.set(params, 1);
    }
    SetParams(params);
    EXPECT_EQ(TakePublished(), (std::vector<int32_t>{2, 23, 11, 10, 17, 21, 26, 22, 25, 29, 28, 32}));
}

TEST_F(HostCfgTest, CloseAddingStoresItsNegationAndLogsIt) {
    NATIVE_S_PARAMS params;
    params.stCloseMeetAddPeopleState = {1, 0};
    SetParams(params);
    params.stCloseMeetAddPeopleState = {1, 1};
    SetParams(params);
    EXPECT_EQ(TakePublished(), (std::vector<int32_t>{11, 11}));
    EXPECT_EQ(LogLines("!cfg->stCloseMeetAddPeopleState.bClose = 1").size(), 1u);
    EXPECT_EQ(LogLines("!cfg->stCloseMeetAddPeopleState.bClose = 0").size(), 1u);
}

TEST_F(HostCfgTest, DualScreenIsStoredAsAUserSetting) {
    NATIVE_S_PARAMS params;
    params.stDualScreen = {1, 7};
    SetParams(params);
    EXPECT_EQ(StoredDualScreen(), "1");
    params.stDualScreen = {0, 0};
    SetParams(params);
    EXPECT_EQ(StoredDualScreen(), "1");
    params.stDualScreen = {1, 0};
    SetParams(params);
    EXPECT_EQ(StoredDualScreen(), "0");
}

TEST_F(HostCfgTest, ExtendedOptionsLogTheirValues) {
    NATIVE_S_PARAMS params;
    params.stSvcConf = {1, true};
    params.stDeleteMember = {1, 1};
    params.stShowAudioSetting = {1, true};
    SetParams(params);
    EXPECT_EQ(LogLines("IsSvcConf state: 1").size(), 1u);
    EXPECT_EQ(LogLines("bHasDeleteMember: 1").size(), 1u);
    EXPECT_EQ(LogLines("cfgSet.stShowAudioSetting.isShow: 1").size(), 1u);
    EXPECT_EQ(LogLines("]} SetParams").size(), 1u);
}

TEST_F(HostCfgTest, MissingRecordsAreLoggedAndChangeNothing) {
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_SET_PARAMS, 0, 0), 1);
    EXPECT_EQ(LogLines("setparam error: cfgSet is null.").size(), 1u);
    NativeMainWndManager::GetInstance()->SetParams(nullptr);
    DrainUi();
    EXPECT_EQ(LogLines("setparam error").size(), 1u);
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_SET_CUSTOM_MENU_PARAM, 0, 0), 1);
    EXPECT_TRUE(LogLines("menusize").empty());
    EXPECT_TRUE(TakePublished().empty());
}

CustomMenuButton Entry(const std::string& id, const std::string& title) {
    CustomMenuButton entry{};
    entry.id = id;
    entry.title = title;
    entry.buttonImg = id + ".png";
    return entry;
}

std::vector<std::string> Ids(const std::vector<CustomMenuButton>& entries) {
    std::vector<std::string> ids;
    for (const CustomMenuButton& entry : entries) {
        ids.push_back(entry.id);
    }
    return ids;
}

TEST_F(HostCfgTest, CustomMenuEntriesAreKeptInOrderAndReplaced) {
    CustomMenuButton nested = Entry("more", "More");
    nested.subMenu = {Entry("sub1", "Sub 1"), Entry("sub2", "Sub 2")};
    std::vector<CustomMenuButton> entries = {Entry("a", "A"), nested, Entry("c", "C")};
    NativeMainWndManager::GetInstance()->SetCustomMenuParam(entries);
    entries.clear();  // the manager copied them
    DrainUi();
    std::vector<CustomMenuButton> stored;
    RunOnUi([&stored] { stored = ConfState::GetInstance()->GetCustomMenuParam(); });
    EXPECT_EQ(Ids(stored), (std::vector<std::string>{"a", "more", "c"}));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].title, "More");
    EXPECT_EQ(Ids(stored[1].subMenu), (std::vector<std::string>{"sub1", "sub2"}));
    EXPECT_EQ(LogLines("start, menusize : 3").size(), 1u);

    NativeMainWndManager::GetInstance()->SetCustomMenuParam({Entry("d", "D")});
    DrainUi();
    RunOnUi([&stored] { stored = ConfState::GetInstance()->GetCustomMenuParam(); });
    EXPECT_EQ(Ids(stored), std::vector<std::string>{"d"});

    // The entries outlive the meeting state's reset.
    RunOnUi([&stored] {
        ConfState::GetInstance()->Clear();
        stored = ConfState::GetInstance()->GetCustomMenuParam();
    });
    EXPECT_EQ(Ids(stored), std::vector<std::string>{"d"});
}

TEST(HostCfgWindowGoneTest, OnlyTheConfigurationSetReportsTheMissingWindow) {
    ScopedRecordingLog log{3};
    NativeMainWndManager manager;  // never started: no window
    NATIVE_S_PARAMS params;
    params.stSignal = {1, 3};
    manager.SetParams(&params);
    manager.SetCustomMenuParam({Entry("a", "A")});
    const auto lines = log.backend().Find("mainHWND_ is invalid window");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("NativeMainWndManager::SetParams["), std::string::npos);
    EXPECT_TRUE(log.backend().Find("]} SetParams").empty());
    EXPECT_TRUE(log.backend().Find("new stParam error!").empty());
}

}  // namespace
