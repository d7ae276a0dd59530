#include "infra/util/system_info.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <new>
#include <set>
#include <sstream>

#include "controller/sdk_call.h"
#include "infra/log/ui_logger.h"
#include "safebnd.h"

namespace {

constexpr size_t kFirstBufferBytes = 256;
constexpr size_t kNameField = 64;

// One state of a processor's distribution record, widened.
struct StateHits {
    uint64_t hits = 0;
    uint8_t percent = 0;
};

uint32_t ReadU32(const std::vector<uint8_t>& buffer, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, buffer.data() + offset, sizeof value);
    return value;
}

// The two states of processor `index`, or false when the snapshot does not hold them.
bool ReadStates(const std::vector<uint8_t>& snapshot, uint32_t index, bool newLayout, StateHits (&states)[2]) {
    const size_t offsetPos = 4 + static_cast<size_t>(index) * 4;
    if (snapshot.size() < offsetPos + 4) {
        return false;
    }
    const size_t record = ReadU32(snapshot, offsetPos);
    const size_t stateSize = newLayout ? 16 : 8;
    if (record > snapshot.size() || snapshot.size() - record < 8 + 2 * stateSize) {
        return false;
    }
    if (ReadU32(snapshot, record + 4) != 2) {
        return false;
    }
    for (size_t i = 0; i < 2; ++i) {
        const size_t at = record + 8 + i * stateSize;
        if (newLayout) {
            std::memcpy(&states[i].hits, snapshot.data() + at, sizeof(uint64_t));
            states[i].percent = snapshot[at + 8];
        } else {
            states[i].hits = ReadU32(snapshot, at);
            states[i].percent = snapshot[at + 4];
        }
    }
    return true;
}

std::string CpuInfoField(const std::string& key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(" \t"));
                return value;
            }
        }
    }
    return std::string();
}

int ReadIntFile(const char* path) {
    std::ifstream in(path);
    long long value = 0;
    in >> value;
    return in ? static_cast<int>(value) : 0;
}

}  // namespace

System* System::GetInstance() {
    static System instance;
    return &instance;
}

void System::SetDistributionQuery(DistributionQuery query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_query = std::move(query);
}

void System::SetFactsForTest(const Facts* facts) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasFacts = facts != nullptr;
    m_facts = facts != nullptr ? *facts : Facts{};
}

void System::SetProcessorCountForTest(uint32_t count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_processorCount = count;
}

void System::SetNewLayoutForTest(bool newLayout) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_layout = newLayout ? 10 : 7;
}

void System::ResetForTest() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_query = nullptr;
    m_current.clear();
    m_previous.clear();
    m_processorCount = 0;
    m_nominalSpeed = 0;
    m_layout = 10;
    m_firstSpeed = true;
    m_deviceInfoSent = false;
    m_lastLevel = 0;
    m_hasFacts = false;
    m_facts = Facts{};
}

System::Facts System::ReadFacts() const {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_hasFacts) {
            return m_facts;
        }
    }
    Facts facts;
    facts.processorName = CpuInfoField("model name");
    facts.threadCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    std::set<std::pair<std::string, std::string>> cores;
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    std::string physical;
    double mhzSum = 0;
    int mhzCount = 0;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const std::string value = line.substr(colon + 1);
        if (line.rfind("physical id", 0) == 0) {
            physical = value;
        } else if (line.rfind("core id", 0) == 0) {
            cores.emplace(physical, value);
        } else if (line.rfind("cpu MHz", 0) == 0) {
            const double mhz = std::atof(value.c_str());
            if (mhzCount == 0) {
                facts.baseSpeedMhz = static_cast<int>(mhz);
            }
            mhzSum += mhz;
            ++mhzCount;
        }
    }
    facts.coreCount = cores.empty() ? facts.threadCount : static_cast<int>(cores.size());
    facts.averageSpeedMhz = mhzCount == 0 ? 0 : static_cast<int>(mhzSum / mhzCount);
    facts.maxSpeedMhz = ReadIntFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") / 1000;
    return facts;
}

int System::GetOsVersion() const { return 0; }

int System::GetOsBuildNumber() const { return 0; }

int System::GetCpuCoreCount() const { return ReadFacts().coreCount; }

int System::GetCpuThreadCount() const { return ReadFacts().threadCount; }

int System::GetCpuBaseSpeed() const { return ReadFacts().baseSpeedMhz; }

int System::GetCpuAverageSpeed() const { return ReadFacts().averageSpeedMhz; }

int System::GetCpuMaxSpeed() const { return ReadFacts().maxSpeedMhz; }

std::string System::GetProcessorName() const { return ReadFacts().processorName; }

void System::UpdatePerformanceCounters() {
    std::vector<int64_t> counters(6, 0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) {
            counters[4] = std::atoll(line.c_str() + 8);
        } else if (line.rfind("RssAnon:", 0) == 0) {
            counters[3] = std::atoll(line.c_str() + 8) / 1024;
        }
    }
    std::ifstream meminfo("/proc/meminfo");
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) == 0) {
            counters[1] = std::atoll(line.c_str() + 13) / 1024;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_counters = counters;
}

std::vector<int64_t> System::GetPerformanceCounters() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counters;
}

void System::SetDeviceInfo() {
    const Facts facts = ReadFacts();
    LOG_INFO << "cpuCont: " << facts.coreCount << "; processorName: " << facts.processorName
             << "; cpuThreads: " << facts.threadCount << "; maxTurboFreq: " << facts.maxSpeedMhz
             << "; averFreq: " << facts.averageSpeedMhz;
    char name[kNameField] = {};
    const int copied = strcpy_s(name, sizeof name, facts.processorName.c_str());
    if (copied != 0) {
        LOG_ERR << "set cpuBrand failed:" << copied;
        name[0] = '\0';
    }
    KIVSDK::tagCpuAndMemoryParam record{};
    record.clockMhz = static_cast<uint32_t>(std::max(facts.maxSpeedMhz, facts.averageSpeedMhz));
    record.physicalCores = static_cast<uint32_t>(facts.coreCount);
    record.logicalProcessors = static_cast<uint32_t>(facts.threadCount);
    std::memcpy(record.cpuName, name, sizeof name);
    CTRL_SDK_CALL(KivPrivateNativeSDK, GetPrivateUtilsApi, SetCpuAndMemoryParam, &record);
}

int System::GetCpuPerformanceLevel() {
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        first = !m_deviceInfoSent;
        m_deviceInfoSent = true;
    }
    if (first) {
        SetDeviceInfo();
    }
    const int level = CTRL_SDK_CALL(KivNativeSDK, GetDeviceMgrApi, GetCpuLevel);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (level != m_lastLevel) {
        LOG_INFO << "result:" << level;
        m_lastLevel = level;
    }
    return level;
}

long double System::GetNominalCpuSpeed() const {
    const long processors = sysconf(_SC_NPROCESSORS_CONF);
    if (processors <= 0 || processors > 178956970) {
        return 0;
    }
    return static_cast<long double>(ReadFacts().maxSpeedMhz) / 1000;
}

int32_t System::PhSipQueryProcessorPerformanceDistribution(std::vector<uint8_t>& snapshot) {
    DistributionQuery query;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        query = m_query;
    }
    if (!query) {
        return -1;  // this machine offers no performance-state distribution
    }
    std::vector<uint8_t> buffer;
    size_t size = kFirstBufferBytes;
    for (int attempt = 0;; ++attempt) {
        try {
            buffer.assign(size, 0);
        } catch (const std::bad_alloc&) {
            LOG_INFO << "buffer malloc error!";
            return -1;
        }
        size_t needed = 0;
        const int32_t status = query(buffer.data(), buffer.size(), needed);
        if (status != kStatusInfoLengthMismatch) {
            if (status < 0) {
                return status;
            }
            snapshot = std::move(buffer);
            return status;
        }
        if (attempt + 1 >= kMaxQueryAttempts) {
            return status;
        }
        if (needed > kMaxDistributionBytes) {
            LOG_WARN << "to max buffer request: " << needed;
            return -1;
        }
        size = needed;
    }
}

int System::PhSipGetCpuFrequencyFromDistribution(long double& fraction) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_current.size() < 4 || m_previous.size() < 4 || ReadU32(m_current, 0) != m_processorCount ||
        ReadU32(m_previous, 0) != m_processorCount) {
        return 0;
    }
    const bool newLayout = m_layout >= 8;
    if (m_processorCount == 0 || m_processorCount > m_current.size() / 4) {
        LOG_INFO << "differences malloc error!";
        return 0;
    }
    uint64_t total = 0;
    long double weighted = 0;
    for (uint32_t i = 0; i < m_processorCount; ++i) {
        StateHits now[2];
        StateHits before[2];
        if (!ReadStates(m_current, i, newLayout, now) || !ReadStates(m_previous, i, newLayout, before)) {
            return 0;
        }
        for (int s = 0; s < 2; ++s) {
            const uint64_t hits = now[s].hits - before[s].hits;
            total += hits;
            weighted += static_cast<long double>(hits) * now[s].percent;
        }
    }
    if (total != 0) {
        fraction = weighted / total / 100;
    }
    return 0;
}

long double System::GetCpuSpeed() {
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        first = m_firstSpeed;
    }
    if (first) {
        std::vector<uint8_t> snapshot;
        PhSipQueryProcessorPerformanceDistribution(snapshot);
        const long double nominal = GetNominalCpuSpeed();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_processorCount == 0) {
            m_processorCount = static_cast<uint32_t>(std::max(1L, sysconf(_SC_NPROCESSORS_CONF)));
        }
        m_previous = std::move(snapshot);
        m_nominalSpeed = nominal;
        m_firstSpeed = false;
        LOG_INFO << "GetCpuSpeed first";
    }
    std::vector<uint8_t> snapshot;
    const int32_t status = PhSipQueryProcessorPerformanceDistribution(snapshot);
    if (status < 0) {
        LOG_INFO << "GetCpuSpeed error  st: " << status;
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nominalSpeed;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current = std::move(snapshot);
    }
    long double fraction = 1;
    PhSipGetCpuFrequencyFromDistribution(fraction);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_previous = std::move(m_current);
    m_current.clear();
    return m_nominalSpeed * fraction;
}
