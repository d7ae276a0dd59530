// A receiver may not keep what the SDK passes: once the callback returns, its arguments are
// overwritten with the poison byte and, under AddressSanitizer, poisoned.
#include <atomic>

#include "test_support.h"

namespace coresdk_test {
namespace {

struct Kept {
    std::atomic<const KIVSDK::tagConfConnectedInfo*> record{nullptr};
    std::atomic<const char*> text{nullptr};
};

class KeepingReceiver : public IKivConfMgrNotifyCallbackRecorder {
public:
    KeepingReceiver(EventLog& log, Kept& kept) : IKivConfMgrNotifyCallbackRecorder(log), kept_(kept) {}
    void OnConfConnectedNotify(const KIVSDK::tagConfConnectedInfo* info) override {
        // Readable while the callback runs.
        EXPECT_STREQ(info->confId, "123456");
        kept_.record = info;
    }
    void OnConfEndedNotify(KIVSDK::tagSDKERR, const char* reasonDesc, const KIVSDK::tagConfEndInfo*) override {
        EXPECT_STREQ(reasonDesc, "bye");
        kept_.text = reasonDesc;
    }

private:
    Kept& kept_;
};

class PoisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        KIVSDK::KivNativeSDK::GetConfMgrApi()->SetNotifyCallback(&receiver_);
        ASSERT_TRUE(kivsim::ScheduleCallback(
            R"({"callback": "IKivConfMgrNotifyCallback.OnConfConnectedNotify", "args": [{"confId": "123456"}]})",
            nullptr));
        ASSERT_TRUE(kivsim::ScheduleCallback(
            R"({"callback": "IKivConfMgrNotifyCallback.OnConfEndedNotify", "args": [0, "bye", null]})", nullptr));
        ASSERT_EQ(kivsim::Advance(0), 2u);
        ASSERT_NE(kept_.record.load(), nullptr);
        ASSERT_NE(kept_.text.load(), nullptr);
    }
    void TearDown() override { kivsim::Reset(); }

    EventLog log_;
    Kept kept_;
    KeepingReceiver receiver_{log_, kept_};
};

#if defined(__SANITIZE_ADDRESS__)

TEST_F(PoisonTest, ReadingAKeptRecordIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const KIVSDK::tagConfConnectedInfo* kept = kept_.record.load();
    EXPECT_DEATH(
        {
            volatile char c = kept->confId[0];
            (void)c;
        },
        "use-after-poison");
}

TEST_F(PoisonTest, ReadingAKeptTextIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* kept = kept_.text.load();
    EXPECT_DEATH(
        {
            volatile char c = kept[0];
            (void)c;
        },
        "use-after-poison");
}

#else

TEST_F(PoisonTest, AKeptRecordHoldsOnlyThePoisonByte) {
    const auto* kept = reinterpret_cast<const unsigned char*>(kept_.record.load());
    for (std::size_t i = 0; i < sizeof(KIVSDK::tagConfConnectedInfo); ++i) {
        ASSERT_EQ(kept[i], kivsim::kPoisonByte) << "byte " << i;
    }
}

TEST_F(PoisonTest, AKeptTextHoldsOnlyThePoisonByte) {
    const char* kept = kept_.text.load();
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(static_cast<unsigned char>(kept[i]), kivsim::kPoisonByte) << "byte " << i;
    }
}

#endif

}  // namespace
}  // namespace coresdk_test
