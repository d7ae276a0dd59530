// Booking and cancelling meetings on the hidden main window: the host's request reaches the
// simulated core SDK in the core SDK's record, every posted copy is freed once and zeroed.

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <memory>
#include <string>

#include "controller/native_controller.h"
#include "controller_sim.h"
#include "mainwnd/native_main_wnd.h"
#include "mainwnd_conf_fixture.h"
#include "uithread/native_main_wnd_manager.h"
#include "uithread/native_request_records.h"

namespace {

constexpr uint32_t kNoRecord = static_cast<uint32_t>(-1);

// A booking copy as the request layer posts it: record and attendee array on the heap.
template <class Record>
Record* PostedBooking(const char* subject, uint32_t attendees) {
    auto* request = new Record{};
    std::strncpy(request->subject, subject, sizeof request->subject - 1);
    std::strncpy(request->guestPassword, "guest-secret", sizeof request->guestPassword - 1);
    request->confLen = 45;
    request->numOfAttendee = attendees;
    if (attendees != 0) {
        request->attendees = new AttendeeBaseInfo[attendees]{};
    }
    return request;
}

// The simulated core SDK books only for a signed-in user.
void SignIn() {
    KIVSDK::tagLoginByAccountParam login{};
    std::strncpy(login.account, "alice", sizeof login.account - 1);
    ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::GetPrivateLoginApi()->LoginByAccount(&login), 0);
}

class MainWndManageTest : public MainWndConfTest {
protected:
    void SetUp() override {
        MainWndConfTest::SetUp();
        SignIn();
        NativeController::SetNativeConfServiceCbk(&m_results);
    }

    std::vector<std::string> ResultNames() const {
        std::vector<std::string> names;
        for (const auto& call : m_results.calls) {
            names.push_back(call.name);
        }
        return names;
    }

    ControllerHostRecorder m_results;
};

struct BookingCase {
    const char* name;
    UINT message;
    bool cycle;
    const char* operation;  // the core SDK's call
    const char* argument;
    const char* result;  // the host's result callback
    bool returnsResult;  // the handler answers with the core SDK's code
};

const BookingCase kBookings[] = {
    {"book", WM_NATIVE_BOOK_CONF, false, "IKivConfMgr.BookConf", "bookParam", "OnBookConfResult", false},
    {"book_ctd", WM_NATIVE_BOOK_CTD_CONF, false, "IKivPrivateConfMgr.BookCtdConf", "bookParam", "OnBookConfResult",
     true},
    {"book_cycle", WM_NATIVE_BOOK_CYCLE_CONF, true, "IKivConfMgr.BookCycleConf", "cycleParam", "OnBookCycleConfResult",
     true},
};

class BookingHandlerTest : public MainWndManageTest, public ::testing::WithParamInterface<BookingCase> {
protected:
    WPARAM Posted(const char* subject) const {
        return GetParam().cycle ? reinterpret_cast<WPARAM>(PostedBooking<CycleConfParam>(subject, 3))
                                : reinterpret_cast<WPARAM>(PostedBooking<BookConfParam>(subject, 3));
    }
    size_t RecordSize() const { return GetParam().cycle ? sizeof(CycleConfParam) : sizeof(BookConfParam); }
};

TEST_P(BookingHandlerTest, HandsTheRecordToTheCoreSdkAndFreesItZeroed) {
    const BookingCase& c = GetParam();
    EXPECT_EQ(Send(c.message, Posted("Quarterly"), 0), 0);
    ASSERT_EQ(CountOf(c.operation), 1u);
    const Json::Value sent = LastRecord(c.operation, c.argument);
    EXPECT_EQ(sent["subject"].asString(), "Quarterly");
    EXPECT_EQ(sent["numOfAttendee"].asUInt(), 3u);
    EXPECT_EQ(sent["confLen"].asUInt(), 45u);
    EXPECT_TRUE(m_results.calls.empty());
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].size, RecordSize());
    EXPECT_TRUE(released[0].zeroed);
}

TEST_P(BookingHandlerTest, ARefusedBookingIsReportedToTheHostAtOnce) {
    const BookingCase& c = GetParam();
    Load(std::string(R"({"operations": {")") + c.operation + R"(": {"result": 414100050}}})");
    const LRESULT result = Send(c.message, Posted("Refused"), 0);
    EXPECT_EQ(result, c.returnsResult ? 414100050 : 0);
    ASSERT_EQ(m_results.calls.size(), 1u);
    EXPECT_EQ(m_results.calls[0].name, c.result);
    EXPECT_EQ(m_results.calls[0].code, 414100050u);
    ASSERT_EQ(ReleasedRequests().size(), 1u);
    EXPECT_TRUE(ReleasedRequests()[0].zeroed);
}

INSTANTIATE_TEST_SUITE_P(Bookings, BookingHandlerTest, ::testing::ValuesIn(kBookings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWndManageTest, ACycleBookingCarriesItsRecurrence) {
    auto* request = PostedBooking<CycleConfParam>("Standup", 0);
    request->cycleParam.startTimeStamp = 1700000000000;
    request->cycleParam.endTimeStamp = 1702592000000;
    request->cycleParam.cycleType = 1;
    request->cycleParam.interval = 2;
    EXPECT_EQ(Send(WM_NATIVE_BOOK_CYCLE_CONF, reinterpret_cast<WPARAM>(request), 0), 0);
    const Json::Value sent = LastRecord("IKivConfMgr.BookCycleConf", "cycleParam");
    EXPECT_EQ(sent["subject"].asString(), "Standup");
    EXPECT_EQ(sent["cycleParam"]["startTimeStamp"].asInt64(), 1700000000000);
    EXPECT_EQ(sent["cycleParam"]["endTimeStamp"].asInt64(), 1702592000000);
    EXPECT_EQ(sent["cycleParam"]["interval"].asUInt(), 2u);
    EXPECT_EQ(ReleasedRequests().size(), 1u);
}

// Missing records: the plain booking still reaches the controller, which reports -1; the
// click-to-dial booking stops quietly; the recurring one answers "Common failure.".
TEST_F(MainWndManageTest, MissingBookingRecords) {
    EXPECT_EQ(Send(WM_NATIVE_BOOK_CONF, 0, 0), 0);
    ASSERT_EQ(m_results.calls.size(), 1u);
    EXPECT_EQ(m_results.calls[0].name, "OnBookConfResult");
    EXPECT_EQ(m_results.calls[0].code, kNoRecord);
    EXPECT_EQ(Send(WM_NATIVE_BOOK_CTD_CONF, 0, 0), 0);
    EXPECT_EQ(Send(WM_NATIVE_BOOK_CYCLE_CONF, 0, 0), NativeMainWnd::kErrCommonFailure);
    EXPECT_EQ(m_results.calls.size(), 1u);
    EXPECT_EQ(CountOf("IKivConfMgr.BookConf") + CountOf("IKivPrivateConfMgr.BookCtdConf") +
                  CountOf("IKivConfMgr.BookCycleConf"),
              0u);
    EXPECT_TRUE(ReleasedRequests().empty());
}

TEST_F(MainWndManageTest, CancelsPassTheSendersRecordAndLeaveItToIt) {
    CancelCycleConfParam whole{};
    std::strncpy(whole.confId, "987654321", sizeof whole.confId - 1);
    whole.endOnlineConf = 1;
    EXPECT_EQ(Send(WM_NATIVE_CANCEL_CYCLE_CONF, reinterpret_cast<WPARAM>(&whole), 0), 0);
    const Json::Value sent = LastRecord("IKivConfMgr.CancelCycleConf", "cancelParam");
    EXPECT_EQ(sent["confId"].asString(), "987654321");
    EXPECT_EQ(sent["endOnlineConf"].asUInt(), 1u);

    Load(R"({"operations": {"IKivConfMgr.CancelSubCycleConf": {"result": 414100060}}})");
    CancelSubCycleConfParam one{};
    std::strncpy(one.confId, "900100", sizeof one.confId - 1);
    std::strncpy(one.subConfId, "sub-7", sizeof one.subConfId - 1);
    EXPECT_EQ(Send(WM_NATIVE_CANCEL_SUB_CYCLE_CONF, reinterpret_cast<WPARAM>(&one), 0), 414100060);
    EXPECT_EQ(LastRecord("IKivConfMgr.CancelSubCycleConf", "cancelParam")["subConfId"].asString(), "sub-7");
    EXPECT_EQ(ResultNames(), std::vector<std::string>{"OnCancelSubCycleConfResult"});
    EXPECT_TRUE(ReleasedRequests().empty());
    EXPECT_STREQ(one.subConfId, "sub-7");  // the sender's record is untouched
}

// ---- Editing booked meetings ----

// The simulated core SDK numbers booked meetings from 800000001 after a reset.
std::string BookDirectly() {
    KIVSDK::tagBookConfParam book{};
    std::strncpy(book.subject, "Planning", sizeof book.subject - 1);
    EXPECT_EQ(KIVSDK::KivNativeSDK::GetConfMgrApi()->BookConf(&book), 0);
    return "800000001";
}

TEST_F(MainWndManageTest, AnEditOfABookedMeetingReachesTheCoreSdkAndIsFreedZeroed) {
    const std::string confId = BookDirectly();
    auto* edit = PostedBooking<EditConfParam>("Renamed", 2);
    std::strncpy(edit->confId, confId.c_str(), sizeof edit->confId - 1);
    EXPECT_EQ(Send(WM_NATIVE_MODIFY_CONF, reinterpret_cast<WPARAM>(edit), 0), 0);
    const Json::Value sent = LastRecord("IKivConfMgr.ModifyConf", "modifyParam");
    EXPECT_EQ(sent["confId"].asString(), confId);
    EXPECT_EQ(sent["subject"].asString(), "Renamed");
    EXPECT_EQ(sent["numOfAttendee"].asUInt(), 2u);
    EXPECT_TRUE(m_results.calls.empty());  // success arrives through the core SDK's callback
    const auto released = ReleasedRequests();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].size, sizeof(EditConfParam));
    EXPECT_TRUE(released[0].zeroed);
}

struct EditFailureCase {
    const char* name;
    UINT message;
    const char* operation;
    const char* hostResult;
    bool returnsResult;
};

class EditFailureTest : public MainWndManageTest, public ::testing::WithParamInterface<EditFailureCase> {};

TEST_P(EditFailureTest, AnEditOfAnUnknownMeetingIsReportedAtOnce) {
    const EditFailureCase& c = GetParam();
    const WPARAM request = c.message == WM_NATIVE_MODIFY_CONF
                               ? reinterpret_cast<WPARAM>(PostedBooking<EditConfParam>("Nowhere", 0))
                               : reinterpret_cast<WPARAM>(PostedBooking<ModifyCycleConfParam>("Nowhere", 0));
    const LRESULT result = Send(c.message, request, 0);
    ASSERT_EQ(CountOf(c.operation), 1u);
    ASSERT_EQ(m_results.calls.size(), 1u);
    EXPECT_EQ(m_results.calls[0].name, c.hostResult);
    EXPECT_NE(m_results.calls[0].code, 0u);
    EXPECT_EQ(result, c.returnsResult ? static_cast<LRESULT>(m_results.calls[0].code) : 0);
    ASSERT_EQ(ReleasedRequests().size(), 1u);
    EXPECT_TRUE(ReleasedRequests()[0].zeroed);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditFailureTest,
    ::testing::Values(EditFailureCase{"edit", WM_NATIVE_MODIFY_CONF, "IKivConfMgr.ModifyConf", "OnEditConfResult", false},
                      EditFailureCase{"edit_cycle", WM_NATIVE_MODIFY_CYCLE_CONF, "IKivConfMgr.ModifyCycleConf",
                                      "OnModifyCycleConfResult", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWndManageTest, MissingEditRecords) {
    EXPECT_EQ(Send(WM_NATIVE_MODIFY_CONF, 0, 0), 0);
    EXPECT_EQ(ResultNames(), std::vector<std::string>{"OnEditConfResult"});
    EXPECT_EQ(m_results.calls[0].code, kNoRecord);
    EXPECT_FALSE(m_log.backend().Find("pModifyConfInfo is nullptr").empty());
    EXPECT_EQ(Send(WM_NATIVE_MODIFY_CYCLE_CONF, 0, 0), NativeMainWnd::kErrCommonFailure);
    EXPECT_EQ(CountOf("IKivConfMgr.ModifyConf") + CountOf("IKivConfMgr.ModifyCycleConf"), 0u);
    EXPECT_EQ(m_results.calls.size(), 1u);
}

TEST_F(MainWndManageTest, ARecurringEditCarriesItsRecurrenceAndAnOccurrenceEditItsTime) {
    const std::string confId = BookDirectly();
    auto* series = PostedBooking<ModifyCycleConfParam>("Weekly", 0);
    std::strncpy(series->confId, confId.c_str(), sizeof series->confId - 1);
    series->cycleParam.startTimeStamp = 1700000000000;
    series->cycleParam.endTimeStamp = 1702592000000;
    EXPECT_EQ(Send(WM_NATIVE_MODIFY_CYCLE_CONF, reinterpret_cast<WPARAM>(series), 0), 0);
    const Json::Value sent = LastRecord("IKivConfMgr.ModifyCycleConf", "modifyParam");
    EXPECT_EQ(sent["confId"].asString(), confId);
    EXPECT_EQ(sent["cycleParam"]["endTimeStamp"].asInt64(), 1702592000000);

    // One occurrence: the sender keeps its record.
    ModifySubCycleConfParam one{};
    std::strncpy(one.confId, confId.c_str(), sizeof one.confId - 1);
    std::strncpy(one.subConfID, "occurrence-3", sizeof one.subConfID - 1);
    one.startTimeStamp = 1700600000000;
    EXPECT_EQ(Send(WM_NATIVE_MODIFY_SUB_CYCLE_CONF, reinterpret_cast<WPARAM>(&one), 0), 0);
    const Json::Value occurrence = LastRecord("IKivConfMgr.ModifySubCycleConf", "modifyParam");
    EXPECT_EQ(occurrence["subConfID"].asString(), "occurrence-3");
    EXPECT_EQ(occurrence["startTimeStamp"].asInt64(), 1700600000000);
    EXPECT_TRUE(m_results.calls.empty());

    Load(R"({"operations": {"IKivConfMgr.ModifySubCycleConf": {"result": 414100070}}})");
    EXPECT_EQ(Send(WM_NATIVE_MODIFY_SUB_CYCLE_CONF, reinterpret_cast<WPARAM>(&one), 0), 414100070);
    EXPECT_EQ(ResultNames(), std::vector<std::string>{"OnModifySubCycleConfResult"});
}

// ---- Past meetings and small queries ----

TEST_F(MainWndManageTest, HistoryQueriesPassTheirTimesOrIdAndFreeTheCopies) {
    EXPECT_EQ(Send(WM_NATIVE_QUERY_HISTORY_CONF_LIST, reinterpret_cast<WPARAM>(new HistoryConfQueryParam{100, 200}), 0),
              0);
    Json::Value args = LastRecord("IKivPrivateConfMgr.QueryHistoryConflist", "beginTime");
    EXPECT_EQ(args.asUInt64(), 100u);
    EXPECT_EQ(LastRecord("IKivPrivateConfMgr.QueryHistoryConflist", "endTime").asUInt64(), 200u);
    Send(WM_NATIVE_QUERY_LOCAL_HISTORY_CONF_LIST, reinterpret_cast<WPARAM>(new HistoryConfQueryParam{300, 400}), 0);
    EXPECT_EQ(LastRecord("IKivPrivateConfMgr.QueryLocalHistoryConflist", "endTime").asUInt64(), 400u);
    Send(WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE, reinterpret_cast<WPARAM>(new std::string("uuid-1")), 0);
    EXPECT_EQ(LastRecord("IKivPrivateConfMgr.QueryHistoryConfAttendee", "confUuid").asString(), "uuid-1");
    Send(WM_NATIVE_QUERY_HISTORY_CONF_RECORD_FILE, reinterpret_cast<WPARAM>(new std::string("uuid-2")), 0);
    EXPECT_EQ(LastRecord("IKivPrivateConfMgr.QueryHistoryConfRecordFile", "confUuid").asString(), "uuid-2");
    EXPECT_EQ(ReleasedRequests().size(), 4u);

    // Without a request nothing is asked.
    for (UINT message : {WM_NATIVE_QUERY_HISTORY_CONF_LIST, WM_NATIVE_QUERY_LOCAL_HISTORY_CONF_LIST,
                         WM_NATIVE_QUERY_HISTORY_CONF_ATTENDEE, WM_NATIVE_QUERY_HISTORY_CONF_RECORD_FILE}) {
        EXPECT_EQ(Send(message, 0, 0), 0);
    }
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.QueryHistoryConflist"), 1u);
    EXPECT_EQ(CountOf("IKivPrivateConfMgr.QueryHistoryConfRecordFile"), 1u);
}

TEST_F(MainWndManageTest, TheConferenceListIsReportedTwiceEvenWhenEmpty) {
    EXPECT_EQ(Send(WM_NATIVE_CK_GET_CONF_LIST, 0, 0), 0);
    EXPECT_EQ(CountOf("IKivConfMgr.GetConfListInfo"), 1u);
    EXPECT_EQ(ResultNames(), (std::vector<std::string>{"OnConfListNotify", "OnConfListNotifyForTandel"}));
    EXPECT_EQ(m_results.calls[0].attendees, 0u);
}

TEST_F(MainWndManageTest, TheSavedDeviceIsReadForItsType) {
    ASSERT_EQ(NativeController::SingleAddConfigCache("1", "42"), 0);
    DeviceQueryParam speaker{1};
    std::string name = "unchanged";
    EXPECT_EQ(Send(WM_NATIVE_QUERY_DEVICE_IN_DB, reinterpret_cast<WPARAM>(&speaker), reinterpret_cast<LPARAM>(&name)),
              0);
    EXPECT_EQ(name, "42");
    EXPECT_EQ(Send(WM_NATIVE_QUERY_DEVICE_IN_DB, reinterpret_cast<WPARAM>(&speaker), 0), 0);
    EXPECT_EQ(Send(WM_NATIVE_QUERY_DEVICE_IN_DB, 0, reinterpret_cast<LPARAM>(&name)), 0);
}

TEST_F(MainWndManageTest, ASliderCheckRefusedAtOnceIsReportedWithoutASlider) {
    Load(R"({"operations": {"IKivPrivateConfMgr.CheckNeedSliderAuth": {"result": 414100080}}})");
    EXPECT_EQ(Send(WM_NATIVE_REQUEST_VERIFY_CODE_OR_GET_SLIDER, reinterpret_cast<WPARAM>("13800000000"),
                   reinterpret_cast<LPARAM>("86")),
              414100080);
    EXPECT_EQ(LastRecord("IKivPrivateConfMgr.CheckNeedSliderAuth", "countryCode").asString(), "86");
    ASSERT_EQ(ResultNames(), std::vector<std::string>{"OnRequestVerifyCodeOrGetSliderResult"});
    EXPECT_EQ(m_results.calls[0].isP2P, 0u);  // no slider needed
    EXPECT_TRUE(m_results.calls[0].emptyRecords);

    Load(R"({"operations": {"IKivPrivateConfMgr.RefreshSlider": {"result": 414100081}}})");
    EXPECT_EQ(NativeController::RefreshSlider(), 414100081);
    ASSERT_EQ(m_results.calls.size(), 2u);
    EXPECT_EQ(m_results.calls[1].isP2P, 1u);
}

// ---- From the host's thread through the UI thread ----

class HostBookingTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        KIVSDK::tagAppInfoParamPrivate appInfo{};
        ASSERT_EQ(KIVSDK::KivPrivateNativeSDK::InitPrivate(&appInfo), 0);
        SignIn();
        ASSERT_TRUE(m_manager.Start());
    }
    void TearDown() override {
        m_manager.Stop();
        NativeController::SetNativeConfServiceCbk(nullptr);
        NativeController::SetMainHwnd(nullptr);
        kivsim::Shutdown();
    }
    // The simulator's journal, read as the window fixture reads it.
    struct Journal : MainWndConfTest {
        using MainWndConfTest::CountOf;
        using MainWndConfTest::LastRecord;
    };
    static size_t CountOf(const std::string& name) { return Journal::CountOf(name); }
    static Json::Value LastRecord(const std::string& name, const std::string& arg) {
        return Journal::LastRecord(name, arg);
    }

    NativeMainWndManager m_manager;
    ScopedRecordingLog m_log{3};
};

TEST_F(HostBookingTest, ABookingReachesTheCoreSdkThroughTheUiThread) {
    AttendeeBaseInfo attendees[2] = {};
    BookConfParam book{};
    std::strncpy(book.subject, "Board review", sizeof book.subject - 1);
    std::strncpy(book.guestPassword, "guest-secret", sizeof book.guestPassword - 1);
    book.startTimeStamp = 1700000000123;
    book.confLen = 90;
    book.numOfAttendee = 2;
    book.attendees = attendees;
    ASSERT_EQ(m_manager.BookConf(&book), 0);
    ASSERT_TRUE(WaitFor([] { return CountOf("IKivConfMgr.BookConf") == 1; }));
    const Json::Value sent = LastRecord("IKivConfMgr.BookConf", "bookParam");
    EXPECT_EQ(sent["subject"].asString(), "Board review");
    EXPECT_EQ(sent["startTimeStamp"].asInt64(), 1700000000123);
    EXPECT_EQ(sent["confLen"].asUInt(), 90u);
    EXPECT_EQ(sent["numOfAttendee"].asUInt(), 2u);
    EXPECT_STREQ(book.guestPassword, "guest-secret");  // the caller's record stays its own
}

TEST_F(HostBookingTest, ACycleBookingAndItsCancelReachTheCoreSdk) {
    CycleConfParam cycle{};
    std::strncpy(cycle.subject, "Weekly", sizeof cycle.subject - 1);
    cycle.cycleParam.cycleType = 1;
    ASSERT_EQ(m_manager.BookCycleConf(&cycle), 0);
    CancelCycleConfParam cancel{};
    std::strncpy(cancel.confId, "900200", sizeof cancel.confId - 1);
    ASSERT_EQ(m_manager.CancelCycleConf(&cancel), 0);
    ASSERT_TRUE(WaitFor([] { return CountOf("IKivConfMgr.CancelCycleConf") == 1; }));
    EXPECT_EQ(CountOf("IKivConfMgr.BookCycleConf"), 1u);
    EXPECT_EQ(LastRecord("IKivConfMgr.BookCycleConf", "cycleParam")["subject"].asString(), "Weekly");
    EXPECT_EQ(LastRecord("IKivConfMgr.CancelCycleConf", "cancelParam")["confId"].asString(), "900200");
}

TEST_F(HostBookingTest, AnEditReachesTheCoreSdkThroughTheUiThread) {
    AttendeeBaseInfo attendees[1] = {};
    EditConfParam edit{};
    std::strncpy(edit.confId, "800000009", sizeof edit.confId - 1);
    std::strncpy(edit.subject, "Moved", sizeof edit.subject - 1);
    std::strncpy(edit.guestPassword, "guest-secret", sizeof edit.guestPassword - 1);
    edit.numOfAttendee = 1;
    edit.attendees = attendees;
    ASSERT_EQ(m_manager.ModifyConf(&edit), 0);
    ASSERT_TRUE(WaitFor([] { return CountOf("IKivConfMgr.ModifyConf") == 1; }));
    EXPECT_EQ(LastRecord("IKivConfMgr.ModifyConf", "modifyParam")["subject"].asString(), "Moved");
    EXPECT_STREQ(edit.guestPassword, "guest-secret");  // the caller's record stays its own
}

}  // namespace
