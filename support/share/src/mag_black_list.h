#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qel_support_share {

constexpr int32_t kCfgCpuLevel = 66;
constexpr int32_t kCfgMagBlackList = 112;
constexpr uint32_t kDefaultCpuLevel = 10;

constexpr size_t kMaxEntries = 100;
constexpr size_t kEntrySize = 144;
constexpr size_t kRecordSize = 4 + kMaxEntries * kEntrySize;  // 14,404

// Field offsets and widths inside one 144-byte entry.
constexpr size_t kOsBuildNumOff = 0, kOsBuildNumLen = 32;
constexpr size_t kCpuLevelOff = 32, kCpuLevelLen = 8;
constexpr size_t kGpuNameOff = 40, kGpuNameLen = 32;
constexpr size_t kDriverVersionOff = 72, kDriverVersionLen = 64;
constexpr size_t kInstallPktTypeOff = 136, kInstallPktTypeLen = 8;

struct MagLocalInfo {
    uint32_t osBuildNum = 0;
    uint32_t cpuLevel = kDefaultCpuLevel;
    std::string gpuName;
    std::string driverVersion;
    std::string status;
    uint32_t installPktType = 32;
};

bool IsOsBuildNumMatch(const char* field, uint32_t local);
bool IsCpuLevelMatch(const char* field, uint32_t local);
bool IsGpuProviderMatch(const char* field, const std::string& localName);
int IsGpuDriverVersionInRange(const std::string& localVersion, const char* range);
bool IsDriverVersionMatch(const char* field, const std::string& localVersion);
bool IsInstallPktTypeMatch(const char* field, uint32_t bitness);

// Index of the first entry of the record that matches the machine, or -1. `size` bytes are present.
int FindMagBlackListMatch(const MagLocalInfo& local, const uint8_t* record, size_t size);

}  // namespace qel_support_share
