// Roles and the breakout-room decisions, from the core SDK's live answers.

#include <gtest/gtest.h>

#include <string>

#include "confstate_windows.h"

namespace confstate_test {
namespace {

struct BreakoutCase {
    const char* name;
    int role;  // 1 host, 2 audience, 3 co-host, 0 attendee
    bool coHost;
    int state;  // breakout state: 0 none, 2 running, 3 ending
    int freeChoice;
    const char* breakoutId;
    bool inSubConf;
    int support;
    int capability12;
    bool invited;
    bool showButton;
    bool askHelp;
};

class BreakoutTest : public StoreTest, public ::testing::WithParamInterface<BreakoutCase> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        const BreakoutCase& c = GetParam();
        ConfStateServices services;
        services.getSelfRole = [&c] { return c.role; };
        services.getBreakoutConfState = [&c] { return c.state; };
        services.getBreakoutFreeChoice = [&c] { return c.freeChoice; };
        services.getSelfBreakoutId = [&c] { return std::string(c.breakoutId); };
        services.getConfIsSupportBreakoutConf = [&c] { return c.support; };
        services.getClientCapability = [&c](int index) { return index == 12 ? c.capability12 : 0; };
        store->SetServices(services);
        store->SetIsCoHost(c.coHost);
        store->SetIsBreakoutSubConf(c.inSubConf);
    }
};

TEST_P(BreakoutTest, Decides) {
    const BreakoutCase& c = GetParam();
    EXPECT_EQ(store->IsInvitedToBreakoutConf(), c.invited);
    EXPECT_EQ(store->IsShowBreakoutConfButton(), c.showButton);
    EXPECT_EQ(store->IsShowAskHelpButton(), c.askHelp);
    EXPECT_EQ(store->IsShowBreakoutConfButtonInSubConf(), c.showButton && c.inSubConf);
    EXPECT_EQ(store->IsShowBreakoutConfButtonInMainConf(), c.showButton && !c.inSubConf);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, BreakoutTest, ::testing::Values(
    //            name                          role coH  st free id    sub    sup cap  invited showBtn help
    BreakoutCase{"HostAlwaysWithSupport",        1, false, 0, 0, "",    false, 1,  1,  false,  true,  false},
    BreakoutCase{"HostWithoutMeetingSupport",    1, false, 2, 0, "",    false, 0,  1,  false,  false, false},
    BreakoutCase{"HostWithoutCapability",        1, false, 2, 0, "",    false, 1,  0,  false,  false, false},
    BreakoutCase{"AttendeeNotInvited",           0, false, 2, 0, "",    false, 1,  1,  false,  false, false},
    BreakoutCase{"AttendeeInvitedWhileRunning",  0, false, 2, 0, "b7",  false, 1,  1,  true,   true,  false},
    BreakoutCase{"InvitationNotEnoughWhenEnding",0, false, 3, 0, "b7",  false, 1,  1,  true,   false, false},
    BreakoutCase{"IdZeroIsNoInvitation",         0, false, 2, 0, "0",   false, 1,  1,  false,  false, false},
    BreakoutCase{"FreeChoiceWhileEnding",        0, false, 3, 1, "",    false, 1,  1,  false,  true,  false},
    BreakoutCase{"CoHostChoosesFreely",          3, true,  2, 0, "",    false, 1,  1,  false,  true,  false},
    BreakoutCase{"InRoomAsksForHelp",            0, false, 2, 0, "b7",  true,  1,  1,  false,  false, true},
    BreakoutCase{"InRoomWithFreeChoice",         0, false, 2, 1, "b7",  true,  1,  1,  false,  true,  true},
    BreakoutCase{"InRoomHelpNeedsRunningRooms",  0, false, 3, 0, "b7",  true,  1,  1,  false,  false, false},
    BreakoutCase{"InRoomHelpNeedsCapability",    0, false, 2, 0, "b7",  true,  1,  0,  false,  false, false},
    BreakoutCase{"HostInRoomNeverAsksForHelp",   1, false, 2, 0, "b7",  true,  1,  1,  false,  true,  false}),
    [](const ::testing::TestParamInfo<BreakoutCase>& info) { return std::string(info.param.name); });
// clang-format on

struct RoleCase {
    int role;
    int authority;
    bool chairman;
    bool chairmanOrCohost;
};

class RoleTest : public StoreTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(RoleTest, AuthorityFromRole) {
    const int role = GetParam().role;
    ConfStateServices services;
    services.getSelfRole = [role] { return role; };
    store->SetServices(services);
    EXPECT_EQ(store->GetAuthority(), GetParam().authority);
    EXPECT_EQ(store->IsChairMan(), GetParam().chairman);
    EXPECT_EQ(store->IsChairmanOrCohost(), GetParam().chairmanOrCohost);
}

INSTANTIATE_TEST_SUITE_P(Rules, RoleTest,
                         ::testing::Values(RoleCase{1, 3, true, true}, RoleCase{3, 2, false, true},
                                           RoleCase{2, 0, false, false}, RoleCase{0, 1, false, false},
                                           RoleCase{4, 1, false, false}));

TEST_F(StoreTest, BreakoutStateQueries) {
    int state = 0;
    ConfStateServices services;
    services.getBreakoutConfState = [&state] { return state; };
    store->SetServices(services);
    const struct {
        int state;
        bool started, running, idle;
    } table[] = {{0, false, false, true}, {1, false, false, true}, {2, true, true, false}, {3, false, true, false}};
    for (const auto& row : table) {
        state = row.state;
        EXPECT_EQ(store->GetIsBreakoutConfStarted(), row.started) << row.state;
        EXPECT_EQ(store->GetIsBreakoutConfRunning(), row.running) << row.state;
        EXPECT_EQ(store->GetIsBreakoutConfIdle(), row.idle) << row.state;
    }
}

}  // namespace
}  // namespace confstate_test
