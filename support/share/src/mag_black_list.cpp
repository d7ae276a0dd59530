#include "mag_black_list.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "qel_commonlib.h"
#include "safebnd.h"

#define SHARE_LOG(level, ...) DoLog("support", level, nullptr, __FUNCTION__, __FILE__, __LINE__, __VA_ARGS__)

namespace qel_support_share {

namespace {

constexpr size_t kVersionPartSize = 64;

// A server field as text: it ends at its first NUL or at its width, whichever comes first.
std::string FieldText(const uint8_t* entry, size_t offset, size_t width) {
    const char* p = reinterpret_cast<const char*>(entry + offset);
    return std::string(p, strnlen(p, width));
}

// Reads a signed decimal in the manner of strtol; false when there is no number or it leaves 32 bits.
bool ParseInt32(const char* text, int32_t* value) {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
        return false;
    }
    *value = static_cast<int32_t>(v);
    return true;
}

bool NumericFieldMatch(const char* field, uint32_t local, const char* rangeFormat) {
    if (std::strcmp(field, "*") == 0) {
        return true;
    }
    if (std::strchr(field, '-') != nullptr) {
        unsigned int begin = 0;
        unsigned int end = 0;
        if (sscanf_s(field, "%u-%u", &begin, &end) != 2) {
            return false;
        }
        SHARE_LOG(QEL_LOG_INFO, rangeFormat, field, begin, end);
        return begin <= local && local <= end;
    }
    if (field[0] == '\0') {
        return false;
    }
    int32_t value = 0;
    return ParseInt32(field, &value) && static_cast<uint32_t>(value) == local;
}

struct DriverVersion {
    int part[4] = {0, 0, 0, 0};
};

bool ParseDriverVersion(const char* text, DriverVersion* v) {
    return sscanf_s(text, "%d.%d.%d.%d", &v->part[0], &v->part[1], &v->part[2], &v->part[3]) == 4;
}

int CompareDriverVersion(const DriverVersion& a, const DriverVersion& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.part[i] != b.part[i]) {
            return a.part[i] < b.part[i] ? -1 : 1;
        }
    }
    return 0;
}

void parseGpuVersionRange(const char* range, char* begin, char* end) {
    const char* dash = std::strchr(range, '-');
    const size_t beginLen = dash == nullptr ? std::strlen(range) : static_cast<size_t>(dash - range);
    const char* endText = dash == nullptr ? "" : dash + 1;
    const int r1 = strncpy_s(begin, kVersionPartSize, range, beginLen);
    const int r2 = strncpy_s(end, kVersionPartSize, endText, std::strlen(endText));
    if (r1 != 0 || r2 != 0) {
        SHARE_LOG(QEL_LOG_WARNING, "sec fun error, secRet = %d", r1 + r2);
    }
    SHARE_LOG(QEL_LOG_INFO, "parseGpuVersionRange gpuDriverVersionBegin = %s, gpuDriverVersionEnd = %s", begin, end);
}

}  // namespace

bool IsOsBuildNumMatch(const char* field, uint32_t local) {
    return NumericFieldMatch(field, local,
                             "IsOsBuildNumMatch serverConfigOsBuildNum = %s, buildNumBegin = %u, buildNumEnd = %u");
}

bool IsCpuLevelMatch(const char* field, uint32_t local) {
    return NumericFieldMatch(field, local,
                             "IsCpuLevelMatch serverConfigCpuLevel = %s, cpuLevelBegin = %u, cpuLevelEnd = %u");
}

bool IsGpuProviderMatch(const char* field, const std::string& localName) {
    if (std::strcmp(field, "*") == 0) {
        return true;
    }
    SHARE_LOG(QEL_LOG_INFO, "IsGpuProviderMatch serverConfigGpuProvider = %s, deviceGpuProvider = %s", field,
              localName.c_str());
    return localName.find(field) != std::string::npos;
}

int IsGpuDriverVersionInRange(const std::string& localVersion, const char* range) {
    SHARE_LOG(QEL_LOG_INFO, "IsGpuDriverVersionInRange gpuDriverVersion = %s, serverConfigGpuDriverVersion = %s",
              localVersion.c_str(), range);
    DriverVersion local;
    if (!ParseDriverVersion(localVersion.c_str(), &local)) {
        return 0;
    }
    char beginText[kVersionPartSize] = {};
    char endText[kVersionPartSize] = {};
    parseGpuVersionRange(range, beginText, endText);
    DriverVersion begin;
    DriverVersion end;
    if (!ParseDriverVersion(beginText, &begin) || !ParseDriverVersion(endText, &end)) {
        return 0;
    }
    return CompareDriverVersion(begin, end) <= 0 && CompareDriverVersion(begin, local) <= 0 &&
                   CompareDriverVersion(local, end) <= 0
               ? 1
               : 0;
}

bool IsDriverVersionMatch(const char* field, const std::string& localVersion) {
    if (std::strcmp(field, "*") == 0) {
        return true;
    }
    if (std::strchr(field, '-') != nullptr) {
        return IsGpuDriverVersionInRange(localVersion, field) == 1;
    }
    return localVersion == field;
}

bool IsInstallPktTypeMatch(const char* field, uint32_t bitness) {
    if (std::strcmp(field, "*") == 0) {
        return true;
    }
    if (field[0] == '\0') {
        return false;
    }
    int32_t value = 0;
    return ParseInt32(field, &value) && static_cast<uint32_t>(value) == bitness;
}

int FindMagBlackListMatch(const MagLocalInfo& local, const uint8_t* record, size_t size) {
    if (record == nullptr || size < 4) {
        return -1;
    }
    const uint32_t count = static_cast<uint32_t>(record[0]) | (static_cast<uint32_t>(record[1]) << 8) |
                           (static_cast<uint32_t>(record[2]) << 16) | (static_cast<uint32_t>(record[3]) << 24);
    size_t entries = count < kMaxEntries ? count : kMaxEntries;
    // Only whole entries that are present are read.
    const size_t present = (size - 4) / kEntrySize;
    if (entries > present) {
        entries = present;
    }
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* entry = record + 4 + i * kEntrySize;
        const std::string osBuildNum = FieldText(entry, kOsBuildNumOff, kOsBuildNumLen);
        const std::string cpuLevel = FieldText(entry, kCpuLevelOff, kCpuLevelLen);
        const std::string gpuName = FieldText(entry, kGpuNameOff, kGpuNameLen);
        const std::string driverVersion = FieldText(entry, kDriverVersionOff, kDriverVersionLen);
        const std::string installPktType = FieldText(entry, kInstallPktTypeOff, kInstallPktTypeLen);
        if (!IsOsBuildNumMatch(osBuildNum.c_str(), local.osBuildNum) ||
            !IsCpuLevelMatch(cpuLevel.c_str(), local.cpuLevel) || !IsGpuProviderMatch(gpuName.c_str(), local.gpuName) ||
            !IsDriverVersionMatch(driverVersion.c_str(), local.driverVersion) ||
            !IsInstallPktTypeMatch(installPktType.c_str(), local.installPktType)) {
            continue;
        }
        SHARE_LOG(QEL_LOG_INFO,
                  "mag blacklist match: server config - osbuildNum = %s, cpuLevel = %s, gpuname = %s, "
                  "driverVersion = %s, installPktType = %s",
                  osBuildNum.c_str(), cpuLevel.c_str(), gpuName.c_str(), driverVersion.c_str(), installPktType.c_str());
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace qel_support_share
