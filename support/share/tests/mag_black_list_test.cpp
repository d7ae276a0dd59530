#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mag_black_list.h"
#include "qel_cfg.h"
#include "qel_commonlib.h"
#include "qel_support_share.h"

using namespace qel_support_share;

namespace {

struct Entry {
    std::string osBuildNum = "*", cpuLevel = "*", gpuName = "*", driverVersion = "*", installPktType = "*";
};

// Copies at most the field's width: a longer text fills the field with no terminator.
void PutField(uint8_t* entry, size_t offset, size_t width, const std::string& text) {
    std::memcpy(entry + offset, text.data(), std::min(width, text.size()));
}

std::vector<uint8_t> MakeRecord(const std::vector<Entry>& entries, uint32_t count, size_t size = kRecordSize) {
    std::vector<uint8_t> rec(std::max(size, 4 + entries.size() * kEntrySize), 0);
    rec.resize(size);
    rec[0] = static_cast<uint8_t>(count);
    rec[1] = static_cast<uint8_t>(count >> 8);
    rec[2] = static_cast<uint8_t>(count >> 16);
    rec[3] = static_cast<uint8_t>(count >> 24);
    for (size_t i = 0; i < entries.size() && 4 + (i + 1) * kEntrySize <= size; ++i) {
        uint8_t* e = rec.data() + 4 + i * kEntrySize;
        PutField(e, kOsBuildNumOff, kOsBuildNumLen, entries[i].osBuildNum);
        PutField(e, kCpuLevelOff, kCpuLevelLen, entries[i].cpuLevel);
        PutField(e, kGpuNameOff, kGpuNameLen, entries[i].gpuName);
        PutField(e, kDriverVersionOff, kDriverVersionLen, entries[i].driverVersion);
        PutField(e, kInstallPktTypeOff, kInstallPktTypeLen, entries[i].installPktType);
    }
    return rec;
}

MagLocalInfo Machine() {
    MagLocalInfo m;
    m.osBuildNum = 19045;
    m.cpuLevel = 10;
    m.gpuName = "NVIDIA GeForce GTX 1060";
    m.driverVersion = "27.21.14.5671";
    m.status = "OK";
    m.installPktType = 32;
    return m;
}

Entry With(std::string Entry::*field, const std::string& value) {
    Entry e;
    e.*field = value;
    return e;
}

struct ListCase {
    const char* name;
    std::vector<Entry> entries;
    int expected;
    uint32_t count = 0xFFFFFFFF;  // all-ones: the number of entries
};

class MagBlackListTable : public ::testing::TestWithParam<ListCase> {};

TEST_P(MagBlackListTable, FirstMatchingEntry) {
    const auto& c = GetParam();
    const uint32_t count = c.count == 0xFFFFFFFF ? static_cast<uint32_t>(c.entries.size()) : c.count;
    const auto rec = MakeRecord(c.entries, count);
    EXPECT_EQ(c.expected, FindMagBlackListMatch(Machine(), rec.data(), rec.size()));
}

std::string Entry::*const kOsW = &Entry::osBuildNum;
std::string Entry::*const kCpuW = &Entry::cpuLevel;
std::string Entry::*const kGpuW = &Entry::gpuName;
std::string Entry::*const kDrvW = &Entry::driverVersion;
std::string Entry::*const kPktW = &Entry::installPktType;

std::vector<Entry> Fill(size_t n, const Entry& e) { return std::vector<Entry>(n, e); }

INSTANTIATE_TEST_SUITE_P(
    Properties, MagBlackListTable,
    ::testing::Values(
        ListCase{"EmptyList", {}, -1}, ListCase{"CountZeroIgnoresEntries", {Entry{}}, -1, 0},
        ListCase{"AllStars", {Entry{}}, 0},
        // build number
        ListCase{"OsExact", {With(kOsW, "19045")}, 0}, ListCase{"OsOther", {With(kOsW, "19044")}, -1},
        ListCase{"OsRange", {With(kOsW, "19000-20000")}, 0}, ListCase{"OsRangeLowEdge", {With(kOsW, "19045-20000")}, 0},
        ListCase{"OsRangeHighEdge", {With(kOsW, "100-19045")}, 0},
        ListCase{"OsRangeReversed", {With(kOsW, "20000-19000")}, -1},
        ListCase{"OsRangeOneNumber", {With(kOsW, "19045-")}, -1}, ListCase{"OsEmpty", {With(kOsW, "")}, -1},
        ListCase{"OsSignAndBlanks", {With(kOsW, "  +19045")}, 0},
        ListCase{"OsTrailingText", {With(kOsW, "19045abc")}, 0}, ListCase{"OsNoNumber", {With(kOsW, "abc")}, -1},
        ListCase{"OsBeyond32Bits", {With(kOsW, "4294986341")}, -1}, ListCase{"OsStarWithMore", {With(kOsW, "**")}, -1},
        // CPU level
        ListCase{"CpuExact", {With(kCpuW, "10")}, 0}, ListCase{"CpuOther", {With(kCpuW, "9")}, -1},
        ListCase{"CpuRange", {With(kCpuW, "5-10")}, 0}, ListCase{"CpuRangeBelow", {With(kCpuW, "11-20")}, -1},
        // GPU name
        ListCase{"GpuSubstring", {With(kGpuW, "GeForce")}, 0}, ListCase{"GpuCase", {With(kGpuW, "GEFORCE")}, -1},
        ListCase{"GpuEmptyMatchesAll", {With(kGpuW, "")}, 0}, ListCase{"GpuOther", {With(kGpuW, "Radeon")}, -1},
        // driver version
        ListCase{"DriverExact", {With(kDrvW, "27.21.14.5671")}, 0},
        ListCase{"DriverPrefixIsNotEqual", {With(kDrvW, "27.21.14.567")}, -1},
        ListCase{"DriverRange", {With(kDrvW, "27.21.14.5000-27.21.15.0")}, 0},
        ListCase{"DriverRangeNumericNotText", {With(kDrvW, "27.21.9.0-27.21.100.0")}, 0},
        ListCase{"DriverRangeReversed", {With(kDrvW, "27.21.15.0-27.21.14.0")}, -1},
        ListCase{"DriverRangeThreeParts", {With(kDrvW, "27.21.14-27.21.15.0")}, -1},
        // bitness
        ListCase{"Bits32", {With(kPktW, "32")}, 0}, ListCase{"Bits64", {With(kPktW, "64")}, -1},
        ListCase{"BitsEmpty", {With(kPktW, "")}, -1},
        // several entries
        ListCase{"SecondEntryMatches", {With(kGpuW, "Radeon"), With(kOsW, "19045")}, 1},
        ListCase{"HundredthEntryIsExamined",
                 [] {
                     auto v = Fill(100, With(kGpuW, "Radeon"));
                     v[99] = Entry{};
                     return v;
                 }(),
                 99},
        ListCase{"CountAboveHundredStopsAtHundred",
                 [] {
                     auto v = Fill(100, With(kGpuW, "Radeon"));
                     return v;
                 }(),
                 -1, 5000},
        // fields with no terminator inside their width
        ListCase{"OverlongGpuNameIsCutAtItsWidth", {With(kGpuW, "NVIDIA GeForce GTX 1060 and more text")}, -1},
        ListCase{"OverlongOsBuildIsCutAtItsWidth", {With(kOsW, std::string(31, ' ') + "19045")}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MagBlackList, FieldsFillingTheirWholeWidthAreReadWithoutTerminator) {
    MagLocalInfo m = Machine();
    // A version text exactly as wide as its field, followed at once by the bitness field.
    m.driverVersion = std::string(60, '1') + ".2.3";
    Entry e;
    e.driverVersion = m.driverVersion;
    e.installPktType = "32";
    auto rec = MakeRecord({e}, 1);
    EXPECT_EQ(0, FindMagBlackListMatch(m, rec.data(), rec.size()));

    // An eight-digit CPU level with the GPU name's digits right behind it.
    m = Machine();
    m.cpuLevel = 12345678;
    e = Entry{};
    e.cpuLevel = "12345678";
    e.gpuName = "9";
    m.gpuName = "GPU 9";
    rec = MakeRecord({e}, 1);
    EXPECT_EQ(0, FindMagBlackListMatch(m, rec.data(), rec.size()));
}

TEST(MagBlackList, LastFieldOfAShortRecordIsNotReadPastTheEnd) {
    Entry e;
    e.installPktType = "64646464";  // eight digits, no terminator, last bytes of the record
    auto rec = MakeRecord({e}, 1, 4 + kEntrySize);
    // Exact-size heap block: a read past its end is caught by the address sanitizer.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[rec.size()]);
    std::memcpy(exact.get(), rec.data(), rec.size());
    EXPECT_EQ(-1, FindMagBlackListMatch(Machine(), exact.get(), rec.size()));
    // A count promising more entries than the bytes hold reads only the whole entries present.
    auto shortRec = MakeRecord({Entry{}}, 3, 4 + kEntrySize + 10);
    EXPECT_EQ(0, FindMagBlackListMatch(Machine(), shortRec.data(), shortRec.size()));
    EXPECT_EQ(-1, FindMagBlackListMatch(Machine(), shortRec.data(), 3));
}

TEST(MagBlackList, DriverRangeEdges) {
    struct Case {
        const char* local;
        int expected;
    } cases[] = {{"1.2.3.4", 1}, {"1.2.10.0", 1}, {"1.3.0.0", 1}, {"1.2.3.3", 0}, {"1.3.0.1", 0}, {"1.2.3", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, IsGpuDriverVersionInRange(c.local, "1.2.3.4-1.3.0.0")) << c.local;
    }
    EXPECT_EQ(0, IsGpuDriverVersionInRange("1.2.3.4", "1.3.0.0-1.2.3.4"));
    EXPECT_EQ(0, IsGpuDriverVersionInRange("1.2.3.4", "-1.3.0.0"));
    // A part of 64 characters or more cannot be copied and never matches.
    EXPECT_EQ(0, IsGpuDriverVersionInRange("1.2.3.4", ("1.2.3.4" + std::string(60, '0') + "-9.9.9.9").c_str()));
}

// --- the exported check over the settings store ---------------------------------------------

class MagBlackListExport : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("mag_black_list_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        log_ = (dir_ / "support.log").string();
        ASSERT_EQ(QEL_LOG_OK, InitLog("support", log_.c_str(), 0, 0, QEL_LOG_DEBUG));
    }
    void TearDown() override {
        UnInitLog("support");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> LogLines() const {
        std::ifstream in(log_);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    static void Store(const std::vector<Entry>& entries) {
        auto rec = MakeRecord(entries, static_cast<uint32_t>(entries.size()), 4 + entries.size() * kEntrySize);
        ASSERT_EQ(0, QelSetGlobalCfg(kCfgMagBlackList, rec.data(), static_cast<uint32_t>(rec.size())));
    }
    static bool HasValue(int32_t id) {
        uint8_t b[1];
        uint32_t len = 1;
        return QelGetGlobalCfgAndBufLen(id, b, &len) == 0 || len > 1;
    }
    std::filesystem::path dir_;
    std::string log_;
};

TEST_F(MagBlackListExport, NoListLogsOnlyTheLocalInfo) {
    if (HasValue(kCfgMagBlackList)) GTEST_SKIP() << "setting 112 already written in this process";
    EXPECT_EQ(0, DURA_IsInServerMagBlackList());
    const auto lines = LogLines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("mag blacklist match: local info - osbuildNum = "));
    EXPECT_NE(std::string::npos, lines[0].find("installPktType = 64"));
}

TEST_F(MagBlackListExport, DefaultCpuLevelIsTen) {
    if (HasValue(kCfgCpuLevel)) GTEST_SKIP() << "setting 66 already written in this process";
    Store({With(kCpuW, "10")});
    EXPECT_EQ(1, DURA_IsInServerMagBlackList());
}

TEST_F(MagBlackListExport, MatchesThisMachineAndLogsTheEntry) {
    Store({With(kGpuW, "\x01 no such adapter"), With(kPktW, "64")});
    EXPECT_EQ(1, DURA_IsInServerMagBlackList());
    const auto lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::string::npos, lines.back().find("mag blacklist match: server config - osbuildNum = *, cpuLevel = *, "
                                                   "gpuname = *, driverVersion = *, installPktType = 64"));

    Store({With(kPktW, "32")});
    EXPECT_EQ(0, DURA_IsInServerMagBlackList());

    ASSERT_EQ(0, QelSetGlobalInt32Cfg(kCfgCpuLevel, 7));
    Store({With(kCpuW, "7")});
    EXPECT_EQ(1, DURA_IsInServerMagBlackList());
    Store({With(kCpuW, "10")});
    EXPECT_EQ(0, DURA_IsInServerMagBlackList());
}

TEST_F(MagBlackListExport, OverlongValueIsIgnored) {
    std::vector<uint8_t> big(kRecordSize + 1, 0);
    auto rec = MakeRecord({Entry{}}, 1);
    std::copy(rec.begin(), rec.end(), big.begin());
    ASSERT_EQ(0, QelSetGlobalCfg(kCfgMagBlackList, big.data(), static_cast<uint32_t>(big.size())));
    EXPECT_EQ(0, DURA_IsInServerMagBlackList());
    ASSERT_EQ(0, QelSetGlobalCfg(kCfgMagBlackList, rec.data(), static_cast<uint32_t>(rec.size())));
    EXPECT_EQ(1, DURA_IsInServerMagBlackList());
}

}  // namespace
