// The dispatch thread: call order across both host interfaces, copies that outlive the caller,
// calls without a host, stopping and restarting the worker, the reason texts the host receives,
// and the operations that copy differently (injected buttons, meeting and corporate records,
// audio frames).

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core_test_hosts.h"
#include "support/recording_log_backend.h"
#include "uisdk/notify_thread.h"
#include "uisdk/reason_text.h"

namespace {

// A host whose first OnExtendConfNotify waits until the test opens the gate, so later calls stay
// queued meanwhile.
class GatedHost : public RecordingBothHost {
public:
    void OnExtendConfNotify() override {
        m_entered.set_value();
        m_gate.get_future().wait();
        RecordingBothHost::OnExtendConfNotify();
    }
    void WaitEntered() { m_entered.get_future().wait(); }
    void Open() { m_gate.set_value(); }

private:
    std::promise<void> m_entered;
    std::promise<void> m_gate;
};

class NotifyThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetIsReasonIncludeCode(false);
        m_notify.SetNativeCbk(&m_host);
        m_notify.SetUiSdkCbk(&m_host);
    }
    void TearDown() override {
        m_notify.Stop();
        SetIsReasonIncludeCode(false);
    }

    ScopedRecordingLog m_log{3};
    RecordingBothHost m_host;
    NotifyThread m_notify;
};

std::vector<std::string> Ops(const std::vector<HostCall>& calls) {
    std::vector<std::string> ops;
    for (const HostCall& c : calls) {
        ops.push_back(c.op);
    }
    return ops;
}

TEST_F(NotifyThreadTest, DeliversBothInterfacesInCallOrderOnItsOwnThread) {
    m_notify.OnStartShareResult(1, "a");
    m_notify.LogoutResult(2, "b");
    m_notify.OnApplicationNotify("c");
    m_notify.KickoutNotify(KivHostSdk::KICKOUT_REASON_OTHER_LOGIN, "d");
    m_notify.OnExtendConfNotify();
    m_notify.LogoutResult(3, "e");

    const std::vector<HostCall> calls = m_host.WaitFor(6);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(Ops(calls), (std::vector<std::string>{"OnStartShareResult", "LogoutResult", "OnApplicationNotify",
                                                    "KickoutNotify", "OnExtendConfNotify", "LogoutResult"}));
    EXPECT_EQ(calls[0].text, "a");
    EXPECT_EQ(calls[5].code, 3u);
    for (const HostCall& c : calls) {
        EXPECT_NE(c.thread, std::this_thread::get_id());
        EXPECT_EQ(c.thread, calls[0].thread);
    }
}

TEST(NotifyThreadGate, CopiesOutliveTheCallersArgumentsAndQueuedCallsKeepTheirHost) {
    GatedHost first;
    RecordingBothHost second;
    NotifyThread notify;
    notify.SetNativeCbk(&first);
    notify.OnExtendConfNotify();
    first.WaitEntered();

    // Everything the caller hands over is gone before the worker reaches it.
    auto text = std::make_unique<std::string>(200, 'x');
    notify.OnApplicationNotify(*text);
    text.reset();
    auto record = std::make_unique<KivHostSdk::tagCreateConfResult>();
    std::strcpy(record->subject, "weekly");
    auto reason = std::make_unique<std::string>("why");
    notify.OnCreateConfResult(7, *reason, *record);
    record.reset();
    reason.reset();
    auto accounts = std::make_unique<std::list<std::pair<std::string, std::string>>>();
    accounts->emplace_back("alice", "1001");
    notify.OnQueryCorpDepartmentInfoNotify(*accounts);
    accounts.reset();

    // A later hand-over changes the host of later calls only.
    notify.SetNativeCbk(&second);
    notify.OnStartShareResult(9, "late");
    first.Open();

    const std::vector<HostCall> firstCalls = first.WaitFor(4);
    ASSERT_EQ(firstCalls.size(), 4u);
    EXPECT_EQ(firstCalls[1].text, std::string(200, 'x'));
    EXPECT_EQ(firstCalls[2].text, "why|weekly");
    EXPECT_EQ(firstCalls[3].text, "alice=1001;");
    const std::vector<HostCall> secondCalls = second.WaitFor(1);
    ASSERT_EQ(secondCalls.size(), 1u);
    EXPECT_EQ(secondCalls[0].op, "OnStartShareResult");
    EXPECT_TRUE(notify.Stop());
}

TEST_F(NotifyThreadTest, WithoutAHostTheCallIsLoggedAndNeverDelivered) {
    m_notify.SetNativeCbk(nullptr);
    m_notify.SetUiSdkCbk(nullptr);
    m_notify.OnStartShareResult(5, "lost");
    m_notify.LogoutResult(6, "lost too");
    EXPECT_EQ(m_notify.PendingCount(), 0u);
    const std::vector<std::string> lines = m_log.backend().Find("callback is null.");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("NotifyThread::OnStartShareResult"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("NotifyThread::LogoutResult"), std::string::npos) << lines[1];

    m_notify.SetNativeCbk(&m_host);
    m_notify.OnExtendConfNotify();
    const std::vector<HostCall> calls = m_host.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "OnExtendConfNotify");
}

TEST_F(NotifyThreadTest, StopEndsTheWorkerAndStartResumesTheQueue) {
    ASSERT_TRUE(m_notify.IsRunning());
    EXPECT_TRUE(m_notify.Stop());
    EXPECT_FALSE(m_notify.IsRunning());
    EXPECT_TRUE(m_notify.Stop());  // a second stop has nothing to end

    m_notify.OnApplicationNotify("kept");
    EXPECT_EQ(m_notify.PendingCount(), 1u);
    EXPECT_TRUE(m_host.Calls().empty());

    m_notify.Start();
    const std::vector<HostCall> calls = m_host.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "kept");
}

TEST(NotifyThreadStop, StopFromInsideAHostCallbackIsRefused) {
    struct SelfStoppingHost : RecordingBothHost {
        NotifyThread* notify = nullptr;
        void OnExtendConfNotify() override { Add("stop", notify->Stop() ? 1 : 0, ""); }
    } host;
    NotifyThread notify;
    host.notify = &notify;
    notify.SetNativeCbk(&host);
    notify.OnExtendConfNotify();
    const std::vector<HostCall> calls = host.WaitFor(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, 0u);
    EXPECT_TRUE(notify.IsRunning());
}

// ---- Reason texts ----

struct ReasonCase {
    bool includeCode;
    uint32_t code;
    const char* reason;
    const char* expected;
};

class ReasonTextTest : public ::testing::TestWithParam<ReasonCase> {
protected:
    void TearDown() override { SetIsReasonIncludeCode(false); }
};

TEST_P(ReasonTextTest, HostReceivesTheConvertedReason) {
    const ReasonCase& c = GetParam();
    SetIsReasonIncludeCode(c.includeCode);
    EXPECT_EQ(GetErrorDescWithCode(c.code, c.reason), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReasonTextTest,
    ::testing::Values(ReasonCase{false, 111070005, "given", "given"},
                      ReasonCase{false, 111070005, "", "Meeting does not exist.:会议不存在"},
                      ReasonCase{true, 111070005, "given", "given[ORGError:111070005:ORGError]"},
                      ReasonCase{true, 111070005, "",
                                 "Meeting does not exist.:会议不存在[ORGError:111070005:ORGError]"},
                      ReasonCase{true, 111070005, "x[ORGError:1:ORGError]", "x[ORGError:1:ORGError]"},
                      ReasonCase{true, 0, "fine", "fine"},
                      ReasonCase{true, 0, "", "Success.:成功[ORGError:0:ORGError]"},
                      ReasonCase{true, 4294967295u, "big", "big[ORGError:4294967295:ORGError]"}));

TEST_F(NotifyThreadTest, OnlyReasonsOfResultsAreConverted) {
    KivHostSdk::tagCreateConfResult info{};
    m_notify.OnCreateConfResult(111070005, "", info);
    m_notify.OnCreateConfFinishedNotify(111070005, "", info);
    m_notify.OnJoinConfResult("123", 111070005, "", 1);
    m_notify.OnRecvShareStateNotify(1, "", "");
    m_notify.KickoutNotify(KivHostSdk::KICKOUT_REASON_OTHER_LOGIN, "");
    m_notify.LogoutResult(111070005, "");

    const std::vector<HostCall> calls = m_host.WaitFor(6);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].text, "Meeting does not exist.:会议不存在|");
    EXPECT_EQ(calls[1].text, "");
    EXPECT_EQ(calls[2].text, "123|Meeting does not exist.:会议不存在|1");
    EXPECT_EQ(calls[3].text, "|");
    EXPECT_EQ(calls[4].text, "");
    EXPECT_EQ(calls[5].text, "Meeting does not exist.:会议不存在");
}

// ---- Operations with copies of their own ----

class OwningHost : public RecordingBothHost {
public:
    ~OwningHost() override {
        for (auto& r : m_records) {
            r.release(r.data);
        }
    }
    void OnClickInjectBtn(tagToolsInjectBtn btn, void* data, const std::string& menuKey) override {
        Keep(data, btn == TOOLS_INJECT_BTN_CALL_ALL ? &Release<tagCallAllBtnInjectInfo> : ReleaseFor(btn, data));
        Add("OnClickInjectBtn", static_cast<uint32_t>(btn), menuKey);
    }
    void OnClickReservedInjectBtn(tagReservedInjectBtn btn, void* data, const std::string& menuKey) override {
        Keep(data, btn == RESERVED_INJECT_BTN_CUSTOM_INPUT ? &Release<tagCustomInputInjectInfo>
                                                           : &Release<tagCustomCheckBoxInjectInfo>);
        Add("OnClickReservedInjectBtn", static_cast<uint32_t>(btn), menuKey);
    }
    void OnMeetingInfoChanged(const KivHostSdk::tagMeetingInfo& info) override {
        std::string text;
        for (uint32_t i = 0; i < info.baseInfo.numOfSubConf && info.baseInfo.subConfParam != nullptr; ++i) {
            text += std::string(info.baseInfo.subConfParam[i].subConfID) + ";";
        }
        Add("OnMeetingInfoChanged", info.baseInfo.numOfSubConf, text);
    }
    void CorpConfigInfoChanged(const KivHostSdk::tagCorpConfigParam& config) override {
        std::string text;
        if (config.commonConfigs != nullptr) {
            for (unsigned int i = 0; i < config.commonConfigs->GetSize(); ++i) {
                KivHostSdk::tagCommonConfig item{};
                config.commonConfigs->GetItem(i, &item);
                text += std::string(item.key) + "=" + item.value + ";";
            }
        }
        Add("CorpConfigInfoChanged", config.commonConfigs != nullptr ? 1 : 0, text);
    }
    void OnAudioFrameNotify(const KivHostSdk::tagAudioFrame& frame) override {
        m_framePointer = &frame;
        Add("OnAudioFrameNotify", frame.uiDataLen, "");
    }

    struct Record {
        void* data;
        void (*release)(void*);
    };
    std::vector<void*> Data() {
        std::vector<void*> all;
        for (const Record& r : m_records) {
            all.push_back(r.data);
        }
        return all;
    }
    const KivHostSdk::tagAudioFrame* m_framePointer = nullptr;

private:
    template <class T>
    static void Release(void* p) {
        delete static_cast<T*>(p);
    }
    static void (*ReleaseFor(tagToolsInjectBtn btn, void* data))(void*) {
        (void)data;
        return btn == TOOLS_INJECT_BTN_ADD_PARTICIPANT ? &Release<tagAddParticipantParam> : &Release<tagBtnInjectInfo>;
    }
    void Keep(void* data, void (*release)(void*)) { m_records.push_back({data, release}); }
    std::vector<Record> m_records;  // worker thread only until WaitFor returned
};

class NotifyThreadCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_notify.SetNativeCbk(&m_host);
        m_notify.SetUiSdkCbk(&m_host);
    }
    void TearDown() override { m_notify.Stop(); }

    OwningHost m_host;
    NotifyThread m_notify;
};

TEST_F(NotifyThreadCopyTest, InjectedButtonsGiveTheHostARecordOfItsOwn) {
    tagBtnInjectInfo plain{1, 2, 3, 4, 5};
    m_notify.OnClickInjectBtn(static_cast<tagToolsInjectBtn>(7), &plain, "seven");
    m_notify.OnClickInjectBtn(TOOLS_INJECT_BTN_ADD_PARTICIPANT, nullptr, "null");
    auto callAll = std::make_unique<tagCallAllBtnInjectInfo>();
    callAll->attendeeList.push_back({"1001", "Ann", "", ""});
    callAll->windowHandle = 77;
    m_notify.OnClickInjectBtn(TOOLS_INJECT_BTN_CALL_ALL, callAll.get(), "all");
    callAll.reset();
    tagCustomInputInjectInfo input{"typed"};
    m_notify.OnClickReservedInjectBtn(RESERVED_INJECT_BTN_CUSTOM_INPUT, &input, "input");
    m_notify.OnClickReservedInjectBtn(static_cast<tagReservedInjectBtn>(4), &input, "none");

    ASSERT_EQ(m_host.WaitFor(5).size(), 5u);
    const std::vector<void*> data = m_host.Data();
    ASSERT_EQ(data.size(), 5u);

    ASSERT_NE(data[0], nullptr);
    EXPECT_NE(data[0], &plain);
    EXPECT_EQ(std::memcmp(data[0], &plain, sizeof plain), 0);

    // Without data a button still gets a record of the kind the host reads for it.
    ASSERT_NE(data[1], nullptr);
    const tagAddParticipantParam zero{};
    EXPECT_EQ(std::memcmp(data[1], &zero, sizeof zero), 0);

    ASSERT_NE(data[2], nullptr);
    const auto* all = static_cast<const tagCallAllBtnInjectInfo*>(data[2]);
    ASSERT_EQ(all->attendeeList.size(), 1u);
    EXPECT_EQ(all->attendeeList.front().name, "Ann");
    EXPECT_EQ(all->windowHandle, 77u);

    ASSERT_NE(data[3], nullptr);
    EXPECT_NE(data[3], &input);
    EXPECT_EQ(static_cast<const tagCustomInputInjectInfo*>(data[3])->value, "typed");

    EXPECT_EQ(data[4], nullptr);
}

TEST_F(NotifyThreadCopyTest, MeetingAndCorporateRecordsCarryCopiesOfTheirLists) {
    {
        std::vector<KivHostSdk::tagSubCycleConfParam> subs(2);
        std::strcpy(subs[0].subConfID, "s1");
        std::strcpy(subs[1].subConfID, "s2");
        auto info = std::make_unique<KivHostSdk::tagMeetingInfo>();
        info->baseInfo.numOfSubConf = 2;
        info->baseInfo.subConfParam = subs.data();
        m_notify.OnMeetingInfoChanged(*info);
    }
    {
        struct SourceList : KivHostSdk::KivList {
            std::vector<KivHostSdk::tagCommonConfig> items;
            unsigned int GetSize() override { return static_cast<unsigned int>(items.size()); }
            bool GetItem(unsigned int i, KivHostSdk::tagCommonConfig* item) override {
                if (i >= items.size()) {
                    return false;
                }
                *item = items[i];
                return true;
            }
            void PushBack(const KivHostSdk::tagCommonConfig& item) override { items.push_back(item); }
            void Clear() override { items.clear(); }
        } source;
        KivHostSdk::tagCommonConfig item{};
        std::strcpy(item.key, "k");
        std::strcpy(item.value, "v");
        source.PushBack(item);
        KivHostSdk::tagCorpConfigParam config{};
        config.commonConfigs = &source;
        m_notify.CorpConfigInfoChanged(config);
        KivHostSdk::tagCorpConfigParam none{};
        m_notify.CorpConfigInfoChanged(none);
    }
    const std::vector<HostCall> calls = m_host.WaitFor(3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "s1;s2;");
    EXPECT_EQ(calls[1].code, 1u);
    EXPECT_EQ(calls[1].text, "k=v;");
    EXPECT_EQ(calls[2].code, 0u);
}

TEST_F(NotifyThreadCopyTest, AudioFramesReachTheHostAtOnceOnTheCallersThread) {
    KivHostSdk::tagAudioFrame frame{};
    frame.uiDataLen = 320;
    m_notify.OnAudioFrameNotify(frame);
    const std::vector<HostCall> calls = m_host.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
    EXPECT_EQ(calls[0].code, 320u);
    EXPECT_EQ(m_host.m_framePointer, &frame);
}

}  // namespace
