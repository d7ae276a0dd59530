// The sharing, utility and AR-assist receivers: what they copy, what they refuse and where it goes.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "callbacks/ar_assist_callbacks.h"
#include "callbacks/conf_share_callbacks.h"
#include "callbacks/utils_callbacks.h"
#include "controller/kiv_list_impl.h"
#include "receiver_fixture.h"
#include "support/null_conf_service_callback.h"

namespace {

class ShareReceiverTest : public ReceiverTest {
protected:
    bool Logged(const std::string& text) { return !LogLines(text).empty(); }
};

// ---- Null records ----

struct NullRecordCase {
    const char* name;
    const char* callback;  // raised with a null record
    const char* errorLine;
    const char* receiveLine;  // written before the test; null when the test comes first
    const char* handlerLine;  // the bound handler's own line, which must not appear
};

class ShareNullRecordTest : public ShareReceiverTest, public ::testing::WithParamInterface<NullRecordCase> {};

TEST_P(ShareNullRecordTest, LogsTheMissingRecordAndPostsNothing) {
    const NullRecordCase& c = GetParam();
    Raise(std::string(R"({"callback": "IKivPrivateConfShareNotifyCallback.)") + c.callback + R"(", "args": [null]})");
    EXPECT_EQ(LogLines(c.errorLine).size(), 1u);
    if (c.receiveLine != nullptr) {
        EXPECT_TRUE(Logged(c.receiveLine));
    }
    EXPECT_FALSE(Logged(c.handlerLine));
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, ShareNullRecordTest,
    ::testing::Values(
        NullRecordCase{"ShareStopped", "OnShareStoppedNotify", "stopShareInfo is nullptr", nullptr, "isSender = "},
        NullRecordCase{"DataSharing", "OnDataSharingNotify", "sharingInfo is nullptr",
                       "recv nativesdk conf OnDataSharingNotify", "show screenshare recv"},
        NullRecordCase{"WhiteBoard", "OnReceiveWhiteBoardNotify", "wbInfo is nullptr",
                       "recv nativesdk conf OnReceiveWhiteBoardNotify", "param.shareOwnerUserId"},
        NullRecordCase{"SharingList", "OnAuxDataSharingNotify", "sharingInfoList is nullptr", nullptr, "size = "},
        NullRecordCase{"RemoteControl", "OnShareRemoteControlStatusNotify", "remoteStatus is nullptr",
                       "recv nativesdk conf OnShareRemoteControlStatusNotify", "HandleRemoteControlStatusNotify"},
        NullRecordCase{"MemberName", "OnShareMemberNameChangeNotify", "dataMemberInfo is nullptr",
                       "recv nativesdk conf OnShareMemberNameChangeNotify", "HandleShareMemberNameChangeNotify"},
        NullRecordCase{"ScreenSize", "OnScreenSizeChangedNotify",
                       "recv nativesdk conf OnScreenSizeChangedNotify: sizeInfo is nullptr", nullptr, "height = "},
        NullRecordCase{"AuxScreenSize", "OnAuxScreenSizeChangedNotify", "} sizeInfo is nullptr", nullptr,
                       "shareUserId = "}),
    [](const ::testing::TestParamInfo<NullRecordCase>& info) { return std::string(info.param.name); });

// The start results and the independent annotation pass an all-zero record on instead.
TEST_F(ShareReceiverTest, IndependentAnnotationWithoutRecordPassesZeros) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnIndependentAnnoNotify", "args": [3, null]})");
    EXPECT_TRUE(Logged("OnStartAnnotationNotify status: 3, errorCode = 0, userId = 0"));
    EXPECT_TRUE(Logged("HandleIndependentAnnoNotify[")) << "posted although the record was null";
}

// ---- Copies that outlive the SDK's arguments (the simulator poisons them after the call) ----

TEST_F(ShareReceiverTest, SharingListIsCopiedInArrayOrder) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnAuxDataSharingNotify", "args": [
        {"count": 2, "items": [{"ownerUserId": 7, "userId": 1, "ownerName": "Alice", "ownerUri": "1007"},
                               {"ownerUserId": 8, "userId": 2, "ownerName": "Bob", "ownerUri": "1008"}]}]})");
    EXPECT_TRUE(Logged("size = 2"));
    std::vector<ConfState::DataShareInfo> list;
    RunOnUi([&list] { list = ConfState::GetInstance()->GetSharingList(); });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].shareUserId, 7);
    EXPECT_STREQ(list[0].ownerName, "Alice");
    EXPECT_STREQ(list[0].ownerAccount, "1007");
    EXPECT_EQ(list[1].shareUserId, 8);
    EXPECT_STREQ(list[1].ownerName, "Bob");
}

TEST_F(ShareReceiverTest, SharingListWithoutArrayIsPostedEmpty) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnAuxDataSharingNotify", "args": [
        {"count": 5, "items": null}]})");
    EXPECT_TRUE(Logged("size = 0"));
    EXPECT_TRUE(Logged("noOtherSharer = 1")) << "the empty list reached its handler";
}

TEST_F(ShareReceiverTest, ScreenSizeReachesTheHandlerWidthFirst) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnScreenSizeChangedNotify",
              "args": [{"width": 1920, "height": 1080}]})");
    EXPECT_TRUE(Logged("OnScreenSizeChangedNotify, width: 1920; height: 1080"));
    EXPECT_TRUE(Logged("width = 1920, height = 1080"));
}

TEST_F(ShareReceiverTest, DataConferenceJoinDropsTheSecondArgument) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnJoinConfShareNotify", "args": [0, 99, 42, 1, 1]})");
    EXPECT_TRUE(Logged("dataParam.dataConfHandle = 42, isSupportShareStrategy = 1"));
    bool collaborate = false;
    RunOnUi([&collaborate] { collaborate = ConfState::GetInstance()->GetIsCollaborateEnabled(); });
    EXPECT_TRUE(collaborate);
}

TEST_F(ShareReceiverTest, AuxAnnotationStatusKeepsBothValuesInOrder) {
    Raise(R"({"callback": "IKivPrivateConfShareNotifyCallback.OnAuxAnnoStatusChange", "args": [12, 1]})");
    EXPECT_TRUE(Logged("shareUserId = 12, isOpenAnnotation = 1"));
}

// ---- Operations that are only logged, or not handled at all ----

TEST_F(ShareReceiverTest, UnhandledOperationsLeaveNoTrace) {
    KIVSDK::ConfShareNotifyCallback notify(&Handler());
    KIVSDK::ConfShareResultCallback result(&Handler());
    KIVSDK::IKivPrivateConfShareNotifyCallback& privateNotify = notify;
    privateNotify.OnSharingCodecTypeNotify(1);
    privateNotify.OnShareCaptureStateNotify(1, 2);
    static_cast<KIVSDK::IKivConfShareResultCallback&>(result).OnStartShareScreenResult(0, "x");
    static_cast<KIVSDK::IKivPrivateConfShareResultCallback&>(result).OnPrepareDataShareResult(1, nullptr);
    DrainUi();
    EXPECT_TRUE(LogLines("OnSharingCodecTypeNotify").empty());
    EXPECT_TRUE(LogLines("OnShareCaptureStateNotify").empty());
    EXPECT_TRUE(LogLines("ConfShareResultCallback").empty());
}

TEST_F(ShareReceiverTest, PublicNotificationsAreLoggedOnly) {
    KIVSDK::ConfShareNotifyCallback notify(&Handler());
    KIVSDK::tagAttendeeInfo attendee{};
    notify.OnSharingUserInfoChanged(attendee);
    notify.OnSharingStoppedNotify(3);
    DrainUi();
    EXPECT_EQ(LogLines("recv nativesdk conf OnSharingUserInfoChanged").size(), 1u);
    EXPECT_EQ(LogLines("recv nativesdk conf OnSharingStoppedNotify reason = 3").size(), 1u);
    EXPECT_EQ(notify.PendingCount(), 0u);
}

// ---- AR assist ----

TEST_F(ShareReceiverTest, ConferenceArAssistStateReachesTheHandler) {
    Raise(R"({"callback": "IKivPrivateConfArAssistNotifyCallback.OnConfArAssistStateChanged", "args": [1]})");
    EXPECT_TRUE(Logged("AR Assist State: [1]"));
    EXPECT_TRUE(Logged("Preparing"));
    Raise(R"({"callback": "IKivPrivateConfArAssistNotifyCallback.OnConfArAssistStateChanged", "args": [7]})");
    EXPECT_TRUE(Logged("AR Assist State error! state: [7]"));
}

TEST_F(ShareReceiverTest, OwnArAssistStateAndStartResultAreLoggedOnly) {
    Raise(R"({"callback": "IKivPrivateConfArAssistNotifyCallback.OnSelfArAssistStateChanged", "args": [2]})");
    Raise(R"({"callback": "IKivPrivateConfArAssistResultCallback.OnStartArAssistResult", "args": [5, 0]})");
    EXPECT_EQ(LogLines("OnSelfArAssistStateChanged, state: [2]").size(), 1u);
    EXPECT_EQ(LogLines("OnStartArAssistResult, result: [5]").size(), 1u);
    EXPECT_FALSE(Logged("Assisting"));
}

// ---- Utility receivers: weak tasks to the virtual-background item ----

class UtilsReceiverTest : public ShareReceiverTest {
protected:
    // Holds the UI thread until Release(), so a test decides what happens before its tasks run.
    void HoldUi() {
        std::promise<void> started;
        auto startedFuture = started.get_future();
        m_release = std::make_shared<std::promise<void>>();
        auto released = m_release->get_future().share();
        ASSERT_TRUE(AsyncManager::GetInstance()->PostTask([&started, released] {
            started.set_value();
            released.wait();
        }));
        startedFuture.wait();
    }
    void Release() { m_release->set_value(); }

    static KIVSDK::tagUploadAuditFileResult Upload(unsigned type, int uploadResult) {
        KIVSDK::tagUploadAuditFileResult record{};
        record.type = type;
        record.uploadResult = uploadResult;
        std::strcpy(record.fileId, "file-1");
        std::strcpy(record.itemId, "item-1");
        return record;
    }

    std::shared_ptr<std::promise<void>> m_release;
};

TEST_F(UtilsReceiverTest, UploadResultCarriesTheRecordsOwnResult) {
    KIVSDK::UtilsResultCallback receiver;
    KIVSDK::tagUploadAuditFileResult record = Upload(0, 3);
    receiver.OnUploadAuditFileResult(5, nullptr, &record);
    std::memset(&record, 0xDD, sizeof record);  // the SDK's memory is gone after the call
    DrainUi();
    EXPECT_TRUE(Logged("result: 5; reason: "));
    EXPECT_EQ(LogLines("UploadResult itemId: item-1; uploadResult: 3; fileId: file-1").size(), 1u);
}

TEST_F(UtilsReceiverTest, AuditRecordsOfAnotherTypeOrMissingAreDropped) {
    KIVSDK::UtilsResultCallback receiver;
    KIVSDK::tagUploadAuditFileResult upload = Upload(1, 0);
    receiver.OnUploadAuditFileResult(0, "ok", &upload);
    receiver.OnReportAuditTaskResult(0, "ok", nullptr);
    receiver.OnUploadAuditFileResult(0, "ok", nullptr);
    DrainUi();
    EXPECT_FALSE(Logged("UploadResult"));
    EXPECT_TRUE(Logged("taskInfo == nullptr"));
    EXPECT_TRUE(Logged("fileResult == nullptr"));
}

TEST_F(UtilsReceiverTest, ReportResultPassesTheCallbacksResult) {
    KIVSDK::UtilsResultCallback receiver;
    KIVSDK::tagReportAuditTaskInfo info{};
    std::strcpy(info.fileId, "file-9");
    receiver.OnReportAuditTaskResult(77, "r", &info);
    std::memset(&info, 0xDD, sizeof info);
    DrainUi();
    EXPECT_EQ(LogLines("ReportAuditResult fileId: file-9; result: 77").size(), 1u);
}

TEST_F(UtilsReceiverTest, QueryResultAppliesTasksOfTypeZeroInOrder) {
    KIVSDK::UtilsResultCallback receiver;
    auto tasks = KIVSDK::MakeKivList<KIVSDK::tagAuditTaskResult>();
    const unsigned types[] = {0, 5, 0};
    for (int i = 0; i < 3; ++i) {
        KIVSDK::tagAuditTaskResult task{};
        task.type = types[i];
        task.result = 10 + i;
        task.operation = 20 + i;
        std::snprintf(task.fileId, sizeof task.fileId, "f%d", i);
        tasks->PushBack(task);
    }
    KIVSDK::tagAuditTaskResultList list{tasks.get()};
    receiver.OnQueryAuditTaskResult(0, nullptr, &list);
    tasks->Clear();  // the task works on its own copy
    DrainUi();
    const auto lines = LogLines("AuditResult fileId: ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("f0; result: 10; operation: 20"), std::string::npos);
    EXPECT_NE(lines[1].find("f2; result: 12; operation: 22"), std::string::npos);
}

TEST_F(UtilsReceiverTest, QueryResultEmptyOrFailedPostsNothing) {
    KIVSDK::UtilsResultCallback receiver;
    auto tasks = KIVSDK::MakeKivList<KIVSDK::tagAuditTaskResult>();
    KIVSDK::tagAuditTaskResultList list{tasks.get()};
    receiver.OnQueryAuditTaskResult(9, nullptr, &list);
    EXPECT_TRUE(Logged("empty list."));
    tasks->PushBack(KIVSDK::tagAuditTaskResult{});
    receiver.OnQueryAuditTaskResult(9, nullptr, &list);
    receiver.OnQueryAuditTaskResult(0, nullptr, nullptr);
    DrainUi();
    EXPECT_TRUE(Logged("taskResultList == nullptr"));
    EXPECT_FALSE(Logged("AuditResult fileId"));
}

TEST_F(UtilsReceiverTest, TasksOfADestroyedReceiverDoNothing) {
    auto receiver = std::make_unique<KIVSDK::UtilsResultCallback>();
    KIVSDK::tagUploadAuditFileResult upload = Upload(0, 1);
    KIVSDK::tagReportAuditTaskInfo report{};
    auto tasks = KIVSDK::MakeKivList<KIVSDK::tagAuditTaskResult>();
    tasks->PushBack(KIVSDK::tagAuditTaskResult{});
    KIVSDK::tagAuditTaskResultList list{tasks.get()};
    HoldUi();
    receiver->OnUploadAuditFileResult(0, nullptr, &upload);
    receiver->OnReportAuditTaskResult(0, nullptr, &report);
    receiver->OnQueryAuditTaskResult(0, nullptr, &list);
    receiver.reset();
    Release();
    DrainUi();
    EXPECT_FALSE(Logged("UploadResult"));
    EXPECT_FALSE(Logged("ReportAuditResult"));
    EXPECT_FALSE(Logged("AuditResult fileId"));
}

TEST_F(UtilsReceiverTest, NetworkAndProxyResultsAreLoggedOnly) {
    KIVSDK::UtilsResultCallback result;
    KIVSDK::UtilsNotifyCallback notify;
    result.OnNetDetectResult(4, "x");
    result.OnGetProxyResult(6, nullptr, nullptr);
    notify.OnNetDetectInfoNotify(nullptr);
    DrainUi();
    EXPECT_EQ(LogLines("recv nativesdk login result = 4").size(), 1u);
    EXPECT_EQ(LogLines("recv nativesdk login result = 6").size(), 1u);
    EXPECT_EQ(LogLines("recv nativesdk login result").size(), 3u);
}

class BlockedHost : public NullConfServiceCallback {
public:
    void OnThreadBlockedNotify() override { ++m_count; }
    std::atomic<int> m_count{0};
};

TEST_F(UtilsReceiverTest, ThreadBlockedNoticeGoesToTheHostWithoutTheUiThread) {
    BlockedHost host;
    NativeController::SetNativeConfServiceCbk(&host);
    KIVSDK::UtilsNotifyCallback receiver;
    HoldUi();
    receiver.OnThreadBlockedNotify();
    EXPECT_EQ(host.m_count.load(), 1) << "reported while the UI thread was held";
    Release();
    NativeController::SetNativeConfServiceCbk(nullptr);
    receiver.OnThreadBlockedNotify();
    EXPECT_EQ(host.m_count.load(), 1);
    EXPECT_EQ(LogLines("OnThreadBlockedNotify[").size(), 2u);
}

TEST(AuditTaskListTest, CloneCopiesReadableTasksAndTheListKeepsItsBounds) {
    auto source = KIVSDK::MakeKivList<KIVSDK::tagAuditTaskResult>();
    KIVSDK::tagAuditTaskResult task{};
    task.result = 4;
    source->PushBack(task);
    KIVSDK::tagAuditTaskResultList list{source.get()};
    std::unique_ptr<KIVSDK::KivList<KIVSDK::tagAuditTaskResult>> copy(KIVSDK::CloneAuditTaskResultList(&list));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetSize(), 1u);
    KIVSDK::tagAuditTaskResult out{};
    out.result = -1;
    EXPECT_FALSE(copy->GetItem(1, &out));
    EXPECT_EQ(out.result, -1) << "untouched past the end";
    EXPECT_TRUE(copy->GetItem(0, &out));
    EXPECT_EQ(out.result, 4);
    copy->Clear();
    copy->PushBack(task);
    EXPECT_EQ(copy->GetSize(), 1u);
}

}  // namespace
