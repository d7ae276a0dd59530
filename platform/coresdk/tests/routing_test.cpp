// Which receiver a callback reaches, and where the scenario comes from.
#include <cstdio>
#include <fstream>
#include <condition_variable>
#include <mutex>
#include <set>

#include "test_support.h"

namespace coresdk_test {
namespace {

using KIVSDK::KivNativeSDK;
using KIVSDK::KivPrivateNativeSDK;

class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
    }
    void TearDown() override { kivsim::Reset(); }
    EventLog log_;
};

TEST_F(RoutingTest, EachVideoCellKindHasItsOwnReceiver) {
    IKivVideoInfoNotifyCallbackRecorder local(log_), special(log_), normal(log_);
    KivNativeSDK::GetConfStateApi()->SetLocalVideoInfoNotifyCallback(&local);
    KivNativeSDK::GetConfStateApi()->SetSpecialVideoInfoNotifyCallback(&special);
    KivNativeSDK::GetConfStateApi()->SetNormalVideoInfoNotifyCallback(&normal);
    struct Case {
        const char* target;
        KIVSDK::IKivVideoInfoNotifyCallback* receiver;
    };
    const Case cases[] = {{"local", &local}, {"special", &special}, {"normal", &normal}};
    for (const Case& c : cases) {
        log_.Clear();
        std::string cb =
            std::string(R"({"callback": "IKivVideoInfoNotifyCallback.OnVideoIsMuteChanged", "target": ")") + c.target +
            R"(", "args": [7, 1, 2]})";
        ASSERT_TRUE(kivsim::ScheduleCallback(cb, nullptr));
        ASSERT_EQ(kivsim::Advance(0), 1u);
        ASSERT_EQ(log_.Events().size(), 1u) << c.target;
        EXPECT_EQ(log_.Events()[0].args["userId"].asUInt(), 7u);
        EXPECT_EQ(log_.Events()[0].args["audioState"].asInt(), 2);
    }
    // Recorders log into one list; tell them apart by unregistering all but one.
    KivNativeSDK::GetConfStateApi()->SetLocalVideoInfoNotifyCallback(nullptr);
    KivNativeSDK::GetConfStateApi()->SetNormalVideoInfoNotifyCallback(nullptr);
    log_.Clear();
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivVideoInfoNotifyCallback.OnVideoNameChanged", "target": "local", "args": [7, "x"]})",
        nullptr));
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivVideoInfoNotifyCallback.OnVideoNameChanged", "target": "special", "args": [8, "y"]})",
        nullptr));
    ASSERT_EQ(kivsim::Advance(0), 2u);
    ASSERT_EQ(log_.Events().size(), 1u) << "a kind without a receiver gets nothing";
    EXPECT_EQ(log_.Events()[0].args["userId"].asUInt(), 8u);
}

// The UI registers only the private sharing face of its receiver; the public face is reached
// through the same object.
class ShareReceiver : public IKivConfShareNotifyCallbackRecorder, public IKivPrivateConfShareNotifyCallbackRecorder {
public:
    explicit ShareReceiver(EventLog& log)
        : IKivConfShareNotifyCallbackRecorder(log), IKivPrivateConfShareNotifyCallbackRecorder(log) {}
};

TEST_F(RoutingTest, PublicSharingCallbacksReachTheObjectRegisteredAsPrivate) {
    ShareReceiver receiver(log_);
    KivPrivateNativeSDK::GetPrivateConfShareApi()->SetNotifyCallback(
        static_cast<KIVSDK::IKivPrivateConfShareNotifyCallback*>(&receiver));
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivConfShareNotifyCallback.OnSharingStoppedNotify", "args": [4]})", nullptr));
    ASSERT_TRUE(kivsim::ScheduleCallback(
        R"({"callback": "IKivPrivateConfShareNotifyCallback.OnShareReconnectNotify", "args": [1]})", nullptr));
    ASSERT_EQ(kivsim::Advance(0), 2u);
    EXPECT_EQ(log_.Names(), (std::vector<std::string>{"IKivConfShareNotifyCallback.OnSharingStoppedNotify",
                                                      "IKivPrivateConfShareNotifyCallback.OnShareReconnectNotify"}));
}

TEST_F(RoutingTest, ScenarioFileNamedByTheEnvironmentIsUsed) {
    std::string path = ::testing::TempDir() + "coresdk_scenario_" + std::to_string(::getpid()) + ".json";
    {
        std::ofstream out(path);
        out << R"({"meetings": [{"confId": "555000111", "subject": "From file",
                  "attendees": [{"userId": 77, "name": "Only Other"}]}]})";
    }
    ::setenv("KIV_CORESDK_SCENARIO", path.c_str(), 1);
    kivsim::Reset();
    kivsim::SetMode(kivsim::Mode::Manual);
    IKivConfMgrResultCallbackRecorder result(log_);
    KivNativeSDK::GetConfMgrApi()->SetResultCallback(&result);
    KIVSDK::tagAppInfoParamPrivate app{};
    ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
    KIVSDK::tagJoinConfByIdParam join{};
    std::snprintf(join.confId, sizeof(join.confId), "%s", "555000111");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
    kivsim::Advance(0);
    ASSERT_FALSE(log_.Events().empty());
    EXPECT_EQ(log_.Events()[0].name, "IKivConfMgrResultCallback.OnJoinConfSuccess");
    EXPECT_EQ(log_.Events()[0].args["joinConfResult"]["subject"].asString(), "From file");

    // An unreadable file leaves the built-in scenario in place.
    ::setenv("KIV_CORESDK_SCENARIO", (path + ".missing").c_str(), 1);
    kivsim::Reset();
    kivsim::SetMode(kivsim::Mode::Manual);
    log_.Clear();
    KivNativeSDK::GetConfMgrApi()->SetResultCallback(&result);
    ASSERT_EQ(KivPrivateNativeSDK::InitPrivate(&app), 0);
    std::snprintf(join.confId, sizeof(join.confId), "%s", "987654321");
    ASSERT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), 0);
    kivsim::Advance(0);
    ASSERT_FALSE(log_.Events().empty());
    EXPECT_EQ(log_.Events()[0].name, "IKivConfMgrResultCallback.OnJoinConfSuccess");
    ::unsetenv("KIV_CORESDK_SCENARIO");
    std::remove(path.c_str());
}

TEST_F(RoutingTest, NothingIsRaisedBeforeTheSdkIsStarted) {
    IKivConfMgrResultCallbackRecorder result(log_);
    KivNativeSDK::GetConfMgrApi()->SetResultCallback(&result);
    KIVSDK::tagJoinConfByIdParam join{};
    std::snprintf(join.confId, sizeof(join.confId), "%s", "987654321");
    EXPECT_EQ(KivNativeSDK::GetConfMgrApi()->JoinConfById(&join), KIVSDK::KIVSDK_ERR_NOT_INIT);
    EXPECT_EQ(KivPrivateNativeSDK::InitPrivate(nullptr), KIVSDK::KIVSDK_ERR_PARAM);
    EXPECT_EQ(kivsim::Advance(0), 0u);
    EXPECT_TRUE(log_.Events().empty());
}

}  // namespace
}  // namespace coresdk_test

namespace coresdk_test {
namespace {

// Holds each callback until three run at once, which only several threads can do.
class MeetingReceiver : public IKivConfStateNotifyCallbackRecorder {
public:
    using IKivConfStateNotifyCallbackRecorder::IKivConfStateNotifyCallbackRecorder;
    void OnConfIsLockedChanged(int value) override {
        std::unique_lock<std::mutex> lock(mutex_);
        ++inside_;
        cv_.notify_all();
        if (cv_.wait_for(lock, std::chrono::seconds(5), [&] { return inside_ >= 3; })) together_ = true;
        threads_.insert(std::this_thread::get_id());
        (void)value;
    }
    bool Together() {
        std::lock_guard<std::mutex> lock(mutex_);
        return together_;
    }
    std::size_t Threads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int inside_ = 0;
    bool together_ = false;
    std::set<std::thread::id> threads_;
};

TEST(CoreSdkMode, EnvironmentChoosesBurstModeWithItsThreadCount) {
    ::setenv("KIV_CORESDK_MODE", "burst:3", 1);
    kivsim::Reset();
    ::unsetenv("KIV_CORESDK_MODE");
    EventLog log;
    MeetingReceiver state(log);
    KIVSDK::KivNativeSDK::GetConfStateApi()->SetNotifyCallback(&state);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(kivsim::ScheduleCallback(
            R"({"callback": "IKivConfStateNotifyCallback.OnConfIsLockedChanged", "args": [1]})", nullptr));
    }
    ASSERT_TRUE(kivsim::WaitIdle(10000));
    EXPECT_TRUE(state.Together());
    EXPECT_EQ(state.Threads(), 3u);
    kivsim::Reset();
}

}  // namespace
}  // namespace coresdk_test

namespace coresdk_test {
namespace {

TEST(CoreSdkSetup, SetUpFunctionsAreJournaledWithTheirArguments) {
    kivsim::Reset();
    KIVSDK::tagLogParam log{};
    log.level = 2;
    std::snprintf(log.path, sizeof(log.path), "%s", "/tmp/logs/");
    EXPECT_EQ(KIVSDK::KivPrivateNativeSDK::SetLog(&log), 0);
    KIVSDK::KivPrivateNativeSDK::SetCfgClientType("desktop");
    EXPECT_EQ(kiv_media_set_audio_rawdata_output_config(3u), 0);
    auto journal = kivsim::Journal();
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].op, "SetLog");
    EXPECT_NE(journal[0].args.find("/tmp/logs/"), std::string::npos);
    EXPECT_EQ(journal[1].op, "SetCfgClientType");
    EXPECT_NE(journal[1].args.find("desktop"), std::string::npos);
    EXPECT_EQ(journal[2].op, "kiv_media_set_audio_rawdata_output_config");
    EXPECT_EQ(journal[2].args, R"({"config":3})");
    kivsim::Reset();
}

}  // namespace
}  // namespace coresdk_test
