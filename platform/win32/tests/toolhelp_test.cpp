#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tlhelp32.h"
#include "win32_errors.h"
#include "win32_module.h"
#include "win32_process.h"
#include "win32_text.h"

namespace {

std::string SelfExeName() {
    char buf[1024];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string path(buf, n > 0 ? static_cast<size_t>(n) : 0);
    return path.substr(path.rfind('/') + 1);
}

bool StartSleeper(PROCESS_INFORMATION& pi) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    std::wstring cmd = L"sleep 1000";
    return CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != FALSE;
}

}  // namespace

TEST(Toolhelp, ProcessSnapshotListsUsAndOurChild) {
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(StartSleeper(pi));
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    ASSERT_NE(snap, INVALID_HANDLE_VALUE);
    PROCESSENTRY32W e{};
    e.dwSize = sizeof e;
    bool self = false, child = false;
    for (BOOL ok = Process32FirstW(snap, &e); ok; ok = Process32NextW(snap, &e)) {
        if (e.th32ProcessID == GetCurrentProcessId()) {
            self = true;
            EXPECT_EQ(win32::WideToUtf8(e.szExeFile), SelfExeName());
            EXPECT_EQ(e.th32ParentProcessID, static_cast<DWORD>(getppid()));
            EXPECT_GE(e.cntThreads, 1u);
        }
        if (e.th32ProcessID == pi.dwProcessId) {
            child = true;
            EXPECT_STREQ(e.szExeFile, L"sleep");
            EXPECT_EQ(e.th32ParentProcessID, GetCurrentProcessId());
        }
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(self);
    EXPECT_TRUE(child);
    PROCESSENTRY32 narrow{};
    narrow.dwSize = sizeof narrow;
    EXPECT_TRUE(Process32First(snap, &narrow)) << "First rewinds the walk";
    narrow.dwSize = 8;
    EXPECT_FALSE(Process32Next(snap, &narrow)) << "dwSize must cover the record";
    CloseHandle(snap);

    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    ASSERT_TRUE(QueryFullProcessImageNameW(pi.hProcess, 0, path, &size));
    EXPECT_EQ(std::wstring(path).substr(std::wstring(path).rfind(L'/') + 1), L"sleep");
    EXPECT_EQ(size, std::wstring(path).size());
    TerminateProcess(pi.hProcess, 1);
    WaitForSingleObject(pi.hProcess, INFINITE);
    size = MAX_PATH;
    EXPECT_FALSE(QueryFullProcessImageNameW(pi.hProcess, 0, path, &size)) << "an ended process has no image";
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
}

TEST(Toolhelp, ModuleSnapshotOfThisProcess) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    ASSERT_NE(snap, INVALID_HANDLE_VALUE);
    MODULEENTRY32W m{};
    m.dwSize = sizeof m;
    bool program = false, layer = false;
    for (BOOL ok = Module32FirstW(snap, &m); ok; ok = Module32NextW(snap, &m)) {
        EXPECT_EQ(m.szExePath[0], L'/');
        if (m.hModule == GetModuleHandleW(nullptr)) {
            program = true;
            EXPECT_EQ(win32::WideToUtf8(m.szModule), SelfExeName());
        }
        if (m.hModule == GetModuleHandleA("kernel32")) {
            layer = true;
            EXPECT_STREQ(m.szModule, L"libplatform_win32.so");
            EXPECT_GT(m.modBaseSize, 0u);
        }
    }
    EXPECT_TRUE(program);
    EXPECT_TRUE(layer);
    CloseHandle(snap);
    EXPECT_EQ(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 1), INVALID_HANDLE_VALUE);
}
