#pragma once
// System: the UI library's one place to ask about the machine: the core SDK's CPU performance
// level, the current CPU speed from the processor performance-state distribution, and facts
// about the processor and the system.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class System {
public:
    // NT status of a distribution query that needs a bigger buffer.
    static constexpr int32_t kStatusInfoLengthMismatch = static_cast<int32_t>(0xC0000004);
    static constexpr size_t kMaxDistributionBytes = 10485760;
    static constexpr int kMaxQueryAttempts = 8;

    // Fills `buffer` (of `size` bytes) with the processor performance distribution and stores the
    // bytes it needs in `needed`; returns an NT status (negative on failure).
    using DistributionQuery = std::function<int32_t(void* buffer, size_t size, size_t& needed)>;

    static System* GetInstance();

    int GetCpuPerformanceLevel();
    long double GetCpuSpeed();
    // The distribution snapshot, or a negative status (-1 when memory or the size limit refuse).
    int32_t PhSipQueryProcessorPerformanceDistribution(std::vector<uint8_t>& snapshot);
    // Replaces `fraction` by the weighted frequency share between the previous and the current
    // snapshot when both are usable; returns 0.
    int PhSipGetCpuFrequencyFromDistribution(long double& fraction) const;
    void SetDeviceInfo();
    long double GetNominalCpuSpeed() const;

    int GetOsVersion() const;
    int GetOsBuildNumber() const;
    int GetCpuCoreCount() const;
    int GetCpuThreadCount() const;
    int GetCpuBaseSpeed() const;
    int GetCpuAverageSpeed() const;
    int GetCpuMaxSpeed() const;
    std::string GetProcessorName() const;
    void UpdatePerformanceCounters();
    // System CPU %, available MB, process CPU %, private working set MB, threads, handles.
    std::vector<int64_t> GetPerformanceCounters() const;

    // Test seams: where the distribution, the processor facts and the record layout come from.
    struct Facts {
        int coreCount = 0;
        int threadCount = 0;
        int maxSpeedMhz = 0;
        int averageSpeedMhz = 0;
        int baseSpeedMhz = 0;
        std::string processorName;
    };
    void SetDistributionQuery(DistributionQuery query);
    void SetFactsForTest(const Facts* facts);
    void SetProcessorCountForTest(uint32_t count);
    void SetNewLayoutForTest(bool newLayout);
    // Back to the state before the first query.
    void ResetForTest();

private:
    System() = default;
    Facts ReadFacts() const;

    mutable std::mutex m_mutex;
    DistributionQuery m_query;
    std::vector<uint8_t> m_current;
    std::vector<uint8_t> m_previous;
    uint32_t m_processorCount = 0;
    long double m_nominalSpeed = 0;
    int m_layout = 10;
    bool m_firstSpeed = true;
    bool m_deviceInfoSent = false;
    int m_lastLevel = 0;
    bool m_hasFacts = false;
    Facts m_facts;
    std::vector<int64_t> m_counters = std::vector<int64_t>(6, 0);
};
