#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/env_scope.h"
#include "win32_errors.h"
#include "win32_folders.h"
#include "win32_module.h"
#include "win32_time.h"
#include "win32_text.h"

namespace {

std::string Folder(int csidl) {
    wchar_t buf[MAX_PATH];
    if (!SHGetSpecialFolderPathW(nullptr, buf, csidl, FALSE)) return "<failed>";
    return win32::WideToUtf8(buf);
}

}  // namespace

TEST(Folders, FollowTheXdgVariables) {
    EnvScope env;
    env.Set("HOME", "/home/someone");
    env.Set("XDG_DATA_HOME", "/x/data");
    env.Set("XDG_CONFIG_HOME", "/x/config");
    env.Set("XDG_DATA_DIRS", "/x/shared:/usr/share");
    env.Set("XDG_DOCUMENTS_DIR", "/x/docs");
    EXPECT_EQ(Folder(CSIDL_APPDATA), "/x/data");
    EXPECT_EQ(Folder(CSIDL_LOCAL_APPDATA), "/x/config");
    EXPECT_EQ(Folder(CSIDL_COMMON_APPDATA), "/x/shared");
    EXPECT_EQ(Folder(CSIDL_PERSONAL), "/x/docs");
    EXPECT_EQ(Folder(CSIDL_PROFILE), "/home/someone");
    char narrow[MAX_PATH];
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, narrow), S_OK);
    EXPECT_STREQ(narrow, "/x/data");
}

TEST(Folders, UnsetOrRelativeVariablesFallBackBelowHome) {
    EnvScope env;
    env.Set("HOME", "/home/someone");
    env.Set("XDG_DATA_HOME", std::nullopt);
    env.Set("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
    env.Set("XDG_DATA_DIRS", std::nullopt);
    env.Set("XDG_DOCUMENTS_DIR", std::nullopt);
    EXPECT_EQ(Folder(CSIDL_APPDATA), "/home/someone/.local/share");
    EXPECT_EQ(Folder(CSIDL_LOCAL_APPDATA), "/home/someone/.config");
    EXPECT_EQ(Folder(CSIDL_COMMON_APPDATA), "/usr/local/share");
    EXPECT_EQ(Folder(CSIDL_PERSONAL), "/home/someone/Documents");
    wchar_t buf[MAX_PATH];
    EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, buf, 0x7777, FALSE));
    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x7777, nullptr, 0, buf), E_FAIL);
    EXPECT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, nullptr), E_INVALIDARG);
}

TEST(Folders, CreateFlagMakesTheWholePath) {
    EnvScope env;
    env.Set("XDG_DATA_HOME", env.dir() + "/a/b/c");
    wchar_t buf[MAX_PATH];
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_APPDATA, TRUE));
    struct stat st {};
    ASSERT_EQ(stat((env.dir() + "/a/b/c").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    env.Set("XDG_DATA_HOME", "/proc/forbidden/x");
    EXPECT_FALSE(SHGetSpecialFolderPathW(nullptr, buf, CSIDL_APPDATA, TRUE));
}

TEST(Folders, TempAndCurrentFolderFollowTheSizeConvention) {
    EnvScope env;
    env.Set("TMPDIR", "/var/tmpx");
    wchar_t buf[MAX_PATH];
    EXPECT_EQ(GetTempPathW(MAX_PATH, buf), 10u);
    EXPECT_STREQ(buf, L"/var/tmpx/");
    EXPECT_EQ(GetTempPathW(5, buf), 11u) << "too small: the size needed with terminator";
    env.Set("TMPDIR", std::nullopt);
    EXPECT_EQ(GetTempPathW(MAX_PATH, buf), 5u);
    EXPECT_STREQ(buf, L"/tmp/");

    const std::string old = std::filesystem::current_path();
    std::filesystem::current_path(env.dir());
    char cwd[MAX_PATH];
    EXPECT_EQ(GetCurrentDirectoryA(MAX_PATH, cwd), env.dir().size());
    EXPECT_EQ(cwd, env.dir());
    EXPECT_EQ(GetCurrentDirectoryW(0, nullptr), env.dir().size() + 1);
    std::filesystem::current_path(old);
}

struct CanonCase {
    const char* in;
    const char* out;
};

class Canonicalize : public ::testing::TestWithParam<CanonCase> {};

TEST_P(Canonicalize, RemovesDotSegmentsLexically) {
    char buf[MAX_PATH];
    ASSERT_TRUE(PathCanonicalizeA(buf, GetParam().in));
    EXPECT_STREQ(buf, GetParam().out);
    wchar_t wbuf[MAX_PATH];
    ASSERT_TRUE(PathCanonicalizeW(wbuf, win32::Utf8ToWide(GetParam().in).c_str()));
    EXPECT_EQ(win32::WideToUtf8(wbuf), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, Canonicalize,
                         ::testing::Values(CanonCase{"C:\\a\\.\\b\\..\\c", "C:\\a\\c"},
                                           CanonCase{"C:\\..\\..\\x", "C:\\x"},
                                           CanonCase{"a\\b\\..\\..\\..\\c", "c"},
                                           CanonCase{"C:\\logs\\", "C:\\logs\\"},
                                           CanonCase{"\\\\server\\share\\.\\f", "\\\\server\\share\\f"},
                                           CanonCase{"/home/u/./x/../y", "/home/u/y"},
                                           CanonCase{"/a/b/../../..", "/"},
                                           CanonCase{"", "\\"},
                                           CanonCase{"a\\..", "\\"}));

TEST(Folders, CanonicalizeRefusesOverlongResults) {
    std::string longPath(MAX_PATH + 10, 'x');
    char buf[MAX_PATH];
    EXPECT_FALSE(PathCanonicalizeA(buf, longPath.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_FALSE(PathCanonicalizeA(nullptr, "x"));
}

// ---- modules

TEST(Modules, ProgramAndLayerFileNames) {
    wchar_t buf[1024];
    DWORD n = GetModuleFileNameW(nullptr, buf, 1024);
    ASSERT_GT(n, 0u);
    char exe[1024];
    ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(len, 0);
    EXPECT_EQ(win32::WideToUtf8(std::wstring(buf, n)), std::string(exe, static_cast<size_t>(len)));

    HMODULE layer = nullptr;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   reinterpret_cast<LPCWSTR>(&GetModuleFileNameW), &layer));
    char path[1024];
    ASSERT_GT(GetModuleFileNameA(layer, path, sizeof path), 0u);
    EXPECT_NE(std::string(path).find("libplatform_win32.so"), std::string::npos) << path;
    EXPECT_EQ(path[0], '/');

    MEMORY_BASIC_INFORMATION mbi{};
    ASSERT_EQ(VirtualQuery(reinterpret_cast<LPCVOID>(&GetModuleFileNameW), &mbi, sizeof mbi), sizeof mbi);
    EXPECT_EQ(mbi.AllocationBase, layer);

    HMODULE self = nullptr;
    static int marker = 0;
    ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&marker), &self));
    EXPECT_EQ(self, GetModuleHandleW(nullptr));
}

TEST(Modules, TooSmallBufferIsCutAndReported) {
    char full[1024];
    DWORD n = GetModuleFileNameA(nullptr, full, sizeof full);
    ASSERT_GT(n, 4u);
    char small[4] = {'z', 'z', 'z', 'z'};
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 4), 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small), std::string(full, 3));
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(0x1000), full, sizeof full), 0u);
}

TEST(Modules, SystemModuleNamesReachTheLayersOwnFunctions) {
    for (const char* name : {"NTDLL", "ntdll.dll", "Kernel32.DLL"}) {
        HMODULE h = GetModuleHandleA(name);
        ASSERT_NE(h, nullptr) << name;
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(h, "GetModuleFileNameW")),
                  reinterpret_cast<void*>(&GetModuleFileNameW));
    }
    HMODULE nt = GetModuleHandleW(L"ntdll");
    EXPECT_EQ(GetProcAddress(nt, "NoSuchFunction"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // A function of another library is not reported as the layer's own.
    EXPECT_EQ(GetProcAddress(nt, "malloc"), nullptr);
    EXPECT_EQ(GetModuleHandleA("no-such-module.dll"), nullptr);
}

TEST(Modules, LoadLibraryFindsDllNamesAsSharedObjects) {
    EXPECT_EQ(LoadLibraryA("kiv-no-such-library.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // "<folder>\\platform_win32.dll" is found as "<folder>/libplatform_win32.so".
    char layerPath[1024];
    ASSERT_GT(GetModuleFileNameA(GetModuleHandleA("ntdll"), layerPath, sizeof layerPath), 0u);
    std::string folder(layerPath);
    folder.resize(folder.rfind('/'));
    HMODULE h = LoadLibraryA((folder + "\\platform_win32.dll").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h, GetModuleHandleA("ntdll"));
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(h, "GetTickCount")), reinterpret_cast<void*>(&GetTickCount));
    EXPECT_TRUE(FreeLibrary(h));

    HMODULE m = LoadLibraryA("libm.so.6");
    ASSERT_NE(m, nullptr);
    auto cosine = reinterpret_cast<double (*)(double)>(reinterpret_cast<void*>(GetProcAddress(m, "cos")));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(FreeLibrary(m));
}
