// System: the CPU description sent once to the core SDK, the level log, and the speed measured
// from two performance-distribution snapshots.

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "infra/util/system_info.h"
#include "kiv_sdk_sim.h"
#include "support/recording_log_backend.h"

namespace {

// A distribution snapshot: per processor (hits, percent) for each of its states.
std::vector<uint8_t> Snapshot(const std::vector<std::vector<std::pair<uint64_t, uint8_t>>>& processors,
                              bool newLayout) {
    const size_t stateSize = newLayout ? 16 : 8;
    std::vector<uint8_t> buffer(4 + processors.size() * 4, 0);
    const uint32_t count = static_cast<uint32_t>(processors.size());
    std::memcpy(buffer.data(), &count, 4);
    for (size_t p = 0; p < processors.size(); ++p) {
        const uint32_t offset = static_cast<uint32_t>(buffer.size());
        std::memcpy(buffer.data() + 4 + p * 4, &offset, 4);
        std::vector<uint8_t> record(8 + processors[p].size() * stateSize, 0);
        const uint32_t number = static_cast<uint32_t>(p);
        const uint32_t states = static_cast<uint32_t>(processors[p].size());
        std::memcpy(record.data(), &number, 4);
        std::memcpy(record.data() + 4, &states, 4);
        for (size_t s = 0; s < processors[p].size(); ++s) {
            uint8_t* at = record.data() + 8 + s * stateSize;
            if (newLayout) {
                std::memcpy(at, &processors[p][s].first, 8);
                at[8] = processors[p][s].second;
            } else {
                const uint32_t hits = static_cast<uint32_t>(processors[p][s].first);
                std::memcpy(at, &hits, 4);
                at[4] = processors[p][s].second;
            }
        }
        buffer.insert(buffer.end(), record.begin(), record.end());
    }
    return buffer;
}

class SystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        System::GetInstance()->ResetForTest();
    }
    void TearDown() override {
        System::GetInstance()->ResetForTest();
        kivsim::Shutdown();
    }

    // Serves the snapshots in order, one per query; a size too small is answered with the
    // length-mismatch status and the size needed.
    void Serve(std::vector<std::vector<uint8_t>> snapshots) {
        m_snapshots = std::move(snapshots);
        m_next = 0;
        System::GetInstance()->SetDistributionQuery([this](void* buffer, size_t size, size_t& needed) -> int32_t {
            if (m_next >= m_snapshots.size()) {
                return -5;
            }
            const auto& snapshot = m_snapshots[m_next];
            needed = snapshot.size();
            if (size < snapshot.size()) {
                return System::kStatusInfoLengthMismatch;
            }
            std::memcpy(buffer, snapshot.data(), snapshot.size());
            ++m_next;
            return 0;
        });
    }

    static Json::Value LastArgs(const std::string& op) {
        Json::Value value;
        for (const auto& entry : kivsim::Journal()) {
            if (entry.kind == "call" && entry.op == op) {
                Json::Reader().parse(entry.args, value);
            }
        }
        return value;
    }

    ScopedRecordingLog m_log;
    std::vector<std::vector<uint8_t>> m_snapshots;
    size_t m_next = 0;
};

TEST_F(SystemInfoTest, DeviceInfoTakesTheLargerSpeedAndIsSentOnce) {
    struct Case {
        int maxMhz;
        int averageMhz;
        uint32_t expected;
    };
    const Case cases[] = {{0, 2900, 2900}, {4200, 2900, 4200}, {3000, 3000, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxMhz);
        System::GetInstance()->ResetForTest();
        kivsim::Reset();
        kivsim::SetMode(kivsim::Mode::Manual);
        System::Facts facts;
        facts.coreCount = 4;
        facts.threadCount = 8;
        facts.maxSpeedMhz = c.maxMhz;
        facts.averageSpeedMhz = c.averageMhz;
        facts.processorName = "Test CPU";
        System::GetInstance()->SetFactsForTest(&facts);
        System::GetInstance()->GetCpuPerformanceLevel();
        System::GetInstance()->GetCpuPerformanceLevel();
        size_t sent = 0;
        for (const auto& entry : kivsim::Journal()) {
            sent += entry.kind == "call" && entry.op == "SetCpuAndMemoryParam" ? 1 : 0;
        }
        EXPECT_EQ(sent, 1u);
        const Json::Value record = LastArgs("SetCpuAndMemoryParam")["param"];
        EXPECT_EQ(record["clockMhz"].asUInt(), c.expected);
        EXPECT_EQ(record["physicalCores"].asUInt(), 4u);
        EXPECT_EQ(record["logicalProcessors"].asUInt(), 8u);
        EXPECT_EQ(record["cpuName"].asString(), "Test CPU");
    }
}

TEST_F(SystemInfoTest, ProcessorNameThatDoesNotFitGoesOutEmpty) {
    System::Facts facts;
    facts.processorName = std::string(64, 'X');
    System::GetInstance()->SetFactsForTest(&facts);
    System::GetInstance()->SetDeviceInfo();
    EXPECT_EQ(m_log.backend().Find("set cpuBrand failed:").size(), 1u);
    EXPECT_EQ(LastArgs("SetCpuAndMemoryParam")["param"]["cpuName"].asString(), "");
}

TEST_F(SystemInfoTest, LevelIsLoggedOnlyWhenItChanges) {
    System::Facts facts;
    System::GetInstance()->SetFactsForTest(&facts);
    const char* levels[] = {R"({"operations": {"IKivDeviceMgr.GetCpuLevel": {"result": 3}}})",
                            R"({"operations": {"IKivDeviceMgr.GetCpuLevel": {"result": 3}}})",
                            R"({"operations": {"IKivDeviceMgr.GetCpuLevel": {"result": 2}}})"};
    const int expected[] = {3, 3, 2};
    for (size_t i = 0; i < 3; ++i) {
        std::string error;
        ASSERT_TRUE(kivsim::LoadScenario(levels[i], &error)) << error;
        EXPECT_EQ(System::GetInstance()->GetCpuPerformanceLevel(), expected[i]);
    }
    EXPECT_EQ(m_log.backend().Find("result:3").size(), 1u);
    EXPECT_EQ(m_log.backend().Find("result:2").size(), 1u);
}

struct SpeedCase {
    const char* name;
    bool newLayout;
    std::vector<std::vector<std::pair<uint64_t, uint8_t>>> first;
    std::vector<std::vector<std::pair<uint64_t, uint8_t>>> second;
    long double fraction;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class SystemSpeedTest : public SystemInfoTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SystemSpeedTest, SpeedIsTheNominalSpeedScaledByTheWeightedStateShare) {
    const SpeedCase& c = GetParam();
    System::Facts facts;
    facts.maxSpeedMhz = 2000;
    System::GetInstance()->SetFactsForTest(&facts);
    System::GetInstance()->SetNewLayoutForTest(c.newLayout);
    System::GetInstance()->SetProcessorCountForTest(static_cast<uint32_t>(c.first.size()));
    Serve({Snapshot(c.first, c.newLayout), Snapshot(c.second, c.newLayout)});
    const long double nominal = System::GetInstance()->GetNominalCpuSpeed();
    EXPECT_NEAR(static_cast<double>(System::GetInstance()->GetCpuSpeed()), static_cast<double>(nominal * c.fraction),
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Distributions, SystemSpeedTest,
    ::testing::Values(
        // 100 hits at 100 % and 300 at 50 % since the first snapshot: (100*100 + 300*50) / 400 / 100.
        SpeedCase{"NewLayout", true, {{{1000, 100}, {0, 50}}}, {{{1100, 100}, {300, 50}}}, 0.625L},
        SpeedCase{"OldLayoutTwoProcessors",
                  false,
                  {{{0, 100}, {0, 40}}, {{0, 100}, {0, 40}}},
                  {{{50, 100}, {50, 40}}, {{100, 100}, {0, 40}}},
                  (50 * 100 + 50 * 40 + 100 * 100) / 200.0L / 100},
        SpeedCase{"ThreeStatesGiveTheNominalSpeed",
                  true,
                  {{{0, 100}, {0, 50}, {0, 20}}},
                  {{{10, 100}, {10, 50}, {10, 20}}},
                  1.0L},
        SpeedCase{"NoHitsGiveTheNominalSpeed", true, {{{5, 100}, {5, 50}}}, {{{5, 100}, {5, 50}}}, 1.0L}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

TEST_F(SystemInfoTest, FailedSnapshotGivesTheNominalSpeedAndLogsTheStatus) {
    System::Facts facts;
    facts.maxSpeedMhz = 3000;
    System::GetInstance()->SetFactsForTest(&facts);
    Serve({});  // every query fails with -5
    EXPECT_NEAR(static_cast<double>(System::GetInstance()->GetCpuSpeed()), 3.0, 1e-9);
    EXPECT_EQ(m_log.backend().Find("GetCpuSpeed error  st: -5").size(), 1u);
}

TEST_F(SystemInfoTest, OversizedOrTruncatedDistributionsAreRefused) {
    // A query that asks for more than 10 MiB is refused before anything is allocated.
    System::GetInstance()->SetDistributionQuery([](void*, size_t, size_t& needed) -> int32_t {
        needed = System::kMaxDistributionBytes + 1;
        return System::kStatusInfoLengthMismatch;
    });
    std::vector<uint8_t> snapshot;
    EXPECT_EQ(System::GetInstance()->PhSipQueryProcessorPerformanceDistribution(snapshot), -1);
    EXPECT_EQ(m_log.backend().Find("to max buffer request: 10485761").size(), 1u);

    // A record offset pointing past the snapshot leaves the fraction untouched.
    std::vector<uint8_t> bad = Snapshot({{{10, 100}, {10, 50}}}, true);
    const uint32_t past = static_cast<uint32_t>(bad.size() + 100);
    std::memcpy(bad.data() + 4, &past, 4);
    System::Facts facts;
    facts.maxSpeedMhz = 1000;
    System::GetInstance()->SetFactsForTest(&facts);
    System::GetInstance()->SetProcessorCountForTest(1);
    Serve({bad, bad});
    EXPECT_NEAR(static_cast<double>(System::GetInstance()->GetCpuSpeed()), 1.0, 1e-9);
}

}  // namespace
