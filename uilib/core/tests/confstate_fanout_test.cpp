// Subscriptions and the three ways of publishing a state change to windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "confstate_windows.h"

namespace confstate_test {
namespace {

using S = ConfState;

TEST_F(StoreTest, OverlappingSubscriptionsMergeIntoOneSortedList) {
    HWND w = Window({9, 3, 27, 3});
    store->Subscribe(w, {27, 1, 9});
    EXPECT_EQ(store->GetSubscribedIds(w), (std::vector<int32_t>{1, 3, 9, 27}));

    store->PublishState(S::STATEID_JOIN_STATUS_CHANGE);   // 9: shared by both lists
    store->PublishState(S::STATEID_INVITE_STATE_CHANGE);  // 10: nobody
    EXPECT_EQ(Delivered(), (std::vector<int32_t>{S::STATEID_JOIN_STATUS_CHANGE}));
}

TEST_F(StoreTest, PostedMessageCarriesIdAndValueAndArrivesAfterThePublisherReturns) {
    HWND w = Window({S::STATEID_LAYOUT_MODE_CHANGE});
    store->PublishState(S::STATEID_LAYOUT_MODE_CHANGE, 0x7654321);
    EXPECT_TRUE(Log().empty()) << "a posted notification must wait for the message loop";
    Pump();
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].hwnd, w);
    EXPECT_EQ(Log()[0].id, S::STATEID_LAYOUT_MODE_CHANGE);
    EXPECT_EQ(Log()[0].value, 0x7654321);
}

TEST_F(StoreTest, WindowsAreReachedInAscendingHandleOrder) {
    HWND a = MakeRecordingWindow();
    HWND b = MakeRecordingWindow();
    HWND c = MakeRecordingWindow();
    windows = {a, b, c};
    // Subscribed in reverse; delivery follows the handles' numeric order.
    store->Subscribe(c, {5});
    store->Subscribe(a, {5});
    store->Subscribe(b, {5});
    store->PublishState(S::STATEID_VIDEO_MEMBER_COUNT_CHANGE);
    Pump();
    std::vector<HWND> order;
    for (const Received& r : Log()) order.push_back(r.hwnd);
    std::vector<HWND> expected{a, b, c};
    std::sort(expected.begin(), expected.end(),
              [](HWND x, HWND y) { return reinterpret_cast<uintptr_t>(x) < reinterpret_cast<uintptr_t>(y); });
    EXPECT_EQ(order, expected);
}

TEST_F(StoreTest, DestroyedWindowIsDroppedAtTheNextPublicationOfAnyId) {
    HWND gone = Window({S::STATEID_MIC_STATE_CHANGE});
    HWND live = Window({S::STATEID_MIC_STATE_CHANGE});
    DestroyWindow(gone);
    EXPECT_TRUE(store->HasSubscriber(gone));

    store->PublishState(S::STATEID_START_SHARE);  // an id neither window wants
    EXPECT_FALSE(store->HasSubscriber(gone));
    EXPECT_TRUE(store->HasSubscriber(live));

    store->PublishState(S::STATEID_MIC_STATE_CHANGE);
    EXPECT_EQ(Delivered(gone), std::vector<int32_t>{});
    EXPECT_EQ(Delivered(live), std::vector<int32_t>{S::STATEID_MIC_STATE_CHANGE});
}

TEST_F(StoreTest, NullHandleIsCountedEnteredAndDroppedByTheNextPublication) {
    std::vector<std::string> events;
    ConfStateServices services;
    services.addCustomUtEvent = [&](const std::string& id, const std::string& t1, const std::string& t2,
                                    const std::string& json) {
        events.push_back(id + "|" + t1 + "|" + t2 + "|" + json);
    };
    store->SetServices(services);

    store->Subscribe(nullptr, {1});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("ut_event_errorCode_counter|IsWindow|ConfState."
                              "Subscribe|{\"scene\":\"IsWindow\","
                              "\"error_code\":\"hWnd: 0; pid: ",
                              0),
              0u)
        << events[0];
    EXPECT_TRUE(store->HasSubscriber(nullptr));
    store->PublishState(S::STATEID_CAMERA_STATE_CHANGE);
    EXPECT_FALSE(store->HasSubscriber(nullptr));
}

TEST_F(StoreTest, UnSubscribeRemovesTheWholeEntry) {
    HWND w = Window({0, 1, 2});
    store->UnSubscribe(w);
    store->UnSubscribe(w);  // no entry: nothing happens
    store->PublishState(S::STATEID_MIC_STATE_CHANGE);
    EXPECT_TRUE(Delivered().empty());
    EXPECT_TRUE(store->GetSubscribedIds(w).empty());
}

TEST_F(StoreTest, PublishStateToReachesOnlyTheAskingWindow) {
    HWND asker = Window({S::STATEID_HOST_RESPONSE});
    HWND other = Window({S::STATEID_HOST_RESPONSE});
    HWND notSubscribed = Window({S::STATEID_MIC_STATE_CHANGE});
    HWND noEntry = MakeRecordingWindow();
    windows.push_back(noEntry);

    store->PublishStateTo(asker, S::STATEID_HOST_RESPONSE, 42);
    store->PublishStateTo(notSubscribed, S::STATEID_HOST_RESPONSE, 1);
    store->PublishStateTo(noEntry, S::STATEID_HOST_RESPONSE, 1);
    Pump();
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].hwnd, asker);
    EXPECT_EQ(Log()[0].value, 42);
    EXPECT_FALSE(store->HasSubscriber(noEntry));
    EXPECT_TRUE(store->HasSubscriber(other));

    DestroyWindow(other);
    store->PublishStateTo(other, S::STATEID_HOST_RESPONSE, 1);
    EXPECT_FALSE(store->HasSubscriber(other)) << "a dead target loses its entry";
    EXPECT_TRUE(store->HasSubscriber(asker));
}

// The record a synchronous publication hands out, and what each receiver saw of
// it.
struct Record {
    std::string text;
};
std::vector<std::string> g_seenDuringDelivery;

TEST_F(StoreTest, SyncPublicationIsHandledBeforeReturnAndReleasedAfterTheLastWindow) {
    g_seenDuringDelivery.clear();
    SetOnReceive([](const Received& r) { g_seenDuringDelivery.push_back(reinterpret_cast<Record*>(r.value)->text); });
    Window({S::STATEID_CHAT_MESSAGE_UPDATE});
    Window({S::STATEID_CHAT_MESSAGE_UPDATE});
    Window({S::STATEID_NEW_CHAT_MSG});

    auto record = std::make_unique<Record>(Record{"hello"});
    int releases = 0;
    size_t deliveredAtRelease = 0;
    store->PublishStateSync(S::STATEID_CHAT_MESSAGE_UPDATE, record.release(), [&](void* value) {
        ++releases;
        deliveredAtRelease = Log().size();
        std::unique_ptr<Record> owned(static_cast<Record*>(value));
    });
    // Handled inside the call, with the record still alive; nothing waits in the
    // queue.
    EXPECT_EQ(g_seenDuringDelivery, (std::vector<std::string>{"hello", "hello"}));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(deliveredAtRelease, 2u);
    Pump();
    EXPECT_EQ(Log().size(), 2u);
}

TEST_F(StoreTest, SyncPublicationWithNullValueDoesNotRelease) {
    Window({S::STATEID_NEW_CHAT_MSG});
    bool released = false;
    store->PublishStateSync(S::STATEID_NEW_CHAT_MSG, nullptr, [&](void*) { released = true; });
    EXPECT_EQ(Ids(), std::vector<int32_t>{S::STATEID_NEW_CHAT_MSG});
    EXPECT_FALSE(released);
}

TEST_F(StoreTest, SyncPublicationDropsDeadWindows) {
    HWND gone = Window({S::STATEID_NEW_CHAT_MSG});
    DestroyWindow(gone);
    int64_t id = 7;
    store->PublishStateSync(S::STATEID_NEW_CHAT_MSG, &id, [](void*) {});
    EXPECT_FALSE(store->HasSubscriber(gone));
    EXPECT_TRUE(Log().empty());
}

// A handler that unsubscribes during a synchronous delivery must not disturb
// the walk.
ConfState* g_store = nullptr;
TEST_F(StoreTest, HandlerMayUnsubscribeDuringSyncDelivery) {
    g_store = store.get();
    SetOnReceive([](const Received& r) { g_store->UnSubscribe(r.hwnd); });
    HWND a = Window({S::STATEID_NEW_CHAT_MSG});
    HWND b = Window({S::STATEID_NEW_CHAT_MSG});
    int64_t id = 1;
    store->PublishStateSync(S::STATEID_NEW_CHAT_MSG, &id, [](void*) {});
    EXPECT_EQ(Log().size(), 2u);
    EXPECT_FALSE(store->HasSubscriber(a));
    EXPECT_FALSE(store->HasSubscriber(b));
}

// Publishers with fixed ids: what each one delivers, in order, with its value.
class PublisherTest : public StoreTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(PublisherTest, DeliversItsIdsInOrder) {
    WindowForAllIds();
    GetParam().call(*store);
    EXPECT_EQ(Got(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fixed, PublisherTest,
    ::testing::Values(
        CallCase{"AttendeeSize", [](ConfState& s) { s.PublishAttendeeSizeChanged(); }, {{97, 0}, {16, 0}, {99, 0}}},
        CallCase{"LiveWebinarState", [](ConfState& s) { s.PublishLiveWebinarStateChanged(); }, {{272, 0}, {131, 1}}},
        CallCase{"JoinBreakoutLowByte", [](ConfState& s) { s.PublishJoinBreakoutConf(0x1FF); }, {{163, 0xFF}}},
        CallCase{"WebLiveVideoLowByte", [](ConfState& s) { s.PublishWebLiveVideoStart(0x301); }, {{271, 1}}},
        CallCase{"JoinOrCreateKind", [](ConfState& s) { s.PublishJoinOrCreateConf(7); }, {{175, 7}}},
        CallCase{"GalleryEqualNumbers", [](ConfState& s) { s.PublishGalleryMaxNumberChanged(9, 9); }, {}},
        CallCase{"GalleryNewNumber", [](ConfState& s) { s.PublishGalleryMaxNumberChanged(9, 16); }, {{127, 0}}},
        CallCase{"InviteStateUnchanged", [](ConfState& s) { s.SetInviteState(0); }, {}},
        CallCase{"InviteStateChangedTwice",
                 [](ConfState& s) {
                     s.SetInviteState(2);
                     s.SetInviteState(2);
                 },
                 {{10, 0}}},
        CallCase{"ShareCaptureType", [](ConfState& s) { s.PublishShareCaptureTypeChanged(1); }, {{261, 0}}},
        CallCase{"BreakoutStateWithoutRooms", [](ConfState& s) { s.PublishBreakoutConfStateChanged(); }, {{159, 0}}},
        CallCase{"CustomUi",
                 [](ConfState& s) {
                     s.UpdateCustomUIImage();
                     s.UpdateCustomUIText();
                     s.UpdateToolBarRecordBtn();
                 },
                 {{259, 0}, {258, 0}, {257, 0}}},
        CallCase{"DeviceValue", [](ConfState& s) { s.PublishDeviceChanged(0); }, {{131, 0}}}),
    CallCaseName);

TEST_F(StoreTest, JoinBreakoutStoresItsLowByte) {
    store->PublishJoinBreakoutConf(0x101);
    EXPECT_EQ(store->GetBreakoutJoinState(), 1);
}

TEST_F(StoreTest, ShareCaptureTypeIsStoredAndHandedToTheWindowExclusion) {
    std::vector<int> handed;
    ConfStateServices services;
    services.setWindowDisplayAffinityOnCapTypeChange = [&](int type) { handed.push_back(type); };
    store->SetServices(services);
    EXPECT_EQ(store->GetShareCaptureType(), 4);
    store->PublishShareCaptureTypeChanged(1);
    EXPECT_EQ(store->GetShareCaptureType(), 1);
    EXPECT_EQ(handed, std::vector<int>{1});
}

TEST_F(StoreTest, EndOfBreakoutRoomsDropsTheBroadcastGroups) {
    std::vector<std::string> notices;
    ConfStateServices services;
    services.getBreakoutConfState = [] { return 0; };
    services.notifyChatGroupChanged = [&](const std::string& o, const std::string& n) {
        notices.push_back("im:" + o + ">" + n);
    };
    services.notifyCIMGroupChanged = [&](const std::string& o, const std::string& n) {
        notices.push_back("cim:" + o + ">" + n);
    };
    store->SetServices(services);
    store->SetConfBroadcastIMGroupId("b-im");
    store->SetConfBroadcastCIMGroupId("b-cim");
    notices.clear();

    store->PublishBreakoutConfStateChanged();
    EXPECT_EQ(notices, (std::vector<std::string>{"im:b-im>", "cim:b-cim>"}));
    EXPECT_TRUE(store->GetConfBroadcastIMGroupId().empty());
    EXPECT_TRUE(store->GetConfBroadcastCIMGroupId().empty());

    // While rooms run the groups stay.
    services.getBreakoutConfState = [] { return 2; };
    store->SetServices(services);
    store->SetConfBroadcastIMGroupId("b2");
    notices.clear();
    store->PublishBreakoutConfStateChanged();
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(store->GetConfBroadcastIMGroupId(), "b2");
}

TEST(ConfStateInstance, EveryThreadGetsTheSameStore) {
    std::vector<std::thread> threads;
    std::vector<ConfState*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = ConfState::GetInstance(); });
    }
    for (auto& t : threads) t.join();
    ASSERT_NE(seen[0], nullptr);
    for (ConfState* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(ConfState::GetInstance(), seen[0]);
}

// Subscriptions from other threads while the table is walked: the walk never
// sees a half-changed list.
TEST_F(StoreTest, SubscriptionsFromOtherThreadsDuringPublication) {
    HWND w = Window({S::STATEID_MIC_STATE_CHANGE});
    std::atomic<bool> stop{false};
    std::vector<std::thread> churn;
    for (int t = 0; t < 3; ++t) {
        churn.emplace_back([&, t] {
            while (!stop.load()) {
                HWND fake = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7000000 + t));
                store->Subscribe(fake, {0, 1, 2});
                store->UnSubscribe(fake);
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        store->PublishState(S::STATEID_MIC_STATE_CHANGE);
        if (i % 100 == 0) Pump();
    }
    stop = true;
    for (auto& t : churn) t.join();
    EXPECT_EQ(Delivered(w).size(), 2000u);
}

}  // namespace
}  // namespace confstate_test

namespace confstate_test {
namespace {

// A synchronous publication from another thread waits for the owner thread to handle it.
std::atomic<int> g_handled{0};

TEST_F(StoreTest, SyncPublicationFromAnotherThreadWaitsForTheOwner) {
    g_handled = 0;
    SetOnReceive([](const Received&) { ++g_handled; });
    Window({S::STATEID_NEW_CHAT_MSG});
    Window({S::STATEID_NEW_CHAT_MSG});

    std::atomic<bool> returned{false};
    std::atomic<int> handledAtRelease{-1};
    std::thread publisher([&] {
        auto id = std::make_unique<int64_t>(5);
        store->PublishStateSync(S::STATEID_NEW_CHAT_MSG, id.release(), [&](void* value) {
            handledAtRelease = g_handled.load();
            std::unique_ptr<int64_t> owned(static_cast<int64_t*>(value));
        });
        returned = true;
    });
    // The owner thread serves the sent messages while it pumps.
    while (!returned) {
        Pump();
        std::this_thread::yield();
    }
    publisher.join();
    EXPECT_EQ(g_handled.load(), 2);
    EXPECT_EQ(handledAtRelease.load(), 2) << "the copy is released only after both windows handled it";
}

}  // namespace
}  // namespace confstate_test
