// DpiImage: pictures made by ffmpeg at test time, decoded and scaled to the display scale, and
// the image paths chosen per monitor DPI.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "infra/image/dpi_image.h"
#include "support/recording_log_backend.h"
#include "support/temp_dir.h"
#include "util/tools.h"
#include "win32_ui.h"
#include "windows.h"

namespace {

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class DpiImageTest : public ::testing::Test {
protected:
    void TearDown() override {
        CTools::SetFrameDpiScale(100);
        DpiImage::SetResourceFolder(L"");
        DpiImage::ClearCache();
        win32::SetMonitors({});
    }

    // A picture of `size` ("WxH") filled with `color` in the pixel format `format`, made by ffmpeg.
    std::string MakePng(const std::string& name, const std::string& color, const std::string& size,
                        const std::string& format) {
        const std::string path = m_dir.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const int status = RunShell("ffmpeg -v error -f lavfi -i \"color=c=" + color + ":s=" + size +
                                    ",format=" + format + "\" -frames:v 1 -y '" + path + "'");
        EXPECT_EQ(status, 0) << "ffmpeg could not make " << name;
        return path;
    }

    // The picture's pixels as ffmpeg decodes them (blue, green, red, alpha).
    std::vector<uint8_t> DecodeWithFfmpeg(const std::string& path) {
        const std::string raw = path + ".bgra";
        EXPECT_EQ(RunShell("ffmpeg -v error -i '" + path + "' -f rawvideo -pix_fmt bgra -y '" + raw + "'"), 0);
        const std::string bytes = ReadFile(raw);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }

    TempDir m_dir;
    ScopedRecordingLog m_log;
};

TEST_F(DpiImageTest, AtFullScaleTheCopyIsThePremultipliedPictureOneToOne) {
    const std::string path = MakePng("half.png", "red@0.5", "4x2", "rgba");
    const std::vector<uint8_t> reference = DecodeWithFfmpeg(path);
    ASSERT_EQ(reference.size(), 4u * 2u * 4u);
    DpiImage image;
    ASSERT_EQ(image.Load(Wide(path)), DpiImage::kOk);
    EXPECT_EQ(image.GetBPP(), 32);
    EXPECT_EQ(image.ScaledWidth(), 4);
    EXPECT_EQ(image.ScaledHeight(), 2);
    EXPECT_FALSE(image.WasInterpolated());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const uint8_t* p = &reference[static_cast<size_t>(y * 4 + x) * 4];
            const uint32_t a = p[3];
            const uint32_t expected = (a << 24) | ((p[2] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[0] * a / 255);
            EXPECT_EQ(image.ScaledPixel(x, y), expected) << x << "," << y;
        }
    }
}

struct ScaleCase {
    const char* name;
    int percent;
    bool keepSize;
    int width;
    int height;
    bool interpolated;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class DpiImageScaleTest : public DpiImageTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DpiImageScaleTest, CopyHasTheFrameScaleSize) {
    const ScaleCase& c = GetParam();
    const std::string path = MakePng("pic.png", "green@0.75", "20x10", "rgba");
    CTools::SetFrameDpiScale(c.percent);
    DpiImage image;
    image.SetKeepSize(c.keepSize);
    ASSERT_EQ(image.Load(Wide(path)), DpiImage::kOk);
    EXPECT_EQ(image.ScaledWidth(), c.width);
    EXPECT_EQ(image.ScaledHeight(), c.height);
    EXPECT_EQ(image.WasInterpolated(), c.interpolated);
    // A uniform picture stays uniform whichever way it was scaled.
    EXPECT_EQ(image.ScaledPixel(0, 0), image.ScaledPixel(c.width - 1, c.height - 1));
}

INSTANTIATE_TEST_SUITE_P(Scales, DpiImageScaleTest,
                         ::testing::Values(ScaleCase{"Full", 100, false, 20, 10, false},
                                           ScaleCase{"OneAndAHalf", 150, false, 30, 15, true},
                                           ScaleCase{"Double", 200, false, 40, 20, true},
                                           ScaleCase{"Shrunk", 50, false, 10, 5, false},
                                           ScaleCase{"OnePixelWider", 105, false, 21, 11, true},
                                           ScaleCase{"KeepSize", 150, true, 20, 10, false}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(DpiImageTest, FullyTransparentPictureGivesAFullyTransparentCopy) {
    const std::string path = MakePng("clear.png", "white@0.0", "3x3", "rgba");
    CTools::SetFrameDpiScale(200);
    DpiImage image;
    ASSERT_EQ(image.Load(Wide(path)), DpiImage::kOk);
    for (int y = 0; y < image.ScaledHeight(); ++y) {
        for (int x = 0; x < image.ScaledWidth(); ++x) {
            EXPECT_EQ(image.ScaledPixel(x, y), 0u);
        }
    }
}

TEST_F(DpiImageTest, OpaquePictureIsEnlargedAndCopiedWithoutStretching) {
    const std::string path = MakePng("blue.png", "blue", "4x2", "rgb24");
    CTools::SetFrameDpiScale(150);
    DpiImage image;
    ASSERT_EQ(image.Load(Wide(path)), DpiImage::kOk);
    EXPECT_EQ(image.GetBPP(), 24);
    EXPECT_TRUE(image.WasInterpolated());
    EXPECT_EQ(image.ScaledPixel(5, 2), 0xFF0000FFu);
    DpiCanvas canvas(20, 20);
    ASSERT_TRUE(image.Draw(canvas, RECT{0, 0, 20, 20}));
    EXPECT_EQ(canvas.pixels[2 * 20 + 5], 0xFF0000FFu);
    EXPECT_EQ(canvas.pixels[3 * 20 + 5], 0u);  // below the 6x3 copy nothing was drawn
    EXPECT_EQ(canvas.pixels[2 * 20 + 6], 0u);
}

TEST_F(DpiImageTest, TransparentPictureIsBlendedAndStretchedToTheRectangle) {
    const std::string path = MakePng("half.png", "white@0.5", "2x2", "rgba");
    DpiImage image;
    ASSERT_EQ(image.Load(Wide(path)), DpiImage::kOk);
    DpiCanvas canvas(8, 8);
    for (auto& pixel : canvas.pixels) {
        pixel = 0xFF000000u;  // opaque black
    }
    ASSERT_TRUE(image.Draw(canvas, RECT{0, 0, 4, 4}));
    const uint32_t src = image.ScaledPixel(0, 0);
    const uint32_t alpha = src >> 24;
    EXPECT_EQ(canvas.pixels[3 * 8 + 3], 0xFF000000u | (src & 0x00FFFFFFu));
    EXPECT_GT(alpha, 0u);
    EXPECT_EQ(canvas.pixels[4 * 8 + 4], 0xFF000000u);  // outside the rectangle
}

TEST_F(DpiImageTest, BrokenFileLoadsNothingAndDrawsNothing) {
    const std::string path = m_dir.file("broken.png");
    WriteFile(path, "\x89PNG\r\n\x1a\n not really");
    DpiImage image;
    EXPECT_EQ(image.Load(Wide(path)), DpiImage::kFail);
    DpiCanvas canvas(4, 4);
    EXPECT_FALSE(image.Draw(canvas, RECT{0, 0, 4, 4}));
    EXPECT_EQ(image.Load(Wide(m_dir.file("absent.png"))), DpiImage::kFail);
}

TEST_F(DpiImageTest, ScaleFoldersFollowTheDpiAgainstTheBase) {
    EXPECT_EQ(DpiImage::ScaleFolder(96, 96), L"");
    EXPECT_EQ(DpiImage::ScaleFolder(120, 96), L"1.25x");
    EXPECT_EQ(DpiImage::ScaleFolder(121, 96), L"1.5x");
    EXPECT_EQ(DpiImage::ScaleFolder(144, 96), L"1.5x");
    EXPECT_EQ(DpiImage::ScaleFolder(168, 96), L"2x");
}

TEST_F(DpiImageTest, NativeImagesAreTakenFromTheFolderOfTheWindowsMonitorDpi) {
    const std::string root = m_dir.path().string();
    MakePng("nativeimg/2x/btn.png", "red", "8x8", "rgba");
    MakePng("nativeimg/btn.png", "red", "4x4", "rgba");
    MakePng("nativeimg/avatar/2x/face.png", "blue", "6x6", "rgba");
    DpiImage::SetResourceFolder(Wide(root));
    win32::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true, 168}});
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = L"DpiImageTestWindow";
    RegisterClassExW(&wc);
    HWND window =
        CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 10, 10, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);

    const auto scaled = DpiImage::LoadNativeImage(L"btn.png", true, window);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->GetWidth(), 8);     // the 2x picture
    EXPECT_EQ(scaled->ScaledWidth(), 8);  // drawn at its own size
    const auto plain = DpiImage::LoadNativeImage(L"btn.png", false, window);
    EXPECT_EQ(plain->GetWidth(), 4);
    const auto avatar = DpiImage::LoadNativeImage(L"face.png", true, window);
    EXPECT_EQ(avatar->GetWidth(), 6);                                        // found under "avatar"
    EXPECT_EQ(DpiImage::LoadNativeImage(L"btn.png", true, window), scaled);  // cached

    win32::SetMonitors({{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, true, 96}});
    DpiImage::ClearCache();
    EXPECT_EQ(DpiImage::LoadNativeImage(L"btn.png", true, window)->GetWidth(), 4);
    DestroyWindow(window);
}

TEST_F(DpiImageTest, IconsKeepTheirSizeAndAMissingIconIsLookedForOnce) {
    MakePng("nativeimg/mic.png", "red", "16x16", "rgba");
    DpiImage::SetResourceFolder(Wide(m_dir.path().string()));
    DpiImage::ClearCache();
    CTools::SetFrameDpiScale(200);
    const auto icon = DpiImage::LoadNativeIcon(L"mic.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->ScaledWidth(), 16);
    EXPECT_EQ(DpiImage::LoadNativeIcon(L"mic.png"), icon);
    EXPECT_FALSE(DpiImage::LoadNativeIcon(L"absent.png"));
    EXPECT_FALSE(DpiImage::LoadNativeIcon(L"absent.png"));
    EXPECT_EQ(DpiImage::IconLoadCount(), 2u);
}

}  // namespace
