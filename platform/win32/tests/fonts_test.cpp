#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "win32_errors.h"
#include "wingdi.h"
#include "winuser.h"

// fontconfig keeps a few bytes of its own XML configuration parse unreachable; that is the
// library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

struct Seen {
    std::wstring face;
    std::wstring style;
    DWORD type;
};

int CALLBACK Collect(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM param) {
    const auto* full = reinterpret_cast<const ENUMLOGFONTW*>(font);
    reinterpret_cast<std::vector<Seen>*>(param)->push_back({font->lfFaceName, full->elfStyle, type});
    return 1;
}

int CALLBACK StopAtFirst(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM param) {
    ++*reinterpret_cast<int*>(param);
    return 0;
}

constexpr const char* kBitmapFont = R"(STARTFONT 2.1
FONT -misc-kivbitmap-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 0
STARTPROPERTIES 3
FAMILY_NAME "KivBitmap"
FONT_ASCENT 8
FONT_DESCENT 0
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 8 0
BBX 8 8 0 0
BITMAP
18
24
42
42
7E
42
42
00
ENDCHAR
ENDFONT
)";

// A folder with a bitmap font written here and two outline faces of one installed family.
class FontFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu";
        if (!std::filesystem::exists(dejavu / "DejaVuSans.ttf") ||
            !std::filesystem::exists(dejavu / "DejaVuSans-Bold.ttf")) {
            GTEST_SKIP() << "no DejaVu fonts installed";
        }
        char pattern[] = "/tmp/kiv-fonts-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::copy_file(dejavu / "DejaVuSans.ttf", dir_ / "DejaVuSans.ttf");
        std::filesystem::copy_file(dejavu / "DejaVuSans-Bold.ttf", dir_ / "DejaVuSans-Bold.ttf");
        std::ofstream(dir_ / "kivbitmap.bdf") << kBitmapFont;
        win32::SetFontDirectories({dir_.string()});
    }
    void TearDown() override {
        win32::SetFontDirectories({});
        if (!dir_.empty()) {
            std::filesystem::remove_all(dir_);
        }
    }
    std::filesystem::path dir_;
};

TEST_F(FontFolderTest, EachFamilyOnceWithItsFontType) {
    HDC dc = GetDC(nullptr);
    ASSERT_NE(dc, nullptr);
    std::vector<Seen> seen;
    EXPECT_EQ(EnumFontFamiliesW(dc, nullptr, Collect, reinterpret_cast<LPARAM>(&seen)), 1);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        if (s.face == L"DejaVu Sans") {
            EXPECT_EQ(s.type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
        } else {
            EXPECT_EQ(s.face, L"KivBitmap");
            EXPECT_EQ(s.type, static_cast<DWORD>(RASTER_FONTTYPE));
        }
    }
}

TEST_F(FontFolderTest, NamedFamilyGivesEachStyle) {
    std::vector<Seen> seen;
    EnumFontFamiliesW(GetDC(nullptr), L"DejaVu Sans", Collect, reinterpret_cast<LPARAM>(&seen));
    std::set<std::wstring> styles;
    for (const Seen& s : seen) {
        EXPECT_EQ(s.face, L"DejaVu Sans");
        styles.insert(s.style);
    }
    EXPECT_EQ(styles, (std::set<std::wstring>{L"Book", L"Bold"}));
}

TEST_F(FontFolderTest, CallbackReturningZeroStopsTheEnumeration) {
    int calls = 0;
    EXPECT_EQ(EnumFontFamiliesW(GetDC(nullptr), nullptr, StopAtFirst, reinterpret_cast<LPARAM>(&calls)), 0);
    EXPECT_EQ(calls, 1);
}

// fontconfig's own lister judges the system's family list.
TEST(SystemFonts, SameFamiliesAsFcList) {
    FILE* pipe = popen("fc-list --format '%{family[0]}\\n' 2>/dev/null", "r");
    if (pipe == nullptr) {
        GTEST_SKIP() << "fc-list not available";
    }
    std::set<std::wstring> expected;
    char line[512];
    while (fgets(line, sizeof line, pipe) != nullptr) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) expected.insert(std::wstring(name.begin(), name.end()));
    }
    if (pclose(pipe) != 0 || expected.empty()) {
        GTEST_SKIP() << "fc-list not available";
    }
    std::vector<Seen> seen;
    EnumFontFamiliesW(GetDC(nullptr), nullptr, Collect, reinterpret_cast<LPARAM>(&seen));
    std::set<std::wstring> listed;
    for (const Seen& s : seen) listed.insert(s.face);
    EXPECT_EQ(listed, expected);
}

TEST(ScreenDc, OtherContextsAndBadWindowsAreRefused) {
    EXPECT_EQ(GetDC(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFFFFF0))), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(ReleaseDC(nullptr, reinterpret_cast<HDC>(static_cast<uintptr_t>(1))), 0);
    EXPECT_EQ(EnumFontFamiliesW(reinterpret_cast<HDC>(static_cast<uintptr_t>(1)), nullptr, Collect, 0), 0);
}

TEST(Desktop, IsAWindowThatNoCreatedWindowShares) {
    HWND desktop = GetDesktopWindow();
    ASSERT_NE(desktop, nullptr);
    EXPECT_TRUE(IsWindow(desktop));
    EXPECT_EQ(GetDC(desktop), GetDC(nullptr));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"KivDesktopTestWindow";
    RegisterClassExW(&wc);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window, desktop);
    EXPECT_TRUE(BringWindowToTop(window));
    DestroyWindow(window);
    EXPECT_FALSE(BringWindowToTop(reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFFFFF0))));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

}  // namespace
