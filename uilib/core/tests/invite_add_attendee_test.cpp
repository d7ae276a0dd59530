// Inviting attendees into the running meeting: the host's array from the posting side through
// the hidden main window to the core SDK's add-attendee call, the refusal told to the host, and
// the participant panel opened once on its list of invitees not yet in the meeting.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Src/dialogs/participant_wnd.h"
#include "infra/config/app_config.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd/request_owner.h"
#include "receiver_fixture.h"
#include "support/null_conf_service_callback.h"
#include "support/recorded.h"

namespace {

using Attendee = KIVSDK::tagAttendeeBaseInfo;
constexpr const char* kAddAttendee = "IKivConfCtrl.AddAttendee";

class InviteHost : public NullConfServiceCallback {
public:
    void OnAddAttendeeResult(uint32_t result, const std::string& reason) override { m_results.Add({result, reason}); }
    std::vector<std::pair<uint32_t, std::string>> Results() { return m_results.Items(); }

private:
    Recorded<std::pair<uint32_t, std::string>> m_results;
};

template <size_t N>
void Put(char (&field)[N], const char* text) {
    std::strncpy(field, text, N - 1);
}

Attendee Invitee(const char* name, const char* number, const char* thirdAccount = "", int32_t status = 0) {
    Attendee a{};
    Put(a.name, name);
    Put(a.number, number);
    Put(a.thirdUserId, thirdAccount);
    a.thirdAccountStatus = status;
    return a;
}

// A heap array as the meeting-service interface hands it over.
Attendee* HostArray(const std::vector<Attendee>& attendees) {
    auto* array = new Attendee[attendees.size()]();
    for (size_t i = 0; i < attendees.size(); ++i) {
        array[i] = attendees[i];
    }
    return array;
}

// Every table of cases names its rows.
template <class Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

struct PanelView {
    bool window = false;
    bool visible = false;
    bool independent = true;
    HWND hwnd = nullptr;
    HWND parent = nullptr;
    bool hasContainer = false;
    int32_t listType = -1;
};

class InviteTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_inviteHost);
        native_main_wnd_detail::SetReleaseObserver([this](const void*, size_t size) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released.push_back(size);
        });
        CreateFrame();
    }

    void TearDown() override {
        RunOnUi([this] {
            ParticipantWnd::GetInstance()->DestroyWnd();
            Wnd()->GetConfFrameWorkWnd().DestroyAllWnd();
            ConfState* state = ConfState::GetInstance();
            state->SetIsSendData(false);
            state->SetIsBreakoutSubConf(false);
            auto info = state->GetConfInfo();
            info.SetisAudience(0);
            state->SetConfInfo(info);
        });
        RunOnUi([] { AppConfig::SetHideOfflineParticipantsList(false); });
        native_main_wnd_detail::SetReleaseObserver(nullptr);
        ReceiverTest::TearDown();
    }

    NativeMainWnd* Wnd() { return reinterpret_cast<NativeMainWnd*>(GetWindowLongPtrW(m_hwnd, GWLP_USERDATA)); }

    void CreateFrame() {
        RunOnUi([this] { m_frame = Wnd()->GetConfFrameWorkWnd().Create(FrameStartInfo{}); });
        ASSERT_NE(m_frame, nullptr);
    }

    // Hands the array over as the host's thread does, then waits for the request and for the
    // panel tasks that it posts in turn.
    int Invite(const std::vector<Attendee>& attendees) {
        const int posted =
            NativeMainWndManager::GetInstance()->AddAttendee(HostArray(attendees), static_cast<int>(attendees.size()));
        DrainUi();
        DrainUi();
        return posted;
    }

    PanelView Panel() {
        PanelView view;
        RunOnUi([&view] {
            const ParticipantWnd* panel = ParticipantWnd::GetInstance();
            view.window = panel->IsWindow();
            view.visible = panel->IsWindowVisible();
            view.independent = panel->IsIndependent();
            view.hwnd = panel->GetHWND();
            view.parent = panel->GetParentHwnd();
            if (const ParticipantContainer* container = panel->GetContainer()) {
                view.hasContainer = true;
                view.listType = container->GetListType();
            }
        });
        return view;
    }

    static size_t AddAttendeeCalls() {
        size_t calls = 0;
        for (const auto& entry : kivsim::Journal()) {
            calls += entry.kind == "call" && entry.iface + "." + entry.op == kAddAttendee ? 1 : 0;
        }
        return calls;
    }
    // The request of the last add-attendee call.
    static Json::Value LastRequest() {
        Json::Value request;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call" && entry.iface + "." + entry.op == kAddAttendee) {
                Json::Value args;
                Json::Reader().parse(entry.args, args);
                request = args["addParam"];
            }
        }
        return request;
    }

    std::vector<size_t> Released() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_released;
    }

    InviteHost m_inviteHost;
    HWND m_frame = nullptr;
    std::mutex m_mutex;
    std::vector<size_t> m_released;
};

TEST_F(InviteTest, TheHostsAttendeesReachTheCoreSdkInArrayOrderWithTheirFields) {
    Attendee alice = Invitee("Alice", "13800138000");
    Put(alice.aliasCN, "Ali");
    Put(alice.extendedField, R"({"dept":"sales"})");
    Put(alice.accountId, "alice@corp");
    Put(alice.orgId, "corp-7");
    Put(alice.email, "alice@example.com");
    alice.type = 5;
    alice.isMute = 1;
    alice.mediaType = 2;
    EXPECT_EQ(Invite({alice, Invitee("Bob", "2001"), Invitee("Carol", "2002")}), 0);

    ASSERT_EQ(AddAttendeeCalls(), 1u);
    const Json::Value request = LastRequest();
    EXPECT_EQ(request["numOfAttendee"].asUInt(), 3u);
    const Json::Value& sent = request["attendees"];
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["name"].asString(), "Alice");
    EXPECT_EQ(sent[1]["name"].asString(), "Bob");
    EXPECT_EQ(sent[2]["name"].asString(), "Carol");
    EXPECT_EQ(sent[0]["number"].asString(), "13800138000");
    EXPECT_EQ(sent[0]["aliasCN"].asString(), "Ali");
    EXPECT_EQ(sent[0]["extendedField"].asString(), R"({"dept":"sales"})");
    EXPECT_EQ(sent[0]["accountId"].asString(), "alice@corp");
    EXPECT_EQ(sent[0]["orgId"].asString(), "corp-7");
    EXPECT_EQ(sent[0]["email"].asString(), "alice@example.com");
    EXPECT_EQ(sent[0]["type"].asInt(), 5);
    EXPECT_EQ(sent[0]["isMute"].asUInt(), 1u);
    EXPECT_EQ(sent[0]["mediaType"].asInt(), 2);

    // The array is released once, whole.
    EXPECT_EQ(Released(), std::vector<size_t>{3 * sizeof(Attendee)});
    EXPECT_TRUE(m_inviteHost.Results().empty());
    // One line describes every invitee, in order, with the personal texts masked.
    const auto lines = LogLines("{ name = A***");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].find("{ name = A***"), lines[0].find("{ name = B***"));
    EXPECT_LT(lines[0].find("{ name = B***"), lines[0].find("{ name = C***"));
    EXPECT_NE(lines[0].find("extendedField = 16"), std::string::npos);
    EXPECT_TRUE(LogLines("Alice").empty());
    EXPECT_TRUE(LogLines("13800138000").empty());
    EXPECT_EQ(LogLines("GetConfCtrlApi()->AddAttendee , numOfAttendee = 3, result = 0").size(), 1u);
}

struct ThirdAccountCase {
    const char* name;
    int32_t status;
    const char* number;
    const char* thirdAccount;
    const char* sent;  // the external account the core SDK gets
};

class InviteThirdAccountTest : public InviteTest, public ::testing::WithParamInterface<ThirdAccountCase> {};

TEST_P(InviteThirdAccountTest, TheExternalAccountFollowsTheNumber) {
    const ThirdAccountCase& c = GetParam();
    Invite({Invitee("Dora", c.number, c.thirdAccount, c.status)});
    const Json::Value sent = LastRequest()["attendees"][0];
    EXPECT_EQ(sent["thirdUserId"].asString(), c.sent);
    EXPECT_EQ(sent["number"].asString(), c.number);
    EXPECT_EQ(sent["thirdAccountStatus"].asInt(), c.status);
}

INSTANTIATE_TEST_SUITE_P(Invite, InviteThirdAccountTest,
                         ::testing::Values(ThirdAccountCase{"NumberIsTheExternalAccount", 1, "12345", "old", "12345"},
                                           ThirdAccountCase{"NumberGivenClearsIt", 0, "12345", "ext-9", ""},
                                           ThirdAccountCase{"NoNumberKeepsIt", 0, "", "ext-9", "ext-9"}),
                         CaseName<ThirdAccountCase>);

TEST_F(InviteTest, AnEmptyListStillCallsTheCoreSdk) {
    EXPECT_EQ(Invite({}), 0);
    ASSERT_EQ(AddAttendeeCalls(), 1u);
    const Json::Value request = LastRequest();
    EXPECT_EQ(request["numOfAttendee"].asUInt(), 0u);
    EXPECT_TRUE(request["attendees"].isArray());
    EXPECT_EQ(request["attendees"].size(), 0u);
    EXPECT_EQ(Released(), std::vector<size_t>{0});
    EXPECT_TRUE(LogLines("memset_s error").empty());
}

TEST_F(InviteTest, TheSameInviteeTwiceIsSentTwice) {
    const Attendee bob = Invitee("Bob", "2001");
    Invite({bob, bob});
    const Json::Value sent = LastRequest()["attendees"];
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], sent[1]);
}

struct RefusalCase {
    const char* name;
    int32_t code;
    bool reported;
};

class InviteRefusalTest : public InviteTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(InviteRefusalTest, OnlyARefusalIsToldToTheHostAtOnce) {
    const RefusalCase& c = GetParam();
    std::string error;
    ASSERT_TRUE(kivsim::LoadScenario(
        R"({"operations": {"IKivConfCtrl.AddAttendee": {"result": )" + std::to_string(c.code) + "}}}", &error))
        << error;
    // Sent, so that the handler's result comes back.
    const LRESULT result =
        SendMessageW(m_hwnd, WM_NATIVE_ADD_ATTENDEE, reinterpret_cast<WPARAM>(HostArray({Invitee("Eve", "3003")})), 1);
    EXPECT_EQ(result, c.code);
    EXPECT_EQ(AddAttendeeCalls(), 1u);
    using Report = std::pair<uint32_t, std::string>;
    const std::vector<Report> expected =
        c.reported ? std::vector<Report>{{static_cast<uint32_t>(c.code), ""}} : std::vector<Report>{};
    EXPECT_EQ(m_inviteHost.Results(), expected);
    EXPECT_EQ(Released(), std::vector<size_t>{sizeof(Attendee)});
    DrainUi();
}

INSTANTIATE_TEST_SUITE_P(Invite, InviteRefusalTest,
                         ::testing::Values(RefusalCase{"Accepted", 0, false},
                                           RefusalCase{"MeetingLocked", 111072050, true},
                                           RefusalCase{"NotHost", 5, true}),
                         CaseName<RefusalCase>);

TEST_F(InviteTest, ANullArrayCallsNothing) {
    EXPECT_EQ(SendMessageW(m_hwnd, WM_NATIVE_ADD_ATTENDEE, 0, 2), 0);
    DrainUi();
    EXPECT_EQ(AddAttendeeCalls(), 0u);
    EXPECT_EQ(LogLines("stAttendee is nullptr").size(), 1u);
    EXPECT_TRUE(m_inviteHost.Results().empty());
    EXPECT_FALSE(Panel().window);
    EXPECT_TRUE(Released().empty());
}

struct PanelCase {
    const char* name;
    bool sendingData;
    bool independent;
};

class InvitePanelTest : public InviteTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(InvitePanelTest, ThePanelOpensOnceOnTheInviteesNotYetIn) {
    const PanelCase& c = GetParam();
    RunOnUi([&c] { ConfState::GetInstance()->SetIsSendData(c.sendingData); });
    Invite({Invitee("Bob", "2001")});
    const PanelView first = Panel();
    ASSERT_TRUE(first.window);
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(first.independent, c.independent);
    EXPECT_EQ(first.parent, c.independent ? GetDesktopWindow() : m_frame);
    ASSERT_TRUE(first.hasContainer);
    EXPECT_EQ(first.listType, ParticipantContainer::kListNotInConf);

    // A second invitation finds the panel shown and leaves its window alone.
    Invite({Invitee("Carol", "2002")});
    const PanelView second = Panel();
    EXPECT_EQ(second.hwnd, first.hwnd);
    EXPECT_EQ(second.listType, ParticipantContainer::kListNotInConf);
    EXPECT_EQ(LogLines("hWndParent = ").size(), 1u);
    EXPECT_EQ(AddAttendeeCalls(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Invite, InvitePanelTest,
                         ::testing::Values(PanelCase{"AttachedToTheFrame", false, false},
                                           PanelCase{"StandsAloneWhileSharing", true, true}),
                         CaseName<PanelCase>);

TEST_F(InviteTest, AnAttachedPanelIsMadeAnewWhenItMustStandAlone) {
    Invite({Invitee("Bob", "2001")});
    const PanelView attached = Panel();
    ASSERT_FALSE(attached.independent);
    RunOnUi([this] { ParticipantWnd::GetInstance()->CreateWndImpl(m_frame, true); });
    const PanelView alone = Panel();
    EXPECT_TRUE(alone.window);
    EXPECT_TRUE(alone.independent);
    EXPECT_FALSE(IsWindow(attached.hwnd));
    EXPECT_EQ(LogLines("Recreate window Participant").size(), 1u);
    // The new window starts on the meeting's list again.
    EXPECT_EQ(alone.listType, ParticipantContainer::kListInConf);
}

TEST_F(InviteTest, TheAttachedPanelGoesWithTheFrame) {
    Invite({Invitee("Bob", "2001")});
    ASSERT_TRUE(Panel().window);
    RunOnUi([this] { Wnd()->GetConfFrameWorkWnd().DestroyAllWnd(); });
    const PanelView panel = Panel();
    EXPECT_FALSE(panel.window);
    EXPECT_FALSE(panel.hasContainer);
    EXPECT_EQ(panel.hwnd, nullptr);
}

TEST_F(InviteTest, WithoutAFrameTheNotJoinedListWaitsForThePanel) {
    RunOnUi([this] { Wnd()->GetConfFrameWorkWnd().DestroyAllWnd(); });
    Invite({Invitee("Bob", "2001")});
    EXPECT_EQ(AddAttendeeCalls(), 1u);  // the invitation itself goes on
    EXPECT_FALSE(Panel().window);
    EXPECT_EQ(LogLines("Not in conf").size(), 1u);

    // The event handlers open the panel later; it shows the not-joined list at once.
    CreateFrame();
    RunOnUi([] { Handler().ShowParticipantWndIfHidden(); });
    DrainUi();
    const PanelView panel = Panel();
    ASSERT_TRUE(panel.window);
    EXPECT_FALSE(panel.independent);
    EXPECT_EQ(panel.listType, ParticipantContainer::kListNotInConf);

    // An open panel is left as it is.
    RunOnUi([] { Handler().ShowParticipantWndIfHidden(); });
    DrainUi();
    EXPECT_EQ(Panel().hwnd, panel.hwnd);
    EXPECT_EQ(LogLines("hWndParent = ").size(), 2u);  // the invitation's and the first handler call's
}

TEST_F(InviteTest, ClosingThePanelForgetsAWaitingNotJoinedRequest) {
    RunOnUi([this] { Wnd()->GetConfFrameWorkWnd().DestroyAllWnd(); });
    Invite({Invitee("Bob", "2001")});
    RunOnUi([] { ParticipantWnd::GetInstance()->DestroyWnd(); });
    CreateFrame();
    RunOnUi([this] { ParticipantWnd::GetInstance()->CreateWndImpl(m_frame, false); });
    EXPECT_EQ(Panel().listType, ParticipantContainer::kListInConf);
}

TEST_F(InviteTest, AnAudienceMemberGetsNoPanel) {
    RunOnUi([] {
        auto info = ConfState::GetInstance()->GetConfInfo();
        info.SetisAudience(1);
        ConfState::GetInstance()->SetConfInfo(info);
    });
    Invite({Invitee("Bob", "2001")});
    EXPECT_EQ(AddAttendeeCalls(), 1u);
    EXPECT_FALSE(Panel().window);
    EXPECT_EQ(LogLines("role: audience.").size(), 1u);
}

struct HiddenListCase {
    const char* name;
    bool inBreakout;
    bool offlineListHidden;
};

class InviteHiddenListTest : public InviteTest, public ::testing::WithParamInterface<HiddenListCase> {};

TEST_P(InviteHiddenListTest, ThePanelStaysOnTheMeetingsList) {
    const HiddenListCase& c = GetParam();
    RunOnUi([&c] {
        ConfState::GetInstance()->SetIsBreakoutSubConf(c.inBreakout);
        AppConfig::SetHideOfflineParticipantsList(c.offlineListHidden);
    });
    Invite({Invitee("Bob", "2001")});
    const PanelView panel = Panel();
    ASSERT_TRUE(panel.window);
    EXPECT_EQ(panel.listType, ParticipantContainer::kListInConf);
}

INSTANTIATE_TEST_SUITE_P(Invite, InviteHiddenListTest,
                         ::testing::Values(HiddenListCase{"InABreakoutRoom", true, false},
                                           HiddenListCase{"HostHidesTheList", false, true}),
                         CaseName<HiddenListCase>);

}  // namespace
