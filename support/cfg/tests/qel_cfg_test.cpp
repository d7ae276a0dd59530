#include "qel_cfg.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

// The store is process-wide and never forgets, so every test uses ids of its own.

namespace {

// A counting subscriber; the tag keeps each test's function (and count) apart.
template <int Tag>
struct Counter {
    static inline std::atomic<int> calls{0};
    static int32_t Fn(int32_t, const void*, uint32_t) {
        ++calls;
        return 0;
    }
};

std::vector<uint8_t> Read(int32_t id, uint32_t capacity, int32_t* result, uint32_t* length) {
    std::vector<uint8_t> buf(capacity, 0xEE);
    *length = capacity;
    *result = QelGetGlobalCfgAndBufLen(id, buf.data(), length);
    return buf;
}

struct RejectedWrite {
    const char* name;
    bool nullData;
    uint32_t length;
};

class QelCfgRejectedWrite : public ::testing::TestWithParam<RejectedWrite> {};

TEST_P(QelCfgRejectedWrite, StoresNothingAndCallsNobody) {
    const int32_t id = 1000 + static_cast<int32_t>(GetParam().length) + (GetParam().nullData ? 10 : 0);
    ASSERT_EQ(0, QelGlobalCfgAddCallback(id, Counter<1>::Fn));
    const uint8_t bytes[4] = {1, 2, 3, 4};
    Counter<1>::calls = 0;
    EXPECT_EQ(1, QelSetGlobalCfg(id, GetParam().nullData ? nullptr : bytes, GetParam().length));
    EXPECT_EQ(0, Counter<1>::calls.load());
    int32_t result = 0;
    uint32_t length = 0;
    Read(id, 16, &result, &length);
    EXPECT_EQ(1, result);
    EXPECT_EQ(16u, length);
}

INSTANTIATE_TEST_SUITE_P(Cases, QelCfgRejectedWrite,
                         ::testing::Values(RejectedWrite{"NullData", true, 4}, RejectedWrite{"ZeroLength", false, 0},
                                           RejectedWrite{"NullDataZeroLength", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QelCfg, RoundTripsBytesAndReportsLength) {
    const uint8_t value[5] = {0x00, 0xFF, 0x10, 0x00, 0x7F};
    ASSERT_EQ(0, QelSetGlobalCfg(2001, value, sizeof value));
    int32_t result = 0;
    uint32_t length = 0;
    auto buf = Read(2001, 8, &result, &length);
    EXPECT_EQ(0, result);
    EXPECT_EQ(5u, length);
    EXPECT_EQ(0, std::memcmp(buf.data(), value, sizeof value));
    EXPECT_EQ(0xEE, buf[5]);  // nothing written past the value
}

TEST(QelCfg, ShorterValueReusesBufferAndReadsOnlyNewLength) {
    const uint8_t eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint8_t two[2] = {9, 9};
    ASSERT_EQ(0, QelSetGlobalCfg(2002, eight, 8));
    ASSERT_EQ(0, QelSetGlobalCfg(2002, two, 2));
    int32_t result = 0;
    uint32_t length = 0;
    auto buf = Read(2002, 8, &result, &length);
    EXPECT_EQ(0, result);
    EXPECT_EQ(2u, length);
    EXPECT_EQ(9, buf[0]);
    EXPECT_EQ(9, buf[1]);
    EXPECT_EQ(0xEE, buf[2]);
    // Growing again past the old capacity still holds the whole new value.
    std::vector<uint8_t> big(300);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    ASSERT_EQ(0, QelSetGlobalCfg(2002, big.data(), static_cast<uint32_t>(big.size())));
    buf = Read(2002, 300, &result, &length);
    EXPECT_EQ(0, result);
    EXPECT_EQ(300u, length);
    EXPECT_EQ(big, buf);
}

TEST(QelCfg, TooSmallBufferIsUntouchedAndLearnsLength) {
    const uint8_t value[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(0, QelSetGlobalCfg(2003, value, sizeof value));
    int32_t result = 0;
    uint32_t length = 0;
    auto buf = Read(2003, 5, &result, &length);
    EXPECT_EQ(1, result);
    EXPECT_EQ(6u, length);
    EXPECT_EQ(std::vector<uint8_t>(5, 0xEE), buf);
    // The length-less form reports only the result.
    uint8_t exact[6] = {};
    EXPECT_EQ(0, QelGetGlobalCfg(2003, exact, sizeof exact));
    EXPECT_EQ(0, std::memcmp(exact, value, sizeof value));
    EXPECT_EQ(1, QelGetGlobalCfg(2003, exact, 5));
}

TEST(QelCfg, MissingReadArgumentsAreRefused) {
    const uint8_t value[2] = {1, 2};
    ASSERT_EQ(0, QelSetGlobalCfg(2004, value, sizeof value));
    uint8_t buf[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    uint32_t length = 4;
    EXPECT_EQ(1, QelGetGlobalCfgAndBufLen(2004, nullptr, &length));
    EXPECT_EQ(4u, length);
    EXPECT_EQ(1, QelGetGlobalCfgAndBufLen(2004, buf, nullptr));
    length = 0;
    EXPECT_EQ(1, QelGetGlobalCfgAndBufLen(2004, buf, &length));
    EXPECT_EQ(0u, length);
    EXPECT_EQ(0xAA, buf[0]);
}

TEST(QelCfg, UnwrittenIdReadsAsAbsent) {
    int32_t result = 0;
    uint32_t length = 0;
    auto buf = Read(2005, 4, &result, &length);
    EXPECT_EQ(1, result);
    EXPECT_EQ(4u, length);
    EXPECT_EQ(std::vector<uint8_t>(4, 0xEE), buf);
    EXPECT_EQ(10, QelGetGlobalInt32CfgWithDefVal(2005, 10));
    EXPECT_EQ(-7, QelGetGlobalInt32CfgWithDefVal(2005, -7));
}

struct Int32Case {
    const char* name;
    std::vector<uint8_t> stored;
    int32_t expected;  // with default 77
};

class QelCfgInt32Read : public ::testing::TestWithParam<Int32Case> {};

TEST_P(QelCfgInt32Read, ZeroExtendsShortValuesAndRefusesLongOnes) {
    static std::atomic<int32_t> nextId{3000};
    const int32_t id = nextId++;
    const auto& c = GetParam();
    ASSERT_EQ(0, QelSetGlobalCfg(id, c.stored.data(), static_cast<uint32_t>(c.stored.size())));
    EXPECT_EQ(c.expected, QelGetGlobalInt32CfgWithDefVal(id, 77));
}

INSTANTIATE_TEST_SUITE_P(Cases, QelCfgInt32Read,
                         ::testing::Values(Int32Case{"OneByte", {0x05}, 5},
                                           Int32Case{"TwoBytesLittleEndian", {0x34, 0x12}, 0x1234},
                                           Int32Case{"ThreeBytes", {0x01, 0x00, 0x80}, 0x800001},
                                           Int32Case{"FourBytes", {0x78, 0x56, 0x34, 0x12}, 0x12345678},
                                           Int32Case{"AllOnesIsMinusOne", {0xFF, 0xFF, 0xFF, 0xFF}, -1},
                                           Int32Case{"FiveBytesGiveDefault", {1, 0, 0, 0, 0}, 77},
                                           Int32Case{"EightBytesGiveDefault", {1, 2, 3, 4, 5, 6, 7, 8}, 77}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QelCfg, Int32WriteStoresFourLittleEndianBytes) {
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(2006, 0xA1B2C3D4u));
    uint8_t buf[8] = {};
    uint32_t length = sizeof buf;
    ASSERT_EQ(0, QelGetGlobalCfgAndBufLen(2006, buf, &length));
    EXPECT_EQ(4u, length);
    EXPECT_EQ(0xD4, buf[0]);
    EXPECT_EQ(0xC3, buf[1]);
    EXPECT_EQ(0xB2, buf[2]);
    EXPECT_EQ(0xA1, buf[3]);
    EXPECT_EQ(static_cast<int32_t>(0xA1B2C3D4u), QelGetGlobalInt32CfgWithDefVal(2006, 0));
}

// --- change callbacks -------------------------------------------------------------------

TEST(QelCfgCallback, RegisteringTwiceRunsOncePerWrite) {
    EXPECT_EQ(1, QelGlobalCfgAddCallback(4001, nullptr));
    EXPECT_EQ(0, QelGlobalCfgAddCallback(4001, Counter<2>::Fn));
    EXPECT_EQ(1, QelGlobalCfgAddCallback(4001, Counter<2>::Fn));
    // The same function may serve another id.
    EXPECT_EQ(0, QelGlobalCfgAddCallback(4002, Counter<2>::Fn));
    Counter<2>::calls = 0;
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(4001, 1));
    EXPECT_EQ(1, Counter<2>::calls.load());
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(4001, 2));
    EXPECT_EQ(2, Counter<2>::calls.load());
}

struct SeenCall {
    std::thread::id thread;
    const void* data = nullptr;
    uint32_t length = 0;
    uint32_t readBack = 0;
    int32_t readResult = -1;
};
std::mutex g_seenLock;
std::vector<SeenCall> g_seen;

int32_t RecordingCallback(int32_t id, const void* data, uint32_t length) {
    SeenCall call;
    call.thread = std::this_thread::get_id();
    call.data = data;
    call.length = length;
    // Reading back from inside the callback only works when the store's lock is already released.
    uint8_t buf[4] = {};
    call.readResult = QelGetGlobalCfg(id, buf, sizeof buf);
    std::memcpy(&call.readBack, buf, sizeof buf);
    std::lock_guard<std::mutex> guard(g_seenLock);
    g_seen.push_back(call);
    return 0;
}

TEST(QelCfgCallback, RunsOnWritingThreadAfterUnlockWithCallersBuffer) {
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4003, RecordingCallback));
    g_seen.clear();
    uint32_t value = 0x11223344u;
    std::thread::id writer;
    std::thread t([&] {
        writer = std::this_thread::get_id();
        EXPECT_EQ(0, QelSetGlobalCfg(4003, &value, sizeof value));
    });
    t.join();
    ASSERT_EQ(1u, g_seen.size());
    EXPECT_EQ(writer, g_seen[0].thread);
    EXPECT_EQ(static_cast<const void*>(&value), g_seen[0].data);
    EXPECT_EQ(4u, g_seen[0].length);
    EXPECT_EQ(0, g_seen[0].readResult);
    EXPECT_EQ(0x11223344u, g_seen[0].readBack);
}

std::vector<int> g_order;
int32_t OrderA(int32_t, const void*, uint32_t) {
    g_order.push_back(1);
    return 0;
}
int32_t OrderB(int32_t, const void*, uint32_t) {
    g_order.push_back(2);
    return 0;
}
int32_t OrderC(int32_t, const void*, uint32_t) {
    g_order.push_back(3);
    return 0;
}

TEST(QelCfgCallback, RunInRegistrationOrder) {
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4004, OrderB));
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4004, OrderC));
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4004, OrderA));
    g_order.clear();
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(4004, 5));
    EXPECT_EQ((std::vector<int>{2, 3, 1}), g_order);
}

int32_t ChainFirst(int32_t, const void* data, uint32_t length) {
    // A subscriber that writes another id from inside its callback.
    QelSetGlobalCfg(4006, data, length);
    return 0;
}

TEST(QelCfgCallback, CallbackMayWriteAnotherId) {
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4005, ChainFirst));
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4006, Counter<3>::Fn));
    Counter<3>::calls = 0;
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(4005, 42));
    EXPECT_EQ(1, Counter<3>::calls.load());
    EXPECT_EQ(42, QelGetGlobalInt32CfgWithDefVal(4006, 0));
}

int32_t RegistersLate(int32_t id, const void*, uint32_t) {
    QelGlobalCfgAddCallback(id, Counter<4>::Fn);
    return 0;
}

TEST(QelCfgCallback, CallbackAddedDuringRunWaitsForNextRun) {
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4007, RegistersLate));
    Counter<4>::calls = 0;
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(4007, 1));
    EXPECT_EQ(0, Counter<4>::calls.load());
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(4007, 2));
    EXPECT_EQ(1, Counter<4>::calls.load());
}

std::atomic<int> g_runCalls{0};
std::atomic<const void*> g_runData{nullptr};
int32_t RunCallback(int32_t, const void* data, uint32_t length) {
    ++g_runCalls;
    g_runData = data;
    EXPECT_EQ(3u, length);
    return 0;
}

TEST(QelCfgCallback, ExplicitRunPassesArgumentsAndLeavesValue) {
    const uint8_t other[3] = {7, 7, 7};
    EXPECT_EQ(1, QelRunGlobalCfgCallback(4008, other, sizeof other));
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(4008, 99));
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4008, RunCallback));
    g_runCalls = 0;
    EXPECT_EQ(0, QelRunGlobalCfgCallback(4008, other, sizeof other));
    EXPECT_EQ(1, g_runCalls.load());
    EXPECT_EQ(static_cast<const void*>(other), g_runData.load());
    EXPECT_EQ(99, QelGetGlobalInt32CfgWithDefVal(4008, 0));
}

TEST(QelCfgCallback, ThrowingCallbackDoesNotEscapeOrStopOthers) {
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4009, [](int32_t, const void*, uint32_t) -> int32_t {
                  throw std::runtime_error("subscriber failure");
              }));
    ASSERT_EQ(0, QelGlobalCfgAddCallback(4009, Counter<5>::Fn));
    Counter<5>::calls = 0;
    EXPECT_EQ(0, QelSetGlobalInt32Cfg(4009, 3));
    EXPECT_EQ(1, Counter<5>::calls.load());
    EXPECT_EQ(3, QelGetGlobalInt32CfgWithDefVal(4009, 0));
}

// --- concurrency ------------------------------------------------------------------------

std::atomic<int> g_concurrentCalls{0};
std::atomic<int> g_badCallbackData{0};
int32_t ConcurrentCallback(int32_t, const void* data, uint32_t length) {
    ++g_concurrentCalls;
    // Each writer hands its own buffer: every byte equals the length's low byte.
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (uint32_t i = 0; i < length; ++i) {
        if (bytes[i] != static_cast<uint8_t>(length)) {
            ++g_badCallbackData;
            break;
        }
    }
    return 0;
}

TEST(QelCfgConcurrency, ReadersNeverSeeAHalfWrittenValue) {
    constexpr int32_t kId = 5001;
    constexpr int kWriters = 4;
    constexpr int kWrites = 2000;
    ASSERT_EQ(0, QelGlobalCfgAddCallback(kId, ConcurrentCallback));
    g_concurrentCalls = 0;
    g_badCallbackData = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};

    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([w] {
            for (int i = 0; i < kWrites; ++i) {
                // Lengths differ per write so that buffers shrink and grow under the readers.
                const uint32_t len = 1 + static_cast<uint32_t>((w * 37 + i * 13) % 200);
                std::vector<uint8_t> value(len, static_cast<uint8_t>(len));
                QelSetGlobalCfg(kId, value.data(), len);
            }
        });
    }
    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r) {
        readers.emplace_back([&] {
            std::array<uint8_t, 256> buf{};
            while (!stop.load()) {
                uint32_t length = buf.size();
                if (QelGetGlobalCfgAndBufLen(kId, buf.data(), &length) != 0) continue;
                ++reads;
                for (uint32_t i = 0; i < length; ++i) {
                    if (buf[i] != static_cast<uint8_t>(length)) {
                        ++torn;
                        break;
                    }
                }
            }
        });
    }
    for (auto& t : writers) t.join();
    stop = true;
    for (auto& t : readers) t.join();

    EXPECT_EQ(0, torn.load());
    EXPECT_EQ(0, g_badCallbackData.load());
    EXPECT_EQ(kWriters * kWrites, g_concurrentCalls.load());
}

TEST(QelCfgConcurrency, ConcurrentRegistrationKeepsEachFunctionOnce) {
    constexpr int32_t kId = 5002;
    std::atomic<int> accepted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            if (QelGlobalCfgAddCallback(kId, Counter<6>::Fn) == 0) {
                ++accepted;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(1, accepted.load());
    Counter<6>::calls = 0;
    ASSERT_EQ(0, QelSetGlobalInt32Cfg(kId, 1));
    EXPECT_EQ(1, Counter<6>::calls.load());
}

}  // namespace
