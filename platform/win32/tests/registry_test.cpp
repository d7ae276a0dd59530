#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <unistd.h>

#include <cstring>
#include <cwchar>
#include <fstream>
#include <set>
#include <vector>
#include <string>

#include "support/env_scope.h"
#include "win32_registry.h"
#include "win32_sysinfo.h"

namespace {

// Each test gets its own config folder, so the user's store starts empty.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { env_.Set("XDG_CONFIG_HOME", env_.dir()); }
    EnvScope env_;
};

HKEY Create(const wchar_t* path, REGSAM sam = KEY_ALL_ACCESS, DWORD* disposition = nullptr) {
    HKEY k = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, sam, nullptr, &k, disposition), ERROR_SUCCESS);
    return k;
}

}  // namespace

TEST_F(Registry, ValuesPersistAcrossHandlesAndKeyNamesIgnoreCase) {
    DWORD disposition = 0;
    HKEY k = Create(L"Software\\Kiv\\Test", KEY_ALL_ACCESS, &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const wchar_t text[] = L"h\u00E9llo";
    ASSERT_EQ(RegSetValueExW(k, L"Name", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_SUCCESS);
    DWORD number = 0x12345678;
    ASSERT_EQ(RegSetValueExW(k, L"Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);

    HKEY again = Create(L"SOFTWARE\\kiv\\test", KEY_READ, &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    DWORD type = 0, size = 0;
    ASSERT_EQ(RegQueryValueExW(again, L"name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, sizeof text);
    wchar_t wide[16];
    size = sizeof wide;
    ASSERT_EQ(RegQueryValueExW(again, L"Name", nullptr, nullptr, reinterpret_cast<BYTE*>(wide), &size), ERROR_SUCCESS);
    EXPECT_STREQ(wide, text);
    char narrow[16];
    size = sizeof narrow;
    ASSERT_EQ(RegQueryValueExA(again, "Name", nullptr, nullptr, reinterpret_cast<BYTE*>(narrow), &size), ERROR_SUCCESS);
    EXPECT_STREQ(narrow, "h\xC3\xA9llo");
    EXPECT_EQ(size, 7u);
    DWORD read = 0;
    size = sizeof read;
    ASSERT_EQ(RegQueryValueExW(again, L"Count", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(read, 0x12345678u);
    RegCloseKey(again);
}

TEST_F(Registry, KeyOpenedForReadingCannotBeWritten) {
    RegCloseKey(Create(L"Software\\Kiv"));
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kiv", 0, KEY_READ, &k), ERROR_SUCCESS);
    DWORD v = 1;
    EXPECT_EQ(RegSetValueExW(k, L"x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueW(k, L"x"), ERROR_ACCESS_DENIED);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyExW(k, L"Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), ERROR_ACCESS_DENIED);
    RegCloseKey(k);

    // Write-only access cannot read.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kiv", 0, KEY_SET_VALUE, &k), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(k, L"x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
    DWORD size = 4;
    EXPECT_EQ(RegQueryValueExW(k, L"x", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size), ERROR_ACCESS_DENIED);
    RegCloseKey(k);
}

TEST_F(Registry, MissingKeysAndValuesAndSmallBuffers) {
    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Nope", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(k, nullptr);
    k = Create(L"Software\\Kiv");
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(k, L"absent", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    const char data[] = "0123456789";
    ASSERT_EQ(RegSetValueExA(k, "blob", 0, REG_BINARY, reinterpret_cast<const BYTE*>(data), 10), ERROR_SUCCESS);
    BYTE small[4];
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(k, "blob", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(RegDeleteValueW(k, L"blob"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(k, "blob", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(k);
    EXPECT_EQ(RegCloseKey(k), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExA(reinterpret_cast<HKEY>(0x4444), "x", 0, REG_BINARY, nullptr, 0), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, OddNamesAndDataSurviveTheStoreFile) {
    HKEY k = Create(L"Software\\With Space\\%percent%");
    const std::string blob("\0\n% V K\xFF", 8);
    ASSERT_EQ(RegSetValueExA(k, "name with\nnewline", 0, REG_BINARY, reinterpret_cast<const BYTE*>(blob.data()),
                             static_cast<DWORD>(blob.size())),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(k, "", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
    RegCloseKey(k);
    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software\\with space\\%PERCENT%", 0, KEY_READ, &again), ERROR_SUCCESS);
    char out[16];
    DWORD size = sizeof out;
    ASSERT_EQ(RegQueryValueExA(again, "name with\nnewline", nullptr, nullptr, reinterpret_cast<BYTE*>(out), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::string(out, size), blob);
    size = sizeof out;
    EXPECT_EQ(RegQueryValueExA(again, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(out), &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 0u);
    RegCloseKey(again);
}

TEST_F(Registry, MachineValuesAreReadOnlyAndComeFromTheKernel) {
    HKEY k = nullptr;
    const char* path = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, &k), ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &k), ERROR_SUCCESS);
    DWORD major = 0, minor = 0, build = 0, value = 0, size = 4;
    RtlGetNtVersionNumbers(&major, &minor, &build);
    ASSERT_EQ(RegQueryValueExW(k, L"CurrentMajorVersionNumber", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, major);
    utsname u{};
    uname(&u);
    const char* dash = std::strchr(u.release, '-');
    size = 4;
    LSTATUS ubr = RegQueryValueExW(k, L"UBR", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    if (dash && dash[1] >= '0' && dash[1] <= '9') {
        EXPECT_EQ(ubr, ERROR_SUCCESS);
        EXPECT_EQ(value, std::strtoul(dash + 1, nullptr, 10));
    } else {
        EXPECT_EQ(ubr, ERROR_FILE_NOT_FOUND);
    }
    DWORD v = 1;
    EXPECT_EQ(RegSetValueExW(k, L"UBR", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_ACCESS_DENIED);
    RegCloseKey(k);
    HKEY created = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Kiv", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created,
                              nullptr),
              ERROR_ACCESS_DENIED);
}

TEST_F(Registry, ProcessorKeysDescribeEachLogicalProcessor) {
    HKEY root = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor", 0, KEY_READ, &root),
              ERROR_SUCCESS);
    std::set<std::wstring> names;
    for (DWORD i = 0;; ++i) {
        wchar_t name[64];
        DWORD size = 64;
        LSTATUS rc = RegEnumKeyExW(root, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(rc, ERROR_SUCCESS);
        EXPECT_EQ(size, std::wcslen(name));
        names.insert(name);
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    EXPECT_EQ(static_cast<long>(names.size()), online);
    EXPECT_TRUE(names.count(L"0"));
    char small[1];
    DWORD smallSize = 1;
    EXPECT_EQ(RegEnumKeyExA(root, 0, small, &smallSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    RegCloseKey(root);

    HKEY cpu0 = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", 0, KEY_READ, &cpu0),
              ERROR_SUCCESS);
    char name[256];
    DWORD size = sizeof name;
    ASSERT_EQ(RegQueryValueExA(cpu0, "ProcessorNameString", nullptr, nullptr, reinterpret_cast<BYTE*>(name), &size),
              ERROR_SUCCESS);
    // The same text /proc/cpuinfo gives for the first processor, when it names one.
    std::ifstream info("/proc/cpuinfo");
    std::string line, expected;
    while (std::getline(info, line)) {
        if (line.rfind("model name", 0) == 0) {
            expected = line.substr(line.find(':') + 2);
            break;
        }
    }
    EXPECT_EQ(std::string(name), expected);
    RegCloseKey(cpu0);
}

TEST_F(Registry, EnumerationListsUserSubkeysAndNeedsTheRight) {
    RegCloseKey(Create(L"Software\\Kiv\\b"));
    RegCloseKey(Create(L"Software\\Kiv\\A"));
    RegCloseKey(Create(L"Software\\Kiv\\A\\deeper"));
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kiv", 0, KEY_READ, &k), ERROR_SUCCESS);
    std::vector<std::wstring> names;
    wchar_t name[64];
    DWORD size = 64;
    for (DWORD i = 0; RegEnumKeyExW(k, i, name, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS; ++i, size = 64)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"b"}));
    RegCloseKey(k);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Kiv", 0, KEY_QUERY_VALUE, &k), ERROR_SUCCESS);
    size = 64;
    EXPECT_EQ(RegEnumKeyExW(k, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
    RegCloseKey(k);
}

TEST_F(Registry, SetKeyValueCreatesTheKeyOnTheWay) {
    DWORD on = 1;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, L"SOFTWARE\\Kiv\\SmartCamera", L"switch", REG_DWORD, &on, 4),
              ERROR_SUCCESS);
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\kiv\\smartcamera", 0, KEY_READ, &k), ERROR_SUCCESS);
    DWORD value = 0, size = 4;
    EXPECT_EQ(RegQueryValueExW(k, L"switch", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);
    // Through a key opened for reading only, even RegSetKeyValue cannot create below it.
    EXPECT_EQ(RegSetKeyValueW(k, L"child", L"x", REG_DWORD, &on, 4), ERROR_ACCESS_DENIED);
    RegCloseKey(k);
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Kiv\\Other", &created), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(created, L"v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), 4), ERROR_SUCCESS);
    RegCloseKey(created);
    EXPECT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Kiv", L"x", REG_DWORD, &on, 4), ERROR_ACCESS_DENIED);
}
