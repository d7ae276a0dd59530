// Meeting-management results raised by the simulated core SDK: what the receivers copy reaches the
// handlers after the SDK's arguments are gone, and the handlers report it to the host.

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "callbacks/conf_mgr_result_callback.h"
#include "controller/kiv_list_impl.h"
#include "receiver_fixture.h"
#include "uisdk/dv_js_notify.h"
#include "util/tools.h"

namespace {

// One report the host received.
struct MgrReport {
    MgrReport(std::string kind_, uint32_t code_ = 0, std::string reason_ = {}, std::string confId_ = {},
              std::string text_ = {})
        : kind(std::move(kind_)),
          code(code_),
          reason(std::move(reason_)),
          confId(std::move(confId_)),
          text(std::move(text_)) {}
    std::string kind;
    uint32_t code = 0;
    std::string reason;
    std::string confId;              // meeting id of the report or of its record
    std::string text;                // a further text (subject, GUID, URL, ...)
    std::vector<std::string> names;  // attendees, rooms or files, in order
    size_t subConfs = 0;
    bool flag = false;
};

class MgrHost : public NullConfServiceCallback {
public:
    void OnJoinConfResult(const std::string& confId, uint32_t result, const std::string& reason, uint32_t) override {
        Add({"join", result, reason, confId});
    }
    void OnCreateConfFinishedNotify(uint32_t result, const std::string& reason,
                                    const KivHostSdk::tagCreateConfResult& info) override {
        Add({"createFinished", result, reason, info.confId, info.subject});
    }
    void OnCreateConfResult(uint32_t result, const std::string& reason,
                            const KivHostSdk::tagCreateConfResult& info) override {
        Add({"create", result, reason, info.confId, info.subject});
    }
    void OnJoinVmrConfConflictInfoNotify(const KivHostSdk::tagJoinConfFailedInfo& info) override {
        Add({"conflict", 0, "", info.confId, info.conflictConfSubject});
    }
    void OnBookConfResult(uint32_t result, const std::string& reason,
                          const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                          const KivHostSdk::tagConfDetail& detail) override {
        Add(Detail("book", result, reason, attendees, detail, 0));
    }
    void OnBookCycleConfResult(uint32_t result, const std::string& reason,
                               const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                               const KivHostSdk::tagConfDetail& detail,
                               std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) override {
        Add(Detail("bookCycle", result, reason, attendees, detail, subConfs.size()));
    }
    void OnConfDetailResult(uint32_t result, const std::string& reason,
                            const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                            const KivHostSdk::tagConfDetail& detail,
                            std::vector<KivHostSdk::tagSubCycleConfParam>& subConfs) override {
        Add(Detail("detail", result, reason, attendees, detail, subConfs.size()));
    }
    void OnCancelConfResult(uint32_t result, const std::string& reason) override { Add({"cancel", result, reason}); }
    void OnAcceptConfResult(uint32_t result, const std::string& reason) override { Add({"accept", result, reason}); }
    void OnVmrListResult(uint32_t result, const std::string& reason, const KivHostSdk::tagVmrInfo& self,
                         const std::list<KivHostSdk::tagVmrInfo>& vmrs) override {
        MgrReport report{"vmrList", result, reason, self.confId, self.name};
        for (const auto& vmr : vmrs) {
            report.names.push_back(vmr.name);
        }
        Add(report);
    }
    void OnRequestVerifyCodeOrGetSliderResult(uint32_t result, const std::string& reason, bool needSlider,
                                              const KivHostSdk::tagGetSliderResultInfo& info) override {
        MgrReport report{"slider", result, reason, "", info.sliderImageName};
        report.flag = needSlider;
        Add(report);
    }
    void OnCreateFolderResult(uint32_t result, const std::string& reason, const std::string& guid) override {
        Add({"folder", result, reason, "", guid});
    }
    void OnQueryDocAccessUrlResult(uint32_t result, const std::string& reason, const std::string& url,
                                   const std::string& guid) override {
        Add({"docUrl", result, reason, guid, url});
    }
    void OnQueryDocFileListsResult(uint32_t result, const std::string& reason,
                                   const std::list<KivHostSdk::tagDocFileInfo>& files) override {
        MgrReport report{"docFiles", result, reason};
        for (const auto& file : files) {
            report.names.push_back(file.name);
        }
        Add(report);
    }

    std::vector<MgrReport> Reports() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const MgrReport& report : Reports()) {
            kinds.push_back(report.kind);
        }
        return kinds;
    }

private:
    static MgrReport Detail(const char* kind, uint32_t result, const std::string& reason,
                            const std::list<KivHostSdk::tagAttendeeBaseInfo>& attendees,
                            const KivHostSdk::tagConfDetail& detail, size_t subConfs) {
        MgrReport report{kind, result, reason, detail.confId, detail.confSubject};
        for (const auto& attendee : attendees) {
            report.names.push_back(attendee.name);
        }
        report.subConfs = subConfs;
        return report;
    }
    void Add(MgrReport report) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(std::move(report));
    }
    std::mutex m_mutex;
    std::vector<MgrReport> m_reports;
};

class MgrResultTest : public ReceiverTest {
protected:
    void SetUp() override {
        ReceiverTest::SetUp();
        NativeController::SetNativeConfServiceCbk(&m_mgrHost);
        CTools::ClearShownToasts();
    }
    void TearDown() override {
        ReceiverTest::TearDown();
        CTools::ClearShownToasts();
    }

    // Raises Interface.Operation with the JSON arguments.
    void RaiseOp(const std::string& op, const std::string& args) {
        Raise(R"({"callback": ")" + op + R"(", "args": )" + args + "}");
    }

    static std::vector<std::string> ToastKeys() {
        std::vector<std::string> keys;
        for (const ErrorTipParam& toast : CTools::ShownToasts()) {
            keys.push_back(toast.textKey);
        }
        return keys;
    }

    static size_t JournalCalls(const std::string& op, const std::string& argText = "") {
        size_t count = 0;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call" && entry.op == op && entry.args.find(argText) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    MgrHost m_mgrHost;
};

constexpr const char* kMgr = "IKivConfMgrResultCallback.";
constexpr const char* kPrivMgr = "IKivPrivateConfMgrResultCallback.";

std::string Op(const char* iface, const char* op) { return std::string(iface) + op; }

// ---- Joining ----

class JoinSuccessTest : public MgrResultTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(JoinSuccessTest, ReachesHostAndServerClockThroughEitherInterface) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const uint64_t ticks = (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    const uint64_t nowMs = (ticks - 116444736000000000ULL) / 10000;
    // The server runs an hour ahead.
    const std::string server = std::to_string(nowMs + 3600000);
    RaiseOp(Op(GetParam(), "OnJoinConfSuccess"),
            R"([{"confId": "111", "joinStatus": 0, "meetingInfo": {"confId": "987654321", "subject": "Weekly",
                 "mediaType": 1, "serverCurrentTime": )" +
                server + "}}]");

    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "join");
    EXPECT_EQ(reports[0].confId, "987654321");
    EXPECT_EQ(reports[0].code, 0u);
    const int64_t diff = ConfState::GetInstance()->GetServerTimeDifference();
    EXPECT_GT(diff, 3000000);
    EXPECT_LE(diff, 3600000);
    EXPECT_FALSE(LogLines("recv nativesdk conf").empty());
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, JoinSuccessTest, ::testing::Values(kMgr, kPrivMgr));

struct JoinFailCase {
    const char* name;
    int result;
    const char* confId;  // of the failure record ("" for none)
    bool rejoinToast;    // "LANG_NATIVE_RECONNECT_REJOIN"
    bool conflict;       // the host hears of the room conflict
};

// Plug-in notifications seen by the join-failure tests.
std::mutex g_pluginMutex;
std::vector<std::pair<int32_t, Json::Value>> g_pluginNotes;
void RecordPluginNote(int32_t id, const Json::Value& param) {
    std::lock_guard<std::mutex> lock(g_pluginMutex);
    g_pluginNotes.emplace_back(id, param);
}

class JoinFailTest : public MgrResultTest, public ::testing::WithParamInterface<JoinFailCase> {
protected:
    void SetUp() override {
        MgrResultTest::SetUp();
        std::lock_guard<std::mutex> lock(g_pluginMutex);
        g_pluginNotes.clear();
        dv_js_notify::SetActiveNotifyFunction(&RecordPluginNote);
    }
    void TearDown() override {
        dv_js_notify::SetActiveNotifyFunction(nullptr);
        MgrResultTest::TearDown();
    }
    static std::vector<std::pair<int32_t, Json::Value>> PluginNotes() {
        std::lock_guard<std::mutex> lock(g_pluginMutex);
        return g_pluginNotes;
    }
};

TEST_P(JoinFailTest, ReportsCodeToHostAndResetsCoreData) {
    const JoinFailCase& c = GetParam();
    RaiseOp(Op(kMgr, "OnJoinConfFailed"), "[" + std::to_string(c.result) + R"(, "refused", {"confId": ")" + c.confId +
                                              R"(", "conflictConfSubject": "Other"}])");

    std::vector<std::string> kinds = m_mgrHost.Kinds();
    std::vector<std::string> expected;
    if (c.conflict) {
        expected.push_back("conflict");
    }
    expected.push_back("join");
    EXPECT_EQ(kinds, expected);
    const MgrReport join = m_mgrHost.Reports().back();
    EXPECT_EQ(join.code, static_cast<uint32_t>(c.result));
    EXPECT_EQ(join.reason, "refused");
    EXPECT_EQ(join.confId, c.confId);
    if (c.conflict) {
        EXPECT_EQ(m_mgrHost.Reports()[0].text, "Other");
    }
    // The plug-in host hears of a room conflict too.
    const auto notes = PluginNotes();
    if (c.conflict) {
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].first, DVJsNotify::kNotifyVmrConflict);
        EXPECT_EQ(notes[0].second["reason_code"].asInt(), c.result);
        EXPECT_EQ(notes[0].second["conflictConfSubject"].asString(), "Other");
    } else {
        EXPECT_TRUE(notes.empty());
    }
    const auto toasts = ToastKeys();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "LANG_NATIVE_RECONNECT_REJOIN"), c.rejoinToast ? 1 : 0);
    EXPECT_EQ(JournalCalls("ResetConfData"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Codes, JoinFailTest,
                         ::testing::Values(JoinFailCase{"TimeOut", 414100003, "123456789", true, false},
                                           JoinFailCase{"NoMedia", 411000116, "123456789", true, false},
                                           JoinFailCase{"Other", 414100006, "123456789", false, false},
                                           JoinFailCase{"RoomConflict", 111071005, "555", false, true},
                                           JoinFailCase{"RoomConflictAgain", 111071106, "555", false, true}),
                         [](const ::testing::TestParamInfo<JoinFailCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MgrResultTest, JoinFailureWithoutIdReportsTheMeetingStateKnows) {
    RunOnUi([] {
        auto info = ConfState::GetInstance()->GetConfInfo();
        info.ClearChangeFlags();
        info.SetconfId("246813579");
        ConfState::GetInstance()->SetConfInfo(info);
    });
    RaiseOp(Op(kPrivMgr, "OnJoinConfFailed"), R"([414100006, null, null])");

    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].confId, "246813579");
    EXPECT_EQ(reports[0].reason, "");
}

TEST_F(MgrResultTest, FailedBreakoutMoveStaysInsideTheMeeting) {
    RunOnUi([] { ConfState::GetInstance()->PublishJoinBreakoutConf(1); });
    RaiseOp(Op(kMgr, "OnJoinConfFailed"), R"([414100003, "", {"confId": "123"}])");

    EXPECT_TRUE(m_mgrHost.Reports().empty());
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"BREAKOUTROOMS_JOIN_FAILED"});
    EXPECT_EQ(ConfState::GetInstance()->GetBreakoutJoinState(), 0);
    EXPECT_EQ(JournalCalls("ResetConfData"), 0u);
}

// ---- Creating ----

TEST_F(MgrResultTest, CreateResultTellsTheHostTwiceWithTheRecord) {
    RaiseOp(Op(kMgr, "OnCreateConfResult"), R"([0, "", {"confId": "900000123", "subject": "Kick-off"}])");

    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(m_mgrHost.Kinds(), (std::vector<std::string>{"createFinished", "create"}));
    for (const MgrReport& report : reports) {
        EXPECT_EQ(report.code, 0u);
        EXPECT_EQ(report.confId, "900000123");
        EXPECT_EQ(report.text, "Kick-off");
    }
    EXPECT_FALSE(LogLines("HandleCreateConfResult suc confId = 900000123").empty());
}

TEST_F(MgrResultTest, FailedCreateWithoutRecordStillReportsItsCode) {
    RaiseOp(Op(kMgr, "OnCreateConfResult"), R"([414100003, "timed out", null])");

    ASSERT_EQ(m_mgrHost.Kinds(), (std::vector<std::string>{"createFinished", "create"}));
    EXPECT_EQ(m_mgrHost.Reports()[1].code, 414100003u);
    EXPECT_EQ(m_mgrHost.Reports()[1].reason, "timed out");
    EXPECT_EQ(m_mgrHost.Reports()[1].confId, "");
    EXPECT_FALSE(LogLines("HandleCreateConfResult fail result = 414100003,reasonDesc = timed out").empty());
}

// ---- Booking: reported once the booked meeting's details have arrived ----

constexpr const char* kDetail777 = R"({"confId": "777", "confSubject": "Planning",
    "attendees": [{"name": "Ann", "number": "1001"}, {"name": "Bob", "number": "1002"}],
    "subConfParam": [{"subConfID": "s1"}, {"subConfID": "s2"}]})";

TEST_F(MgrResultTest, BookingWaitsForItsDetailsThenReportsThemDeeplyCopied) {
    RaiseOp(Op(kMgr, "OnBookConfResult"), R"([0, "", {"confId": "777"}])");
    EXPECT_TRUE(m_mgrHost.Reports().empty());
    EXPECT_EQ(JournalCalls("QueryConfInfo", "777"), 1u);

    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), std::string("[0, \"\", ") + kDetail777 + "]");

    ASSERT_EQ(m_mgrHost.Kinds(), (std::vector<std::string>{"detail", "book"}));
    for (const MgrReport& report : m_mgrHost.Reports()) {
        EXPECT_EQ(report.code, 0u);
        EXPECT_EQ(report.confId, "777");
        EXPECT_EQ(report.text, "Planning");
        EXPECT_EQ(report.names, (std::vector<std::string>{"Ann", "Bob"}));
    }
    EXPECT_EQ(m_mgrHost.Reports()[0].subConfs, 2u);

    // The booking is complete: a second detail result is only a detail.
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), std::string("[0, \"\", ") + kDetail777 + "]");
    EXPECT_EQ(m_mgrHost.Kinds().back(), "detail");
}

TEST_F(MgrResultTest, RecurringFlagOfTheDetailsDecidesHowTheBookingIsReported) {
    RaiseOp(Op(kMgr, "OnBookConfResult"), R"([0, "", {"confId": "778"}])");
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"),
            R"([0, "", {"confId": "778", "isCycleConf": 1, "subConfParam": [{"subConfID": "a"}]}])");
    ASSERT_EQ(m_mgrHost.Kinds(), (std::vector<std::string>{"detail", "bookCycle"}));
    EXPECT_EQ(m_mgrHost.Reports()[1].subConfs, 1u);

    RaiseOp(Op(kMgr, "OnBookCycleConfResult"), R"([0, "", {"confId": "779"}])");
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), R"([0, "", {"confId": "779"}])");
    EXPECT_EQ(m_mgrHost.Kinds().back(), "book");
}

TEST_F(MgrResultTest, DetailsOfAnotherMeetingLeaveTheBookingWaiting) {
    RaiseOp(Op(kMgr, "OnBookConfResult"), R"([0, "", {"confId": "780"}])");
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), R"([0, "", {"confId": "7801"}])");
    EXPECT_EQ(m_mgrHost.Kinds(), std::vector<std::string>{"detail"});
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), R"([0, "", {"confId": "780"}])");
    EXPECT_EQ(m_mgrHost.Kinds(), (std::vector<std::string>{"detail", "detail", "book"}));
}

TEST_F(MgrResultTest, RefusedDetailQueryReportsTheBookingWithTheQueryCode) {
    std::string error;
    ASSERT_TRUE(kivsim::LoadScenario(R"({"operations": {"IKivConfMgr.QueryConfInfo": {"result": 414100002}}})", &error))
        << error;
    RaiseOp(Op(kMgr, "OnBookConfResult"), R"([0, "booked", {"confId": "781"}])");

    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, "book");
    EXPECT_EQ(reports[0].code, 414100002u);
    EXPECT_EQ(reports[0].reason, "booked");
    EXPECT_EQ(reports[0].confId, "781");
    // Nothing waits any more.
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), R"([0, "", {"confId": "781"}])");
    EXPECT_EQ(m_mgrHost.Kinds().back(), "detail");
}

struct BookFailCase {
    const char* name;
    const char* op;
    const char* kind;
    const char* confId;  // reported in the detail
};

class BookFailTest : public MgrResultTest, public ::testing::WithParamInterface<BookFailCase> {};

TEST_P(BookFailTest, FailureIsReportedAtOnceWithoutQuery) {
    const BookFailCase& c = GetParam();
    RaiseOp(c.op, R"([414100003, "slow", {"confId": "782"}])");

    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, c.kind);
    EXPECT_EQ(reports[0].code, 414100003u);
    EXPECT_EQ(reports[0].reason, "slow");
    EXPECT_EQ(reports[0].confId, c.confId);
    EXPECT_TRUE(reports[0].names.empty());
    EXPECT_EQ(JournalCalls("QueryConfInfo"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BookFailTest,
    ::testing::Values(BookFailCase{"Single", "IKivConfMgrResultCallback.OnBookConfResult", "book", ""},
                      BookFailCase{"Cycle", "IKivConfMgrResultCallback.OnBookCycleConfResult", "bookCycle", ""},
                      // A click-to-dial booking is never queried; its id comes with any outcome.
                      BookFailCase{"ClickToDial", "IKivPrivateConfMgrResultCallback.OnBookCtdConfResult", "book",
                                   "782"}),
    [](const ::testing::TestParamInfo<BookFailCase>& info) { return std::string(info.param.name); });

TEST_F(MgrResultTest, FailedDetailQueryHandsOnNothingOfTheRecord) {
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), std::string("[414100006, \"gone\", ") + kDetail777 + "]");
    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 414100006u);
    EXPECT_EQ(reports[0].confId, "");
    EXPECT_TRUE(reports[0].names.empty());
    EXPECT_EQ(reports[0].subConfs, 0u);
}

TEST_F(MgrResultTest, DetailWithCountButNoAttendeeArrayHasNoAttendees) {
    RaiseOp(Op(kMgr, "OnQueryConfInfoResult"), R"([0, "", {"confId": "783", "numOfAttendee": 3}])");
    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].confId, "783");
    EXPECT_TRUE(reports[0].names.empty());
}

// ---- Null records and texts reach the handlers empty ----

struct NullCase {
    const char* name;
    const char* op;
    const char* args;
    const char* kind;
    const char* text;  // the report's further text
};

class NullArgsTest : public MgrResultTest, public ::testing::WithParamInterface<NullCase> {};

TEST_P(NullArgsTest, HandlerRunsWithEmptyCopies) {
    const NullCase& c = GetParam();
    RaiseOp(c.op, c.args);
    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, c.kind);
    EXPECT_EQ(reports[0].reason, "");
    EXPECT_EQ(reports[0].text, c.text);
    EXPECT_TRUE(reports[0].names.empty());
    EXPECT_FALSE(reports[0].flag);
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, NullArgsTest,
    ::testing::Values(
        NullCase{"Vmr", "IKivConfMgrResultCallback.OnQueryVmrInfoResult", "[0, null, null, null]", "vmrList", ""},
        NullCase{"Accept", "IKivConfMgrResultCallback.OnAcceptConfResult", "[0, null, null]", "accept", ""},
        NullCase{"Slider", "IKivPrivateConfMgrResultCallback.OnRefreshSliderResult", "[0, null, null]", "slider", ""},
        NullCase{"SliderCheck", "IKivPrivateConfMgrResultCallback.OnCheckNeedSliderAuthResult", "[0, null, null]",
                 "slider", ""},
        NullCase{"Folder", "IKivPrivateConfMgrResultCallback.OnCreateFolderResult", "[0, null, null]", "folder", ""},
        NullCase{"DocUrl", "IKivPrivateConfMgrResultCallback.OnQueryDocAccessUrlResult", R"([0, null, null, "guid-1"])",
                 "docUrl", ""},
        NullCase{"Cancel", "IKivConfMgrResultCallback.OnCancelConfResult", R"([0, "ignored"])", "cancel", ""}),
    [](const ::testing::TestParamInfo<NullCase>& info) { return std::string(info.param.name); });

TEST_F(MgrResultTest, NullFolderGuidIsLoggedAndPassedOnEmpty) {
    RaiseOp(Op(kPrivMgr, "OnCreateFolderResult"), R"([0, "", null])");
    EXPECT_EQ(LogLines("fileGuid is null!").size(), 1u);
    ASSERT_EQ(m_mgrHost.Reports().size(), 1u);
    EXPECT_EQ(m_mgrHost.Reports()[0].text, "");
}

TEST_F(MgrResultTest, SliderRecordIsCopiedWithItsFlag) {
    RaiseOp(Op(kPrivMgr, "OnRefreshSliderResult"), R"([0, "", {"sliderImageName": "slider.png", "pointY": 7}])");
    ASSERT_EQ(m_mgrHost.Reports().size(), 1u);
    EXPECT_TRUE(m_mgrHost.Reports()[0].flag);
    EXPECT_EQ(m_mgrHost.Reports()[0].text, "slider.png");
}

TEST_F(MgrResultTest, VmrListKeepsEveryRoomWhateverTheResult) {
    RaiseOp(Op(kMgr, "OnQueryVmrInfoResult"),
            R"([414100003, "slow", {"name": "Mine"}, {"items": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}])");
    ASSERT_EQ(m_mgrHost.Reports().size(), 1u);
    EXPECT_EQ(m_mgrHost.Reports()[0].code, 414100003u);
    EXPECT_EQ(m_mgrHost.Reports()[0].text, "Mine");
    EXPECT_EQ(m_mgrHost.Reports()[0].names, (std::vector<std::string>{"A", "B", "C"}));
}

// ---- Cancelling ----

TEST_F(MgrResultTest, CancelTimeOutShowsItsToastAndReportsWithoutReason) {
    RaiseOp(Op(kMgr, "OnCancelConfResult"), R"([414100003, "timed out"])");
    EXPECT_EQ(ToastKeys(), std::vector<std::string>{"LANG_NATIVE_CANCEL_CONF_TIMEOUT"});
    ASSERT_EQ(m_mgrHost.Reports().size(), 1u);
    EXPECT_EQ(m_mgrHost.Reports()[0].code, 414100003u);
    EXPECT_EQ(m_mgrHost.Reports()[0].reason, "");

    RaiseOp(Op(kMgr, "OnCancelConfResult"), R"([414100006, ""])");
    EXPECT_EQ(ToastKeys().size(), 1u);
}

// ---- Results that are only logged, and the nonce ----

TEST_F(MgrResultTest, PairingAndBasicInfoResultsAreOnlyLogged) {
    for (const char* op :
         {"OnStartQrCodePairResult", "OnStartQrCodePairForceResult", "OnEndQrCodePairResult", "OnJoinPairConfResult"}) {
        RaiseOp(Op(kPrivMgr, op), R"([5, "x"])");
    }
    RaiseOp(Op(kPrivMgr, "OnQueryBasicConfInfoResult"), R"([5, "x", null])");
    EXPECT_TRUE(m_mgrHost.Reports().empty());
    EXPECT_EQ(LogLines("recv nativesdk conf result = 5").size(), 5u);
}

TEST_F(MgrResultTest, NonceIsNeverLogged) {
    RaiseOp(Op(kPrivMgr, "OnQueryNonceByTypeResult"), R"([0, 1, "", "n0nce-S3cret"])");
    RaiseOp(Op(kPrivMgr, "OnQueryNonceByTypeResult"), R"([414100003, 1, "", "n0nce-S3cret"])");
    EXPECT_EQ(LogLines("recv nativesdk nonce result = ").size(), 2u);
    EXPECT_EQ(LogLines("query nonce error!").size(), 1u);
    EXPECT_TRUE(LogLines("n0nce-S3cret").empty());
}

// ---- The document list comes in the caller's list object ----

TEST_F(MgrResultTest, DocumentListIsCopiedOutOfTheSdkList) {
    KIVSDK::ConfMgrResultCallback receiver(&Handler());
    {
        KIVSDK::KivListImpl<KIVSDK::tagDocFileInfo> files;
        for (const char* name : {"plan.pdf", "notes.txt"}) {
            KIVSDK::tagDocFileInfo file{};
            std::strncpy(file.name, name, sizeof(file.name) - 1);
            files.PushBack(file);
        }
        KIVSDK::tagQueryFileListsResult result{&files};
        receiver.OnQueryDocFileListsResult(0, "ok", &result);
        receiver.OnQueryDocFileListsResult(0, "none", nullptr);
    }
    DrainUi();
    const auto reports = m_mgrHost.Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].names, (std::vector<std::string>{"plan.pdf", "notes.txt"}));
    EXPECT_EQ(reports[0].reason, "ok");
    EXPECT_TRUE(reports[1].names.empty());
}

}  // namespace
