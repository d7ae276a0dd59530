#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <atomic>
#include <ctime>
#include <thread>
#include <sstream>
#include <string>
#include <vector>

#include "dura_os_adapter.h"

namespace {

DURA_OPERATE_REC Rec(int32_t operate, int32_t time, uint32_t p1, const char* name = "main") {
    DURA_OPERATE_REC r{};
    r.operate = operate;
    r.time = time;
    r.tid = 7;
    std::strncpy(r.tname, name, sizeof(r.tname) - 1);
    r.param1 = p1;
    r.param2 = 0xAB;
    return r;
}

int32_t Add(const DURA_OPERATE_REC& r) { return DURA_AddOperateRec(&r); }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class History : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(DURA_InitOperateHistory(), 0); }
    std::string Dump(size_t size = 64 * 1024) {
        std::vector<char> buf(size, 'z');
        DURA_DumpOperateHistory(buf.data(), static_cast<uint32_t>(size));
        return std::string(buf.data());
    }
};

const char kHeader[] = "Tivorn Operate History: \n            Time     Operate     Param1     Param2   Tid TName\n";

TEST_F(History, EmptyDumpHasOnlyTheHeader) { EXPECT_EQ(Dump(), kHeader); }

TEST_F(History, LinesNewestFirstWithTimeBrokenDown) {
    EXPECT_EQ(Add(Rec(1, 366100, 1)), 1);
    EXPECT_EQ(Add(Rec(2, 12345, 2)), 2);
    EXPECT_EQ(Add(Rec(7, 0, 3, "worker")), 3);
    EXPECT_EQ(Add(Rec(0, 5, 4)), 4);  // empty slot: not listed
    const auto lines = Lines(Dump());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "  0000:00:00(000)  undefined 0x00000003 0x000000ab     7 worker");
    EXPECT_EQ(lines[3], "  0000:02:03(450)   DeleteTm 0x00000002 0x000000ab     7 main");
    EXPECT_EQ(lines[4], "  0001:01:01(000)   CreateTm 0x00000001 0x000000ab     7 main");
}

TEST_F(History, RingOverwritesTheOldest) {
    for (uint32_t i = 1; i <= 512; ++i) {
        const DURA_OPERATE_REC r = Rec(1, 0, i);
        EXPECT_EQ(DURA_AddOperateRec(&r), static_cast<int32_t>(i));
    }
    const DURA_OPERATE_REC r513 = Rec(1, 0, 513);
    EXPECT_EQ(DURA_AddOperateRec(&r513), 1);
    const auto lines = Lines(Dump(128 * 1024));
    ASSERT_EQ(lines.size(), 2u + 512u);
    EXPECT_NE(lines[2].find("0x00000201"), std::string::npos);      // 513, newest
    EXPECT_NE(lines.back().find("0x00000002"), std::string::npos);  // 1 is gone
}

TEST_F(History, SmallBufferStaysTerminated) {
    const DURA_OPERATE_REC r = Rec(1, 0, 1);
    DURA_AddOperateRec(&r);
    std::vector<char> buf(80, 'z');
    DURA_DumpOperateHistory(buf.data(), 64);
    EXPECT_EQ(std::strlen(buf.data()), 63u);
    EXPECT_EQ(std::string(buf.data()), std::string(kHeader).substr(0, 63));
    EXPECT_EQ(buf[64], 'z');
}

TEST(Memory, AllocationFunctions) {
    auto* block = static_cast<unsigned char*>(DURA_MemMallocS(16, 0x1FF, __LINE__, __FILE__));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(block[i], 0xFF);
    }
    void* p = block;
    DURA_MemFreeSetNullD(&p, __LINE__, __FILE__);
    EXPECT_EQ(p, nullptr);
    DURA_MemFreeD(nullptr, __LINE__, __FILE__);
    void* plain = DURA_MemMallocD(8, __LINE__, __FILE__);
    EXPECT_NE(plain, nullptr);
    DURA_MemFreeD(plain, __LINE__, __FILE__);
    EXPECT_EQ(DURA_MemAlignD(16, 64, __LINE__, __FILE__), nullptr);
    EXPECT_EQ(DURA_MemCmp("abc", "abd", 2), 0);
    EXPECT_LT(DURA_MemCmp("abc", "abd", 3), 0);
}

TEST(Errors, LastErrorAndTexts) {
    DURA_SetLastErr(ENOENT);
    EXPECT_EQ(DURA_GetLastErr(), ENOENT);
    EXPECT_EQ(DURA_GetLastSocketErr(), ENOENT);
    const int socketCases[][2] = {{EAGAIN, 10035}, {EINPROGRESS, 10036}, {ENOTCONN, 10057}, {EINTR, 4}, {EPIPE, 32}};
    for (const auto& c : socketCases) {
        DURA_SetLastErr(c[0]);
        EXPECT_EQ(DURA_GetLastSocketErr(), c[1]) << c[0];
    }
    EXPECT_STREQ(DURA_StrError(ENOENT), "No such file or directory");
    char buf[64];
    EXPECT_EQ(DURA_StrError_S(buf, sizeof(buf), ENOENT), 0);
    EXPECT_STREQ(buf, "No such file or directory");
    EXPECT_EQ(DURA_StrError_S(buf, 3, ENOENT), 0);
    EXPECT_STREQ(buf, "No");
    EXPECT_EQ(DURA_StrError_S(nullptr, 3, ENOENT), EINVAL);
    EXPECT_EQ(DURA_StrError_S(buf, 0, ENOENT), EINVAL);
}

TEST(Clocks, TimeAndLocalBreakdown) {
    DURA_TIMEVAL tv{};
    ASSERT_EQ(DURA_GetTimeOfDay(&tv, nullptr), 0);
    EXPECT_GT(tv.tv_sec, 1600000000);
    EXPECT_LT(tv.tv_usec, 1000000);
    EXPECT_EQ(DURA_GetTimeOfDay(nullptr, nullptr), -1);
    const time_t t = static_cast<time_t>(tv.tv_sec);
    struct tm mine {};
    struct tm ref {};
    ASSERT_EQ(DURA_LocalTime_S(&t, &mine), 0);
    ASSERT_NE(localtime_r(&t, &ref), nullptr);
    EXPECT_EQ(mine.tm_year, ref.tm_year);
    EXPECT_EQ(mine.tm_hour, ref.tm_hour);
    EXPECT_EQ(mine.tm_sec, ref.tm_sec);
    EXPECT_EQ(DURA_LocalTime_S(nullptr, &mine), EINVAL);
    EXPECT_EQ(DURA_LocalTime_S(&t, nullptr), EINVAL);
    const uint64_t a = DURA_GetSysRunTimeEx();
    const uint64_t b = DURA_GetSysRunTimeEx();
    EXPECT_LE(a, b);
}

TEST(Machine, FactsTheBlackListReads) {
    EXPECT_NE(DURA_Is64BitProgram(), 0);
    EXPECT_EQ(DURA_GetWindowsOsBuildNum(), 0u);
    static_assert(offsetof(GpuInfo, gpuName) == 0 && offsetof(GpuInfo, driverVersion) == 256 &&
                      offsetof(GpuInfo, status) == 768 && sizeof(GpuInfo) == 800,
                  "GpuInfo layout");
    GpuInfo info;
    std::memset(&info, 'z', sizeof(info));
    const int32_t rc = DURA_GetWindowsGPUInfo(&info);
    // Every text is terminated inside its field, found or not.
    EXPECT_LT(std::strlen(info.gpuName), sizeof(info.gpuName));
    EXPECT_LT(std::strlen(info.driverVersion), sizeof(info.driverVersion));
    EXPECT_LT(std::strlen(info.status), sizeof(info.status));
    if (rc == 0) {
        EXPECT_STREQ(info.status, "OK");
    } else {
        EXPECT_STREQ(info.gpuName, "");
    }
    EXPECT_EQ(DURA_GetWindowsGPUInfo(nullptr), -1);
}

}  // namespace

namespace {

TEST(Machine, LoadFigures) {
    static_assert(sizeof(DURA_MEMORY_INFO) == 40 && offsetof(DURA_MEMORY_INFO, uiMemoryUsageRatio) == 32,
                  "memory record layout");
    DURA_MEMORY_INFO info{};
    ASSERT_EQ(DURA_MemoryInfo(&info), 0);
    EXPECT_GT(info.ullTotalPhys, 0u);
    EXPECT_LE(info.ullAvailPhys, info.ullTotalPhys);
    EXPECT_LE(info.uiMemoryUsageRatio, 100u);
    // A large private block shows in the private figures.
    std::vector<char> block(64 << 20, 1);
    DURA_MEMORY_INFO after{};
    ASSERT_EQ(DURA_MemoryInfo(&after), 0);
    EXPECT_GE(after.ullPrivateWS, 64ull << 20);
    EXPECT_GE(after.ullPrivateUsage, 64ull << 20);
    EXPECT_EQ(DURA_MemoryInfo(nullptr), -1);

    EXPECT_LE(DURA_GetSystemCpuUsage(), 100u);
    EXPECT_LE(DURA_GetSystemCpuUsage(), 100u);
    EXPECT_EQ(DURA_InitGetCurrentCpuSpeed(), 0);
    float ghz = -1;
    if (DURA_GetCurrentCpuSpeed(&ghz) == 0) {
        EXPECT_GT(ghz, 0.0f);
    }
    EXPECT_EQ(DURA_GetCurrentCpuSpeed(nullptr), -1);
    EXPECT_EQ(DURA_UnInitGetCurrentCpuSpeed(), 0);
}

TEST(Machine, ThreadAndDescriptorCounts) {
    const uint32_t threads = DURA_GetThreadCount();
    const uint32_t handles = DURA_GetCurrProcessHandleCount();
    EXPECT_GE(threads, 1u);
    FILE* extra = tmpfile();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(DURA_GetCurrProcessHandleCount(), handles + 1);
    fclose(extra);
    std::atomic<bool> release{false};
    std::atomic<bool> started{false};
    std::thread worker([&] {
        started = true;
        while (!release) {
            std::this_thread::yield();
        }
    });
    while (!started) {
        std::this_thread::yield();
    }
    const uint32_t alive = DURA_GetThreadCount();
    release = true;
    worker.join();
    EXPECT_EQ(alive, DURA_GetThreadCount() + 1);
}

}  // namespace
