// The system font list (message 2082): TrueType families only, in the sender's list.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <string>

#include "mainwnd_request_fixture.h"
#include "wingdi.h"

namespace {

// A one-glyph bitmap font of the family `family`.
void WriteBitmapFont(const std::filesystem::path& file, const std::string& family) {
    std::ofstream out(file);
    out << "STARTFONT 2.1\nFONT -misc-" << family << "-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
        << "SIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 3\nFAMILY_NAME \"" << family << "\"\n"
        << "FONT_ASCENT 8\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\nSTARTCHAR B\nENCODING 66\n"
        << "SWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n";
    for (int row = 0; row < 8; ++row) out << "7C\n";
    out << "ENDCHAR\nENDFONT\n";
}

class MainWndFontsTest : public MainWndRequestTest {
protected:
    void SetUp() override {
        MainWndRequestTest::SetUp();
        const std::filesystem::path sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (!std::filesystem::exists(sans)) {
            GTEST_SKIP() << "no DejaVu fonts installed";
        }
        char pattern[] = "/tmp/kiv-mainwnd-fonts-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        std::filesystem::copy_file(sans, m_dir / "DejaVuSans.ttf");
        WriteBitmapFont(m_dir / "fixed.bdf", "KivFixed");
        win32::SetFontDirectories({m_dir.string()});
    }
    void TearDown() override {
        win32::SetFontDirectories({});
        if (!m_dir.empty()) {
            std::filesystem::remove_all(m_dir);
        }
        MainWndRequestTest::TearDown();
    }
    std::filesystem::path m_dir;
};

TEST_F(MainWndFontsTest, ListsTrueTypeFamiliesAndLeavesBitmapOnesOut) {
    std::list<std::string> fonts{"kept"};
    EXPECT_EQ(Send(WM_NATIVE_GET_SYSTEM_FONTS, reinterpret_cast<WPARAM>(&fonts)), 0);
    EXPECT_EQ(fonts, (std::list<std::string>{"kept", "DejaVu Sans"}));
}

TEST_F(MainWndFontsTest, MissingListIsIgnored) { EXPECT_EQ(Send(WM_NATIVE_GET_SYSTEM_FONTS, 0), 0); }

}  // namespace
